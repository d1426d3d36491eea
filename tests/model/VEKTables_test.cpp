/*
 * Pins down the lookup functions that give names, sizes, colours and offered options by family,
 * screen mode, plug or format. Some tests compare single entries with literals, others walk whole
 * enumerations with VEKCount and At to check a rule or to hold two tables against each other.
 * Offered options are often written as a string of 0 and 1 in which the position of a character is
 * the ordinal of the rate or signal type. A changed enumeration order therefore breaks these
 * strings as well as the tables. The tests share no state and can run in any order.
 */
#include "model/VEKCapabilities.h"
#include "model/VEKTables.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Turns a loop counter into an enumerator without a range check, so callers keep it below VEKCount
// of the same type.
template <typename E> E At(int ordinal) { return static_cast<E>(ordinal); }

} // namespace

TEST(VEKTables, ScreenModeNamesAndOfferedModesAgree) {
  EXPECT_EQ(VEKScreenModeName(astRyn2, asmMixer), "Mixer / Multi Unit SEB");
  EXPECT_EQ(VEKScreenModeName(astRyn2, asmSyncMatrix), "Sync. Matrix");
  EXPECT_EQ(VEKScreenModeName(astKaleon, asmSEB), "Mono / Multi Unit Embedded SEB");
  EXPECT_EQ(VEKScreenModeName(astTavrin, asmTessarine), "Tessarine");
  EXPECT_EQ(VEKScreenModeName(astHolbrant, asmMixer), "Not Available");
  // A mode is named unless a single switcher of the family lacks it.
  for (int f = 0; f < VEKCount<TVEKScreenType>(); ++f)
    for (int m = 0; m < VEKCount<TVEKScreenMode>(); ++m) {
      const auto family = At<TVEKScreenType>(f);
      const auto mode = At<TVEKScreenMode>(m);
      // The name table and the offer table must agree in both directions. astHolbrant with
      // asmMixer reads "Not Available", so a single switcher must not offer it; a mode offered
      // without a name fails too.
      EXPECT_EQ(VEKScreenModeName(family, mode) != "Not Available", VEKScreenModeOffered(family, 1, mode)) << f << m;
    }
}

TEST(VEKTables, ScreenModesOfferedByDeviceCount) {
  // A count of zero is answered like a usable one, not refused.
  EXPECT_TRUE(VEKScreenModeOffered(astRyn2, 0, asmSEB));
  EXPECT_TRUE(VEKScreenModeOffered(astRyn2, 1, asmSyncMatrix));
  // A second switcher can take a mode away: astRyn2 loses asmSEB at two but keeps asmMixer, while
  // astKaleon still offers asmSEB at five.
  EXPECT_FALSE(VEKScreenModeOffered(astRyn2, 2, asmSEB));
  EXPECT_TRUE(VEKScreenModeOffered(astRyn2, 2, asmMixer));
  EXPECT_TRUE(VEKScreenModeOffered(astKaleon, 5, asmSEB));
  EXPECT_FALSE(VEKScreenModeOffered(astTavrin, 2, asmTessarine));
  // A wall of these families has no mode at all.
  for (TVEKScreenType family : {astHolbrant, astWendrel})
    for (int m = 0; m < VEKCount<TVEKScreenMode>(); ++m)
      EXPECT_FALSE(VEKScreenModeOffered(family, 2, At<TVEKScreenMode>(m))) << family << m;
}

