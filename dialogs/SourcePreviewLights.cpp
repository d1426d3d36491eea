#include "dialogs/SourcePreviewLights.h"

namespace {

constexpr TKeyLight kOff{0x0000, 0x0000};
constexpr TKeyLight kGreenBlink{0x0000, 0xAAAA};
constexpr TKeyLight kBoth{0xFFFF, 0xFFFF};
constexpr TKeyLight kPageMark{0x8080, 0xAAAA};
constexpr TKeyLight kPressed{0xEAEA, 0xEAEA};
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
    lights.Keys[kPageKey] = kBoth;
    for (int k = 0; k < kPageKey; ++k)
      lights.Keys[size_t(k)] = k == p ? kBoth : onPage(k) ? kPageMark : k < pages ? kGreenBlink : kOff;
    return lights;
  }
  lights.Keys[kPageKey] = listed && !onPage(p) ? kBoth : pages > 1 ? kGreenBlink : kOff;
  for (int j = 0; j < kPageKey; ++j) {
    const int32_t s = p * n + j;
    if (listed && s == c)
      lights.Keys[size_t(j)] = State.Taking ? kPressed : kBoth;
    else
      lights.Keys[size_t(j)] = s < State.Count && State.Enabled && State.Enabled(s) ? kGreenBlink : kOff;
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
    key = kOff;
  lights.Keys[size_t(Current % 8)] = kBoth;
  lights.Keys[kPageKey] = Current / 8 > 0 ? kBoth : kOff;
  return lights;
}
