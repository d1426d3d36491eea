// The layer assignment of the family core under a family's own rules: two displays whose positions
// alternate over the live entries, and a first position kept for the element tagged "1".
#include "drivers/common/CommonMultiDriver.h"

#include "drivers/kaleon/KaleonConsts.h"
#include "links/IntegerList.h"

#include <gtest/gtest.h>

namespace {

const std::array<int, FamilyModeCount> kDisplays = {0, 2, 0, 0};
const std::array<std::array<int, LayerKindCount>, FamilyModeCount> kDisplayLayers = {{{0, 0, 0}, {2, 1, 1}, {0, 0, 0}, {0, 0, 0}}};

const TFamilySpec kTwoDisplaySpec = [] {
  TFamilySpec s = KaleonSpec;
  s.LayerCounts[lkLive] = 4;
  s.LayerCounts[lkFrame] = 2;
  s.LayerCounts[lkLogo] = 2;
  s.SwitcherModes.fill(1);
  s.DisplayCounts = kDisplays;
  s.MaxDisplayLayers = kDisplayLayers;
  s.ModelCaps = {};
  return s;
}();

class TwoDisplays : public TCommonMultiDriver {
public:
  TwoDisplays() : TCommonMultiDriver(kTwoDisplaySpec) {}
  bool Reserve = false;

protected:
  // Display 0 owns live entries 0 and 2, display 1 entries 1 and 3; one frame and one logo each.
  int32_t AssignLayerEntry(int32_t, int32_t Display, int32_t ElementType, int32_t Position) const override {
    if (Display > 1 || Position > (ElementType == 1 ? 1 : 0))
      return AssignNoEntry;
    return ElementType == 1 ? Display + 2 * Position : Display;
  }
  int32_t AssignFirstPosition(const TCommonDevice &, int32_t ElementType, int32_t Running,
                              const QString &Tag) const override {
    return Reserve && ElementType == 1 && Running == 0 && Tag != QLatin1String("1") ? 1 : Running;
  }
};

struct Element {
  int display;
  QString tag;
};

// The show layers of the elements (ids 10, 11, ...) after assigning them to the next bank.
std::vector<int32_t> Assign(TwoDisplays &M, const std::vector<Element> &Elements, int32_t Type = 1) {
  TIntegerList displays(true, true), ids(true, true), sources(true, true), inputs(true, true), dual(true, true);
  QStringList tags;
  for (size_t i = 0; i < Elements.size(); ++i) {
    displays.Add(Elements[i].display);
    ids.Add(10 + int32_t(i));
    tags << Elements[i].tag;
  }
  M.SetDeviceAssignPresetElementsToLayers(0, 0, 2, Type, displays, ids, tags, sources, inputs, dual);
  std::vector<int32_t> layers;
  for (size_t i = 0; i < Elements.size(); ++i)
    layers.push_back(M.GetDevicePresetElementLayer(0, 2, Type, 10 + int32_t(i)));
  return layers;
}

TEST(CommonLayerHooks, TwoDisplaysAndAReservedPosition) {
  struct Case {
    const char *name;
    bool reserve;
    std::vector<std::pair<int, QString>> current; // live entry and tag of the other bank
    std::vector<Element> elements;
    std::vector<int32_t> layers;
  };
  const std::vector<Case> cases = {
      {"two on each display", false, {}, {{0, "a"}, {0, "b"}, {1, "c"}, {1, "d"}}, {2, 4, 3, 5}},
      {"a tag kept on its entry", false, {{2, "A"}}, {{0, "A"}}, {4}},
      {"keeping would leave the second none", false, {{2, "A"}}, {{0, "A"}, {0, "B"}}, {2, 4}},
      {"a third on one display", false, {}, {{1, "a"}, {1, "b"}, {1, "c"}}, {3, 5, -1}},
      {"an element of a display there is not", false, {}, {{2, "a"}}, {-1}},
      {"the first position waits for the tag 1", true, {}, {{0, "A"}}, {4}},
      {"the tag 1 takes it", true, {}, {{0, "1"}, {0, "A"}}, {2, 4}},
  };
  for (const Case &c : cases) {
    TwoDisplays m;
    m.AddDevice();
    m.Reserve = c.reserve;
    for (const auto &[entry, tag] : c.current)
      m.GetItem(0)->SetLayerElementInfo(0, 1, TElementInfo{90, tag, 1, 1}, entry);
    EXPECT_EQ(Assign(m, c.elements), c.layers) << c.name;
  }
  TwoDisplays m;
  m.AddDevice();
  // One frame entry per display: show layers 0 and 1.
  EXPECT_EQ(Assign(m, {{0, "f"}, {1, "g"}, {0, "h"}}, 2), (std::vector<int32_t>{0, 1, -1}));
}

} // namespace
