// A slider drawn as a groove and a thumb; the thumb is image 0 of list ThumbListIndex when the image
// list has it.
#pragma once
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

protected:
  void paintEvent(QPaintEvent *) override;

private:
  TImageList *fImageList = nullptr;
  int fThumbListIndex = 0;
};
