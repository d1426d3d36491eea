/*
 * Lets the user edit an IP address, a subnet mask, a gateway and a pair of ports on four tabs,
 * each with its own frame. The caller fills the dialog through the setters or PrepareLink, shows
 * it, and reads the getters after OK; nothing here writes to a device. The coders hold the values
 * and the labels follow them through change events. PageControlChange displays only the active
 * tab's frame and then lights the keys of the coders that tab uses, so tab visibility and port
 * flags must be set before showing.
 */
#include "dialogs/EditLAN.h"

#include <QEvent>

#include "controls/TunerCoder.h"
#include "dialogs/NewControls.h"
#include "core/CoreVars.h"
#include "core/Setup.h"
#include "links/KeyboardDriver.h"
#include "links/KeyboardDriverHard.h"
#include "links/Utils.h"
#include "links/UtilsNetwork.h"
#include "shell/MsgBox.h"
#include "shell/ScreenHost.h"

namespace {

// An int, because the downward scan in SubnetMaskStep ends when k reaches -1, which an unsigned
// type cannot hold.
constexpr int kLastStep = int(SubnetMaskSteps.size()) - 1;

TobTunerCoder2 *NewCoder(QWidget *Parent, const QString &Name, const QString &Caption, int Coder, int Maxi,
                         const QRect &Geometry) {
  auto *c = new TobTunerCoder2(Parent);
  c->setObjectName(Name);
  c->SetLabelCaption(Caption);
  c->SetMini(0);
  c->SetMaxi(Maxi);
  c->SetStep(1);
  c->SetCoderNumber(Coder);
  c->setGeometry(Geometry);
  return c;
}

TSimpleLabel *NewLabel(QWidget *Parent, const QString &Name, const QString &Caption, const QRect &Geometry) {
  auto *l = new TSimpleLabel(Parent);
  l->setObjectName(Name);
  l->SetCaption(Caption);
  l->SetAlignment(Qt::AlignCenter);
  l->setGeometry(Geometry);
  return l;
}

// Four numbers 0..255, or nothing.
bool SplitAddress(const QString &Text, std::array<int32_t, 4> &N) {
  return SplitIPAddress(Text, N[0], N[1], N[2], N[3]);
}

QString JoinAddress(int A, int B, int C, int D) { return QStringLiteral("%1.%2.%3.%4").arg(A).arg(B).arg(C).arg(D); }

} // namespace

// Moves a mask number to the neighbouring entry of SubnetMaskSteps, which has to be in ascending
// order for both scans to work. The result stays inside the table at both ends, and a Delta other
// than 1 or -1 returns Value unchanged.
int SubnetMaskStep(int Value, int Delta) {
  if (Delta == -1) {
    int i = kLastStep;
    // Finds the first entry whose successor is not below Value, which is the largest entry smaller
    // than Value. With 128 and 192 as neighbours, both 192 and 150 step down to 128. A Value at or
    // below the first entry gives the first; one above the last gives the last.
    for (int k = 0; k < kLastStep; ++k)
      if (SubnetMaskSteps[size_t(k + 1)] >= Value) {
        i = k;
        break;
      }
    return SubnetMaskSteps[size_t(i)];
  }
  if (Delta == 1) {
    // Starts at -1 so that a Value below the first entry yields the first. Otherwise the scan
    // finds the last entry not above Value and its successor is returned: with 128 and 192 as
    // neighbours, 128 and 150 both step up to 192. The scan begins one before the end, so i + 1
    // stays within the table.
    int i = -1;
    for (int k = kLastStep - 1; k >= 0; --k)
      if (SubnetMaskSteps[size_t(k)] <= Value) {
        i = k;
        break;
      }
    return SubnetMaskSteps[size_t(i + 1)];
  }
  return Value;
}

// A mask number may be nonzero only if the one before it is 255. The order matters: 254, 255, 255
// first clears Number3, and the second test then sees 0 and clears Number4. Tested the other way
// round, the result would be 254, 0, 255.
void ApplySubnetMaskRule(int &Number2, int &Number3, int &Number4) {
  if (Number2 != 255)
    Number3 = 0;
  if (Number3 != 255)
    Number4 = 0;
}

