/*
 * Answers switcher calls from tables and callbacks that a test can fill, on top of the recording
 * base class. The overrides call TRecordingMultiDriver before they use their own state, so a call
 * reaches the recorder even when its scripted answer is then dropped. Calls with a Filtered
 * argument that change a table find their devices through Targets, which reads the selection left
 * by the last FilterDevice call, so the filter has to be set first. Layers, patterns, black levels
 * and curve points are maps keyed by device index. Take, T-bar and copy calls go on to Switchers
 * when a test has set it. The registration at the end of the device part hooks such drivers into
 * the multi driver factory.
 */
#include "tests/peers/ScriptedFamilyDriver.h"

#include "links/IntegerList.h"
#include "platform/XmlDocument.h"

using platform::XmlDocument;
using platform::XmlNode;

// The pointer leads into fDevices, so it holds only until the list is next changed. Null stands
// for any index outside the list, and the callers below rely on that as their only range check.
const TScriptedDevice *TScriptedFamilyDriver::Device(int32_t Index) const {
  return Index >= 0 && size_t(Index) < fDevices.size() ? &fDevices[size_t(Index)] : nullptr;
}

bool TScriptedFamilyDriver::SaveToFile(const QString &FileName) {
  // Called for the record only; the result comes from writing the document below.
  TRecordingMultiDriver::SaveToFile(FileName);
  XmlDocument doc;
  XmlNode list = doc.CreateDocumentElement("VEK").AppendChild("Devices");
  for (size_t i = 0; i < fDevices.size(); ++i) {
    // Items are numbered from 0 without gaps, because LoadFromFile stops at the first number it
    // doesn't find.
    XmlNode item = list.AppendChild(QStringLiteral("Item%1").arg(i));
    item.SetChildText("Name", fDevices[i].Name);
    item.SetChildText("IP", fDevices[i].Address);
    item.SetChildText("Placement", QString::number(fDevices[i].Placement));
  }
  return doc.SaveToFile(FileName);
}

bool TScriptedFamilyDriver::LoadFromFile(const QString &FileName) {
  TRecordingMultiDriver::LoadFromFile(FileName);
  XmlDocument doc;
  if (!doc.LoadFromFile(FileName) || doc.DocumentElement().Name() != "VEK")
    return false;
  const XmlNode list = doc.DocumentElement().Child("Devices");
  if (!list)
    return false;
  // Read into a local list first, so that each failure return above leaves fDevices as it was.
  std::vector<TScriptedDevice> devices;
  // The file holds no count: Item0 and Item1 without Item2 give two devices, even if an Item3
  // follows. A "Devices" node without Item0 loads as an empty list and still returns true.
  for (int i = 0;; ++i) {
    const XmlNode item = list.Child(QStringLiteral("Item%1").arg(i));
    if (!item)
      break;
    TScriptedDevice d;
    item.ChildText("Name", d.Name);
    item.ChildText("IP", d.Address);
    QString placement;
    // Without a Placement text the device keeps placement 0; text that is not a number also gives
    // 0, as toInt does.
    if (item.ChildText("Placement", placement))
      d.Placement = placement.toInt();
    devices.push_back(d);
  }
  fDevices = std::move(devices);
  return true;
}

void TScriptedFamilyDriver::AddDevice() {
  TRecordingMultiDriver::AddDevice();
  // Taken before the insertion, so it is the new device's index. With two devices in the list, n
  // is 2 and the entry becomes "Device 3" with placement 2.
  const int32_t n = int32_t(fDevices.size());
  fDevices.push_back({QStringLiteral("Device %1").arg(n + 1), QStringLiteral("127.0.0.1"), n});
}

void TScriptedFamilyDriver::RemoveDevice(int32_t Index) {
  TRecordingMultiDriver::RemoveDevice(Index);
  // An index outside the list is recorded and otherwise ignored. Erasing moves later devices down
  // one index, but their stored placements are not renumbered.
  if (Device(Index) && !KeepDevicesOnRemove)
    fDevices.erase(fDevices.begin() + Index);
}

int32_t TScriptedFamilyDriver::GetNbDevices() {
  TRecordingMultiDriver::GetNbDevices();
  return int32_t(fDevices.size());
}

QString TScriptedFamilyDriver::GetDeviceName(int32_t Index) {
  TRecordingMultiDriver::GetDeviceName(Index);
  const TScriptedDevice *d = Device(Index);
  return d ? d->Name : QString();
}

