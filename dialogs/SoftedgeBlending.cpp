/*
 * Edits the blending curve of the switchers, a cubic curve with two movable control points, and on
 * a second page chooses their test pattern. The coders and the mouse both change a local copy of
 * the points, which is what gets painted and what is sent to the driver. Loading must size that
 * copy and check the family's point count before a point is shown, edited or drawn, and
 * DeviceValid guards those paths. The device list decides whether an edit reaches one switcher or
 * all of them. Pattern choices skip the local copy and go straight to the driver.
 */
#include "dialogs/SoftedgeBlending.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "controls/ComboBox.h"
#include "controls/TunerCoder.h"
#include "dialogs/NewControls.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"

namespace {

const QColor kHighlight(0, 128, 255);
const QColor kGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);

} // namespace

// The box has no drawing or mouse logic of its own; it passes each event to a handler if one is
// set. Without a handler the event has no effect.
void TCurvesPaintBox::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  if (OnPaint)
    OnPaint(painter);
}

void TCurvesPaintBox::mousePressEvent(QMouseEvent *Event) {
  if (OnMouseDown)
    OnMouseDown(Event->position().toPoint());
}

// Qt reports moves only while a button is held unless mouse tracking is turned on, which suits a
// drag.
void TCurvesPaintBox::mouseMoveEvent(QMouseEvent *Event) {
  if (OnMouseMove)
    OnMouseMove(Event->position().toPoint());
}

void TCurvesPaintBox::mouseReleaseEvent(QMouseEvent *Event) {
  if (OnMouseUp)
    OnMouseUp(Event->position().toPoint());
}

TSoftedgeBlending::TSoftedgeBlending(QWidget *Parent) : TLiveSettingsFrame(QStringLiteral("SoftedgeBlending"), Parent) {
  chkEnable = NewCheck(this, "chkEnable", QStringLiteral("Enable"), {10, 10, 140, 32});
  RdoSelectCurve = NewRadio(this, "RdoSelectCurve", QStringLiteral("Set"),
                            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}, 1,
                            {10, 80, 100, 230});
  BtnResetCurve = NewButton(this, "BtnResetCurve", QStringLiteral("Reset"), {10, 320, 70, 60});
  cbSelectDevice = NewCombo(this, "cbSelectDevice", QStringLiteral("Select"), {120, 6, 307, 66});
  panCurves = new TPanelFill(this);
  panCurves->setObjectName(QStringLiteral("panCurves"));
  panCurves->setGeometry(120, 80, 307, 307);
  pbCurves = new TCurvesPaintBox(panCurves);
  pbCurves->setObjectName(QStringLiteral("pbCurves"));
  pbCurves->setGeometry(0, 0, 307, 307);
  coder1X = NewCoder(this, "coder1X", QStringLiteral("p1-Blend"), {436, 6, 156, 90}, 0, -50, 255, 0, false);
  coder1Y = NewCoder(this, "coder1Y", QStringLiteral("p1-Luma"), {436, 104, 156, 90}, 1, 0, 305, 0, false);
  coder2X = NewCoder(this, "coder2X", QStringLiteral("p2-Blend"), {436, 202, 156, 90}, 2, -50, 255, 0, false);
  coder2Y = NewCoder(this, "coder2Y", QStringLiteral("p2-Luma"), {436, 300, 156, 90}, 3, 0, 305, 0, false);
  // Taken after the box has its size, since the same geometry serves for drawing the points and
  // for finding them under the mouse.
  fGeometry.W = pbCurves->width();
  fGeometry.H = pbCurves->height();
  // Selected before the change handler is attached, so building the page cannot run
  // RdoSelectCurveChange, which sends points to the switchers.
  RdoSelectCurve->SetItemIndex(0);
  // Straight to the handler: the curve switch is not logged.
  chkEnable->OnClick = [this](QObject *) { ApplyEnableCurve(); };
  RdoSelectCurve->OnChangeAddon = [this](QObject *, int) { RdoSelectCurveChange(); };
  BtnResetCurve->OnClickAddon = [this](QObject *) { ApplyDefaultCurve(); };
  cbSelectDevice->OnItemIndexChange = [this](QObject *) { ApplyDeviceSelection(); };
  coder1X->OnUserChange = [this](QObject *) { ApplyPoint1X(); };
  coder1Y->OnUserChange = [this](QObject *) { ApplyPoint1Y(); };
  coder2X->OnUserChange = [this](QObject *) { ApplyPoint2X(); };
  coder2Y->OnUserChange = [this](QObject *) { ApplyPoint2Y(); };
  pbCurves->OnPaint = [this](QPainter &Painter) { Painter.drawImage(0, 0, Bitmap()); };
  pbCurves->OnMouseDown = [this](QPoint Pos) { pbCurvesMouseDown(Pos); };
  pbCurves->OnMouseMove = [this](QPoint Pos) { pbCurvesMouseMove(Pos); };
  pbCurves->OnMouseUp = [this](QPoint Pos) { pbCurvesMouseUp(Pos); };
}

