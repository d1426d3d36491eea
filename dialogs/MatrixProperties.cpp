/*
 * Fills a router form from the open show and holds the pending values in the controls themselves.
 * FormShow loads the current router, or starting values for a new one; the model choice and the
 * two sub dialogs then rewrite captions, and the getters at the end turn those captions back into
 * values. UpdateControls runs after loading, on a change of connection and before each sub dialog.
 * Nothing here writes to the router device, so a cancelled form leaves it as it was.
 */
#include "dialogs/MatrixProperties.h"

#include <algorithm>

#include "controls/ComboBox.h"
#include "controls/LabelEditor.h"
#include "core/CoreVars.h"
#include "core/Show.h"
#include "dialogs/DeviceProperties.h"
#include "dialogs/EditLAN.h"
#include "dialogs/ScreenModeTable.h"
#include "routers/MatrixDevice.h"
#include "routers/MatrixMultiDriver.h"
#include "routers/MatrixSupported.h"
#include "shell/EditName.h"
#include "shell/ScreenHost.h"

// Current stays in the result even when Used holds it, since the router being edited must be able
// to keep its number. With Used {1, 2, 4} and Current 2 the result is 2, 3, 5 and so on up to 16;
// with Current 0 it starts at 3.
std::vector<int> FreeMatrixIds(const std::vector<int> &Used, int Current) {
  std::vector<int> ids;
  for (int id = 1; id <= TMatrixProperties::MaxMatrixId; ++id)
    if (id == Current || std::find(Used.begin(), Used.end(), id) == Used.end())
      ids.push_back(id);
  return ids;
}

TMatrixProperties::TMatrixProperties(TScreenHost *Host) : TobForm(QStringLiteral("MatrixProperties"), Host) {
  IsPopup = true;
  resize(640, 400);
  fGrpMatrix = new TGroupBox(Background());
  fGrpMatrix->setObjectName(QStringLiteral("grpMatrix"));
  fGrpMatrix->SetCaption(QStringLiteral("Matrix Setup"));
  fGrpMatrix->setGeometry(10, 10, 620, 380);
  fLblName = new TobLabelEditor(fGrpMatrix);
  fLblName->setObjectName(QStringLiteral("LblName"));
  fLblName->SetLabelCaption(QStringLiteral("Name"));
  fLblName->setGeometry(10, 30, 600, 66);
  fCbMatrixSupported = new TobComboBox2(fGrpMatrix);
  fCbMatrixSupported->setObjectName(QStringLiteral("cbMatrixSupported"));
  fCbMatrixSupported->SetLabelCaption(QStringLiteral("Type"));
  fCbMatrixSupported->setGeometry(10, 104, 440, 66);
  fCbMatrixId = new TobComboBox2(fGrpMatrix);
  fCbMatrixId->setObjectName(QStringLiteral("cbMatrixId"));
  fCbMatrixId->SetLabelCaption(QStringLiteral("Id"));
  fCbMatrixId->setGeometry(460, 104, 150, 66);
  fRdoConnection = new TobRadioGroup(fGrpMatrix);
  fRdoConnection->setObjectName(QStringLiteral("RdoConnection"));
  fRdoConnection->SetCaption(QStringLiteral("Connection"));
  fRdoConnection->SetItems({QStringLiteral("UDP"), QStringLiteral("TCP")});
  fRdoConnection->setGeometry(10, 180, 200, 110);
  fBtnEditLAN = new TobButton(fGrpMatrix);
  fBtnEditLAN->setObjectName(QStringLiteral("BtnEditLAN"));
  fBtnEditLAN->SetCaption(QStringLiteral("LAN Settings"));
  fBtnEditLAN->setGeometry(10, 300, 200, 60);
  fPnlLAN = new TPanelFill(fGrpMatrix);
  fPnlLAN->setObjectName(QStringLiteral("PnlLAN"));
  fPnlLAN->setGeometry(230, 180, 380, 120);
  MakeLANLines(fPnlLAN, {QStringLiteral("Matrix IP"), QStringLiteral("Matrix Port"), QStringLiteral("Local Port")},
               {QStringLiteral("lblMatrixIpValue"), QStringLiteral("lblMatrixPortValue"),
                QStringLiteral("lblLocalPortValue")},
               fLine);

  for (const char *name : MatrixNames)
    fCbMatrixSupported->Add(QLatin1String(name));
  fCbMatrixSupported->SetItemIndex(0);
  fLblName->buttonZone->OnClickAddon = [this](QObject *) { BtnEditNameClick(); };
  fBtnEditLAN->OnClickAddon = [this](QObject *) { BtnEditLANClick(); };
  fRdoConnection->OnChangeAddon = [this](QObject *, int) { UpdateControls(); };
  fCbMatrixSupported->OnItemIndexChange = [this](QObject *) { cbMatrixSupportedItemIndexChange(); };
  SetEnableEnter(true);
  SetEnableExit(true);
}

