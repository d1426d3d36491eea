// The "Network" page of the system settings: the console's own address, mask and gateway, the
// remote-control server's transport and local port, and for UDP the peer answers go to. It edits the
// dialog's copy of the settings; a status line tells every 25 ms whether the console has the address set.
#pragma once
#include <cstdint>
#include <functional>

#include "shell/Frame.h"

class TGroupBox;
class TobButton;
class TobForm;
class TobRadioGroup;
class TobSetup;
class TPanelFill;
class TSimpleLabel;

// Only a console build changes the machine's network.
#if defined(VEK36_CONSOLE) && VEK36_CONSOLE
inline constexpr bool VEKConsoleBuild = true;
#else
inline constexpr bool VEKConsoleBuild = false;
#endif

// Status colours, as $00BBGGRR values.
inline constexpr uint32_t VEKStatusNeutral = 12766414;
inline constexpr uint32_t VEKStatusGood = 16744319;
inline constexpr uint32_t VEKStatusBad = 5592575;

struct TNetworkStatus {
  uint32_t Color = VEKStatusNeutral;
  QString Text;
  bool operator==(const TNetworkStatus &) const = default;
};

// The status line for the console's present address A, the stored address S and the page's address P.
// An edit not yet applied asks for OK in a console build; elsewhere it says it will not be applied.
TNetworkStatus NetworkStatusLine(const QString &A, const QString &S, const QString &P, bool ConsoleBuild);

// True when the three can be the console's own network: the mask's one bits lead, the address is
// neither the subnet's network nor its broadcast address, and the gateway lies in the subnet.
bool CheckConsoleNetwork(const QString &Address, const QString &Mask, const QString &Gateway);

// What the page hands the address editor before showing it, and reads back after OK.
struct TLANEditValues {
  bool TabIP = false, TabSubnet = false, TabGateway = false, TabPorts = false;
  bool ShowRemotePort = false, ShowLocalPort = false;
  QString IPAddress, SubnetMask, GatewayAddress;
  int32_t RemotePort = 0, LocalPort = 0;
  QString DefaultIP, DefaultSubnetMask, DefaultGateway;
  int32_t DefaultRemotePort = 0, DefaultLocalPort = 0;
};

// How the page sets the address editor's tabs and values (Load, before its modal show) and reads them
// back (Read, after OK). The editor form itself is found by its name, "EditLAN".
struct TLANEditorAccess {
  std::function<void(TobForm &Editor, const TLANEditValues &Values)> Load;
  std::function<void(TobForm &Editor, TLANEditValues &Values)> Read;
};

class TNetworkSettings : public TobFrame {
  Q_OBJECT
public:
  explicit TNetworkSettings(QWidget *Parent, const QString &Name = QStringLiteral("NetworkSettings"));

  // The dialog's copy of the settings: the page's values.
  void SetEdited(TobSetup *Edited) { fEdited = Edited; }
  TobSetup *Edited() const { return fEdited; }
  TLANEditorAccess LANEditor;

  void SetDisplayed(bool Value) override;
  void UpdateDisplay();
  void RdoConnectionChange();
  void btnEditLocalIPClick();
  void btnEditLocalPortClick();
  void BtnEditRemoteLANClick();

  TobRadioGroup *RdoConnection() const { return fRdoConnection; }
  QWidget *panRemoteLAN() const { return fPanRemoteLAN; }
  TPanelFill *LblIPStatus() const { return fLblIPStatus; }
  TSimpleLabel *LblLocalIPValue() const { return fLblLocalIP; }
  TSimpleLabel *LblLocalPortValue() const { return fLblLocalPort; }
  TobButton *BtnEditLocalIP() const { return fBtnEditLocalIP; }
  TobButton *BtnEditLocalPort() const { return fBtnEditLocalPort; }
  TobButton *BtnEditRemoteLAN() const { return fBtnEditRemoteLAN; }

private:
  // The editor of name "EditLAN" shown with Values; true and Values read back on OK.
  bool EditLAN(TLANEditValues &Values);
  void UpdateStatus();

  TobSetup *fEdited = nullptr;
  TGroupBox *fGrpClient;
  TSimpleLabel *fLblLocalIP;
  TSimpleLabel *fLblLocalSubnet;
  TSimpleLabel *fLblLocalGateway;
  TobButton *fBtnEditLocalIP;
  TPanelFill *fLblIPStatus;
  TPanelFill *fPanLocalPort;
  TSimpleLabel *fLblLocalPort;
  TobButton *fBtnEditLocalPort;
  TGroupBox *fGrpServer;
  TobRadioGroup *fRdoConnection;
  TPanelFill *fPanRemoteLAN;
  TSimpleLabel *fLblRemoteIP;
  TSimpleLabel *fLblRemotePort;
  TobButton *fBtnEditRemoteLAN;
};
