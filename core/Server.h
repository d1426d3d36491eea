// The remote-control server: a small table of the console's own variables that a show-control system
// reads and writes over UDP or TCP, the parser of the text it sends, the answers, and the transport.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QPointer>
#include <QString>

#include "links/ConnectionTypes.h"
#include "links/DeviceVariable.h"
#include "model/VEKTypes.h"

class QTcpServer;
class QTcpSocket;
class QUdpSocket;
class TLogCommander;
class TLogUnit;

// A row of the server's variable table; the row number is the variable's TVEKServerVariables value.
// Its cells are described as a switcher variable's are: Request ends a command, Answer begins an answer.
struct TVEKServerVariableDescriptor {
  TDeviceVariableDescriptor Cells;
  bool ExternalRead;  // the peer may read
  bool ExternalWrite; // the peer may write
};

inline constexpr int VEKServerVariableCount = 15;
extern const TVEKServerVariableDescriptor VEKServerVariableTable[VEKServerVariableCount];

// One variable of the table: its cells, row-major (the last index varies fastest), each at the default
// until written.
class TobServerVariable {
public:
  explicit TobServerVariable(const TVEKServerVariableDescriptor &Descriptor);

  const QString &Name() const { return fCells.Name(); }
  uint16_t Min() const { return fCells.Min(); }
  uint16_t Max() const { return fCells.Max(); }
  uint16_t DefaultValue() const { return fDefaultValue; }
  void SetDefaultValue(uint16_t Value) { fDefaultValue = Value; }
  const QString &Request() const { return fCells.Request(); }
  const QString &Answer() const { return fCells.Answer(); }
  bool ExternalRead() const { return fExternalRead; }
  bool ExternalWrite() const { return fExternalWrite; }

  // The number of dimensions.
  int32_t GetLengthListIndex() const { return int32_t(fCells.ArrayDimensionSize().size()); }
  // 0 for an I out of range.
  int32_t GetIndexDimensionSize(int32_t I) const;
  // Cells - 1; 0 for a scalar.
  int32_t GetMaxLinearIndex() const { return fCells.CellCount() > 0 ? fCells.CellCount() - 1 : 0; }
  // One index per dimension, each within its dimension (the empty list for a scalar).
  bool CheckListIndexValid(const TIndexList &Indexes) const { return fCells.CheckListIndexValid(Indexes); }
  bool CheckValueValid(int32_t Value) const { return Value >= Min() && Value <= Max(); }
  int32_t GetLinearIndex(const TIndexList &Indexes) const { return fCells.GetLinearIndex(Indexes); }
  // The default for an invalid index list.
  uint16_t GetValue(const TIndexList &Indexes) const;
  // Stored only for a valid index list and a value within Min .. Max.
  void SetValue(const TIndexList &Indexes, uint16_t Value) { fCells.SetValue(Indexes, Value); }

private:
  TDeviceVariable fCells;
  uint16_t fDefaultValue;
  bool fExternalRead;
  bool fExternalWrite;
};

// The 15 variables in table order.
class TobServerVariableList {
public:
  TobServerVariableList();
  int Count() const { return int(fItems.size()); }
  // Null for an I outside the table.
  TobServerVariable *GetItem(int I) const;

private:
  std::vector<std::unique_ptr<TobServerVariable>> fItems;
};

// Who sent a text and who an answer goes to: a TCP client of the transport, the UDP peer, or every
// client at once. A TCP client's number is never given to another.
using TServerClient = uint64_t;
inline constexpr TServerClient kServerAllClients = 0;
inline constexpr TServerClient kServerUdpPeer = 1;

// The server's transport: a UDP socket or a TCP server on one local port. Lives on the main thread.
class TobServerCom {
public:
  using TReceiveEvent = std::function<void(TobServerCom *Sender, TServerClient Client, const QString &Text)>;
  using TClientGoneEvent = std::function<void(TobServerCom *Sender, TServerClient Client)>;

  TobServerCom();
  ~TobServerCom();
  TobServerCom(const TobServerCom &) = delete;
  TobServerCom &operator=(const TobServerCom &) = delete;

  bool Active() const { return fActive; }
  TConnectionType ConnectionType() const { return fConnectionType; }
  int32_t LocalPort() const { return fLocalPort; }
  const QString &RemoteIP() const { return fRemoteIP; }
  int32_t RemotePort() const { return fRemotePort; }

  // Stores Value; ctUDP stops the TCP server and gives Value to the UDP socket, ctTCP the reverse,
  // another type changes neither. A port that cannot be bound leaves that side stopped.
  void SetActive(bool Value);
  // Nothing when unchanged; otherwise the transport is stopped, the value applied and the former
  // active state restored.
  void SetConnectionType(TConnectionType Value);
  void SetLocalPort(int32_t Value);
  // Where UDP answers go, and the only address whose datagrams are read.
  void SetRemoteIP(const QString &Value) { fRemoteIP = Value; }
  void SetRemotePort(int32_t Value) { fRemotePort = Value; }

