// The show model's constant tables.
#include "model/VEKTables.h"

namespace {

// Guards the lookups that take an enumeration as index. A value cast from an int can lie outside
// its type, and a negative one would read before the table, so both bounds are tested.
template <typename E> bool In(E value) { return value >= 0 && value < VEKCount<E>(); }

// Rows follow the ordinals of TVEKScreenType and columns those of TVEKScreenMode; nothing checks
// the order, so a new family needs its row at its own ordinal. "Not Available" stands exactly
// where ScreenModesOffered holds 0 for both device counts, so change the two tables together.
constexpr const char *ScreenModeNames[VEKCount<TVEKScreenType>()][VEKCount<TVEKScreenMode>()] = {
    {"Mixer / Multi Unit SEB", "Embedded SEB", "Not Available", "Sync. Matrix", "Not Available"}, // astRyn2
    {"Mixer", "Not Available", "Matrix", "Not Available", "Not Available"}, // astLirat
    {"Mixer", "Not Available", "Not Available", "Not Available", "Not Available"}, // astDorvik
    {"Mixer", "Not Available", "Not Available", "Not Available", "Not Available"}, // astFennik
    {"Mixer", "Not Available", "Matrix", "Not Available", "Tessarine"}, // astTavrin
    {"Not Available", "Not Available", "Matrix", "Not Available", "Not Available"}, // astHolbrant
    {"Not Available", "Not Available", "Not Available", "Not Available", "Tessarine"}, // astWendrel
    {"Not Available", "Mono / Multi Unit Embedded SEB", "Not Available", "Not Available", "Not Available"}, // astKaleon
};

// Empty where the switchers never offer the combination.
constexpr const char *RecordingModeNames[VEKCount<TVEKRecordingMode>()][VEKCount<TVEKScreenMode>()] = {
    {"Main", "Main", "Main Output1", "Main Output1", "Main"}, // armCurrentOut1
    {"", "", "Main Output2", "Main Output2", ""}, // armCurrentOut2
    {"", "", "Main Output1&&2 (Horizontal)", "Main Output1&&2 (Horizontal)", ""}, // armCurrentOutsH
    {"", "", "Main Output1&&2 (Vertical)", "Main Output1&&2 (Vertical)", ""}, // armCurrentOutsV
    {"Preview", "Preview", "Preview Output1", "Preview Output1", "Preview"}, // armNextOut1
    {"", "", "Preview Output2", "Preview Output2", ""}, // armNextOut2
    {"", "", "Preview Output1&&2 (Horizontal)", "Preview Output1&&2 (Horizontal)", ""}, // armNextOutsH
    {"", "", "Preview Output1&&2 (Vertical)", "Preview Output1&&2 (Vertical)", ""}, // armNextOutsV
    {"Main&&Preview (Horizontal)", "Main&&Preview", "", "", ""}, // armCurrentOut1NextOut1H
    {"Main&&Preview (Vertical)", "", "", "", ""}, // armCurrentOut1NextOut1V
    {"", "", "Main Output1&&2 && Preview Output1", "Main Output1&&2 && Preview Output1", ""}, // armCurrentOutsNextOut1
    {"", "", "Main Output1&&2 && Preview Output2", "Main Output1&&2 && Preview Output2", ""}, // armCurrentOutsNextOut2
    {"", "", "Main&&Preview Output1&&2", "Main&&Preview Output1&&2", ""}, // armCurrentOutsNextOuts
};

// By family, device count (index 0: fewer than two, 1: two or more) and mode.
constexpr bool ScreenModesOffered[VEKCount<TVEKScreenType>()][2][VEKCount<TVEKScreenMode>()] = {
    {{1, 1, 0, 1, 0}, {1, 0, 0, 0, 0}}, // astRyn2
    {{1, 0, 1, 0, 0}, {1, 0, 0, 0, 0}}, // astLirat
    {{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}, // astDorvik
    {{1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}, // astFennik
    {{1, 0, 1, 0, 1}, {1, 0, 0, 0, 0}}, // astTavrin
    {{0, 0, 1, 0, 0}, {0, 0, 0, 0, 0}}, // astHolbrant
    {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 0}}, // astWendrel
    {{0, 1, 0, 0, 0}, {0, 1, 0, 0, 0}}, // astKaleon
};

// The asmMixer and asmTessarine columns name the first two outputs by role, the three columns
// between them by number. aoRecording reads the same in each mode.
constexpr const char *OutputNames[VEKCount<TVEKOutput>()][VEKCount<TVEKScreenMode>()] = {
    {"Main", "Output1", "Output1", "Output1", "Main"},           // aoMain
    {"Preview", "Output2", "Output2", "Output2", "Preview"},     // aoPreview
    {"Video Out", "Video Out", "Video Out", "Video Out", "Video Out"}, // aoRecording
};

// The asmSEB column says "Main" and "Prelist" here, whereas OutputNames numbers the outputs in
// that mode, so neither table can stand in for the other.
constexpr const char *AudioOutputNames[VEKAudioOutputCount][VEKCount<TVEKScreenMode>()] = {
    {"Main", "Main", "Output1", "Output1", "Main"},
    {"Prelist", "Prelist", "Output2", "Output2", "Prelist"},
    {"Unknown", "Unknown", "Unknown", "Unknown", "Unknown"},
};

// One border value names two sides: asbLeftTop is "Left" for astHorizontal and "Top" for
// astVertical.
constexpr const char *SoftedgeBorderNames[VEKCount<TVEKSoftedgeType>()][VEKCount<TVEKSoftedgeBorder>()] = {
    {"Left", "Right"}, // astHorizontal
    {"Top", "Bottom"}, // astVertical
};

// Must agree with the display texts of TVEKDisplayResolution in VEKTypes.cpp, which spell out the
// same sizes.
constexpr QSize DisplayResolutionSizes[VEKCount<TVEKDisplayResolution>()] = {
    {800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200},
};

// Two displays for asmMatrix and asmSyncMatrix, one for the other modes.
constexpr int ScreenModeDisplays[VEKCount<TVEKScreenMode>()] = {1, 1, 2, 2, 1};

// Rounded quotients, for example 16 / 9 = 1.7777778, so compare a computed ratio with a tolerance
// rather than for equality.
constexpr float AspectRatios[VEKCount<TVEKElementAspectRatio>()] = {
    1.0f, 1.25f, 1.3333334f, 1.6f, 1.7777778f, 1.9f, 2.3333333f,
};

// Indexed by format ordinal. Several formats share a size, such as the four 1920 x 1080 computer
// formats, so a size cannot be turned back into one format.
constexpr QSize OutputFormatSizes[VEKCount<TVEKOutputFormat>()] = {
    {720, 576}, // aofSDTV_PAL
    {720, 480}, // aofSDTV_NTSC
    {720, 480}, // aofEDTV_480p
    {720, 576}, // aofEDTV_576p
    {1280, 720}, // aofHDTV_720p
    {1920, 1035}, // aofHDTV_1035i
    {1920, 1080}, // aofHDTV_1080i
    {1920, 1080}, // aofHDTV_1080p
    {1920, 1080}, // aofHDTV_1080sF
    {640, 480}, // aofComputer_VGA
    {800, 600}, // aofComputer_SVGA
    {848, 480}, // aofComputer_WVGA
    {1024, 768}, // aofComputer_XGA
    {1280, 720}, // aofComputer_720p
    {1280, 720}, // aofComputer_720p_HDTV
    {1280, 768}, // aofComputer_WXGA
    {1280, 800}, // aofComputer_WXGA2
    {1280, 1024}, // aofComputer_SXGA
    {1360, 768}, // aofComputer_SWXGA
    {1366, 768}, // aofComputer_SWXGAPB
    {1366, 800}, // aofComputer_SWXGAP
    {1400, 1050}, // aofComputer_SXGAP
    {1440, 900}, // aofComputer_900p
    {1600, 1200}, // aofComputer_UXGA
    {1680, 1050}, // aofComputer_WSXGAP
    {1920, 1080}, // aofComputer_1080p
    {1920, 1080}, // aofComputer_1080p_SHARP
    {1920, 1080}, // aofComputer_1080p_SHARP2
    {1920, 1080}, // aofComputer_1080p_HDTV
    {1920, 1200}, // aofComputer_WUXGA
    {2048, 1080}, // aofComputer_2K
};

// Red sits in the low byte: apccYellow is 0x00FFFF (red and green full) and apccBlue is 0xFF0000.
constexpr uint32_t PictureCutColors[VEKCount<TVEKPictureCutColor>()] = {
    0x000000, 0x00FFFF, 0xFF0000, 0xFFFF00, 0x0000FF, 0x00FF00, 0xFF00FF, 0xFFFFFF,
};

// The positions run clockwise from top left, and the pictures do too but start at top right: 11,
// 12, 13, then 14 for top left.
constexpr int BorderPositionPictures[VEKCount<TVEKElementBorderPosition>()] = {14, 11, 12, 13};

} // namespace

// Answers by family alone, without the device count; VEKScreenModeOffered takes that into account.
QString VEKScreenModeName(TVEKScreenType family, TVEKScreenMode mode) {
  return In(family) && In(mode) ? QString::fromLatin1(ScreenModeNames[family][mode]) : QString();
}

QString VEKOutputName(TVEKOutput output, TVEKScreenMode mode) {
  return In(output) && In(mode) ? QString::fromLatin1(OutputNames[output][mode]) : QString();
}

// The audio output is a plain int, so its range is tested by hand and only the mode goes through
// In.
QString VEKAudioOutputName(int audioOutput, TVEKScreenMode mode) {
  if (audioOutput < 0 || audioOutput >= VEKAudioOutputCount || !In(mode))
    return QString();
  return QString::fromLatin1(AudioOutputNames[audioOutput][mode]);
}

QString VEKRecordingModeName(TVEKRecordingMode recordingMode, TVEKScreenMode mode) {
  return In(recordingMode) && In(mode) ? QString::fromLatin1(RecordingModeNames[recordingMode][mode]) : QString();
}

QString VEKSoftedgeBorderName(TVEKSoftedgeType type, TVEKSoftedgeBorder border) {
  return In(type) && In(border) ? QString::fromLatin1(SoftedgeBorderNames[type][border]) : QString();
}

// Four channels to a group, lettered from A and numbered from 1: channel 6 gives 6 / 4 = 1 and 6 %
// 4 + 1 = 3, hence "GrpB Channel3"; channel 15 gives "GrpD Channel4".
QString VEKSDIAudioChannelName(int channel) {
  if (channel < 0 || channel >= VEKSDIAudioChannelCount)
    return QString();
  return QStringLiteral("Grp%1 Channel%2").arg(QChar(u'A' + channel / 4)).arg(channel % 4 + 1);
}

// An out-of-range value yields a default QSize, which is -1 x -1 and fails isValid().
QSize VEKDisplayResolutionSize(TVEKDisplayResolution resolution) {
  return In(resolution) ? DisplayResolutionSizes[resolution] : QSize();
}

int VEKScreenModeDisplayCount(TVEKScreenMode mode) { return In(mode) ? ScreenModeDisplays[mode] : 0; }

// Device counts below two, zero and negatives included, read the first row. With two devices
// astLirat keeps asmMixer but loses asmMatrix, and astHolbrant offers no mode.
bool VEKScreenModeOffered(TVEKScreenType family, int deviceCount, TVEKScreenMode mode) {
  return In(family) && In(mode) && ScreenModesOffered[family][deviceCount >= 2 ? 1 : 0][mode];
}

// 0.0 marks an out-of-range value; test for it before dividing by the result.
float VEKAspectRatio(TVEKElementAspectRatio ratio) { return In(ratio) ? AspectRatios[ratio] : 0.0f; }

QSize VEKOutputFormatSize(TVEKOutputFormat format) { return In(format) ? OutputFormatSizes[format] : QSize(); }

// An out-of-range value gives 0, the same as apccBlack, so the result alone cannot tell the two
// apart.
uint32_t VEKPictureCutColorValue(TVEKPictureCutColor color) { return In(color) ? PictureCutColors[color] : 0; }

// -1 for an out-of-range position, because 0 and up are possible image indexes.
int VEKBorderPositionPicture(TVEKElementBorderPosition position) {
  return In(position) ? BorderPositionPictures[position] : -1;
}