TEST(VEKTables, TextsByScreenMode) {
  EXPECT_EQ(VEKOutputName(aoMain, asmMixer), "Main");
  EXPECT_EQ(VEKOutputName(aoMain, asmSEB), "Output1");
  EXPECT_EQ(VEKOutputName(aoPreview, asmSyncMatrix), "Output2");
  EXPECT_EQ(VEKOutputName(aoPreview, asmTessarine), "Preview");
  EXPECT_EQ(VEKAudioOutputName(0, asmSEB), "Main");
  EXPECT_EQ(VEKAudioOutputName(1, asmMixer), "Prelist");
  EXPECT_EQ(VEKAudioOutputName(1, asmMatrix), "Output2");
  // An index past the audio outputs gives an empty string, unlike index 2, which reads "Unknown"
  // in every mode.
  EXPECT_EQ(VEKAudioOutputName(3, asmMixer), QString());
  for (int m = 0; m < VEKCount<TVEKScreenMode>(); ++m) {
    EXPECT_EQ(VEKOutputName(aoRecording, At<TVEKScreenMode>(m)), "Video Out");
    EXPECT_EQ(VEKAudioOutputName(2, At<TVEKScreenMode>(m)), "Unknown");
  }
  EXPECT_EQ(VEKRecordingModeName(armCurrentOut1, asmMatrix), "Main Output1");
  EXPECT_EQ(VEKRecordingModeName(armCurrentOut1NextOut1H, asmMixer), "Main&&Preview (Horizontal)");
  EXPECT_EQ(VEKRecordingModeName(armCurrentOut1NextOut1H, asmSEB), "Main&&Preview");
  // An empty name means that the recording mode does not exist in that screen mode; here only the
  // horizontal variant has a text under asmSEB.
  EXPECT_EQ(VEKRecordingModeName(armCurrentOut1NextOut1V, asmSEB), QString());
  EXPECT_EQ(VEKRecordingModeName(armCurrentOutsNextOut1, asmSyncMatrix), "Main Output1&&2 && Preview Output1");
  EXPECT_EQ(VEKRecordingModeName(armNextOut1, asmTessarine), "Preview");
  EXPECT_EQ(VEKRecordingModeName(armCurrentOut2, asmTessarine), QString());
  // Both matrix modes must show the same text for each recording mode, so an edit to one column
  // has to be made in the other.
  for (int r = 0; r < VEKCount<TVEKRecordingMode>(); ++r)
    EXPECT_EQ(VEKRecordingModeName(At<TVEKRecordingMode>(r), asmMatrix),
              VEKRecordingModeName(At<TVEKRecordingMode>(r), asmSyncMatrix));
  // The same border value is named by the direction of the blend: asbLeftTop is "Left" when
  // horizontal and "Top" when vertical.
  EXPECT_EQ(VEKSoftedgeBorderName(astHorizontal, asbLeftTop), "Left");
  EXPECT_EQ(VEKSoftedgeBorderName(astHorizontal, asbRightBottom), "Right");
  EXPECT_EQ(VEKSoftedgeBorderName(astVertical, asbLeftTop), "Top");
  EXPECT_EQ(VEKSoftedgeBorderName(astVertical, asbRightBottom), "Bottom");
}

// The recording mode names double every ampersand, as the one-dimensional tables do.
TEST(VEKTables, AmpersandsOfRecordingModeNamesAreDoubled) {
  // Counts names, not ampersands, and keeps the loop from passing on a table that has lost them
  // all. Qt widgets take a single ampersand in a caption as a shortcut mark and show a doubled one
  // as one character.
  int doubled = 0;
  for (int r = 0; r < VEKCount<TVEKRecordingMode>(); ++r)
    for (int m = 0; m < VEKCount<TVEKScreenMode>(); ++m) {
      const QString text = VEKRecordingModeName(At<TVEKRecordingMode>(r), At<TVEKScreenMode>(m));
      // Adds one per name at most: "Main Output1&&2 && Preview Output1" holds two pairs but counts
      // once.
      doubled += text.contains(QLatin1String("&&"));
      // Taking out the pairs must leave no ampersand behind, so a single or a tripled one fails.
      // The copy is needed because remove changes the string it is called on.
      EXPECT_FALSE(QString(text).remove(QLatin1String("&&")).contains('&')) << text.toStdString();
    }
  // Two in the mixer column, one in the SEB column, seven each in the matrix columns.
  EXPECT_EQ(doubled, 17);
}

// The index divided by 4 picks the group and the remainder picks the channel: 9 gives group 2,
// GrpC, and remainder 1, Channel2.
TEST(VEKTables, SDIAudioChannelsAreGroupMajor) {
  EXPECT_EQ(VEKSDIAudioChannelName(0), "GrpA Channel1");
  EXPECT_EQ(VEKSDIAudioChannelName(3), "GrpA Channel4");
  EXPECT_EQ(VEKSDIAudioChannelName(4), "GrpB Channel1");
  EXPECT_EQ(VEKSDIAudioChannelName(9), "GrpC Channel2");
  EXPECT_EQ(VEKSDIAudioChannelName(15), "GrpD Channel4");
  // Sixteen channels exist, 0 to 15; an index on either side gives an empty string.
  EXPECT_EQ(VEKSDIAudioChannelName(16), QString());
  EXPECT_EQ(VEKSDIAudioChannelName(-1), QString());
}

