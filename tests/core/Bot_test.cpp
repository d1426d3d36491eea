/*
 * Tests the robot that recalls filled memories and takes them, using a recording show root and a
 * clock moved by hand. Run steps the clock by 25 ms, lets the root end a take that is due and then
 * ticks the bot. The bot's recalls and take keys land in the root's vectors, which the tests read
 * back. Root and bot meet in the screen list: a take sets Running on screens with devices, and
 * Step clears it. A test calls Ready and Memory first, then activates the bot and runs the clock.
 */
#include "core/Bot.h"

#include "links/KeyboardDriver.h"
#include "model/ScreenList.h"
#include "tests/support/ScreenTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The show root screen as the robot drives it: recalls are recorded, and the take key starts a take on
// every screen with devices that lasts TakeMs.
struct BotShowRoot : screentest::StandInShowRoot {
  std::vector<int32_t> recalled;
  std::vector<uint64_t> takesAt;
  std::vector<void *> exits;
  TobScreenList *screens = nullptr;
  bool showing = true;
  uint64_t takeMs = 100;
  uint64_t takeEnd = 0;
  uint64_t lastTakeEnd = 0;

  bool IsShowing() const override { return showing; }
  void SelectPresetMemory(int32_t Index, bool LongPress, bool FromExternal) override {
    EXPECT_FALSE(LongPress);
    EXPECT_FALSE(FromExternal);
    recalled.push_back(Index);
  }
  void MessageKeyboardEvent(int32_t Key, int32_t State) override {
    EXPECT_EQ(Key, kkTransitionTake);
    EXPECT_EQ(State, ksPressedShort);
    takesAt.push_back(platform::TickCount());
    takeEnd = platform::TickCount() + takeMs;
    for (int i = 0; i < screens->Count(); ++i)
      if (screens->GetItem(i)->GetNbDevices() > 0)
        screens->GetItem(i)->TakeManager().Running = true;
  }
  void MenuBtn2Click(void *Sender) override { exits.push_back(Sender); }
  // Ends a running take once its time has come.
  void Step() {
    // A takeEnd of 0 means no take is running, so lastTakeEnd keeps the end of the latest finished
    // take.
    if (takeEnd && platform::TickCount() >= takeEnd) {
      for (int i = 0; i < screens->Count(); ++i)
        screens->GetItem(i)->TakeManager().Running = false;
      lastTakeEnd = takeEnd;
      takeEnd = 0;
    }
  }
};

struct Robot : testing::Test {
  Robot() {
    services.ShowRoot = &root;
    SetUiServices(&services);
    // Asking for the driver creates it, so that Created() has one per screen in screen order,
    // which Ready indexes.
    for (int i = 0; i < screens.Count(); ++i)
      screens.GetItem(i)->GetIMultiDriver();
    root.screens = &screens;
    bot.Screens = [this] { return &screens; };
  }
  ~Robot() override { SetUiServices(nullptr); }

  // Screen Index gets a switcher and is initialised.
  void Ready(int Index) {
    families[astRyn2].Created()[size_t(Index)]->SetDevices({{"S", "127.0.0.2", 0}});
    screens.GetItem(Index)->SetInitialized(true);
  }
  // Duration counts tenths of a second: 50 holds the main stage for 5000 ms.
  void Memory(int Screen, int Index, uint32_t Duration = 0) {
    TobPreset *memory = screens.GetItem(Screen)->presetsMemory()->GetItem(Index);
    memory->SetUserFilled(true);
    memory->SetDuration(Duration);
  }
  // Ticks of 25 ms for Ms.
  void Run(uint64_t Ms) {
    // The root steps before the bot, so a take that ends on this tick is already over when the bot
    // looks.
    for (uint64_t t = 0; t < Ms; t += 25) {
      clock.Advance(25);
      root.Step();
      bot.OnTimerUpdate();
    }
  }

  platform::ManualClock clock;
  screentest::ScriptedFamilies families;
  BotShowRoot root;
  TUiServices services;
  TobScreenList screens{astRyn2, 6};
  TobBot bot;
};

TEST_F(Robot, WithoutDevicesItWaitsForTheScreens) {
  Memory(0, 3);
  for (int i = 0; i < screens.Count(); ++i)
    screens.GetItem(i)->SetInitialized(true);
  bot.SetActivated(true);
  Run(10000);
  EXPECT_EQ(bot.State(), bsDemoWaitScreensReady);
  EXPECT_TRUE(root.recalled.empty());
  EXPECT_TRUE(root.takesAt.empty());
}

TEST_F(Robot, AnInactiveOrUninitialisedShowIsNotPlayed) {
  Ready(0);
  Memory(0, 3);
  Run(1000);
  EXPECT_TRUE(root.recalled.empty()) << "not activated";
  bot.SetActivated(true);
  screens.GetItem(0)->SetInitialized(false);
  Run(1000);
  EXPECT_EQ(bot.State(), bsDemoWaitScreensReady);
}

