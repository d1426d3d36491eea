// The patterns of the shared look that the theme hands to every form and frame: the form shadow, the
// background fill, the tiled background image form. The image list, caption effects, bevels and the
// pattern button are the controls' own types.
#pragma once
#include <QColor>
#include <QImage>
#include <QPointer>

class TobForm;
class QWidget;

enum TShadowStyle { hsNone, hsSolid, hsBlur };

struct TFormShadow {
  QColor Color = Qt::black;
  int Depth = 2;
  TShadowStyle Style = hsNone;
  bool Enabled = true;
  bool operator==(const TFormShadow &) const = default;
};

// A background: a solid colour, or a bitmap drawn as it is when one is set.
struct TFillObject {
  QColor Color = QColor(192, 192, 192);
  QImage Bitmap;
  bool operator==(const TFillObject &) const = default;
};

// The tiled background shared by the forms; it sits on the form that was activated last.
class TImageForm {
public:
  QImage Tile;
  QColor TransparentColor = Qt::black;
  void Attach(TobForm *Form);
  TobForm *Attached() const;

private:
  QPointer<QObject> fAttached;
};

// Copies the pattern's look onto Target; the target keeps its own text position beside its glyph.
class TShapeButton;
void AssignButtonLook(const TShapeButton &Source, TShapeButton &Target);

// Gives Panel (a TPanelFill) the fill.
void ApplyFill(QWidget *Panel, const TFillObject &Fill);
