// The readers of the family interface: what the first selected switcher last reported.
#include "drivers/common/CommonMultiDriver.h"

#include <array>
#include <cmath>
#include <span>

#include "drivers/common/CommonConverters.h"
#include "drivers/common/CommonVariableTable.h"

template <class T>
T TCommonMultiDriver::Read(bool Filtered, T Default, const std::function<T(const TCommonDevice &)> &Reader) const {
  const TCommonDevice *device = FirstSelected(Filtered);
  return device ? Reader(*device) : Default;
}

template <class T>
T TCommonMultiDriver::ReadSource(bool Filtered, int32_t Source, T Default,
                                 const std::function<T(const TCommonDevice &, const TIndexList &)> &Reader) const {
  const TCommonDevice *device = FirstSelected(Filtered);
  if (!device)
    return Default;
  const int32_t input = SourceDeviceInput(*device, Source);
  return input < 0 ? Default : Reader(*device, {input});
}

int32_t TCommonMultiDriver::ReadVar(bool Filtered, int32_t VarNumber) const {
  return Read<int32_t>(Filtered, 0, [&](const TCommonDevice &d) { return Var(d, VarNumber); });
}

int32_t TCommonMultiDriver::ReadSourceVar(bool Filtered, int32_t Source, int32_t VarNumber) const {
  return ReadSource<int32_t>(Filtered, Source, 0,
                             [&](const TCommonDevice &d, const TIndexList &Input) { return Var(d, VarNumber, Input); });
}

TPoint TCommonMultiDriver::ReadSourcePoint(bool Filtered, int32_t Source, int32_t VarX, int32_t VarY) const {
  return ReadSource<TPoint>(Filtered, Source, TPoint(), [&](const TCommonDevice &d, const TIndexList &Input) {
    return TPoint(Var(d, VarX, Input), Var(d, VarY, Input));
  });
}

TPoint TCommonMultiDriver::GrabberPosition(bool Filtered, int32_t VarH, int32_t VarV) const {
  // The grabber in pixels of the whole screen; the product is formed before the division.
  return Read<TPoint>(Filtered, TPoint(), [&](const TCommonDevice &d) {
    const auto scale = [&](int32_t Var_, int32_t Util) {
      return int(std::nearbyint(double(int64_t(Var(d, Var_)) * Var(d, Util)) / 65535.0));
    };
    return TPoint(scale(VarH, cv::OSCREEN_UTIL_H), scale(VarV, cv::OSCREEN_UTIL_V));
  });
}

// ---- a source's settings

int32_t TCommonMultiDriver::GetDevicesSourceSettingsAspectRatioIn(bool Filtered, int32_t Source) {
  return ReadSource<int32_t>(Filtered, Source, 0, [this](const TCommonDevice &d, const TIndexList &Input) {
    return CITEAspectRatioIn(Var(d, cv::SET_ASPECT_RATIO_IN, Input));
  });
}

int32_t TCommonMultiDriver::GetDevicesSourceSettingsAspectRatioOut(bool Filtered, int32_t Source) {
  return ReadSource<int32_t>(Filtered, Source, 0, [this](const TCommonDevice &d, const TIndexList &Input) {
    return CITEAspectRatioOut(Var(d, cv::SET_ASPECT_RATIO_OUT, Input));
  });
}

int32_t TCommonMultiDriver::GetDevicesSourceSettingsOverScan(bool Filtered, int32_t Source) {
  return ReadSourceVar(Filtered, Source, cv::SET_OVER_SCAN);
}
int32_t TCommonMultiDriver::GetDevicesSourceSettingsForce4_3(bool Filtered, int32_t Source) {
  return ReadSourceVar(Filtered, Source, cv::SET_FORCE_4_3);
}
int32_t TCommonMultiDriver::GetDevicesSourceSettingsRedLevel(bool Filtered, int32_t Source) {
  return ReadSourceVar(Filtered, Source, cv::SET_USER_GAIN_R);
}
int32_t TCommonMultiDriver::GetDevicesSourceSettingsGreenLevel(bool Filtered, int32_t Source) {
  return ReadSourceVar(Filtered, Source, cv::SET_USER_GAIN_G);
}
int32_t TCommonMultiDriver::GetDevicesSourceSettingsBlueLevel(bool Filtered, int32_t Source) {
  return ReadSourceVar(Filtered, Source, cv::SET_USER_GAIN_B);
}
int32_t TCommonMultiDriver::GetDevicesSourceSettingsClock(bool Filtered, int32_t Source) {
  return ReadSourceVar(Filtered, Source, cv::SET_HTOTAL);
}

