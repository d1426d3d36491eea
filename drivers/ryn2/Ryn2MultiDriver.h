// The switchers of one Ryn2 screen: the device list on the Ryn2 description with soft-edge devices, the
// background colour the recording output was last given, the relay of the watched variables, the
// capacities and checks of the family, what the first selected switcher reports, the writers, the
// layer assignment with its optimiser, and the first live layers following the screen size.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "drivers/common/DeviceListMultiDriver.h"
#include "drivers/common/SoftEdgeMultiDriver.h"
#include "drivers/ryn2/Ryn2Consts.h"
#include "drivers/ryn2/Ryn2Device.h"
#include "links/UtilsConvert.h"

class TRyn2MultiDriver : public TSoftEdgeMultiDriver<TDeviceListMultiDriver> {
public:
  TRyn2MultiDriver();
  // With the log unit "Ryn2Multidriver_" + ScreenName.
  TRyn2MultiDriver(const QString &ScreenName, TLogCommander *LogCommander);

  // Null outside the list.
  TRyn2Device *GetItem(int Index) const { return static_cast<TRyn2Device *>(TDeviceListMultiDriver::GetItem(Index)); }
  const TRGBColor &BackgroundColor() const { return fBackgroundColor; }

  // A change of the screen size or the soft-edge covering raises no event: it resizes the layers.
  void OnDeviceAfterVariableChange(TDeviceDriver *Sender, int32_t VarNumber, const TIndexList &Indexes) override;

  // ---- Capacities and stored pictures
  int32_t GetMaxFrameMasks(int32_t Mode) override;
  int32_t GetMaxGPIOs() override;
  bool GetFrameMaskValid(int32_t FrameMask) override;

  // ---- Checks of the selected devices
  bool CheckDevicesVideoOutOption(bool Filtered) override;
  bool CheckDevicesAudioOption(bool Filtered) override;
  bool CheckDevicesInputsAutoSetting(bool Filtered) override;
  bool CheckDevicesSourceSettingsCentering(bool Filtered, int32_t Source) override;
  bool CheckDevicesSourceSettingsZoomFinderEnabled(bool Filtered, int32_t Source) override;
  bool CheckDevicesCaptureReady(bool Filtered) override;
  bool CheckDevicesCaptureLogoFrame(bool Filtered) override;
  bool CheckDevicesControlSettingsEraseMemory(bool Filtered) override;
  bool CheckDevicesControlSettingsDefaultValue(bool Filtered) override;
  bool CheckDevicesTakeAvailable(bool Filtered) override;
  bool CheckDevicesTakeRunning(bool Filtered) override;
  bool CheckDevicesTBarAvailable(bool Filtered) override;
  bool CheckDevicesTBarRunning(bool Filtered) override;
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
  bool CheckDevicesDualHeadValid(bool Filtered, int32_t Mode) override;
  bool CheckDevicesExtendedValid(bool Filtered, int32_t Mode) override;
  bool CheckDevicesInputValid(bool Filtered, int32_t Input) override;
  bool CheckDevicesInputDualHeadValid(bool Filtered, int32_t Input) override;
  bool CheckDevicesInputDualHeadLinkValid(bool Filtered, int32_t Input, int32_t LinkedInput) override;
  bool CheckDevicesInputPlugEDID(bool Filtered, int32_t Input, int32_t Plug) override;
  bool CheckDevicesAudioInputValid(bool Filtered, int32_t AudioInput) override;
  bool CheckDevicesAudioAuxInputValid(bool Filtered, int32_t AudioAuxInput) override;
  bool CheckDevicesCaptureFrameValid(bool Filtered, int32_t Mode) override;
  bool CheckDevicesCaptureFrameMaskValid(bool Filtered, int32_t Mode) override;
  bool CheckDevicesCaptureLogoValid(bool Filtered, int32_t Mode) override;
  bool CheckDevicesKeyingValid(bool Filtered, int32_t Mode) override;
  bool CheckDevicesTransitionEffectValid(bool Filtered, int32_t ElementType, int32_t Transition) override;
  bool CheckDevicesTransitionInDirectionValid(bool Filtered, int32_t ElementType, int32_t Transition, int32_t Direction) override;
  bool CheckDevicesTransitionOutDirectionValid(bool Filtered, int32_t ElementType, int32_t Transition, int32_t Direction) override;
  bool CheckDevicesBorderValid(bool Filtered, int32_t BorderStyle) override;
  bool CheckDevicesCloneValid(bool Filtered, int32_t Mode, int32_t SourceType, int32_t CloneMode) override;

