// The network address editor: an IPv4 address, a subnet mask, a gateway and a pair of ports, each
// number set with the console's coders or by touch, on up to four tabs chosen by the caller. It stores
// and sends nothing: the device, router and console network dialogs read the values back on OK.
#pragma once
#include <array>

#include "dialogs/ConfigBase.h"

class TGroupBox;
class TSimpleLabel;
class TobTunerCoder2;
class TobPageControl;

// The mask numbers the console coders step through, lowest first.
inline constexpr std::array<int, 9> SubnetMaskSteps = {0, 128, 192, 224, 240, 248, 252, 254, 255};
// One coder step of a mask number: Delta -1 to the next lower table value, +1 to the next higher (a value
// between two table values to the nearer table value that way); any other Delta leaves Value.
int SubnetMaskStep(int Value, int Delta);
// The mask rule on numbers 2 to 4 (the first is always 255): a number other than 255 clears those to its
// right.
void ApplySubnetMaskRule(int &Number2, int &Number3, int &Number4);

enum TEditLANTab { eltIP, eltSubnet, eltGateway, eltPorts };
// Which of the coders 0 to 3 edit something on the displayed tab (their settings keys blink green).
std::array<bool, 4> EditLANCoderLights(TEditLANTab Tab, bool ShowRemotePort, bool ShowLocalPort);

// One address: four numbers 0..255 on coders 0 to 3.
class TEditLANIP : public TobFrame {
  Q_OBJECT
public:
  TEditLANIP(const QString &Name, QWidget *Parent);

  // "a.b.c.d" of the four coders.
  QString GetIP() const;
  // Four dot-separated numbers 0..255; any other text changes nothing.
  void SetIP(const QString &Text);
  const QString &DefaultIP() const { return fDefaultIP; }
  void SetDefaultIP(const QString &Value) { fDefaultIP = Value; }
  // The box about the console's own address (the IP Address tab only).
  void SetLocalIPShown(bool Value);

  // The four numbers and, with a hub, the console's configured address and whether it has a link.
  void UpdateDisplay();
  void SetDisplayed(bool Value) override;
  void btnDefaultClick();

  TobTunerCoder2 *Coder(int Index) const { return fCoders[size_t(Index)]; }
  TSimpleLabel *LblIP(int Index) const { return fLbls[size_t(Index)]; }
  // The numbers and their points in Font.
  void SetNumbersFont(const QFont &Font);
  TobButton *BtnDefault() const { return fBtnDefault; }
  TGroupBox *GbLocalIP() const { return fGbLocalIP; }
  TSimpleLabel *LblLocalIP() const { return fLblLocalIP; }

private:
  std::array<TobTunerCoder2 *, 4> fCoders;
  std::array<TSimpleLabel *, 4> fLbls;
  std::array<TSimpleLabel *, 3> fPoints;
  TobButton *fBtnDefault;
  TGroupBox *fGbLocalIP;
  TSimpleLabel *fLblLocalIP;
  QString fDefaultIP;
};

// A subnet mask: the first number fixed at 255, the other three stepped through the mask table by
// coders 1 to 3.
class TEditLANSubnetMask : public TobFrame {
  Q_OBJECT
public:
  TEditLANSubnetMask(const QString &Name, QWidget *Parent);

  QString GetSubnetMask() const;
  // The first number of the text is ignored; a text that is no address changes nothing.
  void SetSubnetMask(const QString &Text);
  const QString &DefaultSubnetMask() const { return fDefaultSubnetMask; }
  void SetDefaultSubnetMask(const QString &Value) { fDefaultSubnetMask = Value; }

  void SetDisplayed(bool Value) override;
  void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override;
  void btnDefaultClick();

  // Numbers 2 to 4 (Index 0 to 2).
  TobTunerCoder2 *Coder(int Index) const { return fCoders[size_t(Index)]; }
  TSimpleLabel *LblSubnetMask(int Index) const { return fLbls[size_t(Index)]; }
  TobButton *BtnDefault() const { return fBtnDefault; }

private:
  void coderSubnetMaskChange();

  std::array<TobTunerCoder2 *, 3> fCoders;
  std::array<TSimpleLabel *, 4> fLbls;
  TobButton *fBtnDefault;
  QString fDefaultSubnetMask;
  bool fApplyingRule = false;
};

// The peer's port on coder 0 and the console's own port on coder 3, each with its Default button.
class TEditLANPort : public TobFrame {
  Q_OBJECT
public:
  TEditLANPort(const QString &Name, QWidget *Parent);

