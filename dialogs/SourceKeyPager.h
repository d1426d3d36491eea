// The eight source-preview keys of the console as a dialog pages a source list over them: a page
// manager per source type, the held page key, what a released key means and the keys' lights.
#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "links/KeyboardDriverHard.h"
#include "model/VEKTypes.h"

class TobScreen;

class TSourceKeyPager {
public:
  static constexpr int KeyCount = 8;
  // The page key while the source-preview section is in use.
  static constexpr uint16_t SectionRythm = 0x55FF;

  // What a key of the section asks for.
  struct TKeyAction {
    enum TKind { None, PageChanged, LightsChanged, Choose } Kind = None;
    // For Choose: the position in the list of the chosen source.
    int Index = -1;
  };

  // Each type takes the sizes of the screen's source-preview pages and starts on page 0; without a
  // screen, 8 a page and no page. The page key is up.
  void Init(const TobScreen *Screen);
  TVEKPageManager &Page(TVEKSourceType Type) { return fPages[size_t(Type)]; }
  const TVEKPageManager &Page(TVEKSourceType Type) const { return fPages[size_t(Type)]; }
  bool PageSelection() const { return fPageSelection; }

  // A console key of the section (kkSourcePreview1 .. kkSourcePreviewPage) in State, on the list of
  // Type; other keys ask nothing.
  TKeyAction OnKey(int Key, TKeyState State, TVEKSourceType Type);

  // The lights of the eight source keys then the page key, for the list of Type holding Count sources,
  // Current the edited source's position (-1 for none), Enabled telling an existing source's state.
  std::array<TKeyLight, KeyCount + 1> Lights(TVEKSourceType Type, int Count, int Current,
                                             const std::function<bool(int Index)> &Enabled) const;

private:
  std::array<TVEKPageManager, 4> fPages{};
  bool fPageSelection = false;
};