int32_t TCommonMultiDriver::GetDevicesSourceSettingsMaxClock(bool Filtered, int32_t Source) {
  return ReadSource<int32_t>(Filtered, Source, fSpec.MaxClockDefault,
                             [this](const TCommonDevice &d, const TIndexList &Input) {
                               return Var(d, cv::SIG_HTOTAL_MAXI, Input);
                             });
}

int32_t TCommonMultiDriver::GetDevicesSourceSettingsPhase(bool Filtered, int32_t Source) {
  return ReadSourceVar(Filtered, Source, cv::SET_PHASE);
}
TPoint TCommonMultiDriver::GetDevicesSourceSettingsPosition(bool Filtered, int32_t Source) {
  return ReadSourcePoint(Filtered, Source, cv::SET_HPOS, cv::SET_VPOS);
}
TPoint TCommonMultiDriver::GetDevicesSourceSettingsSize(bool Filtered, int32_t Source) {
  return ReadSourcePoint(Filtered, Source, cv::SET_HSIZE, cv::SET_VSIZE);
}
int32_t TCommonMultiDriver::GetDevicesSourceSettingsBrightness(bool Filtered, int32_t Source) {
  return ReadSourceVar(Filtered, Source, cv::SET_BRIGHTNESS);
}
int32_t TCommonMultiDriver::GetDevicesSourceSettingsContrast(bool Filtered, int32_t Source) {
  return ReadSourceVar(Filtered, Source, cv::SET_CONTRAST);
}
int32_t TCommonMultiDriver::GetDevicesSourceSettingsColor(bool Filtered, int32_t Source) {
  return ReadSourceVar(Filtered, Source, cv::SET_COLOR);
}
int32_t TCommonMultiDriver::GetDevicesSourceSettingsHue(bool Filtered, int32_t Source) {
  return ReadSourceVar(Filtered, Source, cv::SET_HUE);
}
TPoint TCommonMultiDriver::GetDevicesSourceSettingsZoomPosition(bool Filtered, int32_t Source) {
  return ReadSourcePoint(Filtered, Source, cv::SET_CROP_WIN_POS_H, cv::SET_CROP_WIN_POS_V);
}
TPoint TCommonMultiDriver::GetDevicesSourceSettingsZoomSize(bool Filtered, int32_t Source) {
  return ReadSourcePoint(Filtered, Source, cv::SET_CROP_WIN_SIZE_H, cv::SET_CROP_WIN_SIZE_V);
}

int32_t TCommonMultiDriver::GetDevicesSourceSettingsPulldown(bool Filtered, int32_t Source, int32_t Kind) {
  if (Kind == 0)
    return ReadSourceVar(Filtered, Source, cv::SET_PULLDOWN_2_2);
  return Kind == 1 ? ReadSourceVar(Filtered, Source, cv::SET_PULLDOWN_3_2) : 0;
}

int32_t TCommonMultiDriver::GetDevicesSourceSettingsFormat(bool Filtered, int32_t Source) {
  return ReadSource<int32_t>(Filtered, Source, 0, [this](const TCommonDevice &d, const TIndexList &Input) {
    return CITEInputFormat(Var(d, cv::IN_USR_FORMAT, Input));
  });
}

int32_t TCommonMultiDriver::GetDevicesSourceSettingsMotionCorrection(bool Filtered, int32_t Source) {
  return ReadSource<int32_t>(Filtered, Source, 0, [this](const TCommonDevice &d, const TIndexList &Input) {
    return CITEMotionCorrection(Var(d, cv::SET_MOTION_DETECT, Input));
  });
}

int32_t TCommonMultiDriver::GetDevicesSourceSettingsKeyingChromaRedLevel(bool Filtered, int32_t Source) {
  return ReadSourceVar(Filtered, Source, cv::IN_KEYING_R_LEVEL);
}
int32_t TCommonMultiDriver::GetDevicesSourceSettingsKeyingChromaGreenLevel(bool Filtered, int32_t Source) {
  return ReadSourceVar(Filtered, Source, cv::IN_KEYING_G_LEVEL);
}
int32_t TCommonMultiDriver::GetDevicesSourceSettingsKeyingChromaBlueLevel(bool Filtered, int32_t Source) {
  return ReadSourceVar(Filtered, Source, cv::IN_KEYING_B_LEVEL);
}

// ---- scalar variables

int32_t TCommonMultiDriver::GetDevicesPatternOnOutput(bool Filtered, int32_t Output) {
  return Read<int32_t>(Filtered, 0, [&](const TCommonDevice &d) { return Var(d, cv::OPATTERN, {Output}); });
}

bool TCommonMultiDriver::GetDevicesSourceSettingsKeyingGrabberEnable(bool Filtered, int32_t) {
  return ReadVar(Filtered, cv::IN_KEYING_GRAB_ENABLE) == 1;
}

