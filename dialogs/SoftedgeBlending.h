// The "Blending" and "Patterns" pages of the soft-edge dialog: the luminance curve each switcher fades
// its picture out along in the overlap, one of four sets at a time, edited with four coders or by
// dragging its two control points; and the test pattern on every switcher's outputs.
#pragma once
#include <QImage>

#include "dialogs/SoftedgeRules.h"
#include "dialogs/SoftedgeSettings.h"

class TobButton;
class TobCheckBox;
class TobComboBox2;
class TPanelFill;

// The drawing the curve is shown and dragged on; its owner paints it and handles its mouse.
class TCurvesPaintBox : public QWidget {
  Q_OBJECT
public:
  explicit TCurvesPaintBox(QWidget *Parent) : QWidget(Parent) {}
  std::function<void(QPainter &Painter)> OnPaint;
  std::function<void(QPoint Pos)> OnMouseDown, OnMouseMove, OnMouseUp;

protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *Event) override;
  void mouseMoveEvent(QMouseEvent *Event) override;
  void mouseReleaseEvent(QMouseEvent *Event) override;
};

class TSoftedgeBlending : public TLiveSettingsFrame {
  Q_OBJECT
public:
  // The page is built for one cubic segment.
  static constexpr int PointCount = 2;

  explicit TSoftedgeBlending(QWidget *Parent);

  void Retrieve() override;
  void ApplyEnableCurve();
  void ApplyDevicesCurrentCurve();
  void ApplyDefaultCurve();
  void ApplyDeviceSelection();
  void ApplyPoint(int Point, bool Luma);
  void ApplyPoint1X() { ApplyPoint(0, false); }
  void ApplyPoint1Y() { ApplyPoint(0, true); }
  void ApplyPoint2X() { ApplyPoint(1, false); }
  void ApplyPoint2Y() { ApplyPoint(1, true); }
  void RdoSelectCurveChange();
  void RetrieveEnableCurve();
  void RetrieveDevices();
  void RetrieveDevicesCurrentCurve();
  void RetrieveCurrentDeviceCurrentCurve();
  void pbCurvesMouseDown(QPoint Pos);
  void pbCurvesMouseMove(QPoint Pos);
  void pbCurvesMouseUp(QPoint Pos);
  // The drawing as pbCurves shows it.
  const QImage &Bitmap();

  TPoint GetOldCurvePoint(int Device, int Point) const;
  TPoint GetCurrentCurvePoint(int Device, int Point) const;
  void SetCurrentCurvePoint(int Device, int Point, TPoint Value);
  void SetCurrentPointIndex(int Index);

  TobCheckBox *chkEnable;
  TobRadioGroup *RdoSelectCurve;
  TobButton *BtnResetCurve;
  TobComboBox2 *cbSelectDevice;
  TPanelFill *panCurves;
  TCurvesPaintBox *pbCurves;
  TobTunerCoder2 *coder1X, *coder1Y, *coder2X, *coder2Y;
  int fCurrentDeviceIndex = 0;
  int fCurrentCurveIndex = 0;
  int fCurrentPointIndex = 0;
  int fMousePointIndex = -1;

private:
  using TCurves = std::vector<std::array<TPoint, PointCount>>;
  // A switcher of the screen is shown and its family has the page's two control points.
  bool DeviceValid();
  bool Filtered() const;
  TobTunerCoder2 *Coder(int Point, bool Luma) const;
  void DrawBitmap();
  void DrawCurve(QPainter &Painter, const TCurves &Curves, const QPen &Pen) const;

  TBlendingCurveGeometry fGeometry;
  TCurves fOldCurvesPoints;
  TCurves fCurrentCurvesPoints;
  bool fCurveValid = true;
  QImage fBitmap;
};

class TSoftedgePattern : public TLiveSettingsFrame {
  Q_OBJECT
public:
  explicit TSoftedgePattern(QWidget *Parent);

  void Retrieve() override { RetrievePattern(); }
  void ApplyPattern();
  void RetrievePattern();

  TobRadioGroup *RdoPatterns;
};
