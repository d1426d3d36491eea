/*
 * Checks single inputs and input lists: defaults, the reset by screen family, signal conversion,
 * which source each input holds in each stage, and the XML round trip. The settings of an input
 * are compared through Describe, while the assignment in sourceIndex is compared apart from them,
 * mostly through Stage, because Reset and loading must leave it alone. In the assignment tests -1
 * marks a free input, and aptNext is the stage that the assign calls fill. A fake show host stands
 * in where an input asks whether a show is open.
 */
#include "model/Input.h"

#include "tests/model/ShowHostFake.h"
#include "tests/support/QtPrinters.h"

#include <functional>
#include <vector>

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::XmlDocument;
using platform::XmlNode;

namespace {

const QString kFixtures = QStringLiteral(VEK36_FIXTURES "/sources/");

// The order of the fields matters: the expected strings spell it out, and the reset test cuts off
// the first three by position. sourceIndex is left out on purpose, so tests that care about the
// assignment must check it themselves.
QString Describe(const TobInput &i) {
  using listfile::BoolText;
  return QStringList{i.Name(),
                     VEKName(i.plug()),
                     VEKName(i.signalType()),
                     VEKName(i.signalStandard()),
                     VEKName(i.syncGroup()),
                     VEKName(i.EDIDFormat()),
                     VEKName(i.EDIDRate()),
                     BoolText(i.VCRMode()),
                     BoolText(i.LoadHSync()),
                     QString::number(i.MatrixId()),
                     QString::number(i.MatrixOutput()),
                     QString::number(i.AudioValue()),
                     BoolText(i.detectHDCP())}
      .join(QLatin1Char('|'));
}

// Fills an input with values that vary with the seed, so that a reset or a load that skips a field
// shows up. Seed 1, for example, gives plug 1, signal type 1, standard 2, rate 0 and router 2,
// which the round trip test below spells out by name. The three flags are set to the opposite of
// their defaults whatever the seed.
void Customise(TobInput &i, int seed) {
  i.SetName(QStringLiteral("Custom %1").arg(seed));
  i.SetPlug(TVEKInputPlug(seed % 3));
  i.SetSignalType(TVEKInputSignalType(seed % VEKCount<TVEKInputSignalType>()));
  i.SetSignalStandard(TVEKInputSignalStandard(1 + seed % 4));
  i.SetSyncGroup(TVEKInputSyncGroup(1 + seed % 5));
  i.SetEDIDFormat(TVEKEDIDFormat(seed % 23));
  // A remainder of 1 is turned into 0, so the rate is 0, 2, 3 or 4 and never 1.
  i.SetEDIDRate(TVEKEDIDRate(seed % 5 == 1 ? 0 : seed % 5));
  i.SetVCRMode(true);
  i.SetLoadHSync(true);
  // The seeds used here run from 0 to 11, so the router, output and audio values stay between 1
  // and 12.
  i.SetMatrixId(1 + seed % 16);
  i.SetMatrixOutput(1 + seed % 64);
  i.SetAudioValue(1 + seed % 12);
  i.SetDetectHDCP(false);
}

// Which source each input holds in a stage, -1 for a free input.
std::vector<int32_t> Stage(const TobInputList &list, TVEKPresetType stage) {
  std::vector<int32_t> v;
  for (int i = 0; i < list.Count(); ++i)
    v.push_back(list.GetItem(i)->sourceIndex[stage]);
  return v;
}

// Inputs past the end of the given sources are freed, so an empty vector clears the whole stage
// and {-1, -1, 9} puts source 9 on input 3 alone.
void SetStage(TobInputList &list, TVEKPresetType stage, const std::vector<int32_t> &sources) {
  for (int i = 0; i < list.Count(); ++i)
    list.GetItem(i)->sourceIndex[stage] = i < int(sources.size()) ? sources[size_t(i)] : -1;
}

// Copies the numbers into a vector, which the test macros can compare and print as a whole.
std::vector<int32_t> Items(const TIntegerList &l) {
  std::vector<int32_t> v;
  for (int i = 0; i < l.Count(); ++i)
    v.push_back(l.GetItem(i));
  return v;
}

// Holds one entry for each input of a full list, so it can't be compared with a stage of a shorter
// list.
const std::vector<int32_t> kFree(VEKInputCount, -1);

} // namespace

