/*
 * Keeps the settings of a screen's inputs and records which source each input carries in each
 * preset stage. The settings are written to XML, read back with range checks, or reset to the
 * layout of a switcher family. The assignments live in each input's sourceIndex, one entry per
 * stage with -1 for a free input, and are not written to the XML. The list methods work by
 * scanning those entries. New sources are placed in aptNext alone, on inputs free there, and the
 * copy methods carry them to other stages.
 */
#include "model/Input.h"

#include "model/ShowHost.h"

using platform::XmlNode;

namespace {

const QString kInputName = QStringLiteral("Input");

// The audio inputs that a switcher's inputs 1 to 12 carry.
constexpr int32_t kAudioOfInput[VEKInputCount] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// Indexed by input number minus 1. Inputs 5 and 6 carry audio 9 and 10 here, the same pair as
// inputs 9 and 10.
constexpr int32_t kDorvikAudioOfInput[VEKInputCount] = {1, 2, 3, 4, 9, 10, 7, 8, 9, 10, 11, 12};

// How many inputs of a family's switchers lie on the analog and DVI connectors; the rest are SDI.
struct TPlugCounts {
  int analog;
  int dvi;
};

bool FamilyValid(TVEKScreenType ScreenType) { return ScreenType >= 0 && ScreenType < VEKCount<TVEKScreenType>(); }

// Connectors lie in the order analog, DVI, SDI. With {6, 2}, indexes 0 to 5 are analog, 6 and 7
// DVI, and SDI starts at 8. Both callers deal with astRyn2 before they come here, since its order
// differs.
TPlugCounts PlugCounts(TVEKScreenType ScreenType) {
  switch (ScreenType) {
  case astTavrin:
  case astHolbrant:
  case astKaleon:
    return {6, 2};
  default:
    return {8, 2};
  }
}

bool StageValid(TVEKPresetType Stage) { return Stage >= 0 && Stage < VEKCount<TVEKPresetType>(); }

// Inputs never read an audio input beyond those of a screen.
constexpr int32_t kAudioValueMax = VEKInputCount;

} // namespace

// Numbers start again at 1 for each kind of connector. For astTavrin, index 7 is a DVI input and 7
// - 6 = 1 gives number 2, while index 8 is SDI and 8 - 6 - 2 = 0 gives number 1. An unknown family
// or a negative index gives a null string.
QString VEKInputResetName(TVEKScreenType ScreenType, int Index) {
  if (!FamilyValid(ScreenType) || Index < 0)
    return QString();
  // This family counts straight through its connectors, so index 4 is "Input 5" although it is the
  // first analog one.
  if (ScreenType == astRyn2)
    return QStringLiteral("%1 %2").arg(kInputName).arg(Index + 1);
  const TPlugCounts counts = PlugCounts(ScreenType);
  const TVEKInputPlug plug = VEKInputResetPlug(ScreenType, Index);
  const int within = plug == aipAnalog ? Index
                     : plug == aipDVI  ? Index - counts.analog
                                       : Index - counts.analog - counts.dvi;
  return QStringLiteral("%1 %2").arg(VEKDisplayName(plug)).arg(within + 1);
}

TVEKInputPlug VEKInputResetPlug(TVEKScreenType ScreenType, int Index) {
  if (!FamilyValid(ScreenType) || Index < 0)
    return aipAnalog;
  // DVI comes first in this family and there is no SDI, so the counts below do not apply.
  if (ScreenType == astRyn2)
    return Index < 4 ? aipDVI : aipAnalog;
  const TPlugCounts counts = PlugCounts(ScreenType);
  if (Index < counts.analog)
    return aipAnalog;
  return Index < counts.analog + counts.dvi ? aipDVI : aipSDI;
}

// --- TobInput

TobInput::TobInput(const QString &Name) : TobListItem(Name) {}

// A matrix id alone is not enough: with no show open the input counts as having no matrix.
bool TobInput::UseMatrix() const { return ShowIsOpen() && fMatrixId != -1; }

