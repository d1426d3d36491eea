/*
 * Turns a console key number into one call on the show root screen or on the preset edition
 * object. Act is the way in: it offers the key to the rows that hold in both edition modes, and a
 * key they do not claim goes to the rows of the present mode. The class keeps no mode of its own
 * and asks the host at each key, so a mode changed by one key already holds for the next. The
 * static key classes tell the screen's key handler on which of press, long press or release it
 * should call Act, so they must stay in step with the rows.
 */
#include "shell/ShowRootKeyMap.h"

#include "links/KeyboardDriver.h"
#include "shell/PresetEdition.h"

// Derived from the text, so a key that gains a text in ConfirmText needs a confirmation at once,
// with no second list to keep.
bool TShowRootKeyMap::IsConfirmKey(int32_t Key) { return !ConfirmText(Key).isEmpty(); }

QString TShowRootKeyMap::ConfirmText(int32_t Key) {
  const char *name = nullptr;
  switch (Key) {
  case kkPresetEditionReload:
    name = "RELOAD MAIN";
    break;
  case kkPresetEditionClearSelect:
    name = "CLEAR";
    break;
  case kkPresetEditionClearPIPs:
    name = "CLEAR PIPS";
    break;
  case kkPresetEditionClearAll:
    name = "CLEAR ALL";
    break;
  case kkPresetEditionClearLogos:
    name = "CLEAR LOGOS";
    break;
  // The empty answer also serves key -1, which SetKeyConfirmRequest passes when it clears a
  // request, so clearing posts no message.
  default:
    return QString();
  }
  // name cannot be null here, because the default case has already returned.
  return QString::fromLatin1(name) + QStringLiteral(" - Press again to confirm");
}

// These are the keys whose rows receive Long. A row that reads Long for a key left out here would
// never see it true, as the key handler drops the long press and lets the later release act as a
// short one.
bool TShowRootKeyMap::IsLongPressKey(int32_t Key) {
  return (Key >= kkPresetMemory1 && Key <= kkPresetMemory8) || (Key >= kkScreen1 && Key <= kkScreen6) ||
         (Key >= kkSourcePreview1 && Key <= kkSourcePreview8) || Key == kkPresetEditionAspectRatio ||
         (Key >= kkSettingsUserPosSize1 && Key <= kkSettingsUserPosSize3) ||
         (Key >= kkTransitionUser1 && Key <= kkTransitionUser3) || Key == kkTransitionStepBack;
}

// The page keys need both edges: the press opens the page mode and the release, which also reaches
// Act, closes it. The three take keys act on the press alone, and the key handler stops their
// release so that one push makes one take.
bool TShowRootKeyMap::IsPressKey(int32_t Key) {
  return Key == kkPresetMemoryPage || Key == kkSourceMainPage || Key == kkSourcePreviewPage ||
         Key == kkTransitionTakeTBar || Key == kkTransitionTakeCut || Key == kkTransitionTake;
}

void TShowRootKeyMap::Act(int32_t Key, bool Pressed, bool Long) {
  // Shared rows come first, so a key claimed there never reaches the tables of the two modes, even
  // when its action changes nothing.
  if (ActShared(Key, Pressed, Long))
    return;
  if (fHost.GetPresetEditionMode() == pemNext)
    ActNext(Key, Pressed, Long);
  else
    ActCurrent(Key, Pressed, Long);
}