TEST(TobInput, DefaultsAndAFreshList) {
  // A lone input has no number: its audio value is 0 and its plug analog, unlike the inputs that a
  // list sets up below.
  const TobInput input;
  EXPECT_EQ(Describe(input),
            "Input|aipAnalog|aistComputer_HV|aissAuto|aisgNone|aefCustom|aer60Hz|False|False|-1|-1|0|True");
  for (TVEKPresetType stage : {aptPrevious, aptCurrent, aptNext, aptMemory})
    EXPECT_FALSE(input.CheckUsed(stage));

  // A list built with a count sets its inputs up by position: the name and the audio value carry
  // the number counted from 1, and input 4 is still DVI while input 5 is analog.
  const TobInputList list(VEKInputCount);
  EXPECT_EQ(list.SectionName(), "Inputs");
  ASSERT_EQ(list.Count(), 12);
  EXPECT_EQ(Describe(*list.GetItem(0)),
            "Input 1|aipDVI|aistComputer_DVID_RGB_FULL|aissAuto|aisgNone|aefCustom|aer60Hz|False|False|-1|-1|1|True");
  EXPECT_EQ(Describe(*list.GetItem(3)),
            "Input 4|aipDVI|aistComputer_DVID_RGB_FULL|aissAuto|aisgNone|aefCustom|aer60Hz|False|False|-1|-1|4|True");
  EXPECT_EQ(Describe(*list.GetItem(4)),
            "Input 5|aipAnalog|aistComputer_HV|aissAuto|aisgNone|aefCustom|aer60Hz|False|False|-1|-1|5|True");
  EXPECT_EQ(list.GetItem(11)->AudioValue(), 12);
  EXPECT_EQ(Stage(list, aptNext), kFree);
  EXPECT_EQ(list.GetItem(12), nullptr);
  EXPECT_EQ(TobInputList().Count(), 0);
}