QString TScriptedFamilyDriver::GetDeviceIP(int32_t Index) {
  TRecordingMultiDriver::GetDeviceIP(Index);
  const TScriptedDevice *d = Device(Index);
  return d ? d->Address : QString();
}

int32_t TScriptedFamilyDriver::GetDevicePlacement(int32_t Index) {
  TRecordingMultiDriver::GetDevicePlacement(Index);
  const TScriptedDevice *d = Device(Index);
  return d ? d->Placement : 0;
}

void TScriptedFamilyDriver::SetDevicePlacement(int32_t Index, int32_t Placement) {
  TRecordingMultiDriver::SetDevicePlacement(Index, Placement);
  // Device only gives const access, so it serves as the range check and the write goes through
  // fDevices.
  if (Device(Index))
    fDevices[size_t(Index)].Placement = Placement;
}

TScriptedFamilyRegistration::TScriptedFamilyRegistration(int32_t ScreenType) : fScreenType(ScreenType) {
  // The lambda captures this object, which is why the class can't be copied and has to outlive its
  // use by the factory. OnCreate is looked up at each creation, so a test may set it after
  // constructing the registration.
  TMultiDriverFactory::Instance().Register(
      ScreenType, [this](const QString &Name, TLogCommander *LogCommander) -> std::unique_ptr<TFamilyMultiDriver> {
        auto driver = std::make_unique<TScriptedFamilyDriver>(Name, LogCommander);
        // Runs before the driver joins fCreated, so within OnCreate, Last() still gives the driver
        // made before this one, or null for the first.
        if (OnCreate)
          OnCreate(*driver);
        // Only a raw pointer is kept, since ownership leaves with the return. Entries are not
        // taken out when a driver is freed, so a test may use one only while its owner keeps the
        // driver alive.
        fCreated.push_back(driver.get());
        return driver;
      });
}

TScriptedFamilyRegistration::~TScriptedFamilyRegistration() {
  // An empty function is registered for the screen type, because the earlier one refers to this
  // object, which is about to go.
  TMultiDriverFactory::Instance().Register(fScreenType, {});
}

// --- Limits and validity

void TScriptedFamilyDriver::SetLimit(TScriptedLimit Limit, int32_t Value, int32_t Mode, int32_t Kind,
                                     int32_t Display) {
  // Rules are only ever added. The initializer follows the field order of TLimitRule, where Value
  // comes last, not the parameter order.
  fLimits.push_back({Limit, Mode, Kind, Display, Value});
}

std::optional<int32_t> TScriptedFamilyDriver::Limit(TScriptedLimit Limit, int32_t Mode, int32_t Kind,
                                                    int32_t Display) const {
  // The -1 wildcard works on the rule's side only. A query that passes -1 is matched just by rules
  // that also hold -1 there.
  auto matches = [](int32_t Rule, int32_t Value) { return Rule == -1 || Rule == Value; };
  // Searched from the newest rule back, so a general rule set late hides a specific one set
  // earlier. After SetLimit(Layers, 4) and then SetLimit(Layers, 2, 1), mode 1 answers 2 and mode
  // 0 answers 4; set in the reverse order, both modes answer 4.
  for (auto rule = fLimits.rbegin(); rule != fLimits.rend(); ++rule)
    if (rule->Limit == Limit && matches(rule->Mode, Mode) && matches(rule->Kind, Kind) &&
        matches(rule->Display, Display))
      return rule->Value;
  return std::nullopt;
}

int32_t TScriptedFamilyDriver::GetMaxLayers(int32_t Mode, int32_t ElementType) {
  const int32_t scripted = TRecordingMultiDriver::GetMaxLayers(Mode, ElementType);
  // Asks with display -1, so a Layers rule tied to one display never answers here.
  return Limit(TScriptedLimit::Layers, Mode, ElementType, -1).value_or(scripted);
}

int32_t TScriptedFamilyDriver::GetMaxPIPs(int32_t Mode) {
  const int32_t scripted = TRecordingMultiDriver::GetMaxPIPs(Mode);
  // Kind and display are both passed as -1, so a PIPs rule can be narrowed by mode only.
  return Limit(TScriptedLimit::PIPs, Mode, -1, -1).value_or(scripted);
}

