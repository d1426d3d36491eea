// One video matrix router of a show: its name, model and identifier, its link, and its item of the
// router file. One subclass per make supplies the commands.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>

#include "links/ComDriver.h"
#include "platform/XmlDocument.h"
#include "routers/MatrixSupported.h"

class TLogCommander;

// A route: router input to router output, both counted from 1.
struct TMatrixLink {
  int32_t input = 0;
  int32_t output = 0;
};

// The values of one router item of the router file, with the defaults an unreadable key falls back to.
struct TMatrixItem {
  QString Name = QStringLiteral("MatrixDevice");
  TMatrixSupported MType = Zerand_Ryn;
  int32_t Id = 1;
  TConnectionType ConType = ctTCP;
  QString RemoteAddress = QStringLiteral("192.168.0.10");
  int32_t RemotePort = 10500;
  int32_t LocalPort = 10500;
};

// Reads the seven keys of an item, each on its own: a missing, empty or unreadable key keeps its default,
// and a model or connection type text that names none of them gives the default too.
TMatrixItem ReadMatrixItem(const platform::XmlNode &Node);
// Writes the seven keys into a new child ElementName of Node, or into Node itself when ElementName is empty.
void WriteMatrixItem(const TMatrixItem &Item, const QString &ElementName, platform::XmlNode Node);
// The connection type a stored value name stands for, ASCII letters compared without regard to case.
bool ConnectionTypeFromNameNoCase(const QString &Name, TConnectionType &Value);

class TMatrixDevice {
public:
  virtual ~TMatrixDevice();
  TMatrixDevice(const TMatrixDevice &) = delete;
  TMatrixDevice &operator=(const TMatrixDevice &) = delete;

  const QString &Name() const { return fName; }
  void SetName(const QString &Value) { fName = Value; }
  TMatrixSupported MType() const { return fMType; }
  int32_t Id() const { return fId; }
  // A keep-alive that carries the identifier follows the new one.
  void SetId(int32_t Value);
  TComDriver &Driver() { return *fDriver; }
  const TComDriver &Driver() const { return *fDriver; }

  // The make's initial sequence; the base has none. Runs each time the link becomes ready.
  virtual void SetInitialState();
  // Sends the make's command routing Route.input to Route.output; the base sends nothing. Waits for nothing:
  // the caller waits the model's settle time.
  virtual void SetInputToOutput(const TMatrixLink &Route);

  TMatrixItem Item() const;
  void WriteObject(const QString &ElementName, platform::XmlNode Node) const;
  // Name, model and identifier are stored; the link settings go through the link's setters, which reopen
  // an open link.
  void ReadObject(const platform::XmlNode &Node);

  // True while the router handles a change of its link's state: its initial sequence may process
  // events, and the show's handler of the event may remove the router.
  bool InOwnEvent() const { return fEventDepth > 0; }

  // After every change of the link's connection state, with this router as Sender.
  std::function<void(TMatrixDevice *Sender)> OnDeviceConnectionChange;

protected:
  // Routers are built only by the router factory of TMatrixMultiDriver: it picks the class from the make
  // of the model. A null LogCommander gives a link without logging.
  explicit TMatrixDevice(TLogCommander *LogCommander = nullptr);
  TMatrixDevice(const QString &Name, TMatrixSupported MType, int32_t Id, TConnectionType ConType,
                const QString &RemoteAddress, int32_t RemotePort, int32_t LocalPort,
                TLogCommander *LogCommander = nullptr);

  // The keep-alive text for the identifier; makes set it through ApplyKeepAlive at the end of construction.
  virtual QByteArray KeepAlive(int32_t Id) const;
  void ApplyKeepAlive();
  void SendBytes(const QByteArray &Bytes);

private:
  friend class TMatrixMultiDriver;

  void OnDriverConnectionChange();
  // Removed from its show inside its own event: freed from the event loop once the event has ended.
  void FreeWhenIdle();
  void ScheduleFree();

  QString fName = QStringLiteral("MatrixDevice");
  TMatrixSupported fMType = Zerand_Ryn;
  int32_t fId = 1;
  std::unique_ptr<TComDriver> fDriver;
  // Given by the show's list that holds the router; unique within it.
  uint64_t fListKey = 0;
  int fEventDepth = 0;
  bool fPendingFree = false;
  bool fFreeScheduled = false;
};