// Entry k says whether hardware coder k acts on the tab. The mask tab leaves out coder 0 because
// its first number is fixed at 255; the ports tab uses coder 0 for the remote port and coder 3 for
// the local one, each only while shown.
std::array<bool, 4> EditLANCoderLights(TEditLANTab Tab, bool ShowRemotePort, bool ShowLocalPort) {
  const bool address = Tab == eltIP || Tab == eltGateway;
  const bool numbers = address || Tab == eltSubnet;
  return {address || (Tab == eltPorts && ShowRemotePort), numbers, numbers,
          numbers || (Tab == eltPorts && ShowLocalPort)};
}

// Starts with Widget itself and climbs the parents. The frames need it because the message box
// takes its host and hub from a form. Null in gives null out.
TobForm *OwningForm(QWidget *Widget) {
  for (QWidget *w = Widget; w; w = w->parentWidget())
    if (auto *form = qobject_cast<TobForm *>(w))
      return form;
  return nullptr;
}

// Anything but Yes counts as no. Without an owner the box is still made, with a null host and hub.
bool AskAreYouSure(TobForm *Owner) {
  TobMsgBox box(Owner ? Owner->Host() : nullptr, Owner ? Owner->CoreVars() : nullptr);
  return box.ShowDialog(QStringLiteral("Are you sure ?"), amtQuestion, {amcYes, amcNo}) == mrYes;
}

// --- TEditLANIP

TEditLANIP::TEditLANIP(const QString &Name, QWidget *Parent) : TobFrame(Name, Parent) {
  resize(540, 340);
  // The labels run in one row, 120 pixels apart, while the coders stand two by two: coder 3 lands
  // at x 275, y 136.
  for (int i = 0; i < 4; ++i) {
    fLbls[size_t(i)] = NewLabel(this, QStringLiteral("LblIP%1").arg(i + 1), QStringLiteral("0"),
                                QRect(40 + i * 120, 10, 80, 40));
    if (i < 3)
      fPoints[size_t(i)] = NewLabel(this, QStringLiteral("LblPoint%1").arg(i + 1), QStringLiteral("."),
                                    QRect(120 + i * 120, 10, 40, 40));
    fCoders[size_t(i)] = NewCoder(this, QStringLiteral("coderIP%1").arg(i + 1), QStringLiteral("IP. (%1)").arg(i + 1),
                                  i, 255, QRect(10 + (i % 2) * 265, 60 + (i / 2) * 76, 255, 66));
    fCoders[size_t(i)]->OnChange = [this](QObject *) { UpdateDisplay(); };
  }
  fBtnDefault = NewButton(this, "btnDefault", QStringLiteral("Default"), QRect(10, 230, 180, 60));
  fBtnDefault->OnClickAddon = [this](QObject *) { btnDefaultClick(); };
  fGbLocalIP = new TGroupBox(this);
  fGbLocalIP->setObjectName(QStringLiteral("gbLocalIP"));
  fGbLocalIP->SetCaption(QStringLiteral("Cantorel"));
  fGbLocalIP->setGeometry(200, 220, 330, 100);
  fLblLocalIP = NewLabel(fGbLocalIP, QStringLiteral("lblLocalIP"), QString(), QRect(10, 24, 320, 66));
  SetIP(QStringLiteral("192.168.0.10"));
}

QString TEditLANIP::GetIP() const {
  return JoinAddress(fCoders[0]->Value(), fCoders[1]->Value(), fCoders[2]->Value(), fCoders[3]->Value());
}

// Text that is not a valid address is ignored and the old numbers stay.
void TEditLANIP::SetIP(const QString &Text) {
  std::array<int32_t, 4> n{};
  if (!SplitAddress(Text, n))
    return;
  for (int i = 0; i < 4; ++i)
    fCoders[size_t(i)]->SetValue(n[size_t(i)]);
  UpdateDisplay();
}

void TEditLANIP::SetLocalIPShown(bool Value) { fGbLocalIP->setVisible(Value); }

void TEditLANIP::SetNumbersFont(const QFont &Font) {
  for (TSimpleLabel *l : fLbls)
    l->setFont(Font);
  for (TSimpleLabel *l : fPoints)
    l->setFont(Font);
}

void TEditLANIP::UpdateDisplay() {
  for (int i = 0; i < 4; ++i)
    fLbls[size_t(i)]->SetCaption(QString::number(fCoders[size_t(i)]->Value()));
  TobCoreVars *hub = CoreVars();
  if (!hub || !hub->Setup())
    return;
  // The address comes from the setup, while the network is only asked whether it reports the
  // loopback address, taken here as no connection.
  QString text = QStringLiteral("IP: %1").arg(hub->Setup()->IPAddress());
  if (GetLocalIP() == QLatin1String("127.0.0.1"))
    text += QStringLiteral("\r\nNo LAN connection");
  fLblLocalIP->SetCaption(text);
}

