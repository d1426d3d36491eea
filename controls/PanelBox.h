// A labelled box showing the present choice, a text or an icon; a touch drops a panel of square item
// buttons over it and its neighbours, and a touch on an item chooses it.
#pragma once
#include <vector>

#include <QPointer>
#include <QRect>

#include "controls/CustomControl.h"
#include "controls/LoggedControls.h"

// Where the drop panel and its visible items go, in the box's container.
struct TPanelBoxLayout {
  QRect Panel;
  std::vector<QPoint> Items; // top left of each visible item, in the panel

  static TPanelBoxLayout Compute(const QRect &Box, int VisibleCount, int Columns, int ItemWidth, int ItemHeight,
                                 TAlignment Alignment);
};

class TobPanelBox : public TobCustomControl {
  Q_OBJECT
public:
  explicit TobPanelBox(QWidget *Parent = nullptr);
  ~TobPanelBox() override;

  // A text item, or an icon item showing ImageIndex of list panelItemListIndex.
  void Add(const QString &Text);
  void Add(int ImageIndex);
  void Clear();
  int ItemCount() const { return int(fItems.size()); }
  TobButton *Item(int Index) const;

  int itemIndex() const { return fItemIndex; }
  void SetItemIndex(int Value);
  void SetItemVisible(int Index, bool Value);
  bool ItemVisible(int Index) const;
  int GetItemVisibleCount() const;

  bool panelVisible() const { return fPanelVisible; }
  void SetPanelVisible(bool Value);
  int panelColumns() const { return fPanelColumns; }
  void SetPanelColumns(int Value);
  int panelItemWidth = 60;
  int panelItemHeight = 60;
  TAlignment panelAlignment = agCenter;
  int iconItemListIndex() const { return fIconItemListIndex; }
  void SetIconItemListIndex(int Value);
  int panelItemListIndex() const { return fPanelItemListIndex; }
  void SetPanelItemListIndex(int Value);

  QString labelCaption() const;
  void SetLabelCaption(const QString &Value);

  void SetImageList(TImageList *ImageList) override;
  // The header and every item take the theme button's look, each keeping its own text position.
  void AssignButtonLook(const TShapeButton &Theme);

  TNotifyEvent OnItemIndexUserChange;
  TNotifyEvent OnPanelItemMouseUp;

  TobButton *Header() const { return fHeader; }
  TGlyphLabel *ValueLabel() const { return fValueLabel; }
  TGlyphLabel *IconLabel() const { return fIconLabel; }
  TPanelFill *DropPanel() const { return fPanel.data(); }

protected:
  void Resize() override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  struct TItem {
    TobButton *Button;
    int ImageIndex;
    bool Visible;
  };

  TobButton *NewItem();
  void TakeGlyph(TItem &Item);
  void LayoutPanel();
  void ItemMouseDown(TShapeButton *Sender, Qt::MouseButton Button);
  void ItemMouseUp(TShapeButton *Sender, Qt::MouseButton Button, QPoint Pos);
  int IndexOf(const QObject *Button) const;

  TobButton *fHeader;
  QWidget *fTouchZone;
  TGlyphLabel *fValueLabel;
  TGlyphLabel *fIconLabel;
  // Open, the panel is a child of the container, which may free it first.
  QPointer<TPanelFill> fPanel;
  std::vector<TItem> fItems;
  int fItemIndex = 0;
  bool fPanelVisible = false;
  int fPanelColumns = 1;
  int fIconItemListIndex = 8;
  int fPanelItemListIndex = 8;
  bool fFlushEvent = false;
  QPointer<TobButton> fLastItemSelected;
};
