/*
 * Runs the dialog that opens, deletes, renames and copies a user's shows, or carries them to and
 * from a USB key. The form type decides which buttons appear and whose shows fill the list box; a
 * row number is also the index in that show list, so the box is rebuilt after a change. Confirming
 * with Enter passes through FormCloseQuery, which runs the same handler as the button and lets the
 * dialog close only if that handler called EndDialog. Opening a show just sets a flag, and
 * ShowModal enters the show screen after the dialog has closed.
 */
#include "shell/ShowSelect.h"

#include <QFileInfo>

#include "controls/ListBox.h"
#include "controls/MakeControl.h"
#include "core/Bot.h"
#include "core/CoreVars.h"
#include "core/User.h"
#include "links/KeyboardDriverHard.h"
#include "links/LogCommander.h"
#include "platform/PathNames.h"
#include "shell/EditName.h"
#include "shell/MsgBox.h"
#include "shell/ScreenHost.h"

namespace {
const QString kInputName = QStringLiteral("Please input a name.");
const QString kInvalidName = QStringLiteral("Invalid show name.");
const QString kNameTaken = QStringLiteral("A show with the same name already exists.");
const QString kShowName = QStringLiteral("Show name:");
const QString kNewShowName = QStringLiteral("Please enter the name of the new show :");
const QString kSelectShow = QStringLiteral("Please select a show.");
const QString kSure = QStringLiteral("Are you sure ?");
const QString kOverwrite = QStringLiteral("This Show already exist. Overwrite ?");
const QString kWait = QStringLiteral("One moment please...");
const QString kNoUsb = QStringLiteral("No USB key found.");
const QString kNoDataSpace = QStringLiteral("Not enough space on Data Disk");
const QString kNoUsbSpace = QStringLiteral("Not enough space on USB Disk");
const QString kNotCopied = QStringLiteral("The show could not be copied.");
const QString kNotRenamed = QStringLiteral("The show could not be renamed.");

// The two keys held while Take is released to start the demonstration.
constexpr int kDemoKeys[] = {kkSettingsSet1, kkPresetMemory1};
} // namespace

// --- shared with the show menu

bool showforms::CheckShowName(const TobCoreVars *Hub, const QString &Text, QString &Message) {
  // The first test that fails supplies the message; Message is left untouched when the name is
  // accepted.
  if (Text.isEmpty()) {
    Message = kInputName;
    return false;
  }
  // CheckFolderName answers with an empty string for a usable name, so any text means refusal.
  if (!platform::CheckFolderName(Text).isEmpty()) {
    Message = kInvalidName;
    return false;
  }
  // Without a user the duplicate test is skipped. During a rename the show itself is still in the
  // list, so its unchanged name counts as taken.
  const TobUser *user = Hub ? Hub->GetCurrentUser() : nullptr;
  if (user && user->Shows() && user->Shows()->IndexOf(Text) >= 0) {
    Message = kNameTaken;
    return false;
  }
  return true;
}

// Name is both the text first shown and the result. It keeps its old value when the entry is
// cancelled or the form does not exist.
bool showforms::AskShowName(TobForm &Owner, const QString &Title, QString &Name) {
  auto *entry = Owner.Host() ? qobject_cast<TEditName *>(Owner.Host()->FindForm(QStringLiteral("EditName"))) : nullptr;
  if (!entry)
    return false;
  // A form hidden less than a tick ago refuses a modal show: the entry may just have been used.
  entry->setEnabled(true);
  entry->SetTitle(Title);
  entry->SetText(Name);
  entry->SetIsPassword(false);
  TobCoreVars *hub = Owner.CoreVars();
  entry->fValidator = [hub](const QString &Text, QString &Message) { return CheckShowName(hub, Text, Message); };
  const bool ok = entry->ShowModal() == mrOk;
  // The entry form is shared and outlives this call, so the validator is removed; otherwise the
  // next user of the form would have its text checked as a show name.
  entry->fValidator = nullptr;
  if (ok)
    Name = entry->GetText();
  return ok;
}

int32_t showforms::Ask(TobForm &Owner, const QString &Text, TobMsgType Type, TobMsgCtrls Buttons) {
  TobMsgBox box(Owner.Host(), Owner.CoreVars());
  return box.ShowDialog(Text, Type, Buttons);
}

TobButton *showforms::NewButton(QWidget *Parent, const char *Name, const char *Caption, const QRect &Geometry,
                               std::function<void()> Click) {
  auto *b = MakeControl<TobButton>(Parent, QLatin1String(Name), QLatin1String(Caption), Geometry);
  b->OnClickAddon = [Click = std::move(Click)](QObject *) { Click(); };
  return b;
}