void TEditLANIP::SetDisplayed(bool Value) {
  TobFrame::SetDisplayed(Value);
  if (Value)
    UpdateDisplay();
}

void TEditLANIP::btnDefaultClick() {
  std::array<int32_t, 4> n{};
  if (!SplitAddress(fDefaultIP, n))
    return;
  if (AskAreYouSure(OwningForm(this)))
    SetIP(fDefaultIP);
}

// --- TEditLANSubnetMask

TEditLANSubnetMask::TEditLANSubnetMask(const QString &Name, QWidget *Parent) : TobFrame(Name, Parent) {
  resize(540, 340);
  for (int i = 0; i < 4; ++i)
    fLbls[size_t(i)] = NewLabel(this, QStringLiteral("LblSubnetMask%1").arg(i + 1), QStringLiteral("255"),
                                QRect(40 + i * 120, 10, 80, 40));
  for (int i = 0; i < 3; ++i) {
    // The coder number is -1 because OnKeyboardEvent moves these coders itself, by mask steps
    // instead of the step of 1 set in NewCoder.
    fCoders[size_t(i)] = NewCoder(this, QStringLiteral("coderSubnetMask%1").arg(i + 2),
                                  QStringLiteral("Mask (%1)").arg(i + 2), -1, 255,
                                  QRect(10 + ((i + 1) % 2) * 265, 60 + ((i + 1) / 2) * 76, 255, 66));
    fCoders[size_t(i)]->OnChange = [this](QObject *) { coderSubnetMaskChange(); };
  }
  fBtnDefault = NewButton(this, "btnDefault", QStringLiteral("Default"), QRect(10, 230, 180, 60));
  fBtnDefault->OnClickAddon = [this](QObject *) { btnDefaultClick(); };
  SetSubnetMask(QStringLiteral("255.255.255.0"));
}

QString TEditLANSubnetMask::GetSubnetMask() const {
  return JoinAddress(255, fCoders[0]->Value(), fCoders[1]->Value(), fCoders[2]->Value());
}

void TEditLANSubnetMask::SetSubnetMask(const QString &Text) {
  std::array<int32_t, 4> n{};
  if (!SplitAddress(Text, n))
    return;
  // Left to right, since each change event applies the mask rule at once: setting 128 in the last
  // number while the one before is still 0 would clear it again.
  for (int i = 0; i < 3; ++i)
    fCoders[size_t(i)]->SetValue(n[size_t(i + 1)]);
  coderSubnetMaskChange();
}

void TEditLANSubnetMask::coderSubnetMaskChange() {
  // The coders' own change events come back here while the rule sets them.
  if (fApplyingRule)
    return;
  fApplyingRule = true;
  int n2 = fCoders[0]->Value(), n3 = fCoders[1]->Value(), n4 = fCoders[2]->Value();
  ApplySubnetMaskRule(n2, n3, n4);
  // Only these two are written back; the rule does not alter Number2.
  fCoders[1]->SetValue(n3);
  fCoders[2]->SetValue(n4);
  fApplyingRule = false;
  fLbls[0]->SetCaption(QStringLiteral("255"));
  for (int i = 0; i < 3; ++i)
    fLbls[size_t(i + 1)]->SetCaption(QString::number(fCoders[size_t(i)]->Value()));
}

void TEditLANSubnetMask::SetDisplayed(bool Value) {
  TobFrame::SetDisplayed(Value);
  if (Value)
    coderSubnetMaskChange();
}

void TEditLANSubnetMask::OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) {
  TobFrame::OnKeyboardEvent(Sender, Event);
  if (isHidden() || Event.EventType != evCoder)
    return;
  const auto &coder = static_cast<const TKeyboardEventCoder &>(Event);
  if (coder.CoderNumber < 1 || coder.CoderNumber > 3)
    return;
  TobTunerCoder2 *target = fCoders[size_t(coder.CoderNumber - 1)];
  target->SetValue(SubnetMaskStep(target->Value(), coder.Delta));
}

void TEditLANSubnetMask::btnDefaultClick() {
  std::array<int32_t, 4> n{};
  if (!SplitAddress(fDefaultSubnetMask, n))
    return;
  if (AskAreYouSure(OwningForm(this)))
    SetSubnetMask(fDefaultSubnetMask);
}

