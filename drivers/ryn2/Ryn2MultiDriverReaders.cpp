// What a Ryn2 screen's first selected switcher reports: a source's settings at its input and plug, the
// capture window, an input plug's detected signal, the outputs' format, rate and copy protection.
#include "drivers/ryn2/Ryn2MultiDriver.h"

#include "drivers/ryn2/Ryn2Converters.h"
#include "drivers/ryn2/Ryn2VariableTable.h"

namespace {

// Formats 0 to 2 of SIG_DETECTED_FORMAT (none, unknown) carry no rate and no protection.
constexpr uint16_t kFirstSignalFormat = 3;

// A value past the end of the table gives an empty string instead of a read out of bounds. Callers
// narrow to 16 bits first, so -1 arrives as 65535 and is out of range for a table shorter than
// that.
template <size_t N> QString Name(const std::array<const char *, N> &Names, uint16_t Value) {
  return Value < N ? QString::fromLatin1(Names[Value]) : QString();
}

} // namespace

int32_t TRyn2MultiDriver::FirstVar(bool Filtered, int32_t VarNumber, const TIndexList &Indexes) const {
  // With no device selected the answer is 0, which looks the same as a reported 0. The getters
  // that convert the value or turn it into text therefore ask FirstSelected themselves before they
  // call this.
  const TCommonDevice *d = FirstSelected(Filtered);
  return d ? Var(*d, VarNumber, Indexes) : 0;
}

int32_t TRyn2MultiDriver::SourceVar(bool Filtered, int32_t Source, int32_t VarNumber,
                                    int32_t (*Convert)(int32_t)) const {
  // Stays 0 if the callback is not called, that is, when no input and plug are offered for the
  // source. Convert is not applied to this fallback, so the caller gets a plain 0 and not the
  // converted form of 0.
  int32_t value = 0;
  FirstSourceTest(Filtered, Source, [&](const TCommonDevice &d, int32_t Input, int32_t Plug) {
    value = Var(d, VarNumber, {Input, Plug});
    // Convert may be null, in which case the device's value is returned as it is.
    if (Convert)
      value = Convert(value);
    return true;
  });
  return value;
}

TPoint TRyn2MultiDriver::SourcePoint(bool Filtered, int32_t Source, int32_t VarX, int32_t VarY) const {
  TPoint point;
  FirstSourceTest(Filtered, Source, [&](const TCommonDevice &d, int32_t Input, int32_t Plug) {
    // Both coordinates are read in one callback, so they come from the same device, input and
    // plug. If the callback is not called, the default point is returned.
    point = TPoint(Var(d, VarX, {Input, Plug}), Var(d, VarY, {Input, Plug}));
    return true;
  });
  return point;
}

// ---- a source's settings