// The signal standard matters for composite and YC alone; the other signal types map one to one.
// Both tables are indexed by the standard, so their entries must keep the order of that enum.
TVEKSourceSignalType TobInput::ConvertToSourceSignalType() const {
  static constexpr TVEKSourceSignalType kComposite[] = {asstSDTV_Composite_Auto, asstSDTV_Composite_NTSC,
                                                        asstSDTV_Composite_PAL, asstSDTV_Composite_SECAM,
                                                        asstSDTV_Composite_BW};
  static constexpr TVEKSourceSignalType kYC[] = {asstSDTV_YC_Auto, asstSDTV_YC_NTSC, asstSTDV_YC_PAL, asstSDTV_YC_SECAM,
                                                 asstSDTV_YC_BW};
  static_assert(std::size(kComposite) == size_t(VEKCount<TVEKInputSignalStandard>()));
  // The standard becomes an array index below, so a value outside the enum is taken as automatic
  // first.
  const int standard =
      fSignalStandard >= 0 && fSignalStandard < VEKCount<TVEKInputSignalStandard>() ? fSignalStandard : aissAuto;
  switch (fSignalType) {
  case aistSDTV_Composite:
    return kComposite[standard];
  case aistSDTV_YC:
    return kYC[standard];
  case aistVideo_RGBs_TTL_Ana:
    return asstVideo_RGBS_TTL_ANA;
  case aistVideo_RGB_SOG:
    return asstVideo_RGB_SOG;
  case aistVideo_YUV:
    return asstVideo_YUV;
  case aistComputer_SOG:
    return asstComputer_RGB_SOG;
  case aistComputer_HV_TTL_Ana:
    return asstComputer_RGB_HVC_TTLANA;
  case aistComputer_BW:
    return asstComputer_BW;
  case aistVideo_DVID_RGB:
    return asstVideo_DVI_RGB;
  case aistVideo_DVID_YUV:
    return asstVideo_DVI_YUV;
  case aistComputer_DVID_RGB_FULL:
    return asstComputer_DVI;
  case aistComputer_DVID_RGB:
    return asstComputer_DVI_RGB;
  case aistVideo_SDI:
    return asstVideo_SDI;
  case aistComputer_HV:
    return asstComputer_HV;
  case aistComputer_TTL:
    return asstComputer_TTL;
  case aistComputer_Ana:
    return asstComputer_ANA;
  case aistVideo_RGBs_TTL:
    return asstVideo_RGBS_TTL;
  case aistVideo_RGBs_Ana:
    return asstVideo_RGBS_ANA;
  }
  // Reached for a signal type that matches no case. The switch has no default label, which lets a
  // compiler warn when a new enumerator is not handled.
  return asstComputer_HV;
}

bool TobInput::CheckUsed(TVEKPresetType Stage) const { return StageValid(Stage) && sourceIndex[Stage] != -1; }

// Compares the converted type, so for composite and YC a different signal standard is enough to
// make the input incompatible.
bool TobInput::CheckMatrixCompatibility(int32_t MatrixId, TVEKSourceSignalType SourceSignalType) const {
  return fMatrixId == MatrixId && ConvertToSourceSignalType() == SourceSignalType;
}

void TobInput::WriteObject(const QString &Name, XmlNode Node) const {
  using namespace listfile;
  XmlNode n = ItemNode(Name, Node);
  // These child names are the file format: ReadObject looks up the same strings, so a change must
  // be made in both.
  n.SetChildText("Name", this->Name());
  n.SetChildText("Plug", VEKName(fPlug));
  n.SetChildText("SignalType", VEKName(fSignalType));
  n.SetChildText("SignalStandard", VEKName(fSignalStandard));
  n.SetChildText("SyncGroup", VEKName(fSyncGroup));
  n.SetChildText("EDIDFormat", VEKName(fEDIDFormat));
  n.SetChildText("EDIDRate", VEKName(fEDIDRate));
  n.SetChildText("VCRMode", BoolText(fVCRMode));
  n.SetChildText("LoadHSync", BoolText(fLoadHSync));
  n.SetChildText("MatrixId", IntText(fMatrixId));
  n.SetChildText("MatrixOutput", IntText(fMatrixOuput));
  n.SetChildText("AudioValue", IntText(fAudioValue));
  n.SetChildText("DetectHDCP", BoolText(fDetectHDCP));
}

// Assignments in sourceIndex are left as they were, since the XML does not hold them.
void TobInput::ReadObject(const XmlNode &Node) {
  using namespace listfile;
  const TobInput d; // the defaults
  SetName(ReadString(Node, "Name", kInputName));
  fPlug = ReadEnum(Node, "Plug", d.fPlug);
  fSignalType = ReadEnum(Node, "SignalType", d.fSignalType);
  fSignalStandard = ReadEnum(Node, "SignalStandard", d.fSignalStandard);
  fSyncGroup = ReadEnum(Node, "SyncGroup", d.fSyncGroup);
  fEDIDFormat = ReadEnum(Node, "EDIDFormat", d.fEDIDFormat);
  fEDIDRate = ReadEnum(Node, "EDIDRate", d.fEDIDRate);
  fVCRMode = ReadBool(Node, "VCRMode", d.fVCRMode);
  fLoadHSync = ReadBool(Node, "LoadHSync", d.fLoadHSync);
  fMatrixId = ReadInt(Node, "MatrixId", d.fMatrixId);
  if (!VEKMatrixIdValid(fMatrixId))
    fMatrixId = d.fMatrixId;
  fMatrixOuput = ReadInt(Node, "MatrixOutput", d.fMatrixOuput);
  // -1 has to pass the test on its own, as it lies outside the port range 1 to VEKMatrixPortMax.
  if (fMatrixOuput != -1 && (fMatrixOuput < 1 || fMatrixOuput > VEKMatrixPortMax))
    fMatrixOuput = d.fMatrixOuput;
  fAudioValue = ReadInt(Node, "AudioValue", d.fAudioValue);
  if (fAudioValue < 0 || fAudioValue > kAudioValueMax)
    fAudioValue = d.fAudioValue;
  fDetectHDCP = ReadBool(Node, "DetectHDCP", d.fDetectHDCP);
}

