// The console keys' actions on the show root screen, every key in both edition modes, against the
// table typed into tests/fixtures/shell/ShowRootKeyMap.txt; and the press rules' key classes.
#include "shell/ShowRootKeyMap.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include "links/KeyboardDriver.h"
#include "tests/shell/PresetContextStandIn.h"

namespace {

// Drives the key map with one key event per fixture row and compares the calls it makes with the
// text in that row. The host and the key map are both replaced by recorders that append to one
// list, so a call is caught whether the map asks the host or runs an operation of its own. The
// mode, page and toggle fields have to be set before Act, because the map reads them through the
// host's getters. A second test pins the key classes and the confirmation texts without any host.
// The names built here must match the fixture letter for letter.
QString TypeName(TVEKElementType T) {
  static const char *names[] = {"BG Frame", "BG Live", "PIP", "Logo"};
  return QString::fromLatin1(names[T]);
}
QString B(bool V) { return V ? QStringLiteral("True") : QStringLiteral("False"); }

// The getters hand out plain fields that a test sets beforehand, while the actions only append
// their name and arguments to calls. No action changes a field, so the state a row sets up holds
// for the whole of Act.
struct RecordingHost : IShowRootKeyHost {
  QStringList calls;
  TPresetEditionMode mode = pemNext;
  TPageSelectionMode page = psmNone;
  TVEKPageManager memories{8, 8, 1};
  bool toggle = false;
  TPresetEditionMode GetPresetEditionMode() const override { return mode; }
  TPageSelectionMode GetPageSelectionMode() const override { return page; }
  // Returned by value, so whatever the map does to its copy leaves memories untouched.
  TVEKPageManager GetPresetMemoryPageManager() const override { return memories; }
  bool GetPresetToggle() const override { return toggle; }
  void UpdateDisplay() override { calls << "UpdateDisplay"; }
  void SelectPageIndex(int32_t I) override { calls << QStringLiteral("SelectPageIndex(%1)").arg(I); }
  void SetPageSelectionMode(TPageSelectionMode M) override {
    // Indexed by the enumerator's value: the names have to stay in the order of
    // TPageSelectionMode.
    static const char *n[] = {"psmNone", "psmPresetMemory", "psmSourceMain", "psmSourcePreview"};
    calls << QStringLiteral("SetPageSelectionMode(%1)").arg(n[M]);
  }
  void SelectScreen(int32_t I, bool E) override { calls << QStringLiteral("SelectScreen(%1, %2)").arg(I).arg(B(E)); }
  void SelectSource(int32_t I, bool L) override { calls << QStringLiteral("SelectSource(%1, %2)").arg(I).arg(B(L)); }
  void SetPresetMemoryEditionMode(TPresetMemoryEditionMode M) override {
    static const char *n[] = {"pmemNone", "pmemSave", "pmemLoad"};
    calls << QStringLiteral("SetPresetMemoryEditionMode(%1)").arg(n[M]);
  }
  void SetPresetEditionMode(TPresetEditionMode M) override {
    calls << QStringLiteral("SetPresetEditionMode(%1)").arg(M == pemCurrent ? "pemCurrent" : "pemNext");
  }
  void DisplayProgElement(int32_t M) override { calls << QStringLiteral("DisplayProgElement(%1)").arg(M); }
  void DisplayProgSource(bool K) override { calls << QStringLiteral("DisplayProgSource(%1)").arg(B(K)); }
  void SelectJoystickEditionMode(int32_t K) override { calls << QStringLiteral("SelectJoystickEditionMode(%1)").arg(K); }
  void TakeScreens(bool F) override { calls << QStringLiteral("TakeScreens(%1)").arg(B(F)); }
  void TakeTBarFromKey() override { calls << "TakeTBarFromKey"; }
  // The prefix tells this call from the key map's own SelectPresetMemory, which records the same
  // name without it.
  void SelectPresetMemory(int32_t, bool, bool) override { calls << "host.SelectPresetMemory"; }
};

// The operations of the preset memories and preset edition, named as they are reached.
struct RecordingKeyMap : TShowRootKeyMap {
  // The base gets the host as its interface; the second reference keeps the concrete type, through
  // which Note reaches calls. Both the host and the edition must outlive the map.
  RecordingKeyMap(RecordingHost &H, TPresetEdition &E) : TShowRootKeyMap(H, E), host(H) {}
  RecordingHost &host;
  void Note(const QString &Call) { host.calls << Call; }
  // From here on the overrides replace the operations themselves, so a row checks which operation
  // a key leads to and with what arguments, not its effect on a preset.
  void SelectPresetMemory(int32_t I, bool L) override { Note(QStringLiteral("SelectPresetMemory(%1, %2)").arg(I).arg(B(L))); }
  void ReloadPreset(bool P) override { Note(QStringLiteral("ReloadPreset(%1)").arg(B(P))); }
  void ClearPresetSelection() override { Note("ClearPresetSelection"); }
  void ClearPresetElements(TVEKElementType T) override { Note("ClearPresetElements(" + TypeName(T) + ")"); }
  void ClearPreset() override { Note("ClearPreset"); }
  void SetElementSwitchFreeze() override { Note("SetElementSwitchFreeze"); }
  void SetElementAspectRatio(bool L) override { Note(QStringLiteral("SetElementAspectRatio(%1)").arg(B(L))); }
  void SetPresetSwitchMask() override { Note("SetPresetSwitchMask"); }
  void SetElementDepth(int32_t D) override { Note(QStringLiteral("SetElementDepth(%1)").arg(D)); }
  void SelectNextElement(TVEKElementType T) override { Note("SelectNextElement(" + TypeName(T) + ")"); }
  void AddElement(TVEKElementType T) override { Note("AddElement(" + TypeName(T) + ")"); }
  void GetElementUserPosSize(int32_t K) override { Note(QStringLiteral("GetElementUserPosSize(%1)").arg(K)); }
  void SetElementUserPosSize(int32_t K) override { Note(QStringLiteral("SetElementUserPosSize(%1)").arg(K)); }
  void SetElementTransition(int32_t K) override { Note(QStringLiteral("SetElementTransition(%1)").arg(K)); }
  void GetElementUserTransition(int32_t K) override { Note(QStringLiteral("GetElementUserTransition(%1)").arg(K)); }
  void SetElementUserTransition(int32_t K) override { Note(QStringLiteral("SetElementUserTransition(%1)").arg(K)); }
  void SetScreenSwitchPresetToggle() override { Note("SetScreenSwitchPresetToggle"); }
};

} // namespace

