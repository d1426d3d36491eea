/*
 * Builds a screen with its lists and its three stage presets, stores and loads its settings, and
 * hands out the driver of its family. GetIMultiDriver and Devices both go through
 * GetFamilyMultiDriver, which fills one slot per family on demand, so even a plain query such as
 * GetNbDevices can create a driver. A change of family or mode first drops the initialised state,
 * which turns on the driver's filter, and then empties the presets. ReadObject bypasses those
 * setters, so loading settings leaves the lists alone.
 */
#include "model/Screen.h"

#include <algorithm>

#include "links/LogCommander.h"
#include "links/MultiDriverFactory.h"
#include "model/ShowHost.h"

using platform::XmlNode;

// The header sizes this array with a literal 4; a new preset type stops the build here instead of
// overrunning it. decltype does not evaluate its operand, so no screen is constructed.
static_assert(std::tuple_size_v<decltype(TobScreen().presetSourcePageManager)> == VEKCount<TVEKPresetType>());

namespace {

// Sources on one page of a source picker, and the most pages it offers.
constexpr int32_t kPageItems = 8;
constexpr int32_t kMaxPages = 8;

// Guards the casts to size_t that index fMultiDrivers and fNoDriverLogged.
bool ScreenTypeValid(TVEKScreenType Type) { return Type >= 0 && Type < VEKCount<TVEKScreenType>(); }

// Answers as a family without any feature, for a screen whose family has no driver.
TMultiDriverDefaults &NoDevices() {
  static TMultiDriverDefaults none;
  return none;
}

} // namespace

TobScreen::TobScreen(const QString &Name)
    : TobListItem(Name), fPresets(std::make_unique<TobPresetList>()),
      fPresetsMemory(std::make_unique<TobPresetList>(aptMemory, VEKPresetMemoryCount)),
      fLiveSources(std::make_unique<TobSourceList>(astLive, VEKLiveSourceCount)),
      fFrameSources(std::make_unique<TobSourceList>(astFrame, VEKFrameSourceCount)),
      fLogoSources(std::make_unique<TobSourceList>(astLogo, VEKLogoSourceCount)),
      fInputs(std::make_unique<TobInputList>(VEKInputCount)),
      fAudioInputs(std::make_unique<TobAudioInputList>(VEKAudioInputCount)),
      fAudioAuxInputs(std::make_unique<TobAudioInputList>(VEKAudioAuxInputCount)),
      fOutputs(std::make_unique<TobOutputList>(VEKOutputCount)), fGPIOs(std::make_unique<TobGPIOList>(VEKGPIOCount)),
      fUserMemories(std::make_unique<TobElementList>(aetPip, VEKUserMemoryCount)),
      fLayout(std::make_unique<TobLayout>()) {
  fPresets->Add(aptPrevious);
  fPresets->Add(aptCurrent);
  fPresets->Add(aptNext);
  ResetTakeManager();
  SetLayoutNewSize();
  // Needs the source lists, because the page counts come from their sizes.
  InitPageManagers();
  if (TLogCommander *commander = ShowLogCommander())
    fLogger = commander->CreateLogUnit(Name, true);
}

TobScreen::~TobScreen() {
  if (fLogger) {
    if (TLogCommander *commander = fLogger->GetMyCommander())
      commander->DeleteLogUnit(fLogger);
    // From here on Log drops its text, so releasing the drivers below cannot write to a unit
    // already handed back.
    fLogger = nullptr;
  }
  // Walks the slots directly, since asking through GetFamilyMultiDriver would create the drivers
  // that were never used.
  for (std::unique_ptr<TFamilyMultiDriver> &driver : fMultiDrivers) {
    if (!driver)
      continue;
    // A screen on its way out takes no more driver events.
    driver->OnMultiDriverConnectionChange = nullptr;
    driver->OnMultiDriverEvent = nullptr;
    ReleaseDevices(*driver);
    driver.reset();
  }
}

void TobScreen::ResetTakeManager() {
  fTakeManager = TVEKTakeManager();
  fTakeManager.MainState = atmsInitialize;
}

