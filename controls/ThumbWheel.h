// The thumb wheel: a strip of items scrolled with a finger like a wheel seen edge-on. The focus item is
// highlighted and, when the items do not all fit, kept in the middle, the strip wrapping around when
// Loop is on. A drag moves the focus item by item; a tap picks the item under the finger.
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include <QImage>

#include "controls/CustomControl.h"
#include "controls/widgets/Buttons.h" // TNotifyEvent
#include "links/IntegerList.h"

class TobThumbWheelItem {
public:
  explicit TobThumbWheelItem(const QString &Caption) : caption(Caption) {}
  QString caption;
  int iconIndex = -1;
  bool visible = true;
};

// The wheel's items in order, and which of them are visible.
class TobThumbWheelList {
public:
  void Add(const QString &Caption);
  void Clear();
  int Count() const { return int(fItems.size()); }
  // None outside 0 .. Count - 1.
  TobThumbWheelItem *GetItem(int Index) const;
  int GetVisibleCount() const { return fVisible.Count(); }
  // Indexes of the visible items, ascending.
  const TIntegerList &VisibleList() const { return fVisible; }

  int ItemIndex = -1;

private:
  void RebuildVisible();

  std::vector<std::unique_ptr<TobThumbWheelItem>> fItems;
  TIntegerList fVisible{false, false};
};

enum TThumbWheelDirection { twdVertical, twdHorizontal };

// The visible item Offset visible items from Index (-1 or an item that is not visible counts as position
// -1); Index itself when nothing is visible.
int NextVisibleIndex(const TIntegerList &Visible, int Index, int Offset, bool Loop);
// Where the control's window starts on a strip longer than it, centred on the focus slot.
int ThumbWheelWindowStart(int FocusStart, int ItemSize, int ControlSize);
// One copy from the strip to the face along the axis.
struct TThumbWheelPiece {
  int Source = 0;
  int Dest = 0;
  int Length = 0;
  bool operator==(const TThumbWheelPiece &) const = default;
};
// What of the strip the face shows: centred when it fits, else the window from WindowStart, in two
// pieces where a looping window wraps around the strip's ends.
std::vector<TThumbWheelPiece> ThumbWheelPieces(int WindowStart, int ControlSize, int StripSize, bool Loop);
// Slots from the focus slot (shown from FocusShown) to the one under Touch, negative before it; none
// for an item size of 0 or less.
std::optional<int> ThumbWheelTapOffset(int Touch, int FocusShown, int ItemSize);
// Items a drag of Delta pixels moves, toward zero; none for a trigger of 0 or less.
std::optional<int> ThumbWheelDragOffset(int Delta, int Trigger);

class TobThumbWheel : public TobCustomControl {
  Q_OBJECT
public:
  explicit TobThumbWheel(QWidget *Parent = nullptr);

  void Add(const QString &Text);
  int GetItemIndex() const { return fList.ItemIndex; }
  // 0 .. items - 1 and another one; no event.
  void SetItemIndex(int Value);
  QString Title() const { return fTitle; }
  void SetTitle(const QString &Value);
  TThumbWheelDirection Direction() const { return fDirection; }
  void SetDirection(TThumbWheelDirection Value);
  int itemWidth() const { return fItemWidth; }
  void SetItemWidth(int Value);
  int itemHeight() const { return fItemHeight; }
  void SetItemHeight(int Value);
  bool Loop() const { return fLoop; }
  void SetLoop(bool Value);
  // The list of the focus item's icon; ListIndexGrayed that of the others.
  int ListIndex = 0;
  int ListIndexGrayed = 0;
  // Finger travel per item while dragging.
  int scrollTriggerWidth = 15;
  int scrollTriggerHeight = 15;
  // After every finger release.
  TNotifyEvent OnItemIndexChange;

  int GetNextVisibleIndex(int Index, int Offset, bool Loop) const;
  // From another wheel its direction, then the base's.
  void Assign(const QObject *Source) override;
  void Redraw();

  const TobThumbWheelList &List() const { return fList; }
  const QImage &Face() const { return fFace; }
  const QImage &ScrollMarker() const { return fScrollMarker; }
  int ScrollItemIndexOffset() const { return fScrollItemIndexOffset; }
  // Where the focus slot was drawn, on the strip.
  int LastFocusPosition() const { return fLastFocusPosition; }
  // Where the focus slot shows on the face, along the axis.
  int FocusShown() const { return fFocusShown; }

protected:
  void Resize() override;
  void changeEvent(QEvent *Event) override;
  void mousePressEvent(QMouseEvent *Event) override;
  void mouseMoveEvent(QMouseEvent *Event) override;
  void mouseReleaseEvent(QMouseEvent *Event) override;

private:
  void BuildScrollMarker();
  void DrawFocusSlot(QImage &Strip, const QRect &Slot, bool Marker) const;
  int ItemSize() const { return fDirection == twdVertical ? fItemHeight : fItemWidth; }
  int ControlSize() const { return fDirection == twdVertical ? height() : width(); }
  int Along(QPoint P) const { return fDirection == twdVertical ? P.y() : P.x(); }

  TobThumbWheelList fList;
  QString fTitle;
  TThumbWheelDirection fDirection = twdVertical;
  int fItemWidth = 30;
  int fItemHeight = 30;
  bool fLoop = true;
  QImage fFace;
  QImage fScrollMarker;
  QPoint fDragStart;
  bool fPressed = false;
  int fScrollItemIndexOffset = 0;
  int fLastFocusPosition = 0;
  int fFocusShown = 0;
};