// --- TEditLANPort

TEditLANPort::TEditLANPort(const QString &Name, QWidget *Parent) : TobFrame(Name, Parent) {
  resize(540, 340);
  fBtnDefaultRemotePort =
      NewButton(this, "BtnDefaultRemotePort", QStringLiteral("Default"), QRect(10, 40, 180, 60));
  // Coders 0 and 3 match the lights EditLANCoderLights returns for the ports tab; both ranges
  // cover 0 to 65535, the full range of a port number.
  fCoderRemotePort = NewCoder(this, QStringLiteral("coderRemotePort"), QStringLiteral("Remote"), 0, 65535,
                              QRect(250, 37, 280, 66));
  fLine1 = new QWidget(this);
  fLine1->setObjectName(QStringLiteral("line1"));
  fLine1->setGeometry(190, 69, 70, 2);
  fBtnDefaultLocalPort =
      NewButton(this, "btnDefaultLocalPort", QStringLiteral("Default"), QRect(10, 160, 180, 60));
  fCoderLocalPort = NewCoder(this, QStringLiteral("coderLocalPort"), QStringLiteral("Local"), 3, 65535,
                             QRect(250, 157, 280, 66));
  fLine2 = new QWidget(this);
  fLine2->setObjectName(QStringLiteral("line2"));
  fLine2->setGeometry(190, 189, 70, 2);
  for (QWidget *line : {fLine1, fLine2}) {
    line->setAutoFillBackground(true);
    QPalette p = line->palette();
    p.setColor(QPalette::Window, Qt::white);
    line->setPalette(p);
  }
  fCoderRemotePort->OnChange = [this](QObject *) { fRemotePort = fCoderRemotePort->Value(); };
  fCoderLocalPort->OnChange = [this](QObject *) { fLocalPort = fCoderLocalPort->Value(); };
  fBtnDefaultRemotePort->OnClickAddon = [this](QObject *) { BtnDefaultRemotePortClick(); };
  fBtnDefaultLocalPort->OnClickAddon = [this](QObject *) { btnDefaultLocalPortClick(); };
  fCoderRemotePort->SetValue(10500);
  fCoderLocalPort->SetValue(10500);
  fRemotePort = fCoderRemotePort->Value();
  fLocalPort = fCoderLocalPort->Value();
}

void TEditLANPort::SetRemotePort(int Value) {
  fCoderRemotePort->SetValue(Value);
  // A value equal to the shown one raises no change event.
  fRemotePort = fCoderRemotePort->Value();
}

void TEditLANPort::SetLocalPort(int Value) {
  fCoderLocalPort->SetValue(Value);
  fLocalPort = fCoderLocalPort->Value();
}

void TEditLANPort::SetDefaultRemotePort(int Value) {
  // An out-of-range default is ignored and the previous one stays.
  if (Value >= fCoderRemotePort->Mini() && Value <= fCoderRemotePort->Maxi())
    fDefaultRemotePort = Value;
}

void TEditLANPort::SetDefaultLocalPort(int Value) {
  if (Value >= fCoderLocalPort->Mini() && Value <= fCoderLocalPort->Maxi())
    fDefaultLocalPort = Value;
}

void TEditLANPort::SetShowRemotePort(bool Value) {
  // The coder lights ask this flag and not the widgets, whose isVisible is also false while
  // another tab is in front.
  fShowRemotePort = Value;
  for (QWidget *w : {static_cast<QWidget *>(fBtnDefaultRemotePort), static_cast<QWidget *>(fCoderRemotePort), fLine1})
    w->setVisible(Value);
}

void TEditLANPort::SetShowLocalPort(bool Value) {
  fShowLocalPort = Value;
  for (QWidget *w : {static_cast<QWidget *>(fBtnDefaultLocalPort), static_cast<QWidget *>(fCoderLocalPort), fLine2})
    w->setVisible(Value);
}

void TEditLANPort::BtnDefaultRemotePortClick() {
  if (AskAreYouSure(OwningForm(this)))
    SetRemotePort(fDefaultRemotePort);
}

void TEditLANPort::btnDefaultLocalPortClick() {
  if (AskAreYouSure(OwningForm(this)))
    SetLocalPort(fDefaultLocalPort);
}

// --- TEditLAN

