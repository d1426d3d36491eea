// Whether a take must be sequenced: element differences and flying by family, the simple check's edge
// cases, and fixture preset pairs on which the check agrees with the path the engine takes.
#include "model/Screen.h"

#include "tests/model/TakeTestSupport.h"
#include "tests/support/QtPrinters.h"

#include <limits>

#include <gtest/gtest.h>

using namespace taketest;

namespace {

// Stands for "cannot be compared", the answer for elements of different types or a null one. It is
// the largest int32_t, so no real count of differences exceeds it.
constexpr int32_t kAny = std::numeric_limits<int32_t>::max();

// Both elements of a pair are built alike, so they differ only in what a test changes afterwards.
std::unique_ptr<TobElement> Element(TVEKElementType Type) { return std::make_unique<TobElement>(Type, 4); }

} // namespace

TEST(TobScreenTakeChecks, ElementDifferencesAndFlying) {
  struct Case {
    const char *what;
    TVEKElementType type;
    std::function<void(TobElement &)> change;
    // One number serves both families, since they must count differences alike. Only their
    // decisions to sequence may differ.
    int32_t differences;
    bool ryn2Sequenced, kaleonSequenced;
  } cases[] = {
      {"equal windows", aetPip, [](TobElement &) {}, 0, false, false},
      {"frame background moved", aetBackgroundFrame,
       [](TobElement &e) {
         e.position = {5, 5};
       },
       0, false, false},
      {"live background moved", aetBackgroundLive,
       [](TobElement &e) {
         e.position = {5, 5};
       },
       0, false, false},
      {"live background cropped", aetBackgroundLive,
       [](TobElement &e) {
         // Moving a live background counts for nothing, but a new crop size counts as one
         // difference, and Kaleon sequences it.
         e.cropSize = {9, 9};
       },
       1, false, true},
      {"window moved", aetPip,
       [](TobElement &e) {
         e.position = {5, 5};
       },
       1, false, false},
      {"window moved and faded", aetPip,
       [](TobElement &e) {
         // Position and alpha make two differences, which Ryn2 sequences for a window while one
         // alone passes. Kaleon lets both through, as in these rows it looks for a changed size or
         // crop size.
         e.position = {5, 5}, e.alpha = 9;
       },
       2, true, false},
      {"window resized", aetPip,
       [](TobElement &e) {
         e.size = {9, 9};
       },
       1, false, true},
      {"window crop moved", aetPip,
       [](TobElement &e) {
         // A moved crop and a resized one each count as one difference, but only the resized one
         // makes Kaleon sequence.
         e.cropPosition = {9, 9};
       },
       1, false, false},
      {"window crop resized", aetPip,
       [](TobElement &e) {
         e.cropSize = {9, 9};
       },
       1, false, true},
      {"window source and flip", aetPip, [](TobElement &e) { e.sourceIndex = 9, e.flipType = aeftFlipH; }, 0, false,
       false},
      {"logo moved and faded", aetLogo,
       [](TobElement &e) {
         // The same two changes as on the window above, but on a logo they do not make Ryn2
         // sequence.
         e.position = {5, 5}, e.alpha = 9;
       },
       2, false, false},
  };
  for (const Case &c : cases) {
    auto a = Element(c.type), b = Element(c.type);
    // Only the second element is changed. The first stays as built and serves as the reference.
    c.change(*b);
    EXPECT_EQ(TobScreen::CheckRyn2ElementsDifferences(a.get(), b.get()), c.differences) << c.what;
    EXPECT_EQ(TobScreen::CheckKaleonElementsDifferences(a.get(), b.get()), c.differences) << c.what;
    EXPECT_EQ(TobScreen::CheckRyn2ElementsSequenced(a.get(), b.get()), c.ryn2Sequenced) << c.what;
    EXPECT_EQ(TobScreen::CheckKaleonElementsSequenced(a.get(), b.get()), c.kaleonSequenced) << c.what;
  }
  // Border fields count by border type.
  struct Border {
    TVEKElementBorderType type;
    // Indexed by the field number of the loop below: 0 size, 1 alpha, 2 color, 3 position. A 1
    // means that the change counts for that border type.
    int32_t sizeAlphaColorPosition[4];
  } borders[] = {
      {aebtNone, {0, 0, 0, 0}}, {aebtShadow, {1, 1, 1, 1}},     {aebtSmooth, {1, 1, 0, 0}},
      {aebtEdge, {1, 1, 1, 0}}, {aebtSmoothEdge, {1, 1, 1, 0}},
  };
  for (const Border &row : borders)
    for (int field = 0; field < 4; ++field) {
      auto a = Element(aetPip), b = Element(aetPip);
      // Set on both sides, so that the border type itself is no difference and only the one
      // changed field can count.
      a->border.bType = b->border.bType = row.type;
      TElementBorder &x = b->border;
      // The assignments yield different types, so each branch is cast to void to let them share
      // one conditional expression.
      field == 0   ? void(x.size = {1, 2})
      : field == 1 ? void(x.alpha = 5)
      : field == 2 ? void(x.color = 1)
                   : void(x.position = aebpTopLeft);
      EXPECT_EQ(TobScreen::CheckRyn2ElementsDifferences(a.get(), b.get()), row.sizeAlphaColorPosition[field])
          << VEKName(row.type).toStdString() << field;
    }
  // Nothing to compare with: never flies.
  auto pip = Element(aetPip), logo = Element(aetLogo);
  EXPECT_EQ(TobScreen::CheckRyn2ElementsDifferences(pip.get(), logo.get()), kAny);
  EXPECT_EQ(TobScreen::CheckKaleonElementsDifferences(nullptr, pip.get()), kAny);
  // Elements that cannot be compared must be sequenced, whichever side is null or of another type.
  EXPECT_TRUE(TobScreen::CheckRyn2ElementsSequenced(pip.get(), logo.get()));
  EXPECT_TRUE(TobScreen::CheckKaleonElementsSequenced(pip.get(), nullptr));
}

