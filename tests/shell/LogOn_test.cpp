/*
 * Runs the log-on dialog together with the name entry, the user editor and message boxes, as a
 * user would operate them. Each test hands a list of steps to ShowLogOn, which runs them in order
 * while the dialog is modal. A key or click that opens or closes a form ends its step, and the
 * next step deals with the form that is then active. The user list behind Hub() is shared by the
 * dialogs and the tests, so users and passwords set up directly are the ones the dialogs check.
 * The outcome is read from the current user, the list and the saved Users.xml.
 */
#include "shell/LogOn.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include "controls/LabelEditor.h"
#include "controls/ListBox.h"
#include "core/User.h"
#include "shell/EditName.h"
#include "shell/EditUser.h"
#include "shell/MsgBox.h"
#include "tests/support/ShellTestSupport.h"

using namespace shelltest;

namespace {

struct LogOnTest : Screen {
  TEditName *editName = nullptr;
  TEditUser *editUser = nullptr;
  TLogOn *logOn = nullptr;

  // The order follows the constructors: the editor needs the name entry, and the log-on needs
  // both. The Tick then enables the three forms, which start disabled.
  void SetUp() override {
    editName = new TEditName(host.get());
    editUser = new TEditUser(host.get(), editName);
    logOn = new TLogOn(host.get(), editName, editUser);
    // The casts give the braced list a single element type; with three different pointer types the
    // loop would not compile.
    for (TobForm *f : {(TobForm *)editName, (TobForm *)editUser, (TobForm *)logOn})
      f->SetCoreVars(Hub());
    Tick();
    ShowHost();
  }
  TobUserList *Users() { return Hub()->Users(); }
  QString UsersFile() { return QString::fromUtf8(ReadAll(Users()->DataFolder() + "Users.xml")); }
  // A file that cannot be opened reads as empty, the same as an empty one.
  static QByteArray ReadAll(const QString &Name) {
    QFile f(Name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Puts a readable name in place of a null current user, so that "nobody logged on" can be
  // compared like any other name.
  QString Current() {
    const TobUser *u = Users()->GetCurrent();
    return u ? u->Name() : QString("(none)");
  }
  int32_t ShowLogOn(std::vector<std::function<void()>> Steps) {
    // A form stays disabled from its hiding until the next tick, so this lets one test show the
    // log-on several times in a row.
    Tick();
    return RunModal(logOn, std::move(Steps));
  }
  // Clicks the first row whose text matches exactly, case included. A missing row is recorded as a
  // failure, but the step goes on.
  void SelectRow(const QString &Name) {
    for (int i = 0; i < logOn->LstUsers()->Count(); ++i)
      if (logOn->LstUsers()->GetItem(i) == Name)
        return Click(logOn->LstUsers()->GetItemComponent(i));
    ADD_FAILURE() << "no row " << Name.toStdString();
  }
  // Feeds the name entry directly, one call per character, whichever form is active. Steps that
  // depend on the entry being open check that separately. The characters are added to the text
  // already there, so a prefilled or rejected text has to be cleared first.
  void Type(const QString &Text) {
    for (QChar c : Text)
      editName->OnKeyPress(c.unicode());
  }
  void ExpectActive(TobForm *Form, const char *What) { EXPECT_EQ(host->ActiveForm(), Form) << What; }
  void ExpectBox(const QString &Text) {
    auto *box = qobject_cast<TobMsgBox *>(host->ActiveForm());
    // Leaves only this helper when no message box is active; the calling step still runs to its
    // end.
    ASSERT_NE(box, nullptr) << Text.toStdString();
    EXPECT_EQ(box->Lbl()->Caption(), Text);
  }
  // The list takes ownership, and the returned pointer is only borrowed. Adding neither logs the
  // user on nor writes Users.xml here.
  TobUser *AddUser(const QString &Name, const QString &Password) {
    return Users()->Add(std::make_unique<TobUser>(Name, Password));
  }
};

TEST_F(LogOnTest, SelectAndEnterLogsOnAUserWithoutPassword) {
  // The later steps count on Administrator being the only user at the start, and without a
  // password.
  ASSERT_EQ(Users()->Count(), 1);
  EXPECT_EQ(Current(), "(none)");
  EXPECT_EQ(ShowLogOn({[&] {
                         EXPECT_FALSE(Hub()->Keyboard()->CheckKeyLightOn(kkSettingsOk)) << "Enter dark";
                         Screenshot("log-on");
                         Key(Qt::Key_Escape);
                       },
                       [&] {
                         ExpectActive(logOn, "Exit without a current user keeps the dialog");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         ExpectActive(logOn, "Enter does nothing while dark");
                         // Goes past the dark Enter key to reach the check made on closing: mrOk
                         // without a selected row is turned down with a message and the log-on
                         // stays open.
                         logOn->CloseModal(mrOk);
                       },
                       [&] {
                         ExpectBox("Please select a user.");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         SelectRow("Administrator");
                         // Selecting a row is what lights Enter, so the same key that did nothing
                         // before now closes the dialog.
                         EXPECT_TRUE(Hub()->Keyboard()->CheckKeyLightOn(kkSettingsOk)) << "Enter lit";
                         Key(Qt::Key_Return);
                       }}),
            mrOk);
  EXPECT_EQ(Current(), "Administrator");
}

// Three shows in a row follow the current user: nobody at first, then Administrator, then Bob. A
// cancelled password entry leaves the current user alone each time.
TEST_F(LogOnTest, PasswordOfTheSelectedUser) {
  AddUser("Bob", "secret");
  EXPECT_EQ(ShowLogOn({[&] {
                         SelectRow("Bob");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         ExpectActive(editName, "the password is asked");
                         EXPECT_EQ(editName->GetTitle(), "Please enter password :");
                         EXPECT_TRUE(editName->IsPassword());
                         EXPECT_EQ(Current(), "(none)") << "nobody is current before the password";
                         // Differs from "secret" only in its first letter, so passwords are
                         // compared with case.
                         Type("Secret");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         ExpectBox("Wrong password !");
                         EXPECT_EQ(Current(), "(none)");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         ExpectActive(editName, "the entry stays open, emptied");
                         EXPECT_EQ(editName->GetText(), "");
                         Key(Qt::Key_Escape);
                       },
                       [&] {
                         ExpectActive(logOn, "Cancel keeps the log-on");
                         EXPECT_EQ(Current(), "(none)");
                         SelectRow("Administrator");
                         Key(Qt::Key_Return);
                       }}),
            mrOk);
  EXPECT_EQ(Current(), "Administrator");

  EXPECT_EQ(ShowLogOn({[&] {
                         SelectRow("Bob");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         ExpectActive(editName, "the password is asked");
                         Key(Qt::Key_Escape);
                       },
                       [&] {
                         ExpectActive(logOn, "back in the log-on");
                         EXPECT_EQ(Current(), "Administrator") << "Cancel keeps the previous user";
                         // Administrator is row 0 and Bob row 1. The cancelled attempt had
                         // selected row 1, so the list has to go back to the current user by
                         // itself.
                         EXPECT_EQ(logOn->LstUsers()->ItemIndex(), 0) << "the list shows the current user again";
                         SelectRow("Bob");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         ExpectActive(editName, "asked again");
                         Type("secret");
                         Key(Qt::Key_Return);
                       }}),
            mrOk);
  EXPECT_EQ(Current(), "Bob");

  // With nobody logged on, Exit keeps the dialog open; here Bob is current, so the same key closes
  // it with mrCancel.
  EXPECT_EQ(ShowLogOn({[&] { Key(Qt::Key_Escape); }}), mrCancel);
  EXPECT_EQ(Current(), "Bob") << "Exit with a current user closes and keeps it";
}

// The recovery button asks for the Administrator's password and then logs on as RecoveryMode, an
// account made for the purpose. It lives only in memory: it is not written to Users.xml and leaves
// the list once another user logs on.
TEST_F(LogOnTest, RecoveryModeWithTheAdministratorsPassword) {
  Users()->GetItem(0)->SetPassword("admin");
  // Writes the list with the new password to disk, where the checks on the file's content look
  // later.
  ASSERT_TRUE(Users()->SaveToFile(Users()->DataFolder() + "Users.xml"));
  EXPECT_EQ(ShowLogOn({[&] {
                         EXPECT_TRUE(logOn->BtnNew()->isHidden());
                         EXPECT_FALSE(logOn->BtnRecovery()->isHidden()) << "keyboard link down";
                         Click(logOn->BtnRecovery());
                       },
                       [&] {
                         ExpectActive(editName, "the administrator's password");
                         Type("wrong");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         ExpectBox("Wrong password !");
                         Key(Qt::Key_Return);
                       },
                       [&] { Key(Qt::Key_Escape); },
                       [&] {
                         ExpectActive(logOn, "unchanged after Cancel");
                         // Neither the wrong password nor the Cancel may leave the account behind,
                         // so it must not exist before the right password is given.
                         EXPECT_EQ(Users()->IndexOf(QString("RecoveryMode")), -1);
                         EXPECT_EQ(Current(), "(none)");
                         Click(logOn->BtnRecovery());
                       },
                       [&] {
                         Type("admin");
                         Key(Qt::Key_Return);
                       }}),
            mrOk);
  EXPECT_EQ(Current(), "RecoveryMode");
  EXPECT_FALSE(UsersFile().contains("RecoveryMode"));

  // The second log-on replaces RecoveryMode as current user, which is the moment the account is
  // dropped.
  EXPECT_EQ(ShowLogOn({[&] {
                         SelectRow("Administrator");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         Type("admin");
                         Key(Qt::Key_Return);
                       }}),
            mrOk);
  EXPECT_EQ(Current(), "Administrator");
  EXPECT_EQ(Users()->IndexOf(QString("RecoveryMode")), -1) << "the password-less account is dropped";
  EXPECT_FALSE(UsersFile().contains("RecoveryMode"));
}

// When the list already has a RecoveryMode user with a password, two entries follow each other:
// first the Administrator's password, then the account's own. Passing the first is not enough to
// log on.
TEST_F(LogOnTest, RecoveryAccountWithItsOwnPasswordAsksForIt) {
  Users()->GetItem(0)->SetPassword("admin");
  AddUser("RecoveryMode", "rescue");
  EXPECT_EQ(ShowLogOn({[&] { Click(logOn->BtnRecovery()); },
                       [&] {
                         Type("admin");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         ExpectActive(editName, "its own password, asked at once");
                         EXPECT_EQ(Current(), "(none)");
                         Key(Qt::Key_Escape);
                       },
                       [&] {
                         ExpectActive(logOn, "not logged on");
                         EXPECT_EQ(Current(), "(none)");
                         // Starts over after the Cancel. The first password is asked again, so
                         // having passed it once is not remembered.
                         Click(logOn->BtnRecovery());
                       },
                       [&] {
                         Type("admin");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         Type("rescue");
                         Key(Qt::Key_Return);
                       }}),
            mrOk);
  EXPECT_EQ(Current(), "RecoveryMode");
  // Only a RecoveryMode account without a password is temporary; this one counts as an ordinary
  // user, next to Administrator.
  EXPECT_EQ(Users()->Count(), 2) << "the listed account stays";
}

// Follows one new user through the editor: a name that is empty, then taken, then accepted; a
// password whose repetition fails, then matches; and last the log-on. Each rejection shows a box
// and returns to an entry, so the steps alternate between box and entry.
TEST_F(LogOnTest, NewUserIsListedLastSelectedAndSaved) {
  // The handler is called directly because BtnNew is hidden in this setup, as the recovery test
  // checks.
  EXPECT_EQ(ShowLogOn({[&] { logOn->btnNewClick(); },
                       [&] {}, // the editor opens the name entry on its own first turn
                       [&] {
                         ExpectActive(editName, "the name is asked as the editor shows");
                         EXPECT_EQ(editName->GetText(), "User");
                         // The entry opens with "User" filled in; clearing it leaves the empty
                         // name that the next step sees refused.
                         editName->OnKeyPress(TEditName::kCodeClear);
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         ExpectBox("Please input a name.");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         // Clashes with Administrator although the case differs, so names are
                         // compared without case, unlike passwords.
                         Type("administrator");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         ExpectBox("A user with the same name already exists.");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         // The refused name is still in the entry; without the clear code "Carol"
                         // would be added to it.
                         editName->OnKeyPress(TEditName::kCodeClear);
                         Type("Carol");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         ExpectActive(editUser, "back in the editor");
                         EXPECT_EQ(editUser->LblName()->GetEditCaption(), "Carol");
                         Screenshot("user-editor");
                         Click(editUser->LblPassword()->buttonZone);
                       },
                       [&] {
                         Type("one");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         ExpectActive(editName, "confirmation asked at once");
                         EXPECT_EQ(editName->GetTitle(), "Please input new user's password again :");
                         Type("two");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         ExpectBox("Passwords do not match.");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         // A mismatch goes back to the first of the two entries and not to the
                         // repetition, so both have to be typed again.
                         EXPECT_EQ(editName->GetTitle(), "Please input new user's password :");
                         editName->OnKeyPress(TEditName::kCodeClear);
                         Type("pw");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         Type("pw");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         // The caption shows a star per character: "pw" has two, so two stars.
                         EXPECT_EQ(editUser->LblPassword()->GetEditCaption(), "**");
                         // Return in the editor accepts the user, which adds it to the list and
                         // saves the file.
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         ExpectActive(logOn, "back in the log-on");
                         EXPECT_EQ(logOn->LstUsers()->Count(), 2);
                         // Administrator is row 0 and the new user row 1, so it can be logged on
                         // without a click in the list.
                         EXPECT_EQ(logOn->LstUsers()->ItemIndex(), 1);
                         EXPECT_EQ(Current(), "(none)") << "logged on only by Enter";
                         EXPECT_TRUE(UsersFile().contains("Carol"));
                         // The search includes the angle brackets, so it finds the password only
                         // as the plain text of an element.
                         EXPECT_FALSE(UsersFile().contains(">pw<"));
                         // Creating the user gave no right to skip the password; Enter asks for it
                         // like for any other user.
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         Type("pw");
                         Key(Qt::Key_Return);
                       }}),
            mrOk);
  EXPECT_EQ(Current(), "Carol");
  EXPECT_TRUE(Users()->GetCurrent()->CheckPassword("pw"));
}

TEST_F(LogOnTest, ANewUserThatCannotBeSavedIsTold) {
  // A folder in the place of the user list: the rename over it fails, for root too.
  QFile::remove(Users()->DataFolder() + "Users.xml");
  ASSERT_TRUE(QDir().mkpath(Users()->DataFolder() + "Users.xml"));
  EXPECT_EQ(ShowLogOn({[&] { logOn->btnNewClick(); },
                       [&] {},
                       [&] {
                         editName->OnKeyPress(TEditName::kCodeClear);
                         Type("Carol");
                         Key(Qt::Key_Return);
                       },
                       [&] { Key(Qt::Key_Return); },
                       [&] {
                         // The Return before this step accepted the editor without setting a
                         // password, and the save that follows is what fails.
                         ExpectBox("Users.xml could not be saved.");
                         Key(Qt::Key_Return);
                       },
                       [&] {
                         ExpectActive(logOn, "back in the log-on");
                         // Carol is already selected and has no password, so this one key logs her
                         // on, from the list in memory alone.
                         Key(Qt::Key_Return);
                       }}),
            mrOk);
  EXPECT_EQ(Current(), "Carol") << "the user stays until a save succeeds";
}

} // namespace
