// The console's touch buttons: the shape button with its state colours and groups, the check box, and
// the radio and check groups. Each paints itself; clicks reach the owner through std::function events.
#pragma once
#include <functional>
#include <vector>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

#include "controls/widgets/Graphics.h"

using TNotifyEvent = std::function<void(QObject *Sender)>;

enum TShapeStyle { shRectangle, shRoundRect, shEllipse, sh3D };
enum TButtonMode { bmNormal, bmFlat };
// Where a button's text stands beside its glyph.
enum TTextPosition { tpRight, tpLeft, tpAbove, tpBelow };

// The five colours of a shape button's states.
struct TButtonColors {
  QColor Disabled = QColor(128, 128, 128);
  QColor Down = QColor(96, 96, 96);
  QColor MouseOver = QColor(160, 160, 160);
  QColor OptionSet = QColor(0, 128, 255);
  QColor Up = QColor(64, 64, 64);
  bool operator==(const TButtonColors &) const = default;
};

struct TButtonShape {
  TBevel Bevel = LineBevel(bvRaised);
  QColor Brush = QColor(64, 64, 64);
  int CornerRadius = 8;
  bool Shadow = false;
  QColor ShadowColor = Qt::black;
  int ShadowDepth = 2;
  bool Outline = true;
  QColor OutlineColor = Qt::black;
  bool Fill = true;
  TShapeStyle Style = shRectangle;
  bool Transparent = false;
  // A face neither down, pressed nor disabled shaded from Brush at the top left to GradientTo at the bottom
  // right in GradientSteps bands; the other states keep their colours.
  bool Gradient = false;
  QColor GradientTo = Qt::black;
  int GradientSteps = 48;
  bool operator==(const TButtonShape &) const = default;
};

struct TButtonLayout {
  TTextPosition TextPosition = tpRight;
  int Spacing = 4;
  bool operator==(const TButtonLayout &) const = default;
};

// What a theme's button gives every other button.
struct TButtonLook {
  TButtonLayout Layout;
  bool Transparent = false;
  bool MouseOverEffect = true;
  TButtonMode Mode = bmNormal;
  TButtonColors Colors;
  TButtonShape Shape;
  bool operator==(const TButtonLook &) const = default;
};

// A button drawn as a shape in the colour of its state. Buttons of one parent with the same group
// index other than 0 are pressed one at a time; AllowAllUp lets the pressed one be clicked up again.
class TShapeButton : public QAbstractButton {
  Q_OBJECT
public:
  explicit TShapeButton(QWidget *Parent = nullptr);

  using TMouseEvent = std::function<void(TShapeButton *Sender, Qt::MouseButton Button, QPoint Pos)>;

  QString Caption() const { return text(); }
  void SetCaption(const QString &Value) { setText(Value); }
  const QPixmap &Glyph() const { return fGlyph; }
  void SetGlyph(const QPixmap &Value);
  int GroupIndex() const { return fGroupIndex; }
  void SetGroupIndex(int Value) { fGroupIndex = Value; }
  bool AllowAllUp() const { return fAllowAllUp; }
  void SetAllowAllUp(bool Value) { fAllowAllUp = Value; }
  // The option-set state of a grouped button; pressing one releases the others of its group.
  bool Pressed() const { return fPressed; }
  void SetPressed(bool Value);

  const TButtonLook &Look() const { return fLook; }
  void SetLook(const TButtonLook &Value);
  // Takes Theme's look but keeps its own text position.
  void AssignLook(const TButtonLook &Theme);

  // The colour the face is drawn in now.
  QColor StateColor() const;

  // Raised for each click; an owner may replace it.
  TNotifyEvent OnClick;
  // Raised for every press and release of a mouse button, the point in the button's coordinates.
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;

protected:
  // The text drawn on the face: the caption.
  virtual QString ShownText() const { return text(); }
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *Event) override;
  void mouseReleaseEvent(QMouseEvent *Event) override;
  bool event(QEvent *Event) override;

private:
  void Clicked();

  QPixmap fGlyph;
  int fGroupIndex = 0;
  bool fAllowAllUp = false;
  bool fPressed = false;
  TButtonLook fLook;
  // A lifted finger leaves the pointer over the button: no mouse-over colour until it moves from there.
  bool fHoverHeld = false;
  QPointF fReleasedAt;
};

// A check box with a glyph from the image list: image 0 unchecked, 1 checked, of list GlyphListIndex.
class TPlatformCheckBox : public QAbstractButton {
  Q_OBJECT
public:
  explicit TPlatformCheckBox(QWidget *Parent = nullptr);

