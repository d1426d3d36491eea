/*
 * Edits the automatic logon and show opening in a copy of the settings handed over by SetEdited;
 * nothing here saves that copy. Data flows one way through the page: the user list decides whose
 * show list is read, and both lists decide which controls are usable. UpdateCtrls closes each
 * refresh and writes both flags to the copy, while the names are written by the list handlers.
 * SetEdited and Load have to come before the page is displayed.
 */
#include "dialogs/BootSettings.h"

#include <QDir>

#include "controls/ListBox.h"
#include "core/CoreVars.h"
#include "core/Setup.h"
#include "core/User.h"

namespace {

// The row of the list holding exactly Text, shown; -1 when none.
int ShownRow(const TobListBox &List, const QString &Text) {
  // Hidden rows are passed over, so a stored user who has since been given a password yields -1
  // and is not selected.
  for (int i = 0; i < List.Count(); ++i)
    if (List.GetVisibleItem(i) && List.GetItem(i) == Text)
      return i;
  return -1;
}

TobListBox *NewList(QWidget *Parent, const char *Name, const QRect &Geometry) {
  auto *l = new TobListBox(Parent);
  l->setObjectName(QString::fromLatin1(Name));
  l->SetItemHeight(60);
  l->SetVisibleItemsCount(6);
  l->setGeometry(Geometry);
  return l;
}

} // namespace

TBootSettings::TBootSettings(QWidget *Parent, const QString &Name) : TobFrame(Name, Parent) {
  resize(600, 480);
  fPanAutoLog = new TPanelFill(Background());
  fPanAutoLog->setObjectName(QStringLiteral("panAutoLog"));
  fPanAutoLog->SetTransparent(true);
  fPanAutoLog->setGeometry(0, 0, 300, 480);
  fChkAutoLogin = new TobCheckBox(fPanAutoLog);
  fChkAutoLogin->setObjectName(QStringLiteral("chkAutoLogin"));
  fChkAutoLogin->SetCaption(QStringLiteral("Auto Login"));
  fChkAutoLogin->setGeometry(20, 20, 260, 40);
  fChkAutoLogin->OnClickAddon = [this](QObject *) { chkAutoLoginClick(); };
  fLstUsers = NewList(fPanAutoLog, "LstUsers", {20, 80, 260, 362});
  fLstUsers->OnItemIndexChange = [this](QObject *) { LstUsersItemIndexChange(); };
  fPanAutoLoad = new TPanelFill(Background());
  fPanAutoLoad->setObjectName(QStringLiteral("panAutoLoad"));
  fPanAutoLoad->SetTransparent(true);
  fPanAutoLoad->setGeometry(300, 0, 300, 480);
  fChkAutoLoad = new TobCheckBox(fPanAutoLoad);
  fChkAutoLoad->setObjectName(QStringLiteral("chkAutoLoad"));
  fChkAutoLoad->SetCaption(QStringLiteral("Auto Load"));
  fChkAutoLoad->setGeometry(20, 20, 260, 40);
  fChkAutoLoad->OnClickAddon = [this](QObject *) { chkAutoLoadClick(); };
  fLstShows = NewList(fPanAutoLoad, "LstShows", {20, 80, 260, 362});
  fLstShows->OnItemIndexChange = [this](QObject *) { LstShowsItemIndexChange(); };
}

void TBootSettings::Load() {
  if (!fEdited)
    return;
  // The boxes must be filled before UpdateCtrls runs, because it writes their states back and
  // would otherwise replace the stored flags with whatever the boxes held.
  fChkAutoLogin->setChecked(fEdited->AutoLogin());
  fChkAutoLoad->setChecked(fEdited->AutoLoad());
}

void TBootSettings::SetDisplayed(bool Value) {
  TobFrame::SetDisplayed(Value);
  if (Value && CoreVars())
    UpdateDisplay();
}