// --- TobInputList

TobInputList::TobInputList() { SetSectionName(QStringLiteral("Inputs")); }

// The first four inputs become DVI with a matching signal type; the others keep the plug and
// signal type of a new TobInput. Unlike Reset, this knows no family, so audio simply follows the
// input number.
TobInputList::TobInputList(int N) : TobInputList() {
  for (int i = 0; i < N; ++i) {
    auto input = std::make_unique<TobInput>(QStringLiteral("%1 %2").arg(kInputName).arg(i + 1));
    if (i < 4) {
      input->SetPlug(aipDVI);
      input->SetSignalType(aistComputer_DVID_RGB_FULL);
    }
    input->SetAudioValue(i + 1);
    Add(std::move(input));
  }
}

// Replaces names and settings but leaves the source assignments alone; ResetSourcesAssignment
// clears those. An unknown family changes nothing.
void TobInputList::Reset(TVEKScreenType ScreenType) {
  if (!FamilyValid(ScreenType))
    return;
  const int32_t *audio = ScreenType == astDorvik ? kDorvikAudioOfInput : kAudioOfInput;
  // The audio tables have VEKInputCount entries, so inputs beyond that keep their settings.
  for (int i = 0; i < Count() && i < VEKInputCount; ++i) {
    TobInput *input = GetItem(i);
    input->SetName(VEKInputResetName(ScreenType, i));
    const TVEKInputPlug plug = VEKInputResetPlug(ScreenType, i);
    input->SetPlug(plug);
    input->SetSignalType(plug == aipAnalog ? aistComputer_HV
                         : plug == aipDVI  ? aistComputer_DVID_RGB_FULL
                                           : aistVideo_SDI);
    input->SetSignalStandard(aissAuto);
    input->SetSyncGroup(aisgNone);
    input->SetEDIDFormat(aefCustom);
    input->SetEDIDRate(aer60Hz);
    input->SetVCRMode(false);
    input->SetLoadHSync(false);
    input->SetMatrixId(-1);
    input->SetMatrixOutput(-1);
    input->SetDetectHDCP(true);
    input->SetAudioValue(audio[i]);
  }
}

// The test for -1 keeps free inputs from counting as holders of "no source". Index is not checked
// here; the callers stay within 0 to Count() - 1.
bool TobInputList::Holds(int Index, TVEKPresetType Stage, int32_t Source) const {
  return Source != -1 && StageValid(Stage) && GetItem(Index)->sourceIndex[Stage] == Source;
}

// The caller owns the list, which is empty when no input holds the source. Its indexes start at 0,
// whereas AssignSource expects input numbers starting at 1.
std::unique_ptr<TIntegerList> TobInputList::GetSourceInputs(TVEKPresetType Stage, int32_t Source) const {
  auto inputs = std::make_unique<TIntegerList>(false, false);
  for (int i = 0; i < Count(); ++i)
    if (Holds(i, Stage, Source))
      inputs->Add(i);
  return inputs;
}

// The count must match exactly: a dual-head source on one input is not assigned, and neither is a
// single-head source on two.
bool TobInputList::CheckSourceAssigned(TVEKPresetType Stage, int32_t Source, bool DualHead) const {
  int n = 0;
  for (int i = 0; i < Count(); ++i)
    if (Holds(i, Stage, Source))
      ++n;
  return n == (DualHead ? 2 : 1);
}

// True while no input of the source in aptNext is busy with another source in aptCurrent. If
// source 3 waits on an input whose current entry is 5, the answer is false; with -1 or 3 there it
// is true. A source without inputs also gives true.
bool TobInputList::CheckSourceInputsChangeEnabled(TVEKPresetType Stage, int32_t Source) const {
  if (Stage != aptNext)
    return false;
  for (int i = 0; i < Count(); ++i) {
    if (!Holds(i, aptNext, Source))
      continue;
    const int32_t main = GetItem(i)->sourceIndex[aptCurrent];
    if (main != -1 && main != Source)
      return false;
  }
  return true;
}

