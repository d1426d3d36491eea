/*
 * Holds the screens of a show and acts on them together: it loads and saves them, answers
 * questions about all of them, starts takes on those selected for the stage, and passes on the
 * T-bar and the timer. A take is set up in each screen's take manager first and then run by the
 * screen's own Take. In the other direction, screens report through callbacks bound to this list,
 * which turns them into server variables of the show host, indexed by the screen's place in the
 * list.
 */
#include "model/ScreenList.h"

#include "platform/StagedSave.h"

#include "links/LogCommander.h"
#include "links/MultiDriverFactory.h"
#include "model/ShowHost.h"

namespace {

// Slots of PRESET_SWITCH_SOURCE per element type; later elements are not reported.
constexpr int kSwitchSourceSlots = 16;
// The place in this table is the second index of the reported variable, so a new order would
// renumber what remote controls read.
constexpr TVEKElementType kSwitchSourceTypes[] = {aetBackgroundFrame, aetBackgroundLive, aetPip, aetLogo};

void SetServerVar(TVEKServerVariables Variable, const TIndexList &Indexes, uint16_t Value) {
  if (IShowHost *host = GetShowHost())
    host->SetServerVar(Variable, Indexes, Value);
}

// Must name the same lists as TobScreen::GetElementSource, because an element's source index is
// checked against the count of the list returned here.
TobSourceList *SourcesOf(TobScreen &Screen, TVEKElementType Type) {
  switch (Type) {
  case aetBackgroundFrame:
    return Screen.frameSources();
  case aetBackgroundLive:
  case aetPip:
    return Screen.liveSources();
  case aetLogo:
    return Screen.logoSources();
  }
  return nullptr;
}

} // namespace

TobScreenList::TobScreenList() { SetSectionName(QStringLiteral("Screens")); }

TobScreenList::TobScreenList(TVEKScreenType ScreenType, int Count) : TobScreenList() {
  for (int i = 1; i <= Count; ++i) {
    auto screen = std::make_unique<TobScreen>(QStringLiteral("%1 %2").arg(QStringLiteral("Screen")).arg(i));
    screen->SetScreenType(ScreenType);
    // Bound only once it is in the list: the handlers look the sender up by index and ignore a
    // screen they do not find.
    Bind(*Add(std::move(screen)));
  }
}

TobScreenList::~TobScreenList() {
  // The screens outlive this part of the list by a moment: they report to it no more.
  for (int i = 0; i < Count(); ++i) {
    TobScreen *s = GetItem(i);
    s->OnInitialized = s->OnStageSelected = s->OnPresetEvent = s->OnTakeEvent = nullptr;
  }
}

// The callbacks capture this list by address, so they must be cleared before it goes, as the
// destructor does.
void TobScreenList::Bind(TobScreen &Screen) {
  Screen.OnInitialized = [this](TobScreen *Sender) { OnScreenInitialized(Sender); };
  Screen.OnStageSelected = [this](TobScreen *Sender) { OnScreenStageSelected(Sender); };
  Screen.OnPresetEvent = [this](TobScreen *Sender) { OnScreenPresetChange(Sender); };
  Screen.OnTakeEvent = [this](TobScreen *Sender) { OnScreenTake(Sender); };
}

// --- Files

bool TobScreenList::LoadScreens(const QString &Path) {
  // The list file comes first, since the count after reading it decides which screen folders are
  // read.
  bool result = LoadFromFile(Path + QLatin1String(VEKScreensFile));
  for (int i = 0; i < Count(); ++i) {
    SetItemIndex(i);
    const bool ok = GetItem(i)->LoadScreen(Path, i);
    Bind(*GetItem(i));
    // A failure is remembered but does not stop the loop, so the remaining screens are still
    // loaded.
    result = result && ok;
  }
  SetItemIndex(-1);
  return result;
}

bool TobScreenList::SaveScreens(const QString &Path) {
  platform::TStagedSave stage(Path);
  bool result = SaveToFile(Path + QLatin1String(VEKScreensFile));
  for (int i = 0; i < Count(); ++i)
    result = GetItem(i)->SaveScreen(Path, i) && result;
  // The commit is reached only when the list file and each screen were saved.
  return result && stage.Commit();
}

// --- Questions about all screens

bool TobScreenList::CheckTakeRunning() const {
  for (int i = 0; i < Count(); ++i)
    if (GetItem(i)->CheckTakeRunning())
      return true;
  return false;
}

