#include "controls/PanelBox.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include "controls/ValueLabel.h"

TPanelBoxLayout TPanelBoxLayout::Compute(const QRect &Box, int VisibleCount, int Columns, int ItemWidth,
                                         int ItemHeight, TAlignment Alignment) {
  TPanelBoxLayout layout;
  const int cellW = ItemWidth + 1;
  const int cellH = ItemHeight + 1;
  const int rows = (VisibleCount + Columns - 1) / Columns;
  const int w = Columns * cellW + 6;
  const int h = rows * cellH + 6;
  const int L = Box.left(), T = Box.top(), W = Box.width(), H = Box.height();
  int x = L, y = T;
  switch (Alignment) {
  case agTopCenter:
  case agCenter:
  case agBottomCenter: x = L + (W - w) / 2; break;
  case agTopRight:
  case agCenterRight:
  case agBottomRight: x = L + W - w; break;
  default: break;
  }
  switch (Alignment) {
  case agCenterLeft:
  case agCenter:
  case agCenterRight: y = T + (H - h) / 2; break;
  case agBottomLeft:
  case agBottomCenter:
  case agBottomRight: y = T + H - h; break;
  default: break;
  }
  layout.Panel = QRect(x, y, w, h);
  for (int i = 0; i < VisibleCount; ++i)
    layout.Items.push_back(QPoint(4 + (i % Columns) * cellW, 4 + (i / Columns) * cellH));
  return layout;
}

TobPanelBox::TobPanelBox(QWidget *Parent)
    : TobCustomControl(Parent), fHeader(new TobButton(this)), fTouchZone(new QWidget(this)),
      fValueLabel(new TGlyphLabel(this)), fIconLabel(new TGlyphLabel(this)), fPanel(new TPanelFill(this)) {
  fHeader->SetCaption(QStringLiteral("Name"));
  TButtonLook look = fHeader->Look();
  look.Transparent = true;
  look.Shape.Transparent = true;
  fHeader->SetLook(look);
  // The header's click opens and closes the panel in place of the logging wrapper.
  fHeader->OnClick = [this](QObject *) { SetPanelVisible(!fPanelVisible); };
  fTouchZone->installEventFilter(this);
  StyleValueLabel(fValueLabel, QStringLiteral("Tmp"));
  StyleValueLabel(fIconLabel, QStringLiteral("Tmp"));
  fIconLabel->SetListIndex(fIconItemListIndex);
  fIconLabel->hide();
  fValueLabel->installEventFilter(this);
  fIconLabel->installEventFilter(this);
  fPanel->SetColor(QColor(192, 192, 192));
  TBevel raised;
  raised.Outer = bvRaised;
  fPanel->SetBevel(raised);
  fPanel->resize(20, 20);
  fPanel->hide();
  fPanel->installEventFilter(this);
  SetBevel(EdgeBevel());
  SetTransparentBorder(false);
  resize(200, 66);
}

TobPanelBox::~TobPanelBox() {
  // Open, the panel lives in the container; it is the box's to free.
  delete fPanel;
}

TobButton *TobPanelBox::NewItem() {
  auto *b = new TobButton(fPanel);
  b->setObjectName(QStringLiteral("item%1").arg(fItems.size()));
  b->resize(60, 60);
  b->SetGroupIndex(1);
  TButtonLook look = b->Look();
  look.Layout.TextPosition = tpLeft;
  b->SetLook(look);
  // Items are made on demand and never logged.
  b->OnClick = nullptr;
  b->OnMouseDown = [this](TShapeButton *Sender, Qt::MouseButton Button, QPoint) { ItemMouseDown(Sender, Button); };
  b->OnMouseUp = [this](TShapeButton *Sender, Qt::MouseButton Button, QPoint Pos) { ItemMouseUp(Sender, Button, Pos); };
  b->setVisible(true);
  return b;
}

void TobPanelBox::Add(const QString &Text) {
  TobButton *b = NewItem();
  b->SetCaption(Text);
  b->useGlyph = false;
  fItems.push_back({b, 0, true});
}

void TobPanelBox::Add(int ImageIndex) {
  TobButton *b = NewItem();
  b->useGlyph = true;
  fItems.push_back({b, ImageIndex, true});
  TakeGlyph(fItems.back());
}

void TobPanelBox::TakeGlyph(TItem &Item) {
  if (!Item.Button->useGlyph)
    return;
  const TImageList *list = GetImageList();
  if (list && list->Exists(fPanelItemListIndex, Item.ImageIndex))
    Item.Button->SetGlyph(list->Image(fPanelItemListIndex, Item.ImageIndex));
}

void TobPanelBox::Clear() {
  fLastItemSelected = nullptr;
  for (TItem &item : fItems)
    delete item.Button;
  fItems.clear();
}

TobButton *TobPanelBox::Item(int Index) const {
  return Index >= 0 && Index < ItemCount() ? fItems[size_t(Index)].Button : nullptr;
}

int TobPanelBox::IndexOf(const QObject *Button) const {
  for (int i = 0; i < ItemCount(); ++i)
    if (fItems[size_t(i)].Button == Button)
      return i;
  return -1;
}