// One conflicting input is enough. Asked for aptNext against aptCurrent, this is the exact
// opposite of CheckSourceInputsChangeEnabled.
bool TobInputList::CheckSourceInputsSequenced(TVEKPresetType Stage, int32_t Source, TVEKPresetType OtherStage) const {
  if (!StageValid(OtherStage))
    return false;
  for (int i = 0; i < Count(); ++i) {
    if (!Holds(i, Stage, Source))
      continue;
    const int32_t other = GetItem(i)->sourceIndex[OtherStage];
    if (other != -1 && other != Source)
      return true;
  }
  return false;
}

void TobInputList::ResetSourcesAssignment(TVEKPresetType Stage) {
  if (!StageValid(Stage))
    return;
  for (int i = 0; i < Count(); ++i)
    GetItem(i)->sourceIndex[Stage] = -1;
}

// Overwrites what the matching inputs held in ToStage. Inputs that do not hold the source in
// FromStage are untouched, even if they already hold it in ToStage.
void TobInputList::CopySourceAssignment(TVEKPresetType FromStage, int32_t Source, TVEKPresetType ToStage) {
  if (!StageValid(ToStage))
    return;
  for (int i = 0; i < Count(); ++i)
    if (Holds(i, FromStage, Source))
      GetItem(i)->sourceIndex[ToStage] = Source;
}

// Free inputs are copied too, so a -1 in FromStage clears the entry in ToStage. FromStage needs
// its own check here because Holds is not involved.
void TobInputList::CopySourcesAssignment(TVEKPresetType FromStage, TVEKPresetType ToStage) {
  if (!StageValid(FromStage) || !StageValid(ToStage))
    return;
  for (int i = 0; i < Count(); ++i)
    GetItem(i)->sourceIndex[ToStage] = GetItem(i)->sourceIndex[FromStage];
}

bool TobInputList::AssignMatrixSource(TVEKPresetType Stage, int32_t Source, TVEKSourceSignalType SourceSignalType,
                                      int32_t MatrixId) {
  if (Stage != aptNext || Source < 0)
    return false;
  // Finds the first compatible input that is free in aptNext; with freeOnMain it must be free in
  // aptCurrent as well.
  auto pick = [&](bool freeOnMain) -> TobInput * {
    for (int i = 0; i < Count(); ++i) {
      TobInput *input = GetItem(i);
      if (!input->CheckUsed(aptNext) && !(freeOnMain && input->CheckUsed(aptCurrent)) &&
          input->CheckMatrixCompatibility(MatrixId, SourceSignalType))
        return input;
    }
    return nullptr;
  };
  // Inputs idle in both stages go first, which keeps the new source off those now in use. If input
  // 1 is busy in aptCurrent and input 2 is idle, input 2 is taken; input 1 is the choice when no
  // idle one fits.
  TobInput *input = pick(true);
  if (!input)
    input = pick(false);
  if (!input)
    return false;
  input->sourceIndex[aptNext] = Source;
  return true;
}

// Input counts from 1. A busy input gives null even if it already holds the source about to be
// assigned, so assignments are not overwritten through here.
TobInput *TobInputList::FreeNextInput(int32_t Input) const {
  if (Input < 1 || Input > Count())
    return nullptr;
  TobInput *input = GetItem(Input - 1);
  return input->CheckUsed(aptNext) ? nullptr : input;
}

// SecondInput comes before FirstInput in the parameters, so take care with the order in calls.
void TobInputList::AssignDualHeadSource(TVEKPresetType Stage, int32_t Source, int32_t SecondInput, int32_t FirstInput) {
  if (Stage != aptNext || Source < 0)
    return;
  TobInput *first = FreeNextInput(FirstInput);
  TobInput *second = FreeNextInput(SecondInput);
  // Both inputs are looked up before either is written, so a failure leaves no half-assigned
  // source.
  if (!first || !second)
    return;
  first->sourceIndex[aptNext] = Source;
  second->sourceIndex[aptNext] = Source;
}

// The caller picks the input, and neither matrix nor signal type is compared. Nothing happens when
// the input is busy or out of range, and the caller is not told.
void TobInputList::AssignSource(TVEKPresetType Stage, int32_t Source, int32_t Input) {
  if (Stage != aptNext || Source < 0)
    return;
  if (TobInput *input = FreeNextInput(Input))
    input->sourceIndex[aptNext] = Source;
}
