// The video matrix routers of one show: the router factory, the owning list with its selection, the
// connection of all routers together, the status queries of the router dialogs, and Matrices.xml.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "routers/MatrixDevice.h"

class TLogCommander;
class TLogUnit;

class TMatrixMultiDriver {
public:
  // The log unit is "MatrixMultidriver" followed by Suffix; a null LogCommander gives no logging.
  TMatrixMultiDriver(const QString &Suffix, TLogCommander *LogCommander);
  ~TMatrixMultiDriver();
  TMatrixMultiDriver(const TMatrixMultiDriver &) = delete;
  TMatrixMultiDriver &operator=(const TMatrixMultiDriver &) = delete;

  // The list sets no limit of its own; the router dialog allows 16.
  int Count() const { return int(fItems.size()); }
  const QString &FilePathName() const { return fFilePathName; }
  TLogUnit *Logger() const { return fLogger; }

  // False, with the routers left as they were, for a missing file, a file that does not parse, a
  // document element other than "VEK" or one without child elements. Otherwise the list is rebuilt, one
  // router per item, each item read from its own keys.
  bool LoadFromFile(const QString &Path);
  // Writes a temporary file and renames it over Path; false when that fails or Path is empty.
  bool SaveToFile(const QString &Path);

  // None for a position outside the list: a failure here must not escape into the screens and dialogs.
  TMatrixDevice *GetItem(int Index) const;
  // The selected router, or null.
  TMatrixDevice *GetCurrent() const;
  int ItemIndex() const { return fItemIndex; }
  // From -1 (none) to Count() - 1; anything else is ignored.
  void SetItemIndex(int Index);

  bool Activated() const { return fActivated; }
  // Connects or disconnects every router when the value changes.
  void SetActivated(bool Value);
  void ConnectAllDevices();
  void DisconnectAllDevices();

  // The first router with that identifier.
  int GetMatrixIndexById(int32_t Id) const;
  TMatrixDevice *GetMatrixById(int32_t Id) const;

  // Neutral answers for a position outside the list: "", "192.168.0.10", ciClosed, false.
  QString GetMatrixTypeStatus(int Index) const;
  QString GetMatrixIP(int Index) const;
  TConnectionInfo GetMatrixConnectionStatus(int Index) const;
  bool GetMatrixReady(int Index) const;
  // Why the last open of router Index's link failed; empty when it did not, or for a bad position.
  QString GetMatrixOpenError(int Index) const;

  // The router factory: builds the class of the model's make, appends it and selects it. The link is
  // not opened here.
  void AddMatrix(const QString &Name, TMatrixSupported MType, int32_t Id, TConnectionType ConType,
                 const QString &RemoteAddress, int32_t RemotePort, int32_t LocalPort);
  // Closes the router's link and destroys the router (later, when it is inside its own event), then
  // selects none. A bad position only logs.
  void RemoveMatrix(int Index);

  void OnMatrixConnectionChange(TMatrixDevice *Sender);
  // With the router as Sender, whenever a router's connection state changes.
  std::function<void(TMatrixDevice *Sender)> OnMultiDriverConnectionChange;

private:
  bool ValidIndex(int Index) const { return Index >= 0 && Index < Count(); }
  void Log(const QString &Name, const QString &Value);
  // Destroys a router that has left the list, or hands it to the event loop while it is in its own event.
  static void Release(std::unique_ptr<TMatrixDevice> Router);
  void Clear();
  // The list keys of the routers, in list order, and the router of a key (none once it has left the list).
  std::vector<uint64_t> Keys() const;
  TMatrixDevice *ByKey(uint64_t Key) const;
  // Action on the link of every router there is at the start whose state is not Skip.
  void ForEachLink(TConnectionInfo Skip, const std::function<void(TComDriver &)> &Action);
  static std::unique_ptr<TMatrixDevice> CreateRouter(const QString &Name, TMatrixSupported MType, int32_t Id,
                                                     TConnectionType ConType, const QString &RemoteAddress,
                                                     int32_t RemotePort, int32_t LocalPort,
                                                     TLogCommander *LogCommander);

  std::vector<std::unique_ptr<TMatrixDevice>> fItems;
  QString fFilePathName;
  bool fActivated = false;
  int fItemIndex = 0;
  TLogUnit *fLogger = nullptr;
  // Never reused, unlike a position or an address.
  uint64_t fLastKey = 0;
};
