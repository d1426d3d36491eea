// Arbitrary bytes read as each list file of a screen that a USB key brings: sources of the three kinds,
// inputs, outputs, audio inputs (and the auxiliary one) and GPIOs. The values read then drive the texts,
// tables, family resets and source-to-input assignment that a screen builds on them, and every list is
// written back and read again. Nothing may crash.
#include "fuzz/ListRoundTrip.h"
#include "model/AudioInput.h"
#include "model/GPIO.h"
#include "model/Input.h"
#include "model/Output.h"
#include "model/Source.h"
#include "model/VEKTables.h"

#include <cstddef>
#include <cstdint>

namespace {

// The texts and tables a screen and its dialogs look up with the values read.
void LookUp(const TobSourceList &Sources, const TobInputList &Inputs, const TobOutputList &Outputs,
            const TobAudioInputList &Audio, const TobGPIOList &GPIOs) {
  for (int i = 0; i < Sources.Count(); ++i) {
    const TobSource *s = Sources.GetItem(i);
    VEKDisplayName(s->SType());
    VEKDisplayName(s->SignalType());
    VEKDisplayName(s->KeyingType());
    s->UseMatrix();
  }
  for (int i = 0; i < Inputs.Count(); ++i) {
    const TobInput *in = Inputs.GetItem(i);
    VEKDisplayName(in->plug());
    VEKDisplayName(in->signalType());
    VEKDisplayName(in->signalStandard());
    VEKDisplayName(in->syncGroup());
    VEKDisplayName(in->EDIDFormat());
    VEKDisplayName(in->EDIDRate());
    VEKDisplayName(in->ConvertToSourceSignalType());
    in->CheckMatrixCompatibility(in->MatrixId(), in->ConvertToSourceSignalType());
    in->UseMatrix();
  }
  for (int i = 0; i < Outputs.Count(); ++i) {
    const TobOutput *o = Outputs.GetItem(i);
    VEKDisplayName(o->format());
    VEKOutputFormatSize(o->format());
    VEKDisplayName(o->rate());
    VEKDisplayName(o->signalTypeAnalog());
    VEKDisplayName(o->signalTypeDigital());
    VEKDisplayName(o->reference());
    VEKDisplayName(o->referenceFactor());
    VEKDisplayName(o->audioMode());
    for (int m = 0; m < VEKCount<TVEKScreenMode>(); ++m)
      VEKRecordingModeName(o->recordingMode(), static_cast<TVEKScreenMode>(m));
  }
  for (int i = 0; i < Audio.Count(); ++i) {
    VEKSDIAudioChannelName(Audio.GetItem(i)->channelSDILeft());
    VEKSDIAudioChannelName(Audio.GetItem(i)->channelSDIRight());
  }
  for (int i = 0; i < GPIOs.Count(); ++i)
    VEKDisplayName(GPIOs.GetItem(i)->TrigEvent());
}

// The assignment of the next preset's live sources, as a take does it, with the values read.
void Assign(const TobSourceList &Live, TobInputList &Inputs) {
  for (int i = 0; i < Live.Count(); ++i) {
    const TobSource *s = Live.GetItem(i);
    if (Inputs.CheckSourceAssigned(aptNext, i, s->DualHead()))
      continue;
    if (Inputs.CheckSourceAssigned(aptCurrent, i, s->DualHead()) &&
        !Inputs.CheckSourceInputsSequenced(aptCurrent, i, aptNext))
      Inputs.CopySourceAssignment(aptCurrent, i, aptNext);
    else if (s->MatrixId() != -1)
      Inputs.AssignMatrixSource(aptNext, i, s->SignalType(), s->MatrixId());
    else if (s->DualHead())
      Inputs.AssignDualHeadSource(aptNext, i, s->DualHeadValue(), s->Value());
    else
      Inputs.AssignSource(aptNext, i, s->Value());
    Inputs.GetSourceInputs(aptNext, i);
    Inputs.CheckSourceInputsChangeEnabled(aptNext, i);
  }
  Inputs.CopySourcesAssignment(aptNext, aptCurrent);
  Inputs.ResetSourcesAssignment(aptNext);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  const QByteArray bytes(reinterpret_cast<const char *>(Data), qsizetype(Size));
  platform::XmlDocument doc;
  if (!doc.LoadFromData(bytes))
    return 0;

  TobSourceList live(astLive, 64), frames(astFrame, 8), logos(astLogo, 8);
  TobInputList inputs(12);
  TobOutputList outputs(3);
  TobAudioInputList audio(12), aux(1);
  TobGPIOList gpios(4);
  TobList *lists[] = {&live, &frames, &logos, &inputs, &outputs, &audio, &aux, &gpios};
  for (TobList *list : lists)
    list->LoadFromDocument(doc);

  LookUp(live, inputs, outputs, audio, gpios);
  Assign(live, inputs);
  // Every family, then a type outside them, which changes nothing.
  for (int family = 0; family <= VEKCount<TVEKScreenType>(); ++family) {
    const auto type = static_cast<TVEKScreenType>(family);
    for (TobSourceList *sources : {&live, &frames, &logos})
      sources->Reset(type);
    inputs.Reset(type);
    outputs.Reset(type);
    audio.Reset(type);
    aux.Reset(type);
  }
  for (TobList *list : lists)
    RoundTrip(*list);
  LookUp(live, inputs, outputs, audio, gpios);
  return 0;
}
