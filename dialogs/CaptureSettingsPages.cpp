/*
 * Holds what the capture pages share, then the source page and the capture page. The shared part
 * keeps the joystick deflection and turns it into a move between limits, and a page re-reads
 * itself each time it is displayed. The source page keeps its area in its own fields and pushes it
 * to the live layer on the switchers, while the capture page leaves the logo box in the driver and
 * reads it back from there. On both, the joystick takes effect in the timer update, in the mode
 * chosen by the position and size keys.
 */
#include "dialogs/CaptureSettingsPages.h"

#include <QLabel>
#include <QPainter>

#include "controls/ComboBox.h"
#include "controls/TunerCoder.h"
#include "core/CoreVars.h"
#include "dialogs/NewControls.h"
#include "dialogs/OfferedRows.h"
#include "links/KeyboardDriverHard.h"
#include "links/MultiDriver.h"
#include "model/Element.h"
#include "model/Preset.h"
#include "model/Screen.h"

namespace {

QLabel *NewLabel(QWidget *Parent, const char *Name, QRect Geometry) {
  auto *label = new QLabel(Parent);
  label->setObjectName(QLatin1String(Name));
  label->setGeometry(Geometry);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// The "Pos/Size" box of both pages: the two labels and the "Default" button.
struct TPosSizeBox {
  TGroupBox *Group;
  QLabel *Position;
  QLabel *Size;
  TobButton *Default;
};

TPosSizeBox NewPosSizeBox(QWidget *Parent, QRect Geometry) {
  TPosSizeBox box;
  box.Group = new TGroupBox(Parent);
  box.Group->setObjectName(QStringLiteral("gbPosSize"));
  box.Group->SetCaption(QStringLiteral("Pos/Size"));
  box.Group->setGeometry(Geometry);
  box.Position = NewLabel(box.Group, "lblPosition", {10, 24, 260, 36});
  box.Size = NewLabel(box.Group, "lblSize", {10, 64, 260, 36});
  box.Default = NewButton(box.Group, "btnDefaultPosSize", QStringLiteral("Default"), {290, 30, 220, 60});
  return box;
}

QString PositionText(TPoint P) { return QStringLiteral("(%1, %2) px").arg(P.x()).arg(P.y()); }
QString SizeText(TPoint P) { return QStringLiteral("%1 x %2 px").arg(P.x()).arg(P.y()); }

} // namespace

// --- What the pages share

TCapturePage::TCapturePage(const QString &Name, QWidget *Parent) : TLiveSettingsFrame(Name, Parent) { resize(540, 350); }

// The base call comes first, so that Displayed holds when Retrieve sets the key lights. There is
// no test for a change: displaying a page that is already shown re-reads it, and the dialog's
// UpdateCtrls relies on this to refresh it.
void TCapturePage::SetDisplayed(bool Value) {
  TLiveSettingsFrame::SetDisplayed(Value);
  if (Value)
    Retrieve();
}

void TCapturePage::UpdateJoystick(int Axis, int Value) {
  if (Axis == ajaX)
    fJoystick.DeltaVector.X = Value;
  else if (Axis == ajaY)
    fJoystick.DeltaVector.Y = Value;
  else if (Axis == ajaZ)
    fJoystick.DeltaVector.Z = Value;
}

bool TCapturePage::ReadJoystick() {
  // Deflections left from an earlier showing would move the box by themselves.
  fJoystick.Refresh(CoreVars() ? CoreVars()->Keyboard() : nullptr);
  return fJoystick.DeltaVector.X != 0 || fJoystick.DeltaVector.Y != 0;
}

// Uses the deflection that ReadJoystick has refreshed, so call that first. The axes are handled
// apart, each with its own limits, and nothing is stored: the caller keeps the result.
TPoint TCapturePage::Moved(TPoint Value, TPoint Min, TPoint Max) const {
  return {fJoystick.TransformOnAxis(ajaX, Min.x(), Max.x(), 1, Value.x()),
          fJoystick.TransformOnAxis(ajaY, Min.y(), Max.y(), 1, Value.y())};
}

// Off, steady or blinking. For the position and size keys, steady marks the joystick mode in force
// and blinking the one that can be chosen. The dialog ignores a key whose light is off.
void TCapturePage::SetKeyLight(int Key, bool Steady, bool Lit) {
  if (TKeyboardDriverHard *keyboard = CoreVars() ? CoreVars()->Keyboard() : nullptr)
    keyboard->SetKeyLight(TKeyboardKey(Key), !Lit ? keylights::Off : Steady ? keylights::Both : keylights::GreenBlink,
                          false);
}

// --- Source page

TCaptureSettingsSource::TCaptureSettingsSource(QWidget *Parent)
    : TCapturePage(QStringLiteral("CaptureSettingsSource"), Parent) {
  btnSwitchExtended = NewButton(this, "btnSwitchExtended", QStringLiteral("Switch Extended"), {10, 10, 250, 60});
  const TPosSizeBox box = NewPosSizeBox(this, {10, 80, 520, 110});
  gbPosSize = box.Group;
  lblPosition = box.Position;
  lblSize = box.Size;
  btnDefaultPosSize = box.Default;
  btnSwitchExtended->OnClickAddon = [this](QObject *) { SetExtended(!fExtended); };
  btnDefaultPosSize->OnClickAddon = [this](QObject *) { ApplyDefaultPosSize(); };
}

// Changes the fields alone and sends nothing; ApplyDefaultPosSize adds the Apply. The starting
// area is extended and covers the whole wall, or has no size without a screen.
void TCaptureSettingsSource::Reset() {
  fExtended = true;
  fPosition = {};
  fSize = {};
  if (TobScreen *screen = Screen())
    fSize = screen->GetDisplaySize(0);
}

void TCaptureSettingsSource::Retrieve() {
  RetrievePosSize();
  UpdateCtrls();
}

void TCaptureSettingsSource::Apply() {
  ApplyPosition();
  ApplySize();
}

TCaptureArea TCaptureSettingsSource::Area() {
  TCaptureArea area;
  area.Extended = fExtended;
  area.Position = fPosition;
  area.Size = fSize;
  if (TobScreen *screen = Screen()) {
    area.DeviceSize = screen->GetDisplayDeviceSize(0);
    area.WallSize = screen->GetDisplaySize(0);
    area.SoftedgeType = screen->SoftedgeType();
    area.Covering = screen->SoftedgeCovering();
  }
  return area;
}

void TCaptureSettingsSource::RetrievePosSize() {
  if (!Screen()) {
    lblPosition->clear();
    lblSize->clear();
    return;
  }
  lblPosition->setText(PositionText(fPosition));
  // The label gives the size on one switcher, not on the wall. With a wall of 3840 x 1080 and
  // pictures of 1920 x 1080, an area of 1920 x 1080 reads 960 x 1080 when not extended and 1920 x
  // 1080 when extended.
  lblSize->setText(SizeText(CaptureDeviceSize(Area()).value_or(TPoint())));
}

void TCaptureSettingsSource::UpdateCtrls() {
  TobScreen *screen = Screen();
  btnSwitchExtended->setVisible(screen && screen->GetNbDevices() > 1);
  UpdateCoders();
}

void TCaptureSettingsSource::UpdateCoders() {
  if (!Displayed())
    return;
  SetKeyLight(kkSettingsPos, fJoystickMode == cssjmPosition, true);
  SetKeyLight(kkSettingsSize, fJoystickMode == cssjmSize, true);
  for (int k = kkSettingsSet1; k <= kkSettingsSet4; ++k)
    SetKeyLight(k, false, false);
}

void TCaptureSettingsSource::UpdateJoystickMode(int Key) {
  if (Key == kkSettingsPos)
    SetJoystickMode(cssjmPosition);
  else if (Key == kkSettingsSize)
    SetJoystickMode(cssjmSize);
  else
    return;
  UpdateCoders();
}

void TCaptureSettingsSource::SetExtended(bool Value) {
  fExtended = Value;
  Apply();
}

void TCaptureSettingsSource::SetPosition(TPoint Value) {
  fPosition = Value;
  ApplyPosition();
}

void TCaptureSettingsSource::SetSize(TPoint Value) {
  fSize = Value;
  ApplySize();
}

// Sends the position or the size to the switchers that have the live layer. Each switcher can need
// its own value, since CaptureSwitcherArea works from its placement in the row, so the driver is
// addressed one device at a time.
void TCaptureSettingsSource::ApplyArea(bool Size) {
  TobScreen *screen = Screen();
  // isEnabledTo looks at this page's own enabled state, which the dialog sets in UpdateCtrls, and
  // ignores a disabled window above it.
  if (!screen || !isEnabledTo(parentWidget()))
    return;
  IMultiDriver &d = screen->Devices();
  const TCaptureArea area = Area();
  for (int32_t i = 0, n = d.GetNbDevices(); i < n; ++i) {
    const std::optional<TPoint> q = CaptureSwitcherArea(area, Size, d.GetDevicePlacement(i));
    if (!q)
      continue;
    // Both stages get the area, so the current and the next preset agree on it.
    for (TVEKPresetType stage : {aptCurrent, aptNext}) {
      TobPreset *preset = screen->GetPreset(stage);
      const TobElement *live = preset ? preset->BackgroundLiveList()->GetItem(0) : nullptr;
      if (!live)
        continue;
      const int32_t layer = d.GetDevicePresetElementLayer(i, stage, astLive, live->Id());
      if (layer < 0)
        continue;
      // Picks the device for the setters below. They are called with true because of this filter;
      // calls meant for all devices pass false.
      d.FilterDeviceByIndex(i);
      if (Size)
        d.SetDevicesPresetLayerSize(true, stage, layer, *q);
      else
        d.SetDevicesPresetLayerPosition(true, stage, layer, *q);
    }
  }
}

void TCaptureSettingsSource::ApplyDefaultPosSize() {
  Reset();
  Apply();
}

void TCaptureSettingsSource::OnExternalTimerUpdate() {
  TobScreen *screen = Screen();
  if (!Displayed() || !isEnabledTo(parentWidget()) || !screen)
    return;
  const bool moved = ReadJoystick();
  // The labels are refreshed on each tick, even with the joystick at rest, so a Reset made by the
  // dialog shows up without a further call.
  RetrievePosSize();
  if (!moved)
    return;
  const TPoint wall = screen->GetDisplaySize(0);
  // The area may leave the wall on each side until it is just outside: with a size of 800 x 600 on
  // a 3840 x 1080 wall, x runs from -800 to 3840 and y from -600 to 1080. The size goes from 0 to
  // twice the wall, 7680 x 2160 here.
  if (fJoystickMode == cssjmPosition)
    SetPosition(Moved(fPosition, -fSize, wall));
  else if (fJoystickMode == cssjmSize)
    SetSize(Moved(fSize, {}, wall * 2));
}

// --- Capture page

TCaptureSettingsCapture::TCaptureSettingsCapture(QWidget *Parent)
    : TCapturePage(QStringLiteral("CaptureSettingsCapture"), Parent) {
  cbMemorySlot = NewCombo(this, "cbMemorySlot", QStringLiteral("Memory Slot"), {10, 6, 250, 66});
  cbSelectDevice = NewCombo(this, "cbSelectDevice", QStringLiteral("Select"), {280, 6, 250, 66});
  const TPosSizeBox box = NewPosSizeBox(this, {10, 80, 520, 110});
  gbPosSize = box.Group;
  lblPosition = box.Position;
  lblSize = box.Size;
  btnDefaultPosSize = box.Default;
  coderDuration = NewCoder(this, "coderDuration", QStringLiteral("Duration"), {10, 196, 520, 76}, 3, 0, 100, 10, false);
  // The coder counts tenths of a second: its value 10 is 1 s, and the range 0 .. 100 is 0 to 10 s.
  // ApplyDuration sends the undivided value.
  coderDuration->SetDisplayFactor(0.1);
  coderDuration->SetDisplayUnit(QStringLiteral("s"));
  coderDuration->SetValue(10);
  btnStore = NewButton(this, "btnStore", QStringLiteral("Store"), {10, 282, 250, 60});
  LblFrameCount = NewLabel(this, "LblFrameCount", {280, 282, 250, 60});
  LblFrameCount->setText(QStringLiteral("Frames(0)"));
  cbMemorySlot->OnItemIndexChange = [this](QObject *) { UpdateCtrls(); };
  coderDuration->OnUserChange = [this](QObject *) { ApplyDuration(); };
  btnDefaultPosSize->OnClickAddon = [this](QObject *) { ApplyDefaultPosSize(); };
}

void TCaptureSettingsCapture::Retrieve() {
  RetrieveDevices();
  RetrieveMemorySlots();
  RetrievePosSize();
  RetrieveDuration();
  RetrieveJoystickMode();
  UpdateCtrls();
}

void TCaptureSettingsCapture::RetrieveDevices() {
  // Rebuilding clears the list, so the chosen row is carried over and cut to the new length: row 3
  // becomes 2 when two devices remain.
  const int row = std::max(cbSelectDevice->GetItemIndex(), 0);
  cbSelectDevice->Clear();
  cbSelectDevice->Add(QStringLiteral("All Devices"));
  if (IMultiDriver *d = Driver())
    AddDeviceRows(*cbSelectDevice, *d);
  cbSelectDevice->SetItemIndex(std::min(row, cbSelectDevice->GetCount() - 1));
}

// Rebuilds the slot list for the record type; logos and animations share the same slots. For
// apmNormal the count stays 0, the list is empty and UpdateCtrls turns Store off.
void TCaptureSettingsCapture::RetrieveMemorySlots() {
  const int row = std::max(cbMemorySlot->GetItemIndex(), 0);
  cbMemorySlot->Clear();
  TobScreen *screen = Screen();
  if (!screen)
    return;
  IMultiDriver &d = screen->Devices();
  const int32_t mode = screen->ScreenMode();
  int32_t count = 0;
  std::function<bool(int32_t)> used;
  switch (fRecordType) {
  case apmSaveLogo:
  case apmSaveLogoAnim:
    count = d.GetMaxLogos(mode);
    used = [&d](int32_t k) { return d.GetLogoValid(k); };
    break;
  case apmSaveFrame:
    count = d.GetMaxFrames(mode);
    used = [&d](int32_t k) { return d.GetFrameValid(k); };
    break;
  case apmSaveMaskFrame:
    count = d.GetMaxFrameMasks(mode);
    used = [&d](int32_t k) { return d.GetFrameMaskValid(k); };
    break;
  case apmNormal:
    break;
  }
  const QStringList rows = MemorySlotRows(count, used);
  std::vector<bool> offered;
  for (int k = 0; k < rows.size(); ++k) {
    cbMemorySlot->Add(rows[k]);
    offered.push_back(fRecordType != apmSaveLogoAnim || d.CheckDevicesLogoAnimValid(false, k));
  }
  ShowOfferedRows(*cbMemorySlot, offered);
  // The earlier row is cut to the new count: row 5 becomes 3 when there are 4 slots. UpdateCtrls
  // takes -1 as no slot.
  cbMemorySlot->SetItemIndex(SettledRow(offered, std::min(row, int(rows.size()) - 1), -1));
}

void TCaptureSettingsCapture::RetrievePosSize() {
  IMultiDriver *d = Driver();
  if (!d || !LogoType()) {
    lblPosition->clear();
    lblSize->clear();
    return;
  }
  lblPosition->setText(PositionText(d->GetDevicesCaptureLogoPosition(false)));
  lblSize->setText(SizeText(d->GetDevicesCaptureLogoSize(false)));
}

void TCaptureSettingsCapture::RetrieveDuration() {
  if (IMultiDriver *d = Driver())
    coderDuration->SetValue(d->GetDevicesCaptureTime(false));
}

void TCaptureSettingsCapture::ApplyDuration() {
  if (IMultiDriver *d = Driver())
    d->SetDevicesCaptureTime(false, coderDuration->Value());
}

void TCaptureSettingsCapture::RetrieveFrameCount() {
  if (IMultiDriver *d = Driver())
    LblFrameCount->setText(QStringLiteral("Frames(~%1)").arg(d->GetDevicesCaptureFrameCount(false)));
}

// Frames have no box to move, so their mode is forced to cscjmNone whichever key was pressed.
void TCaptureSettingsCapture::SetJoystickMode(TCaptureSettingsCaptureJoystickMode Mode) {
  fJoystickMode = LogoType() ? Mode : cscjmNone;
  UpdateCoders();
}

void TCaptureSettingsCapture::UpdateJoystickMode(int Key) {
  if (Key == kkSettingsPos)
    SetJoystickMode(cscjmPosition);
  else if (Key == kkSettingsSize)
    SetJoystickMode(cscjmSize);
}

void TCaptureSettingsCapture::UpdateCtrls() {
  cbMemorySlot->SetDropped(false);
  cbSelectDevice->SetDropped(false);
  TobScreen *screen = Screen();
  cbSelectDevice->setVisible(screen && LogoType() && screen->GetNbDevices() > 1);
  cbMemorySlot->setVisible(screen);
  btnStore->setVisible(screen);
  coderDuration->setVisible(screen && fRecordType == apmSaveLogoAnim);
  LblFrameCount->setVisible(screen && fRecordType == apmSaveLogoAnim);
  gbPosSize->setVisible(screen && LogoType());
  // Slots are numbered from 1: without a slot there is nothing to store into.
  const bool slot = cbMemorySlot->GetItemIndex() >= 0;
  btnStore->forceEnabled = slot;
  btnStore->setEnabled(slot);
  UpdateCoders();
}

void TCaptureSettingsCapture::UpdateCoders() {
  if (!Displayed())
    return;
  const bool logo = LogoType();
  // For frames both lights are off, and the dialog then drops these keys before they reach the
  // page.
  SetKeyLight(kkSettingsPos, fJoystickMode == cscjmPosition, logo);
  SetKeyLight(kkSettingsSize, fJoystickMode == cscjmSize, logo);
  for (int k = kkSettingsSet1; k <= kkSettingsSet3; ++k)
    SetKeyLight(k, false, false);
  SetKeyLight(kkSettingsSet4, false, !coderDuration->isHidden());
}

void TCaptureSettingsCapture::ApplyDefaultPosSize() {
  TobScreen *screen = Screen();
  if (!screen)
    return;
  const TCaptureLogoBox box = CaptureDefaultLogoBox(screen->GetDisplayDeviceSize(0));
  IMultiDriver &d = screen->Devices();
  // The labels aren't touched here; the next timer update reads the new box back from the driver.
  d.SetDevicesCaptureLogoPosition(false, box.Position);
  d.SetDevicesCaptureLogoSize(false, box.Size);
}

void TCaptureSettingsCapture::OnExternalTimerUpdate() {
  TobScreen *screen = Screen();
  if (!Displayed() || !screen || !LogoType())
    return;
  const bool moved = ReadJoystick();
  RetrievePosSize();
  if (!moved)
    return;
  IMultiDriver &d = screen->Devices();
  const TPoint limit = screen->GetDisplayDeviceSize(0);
  // The page keeps no copy of the box: the driver's own value is read, moved and written back,
  // with (0, 0) and one switcher's picture as limits. In mode cscjmNone nothing is sent.
  if (fJoystickMode == cscjmPosition)
    d.SetDevicesCaptureLogoPosition(false, Moved(d.GetDevicesCaptureLogoPosition(false), {}, limit));
  else if (fJoystickMode == cscjmSize)
    d.SetDevicesCaptureLogoSize(false, Moved(d.GetDevicesCaptureLogoSize(false), {}, limit));
}
