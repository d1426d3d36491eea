// Whole-preset settings: one source for the preview, the audio sources of the two outputs, the auxiliary
// mutes, the frame mask, the layout template on the windows, and the text of a source for the pickers.
#include "model/Screen.h"

#include "links/MultiDriverFactory.h"

#include "model/ShowHost.h"

bool TobScreen::CheckPresetLayoutAvailable(TVEKPresetType) {
  return fSelectedPresetType == aptNext && GetNbDevices() <= 1 &&
         (fScreenMode == asmMixer || fScreenMode == asmSEB || fScreenMode == asmTessarine);
}

namespace {

// The first element of the list with a source; -1 for none.
int32_t FirstSource(const TobElementList &List) {
  for (int i = 0; i < List.Count(); ++i)
    if (List.GetItem(i)->sourceIndex != -1)
      return List.GetItem(i)->sourceIndex;
  return -1;
}

// Transitions of a preview filled with one source.
constexpr int32_t kSingleSourceDuration = 5;
// The alpha of a window left without a layout block: fully transparent.
constexpr int32_t kTransparent = 255;

} // namespace

int32_t TobScreen::SetPresetSimplifyToSingleSource(TVEKPresetType PresetType) {
  TobPreset *next = PresetType == aptNext ? GetNextPreset() : nullptr;
  if (!next)
    return -1;
  int32_t source = -1;
  for (TobPreset *preset : {GetCurrentPreset(), GetNextPreset()}) {
    if (!preset || source != -1)
      continue;
    source = FirstSource(*preset->BackgroundLiveList());
    if (source == -1)
      source = FirstSource(*preset->PIPList());
  }
  SetPresetSingleSource(PresetType, source);
  return source;
}

void TobScreen::SetPresetSingleSource(TVEKPresetType PresetType, int32_t SourceIndex) {
  TobPreset *next = PresetType == aptNext ? GetNextPreset() : nullptr;
  if (!next)
    return;
  next->Clear();
  TobElementList &live = *next->BackgroundLiveList();
  for (int d = 0; d < GetDisplayCount() && d < live.Count(); ++d) {
    TobElement &e = *live.GetItem(d);
    e.transitionIn.duration = kSingleSourceDuration;
    e.transitionOut.duration = kSingleSourceDuration;
    e.sourceIndex = SourceIndex;
  }
  const TobPreset *current = GetCurrentPreset();
  if (current) {
    next->SetAudioOut1AuxMute(current->AudioOut1AuxMute());
    next->SetAudioOut2AuxMute(current->AudioOut2AuxMute());
  }
  UpdatePresetOnDevices(PresetType);
  SetPresetAudioSource(PresetType);
  if (current)
    fTakeManager.updatePrevious = CheckPresetsDifferent(current, next);
}

void TobScreen::SetPresetAudioSource(TVEKPresetType PresetType) {
  TobPreset *next = PresetType == aptNext ? GetNextPreset() : nullptr;
  if (!next)
    return;
  auto setFrom = [&](int Display, int32_t Source) {
    const TobInput *input = fInputs->GetItem(fInputs->GetSourceInputs(aptNext, Source)->GetItem(0));
    const int32_t audio = input ? input->AudioValue() : 0;
    if (Display == 0)
      next->SetAudioOut1Source(audio);
    else if (Display == 1)
      next->SetAudioOut2Source(audio);
  };
  const TobOutput *main = fOutputs->GetItem(aoMain);
  switch (main ? main->audioMode() : aamBreakAway) {
  case aamBreakAway:
    break;
  case aamFollowLast: {
    const TobElement *selected = next->GetSelectedElement();
    const TVEKElementType type = next->SelectedElementType();
    if (selected && (type == aetBackgroundLive || type == aetPip))
      setFrom(selected->screenDisplayIndex, selected->sourceIndex);
    else
      setFrom(0, -1);
    break;
  }
  case aamFollowTop:
    for (int d = 0; d < GetDisplayCount(); ++d) {
      int32_t source = -1;
      const TobElementList &pips = *next->PIPList();
      for (int i = pips.Count() - 1; i >= 0 && source == -1; --i)
        if (pips.GetItem(i)->screenDisplayIndex == d)
          source = pips.GetItem(i)->sourceIndex;
      if (source == -1)
        if (const TobElement *bg = next->BackgroundLiveList()->GetItem(
                next->GetFirstElementIndexByDisplay(aetBackgroundLive, d)))
          source = bg->sourceIndex;
      setFrom(d, source);
    }
    break;
  }
  UpdateAudioOnDevices(PresetType);
  RefreshRequest();
}