void TBootSettings::UpdateDisplay() {
  // The order matters: the shows come from the selected user's folder, and the controls depend on
  // the row counts of both lists.
  UpdateUsers();
  UpdateShows();
  UpdateCtrls();
}

void TBootSettings::UpdateUsers() {
  fLstUsers->Clear();
  // Clearing the selection cannot overwrite the stored user name, since LstUsersItemIndexChange
  // returns on a negative row.
  fLstUsers->SetItemIndex(-1);
  TobUserList *users = CoreVars() ? CoreVars()->Users() : nullptr;
  if (!users || !fEdited)
    return;
  for (int i = 0; i < users->Count(); ++i) {
    fLstUsers->Add(users->GetItem(i)->Name());
    // Kept in the list, not offered: a user with a password cannot log on by itself.
    fLstUsers->SetVisibleItem(i, !users->GetItem(i)->HasPassword());
  }
  fLstUsers->SetItemIndex(ShownRow(*fLstUsers, fEdited->UserName()));
}

void TBootSettings::UpdateShows() {
  fLstShows->Clear();
  fLstShows->SetItemIndex(-1);
  TobUserList *users = CoreVars() ? CoreVars()->Users() : nullptr;
  const int row = fLstUsers->ItemIndex();
  // Without a selected, offered user there is no folder to read, and the show list stays empty.
  if (!users || !fEdited || row < 0 || !fLstUsers->GetVisibleItem(row))
    return;
  // The list row serves directly as the user index. This holds because UpdateUsers adds every user
  // and merely hides those with a password; leaving them out would shift the rows and open another
  // user's folder.
  const QString folder = users->UserFolder(row);
  if (folder.isEmpty())
    return;
  // Read apart from the user's own list, which may hold the open show.
  TobShowList shows;
  shows.LoadFromFile(folder + QLatin1Char('/') + QLatin1String(VEKShowsFile));
  for (int i = 0; i < shows.Count(); ++i)
    fLstShows->Add(shows.GetItem(i)->Name());
  fLstShows->SetItemIndex(ShownRow(*fLstShows, fEdited->ShowName()));
}

void TBootSettings::UpdateCtrls() {
  if (!fEdited)
    return;
  // A checked box stays enabled even when no user is offered, so that the operator can still turn
  // it off.
  fChkAutoLogin->setEnabled(fLstUsers->ShownCount() > 0 || fChkAutoLogin->isChecked());
  const bool login = fChkAutoLogin->isChecked();
  fLstUsers->SetVisible(login);
  fPanAutoLoad->setVisible(login);
  // A show is opened only after an automatic logon, so auto load falls with it. It is cleared
  // before the lines below read the box: with login off, the show list is hidden and both flags
  // are stored as false.
  if (!login)
    fChkAutoLoad->setChecked(false);
  fChkAutoLoad->setEnabled(fLstShows->Count() > 0 || fChkAutoLoad->isChecked());
  fLstShows->SetVisible(fChkAutoLoad->isChecked());
  fEdited->SetAutoLogin(login);
  fEdited->SetAutoLoad(fChkAutoLoad->isChecked());
}

void TBootSettings::chkAutoLoginClick() { UpdateCtrls(); }

void TBootSettings::chkAutoLoadClick() { UpdateCtrls(); }

void TBootSettings::LstUsersItemIndexChange() {
  const int row = fLstUsers->ItemIndex();
  if (!fEdited || row < 0 || row >= fLstUsers->Count())
    return;
  fEdited->SetUserName(fLstUsers->GetItem(row));
  // Another user has other shows, so the list is read again. The controls follow, because auto
  // load may be enabled or disabled by the new show count.
  UpdateShows();
  UpdateCtrls();
}

void TBootSettings::LstShowsItemIndexChange() {
  const int row = fLstShows->ItemIndex();
  if (!fEdited || row < 0 || row >= fLstShows->Count())
    return;
  fEdited->SetShowName(fLstShows->GetItem(row));
}