TEditLAN::TEditLAN(TScreenHost *Host) : TobFormConfig(QStringLiteral("EditLAN"), Host) {
  IsPopup = true;
  resize(780, 380);
  fPageControl = new TobPageControl(Background());
  fPageControl->setObjectName(QStringLiteral("PageControl"));
  fPageControl->setTabPosition(QTabWidget::West);
  fPageControl->setStyleSheet(
      QStringLiteral("QTabBar::tab { width: 200px; height: 60px; } QTabWidget::pane { border: 0px; }"));
  fPageControl->setGeometry(10, 10, 760, 360);
  const char *const tabNames[] = {"TabIP", "TabSubnet", "TabGateway", "TabPorts"};
  const char *const captions[] = {"IP Address", "Subnet Mask", "Gateway", "Ports"};
  std::array<QWidget *, 4> pages{};
  // The loop index, the page index and the TEditLANTab value are one number: pages is indexed with
  // it, FrameOf switches on it and PageControlChange compares it with the current page.
  for (int i = 0; i < 4; ++i) {
    pages[size_t(i)] = new QWidget;
    pages[size_t(i)]->setObjectName(QLatin1String(tabNames[i]));
    fPageControl->addTab(pages[size_t(i)], QLatin1String(captions[i]));
  }
  fEditLANIP = new TEditLANIP(QStringLiteral("EditLANIPAddress"), pages[eltIP]);
  fEditLANIP->SetDefaultIP(QStringLiteral("192.168.0.10"));
  fEditLANIP->SetLocalIPShown(true);
  fEditLANSubnetMask = new TEditLANSubnetMask(QStringLiteral("EditLANSubnetMask"), pages[eltSubnet]);
  fEditLANSubnetMask->SetDefaultSubnetMask(QStringLiteral("255.255.255.0"));
  fEditLANGateway = new TEditLANIP(QStringLiteral("EditLANGatewayAddress"), pages[eltGateway]);
  fEditLANGateway->SetDefaultIP(QStringLiteral("192.168.0.1"));
  fEditLANGateway->SetLocalIPShown(false);
  fEditLANPort = new TEditLANPort(QStringLiteral("EditLANPort"), pages[eltPorts]);
  fEditLANPort->SetDefaultRemotePort(10500);
  fEditLANPort->SetDefaultLocalPort(10000);
  for (int i = 0; i < 4; ++i) {
    FrameOf(i)->move(0, 0);
    FrameOf(i)->SetDisplayed(false);
  }
  // Hooked after the frames exist, because PageControlChange uses all four, and QTabWidget changes
  // its current page as soon as the first one is added.
  fPageControl->OnTabChange = [this](QObject *) { PageControlChange(); };
  fEditLANIP->SetNumbersFont(font());
  fEditLANGateway->SetNumbersFont(font());
}

void TEditLAN::changeEvent(QEvent *Event) {
  TobFormConfig::changeEvent(Event);
  // The page control's style sheet stops the form's font at its pages.
  if (Event->type() == QEvent::FontChange) {
    fEditLANIP->SetNumbersFont(font());
    fEditLANGateway->SetNumbersFont(font());
  }
}

// Tab is a page index; outside the four tabs the result is null, which the callers avoid by
// looping from 0 to 3.
TobFrame *TEditLAN::FrameOf(int Tab) const {
  switch (Tab) {
  case eltIP:
    return fEditLANIP;
  case eltSubnet:
    return fEditLANSubnetMask;
  case eltGateway:
    return fEditLANGateway;
  case eltPorts:
    return fEditLANPort;
  default:
    return nullptr;
  }
}

QString TEditLAN::GetIPAddress() const { return fEditLANIP->GetIP(); }
void TEditLAN::SetIPAddress(const QString &Value) { fEditLANIP->SetIP(Value); }
QString TEditLAN::GetGatewayAddress() const { return fEditLANGateway->GetIP(); }
void TEditLAN::SetGatewayAddress(const QString &Value) { fEditLANGateway->SetIP(Value); }
QString TEditLAN::GetSubnetMask() const { return fEditLANSubnetMask->GetSubnetMask(); }
void TEditLAN::SetSubnetMask(const QString &Value) { fEditLANSubnetMask->SetSubnetMask(Value); }
int TEditLAN::GetRemotePort() const { return fEditLANPort->RemotePort(); }
void TEditLAN::SetRemotePort(int Value) { fEditLANPort->SetRemotePort(Value); }
int TEditLAN::GetLocalPort() const { return fEditLANPort->LocalPort(); }
void TEditLAN::SetLocalPort(int Value) { fEditLANPort->SetLocalPort(Value); }
bool TEditLAN::GetShowRemotePort() const { return fEditLANPort->ShowRemotePort(); }
void TEditLAN::SetShowRemotePort(bool Value) { fEditLANPort->SetShowRemotePort(Value); }
bool TEditLAN::GetShowLocalPort() const { return fEditLANPort->ShowLocalPort(); }
void TEditLAN::SetShowLocalPort(bool Value) { fEditLANPort->SetShowLocalPort(Value); }