  // ---- Status of the first selected device (0, False, (0, 0) or empty without one)
  TPoint GetDevicesSourceStatusSize(bool Filtered, int32_t Source) override;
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
  int32_t GetDevicesSourceSettingsPulldown(bool Filtered, int32_t Source, int32_t Kind) override;
  int32_t GetDevicesSourceSettingsFormat(bool Filtered, int32_t Source) override;
  int32_t GetDevicesSourceSettingsMotionCorrection(bool Filtered, int32_t Source) override;
  TPoint GetDevicesSourceSettingsZoomPositionStart(bool Filtered, int32_t Source) override;
  TPoint GetDevicesSourceSettingsZoomPositionEnd(bool Filtered, int32_t Source) override;
  TPoint GetDevicesCaptureLogoPosition(bool Filtered) override;
  TPoint GetDevicesCaptureLogoSize(bool Filtered) override;
  // The switcher keys a capture by luma only.
  int32_t GetDevicesCaptureKeyingType(bool Filtered) override;
  int32_t GetDevicesCaptureKeyingLumaLevel(bool Filtered, int32_t Index) override;
  int32_t GetDevicesCaptureBackgroundColor(bool Filtered, int32_t Index) override;
  int32_t GetDevicesCaptureTime(bool Filtered) override;
  int32_t GetDevicesCaptureFrameCount(bool Filtered) override;
  int32_t GetDevicesOperationProgress(bool Filtered) override;
  // The plug the next preset uses for Input.
  int32_t GetDevicesInputPlug(bool Filtered, int32_t Input) override;
  int32_t GetDevicesInputPlugSignalType(bool Filtered, int32_t Input, int32_t Plug) override;
  int32_t GetDevicesInputPlugSignalStandard(bool Filtered, int32_t Input, int32_t Plug) override;
  bool GetDevicesInputPlugLoadHSync(bool Filtered, int32_t Input, int32_t Plug) override;
  // Rate and HDCP texts are empty for the detected formats 0 to 2 (none, unknown).
  QString GetDevicesInputPlugFormatStatus(bool Filtered, int32_t Input, int32_t Plug) override;
  QString GetDevicesInputPlugRateStatus(bool Filtered, int32_t Input, int32_t Plug) override;
  QString GetDevicesInputPlugHDCPStatus(bool Filtered, int32_t Input, int32_t Plug) override;
  int32_t GetDevicesPatternOnOutput(bool Filtered, int32_t Output) override;
  QString GetDevicesOutputFormatStatus(bool Filtered, int32_t Output) override;
  QString GetDevicesOutputRateStatus(bool Filtered, int32_t Output) override;
  QString GetDevicesOutputHDCPStatus(bool Filtered, int32_t Output) override;
  TPoint GetDevicesLogoSize(bool Filtered, int32_t Logo) override;

  // ---- Writers. Each plans the writes of every selected device in list order and checks every value
  // first: one outside 0..65535 sends nothing to any device and logs "RangeError".
  // The device waits for the switch; the write goes out even when the switcher already holds the mode.
  void SetDevicesSwitcherMode(bool Filtered, int32_t ScreenMode) override;
  // Then an unplaced device takes its list index, and each device is reset.
  void SetDevicesInitialState(bool Filtered) override;
  void SetDevicesFormatRateOnOutput(bool Filtered, int32_t Output, int32_t Format, int32_t Rate) override;
  void SetDevicesReferenceOnOutput(bool Filtered, int32_t Output, int32_t Reference, int32_t Factor) override;
  void SetDevicesSignalTypeOnOutput(bool Filtered, int32_t Output, int32_t AnalogType, int32_t DigitalType) override;
  void SetDevicesDetectHDCPOnOutput(bool Filtered, int32_t Output, bool Detect) override;
  void SetDevicesPatternOnOutput(bool Filtered, int32_t Output, int32_t Pattern) override;
  void SetDevicesGammaOnOutput(bool Filtered, int32_t Output, int32_t Gamma) override;
  void SetDevicesFlickerFilterOnOutput(bool Filtered, int32_t Output, int32_t Filter) override;
  // The recording output only: the colour is stored, then written in the cell of each device's last
  // requested recording mode. A component outside 0..255 stores nothing.
  void SetDevicesBackgroundColorOnOutput(bool Filtered, int32_t Output, int32_t Red, int32_t Green, int32_t Blue) override;
  // By each device's switcher mode: mixer output 0 at [Side], soft edge the two inner edges at [Output].
  void ApplyDevicesSoftEdgeBlackSize(bool Filtered, int32_t Output, int32_t Side) override;

