/*
 * Runs one form as a modal question or as a waiting box. Configure stores the text, type and
 * controls, then makes three passes whose order matters: the caption pass sizes the label, the
 * controls pass sizes the button panel and the last one places both from those sizes. Yes and Ok
 * share one button, No and Cancel the other, with the answer of each kept in a field. A waiting
 * box disables the active form and remembers it in parentHandle until CloseSplash enables it
 * again.
 */
#include "shell/MsgBox.h"

#include <QFontMetrics>

#include "core/CoreVars.h"
#include "shell/Artwork.h"
#include "shell/ProgressBar.h"
#include "shell/ScreenHost.h"
#include "shell/Theme.h"

namespace {
constexpr int kMessagePictures = 2; // the library's "MessageBox" set
constexpr int kPictureSize = 64;
constexpr int kPictureSpacing = 8;
constexpr int kMargin = 40;
constexpr int kLabelTop = 30;
constexpr int kGap = 30;

// Without a theme the box still shows its pictures.
TImageList &OwnLibrary() {
  // The label is handed a pointer to this list, so the list has to outlive the boxes. It is filled
  // on first use and then shared.
  static TImageList list;
  if (list.ListCount() == 0)
    FillPictureLibrary(list);
  return list;
}
} // namespace

// Starts with Owner itself and climbs the parents; the nearest screen or form decides. A null
// Owner skips the loop and gives null.
TScreenHost *TobMsgBox::HostOf(QObject *Owner) {
  for (QObject *o = Owner; o; o = o->parent()) {
    if (auto *host = qobject_cast<TScreenHost *>(o))
      return host;
    if (auto *form = qobject_cast<TobForm *>(o))
      return form->Host();
  }
  return nullptr;
}

TobMsgBox::TobMsgBox(QObject *Owner) : TobForm(QStringLiteral("obMsgBox"), HostOf(Owner)), fOwner(Owner) {
  // The box is the context object of the connection, so Qt drops it when the box is destroyed
  // first.
  if (Owner)
    connect(Owner, &QObject::destroyed, this, [this] { OwnerGone(); });
  IsPopup = true;
  parentEnable = true;
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(24);

  fLbl = new TGlyphLabel(this);
  fLbl->setObjectName(QStringLiteral("Lbl"));
  fLbl->SetImageList(TTheme::Current() ? &TTheme::Current()->ImgList() : &OwnLibrary());
  fLbl->SetListIndex(kMessagePictures);
  fLbl->SetAlignment(Qt::AlignCenter);
  fLbl->setFont(f);

  fPnlCtrls = new TPanelFill(this);
  fPnlCtrls->setObjectName(QStringLiteral("PnlCtrls"));
  fPnlCtrls->SetTransparent(true);
  fPnlCtrls->setGeometry(0, 0, 0, ButtonHeight);
  // The pointers' addresses are walked so that the loop fills the fields. Both buttons start
  // hidden, and updateCtrls shows what the set asks for.
  for (TobButton **button : {&fBtnYes, &fBtnNo}) {
    *button = new TobButton(fPnlCtrls);
    (*button)->resize(ButtonWidth, ButtonHeight);
    (*button)->setFont(f);
    if (TTheme *theme = TTheme::Current())
      AssignButtonLook(*theme->BtnTheme(), **button);
    (*button)->hide();
  }
  fBtnYes->setObjectName(QStringLiteral("BtnYes"));
  fBtnNo->setObjectName(QStringLiteral("BtnNo"));
  // The answer is read at the click, not here, so updateCtrls can still change it.
  fBtnYes->OnClickAddon = [this](QObject *) { CloseModal(fYesAnswer); };
  fBtnNo->OnClickAddon = [this](QObject *) { CloseModal(fNoAnswer); };
  fProgressBar = new TGradientProgressBar(fPnlCtrls);
  fProgressBar->setObjectName(QStringLiteral("progressBar"));
  fProgressBar->hide();
  Background()->SetColor(ColorFromBGR(13819102));
}

