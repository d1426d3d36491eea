// The source-preview keys of the dialogs that keep a picture on the wall while they are open (soft
// edge, capture): the live sources of the current screen paged over the eight keys, the one the dialog
// last put on air, its lights, and putting a source on air as a full-screen take of the next stage.
#pragma once
#include "dialogs/SourceKeyPager.h"

class TKeyboardDriverHard;
class TobScreen;
class TobSource;

class TLiveSourceKeys {
public:
  // Paging from the screen's next-stage live pages, page 0, the page key up; the source on air is the
  // live list's current one. Without a screen: 8 a page, no page, none.
  void Init(TobScreen *Screen);
  TobSource *CurrentSource() const { return fCurrentSource; }
  bool PageSelection() const { return fPager.PageSelection(); }
  const TVEKPageManager &Page() const { return fPager.Page(astLive); }

  // A key of the section (30 .. 38); the dialog acts on Choose.
  TSourceKeyPager::TKeyAction OnKey(int Key, TKeyState State) { return fPager.OnKey(Key, State, astLive); }
  // Source Index of the live list becomes the one on air (none when it does not exist) and, when it
  // exists, is taken full screen.
  void PutOnAir(TobScreen &Screen, int Index);
  // Nothing on air: the next stage emptied and taken.
  void ClearOnAir(TobScreen &Screen);

  // The section light, keys 30 .. 38 and, with ClearKey, key 42.
  void ShowLights(TKeyboardDriverHard &Keyboard, TobScreen *Screen, bool ClearKey) const;

private:
  TSourceKeyPager fPager;
  TobSource *fCurrentSource = nullptr;
};
