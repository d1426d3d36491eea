/*
 * Checks an editor whose value is changed by a hardware coder, by a slider or by the program. The
 * free functions come first: how many steps one coder click is worth, how the value is written,
 * and which part of the bar is filled. The fixture then drives a real editor with coder events and
 * mouse moves while a manual clock sets the time between them. Its counters keep two kinds of
 * change apart: OnChange fires when the value changes, while OnUserChange and the log records are
 * for the operator's actions only.
 */
#include "controls/TunerCoder.h"

#include <climits>

#include "controls/ValueLabel.h"
#include "controls/widgets/TrackBar.h"
#include "links/KeyboardDriver.h"
#include "platform/Clock.h"
#include "tests/controls/ControlsTestSupport.h"
#include "tests/controls/ThemeImages.h"
#include "tests/support/QtPrinters.h"

using namespace controlstest;

namespace {

// The step count grows with the range and shrinks as the time between clicks gets longer. At 100
// ms even the widest range here moves one step, and at 1 ms it moves 3015.
TEST(CoderStepCount, ThePartsTableOfSteps) {
  const uint32_t dts[] = {1, 5, 12, 25, 50, 100};
  const struct {
    int64_t Range;
    int64_t N[6];
  } rows[] = {
      {63, {3, 3, 2, 1, 1, 1}},
      {255, {12, 9, 5, 2, 1, 1}},
      {1023, {48, 34, 19, 7, 1, 1}},
      {65535, {3015, 2161, 1206, 409, 51, 1}},
  };
  for (const auto &row : rows)
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(CoderStepCount(row.Range, dts[i]), row.N[i]) << row.Range << " at " << dts[i] << " ms";
}

TEST(CoderStepCount, SmallRangesAndFirstStepsMoveOneStep) {
  for (uint32_t dt : {0u, 1u, 2u, 12u, 999u, 1000u, 5000u}) {
    EXPECT_EQ(CoderStepCount(20, dt), 1) << dt;
    EXPECT_EQ(CoderStepCount(0, dt), 1) << dt;
    EXPECT_EQ(CoderStepCount(-70000, dt), 1) << "an upside-down range counts as none";
  }
  EXPECT_EQ(CoderStepCount(65535, 0), 3015) << "below 1 ms counts as 1 ms";
  // The arguments are the current time and the time of the last step, where 0 means no step yet.
  // The interval is capped at 1000 ms: from 3999 to 5000 is 1001 ms and gives 1000, from 4001 it
  // is 999.
  EXPECT_EQ(CoderStepInterval(5000, 0), 1000u) << "the first step";
  EXPECT_EQ(CoderStepInterval(5000, 3999), 1000u) << "after a pause";
  EXPECT_EQ(CoderStepInterval(5000, 4000), 1000u);
  EXPECT_EQ(CoderStepInterval(5000, 4001), 999u);
  EXPECT_EQ(CoderStepInterval(5000, 5000), 1u);
  EXPECT_EQ(CoderStepCount(65535, CoderStepInterval(5000, 0)), 1);
}

// 3.125 and 2.5 are exact in binary, so they are true ties and show the rounding rule. Rounding to
// even would give 3.12 and 2 instead.
TEST(FormatDecimals, TiesRoundAwayFromZero) {
  const struct {
    double X;
    int Decimals;
    const char *Text;
  } rows[] = {{3.125, 2, "3.13"}, {9.375, 2, "9.38"}, {-3.125, 2, "-3.13"}, {2.5, 0, "3"}, {0.5, 0, "1"},
              {-2.5, 0, "-3"},    {0.25, 1, "0.3"},   {1.25, 2, "1.25"},    {65.3, 1, "65.3"}};
  for (const auto &row : rows)
    EXPECT_EQ(FormatDecimals(row.X, row.Decimals), row.Text) << row.X;
}

// The factor sets the number of decimals: 0.1 gives one, 0.05 and 0.0999 give two, and 2.5 gives
// none, so 1 x 2.5 is written as 3. Relative text is the distance from the default with its sign,
// and no sign at 0. Timer text splits seconds into minutes, so 653 x 0.1 = 65.3 becomes 01m05.3s;
// 60 minutes do not turn into an hour.
TEST(FormatCoderValue, TheValueTextTable) {
  const struct {
    int Value, Default;
    double Factor;
    const char *Unit;
    bool Relative;
    TobDisplayMode Mode;
    const char *Text;
  } rows[] = {
      {25, 0, 0.1, "s", false, admStandard, "2.5s"},
      {25, 0, 0.05, "", false, admStandard, "1.25"},
      {25, 0, 0.0999, "", false, admStandard, "2.50"},
      {32770, 32768, 1, "", true, admStandard, "+2"},
      {32766, 32768, 1, "", true, admStandard, "-2"},
      {32768, 32768, 1, "", true, admStandard, "0"},
      {32770, 32768, 1, "", false, admStandard, "32770"},
      {120, 100, 1, "px", true, admStandard, "+20px"},
      {653, 0, 0.1, "", false, admTimer, "01m05.3s"},
      {0, 0, 0.1, "", false, admTimer, "00m00.0s"},
      {36000, 0, 0.1, "", false, admTimer, "60m00.0s"},
      {64, 0, 0.048828125, "", false, admStandard, "3.13"},
      {192, 0, 0.048828125, "", false, admStandard, "9.38"},
      {1, 0, 2.5, "", false, admStandard, "3"},
      {65535, 0, 1, "%", false, admStandard, "65535%"},
  };
  for (const auto &row : rows)
    EXPECT_EQ(FormatCoderValue(row.Value, row.Default, row.Factor, row.Unit, row.Relative, row.Mode), row.Text)
        << row.Value << " x " << row.Factor;
}

// The result is the first and last pixel offset and the colour. A relative bar runs between the
// default and the value, pink when the value is below the default: value 0 with the default in the
// middle of 184 pixels fills 0 to 92. A value just above the default can give an empty span, 92 to
// 92, which still counts as a result. Disabled bars keep their span and turn grey.
TEST(CoderBarSpan, PlainRelativeAndDisabledBars) {
  const QColor blue(0, 128, 255), pink(255, 128, 128), grey(128, 128, 128);
  EXPECT_EQ(CoderBarSpan(32768, 0, 0, 65535, 184, 1, false, true), (TCoderBarSpan{0, 92, blue}));
  EXPECT_EQ(CoderBarSpan(65535, 0, 0, 65535, 184, 1, false, true), (TCoderBarSpan{0, 184, blue}));
  EXPECT_EQ(CoderBarSpan(32770, 32768, 0, 65535, 184, 1, true, true), (TCoderBarSpan{92, 92, blue}));
  EXPECT_EQ(CoderBarSpan(65535, 32768, 0, 65535, 184, 1, true, true), (TCoderBarSpan{92, 184, blue}));
  EXPECT_EQ(CoderBarSpan(0, 32768, 0, 65535, 184, 1, true, true), (TCoderBarSpan{0, 92, pink}));
  EXPECT_EQ(CoderBarSpan(0, 32768, 0, 65535, 184, 1, true, false), (TCoderBarSpan{0, 92, grey}));
  EXPECT_EQ(CoderBarSpan(50, 0, 0, 100, 184, 1, false, false), (TCoderBarSpan{0, 92, grey}));
  // The value is measured from the lower limit: -10 is 10 above -20, a quarter of the range of 40,
  // so 25 of 100 pixels.
  EXPECT_EQ(CoderBarSpan(-10, 0, -20, 20, 100, 1, false, true), (TCoderBarSpan{0, 25, blue}));
  // Half pixels go to the even neighbour: 1 x 5 / 2 = 2.5 -> 2, 3 x 5 / 2 = 7.5 -> 8.
  EXPECT_EQ(CoderBarSpan(1, 0, 0, 2, 5, 1, false, true)->To, 2);
  EXPECT_EQ(CoderBarSpan(3, 0, 0, 4, 10, 1, false, true)->To, 8);
  // An empty or upside-down range has no span at all, which keeps the division by the range from
  // being reached with 0.
  EXPECT_FALSE(CoderBarSpan(5, 0, 5, 5, 184, 1, false, true));
  EXPECT_FALSE(CoderBarSpan(5, 0, 9, 5, 184, 1, false, true));
  EXPECT_EQ(CoderBarSpan(INT_MAX, 0, INT_MIN, INT_MAX, 200, 1, false, true)->To, 200) << "no overflow of the range";
}

class TunerCoderTest : public ::testing::Test {
protected:
  TunerCoderTest() {
    FillThemeImages(images);
    form = NewLightForm("M", host.Window());
    coder = new TobTunerCoder2(form);
    // The object name becomes part of the logged path, \M\Coder, which the record checks spell
    // out.
    coder->setObjectName("Coder");
    coder->setGeometry(100, 100, 300, 66);
    coder->SetLabelCaption("Brightness");
    coder->SetImageList(&images);
    coder->SetCoderNumber(2);
    coder->OnChange = [this](QObject *S) {
      changes++;
      sender = S;
    };
    coder->OnUserChange = [this](QObject *S) {
      userChanges.push_back(static_cast<TobTunerCoder2 *>(S)->Value());
      userSender = S;
    };
    BindLoggedControls(form, [this](const QString &Tag, const QString &Data) { records.push_back({Tag, Data}); });
    // The editor must be shown, because one that is hidden itself ignores coder events.
    coder->show();
  }

