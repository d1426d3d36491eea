// The source-preview key lights of the image settings dialogs and the key colour swatch, against tables
// typed from the rules: paging, the held page key, a running take, the one adjusted source, and the
// swatch's colours and gradient.
#include <gtest/gtest.h>

#include "dialogs/KeySwatch.h"
#include "dialogs/SourcePreviewLights.h"

namespace {

constexpr TKeyLight O{0x0000, 0x0000};
constexpr TKeyLight G{0x0000, 0xAAAA};
constexpr TKeyLight B{0xFFFF, 0xFFFF};
constexpr TKeyLight M{0x8080, 0xAAAA};
constexpr TKeyLight P{0xEAEA, 0xEAEA};

using Keys = std::array<TKeyLight, 9>;

// Writes the nine lights as nine letters, key 38 last, so a failed comparison prints as two short
// strings. A light that matches none of the five constants becomes '?', which no expected string
// contains, so an unexpected value fails as well.
std::string Text(const Keys &K) {
  std::string s;
  for (const TKeyLight &l : K)
    s += l == O ? 'O' : l == G ? 'G' : l == B ? 'B' : l == M ? 'M' : l == P ? 'P' : '?';
  return s;
}

TEST(SourcePreviewLights, TwentySourcesByPageHeldKeyAndTake) {
  struct Case {
    int page;
    bool held;
    int current;
    bool taking;
    const char *keys; // keys 30 .. 37, then 38
  };
  // 20 sources, 8 a page, 3 pages; source 13 disabled.
  const Case cases[] = {
      {0, false, 2, false, "GGBGGGGGG"},  {0, false, 2, true, "GGPGGGGGG"},   {1, false, 2, false, "GGGGGOGGB"},
      {1, false, 12, false, "GGGGBOGGG"}, {2, false, 17, false, "GBGGOOOOG"}, {2, false, 3, false, "GGGGOOOOB"},
      {0, true, 2, false, "BGGOOOOOB"},   {1, true, 2, false, "MBGOOOOOB"},   {2, true, 12, false, "GMBOOOOOB"},
      {1, true, 12, false, "GBGOOOOOB"},
  };
  for (const Case &c : cases) {
    TSourcePreviewState state;
    state.Page = {8, 3, c.page};
    // While the page key is held the keys stand for pages instead. Three pages give three lit
    // keys: B for the page shown, M for the page holding the current source, and B alone when they
    // are the same. Source 12 is on page 1, so "GMB" with page 2 shown and "GBG" with page 1.
    state.PageSelection = c.held;
    state.Current = c.current;
    state.Count = 20;
    // A take changes one letter: the current source's key goes from B to P.
    state.Taking = c.taking;
    state.Enabled = [](int32_t i) { return i != 13; };
    const TSourcePreviewLights lights = PlanSourcePreviewLights(state);
    SCOPED_TRACE(testing::Message() << "page " << c.page << " held " << c.held << " current " << c.current);
    EXPECT_EQ(lights.Section, 0x55FF);
    EXPECT_TRUE(lights.KeysSet);
    EXPECT_EQ(Text(lights.Keys), c.keys);
  }
}

TEST(SourcePreviewLights, OnePageLeavesThePageKeyDarkAndNoSourceLeavesTheKeys) {
  TSourcePreviewState state;
  state.Page = {8, 1, 0};
  state.Current = 0;
  state.Count = 3;
  state.Enabled = [](int32_t) { return true; };
  EXPECT_EQ(Text(PlanSourcePreviewLights(state).Keys), "BGGOOOOOO");
  // With three sources the valid numbers are 0 to 2, so -1 and 3 lie just outside on either side.
  // KeysSet is false for both, while the section light is still planned.
  for (int32_t current : {-1, 3}) {
    state.Current = current;
    const TSourcePreviewLights lights = PlanSourcePreviewLights(state);
    EXPECT_EQ(lights.Section, 0x55FF) << "the section, always";
    EXPECT_FALSE(lights.KeysSet) << current;
  }
}

TEST(SourcePreviewLights, AdjustedSourceAlone) {
  struct Case {
    int current;
    const char *keys;
  };
  // The key is the source number modulo 8, and key 38 is lit from source 8 on: 11 = 8 + 3 lights
  // key 3 and key 38, 63 = 7 x 8 + 7 lights key 7 and key 38, 5 lights key 5 alone.
  const Case cases[] = {{11, "OOOBOOOOB"}, {5, "OOOOOBOOO"}, {0, "BOOOOOOOO"}, {63, "OOOOOOOBB"}};
  for (const Case &c : cases) {
    const TSourcePreviewLights lights = PlanAdjustedSourceLights(c.current);
    EXPECT_EQ(lights.Section, 0xFFFF);
    EXPECT_EQ(Text(lights.Keys), c.keys) << c.current;
  }
  EXPECT_FALSE(PlanAdjustedSourceLights(-1).KeysSet);
}

TEST(KeySwatch, ColorsByFamilyAndKeyingType) {
  struct Case {
    TVEKScreenType family;
    TKeySwatchLevels levels;
    TRGBColor top, bottom;
  };
  const TRGBColor none{222, 220, 210};
  // After the type come the white and black levels, then the key colour's red, green and blue. The
  // asktNone rows carry levels too, to show that they are ignored. In the last row blue and green
  // come from 128 x (1 - 0.64) = 46.
  const Case cases[] = {
      {astKaleon, {asktNone, 200, 40, 1, 2, 3}, none, none},
      {astRyn2, {asktNone, 200, 40, 1, 2, 3}, none, none},
      {astKaleon, {asktLuma, 200, 40}, {200, 200, 200}, {40, 40, 40}},
      {astKaleon, {asktDSKLuma, 200, 40}, {200, 200, 200}, {40, 40, 40}},
      {astRyn2, {asktLuma, 200, 40}, {200, 200, 200}, {200, 200, 200}},
      {astRyn2, {asktChroma, 255, 0, 100, 0, 0}, {255, 118, 118}, {255, 118, 118}},
      {astRyn2, {asktDSKChroma, 255, 0, 0, 255, 0}, {0, 255, 0}, {0, 255, 0}},
      // Full green: saturation 100 kept; the range's value from white 255 (100 %) to black 0.
      {astKaleon, {asktChroma, 255, 0, 0, 255, 0}, {0, 255, 0}, {0, 0, 0}},
      // Dark red (value 39.2): saturation 64; white 128 gives value 50.2 (128, 46, 46).
      {astKaleon, {asktChroma, 128, 0, 100, 0, 0}, {128, 46, 46}, {0, 0, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "family " << c.family << " type " << c.levels.Type);
    const TKeySwatchColors colors = KeySwatchColors(c.family, c.levels);
    EXPECT_EQ(colors.Top, c.top);
    EXPECT_EQ(colors.Bottom, c.bottom);
  }
}

TEST(KeySwatch, GradientRunsTopToBottomInclusiveAndNothingWithoutHeight) {
  const std::vector<TRGBColor> lines = KeySwatchGradient({200, 200, 200}, {40, 40, 40}, 128);
  ASSERT_EQ(lines.size(), 129u);
  EXPECT_EQ(lines.front(), (TRGBColor{200, 200, 200}));
  EXPECT_EQ(lines[64], (TRGBColor{120, 120, 120}));
  EXPECT_EQ(lines.back(), (TRGBColor{40, 40, 40}));
  for (size_t i = 1; i < lines.size(); ++i)
    EXPECT_LE(lines[i].Red, lines[i - 1].Red) << i;
  // 255 to 0 over 3 lines: 255, 170, 85, 0.
  const std::vector<TRGBColor> short3 = KeySwatchGradient({255, 0, 10}, {0, 255, 10}, 3);
  // Red falls and green rises by 255 / 3 = 85 a line, while blue, equal at both ends, stays at 10.
  ASSERT_EQ(short3.size(), 4u);
  EXPECT_EQ(short3[1], (TRGBColor{170, 85, 10}));
  EXPECT_EQ(short3[2], (TRGBColor{85, 170, 10}));
  for (int height : {0, -5})
    EXPECT_TRUE(KeySwatchGradient({1, 2, 3}, {4, 5, 6}, height).empty()) << height;
}

} // namespace