void TobScreen::InitPageManagers() {
  // Indexed by TVEKSourceType, so the entries must follow the order of the enumeration; the
  // assertion below checks only their number.
  const int32_t counts[] = {0, fLiveSources->Count(), fFrameSources->Count(), fLogoSources->Count()};
  static_assert(std::size(counts) == size_t(VEKCount<TVEKSourceType>()));
  for (auto &stage : presetSourcePageManager)
    for (int t = 0; t < VEKCount<TVEKSourceType>(); ++t) {
      // Rounds up to whole pages: 9 sources give (9 + 7) / 8 = 2 pages, an empty list gives 0. The
      // cap of 8 pages leaves sources past the 64th without a page.
      const int32_t pages = t == astBlack ? 0 : std::min(kMaxPages, (counts[t] + kPageItems - 1) / kPageItems);
      stage[size_t(t)] = {kPageItems, pages, 0};
    }
}

void TobScreen::Log(const QString &Name, const QString &Value) const {
  if (fLogger)
    fLogger->AddToLog(Name, Value);
}

// --- Screens.xml item

void TobScreen::WriteObject(const QString &Name, XmlNode Node) const {
  using namespace listfile;
  // The child names and the enumeration texts must match what ReadObject looks for.
  XmlNode n = ItemNode(Name, Node);
  n.SetChildText("Name", this->Name());
  n.SetChildText("Type", VEKName(fSType));
  n.SetChildText("Mode", VEKName(fScreenMode));
  n.SetChildText("SoftedgeType", VEKName(fSoftedgeType));
  n.SetChildText("SoftedgeCovering", IntText(fSoftedgeCovering));
  n.SetChildText("SoftedgeBlending", BoolText(fSoftedgeBlending));
  n.SetChildText("SyncLoss", IntText(fSyncLoss));
  n.SetChildText("DynamicFit", BoolText(fDynamicFit));
  n.SetChildText("TransparentBG", BoolText(fTransparentBG));
  n.SetChildText("PreviewId", BoolText(fPreviewId));
  n.SetChildText("PreviewOSD", BoolText(fPreviewOSD));
}

void TobScreen::ReadObject(const XmlNode &Node) {
  using namespace listfile;
  SetName(ReadString(Node, "Name", QStringLiteral("Screen")));
  // Assigned directly, because SetScreenType would reset every source list and clear the presets
  // and memories. The fallbacks here equal the initial values of the fields.
  fSType = ReadEnum(Node, "Type", astRyn2);
  fScreenMode = ReadEnum(Node, "Mode", asmMixer);
  fSoftedgeType = ReadEnum(Node, "SoftedgeType", astHorizontal);
  fSoftedgeCovering = ReadInt(Node, "SoftedgeCovering", 0);
  // An overlap outside what a switcher takes is not one this console wrote.
  if (fSoftedgeCovering < 0 || fSoftedgeCovering > SoftedgeCoveringMax)
    fSoftedgeCovering = 0;
  fSoftedgeBlending = ReadBool(Node, "SoftedgeBlending", true);
  fSyncLoss = ReadInt(Node, "SyncLoss", 0);
  fDynamicFit = ReadBool(Node, "DynamicFit", false);
  fTransparentBG = ReadBool(Node, "TransparentBG", false);
  fPreviewId = ReadBool(Node, "PreviewId", true);
  fPreviewOSD = ReadBool(Node, "PreviewOSD", false);
  if (fLogger)
    fLogger->SetSource(this->Name());
}

// --- Family drivers

TFamilyMultiDriver *TobScreen::GetFamilyMultiDriver(TVEKScreenType Type) {
  if (!ScreenTypeValid(Type))
    return nullptr;
  // A reference to the slot, so the driver created below is stored for later calls. When creation
  // fails the slot stays null and the next call asks the factory again, but the log line is not
  // repeated.
  std::unique_ptr<TFamilyMultiDriver> &driver = fMultiDrivers[size_t(Type)];
  if (!driver) {
    driver = TMultiDriverFactory::Instance().Create(Type, Name(), ShowLogCommander());
    if (driver) {
      // The callbacks capture this screen, which is why the destructor clears them before it
      // releases the devices.
      driver->OnMultiDriverConnectionChange = [this](void *Sender) { OnMultiDriverConnectionChange(Sender); };
      driver->OnMultiDriverEvent = [this](void *Sender) { OnMultiDriverEvent(Sender); };
    } else if (!fNoDriverLogged[size_t(Type)]) {
      fNoDriverLogged[size_t(Type)] = true;
      Log(QStringLiteral("Devices"), QStringLiteral("No driver for screen type %1").arg(int(Type)));
    }
  }
  return driver.get();
}

