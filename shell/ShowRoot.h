// The screen on which a show is worked, as far as the program has it yet: a form that answers every
// remote write with the value the server holds, with its own status line.
#pragma once
#include "shell/Form.h"

class TStatus;

class TShowRoot : public TobForm, public IShowRoot {
  Q_OBJECT
public:
  explicit TShowRoot(TScreenHost *Host = nullptr);

  IStatusLine &Status() override;
  bool IsShowing() const override { return !isHidden(); }
  void WaitForScreen(TobScreen *) override {}
  // No show is open: the peer gets the stored value back.
  void OnServerEvent(void *Sender, int32_t Variable, uint16_t Value, const TIndexList &Indexes) override;
  void SelectPresetMemory(int32_t, bool, bool) override {}
  void MessageKeyboardEvent(int32_t, int32_t) override {}
  void MenuBtn2Click(void *) override {}

private:
  TStatus *fStatus;
};
