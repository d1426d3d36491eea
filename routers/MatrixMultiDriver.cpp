/*
 * Owns a show's routers in a vector and keeps that vector usable while link events call back into
 * the show. A router's event passes through OnMatrixConnectionChange to the show's handler, which
 * may add or remove routers in the middle of a loop; the loop that opens or closes links therefore
 * goes by list key, and a router removed inside its own event is freed later. The selection is a
 * plain position, checked again whenever the current router is asked for. Loading replaces the
 * whole list, but only after the file has passed its checks.
 */
#include "routers/MatrixMultiDriver.h"

#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

#include "links/LogCommander.h"
#include "model/StoredFile.h"
#include "routers/MatrixMakes.h"
#include "routers/PacedMatrix.h"
#include "routers/RynMatrix.h"

namespace {

// Direct children only. Text and comment nodes are left out, so front() in LoadFromFile is the
// first element even when a comment stands before it.
std::vector<platform::XmlNode> ChildElements(const platform::XmlNode &Node) {
  std::vector<platform::XmlNode> elements;
  for (platform::XmlNode child = Node.FirstChild(); child; child = child.NextSibling())
    if (child.IsElement())
      elements.push_back(child);
  return elements;
}

} // namespace

TMatrixMultiDriver::TMatrixMultiDriver(const QString &Suffix, TLogCommander *LogCommander) {
  if (LogCommander)
    fLogger = LogCommander->CreateLogUnit(QStringLiteral("MatrixMultidriver") + Suffix, true);
}

TMatrixMultiDriver::~TMatrixMultiDriver() {
  // The log unit goes first and the pointer is cleared, so a Log call made during Clear does
  // nothing. It is deleted through its commander, which must therefore outlive this object.
  if (fLogger)
    fLogger->GetMyCommander()->DeleteLogUnit(fLogger);
  fLogger = nullptr;
  Clear();
}

void TMatrixMultiDriver::Log(const QString &Name, const QString &Value) {
  if (fLogger)
    fLogger->AddToLog(Name, Value);
}

// Takes ownership by value: a router that is not handed over dies with the parameter. Destroying
// one inside its own event would let that event return into a dead object, so release() gives it
// up and FreeWhenIdle takes charge of it.
void TMatrixMultiDriver::Release(std::unique_ptr<TMatrixDevice> Router) {
  if (!Router)
    return;
  if (Router->InOwnEvent())
    Router.release()->FreeWhenIdle();
  // Otherwise the router and its link go here.
}

void TMatrixMultiDriver::Clear() {
  // The list is emptied before the first router is destroyed, so a call that comes in meanwhile
  // sees Count() 0 and no half-destroyed entries. The selection is left to the caller.
  std::vector<std::unique_ptr<TMatrixDevice>> items;
  items.swap(fItems);
  for (auto &router : items) {
    // The callback captures this object, and a router freed later from the event loop may outlive
    // it.
    router->OnDeviceConnectionChange = nullptr;
    Release(std::move(router));
  }
}

// The class follows from the make, not the model: PureLink_DS_99M_2 and PureLink_DX_4400_Pro both
// give TPurelinkMatrix2. MType indexes MatrixTypes directly, so it must be below
// MatrixSupportedCount, which AddMatrix tests first.
std::unique_ptr<TMatrixDevice> TMatrixMultiDriver::CreateRouter(const QString &Name, TMatrixSupported MType,
                                                                 int32_t Id, TConnectionType ConType,
                                                                 const QString &RemoteAddress,
                                                                 int32_t RemotePort, int32_t LocalPort,
                                                                 TLogCommander *LogCommander) {
// Plain new, because std::make_unique is no friend of the classes and cannot reach their private
// constructors.
#define VEK_MAKE(Class)                                                                                    \
  return std::unique_ptr<TMatrixDevice>(                                                                   \
      new Class(Name, MType, Id, ConType, RemoteAddress, RemotePort, LocalPort, LogCommander))
  switch (MatrixTypes[MType]) {
  case mtRYN: VEK_MAKE(TRynMatrix);
  case mtRYN2: VEK_MAKE(TRyn2Matrix);
  case mtAltinex: VEK_MAKE(TAltinexMatrix);
  case mtAMX: VEK_MAKE(TAMXMatrix);
  case mtBlackMagic: VEK_MAKE(TBlackMagicMatrix);
  case mtExtron: VEK_MAKE(TExtronMatrix);
  case mtFSR: VEK_MAKE(TFSRMatrix);
  case mtGefen: VEK_MAKE(TGefenMatrix);
  case mtIsis: VEK_MAKE(TIsisMatrix);
  case mtKramer: VEK_MAKE(TKramerMatrix);
  case mtLightware: VEK_MAKE(TLightwareMatrix);
  case mtNVision: VEK_MAKE(TNVisionMatrix);
  case mtOpticis: VEK_MAKE(TOpticisMatrix);
  case mtPureLink: VEK_MAKE(TPurelinkMatrix);
  case mtPureLink2: VEK_MAKE(TPurelinkMatrix2);
  case mtPureLink3: VEK_MAKE(TPurelinkMatrix3);
  case mtSierra: VEK_MAKE(TSierraMatrix);
  case mtVLC: VEK_MAKE(TVLCMatrix);
  }
#undef VEK_MAKE
  return nullptr;
}

