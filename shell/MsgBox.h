// The one dialog through which the program tells or asks the operator something: a pop-up with a
// picture by message type, a text and up to two buttons, shown modally (ShowDialog) or as a waiting box
// that returns at once (ShowSplash / CloseSplash), possibly with a progress bar. Made on demand by its
// caller, used once and freed by it; freeing it while it is up is safe: a modal show then answers
// Cancel, and a waiting box gives the window it covered back.
#pragma once
#include <QPointer>

#include "controls/LoggedControls.h"
#include "shell/Form.h"
#include "shell/ScreenHost.h" // a screen passes as an owner

class TGradientProgressBar;

class TobMsgBox : public TobForm, public IMessageBox {
  Q_OBJECT
public:
  static constexpr int ButtonWidth = 180;
  static constexpr int ButtonHeight = 60;
  static constexpr int ButtonPitch = 220;

  // A pop-up on the screen of Owner (a screen, or a widget on one; the program's screen otherwise). When
  // the owner goes first, the box's modal show ends with Cancel and a waiting box closes; the memory
  // stays its creator's to free.
  explicit TobMsgBox(QObject *Owner = nullptr);
  // With the hub, and enabled at once.
  TobMsgBox(QObject *Owner, TobCoreVars *Hub);
  ~TobMsgBox() override;

  QObject *Owner() const { return fOwner; }
  // The screen a box of Owner goes on; null for the program's screen.
  static TScreenHost *HostOf(QObject *Owner);

  int32_t ShowDialog(const QString &Text, TobMsgType MsgType, TobMsgCtrls Ctrls) override;
  void ShowSplash(const QString &Text, TobMsgType MsgType, TobMsgCtrls Ctrls) override;
  void CloseSplash() override;
  IProgressBar &ProgressBar() override;

  void Configure(const QString &Text, TobMsgType MsgType, TobMsgCtrls Ctrls);

  // Activation and the timers do nothing on a box.
  void FormActivate(void *) override {}
  void OnInternalTimerUpdate(void *, uint32_t) override {}
  void OnExternalTimerUpdate(void *, uint32_t) override {}

  TGlyphLabel *Lbl() const { return fLbl; }
  TPanelFill *PnlCtrls() const { return fPnlCtrls; }
  TobButton *BtnYes() const { return fBtnYes; }
  TobButton *BtnNo() const { return fBtnNo; }
  TGradientProgressBar *progressBar() const { return fProgressBar; }
  // The frame's colour by type.
  QColor BorderColor() const { return fBorderColor; }
  static QColor BorderColorOf(TobMsgType MsgType);

protected:
  void FormCloseQuery(bool &CanClose) override;

private:
  void updateCaption();
  void updateCtrls();
  void updateSizePositions();
  void OwnerGone();

  QPointer<QObject> fOwner;
  // Set while the owner's end closes the box: its Cancel is not turned into No.
  bool fCancelAsIs = false;
  bool fSplashShown = false;
  QPointer<TobForm> parentHandle;
  bool parentEnable = true;
  QString fCaption;
  TobMsgCtrls fCtrls;
  TobMsgType fMsgType = amtInformation;

  TGlyphLabel *fLbl;
  TPanelFill *fPnlCtrls;
  TobButton *fBtnYes;
  TobButton *fBtnNo;
  TGradientProgressBar *fProgressBar;
  int32_t fYesAnswer = mrYes;
  int32_t fNoAnswer = mrNo;
  QColor fBorderColor;
};

// The program's message boxes: each a box of the screen with the program's hub.
class TMsgBoxFactory : public IMessageBoxFactory {
public:
  std::unique_ptr<IMessageBox> CreateMessageBox() override;
};