void TobScreen::SetPresetAudioSource(TVEKPresetType PresetType, int32_t Out1, int32_t Out2) {
  TobPreset *preset = GetPreset(PresetType);
  if (!preset)
    return;
  preset->SetAudioOut1Source(Out1);
  preset->SetAudioOut2Source(Out2);
  UpdateAudioOnDevices(PresetType);
  RefreshRequest();
}

void TobScreen::SetPresetAudioAuxMute(TVEKPresetType PresetType, bool Mute1, bool Mute2) {
  TobPreset *preset = GetPreset(PresetType);
  if (!preset)
    return;
  preset->SetAudioOut1AuxMute(Mute1);
  preset->SetAudioOut2AuxMute(Mute2);
  UpdateAudioOnDevices(PresetType);
  RefreshRequest();
}

void TobScreen::SetPresetSwitchMask(TVEKPresetType PresetType) {
  TobPreset *preset = GetPreset(PresetType);
  if (!preset)
    return;
  preset->SetActivateMask(!preset->activateMask());
  UpdateMaskOnDevices(PresetType);
  RefreshRequest();
}

void TobScreen::SetLayoutTemplate(TVEKLayoutTemplate Template) {
  if (!fLayout)
    return;
  fLayout->SetTemplate(Template);
  RefreshRequest();
}

void TobScreen::SetLayoutMirror(bool MirrorH, bool MirrorV) {
  if (!fLayout)
    return;
  fLayout->SetMirrorH(MirrorH);
  fLayout->SetMirrorV(MirrorV);
  RefreshRequest();
}

void TobScreen::SetLayoutGap(const TPoint &Gap) {
  if (!fLayout)
    return;
  fLayout->SetGapH(Gap.x());
  fLayout->SetGapV(Gap.y());
  RefreshRequest();
}

void TobScreen::SetPresetLayout(TVEKPresetType PresetType) {
  TobPreset *preset = GetPreset(PresetType);
  if (!preset)
    return;
  TobElementList &pips = *preset->PIPList();
  for (int i = 0; i < pips.Count(); ++i) {
    TobElement &e = *pips.GetItem(i);
    if (const TobLayoutBlock *block = fLayout->GetItem(i)) {
      e.position = block->position;
      e.size = block->size;
      e.alpha = 0;
    } else {
      e.alpha = kTransparent;
    }
  }
  UpdateElementsOnDevices(PresetType);
  RefreshRequest();
}

QString TobScreen::GetSourceInfo(TVEKPresetType, const TobSource *Source) {
  if (!Source || Source->SType() == astBlack)
    return QString();
  // Names are joined as they are, so that a name holding "%1" shows as written.
  const QString type = VEKDisplayName(Source->SType());
  const QString input = QStringLiteral("Input");
  const QString notValid = QStringLiteral(" - Source not valid");
  const QString from = QStringLiteral(" from ");
  auto number = [](int32_t N) { return QString::number(N); };
  IMultiDriver &devices = Devices();

  if (Source->SType() != astLive) {
    QString text = type + ' ' + number(Source->Value());
    const bool valid = Source->SType() == astFrame ? devices.GetFrameValid(Source->Value())
                                                   : devices.GetLogoValid(Source->Value());
    if (fInitialized && !valid)
      text += notValid;
    return text;
  }

  QString text;
  const TobInput *first = Source->Value() >= 1 ? fInputs->GetItem(Source->Value() - 1) : nullptr;
  if (Source->UseMatrix()) {
    TShowMatrixInfo router;
    const IShowHost *host = GetShowHost();
    if (host && host->GetMatrixInfo(Source->MatrixId(), router))
      text = type + from + router.name + " - " + input + ' ' + number(Source->Value());
    else
      text = type + from + QStringLiteral("Unknown Matrix") + " - " + input + ' ' + number(Source->Value()) + notValid;
  } else if (Source->DualHead()) {
    const TobInput *second = Source->DualHeadValue() >= 1 ? fInputs->GetItem(Source->DualHeadValue() - 1) : nullptr;
    const QString dualHead = QStringLiteral("Dual Head");
    if (first && second && devices.CheckDevicesInputValid(false, Source->Value() - 1) &&
        devices.CheckDevicesInputValid(false, Source->DualHeadValue() - 1) &&
        devices.CheckDevicesDualHeadValid(false, fScreenMode))
      text = type + from + first->Name() + " + " + second->Name() + " - " + dualHead;
    else
      text = type + from + input + ' ' + number(Source->Value()) + " + " + input + ' ' +
             number(Source->DualHeadValue()) + " - " + dualHead + notValid;
  } else if (first && devices.CheckDevicesInputValid(false, Source->Value() - 1)) {
    text = type + from + first->Name();
  } else {
    text = type + from + input + ' ' + number(Source->Value()) + notValid;
  }
  if (Source->KeyingType() != asktNone)
    text += " - " + VEKDisplayName(Source->KeyingType());
  return text;
}
