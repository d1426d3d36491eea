// Which layer of a Holbrant switcher each element of a preset takes: two displays sharing the switcher's
// layers alternately, an element kept on the layer its tag holds in the other preset, and the "Holbrant
// Le" keeping a display's first live layer for the element tagged "1".
#include "tests/drivers/FamilySwitchers.h"

#include "drivers/holbrant/HolbrantMultiDriver.h"
#include "model/VEKTypes.h"

class HolbrantAssignment : public FamilySwitchers {
protected:
  void SetUp() override {
    Build(MakeFamily<THolbrantMultiDriver>(), {HolbrantCode, HolbrantLeCode});
    Ready(0);
    Ready(1);
  }
};

TEST_F(HolbrantAssignment, LayersByDisplayTagAndModel) {
  struct Case {
    const char *name;
    uint8_t model;
    std::vector<std::pair<int, QString>> current; // live entry and tag in the other preset
    std::vector<std::pair<int, QString>> elements;
    std::vector<int32_t> layers;
  };
  const std::vector<Case> cases = {
      {"two on each display", HolbrantCode, {}, {{0, "a"}, {0, "b"}, {1, "c"}, {1, "d"}}, {2, 4, 3, 5}},
      {"a tag kept on its entry", HolbrantCode, {{2, "A"}}, {{0, "A"}}, {4}},
      {"keeping would leave the second none", HolbrantCode, {{2, "A"}}, {{0, "A"}, {0, "B"}}, {2, 4}},
      {"a third on one display", HolbrantCode, {}, {{1, "a"}, {1, "b"}, {1, "c"}}, {3, 5, -1}},
      {"a display there is not", HolbrantCode, {}, {{2, "a"}}, {-1}},
      {"no position waits on the first model", HolbrantCode, {}, {{0, "A"}}, {2}},
      {"the first position waits for the tag 1", HolbrantLeCode, {}, {{0, "A"}}, {4}},
      {"the tag 1 takes it", HolbrantLeCode, {}, {{0, "1"}, {0, "A"}}, {2, 4}},
      {"each display keeps its first for 1", HolbrantLeCode, {}, {{0, "A"}, {1, "1"}, {1, "B"}}, {4, 3, 5}},
  };
  for (const Case &c : cases) {
    const int index = c.model == HolbrantCode ? 0 : 1;
    TCommonDevice &d = *m->GetItem(index);
    ASSERT_EQ(d.Driver()->DeviceType(), c.model);
    d.Reset();
    for (const auto &[entry, tag] : c.current)
      d.SetLayerElementInfo(0, astLive, TElementInfo{90, tag, 1, 1}, entry);
    EXPECT_EQ(Assign(index, asmMatrix, astLive, c.elements), c.layers) << c.name;
  }
  // One frame and one logo entry per display: show layers 0 and 1, 6 and 7.
  m->GetItem(0)->Reset();
  EXPECT_EQ(Assign(0, asmMatrix, astFrame, {{0, "f"}, {1, "g"}, {0, "h"}}), (std::vector<int32_t>{0, 1, -1}));
  EXPECT_EQ(Assign(0, asmMatrix, astLogo, {{1, "f"}, {0, "g"}}), (std::vector<int32_t>{7, 6}));
}
