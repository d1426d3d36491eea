/*
 * Edits one line of text, with fText and fCursorPosition as the real state and the box as a view
 * of them. Keyboard keys and the Clear button go to OnKeyPress, cursor coder events to
 * OnKeyboardEvent, and both end in Display, which rewrites the box. A cursor move made in the box
 * itself comes back through EdtCursorPosChanged. Closing trims the text and, on OK, asks
 * fValidator.
 */
#include "shell/EditName.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "links/KeyboardDriver.h"
#include "shell/MsgBox.h"
#include "shell/ScreenHost.h"
#include "shell/VirtualKeyboard.h"

namespace {

// The entry's box: read-only, so the platform draws no caret; this one draws it, steady, where the
// insertion point is.
class TNameBox : public QLineEdit {
public:
  using QLineEdit::QLineEdit;

protected:
  void paintEvent(QPaintEvent *Event) override {
    QLineEdit::paintEvent(Event);
    QPainter p(this);
    const QRect at = cursorRect();
    p.fillRect(QRect(at.center().x() - 1, at.top() + 1, 2, at.height() - 2), palette().color(QPalette::Text));
  }
};

} // namespace

TEditName::TEditName(TScreenHost *Host) : TobForm(QStringLiteral("EditName"), Host) {
  fLblTitle = new QLabel(Background());
  fLblTitle->setObjectName(QStringLiteral("LblTitle"));
  fLblTitle->setGeometry(10, 10, 700, 30);

  fEdt = new TNameBox(Background());
  fEdt->setObjectName(QStringLiteral("Edt"));
  fEdt->setGeometry(10, 40, 700, 30);
  fEdt->setReadOnly(true);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(24);
  fEdt->setFont(f);
  fEdt->setStyleSheet(QStringLiteral("QLineEdit { background: silver; color: blue; }"));
  connect(fEdt, &QLineEdit::cursorPositionChanged, this, &TEditName::EdtCursorPosChanged);

  fBtnClear = new TobButton(Background());
  fBtnClear->setObjectName(QStringLiteral("btnClear"));
  fBtnClear->SetCaption(QStringLiteral("Clear"));
  fBtnClear->setGeometry(TScreenHost::ScreenWidth - 90, 10, 80, 60);
  fBtnClear->OnClickAddon = [this](QObject *) { OnKeyPress(kCodeClear); };

  fKeyboard = new TVirtualKeyboard(Background());
  fKeyboard->move(10, 120);
  fKeyboard->fOnKeyEvent = [this](int Code) { OnKeyPress(Code); };

  SetEnableEnter(true);
  SetEnableExit(true);
}

QString TEditName::GetTitle() const { return fLblTitle->text(); }

void TEditName::SetTitle(const QString &Value) { fLblTitle->setText(Value); }

void TEditName::SetText(const QString &Value) {
  fText = Value.trimmed();
  // Positions count from 1 and name the gap before a character, so the end of "abc" is 4.
  fCursorPosition = int(fText.size()) + 1;
  Display();
}

void TEditName::SetIsPassword(bool Value) {
  fIsPassword = Value;
  // A typed password must never reach a log through the keys' click records.
  for (TVirtualKeyboardPanel *layout : fKeyboard->Layouts())
    for (TVirtualKey *key : layout->AllKeys())
      key->SetLogMasked(Value);
  Display();
}

void TEditName::OnKeyPress(int Code) {
  // The 0-based insertion point: at position 3 in "abcd" it is 2, so Backspace removes b, Delete
  // removes c and a typed character goes between them.
  const int index = fCursorPosition - 1;
  switch (Code) {
  case kCodeBackspace:
    // At position 1 nothing lies before the cursor, and index - 1 would be -1.
    if (fCursorPosition > 1) {
      fText.remove(index - 1, 1);
      --fCursorPosition;
    }
    break;
  case kCodeDelete:
    if (index < fText.size())
      fText.remove(index, 1);
    break;
  case kCodeClear:
    fText.clear();
    fCursorPosition = 1;
    break;
  default:
    fText.insert(index, QChar(Code));
    ++fCursorPosition;
    break;
  }
  Display();
}

void TEditName::Display() {
  // setText moves the box's cursor and can fire cursorPositionChanged. With the flag down
  // EdtCursorPosChanged ignores that; otherwise fCursorPosition would be overwritten before it is
  // applied below.
  fEdtUserCursorChange = false;
  fEdt->setText(fIsPassword ? QString(fText.size(), QLatin1Char('*')) : fText);
  fEdt->setCursorPosition(fCursorPosition - 1);
  fEdtUserCursorChange = true;
}

void TEditName::EdtCursorPosChanged(int, int New) {
  // The mask has one star per character, so a position in the box fits the hidden text too.
  if (fEdtUserCursorChange)
    fCursorPosition = std::clamp(New + 1, 1, int(fText.size()) + 1);
}

void TEditName::OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) {
  TobForm::OnKeyboardEvent(Sender, Event);
  if (!Host() || Host()->ActiveForm() != this || Event.EventType != evCoder)
    return;
  const auto &coder = static_cast<const TKeyboardEventCoder &>(Event);
  if (coder.CoderNumber != kCursorCoder)
    return;
  // With "abc" the range is 1 to 4: from 2, a Delta of 5 gives 7 and stops at 4.
  fCursorPosition = std::clamp(fCursorPosition + coder.Delta, 1, int(fText.size()) + 1);
  Display();
}

void TEditName::FormShow() {
  TobForm::FormShow();
  fKeyboard->SetMode(vkmAlpha);
  fEdt->setFocus();
  Display();
}

// CloseModal calls this for Cancel as well as OK, so the text is trimmed either way. On a refusal
// CloseModal clears the result and the dialog stays up.
void TEditName::FormCloseQuery(bool &CanClose) {
  fText = fText.trimmed();
  // Trimming "ab" plus two spaces leaves 2 characters, so a cursor at 5 comes back to 3.
  fCursorPosition = std::min(fCursorPosition, int(fText.size()) + 1);
  Display();
  if (ModalResult() != mrOk || !fValidator)
    return;
  QString message;
  if (fValidator(fText, message))
    return;
  CanClose = false;
  TobMsgBox box(Host(), CoreVars());
  box.ShowDialog(message, amtError, {amcOk});
}
