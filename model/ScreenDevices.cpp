// Waiting for the switchers, pushing the stored settings to them, and the family driver's events.
#include "model/Screen.h"

#include "links/MultiDriverFactory.h"

#include <algorithm>

#include "links/UiServices.h"
#include "model/ShowHost.h"
#include "platform/EventPump.h"

namespace {

// Pauses of the start sequence, in ms: for a switcher to abort a take or change mode, and to report a
// take available.
constexpr uint32_t kSwitchWaitMs = 10000;
constexpr uint32_t kTakeAvailableWaitMs = 1000;

// Both outputs' two soft-edge sides are applied.
constexpr int32_t kSoftEdgeOutputs = 2;
constexpr int32_t kSoftEdgeSides = 2;

} // namespace

// Returns as soon as CheckDevicesWaiting reports nothing pending, or once Ms has run out. A
// timeout isn't reported to the caller, so SendStoredSettings goes on to its next step in either
// case.
void TobScreen::WaitDevices(uint32_t Ms) {
  platform::EventPump::Current().WaitUntil([this] { return !Devices().CheckDevicesWaiting(false); }, Ms);
}

// The checks run from the most basic to the most specific, and the first one to fail decides the
// status: no devices at all, then devices that aren't ready, then devices that don't support
// fScreenMode. A disconnected switcher is therefore reported as not connected, even if its mode
// wouldn't fit either.
TVEKScreenDevicesStatus TobScreen::CheckDevicesState() {
  IMultiDriver &devices = Devices();
  if (devices.GetNbDevices() <= 0)
    return asdsNone;
  if (!devices.CheckDevicesReady(false))
    return asdsNotConnected;
  return devices.CheckDevicesSwitcherModeSupported(false, fScreenMode) ? asdsValid : asdsIncompatibility;
}

// Without a show host or a driver it returns early and leaves the initialized flag as it was. Any
// state other than asdsValid clears the flag and sends nothing. Otherwise the stored settings go
// out first and the next preset follows them.
void TobScreen::InitDevices() {
  if (!GetShowHost() || !GetIMultiDriver())
    return;
  const TUiServices *services = GetUiServices();
  // Gives the show root form back the flag it had, so an outer busy section keeps its hold.
  TBusyGuard busy(services ? services->ShowRoot : nullptr);
  if (CheckDevicesState() != asdsValid) {
    SetInitialized(false);
    return;
  }
  SetInitialized(true);
  if (IMultiDriver *driver = GetIMultiDriver())
    SendStoredSettings(*driver);
  // The preview stage gets the next preset.
  UpdatePresetOnDevices(aptNext);
}

