/*
 * Stores a preset into a numbered memory of the screens, or loads one from it. SelectPresetMemory
 * checks the request once for both paths. Store takes its decision for each screen from the
 * filter, after a dialog when the filter calls for one; Load fills the next presets of the model
 * first and updates the devices in a second pass.
 */
#include "shell/PresetMemoryAction.h"

#include "core/Server.h"
#include "core/Show.h"
#include "links/KeyboardDriver.h"
#include "links/UiServices.h"
#include "model/ScreenList.h"
#include "shell/PresetEdition.h"
#include "shell/PresetMemoryFilter.h"

namespace {

// Turns a memory index into a key of the shown page: index 10 on page 1 is 10 - 8 = 2, the third
// key.
constexpr int32_t kMemoriesPerPage = 8;

} // namespace

void TPresetMemoryAction::SelectPresetMemory(int32_t Index, bool Long, bool FromRemote) {
  const TPresetMemoryEditionMode mode = fContext.PresetMemoryEditionMode();
  // Store and Load use the show and its screen list without a test, so both must be checked here.
  if (Index < 0 || Index >= VEKPresetMemoryCount || mode == pmemNone || !fContext.Show() ||
      !fContext.Show()->Screens()) {
    fContext.UpdateDisplay();
    return;
  }
  if (mode == pmemSave)
    Store(Index);
  else
    Load(Index, Long, FromRemote);
}

void TPresetMemoryAction::Store(int32_t Index) {
  TPresetMemoryFilter *filter = fContext.MemoryFilter();
  if (!filter) {
    fContext.UpdateDisplay();
    return;
  }
  filter->SetEditionContext(&fContext);
  filter->SetMemoryIndex(Index);
  // The same memory key pressed again answers like OK.
  filter->keyExtraValidator = kkPresetMemory1 + Index - fContext.PresetMemoryPageIndex() * kMemoriesPerPage;
  if (filter->CheckComplexFilter()) {
    fContext.ClearKeyConfirmRequest();
    fContext.Status().AddMessage(QStringLiteral("SAVE MEMORY %1 - Press again (or OK) to confirm").arg(Index + 1),
                                 sdtWarning);
    int32_t result;
    {
      // The inner block ends the busy state as soon as the dialog returns, before the answer is
      // handled.
      TBusyGuard busy(fContext.BusyForm());
      result = filter->ShowModal();
    }
    // Any answer but mrOk leaves the memories of all screens untouched.
    if (result != mrOk) {
      fContext.UpdateDisplay();
      return;
    }
  }
  const TVEKPresetType edited = fContext.PresetEditionMode() == pemCurrent ? aptCurrent : aptNext;
  TobScreenList &screens = *fContext.Show()->Screens();
  bool failed = false;
  for (int i = 0; i < screens.Count(); ++i) {
    TobScreen *screen = screens.GetItem(i);
    TobPresetList *memories = screen->presetsMemory();
    // Done on screens that store nothing too, so that all lists point at the same memory.
    memories->SetItemIndex(Index);
    TobPreset *memory = memories->GetItem(Index);
    if (!memory)
      continue;
    if (filter->GetSaveFilter(i) || filter->GetOverWriteFilter(i)) {
      memory->CopyFrom(screen->GetPreset(edited), false, true);
      memory->SetUserFilled(true);
      // The save is the right-hand side of |=, so it runs even after an earlier screen failed; one
      // message then covers them all.
      failed |= !memories->SaveItemToFile(Index);
    } else if (filter->GetResetFilter(i)) {
      // A reset clears only the filled mark and saves; the memory's content is not wiped.
      memory->SetUserFilled(false);
      failed |= !memories->SaveItemToFile(Index);
    }
  }
  fContext.UpdateDisplay();
  if (failed)
    fContext.Status().AddMessage(QStringLiteral("SAVE MEMORY %1 FAILED").arg(Index + 1), sdtError);
}

void TPresetMemoryAction::Load(int32_t Index, bool Long, bool FromRemote) {
  // The length of the press picks the server variable. Memories count from 1 there, so Index 0 is
  // reported as 1.
  const int32_t variable = Long ? asvPRESET_LOAD : asvPRESET_FILTER_LOAD;
  TobServer *server = fContext.Server();
  if (fContext.PresetEditionMode() == pemCurrent) {
    if (server)
      server->GetVar(variable, {}, true);
    fContext.UpdateDisplay();
    return;
  }
  TobScreenList &screens = *fContext.Show()->Screens();
  if (screens.CheckPresetMemoryUsed(Index)) {
    // Sources are left out only for a remote press in pmlmWithoutSources; a local press takes them
    // in any mode.
    const bool withSources = !(FromRemote && fContext.PresetMemoryLoadingMode() == pmlmWithoutSources);
    for (int i = 0; i < screens.Count(); ++i) {
      TobScreen *screen = screens.GetItem(i);
      TobPresetList *memories = screen->presetsMemory();
      memories->SetItemIndex(Index);
      const TobPreset *memory = memories->GetItem(Index);
      if (!memory)
        continue;
      // A short press selects exactly the screens whose memory is filled. A long press keeps the
      // selection and loads only into the selected screens.
      if (!Long)
        screen->SetStageSelected(memory->userFilled());
      if (!Long || screen->StageSelected())
        if (TobPreset *next = screen->GetNextPreset())
          next->CopyFrom(memory, true, withSources);
    }
    // A second loop, so every next preset is filled before the first device update. After a short
    // press, a screen with an unfilled memory is copied to but not updated here.
    for (int i = 0; i < screens.Count(); ++i)
      if (TobScreen *screen = screens.GetItem(i); screen->StageSelected())
        screen->UpdatePresetOnDevices(aptNext);
  }
  // Also when nothing was loaded: the peer sees its request acknowledged.
  if (server)
    server->SetVar(variable, {}, false, Index + 1);
  fContext.UpdateDisplay();
}
