/*
 * Builds the combo from two value labels, a caption, a drop button and a list box, and keeps them
 * in step. A touch on the face or in the list goes through SetDropped, which moves the list
 * between the combo and its container and then calls RefreshShown. RefreshShown copies the
 * selected row to the labels and places the list, so Clear, SetItemIndex and SetEnabled end with
 * it. While the container is the list's parent it may delete the list, hence the null checks on
 * fList.
 */
#include "controls/ComboBox.h"

#include <QMouseEvent>

#include "controls/ValueLabel.h"

namespace {
constexpr int kIconList = 15;
} // namespace

// In a parent 600 high with the combo at top 100 and 66 high, below is 166. A list of 300 is less
// than the 434 left and goes to 165, over the combo's last pixel row; one of 500 goes to 600 - 500
// = 100 and covers the combo; one of 700 starts at 0 and runs past the bottom.
QRect ComboDropRect(const QRect &Combo, int ParentHeight, int ListHeight) {
  const int below = Combo.top() + Combo.height();
  int top;
  if (ListHeight < ParentHeight - below)
    top = below - 1;
  else if (ParentHeight < ListHeight)
    top = 0;
  else
    top = ParentHeight - ListHeight;
  return QRect(Combo.left(), top, Combo.width(), ListHeight);
}

TobComboBox2::TobComboBox2(QWidget *Parent)
    : TobCustomControl(Parent), fCaption(new TSimpleLabel(this)), fValue(new TGlyphLabel(this)),
      fGlyph(new TGlyphLabel(this)), fDropButton(new TImage(this)), fList(new TobListBox(this)) {
  SetBevel(EdgeBevel());
  fCaption->SetAlignment(Qt::AlignCenter);
  fCaption->SetCaption(QStringLiteral("Name"));
  StyleValueLabel(fValue, QStringLiteral("Tmp"));
  StyleValueLabel(fGlyph, QStringLiteral("Tmp"));
  fGlyph->SetListIndex(kIconList);
  fGlyph->hide();
  fDropButton->SetStretch(true);
  fDropButton->SetListIndex(fIconListIndex);
  for (QWidget *w : {static_cast<QWidget *>(fValue), static_cast<QWidget *>(fGlyph), static_cast<QWidget *>(fDropButton)})
    w->installEventFilter(this);
  fList->hide();
  fList->OnClick = [this](QObject *) { SetDropped(false); };
  fList->OnItemIndexChange = [this](QObject *) { ListItemIndexChanged(); };
  setFocusPolicy(Qt::StrongFocus);
  fDropButton->SetImageIndex(0);
  resize(200, 66);
  // Qt holds back the resize event of a widget that is not yet shown, so the children are laid out
  // here by hand.
  Resize();
}

// The QPointer is null if the container has already freed the list, and the delete then does
// nothing.
TobComboBox2::~TobComboBox2() { delete fList.data(); }

QString TobComboBox2::GetLabelCaption() const { return fCaption->Caption(); }

void TobComboBox2::SetLabelCaption(const QString &Value) { fCaption->SetCaption(Value); }

void TobComboBox2::Add(const QString &Text) {
  if (fList)
    fList->Add(Text);
}

void TobComboBox2::Add(const QString &Text, int ImageIndex) {
  if (fList)
    fList->Add(Text, ImageIndex);
}

void TobComboBox2::Clear() {
  if (fList)
    fList->Clear();
  RefreshShown();
}

QString TobComboBox2::GetItem(int Index) const { return fList ? fList->GetItem(Index) : QString(); }

void TobComboBox2::SetItem(int Index, const QString &Text) {
  if (!fList)
    return;
  fList->SetItem(Index, Text);
  // The face mirrors the selected row alone, so a change to another row needs no refresh.
  if (Index == fList->ItemIndex())
    RefreshShown();
}

int TobComboBox2::GetCount() const { return fList ? fList->Count() : 0; }

int TobComboBox2::GetItemIndex() const { return fList ? fList->ItemIndex() : -1; }

void TobComboBox2::SetItemIndex(int Value) {
  if (!fList)
    return;
  fList->SetItemIndex(Value);
  RefreshShown();
}

