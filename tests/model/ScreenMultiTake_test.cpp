// The take engines of a wall of two switchers: windows that fly or leave, switched-over devices, the
// scaler budget, a reorder that makes the take plain, a shared keyer and mixed logo layers.
#include "model/Screen.h"

#include "tests/model/TakeTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace taketest;

namespace {

constexpr int32_t kMain = aptCurrent, kPreview = aptNext;
constexpr int32_t kLive = astLive, kLogo = astLogo;

// A screen of two switchers with eight scalers each, and elements added to both stages in one order, so
// that an element and its next state share their id.
struct Wall {
  TakeRig rig;
  TobScreen screen{"Wall"};
  TScriptedFamilyDriver *d = nullptr;

  explicit Wall(TVEKScreenType Type) {
    screen.SetScreenType(Type);
    d = &rig.Prepare(screen, 2);
    d->Script("GetMaxScalers", int32_t(8));
  }
  TobElement &Add(TVEKPresetType Stage, TVEKElementType Type, int32_t Source, TPoint Position = {100, 100},
                  TPoint Size = {320, 240}) {
    TobElement &e = *screen.GetPreset(Stage)->AddElement(Type, 0);
    e.sourceIndex = Source;
    e.position = Position;
    e.size = Size;
    return e;
  }
  void Input(int Index, int32_t Current, int32_t Next) {
    screen.Inputs()->GetItem(Index)->sourceIndex[aptCurrent] = Current;
    screen.Inputs()->GetItem(Index)->sourceIndex[aptNext] = Next;
  }
  void Place(int Device, int32_t Stage, int32_t Kind, std::vector<int32_t> Ids) {
    std::vector<TScriptedLayer> layers;
    for (int32_t id : Ids) {
      TScriptedLayer layer;
      layer.Id = id;
      layers.push_back(layer);
    }
    d->Layers[{Device, Stage, Kind}] = layers;
  }
  // Runs the take to its end and answers the removal lines, without their state prefix.
  QStringList Removals() {
    screen.Take();
    EXPECT_TRUE(rig.RunTake(screen));
    QStringList lines;
    for (const QString &line : rig.TakeLog(screen))
      if (line.contains("Removing"))
        lines << line.section(": Removing ", 1);
    return lines;
  }
  int32_t Width() const { return screen.GetDisplayDeviceSize(0).x(); }
};

} // namespace

TEST(TobScreenMultiTake, KaleonWindowThatOnlyMovesFliesAndOneResizedLeaves) {
  for (bool resized : {false, true}) {
    Wall w(astKaleon);
    // Window 4 keeps source 1; window 5's source 2 gives its input to source 3.
    w.Add(aptCurrent, aetPip, 1);
    w.Add(aptCurrent, aetPip, 2, {500, 100});
    w.Add(aptNext, aetPip, 1, {300, 200}, resized ? TPoint(640, 480) : TPoint(320, 240));
    w.Add(aptNext, aetPip, 3, {500, 100});
    w.Input(1, 1, 1);
    w.Input(2, 2, 3);
    for (int dev : {0, 1})
      for (int32_t stage : {kMain, kPreview})
        w.Place(dev, stage, kLive, {4, 5});
    const QStringList removed = w.Removals();
    const QStringList expected = resized ? QStringList{"PIP4 - I believe I can't fly", "PIP5 - Matrix Switch"}
                                         : QStringList{"PIP5 - Matrix Switch"};
    EXPECT_EQ(removed, expected);
    EXPECT_EQ(w.d->Log("SetDeviceResetPresetElementAssignment").filter(", 4)").size(), resized ? 2 : 0);
    EXPECT_TRUE(w.rig.TakeLog(w.screen).contains("KaleonMultiTake|MainState -> atmsPIPTransitionOut"));
  }
}

TEST(TobScreenMultiTake, AWindowThatSpansOtherSwitchersNext) {
  struct Case {
    TVEKScreenType type;
    QStringList removed;
  } cases[] = {
      {astRyn2, {"PIP4 - different devices concerned", "PIP5 - Matrix Switch"}},
      // Every Kaleon switcher of a screen shows every element, so the window still flies.
      {astKaleon, {"PIP5 - Matrix Switch"}},
  };
  for (const Case &c : cases) {
    Wall w(c.type);
    w.Add(aptCurrent, aetPip, 1);
    w.Add(aptCurrent, aetPip, 2, {100, 400});
    w.Add(aptNext, aetPip, 1, {w.Width() - 100, 100});
    w.Add(aptNext, aetPip, 3, {100, 400});
    w.Input(1, 1, 1);
    w.Input(2, 2, 3);
    w.Place(0, kMain, kLive, {4, 5});
    w.Place(0, kPreview, kLive, {4, 5});
    w.Place(1, kPreview, kLive, {4});
    EXPECT_EQ(w.Removals(), c.removed) << VEKName(c.type).toStdString();
  }
}

