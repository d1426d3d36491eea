#include "dialogs/SourceKeyPager.h"

#include "model/Screen.h"

void TSourceKeyPager::Init(const TobScreen *Screen) {
  fPageSelection = false;
  for (int t = 0; t < int(fPages.size()); ++t) {
    if (Screen) {
      const TVEKPageManager &keys = Screen->presetSourcePageManager[size_t(aptNext)][size_t(t)];
      fPages[size_t(t)] = {keys.maxPageItem, keys.maxPage, 0};
    } else {
      fPages[size_t(t)] = {KeyCount, 0, 0};
    }
  }
}

TSourceKeyPager::TKeyAction TSourceKeyPager::OnKey(int Key, TKeyState State, TVEKSourceType Type) {
  if (Key == kkSourcePreviewPage) {
    fPageSelection = State != ksReleased;
    return {TKeyAction::LightsChanged};
  }
  const int k = Key - kkSourcePreview1;
  if (k < 0 || k >= KeyCount || State != ksReleased)
    return {};
  TVEKPageManager &page = Page(Type);
  if (fPageSelection) {
    if (k >= page.maxPage)
      return {};
    page.currentPageIndex = k;
    return {TKeyAction::PageChanged};
  }
  return {TKeyAction::Choose, page.currentPageIndex * page.maxPageItem + k};
}

std::array<TKeyLight, TSourceKeyPager::KeyCount + 1>
TSourceKeyPager::Lights(TVEKSourceType Type, int Count, int Current,
                        const std::function<bool(int Index)> &Enabled) const {
  std::array<TKeyLight, KeyCount + 1> lights{};
  const TVEKPageManager &page = Page(Type);
  const int n = page.maxPageItem;
  const int p = page.currentPageIndex;
  // The page of the edited source; -1 when it has no position.
  const int currentPage = Current >= 0 && n > 0 ? Current / n : -1;
  if (fPageSelection) {
    lights[KeyCount] = keylights::Both;
    for (int k = 0; k < KeyCount; ++k)
      lights[size_t(k)] = k == p             ? keylights::Both
                          : k == currentPage ? keylights::PageMark
                          : k < page.maxPage ? keylights::GreenBlink
                                             : keylights::Off;
    return lights;
  }
  if (currentPage < 0 || currentPage == p)
    lights[KeyCount] = page.maxPage > 1 ? keylights::GreenBlink : keylights::Off;
  else
    lights[KeyCount] = keylights::Both;
  for (int k = 0; k < KeyCount; ++k) {
    const int index = p * n + k;
    if (k >= n || index >= Count)
      lights[size_t(k)] = keylights::Off;
    else if (index == Current)
      lights[size_t(k)] = keylights::Both;
    else
      lights[size_t(k)] = Enabled && Enabled(index) ? keylights::BothBlink : keylights::GreenBlink;
  }
  return lights;
}