IMultiDriver *TobScreen::GetIMultiDriver() { return GetFamilyMultiDriver(fSType); }

IMultiDriver &TobScreen::Devices() {
  IMultiDriver *driver = GetIMultiDriver();
  return driver ? *driver : NoDevices();
}

int32_t TobScreen::GetNbDevices() { return Devices().GetNbDevices(); }

// With 3 devices the count runs 3, 2, 1, 0 and the loop ends. If a removal leaves the count at 3,
// the test 3 < 3 fails and the loop stops after that one try.
void TobScreen::ReleaseDevices(IMultiDriver &Driver) {
  Driver.SetActivated(false);
  // Bounded, so that a driver that keeps a device cannot hold the screen in this loop.
  for (int32_t n = Driver.GetNbDevices(), last = n + 1; n > 0 && n < last; last = n, n = Driver.GetNbDevices())
    Driver.RemoveDevice(0);
}

// --- Stage presets

TobPreset *TobScreen::GetPreset(TVEKPresetType Type) {
  // Searches by type, not by position. The walk moves the list's ItemIndex, so a lookup changes
  // which preset is current; without a match the index rests on the last preset.
  for (int i = 0; i < fPresets->Count(); ++i) {
    fPresets->SetItemIndex(i);
    TobPreset *preset = fPresets->GetCurrent();
    if (preset && preset->pType() == Type)
      return preset;
  }
  return nullptr;
}

TobPreset *TobScreen::GetSelectedPreset() {
  switch (fSelectedPresetType) {
  case aptPrevious:
  case aptCurrent:
  case aptNext:
    return GetPreset(fSelectedPresetType);
  default:
    return nullptr;
  }
}

QString TobScreen::GetInputsInfo(TVEKPresetType PresetType) const {
  QString text = QStringLiteral("%1 sources on inputs:").arg(VEKName(PresetType));
  // PresetType subscripts sourceIndex below, so a value outside the enumeration lists every input
  // as having no source.
  const bool stage = PresetType >= 0 && PresetType < VEKCount<TVEKPresetType>();
  for (int i = 0; i < fInputs->Count(); ++i) {
    const TobSource *source = stage ? fLiveSources->GetItem(fInputs->GetItem(i)->sourceIndex[PresetType]) : nullptr;
    text += source ? QStringLiteral(" %1 /").arg(source->Name()) : QStringLiteral(" (%1) /").arg(i + 1);
  }
  return text;
}

// --- Setters with consequences

void TobScreen::SetScreenType(TVEKScreenType Type) {
  if (Type == fSType || !ScreenTypeValid(Type))
    return;
  fSType = Type;
  // Runs after fSType is set, so the filter goes to the new family's driver. OnInitialized fires
  // here, before the resets below, so a listener sees the new type with the old list contents.
  SetInitialized(false);
  fSyncLoss = 0;
  fDynamicFit = false;
  fTransparentBG = false;
  fPreviewId = true;
  fPreviewOSD = false;
  fOutputs->Reset(Type);
  fInputs->Reset(Type);
  fAudioInputs->Reset(Type);
  fAudioAuxInputs->Reset(Type);
  fLiveSources->Reset(Type);
  fFrameSources->Reset(Type);
  fLogoSources->Reset(Type);
  fPresets->Reset(Type);
  // Empties the memories as well as the stage. The GPIOs, user memories and layout are not
  // touched.
  fPresetsMemory->Reset(Type);
}

void TobScreen::SetScreenMode(TVEKScreenMode Mode) {
  if (Mode == fScreenMode)
    return;
  fScreenMode = Mode;
  SetInitialized(false);
  // Only presets and memories are cleared for a mode change; sources, inputs and outputs keep
  // their settings.
  fPresets->Reset(fSType);
  fPresetsMemory->Reset(fSType);
}

void TobScreen::SetInitialized(bool Value) {
  // Stored before the callback, so a listener that reads Initialized gets the new value.
  fInitialized = Value;
  if (IMultiDriver *driver = GetIMultiDriver())
    driver->SetDevicesVarFilter(false, !Value, false);
  if (OnInitialized)
    OnInitialized(this);
}

void TobScreen::SetStageSelected(bool Value) {
  // The device count is asked only when Value is true, so deselecting never creates a driver. The
  // stored result can be false after a request for true; listeners should read StageSelected.
  fStageSelected = Value && GetNbDevices() > 0;
  if (OnStageSelected)
    OnStageSelected(this);
}
