// A screen of a show: one display surface driven by the switchers of one family. It owns the stage and
// memory presets, the sources, inputs, audio inputs, outputs, GPIOs, user memories and layout that the
// operator edits for that surface, creates its family's multi-device driver on first use, keeps its list
// files in its own folder and pushes every stored setting to the switchers once they are valid.
//
// The class keeps one header; its source is split by concern: Screen.cpp (fields, item, drivers, stage
// getters, setters), ScreenFiles.cpp (the screen folder), ScreenDevices.cpp (waiting for and
// initialising the switchers, driver events), ScreenGeometry.cpp (displays and element geometry),
// ScreenSources.cpp (next sources and routers), ScreenCapacity.cpp (what the switchers can take and where a
// new element fits), ScreenUpdates.cpp (sending a stage preset to the switchers), ScreenEdit.cpp (element
// setters, the selected element and its clone), ScreenPreset.cpp (single source, audio, mask, layout,
// source texts).
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include <QString>

#include "model/AudioInput.h"
#include "model/Element.h"
#include "model/GPIO.h"
#include "model/Geometry.h"
#include "model/Input.h"
#include "model/Layout.h"
#include "model/List.h"
#include "model/Output.h"
#include "model/Preset.h"
#include "model/Source.h"
#include "model/VEKTypes.h"

class IMultiDriver;       // links/MultiDriver.h
class TFamilyMultiDriver; // links/MultiDriverFactory.h
class TLogUnit;

inline constexpr int VEKPresetMemoryCount = 64;
inline constexpr int VEKUserMemoryCount = 3;
inline constexpr char VEKScreenFolderPrefix[] = "Screen";
inline constexpr char VEKDevicesFile[] = "Devices.xml";
inline constexpr char VEKPresetsFile[] = "Presets.xml";
inline constexpr char VEKUserMemoriesFile[] = "UserMemories.xml";

class TobScreen : public TobListItem {
public:
  using TNotifyEvent = std::function<void(TobScreen *Sender)>;

  // Uninitialised, not stage-selected, an astRyn2 screen in asmMixer; a log unit named after the screen
  // when the hub has a log manager.
  explicit TobScreen(const QString &Name = QStringLiteral("Screen"));
  // Hands the log unit back, then releases every family driver it created.
  ~TobScreen() override;

  // --- Settings (Screens.xml)
  TVEKScreenType sType() const { return fSType; }
  TVEKScreenMode ScreenMode() const { return fScreenMode; }
  TVEKSoftedgeType SoftedgeType() const { return fSoftedgeType; }
  void SetSoftedgeType(TVEKSoftedgeType Value) { fSoftedgeType = Value; }
  // The widest soft-edge overlap a screen file may hold; a wider or negative one loads as 0.
  static constexpr int32_t SoftedgeCoveringMax = 1023;
  int32_t SoftedgeCovering() const { return fSoftedgeCovering; }
  void SetSoftedgeCovering(int32_t Value) { fSoftedgeCovering = Value; }
  bool SoftedgeBlending() const { return fSoftedgeBlending; }
  void SetSoftedgeBlending(bool Value) { fSoftedgeBlending = Value; }
  // 0 none, n input n.
  int32_t syncLoss() const { return fSyncLoss; }
  void SetSyncLoss(int32_t Value) { fSyncLoss = Value; }
  bool DynamicFit() const { return fDynamicFit; }
  void SetDynamicFit(bool Value) { fDynamicFit = Value; }
  bool TransparentBG() const { return fTransparentBG; }
  void SetTransparentBG(bool Value) { fTransparentBG = Value; }
  bool previewId() const { return fPreviewId; }
  void SetPreviewId(bool Value) { fPreviewId = Value; }
  bool previewOSD() const { return fPreviewOSD; }
  void SetPreviewOSD(bool Value) { fPreviewOSD = Value; }

  void WriteObject(const QString &Name, platform::XmlNode Node) const override;
  // Stores the fields without running a setter, then renames the log unit after the screen.
  void ReadObject(const platform::XmlNode &Node) override;