void TobPanelBox::SetItemIndex(int Value) {
  if (Value < 0 || Value >= ItemCount())
    return;
  fItemIndex = Value;
  const TItem &item = fItems[size_t(Value)];
  fValueLabel->SetCaption(item.Button->Caption());
  fIconLabel->SetCaption(item.Button->Caption());
  fIconLabel->SetImageIndex(item.ImageIndex);
  fIconLabel->setVisible(item.Button->useGlyph);
  fValueLabel->setVisible(!item.Button->useGlyph);
  item.Button->SetPressed(true);
}

void TobPanelBox::SetItemVisible(int Index, bool Value) {
  if (Index < 0 || Index >= ItemCount())
    return;
  fItems[size_t(Index)].Visible = Value;
  fItems[size_t(Index)].Button->setVisible(Value);
  if (fPanelVisible)
    LayoutPanel();
}

bool TobPanelBox::ItemVisible(int Index) const { return Index >= 0 && Index < ItemCount() && fItems[size_t(Index)].Visible; }

int TobPanelBox::GetItemVisibleCount() const {
  int n = 0;
  for (const TItem &item : fItems)
    n += item.Visible ? 1 : 0;
  return n;
}

void TobPanelBox::SetPanelColumns(int Value) {
  if (Value > 0 && Value != fPanelColumns)
    fPanelColumns = Value;
}

void TobPanelBox::SetIconItemListIndex(int Value) {
  fIconItemListIndex = Value;
  fIconLabel->SetListIndex(Value);
}

void TobPanelBox::SetPanelItemListIndex(int Value) {
  fPanelItemListIndex = Value;
  for (TItem &item : fItems)
    TakeGlyph(item);
}

QString TobPanelBox::labelCaption() const { return fHeader->Caption(); }

void TobPanelBox::SetLabelCaption(const QString &Value) { fHeader->SetCaption(Value); }

void TobPanelBox::SetImageList(TImageList *ImageList) {
  TobCustomControl::SetImageList(ImageList);
  fIconLabel->SetImageList(ImageList);
  for (TItem &item : fItems)
    TakeGlyph(item);
}

void TobPanelBox::AssignButtonLook(const TShapeButton &Theme) {
  fHeader->AssignLook(Theme.Look());
  for (TItem &item : fItems)
    item.Button->AssignLook(Theme.Look());
}

void TobPanelBox::LayoutPanel() {
  QWidget *container = fPanel->parentWidget();
  const QRect box = container == this ? QRect(QPoint(0, 0), size()) : geometry();
  const TPanelBoxLayout layout =
      TPanelBoxLayout::Compute(box, GetItemVisibleCount(), fPanelColumns, panelItemWidth, panelItemHeight, panelAlignment);
  fPanel->setGeometry(layout.Panel);
  size_t next = 0;
  for (TItem &item : fItems) {
    if (!item.Visible)
      continue;
    item.Button->setGeometry(QRect(layout.Items[next++], QSize(panelItemWidth, panelItemHeight)));
  }
}

void TobPanelBox::SetPanelVisible(bool Value) {
  if (Value == fPanelVisible)
    return;
  fPanelVisible = Value;
  if (Value) {
    // Over the box and its neighbours: in the box's container, laid out, in front.
    if (parentWidget())
      fPanel->setParent(parentWidget());
    LayoutPanel();
    fPanel->show();
    fPanel->raise();
    fFlushEvent = false;
    return;
  }
  if (TobButton *held = fLastItemSelected) {
    // A finger still on an item: release it, and discard that release.
    fFlushEvent = true;
    fLastItemSelected = nullptr;
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), held->mapToGlobal(QPointF(-1, -1)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(held, &release);
  }
  fPanel->hide();
  fPanel->setParent(this);
}

void TobPanelBox::ItemMouseDown(TShapeButton *Sender, Qt::MouseButton Button) {
  if (fPanelVisible && Button == Qt::LeftButton)
    fLastItemSelected = qobject_cast<TobButton *>(Sender);
}

void TobPanelBox::ItemMouseUp(TShapeButton *Sender, Qt::MouseButton Button, QPoint Pos) {
  if (!fPanelVisible || fFlushEvent || Button != Qt::LeftButton)
    return;
  fLastItemSelected = nullptr;
  QPointer<TobPanelBox> self(this);
  const int index = IndexOf(Sender);
  if (index >= 0 && Sender->rect().contains(Pos)) {
    const int before = fItemIndex;
    SetItemIndex(index);
    if (fItemIndex != before && OnItemIndexUserChange)
      OnItemIndexUserChange(this);
    if (self && OnPanelItemMouseUp)
      OnPanelItemMouseUp(this);
  }
  if (self)
    SetPanelVisible(false);
}

bool TobPanelBox::eventFilter(QObject *Watched, QEvent *Event) {
  if (Event->type() == QEvent::MouseButtonRelease) {
    auto *mouse = static_cast<QMouseEvent *>(Event);
    auto *widget = static_cast<QWidget *>(Watched);
    if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) {
      SetPanelVisible(!fPanelVisible);
      return true;
    }
  }
  return TobCustomControl::eventFilter(Watched, Event);
}

void TobPanelBox::Resize() {
  const int w = width(), h = height();
  fHeader->setGeometry(0, 0, w, h / 2);
  fTouchZone->setGeometry(0, 0, w, h / 2);
  fValueLabel->setGeometry(0, h / 2, w, h - h / 2);
  fIconLabel->setGeometry(0, h / 2, w, h - h / 2);
}
