/*
 * Ties a settings page to the TobSetup copy handed in through SetEdited. The handlers write into
 * that copy and UpdateDisplay then redraws the labels from it, so the labels are never read back.
 * The three edit buttons share one path: fill a TLANEditValues, pass it to EditLAN, which loads
 * the editor, shows it modally and reads it after OK, then store the fields that button is about.
 * The rules for the status text and for a usable network are free functions that touch no
 * controls. Until SetEdited has been called, the handlers return without effect.
 */
#include "dialogs/NetworkSettings.h"

#include "controls/LoggedControls.h"
#include "core/CoreVars.h"
#include "core/Setup.h"
#include "dialogs/EditLAN.h"
#include "dialogs/NewControls.h"
#include "dialogs/SystemConfig.h"
#include "links/UtilsNetwork.h"
#include "platform/NetworkSettings.h"
#include "shell/MsgBox.h"
#include "shell/ScreenHost.h"

namespace {

const QString kLoopback = QStringLiteral("127.0.0.1");

} // namespace

TNetworkStatus NetworkStatusLine(const QString &A, const QString &S, const QString &P, bool ConsoleBuild) {
  const QString shown = QStringLiteral(">> IP = %1%2");
  if (P != S) {
    if (A == P)
      return {VEKStatusNeutral, QString()};
    return {VEKStatusNeutral, shown.arg(A, ConsoleBuild ? QStringLiteral(" : Press Ok to apply")
                                                        : QStringLiteral(" : Not applied (not a console build)"))};
  }
  // Tested before the match below, so a stored loopback address still reads as no connection
  // instead of Ok.
  if (A == kLoopback)
    return {VEKStatusBad, QStringLiteral("No LAN connection")};
  if (A == P)
    return {VEKStatusGood, shown.arg(A, QStringLiteral(" : Ok"))};
  // The stored address is unedited but the machine has another one: neutral colour and no text.
  return {VEKStatusNeutral, QString()};
}

bool CheckConsoleNetwork(const QString &Address, const QString &Mask, const QString &Gateway) {
  const auto address = platform::ParseIPv4(Address);
  const auto mask = platform::ParseIPv4(Mask);
  const auto gateway = platform::ParseIPv4(Gateway);
  if (!address || !mask || !gateway)
    return false;
  const uint32_t host = ~*mask;
  // Leading ones: the host part is a run of low bits.
  if ((host & (host + 1)) != 0)
    return false;
  const uint32_t network = *address & *mask;
  if (*address == network || *address == (network | host))
    return false;
  return (*gateway & *mask) == network;
}

namespace {

// The program's address editor, "EditLAN": tabs, values and defaults in, the values back after OK.
TLANEditorAccess EditLANAccess() {
  TLANEditorAccess access;
  access.Load = [](TobForm &Form, const TLANEditValues &V) {
    auto *editor = qobject_cast<TEditLAN *>(&Form);
    if (!editor)
      return;
    // All four tabs are set on each load, because the buttons open the same form with different
    // tabs and one left visible by an earlier call would show again.
    editor->SetTabVisible(eltIP, V.TabIP);
    editor->SetTabVisible(eltSubnet, V.TabSubnet);
    editor->SetTabVisible(eltGateway, V.TabGateway);
    editor->SetTabVisible(eltPorts, V.TabPorts);
    editor->SetShowRemotePort(V.ShowRemotePort);
    editor->SetShowLocalPort(V.ShowLocalPort);
    editor->SetIPAddress(V.IPAddress);
    editor->SetSubnetMask(V.SubnetMask);
    editor->SetGatewayAddress(V.GatewayAddress);
    editor->SetRemotePort(V.RemotePort);
    editor->SetLocalPort(V.LocalPort);
    editor->EditLANIP()->SetDefaultIP(V.DefaultIP);
    editor->EditLANSubnetMask()->SetDefaultSubnetMask(V.DefaultSubnetMask);
    editor->EditLANGateway()->SetDefaultIP(V.DefaultGateway);
    editor->EditLANPort()->SetDefaultRemotePort(V.DefaultRemotePort);
    editor->EditLANPort()->SetDefaultLocalPort(V.DefaultLocalPort);
  };
  // A form of another type leaves V as it was passed in.
  access.Read = [](TobForm &Form, TLANEditValues &V) {
    auto *editor = qobject_cast<TEditLAN *>(&Form);
    if (!editor)
      return;
    V.IPAddress = editor->GetIPAddress();
    V.SubnetMask = editor->GetSubnetMask();
    V.GatewayAddress = editor->GetGatewayAddress();
    V.RemotePort = editor->GetRemotePort();
    V.LocalPort = editor->GetLocalPort();
  };
  return access;
}

} // namespace

