#include "shell/ShowSelect.h"

#include <QRegularExpression>

#include "controls/LabelEditor.h"
#include "controls/ListBox.h"
#include "core/Bot.h"
#include "core/User.h"
#include "links/LogCommander.h"
#include "shell/EditName.h"
#include "shell/MsgBox.h"
#include "shell/ShowMainMenu.h"
#include "shell/ShowRoot.h"
#include "shell/VirtualKeyboard.h"
#include "tests/core/ShowStandIns.h"
#include "tests/support/ShellTestSupport.h"
#include "tests/support/TestFiles.h"

using namespace shelltest;

namespace {

// ExpectBox compares these texts exactly, so even the space before the question mark counts.
const QString kOverwrite = "This Show already exist. Overwrite ?";
const QString kNoUsb = "No USB key found.";
const QString kNotCopied = "The show could not be copied.";

// Makes the parent folders first, so a test can name a file in a folder that does not exist yet,
// and replaces an existing file whole. A failed ASSERT leaves just this helper: the test is marked
// as failed but its next line still runs.
void Write(const QString &Name, const QByteArray &Bytes) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(Name).absolutePath()));
  QFile f(Name);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(Bytes);
}

// A file that cannot be opened gives the same empty array as an empty file, so two equal results
// do not prove that the file exists.
QByteArray Read(const QString &Name) {
  QFile f(Name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The show menu, the selection, the name entry and the show screen on one screen, the Administrator
// logged on, the USB key's root a folder of the test (absent until made).
struct ShowsTest : Screen {
  // The four forms are made in SetUp with the host as parent; TearDown deletes root by hand
  // because of the order it needs.
  TEditName *editName = nullptr;
  TShowMainMenu *menu = nullptr;
  TShowSelect *select = nullptr;
  TShowRoot *root = nullptr;
  TobCoreVars *core = nullptr;
  // Stays null in ShowsTest itself; ShowLogsTest fills it in MakeCore and empties it in TearDown.
  std::unique_ptr<TobDispatch> dispatch;

  // Called from SetUp rather than a constructor, so an override in a derived fixture is reached,
  // and called after the forms are made, so that override can bind them.
  virtual TobCoreVars *MakeCore() { return Hub(); }
  void SetUp() override {
    editName = new TEditName(host.get());
    menu = new TShowMainMenu(host.get());
    select = new TShowSelect(host.get());
    root = new TShowRoot(host.get());
    core = MakeCore();
    core->SetUsbFolderStandsIn(true); // no volume to mount here
    // The casts give the braced list one common element type, without which the loop could not
    // deduce it. The forms get the hub before the host is shown and before a test uses them.
    for (TobForm *f : {(TobForm *)editName, (TobForm *)menu, (TobForm *)select, (TobForm *)root})
      f->SetCoreVars(core);
    // Shows() and UserFolder() go through the current user, so this must come before a test makes
    // its first show.
    core->Users()->SetItemIndex(0);
    Tick();
    ShowHost();
  }
  // The show screen reads the hub as it goes: it goes first.
  void TearDown() override {
    // ShowLogsTest::TearDown runs this before it destroys the dispatcher, so the hub is still
    // there while root is being deleted.
    delete root;
    root = nullptr;
  }
  TobShowList *Shows() { return core->GetCurrentUser()->Shows(); }
  QString UserFolder() { return Shows()->UserFolder(); }
  // Ends with a slash, as the callers append file and show names directly. The folder is not made
  // here: UsbShow makes it, or the export under test.
  QString UsbShowsFolder() { return core->UsbPath() + "VEK36/Shows/"; }
  QStringList ShowNames(const TobShowList &List) {
    QStringList names;
    for (int i = 0; i < List.Count(); ++i)
      names << List.GetItem(i)->Name();
    return names;
  }
  QStringList UserShowNames() { return ShowNames(*Shows()); }
  // Loads the list afresh from the key's Shows.xml, so it tells what was really saved and not what
  // a form holds in memory.
  QStringList UsbShowNames() {
    TobShowList usb;
    usb.LoadFromFile(UsbShowsFolder() + "Shows.xml");
    return ShowNames(usb);
  }
  // Rows come in display order, so comparing the result with a QStringList checks the order as
  // well as the names.
  QStringList ListedRows() {
    QStringList rows;
    for (int i = 0; i < select->LstShow()->Count(); ++i)
      rows << select->LstShow()->GetItem(i);
    return rows;
  }
  // A whole show of the user, closed again.
  void NewShow(const QString &Name) {
    // TobShowList::NewShow leaves the new show open. It is closed here so that a test starts with
    // no current show, which the Take test checks before it plays one.
    ASSERT_TRUE(Shows()->NewShow(Name));
    Shows()->CloseShow();
  }
  // A show on the USB key with one file of Bytes.
  void UsbShow(const QString &Name, const QByteArray &Bytes) {
    // Save takes no path, so the list is loaded from the key's Shows.xml first, even when that
    // file does not exist yet.
    TobShowList usb;
    usb.LoadFromFile(UsbShowsFolder() + "Shows.xml");
    // Calling this twice with one name keeps a single entry and just replaces Screens.xml, which
    // is how the import test puts a newer "Gala" on the key.
    if (usb.IndexOf(Name) < 0)
      usb.Add(std::make_unique<TobShow>(Name, "SHOW_VEK36", 23));
    // The folder has to exist before Save writes the list into it.
    ASSERT_TRUE(QDir().mkpath(UsbShowsFolder()));
    ASSERT_TRUE(usb.Save());
    Write(UsbShowsFolder() + Name + "/Screens.xml", Bytes);
  }
  // Finds the row by its exact text, so a test does not depend on the row's position. A missing
  // row is reported as a failure without stopping the step, which then goes on with its next click
  // or key.
  void SelectRow(const QString &Name) {
    for (int i = 0; i < select->LstShow()->Count(); ++i)
      if (select->LstShow()->GetItem(i) == Name)
        return Click(select->LstShow()->GetItemComponent(i));
    ADD_FAILURE() << "no row " << Name.toStdString();
  }
  // Hands the characters straight to the name entry, one key code per QChar, without going through
  // the host's key handling.
  void Type(const QString &Text) {
    for (QChar c : Text)
      editName->OnKeyPress(c.unicode());
  }
  // The entry opens with a proposed name, so it is cleared before typing. Retype("") therefore
  // leaves it empty, which is how the missing name is tested.
  void Retype(const QString &Text) {
    editName->OnKeyPress(TEditName::kCodeClear);
    Type(Text);
  }
  void ExpectActive(TobForm *Form, const char *What) { EXPECT_EQ(host->ActiveForm(), Form) << What; }
  // The message type is checked through the border colour. The ASSERT guards the uses of box below
  // it, but it returns from this helper only, so the calling step still sends its key.
  void ExpectBox(const QString &Text, TobMsgType Type = amtInformation) {
    auto *box = qobject_cast<TobMsgBox *>(host->ActiveForm());
    ASSERT_NE(box, nullptr) << Text.toStdString();
    EXPECT_EQ(box->Lbl()->Caption(), Text);
    EXPECT_EQ(box->BorderColor(), TobMsgBox::BorderColorOf(Type)) << Text.toStdString();
  }
  // The name entry at the start of a step.
  void ExpectEntry(const QString &Title, const QString &Text) {
    // The password flag is checked too because the same form serves password entry, and a flag
    // left on would mask the show's name.
    ExpectActive(editName, "the name entry");
    EXPECT_EQ(editName->GetTitle(), Title);
    EXPECT_EQ(editName->GetText(), Text);
    EXPECT_FALSE(editName->IsPassword());
  }
  // The show screen's "Exit Show" as the robot gives it (no question). The placeholder show screen has
  // no such button yet: its show is closed and its modal level ended here instead.
  void ExitShow() {
    ExpectActive(root, "the show screen");
    root->MenuBtn2Click(core->Bot());
    // When the click has already ended the modal level, Modal() is false and the show is not
    // closed a second time.
    if (root->Modal()) {
      Shows()->CloseShow();
      root->CloseModal(mrCancel);
    }
  }
  // The type is set before each opening, so one TShowSelect serves use, import and export in turn.
  // Returns the modal result, mrCancel in all the tests here, even after a show was opened or
  // copied.
  int32_t Selection(TFormType Type, std::vector<std::function<void()>> Steps) {
    Tick();
    select->SetFormType(Type);
    return RunModal(select, std::move(Steps));
  }
};

// Goes through the refusals one after the other before a valid name. After each error box the
// entry is active again, so the next step can retype at once without reopening it.
TEST_F(ShowsTest, EnterOnTheMenuCreatesAShowAndOpensItOverTheMenu) {
  NewShow("Gala");
  EXPECT_EQ(RunModal(menu, {[&] {
                              Screenshot("show-menu");
                              EXPECT_TRUE(core->Keyboard()->CheckKeyLightOn(kkSettingsOk)) << "Enter lit";
                              Key(Qt::Key_Return);
                            },
                            [&] {
                              ExpectEntry("Show name:", "Show");
                              // Differs from the existing "Gala" by case alone and must still
                              // count as the same name.
                              Retype("gala");
                              Key(Qt::Key_Return);
                            },
                            [&] {
                              ExpectBox("A show with the same name already exists.", amtError);
                              Key(Qt::Key_Return);
                            },
                            [&] {
                              // A show's name is also its folder's name, so a slash would point
                              // into a subfolder.
                              Retype("a/b");
                              Key(Qt::Key_Return);
                            },
                            [&] {
                              ExpectBox("Invalid show name.", amtError);
                              Key(Qt::Key_Return);
                            },
                            [&] {
                              Retype("");
                              Key(Qt::Key_Return);
                            },
                            [&] {
                              ExpectBox("Please input a name.", amtError);
                              Key(Qt::Key_Return);
                            },
                            [&] {
                              Retype("Party");
                              Key(Qt::Key_Return);
                            },
                            [&] {
                              // "Gala" holds index 0 and the new show is appended after it, so
                              // "Party" is item 1.
                              EXPECT_EQ(core->GetCurrentShow(), Shows()->GetItem(1)) << "the new show is open";
                              EXPECT_FALSE(menu->isHidden()) << "the menu stays under the show screen";
                              ExitShow();
                            },
                            [&] {
                              ExpectActive(menu, "the menu is back");
                              Key(Qt::Key_Escape);
                            }}),
            mrCancel);
  // None of the refused names has left an entry in the list.
  EXPECT_EQ(UserShowNames(), QStringList({"Gala", "Party"}));
  EXPECT_TRUE(QFileInfo(UserFolder() + "Party/Screens.xml").isFile());
  EXPECT_EQ(core->GetCurrentShow(), nullptr);
}

// Runs the same names through the menu and the selection, so the two forms cannot drift apart in
// what they accept.
TEST_F(ShowsTest, CheckShowNameRefusals) {
  NewShow("Gala");
  // An empty message stands for an accepted name. "Gala 2" is such a case: it begins with an
  // existing name but is not equal to it. The two dot names are refused because as folders they
  // mean the current and the parent one.
  const struct {
    const char *name;
    const char *message;
  } cases[] = {{"", "Please input a name."},
               {"..", "Invalid show name."},
               {".", "Invalid show name."},
               {"a/b", "Invalid show name."},
               {"a\\b", "Invalid show name."},
               {"GALA", "A show with the same name already exists."},
               {"Gala 2", ""}};
  for (const auto &c : cases) {
    QString message;
    // The return value and the message must agree: true goes with an empty message, false with a
    // text. For "GALA" the right side is false, so CheckShowName must return false.
    EXPECT_EQ(menu->CheckShowName(c.name, message), QString(c.message).isEmpty()) << c.name;
    EXPECT_EQ(message, c.message) << c.name;
    QString fromSelect;
    select->CheckShowName(c.name, fromSelect);
    EXPECT_EQ(fromSelect, message) << c.name;
  }
}

TEST_F(ShowsTest, OpenPutsTheShowScreenOverTheMenuAndTheMenuComesBack) {
  NewShow("Gala");
  EXPECT_EQ(RunModal(menu, {[&] { Click(menu->BtnOpen()); },
                            [&] {
                              ExpectActive(select, "the selection");
                              EXPECT_EQ(ListedRows(), QStringList({"Gala"}));
                              // With one show in the list the row is selected from the start, so
                              // Enter is lit and Return opens it without a click on the row.
                              EXPECT_EQ(select->LstShow()->ItemIndex(), 0) << "a single show is selected";
                              EXPECT_TRUE(core->Keyboard()->CheckKeyLightOn(kkSettingsOk));
                              Key(Qt::Key_Return);
                            },
                            [&] {
                              // The selection has to be gone by now: leaving the show must lead
                              // back to the menu and not to the list.
                              EXPECT_TRUE(select->isHidden()) << "the selection has closed";
                              EXPECT_FALSE(menu->isHidden());
                              EXPECT_EQ(core->GetCurrentShow(), Shows()->GetItem(0));
                              EXPECT_NE(core->GetCurrentShow()->Screens(), nullptr) << "loaded";
                              ExitShow();
                            },
                            [&] {
                              ExpectActive(menu, "the menu is back");
                              Key(Qt::Key_Escape);
                            }}),
            mrCancel);

  NewShow("Party");
  Tick();
  EXPECT_EQ(Selection(ftUseModify, {[&] {
                                      Screenshot("show-select-use");
                                      EXPECT_TRUE(select->BtnRename()->isVisibleTo(select));
                                      EXPECT_TRUE(select->BtnImport()->isHidden());
                                      EXPECT_TRUE(select->BtnExport()->isHidden());
                                      // With two shows nothing is preselected, so Enter stays dark
                                      // and Open answers with a warning instead of opening a show.
                                      EXPECT_EQ(select->LstShow()->ItemIndex(), -1) << "two shows: none";
                                      EXPECT_FALSE(core->Keyboard()->CheckKeyLightOn(kkSettingsOk));
                                      Click(select->BtnOpen());
                                    },
                                    [&] {
                                      ExpectBox("Please select a show.", amtWarning);
                                      Key(Qt::Key_Return);
                                    },
                                    [&] {
                                      SelectRow("Party");
                                      EXPECT_TRUE(core->Keyboard()->CheckKeyLightOn(kkSettingsOk));
                                      Click(select->BtnOpen());
                                    },
                                    [&] {
                                      EXPECT_EQ(core->GetCurrentShow()->Name(), "Party");
                                      // No step follows for the selection: it closed when the show
                                      // opened, so leaving the show ends the run, and the result
                                      // is still mrCancel.
                                      ExitShow();
                                    }}),
            mrCancel);
}

TEST_F(ShowsTest, RenameDeleteAndCopy) {
  NewShow("Gala");
  NewShow("Party");
  // "Taken" is a plain file and not a show in the list, so the name check lets it through and it
  // is the renaming of the folder that fails.
  Write(UserFolder() + "Taken", "a file where the renamed folder must go");
  // File names and contents of "Gala" before any change; the failed rename, the good rename and
  // the copy are all measured against it.
  const auto gala = showtest::FolderFiles(UserFolder() + "Gala");
  EXPECT_EQ(Selection(ftUseModify, {[&] {
                                      SelectRow("Gala");
                                      Click(select->BtnRename());
                                    },
                                    [&] {
                                      ExpectEntry("Show name:", "Gala");
                                      // Return on the unchanged name is refused as a duplicate,
                                      // since the show being renamed counts among the existing
                                      // ones.
                                      Key(Qt::Key_Return);
                                    },
                                    [&] {
                                      ExpectBox("A show with the same name already exists.", amtError);
                                      Key(Qt::Key_Return);
                                    },
                                    [&] {
                                      Retype("Taken");
                                      Key(Qt::Key_Return);
                                    },
                                    [&] {
                                      ExpectBox("The show could not be renamed.", amtError);
                                      // A failed rename must leave both sides as they were, the
                                      // list and the folder, or the list would name a folder that
                                      // is not there.
                                      EXPECT_EQ(UserShowNames(), QStringList({"Gala", "Party"}));
                                      EXPECT_EQ(showtest::FolderFiles(UserFolder() + "Gala"), gala);
                                      Key(Qt::Key_Return);
                                    },
                                    [&] {
                                      ExpectActive(select, "back in the selection");
                                      EXPECT_EQ(ListedRows(), QStringList({"Gala", "Party"}));
                                      SelectRow("Gala");
                                      Click(select->BtnRename());
                                    },
                                    [&] {
                                      Retype("Fair");
                                      Key(Qt::Key_Return);
                                    },
                                    [&] {
                                      EXPECT_EQ(ListedRows(), QStringList({"Fair", "Party"}));
                                      EXPECT_EQ(showtest::FolderFiles(UserFolder() + "Fair"), gala);
                                      // The folder was moved, not copied: the old one is gone.
                                      EXPECT_FALSE(QFileInfo::exists(UserFolder() + "Gala"));
                                      SelectRow("Party");
                                      Click(select->BtnDelete());
                                    },
                                    [&] {
                                      ExpectBox("Are you sure ?", amtQuestion);
                                      // No comes first, so the next step can prove that the row is
                                      // still there before the same deletion is confirmed.
                                      Click(static_cast<TobMsgBox *>(host->ActiveForm())->BtnNo());
                                    },
                                    [&] {
                                      EXPECT_EQ(ListedRows(), QStringList({"Fair", "Party"}));
                                      SelectRow("Party");
                                      Click(select->BtnDelete());
                                    },
                                    [&] { Click(static_cast<TobMsgBox *>(host->ActiveForm())->BtnYes()); },
                                    [&] {
                                      EXPECT_EQ(ListedRows(), QStringList({"Fair"}));
                                      EXPECT_FALSE(QFileInfo::exists(UserFolder() + "Party"));
                                      // "Fair" is the one show left and so is already selected;
                                      // Copy needs no click on the row.
                                      Click(select->BtnCopy());
                                    },
                                    [&] {
                                      ExpectEntry("Please enter the name of the new show :", "Fair");
                                      Retype("Fair copy");
                                      Key(Qt::Key_Return);
                                    },
                                    [&] {
                                      ExpectActive(select, "the copy is listed");
                                      EXPECT_EQ(ListedRows(), QStringList({"Fair", "Fair copy"}));
                                      Key(Qt::Key_Escape);
                                    }}),
            mrCancel);
  EXPECT_EQ(UserShowNames(), QStringList({"Fair", "Fair copy"}));
  // The snapshot dates from before the rename, so this shows that neither the rename nor the copy
  // altered a file of the show.
  EXPECT_EQ(showtest::FolderFiles(UserFolder() + "Fair copy"), gala);
  // A second list read from disk proves that the changes were saved and are not just in the user's
  // list in memory.
  TobShowList saved;
  saved.LoadFromFile(UserFolder() + "Shows.xml");
  EXPECT_EQ(ShowNames(saved), QStringList({"Fair", "Fair copy"}));
}

// The copy breaks off after some files could already have been written, so the test looks for
// leftovers as well as for the error box.
TEST_F(ShowsTest, ACopyFailingMidwayChangesNothing) {
  NewShow("Gala");
  // 100000 bytes is twice the limit of 50000 set later, so this file is sure to fail.
  Write(UserFolder() + "Gala/Big.bin", QByteArray(100000, 'b'));
  // Hidden entries are included so that a half-made copy under a hidden name would show up too.
  const QStringList entries = QDir(UserFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  // The raw bytes are kept, so even a rewrite of the list that names the same shows in another
  // form would be noticed.
  const QByteArray list = Read(UserFolder() + "Shows.xml");
  // Declared outside the steps because one step sets the limit and the next one lifts it.
  std::unique_ptr<testfiles::FileSizeLimit> full;
  EXPECT_EQ(Selection(ftUseModify, {[&] { Click(select->BtnCopy()); },
                                    [&] {
                                      Retype("Copy");
                                      // Room for the show's small files, not for the big one.
                                      full = std::make_unique<testfiles::FileSizeLimit>(50000);
                                      Key(Qt::Key_Return);
                                    },
                                    [&] {
                                      // Lifted before anything else, so that the limit does not
                                      // touch files written from here on.
                                      full.reset();
                                      ExpectBox(kNotCopied, amtError);
                                      Key(Qt::Key_Return);
                                    },
                                    [&] {
                                      // After the box the selection is active again and needs
                                      // Escape to close.
                                      EXPECT_EQ(ListedRows(), QStringList({"Gala"}));
                                      Key(Qt::Key_Escape);
                                    }}),
            mrCancel);
  EXPECT_EQ(UserShowNames(), QStringList({"Gala"}));
  EXPECT_EQ(QDir(UserFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), entries);
  EXPECT_EQ(Read(UserFolder() + "Shows.xml"), list);
}

TEST_F(ShowsTest, ImportListsOnlyUsableNamesAndOverwritesOnYes) {
  // Puts a real "Gala" folder on the key; the list written next replaces Shows.xml but leaves that
  // folder alone.
  UsbShow("Gala", "usb screens");
  // Names that cannot be folders on the key: never listed, never a path.
  Write(UsbShowsFolder() + "Shows.xml",
        "<VEK36><Shows>"
        "<Item0><Name>..</Name><FileType>SHOW_VEK36</FileType><FileVersion>23</FileVersion></Item0>"
        "<Item1><Name>a/b</Name><FileType>SHOW_VEK36</FileType><FileVersion>23</FileVersion></Item1>"
        "<Item2><Name></Name><FileType>SHOW_VEK36</FileType><FileVersion>23</FileVersion></Item2>"
        "<Item3><Name>Gala</Name><FileType>SHOW_VEK36</FileType><FileVersion>23</FileVersion></Item3>"
        "</Shows></VEK36>");
  // Taken before the import and compared after it: a name such as ".." used as a path would add
  // entries outside the user's show folder.
  const QStringList dataTop = QDir(folder.data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  EXPECT_EQ(Selection(ftImport, {[&] {
                                   Screenshot("show-select-import");
                                   // Of the four items in the list just "Gala" is shown; "..",
                                   // "a/b" and the empty name are dropped.
                                   EXPECT_EQ(ListedRows(), QStringList({"Gala"}));
                                   EXPECT_FALSE(select->BtnImport()->isHidden());
                                   EXPECT_TRUE(select->BtnOpen()->isHidden());
                                   // Unlike the selection for use with its single show, this one
                                   // starts with no row selected although one is listed, so the
                                   // row is clicked first.
                                   EXPECT_EQ(select->LstShow()->ItemIndex(), -1);
                                   SelectRow("Gala");
                                   // The user has no "Gala" yet, so the import asks nothing and
                                   // closes the selection; this is the only step.
                                   Key(Qt::Key_Return);
                                 }}),
            mrCancel);
  EXPECT_EQ(UserShowNames(), QStringList({"Gala"}));
  // Compares the whole folder, so a file too many would fail as well as a wrong content.
  EXPECT_EQ(showtest::FolderFiles(UserFolder() + "Gala"), (QMap<QString, QByteArray>{{"Screens.xml", "usb screens"}}));
  EXPECT_EQ(QDir(folder.data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), dataTop);
  EXPECT_EQ(QDir(UserFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"Gala", "Shows.xml"}));

  // Same name with other contents: whether Screens.xml holds the old or the newer bytes tells if
  // the overwrite took place.
  UsbShow("Gala", "newer usb screens");
  EXPECT_EQ(Selection(ftImport, {[&] {
                                   SelectRow("Gala");
                                   Click(select->BtnImport());
                                 },
                                 [&] {
                                   ExpectBox(kOverwrite, amtQuestion);
                                   Click(static_cast<TobMsgBox *>(host->ActiveForm())->BtnNo());
                                 },
                                 [&] {
                                   ExpectActive(select, "No keeps the selection open");
                                   // Answering No must leave the user's files untouched, not
                                   // merely keep the list.
                                   EXPECT_EQ(Read(UserFolder() + "Gala/Screens.xml"), "usb screens");
                                   SelectRow("Gala");
                                   Click(select->BtnImport());
                                 },
                                 [&] { Click(static_cast<TobMsgBox *>(host->ActiveForm())->BtnYes()); }}),
            mrCancel);
  EXPECT_EQ(UserShowNames(), QStringList({"Gala"}));
  EXPECT_EQ(showtest::FolderFiles(UserFolder() + "Gala"),
            (QMap<QString, QByteArray>{{"Screens.xml", "newer usb screens"}}));

  // An overwrite whose copy fails midway keeps the old show.
  Write(UsbShowsFolder() + "Gala/Big.bin", QByteArray(100000, 'b'));
  std::unique_ptr<testfiles::FileSizeLimit> full;
  EXPECT_EQ(Selection(ftImport, {[&] {
                                   SelectRow("Gala");
                                   Click(select->BtnImport());
                                 },
                                 [&] {
                                   // The limit starts once the question is already open, so it
                                   // bears on the copy that Yes sets off.
                                   full = std::make_unique<testfiles::FileSizeLimit>(50000);
                                   Click(static_cast<TobMsgBox *>(host->ActiveForm())->BtnYes());
                                 },
                                 [&] {
                                   full.reset();
                                   ExpectBox(kNotCopied, amtError);
                                   // The steps end here without an Escape: after a failed import
                                   // the selection closes, whereas after a failed copy of a user's
                                   // show it stays open.
                                   Key(Qt::Key_Return);
                                 }}),
            mrCancel);
  EXPECT_EQ(UserShowNames(), QStringList({"Gala"}));
  EXPECT_EQ(showtest::FolderFiles(UserFolder() + "Gala"),
            (QMap<QString, QByteArray>{{"Screens.xml", "newer usb screens"}}));
  // Neither a partly copied folder nor a set-aside old one may remain beside the show, hidden or
  // not.
  EXPECT_EQ(QDir(UserFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"Gala", "Shows.xml"}));
}

TEST_F(ShowsTest, ExportPacksTheShowsLogsIntoTheCopyAndOverwritesOnYes) {
  NewShow("Gala");
  // Two log files from different sources, so the test can tell that both end up in the one pack.
  Write(UserFolder() + "Gala/Logs/Log_Dispatch_1.txt", "[1][OnClickEvent][a record]\r\n");
  Write(UserFolder() + "Gala/Logs/Log_Server_1.txt", "[2][Server][another]\r\n");
  // The key's root must exist for the export; the folders below it are left for the export to
  // make.
  ASSERT_TRUE(QDir().mkpath(core->UsbPath()));
  EXPECT_EQ(Selection(ftExport, {[&] {
                                   Screenshot("show-select-export");
                                   EXPECT_EQ(ListedRows(), QStringList({"Gala"}));
                                   EXPECT_FALSE(select->BtnExport()->isHidden());
                                   EXPECT_TRUE(select->BtnImport()->isHidden());
                                   SelectRow("Gala");
                                   Key(Qt::Key_Return);
                                 }}),
            mrCancel);
  EXPECT_EQ(UsbShowNames(), QStringList({"Gala"}));
  const auto copy = showtest::FolderFiles(UsbShowsFolder() + "Gala");
  // In the copy the pack takes the place of the single log files: no Log_*.txt may lie beside it.
  EXPECT_EQ(copy.keys().filter("Logs/"), QStringList({"Logs/LogPack.tar"}));
  // A tar archive stores its members uncompressed, so the log lines can be searched for directly
  // in its bytes.
  EXPECT_TRUE(copy["Logs/LogPack.tar"].contains("[1][OnClickEvent][a record]"));
  EXPECT_TRUE(copy["Logs/LogPack.tar"].contains("[2][Server][another]"));
  EXPECT_EQ(copy["Screens.xml"], Read(UserFolder() + "Gala/Screens.xml"));
  EXPECT_TRUE(QFileInfo(UserFolder() + "Gala/Logs/Log_Dispatch_1.txt").isFile()) << "the logs stay in place";

  // Makes the user's show differ from the copy on the key, so that the loop below can see which of
  // the two the key holds.
  Write(UserFolder() + "Gala/Screens.xml", "changed");
  // No comes before Yes: the first pass must find the copy as first exported, and the second one
  // replaces it with "changed". The other way round, the No pass would have no old content left to
  // check.
  for (const bool yes : {false, true}) {
    std::vector<std::function<void()>> steps = {[&] {
                                                  SelectRow("Gala");
                                                  Click(select->BtnExport());
                                                },
                                                [&] {
                                                  ExpectBox(kOverwrite, amtQuestion);
                                                  auto *box = static_cast<TobMsgBox *>(host->ActiveForm());
                                                  Click(yes ? box->BtnYes() : box->BtnNo());
                                                }};
    // After No the selection stays open and takes one more step to close; after Yes it closes by
    // itself, and an extra step would have no selection to act on.
    if (!yes)
      steps.push_back([&] {
        ExpectActive(select, "No keeps the selection open");
        Key(Qt::Key_Escape);
      });
    EXPECT_EQ(Selection(ftExport, steps), mrCancel);
    EXPECT_EQ(Read(UsbShowsFolder() + "Gala/Screens.xml"), yes ? "changed" : copy["Screens.xml"]) << yes;
    // The pack must be there after both passes, kept by No and packed again by Yes.
    EXPECT_TRUE(QFileInfo(UsbShowsFolder() + "Gala/Logs/LogPack.tar").isFile()) << yes;
    EXPECT_EQ(UsbShowNames(), QStringList({"Gala"})) << yes;
    EXPECT_EQ(QDir(UsbShowsFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"Gala", "Shows.xml"}));
  }
}

TEST_F(ShowsTest, WithoutTheUsbKeyFolderNoUsbKeyFound) {
  NewShow("Gala");
  // Makes sure that the setup has not created the key's root, as the first part rests on it being
  // absent.
  ASSERT_FALSE(QFileInfo::exists(core->UsbPath()));
  EXPECT_EQ(RunModal(menu, {[&] { Click(menu->BtnImport()); },
                            [&] {
                              // A missing key is announced as information, the default type of
                              // ExpectBox, and not as an error.
                              ExpectBox(kNoUsb);
                              Key(Qt::Key_Return);
                            },
                            [&] { Click(menu->BtnExport()); },
                            [&] {
                              ExpectBox(kNoUsb);
                              Key(Qt::Key_Return);
                            },
                            [&] {
                              ExpectActive(menu, "the menu stays");
                              Key(Qt::Key_Escape);
                            }}),
            mrCancel);

  // The key taken away while the selection is open.
  UsbShow("Party", "usb");
  for (const TFormType type : {ftImport, ftExport}) {
    EXPECT_EQ(Selection(type, {[&] {
                                 // The list was filled when the selection opened, so the row can
                                 // still be chosen after the folder is gone and the lack of a key
                                 // is noticed on Return.
                                 ASSERT_TRUE(QDir(core->UsbPath()).removeRecursively());
                                 // An import lists the shows on the key and an export those of the
                                 // user, so each pass has its own row to pick.
                                 SelectRow(type == ftImport ? "Party" : "Gala");
                                 Key(Qt::Key_Return);
                               },
                               [&] {
                                 ExpectBox(kNoUsb);
                                 Key(Qt::Key_Return);
                               },
                               [&] {
                                 ExpectActive(select, "the selection stays open");
                                 Key(Qt::Key_Escape);
                               }}),
              mrCancel);
    // The first step has removed the key's root, so it is built again for the next pass.
    UsbShow("Party", "usb");
  }
  EXPECT_EQ(UserShowNames(), QStringList({"Gala"}));
}

TEST_F(ShowsTest, TakeReleasedWithBothDemonstrationKeysHeldPlaysTheSelectedShow) {
  NewShow("Gala");
  TKeyboardDriverHard *keyboard = core->Keyboard();
  EXPECT_EQ(Selection(ftUseModify, {[&] {
                                      // The two held keys are first tried one at a time. One is
                                      // held with a short and the other with a long press state,
                                      // as either counts as held.
                                      keyboard->Key(kkSettingsSet1)->SetKeyState(ksPressedShort);
                                      Console(kkTransitionTake);
                                      ExpectActive(select, "one key held: nothing");
                                      EXPECT_EQ(core->GetCurrentShow(), nullptr);
                                      // Let go before the other key is pressed, or both would
                                      // already be held at the next Take.
                                      keyboard->Key(kkSettingsSet1)->SetKeyState(ksReleased);
                                      keyboard->Key(kkPresetMemory1)->SetKeyState(ksPressedLong);
                                      Console(kkTransitionTake);
                                      ExpectActive(select, "the other key held: nothing");
                                      // Now both keys are held. Take is pressed first to show that
                                      // the press does nothing and that its release starts the
                                      // show.
                                      keyboard->Key(kkSettingsSet1)->SetKeyState(ksPressedShort);
                                      Console(kkTransitionTake, ksPressedShort);
                                      ExpectActive(select, "Take pressed: nothing yet");
                                      EXPECT_FALSE(core->Bot()->Activated());
                                      Console(kkTransitionTake);
                                    },
                                    [&] {
                                      // No row was clicked: the single show is preselected, and
                                      // that is the one played.
                                      EXPECT_EQ(core->GetCurrentShow(), Shows()->GetItem(0));
                                      EXPECT_TRUE(core->Bot()->Activated());
                                      // The robot is switched off by hand before the show screen
                                      // is closed, so that it is not left running for a show that
                                      // is gone.
                                      core->Bot()->SetActivated(false);
                                      ExitShow();
                                    }}),
            mrCancel);
  // The states were set directly on the keys, so they are set back the same way.
  keyboard->Key(kkSettingsSet1)->SetKeyState(ksReleased);
  keyboard->Key(kkPresetMemory1)->SetKeyState(ksReleased);
}

// The forms bound to the "Dispatch" log by the dispatcher, which makes the hub.
struct ShowLogsTest : ShowsTest {
  // Returns the dispatcher's hub in place of Hub(). The four forms exist by then, since SetUp
  // makes them before it calls this.
  TobCoreVars *MakeCore() override {
    dispatch = std::make_unique<TobDispatch>(folder.ini, forms);
    // Both timers are stopped so that the dispatcher does nothing by itself between the steps;
    // time moves on through the tests' own calls.
    dispatch->InternalTimer().Stop();
    dispatch->ExternalTimer().Stop();
    dispatch->InitForms();
    return dispatch->CoreVars();
  }
  // The base goes first because it deletes root, which still reads the hub; the dispatcher that
  // made the hub is destroyed after that.
  void TearDown() override {
    ShowsTest::TearDown();
    dispatch.reset();
  }
};

TEST_F(ShowLogsTest, TheShowsLogsHoldTheOpenClickAndAStarPerPasswordKey) {
  NewShow("Gala");
  // The log switch turned on, as the log settings do: the dispatcher's log starts inactive.
  core->SetLogActivated(true);
  TVirtualKeyboardPanel *azerty = editName->VirtualKeyboard()->KeyboardAzerty();
  editName->SetText("");
  // From here on the keys are clicked for a password, so the log must hold a star in place of each
  // letter.
  editName->SetIsPassword(true);
  // No show is open while the password is typed, yet its key records are looked for in Gala's logs
  // below, so records made before the opening must get there too.
  EXPECT_EQ(RunModal(editName, {[&] {
                                  for (int key : {0, 1, 2})
                                    Click(azerty->ButtonList()[key]); // a z e
                                  Key(Qt::Key_Return);
                                }}),
            mrOk);
  // The form is shared with the show names, so the password mode is turned off again after use.
  editName->SetIsPassword(false);
  Tick();
  EXPECT_EQ(RunModal(menu, {[&] { Click(menu->BtnOpen()); },
                            [&] { Click(select->BtnOpen()); },
                            [&] { ExitShow(); },
                            [&] { Key(Qt::Key_Escape); }}),
            mrCancel);
  // Read after the show has been left.
  const QString logs = testfiles::ReadLogs(UserFolder() + "Gala/Logs");
  EXPECT_TRUE(logs.contains("[OnClickEvent][obButton : \\ShowSelect\\BtnOpen -> Open show]")) << logs.toStdString();
  // Counts the key records whatever they show: three clicks, three records. The next line counts
  // those that end in a star; as both give 3, no key was logged with its letter.
  EXPECT_EQ(logs.count("\\KeyboardAzerty\\Button"), 3);
  EXPECT_EQ(logs.count(QRegularExpression("KeyboardAzerty\\\\Button\\d+ -> \\*\\]")), 3);

  // What an export carries to the key is the same.
  ASSERT_TRUE(QDir().mkpath(core->UsbPath()));
  Tick();
  EXPECT_EQ(Selection(ftExport, {[&] {
                                   SelectRow("Gala");
                                   Click(select->BtnExport());
                                 }}),
            mrCancel);
  // The archive is read as raw bytes, so the same records are checked by plain text search.
  const QByteArray tar = Read(UsbShowsFolder() + "Gala/Logs/LogPack.tar");
  EXPECT_TRUE(tar.contains("[OnClickEvent][obButton : \\ShowSelect\\BtnOpen -> Open show]"));
  EXPECT_EQ(tar.count("\\KeyboardAzerty\\Button"), 3);
  // Plain searches stand in for the pattern used above: three key records are present, and none
  // ends with one of the three letters typed.
  EXPECT_FALSE(tar.contains("-> a]") || tar.contains("-> z]") || tar.contains("-> e]"));
}

} // namespace
