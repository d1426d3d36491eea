// The live image settings dialog as the source page and the show root drive it: a form under its program
// name that records what it was told; the test closes it.
#pragma once
#include "shell/Form.h"
#include "shell/prog/ProgPageHost.h"

struct LiveImageStandIn : TobForm, ILiveImageSettingsTarget {
  explicit LiveImageStandIn(TScreenHost *Host) : TobForm(QStringLiteral("LiveImageSettings"), Host) {}
  void SetCurrentSourceIndex(int32_t Index) override { source = Index; }
  void SetEnableKeyingChange(bool Value) override { keying = Value; }
  void SetRequest(TLiveImageSettingsRequest Value) override { request = Value; }
  int32_t source = -1;
  bool keying = true;
  TLiveImageSettingsRequest request = lisrNone;
};
