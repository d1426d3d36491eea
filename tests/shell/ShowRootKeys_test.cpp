// The preset memories and the preset edition operations driven by console keys through the keyboard peer:
// what they leave in the model, what the switchers are told, the status line and the key lights.
#include <algorithm>
#include <optional>

#include "shell/PresetMemoryFilter.h"
#include "tests/shell/ShowRootRig.h"

using namespace keylights;

namespace {

using Lines = QList<QByteArray>;
using KeyLights = std::vector<std::pair<int, TKeyLight>>;

// Leaving out longPress gives a plain click, so the tables write {key} for a click and {key, true}
// for a held key.
struct KeyPress {
  int key;
  bool longPress = false;
};

// A held key reports the short press first, then the long one, then the release. All three are
// sent in that order, so the code under test also has to cope with the short press that precedes a
// long one.
void PressKey(ShowRootRig &R, const KeyPress &P) {
  if (!P.longPress) {
    R.ClickKey(P.key);
    return;
  }
  R.Press(P.key, ksPressedShort);
  R.Press(P.key, ksPressedLong);
  R.Press(P.key, ksReleased);
}

// Checks just the keys listed, by the light the peer has for them; a key that a case does not name
// may have any light.
void ExpectLights(const ShowRootRig &R, const KeyLights &Lights) {
  for (const auto &[key, light] : Lights)
    EXPECT_EQ(R.PeerLight(key), light) << "key " << key;
}

// ---- Memories

struct ShowRootMemoryKeys;

// One row drives one press of a memory key. The fields down to litByHand prepare the model and the
// keys, answer to dialogStatus concern the filter dialog, and the rest is compared after the
// press. Rows are filled in by position, so a field added anywhere but at the end shifts the
// values that follow it.
struct MemoryKeyCase {
  const char *name;
  TPresetMemoryEditionMode mode;
  bool mainStage;
  int32_t page, key; // the memory key k of that page: memory k + page * 8
  bool longPress;
  // Screens count from 0 here: {3, 43} puts a window with source 43 into the memory of screen 4.
  std::vector<std::pair<int, int32_t>> holders; // screen, source of the memory's window
  bool equalOnCurrent;                          // screen 3's memory equals its preview
  // Indexes from 0. The test deselects the screens that are not listed.
  std::vector<int> selected;
  bool litByHand; // the memory key lit although the refresh keeps it dark
  int answer;     // the key that closes the filter dialog; -1: no dialog is expected
  // Runs while the dialog is open, before the answer key is sent. Null when the case has nothing
  // to look at or touch there.
  std::function<void(ShowRootMemoryKeys &)> inDialog;
  QString dialogStatus;
  // Empty is written -2 rather than -1, because -1 is the source index of a window that exists but
  // shows no source.
  std::vector<int32_t> stored;   // screens 3 to 6: the memory's window source, -2 when empty
  std::vector<int32_t> previews; // screens 3 to 6: the preview window's source
  // As an example, 1 << 2 | 1 << 3 is 12 and stands for screens 3 and 4.
  int selectedAfter;             // stage-selected screens, bit i for index i
  int sentAfter;                 // screens whose preview went to the switchers
  // Compared as a whole list, so the order, number and text of the lines count. An empty list
  // demands that no such line is sent.
  Lines published;               // the memory variables the peer sees
  KeyLights lights;
};

// GoogleTest finds this by argument-dependent lookup and shows a failed case by its name instead
// of dumping the bytes of the struct.
void PrintTo(const MemoryKeyCase &C, std::ostream *Os) { *Os << C.name; }

// Indexes from 0. Loops that stop before kLast take the screens with a switcher, 2 to 4; loops
// that include kLast also take screen 6, which must be left alone by saves, loads and sends.
constexpr int kFirst = 2, kLast = 5; // the screens the cases look at

// Screens 3, 4 and 5 (indexes 2 to 4) have a switcher, screen 6 none; each preview holds a window with the
// screen's index as its source, each main preset one with 10 more.
struct ShowRootMemoryKeys : ShowRootRemote, ::testing::WithParamInterface<MemoryKeyCase> {
  TPresetMemoryFilter *filter = nullptr;

