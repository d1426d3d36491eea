// The update page: which files of the USB key it offers, what it starts (a private, checked copy of
// the chosen program, without a shell or arguments) and what it refuses.
#include "dialogs/SystemUpdate.h"

#include <cstdlib>

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include "controls/ListBox.h"
#include "core/BuildSettings.h"
#include "core/User.h"
#include "dialogs/SystemConfig.h"
#include "platform/EventPump.h"
#include "platform/ProcessRunner.h"
#include "shell/MsgBox.h"
#include "tests/support/ShellTestSupport.h"
#include "tests/support/UpdateKeys.h"

namespace {

QByteArray ReadAll(const QString &Name) {
  QFile f(Name);
  // A file that cannot be opened reads as empty, which lets a test poll for a file another process
  // has yet to write.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using testsupport::RecordingRunner;
using Start = RecordingRunner::Start;

// The private folders the page made for copies of a program named Name (other test programs may make
// theirs meanwhile).
QStringList CopyFolders(const QString &Name) {
  QStringList folders;
  for (const QString &name : QDir(QDir::tempPath()).entryList({"vek36-update-*"}, QDir::Dirs))
    if (QFileInfo::exists(QDir(QDir::tempPath()).filePath(name + "/" + Name)))
      folders << QDir(QDir::tempPath()).filePath(name);
  return folders;
}

// Signs its own programs: a key pair is made for the test, the page gets the public half, and
// Program signs with the pair. The build's own key plays no part, except in the test that asks for
// the default.
struct UpdatePageTest : shelltest::Screen {
  TSystemConfig *config = nullptr;
  testsupport::UpdateKeyPair key = testsupport::MakeUpdateKeyPair();
  QString usb;
  std::vector<uint64_t> timeToClose;
  // The copies a test leaves, removed after it.
  QStringList copies;

  void SetUp() override {
    config = new TSystemConfig(host.get());
    config->SetCoreVars(Hub());
    Hub()->Users()->SetItemIndex(0);
    usb = Hub()->UsbPath();
    // Creating the subfolder also creates the key's root folder above it.
    ASSERT_TRUE(QDir().mkpath(usb + "VEK36"));
    Page()->SetUpdatePublicKey(key.PublicHex);
    // Records the close request instead of acting on it, so a test can check both that it came and
    // at which tick.
    Page()->OnTimeToClose = [this](uint64_t Tick) { timeToClose.push_back(Tick); };
    Tick();
    ShowHost();
  }
  void TearDown() override {
    for (const QString &copy : copies)
      QDir(QFileInfo(copy).absolutePath()).removeRecursively();
  }
  TSystemUpdate *Page() { return config->SystemUpdate(); }
  void Program(const QString &Name, const QByteArray &Payload,
               const platform::TUpdateVersion &Version = testsupport::kUpdaterVersion) {
    // Name may hold a subfolder, as in "VEK36/A.exe". A failed assertion leaves this helper alone,
    // not the test that called it.
    ASSERT_TRUE(testsupport::WriteUpdateProgram(usb + Name, Payload, key, Version)) << Name.toStdString();
  }
  QStringList Rows() {
    QStringList rows;
    for (int i = 0; i < Page()->LstUpdate()->Count(); ++i)
      rows << Page()->LstUpdate()->GetItem(i);
    return rows;
  }
  void ClickTab(int Index) {
    QTabBar *bar = config->PageControl()->tabBar();
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, bar->mapTo(host.get(), bar->tabRect(Index).center()));
  }
  void Select(int Row) { Click(Page()->LstUpdate()->GetItemComponent(Row)); }
  // Presses "Update from USB Key" and answers the box with Text when one must come.
  std::vector<std::function<void()>> Update(const QString &Text) {
    // The first step is the press by itself. Tests that expect no box take element 0 of the
    // result.
    std::vector<std::function<void()>> steps = {[this] { Click(Page()->BtnUpdateFromUSB()); }};
    if (!Text.isEmpty())
      steps.push_back([this, Text] {
        auto *box = qobject_cast<TobMsgBox *>(host->ActiveForm());
        ASSERT_NE(box, nullptr) << Text.toStdString();
        EXPECT_EQ(box->Lbl()->Caption(), Text);
        // Return closes the box, so the next step finds the update page active again.
        Key(Qt::Key_Return);
      });
    return steps;
  }
  int32_t Run(std::vector<std::function<void()>> Steps) {
    // Steps are wrapped between opening the page and pressing Escape. A run that went through
    // therefore ends with mrCancel, even after an update was started.
    Steps.insert(Steps.begin(), [this] { ClickTab(TSystemConfig::pgUpdate); });
    Steps.push_back([this] { Key(Qt::Key_Escape); });
    return RunModal(config, Steps);
  }
};

TEST_F(UpdatePageTest, ListsTheSignedProgramsOfBothFoldersAndStartsACopyOfTheRootOne) {
  Program("B.exe", "program b");
  Program("A.exe", "program a of the root");
  Program("VEK36/A.exe", "program a of the folder");
  Program("VEK36/C.exe", "program c");
  // Signed with the right key but carrying the version numbers 231 and 975, where the accepted
  // programs show 231.974. A valid signature is not enough to be listed.
  Program("Bad.exe", "wrong relation", {1, 2, 231, 975});
  Program("Update.txt", "not a program file");
  // Three more entries that must stay out of the list although their names end in .exe: a file
  // without a manifest, a folder, and a link to a good program.
  QFile plain(usb + "Plain.exe");
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.write("no manifest");
  plain.close();
  ASSERT_TRUE(QDir().mkpath(usb + "Dir.exe"));
  ASSERT_TRUE(QFile::link(usb + "A.exe", usb + "Link.exe"));
  RecordingRunner runner;
  platform::ScopedProcessRunner scoped(runner);
  EXPECT_EQ(Run({[&] {
                   // The root's programs come first in name order, then those of the VEK36 folder.
                   // The rows show no folder, so "A" appears twice.
                   EXPECT_EQ(Rows(), (QStringList{"A", "B", "A", "C"}));
                   EXPECT_FALSE(Page()->LblNotEnabled()->isVisible());
                   EXPECT_EQ(Page()->GetVersion(usb + "A.exe"), "231.974");
                   EXPECT_EQ(Page()->GetVersion(usb + "Plain.exe"), "");
                   EXPECT_TRUE(QRegularExpression(R"(^Current version : v\d+\.\d\d Build \d+$)")
                                   .match(Page()->LblVersion()->Caption())
                                   .hasMatch())
                       << Page()->LblVersion()->Caption().toStdString();
                   EXPECT_TRUE(Page()->LblID()->Caption().startsWith("(TLV72 ID: "));
                   // Row 2 is the A of the VEK36 folder. The program started must still be the
                   // root's A, which the comparison of contents below settles, since the two
                   // payloads differ.
                   Select(2);
                   Screenshot("system-update");
                 },
                 Update(QString())[0],
                 [&] {
                   ASSERT_EQ(runner.starts.size(), 1u);
                   EXPECT_EQ(timeToClose, std::vector<uint64_t>{clock.Now()}) << "the program ends next tick";
                 }}),
            mrCancel);
  // Asserted again outside the dialog: a failed assertion within a step leaves that step alone,
  // and starts[0] must not be read from an empty list.
  ASSERT_EQ(runner.starts.size(), 1u);
  const Start &start = runner.starts[0];
  // Noted before the checks, so TearDown removes the copy even when one of them fails.
  copies << start.program;
  EXPECT_TRUE(start.arguments.isEmpty());
  const QFileInfo copy(start.program);
  EXPECT_EQ(copy.fileName(), "A.exe");
  EXPECT_NE(copy.absolutePath(), QFileInfo(usb + "A.exe").absolutePath());
  EXPECT_EQ(ReadAll(start.program), ReadAll(usb + "A.exe")) << "the root's runs";
  // The six group and other permission bits. Masking with them leaves the owner's rights out of
  // the comparison, for the folder and the copy alike.
  const QFile::Permissions others =
      QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  EXPECT_EQ(QFileInfo(copy.absolutePath()).permissions() & others, QFile::Permissions())
      << "a folder only this user may enter";
  EXPECT_EQ(copy.permissions() & others, QFile::Permissions());
  EXPECT_TRUE(copy.permission(QFile::ExeOwner));
}

TEST_F(UpdatePageTest, TamperedReplacedOrLinkedFilesRunNothing) {
  Program("B.exe", QByteArray("program b").repeated(50));
  Program("C.exe", "program c");
  Program("D.exe", "program d");
  RecordingRunner runner;
  platform::ScopedProcessRunner scoped(runner);
  std::vector<std::function<void()>> steps = {[&] {
    EXPECT_EQ(Rows(), (QStringList{"B", "C", "D"}));
    // Takes the selection away, so that the first press has nothing to act on.
    Page()->LstUpdate()->SetItemIndex(-1);
  }};
  for (auto &s : Update("Please select an update file"))
    steps.push_back(s);
  steps.push_back([&] {
    // Tampered after listing: the manifest still verifies, the payload does not.
    QByteArray data = ReadAll(usb + "B.exe");
    // The payload repeats the nine letters of "program b", so byte 10 is the 'r' of its second
    // copy. Changing it leaves the length and the manifest as they were, and only a check of the
    // contents can notice.
    data[10] = 'X';
    QFile f(usb + "B.exe");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    // The list is not refreshed after the change. Row 0 still stands for B.exe, so the file must
    // be examined again at the press and not just when it was listed.
    Select(0);
  });
  for (auto &s : Update("The update file is damaged."))
    steps.push_back(s);
  steps.push_back([&] {
    // Replaced by a file that is no update program.
    QFile f(usb + "C.exe");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("unsigned");
    f.close();
    Select(1);
  });
  for (auto &s : Update("No update found on USB key."))
    steps.push_back(s);
  steps.push_back([&] {
    // Replaced by a link to a good program.
    Program("Elsewhere.bin", "program e");
    ASSERT_TRUE(QFile::remove(usb + "D.exe"));
    // The link's target is properly signed, so the refusal is due to the link itself.
    ASSERT_TRUE(QFile::link(usb + "Elsewhere.bin", usb + "D.exe"));
    Select(2);
  });
  for (auto &s : Update("No update found on USB key."))
    steps.push_back(s);
  steps.push_back([&] {
    // The runner now reports a failed start. C.exe is written anew as a good program, so that this
    // is the one step that gets as far as starting something.
    runner.answer = false;
    Program("C.exe", "program c");
    Select(1);
  });
  for (auto &s : Update("The update program could not be started."))
    steps.push_back(s);
  steps.push_back([&] {
    // With the files gone the refreshed list is empty, and the press gives the same message as for
    // a file that is no update.
    for (const char *name : {"B.exe", "C.exe", "D.exe", "Elsewhere.bin"})
      QFile::remove(usb + name);
    Click(Page()->BtnRefreshList());
    EXPECT_TRUE(Rows().isEmpty());
  });
  for (auto &s : Update("No update found on USB key."))
    steps.push_back(s);
  EXPECT_EQ(Run(steps), mrCancel);
  // Of the six presses, the one on the restored C.exe alone reached the runner. As that start
  // failed, the copy has to be deleted and the program must not be told to close.
  ASSERT_EQ(runner.starts.size(), 1u) << "only the refused start was tried";
  EXPECT_FALSE(QFileInfo::exists(runner.starts[0].program)) << "its copy went again";
  EXPECT_TRUE(timeToClose.empty());
}

TEST_F(UpdatePageTest, WithoutAKeyNothingIsAnUpdate) {
  EXPECT_EQ(TSystemUpdate(nullptr).UpdatePublicKey(), QString::fromLatin1(vek36::kUpdatePublicKey))
      << "the build's key by default";
  // Signed with the test's own key and thus acceptable until the key is taken away on the next
  // line; the empty list is due to the missing key, not to a bad program.
  Program("A.exe", "program a");
  Page()->SetUpdatePublicKey(QString());
  RecordingRunner runner;
  platform::ScopedProcessRunner scoped(runner);
  std::vector<std::function<void()>> steps = {[&] {
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_TRUE(Page()->LblNotEnabled()->isVisible());
    EXPECT_EQ(Page()->LblNotEnabled()->Caption(), "Updates are not enabled in this build.");
  }};
  for (auto &s : Update("No update found on USB key."))
    steps.push_back(s);
  EXPECT_EQ(Run(steps), mrCancel);
  EXPECT_TRUE(runner.starts.empty());
}

// The loop's rounds during a wait, each noting the bar of the waiting box up at that moment.
struct BarWatch : platform::EventPump {
  TScreenHost *host = nullptr;
  std::vector<std::pair<int, int>> seen; // position, maximum
  void ProcessEvents() override {
    // Looks for the box anew in each round, since it is on the screen during the wait and not
    // before. Other boxes are told apart by their caption.
    for (TobMsgBox *box : host->findChildren<TobMsgBox *>())
      if (box->isVisible() && box->Lbl()->Caption() == "One moment please...")
        seen.push_back({box->ProgressBar().GetPosition(), box->ProgressBar().GetMax()});
    // The base class still has to process the events, or the loop's rounds would be noted without
    // the window getting its own.
    platform::EventPump::ProcessEvents();
  }
};

TEST_F(UpdatePageTest, AnUpperCaseProgramIsCopiedInPiecesUnderARisingBar) {
  // Three pieces and a bit: the copy and the check each take four rounds.
  const QByteArray payload = QByteArray("0123456789abcdef").repeated(int(3 * TSystemUpdate::CopyPiece / 16) + 5);
  // The ending is accepted in upper case as well. The list drops it and shows "VEK36", while the
  // copy keeps the full name as it was written.
  Program("VEK36.EXE", payload);
  RecordingRunner runner;
  platform::ScopedProcessRunner scoped(runner);
  BarWatch watch;
  watch.host = host.get();
  platform::ScopedEventPump pump(watch);
  EXPECT_EQ(Run({[&] {
                   ASSERT_EQ(Rows(), QStringList{"VEK36"});
                   Select(0);
                 },
                 Update(QString())[0]}),
            mrCancel);
  ASSERT_EQ(runner.starts.size(), 1u);
  copies << runner.starts[0].program;
  EXPECT_EQ(QFileInfo(runner.starts[0].program).fileName(), "VEK36.EXE");
  EXPECT_EQ(ReadAll(runner.starts[0].program), ReadAll(usb + "VEK36.EXE"));
  // Four rounds of copying and four of checking make eight, and a bar with a maximum of 8 moves
  // one step in each. The first value seen is 1, since the bar is moved before the loop gets its
  // round.
  ASSERT_GE(watch.seen.size(), 8u);
  for (size_t i = 1; i < watch.seen.size(); ++i)
    EXPECT_GE(watch.seen[i].first, watch.seen[i - 1].first) << i;
  EXPECT_EQ(watch.seen.front().first, 1);
  EXPECT_EQ(watch.seen.back(), std::make_pair(8, 8)) << "full once checked";
}

TEST_F(UpdatePageTest, AProgramLargerThanTheFreeSpaceIsRefusedBeforeAnyCopy) {
  // One byte more than 3 MB, before the manifest is added. With exactly 3 MB reported free the
  // program does not fit, and the size in the message is rounded up to 4 MB.
  Program("Big.exe", QByteArray(3 * 1024 * 1024 + 1, 'x'));
  RecordingRunner runner;
  platform::ScopedProcessRunner scoped(runner);
  QStringList asked;
  // Stands in for the question to the file system and notes which folder is asked about: the
  // temporary folder where the copy would go, and just once.
  Page()->FreeSpace = [&](const QString &Folder) {
    asked << Folder;
    return int64_t(3 * 1024 * 1024);
  };
  std::vector<std::function<void()>> steps = {[&] { Select(0); }};
  for (auto &step : Update("Not enough free space for the update: 4 MB needed."))
    steps.push_back(step);
  EXPECT_EQ(Run(steps), mrCancel);
  EXPECT_EQ(asked, QStringList{QDir::tempPath()});
  EXPECT_TRUE(runner.starts.empty());
  EXPECT_TRUE(CopyFolders("Big.exe").isEmpty()) << "nothing copied";
}

// Runs with the real process runner, unlike the tests above, and so covers the copy, its
// permissions and the start together.
TEST_F(UpdatePageTest, AStartedUpdateProgramRuns) {
  const QString marker = folder.dir.filePath("marker");
  ASSERT_TRUE(QFile::copy(VEK36_UPDATE_MARKER_PROGRAM, usb + "Marker.exe"));
  // The manifest is appended to the copied program, which has to remain runnable with these extra
  // bytes at its end.
  ASSERT_TRUE(platform::AppendUpdateManifest(usb + "Marker.exe", testsupport::kUpdaterVersion, key.Private));
  // The update gets no arguments, so the path of the marker file travels in the environment, which
  // the child process inherits. It can be unset once the dialog is done, because the child
  // received its environment when it was started.
  qputenv("VEK36_UPDATE_MARKER", marker.toLocal8Bit());
  std::vector<std::function<void()>> steps = {[&] {
    ASSERT_EQ(Rows(), QStringList{"Marker"});
    Select(0);
  }};
  steps.push_back(Update(QString())[0]);
  EXPECT_EQ(Run(steps), mrCancel);
  qunsetenv("VEK36_UPDATE_MARKER");
  ASSERT_EQ(timeToClose.size(), 1u);
  // A process of its own: wait for it, not for a timer.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ReadAll(marker) == "started"; }, 10000));
  // No recording runner knows the copy's path here, so the folder is found through the program's
  // name and handed to TearDown.
  for (const QString &folder : CopyFolders("Marker.exe"))
    copies << folder + "/Marker.exe";
}

} // namespace