TobMsgBox::TobMsgBox(QObject *Owner, TobCoreVars *Hub) : TobMsgBox(Owner) {
  SetCoreVars(Hub);
  setEnabled(true);
}

TobMsgBox::~TobMsgBox() {
  // A modal show ends as the form base goes (Cancel); a waiting box gives its window back here.
  if (fSplashShown)
    CloseSplash();
}

void TobMsgBox::OwnerGone() {
  if (Modal()) {
    // FormCloseQuery reads the flag, so it must be set before the close; clearing it afterwards
    // brings the usual answers back.
    fCancelAsIs = true;
    CloseModal(mrCancel);
    fCancelAsIs = false;
  } else if (fSplashShown) {
    CloseSplash();
  }
}

QColor TobMsgBox::BorderColorOf(TobMsgType MsgType) {
  switch (MsgType) {
  case amtWarning:
    return ColorFromBGR(37582);
  case amtError:
    return ColorFromBGR(3487168);
  case amtInformation:
  case amtQuestion:
    break;
  }
  return ColorFromBGR(16744448);
}

void TobMsgBox::Configure(const QString &Text, TobMsgType MsgType, TobMsgCtrls Ctrls) {
  fCaption = Text;
  fMsgType = MsgType;
  fCtrls = Ctrls;
  updateCaption();
  updateCtrls();
  updateSizePositions();
}

void TobMsgBox::updateCaption() {
  // The message type's value is the picture index, so the enum and the picture set must keep the
  // same order.
  fLbl->SetImageIndex(int(fMsgType));
  fLbl->SetCaption(fCaption);
  QPalette pal = fLbl->palette();
  pal.setColor(QPalette::WindowText, Qt::black);
  fLbl->setPalette(pal);
  // Without a word-wrap flag only line breaks in the text start a new line. A text 300 wide gives
  // a label of 64 + 8 + 300 = 372, at least 64 high.
  const QRect text = QFontMetrics(fLbl->font()).boundingRect(QRect(0, 0, 10000, 10000), 0, CaptionText(fCaption));
  fLbl->setGeometry(kMargin, kLabelTop, kPictureSize + kPictureSpacing + text.width(),
                    std::max(kPictureSize, text.height()));
  fBorderColor = BorderColorOf(fMsgType);
  TBevel frame;
  frame.Outer = bvRaised;
  frame.Inner = bvRaised;
  frame.Width = 2;
  frame.SingleLine = true;
  frame.Light = fBorderColor;
  frame.Shadow = fBorderColor;
  Background()->SetBevel(frame);
}

void TobMsgBox::updateCtrls() {
  const bool ok = fCtrls.Contains(amcOk), cancel = fCtrls.Contains(amcCancel);
  const bool yes = fCtrls.Contains(amcYes), no = fCtrls.Contains(amcNo);
  SetEnableEnter(yes || ok);
  SetEnableExit(no || cancel);
  // With no controls a new box keeps its panel at width 0, so the label alone sets the box width.
  if (fCtrls == TobMsgCtrls{})
    return;
  if (yes) {
    fBtnYes->show();
    fBtnYes->SetCaption(QStringLiteral("Yes"));
    fYesAnswer = mrYes;
  }
  if (no) {
    fBtnNo->show();
    fBtnNo->SetCaption(QStringLiteral("No"));
    fNoAnswer = mrNo;
  }
  // Runs after Yes on the same button, so with both in the set Ok wins the caption and the answer.
  if (ok) {
    fBtnYes->show();
    fBtnYes->SetCaption(QStringLiteral("Ok"));
    fYesAnswer = mrOk;
  }
  if (cancel) {
    fBtnNo->show();
    fBtnNo->SetCaption(QStringLiteral("Cancel"));
    fNoAnswer = mrCancel;
  }
  if (fCtrls.Contains(amcProgress)) {
    fProgressBar->show();
    fProgressBar->setGeometry(0, (ButtonHeight - 20) / 2, fLbl->width(), 20);
    fPnlCtrls->resize(fLbl->width(), ButtonHeight);
  }
  int n = 0;
  for (TobButton *button : {fBtnYes, fBtnNo}) {
    // isHidden tells whether the button itself was hidden; isVisible would be false for both while
    // the box is not yet shown.
    if (button->isHidden())
      continue;
    // Two buttons stand at 0 and 220 and make the panel 220 + 180 = 400 wide; a single one leaves
    // it at 180.
    button->setGeometry(n * ButtonPitch, 0, ButtonWidth, ButtonHeight);
    fPnlCtrls->resize(n * ButtonPitch + ButtonWidth, ButtonHeight);
    ++n;
  }
}