void TEditLAN::SetTabVisible(TEditLANTab Tab, bool Visible) { fPageControl->setTabVisible(Tab, Visible); }
bool TEditLAN::TabVisible(TEditLANTab Tab) const { return fPageControl->isTabVisible(Tab); }
int TEditLAN::ActiveTab() const { return fPageControl->currentIndex(); }
void TEditLAN::SetActiveTab(TEditLANTab Tab) { fPageControl->setCurrentIndex(Tab); }

// Sets the dialog up for a device link: address and ports only, with the mask and gateway tabs
// hidden and their values left alone. LocalPort is loaded even when Udp is false and its coder is
// hidden, so GetLocalPort does not return a port from an earlier use.
void TEditLAN::PrepareLink(const QString &Address, int RemotePort, int LocalPort, bool Udp, int DefaultRemotePort) {
  SetTabVisible(eltIP, true);
  SetTabVisible(eltSubnet, false);
  SetTabVisible(eltGateway, false);
  SetTabVisible(eltPorts, true);
  SetShowRemotePort(true);
  SetShowLocalPort(Udp);
  SetIPAddress(Address);
  SetRemotePort(RemotePort);
  SetLocalPort(LocalPort);
  fEditLANIP->SetDefaultIP(QStringLiteral("192.168.0.10"));
  fEditLANPort->SetDefaultRemotePort(DefaultRemotePort);
  fEditLANPort->SetDefaultLocalPort(10500);
}

void TEditLAN::PageControlChange() {
  // Is -1 when there is no current page; then every frame is hidden and no coder is lit.
  const int active = fPageControl->currentIndex();
  for (int i = 0; i < 4; ++i)
    FrameOf(i)->SetDisplayed(i == active);
  UpdateCoderLights();
}

void TEditLAN::UpdateCoderLights() {
  TKeyboardDriverHard *keyboard = CoreVars() ? CoreVars()->Keyboard() : nullptr;
  if (!keyboard)
    return;
  const int active = fPageControl->currentIndex();
  std::array<bool, 4> lit{};
  if (active >= 0)
    lit = EditLANCoderLights(TEditLANTab(active), GetShowRemotePort(), GetShowLocalPort());
  // Relies on the four keys from kkSettingsSet1 on having consecutive codes, with key k standing
  // for coder k.
  for (int k = 0; k < 4; ++k)
    keyboard->SetKeyLight(TKeyboardKey(kkSettingsSet1 + k), lit[size_t(k)] ? TKeyLight{0, 0xAAAA} : TKeyLight{},
                          false);
}

void TEditLAN::FormShow() {
  TobFormConfig::FormShow();
  // Page 0 first, then the address page if its tab is visible, else the ports page, so the dialog
  // does not reopen on the page left last time.
  fPageControl->setCurrentIndex(0);
  if (TabVisible(eltIP))
    fPageControl->setCurrentIndex(eltIP);
  else if (TabVisible(eltPorts))
    fPageControl->setCurrentIndex(eltPorts);
  // The active page may not have changed, and its frame was hidden at creation or by the last showing.
  PageControlChange();
}

void TEditLAN::FormHide() {
  TobFormConfig::FormHide();
  // Resets the four lights so that the next form does not start with this dialog's coders lit.
  if (TKeyboardDriverHard *keyboard = CoreVars() ? CoreVars()->Keyboard() : nullptr)
    for (int k = 0; k < 4; ++k)
      keyboard->SetKeyLight(TKeyboardKey(kkSettingsSet1 + k), TKeyLight{}, false);
}

void TEditLAN::OnExternalTimerUpdate(void *Sender, uint32_t Interval) {
  TobFormConfig::OnExternalTimerUpdate(Sender, Interval);
  // Polled so that a lost or restored network connection shows while the dialog is open; skipped
  // when another form is active.
  if (Host() && Host()->ActiveForm() == this)
    fEditLANIP->UpdateDisplay();
}