TobTunerCoder2 *TSoftedgeBlending::Coder(int Point, bool Luma) const {
  return Point == 0 ? (Luma ? coder1Y : coder1X) : (Luma ? coder2Y : coder2X);
}

// The index is checked against the driver and against the local copy, because the copy keeps the
// size it had at the last load while the number of devices may have changed since. Code that
// indexes the copy directly relies on this check.
bool TSoftedgeBlending::DeviceValid() {
  IMultiDriver *d = Driver();
  return d && fCurveValid && fCurrentDeviceIndex >= 0 && fCurrentDeviceIndex < d->GetNbDevices() &&
         size_t(fCurrentDeviceIndex) < fCurrentCurvesPoints.size();
}

// Row 0 stands for all devices and row n for device n - 1, so only a row above 0 narrows a send to
// one switcher.
bool TSoftedgeBlending::Filtered() const { return cbSelectDevice->GetItemIndex() > 0; }

// An index out of range gives the point (0, 0) instead of reading outside the arrays.
TPoint TSoftedgeBlending::GetOldCurvePoint(int Device, int Point) const {
  if (Device < 0 || size_t(Device) >= fOldCurvesPoints.size() || Point < 0 || Point >= PointCount)
    return {};
  return fOldCurvesPoints[size_t(Device)][size_t(Point)];
}

TPoint TSoftedgeBlending::GetCurrentCurvePoint(int Device, int Point) const {
  if (Device < 0 || size_t(Device) >= fCurrentCurvesPoints.size() || Point < 0 || Point >= PointCount)
    return {};
  return fCurrentCurvesPoints[size_t(Device)][size_t(Point)];
}

// Changes the local copy only; sending is up to the caller. A repaint is requested just for the
// device on display, since the others are not drawn.
void TSoftedgeBlending::SetCurrentCurvePoint(int Device, int Point, TPoint Value) {
  if (Device < 0 || size_t(Device) >= fCurrentCurvesPoints.size() || Point < 0 || Point >= PointCount)
    return;
  fCurrentCurvesPoints[size_t(Device)][size_t(Point)] = Value;
  if (Device == fCurrentDeviceIndex)
    pbCurves->update();
}

void TSoftedgeBlending::SetCurrentPointIndex(int Index) {
  if (Index == fCurrentPointIndex)
    return;
  fCurrentPointIndex = Index;
  pbCurves->update();
}

// The order matters: RetrieveDevicesCurrentCurve sizes the arrays and sets fCurveValid, and
// without that the last step finds no valid device and leaves the coders as they were.
void TSoftedgeBlending::Retrieve() {
  // The screen's own setting shows even where no driver is built for its family.
  RetrieveEnableCurve();
  IMultiDriver *d = Driver();
  if (!d)
    return;
  d->FilterDeviceByIndex(fCurrentDeviceIndex);
  RetrieveDevices();
  RetrieveDevicesCurrentCurve();
  RetrieveCurrentDeviceCurrentCurve();
}

void TSoftedgeBlending::RetrieveEnableCurve() {
  if (TobScreen *screen = Screen())
    chkEnable->setChecked(screen->SoftedgeBlending());
}

void TSoftedgeBlending::RetrieveDevices() {
  IMultiDriver *d = Driver();
  if (!d)
    return;
  // The row is read before the list is cleared, and no selection at all counts as row 0. A row
  // that the rebuilt list no longer has is not restored: with rows 0 to 2, a remembered 3 is
  // dropped.
  const int row = std::max(cbSelectDevice->GetItemIndex(), 0);
  cbSelectDevice->SetDropped(false);
  cbSelectDevice->Clear();
  cbSelectDevice->Add(QStringLiteral("All Devices"));
  AddDeviceRows(*cbSelectDevice, *d);
  if (row < cbSelectDevice->GetCount())
    cbSelectDevice->SetItemIndex(row);
  cbSelectDevice->setVisible(d->GetNbDevices() > 1);
}