void TobMsgBox::updateSizePositions() {
  // QRect::bottom() is the last row inside, hence the + 1: a label at 30 and 64 high puts the
  // panel at 94 + 30 = 124.
  fPnlCtrls->move(fPnlCtrls->x(), fLbl->geometry().bottom() + 1 + kGap);
  int boxWidth;
  // The wider part stands at the margin and sets the box width; the other is centred. A 200 wide
  // label over a 400 wide panel gives a box of 480 and the label at 240 - 100 = 140.
  if (fLbl->width() < fPnlCtrls->width()) {
    fPnlCtrls->move(kMargin, fPnlCtrls->y());
    boxWidth = fPnlCtrls->width() + 2 * kMargin;
    fLbl->move(boxWidth / 2 - fLbl->width() / 2, fLbl->y());
  } else {
    boxWidth = fLbl->width() + 2 * kMargin;
    fPnlCtrls->move(boxWidth / 2 - fPnlCtrls->width() / 2, fPnlCtrls->y());
    fLbl->move(kMargin, fLbl->y());
  }
  const int boxHeight = fLbl->geometry().bottom() + 1 + 120;
  setGeometry(TScreenHost::ScreenWidth / 2 - boxWidth / 2, TScreenHost::ScreenHeight / 2 - boxHeight / 2, boxWidth,
              boxHeight);
}

void TobMsgBox::FormCloseQuery(bool &CanClose) {
  if (fCancelAsIs)
    return;
  // A Yes/No box can also be closed with mrOk or mrCancel; its caller still gets one of the
  // answers it offered.
  if (ModalResult() == mrOk && fCtrls.Contains(amcYes))
    SetModalResult(mrYes);
  else if (ModalResult() == mrCancel && fCtrls.Contains(amcNo))
    SetModalResult(mrNo);
}

int32_t TobMsgBox::ShowDialog(const QString &Text, TobMsgType MsgType, TobMsgCtrls Ctrls) {
  Configure(Text, MsgType, Ctrls);
  return ShowModal();
}

void TobMsgBox::ShowSplash(const QString &Text, TobMsgType MsgType, TobMsgCtrls Ctrls) {
  Configure(Text, MsgType, Ctrls);
  // Taken before the box is shown, while the active form is still the one to be covered.
  // parentEnable notes whether it was enabled, so a form that was already disabled stays so
  // afterwards.
  parentHandle = Host() ? Host()->ActiveForm() : nullptr;
  parentEnable = parentHandle && parentHandle->isEnabled();
  if (parentHandle && parentEnable)
    parentHandle->setEnabled(false);
  fSplashShown = true;
  setVisible(true);
  // Paints at once, since the caller may work on without returning to the event loop.
  repaint();
}

void TobMsgBox::CloseSplash() {
  // Cleared first, so that neither the destructor nor OwnerGone closes the box a second time.
  fSplashShown = false;
  if (parentHandle && parentEnable)
    parentHandle->setEnabled(true);
  setVisible(false);
  if (Host())
    Host()->BringToFront(parentHandle);
}

IProgressBar &TobMsgBox::ProgressBar() { return *fProgressBar; }

std::unique_ptr<IMessageBox> TMsgBoxFactory::CreateMessageBox() {
  return std::make_unique<TobMsgBox>(nullptr, GetCoreVars());
}