  // Source settings, at the input and plug where each device shows the source; a device without it is
  // skipped.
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
  void SetDevicesSourceSettingsPulldown(bool Filtered, int32_t Source, int32_t Kind, int32_t Value) override;
  void SetDevicesSourceSettingsFormat(bool Filtered, int32_t Source, int32_t Format) override;
  void SetDevicesSourceSettingsMotionCorrection(bool Filtered, int32_t Source, int32_t Correction) override;
  void SetDevicesSourceSettingsZoomFinderEnable(bool Filtered, int32_t Source, bool Enable) override;
  void SetDevicesSourceSettingsZoomPositionStart(bool Filtered, int32_t Source, TPoint Position) override;
  void SetDevicesSourceSettingsZoomPositionEnd(bool Filtered, int32_t Source, TPoint Position) override;
  // Keying, in device preset 0 then 1, where a live entry of that bank carries the source.
  void SetDevicesSourceSettingsKeyingEnable(bool Filtered, int32_t Source, bool Enable) override;
  void SetDevicesSourceSettingsKeyingType(bool Filtered, int32_t Source, int32_t Type) override;
  // Both luma levels go to the one level the switcher has.
  void SetDevicesSourceSettingsKeyingLumaLevel(bool Filtered, int32_t Source, int32_t Kind, int32_t Level) override;
  void SetDevicesSourceSettingsKeyingChromaRedLevel(bool Filtered, int32_t Source, int32_t Level) override;
  void SetDevicesSourceSettingsKeyingChromaGreenLevel(bool Filtered, int32_t Source, int32_t Level) override;
  void SetDevicesSourceSettingsKeyingChromaBlueLevel(bool Filtered, int32_t Source, int32_t Level) override;
  void SetDevicesSourceSettingsKeyingTolerance(bool Filtered, int32_t Source, int32_t Tolerance) override;
  void SetDevicesSourceSettingsKeyingInvert(bool Filtered, int32_t Source, bool Invert) override;
  void SetDevicesSourceSettingsKeyingDSKAlpha(bool Filtered, int32_t Source, int32_t Alpha) override;

  // Capture, GPIO, control, recording and T-bar.
  void SetDevicesCaptureMode(bool Filtered, int32_t Mode) override;
  void SetDevicesCaptureLogoPosition(bool Filtered, TPoint Position) override;
  void SetDevicesCaptureLogoSize(bool Filtered, TPoint Size) override;
  void SetDevicesCaptureKeyingLumaLevel(bool Filtered, int32_t Index, int32_t Level) override;
  void SetDevicesCaptureBackgroundColor(bool Filtered, int32_t Index, int32_t Color) override;
  void SetDevicesCaptureTime(bool Filtered, int32_t Time) override;
  // Each start only on the devices already in its capture mode (PMODE 1 logo, 2 animation, 3 frame,
  // 4 frame mask).
  void SetDevicesCaptureLogoStart(bool Filtered, int32_t Logo) override;
  void SetDevicesCaptureAnimStart(bool Filtered, int32_t Animation) override;
  void SetDevicesCaptureFrameStart(bool Filtered, int32_t Frame) override;
  void SetDevicesCaptureFrameMaskStart(bool Filtered, int32_t FrameMask) override;
  void SetDevicesGPIO(bool Filtered, int32_t GPIO, int32_t Type, int32_t Event) override;
  void SetDevicesControlSettingsEraseMemory(bool Filtered) override;
  void SetDevicesControlSettingsDefaultValue(bool Filtered) override;
  void SetDevicesInputsAutoSetting(bool Filtered) override;
  // Then the stored background colour again, into the cell of the new mode.
  void SetDevicesRecordingMode(bool Filtered, int32_t Mode) override;
  // Reads each device's TBAR; nothing is sent.
  void SetDevicesTBarStartPosition(bool Filtered) override;
  void SetDevicesTBarPosition(bool Filtered, int32_t Reading) override;

