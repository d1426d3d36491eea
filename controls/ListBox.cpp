#include "controls/ListBox.h"

#include <stdexcept>

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "controls/ScrollBar.h"

namespace {
const QColor kHighlight(0, 128, 255);
constexpr int kScrollBarWidth = 65;
constexpr int kIconList = 15;
constexpr int kTextLeft = 8;
constexpr int kIconGap = 2;

// A row: text left-aligned after an 8-pixel offset, the status icon (if any) before it.
class TListRow : public TGlyphLabel {
public:
  using TGlyphLabel::TGlyphLabel;
  // The row runs under the list's scroll bar; its text stops short of it.
  void SetTextRightInset(int Value) {
    if (Value != fTextRightInset) {
      fTextRightInset = Value;
      update();
    }
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    QRect inner = DrawBevel(p, rect(), Bevel());
    inner.setLeft(inner.left() + kTextLeft);
    inner.setRight(inner.right() - fTextRightInset);
    const QPixmap glyph = Glyph();
    if (!glyph.isNull()) {
      p.drawPixmap(inner.left(), inner.top() + (inner.height() - glyph.height()) / 2, glyph);
      inner.setLeft(inner.left() + glyph.width() + kIconGap);
    }
    p.setFont(font());
    DrawCaption(p, inner, Qt::AlignLeft | Qt::AlignVCenter | CaptionLiteral, Caption(),
                palette().color(QPalette::WindowText), Font3D());
  }

private:
  int fTextRightInset = 0;
};
} // namespace

TobListBox::TobListBox(QWidget *Parent) : TobCustomControl(Parent), fScrollBar(new TobScrollBar(this)) {
  TBevel bevel;
  bevel.Outer = bvLowered;
  bevel.SingleLine = true;
  SetBevel(bevel);
  SetTransparent(false);
  SetTransparentBorder(false);
  fScrollBar->SetIconListIndex(fScrollBarIconListIndex);
  fScrollBar->OnChange = [this](QObject *) { Replace(); };
  resize(200, 130);
  SizeAndScrollRange();
  Replace();
}

void TobListBox::AddRow(const QString &Text, int ListIndex, int ImageIndex) {
  auto *row = new TListRow(this);
  row->SetCaption(Text);
  row->SetListIndex(ListIndex);
  row->SetImageIndex(ImageIndex);
  if (ListIndex != 0 || ImageIndex != 0)
    row->SetImageList(GetImageList());
  row->installEventFilter(this);
  row->setGeometry(1, 1, width() - 2, fItemHeight);
  row->show();
  fRows.push_back({row, true});
  fScrollBar->raise();
  Replace();
}

void TobListBox::Add(const QString &Text) { AddRow(Text, 0, 0); }

void TobListBox::Add(const QString &Text, int ImageIndex) { AddRow(Text, kIconList, ImageIndex); }

void TobListBox::Clear() {
  fPressedRow = nullptr;
  // A row's touch handler may clear the list: the rows go once their events are over.
  for (TRow &row : fRows) {
    row.Label->removeEventFilter(this);
    row.Label->hide();
    row.Label->deleteLater();
  }
  fRows.clear();
  fScrollBar->SetPosition(0);
  Replace();
}

void TobListBox::CheckIndex(int Index) const {
  if (Index < 0 || Index >= Count())
    throw std::out_of_range("List index out of bounds.");
}

QString TobListBox::GetItem(int Index) const {
  CheckIndex(Index);
  return fRows[size_t(Index)].Label->Caption();
}

void TobListBox::SetItem(int Index, const QString &Text) {
  CheckIndex(Index);
  fRows[size_t(Index)].Label->SetCaption(Text);
}

TGlyphLabel *TobListBox::GetItemComponent(int Index) const {
  CheckIndex(Index);
  return fRows[size_t(Index)].Label;
}

bool TobListBox::GetVisibleItem(int Index) const { return Index >= 0 && Index < Count() && fRows[size_t(Index)].Shown; }

void TobListBox::SetVisibleItem(int Index, bool Value) {
  if (Index < 0 || Index >= Count())
    return;
  fRows[size_t(Index)].Shown = Value;
  fRows[size_t(Index)].Label->setVisible(Value);
  SizeAndScrollRange();
}

int TobListBox::ShownCount() const {
  int n = 0;
  for (const TRow &row : fRows)
    n += row.Shown ? 1 : 0;
  return n;
}

void TobListBox::SetItemIndex(int Value) {
  if (Value >= -1 && Value < Count())
    fItemIndex = Value;
  Replace();
}