int32_t TScriptedFamilyDriver::GetMaxDisplayLayers(int32_t Mode, int32_t Display, int32_t ElementType) {
  const int32_t scripted = TRecordingMultiDriver::GetMaxDisplayLayers(Mode, Display, ElementType);
  // Limit takes the kind before the display, the reverse of this method's own parameters.
  return Limit(TScriptedLimit::DisplayLayers, Mode, ElementType, Display).value_or(scripted);
}

int32_t TScriptedFamilyDriver::GetMaxDisplayPIPs(int32_t Mode, int32_t Display) {
  const int32_t scripted = TRecordingMultiDriver::GetMaxDisplayPIPs(Mode, Display);
  return Limit(TScriptedLimit::DisplayPIPs, Mode, -1, Display).value_or(scripted);
}

int32_t TScriptedFamilyDriver::GetMaxFrameMasks(int32_t Mode) {
  const int32_t scripted = TRecordingMultiDriver::GetMaxFrameMasks(Mode);
  return Limit(TScriptedLimit::FrameMasks, Mode, -1, -1).value_or(scripted);
}

bool TScriptedFamilyDriver::CheckDevicesTransitionEffectValid(bool Filtered, int32_t ElementType,
                                                              int32_t Transition) {
  const bool scripted = TRecordingMultiDriver::CheckDevicesTransitionEffectValid(Filtered, ElementType, Transition);
  // The effect check also passes In as true, so a callback has to tell it from the direction check
  // by the direction -1. Filtered is not handed on, so the answer can't depend on the selected
  // devices.
  return TransitionValid ? TransitionValid(ElementType, Transition, -1, true) : scripted;
}

bool TScriptedFamilyDriver::CheckDevicesTransitionInDirectionValid(bool Filtered, int32_t ElementType,
                                                                   int32_t Transition, int32_t Direction) {
  const bool scripted =
      TRecordingMultiDriver::CheckDevicesTransitionInDirectionValid(Filtered, ElementType, Transition, Direction);
  return TransitionValid ? TransitionValid(ElementType, Transition, Direction, true) : scripted;
}

bool TScriptedFamilyDriver::CheckDevicesTransitionOutDirectionValid(bool Filtered, int32_t ElementType,
                                                                    int32_t Transition, int32_t Direction) {
  const bool scripted =
      TRecordingMultiDriver::CheckDevicesTransitionOutDirectionValid(Filtered, ElementType, Transition, Direction);
  return TransitionValid ? TransitionValid(ElementType, Transition, Direction, false) : scripted;
}

bool TScriptedFamilyDriver::CheckDevicesInputValid(bool Filtered, int32_t Input) {
  const bool scripted = TRecordingMultiDriver::CheckDevicesInputValid(Filtered, Input);
  return InputValid ? InputValid(Input) : scripted;
}

bool TScriptedFamilyDriver::GetFrameValid(int32_t Frame) {
  const bool scripted = TRecordingMultiDriver::GetFrameValid(Frame);
  return FrameValid ? FrameValid(Frame) : scripted;
}

bool TScriptedFamilyDriver::GetLogoValid(int32_t Logo) {
  const bool scripted = TRecordingMultiDriver::GetLogoValid(Logo);
  return LogoValid ? LogoValid(Logo) : scripted;
}

TPoint TScriptedFamilyDriver::GetDevicesLogoSize(bool Filtered, int32_t Logo) {
  const TPoint scripted = TRecordingMultiDriver::GetDevicesLogoSize(Filtered, Logo);
  auto found = LogoSizes.find(Logo);
  return found == LogoSizes.end() ? scripted : found->second;
}

// --- Device mask

void TScriptedFamilyDriver::FilterDeviceNone() {
  TRecordingMultiDriver::FilterDeviceNone();
  // Device indexes start at 0, so -2 equals none of them and a filtered call reaches no device.
  fFilter = -2;
}

void TScriptedFamilyDriver::FilterDeviceAll() {
  TRecordingMultiDriver::FilterDeviceAll();
  fFilter.reset();
}

void TScriptedFamilyDriver::FilterDeviceByIndex(int32_t Index) {
  TRecordingMultiDriver::FilterDeviceByIndex(Index);
  // Stored without a range check: an index outside the list makes Targets return nothing for
  // filtered calls.
  fFilter = Index;
}

void TScriptedFamilyDriver::FilterDeviceBySource(int32_t Source) {
  TRecordingMultiDriver::FilterDeviceBySource(Source);
  // The source is not resolved to devices; filtered calls made after this reach the whole list.
  fFilter.reset();
}