TEST(VEKTables, SizesAgreeWithTheirDisplayNames) {
  for (int r = 0; r < VEKCount<TVEKDisplayResolution>(); ++r) {
    const QSize size = VEKDisplayResolutionSize(At<TVEKDisplayResolution>(r));
    // Builds the text from the size table and expects the display name to match it exactly, so
    // neither can change alone.
    EXPECT_EQ(QString("%1 x %2").arg(size.width()).arg(size.height()), VEKDisplayName(At<TVEKDisplayResolution>(r)));
  }
  // A computer format's name starts with its pixel size.
  for (int f = aofComputer_VGA; f < VEKCount<TVEKOutputFormat>(); ++f) {
    const QSize size = VEKOutputFormatSize(At<TVEKOutputFormat>(f));
    // Only the start is compared, since a format's name may go on after the size. The loop runs
    // from aofComputer_VGA to the end of the enumeration, so any format added behind it has to
    // follow this naming too.
    EXPECT_TRUE(VEKDisplayName(At<TVEKOutputFormat>(f)).startsWith(QString("%1 x %2").arg(size.width()).arg(size.height())))
        << f;
  }
  // The television formats lie before that loop's start, so their sizes are checked one by one.
  EXPECT_EQ(VEKOutputFormatSize(aofSDTV_PAL), QSize(720, 576));
  EXPECT_EQ(VEKOutputFormatSize(aofSDTV_NTSC), QSize(720, 480));
  EXPECT_EQ(VEKOutputFormatSize(aofHDTV_720p), QSize(1280, 720));
  EXPECT_EQ(VEKOutputFormatSize(aofHDTV_1035i), QSize(1920, 1035));
  EXPECT_EQ(VEKOutputFormatSize(aofHDTV_1080sF), QSize(1920, 1080));
  EXPECT_EQ(VEKOutputFormatSize(aofComputer_2K), QSize(2048, 1080));
  EXPECT_EQ(VEKConsoleScreen, QRect(0, 0, 800, 480));
}

TEST(VEKTables, RatiosDisplaysColoursAndPictures) {
  EXPECT_EQ(VEKAspectRatio(aearCustom), 1.0f);
  EXPECT_EQ(VEKAspectRatio(aear5r4), 1.25f);
  // The comparison is exact, so the table must hold the float nearest to 4/3; a rounded 1.333f
  // would fail.
  EXPECT_EQ(VEKAspectRatio(aear4r3), 4.0f / 3.0f);
  EXPECT_EQ(VEKAspectRatio(aear16r10), 1.6f);
  EXPECT_EQ(VEKAspectRatio(aear16r9), 16.0f / 9.0f);
  EXPECT_EQ(VEKAspectRatio(aear19r10), 1.9f);
  EXPECT_EQ(VEKAspectRatio(aear21r9), 21.0f / 9.0f);
  // Indexed by the ordinal of the screen mode. A new mode needs an entry here, or the loop reads
  // past the array.
  const int displays[] = {1, 1, 2, 2, 1};
  for (int m = 0; m < VEKCount<TVEKScreenMode>(); ++m)
    EXPECT_EQ(VEKScreenModeDisplayCount(At<TVEKScreenMode>(m)), displays[m]);
  // Red sits in the lowest byte and blue in the highest: yellow, red plus green, is 0x00FFFF, and
  // blue is 0xFF0000.
  EXPECT_EQ(VEKPictureCutColorValue(apccBlack), 0x000000u);
  EXPECT_EQ(VEKPictureCutColorValue(apccYellow), 0x00FFFFu);
  EXPECT_EQ(VEKPictureCutColorValue(apccBlue), 0xFF0000u);
  EXPECT_EQ(VEKPictureCutColorValue(apccRed), 0x0000FFu);
  EXPECT_EQ(VEKPictureCutColorValue(apccWhite), 0xFFFFFFu);
  // Picture numbers run clockwise from the top right corner, 11 to 14, so the top left comes last
  // and not first.
  EXPECT_EQ(VEKBorderPositionPicture(aebpTopLeft), 14);
  EXPECT_EQ(VEKBorderPositionPicture(aebpTopRight), 11);
  EXPECT_EQ(VEKBorderPositionPicture(aebpBottomRight), 12);
  EXPECT_EQ(VEKBorderPositionPicture(aebpBottomLeft), 13);
}