// The order matters: running takes are aborted and the mode is set before the per-output and
// per-input values. The waits add up, so with switchers that stay busy a screen can spend 4 x 10 s
// in... no longer than 10 + 10 + 10 + 1 = 31 s here, and an astRyn2 screen, which has only the
// mode wait, 10 s.
void TobScreen::SendStoredSettings(IMultiDriver &D) {
  const bool ryn2 = fSType == astRyn2;
  const bool f = false; // Filtered: every switcher of the screen

  if (!ryn2) {
    D.SetDevicesAbortTake(f);
    WaitDevices(kSwitchWaitMs);
    D.SetDevicesAbortTake(f);
    WaitDevices(kSwitchWaitMs);
  }
  D.SetDevicesSwitcherMode(f, fScreenMode);
  WaitDevices(kSwitchWaitMs);
  D.SetDevicesInitialState(f);
  if (!ryn2) {
    D.SetDevicesSyncLoss(f, fSyncLoss);
    D.SetDevicesDynamicFit(f, fDynamicFit);
    D.SetDevicesTransparentBG(f, fTransparentBG);
    D.SetDevicesPreviewId(f, fPreviewId);
    D.SetDevicesPreviewOSD(f, fPreviewOSD);
    // Puts the switchers into the state that the WaitDevices below polls, this time for 1 s at
    // most.
    D.SetDevicesWaiting(f, dwTakeAvailable);
    WaitDevices(kTakeAvailableWaitMs);
  }

  // The position in fOutputs is also the output number given to the driver, so the order of the
  // list must match the outputs of the switchers.
  for (int i = 0; i < fOutputs->Count(); ++i) {
    const TobOutput &o = *fOutputs->GetItem(i);
    D.SetDevicesFormatRateOnOutput(f, i, o.format(), o.rate());
    D.SetDevicesSignalTypeOnOutput(f, i, o.signalTypeAnalog(), o.signalTypeDigital());
    D.SetDevicesReferenceOnOutput(f, i, o.reference(), o.referenceFactor());
    D.SetDevicesDetectHDCPOnOutput(f, i, o.detectHDCP());
    D.SetDevicesGammaOnOutput(f, i, o.gamma());
    D.SetDevicesFlickerFilterOnOutput(f, i, o.flickerFilter());
    D.SetDevicesSharpnessFilterOnOutput(f, i, o.sharpnessFilter());
    D.SetDevicesAdjustPositionOnOutput(f, i, o.adjustPosition());
    D.SetDevicesOverScanOnOutput(f, i, o.overScan());
    D.SetDevicesAdjustSizeOnOutput(f, i, o.adjustSize());
    D.SetDevicesBackgroundColorOnOutput(f, i, o.backgroundRedLevel(), o.backgroundGreenLevel(),
                                        o.backgroundBlueLevel());
  }
  if (const TobOutput *recording = fOutputs->GetItem(aoRecording))
    D.SetDevicesRecordingMode(f, recording->recordingMode());

  // A family never has more inputs than the screen keeps.
  const int inputs = std::min(D.GetMaxVideoInputs(), fInputs->Count());
  for (int i = 0; i < inputs; ++i) {
    const TobInput &in = *fInputs->GetItem(i);
    // The settings below go to the plug this input uses now. Its other plugs get nothing from this
    // loop.
    const int32_t plug = in.plug();
    D.SetDevicesInputPlug(f, i, plug);
    D.SetDevicesInputPlugSignalType(f, i, plug, in.signalType());
    D.SetDevicesInputPlugSignalStandard(f, i, plug, in.signalStandard());
    D.SetDevicesInputPlugSyncGroup(f, i, plug, in.syncGroup());
    D.SetDevicesInputPlugLoadHSync(f, i, plug, in.LoadHSync());
    D.SetDevicesInputPlugDetectHDCP(f, i, plug, in.detectHDCP());
    D.SetDevicesInputPlugEDIDFormat(f, i, plug, in.EDIDFormat());
    D.SetDevicesInputPlugEDIDRate(f, i, plug, in.EDIDRate());
    if (!ryn2)
      D.SetDevicesInputPlugAudioMapping(f, i, plug, in.AudioValue());
  }

  // A second pass over the outputs for their audio settings, after video outputs and inputs have
  // been sent. The two delay settings are left out for astRyn2.
  for (int i = 0; i < fOutputs->Count(); ++i) {
    const TobOutput &o = *fOutputs->GetItem(i);
    D.SetDevicesAudioOutputMode(f, i, o.audioMode());
    D.SetDevicesAudioOutputType(f, i, o.audioType());
    D.SetDevicesAudioOutputMute(f, i, o.audioMute());
    D.SetDevicesAudioOutputVolume(f, i, o.audioVolume());
    if (!ryn2) {
      D.SetDevicesAudioOutputAutoDelay(f, i, o.audioAutoDelay());
      D.SetDevicesAudioOutputDelay(f, i, o.audioDelay());
    }
  }
  for (int i = 0; i < fAudioInputs->Count(); ++i) {
    const TobAudioInput &a = *fAudioInputs->GetItem(i);
    D.SetDevicesAudioInputLevel(f, i, a.level());
    D.SetDevicesAudioInputBalance(f, i, a.balance());
    if (!ryn2)
      D.SetDevicesAudioInputChannelSDI(f, i, a.channelSDILeft(), a.channelSDIRight());
  }
  for (int i = 0; i < fAudioAuxInputs->Count(); ++i) {
    const TobAudioInput &a = *fAudioAuxInputs->GetItem(i);
    D.SetDevicesAudioAuxInputLevel(f, i, a.level());
    D.SetDevicesAudioAuxInputBalance(f, i, a.balance());
  }

  if (ryn2) {
    // Limited by both sides: with 8 GPIOs on the driver and 4 on the screen, only 0 to 3 are sent.
    const int gpios = std::min(D.GetMaxGPIOs(), fGPIOs->Count());
    for (int i = 0; i < gpios; ++i) {
      const TobGPIO &g = *fGPIOs->GetItem(i);
      // The last argument depends on the type: a trigger event for agtGPO, a trigger source for
      // agtTally. A GPIO of another type is skipped.
      if (g.GPIOType() == agtGPO)
        D.SetDevicesGPIO(f, i, agtGPO, g.TrigEvent());
      else if (g.GPIOType() == agtTally)
        D.SetDevicesGPIO(f, i, agtTally, g.TrigSource());
    }
  }

  D.SetDevicesSoftEdgeType(f, fSoftedgeType);
  D.SetDevicesSoftEdgeOverlap(f, fSoftedgeCovering);
  D.SetDevicesSoftEdgeEnableCurves(f, fSoftedgeBlending);
  D.ApplyDevicesSoftEdgePlacement(f);
  // Runs through four pairs: (0,0), (0,1), (1,0) and (1,1). Unlike the Set calls above, the Apply
  // calls carry no stored value, only the output and side they concern.
  for (int32_t output = 0; output < kSoftEdgeOutputs; ++output)
    for (int32_t side = 0; side < kSoftEdgeSides; ++side) {
      D.ApplyDevicesSoftEdgeBlackSize(f, output, side);
      D.ApplyDevicesSoftEdgeRGBLevels(f, output, side);
    }
  D.ApplyDevicesSoftEdgeCurve(f, 0);
}

// The warning is tied to fInitialized, which is cleared right after it, so further events during
// the same outage don't repeat the message. Devices that come back don't set the flag here; that
// is left to InitDevices.
void TobScreen::OnMultiDriverConnectionChange(void *) {
  const TUiServices *services = GetUiServices();
  if (fInitialized && !Devices().CheckDevicesReady(false)) {
    if (services && services->ShowRoot)
      services->ShowRoot->Status().AddMessage(QStringLiteral("WARNING : TCP/IP deconnection of %1").arg(Name()),
                                              sdtError);
    SetInitialized(false);
  }
  if (!services)
    return;
  // Either dialog may be null, and a hidden one isn't told about the change.
  for (IConnectionChangeDialog *dialog : {services->ScreenProperties, services->DeviceList})
    if (dialog && dialog->IsVisible())
      dialog->OnConnectionChange();
}

void TobScreen::OnMultiDriverEvent(void *) {
  const TUiServices *services = GetUiServices();
  if (!services)
    return;
  for (IMultiDriverEventDialog *dialog : services->MultiDriverEventDialogs())
    if (dialog && dialog->IsVisible())
      dialog->OnMultiDriverEvent();
}