  // --- Lists, owned by the screen
  // The stage presets: previous, current (main stage) and next (preview), found by their type.
  TobPresetList *Presets() const { return fPresets.get(); }
  TobPresetList *presetsMemory() const { return fPresetsMemory.get(); }
  TobSourceList *liveSources() const { return fLiveSources.get(); }
  TobSourceList *frameSources() const { return fFrameSources.get(); }
  TobSourceList *logoSources() const { return fLogoSources.get(); }
  TobInputList *Inputs() const { return fInputs.get(); }
  TobAudioInputList *AudioInputs() const { return fAudioInputs.get(); }
  TobAudioInputList *AudioAuxInputs() const { return fAudioAuxInputs.get(); }
  TobOutputList *Outputs() const { return fOutputs.get(); }
  TobGPIOList *GPIOs() const { return fGPIOs.get(); }
  TobElementList *UserMemories() const { return fUserMemories.get(); }
  TobLayout *layout() const { return fLayout.get(); }

  // --- State
  bool Initialized() const { return fInitialized; }
  bool StageSelected() const { return fStageSelected; }
  TVEKPresetType SelectedPresetType() const { return fSelectedPresetType; }
  void SetSelectedPresetType(TVEKPresetType Value) { fSelectedPresetType = Value; }
  // The take engine's record; the screen list writes some of its fields before a take.
  TVEKTakeManager &TakeManager() { return fTakeManager; }
  const TVEKTakeManager &TakeManager() const { return fTakeManager; }
  // Null when the hub had no log manager at creation.
  TLogUnit *Logger() const { return fLogger; }

  // Paging of the source pickers, [TVEKPresetType][TVEKSourceType]; the pickers move currentPageIndex.
  std::array<std::array<TVEKPageManager, 4>, 4> presetSourcePageManager{};

  // Each fired with the screen as Sender.
  TNotifyEvent OnInitialized;   // by every SetInitialized
  TNotifyEvent OnStageSelected; // by every SetStageSelected
  TNotifyEvent OnPresetEvent;   // a preset's elements changed on the switchers
  TNotifyEvent OnTakeEvent;     // take progress
  TNotifyEvent OnRefreshRequest;
  TNotifyEvent OnTakeEnd;

  // --- Family drivers
  // Each creates its family's driver on the first call, bound to this screen's two driver events, and
  // keeps it for the life of the screen; null when the family is not built.
  TFamilyMultiDriver *GetRyn2MultiDriver() { return GetFamilyMultiDriver(astRyn2); }
  TFamilyMultiDriver *GetLiratMultiDriver() { return GetFamilyMultiDriver(astLirat); }
  TFamilyMultiDriver *GetDorvikMultiDriver() { return GetFamilyMultiDriver(astDorvik); }
  TFamilyMultiDriver *GetFennikMultiDriver() { return GetFamilyMultiDriver(astFennik); }
  TFamilyMultiDriver *GetTavrinMultiDriver() { return GetFamilyMultiDriver(astTavrin); }
  TFamilyMultiDriver *GetHolbrantMultiDriver() { return GetFamilyMultiDriver(astHolbrant); }
  TFamilyMultiDriver *GetWendrelMultiDriver() { return GetFamilyMultiDriver(astWendrel); }
  TFamilyMultiDriver *GetKaleonMultiDriver() { return GetFamilyMultiDriver(astKaleon); }
  // The driver of the screen's family (created when needed); null when there is none.
  IMultiDriver *GetIMultiDriver();
  // The driver of the screen's family, or one that answers as a family without any feature.
  IMultiDriver &Devices();
  // GetNbDevices of the driver, 0 without one.
  int32_t GetNbDevices();

  // --- Stage presets
  // Walks the stage presets from the first, moving their ItemIndex, and stays on the preset of Type.
  TobPreset *GetPreset(TVEKPresetType Type);
  TobPreset *GetPreviousPreset() { return GetPreset(aptPrevious); }
  TobPreset *GetCurrentPreset() { return GetPreset(aptCurrent); }
  TobPreset *GetNextPreset() { return GetPreset(aptNext); }
  // The stage preset of SelectedPresetType; null for aptMemory.
  TobPreset *GetSelectedPreset();
  // "aptNext sources on inputs: Source Live 1 / (2) / ..." for the take log.
  QString GetInputsInfo(TVEKPresetType PresetType) const;

