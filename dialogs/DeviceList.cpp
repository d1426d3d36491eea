/*
 * Builds the list dialog and turns its three buttons into calls on the current screen's driver. No
 * driver is kept between calls: it is looked up again in each handler, which gives up when there
 * is none. A row's number is also the device's index in the driver, so UpdateDisplay rebuilds the
 * whole list instead of patching rows. Modify and Add leave the reopening of the links to
 * EditDevice, while Remove does it itself.
 */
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

TListDialogControls MakeListDialogControls(TobForm &Form, const QString &Caption,
                                           const std::array<const char *, 5> &Names,
                                           const std::array<std::function<void()>, 3> &Handlers) {
  Form.IsPopup = true;
  Form.resize(700, 440);
  TListDialogControls c{};
  c.Group = new TGroupBox(Form.Background());
  c.Group->setObjectName(QLatin1String(Names[0]));
  c.Group->SetCaption(Caption);
  c.Group->setGeometry(10, 10, 680, 420);
  const char *const captions[] = {"Add", "Modify", "Remove"};
  std::array<TobButton *, 3> buttons{};
  // Button i takes name i + 1 and handler i; the tops fall at 30, 100 and 170.
  for (int i = 0; i < 3; ++i) {
    auto *b = new TobButton(c.Group);
    b->setObjectName(QLatin1String(Names[size_t(i + 1)]));
    b->SetCaption(QLatin1String(captions[i]));
    b->setGeometry(10, 30 + i * 70, 180, 60);
    // The handler is copied into the closure because the caller passes a temporary array, which is
    // gone before the first click.
    b->OnClickAddon = [Handler = Handlers[size_t(i)]](QObject *) { Handler(); };
    buttons[size_t(i)] = b;
  }
  c.Add = buttons[0];
  c.Modify = buttons[1];
  c.Remove = buttons[2];
  c.List = new TobListBox(c.Group);
  c.List->setObjectName(QLatin1String(Names[4]));
  c.List->SetItemHeight(60);
  c.List->SetVisibleItemsCount(6);
  c.List->setGeometry(200, 30, 470, 370);
  Form.SetEnableEnter(true);
  Form.SetEnableExit(true);
  return c;
}

TDeviceList::TDeviceList(TScreenHost *Host) : TobForm(QStringLiteral("DeviceList"), Host) {
  fControls =
      MakeListDialogControls(*this, QStringLiteral("Devices"), {"gbDevices", "btnAdd", "btnSetup", "btnRemove", "lstDevices"},
                             {[this] { BtnAddClick(); }, [this] { BtnSetupClick(); }, [this] { BtnRemoveClick(); }});
  fControls.List->OnItemIndexChange = [this](QObject *) { LstDevicesItemIndexChange(); };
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
  fControls.List->Clear();
  // The three-argument arg() fills all places in one pass, so a device name that itself contains
  // %1 is shown unchanged.
  for (int i = 0; i < driver->GetNbDevices(); ++i)
    fControls.List->Add(QStringLiteral("%1 - %2 (%3)")
                         .arg(driver->GetDeviceTypeStatus(i), driver->GetDeviceIP(i), driver->GetDeviceName(i)),
                     driver->GetDeviceConnectionStatus(i));
}

void TDeviceList::LstDevicesItemIndexChange() {
  if (IMultiDriver *driver = DialogDriver(*this))
    driver->FilterDeviceByIndex(fControls.List->ItemIndex());
}

// Failing opens a message box, so call this only in answer to a click, not as a silent test.
bool TDeviceList::IsSelectionValid() {
  const int row = fControls.List->ItemIndex();
  if (fControls.List->Count() > 0 && row >= 0 && row < fControls.List->Count())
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
  // Runs on OK, on cancel and when the properties form is not found, because the caller has
  // already closed the links. The driver is fetched after the dialog, not before.
  if (IMultiDriver *driver = DialogDriver(*this))
    driver->SetActivated(true);
}

void TDeviceList::BtnSetupClick() {
  IMultiDriver *driver = DialogDriver(*this);
  if (!driver || !IsSelectionValid())
    return;
  // Only after the selection is checked: a refused click must not leave the links closed.
  driver->SetActivated(false);
  EditDevice(fControls.List->ItemIndex());
}

void TDeviceList::BtnAddClick() {
  TobScreen *screen = DialogCurrentScreen(*this);
  IMultiDriver *driver = screen ? screen->GetIMultiDriver() : nullptr;
  if (!driver)
    return;
  // The lower limit wins: if the driver allows 2 devices in this mode, the third Add is refused
  // although the constant is 4.
  const int limit = std::min(kMaxScreenDevices, int(driver->GetMaxDevices(screen->ScreenMode())));
  if (driver->GetNbDevices() >= limit) {
    DialogMessage(*this,
                  QStringLiteral("Cannot add more %1 device\r\nin %2 Mode.")
                      .arg(VEKSeriesName(screen->sType()), TScreenModeTable::Name(screen->sType(), screen->ScreenMode())),
                  amtWarning);
    return;
  }
  QString address;
  // Asked before anything changes, so a cancelled entry leaves the list and the links untouched.
  if (!DialogNewDeviceAddress(*this, address))
    return;
  driver->SetActivated(false);
  driver->AddDevice();
  const int last = driver->GetNbDevices() - 1;
  driver->SetDeviceIP(last, address);
  // The new row must exist before it can be selected. With two devices already present, the new
  // one has index 2.
  UpdateDisplay();
  fControls.List->SetItemIndex(last);
  EditDevice(last);
}

void TDeviceList::BtnRemoveClick() {
  IMultiDriver *driver = DialogDriver(*this);
  if (!driver || !IsSelectionValid())
    return;
  driver->SetActivated(false);
  driver->RemoveDevice(fControls.List->ItemIndex());
  driver->SetActivated(true);
  UpdateDisplay();
}
