// The remote-control server: a small table of the console's own variables that a show-control system
// reads and writes over UDP or TCP, the parser of the text it sends, the answers, and the transport.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QString>

#include "links/ConnectionTypes.h"
#include "platform/Timer.h"
#include "links/DeviceVariable.h"
#include "model/VEKTypes.h"

class QTimer;
class QUdpSocket;
class TServerConnection;
class TServerListener;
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

// The server's transport: a UDP socket or a TCP server on one local port, open to every interface. Lives
// on the main thread. It reads a client's text only when asked (Read), so a client that sends faster than
// its commands are carried out waits in its own socket, not in the console's memory.
class TobServerCom {
public:
  using TClientEvent = std::function<void(TobServerCom *Sender, TServerClient Client)>;
  using TNoticeEvent = std::function<void(TobServerCom *Sender, const QString &Text)>;

  // The most TCP clients at once; a further one is closed as it connects.
  static constexpr int ClientsMax = 64;
  // Past this many bytes of answers unsent a TCP client is dropped.
  static constexpr qsizetype UnsentMax = 1024 * 1024;
  // A port that cannot be listened on is tried again this often.
  static constexpr int RetryInterval = 5000; // ms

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
  // another type changes neither. A port that cannot be bound is told once (OnNotice) and tried again
  // every RetryInterval until it can, or until the transport is stopped.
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
  // The same to one TCP client only (kServerAllClients: to every one); UDP has its one peer. A client
  // whose unsent answers pass UnsentMax is dropped.
  void SendTo(TServerClient Client, const QString &Line);

  // At most Max characters of what Client has sent and not yet been read (for the UDP peer, whole
  // datagrams from RemoteIP that fit); empty when none waits now.
  QString Read(TServerClient Client, qsizetype Max);
  // The end of a TCP client's text has been read (its half-close).
  bool InputEnded(TServerClient Client) const;
  // While off, text waiting from Client raises no OnReadable.
  void SetReading(TServerClient Client, bool On);
  // Bytes of answers queued for Client and not yet taken by it (0 for UDP).
  qsizetype Unsent(TServerClient Client) const;
  // Sends what is queued for a TCP client, then closes its connection.
  void CloseWhenSent(TServerClient Client);
  // Closes a TCP client's connection at once.
  void Drop(TServerClient Client);

  // Listening (TCP) or bound (UDP) now, and the port it is on; 0 when neither.
  bool Listening() const;
  uint16_t BoundPort() const;
  int ClientCount() const { return int(fClients.size()); }
  platform::Timer &RetryTimer() { return *fRetryTimer; }

  // Text (or the end of it) from Client waits to be read.
  TClientEvent OnReadable;
  // Some of the answers queued for Client went out.
  TClientEvent OnSent;
  // A TCP client went away, or the UDP socket was stopped: what was kept of its text is dropped.
  TClientEvent OnClientGone;
  // The port cannot be listened on (once until it can), and then that it is listened on.
  TNoticeEvent OnNotice;

private:
  bool StartUdp(bool Value);
  bool StartTcp(bool Value);
  void Start();
  void Retry();
  void AcceptClient(qintptr Descriptor);
  void DropClient(TServerClient Client, bool Abort);
  bool FromRemote(const class QHostAddress &Sender) const;
  QString PortName() const;

  bool fActive = false;
  TConnectionType fConnectionType = ctTCP;
  int32_t fLocalPort = 10000;
  QString fRemoteIP = QStringLiteral("192.168.0.11");
  int32_t fRemotePort = 11000;
  std::unique_ptr<QUdpSocket> fUDPServer;
  std::unique_ptr<TServerListener> fTCPServer;
  std::map<TServerClient, std::unique_ptr<TServerConnection>> fClients;
  // Connections that went, deleted once the loop is back: one may be inside its own notification.
  std::vector<std::unique_ptr<TServerConnection>> fGone;
  std::unique_ptr<QTimer> fGoneTimer;
  TServerClient fNextClient = kServerUdpPeer + 1;
  std::unique_ptr<platform::Timer> fRetryTimer;
  // The port whose failure was told ("" when none is): told once until it is listened on.
  QString fToldFailure;
  QString fStartError;
};

// The server: the variable table, the parser of received text, the answers, and the hand-off of remote
// writes to the show root screen.
//
// Every sender is bounded: its commands are carried out a slice at a time, senders in turn, the loop
// running between slices; at most ReadAheadMax characters of its text are read ahead of them; while more
// than PauseAbove bytes of its answers are unsent nothing of it is read or carried out, and after
// PauseMax of that it is dropped.
class TobServer {
public:
  // Texts of one sender waiting for the rest of a command are bounded: past this many characters they
  // are answered "E10" once and dropped.
  static constexpr int ReceptionBufferMax = 1024;
  static constexpr qsizetype ReadAheadMax = 64 * 1024;
  // A slice ends after the command that reaches either count.
  static constexpr int SliceCommands = 64;
  static constexpr int SliceLines = 256;
  static constexpr qsizetype PauseAbove = 256 * 1024;
  static constexpr uint64_t PauseMax = 10000; // ms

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

  // Text from Client handed over directly: every complete command in it is carried out now, in order.
  // (Text from the transport goes through the slices.)
  void OnReception(TServerClient Client, const QString &Text);
  // One command: the index and value text, then the Request of Variable.
  void FormatCmd(int32_t Variable, const QString &Command);

  // Standard error and the "Server" log unit: what an operator must hear of the server's start.
  void Tell(const QString &Text);
  // Checks the paused senders once a second, dropping those paused past PauseMax.
  platform::Timer &PauseTimer() { return *fPauseTimer; }

private:
  struct TReception {
    QString Buffer;
    bool Parsing = false;
    // The buffer holds no complete command: nothing to carry out until more text comes.
    bool Waiting = true;
    // When its unsent answers passed PauseAbove; 0 while not paused.
    uint64_t PausedSince = 0;
  };

  void Init(TLogCommander *LogManager);
  std::shared_ptr<TReception> ReceptionOf(TServerClient Client);
  // Carries out commands of Reception until its buffer waits for more text, or (with a budget) until
  // the slice is used up.
  void Parse(TReception &Reception, bool Bounded);
  void CarryOut(TServerClient Client, TReception &Reception, bool Bounded);
  // Reads what room Client has, and ends a client whose text has ended and been carried out.
  void Pull(TServerClient Client);
  bool CheckPaused(TServerClient Client, TReception &Reception);
  void Schedule();
  void RunSlice();
  void CheckPausedSenders();
  void Answer(const TobServerVariable &Var, const TIndexList &Indexes, uint16_t Value, TServerClient To);
  void Reply(const QString &Line);
  void Send(TServerClient To, const QString &Line);
  void Log(const QString &Name, const QString &Value);

  std::unique_ptr<TobServerCom> fServerCom;
  TobServerVariableList fServerVarList;
  // One reception buffer per sender, so two TCP clients can never splice a command.
  std::map<TServerClient, std::shared_ptr<TReception>> fReceptions;
  // The sender whose command is being carried out; its answers go to it alone.
  TServerClient fReplyTo = kServerAllClients;
  // Lines sent so far, so a slice knows what it has sent.
  uint64_t fLinesSent = 0;
  TServerClient fLastServed = kServerAllClients;
  std::unique_ptr<QTimer> fSliceTimer;
  std::unique_ptr<platform::Timer> fPauseTimer;
  TLogUnit *fLogger = nullptr;
};