void TSoftedgeBlending::RetrieveDevicesCurrentCurve() {
  IMultiDriver *d = Driver();
  if (!d)
    return;
  // A family with another number of control points has no curve this page can draw or send.
  fCurveValid = d->GetMaxSEBCurveCV() == PointCount;
  // A negative device count is taken as none, since converting it to size_t would ask for a huge
  // array.
  const int devices = std::max(d->GetNbDevices(), 0);
  fCurrentCurvesPoints.assign(size_t(devices), {});
  fOldCurvesPoints.assign(size_t(devices), {});
  // Both copies start out equal. Edits then change only the current one, and the old one stays as
  // the dashed curve to compare with. For an unsuitable family the points stay at their defaults
  // and are not drawn.
  if (fCurveValid)
    for (int device = 0; device < devices; ++device)
      for (int i = 0; i < PointCount; ++i)
        fCurrentCurvesPoints[size_t(device)][size_t(i)] = fOldCurvesPoints[size_t(device)][size_t(i)] =
            d->GetDeviceSoftEdgeCurveCV(device, fCurrentCurveIndex, i);
  pbCurves->update();
}

// Reads the shown device again from the driver, which matters after a change of curve set or
// device, when the local copy may hold other points. The coders are filled last, from the
// refreshed copy.
void TSoftedgeBlending::RetrieveCurrentDeviceCurrentCurve() {
  if (!DeviceValid())
    return;
  IMultiDriver *d = Driver();
  for (int i = 0; i < PointCount; ++i)
    SetCurrentCurvePoint(fCurrentDeviceIndex, i, d->GetDeviceSoftEdgeCurveCV(fCurrentDeviceIndex, fCurrentCurveIndex, i));
  for (int i = 0; i < PointCount; ++i) {
    const TPoint p = GetCurrentCurvePoint(fCurrentDeviceIndex, i);
    Coder(i, false)->SetValue(p.x());
    Coder(i, true)->SetValue(p.y());
  }
}

// The driver takes whole points, so the coordinate that was not turned comes from the local copy.
// With a point at (100, 200) and its luma coder at 210, the point stored and sent is (100, 210).
void TSoftedgeBlending::ApplyPoint(int Point, bool Luma) {
  if (!DeviceValid())
    return;
  IMultiDriver *d = Driver();
  TPoint p = GetCurrentCurvePoint(fCurrentDeviceIndex, Point);
  (Luma ? p.ry() : p.rx()) = Coder(Point, Luma)->Value();
  SetCurrentCurvePoint(fCurrentDeviceIndex, Point, p);
  const bool filtered = Filtered();
  // A take may have left another switcher selected since this one was chosen.
  if (filtered)
    d->FilterDeviceByIndex(cbSelectDevice->GetItemIndex() - 1);
  // Without a filter the point goes to all switchers, although only the shown device's local copy
  // was changed; the others are read again from the driver when they are selected.
  d->SetDevicesSoftEdgeCurveCV(filtered, fCurrentCurveIndex, Point, p);
}

// The setting is kept on the screen as well as sent, and goes to all switchers whatever the device
// list shows.
void TSoftedgeBlending::ApplyEnableCurve() {
  TobScreen *screen = Screen();
  if (!screen)
    return;
  screen->SetSoftedgeBlending(chkEnable->isChecked());
  screen->Devices().SetDevicesSoftEdgeEnableCurves(false, chkEnable->isChecked());
}

// The new set's points are loaded before they are applied. The other way round, the coders would
// still hold the previous set's values and write them over the new set. Applying them also sends
// the newly chosen set out.
void TSoftedgeBlending::RdoSelectCurveChange() {
  fCurrentCurveIndex = RdoSelectCurve->ItemIndex();
  RetrieveCurrentDeviceCurrentCurve();
  ApplyPoint1X();
  ApplyPoint1Y();
  ApplyPoint2X();
  ApplyPoint2Y();
}

// Asking the driver with -1 for both device and curve gives the default points. Setting the coders
// does not send them, so each coordinate is applied afterwards, to the selected curve set and to
// the devices chosen in the list.
void TSoftedgeBlending::ApplyDefaultCurve() {
  IMultiDriver *d = Driver();
  if (!d)
    return;
  for (int i = 0; i < PointCount; ++i) {
    const TPoint p = d->GetDeviceSoftEdgeCurveCV(-1, -1, i);
    Coder(i, false)->SetValue(p.x());
    Coder(i, true)->SetValue(p.y());
  }
  ApplyPoint1X();
  ApplyPoint1Y();
  ApplyPoint2X();
  ApplyPoint2Y();
}