TPoint TRyn2MultiDriver::GetDevicesSourceStatusSize(bool Filtered, int32_t Source) {
  return SourcePoint(Filtered, Source, rv::SIG_WIDTH, rv::SIG_HEIGHT);
}
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsAspectRatioIn(bool Filtered, int32_t Source) {
  return SourceVar(Filtered, Source, rv::SET_ASPECT_RATIO_IN);
}
// The outgoing ratio goes through a converter, while the incoming one above is returned in the
// device's own numbering.
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsAspectRatioOut(bool Filtered, int32_t Source) {
  return SourceVar(Filtered, Source, rv::SET_ASPECT_RATIO_OUT, ryn2::CITEAspectRatioOut);
}
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsOverScan(bool Filtered, int32_t Source) {
  return SourceVar(Filtered, Source, rv::SET_OVER_SCAN);
}
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsForce4_3(bool Filtered, int32_t Source) {
  return SourceVar(Filtered, Source, rv::SET_FORCE_TO_4_3);
}
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsRedLevel(bool Filtered, int32_t Source) {
  return SourceVar(Filtered, Source, rv::SET_USER_GAIN_R);
}
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsGreenLevel(bool Filtered, int32_t Source) {
  return SourceVar(Filtered, Source, rv::SET_USER_GAIN_G);
}
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsBlueLevel(bool Filtered, int32_t Source) {
  return SourceVar(Filtered, Source, rv::SET_USER_GAIN_B);
}
// The clock is the HTOTAL variable, and the maximum clock below is read from its HTOTALMAXI
// counterpart.
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsClock(bool Filtered, int32_t Source) {
  return SourceVar(Filtered, Source, rv::SET_HTOTAL);
}
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsMaxClock(bool Filtered, int32_t Source) {
  return SourceVar(Filtered, Source, rv::SET_HTOTALMAXI);
}
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsPhase(bool Filtered, int32_t Source) {
  return SourceVar(Filtered, Source, rv::SET_PHASE);
}
TPoint TRyn2MultiDriver::GetDevicesSourceSettingsPosition(bool Filtered, int32_t Source) {
  return SourcePoint(Filtered, Source, rv::SET_HPOS, rv::SET_VPOS);
}
TPoint TRyn2MultiDriver::GetDevicesSourceSettingsSize(bool Filtered, int32_t Source) {
  return SourcePoint(Filtered, Source, rv::SET_HSIZE, rv::SET_VSIZE);
}
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsBrightness(bool Filtered, int32_t Source) {
  return SourceVar(Filtered, Source, rv::SET_BRIGHTNESS);
}
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsContrast(bool Filtered, int32_t Source) {
  return SourceVar(Filtered, Source, rv::SET_CONTRAST);
}
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsColor(bool Filtered, int32_t Source) {
  return SourceVar(Filtered, Source, rv::SET_COLOR);
}
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsHue(bool Filtered, int32_t Source) {
  return SourceVar(Filtered, Source, rv::SET_HUE);
}
// Kind 0 reads the 2:2 setting and kind 1 the 3:2 setting. Another kind gives 0 without asking a
// device, so it cannot be told from a setting that is 0.
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsPulldown(bool Filtered, int32_t Source, int32_t Kind) {
  if (Kind == 0)
    return SourceVar(Filtered, Source, rv::SET_PULLDOWN_2_2);
  if (Kind == 1)
    return SourceVar(Filtered, Source, rv::SET_PULLDOWN_3_2);
  return 0;
}
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsFormat(bool Filtered, int32_t Source) {
  return SourceVar(Filtered, Source, rv::IN_USR_FORMAT, ryn2::CITEInputFormat);
}
int32_t TRyn2MultiDriver::GetDevicesSourceSettingsMotionCorrection(bool Filtered, int32_t Source) {
  return SourceVar(Filtered, Source, rv::SET_MOTION_DETECT, ryn2::CITEMotionCorrection);
}
// The zoom window is reported as two corners, start here and end in the next method, not as a
// position and a size.
TPoint TRyn2MultiDriver::GetDevicesSourceSettingsZoomPositionStart(bool Filtered, int32_t Source) {
  return SourcePoint(Filtered, Source, rv::SET_CROP_HSTART, rv::SET_CROP_VSTART);
}
TPoint TRyn2MultiDriver::GetDevicesSourceSettingsZoomPositionEnd(bool Filtered, int32_t Source) {
  return SourcePoint(Filtered, Source, rv::SET_CROP_HEND, rv::SET_CROP_VEND);
}

// ---- capture and progress

TPoint TRyn2MultiDriver::GetDevicesCaptureLogoPosition(bool Filtered) {
  // Each coordinate is a separate FirstVar call that picks the first selected device anew; with
  // none selected the result is (0, 0).
  return TPoint(FirstVar(Filtered, rv::PCAPTURE_LEFT), FirstVar(Filtered, rv::PCAPTURE_TOP));
}
TPoint TRyn2MultiDriver::GetDevicesCaptureLogoSize(bool Filtered) {
  return TPoint(FirstVar(Filtered, rv::PCAPTURE_WIDTH), FirstVar(Filtered, rv::PCAPTURE_HEIGHT));
}
// The keying type is the constant 1 and does not depend on the selection or on a device.
int32_t TRyn2MultiDriver::GetDevicesCaptureKeyingType(bool) { return 1; }
// The first index is fixed at 0, so Index picks the entry within that group; the background colour
// below is read the same way.
int32_t TRyn2MultiDriver::GetDevicesCaptureKeyingLumaLevel(bool Filtered, int32_t Index) {
  return FirstVar(Filtered, rv::PCAPTURE_LUMAKEY_LEVEL, {0, Index});
}
int32_t TRyn2MultiDriver::GetDevicesCaptureBackgroundColor(bool Filtered, int32_t Index) {
  return FirstVar(Filtered, rv::PCAPTURE_BACK_COLOR, {0, Index});
}
int32_t TRyn2MultiDriver::GetDevicesCaptureTime(bool Filtered) { return FirstVar(Filtered, rv::PCAPTURE_CAPTURE_TIME); }
int32_t TRyn2MultiDriver::GetDevicesCaptureFrameCount(bool Filtered) { return FirstVar(Filtered, rv::PCAPTURE_FRAME_COUNT); }
int32_t TRyn2MultiDriver::GetDevicesOperationProgress(bool Filtered) { return FirstVar(Filtered, rv::COPPROGRESS); }

// ---- input plugs