  void SetUp() override {
    ShowRootRemote::SetUp();
    filter = new TPresetMemoryFilter(host.get());
    filter->SetCoreVars(hubOf); // made after the dispatcher handed out the hub
    for (int i = kFirst; i < kLast; ++i)
      Devices(i);
    Open();
    // The numbers show later where a stored window came from: screen 3 has source 2 on its preview
    // and 12 on its main preset, so 12 in a memory means that the main preset was saved.
    for (int i = kFirst; i <= kLast; ++i) {
      S(i).GetNextPreset()->AddElement(aetPip, 0)->sourceIndex = i;
      S(i).GetCurrentPreset()->AddElement(aetPip, 0)->sourceIndex = 10 + i;
    }
  }
  // Hands out the list's own preset, so what is changed through the reference is changed in the
  // screen's memory.
  TobPreset &Memory(int Screen, int Index) { return *S(Screen).presetsMemory()->GetItem(Index); }
  // Clears first so that the new window is the first one, which is the one SourceOf reads. The
  // user-filled flag matters as much: without it the test counts the memory as empty whatever
  // windows it holds.
  void Fill(int Screen, int Index, int32_t Source) {
    TobPreset &m = Memory(Screen, Index);
    m.Clear();
    m.AddElement(aetPip, 0)->sourceIndex = Source;
    m.SetUserFilled(true);
  }
  // Reads the first window and ignores others, which is enough because each preset here gets a
  // single one.
  static int32_t SourceOf(const TobPreset &P) {
    const TobElement *pip = P.PIPList()->First();
    return pip ? pip->sourceIndex : -2;
  }
  // isHidden is the box's own state. Qt's isVisible would also answer false while a parent is not
  // shown.
  bool Visible(TMemoryFilterColumn Column, int Row) const { return !filter->Box(Column, Row)->isHidden(); }
  // A key pressed and released while a modal level runs.
  void ClickKeyInside(int Key) {
    // The key goes straight to the peer, and both the pump and the pending Qt events get a turn
    // before returning, so that the dialog has had a chance to react by then.
    peer.SendKey(Key, ksPressedShort);
    peer.SendKey(Key, ksReleased);
    pump->Run(30);
    QCoreApplication::processEvents();
  }
  // Keeps the order of arrival and drops other traffic, so a case can compare the result with an
  // exact list.
  Lines Published() {
    Lines memoryLines;
    for (const QByteArray &line : Later())
      if (line.startsWith("PA") || line.startsWith("PL"))
        memoryLines.append(line);
    return memoryLines;
  }
};

// Runs inside the dialog with screen 3 selected and memory 8 of screen 4 holding source 43, while
// the preview of screen 4 shows source 3. Rows are screen indexes, so row 2 is screen 3; the
// caption counts memories from 1.
void ExpectResetOffered(ShowRootMemoryKeys &F) {
  TPresetMemoryFilter &d = *F.filter;
  EXPECT_EQ(d.gbPresetMemory()->Caption(), "Save to Memory #8");
  EXPECT_TRUE(F.Visible(mfcSave, 2));
  EXPECT_TRUE(d.GetSaveFilter(2)) << "the selected screen is saved";
  EXPECT_TRUE(F.Visible(mfcReset, 3)) << "screen 4 holds the memory";
  EXPECT_TRUE(F.Visible(mfcOverWrite, 3)) << "with something else than its preview";
  EXPECT_FALSE(d.GetOverWriteFilter(3)) << "not selected";
  EXPECT_FALSE(d.GetResetFilter(3));
  // A screen that holds the memory and is not selected starts on "no change", which is why OK
  // alone leaves 43 in it.
  EXPECT_TRUE(d.GetNoChangeFilter(3));
  EXPECT_FALSE(d.gbName(5)->isEnabled()) << "no switcher";
  EXPECT_FALSE(F.Visible(mfcSave, 5));
}

// Has to stay above the table: globals of one source file are initialised in the order of their
// definitions, and the rows copy this string.
const QString kSave8 = "SAVE MEMORY 8 - Press again (or OK) to confirm";

// clang-format off
const MemoryKeyCase kMemoryKeyCases[] = {
    {"EmptyMemoryIsStoredWithoutTheDialog", pmemSave, false, 0, 1, false, {}, false, {2, 3}, false,
     -1, nullptr, "",
     {2, 3, -2, -2}, {2, 3, 4, 5}, 1 << 2 | 1 << 3, 0, {},
     {{kkPresetMemory2, Both}, {kkPresetEditionSaveTo, Both}, {kkPresetEditionLoadFrom, GreenBlink}}},
    {"HeldElsewhereOffersResetAndOkKeepsIt", pmemSave, false, 0, 7, false, {{3, 43}}, false, {2}, false,
     kkSettingsOk, ExpectResetOffered, kSave8,
     {2, 43, -2, -2}, {2, 3, 4, 5}, 1 << 2, 0, {},
     {{kkPresetMemory8, Both}}},
    {"ResetChosenByTouchEmptiesIt", pmemSave, false, 0, 7, false, {{3, 43}}, false, {2}, false,
     kkSettingsOk,
     [](ShowRootMemoryKeys &F) {
       // Reset and "no change" exclude each other, so one touch must set the first and clear the
       // second. OK then empties screen 4's memory, and its 43 becomes -2 in the stored column.
       F.Click(F.filter->Box(mfcReset, 3));
       EXPECT_TRUE(F.filter->GetResetFilter(3));
       EXPECT_FALSE(F.filter->GetNoChangeFilter(3));
     },
     kSave8,
     {2, -2, -2, -2}, {2, 3, 4, 5}, 1 << 2, 0, {},
     {{kkPresetMemory8, Both}}},
    // The memory's last index is not moved either: screen 4 holds memory 8, which is not the last.
    {"CancelKeyStoresNothing", pmemSave, false, 0, 7, false, {{3, 43}}, false, {2}, false,
     kkSettingsCancel, nullptr, kSave8,
     {-2, 43, -2, -2}, {2, 3, 4, 5}, 1 << 2, 0, {},
     {{kkPresetMemory8, BothBlink}}},
    {"EqualMemoryOffersNeitherSaveNorOverwrite", pmemSave, false, 0, 3, false, {}, true, {2}, false,
     kkSettingsOk,
     [](ShowRootMemoryKeys &F) {
       // Memory 4 of screen 3 was copied from its preview, so saving could change nothing and
       // resetting is what remains to offer. With "no change" preselected, OK leaves source 2
       // stored.
       EXPECT_FALSE(F.Visible(mfcSave, 2));
       EXPECT_FALSE(F.Visible(mfcOverWrite, 2));
       EXPECT_TRUE(F.Visible(mfcReset, 2));
       EXPECT_TRUE(F.filter->GetNoChangeFilter(2));
     },
     "SAVE MEMORY 4 - Press again (or OK) to confirm",
     {2, -2, -2, -2}, {2, 3, 4, 5}, 1 << 2, 0, {},
     {{kkPresetMemory4, Both}}},
    // Memory 10 is the second key of the second page, chosen with the page key held.
    {"SameMemoryKeyConfirmsLikeOk", pmemSave, false, 1, 1, false, {{3, 43}}, false, {2}, false,
     kkPresetMemory2,
     [](ShowRootMemoryKeys &F) { EXPECT_EQ(F.filter->keyExtraValidator, kkPresetMemory2); },
     "SAVE MEMORY 10 - Press again (or OK) to confirm",
     {2, 43, -2, -2}, {2, 3, 4, 5}, 1 << 2, 0, {},
     {{kkPresetMemory2, Both}, {kkPresetMemoryPage, GreenBlink}}},
    {"MainStageStoresTheMainPresets", pmemSave, true, 0, 2, false, {}, false, {2, 3}, false,
     -1, nullptr, "",
     {12, 13, -2, -2}, {2, 3, 4, 5}, 1 << 2 | 1 << 3, 0, {},
     {{kkPresetMemory3, Both}, {kkPresetEditionSaveTo, Both}, {kkPresetEditionMainPreview, Red}}},
    {"ShortLoadSelectsTheScreensItHolds", pmemLoad, false, 0, 4, false, {{3, 43}, {4, 44}}, false, {2}, false,
     -1, nullptr, "",
     {-2, 43, 44, -2}, {2, 43, 44, 5}, 1 << 3 | 1 << 4, 1 << 3 | 1 << 4, {"PA5"},
     {{kkPresetMemory5, Both}, {kkScreen3, CurrentUnselected}, {kkScreen4, Red}, {kkScreen5, Red},
      {kkPresetEditionLoadFrom, Both}}},
    {"LongLoadFillsOnlyTheSelected", pmemLoad, false, 0, 4, true, {{2, 42}, {3, 43}}, false, {2, 4}, false,
     -1, nullptr, "",
     {42, 43, -2, -2}, {42, 3, 4, 5}, 1 << 2 | 1 << 4, 1 << 2 | 1 << 4, {"PL5"},
     {{kkPresetMemory5, Both}, {kkScreen3, CurrentSelectedDiffering}}},
    {"HeldByNoScreenIsStillAcknowledged", pmemLoad, false, 0, 6, false, {}, false, {2}, false,
     -1, nullptr, "",
     {-2, -2, -2, -2}, {2, 3, 4, 5}, 1 << 2, 0, {"PA7"},
     {{kkPresetMemory7, GreenBlink}}},
    {"MainStageLoadKeysAreDark", pmemLoad, true, 0, 4, true, {{2, 42}}, false, {2}, false,
     -1, nullptr, "",
     {42, -2, -2, -2}, {2, 3, 4, 5}, 1 << 2, 0, {},
     {{kkPresetMemory5, Off}, {kkPresetEditionLoadFrom, Off}}},
    // Reached only with the key lit by hand: the main stage loads nothing and re-sends the present value.
    {"MainStageLoadOnlyEchoes", pmemLoad, true, 0, 4, true, {{2, 42}}, false, {2}, true,
     -1, nullptr, "",
     {42, -2, -2, -2}, {2, 3, 4, 5}, 1 << 2, 0, {"PL0"},
     {{kkPresetMemory5, Off}}},
};
// clang-format on

TEST_P(ShowRootMemoryKeys, Memory) {
  // The order is: fill the memories, select the screens, refresh, choose page, mode and stage by
  // keys, clear the logs, then press the memory key and compare.
  const MemoryKeyCase &c = GetParam();
  // Page 1 and key 1 give 1 + 1 * 8 = 9, which the status line calls memory 10.
  const int32_t index = c.key + c.page * 8;
  for (const auto &[screen, source] : c.holders)
    Fill(screen, index, source);
  if (c.equalOnCurrent) {
    // The flag is set after the copy so that it holds whatever the copy does to it.
    Memory(2, index).CopyFrom(S(2).GetNextPreset(), false, true);
    Memory(2, index).SetUserFilled(true);
  }
  // Writes all six screens, not just the selected ones, so that no selection made while opening
  // the screen survives into the case.
  for (int i = 0; i < 6; ++i)
    S(i).SetStageSelected(std::find(c.selected.begin(), c.selected.end(), i) != c.selected.end());
  // The model was changed directly, so the key lights are out of date. They decide the outcome: a
  // dark memory key does nothing, as the two long main stage loads show, which differ in litByHand
  // alone.
  root->UpdateDisplay();
  if (c.page > 0) {
    // While the page key is held, the memory keys stand for pages: the second one chooses page 1.
    // The release makes them memory keys again before the press under test.
    Press(kkPresetMemoryPage, ksPressedShort);
    ClickKey(kkPresetMemory1 + c.page);
    Press(kkPresetMemoryPage, ksReleased);
    // Asserted rather than expected, since on a wrong page the key would address another memory
    // and the later checks would mislead.
    ASSERT_EQ(root->PresetMemoryPageManager().currentPageIndex, c.page);
  }
  ClickKey(c.mode == pmemSave ? kkPresetEditionSaveTo : kkPresetEditionLoadFrom);
  ASSERT_EQ(root->PresetMemoryEditionMode(), c.mode);
  if (c.mainStage) {
    ClickKey(kkPresetEditionMainPreview);
    ASSERT_EQ(root->PresetEditionMode(), pemCurrent);
  }
  // The last memory of each screen just before the press, to compare with when the key must not
  // move it.
  const std::vector<int> lastBefore = [&] {
    std::vector<int> v;
    for (int i = kFirst; i <= kLast; ++i)
      v.push_back(S(i).presetsMemory()->ItemIndex());
    return v;
  }();
  // Opening and arranging have already caused calls and lines. They are dropped here, so what is
  // counted below comes from the memory key alone.
  for (int i = kFirst; i < kLast; ++i)
    D(i).ClearLog();
  Drain();
  // Comes after the last refresh of the preparation, because a refresh would turn the key dark
  // again.
  if (c.litByHand)
    hubOf->Keyboard()->SetKeyLight(TKeyboardKey(kkPresetMemory1 + c.key), GreenBlink, false);

  int shown = 0, stepsAfterAnswer = 0;
  bool busy = false;
  QString status;
  // The second function presses the key, which may open the dialog; the first is the step that
  // runs meanwhile and plays the user.
  WhileModal(
      [&] {
        // Does nothing until the filter is the form on top, and nothing once it has a result and
        // is merely closing.
        if (host->ModalForm() != filter || filter->ModalResult() != mrNone)
          return;
        if (shown) {
          // The answer did not close it: closed here so that the case fails instead of hanging.
          if (++stepsAfterAnswer == 20) {
            ADD_FAILURE() << "the answer left the dialog open";
            filter->CloseModal(mrCancel);
          }
          return;
        }
        // Counted before the answer is sent: a step that runs inside ClickKeyInside then takes the
        // branch above instead of answering a second time.
        ++shown;
        // Busy state and status line are read now because both are expected to be back to normal
        // once the dialog has closed.
        busy = root->GetDisableProcessingTimer();
        status = StatusText();
        if (c.inDialog)
          c.inDialog(*this);
        ClickKeyInside(c.answer);
      },
      [&] { PressKey(*this, {kkPresetMemory1 + c.key, c.longPress}); });

  // An answer of -1 means that no dialog may appear; any other key requires that it appears once.
  EXPECT_EQ(shown, c.answer < 0 ? 0 : 1);
  if (shown) {
    EXPECT_TRUE(busy) << "the show screen is busy while the dialog runs";
    EXPECT_EQ(status, c.dialogStatus);
    EXPECT_FALSE(root->GetDisableProcessingTimer());
  }
  EXPECT_EQ(host->ModalDepth(), 0);
  EXPECT_EQ(StatusText(), "Gala - Screen 3") << "no store failed";
  const bool cancelled = c.answer == kkSettingsCancel;
  // A store moves every screen's last memory, a load only when some screen holds the memory.
  const bool moved = c.mode == pmemSave ? !cancelled : !c.mainStage && !c.holders.empty();
  // Screen 6 is included: a save moves its last memory too, although nothing is stored for it.
  for (int i = kFirst; i <= kLast; ++i) {
    const size_t k = size_t(i - kFirst);
    const TobPreset &m = Memory(i, index);
    // A memory without the user-filled flag counts as -2, even if a window is left in it.
    EXPECT_EQ(m.userFilled() ? SourceOf(m) : -2, c.stored[k]) << "memory of screen " << i + 1;
    EXPECT_EQ(SourceOf(*S(i).GetNextPreset()), c.previews[k]) << "preview of screen " << i + 1;
    EXPECT_EQ(S(i).presetsMemory()->ItemIndex(), moved ? index : lastBefore[k]) << "screen " << i + 1;
  }
  EXPECT_EQ(Selected(), c.selectedAfter);
  // The shift binds tighter than the &. With 1 << 3 | 1 << 4, which is 24, index 2 gives 24 & 4 =
  // 0, so screen 3 must have received no assignment at all.
  for (int i = kFirst; i < kLast; ++i)
    EXPECT_EQ(D(i).CallCount("SetDeviceAssignPresetElementsToLayers") > 0, bool(c.sentAfter & 1 << i))
        << "screen " << i + 1;
  EXPECT_EQ(Published(), c.published);
  ExpectLights(*this, c.lights);
}

// The case name becomes part of the test name, so it must be unique in the table and consist of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, ShowRootMemoryKeys, ::testing::ValuesIn(kMemoryKeyCases),
                         [](const auto &Info) { return std::string(Info.param.name); });