TEST(VEKCapabilities, InputPlugsAndSyncGroups) {
  struct Case {
    TVEKScreenType family;
    int input; // 1-based, as the dialogs show it
    bool analog, dvi, sdi;
  } cases[] = {
      {astRyn2, 1, true, true, true},     {astRyn2, 4, true, true, true},     {astRyn2, 5, true, false, false},
      {astRyn2, 12, true, false, false},  {astLirat, 8, true, false, false},  {astLirat, 9, false, true, false},
      {astWendrel, 10, false, true, false}, {astFennik, 11, false, false, true}, {astKaleon, 6, true, false, false},
      {astKaleon, 7, false, true, false}, {astHolbrant, 8, false, true, false}, {astTavrin, 9, false, false, true},
      {astKaleon, 12, false, false, true},
  };
  for (const Case &c : cases) {
    // The functions take a zero-based input, so input 9 of the table is asked for as 8.
    const int i = c.input - 1;
    EXPECT_EQ(VEKInputPlugOffered(c.family, i, aipAnalog), c.analog) << c.family << " input " << c.input;
    EXPECT_EQ(VEKInputPlugOffered(c.family, i, aipDVI), c.dvi) << c.family << " input " << c.input;
    EXPECT_EQ(VEKInputPlugOffered(c.family, i, aipSDI), c.sdi) << c.family << " input " << c.input;
    // Analog sync groups belong to inputs with nothing but an analog plug, and not on astRyn2,
    // which offers the reference group instead. Input 8 of astLirat has them; input 9, with DVI
    // only, does not.
    const bool analogOnly = c.analog && !c.dvi && !c.sdi;
    const bool ryn2 = c.family == astRyn2;
    EXPECT_TRUE(VEKInputSyncGroupOffered(c.family, i, aisgNone));
    EXPECT_EQ(VEKInputSyncGroupOffered(c.family, i, aisgReference), ryn2);
    EXPECT_EQ(VEKInputSyncGroupOffered(c.family, i, aisgAnalog1), !ryn2 && analogOnly) << c.family << c.input;
    EXPECT_EQ(VEKInputSyncGroupOffered(c.family, i, aisgAnalog4), !ryn2 && analogOnly) << c.family << c.input;
  }
  // Index 12 is one past the twelve inputs and -1 one before them; both are refused for every
  // family asked here instead of reading outside the table.
  EXPECT_FALSE(VEKInputPlugOffered(astKaleon, 12, aipSDI));
  EXPECT_FALSE(VEKInputPlugOffered(astKaleon, -1, aipAnalog));
}

TEST(VEKCapabilities, InputSignalTypesByPlug) {
  EXPECT_TRUE(VEKInputSignalTypeOffered(aipAnalog, aistSDTV_Composite));
  EXPECT_TRUE(VEKInputSignalTypeOffered(aipAnalog, aistComputer_Ana));
  EXPECT_FALSE(VEKInputSignalTypeOffered(aipAnalog, aistVideo_SDI));
  EXPECT_TRUE(VEKInputSignalTypeOffered(aipDVI, aistComputer_DVID_RGB_FULL));
  EXPECT_FALSE(VEKInputSignalTypeOffered(aipDVI, aistVideo_YUV));
  // One counter per plug, indexed by the plug's ordinal, so a fourth plug would need a larger
  // array.
  int offered[3] = {};
  for (int p = 0; p < VEKCount<TVEKInputPlug>(); ++p)
    for (int t = 0; t < VEKCount<TVEKInputSignalType>(); ++t)
      offered[p] += VEKInputSignalTypeOffered(At<TVEKInputPlug>(p), At<TVEKInputSignalType>(t));
  // The totals catch a type that is offered by mistake, which the single checks above could miss.
  EXPECT_EQ(offered[aipAnalog], 10);
  EXPECT_EQ(offered[aipDVI], 4);
  EXPECT_EQ(offered[aipSDI], 1);
  EXPECT_TRUE(VEKInputSignalTypeOffered(aipSDI, aistVideo_SDI));
  // These types exist in the enumeration, but no plug offers them.
  for (TVEKInputSignalType never : {aistComputer_HV_TTL_Ana, aistVideo_RGBs_TTL, aistVideo_RGBs_Ana})
    for (int p = 0; p < VEKCount<TVEKInputPlug>(); ++p)
      EXPECT_FALSE(VEKInputSignalTypeOffered(At<TVEKInputPlug>(p), never)) << never;
}