bool TobScreenList::CheckTakeByTBar() const {
  for (int i = 0; i < Count(); ++i)
    if (GetItem(i)->CheckTakeRunning() && GetItem(i)->CheckTakeByTBar())
      return true;
  return false;
}

// A screen without devices has nothing to initialize and does not hold back the others; an empty
// list counts as initialized.
bool TobScreenList::CheckAllInitialized() const {
  for (int i = 0; i < Count(); ++i)
    if (GetItem(i)->GetNbDevices() > 0 && !GetItem(i)->Initialized())
      return false;
  return true;
}

// Returns how many screens are selected, not just whether one is: each true adds 1.
int TobScreenList::CheckStageSelected() const {
  int n = 0;
  for (int i = 0; i < Count(); ++i)
    n += GetItem(i)->StageSelected();
  return n;
}

bool TobScreenList::CheckMatrixOutputUsed(int32_t MatrixId, int32_t MatrixOutput) const {
  for (int i = 0; i < Count(); ++i) {
    const TobInputList &inputs = *GetItem(i)->Inputs();
    for (int k = 0; k < inputs.Count(); ++k)
      if (inputs.GetItem(k)->MatrixId() == MatrixId && inputs.GetItem(k)->MatrixOutput() == MatrixOutput)
        return true;
  }
  return false;
}

bool TobScreenList::CheckPresetMemoryUsed(int32_t MemoryIndex) const {
  for (int i = 0; i < Count(); ++i) {
    const TobPreset *memory = GetItem(i)->presetsMemory()->GetItem(MemoryIndex);
    // A memory that exists is not yet in use; only one filled by the user counts.
    if (memory && memory->userFilled())
      return true;
  }
  return false;
}

void TobScreenList::SetSelectedPresetType(TVEKPresetType PresetType) {
  for (int i = 0; i < Count(); ++i)
    GetItem(i)->SetSelectedPresetType(PresetType);
}

// One selected screen that cannot follow the lever refuses it for all, so that they move together.
// Screens not selected are not asked, and with none selected the answer is true.
bool TobScreenList::CheckTBarAvailable() const {
  for (int i = 0; i < Count(); ++i) {
    TobScreen &s = *GetItem(i);
    if (!s.StageSelected())
      continue;
    IMultiDriver *devices = s.GetIMultiDriver();
    if (s.SelectedPresetType() != aptNext || !devices || !devices->CheckDevicesTakeAvailable(false) ||
        !devices->CheckDevicesTBarAvailable(false) || s.CheckTakeSequenced())
      return false;
  }
  return true;
}

// --- Takes

bool TobScreenList::SelectedPresetsChanged() const {
  for (int i = 0; i < Count(); ++i) {
    TobScreen &s = *GetItem(i);
    if (s.StageSelected() && TobScreen::CheckPresetsDifferent(s.GetCurrentPreset(), s.GetNextPreset()))
      return true;
  }
  return false;
}

void TobScreenList::PrepareTake(TobScreen &Screen, bool ForceCut, bool Changed) const {
  TVEKTakeManager &m = Screen.TakeManager();
  m.forceCut = ForceCut;
  m.updatePrevious = Changed;
  m.presetToggle = fPresetToggle;
}

void TobScreenList::Take(bool ForceCut) {
  // Asked once, before the first screen takes: each selected screen gets the same answer, even if
  // a take changes presets on the way.
  const bool changed = SelectedPresetsChanged();
  for (int i = 0; i < Count(); ++i) {
    TobScreen &s = *GetItem(i);
    if (!s.StageSelected() || !s.GetNextPreset())
      continue;
    PrepareTake(s, ForceCut, changed);
    s.Take();
  }
}