  QString Caption() const { return text(); }
  void SetCaption(const QString &Value) { setText(Value); }
  TImageList *ImageList() const { return fImageList; }
  void SetImageList(TImageList *Value);
  int GlyphListIndex() const { return fGlyphListIndex; }
  void SetGlyphListIndex(int Value);
  bool GlyphTransparent() const { return fGlyphTransparent; }
  void SetGlyphTransparent(bool Value, const QColor &TransparentColor);
  QColor GlyphTransparentColor() const { return fTransparentColor; }
  bool FocusFrame() const { return fFocusFrame; }
  void SetFocusFrame(bool Value) { fFocusFrame = Value; }
  bool Transparent() const { return fTransparent; }
  void SetTransparent(bool Value);
  const TFontFX &Font3D() const { return fFont3D; }
  void SetFont3D(const TFontFX &Value);

  // Raised after each click, with the state after it.
  TNotifyEvent OnClick;

protected:
  void paintEvent(QPaintEvent *) override;

private:
  TImageList *fImageList = nullptr;
  int fGlyphListIndex = 0;
  bool fGlyphTransparent = false;
  QColor fTransparentColor = Qt::white;
  bool fFocusFrame = true;
  bool fTransparent = false;
  TFontFX fFont3D;
};

// The round or square items of the groups.
class TGroupItem : public QAbstractButton {
  Q_OBJECT
public:
  TGroupItem(bool Round, QWidget *Parent);
  TImageList *GlyphList = nullptr;
  int GlyphListIndex = 0;
  TFontFX Font3D;

protected:
  void paintEvent(QPaintEvent *) override;

private:
  bool fRound;
};

// Shared parts of the radio and check groups: caption, items laid out in columns, glyphs and fonts.
class TItemGroup : public QWidget {
  Q_OBJECT
public:
  TItemGroup(bool Round, QWidget *Parent);

  QString Caption() const { return fCaption; }
  void SetCaption(const QString &Value);
  QStringList Items() const { return fItems; }
  void SetItems(const QStringList &Value);
  int Columns() const { return fColumns; }
  void SetColumns(int Value);
  const TBevel &Bevel() const { return fBevel; }
  void SetBevel(const TBevel &Value);
  TImageList *GlyphImageList() const { return fGlyphList; }
  void SetGlyphImageList(TImageList *Value);
  int GlyphListIndex() const { return fGlyphListIndex; }
  void SetGlyphListIndex(int Value);
  QColor GlyphTransparentColor() const { return fTransparentColor; }
  void SetGlyphTransparentColor(const QColor &Value) { fTransparentColor = Value; }
  const TFontFX &CaptionFont3D() const { return fCaptionFont3D; }
  void SetCaptionFont3D(const TFontFX &Value);
  const TFontFX &ButtonFont3D() const { return fButtonFont3D; }
  void SetButtonFont3D(const TFontFX &Value);
  bool FocusFrame() const { return fFocusFrame; }
  void SetFocusFrame(bool Value) { fFocusFrame = Value; }
  bool Transparent() const { return fTransparent; }
  void SetTransparent(bool Value);
  // The item buttons, in item order.
  TGroupItem *Item(int Index) const;

protected:
  void paintEvent(QPaintEvent *) override;
  void resizeEvent(QResizeEvent *) override;
  virtual void ItemsRebuilt() {}
  QButtonGroup &Group() { return fGroup; }

private:
  void PlaceItems();

  bool fRound;
  QString fCaption;
  QStringList fItems;
  int fColumns = 1;
  TBevel fBevel;
  TImageList *fGlyphList = nullptr;
  int fGlyphListIndex = 0;
  QColor fTransparentColor = Qt::white;
  TFontFX fCaptionFont3D;
  TFontFX fButtonFont3D;
  bool fFocusFrame = true;
  bool fTransparent = false;
  std::vector<TGroupItem *> fButtons;
  QButtonGroup fGroup;
};

// One item of several selected. A click that selects another item raises OnChange; a click on the
// selected item and a change by program raise nothing.
class TPlatformRadioGroup : public TItemGroup {
  Q_OBJECT
public:
  explicit TPlatformRadioGroup(QWidget *Parent = nullptr);

  int ItemIndex() const { return fItemIndex; }
  // -1 selects none; out of range is ignored.
  void SetItemIndex(int Value);

  std::function<void(QObject *Sender, int ButtonIndex)> OnChange;

protected:
  void ItemsRebuilt() override;

private:
  int fItemIndex = -1;
};

// Several items each checked or not; every click raises OnChange with the item's index.
class TCheckGroup : public TItemGroup {
  Q_OBJECT
public:
  explicit TCheckGroup(QWidget *Parent = nullptr);

  bool Checked(int Index) const;
  void SetChecked(int Index, bool Value);

  std::function<void(QObject *Sender, int ButtonIndex)> OnChange;
};
