// What the program runs with in place of its forms while it has none: a message box that prints its text
// on standard error and answers at once, and a show root screen that answers every remote write with the
// value the server holds.
#pragma once
#include <memory>

#include "links/UiServices.h"

class TobServer;

class THeadlessMessageBoxes : public IMessageBoxFactory {
public:
  // The box answers OK, and No to a question.
  std::unique_ptr<IMessageBox> CreateMessageBox() override;
};

class THeadlessShowRoot : public IShowRoot, public IStatusLine {
public:
  explicit THeadlessShowRoot(TobServer *Server) : fServer(Server) {}

  IStatusLine &Status() override { return *this; }
  void AddMessage(const QString &, TStatusDisplayType) override {}
  void WaitForScreen(TobScreen *) override {}
  // No show is open: the peer gets the stored value back.
  void OnServerEvent(void *Sender, int32_t Variable, uint16_t Value, const TIndexList &Indexes) override;
  void SelectPresetMemory(int32_t, bool, bool) override {}
  void MessageKeyboardEvent(int32_t, int32_t) override {}
  void MenuBtn2Click(void *) override {}
  void OnKeyboardEvent(void *, const TKeyboardEvent &) override {}
  void OnDisplayEvent(void *) override {}
  void OnInternalTimerUpdate(void *, uint32_t) override {}
  void OnExternalTimerUpdate(void *, uint32_t) override {}
  void SetCoreVars(TobCoreVars *) override {}
  bool GetDisableProcessingTimer() const override { return false; }
  void SetDisableProcessingTimer(bool) override {}

private:
  TobServer *fServer;
};