void TMatrixProperties::FormShow() {
  TobForm::FormShow();
  TobShow *show = DialogCurrentShow(*this);
  TMatrixMultiDriver *matrices = show ? show->Matrices() : nullptr;
  TMatrixDevice *current = matrices ? matrices->GetCurrent() : nullptr;
  std::vector<int> used;
  for (int i = 0; matrices && i < matrices->Count(); ++i)
    used.push_back(matrices->GetItem(i)->Id());
  const std::vector<int> ids = FreeMatrixIds(used, current ? current->Id() : 0);
  fCbMatrixId->Clear();
  for (int id : ids)
    fCbMatrixId->Add(QString::number(id));
  if (current) {
    fCbMatrixSupported->SetEnabled(false);
    // The model goes in before the port caption below: cbMatrixSupportedItemIndexChange puts the
    // model's default port there, and the stored port has to be the last one written.
    fCbMatrixSupported->SetItemIndex(current->MType());
    fLblName->SetEditCaption(current->Name());
    // The combo rows were added from ids in the same order, so a position in ids is also the row.
    fCbMatrixId->SetItemIndex(int(std::find(ids.begin(), ids.end(), current->Id()) - ids.begin()));
    const TComDriver &link = current->Driver();
    // UDP is row 0 and TCP row 1, two below their TConnectionType values; ConnectionType() adds
    // the 2 back.
    fRdoConnection->SetItemIndex(int(link.ConType()) - 2);
    LblMatrixIpValue()->SetCaption(link.IPRemoteAddress());
    LblMatrixPortValue()->SetCaption(QString::number(link.IPRemotePort()));
    LblLocalPortValue()->SetCaption(QString::number(link.IPLocalPort()));
  } else {
    fCbMatrixSupported->SetEnabled(true);
    fCbMatrixSupported->SetItemIndex(0);
    // With two routers in the show the proposed name is MatrixDevice3; without a driver it is
    // MatrixDevice1.
    fLblName->SetEditCaption(QStringLiteral("MatrixDevice%1").arg((matrices ? matrices->Count() : 0) + 1));
    // When all 16 identifiers are taken there is no row to select, and MatrixId() then returns 0.
    fCbMatrixId->SetItemIndex(ids.empty() ? -1 : 0);
    fRdoConnection->SetItemIndex(ctTCP - 2);
    QString address;
    if (CoreVars())
      CoreVars()->GetNewDeviceIPAddress(address);
    LblMatrixIpValue()->SetCaption(address);
    LblMatrixPortValue()->SetCaption(QString::number(MatrixDefaultPorts[0]));
    LblLocalPortValue()->SetCaption(QString::number(10500));
  }
  UpdateControls();
}