TEST(TobInputList, ResetNamesAndCablesTheInputsByFamily) {
  const QString ryn2 =
      "Input 1,Input 2,Input 3,Input 4,Input 5,Input 6,Input 7,Input 8,Input 9,Input 10,Input 11,Input 12";
  const QString eight =
      "Analog 1,Analog 2,Analog 3,Analog 4,Analog 5,Analog 6,Analog 7,Analog 8,DVI 1,DVI 2,SDI 1,SDI 2";
  const QString six = "Analog 1,Analog 2,Analog 3,Analog 4,Analog 5,Analog 6,DVI 1,DVI 2,SDI 1,SDI 2,SDI 3,SDI 4";
  const QString plugs8 =
      "aipAnalog,aipAnalog,aipAnalog,aipAnalog,aipAnalog,aipAnalog,aipAnalog,aipAnalog,aipDVI,aipDVI,aipSDI,aipSDI";
  const QString plugs6 =
      "aipAnalog,aipAnalog,aipAnalog,aipAnalog,aipAnalog,aipAnalog,aipDVI,aipDVI,aipSDI,aipSDI,aipSDI,aipSDI";
  const QString plugsRyn2 =
      "aipDVI,aipDVI,aipDVI,aipDVI,aipAnalog,aipAnalog,aipAnalog,aipAnalog,aipAnalog,aipAnalog,aipAnalog,aipAnalog";
  const QString audio = "1,2,3,4,5,6,7,8,9,10,11,12";
  // One row for each family. The audio value normally follows the input number; astDorvik differs,
  // where inputs 5 and 6 take 9 and 10. Inputs 9 and 10 have those values too, so audio values
  // need not be unique.
  struct Case {
    TVEKScreenType family;
    QString names, plugs, audio;
  } cases[] = {
      {astRyn2, ryn2, plugsRyn2, audio},
      {astLirat, eight, plugs8, audio},
      {astDorvik, eight, plugs8, "1,2,3,4,9,10,7,8,9,10,11,12"},
      {astFennik, eight, plugs8, audio},
      {astWendrel, eight, plugs8, audio},
      {astTavrin, six, plugs6, audio},
      {astHolbrant, six, plugs6, audio},
      {astKaleon, six, plugs6, audio},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(VEKName(c.family).toStdString());
    TobInputList list(VEKInputCount);
    for (int i = 0; i < list.Count(); ++i) {
      // Every input is changed before the reset, so a field that Reset forgets keeps its custom
      // value and fails the comparison.
      Customise(*list.GetItem(i), i);
      // Four different numbers, one for each stage, so that a cleared or swapped stage would be
      // noticed.
      list.GetItem(i)->sourceIndex = {i, i + 1, i + 2, i + 3};
    }
    list.Reset(c.family);
    QStringList names, plugs, audios;
    for (int i = 0; i < list.Count(); ++i) {
      const TobInput &in = *list.GetItem(i);
      names << in.Name();
      plugs << VEKName(in.plug());
      audios << QString::number(in.AudioValue());
      // After a reset the signal type follows from the plug alone, whatever the family.
      const TVEKInputSignalType signal = in.plug() == aipAnalog ? aistComputer_HV
                                         : in.plug() == aipDVI  ? aistComputer_DVID_RGB_FULL
                                                                : aistVideo_SDI;
      EXPECT_EQ(in.signalType(), signal) << i;
      // Section 3 onwards drops the name, plug and signal type, which are checked on their own,
      // and leaves the ten fields that are the same for every family but for the audio value.
      EXPECT_EQ(Describe(in).section('|', 3),
                QStringLiteral("aissAuto|aisgNone|aefCustom|aer60Hz|False|False|-1|-1|%1|True").arg(in.AudioValue()));
      // The assignment stays.
      EXPECT_EQ(in.sourceIndex, (std::array<int32_t, 4>{i, i + 1, i + 2, i + 3}));
    }
    EXPECT_EQ(names.join(','), c.names);
    EXPECT_EQ(plugs.join(','), c.plugs);
    EXPECT_EQ(audios.join(','), c.audio);
  }

  TobInputList list(VEKInputCount);
  Customise(*list.GetItem(0), 3);
  const QString before = Describe(*list.GetItem(0));
  // A family value that Reset has no layout for leaves the inputs as they were instead of falling
  // back to some default. The input is customised first so that a reset would show.
  list.Reset(TVEKScreenType(8));
  EXPECT_EQ(Describe(*list.GetItem(0)), before);
}

