#include "dialogs/UsersAccount.h"

#include <QDir>
#include <QFile>

#include "controls/ListBox.h"
#include "core/CoreVars.h"
#include "core/Setup.h"
#include "core/User.h"
#include "dialogs/BootSettings.h"
#include "dialogs/SystemConfig.h"
#include "platform/PathNames.h"
#include "shell/MsgBox.h"
#include "shell/SaveFailure.h"
#include "shell/ScreenHost.h"

namespace {

const QString kAreYouSure = QStringLiteral("Are you sure ?");
const QString kOneMoment = QStringLiteral("One moment please...");

} // namespace

TUsersAccount::TUsersAccount(QWidget *Parent, const QString &Name) : TobFrame(Name, Parent) {
  resize(600, 480);
  fLstUsers = new TobListBox(Background());
  fLstUsers->setObjectName(QStringLiteral("LstUsers"));
  fLstUsers->SetItemHeight(60);
  fLstUsers->SetVisibleItemsCount(6);
  fLstUsers->setGeometry(20, 40, 300, 362);
  fBtnDelete = new TobButton(Background());
  fBtnDelete->setObjectName(QStringLiteral("BtnDelete"));
  fBtnDelete->SetCaption(QStringLiteral("Delete User"));
  fBtnDelete->setGeometry(360, 100, 200, 60);
  fBtnDelete->OnClickAddon = [this](QObject *) { BtnDeleteClick(); };
  fBtnDeletePassword = new TobButton(Background());
  fBtnDeletePassword->setObjectName(QStringLiteral("BtnDeletePassword"));
  fBtnDeletePassword->SetCaption(QStringLiteral("Delete Password"));
  fBtnDeletePassword->setGeometry(360, 220, 200, 60);
  fBtnDeletePassword->OnClickAddon = [this](QObject *) { BtnDeletePasswordClick(); };
}

void TUsersAccount::SetDisplayed(bool Value) {
  TobFrame::SetDisplayed(Value);
  if (Value && CoreVars())
    UpdateList();
}

void TUsersAccount::UpdateList() {
  fLstUsers->Clear();
  fLstUsers->SetItemIndex(-1);
  if (TobUserList *users = CoreVars() ? CoreVars()->Users() : nullptr)
    for (int i = 0; i < users->Count(); ++i)
      fLstUsers->Add(users->GetItem(i)->Name());
}

int32_t TUsersAccount::Ask(const QString &Text, TobMsgType Type, TobMsgCtrls Buttons) {
  TobMsgBox box(ScreenOf(this), CoreVars());
  return box.ShowDialog(Text, Type, Buttons);
}

int TUsersAccount::SelectedForChange() {
  TobUserList *users = CoreVars() ? CoreVars()->Users() : nullptr;
  if (!users)
    return -1;
  const int row = fLstUsers->ItemIndex();
  const TobUser *user = row >= 0 && row < fLstUsers->Count() ? users->GetItem(row) : nullptr;
  if (!user) {
    Ask(QStringLiteral("Please select a user."), amtError, {amcOk});
    return -1;
  }
  if (user->Name() == QLatin1String(VEKAdministratorName)) {
    Ask(QStringLiteral("Administrator cannot be deleted."), amtInformation, {amcOk});
    return -1;
  }
  return row;
}

QString TUsersAccount::UsersPath() const { return CoreVars()->Users()->DataFolder() + QLatin1String(VEKUsersFile); }

bool TUsersAccount::SaveUsers() { return ReportSaved(CoreVars()->Users()->SaveToFile(UsersPath()), this, CoreVars(), UsersPath()); }

void TUsersAccount::DeleteUserFiles(const QString &folder) {
  const QString data = CoreVars()->Users()->DataFolder();
  if (folder.isEmpty() || !platform::IsInsideFolder(folder, data))
    return;
  const QString listFile = folder + QLatin1Char('/') + QLatin1String(VEKShowsFile);
  TobShowList shows;
  shows.LoadFromFile(listFile);
  if (shows.Count() > 0) {
    TobMsgBox box(ScreenOf(this), CoreVars());
    box.ShowSplash(kOneMoment, amtInformation, {amcProgress});
    box.ProgressBar().SetMax(shows.Count());
    box.ProgressBar().SetPosition(0);
    for (int done = 1; shows.Count() > 0; ++done) {
      const int before = shows.Count();
      shows.DeleteShow(0);
      box.ProgressBar().SetPosition(done);
      if (shows.Count() == before)
        break;
    }
    box.CloseSplash();
  }
  if (platform::IsInsideFolder(listFile, data))
    QFile::remove(listFile);
  // Only an empty folder goes: never a recursive removal from a name.
  if (platform::IsInsideFolder(folder, data))
    QDir().rmdir(folder);
}

void TUsersAccount::BtnDeleteClick() {
  const int row = SelectedForChange();
  if (row < 0)
    return;
  TobUserList *users = CoreVars()->Users();
  if (users->GetItem(row) == users->GetCurrent()) {
    Ask(QStringLiteral("The current user cannot be deleted."), amtInformation, {amcOk});
    return;
  }
  if (Ask(kAreYouSure, amtQuestion, {amcYes, amcNo}) != mrYes)
    return;
  // Empty for a name that cannot be a folder: such a user only loses its entry.
  const QString folder = users->UserFolder(row);
  auto kept = std::make_unique<TobUser>();
  kept->Assign(users->GetItem(row));
  users->Delete(row);
  // The list goes first: a user still listed keeps its shows.
  if (!SaveUsers()) {
    users->TobListOf<TobUser>::Add(std::move(kept));
    for (int i = users->Count() - 1; i > row; --i)
      users->Exchange(i, i - 1);
    UpdateList();
    return;
  }
  DeleteUserFiles(folder);
  ForgetAutoLogin(kept->Name());
  UpdateList();
}

void TUsersAccount::ForgetAutoLogin(const QString &UserName) {
  TobCoreVars *hub = CoreVars();
  TobSetup *setup = hub->Setup();
  if (!setup || !platform::SameFolderName(setup->UserName(), UserName) || (!setup->AutoLogin() && !setup->AutoLoad()))
    return;
  setup->SetAutoLogin(false);
  setup->SetAutoLoad(false);
  const QString path = hub->DataPath() + QLatin1String(VEKSetupFile);
  ReportSaved(setup->SaveToFile(path), this, hub, path);
  // The dialog's copy too, or its OK would store them again.
  for (QObject *o = parent(); o; o = o->parent())
    if (auto *config = qobject_cast<TSystemConfig *>(o)) {
      config->Edited().SetAutoLogin(false);
      config->Edited().SetAutoLoad(false);
      config->BootSettings()->Load();
      break;
    }
}

void TUsersAccount::BtnDeletePasswordClick() {
  const int row = SelectedForChange();
  if (row < 0)
    return;
  if (Ask(kAreYouSure, amtQuestion, {amcYes, amcNo}) != mrYes)
    return;
  TobUser *user = CoreVars()->Users()->GetItem(row);
  const TPasswordForm old = user->StoredPassword();
  bool saved = false;
  {
    TobMsgBox box(ScreenOf(this), CoreVars());
    box.ShowSplash(kOneMoment, amtInformation, {});
    user->SetPassword(QString());
    saved = CoreVars()->Users()->SaveToFile(UsersPath());
    box.CloseSplash();
  }
  // Kept as the file still has it.
  if (!saved)
    user->SetStoredPassword(old);
  ReportSaved(saved, this, CoreVars(), UsersPath());
}
