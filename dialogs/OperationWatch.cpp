/*
 * Times an operation and shows its waiting box. TOperationSplash starts and stops its watch
 * together with the box, and each Tick passes the driver's progress and readiness to it.
 */
#include "dialogs/OperationWatch.h"

#include "links/MultiDriver.h"
#include "platform/Clock.h"
#include "shell/MsgBox.h"

void TOperationWatch::Start(int32_t Progress) {
  fRunning = true;
  fProgress = Progress;
  fSince = platform::TickCount();
}

bool TOperationWatch::Tick(int32_t Progress, bool DevicesReady) {
  if (!fRunning)
    return false;
  const uint64_t now = platform::TickCount();
  if (Progress != fProgress) {
    fProgress = Progress;
    fSince = now;
  }
  // Devices that are not ready fail at once. Otherwise any change of progress, even downwards,
  // restarts the 120 s: a change at 100 s moves the limit to 220 s.
  if (DevicesReady && now - fSince < OperationTimeOutMs)
    return false;
  fRunning = false;
  return true;
}

QString TOperationWatch::FailureText(const QString &Operation) {
  return QStringLiteral("%1 not finished: devices not responding.").arg(Operation);
}

TOperationSplash::~TOperationSplash() { Close(); }

void TOperationSplash::Start(TobForm &Form, const QString &Text, TobMsgType MsgType, int32_t Progress) {
  Close();
  auto box = std::make_unique<TobMsgBox>(Form.Host(), Form.CoreVars());
  box->ProgressBar().SetMax(100);
  box->ProgressBar().SetPosition(0);
  fBox = std::move(box);
  fWatch.Start(Progress);
  fBox->ShowSplash(Text, MsgType, {amcProgress});
}

void TOperationSplash::SetProgress(int32_t Value) {
  auto *box = dynamic_cast<TobMsgBox *>(fBox.get());
  if (box && box->isVisible())
    box->ProgressBar().SetPosition(Value);
}

void TOperationSplash::Close() {
  fWatch.Stop();
  if (!fBox)
    return;
  // fBox is emptied first, so Running() is already false while the box closes.
  std::unique_ptr<IMessageBox> box = std::move(fBox);
  box->CloseSplash();
}

bool TOperationSplash::Tick(TobForm &Form, IMultiDriver *Driver) {
  if (!fBox || !Driver)
    return false;
  if (!fWatch.Tick(Driver->GetDevicesOperationProgress(false), Driver->CheckDevicesReady(false)))
    return false;
  // Closed before the modal warning, so a tick arriving while it is open finds no box and cannot
  // warn twice.
  Close();
  TobMsgBox warning(Form.Host(), Form.CoreVars());
  warning.ShowDialog(TOperationWatch::FailureText(fOperation), amtWarning, {amcOk});
  return true;
}
