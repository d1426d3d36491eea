#include "dialogs/SourcePreviewLights.h"

namespace {

constexpr int kPageKey = 8;

} // namespace

TSourcePreviewLights PlanSourcePreviewLights(const TSourcePreviewState &State) {
  TSourcePreviewLights lights;
  lights.Section = 0x55FF;
  const int32_t c = State.Current;
  const bool listed = c >= 0 && c < State.Count;
  if (!listed && !State.Choosing)
    return lights;
  lights.KeysSet = true;
  const int32_t n = State.Page.maxPageItem;
  const int32_t pages = State.Page.maxPage;
  const int32_t p = State.Page.currentPageIndex;
  const auto onPage = [&](int32_t Page) { return listed && c >= Page * n && c <= (Page + 1) * n - 1; };
  if (State.PageSelection) {
    lights.Keys[kPageKey] = keylights::Both;
    for (int k = 0; k < kPageKey; ++k)
      lights.Keys[size_t(k)] = k == p      ? keylights::Both
                               : onPage(k) ? keylights::PageMark
                               : k < pages ? keylights::GreenBlink
                                           : keylights::Off;
    return lights;
  }
  lights.Keys[kPageKey] = listed && !onPage(p) ? keylights::Both : pages > 1 ? keylights::GreenBlink : keylights::Off;
  for (int j = 0; j < kPageKey; ++j) {
    const int32_t s = p * n + j;
    if (listed && s == c)
      lights.Keys[size_t(j)] = State.Taking ? keylights::Pressed : keylights::Both;
    else
      lights.Keys[size_t(j)] =
          s < State.Count && State.Enabled && State.Enabled(s) ? keylights::GreenBlink : keylights::Off;
  }
  return lights;
}

TSourcePreviewLights PlanAdjustedSourceLights(int32_t Current) {
  TSourcePreviewLights lights;
  lights.Section = 0xFFFF;
  if (Current < 0)
    return lights;
  lights.KeysSet = true;
  for (TKeyLight &key : lights.Keys)
    key = keylights::Off;
  lights.Keys[size_t(Current % 8)] = keylights::Both;
  lights.Keys[kPageKey] = Current / 8 > 0 ? keylights::Both : keylights::Off;
  return lights;
}