void TobComboBox2::SetDropped(bool Value) {
  if (!fList)
    return;
  const bool old = fDropped;
  fDropped = Value;
  if (Value != old) {
    // Dropped, the list lies over the other controls of the container; never a window of its own.
    QWidget *container = parentWidget();
    if (Value && container)
      fList->setParent(container);
    else if (!Value)
      fList->setParent(this);
  }
  // Has to follow setParent, which hides a widget: RefreshShown places the list in its new parent
  // and shows it again.
  RefreshShown();
  if (Value != old && OnDropDownChange)
    OnDropDownChange(this);
}

void TobComboBox2::SetIconListIndex(int Value) {
  fIconListIndex = Value;
  fDropButton->SetListIndex(Value);
}

void TobComboBox2::SetScrollBarListIndex(int Value) {
  fScrollBarListIndex = Value;
  if (fList)
    fList->SetScrollBarIconListIndex(Value);
}

void TobComboBox2::SetEnabled(bool Value) {
  TobCustomControl::SetEnabled(Value);
  if (fList)
    fList->SetEnabled(Value);
  RefreshShown();
}

void TobComboBox2::RefreshShown() {
  fDropButton->SetBevel(fDropped ? LineBevel(bvLowered) : TBevel());
  // Disabled wins over dropped: image 2 when disabled, 1 when dropped, 0 at rest.
  fDropButton->SetImageIndex(!isEnabled() ? 2 : fDropped ? 1 : 0);
  if (!fList)
    return;
  const int index = fList->ItemIndex();
  // The list keeps its selection when cleared: the row is read only while it exists.
  if (index >= 0 && index < fList->Count()) {
    const TGlyphLabel *row = fList->GetItemComponent(index);
    // Image 0 of list 0 counts as no icon, so such a row is shown as plain text.
    const bool icon = row->ListIndex() != 0 || row->ImageIndex() != 0;
    fValue->setVisible(!icon);
    fGlyph->setVisible(icon);
    fValue->SetCaption(row->Caption());
    fGlyph->SetCaption(row->Caption());
    fGlyph->SetListIndex(row->ListIndex());
    fGlyph->SetImageIndex(row->ImageIndex());
  } else {
    // With no valid row the text label is emptied, or it would go on showing the last choice.
    fValue->show();
    fGlyph->hide();
    fValue->SetCaption(QString());
  }
  // A combo without a container keeps the list as its own child even when dropped, and then the
  // list only takes the combo's width. Otherwise geometry() is in the container's coordinates, as
  // ComboDropRect expects.
  if (fDropped && fList->parentWidget() != this) {
    QWidget *container = fList->parentWidget();
    fList->setGeometry(ComboDropRect(geometry(), container->height(), fList->height()));
  } else {
    fList->resize(width(), fList->height());
  }
  fList->SetVisible(fDropped);
  if (fDropped)
    fList->raise();
}

void TobComboBox2::ListItemIndexChanged() {
  // The labels are not refreshed here; the list's OnClick does that through SetDropped(false).
  const int index = GetItemIndex();
  AddToLog(QStringLiteral("OnListItemIndexChange"), QStringLiteral("ComboBox2 : "),
           index >= 0 && index < GetCount() ? GetItem(index) : QString());
  if (OnItemIndexChange)
    OnItemIndexChange(this);
}

bool TobComboBox2::eventFilter(QObject *Watched, QEvent *Event) {
  if (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonRelease) {
    const auto *mouse = static_cast<QMouseEvent *>(Event);
    if (mouse->button() == Qt::LeftButton) {
      // The toggle comes on release, and only inside the touched widget, so sliding off before
      // letting go cancels it. The cast holds because the filter is installed on widgets only.
      if (Event->type() == QEvent::MouseButtonRelease &&
          static_cast<QWidget *>(Watched)->rect().contains(mouse->position().toPoint())) {
        SetDropped(!fDropped);
        setFocus();
      }
      // Left presses and releases are both swallowed, so the child never handles them itself.
      return true;
    }
  }
  return TobCustomControl::eventFilter(Watched, Event);
}

void TobComboBox2::Resize() {
  const int w = width(), h = height();
  fCaption->setGeometry(0, 0, w - h, h / 2);
  fValue->setGeometry(0, h / 2, w - h, h / 2);
  fGlyph->setGeometry(0, h / 2, w - h, h / 2);
  fDropButton->setGeometry(w - h + 1, 1, h - 2, h - 2);
  // A list lying in the container is left alone here; RefreshShown places it.
  if (fList && fList->parentWidget() == this)
    fList->setGeometry(0, h, w, fList->height());
}