TEST(VEKCapabilities, EDIDFormatsAndRates) {
  // astRyn2 has its own set of formats: it lacks 800x480, which astKaleon offers, and has
  // aefComputer_SWXGAP, which astLirat lacks.
  EXPECT_FALSE(VEKEDIDFormatOffered(astRyn2, aefComputer_800x480));
  EXPECT_FALSE(VEKEDIDFormatOffered(astRyn2, aefComputer_1600x900));
  EXPECT_TRUE(VEKEDIDFormatOffered(astRyn2, aefComputer_SWXGAP));
  EXPECT_TRUE(VEKEDIDFormatOffered(astRyn2, aefCustom));
  EXPECT_FALSE(VEKEDIDFormatOffered(astKaleon, aefComputer_SWXGAPB));
  EXPECT_FALSE(VEKEDIDFormatOffered(astLirat, aefComputer_SWXGAP));
  EXPECT_TRUE(VEKEDIDFormatOffered(astKaleon, aefComputer_800x480));
  struct Case {
    TVEKScreenType family;
    TVEKEDIDFormat format;
    // One character per rate in ordinal order: "11001" offers 50, 60 and 85 but not 72 and 75. The
    // families differ for the same format, as aefComputer_VGA has 85 on astKaleon and not on
    // astRyn2.
    const char *rates; // 50 60 72 75 85
  } cases[] = {
      {astRyn2, aefComputer_VGA, "11110"},     {astRyn2, aefComputer_720p, "11000"},
      {astRyn2, aefComputer_SXGAP, "11110"},   {astRyn2, aefComputer_UXGA, "11000"},
      {astRyn2, aefComputer_2K, "11000"},      {astRyn2, aefCustom, "11110"},
      {astKaleon, aefComputer_VGA, "11111"},   {astKaleon, aefComputer_720p, "11001"},
      {astDorvik, aefComputer_DILA43, "11110"}, {astTavrin, aefComputer_SWXGAP, "11110"},
      {astKaleon, aefComputer_1600x900, "11111"}, {astWendrel, aefComputer_WSXGAP, "11000"},
      {astHolbrant, aefComputer_2K, "11000"},  {astKaleon, aefCustom, "11111"},
  };
  for (const Case &c : cases)
    for (int r = 0; r < VEKCount<TVEKEDIDRate>(); ++r)
      EXPECT_EQ(VEKEDIDRateOffered(c.family, c.format, At<TVEKEDIDRate>(r)), c.rates[r] == '1')
          << c.family << " " << VEKName(c.format).toStdString() << " rate " << r;
}