void showforms::ShowShowRoot(TScreenHost *Host) {
  TobForm *root = Host ? Host->FindForm(QStringLiteral("ShowRoot")) : nullptr;
  if (!root)
    return;
  // The show is open already: a screen refused for a tick would leave it open with nothing to close it.
  root->setEnabled(true);
  root->ShowModal();
}

// --- TShowSelect

TShowSelect::TShowSelect(TScreenHost *Host) : TobForm(QStringLiteral("ShowSelect"), Host) {
  IsPopup = true;
  resize(670, 334);
  fLstShow = new TobListBox(Background());
  fLstShow->setObjectName(QStringLiteral("LstShow"));
  fLstShow->SetItemHeight(60);
  fLstShow->SetVisibleItemsCount(5);
  fLstShow->setGeometry(16, 16, 400, 302);
  fLstShow->OnItemIndexChange = [this](QObject *) { LstShowItemIndexChange(); };
  auto button = [this](const char *Name, const char *Caption, int Top, void (TShowSelect::*Click)()) {
    return showforms::NewButton(Background(), Name, Caption, QRect(432, Top, 225, 60),
                                [this, Click] { (this->*Click)(); });
  };
  fBtnOpen = button("BtnOpen", "Open show", 16, &TShowSelect::BtnOpenClick);
  fBtnDelete = button("BtnDelete", "Delete show", 86, &TShowSelect::BtnDeleteClick);
  fBtnRename = button("BtnRename", "Rename show", 156, &TShowSelect::BtnRenameClick);
  fBtnCopy = button("BtnCopy", "Copy show to...", 226, &TShowSelect::BtnCopyClick);
  // Import and export take the same place as the open button. UpdateDisplay shows just one of the
  // three at a time.
  fBtnImport = button("BtnImport", "Import show", 16, &TShowSelect::BtnImportClick);
  fBtnExport = button("BtnExport", "Export show", 16, &TShowSelect::BtnExportClick);
  SetEnableEnter(false);
  SetEnableExit(true);
  // Must come after the list and the buttons are created, because it calls UpdateDisplay, which
  // uses them all.
  SetFormType(ftUseModify);
}

TobShowList *TShowSelect::UserShows() const {
  const TobUser *user = CoreVars() ? CoreVars()->GetCurrentUser() : nullptr;
  return user ? user->Shows() : nullptr;
}

// Looks at the folder on each call instead of remembering an answer, since the key can be pulled
// out at any moment.
bool TShowSelect::UsbPresent() const { return CoreVars() && QFileInfo(CoreVars()->UsbPath()).isDir(); }

void TShowSelect::LoadUsbShows() {
  // Cleared first, so that without core variables the list is empty rather than left over from an
  // earlier load.
  usbShows.Clear();
  if (CoreVars())
    usbShows.LoadFromFile(CoreVars()->UsbPath() + QLatin1String(VEKUsbShowsFolder) + QLatin1String(VEKShowsFile));
}

void TShowSelect::SetFormType(TFormType Value) {
  fFormType = Value;
  UpdateDisplay();
}

void TShowSelect::FormShow() {
  TobForm::FormShow();
  // The form can be shown more than once, so the results of the previous showing are cleared
  // before anything else.
  fEnded = false;
  fShowOpened = false;
  LoadUsbShows();
  fLstShow->SetItemIndex(-1);
  // UpdateDisplay takes the row to select from this list, so resetting it makes the dialog start
  // without a selection, unless there is a single show.
  if (TobShowList *shows = UserShows())
    shows->SetItemIndex(-1);
  UpdateDisplay();
}

void TShowSelect::UpdateDisplay() {
  for (TobButton *b : {fBtnOpen, fBtnDelete, fBtnRename, fBtnCopy})
    b->setVisible(fFormType == ftUseModify);
  fBtnImport->setVisible(fFormType == ftImport);
  fBtnExport->setVisible(fFormType == ftExport);
  fLstShow->Clear();
  fLstShow->SetItemIndex(-1);
  usbShows.Clear();
  TobShowList *shows = UserShows();
  if (shows) {
    if (fFormType == ftImport) {
      LoadUsbShows();
      for (int i = 0; i < usbShows.Count(); ++i)
        fLstShow->Add(usbShows.GetItem(i)->Name());
    } else {
      // The rows are the user's shows, yet the key's list is loaded as well: CopyAcross looks in
      // it for a show of the same name.
      if (fFormType == ftExport)
        LoadUsbShows();
      for (int i = 0; i < shows->Count(); ++i)
        fLstShow->Add(shows->GetItem(i)->Name());
      // A single show is selected at once as row 0. With three shows the row is the list's own
      // index, which rename and copy set beforehand, so the same show stays selected after the
      // rebuild.
      if (fFormType == ftUseModify)
        fLstShow->SetItemIndex(shows->Count() == 1 ? 0 : shows->ItemIndex());
    }
  }
  // Called directly as well, so that Enter matches the rebuilt list in every form type, including
  // when there is no user and the box is empty.
  LstShowItemIndexChange();
}