// ---- Preset edition

struct ShowRootEditionKeys;

// Each case starts from one selected window on the preview of screen 3 (index 2, one switcher with room
// for everything, both outputs 1080p), already on the switchers.
struct EditionKeyCase {
  const char *name;
  TVEKScreenMode mode;
  int display;
  TPoint position, size;
  TElementTransition transition; // in and out
  // Called once the window exists and is selected, but before the preset goes to the switchers, so
  // its changes do not show up in the call log.
  std::function<void(ShowRootEditionKeys &)> arrange;
  std::vector<KeyPress> keys;
  TPoint sizeAfter;
  // When set, both directions must equal it and the window must be smooth; when empty, none of the
  // three is checked.
  std::optional<TElementTransition> transitionAfter;
  std::function<void(ShowRootEditionKeys &)> expect;
  // Other calls may come between these, so a case names just the ones it is about.
  QStringList calls;  // in this order among the switchers' calls; %id: the selected element's id
  QStringList absent; // operations not called
  KeyLights lights;
};

void PrintTo(const EditionKeyCase &C, std::ostream *Os) { *Os << C.name; }

struct ShowRootEditionKeys : ShowRootRig, ::testing::WithParamInterface<EditionKeyCase> {
  // Set by the test body rather than by SetUp, because its display comes from the case. The
  // arrange and expect functions use it afterwards.
  TobElement *pip = nullptr;

