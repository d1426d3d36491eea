/*
 * Print carries both dialog and splash text to standard error, progress values rest in plain
 * fields that nothing here draws, and a server event becomes a read of the server's variable, so
 * no message box waits for a user.
 */
#include "app/Headless.h"

#include <cstdio>

#include "core/Server.h"

namespace {

void Print(const QString &Text) {
  std::fprintf(stderr, "Vek36: %s\n", Text.toLocal8Bit().constData());
  std::fflush(stderr);
}

class TProgressBar : public IProgressBar {
public:
  int32_t GetMax() const override { return fMax; }
  void SetMax(int32_t Value) override { fMax = Value; }
  int32_t GetPosition() const override { return fPosition; }
  void SetPosition(int32_t Value) override { fPosition = Value; }

private:
  int32_t fMax = 100;
  int32_t fPosition = 0;
};

class THeadlessMessageBox : public IMessageBox {
public:
  int32_t ShowDialog(const QString &Text, TobMsgType MsgType, TobMsgCtrls) override {
    Print(Text);
    return MsgType == amtQuestion ? mrNo : mrOk;
  }
  void ShowSplash(const QString &Text, TobMsgType, TobMsgCtrls) override { Print(Text); }
  void CloseSplash() override {}
  IProgressBar &ProgressBar() override { return fProgressBar; }

private:
  TProgressBar fProgressBar;
};

} // namespace

std::unique_ptr<IMessageBox> THeadlessMessageBoxes::CreateMessageBox() { return std::make_unique<THeadlessMessageBox>(); }

void THeadlessShowRoot::OnServerEvent(void *, int32_t Variable, uint16_t, const TIndexList &Indexes) {
  // The incoming value is dropped here; only the variable and its indexes go on. Without a server
  // the event is ignored.
  if (fServer)
    fServer->GetVar(Variable, Indexes, true);
}
