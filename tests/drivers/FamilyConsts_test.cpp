// Each family's model detection and constant tables against a fixture of its own: every code, every
// field of every model row, every limit table.
#include "drivers/dorvik/DorvikConsts.h"
#include "drivers/fennik/FennikConsts.h"
#include "drivers/holbrant/HolbrantConsts.h"
#include "drivers/lirat/LiratConsts.h"
#include "drivers/tavrin/TavrinConsts.h"
#include "drivers/wendrel/WendrelConsts.h"

#include <algorithm>
#include <map>
#include <span>
#include <vector>

#include <QFile>

#include <gtest/gtest.h>

namespace {

using TInts = std::vector<int>;
using TGroups = std::vector<TInts>;

// A limit table: by switcher mode or layer kind (Plain), or by mode then layer kind (ByKind).
struct TLimitTable {
  // The key this table is looked up by in the fixture's "table" lines.
  const char *name;
  // In kFamilies a table fills either this span or ByKind and leaves the other empty; LimitTables
  // relies on that to build the groups it compares.
  std::span<const int> Plain;
  std::span<const std::array<int, LayerKindCount>> ByKind;
};

// Everything the tests need of one family. The spans and pointers refer to the family's own tables
// rather than to copies, so the tests read the real constants. Model names, support flags and
// capability rows share one index, the model index that convert returns.
struct TFamilyConsts {
  const char *name;
  const char *fixture;
  int (*convert)(uint8_t);
  std::span<const char *const> modelNames;
  std::span<const bool> supported;
  std::span<const TFamilyModelCaps> types;
  std::vector<TLimitTable> tables;
  const TElementInfo *empty;
  // A pointer, not a span, so that EmptyEntryAndFormatNames can compare addresses; the length is
  // part of the type, so a table of another size does not compile here.
  const std::array<const char *, 43> *inputFormatNames;
  const std::array<const char *, 38> *outputFormatNames;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TFamilyConsts; without it a failing parameter would be printed as raw bytes.
void PrintTo(const TFamilyConsts &f, std::ostream *os) { *os << f.name; }

// The order of tables within a family does not matter, since they are matched by name. The family
// name also becomes part of the test name, so it must be unique and hold only letters, digits or
// underscores.
const TFamilyConsts kFamilies[] = {
    {"Holbrant",
     "holbrant/consts.txt",
     ConvertDevsToHolbrantGamme,
     HolbrantModelNames,
     HolbrantSupported,
     HolbrantTypes,
     {{"MaxScalers", HolbrantMaxScalers, {}},
      {"MaxLayers", {}, HolbrantMaxLayers},
      {"MaxDisplayLayers", {}, HolbrantMaxDisplayLayers},
      {"MaxPIPs", HolbrantMaxPIPs, {}},
      {"MaxDisplayPIPs", HolbrantMaxDisplayPIPs, {}},
      {"DisplayCounts", HolbrantDisplayCounts, {}},
      {"LayerCounts", HolbrantLayerCounts, {}}},
     &HolbrantEmptyElementInfo,
     &HolbrantInputFormatNames,
     &HolbrantOutputFormatNames},
    {"Lirat",
     "lirat/consts.txt",
     ConvertDevsToLiratGamme,
     LiratModelNames,
     LiratSupported,
     LiratTypes,
     {{"LayerCounts", LiratLayerCounts, {}},
      {"DisplayCounts", LiratDisplayCounts, {}},
      {"MaxScalers", LiratMaxScalers, {}},
      {"MaxLayers", {}, LiratMaxLayers},
      {"MaxDisplayLayers", {}, LiratMaxDisplayLayers},
      {"MaxPIPs", LiratMaxPIPs, {}},
      {"MaxDisplayPIPs", LiratMaxDisplayPIPs, {}}},
     &LiratEmptyElementInfo,
     &LiratInputFormatNames,
     &LiratOutputFormatNames},
    {"Dorvik",
     "dorvik/consts.txt",
     ConvertDevsToDorvikGamme,
     DorvikModelNames,
     DorvikSupported,
     DorvikTypes,
     {{"LayerCounts", DorvikLayerCounts, {}},
      {"DisplayCounts", DorvikDisplayCounts, {}},
      {"MaxScalers", DorvikMaxScalers, {}},
      {"MaxLayers", {}, DorvikMaxLayers},
      {"MaxPIPs", DorvikMaxPIPs, {}}},
     &DorvikEmptyElementInfo,
     &DorvikInputFormatNames,
     &DorvikOutputFormatNames},
    {"Fennik",
     "fennik/consts.txt",
     ConvertDevsToFennikGamme,
     FennikModelNames,
     FennikSupported,
     FennikTypes,
     {{"LayerCounts", FennikLayerCounts, {}},
      {"DisplayCounts", FennikDisplayCounts, {}},
      {"MaxScalers", FennikMaxScalers, {}},
      {"MaxLayers", {}, FennikMaxLayers},
      {"MaxPIPs", FennikMaxPIPs, {}}},
     &FennikEmptyElementInfo,
     &FennikInputFormatNames,
     &FennikOutputFormatNames},
    {"Tavrin",
     "tavrin/consts.txt",
     ConvertDevsToTavrinGamme,
     TavrinModelNames,
     TavrinSupported,
     TavrinTypes,
     {{"LayerCounts", TavrinLayerCounts, {}},
      {"DisplayCounts", TavrinDisplayCounts, {}},
      {"MaxScalers", TavrinMaxScalers, {}},
      {"MaxLayers", {}, TavrinMaxLayers},
      {"MaxDisplayLayers", {}, TavrinMaxDisplayLayers},
      {"MaxPIPs", TavrinMaxPIPs, {}}},
     &TavrinEmptyElementInfo,
     &TavrinInputFormatNames,
     &TavrinOutputFormatNames},
    {"Wendrel",
     "wendrel/consts.txt",
     ConvertDevsToWendrelGamme,
     WendrelModelNames,
     WendrelSupported,
     WendrelTypes,
     {{"LayerCounts", WendrelLayerCounts, {}},
      {"DisplayCounts", WendrelDisplayCounts, {}},
      {"MaxScalers", WendrelMaxScalers, {}},
      {"MaxLayers", {}, WendrelMaxLayers},
      {"MaxDisplayLayers", {}, WendrelMaxDisplayLayers},
      {"MaxPIPs", WendrelMaxPIPs, {}}},
     &WendrelEmptyElementInfo,
     &WendrelInputFormatNames,
     &WendrelOutputFormatNames},
};

// What a family's fixture holds: codes to model indexes, the models' names and support, the capability
// rows by field (one cell a model from index 1) and the limit tables by name.
struct TConstsFixture {
  // A code absent here is expected to convert to model 0.
  std::map<int, int> codes;
  // The position in this list is the model index; ReadFixture enforces it.
  std::vector<std::pair<QByteArray, bool>> models;
  // A list rather than a map, so that a field typed twice survives reading and CapabilityRows can
  // report it.
  std::vector<std::pair<QByteArray, TGroups>> fields;
  // A plain table is a single group; a table by kind has one group a mode.
  std::map<QByteArray, TGroups> tables;
};

// Splits a cell at spaces, skipping the empty words that repeated spaces leave, so "1 0  2" gives
// {1, 0, 2} and an empty cell gives no values. A word that is not a number fails the test but
// still adds a 0, because ASSERT cannot be used in a function that returns a value.
TInts Ints(const QByteArray &cell) {
  TInts values;
  for (const QByteArray &word : cell.split(' ')) {
    if (word.isEmpty())
      continue;
    bool ok = false;
    values.push_back(word.toInt(&ok));
    EXPECT_TRUE(ok) << "not a number: " << word.constData();
  }
  return values;
}

// An empty cell still yields an empty group, so later cells keep their model or mode position: the
// cells "1 2", "" and "3" become {{1, 2}, {}, {3}}.
TGroups Cells(const QList<QByteArray> &f, qsizetype from) {
  TGroups cells;
  for (qsizetype i = from; i < f.size(); ++i)
    cells.push_back(Ints(f[i]));
  return cells;
}

// Fills fx through a reference because the ASSERT macros need a void function. They leave only
// this function, so the caller has to check for a fatal failure itself.
void ReadFixture(const char *name, TConstsFixture &fx) {
  QFile file(QStringLiteral(VEK36_FIXTURES "/") + QString::fromLatin1(name));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
  for (const QByteArray &line : file.readAll().split('\n')) {
    if (line.isEmpty() || line.startsWith('#'))
      continue;
    const QList<QByteArray> f = line.split('\t');
    // Columns 1 and 2 are read below without another check.
    ASSERT_GE(f.size(), 3) << line.constData();
    if (f[0] == "code") {
      // emplace keeps the first entry and returns false for a repeated key, which turns a
      // duplicate code into a failure instead of a silent loss.
      ASSERT_TRUE(fx.codes.emplace(f[1].toInt(), f[2].toInt()).second) << line.constData();
    } else if (f[0] == "model") {
      ASSERT_EQ(f.size(), 4) << line.constData();
      // Models must be numbered 0, 1, 2 and so on in file order, as only their position is kept.
      ASSERT_EQ(f[1].toUInt(), fx.models.size()) << line.constData();
      fx.models.emplace_back(f[2], f[3] == "1");
    } else if (f[0] == "row") {
      fx.fields.emplace_back(f[1], Cells(f, 2));
    } else {
      ASSERT_EQ(f[0], "table") << line.constData();
      ASSERT_TRUE(fx.tables.emplace(f[1], Cells(f, 2)).second) << line.constData();
    }
  }
  // Without codes or fields the tests would expect nothing but zeros, so an empty fixture is
  // refused here.
  ASSERT_FALSE(fx.codes.empty()) << name;
  ASSERT_FALSE(fx.fields.empty()) << name;
}

// Turns bool and integer arrays alike into ints, true becoming 1, so both compare with the
// fixture's numbers.
template <typename A> TInts Values(const A &a) { return TInts(a.begin(), a.end()); }

// Takes one column of the mode by kind table: rows starting {2, 1} and {4, 0} give {1, 0} for the
// kind of index 1.
TInts OfKind(const std::array<std::array<int, LayerKindCount>, FamilyModeCount> &byMode, TLayerKind k) {
  TInts v;
  for (const auto &mode : byMode)
    v.push_back(mode[size_t(k)]);
  return v;
}

// A model row by field, under the names its fixture types them; every array at its full length.
std::vector<std::pair<QByteArray, TInts>> Fields(const TFamilyModelCaps &c) {
  // CapabilityRows checks just the fields named here, so a new member of TFamilyModelCaps needs an
  // entry. Scalars become lists of one value.
  return {
      {"maxInputs", {c.maxInputs}},
      {"maxAudioInputs", {c.maxAudioInputs}},
      {"maxLogos", {c.maxLogos}},
      {"maxFrames", {c.maxFrames}},
      {"maxAnims", {c.maxAnims}},
      {"maxLayersLive", OfKind(c.maxLayers, lkLive)},
      {"maxLayersFrame", OfKind(c.maxLayers, lkFrame)},
      {"maxLayersLogo", OfKind(c.maxLayers, lkLogo)},
      {"maxPIPs", Values(c.maxPIPs)},
      {"maxDisplayLayersLive", OfKind(c.maxDisplayLayers, lkLive)},
      {"maxDisplayLayersFrame", OfKind(c.maxDisplayLayers, lkFrame)},
      {"maxDisplayLayersLogo", OfKind(c.maxDisplayLayers, lkLogo)},
      {"maxDisplayPIPs", Values(c.maxDisplayPIPs)},
      {"modeEnabled", Values(c.modeEnabled)},
      {"outputEnabled", Values(c.outputEnabled)},
      {"audioOutputEnabled", Values(c.audioOutputEnabled)},
      {"inputEnabled", Values(c.inputEnabled)},
      {"inputEDIDEnabled", Values(c.inputEDIDEnabled)},
      {"audioInputEnabled", Values(c.audioInputEnabled)},
      {"logoAnimated", Values(c.logoAnimated)},
      {"keyingEnabled", {c.keyingEnabled}},
      {"smoothEnabled", {c.smoothEnabled}},
      {"OSDEnabled", {c.OSDEnabled}},
  };
}

class FamilyConsts : public ::testing::TestWithParam<TFamilyConsts> {
protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a half-read
  // fixture.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(ReadFixture(GetParam().fixture, fx)); }
  TConstsFixture fx;
};

TEST_P(FamilyConsts, EveryCodeToItsModelIndex) {
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never end.
  for (int code = 0; code <= 255; ++code) {
    const auto it = fx.codes.find(code);
    EXPECT_EQ(GetParam().convert(uint8_t(code)), it == fx.codes.end() ? 0 : it->second) << code;
  }
}

TEST_P(FamilyConsts, ModelNamesAndSupport) {
  const TFamilyConsts &f = GetParam();
  // Sizes are asserted first because the loop indexes both spans without bounds checks.
  ASSERT_EQ(f.modelNames.size(), fx.models.size());
  ASSERT_EQ(f.supported.size(), fx.models.size());
  for (size_t i = 0; i < fx.models.size(); ++i) {
    // The wrapping compares the text; two plain char pointers would be compared by address.
    EXPECT_EQ(QByteArray(f.modelNames[i]), fx.models[i].first) << i;
    EXPECT_EQ(f.supported[i], fx.models[i].second) << i;
  }
}

// Row 0 all zero; in the other rows each typed field at its typed values, the rest of its array and
// every field the family's rows do not have zero.
TEST_P(FamilyConsts, CapabilityRows) {
  const TFamilyConsts &f = GetParam();
  ASSERT_EQ(f.types.size(), fx.models.size());
  std::map<QByteArray, TGroups> typed;
  for (const auto &[field, cells] : fx.fields) {
    // Model 0 has no cell, so four models need three cells a field.
    EXPECT_EQ(cells.size(), fx.models.size() - 1) << field.constData();
    EXPECT_TRUE(typed.emplace(field, cells).second) << "typed twice: " << field.constData();
  }
  // Removing every name that Fields knows leaves the misspelled or unknown ones, which would
  // otherwise never be looked up and go unnoticed.
  for (const auto &[field, values] : Fields(TFamilyModelCaps{}))
    typed.erase(field);
  for (const auto &left : typed)
    ADD_FAILURE() << "no such field: " << left.first.constData();

  for (size_t model = 0; model < f.types.size(); ++model) {
    for (const auto &[field, actual] : Fields(f.types[model])) {
      // Starts at the real array's length, all zero, and the typed cell overwrites the front: {4,
      // 4} against an array of five expects {4, 4, 0, 0, 0}.
      TInts expected(actual.size(), 0);
      const auto it = std::find_if(fx.fields.begin(), fx.fields.end(), [&](const auto &p) { return p.first == field; });
      // Cell 0 belongs to model 1. The size check matters because a wrong cell count above is only
      // an EXPECT and the test goes on.
      if (model > 0 && it != fx.fields.end() && model - 1 < it->second.size()) {
        const TInts &cell = it->second[model - 1];
        // Must stay ahead of the copy, which would write past the end of expected if the cell were
        // longer.
        ASSERT_LE(cell.size(), actual.size()) << field.constData();
        std::copy(cell.begin(), cell.end(), expected.begin());
      }
      EXPECT_EQ(actual, expected) << "model " << model << ", " << field.constData();
    }
  }
}

TEST_P(FamilyConsts, LimitTables) {
  // A copy to strike matched tables from; what is left at the end is in the fixture but not in the
  // family's list.
  std::map<QByteArray, TGroups> tables = fx.tables;
  for (const TLimitTable &t : GetParam().tables) {
    TGroups actual;
    // Unlike a capability row, nothing is padded with zeros here: the fixture must type each table
    // at its full length.
    if (!t.Plain.empty())
      actual.push_back(Values(t.Plain));
    for (const auto &byKind : t.ByKind)
      actual.push_back(Values(byKind));
    const auto it = tables.find(t.name);
    if (it == tables.end()) {
      ADD_FAILURE() << "not in the fixture: " << t.name;
      continue;
    }
    EXPECT_EQ(actual, it->second) << t.name;
    tables.erase(it);
  }
  for (const auto &left : tables)
    ADD_FAILURE() << "no such table: " << left.first.constData();
}

// The free entry, and the format names the core's tables, not a copy.
TEST_P(FamilyConsts, EmptyEntryAndFormatNames) {
  const TFamilyConsts &f = GetParam();
  EXPECT_EQ(f.empty->id, -1);
  EXPECT_TRUE(f.empty->tag.isEmpty());
  EXPECT_EQ(f.empty->source, -1);
  EXPECT_EQ(f.empty->input, -1);
  // Compares addresses, so a family table with equal contents but its own storage fails.
  EXPECT_EQ(f.inputFormatNames, &CommonInputFormatNames);
  EXPECT_EQ(f.outputFormatNames, &CommonOutputFormatNames);
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyConsts, ::testing::ValuesIn(kFamilies),
                         [](const ::testing::TestParamInfo<TFamilyConsts> &info) { return std::string(info.param.name); });

} // namespace