TEST(TobInput, SourceSignalTypeOfEveryInputSignal) {
  struct Case {
    TVEKInputSignalType input;
    TVEKSourceSignalType source;
  } plain[] = {
      {aistVideo_RGBs_TTL_Ana, asstVideo_RGBS_TTL_ANA},
      {aistVideo_RGB_SOG, asstVideo_RGB_SOG},
      {aistVideo_YUV, asstVideo_YUV},
      {aistComputer_SOG, asstComputer_RGB_SOG},
      {aistComputer_HV_TTL_Ana, asstComputer_RGB_HVC_TTLANA},
      {aistComputer_BW, asstComputer_BW},
      {aistVideo_DVID_RGB, asstVideo_DVI_RGB},
      {aistVideo_DVID_YUV, asstVideo_DVI_YUV},
      {aistComputer_DVID_RGB_FULL, asstComputer_DVI},
      {aistComputer_DVID_RGB, asstComputer_DVI_RGB},
      {aistVideo_SDI, asstVideo_SDI},
      {aistComputer_HV, asstComputer_HV},
      {aistComputer_TTL, asstComputer_TTL},
      {aistComputer_Ana, asstComputer_ANA},
      {aistVideo_RGBs_TTL, asstVideo_RGBS_TTL},
      {aistVideo_RGBs_Ana, asstVideo_RGBS_ANA},
  };
  // One input serves all the cases, so the conversion has to follow the current signal type and
  // standard and not an earlier result.
  TobInput input;
  for (const Case &c : plain) {
    for (int standard = 0; standard < VEKCount<TVEKInputSignalStandard>(); ++standard) {
      input.SetSignalType(c.input);
      input.SetSignalStandard(TVEKInputSignalStandard(standard)); // the standard matters to SDTV only
      EXPECT_EQ(input.ConvertToSourceSignalType(), c.source) << VEKName(c.input).toStdString();
    }
  }
  // Both arrays are indexed by the signal standard, so they need one entry for each standard, in
  // the order of TVEKInputSignalStandard: 0 is automatic, 2 is PAL.
  const TVEKSourceSignalType composite[] = {asstSDTV_Composite_Auto, asstSDTV_Composite_NTSC, asstSDTV_Composite_PAL,
                                            asstSDTV_Composite_SECAM, asstSDTV_Composite_BW};
  const TVEKSourceSignalType yc[] = {asstSDTV_YC_Auto, asstSDTV_YC_NTSC, asstSTDV_YC_PAL, asstSDTV_YC_SECAM,
                                     asstSDTV_YC_BW};
  for (int standard = 0; standard < VEKCount<TVEKInputSignalStandard>(); ++standard) {
    input.SetSignalStandard(TVEKInputSignalStandard(standard));
    input.SetSignalType(aistSDTV_Composite);
    EXPECT_EQ(input.ConvertToSourceSignalType(), composite[standard]);
    input.SetSignalType(aistSDTV_YC);
    EXPECT_EQ(input.ConvertToSourceSignalType(), yc[standard]);
  }
  // Sixteen plain signals and the two SDTV ones make up the whole type. A new signal type makes
  // this fail until it gets a case above.
  EXPECT_EQ(std::size(plain) + 2, size_t(VEKCount<TVEKInputSignalType>()));

  // A PAL composite input takes routed PAL composite sources only, from its own router.
  input.SetSignalType(aistSDTV_Composite);
  // The standard counts for routed sources as well: with PAL set, the input turns down the
  // composite sources that are automatic, NTSC, SECAM or black and white.
  input.SetSignalStandard(aissPAL);
  input.SetMatrixId(2);
  for (int s = 0; s < VEKCount<TVEKSourceSignalType>(); ++s)
    EXPECT_EQ(input.CheckMatrixCompatibility(2, TVEKSourceSignalType(s)), s == asstSDTV_Composite_PAL) << s;
  // The signal would fit here, so it is the router number alone that rules these out: the input is
  // on router 2.
  EXPECT_FALSE(input.CheckMatrixCompatibility(3, asstSDTV_Composite_PAL));
  EXPECT_FALSE(input.CheckMatrixCompatibility(-1, asstSDTV_Composite_PAL));
}

TEST(TobInput, UseMatrixNeedsAnOpenShowAndARouter) {
  TobInput routed;
  routed.SetMatrixId(1);
  // No host exists yet, and the input must answer false rather than rely on one.
  EXPECT_FALSE(routed.UseMatrix());
  // The host is never handed to the input; its existence is enough for the input to find it. It
  // starts with the show closed.
  FakeShowHost host(false);
  EXPECT_FALSE(routed.UseMatrix());
  // The same input now answers differently, so the state of the show is looked up at each call and
  // not remembered.
  host.open = true;
  EXPECT_TRUE(routed.UseMatrix());
  // An open show isn't enough: a fresh input has router -1 and uses no matrix.
  EXPECT_FALSE(TobInput().UseMatrix());
}