void TScriptedFamilyDriver::FilterDeviceByTBar() {
  TRecordingMultiDriver::FilterDeviceByTBar();
  fFilter.reset();
}

// The filter counts only when Filtered is true. With three devices and the filter at 1, a filtered
// call gets {1} and an unfiltered one {0, 1, 2}. The order is ascending, so the front is the
// lowest index reached.
std::vector<int32_t> TScriptedFamilyDriver::Targets(bool Filtered) const {
  std::vector<int32_t> targets;
  for (int32_t d = 0; d < int32_t(fDevices.size()); ++d)
    if (!Filtered || !fFilter || *fFilter == d)
      targets.push_back(d);
  return targets;
}

// --- Layer table

std::vector<int32_t> TScriptedFamilyDriver::LayerIds(int32_t Device, int32_t Stage, int32_t Kind) const {
  std::vector<int32_t> ids;
  // Looked up with find, since operator[] would add an empty table for a key that is only being
  // read.
  auto found = Layers.find({Device, Stage, Kind});
  if (found != Layers.end())
    for (const TScriptedLayer &layer : found->second)
      ids.push_back(layer.Id);
  return ids;
}

TScriptedLayer *TScriptedFamilyDriver::FindLayer(int32_t Device, int32_t Stage, int32_t Kind, int32_t Id,
                                                 int32_t *LayerIndex) {
  auto found = Layers.find({Device, Stage, Kind});
  // Empty layers carry the id -1, so without the test for negative ids a search for "no element"
  // would return the first empty layer as a match.
  if (found == Layers.end() || Id < 0)
    return nullptr;
  for (size_t i = 0; i < found->second.size(); ++i)
    if (found->second[i].Id == Id) {
      // Written only on a match, so a caller must give its variable the "not found" value
      // beforehand. If an id is on several layers, the lowest layer wins.
      if (LayerIndex)
        *LayerIndex = int32_t(i);
      return &found->second[i];
    }
  return nullptr;
}

void TScriptedFamilyDriver::SetDeviceAssignPresetElementsToLayers(
    int32_t Index, int32_t Mode, int32_t Preset, int32_t ElementType, const TIntegerList &Displays,
    const TIntegerList &Ids, const QStringList &Tags, const TIntegerList &Sources, const TIntegerList &Inputs,
    const TIntegerList &DualHeads) {
  TRecordingMultiDriver::SetDeviceAssignPresetElementsToLayers(Index, Mode, Preset, ElementType, Displays, Ids, Tags,
                                                               Sources, Inputs, DualHeads);
  // Every layer is built anew, so an assignment also drops any freeze on the old table. Mode,
  // Displays and DualHeads go to the base class only.
  std::vector<TScriptedLayer> layers;
  // Ids sets the number of layers, and the other lists are read at the same position. A tag list
  // that is too short gives empty tags, as QStringList::value does.
  for (int32_t i = 0; i < Ids.Count(); ++i)
    layers.push_back({Ids.GetItem(i), Tags.value(i), Sources.GetItem(i), Inputs.GetItem(i), false});
  // An empty Ids list stores an empty table rather than removing the key.
  Layers[{Index, Preset, ElementType}] = std::move(layers);
}

void TScriptedFamilyDriver::SetDeviceResetPresetElementAssignment(int32_t Index, int32_t Preset, int32_t ElementType,
                                                                  int32_t ElementId) {
  TRecordingMultiDriver::SetDeviceResetPresetElementAssignment(Index, Preset, ElementType, ElementId);
  // The slot is blanked, not erased, so the other elements keep their layer numbers. Resetting 7
  // in {5, 7, 9} leaves {5, -1, 9}, with 9 still on layer 2.
  if (TScriptedLayer *layer = FindLayer(Index, Preset, ElementType, ElementId))
    *layer = TScriptedLayer();
}

void TScriptedFamilyDriver::SetDeviceUpdatePresetElementInfo(int32_t Index, int32_t Preset, int32_t ElementType,
                                                             int32_t ElementId, const QString &Tag, int32_t Source,
                                                             int32_t Input) {
  TRecordingMultiDriver::SetDeviceUpdatePresetElementInfo(Index, Preset, ElementType, ElementId, Tag, Source, Input);
  // The id and the frozen flag stay as they are, and an element that is on no layer changes
  // nothing.
  if (TScriptedLayer *layer = FindLayer(Index, Preset, ElementType, ElementId)) {
    layer->Tag = Tag;
    layer->Source = Source;
    layer->Input = Input;
  }
}