  // --- Setters with consequences
  // A new family: uninitialised, the preview and display settings and every list back to the family's
  // defaults; the soft-edge settings stay. Nothing for the current type.
  void SetScreenType(TVEKScreenType Type);
  // A new mode: uninitialised, the presets back to their defaults. Nothing for the current mode.
  void SetScreenMode(TVEKScreenMode Mode);
  // While False the switchers' drivers filter out writes.
  void SetInitialized(bool Value);
  // True only with at least one switcher.
  void SetStageSelected(bool Value);
  bool CheckTakeRunning() const { return fTakeManager.Running; }
  bool CheckTakeByTBar() const { return fTakeManager.TBarActivated; }

  // --- The screen folder (Path: the show folder; N: the screen's index in the show)
  // The folder of screen N: Path, a separator, "Screen<N>" and a separator.
  static QString ScreenFolder(const QString &Path, int N);
  // Replaces the devices with those of Devices.xml (the driver is left deactivated) and loads every list
  // file. True when the folder, the device file and all ten list files were read; without a driver the
  // lists are still loaded and the answer is False.
  bool LoadScreen(const QString &Path, int N);
  // Writes the device file (when there is a driver) and the ten list files; true when every file written
  // was written whole.
  bool SaveScreen(const QString &Path, int N);
  // Rewrites the source's item in its list's file; false for null, a black source, a source not in its
  // list or a failed write.
  bool SaveSource(const TobSource *Source);
  // Writes the audio inputs, the auxiliary input and the outputs to the files they came from.
  bool SaveAudio();

  // --- Switchers
  // Lets events run until no switcher waits any more or Ms have passed.
  void WaitDevices(uint32_t Ms);
  TVEKScreenDevicesStatus CheckDevicesState();
  // Pushes every stored setting to valid switchers and marks the screen initialised; otherwise marks it
  // uninitialised and sends nothing else. The show root screen is held busy meanwhile.
  void InitDevices();
  // Bound to the driver: a switcher connected or disconnected.
  void OnMultiDriverConnectionChange(void *Sender);
  // Bound to the driver: a watched device variable changed.
  void OnMultiDriverEvent(void *Sender);

  // --- Displays and element geometry (pixels of a display; IMultiDriver calls with Filtered False)
  int GetDisplayCount() const;
  // One switcher's picture of the display; (0, 0) for a display the mode lacks.
  TPoint GetDisplayDeviceSize(int Display) const;
  // The whole wall of the display.
  TPoint GetDisplaySize(int Display);
  // The part of the wall one switcher shows, open to infinity beyond the wall's outer edges.
  TBox GetDisplayDeviceBoundingBox(int Display, int Device);
  TPoint ConvertToDisplay(int FromDisplay, int ToDisplay, const TPoint &Point);
  TPoint GetElementPosition(const TobElement *Element, bool WithBorder);
  TPoint GetElementSize(const TobElement *Element, bool WithBorder);
  // The element with its border and the whole path of its slide transitions.
  TBox GetElementBoundingBox(const TobElement *Element);
  TVEKSourceType GetElementSourceType(const TobElement *Element) const;
  TobSource *GetElementSource(const TobElement *Element) const;
  TMinMaxStep GetElementPositionMinMaxStep(const TobElement *Element);
  TMinMaxStep GetElementSizeMinMaxStep(const TobElement *Element);
  TMinMaxStep GetElementCropPositionMinMaxStep(const TobElement *Element);
  TMinMaxStep GetElementCropSizeMinMaxStep(const TobElement *Element);
  // Every switcher shows every element: not Ryn2, or fewer than two switchers.
  bool CheckDevicesUnified();
  bool CheckDeviceConcernedByElement(int Device, const TobElement *Element);
  bool CheckDeviceDisplayConcernedByElementBoundingBox(int Device, int Display, const TBox &Box);
  bool CheckSameDevicesConcernedByElements(const TobElement *A, const TobElement *B);
  bool CheckAllDevicesConcernedByElement(const TobElement *Element);
  // The layout's bounding box becomes display 0.
  void SetLayoutNewSize();
  // The layout applies to the windows: the screen edits its next preset (whatever PresetType says), on at
  // most one switcher, in a one-display mode.
  bool CheckPresetLayoutAvailable(TVEKPresetType PresetType);