TEST(TobInputList, AssignMatrixSourcePrefersInputsFreeOnBothStages) {
  // Inputs 3 and 5 (indexes 2 and 4) are fed by router 1 with computer H/V signals.
  auto make = [] {
    auto list = std::make_unique<TobInputList>(VEKInputCount);
    // These are the only two inputs that match both the router and the signal used in the cases,
    // so the assignment can go to index 2, to index 4 or nowhere.
    for (int i : {2, 4}) {
      list->GetItem(i)->SetMatrixId(1);
      list->GetItem(i)->SetSignalType(aistComputer_HV);
    }
    list->GetItem(7)->SetMatrixId(1); // same router, another signal
    list->GetItem(7)->SetSignalType(aistVideo_SDI);
    return list;
  };
  // The next stage decides whether an input can be taken at all; the main stage only decides which
  // one is preferred. With source 9 on index 2 of the main stage, index 4 wins. With both busy
  // there, the choice falls back to the first input free in the next stage, index 2. If both are
  // taken in the next stage, the call fails.
  struct Case {
    const char *what;
    std::vector<int32_t> current, next;
    bool assigned;
    int input; // index that receives source 5, -1 for none
  } cases[] = {
      {"both free", {}, {}, true, 2},
      {"first on the main stage", {-1, -1, 9}, {}, true, 4},
      {"both on the main stage", {-1, -1, 9, -1, 8}, {}, true, 2},
      {"first taken in the next stage", {}, {-1, -1, 9}, true, 4},
      {"both taken in the next stage", {}, {-1, -1, 9, -1, 8}, false, -1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh list, so an assignment made by one can't take an input away
    // from the next.
    auto list = make();
    SetStage(*list, aptCurrent, c.current);
    SetStage(*list, aptNext, c.next);
    // Taken before the call, so a refused assignment has to leave the next stage just as it was.
    std::vector<int32_t> expected = Stage(*list, aptNext);
    if (c.input >= 0)
      expected[size_t(c.input)] = 5;
    EXPECT_EQ(list->AssignMatrixSource(aptNext, 5, asstComputer_HV, 1), c.assigned);
    EXPECT_EQ(Stage(*list, aptNext), expected);
  }

  // Only the next stage is assigned, only compatible inputs are taken.
  auto list = make();
  // The last value lies outside the four stages and must be refused like the others.
  for (TVEKPresetType stage : {aptPrevious, aptCurrent, aptMemory, TVEKPresetType(4)})
    EXPECT_FALSE(list->AssignMatrixSource(stage, 5, asstComputer_HV, 1));
  // Each of these three calls breaks one condition: no input is on router 2, none on router 1
  // takes a TTL signal, and -1 is not a source.
  EXPECT_FALSE(list->AssignMatrixSource(aptNext, 5, asstComputer_HV, 2));
  EXPECT_FALSE(list->AssignMatrixSource(aptNext, 5, asstComputer_TTL, 1));
  EXPECT_FALSE(list->AssignMatrixSource(aptNext, -1, asstComputer_HV, 1));
  // A refused call must leave no trace in any stage, not just return false.
  for (TVEKPresetType stage : {aptPrevious, aptCurrent, aptNext, aptMemory})
    EXPECT_EQ(Stage(*list, stage), kFree);
}

TEST(TobInputList, AssignSourceAndDualHeadTakeOnlyFreeExistingInputs) {
  TobInputList list(VEKInputCount);
  // Input numbers count from 1 here, so a full list accepts 1 to 12 and ignores the rest.
  for (int32_t number : {0, 13, -1})
    list.AssignSource(aptNext, 3, number);
  // The number is valid and the input free, but only the next stage can be assigned this way.
  list.AssignSource(aptCurrent, 3, 1);
  EXPECT_EQ(Stage(list, aptNext), kFree);
  EXPECT_EQ(Stage(list, aptCurrent), kFree);

  // Number 12 is the last input, index 11.
  list.AssignSource(aptNext, 3, 12);
  list.AssignSource(aptNext, 4, 12);            // already taken
  list.GetItem(0)->sourceIndex[aptCurrent] = 7; // the main stage does not matter
  list.AssignSource(aptNext, 6, 1);
  std::vector<int32_t> expected = kFree;
  expected[11] = 3;
  expected[0] = 6;
  EXPECT_EQ(Stage(list, aptNext), expected);

  // Dual head: both or nothing.
  list.AssignDualHeadSource(aptNext, 8, 12, 2); // 12 taken
  list.AssignDualHeadSource(aptNext, 8, 3, 1);  // 1 taken
  list.AssignDualHeadSource(aptNext, 8, 13, 2); // 13 does not exist
  // Input 3 is free, yet it must stay so because number 0 names no input.
  list.AssignDualHeadSource(aptNext, 8, 3, 0);
  list.AssignDualHeadSource(aptCurrent, 8, 3, 2);
  // One check covers the five calls above: had one of them assigned just its free half, source 8
  // would appear here.
  EXPECT_EQ(Stage(list, aptNext), expected);
  list.AssignDualHeadSource(aptNext, 8, 3, 2);
  // Numbers 3 and 2 are indexes 2 and 1.
  expected[1] = expected[2] = 8;
  EXPECT_EQ(Stage(list, aptNext), expected);
  // The flag selects the kind of assignment: true matches a source that holds two inputs, false a
  // source that holds one. Source 8 is on two inputs and source 3 on one, so each matches only its
  // own kind.
  EXPECT_TRUE(list.CheckSourceAssigned(aptNext, 8, true));
  EXPECT_FALSE(list.CheckSourceAssigned(aptNext, 8, false));
  EXPECT_TRUE(list.CheckSourceAssigned(aptNext, 3, false));
  EXPECT_FALSE(list.CheckSourceAssigned(aptNext, 3, true));
  EXPECT_FALSE(list.CheckSourceAssigned(aptNext, 9, false));
  EXPECT_FALSE(list.CheckSourceAssigned(aptNext, -1, false)); // free inputs are no source's
  // The result holds indexes counted from 0, in ascending order, while the assign calls take
  // numbers counted from 1: inputs 2 and 3 come back as 1 and 2.
  EXPECT_EQ(Items(*list.GetSourceInputs(aptNext, 8)), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Items(*list.GetSourceInputs(aptNext, -1)), std::vector<int32_t>{});
  EXPECT_EQ(Items(*list.GetSourceInputs(aptCurrent, 7)), std::vector<int32_t>{0});
  // A stage outside the type still gives a list that can be read, an empty one.
  EXPECT_EQ(Items(*list.GetSourceInputs(TVEKPresetType(9), 7)), std::vector<int32_t>{});
}

TEST(TobInputList, StageChecksAndCopies) {
  // Five inputs are enough for the cases below; SetStage leaves inputs 6 to 12 free in both
  // stages.
  TobInputList list(VEKInputCount);
  //                        input 1  2  3  4   5
  SetStage(list, aptCurrent, {4, 5, -1, 6, 6});
  SetStage(list, aptNext, {-1, 5, 4, 7, 6});

  // Sequenced: some input of the source on the main stage carries another source in the next.
  EXPECT_FALSE(list.CheckSourceInputsSequenced(aptCurrent, 4, aptNext)); // next is free there
  EXPECT_FALSE(list.CheckSourceInputsSequenced(aptCurrent, 5, aptNext)); // same source
  EXPECT_TRUE(list.CheckSourceInputsSequenced(aptCurrent, 6, aptNext));  // input 4 carries 7
  EXPECT_FALSE(list.CheckSourceInputsSequenced(aptCurrent, 9, aptNext)); // holds no input
  EXPECT_FALSE(list.CheckSourceInputsSequenced(aptCurrent, -1, aptNext));

  // Change enabled: the next stage's inputs of the source disturb nothing on the main stage.
  EXPECT_TRUE(list.CheckSourceInputsChangeEnabled(aptNext, 4));  // input 3 is free on the main stage
  EXPECT_TRUE(list.CheckSourceInputsChangeEnabled(aptNext, 5));  // same source
  EXPECT_FALSE(list.CheckSourceInputsChangeEnabled(aptNext, 7)); // input 4 shows 6
  EXPECT_TRUE(list.CheckSourceInputsChangeEnabled(aptNext, 9));  // holds no input
  // Source 4 does hold an input on the main stage, but the question only makes sense for the next
  // stage, so any change is refused here.
  EXPECT_FALSE(list.CheckSourceInputsChangeEnabled(aptCurrent, 4));

  // Only input 1 carries source 4 on the main stage, so it is the only one written in the previous
  // stage.
  list.CopySourceAssignment(aptCurrent, 4, aptPrevious);
  EXPECT_EQ(Stage(list, aptPrevious), (std::vector<int32_t>{4, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
  // Source 6 is on inputs 4 and 5 of the main stage. The copy overwrites the 7 that input 4 had in
  // the next stage, while inputs 2 and 3 keep 5 and 4.
  list.CopySourceAssignment(aptCurrent, 6, aptNext); // other inputs keep theirs
  EXPECT_EQ(Stage(list, aptNext), (std::vector<int32_t>{-1, 5, 4, 6, 6, -1, -1, -1, -1, -1, -1, -1}));

  // Unlike the copy of one source, this replaces the whole stage, free inputs included: input 1
  // loses its 4 on the main stage.
  list.CopySourcesAssignment(aptNext, aptCurrent);
  EXPECT_EQ(Stage(list, aptCurrent), Stage(list, aptNext));
  list.ResetSourcesAssignment(aptNext);
  EXPECT_EQ(Stage(list, aptNext), kFree);
  // The main stage is a copy of its own, so clearing the next stage leaves it untouched.
  EXPECT_EQ(Stage(list, aptCurrent), (std::vector<int32_t>{-1, 5, 4, 6, 6, -1, -1, -1, -1, -1, -1, -1}));
  // A stage outside the type changes nothing.
  list.ResetSourcesAssignment(TVEKPresetType(4));
  list.CopySourcesAssignment(aptCurrent, TVEKPresetType(-1));
  list.CopySourceAssignment(aptCurrent, 5, TVEKPresetType(7));
  EXPECT_EQ(Stage(list, aptCurrent), (std::vector<int32_t>{-1, 5, 4, 6, 6, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_FALSE(list.GetItem(0)->CheckUsed(TVEKPresetType(4)));
}

// The way a screen places the live sources of the next preset: a source already on the main stage keeps
// its input unless the next preset needs that input for another source.
TEST(TobInputList, NextPresetSourcesAcrossATake) {
  TobInputList inputs(VEKInputCount);
  // A source that already has an input in the next stage is left there. One on the main stage
  // keeps that input if it isn't needed for another source. Otherwise the source goes to the input
  // number given as value, and AssignSource ignores it if that input is taken.
  auto place = [&](int32_t source, int32_t value) {
    if (inputs.CheckSourceAssigned(aptNext, source, false))
      return;
    if (inputs.CheckSourceAssigned(aptCurrent, source, false) &&
        !inputs.CheckSourceInputsSequenced(aptCurrent, source, aptNext))
      inputs.CopySourceAssignment(aptCurrent, source, aptNext);
    else
      inputs.AssignSource(aptNext, source, value);
  };
  place(0, 1);
  place(1, 2);
  // The order matters: the next stage has to be copied to the main stage before it is cleared, or
  // the sources just placed would be lost.
  inputs.CopySourcesAssignment(aptNext, aptCurrent); // the take ends
  inputs.ResetSourcesAssignment(aptNext);
  // Source 1 is on input 2 of the main stage and that input is still free in the next, so the
  // assignment is copied.
  place(1, 2); // stays on input 2
  place(2, 1); // input 1 is free in the next stage
  EXPECT_EQ(Stage(inputs, aptNext), (std::vector<int32_t>{2, 1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
  // Input 1 shows source 0 on the main stage but holds source 2 in the next, so source 0 can't
  // keep it.
  EXPECT_TRUE(inputs.CheckSourceInputsSequenced(aptCurrent, 0, aptNext)); // source 0's input is needed
  EXPECT_FALSE(inputs.CheckSourceInputsSequenced(aptCurrent, 1, aptNext));
}

TEST(TobInputList, FullListRoundTripsAndLeavesTheAssignment) {
  TobInputList list(VEKInputCount);
  for (int i = 0; i < list.Count(); ++i)
    Customise(*list.GetItem(i), i);
  QTemporaryDir dir;
  const QString path = dir.filePath(VEKInputsFile);
  ASSERT_TRUE(list.SaveToFile(path));

  TobInputList back(VEKInputCount);
  for (int i = 0; i < back.Count(); ++i)
    back.GetItem(i)->sourceIndex = {i, -1, 11 - i, 3};
  // The assignments set above must survive the load, since sourceIndex is not among the keys of
  // the file.
  ASSERT_TRUE(back.LoadFromFile(path));
  for (int i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(Describe(*back.GetItem(i)), Describe(*list.GetItem(i))) << i;
    EXPECT_EQ(back.GetItem(i)->sourceIndex, (std::array<int32_t, 4>{i, -1, 11 - i, 3}));
  }

  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromFile(path));
  // Item1 was filled with seed 1. Reading its children by position checks the order of the keys
  // and not just their presence.
  const XmlNode item = doc.DocumentElement().FirstChild().Child("Item1");
  QStringList keys, texts;
  for (int k = 0; k < item.ChildCount(); ++k) {
    keys << item.ChildAt(k).Name();
    texts << item.ChildAt(k).Text();
  }
  EXPECT_EQ(keys.join(','), "Name,Plug,SignalType,SignalStandard,SyncGroup,EDIDFormat,EDIDRate,VCRMode,LoadHSync,"
                            "MatrixId,MatrixOutput,AudioValue,DetectHDCP");
  EXPECT_EQ(texts.join(','), "Custom 1,aipDVI,aistSDTV_YC,aissPAL,aisgAnalog1,aefComputer_800x480,aer50Hz,True,True,"
                             "2,2,2,False");
}

TEST(TobInputList, DamagedItemsReadTheirDefaults) {
  // Each case describes only what differs from a fresh input. Whatever the lambda doesn't set is
  // expected to read as its default, so item 0 is expected to be all defaults.
  struct Case {
    int item;
    std::function<void(TobInput &)> expected; // applied to a fresh input
  } cases[] = {
      {0, [](TobInput &) {}},
      {1,
       [](TobInput &i) {
         i.SetName("Lectern");
         i.SetPlug(aipSDI);
         i.SetSignalType(aistSDTV_Composite);
         i.SetSignalStandard(aissPAL);
         i.SetSyncGroup(aisgAnalog2);
         i.SetEDIDFormat(aefComputer_1080p);
         i.SetEDIDRate(aer50Hz);
         i.SetVCRMode(true);
         i.SetLoadHSync(true);
         i.SetMatrixId(2);
         i.SetMatrixOutput(12);
         i.SetAudioValue(12);
         i.SetDetectHDCP(false);
       }},
      {2,
       [](TobInput &i) {
         i.SetName("unknown");
         i.SetVCRMode(true);
       }},
      {3, [](TobInput &i) { i.SetName("bounds high"); }},
      {4, [](TobInput &i) { i.SetName("bounds low"); }},
      {5,
       [](TobInput &i) {
         i.SetName("bounds kept");
         // A router of 16 and an output of 64 are kept, so both limits belong to the valid range.
         i.SetMatrixId(16);
         i.SetMatrixOutput(64);
       }},
  };
  // One item for each case, numbered alike.
  TobInputList list(6);
  for (int i = 0; i < list.Count(); ++i) {
    // Seeds 5 to 10 give every item values of its own before the load, so a field that the load
    // leaves alone would keep a custom value and fail.
    Customise(*list.GetItem(i), i + 5);
    list.GetItem(i)->sourceIndex[aptNext] = i;
  }
  ASSERT_TRUE(list.LoadFromFile(kFixtures + "damaged_inputs.xml"));
  for (const Case &c : cases) {
    SCOPED_TRACE(c.item);
    // The comparison is with a lone input, not with one set up by a list: a damaged item reads
    // audio value 0 and an analog plug, whatever its position.
    TobInput expected;
    c.expected(expected);
    EXPECT_EQ(Describe(*list.GetItem(c.item)), Describe(expected));
    EXPECT_EQ(list.GetItem(c.item)->sourceIndex[aptNext], c.item);
  }
}