TEST_F(Robot, UsedMemoriesAreTakenInTurn) {
  Ready(0);
  Ready(2);
  Memory(0, 10);
  Memory(2, 3);
  bot.SetActivated(true);
  Run(3000);
  ASSERT_GE(root.recalled.size(), 4u);
  // Memory 3 lies on screen 2 and memory 10 on screen 0, so the turn follows the memory index and
  // not the screen.
  for (size_t i = 0; i < root.recalled.size(); ++i)
    EXPECT_EQ(root.recalled[i], i % 2 == 0 ? 3 : 10) << i;
  // The last recall may still wait for its take when the run stops, hence one less.
  EXPECT_GE(root.takesAt.size(), root.recalled.size() - 1);
}

TEST_F(Robot, ASingleUsedMemoryIsTakenOnce) {
  Ready(1);
  Memory(4, 5); // a screen without devices may hold the memory
  bot.SetActivated(true);
  Run(20000);
  EXPECT_EQ(root.recalled, std::vector<int32_t>{5});
  EXPECT_EQ(root.takesAt.size(), 1u);
  EXPECT_EQ(bot.PresetMemoryIndex(), 5);
}

// Each memory stays on the main stage, from the end of its take, for its longest duration over the screens.
TEST_F(Robot, AMemoryHoldsTheMainStageForItsLongestDuration) {
  Ready(0);
  Ready(1);
  // Memory 3 holds for the longer of 50 and 30, so 5000 ms; memory 10 holds for 2000 ms.
  Memory(0, 3, 50);
  Memory(1, 3, 30);
  Memory(1, 10, 20);
  bot.SetActivated(true);
  Run(600);
  ASSERT_EQ(root.takesAt.size(), 1u) << "the first memory goes at once";
  Run(4600);
  ASSERT_EQ(root.takesAt.size(), 1u);
  const uint64_t endOfFirst = root.lastTakeEnd;
  Run(400);
  ASSERT_EQ(root.takesAt.size(), 2u);
  // The hold must be exceeded, not just reached, and two ticks of 25 ms are allowed as slack.
  EXPECT_GT(root.takesAt[1] - endOfFirst, 5000u);
  EXPECT_LE(root.takesAt[1] - endOfFirst, 5050u);
  Run(200);
  const uint64_t endOfSecond = root.lastTakeEnd;
  // Shows that the second take has ended; otherwise lastTakeEnd would still be that of the first.
  ASSERT_GT(endOfSecond, root.takesAt[1]);
  Run(2000);
  ASSERT_EQ(root.takesAt.size(), 3u);
  EXPECT_GT(root.takesAt[2] - endOfSecond, 2000u);
  EXPECT_LE(root.takesAt[2] - endOfSecond, 2050u);
  ASSERT_GE(root.recalled.size(), 3u);
  EXPECT_EQ(std::vector<int32_t>(root.recalled.begin(), root.recalled.begin() + 3), (std::vector<int32_t>{3, 10, 3}));
}

TEST_F(Robot, ATakeDueDuringAPauseComesOnResuming) {
  Ready(0);
  Memory(0, 3, 10);
  Memory(0, 4, 10);
  bot.SetActivated(true);
  Run(300);
  ASSERT_EQ(root.takesAt.size(), 1u);
  ASSERT_EQ(bot.State(), bsDemoTake);
  bot.SetPaused(true);
  // The hold of 10, which is 1000 ms, runs out well inside this pause, so a single tick after
  // resuming is enough for the take.
  Run(5000);
  EXPECT_EQ(root.takesAt.size(), 1u);
  EXPECT_EQ(bot.State(), bsDemoTake);
  bot.SetPaused(false);
  clock.Advance(1);
  bot.OnTimerUpdate();
  EXPECT_EQ(root.takesAt.size(), 2u);
}

TEST_F(Robot, StoppingClosesTheShownShowWithoutAsking) {
  Ready(0);
  Memory(0, 3);
  bot.SetActivated(true);
  Run(300);
  bot.SetActivated(false);
  EXPECT_EQ(root.exits, std::vector<void *>{&bot});
  // With the root hidden, the second stop must not record another exit.
  root.showing = false;
  bot.SetActivated(true);
  EXPECT_EQ(bot.State(), bsDemoWaitScreensReady) << "activation starts over";
  EXPECT_EQ(bot.PresetMemoryIndex(), -1);
  bot.SetActivated(false);
  EXPECT_EQ(root.exits.size(), 1u) << "hidden: only stopped";
  EXPECT_FALSE(bot.Activated());
}

} // namespace
