// The switchers of one Ryn2 screen: the device list on the Ryn2 description with soft-edge devices, the
// background colour the recording output was last given, the relay of the watched variables, and the
// capacities and checks of the family.
#pragma once
#include <cstdint>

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

protected:
  std::unique_ptr<TCommonDevice> CreateDevice(TLogCommander *LogCommander) override;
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

  TRGBColor fBackgroundColor = Ryn2DefaultBackgroundColor;
};

// The Ryn2 screen type (astRyn2) in the factory, plain and with a log unit.
constexpr int32_t Ryn2ScreenType = 0;
void RegisterRyn2MultiDriver(TMultiDriverFactory &Factory);