void TScriptedFamilyDriver::SetDevicesCopyPresetElementsAssignment(bool Filtered, int32_t FromPreset,
                                                                   int32_t ToPreset) {
  TRecordingMultiDriver::SetDevicesCopyPresetElementsAssignment(Filtered, FromPreset, ToPreset);
  for (int32_t d : Targets(Filtered))
    for (int32_t kind = 0; kind < 4; ++kind) {
      // The destination ends up mirroring the source for kinds 0 to 3: tables are copied whole,
      // frozen flags included, and a kind the source doesn't have is erased from the destination
      // so that no old layers remain there.
      auto from = Layers.find({d, FromPreset, kind});
      if (from != Layers.end())
        Layers[{d, ToPreset, kind}] = from->second;
      else
        Layers.erase({d, ToPreset, kind});
    }
}

int32_t TScriptedFamilyDriver::GetDevicePresetElementLayer(int32_t Index, int32_t Preset, int32_t ElementType,
                                                           int32_t ElementId) {
  TRecordingMultiDriver::GetDevicePresetElementLayer(Index, Preset, ElementType, ElementId);
  // FindLayer leaves this alone when it finds nothing, so -1 is the answer for an element without
  // a layer.
  int32_t layer = -1;
  FindLayer(Index, Preset, ElementType, ElementId, &layer);
  return layer;
}

int32_t TScriptedFamilyDriver::GetDevicePresetLayerElement(int32_t Index, int32_t Preset, int32_t ElementType,
                                                           int32_t Layer) {
  TRecordingMultiDriver::GetDevicePresetLayerElement(Index, Preset, ElementType, Layer);
  const std::vector<int32_t> ids = LayerIds(Index, Preset, ElementType);
  // The result -1 has two meanings: the layer is outside the table, or it exists but is empty.
  return Layer >= 0 && size_t(Layer) < ids.size() ? ids[size_t(Layer)] : -1;
}

bool TScriptedFamilyDriver::GetDevicePresetLayerElementFreezed(int32_t Index, int32_t Preset, int32_t ElementType,
                                                               int32_t Layer) {
  TRecordingMultiDriver::GetDevicePresetLayerElementFreezed(Index, Preset, ElementType, Layer);
  auto found = Layers.find({Index, Preset, ElementType});
  return found != Layers.end() && Layer >= 0 && size_t(Layer) < found->second.size() &&
         found->second[size_t(Layer)].Frozen;
}

void TScriptedFamilyDriver::SetDevicesPresetLayerFreeze(bool Filtered, int32_t Preset, int32_t Layer, bool Freeze) {
  TRecordingMultiDriver::SetDevicesPresetLayerFreeze(Filtered, Preset, Layer, Freeze);
  // A freeze reaches only the tables of kind 1; the same layer number under another kind keeps its
  // flag.
  constexpr int32_t kLive = 1;
  for (int32_t d : Targets(Filtered)) {
    auto found = Layers.find({d, Preset, kLive});
    if (found != Layers.end() && Layer >= 0 && size_t(Layer) < found->second.size())
      found->second[size_t(Layer)].Frozen = Freeze;
  }
}

// --- Switchers on the manual clock

bool TScriptedFamilyDriver::CheckDevicesTakeAvailable(bool Filtered) {
  const bool scripted = TRecordingMultiDriver::CheckDevicesTakeAvailable(Filtered);
  // One Switchers object stands for all devices, so neither Filtered nor the current filter
  // affects this answer. The same goes for the other predicates below.
  return Switchers ? Switchers->TakeAvailable() : scripted;
}

bool TScriptedFamilyDriver::CheckDevicesWaiting(bool Filtered) {
  const bool scripted = TRecordingMultiDriver::CheckDevicesWaiting(Filtered);
  return Switchers ? Switchers->IsWaiting() : scripted;
}

bool TScriptedFamilyDriver::CheckDevicesTakeRunning(bool Filtered) {
  const bool scripted = TRecordingMultiDriver::CheckDevicesTakeRunning(Filtered);
  return Switchers ? Switchers->TakeRunning() : scripted;
}

