// The lights of the eight source-preview keys and their page key while a dialog offers the live
// sources on them, and while a dialog only points at the one source it adjusts.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "links/KeyboardDriverHard.h"
#include "model/VEKTypes.h"

struct TSourcePreviewLights {
  // The section light, written in every case.
  uint16_t Section = 0;
  // False: the keys are left as they are.
  bool KeysSet = false;
  // kkSourcePreview1 .. kkSourcePreview8, then kkSourcePreviewPage.
  std::array<TKeyLight, 9> Keys{};
};

struct TSourcePreviewState {
  TVEKPageManager Page{8, 0, 0};
  // The page key is held.
  bool PageSelection = false;
  // The adjusted source's index in the live list, and the list's length.
  int32_t Current = -1;
  int32_t Count = 0;
  // The screen's take runs.
  bool Taking = false;
  // Whether an existing source is offered on the keys.
  std::function<bool(int32_t Index)> Enabled;
  // The keys choose the source to put on air: lit also while Current is none of the list.
  bool Choosing = false;
};

// Sources offered on the keys, paged by Page (section 55FF); keys untouched when Current is not a
// source of the list, unless the keys are Choosing.
TSourcePreviewLights PlanSourcePreviewLights(const TSourcePreviewState &State);
// Only the adjusted source's key and, when it is not on the first page of eight, the page key lit
// (section FFFF); the other source keys dark.
TSourcePreviewLights PlanAdjustedSourceLights(int32_t Current);
