#include "dialogs/DeviceList.h"

#include <algorithm>

#include "controls/ListBox.h"
#include "core/CoreVars.h"
#include "dialogs/ConfigBase.h"
#include "dialogs/DeviceProperties.h"
#include "dialogs/ScreenModeTable.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "shell/ScreenHost.h"

namespace {

constexpr int kMaxScreenDevices = 4;

} // namespace

TDeviceList::TDeviceList(TScreenHost *Host) : TobForm(QStringLiteral("DeviceList"), Host) {
  IsPopup = true;
  resize(700, 440);
  fGbDevices = new TGroupBox(Background());
  fGbDevices->setObjectName(QStringLiteral("gbDevices"));
  fGbDevices->SetCaption(QStringLiteral("Devices"));
  fGbDevices->setGeometry(10, 10, 680, 420);
  const auto button = [this](const char *Name, const char *Caption, int Y) {
    auto *b = new TobButton(fGbDevices);
    b->setObjectName(QLatin1String(Name));
    b->SetCaption(QLatin1String(Caption));
    b->setGeometry(10, Y, 180, 60);
    return b;
  };
  fBtnAdd = button("btnAdd", "Add", 30);
  fBtnSetup = button("btnSetup", "Modify", 100);
  fBtnRemove = button("btnRemove", "Remove", 170);
  fLstDevices = new TobListBox(fGbDevices);
  fLstDevices->setObjectName(QStringLiteral("lstDevices"));
  fLstDevices->SetItemHeight(60);
  fLstDevices->SetVisibleItemsCount(6);
  fLstDevices->setGeometry(200, 30, 470, 370);
  fBtnAdd->OnClickAddon = [this](QObject *) { BtnAddClick(); };
  fBtnSetup->OnClickAddon = [this](QObject *) { BtnSetupClick(); };
  fBtnRemove->OnClickAddon = [this](QObject *) { BtnRemoveClick(); };
  fLstDevices->OnItemIndexChange = [this](QObject *) { LstDevicesItemIndexChange(); };
  SetEnableEnter(true);
  SetEnableExit(true);
}

void TDeviceList::FormShow() {
  TobForm::FormShow();
  if (!DialogCurrentScreen(*this))
    return;
  SetConfigDialogLights(*this, true);
  UpdateDisplay();
}

void TDeviceList::FormHide() {
  TobForm::FormHide();
  SetConfigDialogLights(*this, false);
}

void TDeviceList::UpdateDisplay() {
  IMultiDriver *driver = DialogDriver(*this);
  if (!driver)
    return;
  fLstDevices->Clear();
  for (int i = 0; i < driver->GetNbDevices(); ++i)
    fLstDevices->Add(QStringLiteral("%1 - %2 (%3)")
                         .arg(driver->GetDeviceTypeStatus(i), driver->GetDeviceIP(i), driver->GetDeviceName(i)),
                     driver->GetDeviceConnectionStatus(i));
  if (fLstDevices->ItemIndex() >= fLstDevices->Count())
    fLstDevices->SetItemIndex(fLstDevices->Count() - 1);
}

void TDeviceList::LstDevicesItemIndexChange() {
  if (IMultiDriver *driver = DialogDriver(*this))
    driver->FilterDeviceByIndex(fLstDevices->ItemIndex());
}

bool TDeviceList::IsSelectionValid() {
  const int row = fLstDevices->ItemIndex();
  if (fLstDevices->Count() > 0 && row >= 0 && row < fLstDevices->Count())
    return true;
  DialogMessage(*this, QStringLiteral("Please select a device."), amtWarning);
  return false;
}

void TDeviceList::EditDevice(int Row) {
  if (auto *properties =
          qobject_cast<TDeviceProperties *>(Host() ? Host()->FindForm(QStringLiteral("DeviceProperties")) : nullptr)) {
    properties->SetDeviceIndex(Row);
    if (ShowSubDialog(properties) == mrOk)
      UpdateDisplay();
  }
  if (IMultiDriver *driver = DialogDriver(*this))
    driver->SetActivated(true);
}

void TDeviceList::BtnSetupClick() {
  IMultiDriver *driver = DialogDriver(*this);
  if (!driver || !IsSelectionValid())
    return;
  driver->SetActivated(false);
  EditDevice(fLstDevices->ItemIndex());
}

void TDeviceList::BtnAddClick() {
  TobScreen *screen = DialogCurrentScreen(*this);
  IMultiDriver *driver = screen ? screen->GetIMultiDriver() : nullptr;
  if (!driver)
    return;
  const int limit = std::min(kMaxScreenDevices, int(driver->GetMaxDevices(screen->ScreenMode())));
  if (driver->GetNbDevices() >= limit) {
    DialogMessage(*this,
                  QStringLiteral("Cannot add more %1 device\r\nin %2 Mode.")
                      .arg(VEKSeriesName(screen->sType()), TScreenModeTable::Name(screen->sType(), screen->ScreenMode())),
                  amtWarning);
    return;
  }
  QString address;
  if (CoreVars())
    CoreVars()->GetNewDeviceIPAddress(address);
  // Every last number of the address base is taken: a device without an address would clash.
  if (address.isEmpty()) {
    DialogMessage(*this, QStringLiteral("No free network address."), amtWarning);
    return;
  }
  driver->SetActivated(false);
  driver->AddDevice();
  const int last = driver->GetNbDevices() - 1;
  driver->SetDeviceIP(last, address);
  UpdateDisplay();
  fLstDevices->SetItemIndex(last);
  EditDevice(last);
}

void TDeviceList::BtnRemoveClick() {
  IMultiDriver *driver = DialogDriver(*this);
  if (!driver || !IsSelectionValid())
    return;
  driver->SetActivated(false);
  driver->RemoveDevice(fLstDevices->ItemIndex());
  driver->SetActivated(true);
  UpdateDisplay();
}