TEST(VEKCapabilities, OutputFormatsAndRates) {
  // SD and ED on the recording output only, HDTV everywhere.
  for (int f = 0; f < VEKCount<TVEKScreenType>(); ++f) {
    const auto family = At<TVEKScreenType>(f);
    EXPECT_FALSE(VEKOutputFormatOffered(family, aoMain, aofSDTV_PAL));
    EXPECT_FALSE(VEKOutputFormatOffered(family, aoPreview, aofEDTV_576p));
    EXPECT_TRUE(VEKOutputFormatOffered(family, aoRecording, aofEDTV_576p));
    for (int o = 0; o < VEKCount<TVEKOutput>(); ++o)
      EXPECT_TRUE(VEKOutputFormatOffered(family, At<TVEKOutput>(o), aofHDTV_1080sF));
  }
  // Computer formats depend on both family and output: astKaleon sends 2K to the preview but not
  // to the recording output, and offers aofComputer_720p_HDTV on no output, although astRyn2 does
  // on its main one.
  EXPECT_TRUE(VEKOutputFormatOffered(astRyn2, aoRecording, aofComputer_VGA));
  EXPECT_TRUE(VEKOutputFormatOffered(astRyn2, aoMain, aofComputer_720p_HDTV));
  EXPECT_TRUE(VEKOutputFormatOffered(astKaleon, aoPreview, aofComputer_2K));
  EXPECT_FALSE(VEKOutputFormatOffered(astKaleon, aoRecording, aofComputer_2K));
  for (int o = 0; o < VEKCount<TVEKOutput>(); ++o)
    EXPECT_FALSE(VEKOutputFormatOffered(astKaleon, At<TVEKOutput>(o), aofComputer_720p_HDTV));

  struct Case {
    TVEKOutputFormat format;
    // Eleven characters, with Custom first: "01111111100" for aofHDTV_1080p offers 23.97 to 60 and
    // leaves out 72 and 75. Rates depend on the format alone, so no family is given.
    const char *rates; // Custom 23.97 24 25 29.97 30 50 59.94 60 72 75
  } cases[] = {
      {aofSDTV_PAL, "00000010000"},          {aofSDTV_NTSC, "00000001000"},      {aofEDTV_480p, "00000001000"},
      {aofEDTV_576p, "00000010000"},         {aofHDTV_720p, "00000011100"},      {aofHDTV_1035i, "00000001100"},
      {aofHDTV_1080p, "01111111100"},        {aofHDTV_1080sF, "00000011100"},    {aofComputer_VGA, "00000010111"},
      {aofComputer_720p, "00000010111"},     {aofComputer_720p_HDTV, "00000010100"}, {aofComputer_900p, "00000010111"},
      {aofComputer_UXGA, "00000010100"},     {aofComputer_2K, "00000010100"},
  };
  for (const Case &c : cases)
    for (int r = 0; r < VEKCount<TVEKOutputRate>(); ++r)
      EXPECT_EQ(VEKOutputRateOffered(c.format, At<TVEKOutputRate>(r)), c.rates[r] == '1')
          << VEKName(c.format).toStdString() << " rate " << r;
  // The rows above cover only some formats; this loop makes sure that none offers the custom rate.
  for (int f = 0; f < VEKCount<TVEKOutputFormat>(); ++f)
    EXPECT_FALSE(VEKOutputRateOffered(At<TVEKOutputFormat>(f), aorCustom));
}

TEST(VEKCapabilities, OutputSignalTypesAndAudioOutputs) {
  struct Case {
    TVEKScreenType family;
    TVEKOutputFormat format;
    // On astRyn2 the kind of format decides: television gets analog YUV only, "0001", and computer
    // formats the three RGB types, "1110". The other families here can offer both, as "1111" for
    // aofEDTV_480p on astKaleon.
    const char *analog;  // RGBs RGsB RGB_HV YUV
    const char *digital; // 0-255 16-235 YUV
  } cases[] = {
      {astRyn2, aofSDTV_PAL, "0001", "011"},    {astRyn2, aofHDTV_1080p, "0001", "011"},
      {astRyn2, aofComputer_XGA, "1110", "100"}, {astKaleon, aofEDTV_480p, "1111", "111"},
      {astKaleon, aofHDTV_720p, "0101", "111"}, {astLirat, aofComputer_2K, "1111", "111"},
  };
  for (const Case &c : cases) {
    for (int t = 0; t < VEKCount<TVEKOutputSignalTypeAnalog>(); ++t)
      EXPECT_EQ(VEKOutputSignalTypeAnalogOffered(c.family, c.format, At<TVEKOutputSignalTypeAnalog>(t)), c.analog[t] == '1')
          << c.family << " " << VEKName(c.format).toStdString() << " " << t;
    for (int t = 0; t < VEKCount<TVEKOutputSignalTypeDigital>(); ++t)
      EXPECT_EQ(VEKOutputSignalTypeDigitalOffered(c.family, c.format, At<TVEKOutputSignalTypeDigital>(t)), c.digital[t] == '1')
          << c.family << " " << VEKName(c.format).toStdString() << " " << t;
  }
  // The highest accepted index shows how many audio outputs a family has: two on astRyn2, one on
  // astKaleon and three on astWendrel.
  EXPECT_TRUE(VEKAudioOutputOffered(astRyn2, 0));
  EXPECT_TRUE(VEKAudioOutputOffered(astRyn2, 1));
  EXPECT_FALSE(VEKAudioOutputOffered(astRyn2, 2));
  EXPECT_TRUE(VEKAudioOutputOffered(astKaleon, 0));
  EXPECT_FALSE(VEKAudioOutputOffered(astKaleon, 1));
  EXPECT_TRUE(VEKAudioOutputOffered(astWendrel, 2));
  EXPECT_FALSE(VEKAudioOutputOffered(astWendrel, 3));
}
