/*
 * Edits the router list of the open show and keeps the rest of the show in step with it. The
 * show's list holds the data and the selection; the list box mirrors them, and each edit ends by
 * filling it again through UpdateDisplay. Add and Modify run the shared properties dialog and read
 * its fields after an Ok. When a router's Id changes, FollowMatrixId carries the new one to the
 * sources and inputs that refer to it.
 */
#include "dialogs/MatrixList.h"

#include "controls/ListBox.h"
#include "core/CoreVars.h"
#include "core/Server.h"
#include "core/Show.h"
#include "dialogs/ConfigBase.h"
#include "dialogs/MatrixProperties.h"
#include "dialogs/ScreenModeTable.h"
#include "model/Input.h"
#include "model/Screen.h"
#include "model/ScreenList.h"
#include "model/Source.h"
#include "routers/MatrixDevice.h"
#include "routers/MatrixMultiDriver.h"
#include "shell/ScreenHost.h"

namespace {

// The router list of the open show; null without one.
TMatrixMultiDriver *ShowMatrices(const TobForm &Form) {
  // Looked up at each use and not kept, because the open show can change during the life of this
  // form.
  TobShow *show = DialogCurrentShow(Form);
  return show ? show->Matrices() : nullptr;
}

} // namespace

TMatrixList::TMatrixList(TScreenHost *Host) : TobForm(QStringLiteral("MatrixList"), Host) {
  fControls = MakeListDialogControls(
      *this, QStringLiteral("Matrices"),
      {"gbMatrices", "btnAddMatrix", "btnSetupMatrix", "btnRemoveMatrix", "lstMatrices"},
      {[this] { BtnAddMatrixClick(); }, [this] { BtnSetupMatrixClick(); }, [this] { BtnRemoveMatrixClick(); }});
  fControls.List->OnItemIndexChange = [this](QObject *) { LstMatricesItemIndexChange(); };
}

void TMatrixList::FormShow() {
  TobForm::FormShow();
  SetConfigDialogLights(*this, false);
  UpdateDisplay();
}

void TMatrixList::UpdateDisplay() {
  TMatrixMultiDriver *matrices = ShowMatrices(*this);
  if (!matrices)
    return;
  // The rows are built anew in list order, so a row number is also the router's index. The
  // selection is set last, when its row exists.
  fControls.List->Clear();
  for (int i = 0; i < matrices->Count(); ++i)
    fControls.List->Add(QStringLiteral("%1 - %2 (%3)")
                          .arg(matrices->GetMatrixTypeStatus(i), matrices->GetMatrixIP(i),
                               matrices->GetItem(i)->Name()),
                      int(matrices->GetMatrixConnectionStatus(i)));
  fControls.List->SetItemIndex(matrices->ItemIndex());
}

void TMatrixList::LstMatricesItemIndexChange() {
  if (TMatrixMultiDriver *matrices = ShowMatrices(*this))
    matrices->SetItemIndex(fControls.List->ItemIndex());
}

// Tests the show's selection, not the list box's, as that is the one Modify and Remove act on.
bool TMatrixList::IsSelectionValid() {
  TMatrixMultiDriver *matrices = ShowMatrices(*this);
  if (matrices && matrices->ItemIndex() >= 0 && matrices->ItemIndex() < matrices->Count())
    return true;
  DialogMessage(*this, QStringLiteral("Please select a Matrix."), amtWarning);
  return false;
}

void TMatrixList::BtnAddMatrixClick() {
  TMatrixMultiDriver *matrices = ShowMatrices(*this);
  // A missing show and a full list get the same message; with MaxMatrices at 16, the seventeenth
  // router is refused before any dialog opens.
  if (!matrices || matrices->Count() >= MaxMatrices) {
    DialogMessage(*this, QStringLiteral("Cannot add more matrices in this show."), amtWarning);
    return;
  }
  QString address;
  if (!DialogNewDeviceAddress(*this, address))
    return;
  auto *properties =
      qobject_cast<TMatrixProperties *>(Host() ? Host()->FindForm(QStringLiteral("MatrixProperties")) : nullptr);
  if (!properties)
    return;
  // No existing router stays selected while the dialog collects a new one.
  matrices->SetItemIndex(-1);
  if (ShowSubDialog(properties) != mrOk)
    return;
  // Fetched again: the show may have closed while the dialog was open.
  matrices = ShowMatrices(*this);
  if (!matrices)
    return;
  // The list grows only while the routers are deactivated; they are activated again once the new
  // one is in. Removal keeps the same order.
  matrices->SetActivated(false);
  matrices->AddMatrix(properties->MatrixName(), TMatrixSupported(properties->MatrixModel()), properties->MatrixId(),
                      properties->ConnectionType(), properties->MatrixAddress(), properties->MatrixPort(),
                      properties->LocalPort());
  matrices->SetActivated(true);
  UpdateDisplay();
}