void TShowSelect::LstShowItemIndexChange() { SetEnableEnter(fLstShow->ItemIndex() >= 0); }

// Gives the warning itself, so callers simply return on false. The upper bound matters because the
// row is used directly as an index in a show list.
bool TShowSelect::IsSelectionValid() {
  if (fLstShow->ItemIndex() >= 0 && fLstShow->ItemIndex() < fLstShow->Count())
    return true;
  Inform(kSelectShow, amtWarning);
  return false;
}

bool TShowSelect::CheckShowName(const QString &Text, QString &Message) const {
  return showforms::CheckShowName(CoreVars(), Text, Message);
}

void TShowSelect::Inform(const QString &Text, TobMsgType Type) { showforms::Ask(*this, Text, Type, {amcOk}); }

// A button click closes the dialog from here. Inside FormCloseQuery a closing is already under
// way, so only the flag is set and the query turns it into its answer.
void TShowSelect::EndDialog() {
  fEnded = true;
  if (!fInCloseQuery)
    CloseModal(mrCancel);
}

int32_t TShowSelect::ShowModal() {
  const int32_t result = TobForm::ShowModal();
  // Reached once the dialog's own modal loop has ended, so the show screen does not run on top of
  // it. The flag is dropped first, as the show screen may stay open for long.
  if (fShowOpened) {
    fShowOpened = false;
    showforms::ShowShowRoot(Host());
  }
  return result;
}

void TShowSelect::FormCloseQuery(bool &CanClose) {
  // Only a closing with mrOk is turned into an action. The mrCancel that EndDialog uses passes
  // straight through, and the flag stops a query raised during the handler from starting it again.
  if (ModalResult() != mrOk || fInCloseQuery)
    return;
  fInCloseQuery = true;
  fEnded = false;
  switch (fFormType) {
  case ftUseModify:
    BtnOpenClick();
    break;
  case ftImport:
    BtnImportClick();
    break;
  case ftExport:
    BtnExportClick();
    break;
  }
  fInCloseQuery = false;
  // A handler that stopped early, for instance for lack of a selection, left fEnded false, so the
  // dialog stays open. After a completed action the result becomes mrCancel, the same as after a
  // button click.
  CanClose = fEnded;
  if (fEnded)
    SetModalResult(mrCancel);
}

void TShowSelect::OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) {
  TobForm::OnKeyboardEvent(Sender, Event);
  // Keys count only while this dialog is the active form, not while a message box or the name
  // entry is in front of it.
  if (Event.EventType != evKey || !Host() || Host()->ActiveForm() != this || !CoreVars() || !CoreVars()->Keyboard())
    return;
  const auto &key = static_cast<const TKeyboardEventKey &>(Event);
  if (key.KeyNumber != kkTransitionTake || key.KeyState != ksReleased)
    return;
  for (int held : kDemoKeys) {
    // Every key of the pair must still be down when Take comes up; a key the keyboard does not
    // know ends the attempt too.
    const TKey *k = CoreVars()->Keyboard()->Key(held);
    if (!k || k->State() == ksReleased)
      return;
  }
  Play();
}

bool TShowSelect::OpenSelected(int Index) {
  TobShowList *shows = UserShows();
  if (!shows)
    return false;
  shows->OpenShow(Index);
  // The outcome is judged by whether the list now has a current show. If not, the rows are rebuilt
  // and the dialog remains.
  if (!shows->GetCurrent()) {
    UpdateDisplay();
    return false;
  }
  // Set before the dialog ends, because ShowModal reads it right after the closing.
  fShowOpened = true;
  EndDialog();
  return true;
}

void TShowSelect::BtnOpenClick() {
  if (IsSelectionValid())
    OpenSelected(fLstShow->ItemIndex());
}

void TShowSelect::Play() {
  // The tests run from left to right, so the show is opened last and the robot is activated only
  // if that succeeded. The show screen itself appears later, when ShowModal regains control.
  if (fFormType != ftUseModify || !IsSelectionValid() || !OpenSelected(fLstShow->ItemIndex()))
    return;
  if (TobBot *bot = CoreVars()->Bot())
    bot->SetActivated(true);
}

