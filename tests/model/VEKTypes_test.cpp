/*
 * Checks the tables behind the VEK enumerations: the ordinal, stored name and display name of
 * their values, and the lookups between them. Three lists name the enumerations: kEnumerations
 * feeds the fixture comparison, the Pin calls fix counts and end names, and AllEnumerations drives
 * the typed tests and the ampersand count. A new enumeration has to be entered in each of them,
 * since a list that lacks it simply does not test it. The other tests spell out chosen ordinals,
 * names and texts by hand.
 */
#include "model/VEKTypes.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QSet>
#include <QStringList>

namespace {

// Looks at the count and the two end names only, so two values swapped in the middle pass here and
// are left to the fixture test. The first name doubles as the trace label, which tells the calls
// apart when a check fails on these shared lines.
template <typename E> void Pin(int count, const char *first, const char *last) {
  SCOPED_TRACE(first);
  EXPECT_EQ(VEKCount<E>(), count) << first;
  EXPECT_EQ(VEKName(static_cast<E>(0)), QString::fromLatin1(first));
  // With a count of 4 this reads ordinal 3, the last one inside the type.
  EXPECT_EQ(VEKName(static_cast<E>(count - 1)), QString::fromLatin1(last));
}

} // namespace

namespace {

// Takes no argument that mentions E, so each instantiation has the same signature and fits the
// same function pointer.
template <typename E> QStringList StoredNames() {
  QStringList names;
  for (int i = 0; i < VEKCount<E>(); ++i)
    names << VEKName(static_cast<E>(i));
  return names;
}

// A name that cannot be read becomes "none" instead of being dropped. The result therefore keeps
// one entry per name, and a failure shows at the position of the name that caused it.
template <typename E> QStringList NamesReadBack(const QStringList &Names) {
  QStringList ordinals;
  for (const QString &name : Names) {
    const std::optional<E> value = VEKValueOf<E>(name);
    // For TVEKElementType the name "aetPip" gives "2", and "astLive" gives "none".
    ordinals << (value ? QString::number(*value) : QStringLiteral("none"));
  }
  return ordinals;
}

// Hides the enumeration type behind plain function pointers, so that one loop can walk over
// enumerations that are unrelated C++ types.
struct EnumerationNames {
  const char *type;
  QStringList (*stored)();                         // the names written, in ordinal order
  QStringList (*readBack)(const QStringList &Names); // the ordinal each name reads as
};

// #E turns the type's C++ name into the text that is looked up in the fixture, so renaming a type
// means renaming its fixture line too.
#define VEK_ENUMERATION(E) {#E, &StoredNames<E>, &NamesReadBack<E>}
const EnumerationNames kEnumerations[] = {
    VEK_ENUMERATION(TVEKDisplayMode),
    VEK_ENUMERATION(TVEKDisplayResolution),
    VEK_ENUMERATION(TVEKScreenType),
    VEK_ENUMERATION(TVEKScreenMode),
    VEK_ENUMERATION(TVEKScreenDevicesStatus),
    VEK_ENUMERATION(TVEKSoftedgeType),
    VEK_ENUMERATION(TVEKSoftedgeOutput),
    VEK_ENUMERATION(TVEKSoftedgeBorder),
    VEK_ENUMERATION(TVEKPresetType),
    VEK_ENUMERATION(TVEKLayoutTemplate),
    VEK_ENUMERATION(TVEKElementType),
    VEK_ENUMERATION(TVEKElementAspectRatio),
    VEK_ENUMERATION(TVEKElementTransitionEffect),
    VEK_ENUMERATION(TVEKElementTransitionDirection),
    VEK_ENUMERATION(TVEKElementBorderType),
    VEK_ENUMERATION(TVEKElementBorderPosition),
    VEK_ENUMERATION(TVEKElementFlipType),
    VEK_ENUMERATION(TVEKElementCloneMode),
    VEK_ENUMERATION(TVEKSourceType),
    VEK_ENUMERATION(TVEKSourceKeyingType),
    VEK_ENUMERATION(TVEKSourceKeyingLumaType),
    VEK_ENUMERATION(TVEKSourceSignalType),
    VEK_ENUMERATION(TVEKPictureMode),
    VEK_ENUMERATION(TVEKPictureKeyingType),
    VEK_ENUMERATION(TVEKPictureKeyingLumaType),
    VEK_ENUMERATION(TVEKPictureCutColor),
    VEK_ENUMERATION(TVEKInputPlug),
    VEK_ENUMERATION(TVEKInputSignalType),
    VEK_ENUMERATION(TVEKInputSignalStandard),
    VEK_ENUMERATION(TVEKInputSyncGroup),
    VEK_ENUMERATION(TVEKInputFormat),
    VEK_ENUMERATION(TVEKEDIDFormat),
    VEK_ENUMERATION(TVEKEDIDRate),
    VEK_ENUMERATION(TVEKOutput),
    VEK_ENUMERATION(TVEKOutputFormat),
    VEK_ENUMERATION(TVEKOutputRate),
    VEK_ENUMERATION(TVEKOutputSignalTypeAnalog),
    VEK_ENUMERATION(TVEKOutputSignalTypeDigital),
    VEK_ENUMERATION(TVEKOutputReference),
    VEK_ENUMERATION(TVEKOutputReferenceFactor),
    VEK_ENUMERATION(TVEKOutputPattern),
    VEK_ENUMERATION(TVEKRecordingMode),
    VEK_ENUMERATION(TVEKAudioMode),
    VEK_ENUMERATION(TVEKOutputAudioType),
    VEK_ENUMERATION(TVEKGPIOType),
    VEK_ENUMERATION(TVEKGPIOEvent),
    VEK_ENUMERATION(TVEKTBarMainState),
    VEK_ENUMERATION(TVEKTBarWaitState),
    VEK_ENUMERATION(TVEKTakeSubState),
    VEK_ENUMERATION(TVEKTakeMainState),
    VEK_ENUMERATION(TVEKTakeWaitState),
    VEK_ENUMERATION(TVEKServerVariables),
};
#undef VEK_ENUMERATION

// The fixture's lines: type, then its value names in ordinal order.
QMap<QString, QStringList> ReadValueNames() {
  // Stays empty when the file cannot be opened; the size assertion in the calling test then fails
  // before any name is compared.
  QMap<QString, QStringList> types;
  QFile file(QStringLiteral(VEK36_FIXTURES "/enumerations/value_names.txt"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    return types;
  while (!file.atEnd()) {
    // readLine() keeps the line end, which would otherwise stick to the last name of the line.
    const QString line = QString::fromLatin1(file.readLine()).trimmed();
    if (line.isEmpty() || line.startsWith('#'))
      continue;
    // Skipping empty parts lets several blanks stand between two names without producing an empty
    // name.
    QStringList words = line.split(' ', Qt::SkipEmptyParts);
    // The line is trimmed and not empty, so there is at least one word to take.
    const QString type = words.takeFirst();
    // A type listed twice replaces its earlier line and counts once in the size of the map.
    types.insert(type, words);
  }
  return types;
}

} // namespace

// Every stored name of every enumeration is the file format: each is written as the fixture spells it
// and reads back as its own ordinal.
TEST(VEKTypes, EveryStoredNameMatchesTheFixture) {
  // Not const, because each type is taken out of the map as it is checked.
  QMap<QString, QStringList> fixture = ReadValueNames();
  // Together with the lookups below this works in both directions: if the sizes agree and every
  // type of the table is found, the fixture holds no type that the table lacks.
  ASSERT_EQ(fixture.size(), int(std::size(kEnumerations)));
  for (const EnumerationNames &e : kEnumerations) {
    SCOPED_TRACE(e.type);
    ASSERT_TRUE(fixture.contains(QLatin1String(e.type)));
    // Taking the entry out makes a type that stands twice in kEnumerations fail the assertion
    // above on its second turn.
    const QStringList expected = fixture.take(QLatin1String(e.type));
    // Compares whole lists, so a missing, additional or moved name fails as well as a misspelt
    // one.
    EXPECT_EQ(e.stored(), expected);
    // The names stand in ordinal order, so three of them have to read back as "0", "1", "2".
    QStringList ordinals;
    for (int i = 0; i < expected.size(); ++i)
      ordinals << QString::number(i);
    // Reads the fixture's spelling and not the table's own names, so reading is checked
    // independently of writing.
    EXPECT_EQ(e.readBack(expected), ordinals);
  }
}

// The counts and end values fix the ordinals that preset strings and drivers carry.
TEST(VEKTypes, EveryEnumerationHasItsCountAndEnds) {
  Pin<TVEKDisplayMode>(2, "admClone", "admExtended");
  Pin<TVEKDisplayResolution>(4, "adrSVGA", "adrUXGA");
  Pin<TVEKScreenType>(8, "astRyn2", "astKaleon");
  Pin<TVEKScreenMode>(5, "asmMixer", "asmTessarine");
  Pin<TVEKScreenDevicesStatus>(4, "asdsNone", "asdsValid");
  // The prefix "ast" is shared by the screen, softedge and source types. A name alone does not
  // tell its type, which is why the lookups take the type as a template argument.
  Pin<TVEKSoftedgeType>(2, "astHorizontal", "astVertical");
  Pin<TVEKSoftedgeOutput>(2, "asoOutput1", "asoOutput2");
  Pin<TVEKSoftedgeBorder>(2, "asbLeftTop", "asbRightBottom");
  Pin<TVEKPresetType>(4, "aptPrevious", "aptMemory");
  Pin<TVEKLayoutTemplate>(21, "altEmpty", "altQuadDiagonalOver");
  Pin<TVEKElementType>(4, "aetBackgroundFrame", "aetLogo");
  Pin<TVEKElementAspectRatio>(7, "aearCustom", "aear21r9");
  Pin<TVEKElementTransitionEffect>(7, "aeteCut", "aeteStretch");
  Pin<TVEKElementTransitionDirection>(15, "aetdNone", "aetdUpLeft");
  Pin<TVEKElementBorderType>(5, "aebtNone", "aebtSmoothEdge");
  Pin<TVEKElementBorderPosition>(4, "aebpTopLeft", "aebpBottomLeft");
  Pin<TVEKElementFlipType>(4, "aeftNone", "aeftFlipHV");
  Pin<TVEKElementCloneMode>(8, "aecmNone", "aecmMirrorHVFull");
  Pin<TVEKSourceType>(4, "astBlack", "astLogo");
  Pin<TVEKSourceKeyingType>(5, "asktNone", "asktDSKChroma");
  Pin<TVEKSourceKeyingLumaType>(2, "askltBlack", "askltWhite");
  Pin<TVEKSourceSignalType>(33, "asstSDTV_Composite_Auto", "asstVideo_RGBS_ANA");
  Pin<TVEKPictureMode>(5, "apmNormal", "apmSaveMaskFrame");
  Pin<TVEKPictureKeyingType>(3, "apktNone", "apktChroma");
  Pin<TVEKPictureKeyingLumaType>(2, "apkltBlack", "apkltWhite");
  Pin<TVEKPictureCutColor>(8, "apccBlack", "apccWhite");
  Pin<TVEKInputPlug>(3, "aipAnalog", "aipSDI");
  Pin<TVEKInputSignalType>(18, "aistSDTV_Composite", "aistVideo_RGBs_Ana");
  Pin<TVEKInputSignalStandard>(5, "aissAuto", "aissBW");
  Pin<TVEKInputSyncGroup>(6, "aisgNone", "aisgAnalog4");
  Pin<TVEKInputFormat>(44, "aifNone", "aifComputer_QXGA");
  Pin<TVEKEDIDFormat>(24, "aefComputer_VGA", "aefCustom");
  Pin<TVEKEDIDRate>(5, "aer50Hz", "aer85Hz");
  Pin<TVEKOutput>(3, "aoMain", "aoRecording");
  Pin<TVEKOutputFormat>(31, "aofSDTV_PAL", "aofComputer_2K");
  Pin<TVEKOutputRate>(11, "aorCustom", "aor75Hz");
  Pin<TVEKOutputSignalTypeAnalog>(4, "aostaRGBs", "aostaYUV");
  Pin<TVEKOutputSignalTypeDigital>(3, "aostdRGB_0_255", "aostdYUV");
  // 39 is three references that belong to no numbered input, plus 12 inputs with 3 plugs each.
  Pin<TVEKOutputReference>(39, "aorInternal", "aorInput12SDI");
  Pin<TVEKOutputReferenceFactor>(4, "aorf05", "aorf3");
  Pin<TVEKOutputPattern>(10, "aopNone", "aopCovering");
  Pin<TVEKRecordingMode>(13, "armCurrentOut1", "armCurrentOutsNextOuts");
  Pin<TVEKAudioMode>(3, "aamBreakAway", "aamFollowTop");
  Pin<TVEKOutputAudioType>(2, "aoatMono", "aoatStereo");
  Pin<TVEKGPIOType>(2, "agtGPO", "agtTally");
  Pin<TVEKGPIOEvent>(9, "ageNone", "ageTakeRunning");
  Pin<TVEKTBarMainState>(4, "atbmsIdle", "atbmsNeutralEndArea");
  Pin<TVEKTBarWaitState>(3, "atbwsNone", "atbwsStart");
  Pin<TVEKTakeSubState>(9, "atssIdle", "atssWaitTBar");
  Pin<TVEKTakeMainState>(17, "atmsIdle", "atmsEnd");
  Pin<TVEKTakeWaitState>(10, "atwsNone", "atwsTBarEnded");
  Pin<TVEKServerVariables>(15, "asvDEV", "asvPRESET_LOADING_FILTER");
}

// Pins single values by enumerator, among them ordinals from the middle of a type that the end
// checks do not reach.
TEST(VEKTypes, TellingOrdinalsAndNames) {
  // Border positions run clockwise from the top left.
  EXPECT_EQ(aebpTopLeft, 0);
  EXPECT_EQ(aebpTopRight, 1);
  EXPECT_EQ(aebpBottomRight, 2);
  EXPECT_EQ(aebpBottomLeft, 3);
  EXPECT_EQ(VEKName(aebpBottomRight), "aebpBottomRight");
  EXPECT_EQ(aeteFade, 2);
  EXPECT_EQ(aetPip, 2);
  EXPECT_EQ(astLive, 1);
  EXPECT_EQ(astKaleon, 7);
  EXPECT_EQ(aptNext, 2);
  EXPECT_EQ(asstSTDV_YC_PAL, 7);
  // The PAL value is spelled STDV and the NTSC value SDTV, in the enumerator and the stored name
  // alike. Both have to stay letter for letter, because the stored names are the file format.
  EXPECT_EQ(VEKName(asstSTDV_YC_PAL), "asstSTDV_YC_PAL");
  EXPECT_EQ(VEKName(asstSDTV_YC_NTSC), "asstSDTV_YC_NTSC");
  EXPECT_EQ(VEKName(aorf05), "aorf05");
  // The input type writes "RGBs" and "Ana" where the source type below writes "RGBS" and "ANA".
  // Names are matched with their case by default, so the two spellings are not interchangeable.
  EXPECT_EQ(VEKName(aistVideo_RGBs_TTL_Ana), "aistVideo_RGBs_TTL_Ana");
  EXPECT_EQ(VEKName(asstVideo_RGBS_TTL_ANA), "asstVideo_RGBS_TTL_ANA");
  EXPECT_EQ(VEKName(aifHDTV_1080sF), "aifHDTV_1080sF");
  EXPECT_EQ(VEKName(aefComputer_DILA43), "aefComputer_DILA43");
  EXPECT_EQ(VEKName(atmsLogoSwapTransitionInWithPIP), "atmsLogoSwapTransitionInWithPIP");
  EXPECT_EQ(VEKName(asvPRESET_SWITCH_SOURCE), "asvPRESET_SWITCH_SOURCE");
  EXPECT_EQ(asvPRESET_SWITCH_SOURCE, 10);
}

// Input n on plug p sits at 3 + 3 * (n - 1) + p, named and shown after both.
TEST(VEKTypes, OutputReferenceOfEveryInputAndPlug) {
  // Both arrays are indexed by the ordinal of TVEKInputPlug, so their order has to follow that
  // type and each plug needs an entry.
  const char *plugNames[] = {"Analog", "DVI", "SDI"};
  const char *plugTexts[] = {" Ana.", " DVI", " SDI"};
  for (int n = 1; n <= 12; ++n)
    for (int p = 0; p < VEKCount<TVEKInputPlug>(); ++p) {
      // Input 1 on the analog plug gives 3, and input 12 on SDI gives 3 + 33 + 2 = 38, the last
      // ordinal of the type.
      const auto reference = static_cast<TVEKOutputReference>(3 + 3 * (n - 1) + p);
      EXPECT_EQ(VEKName(reference), QString("aorInput%1%2").arg(n).arg(plugNames[p]));
      // The plug texts bring their own leading blank: ordinal 38 is stored as "aorInput12SDI" and
      // shown as "Input12 SDI".
      EXPECT_EQ(VEKDisplayName(reference), QString("Input%1%2").arg(n).arg(plugTexts[p]));
    }
  // These three take the ordinals 0 to 2 below the numbered inputs, which is where the 3 in the
  // formula comes from.
  EXPECT_EQ(VEKDisplayName(aorInternal), "Internal");
  EXPECT_EQ(VEKDisplayName(aorInputGLK_SDTV), "Genlock SD");
  EXPECT_EQ(VEKDisplayName(aorInputGLK_HDTV), "Genlock HD");
}

TEST(VEKTypes, ReadingNamesMatchesStoredNamesOnly) {
  EXPECT_EQ(VEKValueOf<TVEKElementType>("aetPip"), aetPip);
  EXPECT_EQ(VEKValueOf<TVEKOutputReferenceFactor>("aorf05"), aorf05);
  EXPECT_EQ(VEKValueOf<TVEKSourceSignalType>("asstSTDV_YC_PAL"), asstSTDV_YC_PAL);
  // The regular spelling of the irregular name is no value name.
  EXPECT_EQ(VEKValueOf<TVEKSourceSignalType>("asstSDTV_YC_PAL"), std::nullopt);
  // The match is exact: surrounding blanks are not trimmed, case is not folded, and an ordinal
  // written as text is not accepted as a name.
  for (const char *unknown : {"", "aetpip", "AETPIP", " aetPip", "aetPip ", "aetNothing", "2", "astLive"})
    EXPECT_EQ(VEKValueOf<TVEKElementType>(unknown), std::nullopt) << unknown;
  // A value name of another type with the same prefix is not a value of this one.
  EXPECT_EQ(VEKValueOf<TVEKScreenType>("astLive"), std::nullopt);
  // The same spelling is refused in the loop above; ignoring case has to be asked for by the
  // second argument.
  EXPECT_EQ(VEKValueOf<TVEKElementType>("AETPIP", Qt::CaseInsensitive), aetPip);
}

TEST(VEKTypes, OrdinalsOutsideATypeAreRefused) {
  // The type has four values, so 3 is the last ordinal accepted, and 4 and -1 lie just outside on
  // either side.
  EXPECT_EQ(VEKFromOrdinal<TVEKElementType>(3), aetLogo);
  EXPECT_EQ(VEKFromOrdinal<TVEKElementType>(4), std::nullopt);
  EXPECT_EQ(VEKFromOrdinal<TVEKElementType>(-1), std::nullopt);
  // Asking for the name of a value outside the type yields an empty text. A null and an empty
  // QString compare equal, so either result passes.
  EXPECT_EQ(VEKName(static_cast<TVEKElementType>(4)), QString());
  EXPECT_EQ(VEKDisplayName(static_cast<TVEKElementType>(-1)), QString());
}

TEST(VEKTypes, DisplayNames) {
  // The texts are produced while the array is built, before the first comparison. An expected ""
  // stands for a value that shows nothing although its type has display names. Values with
  // matching names in different types have their own texts: DILA43 is 1364 x 1024 4/3 as an input
  // format but 1366 x 1024 as an EDID format.
  struct Case {
    QString actual;
    const char *expected;
  } cases[] = {
      {VEKDisplayName(admExtended), "Extended"},
      {VEKDisplayName(adrSXGA), "1280 x 1024"},
      {VEKDisplayName(astLirat), "LRT Series"},
      {VEKDisplayName(aptCurrent), "Main"},
      {VEKDisplayName(aptNext), "Preview"},
      {VEKDisplayName(aetBackgroundLive), "BG Live"},
      {VEKDisplayName(aearCustom), ""},
      {VEKDisplayName(aear21r9), "21/9"},
      {VEKDisplayName(aeteCleanCut), "CleanCut"},
      {VEKDisplayName(aetdNone), ""},
      {VEKDisplayName(aetdHIn), "H.In"},
      {VEKDisplayName(aetdCenterIn), "H&V.In"},
      {VEKDisplayName(aetdCenterOut), "H&V.Out"},
      {VEKDisplayName(aetdUpLeft), "NW"},
      {VEKDisplayName(asktDSKChroma), "ChromaKey + Titling"},
      {VEKDisplayName(asstSDTV_Composite_BW), "SDTV Composite Black&&White 50/60Hz"},
      {VEKDisplayName(asstSTDV_YC_PAL), "SDTV Y/C PAL"},
      {VEKDisplayName(asstComputer_RGB_HVC_TTLANA), "Computer RGB / H&&V,C TTL,ana."},
      {VEKDisplayName(asstVideo_RGBS_ANA), "Video RGB / S ana."},
      {VEKDisplayName(apmSaveLogoAnim), "Anim"},
      {VEKDisplayName(aistComputer_HV_TTL_Ana), "Computer H&&V/C,TTL/ana."},
      {VEKDisplayName(aistComputer_DVID_RGB_FULL), "Computer DVI-D RGB 0-255"},
      {VEKDisplayName(aissBW), "Black&&White 50/60Hz"},
      {VEKDisplayName(aisgAnalog4), "Analog4"},
      {VEKDisplayName(aifNone), "None"},
      {VEKDisplayName(aifUnknown), "Unknown"},
      {VEKDisplayName(aifSDTV_NTSC), "SDTV NTSC"},
      {VEKDisplayName(aifHDTV_1080sF), "HDTV 1080sF"},
      {VEKDisplayName(aifComputer_VGA), "640 x 480 4/3"},
      {VEKDisplayName(aifComputer_DILA43), "1364 x 1024 4/3"},
      {VEKDisplayName(aifComputer_2K), "2048 x 1080 19/10"},
      {VEKDisplayName(aifComputer_QXGA), "2048 x 1536 4/3"},
      {VEKDisplayName(aefComputer_DILA43), "1366 x 1024"},
      {VEKDisplayName(aefComputer_2K), "2048 x 1080"},
      {VEKDisplayName(aefCustom), "Custom"},
      {VEKDisplayName(aer85Hz), "85 Hz"},
      {VEKDisplayName(aofSDTV_PAL), "SDTV PAL"},
      {VEKDisplayName(aofHDTV_1080sF), "HDTV 1080sF"},
      {VEKDisplayName(aofComputer_720p_HDTV), "1280 x 720 16/9 HDTV"},
      {VEKDisplayName(aofComputer_1080p_SHARP2), "1920 x 1080 16/9 SHARP2"},
      {VEKDisplayName(aofComputer_2K), "2048 x 1080"},
      {VEKDisplayName(aor29_97Hz), "29.97 Hz"},
      {VEKDisplayName(aostaRGsB), "RGsB (SOG)"},
      {VEKDisplayName(aostaRGB_HV), "RGB H&&V"},
      {VEKDisplayName(aostdRGB_16_235), "RGB 16-235"},
      {VEKDisplayName(aorf05), "x 0.5"},
      {VEKDisplayName(aopSMPTE), "SMPTE"},
      {VEKDisplayName(aamFollowTop), "Follow Top"},
      {VEKDisplayName(ageHDCPError), "HDCP conflict"},
      {VEKDisplayName(ageTakeRunning), "Taking"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.actual, QString::fromLatin1(c.expected));
}

// A television format is shown as its value name without the prefix, the underscore a blank.
TEST(VEKTypes, TelevisionFormatNamesFollowTheirValueNames) {
  // Relies on the television formats standing together directly before the first computer format;
  // a computer format placed among them would be held to this rule too.
  for (int i = aifSDTV_NTSC; i < aifComputer_VGA; ++i) {
    const auto format = static_cast<TVEKInputFormat>(i);
    // "aifHDTV_1080sF" loses its three-letter prefix and becomes "HDTV 1080sF". mid() returns a
    // new string, so replace() does not touch the name itself.
    EXPECT_EQ(VEKDisplayName(format), VEKName(format).mid(3).replace('_', ' '));
  }
  // Starts at 0 because the output formats begin with a television format, whereas the input
  // formats begin with aifNone.
  for (int i = 0; i < aofComputer_VGA; ++i) {
    const auto format = static_cast<TVEKOutputFormat>(i);
    EXPECT_EQ(VEKDisplayName(format), VEKName(format).mid(3).replace('_', ' '));
  }
}

// Holds no state; it only gives the typed tests a suite that is instantiated once per enumeration.
template <typename E> class VEKEnumTable : public testing::Test {};
using AllEnumerations = testing::Types<
    TVEKDisplayMode,
    TVEKDisplayResolution,
    TVEKScreenType,
    TVEKScreenMode,
    TVEKScreenDevicesStatus,
    TVEKSoftedgeType,
    TVEKSoftedgeOutput,
    TVEKSoftedgeBorder,
    TVEKPresetType,
    TVEKLayoutTemplate,
    TVEKElementType,
    TVEKElementAspectRatio,
    TVEKElementTransitionEffect,
    TVEKElementTransitionDirection,
    TVEKElementBorderType,
    TVEKElementBorderPosition,
    TVEKElementFlipType,
    TVEKElementCloneMode,
    TVEKSourceType,
    TVEKSourceKeyingType,
    TVEKSourceKeyingLumaType,
    TVEKSourceSignalType,
    TVEKPictureMode,
    TVEKPictureKeyingType,
    TVEKPictureKeyingLumaType,
    TVEKPictureCutColor,
    TVEKInputPlug,
    TVEKInputSignalType,
    TVEKInputSignalStandard,
    TVEKInputSyncGroup,
    TVEKInputFormat,
    TVEKEDIDFormat,
    TVEKEDIDRate,
    TVEKOutput,
    TVEKOutputFormat,
    TVEKOutputRate,
    TVEKOutputSignalTypeAnalog,
    TVEKOutputSignalTypeDigital,
    TVEKOutputReference,
    TVEKOutputReferenceFactor,
    TVEKOutputPattern,
    TVEKRecordingMode,
    TVEKAudioMode,
    TVEKOutputAudioType,
    TVEKGPIOType,
    TVEKGPIOEvent,
    TVEKTBarMainState,
    TVEKTBarWaitState,
    TVEKTakeSubState,
    TVEKTakeMainState,
    TVEKTakeWaitState,
    TVEKServerVariables>;
// The list is passed through an alias because the commas of a written-out type list would be split
// into separate macro arguments.
TYPED_TEST_SUITE(VEKEnumTable, AllEnumerations);

TYPED_TEST(VEKEnumTable, EveryValueRoundTripsThroughItsName) {
  using E = TypeParam;
  // Collects the names so that a duplicate shows as a set smaller than the type.
  QSet<QString> names;
  for (int i = 0; i < VEKCount<E>(); ++i) {
    const E value = static_cast<E>(i);
    const QString name = VEKName(value);
    ASSERT_FALSE(name.isEmpty()) << i;
    // A row's index has to be its own ordinal, so a row in the wrong place fails even if its name
    // is right.
    EXPECT_EQ(VEKRows<E>()[i].Ordinal, i);
    // An empty optional compares unequal to any value, so a failed lookup is reported here and
    // never dereferenced.
    EXPECT_EQ(VEKValueOf<E>(name), value) << name.toStdString();
    // Also demands that names differ by more than case: two that did not would give the same
    // upper-case text, and one of them would read back as the other.
    EXPECT_EQ(VEKValueOf<E>(name.toUpper(), Qt::CaseInsensitive), value) << name.toStdString();
    EXPECT_EQ(VEKFromOrdinal<E>(i), value);
    names.insert(name);
  }
  EXPECT_EQ(names.size(), VEKCount<E>());
  // The count itself is the first ordinal past the end.
  EXPECT_EQ(VEKFromOrdinal<E>(VEKCount<E>()), std::nullopt);
}

// A type without display names has no text in any row; one with them has a text in every row.
TYPED_TEST(VEKEnumTable, DisplayNamesAreInEveryRowOrInNone) {
  using E = TypeParam;
  // The flag is one constant per type, so comparing each row with it rules out a mixture. An empty
  // text is not a null pointer and counts as present.
  for (int i = 0; i < VEKCount<E>(); ++i)
    EXPECT_EQ(VEKRows<E>()[i].DisplayName != nullptr, TVEKEnumTraits<E>::HasDisplayNames) << i;
}

namespace {

// Counts texts, not ampersands. A text with both a pair and a lone ampersand would count in both
// fields.
struct AmpersandCount {
  int doubled = 0; // texts holding "&&"
  int single = 0;  // texts holding a lone ampersand
};

// Counts the texts of E that hold ampersands, reporting every lone one that is not a centre direction.
template <typename E> void CountAmpersands(AmpersandCount &Count) {
  // Types without display names compile to an empty function and leave the counts as they are.
  if constexpr (TVEKEnumTraits<E>::HasDisplayNames)
    for (int i = 0; i < VEKCount<E>(); ++i) {
      const QString text = VEKDisplayName(static_cast<E>(i));
      if (text.contains(QLatin1String("&&")))
        ++Count.doubled;
      // Works on a copy, since remove() changes the string and the text is needed again below.
      // "H&&V" is left without an ampersand, while "H&V.In" keeps its one.
      if (!QString(text).remove(QLatin1String("&&")).contains('&'))
        continue;
      ++Count.single;
      // The type is compared as well as the ordinal, because the same numbers stand for other
      // values in other enumerations.
      const bool centre =
          std::is_same_v<E, TVEKElementTransitionDirection> && (i == aetdCenterIn || i == aetdCenterOut);
      EXPECT_TRUE(centre && text.count('&') == 1) << text.toStdString();
    }
}

// The argument carries no data; it is there so that the compiler can deduce the pack E from the
// type list. The fold then adds every type to the same count.
template <typename... E> AmpersandCount CountAllAmpersands(testing::Types<E...>) {
  AmpersandCount count;
  (CountAmpersands<E>(count), ...);
  return count;
}

} // namespace

// Every ampersand of a display name is doubled, but for the two centre directions.
TEST(VEKTypes, AmpersandsOfDisplayNamesAreDoubled) {
  const AmpersandCount count = CountAllAmpersands(AllEnumerations());
  // The Black&&White, H&&V and B&&W texts of the signal types, the standard and the analog output type.
  EXPECT_EQ(count.doubled, 10);
  // The check on each text would also pass if the centre directions lost their ampersand or had it
  // doubled; this total makes sure that both still hold a lone one.
  EXPECT_EQ(count.single, 2);
}
