/*
 * Shows and edits one device, addressed by the index its caller sets, and keeps no copy of the
 * settings. UpdateDisplay reads the name and the link from the driver into the controls. The name,
 * connection and LAN handlers write their change to the driver and then call UpdateDisplay, so the
 * dialog shows what the driver holds. Without a driver they do nothing.
 */
#include "dialogs/DeviceProperties.h"

#include "controls/LabelEditor.h"
#include "core/CoreVars.h"
#include "dialogs/EditLAN.h"
#include "dialogs/ScreenModeTable.h"
#include "links/MultiDriver.h"
#include "shell/EditName.h"
#include "shell/ScreenHost.h"

bool CheckDeviceName(const QString &Text, QString &Message) {
  if (!Text.isEmpty())
    return true;
  Message = QStringLiteral("Please input a name.");
  return false;
}

void MakeLANLines(TPanelFill *Panel, const std::array<QString, 3> &Captions, const std::array<QString, 3> &Names,
                  std::array<std::array<TSimpleLabel *, 3>, 3> &Line) {
  // The lines start at 10, 46 and 82, so the third ends at 112 and fits the 120-pixel panel made
  // below.
  for (int i = 0; i < 3; ++i) {
    const int y = 10 + i * 36;
    auto *caption = new TSimpleLabel(Panel);
    caption->SetCaption(Captions[size_t(i)]);
    caption->setGeometry(10, y, 130, 30);
    auto *colon = new TSimpleLabel(Panel);
    colon->SetCaption(QStringLiteral(":"));
    colon->setGeometry(140, y, 16, 30);
    auto *value = new TSimpleLabel(Panel);
    value->setObjectName(Names[size_t(i)]);
    value->setGeometry(160, y, 170, 30);
    Line[size_t(i)] = {caption, colon, value};
  }
}

TDeviceProperties::TDeviceProperties(TScreenHost *Host) : TobForm(QStringLiteral("DeviceProperties"), Host) {
  IsPopup = true;
  resize(600, 330);
  fGrpDevice = new TGroupBox(Background());
  fGrpDevice->setObjectName(QStringLiteral("grpDevice"));
  fGrpDevice->SetCaption(QStringLiteral("Device Setup"));
  fGrpDevice->setGeometry(10, 10, 580, 310);
  fLblName = new TobLabelEditor(fGrpDevice);
  fLblName->setObjectName(QStringLiteral("LblName"));
  fLblName->SetLabelCaption(QStringLiteral("Name"));
  fLblName->setGeometry(10, 30, 560, 66);
  fRdoConnection = new TobRadioGroup(fGrpDevice);
  fRdoConnection->setObjectName(QStringLiteral("RdoConnection"));
  fRdoConnection->SetCaption(QStringLiteral("Connection"));
  fRdoConnection->SetItems({QStringLiteral("UDP"), QStringLiteral("TCP")});
  fRdoConnection->setGeometry(10, 110, 200, 120);
  fBtnEditLAN = new TobButton(fGrpDevice);
  fBtnEditLAN->setObjectName(QStringLiteral("BtnEditLAN"));
  fBtnEditLAN->SetCaption(QStringLiteral("LAN Settings"));
  fBtnEditLAN->setGeometry(10, 240, 200, 60);
  fPnlLAN = new TPanelFill(fGrpDevice);
  fPnlLAN->setObjectName(QStringLiteral("PnlLAN"));
  fPnlLAN->setGeometry(230, 110, 340, 120);
  std::array<std::array<TSimpleLabel *, 3>, 3> lines{};
  MakeLANLines(fPnlLAN, {QStringLiteral("Device IP"), QStringLiteral("Device Port"), QStringLiteral("Local Port")},
               {QStringLiteral("LblDeviceIPValue"), QStringLiteral("LblDevicePortValue"),
                QStringLiteral("LblLocalPortValue")},
               lines);
  fLblDeviceIPValue = lines[0][2];
  fLblDevicePortValue = lines[1][2];
  fLblLocalPortValue = lines[2][2];
  // All three labels of the last line are kept, because UpdateDisplay hides caption, colon and
  // value together unless the link is UDP.
  fLocalPortLine = lines[2];

  fLblName->buttonZone->OnClickAddon = [this](QObject *) { BtnEditNameClick(); };
  fRdoConnection->OnChangeAddon = [this](QObject *, int) { RdoConnectionChange(); };
  fBtnEditLAN->OnClickAddon = [this](QObject *) { BtnEditLANClick(); };
  SetEnableEnter(true);
  SetEnableExit(true);
}

