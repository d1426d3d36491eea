/*
 * Checks how shows stored in older file versions are brought up to version 23, in three layers
 * that build on each other. Table tests call the lookup and string helpers directly. Step tests
 * write small XML lists into a temporary folder, run one version step through UpdateFolder and
 * read single keys back. The last layer copies a complete show, converts it through
 * TobShowList::UpdateShow and compares the resulting folder with a stored golden copy. Tests share
 * nothing but the constant fixture path, so their order does not matter.
 */
#include "core/ShowMigrations.h"

#include "core/Show.h"
#include "platform/XmlDocument.h"
#include "tests/core/ShowStandIns.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace showmigration;
using platform::XmlDocument;
using platform::XmlNode;

namespace {

// VEK36_FIXTURES has to be a string literal supplied by the build, because it is joined to
// "/shows/" at compile time. The trailing slash lets a fixture name be appended directly.
const QString kFixtures = QStringLiteral(VEK36_FIXTURES "/shows/");

// --- tables, typed from the description of the old formats

TEST(ShowMigrationTables, TransitionCodes) {
  struct Row {
    int32_t code;
    TVEKElementTransitionEffect effect;
    TVEKElementTransitionDirection direction;
  };
  // Codes 0 to 32 have their own entries. Values outside that range, here -1, 33 and the smallest
  // int32_t, must give a fade without direction, the same result as code 2, and not an error.
  const Row rows[] = {
      {-1, aeteFade, aetdNone},         {0, aeteCut, aetdNone},           {1, aeteCleanCut, aetdNone},
      {2, aeteFade, aetdNone},          {3, aeteSlide, aetdRight},        {4, aeteSlide, aetdLeft},
      {5, aeteSlide, aetdUp},           {6, aeteSlide, aetdDown},         {7, aeteWipe, aetdRight},
      {8, aeteWipe, aetdLeft},          {9, aeteWipe, aetdHIn},           {10, aeteWipe, aetdHOut},
      {11, aeteWipe, aetdUp},           {12, aeteWipe, aetdDown},         {13, aeteWipe, aetdVIn},
      {14, aeteWipe, aetdVOut},         {15, aeteWipe, aetdCenterIn},     {16, aeteWipe, aetdCenterOut},
      {17, aeteCircle, aetdUpRight},    {18, aeteCircle, aetdUpLeft},     {19, aeteCircle, aetdDownRight},
      {20, aeteCircle, aetdDownLeft},   {21, aeteCircle, aetdCenterIn},   {22, aeteCircle, aetdCenterOut},
      {23, aeteStretch, aetdRight},     {24, aeteStretch, aetdLeft},      {25, aeteStretch, aetdUp},
      {26, aeteStretch, aetdDown},      {27, aeteStretch, aetdHIn},       {28, aeteStretch, aetdHOut},
      {29, aeteStretch, aetdVIn},       {30, aeteStretch, aetdVOut},      {31, aeteStretch, aetdCenterIn},
      {32, aeteStretch, aetdCenterOut}, {33, aeteFade, aetdNone},         {-2147483647 - 1, aeteFade, aetdNone},
  };
  for (const Row &row : rows) {
    const TTransition t = TransitionOfCode(row.code);
    EXPECT_EQ(t.Effect, row.effect) << row.code;
    EXPECT_EQ(t.Direction, row.direction) << row.code;
  }
  // The values written into the fields.
  EXPECT_EQ(int(aeteStretch), 6);
  // These numbers end up in the element strings of saved shows, so reordering the enumerators
  // would change the meaning of existing files. Code 17, for example, is stored as "5/11".
  EXPECT_EQ(int(aetdDownRight), 12);
  EXPECT_EQ(int(aetdDownLeft), 13);
  EXPECT_EQ(int(aetdUpLeft), 14);

  // For an out transition, the codes whose direction is HOut, VOut or CenterOut drop by one to the
  // matching In code: 10 (wipe HOut) becomes 9 (wipe HIn). Codes that are already In, have no such
  // pair, or are out of range come back unchanged.
  const std::pair<int32_t, int32_t> outs[] = {{10, 9}, {14, 13}, {16, 15}, {22, 21}, {28, 27}, {30, 29},
                                             {9, 9},  {11, 11}, {15, 15}, {0, 0},   {32, 32}, {-1, -1}};
  for (const auto &[code, mapped] : outs)
    EXPECT_EQ(OutTransitionCode(code), mapped) << code;
}

TEST(ShowMigrationTables, OutputFormatSizes) {
  struct Row {
    const char *format;
    int32_t w, h;
  };
  const Row rows[] = {
      {"aofSDTV_PAL", 720, 576},          {"aofEDTV_576p", 720, 576},          {"aofSDTV_NTSC", 720, 480},
      {"aofEDTV_480p", 720, 480},         {"aofHDTV_720p", 1280, 720},         {"aofComputer_720p", 1280, 720},
      {"aofHDTV_1035i", 1920, 1035},      {"aofHDTV_1080i", 1920, 1080},       {"aofHDTV_1080p", 1920, 1080},
      {"aofHDTV_1080sF", 1920, 1080},     {"aofComputer_1080p", 1920, 1080},   {"aofComputer_1080p_SHARP", 1920, 1080},
      {"aofComputer_1080p_SHARP2", 1920, 1080}, {"aofComputer_1080p_HDTV", 1920, 1080}, {"aofComputer_VGA", 640, 480},
      {"aofComputer_SVGA", 800, 600},     {"aofComputer_WVGA", 848, 480},      {"aofComputer_XGA", 1024, 768},
      {"aofComputer_WXGA", 1280, 768},    {"aofComputer_WXGA2", 1280, 800},    {"aofComputer_SXGA", 1280, 1024},
      {"aofComputer_SWXGA", 1360, 768},   {"aofComputer_SWXGAPB", 1366, 768},  {"aofComputer_SWXGAP", 1366, 800},
      {"aofComputer_SXGAP", 1400, 1050},  {"aofComputer_900p", 1440, 900},     {"aofComputer_UXGA", 1600, 1200},
      {"aofComputer_WSXGAP", 1680, 1050}, {"aofComputer_WUXGA", 1920, 1200},   {"aofComputer_2K", 2048, 1080},
  };
  for (const Row &row : rows) {
    int32_t w = 0, h = 0;
    EXPECT_TRUE(OutputFormatSize(QLatin1String(row.format), w, h)) << row.format;
    EXPECT_EQ(w, row.w) << row.format;
    EXPECT_EQ(h, row.h) << row.format;
  }
  // Names must match exactly: wrong case, a trailing space, an empty text and an unlisted format
  // are all refused. The start values 1 and 2 show that a refused name leaves the caller's width
  // and height untouched.
  int32_t w = 1, h = 2;
  for (const char *other : {"", "aofhdtv_1080i", "aofComputer_XGA ", "aofHDTV_2160p"})
    EXPECT_FALSE(OutputFormatSize(QLatin1String(other), w, h)) << other;
  EXPECT_EQ(w, 1);
  EXPECT_EQ(h, 2);
}

TEST(ShowMigrationTables, LayoutWindows) {
  // k is the zero-based window number, w and h the size of the output, and rect holds left, top,
  // width and height. The expected values pin down the rounding: with h 700 the third is 233, and
  // the bottom row of aplQuad1Full3Bottom starts at 700 - 233 = 467, not at 2 * 233 = 466. Window
  // 4 of the mosaic shows that k is not limited to 0..3: it lands in a third row, at top 700.
  struct Row {
    const char *layout;
    int32_t k, w, h;
    int32_t rect[4];
  };
  // 1920 x 1080: w4 480, h3 360; 1000 x 700: w4 250, h3 233 (truncated).
  const Row rows[] = {
      {"aplQuad1Left3Right", 0, 1920, 1080, {0, 0, 1440, 1080}},
      {"aplQuad1Left3Right", 1, 1920, 1080, {1440, 0, 480, 360}},
      {"aplQuad1Left3Right", 2, 1920, 1080, {1440, 360, 480, 360}},
      {"aplQuad1Left3Right", 3, 1920, 1080, {1440, 720, 480, 360}},
      {"aplQuadMosaic", 0, 1000, 700, {0, 0, 500, 350}},
      {"aplQuadMosaic", 1, 1000, 700, {500, 0, 500, 350}},
      {"aplQuadMosaic", 2, 1000, 700, {0, 350, 500, 350}},
      {"aplQuadMosaic", 3, 1000, 700, {500, 350, 500, 350}},
      {"aplQuadMosaic", 4, 1000, 700, {0, 700, 500, 350}},
      {"aplQuad3Left1Right", 0, 1000, 700, {250, 0, 750, 700}},
      {"aplQuad3Left1Right", 2, 1000, 700, {0, 233, 250, 233}},
      {"aplQuad1Full3Bottom", 0, 1000, 700, {0, 0, 1000, 700}},
      {"aplQuad1Full3Bottom", 3, 1000, 700, {750, 467, 250, 233}},
  };
  for (const Row &row : rows) {
    // Filled with -1, which no row expects, so a component that LayoutPipRect fails to write shows
    // up as a mismatch.
    int32_t rect[4] = {-1, -1, -1, -1};
    ASSERT_TRUE(LayoutPipRect(QLatin1String(row.layout), row.k, row.w, row.h, rect)) << row.layout;
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(rect[i], row.rect[i]) << row.layout << " k " << row.k << " at " << i;
  }
  int32_t rect[4];
  for (const char *other : {"aplNone", "", "aplquadmosaic", "aplQuad2"})
    EXPECT_FALSE(LayoutPipRect(QLatin1String(other), 0, 1920, 1080, rect)) << other;
}

TEST(ShowMigrationTables, ElementFields) {
  // Fields are what follows each slash. An empty field between two slashes is kept, since later
  // fields are addressed by position, while the empty text after a final slash is not a field.
  // Text before the first slash is dropped, so "abc" has no fields.
  EXPECT_EQ(ElementFields("/1/2/3/"), QStringList({"1", "2", "3"}));
  EXPECT_EQ(ElementFields("/1/2/3"), QStringList({"1", "2", "3"})); // a last text after the final slash
  EXPECT_EQ(ElementFields("/1//3/"), QStringList({"1", "", "3"}));
  EXPECT_EQ(ElementFields("x/1/"), QStringList({"1"}));
  EXPECT_EQ(ElementFields("/"), QStringList());
  EXPECT_EQ(ElementFields("abc"), QStringList());
  // The reverse direction puts a slash before the first field and after the last, so "/1/2/3"
  // would come back as "/1/2/3/". An empty list gives a single slash.
  EXPECT_EQ(ElementText({"1", "", "3"}), "/1//3/");
  EXPECT_EQ(ElementText({}), "/");
}

// --- single steps on small folders

class ShowMigrationStep : public ::testing::Test {
protected:
  // Every test gets its own folder, which is deleted with the fixture object.
  QTemporaryDir dir;
  // Ends in a slash because file names are appended to it without a separator.
  QString Folder() const { return dir.path() + "/"; }

