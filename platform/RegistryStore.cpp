#include "platform/RegistryStore.h"

#include "platform/IniFile.h"

namespace platform {

QString ReadRegistryValue(const QString &StoreFile, const QString &Key, const QString &Name) {
  IniFile store;
  if (!store.Load(StoreFile))
    return QString();
  return store.ReadString(Key, Name, QString());
}

} // namespace platform