  // --- Next sources and routers
  // Sends the plug and extended state of the source's next input and, when a routed source moves to
  // another input, routes it; answers the router's settle time in ms, 0 when nothing was routed.
  uint32_t SetNextSource(int32_t SourceIndex);
  void AssignNextSourceToFirstFreeInput(int32_t SourceIndex);
  // The live sources of the next preset's backgrounds and windows, in three sweeps: those that can keep
  // their inputs, routed ones, then the rest.
  void AssignNextSourcesToInputs();
  int GetNbInputsToMatrix(int32_t MatrixId) const;
  int GetNbInputsToMatrixSignalType(int32_t MatrixId, TVEKSourceSignalType SignalType) const;
  int GetPresetNbSourcesFromMatrix(TVEKPresetType PresetType, int32_t MatrixId, TVEKSourceSignalType SignalType);

  // --- Capacity of the switchers (counts on the next preset; 0 for any other stage unless said)
  // Layers of the source type: a live layer per background with a source and per window on the device,
  // two for a dual-head source; frame backgrounds with a source; logos on the device.
  int CheckDevicePresetSourceTypeLayerUsed(int Device, TVEKPresetType PresetType, TVEKSourceType SourceType);
  int CheckDevicePresetElementTypeUsed(int Device, TVEKPresetType PresetType, TVEKElementType ElementType);
  int CheckDevicePresetDisplaySourceTypeUsed(int Device, TVEKPresetType PresetType, int Display,
                                             TVEKSourceType SourceType);
  int CheckDevicePresetDisplayElementTypeUsed(int Device, TVEKPresetType PresetType, int Display,
                                              TVEKElementType ElementType);
  // Elements showing the source; counted in any stage preset.
  int CheckDevicePresetSourceUsed(int Device, TVEKPresetType PresetType, TVEKSourceType SourceType,
                                  int32_t SourceIndex);
  // Elements on the switcher input (frame or logo number) that the source takes.
  int CheckDevicePresetSourceInputUsed(int Device, TVEKPresetType PresetType, TVEKSourceType SourceType,
                                       int32_t SourceIndex);
  // The same against the second input of a dual-head live source; 0 for any other.
  int CheckDevicePresetSourceInputDualHeadUsed(int Device, TVEKPresetType PresetType, TVEKSourceType SourceType,
                                               int32_t SourceIndex);
  // The first keyed (dual-head) live source of the backgrounds, then of the windows on the device; -1.
  int32_t GetDevicePresetSourceKeyed(int Device, TVEKPresetType PresetType);
  std::unique_ptr<TIntegerList> GetDevicePresetSourceKeyedList(int Device, TVEKPresetType PresetType);
  int32_t GetDevicePresetSourceDualHead(int Device, TVEKPresetType PresetType);
  // Leaves the driver's device mask on the source's switchers.
  bool CheckDevicesPresetSourceKeyingChangeEnabled(TVEKPresetType PresetType, int32_t SourceIndex);
  bool CheckPresetAddElementType(TVEKPresetType PresetType, TVEKElementType ElementType);
  bool CheckPresetDisplayAddElementType(TVEKPresetType PresetType, int Display, TVEKElementType ElementType);
  // Whether the element may take NewState's transitions and place (NewState: an element of its type).
  bool CheckDevicesPresetElementNewStateValid(TVEKPresetType PresetType, const TobElement *Element,
                                              const TobElement *NewState);
  bool CheckDevicesPresetElementSourceValid(TVEKPresetType PresetType, const TobElement *Element,
                                            int32_t NewSourceIndex);
  bool CheckPresetMaskAvailable();
  static bool CheckPresetsElementsDifferent(const TobPreset *A, const TobPreset *B, TVEKElementType ElementType);
  // False when either is null.
  static bool CheckPresetsDifferent(const TobPreset *A, const TobPreset *B);
  bool CheckPresetElementFreezed(TVEKPresetType PresetType, const TobElement *Element);
  // Where an element goes; Direction is reduced to its sign (-1 previous, 0 a new element, +1 next).
  int GetPresetElementAvailableDisplay(TVEKPresetType PresetType, const TobElement *Element, int Direction);
  TPoint GetPresetElementAvailableSize(TVEKPresetType PresetType, const TobElement *Element, int Direction);
  // The element's position when no switcher of the wall has room, or the wall has no pitch.
  TPoint GetPresetElementAvailablePosition(TVEKPresetType PresetType, const TobElement *Element, int Direction);