  int RemotePort() const { return fRemotePort; }
  int LocalPort() const { return fLocalPort; }
  void SetRemotePort(int Value);
  void SetLocalPort(int Value);
  int DefaultRemotePort() const { return fDefaultRemotePort; }
  int DefaultLocalPort() const { return fDefaultLocalPort; }
  // Outside 0..65535 the previous default stays.
  void SetDefaultRemotePort(int Value);
  void SetDefaultLocalPort(int Value);
  bool ShowRemotePort() const { return fShowRemotePort; }
  bool ShowLocalPort() const { return fShowLocalPort; }
  // That port's Default button, coder and connector line shown or hidden together.
  void SetShowRemotePort(bool Value);
  void SetShowLocalPort(bool Value);

  void BtnDefaultRemotePortClick();
  void btnDefaultLocalPortClick();

  TobTunerCoder2 *CoderRemotePort() const { return fCoderRemotePort; }
  TobTunerCoder2 *CoderLocalPort() const { return fCoderLocalPort; }
  TobButton *BtnDefaultRemotePort() const { return fBtnDefaultRemotePort; }
  TobButton *BtnDefaultLocalPort() const { return fBtnDefaultLocalPort; }

private:
  TobTunerCoder2 *fCoderRemotePort;
  TobTunerCoder2 *fCoderLocalPort;
  TobButton *fBtnDefaultRemotePort;
  TobButton *fBtnDefaultLocalPort;
  QWidget *fLine1;
  QWidget *fLine2;
  int fRemotePort = 10500;
  int fLocalPort = 10500;
  int fDefaultRemotePort = 10500;
  int fDefaultLocalPort = 10500;
  bool fShowRemotePort = true;
  bool fShowLocalPort = true;
};

class TEditLAN : public TobFormConfig {
  Q_OBJECT
public:
  explicit TEditLAN(TScreenHost *Host = nullptr);

  QString GetIPAddress() const;
  void SetIPAddress(const QString &Value);
  QString GetGatewayAddress() const;
  void SetGatewayAddress(const QString &Value);
  QString GetSubnetMask() const;
  void SetSubnetMask(const QString &Value);
  int GetRemotePort() const;
  void SetRemotePort(int Value);
  int GetLocalPort() const;
  void SetLocalPort(int Value);
  bool GetShowRemotePort() const;
  void SetShowRemotePort(bool Value);
  bool GetShowLocalPort() const;
  void SetShowLocalPort(bool Value);
  // Which tabs the caller offers.
  void SetTabVisible(TEditLANTab Tab, bool Visible);
  bool TabVisible(TEditLANTab Tab) const;
  // The tab shown in front; -1 when none.
  int ActiveTab() const;
  void SetActiveTab(TEditLANTab Tab);

  // For a device's or router's link: the IP Address and Ports tabs, the remote port, the local port
  // only for UDP, the link's values, and the defaults "192.168.0.10", DefaultRemotePort and 10500.
  void PrepareLink(const QString &Address, int RemotePort, int LocalPort, bool Udp, int DefaultRemotePort);

  void UpdateCoderLights();
  void OnExternalTimerUpdate(void *Sender, uint32_t Interval) override;

  // Nothing to check, keep or restore: the callers read the values.
  bool CheckSettingsChange() override { return false; }
  void Apply() override {}
  void Retrieve() override {}
  void SaveOldSettings() override {}
  void RestoreOldSettings() override {}

  TobPageControl *PageControl() const { return fPageControl; }
  TEditLANIP *EditLANIP() const { return fEditLANIP; }
  TEditLANSubnetMask *EditLANSubnetMask() const { return fEditLANSubnetMask; }
  TEditLANIP *EditLANGateway() const { return fEditLANGateway; }
  TEditLANPort *EditLANPort() const { return fEditLANPort; }
  // The editor frame on that tab.
  TobFrame *FrameOf(int Tab) const;

protected:
  void FormShow() override;
  void FormHide() override;
  void changeEvent(QEvent *Event) override;

private:
  void PageControlChange();

  TobPageControl *fPageControl;
  TEditLANIP *fEditLANIP;
  TEditLANSubnetMask *fEditLANSubnetMask;
  TEditLANIP *fEditLANGateway;
  TEditLANPort *fEditLANPort;
};

// "Are you sure ?" with Yes and No; True on Yes.
bool AskAreYouSure(TobForm *Owner);
// The form a frame or control lies on; null when none.
TobForm *OwningForm(QWidget *Widget);