void TobScreenList::OnTBarUpdate(TVEKTBarMainState State, int32_t Position) {
  IShowHost *host = GetShowHost();
  if (TLogCommander *log = host ? host->LogCommander() : nullptr) {
    // The log is switched off while the lever moves, and outside the active area it returns to the
    // host's setting instead of being simply switched on.
    if (State == atbmsActiveArea) {
      if (log->GetActivated())
        log->SetActivated(false);
    } else if (!log->GetActivated()) {
      log->SetActivated(host->LogActivatedSetting());
    }
  }
  switch (State) {
  case atbmsNeutralStartArea:
    // A start is refused as a whole while a take runs on any screen, selected or not.
    if (CheckTakeRunning() || !CheckTBarAvailable())
      return;
    for (int i = 0; i < Count(); ++i) {
      TobScreen &s = *GetItem(i);
      if (!s.StageSelected())
        continue;
      TVEKTakeManager &m = s.TakeManager();
      // The T-bar fields must be set on the screens before Take(false) below, which starts them.
      // Only this start area marks a take as led by the T-bar.
      m.TBarActivated = true;
      m.TBarMainState = State;
      m.TBarPosition = Position;
    }
    Take(false);
    return;
  case atbmsActiveArea: {
    // A start the T-bar could not take leaves the screens idle: the move then starts plain takes.
    const bool changed = SelectedPresetsChanged();
    for (int i = 0; i < Count(); ++i) {
      TobScreen &s = *GetItem(i);
      if (!s.StageSelected() || !s.Initialized())
        continue;
      // A running take keeps the settings it started with and receives only the new lever state
      // and position.
      if (!s.CheckTakeRunning())
        PrepareTake(s, false, changed);
      TVEKTakeManager &m = s.TakeManager();
      m.TBarMainState = State;
      m.TBarPosition = Position;
      s.Take();
    }
    return;
  }
  case atbmsNeutralEndArea:
    // Only a running take ends here: a lever back at its start must not start one.
    for (int i = 0; i < Count(); ++i) {
      TobScreen &s = *GetItem(i);
      if (!s.StageSelected() || !s.CheckTakeRunning())
        continue;
      TVEKTakeManager &m = s.TakeManager();
      // An end area at position 0 means the lever came back to its start, so the take is canceled;
      // any other position lets it finish. The flag must be set before Take, which acts on it.
      if (Position == 0)
        m.Canceled = true;
      m.TBarMainState = State;
      m.TBarPosition = Position;
      s.Take();
    }
    return;
  case atbmsIdle:
    return;
  }
}

void TobScreenList::OnTimerUpdate() {
  for (int i = 0; i < Count(); ++i)
    GetItem(i)->OnTimerUpdate();
}

// --- Screen events as remote-control variables

void TobScreenList::OnScreenInitialized(TobScreen *Sender) {
  const int i = IndexOf(Sender);
  if (i < 0)
    return;
  SetServerVar(asvREADY_SCREEN, {i}, Sender->Initialized() ? 1 : 0);
}

void TobScreenList::OnScreenStageSelected(TobScreen *Sender) {
  const int i = IndexOf(Sender);
  if (i < 0)
    return;
  const uint16_t selected = Sender->StageSelected() ? 1 : 0;
  SetServerVar(asvSCREEN_FILTER, {i}, selected);
  SetServerVar(asvPRESET_LOADING_FILTER, {i}, selected);
}

// Reports the sources of the next preset only, one variable for each screen, element type and
// slot.
void TobScreenList::OnScreenPresetChange(TobScreen *Sender) {
  const int i = IndexOf(Sender);
  TobPreset *next = i < 0 ? nullptr : Sender->GetNextPreset();
  if (!next)
    return;
  for (int t = 0; t < int(std::size(kSwitchSourceTypes)); ++t) {
    const TobElementList &list = *next->GetElementList(kSwitchSourceTypes[t]);
    const TobSourceList *sources = SourcesOf(*Sender, kSwitchSourceTypes[t]);
    for (int k = 0; k < kSwitchSourceSlots; ++k) {
      const TobElement *e = list.GetItem(k);
      // A file may hold any index; one its list lacks reports as no source.
      const bool valid = e && sources && e->sourceIndex >= 0 && e->sourceIndex < sources->Count();
      // Sources are numbered from 1, with 0 for none: index 4 in the first pip of screen 0 sends 5
      // under {0, 2, 0}. Slots past the end of the list are sent as 0 too, which clears what an
      // earlier preset left there.
      SetServerVar(asvPRESET_SWITCH_SOURCE, {i, t, k}, valid ? uint16_t(e->sourceIndex + 1) : 0);
    }
  }
}

void TobScreenList::OnScreenTake(TobScreen *Sender) {
  if (IndexOf(Sender) < 0)
    return;
  // The variable has no screen index: it stays 1 when the sender's take ends while another
  // screen's still runs.
  SetServerVar(asvTAKE, {}, CheckTakeRunning() ? 1 : 0);
  if (OnRefreshRequest)
    OnRefreshRequest(this);
}