  // --- Sending a stage preset (Stage: aptCurrent the main stage, aptNext the preview). A per-device
  // operation leaves the driver's device mask on that device; nothing without a preset of the stage.
  void AssignPresetElementsOnDevice(int Device, TVEKPresetType Stage);
  void UpdateKeyingOnDevice(int Device, TVEKPresetType Stage);
  void UpdateKeyingOnDevices(TVEKPresetType Stage);
  void UpdateDualHeadOnDevice(int Device, TVEKPresetType Stage);
  void UpdateDualHeadOnDevices(TVEKPresetType Stage);
  void UpdateAudioOnDevice(int Device, TVEKPresetType Stage);
  void UpdateAudioOnDevices(TVEKPresetType Stage);
  void UpdateMaskOnDevice(int Device, TVEKPresetType Stage);
  void UpdateMaskOnDevices(TVEKPresetType Stage);
  // Nothing for an element the switcher holds on no layer.
  void UpdateElementOnDevice(int Device, TVEKPresetType Stage, const TobElement *Element);
  void UpdateElementOnDevices(TVEKPresetType Stage, const TobElement *Element);
  // The whole next preset on the switcher; only for aptNext.
  void UpdateElementsOnDevice(int Device, TVEKPresetType Stage);
  void UpdateElementsOnDevices(TVEKPresetType Stage);
  void UpdatePresetDurationOnDevices(TVEKPresetType Stage);
  // After Element went from OldState to NewState: updated where it stays, reloaded where it arrives,
  // taken off where it leaves.
  void UpdatePresetOnDevicesConcernedByElementNewState(TVEKPresetType Stage, const TobElement *Element,
                                                       const TobElement *OldState, const TobElement *NewState);
  // The whole next preset, with its sources routed; only for aptNext. Fires OnPresetEvent.
  void UpdatePresetOnDevices(TVEKPresetType Stage);
  // The presets of the two stages exchange their roles.
  void SwapPresets(TVEKPresetType A, TVEKPresetType B);

  // --- Editing elements. Each setter does nothing for a null element; a tried change is checked against
  // the switchers on a copy and sent only when accepted. Every setter that gets past its preset and type
  // tests fires OnRefreshRequest, also after a refusal.
  void SetPresetElementSmooth(TVEKPresetType PresetType, TobElement *Element, bool Smooth);
  // A refused effect is retried with every direction in order, from aetdNone.
  void SetPresetElementTransitionIn(TVEKPresetType PresetType, TobElement *Element,
                                    TVEKElementTransitionEffect Effect, TVEKElementTransitionDirection Direction,
                                    int32_t Duration);
  void SetPresetElementTransitionOut(TVEKPresetType PresetType, TobElement *Element,
                                     TVEKElementTransitionEffect Effect, TVEKElementTransitionDirection Direction,
                                     int32_t Duration);
  void SetPresetElementExtendFlying(TVEKPresetType PresetType, TobElement *Element, bool ExtendFlying);
  // Windows and logos; a refused place falls back to the next place along the wall that fits.
  void SetPresetElementPosition(TVEKPresetType PresetType, TobElement *Element, const TPoint &Position);
  void SetPresetElementSize(TVEKPresetType PresetType, TobElement *Element, const TPoint &Size);
  void SetPresetElementCropPosition(TVEKPresetType PresetType, TobElement *Element, const TPoint &CropPosition);
  void SetPresetElementCropSize(TVEKPresetType PresetType, TobElement *Element, const TPoint &CropSize);
  void SetPresetElementBorder(TVEKPresetType PresetType, TobElement *Element, TVEKElementBorderType BorderType,
                              const TPoint &Size, int32_t Alpha, int32_t Color, TVEKElementBorderPosition Position);
  void SetPresetElementSourceIndex(TVEKPresetType PresetType, TobElement *Element, int32_t SourceIndex);
  void SetPresetElementAlpha(TVEKPresetType PresetType, TobElement *Element, int32_t Alpha);
  void SetPresetElementFlip(TVEKPresetType PresetType, TobElement *Element, TVEKElementFlipType Flip);
  // Moves a window or logo Delta places in its list (clamped) and restacks the switchers concerned.
  void SetPresetElementDepth(TVEKPresetType PresetType, TobElement *Element, int Delta);
  // Toggles the freeze of a live background or window on every switcher holding it.
  void SetPresetElementSwitchFreeze(TVEKPresetType PresetType, TobElement *Element);