  // Advances the clock before sending the event, so AfterMs is the time since the previous step
  // and decides the acceleration.
  void Turn(int Delta, uint64_t AfterMs, int Coder = 2) {
    clock.Advance(AfterMs);
    coder->OnKeyboardEvent(nullptr, TKeyboardEventCoder(Coder, Delta));
  }
  // Drops what the setup calls caused, so the counts that follow belong to the tested action. The
  // clock and the last step time are not reset.
  void Reset() {
    changes = 0;
    userChanges.clear();
    records.clear();
  }
  // The thumb moves with the value, so take this point after the value is set.
  QPoint ThumbCentre() const { return host.At(coder->TrackBar(), coder->TrackBar()->ThumbRect().center()); }

  platform::ManualClock clock{1000000};
  THost host;
  TImageList images;
  TStandInContainer *form;
  TobTunerCoder2 *coder;
  int changes = 0;
  QObject *sender = nullptr, *userSender = nullptr;
  std::vector<int> userChanges;
  std::vector<Record> records;
};

TEST_F(TunerCoderTest, CreationDefaultsAndLayout) {
  TobTunerCoder2 fresh;
  EXPECT_EQ(fresh.size(), QSize(200, 66));
  EXPECT_EQ(fresh.GetLabelCaption(), "Name");
  EXPECT_EQ(fresh.CoderNumber(), -1);
  EXPECT_EQ(fresh.Mini(), 0);
  EXPECT_EQ(fresh.Maxi(), 65535);
  EXPECT_EQ(fresh.Step(), 1);
  EXPECT_EQ(fresh.DefaultValue(), 0);
  EXPECT_EQ(fresh.Value(), 0);
  EXPECT_EQ(fresh.DisplayFactor(), 1);
  EXPECT_TRUE(fresh.DisplayUnit().isEmpty());
  EXPECT_FALSE(fresh.DisplayRelative());
  EXPECT_EQ(fresh.DisplayMode(), admStandard);
  EXPECT_EQ(fresh.ValueLabel()->Caption(), "0");
  EXPECT_EQ(fresh.ValueLabel()->palette().color(QPalette::WindowText), QColor(0, 128, 255));
  // The labels share the upper half and the slider fills the lower half with a margin of 2 pixels.
  // The bar is 16 pixels narrower than the slider, here 196 - 16 = 180.
  EXPECT_EQ(fresh.NameLabel()->geometry(), QRect(0, 0, 100, 33));
  EXPECT_EQ(fresh.ValueLabel()->geometry(), QRect(100, 0, 100, 33));
  EXPECT_EQ(fresh.TrackBar()->geometry(), QRect(2, 35, 196, 29));
  EXPECT_EQ(fresh.TrackBar()->ThumbListIndex(), 5);
  EXPECT_EQ(fresh.TrackBar()->pageStep(), 1);
  EXPECT_EQ(fresh.Bitmap().size(), QSize(180, 8));
  EXPECT_EQ(coder->NameLabel()->geometry(), QRect(0, 0, 150, 33));
  EXPECT_EQ(coder->ValueLabel()->geometry(), QRect(150, 0, 150, 33));
  EXPECT_EQ(coder->Bitmap().width(), 296 - 16);
  EXPECT_EQ(coder->TrackBar()->ImageList(), &images);
  // Too narrow for a bar: an empty bitmap, no failure.
  coder->resize(10, 66);
  EXPECT_EQ(coder->Bitmap().width(), 0);
  coder->SetValue(7);
  EXPECT_EQ(coder->ValueLabel()->Caption(), "7");
}

TEST_F(TunerCoderTest, CoderStepsAccelerateWithTurnSpeed) {
  Turn(+1, 0);
  EXPECT_EQ(coder->Value(), 1) << "a first step counts as 1000 ms";
  // 1 ms after the last click a range of 65535 is worth 3015 steps, so the value becomes 3016. The
  // same speed backwards takes exactly that away again.
  Turn(+1, 1);
  EXPECT_EQ(coder->Value(), 1 + 3015);
  Turn(-1, 1);
  EXPECT_EQ(coder->Value(), 1);
  coder->SetStep(2);
  // Clicks, step count and step size multiply: 3 x 3015 x 2 = 18090. At 200 ms the count is 1
  // again, so one click back is worth just the step size of 2.
  Turn(+3, 1);
  EXPECT_EQ(coder->Value(), 1 + 3 * 3015 * 2);
  Turn(-1, 200);
  EXPECT_EQ(coder->Value(), 1 + 3 * 3015 * 2 - 2);
  Turn(+2, 200);
  EXPECT_EQ(coder->Value(), 1 + 3 * 3015 * 2 + 2);
  EXPECT_EQ(changes, 6);
  EXPECT_EQ(userChanges, (std::vector<int>{1, 3016, 1, 18091, 18089, 18093}));
  EXPECT_EQ(records.back(), (Record{"TrkChange", "obTunerCoder2 : \\M\\Coder -> 18093"}));
  EXPECT_EQ(records.size(), 6u);
  EXPECT_EQ(sender, coder);
  EXPECT_EQ(userSender, coder);
  // A masked editor still logs that it changed, but with a star in place of the value.
  coder->SetLogMasked(true);
  Turn(+1, 200);
  EXPECT_EQ(records.back(), (Record{"TrkChange", "obTunerCoder2 : \\M\\Coder -> *"}));
}

TEST_F(TunerCoderTest, SmallRangeStepsAreExact) {
  coder->SetMaxi(20);
  coder->SetStep(3);
  // A range of 20 does not accelerate even at 1 ms, so four clicks of step 3 give exactly 12.
  for (int i = 0; i < 4; ++i)
    Turn(+1, 1);
  EXPECT_EQ(coder->Value(), 12);
  Turn(-2, 1);
  EXPECT_EQ(coder->Value(), 6);
}

TEST_F(TunerCoderTest, AValueTheHandlerSetsIsNotTheOperators) {
  coder->SetMaxi(100);
  coder->SetValue(50);
  Reset();
  int calls = 0;
  // This replaces the fixture's handler, so the local counter is used instead of userChanges. The
  // turn takes 50 to 30 and the handler lifts it to 40 from inside the call. That nested change
  // must not call the handler again.
  coder->OnUserChange = [&](QObject *) {
    ++calls;
    // A handler that keeps the value above a floor, as a level that may not pass another.
    if (coder->Value() < 40)
      coder->SetValue(40);
  };
  Turn(-20, 2000);
  EXPECT_EQ(coder->Value(), 40);
  EXPECT_EQ(calls, 1);
  Turn(+1, 2000);
  EXPECT_EQ(calls, 2) << "the next turn is the operator's again";
}

TEST_F(TunerCoderTest, OtherCodersHiddenOrDisabledEditorsIgnoreTheCoder) {
  coder->SetValue(100);
  Reset();
  Turn(+1, 300, 1);
  Turn(+1, 300, -1);
  // A key event arrives through the same method as a coder event and must leave the value alone.
  coder->OnKeyboardEvent(nullptr, TKeyboardEventKey(3, ksPressedShort));
  coder->hide();
  Turn(+1, 300);
  coder->show();
  coder->SetEnabled(false);
  Turn(+1, 300);
  EXPECT_EQ(coder->Value(), 100);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(records.empty());
  coder->SetEnabled(true);
  // Hidden containers do not matter to the editor; the forms keep their events from it.
  form->hide();
  Turn(+1, 300);
  EXPECT_EQ(coder->Value(), 101);
}

TEST_F(TunerCoderTest, AtALimitTheCoderFiresNothing) {
  coder->SetMaxi(1000);
  coder->SetValue(1000);
  Reset();
  Turn(+1, 300);
  Turn(+5, 1);
  EXPECT_EQ(coder->Value(), 1000);
  coder->SetValue(0);
  Reset();
  Turn(-1, 300);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(userChanges.empty());
  EXPECT_TRUE(records.empty());
  // The next program change is not taken for the operator's.
  coder->SetValue(5);
  EXPECT_TRUE(userChanges.empty());
  EXPECT_EQ(changes, 1);
}

TEST_F(TunerCoderTest, WideRangesComputeTheStepInSixtyFourBits) {
  coder->SetMini(0);
  coder->SetMaxi(INT_MAX);
  coder->SetStep(1000);
  Turn(+5, 300);
  // Clicks, step count and step size multiply to far more than an int holds. The sum has to be
  // clamped to the limits before it is narrowed, or the value would wrap instead of stopping at
  // INT_MAX.
  Turn(+5, 1);
  EXPECT_EQ(coder->Value(), INT_MAX);
  Turn(-5, 1);
  EXPECT_EQ(coder->Value(), 0);
  // The range from INT_MIN to INT_MAX is itself wider than an int, so the limits have to be
  // subtracted in 64 bits too.
  coder->SetMini(INT_MIN);
  Turn(-1, 1);
  EXPECT_EQ(coder->Value(), INT_MIN);
}

TEST_F(TunerCoderTest, ProgramChangesFireOnChangeOnly) {
  coder->SetValue(500);
  EXPECT_EQ(changes, 1);
  coder->SetValue(500);
  EXPECT_EQ(changes, 1) << "the same value";
  coder->SetValue(70000);
  EXPECT_EQ(coder->Value(), 65535);
  // Narrowing the limits pulls the value along and counts as a change. The lower limit of 450 is
  // above the upper one of 400 for a moment, and the value follows the lower one. With 500, 65535,
  // 400 and 450 that makes four changes.
  coder->SetMaxi(400);
  EXPECT_EQ(coder->Value(), 400);
  EXPECT_EQ(coder->TrackBar()->value(), 400);
  coder->SetMini(450);
  EXPECT_EQ(coder->Value(), 450);
  EXPECT_EQ(changes, 4);
  EXPECT_TRUE(userChanges.empty());
  EXPECT_TRUE(records.empty());
  coder->SetMini(0);
  coder->SetMaxi(1000);
  coder->SetDefaultValue(5000);
  EXPECT_EQ(coder->DefaultValue(), 1000);
  coder->SetDefaultValue(-5);
  EXPECT_EQ(coder->DefaultValue(), 0);
}

TEST_F(TunerCoderTest, ADragReportsAtMostEvery16MsAndOnRelease) {
  coder->SetMaxi(1000);
  coder->SetValue(0);
  Reset();
  QPoint at = ThumbCentre();
  host.Press(at);
  const int moves = 30;
  // The moves are 5 ms apart, so the first multiple that reaches 16 ms is 20. Moves 1, 5, 9 and so
  // on up to 29 report, which makes eight. The 3 pixels per move are enough to change the value of
  // a range of 1000 each time.
  for (int i = 0; i < moves; ++i) {
    clock.Advance(5);
    at += QPoint(3, 0);
    QTest::mouseMove(host.Handle(), at);
  }
  const int dragged = coder->Value();
  EXPECT_GT(dragged, 200);
  EXPECT_EQ(changes, moves) << "every move changes the value";
  // 150 ms of moves: the first at once, then one every 16 ms or more (every fourth move).
  EXPECT_EQ(userChanges.size(), 8u);
  const size_t duringDrag = userChanges.size();
  host.Release(at);
  // The release reports the final value even though it did not change, so a listener never stays
  // on a value the 16 ms limit held back. The assertion also guards the access to the last entry.
  ASSERT_EQ(userChanges.size(), duringDrag + 1);
  EXPECT_EQ(userChanges.back(), dragged);
  ASSERT_EQ(records.size(), userChanges.size());
  for (size_t i = 0; i < records.size(); ++i)
    EXPECT_EQ(records[i], (Record{"TrkChange", QString("obTunerCoder2 : \\M\\Coder -> %1").arg(userChanges[i])}));
  // Released, the slider no longer counts as held: a program change is no report.
  coder->SetValue(3);
  EXPECT_EQ(userChanges.size(), duringDrag + 1);
  host.Screenshot("obTunerCoder2_dragged");
}

TEST_F(TunerCoderTest, APressBesideTheThumbIsTheOperatorsToo) {
  coder->SetMaxi(100);
  coder->SetValue(50);
  Reset();
  const QRect thumb = coder->TrackBar()->ThumbRect();
  const QPoint beside = host.At(coder->TrackBar(), QPoint(thumb.right() + 30, thumb.center().y()));
  clock.Advance(100);
  host.Press(beside);
  host.Release(beside);
  // A press on the track moves by the page step of 1, not to the place pressed. The release adds a
  // second report of the same value.
  EXPECT_EQ(coder->Value(), 51);
  EXPECT_EQ(userChanges, (std::vector<int>{51, 51})) << "the step, then the release";
}

TEST_F(TunerCoderTest, ValueTextAndBarPixels) {
  // The bar is 280 pixels wide here. Samples lie 2 pixels to either side of an expected edge, so
  // rounding of the edge by one pixel does not matter.
  const int w = coder->Bitmap().width();
  coder->SetValue(32768);
  EXPECT_EQ(coder->Bitmap().pixelColor(1, 4), QColor(0, 128, 255));
  EXPECT_EQ(coder->Bitmap().pixelColor(w / 2 - 2, 4), QColor(0, 128, 255));
  EXPECT_EQ(coder->Bitmap().pixelColor(w / 2 + 2, 4), QColor(192, 192, 192));
  EXPECT_EQ(coder->TrackBar()->TrackFill(), coder->Bitmap());
  host.Screenshot("obTunerCoder2_plain");

  coder->SetDefaultValue(32768);
  coder->SetDisplayRelative(true);
  // 16384 is a quarter of the range and the default is its middle, so the bar runs from about 70
  // to 140 and the pixels before it stay background.
  coder->SetValue(16384);
  EXPECT_EQ(coder->ValueLabel()->Caption(), "-16384");
  EXPECT_EQ(coder->Bitmap().pixelColor(1, 4), QColor(192, 192, 192));
  EXPECT_EQ(coder->Bitmap().pixelColor(w / 4 + 2, 4), QColor(255, 128, 128));
  EXPECT_EQ(coder->Bitmap().pixelColor(w / 2 - 2, 4), QColor(255, 128, 128));
  EXPECT_EQ(coder->Bitmap().pixelColor(w / 2 + 2, 4), QColor(192, 192, 192));
  host.Screenshot("obTunerCoder2_relative_negative");

  coder->SetEnabled(false);
  EXPECT_FALSE(coder->TrackBar()->isEnabled());
  EXPECT_FALSE(coder->ValueLabel()->isEnabled());
  EXPECT_FALSE(coder->NameLabel()->isEnabled());
  EXPECT_EQ(coder->Bitmap().pixelColor(w / 2 - 2, 4), QColor(128, 128, 128));
  host.Screenshot("obTunerCoder2_disabled");
  coder->SetEnabled(true);

  coder->SetDisplayRelative(false);
  coder->SetDisplayFactor(0.1);
  coder->SetDisplayUnit("s");
  coder->SetValue(25);
  EXPECT_EQ(coder->ValueLabel()->Caption(), "2.5s");
  // The unit is still set to s, yet the timer text ends in a single s: this mode does not append
  // the unit.
  coder->SetDisplayMode(admTimer);
  coder->SetValue(653);
  EXPECT_EQ(coder->ValueLabel()->Caption(), "01m05.3s");
}

TEST_F(TunerCoderTest, AssignTakesTheCoderTheTrackAndTheEvents) {
  TobTunerCoder2 copy;
  coder->SetMaxi(300);
  coder->SetValue(120);
  copy.Assign(coder);
  EXPECT_EQ(copy.CoderNumber(), 2);
  EXPECT_EQ(copy.Maxi(), 300);
  EXPECT_EQ(copy.Value(), 120);
  EXPECT_EQ(copy.ValueLabel()->font(), coder->ValueLabel()->font());
  // Clears the counters after the assignment, so that only the copy's own turn is counted.
  Reset();
  // The copy has its own visibility and must be shown before it takes coder events. It shares the
  // handlers, so the sender is what tells the two editors apart.
  copy.show();
  copy.OnKeyboardEvent(nullptr, TKeyboardEventCoder(2, +1));
  EXPECT_EQ(copy.Value(), 121);
  EXPECT_EQ(changes, 1) << "the copied OnChange";
  EXPECT_EQ(sender, &copy);
  EXPECT_EQ(userChanges, std::vector<int>{121});
}

} // namespace