  void Write(const QString &File, const QByteArray &Xml) {
    const QString path = Folder() + File;
    // Creates the ScreenN subfolder on first use, since QFile does not create missing directories.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failing ASSERT returns from Write, not from the calling test. The test is still marked as
    // failed but runs on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Xml);
  }
  void Screens(const QByteArray &Items) {
    // The position of an item matters: Item0 describes the screen whose lists are in the folder
    // Screen0, Item1 the one in Screen1, and so on.
    Write("Screens.xml", "<VEK36><Screens>" + Items + "</Screens></VEK36>");
  }
  // One preset with the element strings given as key=value pairs.
  void Presets(int N, const QByteArray &Preset) {
    Write(QStringLiteral("Screen%1/Presets.xml").arg(N), "<VEK36><Presets><Item0>" + Preset + "</Item0></Presets></VEK36>");
  }
  // The text of Key in item Item of the list file File, or "missing".
  QString Key(const QString &File, int Item, const char *Key) {
    XmlDocument doc;
    if (!doc.LoadFromFile(Folder() + File))
      return "no file";
    // Takes the first child of the root as the list, whatever its name, and counts items from 0.
    // That way the same helper reads Presets, Devices, GPIOs and Screens.
    const XmlNode item = doc.DocumentElement().FirstChild().ChildAt(Item);
    QString text;
    return item.ChildText(Key, text) ? text : QStringLiteral("missing");
  }
};

TEST_F(ShowMigrationStep, TransitionCodesAreRaisedAtEightToNine) {
  // The codes sit in fields 2 and 4, counted from 0. In aetPip0 the 9 becomes 10 and the 0 stays;
  // in aetPip2 the 32 becomes 33 and the negative value stays. The 500 values next to them must
  // not be touched.
  Presets(0, "<PIPCount>3</PIPCount><aetPip0>/2/0/9/500/0/500/0/</aetPip0><aetPip1>/2/0/3/500/</aetPip1>"
             "<aetPip2>/2/0/-4/500/32/</aetPip2>");
  ASSERT_TRUE(UpdateFolder(8, Folder()));
  EXPECT_EQ(Key("Screen0/Presets.xml", 0, "aetPip0"), "/2/0/10/500/0/500/0/");
  EXPECT_EQ(Key("Screen0/Presets.xml", 0, "aetPip1"), "/2/0/3/500/"); // fewer than 5 fields
  EXPECT_EQ(Key("Screen0/Presets.xml", 0, "aetPip2"), "/2/0/-4/500/33/");
}

TEST_F(ShowMigrationStep, TransitionsSplitAtFifteenToSixteen) {
  Screens("<Item0><Type>astRyn2</Type></Item0>");
  // Both codes, in fields 2 and 4, are replaced by an effect and a direction, so a string grows by
  // two fields and everything behind them moves. PIPCount and LOGOCount give the number of aetPip
  // and aetLogo strings of the preset.
  Presets(0, "<PIPCount>2</PIPCount><LOGOCount>1</LOGOCount>"
             "<aetPip0>/2/0/10/500/10/600/0/1/2/3/4/</aetPip0><aetPip1>/2/0/17/500/30/600/</aetPip1>"
             "<aetLogo0>/3/1/99/5/x/6/</aetLogo0>");
  ASSERT_TRUE(UpdateFolder(15, Folder()));
  // In: code 10 is a wipe out from the centre; out: 10 is read as 9, a wipe in.
  EXPECT_EQ(Key("Screen0/Presets.xml", 0, "aetPip0"), "/2/0/4/6/500/4/5/600/0/1/2/3/4/");
  // In: code 17 is a circle to the upper right, 5 and 11. Out: 30 is first read as 29, a stretch
  // with direction VIn, which gives 6 and 7.
  EXPECT_EQ(Key("Screen0/Presets.xml", 0, "aetPip1"), "/2/0/5/11/500/6/7/600/");
  EXPECT_EQ(Key("Screen0/Presets.xml", 0, "aetLogo0"), "/3/1/99/5/x/6/"); // unreadable code: as it was
}

TEST_F(ShowMigrationStep, CropPositionsMirrorAndFieldsAppendAtTwentyOneToTwentyTwo) {
  Screens("<Item0><Type>astRyn2</Type></Item0>");
  // The names give the field counts, 25 and 27. Fields 13 and 14 are the crop position and become
  // 65536 minus the old value, held to at most 65535: 0 gives 65535, 32768 stays, 65535 gives 1
  // and 1 gives 65535. Fields 15 and 16 are kept. Strings are then filled up to 29 fields with the
  // defaults 0, 0, 0, -1 for positions 25 to 28, so f27 keeps its 1 and 2 and gains just the last
  // two.
  const QString f25 = "/2/0/2/0/500/2/0/500/0/10/10/320/240/0/32768/65535/65535/0/0/0/0/0/0/255/4/";
  const QString f27 = "/2/0/2/0/500/2/0/500/0/10/10/320/240/65535/1/65535/65535/0/0/0/0/0/0/255/4/1/2/";
  Presets(0, ("<PIPCount>3</PIPCount><aetPip0>" + f25 + "</aetPip0><aetPip1>" + f27 +
              "</aetPip1><aetPip2>/2/0/2/0/500/2/0/500/0/10/10/320/240/0/</aetPip2>")
                 .toUtf8());
  ASSERT_TRUE(UpdateFolder(21, Folder()));
  EXPECT_EQ(Key("Screen0/Presets.xml", 0, "aetPip0"),
            "/2/0/2/0/500/2/0/500/0/10/10/320/240/65535/32768/65535/65535/0/0/0/0/0/0/255/4/0/0/0/-1/");
  EXPECT_EQ(Key("Screen0/Presets.xml", 0, "aetPip1"),
            "/2/0/2/0/500/2/0/500/0/10/10/320/240/1/65535/65535/65535/0/0/0/0/0/0/255/4/1/2/0/-1/");
  EXPECT_EQ(Key("Screen0/Presets.xml", 0, "aetPip2"), "/2/0/2/0/500/2/0/500/0/10/10/320/240/0/"); // 14 fields
  EXPECT_EQ(Key("Screens.xml", 0, "PreviewOSD"), "False"); // no Outputs.xml
}

TEST_F(ShowMigrationStep, BlackLevelsMoveToOutputSidesAtEighteenToNineteen) {
  Screens("<Item0><Type>astRyn2</Type></Item0><Item1><Type>astKaleon</Type></Item1><Item2><Type>astTavrin</Type></Item2>");
  // BlackRLevel_1 and BlackBLevel_1 are left out on purpose of the check below that an absent
  // level is written as 0.
  const QByteArray device = "<BlackSize_0>5</BlackSize_0><BlackRLevel_0>1</BlackRLevel_0><BlackGLevel_0>2</BlackGLevel_0>"
                            "<BlackBLevel_0>3</BlackBLevel_0><BlackSize_1>6</BlackSize_1><BlackGLevel_1>8</BlackGLevel_1>";
  // The root here is VEK, unlike the VEK36 of the other lists, and the step has to accept it.
  Write("Screen0/Devices.xml", "<VEK><Devices><Item0>" + device + "</Item0></Devices></VEK>");
  Write("Screen1/Devices.xml", "<VEK><Devices><Item0>" + device + "</Item0><Item1/></Devices></VEK>");
  Write("Screen2/Devices.xml", "<VEK><Devices><Item0>" + device + "</Item0></Devices></VEK>");
  ASSERT_TRUE(UpdateFolder(18, Folder()));
  const QString one = "Screen0/Devices.xml";
  // For astRyn2 the two old sizes belong to different outputs: size 0 goes to the RB side of
  // output 0 and size 1 to the LT side of output 1. The colour levels are written for both sides
  // of their output.
  EXPECT_EQ(Key(one, 0, "BlackSize_O0_RB"), "5");
  EXPECT_EQ(Key(one, 0, "BlackSize_O1_LT"), "6");
  EXPECT_EQ(Key(one, 0, "BlackSize_O0_LT"), "missing");
  EXPECT_EQ(Key(one, 0, "BlackRLevel_O0_LT"), "1");
  EXPECT_EQ(Key(one, 0, "BlackBLevel_O0_RB"), "3");
  EXPECT_EQ(Key(one, 0, "BlackRLevel_O1_LT"), "0");
  EXPECT_EQ(Key(one, 0, "BlackGLevel_O1_RB"), "8");
  EXPECT_EQ(Key(one, 0, "BlackSize_0"), "5"); // the old keys stay
  const QString two = "Screen1/Devices.xml";
  // For astKaleon both sizes belong to output 0 of the device, size 0 on LT and size 1 on RB, so
  // no O1 key appears. The empty second device still gets its keys, with the value 0.
  EXPECT_EQ(Key(two, 0, "BlackSize_O0_LT"), "5");
  EXPECT_EQ(Key(two, 0, "BlackSize_O0_RB"), "6");
  EXPECT_EQ(Key(two, 0, "BlackSize_O1_LT"), "missing");
  EXPECT_EQ(Key(two, 1, "BlackSize_O0_LT"), "0");
  EXPECT_EQ(Key("Screen2/Devices.xml", 0, "BlackSize_O0_RB"), "missing"); // another family
}

TEST_F(ShowMigrationStep, TessarinePipsFollowTheLayoutAtFourteenToFifteen) {
  Screens("<Item0><Mode>asmTessarine</Mode></Item0><Item1><Mode>asmMixer</Mode></Item1>");
  // The output format supplies the size of the canvas, here 1920 x 1080, from which LayoutPipRect
  // computes the windows.
  Write("Screen0/Outputs.xml", "<VEK36><Outputs><Item0><Name>Output 1</Name><Format>aofHDTV_1080i</Format></Item0>"
                               "</Outputs></VEK36>");
  const QByteArray pips = "<PIPCount>3</PIPCount><aetPip0>/2/0/2/500/2/500/0/9/9/9/9/0/</aetPip0>"
                          "<aetPip1>/2/0/2/500/2/500/0/9/9/9/</aetPip1><aetPip2>/2/0/2/500/2/500/0/9/9/9/9/</aetPip2>";
  Presets(0, "<Layout>aplQuad1Left3Right</Layout>" + pips);
  Presets(1, "<Layout>aplQuad1Left3Right</Layout>" + pips);
  ASSERT_TRUE(UpdateFolder(14, Folder()));
  // Fields 7 to 10 are replaced by the window of the pip's own number, so a string needs at least
  // 11 fields. Pip 0 gets the large window 0, 0, 1440, 1080 and pip 2 the second small one at
  // 1440, 360; the field behind them is kept.
  EXPECT_EQ(Key("Screen0/Presets.xml", 0, "aetPip0"), "/2/0/2/500/2/500/0/0/0/1440/1080/0/");
  EXPECT_EQ(Key("Screen0/Presets.xml", 0, "aetPip1"), "/2/0/2/500/2/500/0/9/9/9/"); // 10 fields
  EXPECT_EQ(Key("Screen0/Presets.xml", 0, "aetPip2"), "/2/0/2/500/2/500/0/1440/360/480/360/");
  EXPECT_EQ(Key("Screen1/Presets.xml", 0, "aetPip0"), "/2/0/2/500/2/500/0/9/9/9/9/0/"); // not Tessarine
}

TEST_F(ShowMigrationStep, GPIOsComeFromTalliesOnlyAtThirteenToFourteen) {
  // Item0 becomes a GPIO named by its number counted from 1, and its Trigger is carried over as
  // TrigSource.
  Write("Screen0/Tallys.xml", "<VEK36><Tallys><Item0><Trigger>4</Trigger></Item0></Tallys></VEK36>");
  Write("Screen1/Presets.xml", "<VEK36><Presets/></VEK36>");
  Write("Screen2/Tallys.xml", "<VEK36><Other/></VEK36>");
  ASSERT_TRUE(UpdateFolder(13, Folder()));
  EXPECT_EQ(Key("Screen0/GPIOs.xml", 0, "Name"), "GPIO 1");
  EXPECT_EQ(Key("Screen0/GPIOs.xml", 0, "TrigSource"), "4");
  EXPECT_FALSE(QFileInfo::exists(Folder() + "Screen1/GPIOs.xml"));
  EXPECT_FALSE(QFileInfo::exists(Folder() + "Screen2/GPIOs.xml")); // foreign list
}

TEST_F(ShowMigrationStep, FilesThatCannotBeEditedAreSkipped) {
  Screens("<Item0><Type>astRyn2</Type></Item0>");
  // Three ways to be skipped: a root of another name, a list that is not the first child of the
  // root, and XML that ends before its elements are closed. Each holds a pip string with enough
  // fields for the earliest step to look at it.
  const QByteArray foreign = "<VEK37><Presets><Item0><PIPCount>1</PIPCount><aetPip0>/1/1/1/1/1/</aetPip0></Item0></Presets></VEK37>";
  const QByteArray second = "<VEK36><Comment/><Presets><Item0><PIPCount>1</PIPCount><aetPip0>/1/1/1/1/1/</aetPip0></Item0></Presets></VEK36>";
  const QByteArray broken = "<VEK36><Presets><Item0><PIPCount>1</PIPCount><aetPip0>/1/1/1/1/1/</aetPip0>";
  Write("Screen0/Presets.xml", foreign);
  Write("Screen1/Presets.xml", second);
  Write("Screen2/Presets.xml", broken);
  // Runs the steps one after another on the same folder. A skipped file does not count as a
  // failure, so every call has to return true.
  for (int from = OldestVersion; from < CurrentVersion; ++from)
    ASSERT_TRUE(UpdateFolder(from, Folder())) << from;
  // Compares raw bytes, because a file that was merely loaded and saved again could differ in
  // layout while its values stay equal.
  for (const auto &[n, bytes] : {std::pair{0, foreign}, {1, second}, {2, broken}}) {
    QFile f(Folder() + QStringLiteral("Screen%1/Presets.xml").arg(n));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes) << n;
  }
  // No step starts at 7 or 23; such a call has nothing to do and reports success.
  EXPECT_TRUE(UpdateFolder(7, Folder()));
  EXPECT_TRUE(UpdateFolder(23, Folder()));
}