  void SetUp() override {
    ShowRootRig::SetUp();
    Devices(2);
    WindowsEverywhere(2);
    S(2).SetScreenMode(GetParam().mode);
    Open();
  }
  TobPreset &Next() { return *S(2).GetNextPreset(); }
  // Counts from 0, so the key kkSettingsUserPosSize2 belongs to index 1.
  TobElement &UserMemory(int I) { return *S(2).UserMemories()->GetItem(I); }
};

const TElementTransition kFade{aeteFade, aetdNone, 30};
// What both slide cases must end with, whether they start from a fade or from the last slide
// direction: the 30 they start with becomes 10.
const TElementTransition kSlideRight{aeteSlide, aetdRight, 10};
// The id is not known until the element exists, so the test body replaces %id after the keys have
// been pressed.
const QString kFocus = "SetDevicesElementLayerFocus(False, %id)";
const QStringList kWindowCalls{"SetDevicesPresetLayerSize", "SetDevicesPresetLayerPosition",
                               "SetDevicesPresetLayerMaskSize", "SetDevicesPresetLayerMaskPosition"};
const KeyLights kPipLights{{kkPresetEditionSelectPIP, Both}, {kkPresetEditionAspectRatio, GreenBlink}};

// The width stays at 400 and the height follows the next ratio, rounded to the nearest pixel: 400
// * 10 / 19 is 210.5 and gives 211, 400 * 9 / 21 is 171.4 and gives 171.
EditionKeyCase AspectStep(const char *Name, int From, int To) {
  return {Name, asmMixer, 0, {0, 0}, {400, From}, kFade, nullptr, {{kkPresetEditionAspectRatio}}, {400, To},
          std::nullopt, nullptr,
          {QStringLiteral("SetDevicesPresetLayerSize(True, 2, 0, (400, %1))").arg(To), kFocus}, {}, kPipLights};
}