void TMatrixMultiDriver::AddMatrix(const QString &Name, TMatrixSupported MType, int32_t Id,
                                   TConnectionType ConType, const QString &RemoteAddress, int32_t RemotePort,
                                   int32_t LocalPort) {
  if (int(MType) >= MatrixSupportedCount)
    return;
  Log(QStringLiteral("AddMatrix()"), QStringLiteral("Adding matrix %1 (%2 | %3)")
                                         .arg(Name, MatrixDisplayName(MType), RemoteAddress));
  std::unique_ptr<TMatrixDevice> router =
      CreateRouter(Name, MType, Id, ConType, RemoteAddress, RemotePort, LocalPort,
                   fLogger ? fLogger->GetMyCommander() : nullptr);
  if (!router)
    return;
  // Set only after construction, so nothing the constructor does reaches the show's handler.
  router->OnDeviceConnectionChange = [this](TMatrixDevice *Sender) { OnMatrixConnectionChange(Sender); };
  // The first router gets key 1; 0, the value before listing, therefore matches no listed router.
  router->fListKey = ++fLastKey;
  fItems.push_back(std::move(router));
  SetItemIndex(Count() - 1);
}

void TMatrixMultiDriver::RemoveMatrix(int Index) {
  Log(QStringLiteral("RemoveMatrix()"), QStringLiteral("Removing matrix n°%1").arg(Index));
  if (!ValidIndex(Index))
    return;
  TMatrixDevice *router = fItems[size_t(Index)].get();
  if (router->Driver().ConnectionInfo() != ciClosed)
    router->Driver().Close();
  // Closing raises the router's event, whose handler may already have changed the list.
  const auto it = std::find_if(fItems.begin(), fItems.end(), [router](const auto &r) { return r.get() == router; });
  // After Close the pointer is only compared, not followed, since the handler may have removed
  // this very router. If it is gone, just the selection is cleared.
  if (it != fItems.end()) {
    std::unique_ptr<TMatrixDevice> removed = std::move(*it);
    fItems.erase(it);
    removed->OnDeviceConnectionChange = nullptr;
    Release(std::move(removed));
  }
  SetItemIndex(-1);
}

void TMatrixMultiDriver::OnMatrixConnectionChange(TMatrixDevice *Sender) {
  if (OnMultiDriverConnectionChange)
    OnMultiDriverConnectionChange(Sender);
}

TMatrixDevice *TMatrixMultiDriver::GetItem(int Index) const {
  return ValidIndex(Index) ? fItems[size_t(Index)].get() : nullptr;
}

TMatrixDevice *TMatrixMultiDriver::GetCurrent() const {
  return ValidIndex(fItemIndex) ? fItems[size_t(fItemIndex)].get() : nullptr;
}

// Count() is an int, so the comparison with -1 stays signed. An ignored position keeps the
// previous selection.
void TMatrixMultiDriver::SetItemIndex(int Index) {
  if (Index >= -1 && Index < Count())
    fItemIndex = Index;
}

void TMatrixMultiDriver::SetActivated(bool Value) {
  if (Value == fActivated)
    return;
  // Stored before the links are touched: a handler that runs meanwhile reads the new value, and a
  // nested call with the same value returns at once.
  fActivated = Value;
  if (Value)
    ConnectAllDevices();
  else
    DisconnectAllDevices();
}

std::vector<uint64_t> TMatrixMultiDriver::Keys() const {
  std::vector<uint64_t> keys;
  keys.reserve(fItems.size());
  for (const auto &router : fItems)
    keys.push_back(router->fListKey);
  return keys;
}

TMatrixDevice *TMatrixMultiDriver::ByKey(uint64_t Key) const {
  for (const auto &router : fItems)
    if (router->fListKey == Key)
      return router.get();
  return nullptr;
}

void TMatrixMultiDriver::ForEachLink(TConnectionInfo Skip, const std::function<void(TComDriver &)> &Action) {
  // Over the routers there were at the start: a handler of a router's event may remove (or add) routers,
  // and a position would then skip the router that moved into it.
  for (uint64_t key : Keys()) {
    // With keys 1, 2 and 3, if the handler for 1 removes 2, ByKey(2) gives null and 3 still gets
    // its turn. Routers added meanwhile are not visited.
    TMatrixDevice *router = ByKey(key);
    if (router && router->Driver().ConnectionInfo() != Skip)
      Action(router->Driver());
  }
}