  // --- The selected element of the selected preset and its clone; nothing without either.
  void SetCurrentElementSelectionSmooth(bool Smooth);
  void SetCurrentElementSelectionTransitionIn(TVEKElementTransitionEffect Effect,
                                              TVEKElementTransitionDirection Direction, int32_t Duration);
  void SetCurrentElementSelectionTransitionOut(TVEKElementTransitionEffect Effect,
                                               TVEKElementTransitionDirection Direction, int32_t Duration);
  void SetCurrentElementSelectionExtendFlying(bool ExtendFlying);
  void SetCurrentElementSelectionPosition(const TPoint &Position);
  void SetCurrentElementSelectionSize(const TPoint &Size);
  void SetCurrentElementSelectionCropPosition(const TPoint &CropPosition);
  void SetCurrentElementSelectionCropSize(const TPoint &CropSize);
  void SetCurrentElementSelectionBorder(TVEKElementBorderType BorderType, const TPoint &Size, int32_t Alpha,
                                        int32_t Color, TVEKElementBorderPosition Position);
  void SetCurrentElementSelectionAlpha(int32_t Alpha);
  void SetCurrentElementSelectionSourceIndex(int32_t SourceIndex);
  void SetCurrentElementSelectionFlip(TVEKElementFlipType Flip);
  // Removes the selected element and its clone; nothing is sent.
  void ClearCurrentElementSelection();
  bool CheckCurrentElementSelectionCloneValid();
  // Creates, refills or removes the clone, then sends the preset again and recomputes its audio.
  void SetCurrentElementSelectionCloneMode(TVEKElementCloneMode Mode);

  // --- What a clone takes from S (null S: the element defaults), on S's display.
  bool GetCloneElementSmooth(const TobElement *S) const;
  TElementTransition GetCloneElementTransitionIn(const TobElement *S) const;
  TElementTransition GetCloneElementTransitionOut(const TobElement *S) const;
  bool GetCloneElementExtendFlying(const TobElement *S) const;
  TPoint GetCloneElementPosition(const TobElement *S);
  TPoint GetCloneElementSize(const TobElement *S) const;
  TPoint GetCloneElementCropPosition(const TobElement *S) const;
  TPoint GetCloneElementCropSize(const TobElement *S) const;
  TElementBorder GetCloneElementBorder(const TobElement *S) const;
  int32_t GetCloneElementAlpha(const TobElement *S) const;
  int32_t GetCloneElementSourceIndex(const TobElement *S) const;
  TVEKElementFlipType GetCloneElementFlip(const TobElement *S) const;