// Gives the memory and the window different rectangles, and the window a crop of its own, so that
// a case can tell which half was copied and in which direction.
void ArrangeUserMemory(ShowRootEditionKeys &F) {
  TobElement &memory = F.UserMemory(1);
  memory.screenDisplayIndex = 0;
  memory.position = TPoint(50, 60);
  memory.size = TPoint(320, 240);
  F.pip->cropPosition = TPoint(1000, 2000);
  F.pip->cropSize = TPoint(30000, 20000);
}

// clang-format off
const EditionKeyCase kEditionKeyCases[] = {
    {"BgFrameOfTheSelectedWindowsDisplay", asmMatrix, 1, {0, 0}, {100, 100}, kFade, nullptr,
     {{kkPresetEditionBGFrame}}, {100, 100}, std::nullopt,
     [](ShowRootEditionKeys &F) {
       // The selected window is on display 1, so the key must choose frame 1 and not the first
       // one. The focus call of this case therefore carries the frame's id.
       EXPECT_EQ(F.Next().SelectedElementType(), aetBackgroundFrame);
       EXPECT_EQ(F.Next().BackgroundFrameList()->ItemIndex(), 1);
       EXPECT_EQ(F.Next().GetSelectedElement()->screenDisplayIndex, 1);
     },
     {kFocus}, {},
     // No background live has a source yet: its key offers to add one.
     {{kkPresetEditionBGFrame, Both}, {kkPresetEditionBGLive, GreenBlink}, {kkPresetEditionSelectPIP, GreenBlink},
      {kkPresetEditionAspectRatio, Off}, {kkPresetEditionBorder, Off}, {kkSettingsPos, Off}, {kkSettingsZoom, Off},
      {kkSettingsUserPosSize1, Off}, {kkTransitionFade, Both}}},
    AspectStep("AspectFrom4r3To16r10", 300, 250),
    AspectStep("AspectFrom16r10To16r9", 250, 225),
    AspectStep("AspectFrom16r9To19r10", 225, 211),
    AspectStep("AspectFrom19r10To21r9", 211, 171),
    AspectStep("AspectFrom21r9WrapsTo5r4", 171, 320),
    AspectStep("AspectFrom5r4To4r3", 320, 300),
    {"LongAspectIsTheDetectedSizeLessTheCrop", asmMixer, 0, {0, 0}, {400, 300}, kFade,
     [](ShowRootEditionKeys &F) {
       F.pip->sourceIndex = 0;
       // 32768 is half of 65536 and crops half the width: 1920 becomes 960, while the uncropped
       // height stays 1080.
       F.pip->cropSize = TPoint(32768, 0);
       F.D(2).Script("GetDevicesSourceStatusSize", TPoint(1920, 1080));
     },
     {{kkPresetEditionAspectRatio, true}}, {960, 1080}, std::nullopt, nullptr,
     {"FilterDeviceBySource(0)", "GetDevicesSourceStatusSize(True, 0)",
      "SetDevicesPresetLayerSize(True, 2, 0, (960, 1080))", kFocus}, {}, kPipLights},
    {"SlideFromFadeStartsRight", asmMixer, 0, {0, 0}, {400, 300}, kFade, nullptr,
     {{kkTransitionSlide}}, {400, 300}, kSlideRight, nullptr,
     {"SetDevicesPresetLayerSmooth(True, 2, 0, True)",
      "SetDevicesPresetLayerTransition(True, 2, 0, 3, 1, 10, 3, 1, 10)", kFocus}, {},
     {{kkTransitionSlide, Both}, {kkTransitionFade, GreenBlink}, {kkTransitionCut, GreenBlink}}},
    {"SlideFromUpLeftWrapsToRight", asmMixer, 0, {0, 0}, {400, 300}, {aeteSlide, aetdUpLeft, 30}, nullptr,
     {{kkTransitionSlide}}, {400, 300}, kSlideRight, nullptr,
     {"SetDevicesPresetLayerTransition(True, 2, 0, 3, 1, 10, 3, 1, 10)", kFocus}, {},
     {{kkTransitionSlide, Both}, {kkTransitionFade, GreenBlink}}},
    {"UserMemoryStoredInZoomModeTakesTheCrop", asmMixer, 0, {500, 400}, {640, 360}, kFade, ArrangeUserMemory,
     {{kkSettingsZoom}, {kkSettingsUserPosSize2, true}}, {640, 360}, std::nullopt,
     [](ShowRootEditionKeys &F) {
       // The zoom key came first, so the long press stores the crop and leaves the memory's own
       // rectangle as arranged.
       EXPECT_EQ(F.root->JoystickEditionMode(), jemZoomSize);
       const TobElement &memory = F.UserMemory(1);
       EXPECT_EQ(memory.cropPosition, TPoint(1000, 2000));
       EXPECT_EQ(memory.cropSize, TPoint(30000, 20000));
       EXPECT_EQ(memory.position, TPoint(50, 60)) << "the window is kept";
       EXPECT_EQ(memory.size, TPoint(320, 240));
       // A fresh list is loaded from the file, so the values can only come from what was written
       // to disk.
       TobElementList reread(aetPip, VEKUserMemoryCount);
       ASSERT_TRUE(reread.LoadFromFile(F.S(2).UserMemories()->FilePathName()));
       ASSERT_NE(reread.GetItem(1), nullptr);
       EXPECT_EQ(reread.GetItem(1)->cropSize, TPoint(30000, 20000)) << "written to its file";
     },
     {kFocus}, kWindowCalls,
     {{kkSettingsZoom, Both}, {kkSettingsSize, Both}, {kkSettingsPos, GreenBlink},
      {kkSettingsUserPosSize2, GreenBlink}}},
    {"UserMemoryRecalledInWindowModeGivesItsWindow", asmMixer, 0, {500, 400}, {640, 360}, kFade, ArrangeUserMemory,
     {{kkSettingsZoom}, {kkSettingsUserPosSize2, true}, {kkSettingsZoom}, {kkSettingsUserPosSize2}}, {320, 240},
     std::nullopt,
     [](ShowRootEditionKeys &F) {
       // The second press of the zoom key went back to window mode. The short press then moves the
       // window from 500, 400 to the memory's 50, 60.
       EXPECT_EQ(F.root->JoystickEditionMode(), jemWindowSize);
       EXPECT_EQ(F.pip->position, TPoint(50, 60));
       EXPECT_EQ(F.pip->cropSize, TPoint(30000, 20000));
     },
     {"SetDevicesPresetLayerPosition(True, 2, 0, (50, 60))", "SetDevicesPresetLayerSize(True, 2, 0, (320, 240))",
      kFocus}, {},
     {{kkSettingsSize, Both}, {kkSettingsZoom, GreenBlink}, {kkSettingsPos, GreenBlink},
      {kkSettingsUserPosSize2, GreenBlink}}},
};
// clang-format on