bool TShowRootKeyMap::ActShared(int32_t Key, bool Pressed, bool Long) {
  if (Key >= kkPresetMemory1 && Key <= kkPresetMemory8) {
    const int32_t k = Key - kkPresetMemory1;
    // The pager turns a key into a memory index: with 8 items a page and page index 2, the third
    // key (k = 2) gives 2 + 2 * 8 = 18.
    const TVEKPageManager pm = fHost.GetPresetMemoryPageManager();
    // In any page mode the memory keys pick a page, so no memory is chosen while a page key is
    // held. Which pager moves is decided by SelectPageIndex from the mode.
    if (fHost.GetPageSelectionMode() != psmNone)
      fHost.SelectPageIndex(k);
    else
      SelectPresetMemory(k + pm.currentPageIndex * pm.maxPageItem, Long);
    return true;
  }
  if (Key >= kkScreen1 && Key <= kkScreen6) {
    fHost.SelectScreen(Key - kkScreen1, Long);
    return true;
  }
  switch (Key) {
  case kkPresetMemoryPage:
    fHost.SetPageSelectionMode(Pressed ? psmPresetMemory : psmNone);
    return true;
  case kkPresetEditionSaveTo:
    fHost.SetPresetMemoryEditionMode(pmemSave);
    return true;
  case kkPresetEditionFreeze:
    SetElementSwitchFreeze();
    return true;
  case kkPresetEditionKeyer:
    fHost.DisplayProgSource(true);
    return true;
  case kkPresetEditionBGLive:
    SelectNextElement(aetBackgroundLive);
    return true;
  case kkPresetEditionSelectPIP:
    SelectNextElement(aetPip);
    return true;
  case kkPresetEditionBGFrame:
    SelectNextElement(aetBackgroundFrame);
    return true;
  case kkPresetEditionSelectLogo:
    SelectNextElement(aetLogo);
    return true;
  default:
    // False sends the key on to the table of the present mode; true means the key was claimed.
    return false;
  }
}

// In this mode the main/preview key is the one unshared key with an action. Takes, source keys and
// the clearing keys fall through to a refresh, so they cannot change the next preset from here.
void TShowRootKeyMap::ActCurrent(int32_t Key, bool, bool) {
  if (Key == kkPresetEditionMainPreview)
    fHost.SetPresetEditionMode(pemNext);
  else
    fHost.UpdateDisplay();
}

void TShowRootKeyMap::ActNext(int32_t Key, bool Pressed, bool Long) {
  const bool pageMode = fHost.GetPageSelectionMode() != psmNone;
  if (Key >= kkSourceMain1 && Key <= kkSourceMain8) {
    // The main source keys never choose a source. They turn pages in their own page mode and
    // otherwise do nothing, without even a refresh.
    if (fHost.GetPageSelectionMode() == psmSourceMain)
      fHost.SelectPageIndex(Key - kkSourceMain1);
    return;
  }
  if (Key >= kkSourcePreview1 && Key <= kkSourcePreview8) {
    // Unlike the main source keys, these turn pages in any page mode, and choose a source only
    // when none is on.
    if (pageMode)
      fHost.SelectPageIndex(Key - kkSourcePreview1);
    else
      fHost.SelectSource(Key - kkSourcePreview1, Long);
    return;
  }
  switch (Key) {
  case kkSourceMainPage:
    fHost.SetPageSelectionMode(Pressed ? psmSourceMain : psmNone);
    break;
  case kkSourcePreviewPage:
    fHost.SetPageSelectionMode(Pressed ? psmSourcePreview : psmNone);
    break;
  case kkPresetEditionLoadFrom:
    fHost.SetPresetMemoryEditionMode(pmemLoad);
    break;
  // Reload and the four clearing keys arrive here on their second release, since the key handler
  // holds the first one back as a request.
  case kkPresetEditionReload:
    ReloadPreset(false);
    break;
  case kkPresetEditionClearSelect:
    ClearPresetSelection();
    break;
  case kkPresetEditionClearPIPs:
    ClearPresetElements(aetPip);
    break;
  case kkPresetEditionClearAll:
    ClearPreset();
    break;
  case kkPresetEditionClearLogos:
    ClearPresetElements(aetLogo);
    break;
  case kkPresetEditionAspectRatio:
    SetElementAspectRatio(Long);
    break;
  case kkPresetEditionPIPMask:
    SetPresetSwitchMask();
    break;
  // Raise steps by +1 and Lower by -1. The light planner matches this by darkening Raise on the
  // last element of the list and Lower on the first.
  case kkPresetEditionRaise:
    SetElementDepth(+1);
    break;
  case kkPresetEditionBorder:
    fHost.DisplayProgElement(ElementPageBorder);
    break;
  case kkPresetEditionLower:
    SetElementDepth(-1);
    break;
  case kkPresetEditionMainPreview:
    fHost.SetPresetEditionMode(pemCurrent);
    break;
  case kkPresetEditionAddPIP:
    AddElement(aetPip);
    break;
  case kkPresetEditionAddLogo:
    AddElement(aetLogo);
    break;
  case kkSettingsPos:
  case kkSettingsZoom:
  case kkSettingsSize:
    fHost.SelectJoystickEditionMode(Key);
    break;
  case kkSettingsUserPosSize1:
  case kkSettingsUserPosSize2:
  case kkSettingsUserPosSize3:
    // The handler has the release after a long press flushed, so the Set call does not follow the
    // Get call of the same push.
    if (Long)
      GetElementUserPosSize(Key);
    else
      SetElementUserPosSize(Key);
    break;
  case kkTransitionCut:
  case kkTransitionFade:
  case kkTransitionSlide:
    SetElementTransition(Key);
    break;
  case kkTransitionUser1:
  case kkTransitionUser2:
  case kkTransitionUser3:
    if (Long)
      GetElementUserTransition(Key);
    else
      SetElementUserTransition(Key);
    break;
  // A long press switches the preset toggle. A short one reloads the previous presets, but only
  // while the toggle is off; with it on, the short press does nothing.
  case kkTransitionStepBack:
    if (Long)
      SetScreenSwitchPresetToggle();
    else if (!fHost.GetPresetToggle())
      ReloadPreset(true);
    break;
  case kkTransitionTakeTBar:
    fHost.TakeTBarFromKey();
    break;
  case kkTransitionTakeCut:
    fHost.TakeScreens(true);
    break;
  case kkTransitionTake:
    fHost.TakeScreens(false);
    break;
  default:
    fHost.UpdateDisplay();
    break;
  }
}