TNetworkSettings::TNetworkSettings(QWidget *Parent, const QString &Name)
    : TobFrame(Name, Parent), LANEditor(EditLANAccess()) {
  resize(600, 480);
  fGrpClient = new TGroupBox(Background());
  fGrpClient->setObjectName(QStringLiteral("grpClient"));
  fGrpClient->SetCaption(QStringLiteral("Cantorel Client"));
  fGrpClient->setGeometry(10, 10, 580, 250);
  NewPageLabel(fGrpClient, nullptr, QStringLiteral("IP Address"), {20, 30, 160, 30});
  NewPageLabel(fGrpClient, nullptr, QStringLiteral("Subnet Mask"), {20, 65, 160, 30});
  NewPageLabel(fGrpClient, nullptr, QStringLiteral("Gateway"), {20, 100, 160, 30});
  fLblLocalIP = NewPageLabel(fGrpClient, "LblLocalIPValue", QString(), {180, 30, 180, 30});
  fLblLocalSubnet = NewPageLabel(fGrpClient, "LblLocalSubnetValue", QString(), {180, 65, 180, 30});
  fLblLocalGateway = NewPageLabel(fGrpClient, "LblLocalGatewayValue", QString(), {180, 100, 180, 30});
  fBtnEditLocalIP = NewButton(fGrpClient, "btnEditLocalIP", QStringLiteral("LAN Settings"), {380, 40, 180, 60});
  fBtnEditLocalIP->OnClickAddon = [this](QObject *) { btnEditLocalIPClick(); };
  fLblIPStatus = new TPanelFill(fGrpClient);
  fLblIPStatus->setObjectName(QStringLiteral("LblIPStatus"));
  fLblIPStatus->setGeometry(20, 140, 540, 36);
  QFont status(QStringLiteral("Arial"));
  status.setPixelSize(16);
  status.setBold(true);
  fLblIPStatus->setFont(status);
  QPalette palette = fLblIPStatus->palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  fLblIPStatus->setPalette(palette);
  fPanLocalPort = new TPanelFill(fGrpClient);
  fPanLocalPort->setObjectName(QStringLiteral("panLocalPort"));
  fPanLocalPort->SetTransparent(true);
  fPanLocalPort->setGeometry(10, 180, 560, 64);
  NewPageLabel(fPanLocalPort, nullptr, QStringLiteral("Local Port"), {10, 17, 160, 30});
  fLblLocalPort = NewPageLabel(fPanLocalPort, "LblLocalPortValue", QString(), {170, 17, 180, 30});
  fBtnEditLocalPort =
      NewButton(fPanLocalPort, "btnEditLocalPort", QStringLiteral("LAN Settings"), {370, 2, 180, 60});
  fBtnEditLocalPort->OnClickAddon = [this](QObject *) { btnEditLocalPortClick(); };

  fGrpServer = new TGroupBox(Background());
  fGrpServer->setObjectName(QStringLiteral("grpServer"));
  fGrpServer->SetCaption(QStringLiteral("Cantorel Server"));
  fGrpServer->setGeometry(10, 270, 580, 200);
  fRdoConnection = new TobRadioGroup(fGrpServer);
  fRdoConnection->setObjectName(QStringLiteral("RdoConnection"));
  fRdoConnection->SetCaption(QStringLiteral("Connection"));
  fRdoConnection->SetItems({QStringLiteral("UDP"), QStringLiteral("TCP")});
  fRdoConnection->setGeometry(20, 30, 150, 150);
  fRdoConnection->OnChangeAddon = [this](QObject *, int) { RdoConnectionChange(); };
  fPanRemoteLAN = new TPanelFill(fGrpServer);
  fPanRemoteLAN->setObjectName(QStringLiteral("panRemoteLAN"));
  fPanRemoteLAN->SetTransparent(true);
  fPanRemoteLAN->setGeometry(180, 30, 390, 160);
  NewPageLabel(fPanRemoteLAN, nullptr, QStringLiteral("Remote IP"), {10, 10, 140, 30});
  NewPageLabel(fPanRemoteLAN, nullptr, QStringLiteral("Remote Port"), {10, 45, 140, 30});
  fLblRemoteIP = NewPageLabel(fPanRemoteLAN, "LblRemoteIPValue", QString(), {150, 10, 200, 30});
  fLblRemotePort = NewPageLabel(fPanRemoteLAN, "LblRemotePortValue", QString(), {150, 45, 200, 30});
  fBtnEditRemoteLAN =
      NewButton(fPanRemoteLAN, "BtnEditRemoteLAN", QStringLiteral("LAN Settings"), {100, 90, 180, 60});
  fBtnEditRemoteLAN->OnClickAddon = [this](QObject *) { BtnEditRemoteLANClick(); };
}

// Redraws each time the page is shown, so changes made to the edited copy in the meantime appear.
void TNetworkSettings::SetDisplayed(bool Value) {
  TobFrame::SetDisplayed(Value);
  if (Value && CoreVars())
    UpdateDisplay();
}