// Whether Expected comes in this order among Log.
bool InOrder(const QStringList &Log, const QStringList &Expected) {
  qsizetype at = 0;
  for (const QString &call : Expected) {
    at = Log.indexOf(call, at);
    if (at < 0)
      return false;
    ++at;
  }
  return true;
}

TEST_P(ShowRootEditionKeys, Edition) {
  const EditionKeyCase &c = GetParam();
  pip = Next().AddElement(aetPip, c.display);
  pip->position = c.position;
  pip->size = c.size;
  pip->transitionIn = pip->transitionOut = c.transition;
  // Type and list index together make the window the selected element; the keys act on that
  // element.
  Next().SetSelectedElementType(aetPip);
  Next().PIPList()->SetItemIndex(0);
  if (c.arrange)
    c.arrange(*this);
  // The preset is sent and the lights are refreshed before the log is cleared. Otherwise the calls
  // of this first transfer could satisfy the expected ones, or break the absent ones.
  S(2).UpdatePresetOnDevices(aptNext);
  root->UpdateDisplay();
  D(2).ClearLog();

  for (const KeyPress &k : c.keys)
    PressKey(*this, k);

  EXPECT_EQ(pip->size, c.sizeAfter);
  if (c.transitionAfter) {
    EXPECT_TRUE(pip->smooth);
    EXPECT_EQ(pip->transitionIn, *c.transitionAfter);
    EXPECT_EQ(pip->transitionOut, *c.transitionAfter);
  }
  if (c.expect)
    c.expect(*this);
  EXPECT_EQ(StatusText(), "Gala - Screen 3");

  // Asked for after the keys, because a key may have moved the selection, as the background frame
  // key does.
  const TobElement *selected = Next().GetSelectedElement();
  ASSERT_NE(selected, nullptr);
  // A copy, since the case is shared and constant while the id differs from run to run.
  QStringList calls = c.calls;
  calls.replaceInStrings("%id", QString::number(selected->Id()));
  const QStringList log = D(2).Log();
  EXPECT_TRUE(InOrder(log, calls)) << calls.join("\n").toStdString() << "\n-- among --\n"
                                   << log.join("\n").toStdString();
  for (const QString &operation : c.absent)
    EXPECT_EQ(D(2).CallCount(operation), 0) << operation.toStdString();
  ExpectLights(*this, c.lights);
}

INSTANTIATE_TEST_SUITE_P(Keys, ShowRootEditionKeys, ::testing::ValuesIn(kEditionKeyCases),
                         [](const auto &Info) { return std::string(Info.param.name); });

} // namespace