  // --- Whole-preset settings
  // Fills the preview with the first live source of the main stage (else of the preview); answers it.
  int32_t SetPresetSimplifyToSingleSource(TVEKPresetType PresetType);
  // Only for aptNext: the preview cleared, its live backgrounds on SourceIndex, sent, its audio chosen.
  void SetPresetSingleSource(TVEKPresetType PresetType, int32_t SourceIndex);
  // Only for aptNext: the audio sources follow the pictures as output 0's audio mode says.
  void SetPresetAudioSource(TVEKPresetType PresetType);
  void SetPresetAudioSource(TVEKPresetType PresetType, int32_t Out1, int32_t Out2);
  void SetPresetAudioAuxMute(TVEKPresetType PresetType, bool Mute1, bool Mute2);
  void SetPresetSwitchMask(TVEKPresetType PresetType);
  void SetLayoutTemplate(TVEKLayoutTemplate Template);
  void SetLayoutMirror(bool MirrorH, bool MirrorV);
  void SetLayoutGap(const TPoint &Gap);
  // The windows take the layout's blocks in order; those beyond the blocks become transparent.
  void SetPresetLayout(TVEKPresetType PresetType);
  // The source pickers' line for a source; empty for null or a black source. Stage changes nothing.
  QString GetSourceInfo(TVEKPresetType Stage, const TobSource *Source);

private:
  TFamilyMultiDriver *GetFamilyMultiDriver(TVEKScreenType Type);
  void RefreshRequest();
  // The screen's show root form waits for the screen.
  void WaitForScreen();
  // Applies Change to a copy and, when the switchers accept it, to the element and the switchers.
  template <class Change> bool TryChange(TVEKPresetType PresetType, TobElement &Element, Change Apply);
  // The transition in or out, tried with the direction retry, then the take duration.
  void SetTransitionOf(TVEKPresetType PresetType, TobElement &Element, bool In, const TElementTransition &Value);
  // A clone filled from S by the clone rules, then moved to its own display.
  void FillClone(const TobElement &S, TobElement &Clone);
  // A copy of the element with its type and id, for trying a change.
  static std::unique_ptr<TobElement> CopyOf(const TobElement &Element);
  // Ryn2 in mixer or soft-edge mode: one input, one keyed and one dual-head source per switcher.
  bool SingleInputRules() const;
  // The switcher input of a live source in the next stage (0 for none), and its second input (-1 none).
  int32_t SourceNextInput(const TobSource &Source) const;
  int32_t SourceNextSecondInput(const TobSource &Source) const;
  // The live elements of the preset on the device whose source takes switcher input Input (from 1), once
  // per input a dual-head source takes.
  int LiveInputUsers(int Device, TobPreset &Preset, int32_t Input);
  // Ryn2 single-input rules for the element's source on a switcher it newly reaches.
  bool SourceRulesHold(int Device, TVEKPresetType PresetType, const TobElement &Element);
  // 1 + the first input carrying the live source in the stage; 0 for none.
  int32_t StageInputNumber(TVEKPresetType Stage, int32_t SourceIndex) const;
  // SetActivated(False), then every device removed.
  static void ReleaseDevices(IMultiDriver &Driver);
  void ResetTakeManager();
  void InitPageManagers();
  void Log(const QString &Name, const QString &Value) const;
  // Steps 2 to 12 of the initialisation, for Ryn2 (Sequence A) or the other families.
  void SendStoredSettings(IMultiDriver &Driver);
  TPoint BorderedOffset(const TobElement &Element) const;

  TVEKScreenType fSType = astRyn2;
  TVEKScreenMode fScreenMode = asmMixer;
  TVEKSoftedgeType fSoftedgeType = astHorizontal;
  int32_t fSoftedgeCovering = 0;
  bool fSoftedgeBlending = true;
  int32_t fSyncLoss = 0;
  bool fDynamicFit = false;
  bool fTransparentBG = false;
  bool fPreviewId = true;
  bool fPreviewOSD = false;
  // In TVEKScreenType order; created on first use.
  std::array<std::unique_ptr<TFamilyMultiDriver>, 8> fMultiDrivers;
  // A family without a driver in this build is logged the first time it is asked for.
  std::array<bool, 8> fNoDriverLogged{};
  std::unique_ptr<TobPresetList> fPresets;
  std::unique_ptr<TobPresetList> fPresetsMemory;
  std::unique_ptr<TobSourceList> fLiveSources;
  std::unique_ptr<TobSourceList> fFrameSources;
  std::unique_ptr<TobSourceList> fLogoSources;
  std::unique_ptr<TobInputList> fInputs;
  std::unique_ptr<TobAudioInputList> fAudioInputs;
  std::unique_ptr<TobAudioInputList> fAudioAuxInputs;
  std::unique_ptr<TobOutputList> fOutputs;
  std::unique_ptr<TobGPIOList> fGPIOs;
  std::unique_ptr<TobElementList> fUserMemories;
  std::unique_ptr<TobLayout> fLayout;
  bool fInitialized = false;
  bool fStageSelected = false;
  TVEKPresetType fSelectedPresetType = aptNext;
  TVEKTakeManager fTakeManager;
  TLogUnit *fLogger = nullptr; // handed back to its log manager by the destructor

  // --- Takes: the sequencing checks (ScreenTakeChecks.cpp), the simple engines and the timer tick
  // (ScreenTake.cpp), the multi-device engines (ScreenMultiTake.cpp). Stages: aptCurrent the main
  // stage, aptNext the preview.
public:
  // The answer of the check that the engine Take would run uses.
  bool CheckTakeSequenced();
  bool CheckSimpleTakeSequenced();
  bool CheckRyn2MultiTakeSequenced();
  bool CheckKaleonMultiTakeSequenced();
  // The changes that count for flying; INT32_MAX for a null element or different types.
  static int32_t CheckRyn2ElementsDifferences(const TobElement *A, const TobElement *B);
  static int32_t CheckKaleonElementsDifferences(const TobElement *A, const TobElement *B);
  // The element cannot fly from A to B.
  static bool CheckRyn2ElementsSequenced(const TobElement *A, const TobElement *B);
  static bool CheckKaleonElementsSequenced(const TobElement *A, const TobElement *B);
  // On some switcher, A's main-stage layer holds another element than B in the preview.
  bool CheckRyn2ElementsAssignmentMixed(const TobElement *A, const TobElement *B);