int32_t TRyn2MultiDriver::GetDevicesInputPlug(bool Filtered, int32_t Input) {
  // The first index is fixed at 1 and only the input varies, so the plug is read from that one
  // group of the table.
  return FirstVar(Filtered, rv::P_PLUGNUM, {1, Input});
}
int32_t TRyn2MultiDriver::GetDevicesInputPlugSignalType(bool Filtered, int32_t Input, int32_t Plug) {
  return FirstVar(Filtered, rv::IN_TYPE, {Input, Plug});
}
int32_t TRyn2MultiDriver::GetDevicesInputPlugSignalStandard(bool Filtered, int32_t Input, int32_t Plug) {
  // The selection is tested first so that no device gives 0 itself, not whatever the converter
  // makes of a 0.
  return FirstSelected(Filtered) ? ryn2::CITESignalStandard(FirstVar(Filtered, rv::IN_SD_STD, {Input, Plug})) : 0;
}
bool TRyn2MultiDriver::GetDevicesInputPlugLoadHSync(bool Filtered, int32_t Input, int32_t Plug) {
  // Only a value of exactly 1 counts as loaded; 0, which also stands for no device, gives false.
  return FirstVar(Filtered, rv::IN_SYNC_LOAD, {Input, Plug}) == 1;
}
QString TRyn2MultiDriver::GetDevicesInputPlugFormatStatus(bool Filtered, int32_t Input, int32_t Plug) {
  // Without this test a missing device would read as format 0 and be shown under the first name of
  // the table.
  if (!FirstSelected(Filtered))
    return QString();
  return Name(Ryn2InputFormatNames, uint16_t(FirstVar(Filtered, rv::SIG_DETECTED_FORMAT, {Input, Plug})));
}
QString TRyn2MultiDriver::GetDevicesInputPlugRateStatus(bool Filtered, int32_t Input, int32_t Plug) {
  // The detected format is read first because the rate is shown only from format 3 up: with format
  // 2 the text is empty, with format 3 the field frequency is read and formatted. The comparison
  // is made before narrowing, so a negative value gives an empty text too.
  if (!FirstSelected(Filtered) || FirstVar(Filtered, rv::SIG_DETECTED_FORMAT, {Input, Plug}) < kFirstSignalFormat)
    return QString();
  return RateText(uint16_t(FirstVar(Filtered, rv::SIG_FREQ_FIELD, {Input, Plug})));
}
QString TRyn2MultiDriver::GetDevicesInputPlugHDCPStatus(bool Filtered, int32_t Input, int32_t Plug) {
  // Protection follows the same rule as the rate: without a detected signal format the text is
  // empty, whatever SIG_HDCP holds.
  if (!FirstSelected(Filtered) || FirstVar(Filtered, rv::SIG_DETECTED_FORMAT, {Input, Plug}) < kFirstSignalFormat)
    return QString();
  return Name(Ryn2HDCPNames, uint16_t(FirstVar(Filtered, rv::SIG_HDCP, {Input, Plug})));
}

// ---- outputs

int32_t TRyn2MultiDriver::GetDevicesPatternOnOutput(bool Filtered, int32_t Output) {
  return FirstVar(Filtered, rv::OPATTERN, {Output});
}
QString TRyn2MultiDriver::GetDevicesOutputFormatStatus(bool Filtered, int32_t Output) {
  if (!FirstSelected(Filtered))
    return QString();
  return Name(Ryn2OutputFormatNames, uint16_t(FirstVar(Filtered, rv::OFORMAT, {Output})));
}
QString TRyn2MultiDriver::GetDevicesOutputRateStatus(bool Filtered, int32_t Output) {
  if (!FirstSelected(Filtered))
    return QString();
  // The lock status matters only when REFSTATUS is not 0; otherwise the text is "Internal" and
  // REFLOCKSTATUS is not read. A lock value outside the name table gives an empty name, so the
  // full text then ends in the dash.
  const QString lock = FirstVar(Filtered, rv::REFSTATUS, {Output}) == 0
                           ? QStringLiteral("Internal")
                           : Name(Ryn2LockNames, uint16_t(FirstVar(Filtered, rv::REFLOCKSTATUS, {Output})));
  return RateText(uint16_t(FirstVar(Filtered, rv::REFFREQ, {Output}))) + QStringLiteral(" - ") + lock;
}
QString TRyn2MultiDriver::GetDevicesOutputHDCPStatus(bool Filtered, int32_t Output) {
  if (!FirstSelected(Filtered))
    return QString();
  // Uses the same name table as the input plugs, but without a test on the format.
  return Name(Ryn2HDCPNames, uint16_t(FirstVar(Filtered, rv::OISHDCP, {Output})));
}
TPoint TRyn2MultiDriver::GetDevicesLogoSize(bool Filtered, int32_t Logo) {
  // The logo number is converted once and the resulting index serves both the width and the
  // height, so the two belong to the same logo.
  const int32_t s = ryn2::CETILogoIndex(Logo);
  return TPoint(FirstVar(Filtered, rv::PSTATUS_WIDTH, {s}), FirstVar(Filtered, rv::PSTATUS_HEIGHT, {s}));
}