bool TScriptedFamilyDriver::CheckDevicesTBarAvailable(bool Filtered) {
  const bool scripted = TRecordingMultiDriver::CheckDevicesTBarAvailable(Filtered);
  return Switchers ? Switchers->TBarAvailable() : scripted;
}

bool TScriptedFamilyDriver::CheckDevicesTBarRunning(bool Filtered) {
  const bool scripted = TRecordingMultiDriver::CheckDevicesTBarRunning(Filtered);
  return Switchers ? Switchers->TBarRunning() : scripted;
}

bool TScriptedFamilyDriver::CheckDevicesPresetCopy(bool Filtered) {
  const bool scripted = TRecordingMultiDriver::CheckDevicesPresetCopy(Filtered);
  return Switchers ? Switchers->PresetCopyRunning() : scripted;
}

bool TScriptedFamilyDriver::CheckDevicesPresetLayerCopy(bool Filtered) {
  const bool scripted = TRecordingMultiDriver::CheckDevicesPresetLayerCopy(Filtered);
  return Switchers ? Switchers->LayerCopyRunning() : scripted;
}

void TScriptedFamilyDriver::SetDevicesTake(bool Filtered) {
  TRecordingMultiDriver::SetDevicesTake(Filtered);
  if (Switchers)
    Switchers->Take();
}

void TScriptedFamilyDriver::SetDevicesWaiting(bool Filtered, TDeviceWaiting Status) {
  TRecordingMultiDriver::SetDevicesWaiting(Filtered, Status);
  if (Switchers)
    Switchers->Waiting(Status);
}

void TScriptedFamilyDriver::SetDevicesPresetCopy(bool Filtered, int32_t FromPreset, int32_t ToPreset) {
  // Only the switchers' copy state is started here. The layer tables are copied by
  // SetDevicesCopyPresetElementsAssignment.
  TRecordingMultiDriver::SetDevicesPresetCopy(Filtered, FromPreset, ToPreset);
  if (Switchers)
    Switchers->PresetCopy();
}

bool TScriptedFamilyDriver::SetDevicesOptimizePresetElementsAssignment(bool Filtered, int32_t Preset) {
  const bool scripted = TRecordingMultiDriver::SetDevicesOptimizePresetElementsAssignment(Filtered, Preset);
  // The callback runs before the layer copy starts, so any layers it moves are already in place by
  // then. Without Switchers the answer is still returned, but no copy is started.
  const bool copies = OptimizeAssignment ? OptimizeAssignment(Preset) : scripted;
  if (copies && Switchers)
    Switchers->LayerCopy();
  return copies;
}

void TScriptedFamilyDriver::SetDevicesTBarStartPosition(bool Filtered) {
  TRecordingMultiDriver::SetDevicesTBarStartPosition(Filtered);
  if (Switchers)
    Switchers->TBarStart();
}

void TScriptedFamilyDriver::SetDevicesTBarPosition(bool Filtered, int32_t Reading) {
  TRecordingMultiDriver::SetDevicesTBarPosition(Filtered, Reading);
  if (Switchers)
    Switchers->TBarPosition(Reading);
}

// --- Soft edge

void TScriptedFamilyDriver::SetDevicesPatternOnOutput(bool Filtered, int32_t Output, int32_t Pattern) {
  TRecordingMultiDriver::SetDevicesPatternOnOutput(Filtered, Output, Pattern);
  for (int32_t d : Targets(Filtered))
    Patterns[{d, Output}] = Pattern;
}

int32_t TScriptedFamilyDriver::GetDevicesPatternOnOutput(bool Filtered, int32_t Output) {
  const int32_t scripted = TRecordingMultiDriver::GetDevicesPatternOnOutput(Filtered, Output);
  const std::vector<int32_t> targets = Targets(Filtered);
  // With nothing selected there is no first device to read from, and front() on an empty vector
  // would be undefined.
  if (targets.empty())
    return scripted;
  // Only the first device reached is consulted. If a pattern was set with the filter at 1, an
  // unfiltered read looks at device 0 and falls back to the scripted answer.
  auto found = Patterns.find({targets.front(), Output});
  return found != Patterns.end() ? found->second : scripted;
}

// Scripted arrives already evaluated, so the base getter has been called, and thereby recorded,
// even when a kept value replaces its answer.
int32_t TScriptedFamilyDriver::KeptBlack(const TBlackKey &Key, int32_t Scripted) const {
  auto found = Blacks.find(Key);
  return found != Blacks.end() ? found->second : Scripted;
}