void TobListBox::SetVisibleItemsCount(int Value) {
  if (Value < 0)
    return;
  fVisibleItemsCount = Value;
  SizeAndScrollRange();
}

void TobListBox::SetItemHeight(int Value) {
  if (Value < 0)
    return;
  fItemHeight = Value;
  for (TRow &row : fRows)
    row.Label->resize(row.Label->width(), Value);
  SizeAndScrollRange();
}

void TobListBox::SetMaxHeight(int Value) {
  fMaxHeight = Value;
  setMaximumHeight(Value > 0 ? Value : QWIDGETSIZE_MAX);
}

void TobListBox::SetVisible(bool Value) {
  setVisible(Value);
  if (!Value)
    return;
  int before = 0;
  for (int i = 0; i < fItemIndex && i < Count(); ++i)
    before += fRows[size_t(i)].Shown ? 1 : 0;
  fScrollBar->SetPosition(before);
}

void TobListBox::SetScrollBarIconListIndex(int Value) {
  fScrollBarIconListIndex = Value;
  fScrollBar->SetIconListIndex(Value);
}

void TobListBox::SetImageList(TImageList *ImageList) {
  TobCustomControl::SetImageList(ImageList);
  for (TRow &row : fRows)
    if (row.Label->ListIndex() != 0 || row.Label->ImageIndex() != 0)
      row.Label->SetImageList(ImageList);
}

void TobListBox::SizeAndScrollRange() {
  resize(width(), fVisibleItemsCount * fItemHeight + 2);
  // A hidden box gets its resize event only when shown; the scroll bar follows now.
  Resize();
  const int shown = ShownCount();
  fScrollBar->SetDeltaWidth(shown - fVisibleItemsCount);
  fScrollBar->setVisible(shown > fVisibleItemsCount);
}

void TobListBox::StyleRow(TGlyphLabel *Row, bool Selected) const {
  TBevel bevel;
  bevel.Outer = Selected ? bvLowered : bvNone;
  bevel.Inner = bvRaised;
  bevel.SingleLine = true;
  Row->SetBevel(bevel);
  QPalette pal = Row->palette();
  pal.setColor(QPalette::WindowText, Selected ? kHighlight : QColor(Qt::black));
  Row->setPalette(pal);
}

void TobListBox::Replace() {
  SizeAndScrollRange();
  const int p = !fScrollBar->isHidden() ? fScrollBar->Position() : 0;
  int k = 0;
  for (int i = 0; i < Count(); ++i) {
    TRow &row = fRows[size_t(i)];
    if (!row.Shown)
      continue;
    row.Label->setGeometry(1, (k - p) * fItemHeight + 1, width() - 2, fItemHeight);
    static_cast<TListRow *>(row.Label)->SetTextRightInset(fScrollBar->isHidden() ? 0 : kScrollBarWidth);
    StyleRow(row.Label, i == fItemIndex);
    ++k;
  }
}

void TobListBox::Resize() {
  fScrollBar->setGeometry(width() - kScrollBarWidth, 0, kScrollBarWidth, height());
  for (TRow &row : fRows)
    row.Label->resize(width() - 2, row.Label->height());
}

void TobListBox::RowTouched(int Index) {
  QPointer<TobListBox> self(this);
  const int before = fItemIndex;
  fItemIndex = Index;
  Replace();
  AddToLog(QStringLiteral("OnItemIndexChange"), QStringLiteral("ListBox : "), GetItem(Index));
  if (OnClick)
    OnClick(this);
  if (self && fItemIndex != before && OnItemIndexChange)
    OnItemIndexChange(this);
}

bool TobListBox::eventFilter(QObject *Watched, QEvent *Event) {
  const QEvent::Type type = Event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease)
    return TobCustomControl::eventFilter(Watched, Event);
  int index = -1;
  for (int i = 0; i < Count(); ++i)
    if (fRows[size_t(i)].Label == Watched)
      index = i;
  const auto *mouse = static_cast<QMouseEvent *>(Event);
  if (index < 0 || mouse->button() != Qt::LeftButton)
    return TobCustomControl::eventFilter(Watched, Event);
  auto *row = fRows[size_t(index)].Label;
  if (type == QEvent::MouseButtonPress) {
    fPressedRow = row;
  } else {
    const bool touched = fPressedRow == row && row->rect().contains(mouse->position().toPoint());
    fPressedRow = nullptr;
    if (touched)
      RowTouched(index);
  }
  return true;
}
