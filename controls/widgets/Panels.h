// The console's plain surfaces: the panel with a fill bitmap, bevels and caption effects, and the labels,
// glyph labels, group boxes and images placed on it. Each paints itself; none uses a style or a layout.
#pragma once
#include <QPixmap>
#include <QWidget>

#include "controls/widgets/Graphics.h"

// A panel: colour or fill bitmap (or nothing when transparent), a bevel, a centred caption with effects.
class TPanelFill : public QWidget {
  Q_OBJECT
public:
  explicit TPanelFill(QWidget *Parent = nullptr);

  QString Caption() const { return fCaption; }
  void SetCaption(const QString &Value);
  const TFontFX &CaptionFX() const { return fCaptionFX; }
  void SetCaptionFX(const TFontFX &Value);
  const TBevel &Bevel() const { return fBevel; }
  void SetBevel(const TBevel &Value);
  // Drawn at the top left, under the bevel; a null image leaves the colour.
  const QImage &FillBitmap() const { return fFillBitmap; }
  void SetFillBitmap(const QImage &Value);
  bool Transparent() const { return fTransparent; }
  void SetTransparent(bool Value);
  // While set the ring under the bevel is not filled.
  bool TransparentBorder() const { return fTransparentBorder; }
  void SetTransparentBorder(bool Value);
  QColor Color() const { return fColor; }
  void SetColor(const QColor &Value);

  // Copies the panel's look (caption, effects, bevel, fill, transparency, colour, font).
  virtual void Assign(const QObject *Source);

protected:
  void paintEvent(QPaintEvent *) override;

private:
  QString fCaption;
  TFontFX fCaptionFX;
  TBevel fBevel;
  QImage fFillBitmap;
  bool fTransparent = false;
  bool fTransparentBorder = false;
  QColor fColor = QColor(192, 192, 192);
};

// One line of text with caption effects.
class TSimpleLabel : public QWidget {
  Q_OBJECT
public:
  explicit TSimpleLabel(QWidget *Parent = nullptr);
  QString Caption() const { return fCaption; }
  void SetCaption(const QString &Value);
  int Alignment() const { return fAlignment; }
  void SetAlignment(int Flags);
  const TFontFX &Font3D() const { return fFont3D; }
  void SetFont3D(const TFontFX &Value);

protected:
  void paintEvent(QPaintEvent *) override;

private:
  QString fCaption;
  int fAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  TFontFX fFont3D;
};

// A text with a glyph beside it, the glyph taken from list ListIndex of the image list.
class TGlyphLabel : public QWidget {
  Q_OBJECT
public:
  explicit TGlyphLabel(QWidget *Parent = nullptr);
  QString Caption() const { return fCaption; }
  void SetCaption(const QString &Value);
  int Alignment() const { return fAlignment; }
  void SetAlignment(int Flags);
  const TFontFX &Font3D() const { return fFont3D; }
  void SetFont3D(const TFontFX &Value);
  const TBevel &Bevel() const { return fBevel; }
  void SetBevel(const TBevel &Value);
  TImageList *ImageList() const { return fImageList; }
  void SetImageList(TImageList *Value);
  int ListIndex() const { return fListIndex; }
  void SetListIndex(int Value);
  int ImageIndex() const { return fImageIndex; }
  void SetImageIndex(int Value);
  // The glyph drawn: the image list's picture, or nothing.
  QPixmap Glyph() const;

protected:
  void paintEvent(QPaintEvent *) override;

private:
  QString fCaption;
  int fAlignment = Qt::AlignCenter;
  TFontFX fFont3D;
  TBevel fBevel;
  TImageList *fImageList = nullptr;
  int fListIndex = 0;
  int fImageIndex = -1;
};

// A frame with a caption on its top edge; its owner places the children.
class TGroupBox : public QWidget {
  Q_OBJECT
public:
  explicit TGroupBox(QWidget *Parent = nullptr);
  QString Caption() const { return fCaption; }
  void SetCaption(const QString &Value);
  const TFontFX &Font3D() const { return fFont3D; }
  void SetFont3D(const TFontFX &Value);

protected:
  void paintEvent(QPaintEvent *) override;

private:
  QString fCaption;
  TFontFX fFont3D;
};

// A picture: its own, or image ImageIndex of list ListIndex when an image list is set.
class TImage : public QWidget {
  Q_OBJECT
public:
  explicit TImage(QWidget *Parent = nullptr);
  const QPixmap &Picture() const { return fPicture; }
  void SetPicture(const QPixmap &Value);
  TImageList *ImageList() const { return fImageList; }
  void SetImageList(TImageList *Value);
  int ListIndex() const { return fListIndex; }
  void SetListIndex(int Value);
  int ImageIndex() const { return fImageIndex; }
  void SetImageIndex(int Value);
  QPixmap Shown() const;
  // Stretched, the picture fills the space inside the bevel; otherwise it is centred.
  bool Stretch() const { return fStretch; }
  void SetStretch(bool Value);
  const TBevel &Bevel() const { return fBevel; }
  void SetBevel(const TBevel &Value);

protected:
  void paintEvent(QPaintEvent *) override;

private:
  QPixmap fPicture;
  bool fStretch = false;
  TBevel fBevel;
  TImageList *fImageList = nullptr;
  int fListIndex = 0;
  int fImageIndex = -1;
};