// --- whole shows against their converted golden copies

struct ShowCase {
  // Names the folder below kFixtures and also serves as the suffix of the test name, so it must be
  // unique and valid in a gtest name.
  const char *fixture;
  const char *show;
  // The version that the fixture's Shows.xml has to report before the conversion.
  int32_t version;
};

class ShowConversion : public ::testing::TestWithParam<ShowCase> {};

TEST_P(ShowConversion, MatchesTheGoldenCopyAndLeavesTheSourceAlone) {
  const ShowCase c = GetParam();
  QTemporaryDir dir;
  const QString user = dir.path() + "/user";
  const QString fixture = kFixtures + c.fixture;
  // The conversion writes into the user folder, so it works on a copy. The fixture stays unchanged
  // and serves below as the reference for the source show.
  ASSERT_TRUE(showtest::CopyFixture(fixture + "/user", user));
  showtest::HubStandIn hub;
  showtest::MessageBoxesStandIn boxes;
  // Answers the one question that UpdateShow asks before converting.
  boxes.answers = {mrYes};
  TobShowList shows;
  shows.LoadFromFile(user + "/Shows.xml");
  ASSERT_EQ(shows.Count(), 1);
  ASSERT_EQ(shows.GetItem(0)->FileVersion(), c.version);

  shows.UpdateShow(0);

  ASSERT_EQ(shows.Count(), 2);
  const QString copy = QString::fromLatin1(c.show) + "_Updated";
  EXPECT_EQ(shows.GetItem(1)->Name(), copy);
  EXPECT_EQ(shows.GetItem(1)->FileType(), "SHOW_VEK36");
  EXPECT_EQ(shows.GetItem(1)->FileVersion(), 23);
  EXPECT_EQ(shows.GetItem(0)->FileVersion(), c.version);
  EXPECT_EQ(shows.ItemIndex(), -1);
  EXPECT_EQ(boxes.progressMax, 18);
  // Three units of progress besides one for each version step. Version 8 reaches 2 + 15 + 1 = 18,
  // the full range, while version 22 ends at 2 + 1 + 1 = 4 with the maximum still at 18.
  EXPECT_EQ(boxes.progress, 2 + (23 - c.version) + 1);
  EXPECT_EQ(boxes.splashOpen, 0);
  EXPECT_EQ(boxes.Dialogs().size(), 1); // the question only

  const auto source = showtest::FolderFiles(user + "/" + c.show);
  const auto original = showtest::FolderFiles(fixture + "/user/" + c.show);
  // The file names are compared first, because the loop walks the original's names and would not
  // notice a file added to the source.
  EXPECT_EQ(source.keys(), original.keys());
  for (const QString &file : original.keys())
    EXPECT_EQ(source.value(file), original.value(file)) << file.toStdString() << " of the source changed";

  const auto converted = showtest::FolderFiles(user + "/" + copy);
  const auto golden = showtest::FolderFiles(fixture + "/golden/" + copy);
  EXPECT_EQ(converted.keys(), golden.keys());
  for (const QString &file : golden.keys())
    EXPECT_EQ(converted.value(file), golden.value(file)) << file.toStdString();

  // The list file holds both shows.
  TobShowList again;
  // A second list reads the file from disk, which shows that UpdateShow saved the new entry
  // itself; the test makes no save call.
  again.LoadFromFile(user + "/Shows.xml");
  ASSERT_EQ(again.Count(), 2);
  EXPECT_EQ(again.GetItem(1)->FileType(), "SHOW_VEK36");
  EXPECT_EQ(again.GetItem(1)->FileVersion(), 23);
}

// A show runs through every step from its own version on, so v8 covers the whole chain and v22
// just the last step.
INSTANTIATE_TEST_SUITE_P(Fixtures, ShowConversion,
                         ::testing::Values(ShowCase{"v8", "Demo", 8}, ShowCase{"v13", "Tally", 13},
                                           ShowCase{"v14", "Wall", 14}, ShowCase{"v18", "Blacks", 18},
                                           ShowCase{"v21", "Crops", 21}, ShowCase{"v22", "Current", 22}),
                         [](const auto &Info) { return std::string(Info.param.fixture); });

} // namespace