  // Input plugs and audio.
  void SetDevicesInputPlug(bool Filtered, int32_t Input, int32_t Plug) override;
  void SetDevicesInputPlugSignalType(bool Filtered, int32_t Input, int32_t Plug, int32_t Type) override;
  void SetDevicesInputPlugSignalStandard(bool Filtered, int32_t Input, int32_t Plug, int32_t Standard) override;
  // Group 1 (the reference) synchronises the input; every input's flag goes out in one bit set.
  void SetDevicesInputPlugSyncGroup(bool Filtered, int32_t Input, int32_t Plug, int32_t Group) override;
  void SetDevicesInputPlugLoadHSync(bool Filtered, int32_t Input, int32_t Plug, bool Load) override;
  // HDCP and EDID: the DVI plug only.
  void SetDevicesInputPlugDetectHDCP(bool Filtered, int32_t Input, int32_t Plug, bool Detect) override;
  void SetDevicesInputPlugEDIDFormat(bool Filtered, int32_t Input, int32_t Plug, int32_t Format) override;
  void SetDevicesInputPlugEDIDRate(bool Filtered, int32_t Input, int32_t Plug, int32_t Rate) override;
  void SetDevicesInputPlugExtended(bool Filtered, int32_t Input, int32_t Plug, bool Extended) override;
  void SetDevicesAudioOutputMode(bool Filtered, int32_t AudioOutput, int32_t Mode) override;
  // Audio outputs 0 and 1 only.
  void SetDevicesAudioOutputType(bool Filtered, int32_t AudioOutput, int32_t Type) override;
  void SetDevicesAudioOutputMute(bool Filtered, int32_t AudioOutput, bool Mute) override;
  void SetDevicesAudioOutputVolume(bool Filtered, int32_t AudioOutput, int32_t Volume) override;
  void SetDevicesAudioInputLevel(bool Filtered, int32_t AudioInput, int32_t Level) override;
  void SetDevicesAudioInputBalance(bool Filtered, int32_t AudioInput, int32_t Balance) override;
  void SetDevicesAudioAuxInputLevel(bool Filtered, int32_t AuxInput, int32_t Level) override;
  void SetDevicesAudioAuxInputBalance(bool Filtered, int32_t AuxInput, int32_t Balance) override;

  // ---- Layer assignment and the optimiser
  void SetDeviceAssignPresetElementsToLayers(int32_t Index, int32_t ScreenMode, int32_t Preset, int32_t ElementType,
                                             const TIntegerList &Displays, const TIntegerList &Ids,
                                             const QStringList &Tags, const TIntegerList &Sources,
                                             const TIntegerList &Inputs, const TIntegerList &DualHeads) override;
  // A live layer of the preset whose input is frozen.
  bool GetDevicePresetLayerElementFreezed(int32_t Index, int32_t Preset, int32_t ElementType, int32_t Layer) override;
  // The preset's entries follow the other preset's, and the switcher moves its layers with them: True
  // when a device's layers moved.
  bool SetDevicesOptimizePresetElementsAssignment(bool Filtered, int32_t Preset) override;
  bool CheckDevicesPresetLayerCopy(bool Filtered) override;

