#include "controls/LoggedControls.h"

#include <QPointer>
#include <QScopeGuard>

#include "controls/widgets/Graphics.h"

namespace {
const QColor kHighlight(0, 128, 255);
const QColor kGrey(128, 128, 128);
} // namespace

void TLoggedControl::AddToLog(const QString &Tag, const QString &Prefix, const QString &Value) const {
  if (!OnAddToLog)
    return;
  OnAddToLog(Tag, Prefix + containersHierarchy + QStringLiteral(" -> ") +
                      (fLogMasked ? QStringLiteral("*") : Value));
}

QString LogPathOf(const QObject *Control) {
  QString path;
  if (const auto *widget = qobject_cast<const QWidget *>(Control)) {
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
      if (dynamic_cast<const ILogPathContainer *>(w))
        path.prepend(QLatin1Char('\\') + w->objectName());
  }
  return path + QLatin1Char('\\') + Control->objectName();
}

void BindLoggedControls(QObject *Form, const ILoggedControl::TAddToLogEvent &Sink) {
  for (QObject *child : Form->children()) {
    if (auto *logged = dynamic_cast<ILoggedControl *>(child)) {
      logged->SetContainersHierarchy(LogPathOf(child));
      logged->SetOnAddToLog(Sink);
    }
    BindLoggedControls(child, Sink);
  }
}

TobButton::TobButton(QWidget *Parent) : TShapeButton(Parent) {
  OnClick = [this](QObject *Sender) { ClickWrapper(Sender); };
  QFont f(QStringLiteral("Arial"));
  SetFontPointSize(f, 18);
  setFont(f);
  QPalette pal = palette();
  pal.setColor(QPalette::ButtonText, Qt::white);
  pal.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::white);
  setPalette(pal);
  TButtonLook look = Look();
  look.Shape.Style = sh3D;
  SetLook(look);
}

void TobButton::ClickWrapper(QObject *Sender) {
  // The handler may free the button (a dialog closing itself); then nothing of it is touched again.
  QPointer<TobButton> self(this);
  setEnabled(false);
  const auto restore = qScopeGuard([&self] {
    if (self)
      self->setEnabled(self->forceEnabled);
  });
  AddToLog(QStringLiteral("OnClickEvent"), QStringLiteral("obButton : "), Caption());
  if (OnClickAddon)
    OnClickAddon(Sender);
}

TobCheckBox::TobCheckBox(QWidget *Parent) : TPlatformCheckBox(Parent) {
  OnClick = [this](QObject *Sender) { ClickWrapper(Sender); };
  SetFocusFrame(false);
  SetTransparent(true);
  SetGlyphTransparent(true, Qt::white);
  SetGlyphListIndex(1);
}

void TobCheckBox::ClickWrapper(QObject *Sender) {
  AddToLog(QStringLiteral("OnClickEvent"), QStringLiteral("obCheckBox : "),
           isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
  if (OnClickAddon)
    OnClickAddon(Sender);
}

TobRadioGroup::TobRadioGroup(QWidget *Parent) : TPlatformRadioGroup(Parent) {
  OnChange = [this](QObject *Sender, int ButtonIndex) { ChangeWrapper(Sender, ButtonIndex); };
  SetBevel(EdgeBevel());
  SetFocusFrame(false);
  SetTransparent(true);
  SetGlyphListIndex(0);
}

void TobRadioGroup::ChangeWrapper(QObject *Sender, int ButtonIndex) {
  // Through -1 so that the clicked item is drawn selected and no other.
  SetItemIndex(-1);
  SetItemIndex(ButtonIndex);
  const int index = ItemIndex();
  AddToLog(QStringLiteral("OnChangeEvent"), QStringLiteral("obRadioGroup : "),
           index >= 0 && index < Items().size() ? Items()[index] : QString());
  if (OnChangeAddon)
    OnChangeAddon(Sender, ButtonIndex);
}

TobPageControl::TobPageControl(QWidget *Parent) : TPageControlBase(Parent) {
  OnDrawTab = [this](TPageControlBase *Sender, TCanvas &Canvas, int TabIndex, TTabDrawStep Step, const TRect &Rect,
                     bool &DefaultDraw) { DrawTab(Sender, Canvas, TabIndex, Step, Rect, DefaultDraw); };
  connect(this, &QTabWidget::currentChanged, this, [this](int Index) { ChangeWrapper(Index); });
  SetTabBkColor(QColor(222, 220, 210));
}

void TobPageControl::ChangeWrapper(int Index) {
  AddToLog(QStringLiteral("OnChangeEvent"), QStringLiteral("obPageControl : "), tabText(Index));
  if (OnTabChange)
    OnTabChange(this);
}

void TobPageControl::DrawTab(TPageControlBase *, TCanvas &Canvas, int TabIndex, TTabDrawStep Step, const TRect &Rect,
                             bool &DefaultDraw) {
  const bool active = TabIndex == currentIndex();
  switch (Step) {
  case tdsBackground:
    if (!TabBitmap().isNull())
      Canvas.Draw(Rect.Left, Rect.Top, TabBitmap());
    DefaultDraw = false;
    break;
  case tdsEdges: {
    const TabPosition position = tabPosition();
    if (position != North && position != West) {
      DefaultDraw = true;
      break;
    }
    const QColor first = active ? kGrey : QColor(Qt::white);
    const QColor second = active ? QColor(Qt::white) : kGrey;
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Width = 1;
    Canvas.Brush.Style = bsClear;
    if (position == North) {
      Canvas.Pen.Color = first;
      Canvas.MoveTo(Rect.Right - 1, Rect.Top);
      Canvas.LineTo(Rect.Left, Rect.Top);
      Canvas.LineTo(Rect.Left, Rect.Bottom);
      Canvas.Pen.Color = second;
      Canvas.LineTo(Rect.Right - 1, Rect.Bottom);
      Canvas.LineTo(Rect.Right - 1, Rect.Top);
    } else {
      Canvas.Pen.Color = first;
      Canvas.MoveTo(Rect.Right, Rect.Top);
      Canvas.LineTo(Rect.Left, Rect.Top);
      Canvas.LineTo(Rect.Left, Rect.Bottom - 1);
      Canvas.Pen.Color = second;
      Canvas.LineTo(Rect.Right, Rect.Bottom - 1);
      Canvas.LineTo(Rect.Right, Rect.Top);
    }
    DefaultDraw = false;
    break;
  }
  case tdsContents: {
    Canvas.Font = active ? ActiveTabFont() : font();
    Canvas.FontColor = active ? kHighlight : FontColor();
    const QString caption = tabText(TabIndex);
    const QSize extent = Canvas.TextExtent(caption);
    Canvas.TextOut(Rect.Left + Rect.Width() / 2 - extent.width() / 2, Rect.Top + Rect.Height() / 2 - extent.height() / 2,
                   caption);
    DefaultDraw = false;
    break;
  }
  }
}
