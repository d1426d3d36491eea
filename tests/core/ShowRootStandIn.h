// A show root screen for the server tests: records the remote writes handed to it and, when told to
// accept them, acts as the real one does on a write of DIESE (the whole table between "#1" and "#0").
#pragma once
#include "core/Server.h"
#include "links/UiServices.h"

#include <vector>

namespace coretest {

struct ServerEvent {
  void *Sender;
  int32_t Variable;
  uint16_t Value;
  TIndexList Indexes;
};

class ShowRootStandIn : public IShowRoot, public IStatusLine {
public:
  explicit ShowRootStandIn(TobServer *Server = nullptr) : fServer(Server) {
    fServices.ShowRoot = this;
    SetUiServices(&fServices);
  }
  ~ShowRootStandIn() override { SetUiServices(nullptr); }

  // With a server: a write of 1 to DIESE dumps the table as the show root screen does.
  std::vector<ServerEvent> Events;

  void OnServerEvent(void *Sender, int32_t Variable, uint16_t Value, const TIndexList &Indexes) override {
    Events.push_back({Sender, Variable, Value, Indexes});
    if (fServer && Variable == asvDIESE && Value == 1) {
      fServer->SetVar(asvDIESE, {}, false, 1);
      fServer->SendAllVar();
      fServer->SetVar(asvDIESE, {}, false, 0);
    }
  }

  IStatusLine &Status() override { return *this; }
  void AddMessage(const QString &, TStatusDisplayType) override {}
  void WaitForScreen(TobScreen *) override {}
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
  TUiServices fServices;
};

} // namespace coretest