void TSoftedgeBlending::ApplyDevicesCurrentCurve() {
  if (!DeviceValid())
    return;
  IMultiDriver *d = Driver();
  for (int i = 0; i < PointCount; ++i)
    d->SetDevicesSoftEdgeCurveCV(false, fCurrentCurveIndex, i, GetCurrentCurvePoint(fCurrentDeviceIndex, i));
}

// Choosing all devices is an action, not just a view: fCurrentDeviceIndex stays, and that device's
// curve is copied to every switcher. After row 2, for instance, row 0 spreads the curve of device
// 1. With no row selected, the shown device is only read again.
void TSoftedgeBlending::ApplyDeviceSelection() {
  IMultiDriver *d = Driver();
  if (!d)
    return;
  const int row = cbSelectDevice->GetItemIndex();
  if (row > 0) {
    fCurrentDeviceIndex = row - 1;
    d->FilterDeviceByIndex(row - 1);
  } else if (row == 0) {
    ApplyDevicesCurrentCurve();
  }
  RetrieveCurrentDeviceCurrentCurve();
  pbCurves->update();
}

void TSoftedgeBlending::pbCurvesMouseDown(QPoint Pos) {
  // Cleared first, so that a press beside both points cannot go on moving the one from an earlier
  // drag.
  fMousePointIndex = -1;
  if (!DeviceValid())
    return;
  const auto &points = fCurrentCurvesPoints[size_t(fCurrentDeviceIndex)];
  const int hit = fGeometry.HitPoint({points.begin(), points.end()}, Pos);
  if (hit < 0)
    return;
  fMousePointIndex = hit;
  SetCurrentPointIndex(hit);
}

// The drag updates the local copy and the coders but sends nothing; the switchers follow when the
// button is released. Validity is checked on each move, as the devices may change during a drag.
void TSoftedgeBlending::pbCurvesMouseMove(QPoint Pos) {
  if (fMousePointIndex < 0 || !DeviceValid())
    return;
  const TPoint p = fGeometry.DragPoint(Pos);
  SetCurrentCurvePoint(fCurrentDeviceIndex, fMousePointIndex, p);
  Coder(fMousePointIndex, false)->SetValue(p.x());
  Coder(fMousePointIndex, true)->SetValue(p.y());
}

void TSoftedgeBlending::pbCurvesMouseUp(QPoint) {
  if (fMousePointIndex >= 0 && DeviceValid()) {
    // The blend coders stop at 255, for example, so a point dragged to 270 is stored and sent as
    // 255.
    const int point = fMousePointIndex != 0 ? 1 : 0;
    // The clamped coders become the point first, so that no send carries a coordinate beyond them.
    SetCurrentCurvePoint(fCurrentDeviceIndex, point, {Coder(point, false)->Value(), Coder(point, true)->Value()});
    // Both coordinates are already in the local copy, so the first send carries the final position
    // too.
    ApplyPoint(point, false);
    ApplyPoint(point, true);
  }
  // Ends the drag even when nothing could be sent.
  fMousePointIndex = -1;
}

// Draws afresh on each call, so the image always matches the current points. The reference is to a
// member that the next call replaces.
const QImage &TSoftedgeBlending::Bitmap() {
  DrawBitmap();
  return fBitmap;
}

// The ends of the curve are fixed by the geometry, and the two points pull it as Bézier control
// points without having to lie on it. The device index is not checked here, so DeviceValid must
// have passed before.
void TSoftedgeBlending::DrawCurve(QPainter &Painter, const TCurves &Curves, const QPen &Pen) const {
  const auto &points = Curves[size_t(fCurrentDeviceIndex)];
  QPainterPath path(fGeometry.Start());
  path.cubicTo(fGeometry.ToPixel(points[0]), fGeometry.ToPixel(points[1]), fGeometry.End());
  Painter.setPen(Pen);
  Painter.setBrush(Qt::NoBrush);
  Painter.drawPath(path);
}

