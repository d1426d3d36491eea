#include "tests/peers/ScriptedFamilyDriver.h"

#include "platform/XmlDocument.h"

using platform::XmlDocument;
using platform::XmlNode;

const TScriptedDevice *TScriptedFamilyDriver::Device(int32_t Index) const {
  return Index >= 0 && size_t(Index) < fDevices.size() ? &fDevices[size_t(Index)] : nullptr;
}

bool TScriptedFamilyDriver::SaveToFile(const QString &FileName) {
  TRecordingMultiDriver::SaveToFile(FileName);
  XmlDocument doc;
  XmlNode list = doc.CreateDocumentElement("VEK").AppendChild("Devices");
  for (size_t i = 0; i < fDevices.size(); ++i) {
    XmlNode item = list.AppendChild(QStringLiteral("Item%1").arg(i));
    item.SetChildText("Name", fDevices[i].Name);
    item.SetChildText("IP", fDevices[i].Address);
    item.SetChildText("Placement", QString::number(fDevices[i].Placement));
  }
  return doc.SaveToFile(FileName);
}

bool TScriptedFamilyDriver::LoadFromFile(const QString &FileName) {
  TRecordingMultiDriver::LoadFromFile(FileName);
  XmlDocument doc;
  if (!doc.LoadFromFile(FileName) || doc.DocumentElement().Name() != "VEK")
    return false;
  const XmlNode list = doc.DocumentElement().Child("Devices");
  if (!list)
    return false;
  std::vector<TScriptedDevice> devices;
  for (int i = 0;; ++i) {
    const XmlNode item = list.Child(QStringLiteral("Item%1").arg(i));
    if (!item)
      break;
    TScriptedDevice d;
    item.ChildText("Name", d.Name);
    item.ChildText("IP", d.Address);
    QString placement;
    if (item.ChildText("Placement", placement))
      d.Placement = placement.toInt();
    devices.push_back(d);
  }
  fDevices = std::move(devices);
  return true;
}

void TScriptedFamilyDriver::AddDevice() {
  TRecordingMultiDriver::AddDevice();
  const int32_t n = int32_t(fDevices.size());
  fDevices.push_back({QStringLiteral("Device %1").arg(n + 1), QStringLiteral("127.0.0.1"), n});
}

void TScriptedFamilyDriver::RemoveDevice(int32_t Index) {
  TRecordingMultiDriver::RemoveDevice(Index);
  if (Device(Index) && !KeepDevicesOnRemove)
    fDevices.erase(fDevices.begin() + Index);
}

int32_t TScriptedFamilyDriver::GetNbDevices() {
  TRecordingMultiDriver::GetNbDevices();
  return int32_t(fDevices.size());
}

QString TScriptedFamilyDriver::GetDeviceName(int32_t Index) {
  TRecordingMultiDriver::GetDeviceName(Index);
  const TScriptedDevice *d = Device(Index);
  return d ? d->Name : QString();
}

QString TScriptedFamilyDriver::GetDeviceIP(int32_t Index) {
  TRecordingMultiDriver::GetDeviceIP(Index);
  const TScriptedDevice *d = Device(Index);
  return d ? d->Address : QString();
}

int32_t TScriptedFamilyDriver::GetDevicePlacement(int32_t Index) {
  TRecordingMultiDriver::GetDevicePlacement(Index);
  const TScriptedDevice *d = Device(Index);
  return d ? d->Placement : 0;
}

TScriptedFamilyRegistration::TScriptedFamilyRegistration(int32_t ScreenType) : fScreenType(ScreenType) {
  TMultiDriverFactory::Instance().Register(
      ScreenType, [this](const QString &Name, TLogCommander *LogCommander) -> std::unique_ptr<TFamilyMultiDriver> {
        auto driver = std::make_unique<TScriptedFamilyDriver>(Name, LogCommander);
        if (OnCreate)
          OnCreate(*driver);
        fCreated.push_back(driver.get());
        return driver;
      });
}

TScriptedFamilyRegistration::~TScriptedFamilyRegistration() {
  TMultiDriverFactory::Instance().Register(fScreenType, {});
}
