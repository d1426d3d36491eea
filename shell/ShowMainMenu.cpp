/*
 * Offers creating a show directly and three other actions through the ShowSelect dialog, which
 * ShowSelection opens after giving it the kind of work. Closing the menu with OK is turned into
 * the action of the first button.
 */
#include "shell/ShowMainMenu.h"

#include <QFileInfo>

#include "core/CoreVars.h"
#include "core/User.h"
#include "shell/ScreenHost.h"

TShowMainMenu::TShowMainMenu(TScreenHost *Host) : TobForm(QStringLiteral("ShowMainMenu"), Host) {
  IsPopup = true;
  resize(420, 310);
  // Takes the click handler as a member pointer, so that each button below needs just one line.
  auto button = [this](const char *Name, const char *Caption, int Top, void (TShowMainMenu::*Click)()) {
    return showforms::NewButton(Background(), Name, Caption, QRect(20, Top, 380, 60),
                                [this, Click] { (this->*Click)(); });
  };
  fBtnNew = button("BtnNew", "Create a new show", 20, &TShowMainMenu::BtnNewClick);
  fBtnOpen = button("BtnOpen", "Use or modify a show", 90, &TShowMainMenu::BtnOpenClick);
  fBtnImport = button("BtnImport", "Import a show from USB key", 160, &TShowMainMenu::BtnImportClick);
  fBtnExport = button("BtnExport", "Export a show to USB key", 230, &TShowMainMenu::BtnExportClick);
  SetEnableEnter(true);
  SetEnableExit(true);
}

bool TShowMainMenu::CheckShowName(const QString &Text, QString &Message) const {
  return showforms::CheckShowName(CoreVars(), Text, Message);
}

// Any result but mrOk closes as usual. OK keeps the menu open and creates a show instead.
void TShowMainMenu::FormCloseQuery(bool &CanClose) {
  if (ModalResult() != mrOk)
    return;
  CanClose = false;
  BtnNewClick();
}

// Does nothing without a current user who has a show list. Disk space is checked before the name
// is asked, so nobody types a name in vain; leaving the name dialog without an answer creates
// nothing.
void TShowMainMenu::BtnNewClick() {
  const TobUser *user = CoreVars() ? CoreVars()->GetCurrentUser() : nullptr;
  if (!user || !user->Shows())
    return;
  if (!CoreVars()->CheckDiskDataFreeSpace()) {
    showforms::Ask(*this, QStringLiteral("Not enough space on Data Disk"), amtInformation, {amcOk});
    return;
  }
  QString name = QStringLiteral("Show");
  if (!showforms::AskShowName(*this, QStringLiteral("Show name:"), name))
    return;
  user->Shows()->NewShow(name);
  // The show root opens only if the list has a current show after the call.
  if (user->Shows()->GetCurrent())
    showforms::ShowShowRoot(Host());
}

void TShowMainMenu::ShowSelection(TFormType Type) {
  auto *select = Host() ? qobject_cast<TShowSelect *>(Host()->FindForm(QStringLiteral("ShowSelect"))) : nullptr;
  if (!select || !CoreVars())
    return;
  // Import and export need the USB path to be an existing directory; using or modifying a show
  // skips this test.
  if (Type != ftUseModify && !QFileInfo(CoreVars()->UsbPath()).isDir()) {
    showforms::Ask(*this, QStringLiteral("No USB key found."), amtInformation, {amcOk});
    return;
  }
  // Set before ShowModal, so that the dialog already knows its task when it appears.
  select->SetFormType(Type);
  select->ShowModal();
}

void TShowMainMenu::BtnOpenClick() { ShowSelection(ftUseModify); }
void TShowMainMenu::BtnImportClick() { ShowSelection(ftImport); }
void TShowMainMenu::BtnExportClick() { ShowSelection(ftExport); }
