// A slider drawn as a groove and a thumb; the thumb is image 0 of list ThumbListIndex when the image
// list has it. The thumb is dragged where it is drawn.
#pragma once
#include <QImage>
#include <QSlider>

#include "controls/widgets/Graphics.h"

class TTrackBar : public QSlider {
  Q_OBJECT
public:
  explicit TTrackBar(QWidget *Parent = nullptr);

  TImageList *ImageList() const { return fImageList; }
  void SetImageList(TImageList *Value);
  int ThumbListIndex() const { return fThumbListIndex; }
  void SetThumbListIndex(int Value);
  // Drawn over the groove from its start, not tiled; a null image leaves the groove plain.
  const QImage &TrackFill() const { return fTrackFill; }
  void SetTrackFill(const QImage &Value);
  // Where the thumb is drawn for the present value.
  QRect ThumbRect() const;

protected:
  void paintEvent(QPaintEvent *) override;
  void mousePressEvent(QMouseEvent *Event) override;
  void mouseMoveEvent(QMouseEvent *Event) override;
  void mouseReleaseEvent(QMouseEvent *Event) override;

private:
  QSize ThumbSize() const;
  int Span() const;

  TImageList *fImageList = nullptr;
  int fThumbListIndex = 0;
  QImage fTrackFill;
  // While the thumb is held: the touch point's distance from the thumb's start along the track.
  int fGrab = -1;
};
