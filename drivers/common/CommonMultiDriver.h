// The multi-device driver of a family on the common variable table: the device list of its base, plus
// the capacities, checks, readers and writers of the switcher family interface, all from the family's
// description. A family folder derives from it for the named hooks and the few operations its
// switchers alone have.
#pragma once
#include <cstdint>
#include <climits>
#include <functional>
#include <initializer_list>
#include <utility>
#include <memory>
#include <vector>

#include <QString>

#include "drivers/common/DeviceListMultiDriver.h"
#include "drivers/common/FamilySpec.h"
#include "links/MultiDriverTypes.h"
#include "links/MultiDriverFactory.h"

class TLogCommander;
class TLogUnit;

class TCommonMultiDriver : public TDeviceListMultiDriver {
public:
  // Without a log unit.
  explicit TCommonMultiDriver(const TFamilySpec &Spec);
  // With the log unit "<family word>Multidriver_" + ScreenName of LogCommander.
  TCommonMultiDriver(const TFamilySpec &Spec, const QString &ScreenName, TLogCommander *LogCommander);

  // ---- Checks
  bool CheckDevicesVideoOutOption(bool Filtered) override;
  bool CheckDevicesInputsAutoSetting(bool Filtered) override;
  bool CheckDevicesSourceSettingsCentering(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceSettingsKeyingGrab(bool Filtered, int32_t Source) override;
  bool CheckDevicesCaptureReady(bool Filtered) override;
  bool CheckDevicesCaptureLogoFrame(bool Filtered) override;
  bool CheckDevicesControlSettingsEraseMemory(bool Filtered) override;
  bool CheckDevicesControlSettingsDefaultValue(bool Filtered) override;
  bool CheckDevicesTakeAvailable(bool Filtered) override;
  bool CheckDevicesTakeRunning(bool Filtered) override;
  bool CheckDevicesTBarAvailable(bool Filtered) override;
  bool CheckDevicesSourceIsMultiFormat(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceFormatValid(bool Filtered, int32_t Source, int32_t Format) override;
  bool CheckDevicesSourceIsVideo(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceIsSDTV(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceIsComposite(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceIsNTSC(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceIsAnalogic(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceIsInterlaced50(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceIsInterlaced60(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceIsKeyable(bool Filtered, int32_t Mode, int32_t Source, bool DualHead) override;
  bool CheckDevicesAllConcernedBySource(bool Filtered, int32_t Source) override;
  bool CheckDevicesAudioOutputValid(bool Filtered, int32_t AudioOutput) override;
  bool CheckDevicesReferenceValid(bool Filtered, int32_t Reference) override;
  bool CheckDevicesRecordingModeValid(bool Filtered, int32_t Mode, int32_t RecordingMode) override;
  bool CheckDevicesInputValid(bool Filtered, int32_t Input) override;
  bool CheckDevicesInputPlugEDID(bool Filtered, int32_t Input, int32_t Plug) override;
  bool CheckDevicesAudioInputValid(bool Filtered, int32_t AudioInput) override;
  bool CheckDevicesAudioInputSDIEmbedded(bool Filtered, int32_t AudioInput) override;
  bool CheckDevicesAudioAuxInputValid(bool Filtered, int32_t AudioAuxInput) override;
  bool CheckDevicesLogoAnimValid(bool Filtered, int32_t Logo) override;
  bool CheckDevicesCaptureFrameValid(bool Filtered, int32_t Mode) override;
  bool CheckDevicesCaptureLogoValid(bool Filtered, int32_t Mode) override;
  bool CheckDevicesCaptureAnimValid(bool Filtered, int32_t Mode) override;
  bool CheckDevicesSmoothValid(bool Filtered) override;
  bool CheckDevicesTransitionEffectValid(bool Filtered, int32_t ElementType, int32_t Transition) override;
  bool CheckDevicesTransitionInDirectionValid(bool Filtered, int32_t ElementType, int32_t Transition, int32_t Direction) override;
  bool CheckDevicesTransitionOutDirectionValid(bool Filtered, int32_t ElementType, int32_t Transition, int32_t Direction) override;
  bool CheckDevicesBorderValid(bool Filtered, int32_t BorderStyle) override;
  bool CheckDevicesFlipValid(bool Filtered, int32_t SourceType) override;
  bool CheckDevicesCloneValid(bool Filtered, int32_t Mode, int32_t SourceType, int32_t CloneMode) override;
  // With OutputsByModel: output 0 or 1, and the rows of the selected ready switchers; else True.
  bool CheckDevicesOutputValid(bool Filtered, int32_t Output) override;
  // With KeyingByModel: the first selected switcher's row once it is ready (False without one); else True.
  bool CheckDevicesKeyingValid(bool Filtered, int32_t Mode) override;
  bool CheckDevicesPreviewIdValid(bool Filtered, int32_t Mode) override;

  // ---- Readers of the first selected device
  int32_t GetDevicesPatternOnOutput(bool Filtered, int32_t Output) override;
  int32_t GetDevicesSourceSettingsAspectRatioIn(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsAspectRatioOut(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsOverScan(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsForce4_3(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsRedLevel(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsGreenLevel(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsBlueLevel(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsClock(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsMaxClock(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsPhase(bool Filtered, int32_t Source) override;
  TPoint GetDevicesSourceSettingsPosition(bool Filtered, int32_t Source) override;
  TPoint GetDevicesSourceSettingsSize(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsBrightness(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsContrast(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsColor(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsHue(bool Filtered, int32_t Source) override;
  TPoint GetDevicesSourceSettingsZoomPosition(bool Filtered, int32_t Source) override;
  TPoint GetDevicesSourceSettingsZoomSize(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsPulldown(bool Filtered, int32_t Source, int32_t Kind) override;
  int32_t GetDevicesSourceSettingsFormat(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsMotionCorrection(bool Filtered, int32_t Source) override;
  bool GetDevicesSourceSettingsKeyingGrabberEnable(bool Filtered, int32_t Source) override;
  TPoint GetDevicesSourceSettingsKeyingGrabberPosition(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsKeyingChromaRedLevel(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsKeyingChromaGreenLevel(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsKeyingChromaBlueLevel(bool Filtered, int32_t Source) override;
  TPoint GetDevicesCaptureLogoPosition(bool Filtered) override;
  TPoint GetDevicesCaptureLogoSize(bool Filtered) override;
  int32_t GetDevicesCaptureKeyingType(bool Filtered) override;
  int32_t GetDevicesCaptureKeyingLumaLevel(bool Filtered, int32_t Kind) override;
  int32_t GetDevicesCaptureKeyingChromaRedLevel(bool Filtered) override;
  int32_t GetDevicesCaptureKeyingChromaGreenLevel(bool Filtered) override;
  int32_t GetDevicesCaptureKeyingChromaBlueLevel(bool Filtered) override;
  int32_t GetDevicesCaptureKeyingTolerance(bool Filtered) override;
  bool GetDevicesCaptureKeyingInvert(bool Filtered) override;
  bool GetDevicesCaptureKeyingGrabberEnable(bool Filtered) override;
  TPoint GetDevicesCaptureKeyingGrabberPosition(bool Filtered) override;
  int32_t GetDevicesCaptureBackgroundColor(bool Filtered, int32_t Index) override;
  int32_t GetDevicesCaptureTime(bool Filtered) override;
  int32_t GetDevicesCaptureFrameCount(bool Filtered) override;

  // ---- Writers. Each sends to the selected devices in list order; every value is checked before the
  // first write, and one that leaves 0..65535 makes the whole operation send nothing (logged
  // "RangeError").
  void SetDevicesSwitcherMode(bool Filtered, int32_t Mode) override;
  void SetDevicesInitialState(bool Filtered) override;
  void SetDevicesSyncLoss(bool Filtered, int32_t Input) override;
  void SetDevicesDynamicFit(bool Filtered, bool Enable) override;
  void SetDevicesTransparentBG(bool Filtered, bool Enable) override;
  void SetDevicesFormatRateOnOutput(bool Filtered, int32_t Output, int32_t Format, int32_t Rate) override;
  void SetDevicesReferenceOnOutput(bool Filtered, int32_t Output, int32_t Reference, int32_t Factor) override;
  void SetDevicesSignalTypeOnOutput(bool Filtered, int32_t Output, int32_t AnalogType, int32_t DigitalType) override;
  void SetDevicesDetectHDCPOnOutput(bool Filtered, int32_t Output, bool Detect) override;
  void SetDevicesPatternOnOutput(bool Filtered, int32_t Output, int32_t Pattern) override;
  void SetDevicesGammaOnOutput(bool Filtered, int32_t Output, int32_t Gamma) override;
  void SetDevicesFlickerFilterOnOutput(bool Filtered, int32_t Output, int32_t Filter) override;
  void SetDevicesSharpnessFilterOnOutput(bool Filtered, int32_t Output, int32_t Sharpness) override;
  void SetDevicesAdjustPositionOnOutput(bool Filtered, int32_t Output, TPoint Position) override;
  void SetDevicesOverScanOnOutput(bool Filtered, int32_t Output, bool Overscan) override;
  void SetDevicesAdjustSizeOnOutput(bool Filtered, int32_t Output, TPoint Size) override;
  void SetDevicesBackgroundColorOnOutput(bool Filtered, int32_t Output, int32_t Red, int32_t Green, int32_t Blue) override;
  // DISABLE_ID, where the family writes it.
  void SetDevicesPreviewId(bool Filtered, bool Show) override;

  // Image settings, at the input where the switcher's own presets show the source.
  void SetDevicesSourceSettingsAspectRatioIn(bool Filtered, int32_t Source, int32_t Ratio) override;
  void SetDevicesSourceSettingsAspectRatioOut(bool Filtered, int32_t Source, int32_t Ratio) override;
  void SetDevicesSourceSettingsOverScan(bool Filtered, int32_t Source, int32_t Value) override;
  void SetDevicesSourceSettingsForce4_3(bool Filtered, int32_t Source, int32_t Value) override;
  void SetDevicesSourceSettingsRedLevel(bool Filtered, int32_t Source, int32_t Level) override;
  void SetDevicesSourceSettingsGreenLevel(bool Filtered, int32_t Source, int32_t Level) override;
  void SetDevicesSourceSettingsBlueLevel(bool Filtered, int32_t Source, int32_t Level) override;
  void SetDevicesSourceSettingsClock(bool Filtered, int32_t Source, int32_t Clock) override;
  void SetDevicesSourceSettingsPhase(bool Filtered, int32_t Source, int32_t Phase) override;
  void SetDevicesSourceSettingsCentering(bool Filtered, int32_t Source) override;
  void SetDevicesSourceSettingsPosition(bool Filtered, int32_t Source, TPoint Position) override;
  void SetDevicesSourceSettingsSize(bool Filtered, int32_t Source, TPoint Size) override;
  void SetDevicesSourceSettingsBrightness(bool Filtered, int32_t Source, int32_t Value) override;
  void SetDevicesSourceSettingsContrast(bool Filtered, int32_t Source, int32_t Value) override;
  void SetDevicesSourceSettingsColor(bool Filtered, int32_t Source, int32_t Value) override;
  void SetDevicesSourceSettingsHue(bool Filtered, int32_t Source, int32_t Value) override;
  void SetDevicesSourceSettingsZoomPosition(bool Filtered, int32_t Source, TPoint Position) override;
  void SetDevicesSourceSettingsZoomSize(bool Filtered, int32_t Source, TPoint Size) override;
  void SetDevicesSourceSettingsPulldown(bool Filtered, int32_t Source, int32_t Kind, int32_t Value) override;
  void SetDevicesSourceSettingsFormat(bool Filtered, int32_t Source, int32_t Format) override;
  void SetDevicesSourceSettingsMotionCorrection(bool Filtered, int32_t Source, int32_t Correction) override;
  // Keying, at the input the console's layer tables give the source.
  void SetDevicesSourceSettingsKeyingType(bool Filtered, int32_t Source, int32_t Type) override;
  void SetDevicesSourceSettingsKeyingLumaLevel(bool Filtered, int32_t Source, int32_t Kind, int32_t Level) override;
  void SetDevicesSourceSettingsKeyingChromaRedLevel(bool Filtered, int32_t Source, int32_t Level) override;
  void SetDevicesSourceSettingsKeyingChromaGreenLevel(bool Filtered, int32_t Source, int32_t Level) override;
  void SetDevicesSourceSettingsKeyingChromaBlueLevel(bool Filtered, int32_t Source, int32_t Level) override;
  void SetDevicesSourceSettingsKeyingTolerance(bool Filtered, int32_t Source, int32_t Tolerance) override;
  void SetDevicesSourceSettingsKeyingInvert(bool Filtered, int32_t Source, bool Invert) override;
  void SetDevicesSourceSettingsKeyingDSKAlpha(bool Filtered, int32_t Source, int32_t Alpha) override;
  // One grabber per switcher: no input is looked up.
  void SetDevicesSourceSettingsKeyingGrabberEnable(bool Filtered, int32_t Source, bool Enable) override;
  void SetDevicesSourceSettingsKeyingGrabberPosition(bool Filtered, int32_t Source, TPoint Position) override;
  void SetDevicesSourceSettingsKeyingGrab(bool Filtered, int32_t Source) override;

  // Capture and control.
  void SetDevicesCaptureMode(bool Filtered, int32_t Mode) override;
  void SetDevicesCaptureLogoPosition(bool Filtered, TPoint Position) override;
  void SetDevicesCaptureLogoSize(bool Filtered, TPoint Size) override;
  void SetDevicesCaptureKeyingType(bool Filtered, int32_t Type) override;
  void SetDevicesCaptureKeyingLumaLevel(bool Filtered, int32_t Kind, int32_t Level) override;
  void SetDevicesCaptureKeyingChromaRedLevel(bool Filtered, int32_t Level) override;
  void SetDevicesCaptureKeyingChromaGreenLevel(bool Filtered, int32_t Level) override;
  void SetDevicesCaptureKeyingChromaBlueLevel(bool Filtered, int32_t Level) override;
  void SetDevicesCaptureKeyingTolerance(bool Filtered, int32_t Tolerance) override;
  void SetDevicesCaptureKeyingInvert(bool Filtered, bool Invert) override;
  void SetDevicesCaptureKeyingGrabberEnable(bool Filtered, bool Enable) override;
  void SetDevicesCaptureKeyingGrabberPosition(bool Filtered, TPoint Position) override;
  void SetDevicesCaptureKeyingGrab(bool Filtered) override;
  void SetDevicesCaptureBackgroundColor(bool Filtered, int32_t Index, int32_t Color) override;
  void SetDevicesCaptureTime(bool Filtered, int32_t Time) override;
  // Only on a switcher already in the capture mode of that kind.
  void SetDevicesCaptureLogoStart(bool Filtered, int32_t Logo) override;
  void SetDevicesCaptureFrameStart(bool Filtered, int32_t Frame) override;
  void SetDevicesCaptureAnimStart(bool Filtered, int32_t Animation) override;
  void SetDevicesControlSettingsEraseMemory(bool Filtered) override;
  void SetDevicesControlSettingsDefaultValue(bool Filtered) override;

  // ---- Layer assignment: the console's own tables, nothing is sent
  void SetDeviceAssignPresetElementsToLayers(int32_t Index, int32_t Mode, int32_t Preset, int32_t ElementType,
                                             const TIntegerList &Displays, const TIntegerList &Ids,
                                             const QStringList &Tags, const TIntegerList &Sources,
                                             const TIntegerList &Inputs, const TIntegerList &DualHeads) override;
  // Freezing belongs to the input: every layer showing a frozen input answers True.
  bool GetDevicePresetLayerElementFreezed(int32_t Index, int32_t Preset, int32_t ElementType, int32_t Layer) override;

  // ---- Status of the first selected device
  int32_t GetDevicesOperationProgress(bool Filtered) override;
  // The spec's InputPlugs; no device is asked.
  int32_t GetDevicesInputPlug(bool Filtered, int32_t Input) override;
  int32_t GetDevicesInputPlugSignalType(bool Filtered, int32_t Input, int32_t Plug) override;
  int32_t GetDevicesInputPlugSignalStandard(bool Filtered, int32_t Input, int32_t Plug) override;
  bool GetDevicesInputPlugLoadHSync(bool Filtered, int32_t Input, int32_t Plug) override;
  QString GetDevicesInputPlugFormatStatus(bool Filtered, int32_t Input, int32_t Plug) override;
  QString GetDevicesInputPlugRateStatus(bool Filtered, int32_t Input, int32_t Plug) override;
  QString GetDevicesInputPlugHDCPStatus(bool Filtered, int32_t Input, int32_t Plug) override;
  QString GetDevicesOutputFormatStatus(bool Filtered, int32_t Output) override;
  QString GetDevicesOutputRateStatus(bool Filtered, int32_t Output) override;
  QString GetDevicesOutputHDCPStatus(bool Filtered, int32_t Output) override;
  TPoint GetDevicesLogoSize(bool Filtered, int32_t Logo) override;
  bool CheckDevicesPresetCopy(bool Filtered) override;
  bool CheckDevicesPresetOutputAudioAuxMute(bool Filtered, int32_t Preset, int32_t AudioOutput) override;

  // ---- Inputs, recording and audio
  void SetDevicesRecordingMode(bool Filtered, int32_t Mode) override;
  void SetDevicesInputsAutoSetting(bool Filtered) override;
  void SetDevicesInputPlugSignalType(bool Filtered, int32_t Input, int32_t Plug, int32_t Type) override;
  void SetDevicesInputPlugSignalStandard(bool Filtered, int32_t Input, int32_t Plug, int32_t Standard) override;
  void SetDevicesInputPlugSyncGroup(bool Filtered, int32_t Input, int32_t Plug, int32_t Group) override;
  void SetDevicesInputPlugLoadHSync(bool Filtered, int32_t Input, int32_t Plug, bool Load) override;
  void SetDevicesInputPlugDetectHDCP(bool Filtered, int32_t Input, int32_t Plug, bool Detect) override;
  void SetDevicesInputPlugEDIDFormat(bool Filtered, int32_t Input, int32_t Plug, int32_t Format) override;
  void SetDevicesInputPlugEDIDRate(bool Filtered, int32_t Input, int32_t Plug, int32_t Rate) override;
  void SetDevicesInputPlugAudioMapping(bool Filtered, int32_t Input, int32_t Plug, int32_t AudioInput) override;
  void SetDevicesAudioOutputMode(bool Filtered, int32_t AudioOutput, int32_t Mode) override;
  void SetDevicesAudioOutputType(bool Filtered, int32_t AudioOutput, int32_t Type) override;
  void SetDevicesAudioOutputMute(bool Filtered, int32_t AudioOutput, bool Mute) override;
  void SetDevicesAudioOutputVolume(bool Filtered, int32_t AudioOutput, int32_t Volume) override;
  void SetDevicesAudioOutputAutoDelay(bool Filtered, int32_t AudioOutput, bool Auto) override;
  void SetDevicesAudioOutputDelay(bool Filtered, int32_t AudioOutput, int32_t Delay) override;
  void SetDevicesAudioInputLevel(bool Filtered, int32_t AudioInput, int32_t Level) override;
  void SetDevicesAudioInputBalance(bool Filtered, int32_t AudioInput, int32_t Balance) override;
  void SetDevicesAudioInputChannelSDI(bool Filtered, int32_t AudioInput, int32_t Left, int32_t Right) override;
  void SetDevicesAudioAuxInputLevel(bool Filtered, int32_t AuxInput, int32_t Level) override;
  void SetDevicesAudioAuxInputBalance(bool Filtered, int32_t AuxInput, int32_t Balance) override;

  // ---- Preset layers and take, at [device preset, show layer]
  void SetDevicesElementLayerFocus(bool Filtered, int32_t ElementId) override;
  void SetDevicesPresetLayerTypeEmpty(bool Filtered, int32_t ElementType, int32_t TablePreset, int32_t DevicePreset) override;
  void SetDevicesPresetLayerSmooth(bool Filtered, int32_t Preset, int32_t Layer, bool Smooth) override;
  void SetDevicesPresetLayerPosition(bool Filtered, int32_t Preset, int32_t Layer, TPoint Position) override;
  void SetDevicesPresetLayerSize(bool Filtered, int32_t Preset, int32_t Layer, TPoint Size) override;
  void SetDevicesPresetLayerMaskPosition(bool Filtered, int32_t Preset, int32_t Layer, TPoint Position) override;
  void SetDevicesPresetLayerMaskSize(bool Filtered, int32_t Preset, int32_t Layer, TPoint Size) override;
  void SetDevicesPresetLayerTransition(bool Filtered, int32_t Preset, int32_t Layer, int32_t OpeningTransition,
                                       int32_t OpeningWay, int32_t OpeningDuration, int32_t ClosingTransition,
                                       int32_t ClosingWay, int32_t ClosingDuration) override;
  void SetDevicesPresetLayerBorder(bool Filtered, int32_t Preset, int32_t Layer, int32_t Style, TPoint Size,
                                   int32_t Transparency, int32_t Color, int32_t ShadowPosition) override;
  void SetDevicesPresetLayerAlpha(bool Filtered, int32_t Preset, int32_t Layer, int32_t Transparency) override;
  void SetDevicesPresetLayerFlip(bool Filtered, int32_t Preset, int32_t Layer, int32_t Flip) override;
  void SetDevicesPresetLayerInput(bool Filtered, int32_t Preset, int32_t Layer, int32_t SourceKind, int32_t Input) override;
  void SetDevicesPresetLayerSource(bool Filtered, int32_t Preset, int32_t Layer, int32_t Source) override;
  // Only the current preset: the switcher input shown on the layer freezes.
  void SetDevicesPresetLayerFreeze(bool Filtered, int32_t Preset, int32_t Layer, bool Freeze) override;
  void SetDevicesPresetForceCut(bool Filtered, int32_t Preset) override;
  void SetDevicesPresetCopy(bool Filtered, int32_t FromPreset, int32_t ToPreset) override;
  void SetDevicesPresetEmpty(bool Filtered, int32_t TablePreset, int32_t DevicePreset) override;
  void SetDevicesPresetKeyingEnable(bool Filtered, int32_t Preset, bool Enable) override;
  void SetDevicesPresetOutputAudioSource(bool Filtered, int32_t Preset, int32_t AudioOutput, int32_t AudioInput) override;
  void SetDevicesPresetOutputAudioAuxMute(bool Filtered, int32_t Preset, int32_t AudioOutput, bool Mute) override;
  void SetDevicesTBarStartPosition(bool Filtered) override;
  void SetDevicesTBarPosition(bool Filtered, int32_t Reading) override;
  void SetDevicesTake(bool Filtered) override;
  void SetDevicesAbortTake(bool Filtered) override;

protected:
  // Family steps of the initial state: after MATRIX_MIRROR (before OPATTERN), after OSYNCOUTPUT, and
  // after IN_USED.
  virtual void InitialStateBeforePattern(TCommonDevice &Device, int Index, TPlan &Writes);
  virtual void InitialStateAfterSyncOutput(TCommonDevice &Device, int Index, TPlan &Writes);
  virtual void InitialStateAfterInputs(TCommonDevice &Device, int Index, TPlan &Writes);
  // Family rules of the layer assignment: the displays walked, a display position's entry of the element
  // type's table (AssignNoEntry for none), and the first position an element may take.
  static constexpr int32_t AssignNoEntry = INT32_MAX;
  virtual int32_t AssignDisplayCount(int32_t ScreenMode) const;
  virtual int32_t AssignLayerEntry(int32_t ScreenMode, int32_t Display, int32_t ElementType, int32_t Position) const;
  virtual int32_t AssignFirstPosition(const TCommonDevice &Device, int32_t ElementType, int32_t Running,
                                      const QString &Tag) const;
  // A live element not tagged "1" starts at position 1 while none is placed, position 0 waiting for the
  // element tagged "1"; otherwise Running.
  static int32_t FirstLiveKeptForTagOne(int32_t ElementType, int32_t Running, const QString &Tag);
  // Two displays that share the device's entries alternately: display 0 takes live entries 0 and 2,
  // display 1 live entries 1 and 3; each takes the frame and the logo entry of its number. AssignNoEntry
  // past them.
  static int32_t AlternatingDisplayEntry(int32_t Display, int32_t ElementType, int32_t Position);
  // Whether SetDevicesElementLayerFocus writes to Device; every device by default.
  virtual bool TakesLayerFocus(const TCommonDevice &Device) const;
  // Every cell of MATRIX_MIRROR back to 0, one write a cell.
  static void ClearMatrixMirrorCells(TPlan &Writes);
  // Value in Set, and allowed by every selected ready switcher of the set's narrowing model.
  bool InNarrowedSet(bool Filtered, const TNarrowedSet &Set, int32_t Value) const;
  // Whether a keying write may go to Device: not a ready model without keying, where rows decide.
  bool KeyingAllowed(const TCommonDevice &Device) const;
  // The switcher input (converted back and forth) that carries Source on Device; -1 for none.
  int32_t SourceDeviceInput(const TCommonDevice &Device, int32_t Source) const;
private:
  // Readers: Read of the first selected device, or Default.
  template <class T> T Read(bool Filtered, T Default, const std::function<T(const TCommonDevice &)> &Read) const;
  // Source readers: Read at the device input of Source, or Default.
  template <class T>
  T ReadSource(bool Filtered, int32_t Source, T Default,
               const std::function<T(const TCommonDevice &, const TIndexList &)> &Read) const;
  int32_t ReadSourceVar(bool Filtered, int32_t Source, int32_t VarNumber) const;
  TPoint ReadSourcePoint(bool Filtered, int32_t Source, int32_t VarX, int32_t VarY) const;
  TPoint GrabberPosition(bool Filtered, int32_t VarH, int32_t VarV) const;
  int32_t ReadVar(bool Filtered, int32_t VarNumber) const;
  // The show input of the source's live entry in the layer tables; -1 for none.
  int32_t LayerSourceInput(const TCommonDevice &Device, int32_t Source) const;
  // Planners of a source setting: one variable or two at the source's input.
  void SendSourceSetting(bool Filtered, const char *Operation, int32_t Source, std::initializer_list<std::pair<int32_t, int64_t>> Writes);
  void SendKeyingSetting(bool Filtered, const char *Operation, int32_t Source, int32_t Var, int64_t Value);
  // A grabber position in screen pixels as the fraction of the screen the switcher holds; an axis the
  // screen size leaves out of range is skipped.
  void SendGrabberPosition(bool Filtered, const char *Operation, int32_t VarH, int32_t VarV, TPoint Position);
  QString InputFormatName(uint16_t Value) const;
  QString OutputFormatName(uint16_t Value) const;
  bool SourceCheck(bool Filtered, int32_t Source, const std::function<bool(const TCommonDevice &, int32_t)> &Test) const;

  const TFamilySpec &fSpec;
};

// Puts the creator of a family's multi-driver TDriver (made plain, or with the screen's log unit) into
// Factory under ScreenType.
template <class TDriver> void RegisterFamilyMultiDriver(TMultiDriverFactory &Factory, int32_t ScreenType) {
  Factory.Register(ScreenType,
                   [](const QString &Name, TLogCommander *LogCommander) -> std::unique_ptr<TFamilyMultiDriver> {
                     if (!LogCommander)
                       return std::make_unique<TDriver>();
                     return std::make_unique<TDriver>(Name, LogCommander);
                   });
}