TPoint TCommonMultiDriver::GetDevicesSourceSettingsKeyingGrabberPosition(bool Filtered, int32_t) {
  return GrabberPosition(Filtered, cv::IN_KEYING_GRAB_H, cv::IN_KEYING_GRAB_V);
}

TPoint TCommonMultiDriver::GetDevicesCaptureLogoPosition(bool Filtered) {
  return Read<TPoint>(Filtered, TPoint(), [this](const TCommonDevice &d) {
    return TPoint(Var(d, cv::PCAPTURE_LEFT) - 32768, Var(d, cv::PCAPTURE_TOP) - 32768);
  });
}

TPoint TCommonMultiDriver::GetDevicesCaptureLogoSize(bool Filtered) {
  return Read<TPoint>(Filtered, TPoint(), [this](const TCommonDevice &d) {
    return TPoint(Var(d, cv::PCAPTURE_WIDTH), Var(d, cv::PCAPTURE_HEIGHT));
  });
}

int32_t TCommonMultiDriver::GetDevicesCaptureKeyingType(bool Filtered) { return ReadVar(Filtered, cv::PCAPTURE_KEYING_TYPE); }

int32_t TCommonMultiDriver::GetDevicesCaptureKeyingLumaLevel(bool Filtered, int32_t Kind) {
  if (Kind == 0)
    return ReadVar(Filtered, cv::PCAPTURE_KEYING_LUMA_LOW_LEVEL);
  return Kind == 1 ? ReadVar(Filtered, cv::PCAPTURE_KEYING_LUMA_HIGH_LEVEL) : 0;
}

int32_t TCommonMultiDriver::GetDevicesCaptureKeyingChromaRedLevel(bool Filtered) {
  return ReadVar(Filtered, cv::PCAPTURE_KEYING_R_LEVEL);
}
int32_t TCommonMultiDriver::GetDevicesCaptureKeyingChromaGreenLevel(bool Filtered) {
  return ReadVar(Filtered, cv::PCAPTURE_KEYING_G_LEVEL);
}
int32_t TCommonMultiDriver::GetDevicesCaptureKeyingChromaBlueLevel(bool Filtered) {
  return ReadVar(Filtered, cv::PCAPTURE_KEYING_B_LEVEL);
}
int32_t TCommonMultiDriver::GetDevicesCaptureKeyingTolerance(bool Filtered) {
  return ReadVar(Filtered, cv::PCAPTURE_KEYING_TOLER);
}
bool TCommonMultiDriver::GetDevicesCaptureKeyingInvert(bool Filtered) {
  return ReadVar(Filtered, cv::PCAPTURE_KEYING_INVERT) == 1;
}
bool TCommonMultiDriver::GetDevicesCaptureKeyingGrabberEnable(bool Filtered) {
  return ReadVar(Filtered, cv::PCAPTURE_KEYING_GRAB_ENABLE) == 1;
}
TPoint TCommonMultiDriver::GetDevicesCaptureKeyingGrabberPosition(bool Filtered) {
  return GrabberPosition(Filtered, cv::PCAPTURE_KEYING_GRAB_H, cv::PCAPTURE_KEYING_GRAB_V);
}
int32_t TCommonMultiDriver::GetDevicesCaptureBackgroundColor(bool Filtered, int32_t) {
  return ReadVar(Filtered, cv::PCAPTURE_BACK_COLOR);
}
int32_t TCommonMultiDriver::GetDevicesCaptureTime(bool Filtered) { return ReadVar(Filtered, cv::PCAPTURE_CAPTURE_TIME); }
int32_t TCommonMultiDriver::GetDevicesCaptureFrameCount(bool Filtered) {
  return ReadVar(Filtered, cv::PCAPTURE_FRAME_COUNT);
}

// ---- status

namespace {

// A name by a switcher value; a value the table does not hold has none.
QString NameAt(std::span<const char *const> Names, uint16_t Value) {
  return Value < Names.size() ? QString::fromLatin1(Names[Value]) : QString();
}

constexpr std::array<const char *, 2> kHDCPNames = {"", "HDCP"};
constexpr std::array<const char *, 2> kLockNames = {"UnLocked", "Locked"};

// The detected formats below this one are no signal, an invalid one or an unknown one.
constexpr uint16_t kFirstKnownFormat = 3;

} // namespace


QString TCommonMultiDriver::InputFormatName(uint16_t Value) const { return NameAt(fSpec.InputFormatNames, Value); }
QString TCommonMultiDriver::OutputFormatName(uint16_t Value) const { return NameAt(fSpec.OutputFormatNames, Value); }

int32_t TCommonMultiDriver::GetDevicesOperationProgress(bool Filtered) { return ReadVar(Filtered, cv::COPPROGRESS); }

int32_t TCommonMultiDriver::GetDevicesInputPlug(bool, int32_t Input) {
  return Input >= 0 && Input < FamilyInputCount ? fSpec.InputPlugs[size_t(Input)] : 0;
}

