/*
 * Keeps the source last put on air together with the key pager, and changes the wall by editing
 * the next preset and taking it. Init has to run first for a new screen, since the source is held
 * as a plain pointer into that screen's live list.
 */
#include "dialogs/LiveSourceKeys.h"

#include "dialogs/SourcePreviewLights.h"
#include "links/KeyboardDriverHard.h"
#include "model/Screen.h"
#include "model/Source.h"

void TLiveSourceKeys::Init(TobScreen *Screen) {
  fPager.Init(Screen);
  fCurrentSource = Screen ? Screen->liveSources()->GetCurrent() : nullptr;
}

// When no source is found, the remembered one is cleared but the wall stays as it is. Otherwise
// the preset is filled before Take, which brings it on air.
void TLiveSourceKeys::PutOnAir(TobScreen &Screen, int Index) {
  TobSourceList &live = *Screen.liveSources();
  fCurrentSource = Index >= 0 ? live.GetItem(Index) : nullptr;
  if (!fCurrentSource)
    return;
  live.SetItemIndex(Index);
  Screen.SetPresetSingleSource(aptNext, Index);
  Screen.Take();
}

void TLiveSourceKeys::ClearOnAir(TobScreen &Screen) {
  fCurrentSource = nullptr;
  Screen.liveSources()->SetItemIndex(-1);
  Screen.SetPresetSingleSource(aptNext, -1);
  Screen.Take();
}

void TLiveSourceKeys::ShowLights(TKeyboardDriverHard &Keyboard, TobScreen *Screen, bool ClearKey) const {
  // The section light is set even without a screen; the single keys need its live list.
  Keyboard.SetSectionLight(ksSourcePreview, TSourceKeyPager::SectionRythm, false);
  if (!Screen)
    return;
  const TobSourceList &live = *Screen->liveSources();
  TSourcePreviewState state;
  state.Page = Page();
  state.PageSelection = PageSelection();
  state.Current = live.IndexOf(fCurrentSource);
  state.Count = live.Count();
  state.Taking = Screen->CheckTakeRunning();
  state.Enabled = [&live](int32_t i) { return live.GetItem(i)->Enabled(); };
  state.Choosing = true;
  const TSourcePreviewLights lights = PlanSourcePreviewLights(state);
  for (size_t k = 0; k < lights.Keys.size(); ++k)
    Keyboard.SetKeyLight(TKeyboardKey(kkSourcePreview1 + int(k)), lights.Keys[k], false);
  // During page selection the clear key is left alone. Its other light marks a running take with
  // no source on air, as after ClearOnAir.
  if (ClearKey && !PageSelection())
    Keyboard.SetKeyLight(kkPresetEditionClearSelect,
                         state.Taking && !fCurrentSource ? TKeyLight{0xEAEA, 0xEAEA} : TKeyLight{0x0000, 0xAAAA},
                         false);
}