TEST(TobScreenTakeChecks, SimpleCheckLooksOnlyAtTheMainStage) {
  TakeRig rig;
  TobScreen screen("Simple");
  rig.Prepare(screen, 1);
  screen.GetCurrentPreset()->BackgroundLiveList()->GetItem(0)->sourceIndex = 0;
  screen.Inputs()->GetItem(0)->sourceIndex[aptCurrent] = 0;
  // Source 0 keeps its input in both stages, so nothing on the main stage has to leave its input.
  screen.Inputs()->GetItem(0)->sourceIndex[aptNext] = 0;
  // Whatever the next preset holds, with its own sources on free inputs.
  TobPreset &next = *screen.GetNextPreset();
  // Source 4 has no input at all and the background changes from source 0 to 6, and the simple
  // check must still answer false.
  next.AddElement(aetPip, 0)->sourceIndex = 4;
  next.BackgroundLiveList()->GetItem(0)->sourceIndex = 6;
  screen.Inputs()->GetItem(5)->sourceIndex[aptNext] = 6;
  EXPECT_FALSE(screen.CheckSimpleTakeSequenced());
  // A window whose input is given to another source: every check says sequenced.
  screen.GetCurrentPreset()->AddElement(aetPip, 0)->sourceIndex = 2;
  screen.Inputs()->GetItem(2)->sourceIndex[aptCurrent] = 2;
  // Input index 2 passes from source 2 to source 4 while the main stage's window still shows
  // source 2.
  screen.Inputs()->GetItem(2)->sourceIndex[aptNext] = 4;
  EXPECT_TRUE(screen.CheckSimpleTakeSequenced());
  EXPECT_TRUE(screen.CheckKaleonMultiTakeSequenced());
  EXPECT_TRUE(screen.CheckRyn2MultiTakeSequenced());
}