// isHidden tells whether the line itself was hidden, so the answer holds even while the dialog is
// not on screen, where isVisible would be false.
bool TDeviceProperties::LocalPortShown() const { return !fLocalPortLine[2]->isHidden(); }

void TDeviceProperties::FormShow() {
  TobForm::FormShow();
  UpdateDisplay();
}

void TDeviceProperties::UpdateDisplay() {
  IMultiDriver *driver = DialogDriver(*this);
  if (!driver)
    return;
  fLblName->SetEditCaption(driver->GetDeviceName(fDeviceIndex));
  TConnectionType type = ctNONE;
  int32_t com = 0, localPort = 0, remotePort = 0;
  QString address;
  driver->GetDeviceConnectionSettings(fDeviceIndex, type, com, localPort, address, remotePort);
  // Items count from 0 while the two types start at value 2: type 2 gives item 0, UDP, and type 3
  // gives item 1, TCP. RdoConnectionChange adds the 2 back, so both offsets must change together.
  fRdoConnection->SetItemIndex(int(type) - 2);
  for (TSimpleLabel *l : fLocalPortLine)
    l->setVisible(type == ctUDP);
  fLblDeviceIPValue->SetCaption(address);
  fLblDevicePortValue->SetCaption(QString::number(remotePort));
  fLblLocalPortValue->SetCaption(QString::number(localPort));
}

void TDeviceProperties::BtnEditNameClick() {
  auto *editName = qobject_cast<TEditName *>(Host() ? Host()->FindForm(QStringLiteral("EditName")) : nullptr);
  IMultiDriver *driver = DialogDriver(*this);
  if (!editName || !driver)
    return;
  editName->SetTitle(QStringLiteral("Device name:"));
  editName->SetText(driver->GetDeviceName(fDeviceIndex));
  editName->SetIsPassword(false);
  // EditName is one form shared with other dialogs, so title, text, password mode and validator
  // are all set on each use.
  editName->fValidator = CheckDeviceName;
  const bool ok = ShowSubDialog(editName) == mrOk;
  // Cleared before the result is looked at, so neither OK nor cancel leaves this check behind for
  // the form's next user.
  editName->fValidator = nullptr;
  if (!ok)
    return;
  // Fetched again: the screen may have changed its driver while the entry was open.
  if (IMultiDriver *d = DialogDriver(*this))
    d->SetDeviceName(fDeviceIndex, editName->GetText());
  UpdateDisplay();
}

void TDeviceProperties::RdoConnectionChange() {
  IMultiDriver *driver = DialogDriver(*this);
  if (!driver)
    return;
  TConnectionType type = ctNONE;
  int32_t com = 0, localPort = 0, remotePort = 0;
  QString address;
  // The setter takes the whole set, so the current values are read first and go back unchanged
  // except for the type.
  driver->GetDeviceConnectionSettings(fDeviceIndex, type, com, localPort, address, remotePort);
  driver->SetDeviceConnectionSettings(fDeviceIndex, TConnectionType(fRdoConnection->ItemIndex() + 2), com, localPort,
                                      address, remotePort);
  UpdateDisplay();
}

void TDeviceProperties::BtnEditLANClick() {
  auto *lan = qobject_cast<TEditLAN *>(Host() ? Host()->FindForm(QStringLiteral("EditLAN")) : nullptr);
  IMultiDriver *driver = DialogDriver(*this);
  if (!lan || !driver)
    return;
  TConnectionType type = ctNONE;
  int32_t com = 0, localPort = 0, remotePort = 0;
  QString address;
  driver->GetDeviceConnectionSettings(fDeviceIndex, type, com, localPort, address, remotePort);
  // For TCP the local port is hidden in the dialog but still loaded, so GetLocalPort below has a
  // value to hand back.
  lan->PrepareLink(address, remotePort, localPort, type == ctUDP, 10500);
  if (ShowSubDialog(lan) != mrOk)
    return;
  TobCoreVars *hub = CoreVars();
  const QString newAddress = lan->GetIPAddress();
  // A missing hub counts as a refusal. The driver is written only after this test, so a refused
  // address leaves the old settings in force.
  if (!hub || !hub->CheckIPAddressAvailable(newAddress, address)) {
    DialogMessage(*this, QStringLiteral("Impossible, this address is already used"), amtError);
    return;
  }
  // type and com are the values read before the dialog opened, since only the address and the
  // ports are taken from it.
  if (IMultiDriver *d = DialogDriver(*this))
    d->SetDeviceConnectionSettings(fDeviceIndex, type, com, lan->GetLocalPort(), newAddress, lan->GetRemotePort());
  UpdateDisplay();
}