  // One pass of the family's engine; called on a take manager at its reset value, it starts a take.
  void Take();
  void Ryn2SimpleTake();
  void LiratSimpleTake();
  void DorvikSimpleTake();
  void FennikSimpleTake();
  void TavrinSimpleTake();
  void HolbrantSimpleTake();
  void WendrelSimpleTake();
  void KaleonSimpleTake();
  void KaleonMultiTake();
  void Ryn2MultiTake();
  // Polls the switchers for what the take waits for, ends expired waits and resumes the engine.
  void OnTimerUpdate();

private:
  enum class TTakeStep { GoOn, Return, Ended };
  enum class TTakeEngine { Simple, KaleonMulti, Ryn2Multi };
  // One pass: the engine, its log source, its two family waits and the flags its states hand on.
  struct TTakePass {
    TTakeEngine Engine;
    const char *Source;
    TVEKTakeWaitState TakeEndWait;
    TVEKTakeWaitState TBarEndWait;
    bool pipOut = false, logoOut = false, frameIn = false, liveOut = false, liveIn = false, frameOut = false;
  };
  void RunTakePass(TTakePass Pass);
  TTakeStep TakeSubState(TTakePass &Pass);
  TTakeStep TakeInitialize(TTakePass &Pass);
  TTakeStep TakeEnd(TTakePass &Pass);
  TTakeStep SimpleTakeState(TTakePass &Pass);
  TTakeStep KaleonMultiTakeState(TTakePass &Pass);
  TTakeStep Ryn2MultiTakeState(TTakePass &Pass);
  void SetTakeWait(TVEKTakeWaitState State, uint32_t Ms);
  // Routes the sources of the next preset's elements of Type and extends the router wait.
  void RouteNextSources(TVEKElementType Type);
  void UpdateNextElementsOnDevices(TVEKElementType Type);
  // Dual head, keying (switched off when the main background's keyer passes to a window), audio and
  // mask of the preview.
  void UpdatePreviewSettingsOnDevices(bool KeyerShared);
  // Routes the next first live background; a settle time makes the pass wait for it.
  TTakeStep RouteNextLiveBackground();
  // Loads the next first background of Type into the preview when it brings a new source, logging
  // "<State>: <Kind> - Transition In" or "- Swap"; true when it did.
  bool SwapInBackground(const TTakePass &Pass, TVEKElementType Type, const char *State, const char *Kind);
  // Takes the element off every switcher whose main stage holds it.
  void RemoveMainElement(const TobElement &Element, TVEKSourceType Kind);
  // The windows that must leave so that every switcher has scalers for the picture; true when one did.
  bool ApplyScalerBudget(const char *Source);
  // The scalers switcher Device needs to take the main picture to the next one.
  int32_t NeededScalers(int Device);
  // The element of the next preset on the preview layer that holds Element on the main stage; null.
  TobElement *TakePartner(int Device, TVEKSourceType Kind, const TobElement &Element);
  bool HasMainLayer(int Device, TVEKSourceType Kind, const TobElement &Element);
  bool SourceMovesOnTake(int32_t SourceIndex) const;
  // A valid live source with a keying type whose switcher keys another source in the preview.
  bool SourceKeyedAwayOn(int Device, int32_t SourceIndex);
  // The source shows on a next background or on a next window other than Except that concerns Device.
  bool SourceUsedOnDevice(int Device, int32_t SourceIndex, const TobElement *Except);
  // Why the window cannot stay on Device's main layer and fly; empty when it can.
  QString PipRemovalReason(int Device, const TobElement &Pip, TTakeEngine Engine);
  // Takes out of the main stage the current windows that cannot fly; true when one left.
  bool RemovePipsThatCannotFly(const char *Source, TTakeEngine Engine);
};
