// The touch list box: text rows, some with a status icon, one selected, and a scroll bar at the right
// edge while there are more rows than fit. A touch on a row selects it.
#pragma once
#include <vector>

#include "controls/CustomControl.h"
#include "controls/LoggedControls.h"

class TobScrollBar;

class TobListBox : public TobCustomControl, public TLoggedControl {
  Q_OBJECT
public:
  explicit TobListBox(QWidget *Parent = nullptr);

  // A plain row, or one with the status icon ImageIndex of list 15.
  void Add(const QString &Text);
  void Add(const QString &Text, int ImageIndex);
  // Every row goes; ItemIndex stays as it was.
  void Clear();
  int Count() const { return int(fRows.size()); }
  // Out of range these three throw std::out_of_range("List index out of bounds.").
  QString GetItem(int Index) const;
  void SetItem(int Index, const QString &Text);
  TGlyphLabel *GetItemComponent(int Index) const;
  // False out of range.
  bool GetVisibleItem(int Index) const;
  // Ignored out of range; the rows move at the next re-placing.
  void SetVisibleItem(int Index, bool Value);

  int ItemIndex() const { return fItemIndex; }
  // -1 .. Count - 1, else ignored; no event.
  void SetItemIndex(int Value);
  int VisibleItemsCount() const { return fVisibleItemsCount; }
  void SetVisibleItemsCount(int Value);
  int ItemHeight() const { return fItemHeight; }
  void SetItemHeight(int Value);
  // 0: no limit.
  int GetMaxHeight() const { return fMaxHeight; }
  void SetMaxHeight(int Value);
  // Not hidden on purpose: a box made in a form that is not shown yet counts as visible.
  bool Visible() const { return !isHidden() || !testAttribute(Qt::WA_WState_ExplicitShowHide); }
  // Shown, the selected row comes to the top, or as near as the scroll range allows.
  void SetVisible(bool Value);
  int ScrollBarIconListIndex() const { return fScrollBarIconListIndex; }
  void SetScrollBarIconListIndex(int Value);
  void SetImageList(TImageList *ImageList) override;

  // After every row touch.
  TNotifyEvent OnClick;
  // After a row touch that changed ItemIndex.
  TNotifyEvent OnItemIndexChange;

  TobScrollBar *ScrollBar() const { return fScrollBar; }
  // Rows shown (not hidden), in or out of the window.
  int ShownCount() const;

protected:
  void Resize() override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  struct TRow {
    TGlyphLabel *Label;
    bool Shown;
  };
  void AddRow(const QString &Text, int ListIndex, int ImageIndex);
  void CheckIndex(int Index) const;
  void SizeAndScrollRange();
  void Replace();
  void StyleRow(TGlyphLabel *Row, bool Selected) const;
  void RowTouched(int Index);

  TobScrollBar *fScrollBar;
  std::vector<TRow> fRows;
  int fItemIndex = -1;
  int fVisibleItemsCount = 4;
  int fItemHeight = 60;
  int fMaxHeight = 0;
  int fScrollBarIconListIndex = 4;
  TGlyphLabel *fPressedRow = nullptr;
};