void TShowSelect::BtnDeleteClick() {
  TobShowList *shows = UserShows();
  if (!shows || !IsSelectionValid())
    return;
  if (showforms::Ask(*this, kSure, amtQuestion, {amcYes, amcNo}) == mrYes)
    shows->DeleteShow(fLstShow->ItemIndex());
  UpdateDisplay();
}

void TShowSelect::BtnRenameClick() {
  TobShowList *shows = UserShows();
  if (!shows || !IsSelectionValid())
    return;
  const int index = fLstShow->ItemIndex();
  // Remembers the row for the UpdateDisplay at the end, which would otherwise lose the selection.
  shows->SetItemIndex(index);
  QString name = shows->GetItem(index)->Name();
  // A cancelled entry skips the rename and brings no error message; only a rename that was tried
  // and failed is reported.
  if (showforms::AskShowName(*this, kShowName, name) && !shows->RenameShow(index, name))
    Inform(kNotRenamed, amtError);
  UpdateDisplay();
}

void TShowSelect::BtnCopyClick() {
  TobShowList *shows = UserShows();
  if (!shows || !IsSelectionValid())
    return;
  // Checked before the name is asked for, so nobody types one for a copy that has no room.
  if (!CoreVars()->CheckDiskDataFreeSpace()) {
    Inform(kNoDataSpace);
    return;
  }
  const int index = fLstShow->ItemIndex();
  shows->SetItemIndex(index);
  QString name = shows->GetItem(index)->Name();
  // The same list is both source and destination here, and the validated new name keeps the two
  // shows apart.
  if (showforms::AskShowName(*this, kNewShowName, name) && !shows->ReceiveShow(*shows, index, name))
    Inform(kNotCopied, amtError);
  UpdateDisplay();
}

void TShowSelect::CopyAcross(bool Import) {
  TobShowList *shows = UserShows();
  if (!shows || !IsSelectionValid())
    return;
  if (!UsbPresent()) {
    Inform(kNoUsb);
    return;
  }
  // The direction is settled by these two references, and most of what follows is common to both.
  // The row fits the source list, because an import shows the key's shows and an export the
  // user's.
  TobShowList &from = Import ? usbShows : *shows;
  TobShowList &to = Import ? *shows : usbShows;
  const int index = fLstShow->ItemIndex();
  from.SetItemIndex(index);
  const QString name = from.GetItem(index)->Name();
  // Room is checked for a replaced show too: its copy stands beside it until it takes its place.
  const bool room = Import ? CoreVars()->CheckDiskDataFreeSpace() : CoreVars()->CheckDiskUSBFreeSpace();
  if (!room) {
    Inform(Import ? kNoDataSpace : kNoUsbSpace);
  } else if (to.IndexOf(name) >= 0 && showforms::Ask(*this, kOverwrite, amtQuestion, {amcYes, amcNo}) != mrYes) {
    // Declining to overwrite leaves the dialog open for another choice, whereas the other branches
    // of this chain go on to EndDialog, even after a failure.
    return;
  } else if (!UsbPresent()) {
    // The key is looked for a second time because it may have been removed while the overwrite
    // question was waiting.
    Inform(kNoUsb);
  } else {
    // An exported show takes its logs along, packed into one archive in the copy's "Logs".
    TLogCommander *log = Import ? nullptr : CoreVars()->LogCommander();
    const QString logs = from.ShowFolder(index) + QLatin1Char('/') + QLatin1String(VEKShowLogsFolder);
    // ReceiveShow gets this as a callback that takes the copy's folder. An import, or a console
    // without a log commander, has no logs to pack and reports success.
    auto packLogs = [log, &logs](const QString &Copy) {
      return !log || log->PackNCopyLogFilesTo(logs, Copy + QLatin1Char('/') + QLatin1String(VEKShowLogsFolder), false);
    };
    TobMsgBox wait(Host(), CoreVars());
    wait.ShowSplash(kWait, amtInformation, {});
    const bool copied = to.ReceiveShow(from, index, name, packLogs);
    // The waiting box is closed before a failure is reported, so the message does not appear along
    // with it.
    wait.CloseSplash();
    if (!copied)
      Inform(kNotCopied, amtError);
  }
  EndDialog();
}

void TShowSelect::BtnImportClick() { CopyAcross(true); }
void TShowSelect::BtnExportClick() { CopyAcross(false); }