TEST(TobScreenTakeChecks, FixturePairsAgreeWithTheEnginesPath) {
  TobPresetList pairs(aptMemory, 10);
  // Stops the test here on failure, since each row below copies its presets from this list.
  ASSERT_TRUE(pairs.LoadFromFile(VEK36_FIXTURES "/presets/TakePairs.xml"));
  struct Case {
    // Pair n is item 2n for the main stage and item 2n + 1 for the preview, so pair 4 uses items 8
    // and 9.
    int pair;
    TVEKScreenType type;
    int devices;
    int32_t scalers;
    bool windowInputTaken; // source 1's input carries source 2 next
    bool sequenced;
  } cases[] = {
      // window changes source
      {0, astKaleon, 1, 8, false, false},
      {0, astKaleon, 1, 8, true, true},
      {0, astLirat, 1, 8, true, true},
      {0, astKaleon, 2, 4, false, false},
      {0, astKaleon, 2, 2, false, true}, // three live layers for two scalers
      {0, astRyn2, 2, 4, false, false},
      {0, astRyn2, 2, 4, true, true},
      // window moves
      {1, astKaleon, 2, 8, false, false},
      {1, astRyn2, 2, 8, false, false},
      // window moves and fades
      {2, astKaleon, 2, 8, false, false},
      {2, astRyn2, 2, 8, false, true},
      {2, astRyn2, 1, 8, false, false},
      // window grows
      {3, astKaleon, 2, 8, false, true},
      {3, astKaleon, 1, 8, false, false},
      {3, astRyn2, 2, 8, false, false},
      // frame background to live background
      {4, astRyn2, 2, 8, false, true},
      {4, astRyn2, 1, 8, false, false},
      {4, astHolbrant, 1, 8, false, false},
  };
  for (const Case &c : cases) {
    TakeRig rig;
    TobScreen screen("Pair");
    screen.SetScreenType(c.type);
    TScriptedFamilyDriver &d = rig.Prepare(screen, c.devices);
    // Fixes the number of scalers the driver reports, which alone turns pair 0 on two Kaleon
    // devices from plain (4) to sequenced (2).
    d.Script("GetMaxScalers", c.scalers);
    screen.GetCurrentPreset()->CopyFrom(pairs.GetItem(2 * c.pair), false, true);
    screen.GetNextPreset()->CopyFrom(pairs.GetItem(2 * c.pair + 1), false, true);
    TobInputList &in = *screen.Inputs();
    in.GetItem(0)->sourceIndex[aptCurrent] = in.GetItem(0)->sourceIndex[aptNext] = 0;
    in.GetItem(1)->sourceIndex[aptCurrent] = 1;
    // Source 2 arrives either on index 1, which source 1 holds on the main stage, or on index 2,
    // which no main stage source uses.
    in.GetItem(c.windowInputTaken ? 1 : 2)->sourceIndex[aptNext] = 2;
    // Both stages are assigned on each device before the check, so that the check and the take
    // work from the same assignment.
    for (int dev = 0; dev < c.devices; ++dev) {
      screen.AssignPresetElementsOnDevice(dev, aptCurrent);
      screen.AssignPresetElementsOnDevice(dev, aptNext);
    }
    const QString what = QStringLiteral("%1 on %2 x %3, %4 scalers%5")
                             .arg(pairs.GetItem(2 * c.pair)->Name(), VEKName(c.type))
                             .arg(c.devices)
                             .arg(c.scalers)
                             .arg(c.windowInputTaken ? ", input taken" : "");
    // Asked before Take, which changes the state being judged. The engine's path is then compared
    // with this answer twice: by its state right after Take, and by its driver calls once it has
    // ended.
    EXPECT_EQ(screen.CheckTakeSequenced(), c.sequenced) << what.toStdString();
    screen.Take();
    // A plain take waits for its first take at once; a sequenced one reloads the main stage first.
    EXPECT_EQ(screen.TakeManager().MainState != atmsEnd, c.sequenced) << what.toStdString();
    ASSERT_TRUE(rig.RunTake(screen)) << what.toStdString();
    // Copying a preset on the devices is the mark of the sequenced path. A plain take must end
    // without a single such call.
    EXPECT_EQ(d.CallCount("SetDevicesPresetCopy") > 0, c.sequenced) << what.toStdString();
  }
}