void TMatrixList::BtnSetupMatrixClick() {
  if (!ShowMatrices(*this) || !IsSelectionValid())
    return;
  auto *properties =
      qobject_cast<TMatrixProperties *>(Host() ? Host()->FindForm(QStringLiteral("MatrixProperties")) : nullptr);
  if (!properties || ShowSubDialog(properties) != mrOk)
    return;
  // The show and its router are fetched only after the dialog has closed, since either may have
  // gone in the meantime.
  TobShow *show = DialogCurrentShow(*this);
  TMatrixDevice *router = show && show->Matrices() ? show->Matrices()->GetCurrent() : nullptr;
  if (!router)
    return;
  // The old Id has to be read before SetId overwrites it; FollowMatrixId needs it to find the
  // references.
  const int oldId = router->Id();
  const int newId = properties->MatrixId();
  router->SetName(properties->MatrixName());
  router->SetId(newId);
  TComDriver &link = router->Driver();
  link.SetConType(properties->ConnectionType());
  link.SetIPRemoteAddress(properties->MatrixAddress());
  link.SetIPRemotePort(properties->MatrixPort());
  link.SetIPLocalPort(properties->LocalPort());
  if (newId != oldId)
    FollowMatrixId(*show, oldId, newId);
  UpdateDisplay();
}

// Routers are referred to by Id, not by pointer, so changing an Id from 3 to 5 would leave sources
// and inputs pointing at 3. This goes through the live, frame and logo sources and the inputs of
// every screen and rewrites the matches.
void TMatrixList::FollowMatrixId(TobShow &Show, int OldId, int NewId) {
  TobScreenList *screens = Show.Screens();
  bool saved = true;
  for (int s = 0; screens && s < screens->Count(); ++s) {
    TobScreen *screen = screens->GetItem(s);
    bool changed = false;
    for (TobSourceList *sources : {screen->liveSources(), screen->frameSources(), screen->logoSources()})
      for (int i = 0; sources && i < sources->Count(); ++i)
        if (sources->GetItem(i)->MatrixId() == OldId) {
          sources->GetItem(i)->SetMatrixId(NewId);
          changed = true;
        }
    TobInputList *inputs = screen->Inputs();
    for (int i = 0; inputs && i < inputs->Count(); ++i)
      if (inputs->GetItem(i)->MatrixId() == OldId) {
        inputs->GetItem(i)->SetMatrixId(NewId);
        changed = true;
      }
    // Screens without a match are not written. A failed save does not stop the loop: the remaining
    // screens are still updated and saved, and one message at the end covers all failures.
    if (changed && !Show.SaveScreen(s))
      saved = false;
  }
  if (!saved)
    DialogMessage(*this, QStringLiteral("The show could not be saved."), amtError);
}

void TMatrixList::BtnRemoveMatrixClick() {
  TMatrixMultiDriver *matrices = ShowMatrices(*this);
  // The list is tested first, so without a show the click does nothing; with one, a missing
  // selection brings up the message.
  if (!matrices || !IsSelectionValid())
    return;
  matrices->SetActivated(false);
  matrices->RemoveMatrix(matrices->ItemIndex());
  matrices->SetActivated(true);
  UpdateDisplay();
}

// Sender is only compared by address with the show's routers and never used as an object. The
// matching position becomes the variable's index, and its value is 1 for ready and 0 for not
// ready. A sender that is no longer in the list refreshes the rows but sends nothing.
void TMatrixList::OnMatrixMultiDriverConnectionChange(void *Sender) {
  UpdateDisplay();
  TMatrixMultiDriver *matrices = ShowMatrices(*this);
  TobServer *server = CoreVars() ? CoreVars()->Server() : nullptr;
  if (!matrices || !server)
    return;
  for (int i = 0; i < matrices->Count(); ++i)
    if (matrices->GetItem(i) == Sender) {
      server->SetVar(asvREADY_MATRIX, {i}, false, matrices->GetMatrixReady(i) ? 1 : 0);
      return;
    }
}
