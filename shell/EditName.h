// The one full-screen dialog through which every text is typed on the touch screen: a title, the text
// with its cursor and the on-screen keyboard; Enter accepts once the caller's check agrees, Exit cancels.
#pragma once
#include <functional>

#include "shell/Form.h"

class QLineEdit;
class QLabel;
class TVirtualKeyboard;

class TEditName : public TobForm {
  Q_OBJECT
public:
  static constexpr int kCodeBackspace = 8;
  static constexpr int kCodeDelete = 46;
  static constexpr int kCodeClear = 216;
  static constexpr int kCursorCoder = 4;

  // Answers True to accept Text, or False with Message.
  using TValidator = std::function<bool(const QString &Text, QString &Message)>;

  explicit TEditName(TScreenHost *Host = nullptr);

  QString GetTitle() const;
  void SetTitle(const QString &Value);
  QString GetText() const { return fText; }
  void SetText(const QString &Value);
  bool IsPassword() const { return fIsPassword; }
  // The box shows one "*" per character and every key logs "*" while True.
  void SetIsPassword(bool Value);
  TValidator fValidator;

  int CursorPosition() const { return fCursorPosition; }
  void OnKeyPress(int Code);

  QLabel *LblTitle() const { return fLblTitle; }
  QLineEdit *Edt() const { return fEdt; }
  TobButton *BtnClear() const { return fBtnClear; }
  TVirtualKeyboard *VirtualKeyboard() const { return fKeyboard; }

  void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override;

protected:
  void FormShow() override;
  void FormCloseQuery(bool &CanClose) override;

private:
  void Display();
  void EdtCursorPosChanged(int Old, int New);

  bool fEdtUserCursorChange = true;
  int fCursorPosition = 1;
  QString fText;
  bool fIsPassword = false;

  QLabel *fLblTitle;
  QLineEdit *fEdt;
  TobButton *fBtnClear;
  TVirtualKeyboard *fKeyboard;
};