void TMatrixProperties::UpdateControls() {
  fCbMatrixSupported->SetDropped(false);
  fCbMatrixId->SetDropped(false);
  // Row 2 of fLine is the local port, shown for UDP only. Hiding keeps its caption, so LocalPort()
  // still returns the number under TCP.
  for (TSimpleLabel *l : fLine[2])
    l->setVisible(fRdoConnection->ItemIndex() == ctUDP - 2);
}

// isHidden() reports the label's own flag, whereas isVisible() would also be false while the form
// around it is not on screen.
bool TMatrixProperties::LocalPortShown() const { return !fLine[2][2]->isHidden(); }

int TMatrixProperties::ChosenModelPort() const {
  const int row = fCbMatrixSupported->GetItemIndex();
  return row >= 0 && row < MatrixSupportedCount ? MatrixDefaultPorts[row] : MatrixDefaultPorts[0];
}

// Replaces the port even if it was edited by hand, so a model has to be chosen before its port is
// set.
void TMatrixProperties::cbMatrixSupportedItemIndexChange() {
  LblMatrixPortValue()->SetCaption(QString::number(ChosenModelPort()));
}

void TMatrixProperties::BtnEditNameClick() {
  UpdateControls();
  auto *editName = qobject_cast<TEditName *>(Host() ? Host()->FindForm(QStringLiteral("EditName")) : nullptr);
  if (!editName)
    return;
  editName->SetTitle(QStringLiteral("Matrix name:"));
  editName->SetText(fLblName->GetEditCaption());
  editName->SetIsPassword(false);
  // The form is looked up by name and outlives this call, so the validator is removed again after
  // OK and cancel alike; left in place it would stay set for the next use of the form.
  editName->fValidator = CheckDeviceName;
  const bool ok = ShowSubDialog(editName) == mrOk;
  editName->fValidator = nullptr;
  if (ok)
    fLblName->SetEditCaption(editName->GetText());
}

void TMatrixProperties::BtnEditLANClick() {
  UpdateControls();
  auto *lan = qobject_cast<TEditLAN *>(Host() ? Host()->FindForm(QStringLiteral("EditLAN")) : nullptr);
  if (!lan)
    return;
  lan->PrepareLink(MatrixAddress(), MatrixPort(), LocalPort(), ConnectionType() == ctUDP, ChosenModelPort());
  if (ShowSubDialog(lan) != mrOk)
    return;
  const QString address = lan->GetIPAddress();
  // The three captions are written only after this check, so a refused address also discards the
  // ports entered with it. Without CoreVars the address counts as refused.
  if (!CoreVars() || !CoreVars()->CheckIPAddressAvailable(address, MatrixAddress())) {
    DialogMessage(*this, QStringLiteral("Impossible, this address is already used"), amtError);
    return;
  }
  LblMatrixIpValue()->SetCaption(address);
  LblMatrixPortValue()->SetCaption(QString::number(lan->GetRemotePort()));
  LblLocalPortValue()->SetCaption(QString::number(lan->GetLocalPort()));
}

QString TMatrixProperties::MatrixName() const { return fLblName->GetEditCaption(); }
int TMatrixProperties::MatrixModel() const { return fCbMatrixSupported->GetItemIndex(); }
// Rows are not identifiers: with 1 and 2 taken, row 0 holds 3 for a new router, so the row's text
// is converted instead of its index.
int TMatrixProperties::MatrixId() const {
  const int row = fCbMatrixId->GetItemIndex();
  return row >= 0 && row < fCbMatrixId->GetCount() ? fCbMatrixId->GetItem(row).toInt() : 0;
}
TConnectionType TMatrixProperties::ConnectionType() const { return TConnectionType(fRdoConnection->ItemIndex() + 2); }
QString TMatrixProperties::MatrixAddress() const { return LblMatrixIpValue()->Caption(); }
int TMatrixProperties::MatrixPort() const { return LblMatrixPortValue()->Caption().toInt(); }
int TMatrixProperties::LocalPort() const { return LblLocalPortValue()->Caption().toInt(); }