  // ---- Preset layers at [device preset, layer], presets and take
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
  void SetDevicesPresetLayerInput(bool Filtered, int32_t Preset, int32_t Layer, int32_t SourceKind, int32_t Input) override;
  void SetDevicesPresetLayerSource(bool Filtered, int32_t Preset, int32_t Layer, int32_t Source) override;
  // The two halves of a dual-head source on Layer and Layer + 1.
  void SetDevicesPresetLayerSourceDualHead(bool Filtered, int32_t Preset, int32_t Layer, int32_t Source, int32_t Offset) override;
  void SetDevicesPresetLayerFreeze(bool Filtered, int32_t Preset, int32_t Layer, bool Freeze) override;
  // Marks the next preset's live layer of the element; none: the mark goes off.
  void SetDevicesElementLayerFocus(bool Filtered, int32_t ElementId) override;
  void SetDevicesPresetLayerTypeEmpty(bool Filtered, int32_t ElementType, int32_t TablePreset, int32_t DevicePreset) override;
  void SetDevicesPresetEmpty(bool Filtered, int32_t TablePreset, int32_t DevicePreset) override;
  void SetDevicesPresetForceCut(bool Filtered, int32_t Preset) override;
  void SetDevicesPresetCopy(bool Filtered, int32_t FromPreset, int32_t ToPreset) override;
  bool CheckDevicesPresetCopy(bool Filtered) override;
  void SetDevicesPresetsUpdating(bool Filtered, bool Updating) override;
  void SetDevicesPresetKeyingEnable(bool Filtered, int32_t Preset, bool Enable) override;
  void SetDevicesPresetKeyingSource(bool Filtered, int32_t Preset, int32_t Source) override;
  // Inputs 0, 1 and 3 only.
  void SetDevicesPresetDualHeadInput(bool Filtered, int32_t Preset, int32_t Input) override;
  void SetDevicesPresetFrameMask(bool Filtered, int32_t Preset, bool Enable) override;
  void SetDevicesPresetDuration(bool Filtered, int32_t Preset, int32_t Duration) override;
  // Audio outputs 0 and 1 only: another has no cell, sends nothing and is never muted.
  void SetDevicesPresetOutputAudioSource(bool Filtered, int32_t Preset, int32_t AudioOutput, int32_t AudioInput) override;
  void SetDevicesPresetOutputAudioAuxMute(bool Filtered, int32_t Preset, int32_t AudioOutput, bool Mute) override;
  bool CheckDevicesPresetOutputAudioAuxMute(bool Filtered, int32_t Preset, int32_t AudioOutput) override;
  // Every selected device's layer shows Input and Source; True with none selected.
  bool CheckDevicesPresetLayerInputSource(bool Filtered, int32_t Preset, int32_t Layer, int32_t Other, int32_t Input,
                                          int32_t Source) override;
  void SetDevicesTake(bool Filtered) override;

protected:
  std::unique_ptr<TCommonDevice> CreateDevice(TLogCommander *LogCommander) override;
  // Frame 0, live 1 to 4, logos 5 and 6.
  int32_t LayerOfPosition(int32_t ElementType, int32_t Position) const override;
  int32_t PositionOfLayer(int32_t ElementType, int32_t Layer) const override;
  // The screen size or the soft-edge covering of a device changed.
  virtual void OnScreenSizeChange(TDeviceDriver *Sender);

private:
  // Where Device shows Source (a show source): its input 0..7 and plug 0..2; false when it does not.
  static bool SourcePlug(const TCommonDevice &Device, int32_t Source, int32_t &Input, int32_t &Plug);
  // Test at the input and plug of Source on the first selected device; false without one or the source.
  bool FirstSourceTest(bool Filtered, int32_t Source,
                       const std::function<bool(const TCommonDevice &, int32_t, int32_t)> &Test) const;
  // A variable of the source's input and plug on the first selected device.
  bool FirstSourceVar(bool Filtered, int32_t Source, int32_t VarNumber, const std::function<bool(uint16_t)> &Test) const;
  bool SomeSourceVarIsOne(bool Filtered, int32_t Source, int32_t VarNumber) const;
  // A variable at the source's input and plug on the first selected device, converted; 0 without.
  int32_t SourceVar(bool Filtered, int32_t Source, int32_t VarNumber, int32_t (*Convert)(int32_t) = nullptr) const;
  TPoint SourcePoint(bool Filtered, int32_t Source, int32_t VarX, int32_t VarY) const;
  // A variable of the first selected device; 0 without.
  int32_t FirstVar(bool Filtered, int32_t VarNumber, const TIndexList &Indexes = {}) const;
  // Writes at the source's input and plug on each selected device that shows it.
  void SendSourceSetting(bool Filtered, const char *Operation, int32_t Source,
                         std::initializer_list<std::pair<int32_t, int64_t>> Writes);
  // Writes at [bank] of each device preset whose live entries carry the source; Layer adds
  // P_KEYING_LAYER after them.
  void SendKeying(bool Filtered, const char *Operation, int32_t Source, int32_t VarNumber, int64_t Value,
                  bool Layer = false);
  // Writes at [bank of Preset, Layer] on each selected device.
  void SendLayer(bool Filtered, const char *Operation, int32_t Preset, int32_t Layer,
                 std::initializer_list<std::pair<int32_t, int64_t>> Writes);
  // Writes at [Index] (none: no index) on each selected device.
  void Send(bool Filtered, const char *Operation, std::initializer_list<std::pair<int32_t, int64_t>> Writes,
            const TIndexList &Index = {});
  // A capture start on the devices in capture mode Mode.
  void SendCaptureStart(bool Filtered, const char *Operation, int32_t Mode, int64_t Slot);

  TRGBColor fBackgroundColor = Ryn2DefaultBackgroundColor;
};

// The Ryn2 screen type (astRyn2) in the factory, plain and with a log unit.
constexpr int32_t Ryn2ScreenType = 0;
void RegisterRyn2MultiDriver(TMultiDriverFactory &Factory);