void TSoftedgeBlending::DrawBitmap() {
  const int w = fGeometry.W, h = fGeometry.H;
  fBitmap = QImage(w, h, QImage::Format_RGB32);
  fBitmap.fill(Qt::white);
  QPainter p(&fBitmap);
  QFont font = p.font();
  font.setPointSize(10);
  p.setFont(font);
  // Background, then the frame, its words and the plot area.
  p.setPen(kGrey);
  p.setBrush(kGrey);
  // An outlined rectangle covers one pixel more than its width, hence the - 1: at 307 pixels the
  // width of 306 reaches from pixel 0 to 306.
  p.drawRect(0, 0, w - 1, h - 1);
  p.setPen(Qt::black);
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, w - 1, h - 1);
  const std::pair<QPoint, const char *> words[] = {{{50, 32}, "start"}, {{160, 32}, "Blend"}, {{280, 32}, "end"},
                                                   {{20, 50}, "max"},   {{13, 172}, "Luma"},  {{25, 285}, "min"}};
  for (const auto &[at, text] : words)
    p.drawText(QRect(at, QSize(60, 18)), Qt::AlignLeft | Qt::AlignTop, QLatin1String(text));
  p.setBrush(kSilver);
  // The plot starts at 50 to leave room for the words. At 307 pixels its width is 256, so its
  // right edge falls on pixel 306, on the frame.
  p.drawRect(50, 50, w - 51, h - 51);
  // Without a valid device the empty plot is still a complete picture.
  if (!DeviceValid())
    return;
  p.setRenderHint(QPainter::Antialiasing);
  // The old curve goes first, so the current one covers it wherever they coincide, and dashes show
  // only where something has changed.
  DrawCurve(p, fOldCurvesPoints, QPen(Qt::black, 1, Qt::DashLine));
  DrawCurve(p, fCurrentCurvesPoints, QPen(kHighlight, 1, Qt::SolidLine));
  font.setBold(true);
  p.setFont(font);
  for (int i = 0; i < PointCount; ++i) {
    const QPoint c = fGeometry.ToPixel(fCurrentCurvesPoints[size_t(fCurrentDeviceIndex)][size_t(i)]);
    const QColor pen = i == fCurrentPointIndex ? kHighlight : kGrey;
    p.setPen(pen);
    p.setBrush(kSilver);
    // The ring and the disc are both centred on the point, 20 and 10 pixels out, and the point
    // drawn last lies on top when they overlap.
    p.drawEllipse(QRect(c.x() - 20, c.y() - 20, 40, 40));
    p.setBrush(pen);
    p.drawEllipse(QRect(c.x() - 10, c.y() - 10, 20, 20));
    p.setPen(Qt::white);
    p.drawText(QRect(c.x() - 10, c.y() - 10, 20, 20), Qt::AlignCenter, QString::number(i + 1));
  }
}

// --- Patterns page

TSoftedgePattern::TSoftedgePattern(QWidget *Parent) : TLiveSettingsFrame(QStringLiteral("SoftedgePattern"), Parent) {
  // The row number itself is the pattern number given to the driver, so the order of these names
  // must match the driver's numbering: "Grid" is sent as 5.
  RdoPatterns = NewRadio(this, "RdoPatterns", QStringLiteral("Pattern type"),
                         {QStringLiteral("None"), QStringLiteral("V. Grey Scale"), QStringLiteral("H. Grey Scale"),
                          QStringLiteral("V. Color Bar"), QStringLiteral("H. Color Bar"), QStringLiteral("Grid"),
                          QStringLiteral("SMPTE"), QStringLiteral("Burst"), QStringLiteral("Centering"),
                          QStringLiteral("Covering")},
                         2, {10, 10, 576, 330});
  RdoPatterns->OnChangeAddon = [this](QObject *, int) { ApplyPattern(); };
}

// Only the first output is read; ApplyPattern gives both outputs the same pattern where the second
// is used.
void TSoftedgePattern::RetrievePattern() {
  if (IMultiDriver *d = Driver())
    RdoPatterns->SetItemIndex(d->GetDevicesPatternOnOutput(false, 0));
}

// With no pattern selected nothing is sent. The second output gets the pattern only in asmSEB
// mode.
void TSoftedgePattern::ApplyPattern() {
  TobScreen *screen = Screen();
  if (!screen || RdoPatterns->ItemIndex() < 0)
    return;
  IMultiDriver *d = &screen->Devices();
  d->SetDevicesPatternOnOutput(false, 0, RdoPatterns->ItemIndex());
  if (screen->ScreenMode() == asmSEB)
    d->SetDevicesPatternOnOutput(false, 1, RdoPatterns->ItemIndex());
}