void TScriptedFamilyDriver::SetDeviceBlackSize(int32_t Index, int32_t Output, int32_t Side, int32_t Value) {
  TRecordingMultiDriver::SetDeviceBlackSize(Index, Output, Side, Value);
  // Size and the three colour levels share one map and are told apart by the last part of the key.
  // The getter must use the same TBlackValue as its setter. Neither the index nor the value is
  // checked.
  Blacks[{Index, Output, Side, TBlackValue::Size}] = Value;
}

void TScriptedFamilyDriver::SetDeviceBlackRLevel(int32_t Index, int32_t Output, int32_t Side, int32_t Value) {
  TRecordingMultiDriver::SetDeviceBlackRLevel(Index, Output, Side, Value);
  Blacks[{Index, Output, Side, TBlackValue::R}] = Value;
}

void TScriptedFamilyDriver::SetDeviceBlackGLevel(int32_t Index, int32_t Output, int32_t Side, int32_t Value) {
  TRecordingMultiDriver::SetDeviceBlackGLevel(Index, Output, Side, Value);
  Blacks[{Index, Output, Side, TBlackValue::G}] = Value;
}

void TScriptedFamilyDriver::SetDeviceBlackBLevel(int32_t Index, int32_t Output, int32_t Side, int32_t Value) {
  TRecordingMultiDriver::SetDeviceBlackBLevel(Index, Output, Side, Value);
  Blacks[{Index, Output, Side, TBlackValue::B}] = Value;
}

int32_t TScriptedFamilyDriver::GetDeviceBlackSize(int32_t Index, int32_t Output, int32_t Side) {
  return KeptBlack({Index, Output, Side, TBlackValue::Size},
                   TRecordingMultiDriver::GetDeviceBlackSize(Index, Output, Side));
}

int32_t TScriptedFamilyDriver::GetDeviceBlackRLevel(int32_t Index, int32_t Output, int32_t Side) {
  return KeptBlack({Index, Output, Side, TBlackValue::R},
                   TRecordingMultiDriver::GetDeviceBlackRLevel(Index, Output, Side));
}

int32_t TScriptedFamilyDriver::GetDeviceBlackGLevel(int32_t Index, int32_t Output, int32_t Side) {
  return KeptBlack({Index, Output, Side, TBlackValue::G},
                   TRecordingMultiDriver::GetDeviceBlackGLevel(Index, Output, Side));
}

int32_t TScriptedFamilyDriver::GetDeviceBlackBLevel(int32_t Index, int32_t Output, int32_t Side) {
  return KeptBlack({Index, Output, Side, TBlackValue::B},
                   TRecordingMultiDriver::GetDeviceBlackBLevel(Index, Output, Side));
}

int32_t TScriptedFamilyDriver::GetMaxSEBCurveCV() {
  TRecordingMultiDriver::GetMaxSEBCurveCV();
  // This count is not enforced elsewhere: SetDevicesSoftEdgeCurveCV stores any point number it is
  // given.
  return CurvePointCount;
}

void TScriptedFamilyDriver::SetDevicesSoftEdgeCurveCV(bool Filtered, int32_t Curve, int32_t ControlValue,
                                                      TPoint Value) {
  TRecordingMultiDriver::SetDevicesSoftEdgeCurveCV(Filtered, Curve, ControlValue, Value);
  // Targets yields no negative index, so this never stores a point for device -1, which therefore
  // keeps answering the default curve.
  for (int32_t d : Targets(Filtered))
    CurvePoints[{d, Curve, ControlValue}] = Value;
}

TPoint TScriptedFamilyDriver::GetDeviceSoftEdgeCurveCV(int32_t Index, int32_t Curve, int32_t ControlValue) {
  const TPoint scripted = TRecordingMultiDriver::GetDeviceSoftEdgeCurveCV(Index, Curve, ControlValue);
  auto found = CurvePoints.find({Index, Curve, ControlValue});
  if (found != CurvePoints.end())
    return found->second;
  // The test keeps the index within the two default points; other point numbers get the scripted
  // answer. If only point 1 of a set was stored as (200, 240), point 1 reads (200, 240) while
  // point 0 still reads (26, 129).
  return ControlValue == 0 || ControlValue == 1 ? DefaultCurvePoints[ControlValue] : scripted;
}
