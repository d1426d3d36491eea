#include "shell/Status.h"

#include <QTime>

#include "core/Setup.h"
#include "shell/FrmMenu.h"
#include "tests/support/ShellTestSupport.h"

using namespace shelltest;

namespace {

uint8_t Red(uint32_t C) { return uint8_t(C & 0xFF); }
uint8_t Blue(uint32_t C) { return uint8_t(C >> 16); }

// Steps until the start colour reaches its target; -1 past 100.
int StepsToArrive(TStatus &Status) {
  const uint32_t target = StatusGradientOf(Status.DisplayType()).startColor;
  for (int n = 0; n <= 100; ++n) {
    if (Status.Gradient().startColor == target && Status.Gradient().endColor == StatusGradientOf(Status.DisplayType()).endColor)
      return n;
    Status.OnTimerUpdate();
  }
  return -1;
}

TEST(StatusFade, TheStepIsATenthOfEachBytesWholeDistanceAndTheLastStepLandsOnTheTarget) {
  // Normal to Error, start colour: red 96 -> 192 in steps of 9, blue 192 -> 53 in steps of -13.
  uint32_t c = 12607584;
  std::vector<int> reds, blues;
  for (int n = 0; n < 11; ++n) {
    c = StatusFadeStep(c, 3487168, 12607584);
    reds.push_back(Red(c));
    blues.push_back(Blue(c));
  }
  EXPECT_EQ(reds, (std::vector<int>{105, 114, 123, 132, 141, 150, 159, 168, 177, 186, 192}));
  EXPECT_EQ(blues, (std::vector<int>{179, 166, 153, 140, 127, 114, 101, 88, 75, 62, 53}));
  EXPECT_EQ(c, 3487168u) << "eleven steps, not ten: a tenth truncated leaves a remainder";
  EXPECT_EQ(StatusFadeStep(c, 3487168, 12607584), 3487168u);
}

TEST(StatusFade, AFadeReversedAfterOneStepReachesItsTarget) {
  // Red came 96 -> 105 on the way to Error; back to Normal, a tenth of 9 truncates to 0.
  uint32_t c = StatusFadeStep(12607584, 3487168, 12607584);
  ASSERT_EQ(Red(c), 105);
  const uint32_t old = c;
  int steps = 0;
  while (c != 12607584u && steps < 50) {
    c = StatusFadeStep(c, 12607584, old);
    ++steps;
  }
  EXPECT_EQ(c, 12607584u) << "red stays at 105 without the least step of 1";
  EXPECT_EQ(steps, 13) << "blue comes back 13 at the least step";
}

TEST_F(Screen, StatusLineLevelsFadesAndEmptiness) {
  ShowHost();
  auto *form = new TobForm("Home", host.get());
  auto *status = new TStatus(form->Background());
  status->move(0, 450);
  form->show();
  EXPECT_EQ(status->Buffer(), QString(100, ' '));
  EXPECT_FALSE(status->CheckEmpty()) << "spaces before the first message";
  EXPECT_EQ(status->DisplayType(), sdtDisable);
  status->SetFillObject({});
  EXPECT_EQ(status->Gradient(), StatusGradientOf(sdtDisable));

  status->AddMessage("User : Administrator", sdtNormal);
  EXPECT_EQ(status->OldBackgroundGradient(), StatusGradientOf(sdtDisable));
  // Blue's 46 goes in steps of 4: ten steps leave 6, so two more.
  EXPECT_EQ(StepsToArrive(*status), 12);
  EXPECT_EQ(status->Gradient(), StatusGradientOf(sdtNormal));
  Screenshot("status-normal");

  // The same level twice: the text changes, the gradient does not move.
  status->AddMessage("Show : Demo", sdtNormal);
  EXPECT_EQ(status->Background()->Caption(), "Show : Demo");
  status->OnTimerUpdate();
  EXPECT_EQ(status->Gradient(), StatusGradientOf(sdtNormal));

  // Mid-fade reversal: the next fade starts from the colours shown.
  status->AddMessage("Connection lost", sdtError);
  status->OnTimerUpdate();
  const TStatusBackgroundGradient shown = status->Gradient();
  EXPECT_EQ(Red(shown.startColor), 105);
  status->AddMessage("Connected", sdtNormal);
  EXPECT_EQ(status->OldBackgroundGradient(), shown);
  EXPECT_GT(StepsToArrive(*status), 0);
  EXPECT_EQ(status->Gradient(), StatusGradientOf(sdtNormal));

  for (auto [level, name] : {std::pair{sdtWarning, "status-warning"}, std::pair{sdtError, "status-error"},
                             std::pair{sdtDisable, "status-disable"}}) {
    status->AddMessage(QString("Level %1").arg(int(level)), level);
    ASSERT_GT(StepsToArrive(*status), 0);
    Screenshot(name);
  }

  status->Reset();
  EXPECT_TRUE(status->CheckEmpty());
  EXPECT_EQ(status->DisplayType(), sdtNormal);
}

TEST_F(Screen, TheMenuClockShowsTheConsoleTimeWithTheOffsetPastMidnight) {
  auto *form = new TobForm("Home", host.get());
  auto *menu = new TobFrmMenu(form->Background());
  EXPECT_EQ(menu->dtClock()->title(), "00:00:00");
  menu->UpdateClock();
  EXPECT_EQ(menu->dtClock()->title(), "00:00:00") << "no hub, no clock";
  menu->SetCoreVars(Hub());
  // An offset that takes the present hour past midnight.
  const QTime now = QTime::currentTime();
  TTimeOffset offset;
  offset.Hour = now.hour() == 0 ? -1 : 24 - now.hour();
  offset.Minute = 30;
  Hub()->Setup()->SetTimeOffset(offset);
  QString before, after;
  for (int tries = 0; tries < 3; ++tries) {
    before = VEKShiftedTime(QTime::currentTime(), offset);
    menu->UpdateClock();
    after = VEKShiftedTime(QTime::currentTime(), offset);
    if (before == after)
      break;
  }
  EXPECT_EQ(menu->dtClock()->title(), after);
  const int shiftedHour = menu->dtClock()->title().left(2).toInt();
  if (now.hour() == 0)
    EXPECT_EQ(shiftedHour, 23) << "wrapped back past midnight";
  else
    EXPECT_LE(shiftedHour, 1) << "wrapped past midnight";
  EXPECT_EQ(menu->Btn0()->GroupIndex(), menu->Btn2()->GroupIndex());
  EXPECT_TRUE(menu->Btn0()->AllowAllUp());
  EXPECT_EQ(menu->dtConnectStatus()->title(), "READY");
  EXPECT_EQ(menu->dtTakeStatus()->title(), "TAKE");
}

} // namespace