  // Line and CR LF to every TCP client, or as one datagram to RemoteIP:RemotePort. Send errors are
  // swallowed; with no peer nothing is sent.
  void Send(const QString &Line) { SendTo(kServerAllClients, Line); }
  // The same to one TCP client only (kServerAllClients: to every one); UDP has its one peer.
  void SendTo(TServerClient Client, const QString &Line);

  // Listening (TCP) or bound (UDP) now, and the port it is on; 0 when neither.
  bool Listening() const;
  uint16_t BoundPort() const;
  int ClientCount() const { return int(fClients.size()); }

  // Raised on the main thread with the text of one reception from one sender.
  TReceiveEvent OnReceiveEvent;
  // A TCP client went away, or the UDP socket was stopped: what was kept of its text is dropped.
  TClientGoneEvent OnClientGone;

private:
  void StartUdp(bool Value);
  void StartTcp(bool Value);
  void AcceptClients();
  void ReadClient(TServerClient Client, QTcpSocket *Socket);
  void DropClient(TServerClient Client);
  void ReadDatagrams();
  bool FromRemote(const class QHostAddress &Sender) const;

  bool fActive = false;
  TConnectionType fConnectionType = ctTCP;
  int32_t fLocalPort = 10000;
  QString fRemoteIP = QStringLiteral("192.168.0.11");
  int32_t fRemotePort = 11000;
  std::unique_ptr<QUdpSocket> fUDPServer;
  std::unique_ptr<QTcpServer> fTCPServer;
  std::map<TServerClient, QPointer<QTcpSocket>> fClients;
  TServerClient fNextClient = kServerUdpPeer + 1;
};

// The server: the variable table, the parser of received text, the answers, and the hand-off of remote
// writes to the show root screen.
class TobServer {
public:
  // Texts of one sender waiting for the rest of a command are bounded: past this many characters they
  // are answered "E10" once and dropped.
  static constexpr int ReceptionBufferMax = 1024;

  TobServer();
  TobServer(int32_t RemotePort, const QString &RemoteIP, int32_t LocalPort, TConnectionType ConnectionType);
  // With a log manager: the log unit "Server", inactive until the log switch is next turned on.
  TobServer(TLogCommander *LogManager, int32_t RemotePort, const QString &RemoteIP, int32_t LocalPort,
            TConnectionType ConnectionType);
  ~TobServer();
  TobServer(const TobServer &) = delete;
  TobServer &operator=(const TobServer &) = delete;

  TobServerCom &ServerCom() { return *fServerCom; }
  const TobServerVariableList &Variables() const { return fServerVarList; }

  // The stored value (the default for an invalid index list, 0 for a variable outside the table). With
  // External, the value is answered to the peer.
  uint16_t GetVar(int32_t Variable, const TIndexList &Indexes, bool External);
  // Nothing for a variable outside the table, an invalid index list or a value outside Min .. Max.
  // External (a peer's write): a changed value of a writable variable goes to the show root screen,
  // which acts and reports the outcome through internal writes; anything else is answered with the
  // stored value. Internal: stored, and a change is answered to every peer.
  void SetVar(int32_t Variable, const TIndexList &Indexes, bool External, int32_t Value);
  uint16_t GetVarDefault(int32_t Variable) const;
  void SetVarDefault(int32_t Variable, int32_t Value);
  // Every cell of every variable answered in table order, the last index fastest.
  void SendAllVar();
  // Every cell of every variable written back to its default; each change is answered.
  void ResetAllVar();

  // Text received from Client: every complete command in it is carried out, in order.
  void OnReception(TServerClient Client, const QString &Text);
  // One command: the index and value text, then the Request of Variable.
  void FormatCmd(int32_t Variable, const QString &Command);

private:
  struct TReception {
    QString Buffer;
    bool Parsing = false;
  };

  void Init(TLogCommander *LogManager);
  void Parse(TReception &Reception);
  void Answer(const TobServerVariable &Var, const TIndexList &Indexes, uint16_t Value, TServerClient To);
  void Reply(const QString &Line);
  void Log(const QString &Name, const QString &Value);

  std::unique_ptr<TobServerCom> fServerCom;
  TobServerVariableList fServerVarList;
  // One reception buffer per sender, so two TCP clients can never splice a command.
  std::map<TServerClient, std::shared_ptr<TReception>> fReceptions;
  // The sender whose command is being carried out; its answers go to it alone.
  TServerClient fReplyTo = kServerAllClients;
  TLogUnit *fLogger = nullptr;
};
