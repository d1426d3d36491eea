// The touch scroll bar of the list box: two arrow images and a thumb from the theme's image list, a
// held arrow repeating every 150 ms, a dragged thumb and jumps on a touch of the background.
#pragma once
#include <optional>

#include "controls/CustomControl.h"
#include "controls/widgets/Buttons.h" // TNotifyEvent
#include "platform/Timer.h"

enum TobScrollBarDirection { asdVertical, asdHorizontal };

// The thumb's offset along a bar of long side L and short side S at Position of 0 .. DeltaWidth.
int ScrollThumbOffset(int L, int S, int DeltaWidth, int Position);
// The position a touch of the background at C along the long side asks for; none when L <= 2 x S.
std::optional<int> ScrollBackgroundPosition(int C, int L, int S, int DeltaWidth);
// The positions a thumb drag of D pixels moves.
int ScrollDragSteps(int D, int L, int S, int DeltaWidth);

class TobScrollBar : public TobCustomControl {
  Q_OBJECT
public:
  explicit TobScrollBar(QWidget *Parent = nullptr);

  TobScrollBarDirection Direction() const { return fDirection; }
  void SetDirection(TobScrollBarDirection Value);
  int DeltaWidth() const { return fDeltaWidth; }
  // Pulls the position back within 0 .. Value, without OnChange.
  void SetDeltaWidth(int Value);
  int Position() const { return fPosition; }
  // Within 0 .. DeltaWidth; OnChange also when the position stays.
  void SetPosition(int Value);
  int IconListIndex() const { return fIconListIndex; }
  void SetIconListIndex(int Value);
  void SetImageList(TImageList *ImageList) override;

  TNotifyEvent OnChange;

  TImage *ImgArrowUpLeft() const { return fArrowUpLeft; }
  TImage *ImgArrowDownRight() const { return fArrowDownRight; }
  TImage *ImgCursor() const { return fCursor; }
  bool FastScrolling() const { return fFastScrolling; }
  platform::Timer &RepeatTimer() { return fRepeatTimer; }

protected:
  void Resize() override { Place(); }
  bool eventFilter(QObject *Watched, QEvent *Event) override;
  void mousePressEvent(QMouseEvent *Event) override;
  void hideEvent(QHideEvent *Event) override;

private:
  void Place();
  int Long() const;
  int Short() const;
  int Along(QPoint P) const;
  int TagOf(const TImage *Arrow) const { return Arrow == fArrowUpLeft ? -1 : 1; }

  TImage *fArrowUpLeft;
  TImage *fArrowDownRight;
  TImage *fCursor;
  TobScrollBarDirection fDirection = asdVertical;
  int fDeltaWidth = 0;
  int fPosition = 0;
  int fIconListIndex = 4;
  TImage *ClickedArrow = nullptr;
  bool fFastScrolling = false;
  int FastScrollingStartX = 0;
  int FastScrollingStartY = 0;
  platform::Timer fRepeatTimer;
};