void TNetworkSettings::UpdateDisplay() {
  if (!fEdited)
    return;
  // The row is the connection type counted from ctUDP, so UDP is row 0; RdoConnectionChange adds
  // the same offset back.
  fRdoConnection->SetItemIndex(int(fEdited->ConnectionType()) - int(ctUDP));
  // The peer's address and port matter for UDP only; under TCP the panel is hidden but its labels
  // are still filled below.
  fPanRemoteLAN->setVisible(fEdited->ConnectionType() == ctUDP);
  fLblLocalIP->SetCaption(fEdited->IPAddress());
  fLblLocalSubnet->SetCaption(fEdited->SubNetMask());
  fLblLocalGateway->SetCaption(fEdited->GatewayAddress());
  fLblLocalPort->SetCaption(QString::number(fEdited->Port()));
  fLblRemoteIP->SetCaption(fEdited->RemoteIPAddress());
  fLblRemotePort->SetCaption(QString::number(fEdited->RemotePort()));
  UpdateStatus();
}

// Compares three addresses: the machine's present one, the one in the CoreVars settings and the
// one in the edited copy. It uses fEdited without a test of its own, so call it only after one, as
// UpdateDisplay does.
void TNetworkSettings::UpdateStatus() {
  if (!CoreVars() || !CoreVars()->Setup())
    return;
  const TNetworkStatus status =
      NetworkStatusLine(GetLocalIP(), CoreVars()->Setup()->IPAddress(), fEdited->IPAddress(), VEKConsoleBuild);
  fLblIPStatus->SetColor(ColorFromBGR(status.Color));
  fLblIPStatus->SetCaption(status.Text);
}

void TNetworkSettings::RdoConnectionChange() {
  if (!fEdited)
    return;
  const int item = fRdoConnection->ItemIndex();
  // Without a selected row, -1 would turn into the value just below ctUDP and be stored as a
  // connection type.
  if (item < 0)
    return;
  fEdited->SetConnectionType(TConnectionType(item + int(ctUDP)));
  UpdateDisplay();
}

// False means that Values must not be stored: no editor was found, the operator did not confirm,
// or there is no Read function to fetch the result. A missing Load only skips the preparation.
bool TNetworkSettings::EditLAN(TLANEditValues &Values) {
  TScreenHost *host = ScreenOf(this);
  TobForm *editor = host ? host->FindForm(QStringLiteral("EditLAN")) : nullptr;
  if (!editor)
    return false;
  if (LANEditor.Load)
    LANEditor.Load(*editor, Values);
  // A form hidden less than a tick ago refuses a modal show.
  editor->setEnabled(true);
  if (editor->ShowModal() != mrOk || !LANEditor.Read)
    return false;
  LANEditor.Read(*editor, Values);
  return true;
}

void TNetworkSettings::btnEditLocalIPClick() {
  if (!fEdited)
    return;
  TLANEditValues v;
  v.TabIP = v.TabSubnet = v.TabGateway = true;
  v.IPAddress = fEdited->IPAddress();
  v.SubnetMask = fEdited->SubNetMask();
  v.GatewayAddress = fEdited->GatewayAddress();
  v.DefaultIP = QStringLiteral("192.168.0.9");
  v.DefaultSubnetMask = QStringLiteral("255.255.255.0");
  v.DefaultGateway = QStringLiteral("192.168.0.1");
  if (!EditLAN(v))
    return;
  // The three are checked as a set before any is stored, since an address can be right by itself
  // and wrong for its mask. After a refusal the edited copy is unchanged, and the next click
  // starts from its values again.
  if (!CheckConsoleNetwork(v.IPAddress, v.SubnetMask, v.GatewayAddress)) {
    TobMsgBox box(ScreenOf(this), CoreVars());
    box.ShowDialog(QStringLiteral("Invalid network settings."), amtError, {amcOk});
    return;
  }
  fEdited->SetIPAddress(v.IPAddress);
  fEdited->SetSubNetMask(v.SubnetMask);
  fEdited->SetGatewayAddress(v.GatewayAddress);
  UpdateDisplay();
}

void TNetworkSettings::btnEditLocalPortClick() {
  if (!fEdited)
    return;
  TLANEditValues v;
  v.TabPorts = true;
  // Only the local port is shown and stored. The remote port in v keeps its initial 0 and must not
  // be copied to the settings.
  v.ShowLocalPort = true;
  v.LocalPort = fEdited->Port();
  v.DefaultLocalPort = 10000;
  if (!EditLAN(v))
    return;
  fEdited->SetPort(v.LocalPort);
  UpdateDisplay();
}

void TNetworkSettings::BtnEditRemoteLANClick() {
  if (!fEdited)
    return;
  TLANEditValues v;
  // The peer is described by address and port alone, so the subnet and gateway tabs stay hidden,
  // and only those two values are copied back.
  v.TabIP = v.TabPorts = true;
  v.ShowRemotePort = true;
  v.IPAddress = fEdited->RemoteIPAddress();
  v.RemotePort = fEdited->RemotePort();
  v.DefaultIP = QStringLiteral("192.168.0.11");
  v.DefaultRemotePort = 11000;
  if (!EditLAN(v))
    return;
  fEdited->SetRemoteIPAddress(v.IPAddress);
  fEdited->SetRemotePort(v.RemotePort);
  UpdateDisplay();
}