TEST(ShowRootKeyMap, EveryKeyInBothModesAsTheTableSays) {
  QFile f(QStringLiteral(VEK36_FIXTURES "/shell/ShowRootKeyMap.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  int rows = 0;
  // Indexed by key and then by mode, 1 for next, to prove at the end that the fixture leaves no
  // pair out.
  bool seen[77][2] = {};
  for (const QString &line : QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)) {
    if (line.startsWith('#'))
      continue;
    // A row reads as key, mode and event parted by single spaces, then a colon and a space, then
    // the expected call. The first such colon splits it, so commas and spaces inside the call do
    // no harm.
    const int colon = line.indexOf(": ");
    const QStringList head = line.left(colon).split(' ');
    ASSERT_EQ(head.size(), 3) << line.toStdString();
    const int key = head[0].toInt();
    const bool next = head[1] == "next";
    const QString event = head[2];
    // Built anew for every row, so neither recorded calls nor page and toggle settings carry over
    // to the next one.
    RecordingHost host;
    PresetContextStandIn context;
    TPresetEdition edition(context);
    RecordingKeyMap map(host, edition);
    host.mode = next ? pemNext : pemCurrent;
    // The suffix after "release" only sets host state. For an open page the key decides which one:
    // keys below kkScreen1 get the preset memories, the others the preview sources.
    if (event == "release+page")
      host.page = key < kkScreen1 ? psmPresetMemory : psmSourcePreview;
    if (event == "release+sourcemain")
      host.page = psmSourceMain;
    host.toggle = event == "release+toggle";
    // Any event other than "press" and "long" passes false twice, which is how a release, with or
    // without suffix, reaches the map.
    map.Act(key, event == "press", event == "long");
    // Skips the colon and the space. A lone "-" stands for no call at all; otherwise the list must
    // hold exactly this one entry, so an extra call fails the row too.
    const QString expected = line.mid(colon + 2);
    EXPECT_EQ(host.calls, expected == "-" ? QStringList() : QStringList{expected}) << line.toStdString();
    seen[key][next] = true;
    ++rows;
  }
  for (int k = 0; k < 77; ++k)
    EXPECT_TRUE(seen[k][0] && seen[k][1]) << "key " << k << " has rows in both modes";
  // 77 keys in 2 modes make 154 pairs, so the table must also hold further events for some of
  // them.
  EXPECT_GT(rows, 154);
}

TEST(ShowRootKeyMap, PressRuleKeyClasses) {
  for (int k = 0; k < KeyboardKeyCount; ++k) {
    // The three lists share no key, and a key in none of them must be refused by all three
    // functions. Mind the gaps: 14 lies between two long-press ranges, and 45 between confirm
    // keys.
    const bool confirm = k == 41 || k == 42 || k == 43 || k == 44 || k == 46;
    const bool press = k == 14 || k == 29 || k == 38 || k == 74 || k == 75 || k == 76;
    const bool longPress = (k >= 6 && k <= 13) || (k >= 15 && k <= 20) || (k >= 30 && k <= 37) || k == 48 ||
                           (k >= 64 && k <= 66) || (k >= 70 && k <= 73);
    EXPECT_EQ(TShowRootKeyMap::IsConfirmKey(k), confirm) << k;
    EXPECT_EQ(TShowRootKeyMap::IsPressKey(k), press) << k;
    EXPECT_EQ(TShowRootKeyMap::IsLongPressKey(k), longPress) << k;
  }
  EXPECT_EQ(TShowRootKeyMap::ConfirmText(41), "RELOAD MAIN - Press again to confirm");
  EXPECT_EQ(TShowRootKeyMap::ConfirmText(42), "CLEAR - Press again to confirm");
  EXPECT_EQ(TShowRootKeyMap::ConfirmText(43), "CLEAR PIPS - Press again to confirm");
  EXPECT_EQ(TShowRootKeyMap::ConfirmText(44), "CLEAR ALL - Press again to confirm");
  EXPECT_EQ(TShowRootKeyMap::ConfirmText(46), "CLEAR LOGOS - Press again to confirm");
  // Key 45 is not a confirm key, so its text is empty.
  EXPECT_EQ(TShowRootKeyMap::ConfirmText(45), "");
}