// --- The operations the rows reach.

void TShowRootKeyMap::SelectPresetMemory(int32_t Index, bool Long) { fHost.SelectPresetMemory(Index, Long, false); }
// Reload main (key 41) on the current screen; step back (key 73) from the previous presets on every
// selected screen.
void TShowRootKeyMap::ReloadPreset(bool FromPrevious) {
  fEdition.ReloadPreset(FromPrevious, FromPrevious ? 0 : 1);
}
// The rows call these virtual methods and not fEdition itself, so an override in a derived class
// catches the key's action.
void TShowRootKeyMap::ClearPresetSelection() { fEdition.ClearPresetSelection(); }
void TShowRootKeyMap::ClearPresetElements(TVEKElementType Type) { fEdition.ClearPresetElements(Type); }
void TShowRootKeyMap::ClearPreset() { fEdition.ClearPreset(); }
void TShowRootKeyMap::SetElementSwitchFreeze() { fEdition.SetElementSwitchFreeze(); }
void TShowRootKeyMap::SetElementAspectRatio(bool Long) { fEdition.SetElementAspectRatio(Long); }
void TShowRootKeyMap::SetPresetSwitchMask() { fEdition.SetPresetSwitchMask(); }
void TShowRootKeyMap::SetElementDepth(int32_t Delta) { fEdition.SetElementDepth(Delta); }
void TShowRootKeyMap::SelectNextElement(TVEKElementType Type) { fEdition.SelectNextElement(Type); }
void TShowRootKeyMap::AddElement(TVEKElementType Type) { fEdition.AddElement(Type); }
void TShowRootKeyMap::GetElementUserPosSize(int32_t Key) { fEdition.GetElementUserPosSize(Key); }
void TShowRootKeyMap::SetElementUserPosSize(int32_t Key) { fEdition.SetElementUserPosSize(Key); }
void TShowRootKeyMap::SetElementTransition(int32_t Key) { fEdition.SetElementTransition(Key); }
void TShowRootKeyMap::GetElementUserTransition(int32_t Key) { fEdition.GetElementUserTransition(Key); }
void TShowRootKeyMap::SetElementUserTransition(int32_t Key) { fEdition.SetElementUserTransition(Key); }
void TShowRootKeyMap::SetScreenSwitchPresetToggle() { fEdition.SetScreenSwitchPresetToggle(); }