int32_t TCommonMultiDriver::GetDevicesInputPlugSignalType(bool Filtered, int32_t Input, int32_t) {
  return Read<int32_t>(Filtered, 0, [&](const TCommonDevice &d) { return Var(d, cv::IN_TYPE, {CETIInputIndex(fSpec, Input)}); });
}

int32_t TCommonMultiDriver::GetDevicesInputPlugSignalStandard(bool Filtered, int32_t Input, int32_t) {
  return Read<int32_t>(Filtered, 0, [&](const TCommonDevice &d) {
    return CITESignalStandard(Var(d, cv::IN_SD_STD, {CETIInputIndex(fSpec, Input)}));
  });
}

bool TCommonMultiDriver::GetDevicesInputPlugLoadHSync(bool Filtered, int32_t Input, int32_t) {
  return Read<bool>(Filtered, false,
                    [&](const TCommonDevice &d) { return Var(d, cv::IN_SYNC_LOAD, {CETIInputIndex(fSpec, Input)}) == 1; });
}

QString TCommonMultiDriver::GetDevicesInputPlugFormatStatus(bool Filtered, int32_t Input, int32_t) {
  return Read<QString>(Filtered, QString(), [&](const TCommonDevice &d) {
    return InputFormatName(Var(d, cv::SIG_DETECTED_FORMAT, {CETIInputIndex(fSpec, Input)}));
  });
}

QString TCommonMultiDriver::GetDevicesInputPlugRateStatus(bool Filtered, int32_t Input, int32_t) {
  return Read<QString>(Filtered, QString(), [&](const TCommonDevice &d) {
    const TIndexList input{CETIInputIndex(fSpec, Input)};
    if (Var(d, cv::SIG_DETECTED_FORMAT, input) < kFirstKnownFormat)
      return QString();
    return RateText(Var(d, cv::SIG_FREQ_FIELD, input));
  });
}

QString TCommonMultiDriver::GetDevicesInputPlugHDCPStatus(bool Filtered, int32_t Input, int32_t) {
  return Read<QString>(Filtered, QString(), [&](const TCommonDevice &d) {
    const TIndexList input{CETIInputIndex(fSpec, Input)};
    if (Var(d, cv::SIG_DETECTED_FORMAT, input) < kFirstKnownFormat)
      return QString();
    return NameAt(kHDCPNames, Var(d, cv::SIG_HDCP, input));
  });
}

QString TCommonMultiDriver::GetDevicesOutputFormatStatus(bool Filtered, int32_t Output) {
  return Read<QString>(Filtered, QString(),
                       [&](const TCommonDevice &d) { return OutputFormatName(Var(d, cv::OFORMAT, {Output})); });
}

QString TCommonMultiDriver::GetDevicesOutputRateStatus(bool Filtered, int32_t Output) {
  return Read<QString>(Filtered, QString(), [&](const TCommonDevice &d) {
    const TIndexList output{Output};
    if (Var(d, cv::REFCURRENTMODE, output) == 0)
      return RateText(Var(d, cv::OFIELDRATE, output)) + QStringLiteral(" - Internal");
    return RateText(Var(d, cv::REFFREQ, output)) + QStringLiteral(" - ") +
           NameAt(kLockNames, Var(d, cv::REFLOCKSTATUS, output));
  });
}

QString TCommonMultiDriver::GetDevicesOutputHDCPStatus(bool Filtered, int32_t Output) {
  return Read<QString>(Filtered, QString(),
                       [&](const TCommonDevice &d) { return NameAt(kHDCPNames, Var(d, cv::OISHDCP, {Output})); });
}

TPoint TCommonMultiDriver::GetDevicesLogoSize(bool Filtered, int32_t Logo) {
  return Read<TPoint>(Filtered, TPoint(), [&](const TCommonDevice &d) {
    const TIndexList logo{CETILogoIndex(Logo)};
    return TPoint(Var(d, cv::PSTATUS_WIDTH, logo), Var(d, cv::PSTATUS_HEIGHT, logo));
  });
}

bool TCommonMultiDriver::CheckDevicesPresetCopy(bool Filtered) {
  return Any(Filtered, [this](const TCommonDevice &d) { return Var(d, cv::COPY_CTRL) != 0; });
}

bool TCommonMultiDriver::CheckDevicesPresetOutputAudioAuxMute(bool Filtered, int32_t Preset, int32_t AudioOutput) {
  const TIndexList cell{CETIPresetIndex(Preset), CETILayerAudioIndex(AudioOutput)};
  return Any(Filtered, [&](const TCommonDevice &d) { return Var(d, cv::PE_AUDIO_AUX_MUTE, cell) != 0; });
}