TEST(TobScreenMultiTake, NotEnoughScalersTakesOutTheWindowListedFirst) {
  struct Case {
    bool firstChangesSource;
    QStringList removed;
  } cases[] = {
      // Candidates that keep their source, the last of the preset first.
      {false, {"PIP6 - not enough scaler"}},
      // A window whose next state shows another source goes before them; it needs one scaler more.
      {true, {"PIP4 - not enough scaler", "PIP6 - not enough scaler"}},
  };
  for (const Case &c : cases) {
    Wall w(astKaleon);
    w.d->Script("GetMaxScalers", int32_t(2));
    for (int32_t s : {1, 2, 3}) {
      w.Add(aptCurrent, aetPip, s, {100 * s, 100});
      w.Add(aptNext, aetPip, s == 1 && c.firstChangesSource ? 7 : s, {100 * s, 100});
      w.Input(s, s, s);
    }
    for (int dev : {0, 1})
      for (int32_t stage : {kMain, kPreview})
        w.Place(dev, stage, kLive, {4, 5, 6});
    EXPECT_TRUE(w.screen.CheckTakeSequenced());
    EXPECT_EQ(w.Removals(), c.removed);
    QStringList resets;
    for (const QString &id : c.removed)
      for (int dev : {0, 1})
        resets << QStringLiteral("SetDeviceResetPresetElementAssignment(%1, 1, 1, %2)").arg(dev).arg(id.mid(3, 1));
    EXPECT_EQ(w.d->Log("SetDeviceResetPresetElementAssignment"), resets);
  }
}

TEST(TobScreenMultiTake, Ryn2ReorderThatMakesThePresetsCompatibleTakesOnce) {
  Wall w(astRyn2);
  w.Add(aptCurrent, aetPip, 1);
  w.Add(aptNext, aetPip, 1);
  w.Add(aptNext, aetPip, 2, {600, 300});
  w.Input(1, 1, 1);
  w.Input(2, -1, 2);
  // The window's layer holds the other window in the preview until the switchers move it.
  w.Place(0, kMain, kLive, {4});
  w.Place(0, kPreview, kLive, {5, 4});
  w.d->OptimizeAssignment = [&](int32_t) {
    w.Place(0, kMain, kLive, {-1, 4});
    return true;
  };
  EXPECT_TRUE(w.screen.CheckTakeSequenced());
  EXPECT_TRUE(w.Removals().isEmpty());
  EXPECT_EQ(
      TakeCalls(*w.d),
      (QStringList{"SetDevicesPresetsUpdating(False, True)", "SetDevicesOptimizePresetElementsAssignment(False, 1)",
                   "SetDevicesPresetsUpdating(False, False)", "SetDevicesWaiting(False, dwTakeStarted)",
                   "SetDevicesTake(False)", "SetDevicesCopyPresetElementsAssignment(False, 2, 1)"}));
  const QStringList log = w.rig.TakeLog(w.screen);
  EXPECT_TRUE(log.contains("Ryn2MultiTake|SubState -> atssWaitLayerCopyEnd"));
  EXPECT_TRUE(Matching(log, "TimeOut").isEmpty());
}

TEST(TobScreenMultiTake, Ryn2KeyerSharedWithAWindowIsSwitchedOff) {
  for (bool shared : {true, false}) {
    Wall w(astRyn2);
    w.screen.liveSources()->GetItem(0)->SetKeyingType(asktLuma);
    w.screen.GetCurrentPreset()->BackgroundLiveList()->GetItem(0)->sourceIndex = 0;
    w.screen.GetNextPreset()->BackgroundLiveList()->GetItem(0)->sourceIndex = 3;
    w.Add(aptNext, aetPip, shared ? 0 : 5);
    w.Input(0, 0, shared ? 0 : 5);
    w.Input(3, -1, 3);
    w.Place(0, kMain, kLive, {2});
    w.Place(0, kPreview, kLive, {2, 4});
    EXPECT_TRUE(w.screen.CheckTakeSequenced());
    w.Removals();
    EXPECT_EQ(w.d->Log("SetDevicesPresetKeyingEnable").filter("(False, 2, False)").size(), shared ? 1 : 0) << shared;
  }
}

TEST(TobScreenMultiTake, Ryn2LogoOnAnotherLayerOfOneSwitcherLeaves) {
  Wall w(astRyn2);
  w.Add(aptCurrent, aetLogo, 1, {50, 50});
  w.Add(aptNext, aetLogo, 1, {50, 50});
  w.Add(aptNext, aetLogo, 2, {200, 50});
  for (int dev : {0, 1})
    w.Place(dev, kMain, kLogo, {4});
  w.Place(0, kPreview, kLogo, {4});
  w.Place(1, kPreview, kLogo, {5, 4});
  EXPECT_TRUE(w.screen.CheckTakeSequenced());
  EXPECT_EQ(w.Removals(), QStringList{"Logo4 - mixed layer assignment"});
  const QStringList calls = TakeCalls(*w.d);
  EXPECT_TRUE(calls.contains("SetDeviceResetPresetElementAssignment(0, 1, 3, 4)"));
  EXPECT_TRUE(calls.contains("SetDeviceResetPresetElementAssignment(1, 1, 3, 4)"));
  EXPECT_TRUE(calls.contains("SetDevicesPresetLayerTypeEmpty(False, 3, 1, 2)"));
}