void TMatrixMultiDriver::ConnectAllDevices() {
  if (!fItems.empty())
    Log(QStringLiteral("ConnectAllDevices()"), QString());
  // Only links already opening are passed over; one in another state, ready included, gets the
  // Open call.
  ForEachLink(ciOpening, [](TComDriver &Link) { Link.Open(); });
}

void TMatrixMultiDriver::DisconnectAllDevices() {
  if (!fItems.empty())
    Log(QStringLiteral("DisconnectAllDevices()"), QString());
  ForEachLink(ciClosing, [](TComDriver &Link) { Link.Close(); });
}

// Identifiers need not be unique, as AddMatrix accepts duplicates: with two routers of identifier
// 1 at positions 0 and 2, the answer is 0.
int TMatrixMultiDriver::GetMatrixIndexById(int32_t Id) const {
  for (int i = 0; i < Count(); ++i)
    if (fItems[size_t(i)]->Id() == Id)
      return i;
  return -1;
}

TMatrixDevice *TMatrixMultiDriver::GetMatrixById(int32_t Id) const {
  const int index = GetMatrixIndexById(Id);
  return index >= 0 ? fItems[size_t(index)].get() : nullptr;
}

QString TMatrixMultiDriver::GetMatrixTypeStatus(int Index) const {
  return ValidIndex(Index) ? MatrixDisplayName(fItems[size_t(Index)]->MType()) : QString();
}

QString TMatrixMultiDriver::GetMatrixIP(int Index) const {
  return ValidIndex(Index) ? fItems[size_t(Index)]->Driver().IPRemoteAddress() : QStringLiteral("192.168.0.10");
}

TConnectionInfo TMatrixMultiDriver::GetMatrixConnectionStatus(int Index) const {
  return ValidIndex(Index) ? fItems[size_t(Index)]->Driver().ConnectionInfo() : ciClosed;
}

bool TMatrixMultiDriver::GetMatrixReady(int Index) const {
  return ValidIndex(Index) && fItems[size_t(Index)]->Driver().ConnectionInfo() == ciReady;
}

QString TMatrixMultiDriver::GetMatrixOpenError(int Index) const {
  return ValidIndex(Index) ? fItems[size_t(Index)]->Driver().OpenError() : QString();
}

bool TMatrixMultiDriver::LoadFromFile(const QString &Path) {
  if (Path.isEmpty() || !QFileInfo(Path).isFile())
    return false;
  // Everything is checked before the list is touched. A damaged file is set aside and what could be
  // read of it loads and becomes the file at once.
  platform::XmlDocument doc;
  const platform::TXmlFileLoad read = VEKLoadStoredFile(doc, Path, "VEK");
  if (read == platform::xflMissing)
    return false;
  // Comes before the checks of the content, so the file is written even when the load then returns
  // false.
  if (read == platform::xflDamaged)
    VEKWriteFreshFile(doc, Path);
  const platform::XmlNode root = doc.DocumentElement();
  if (root.IsNull() || root.Name() != QLatin1String("VEK"))
    return false;
  std::vector<platform::XmlNode> items = ChildElements(root);
  if (items.empty())
    return false;
  // SaveToFile puts the items under Devices, but items directly under VEK are read too. An intact
  // file with an empty Devices element passes and leaves an empty list, while a VEK element
  // without children was refused above.
  if (items.front().Name() == QLatin1String("Devices"))
    items = ChildElements(items.front());
  // Nothing read before a damage keeps the routers there are.
  if (items.empty() && read != platform::xflLoaded)
    return false;

  fFilePathName = Path;
  Clear();
  // An empty list selects none; each router added selects itself.
  fItemIndex = -1;
  for (const platform::XmlNode &node : items) {
    const TMatrixItem item = ReadMatrixItem(node);
    AddMatrix(item.Name, item.MType, item.Id, item.ConType, item.RemoteAddress, item.RemotePort,
              item.LocalPort);
  }
  // A damaged file gives false even when its readable items have just replaced the list, so false
  // alone does not mean that the old routers are still there.
  return read == platform::xflLoaded;
}

bool TMatrixMultiDriver::SaveToFile(const QString &Path) {
  if (Path.isEmpty())
    return false;
  // The path is remembered even if the write below fails.
  fFilePathName = Path;
  platform::XmlDocument doc;
  platform::XmlNode devices = doc.CreateDocumentElement(QStringLiteral("VEK")).AppendChild(QStringLiteral("Devices"));
  // Items are named by position, Item0, Item1 and so on. Loading goes by order and does not look
  // at these names; list keys are given anew.
  for (int i = 0; i < Count(); ++i)
    fItems[size_t(i)]->WriteObject(QStringLiteral("Item%1").arg(i), devices);
  return doc.SaveToFile(Path);
}
