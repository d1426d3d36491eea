// The next stage's source-to-input assignment, routing a live source for the next stage on the switchers
// and the show's routers, and counts of router-fed inputs and sources.
#include "model/Screen.h"

#include "links/MultiDriverFactory.h"

#include "model/ShowHost.h"

namespace {

// The distinct live sources of a preset's backgrounds and then its windows, in list order; -1 left out.
TIntegerList PresetLiveSources(const TobPreset &Preset) {
  TIntegerList sources(false, false);
  for (const TobElementList *list : {Preset.BackgroundLiveList(), Preset.PIPList()})
    for (int i = 0; i < list->Count(); ++i)
      sources.Add(list->GetItem(i)->sourceIndex);
  return sources;
}

} // namespace

// Returns how long the router needs to settle, in ms, or 0 when there is nothing to wait for. A
// refused route and a router without a delay both give 0, so the caller can't tell them apart.
// RouteNextSources turns the result into a deadline.
uint32_t TobScreen::SetNextSource(int32_t SourceIndex) {
  IShowHost *host = GetShowHost();
  const TobSource *source = fLiveSources->GetItem(SourceIndex);
  if (!host || !host->HasCurrentShow() || !source)
    return 0;
  const int32_t nextInput = fInputs->GetSourceInputs(aptNext, SourceIndex)->GetItem(0);
  const TobInput *input = fInputs->GetItem(nextInput);
  if (!input)
    return 0;
  // The plug is set before the router tests, so a source wired directly to the switcher gets it
  // too.
  if (IMultiDriver *driver = GetIMultiDriver())
    driver->SetDevicesInputPlugExtended(false, nextInput, input->plug(), source->Extended());

  TShowMatrixInfo router;
  if (!source->UseMatrix() || !host->GetMatrixInfo(source->MatrixId(), router))
    return 0;
  const int32_t currentInput = fInputs->GetSourceInputs(aptCurrent, SourceIndex)->GetItem(0);
  // With the same input in both stages the route is left alone and no settle time is asked for.
  if (nextInput == currentInput)
    return 0;
  const int32_t routerInput = source->Value();
  const int32_t routerOutput = input->MatrixOutput();
  // Router inputs and outputs count from 1. With maxInputs at 16, values 1 to 16 pass, while 0 and
  // 17 are logged and nothing is sent.
  if (routerInput < 1 || routerInput > router.maxInputs || routerOutput < 1 || routerOutput > router.maxOutputs) {
    Log(QStringLiteral("SetNextSource"), QStringLiteral("Invalid route %1 -> %2 on router %3")
                                             .arg(routerInput)
                                             .arg(routerOutput)
                                             .arg(source->MatrixId()));
    return 0;
  }
  host->SetMatrixInputToOutput(source->MatrixId(), routerInput, routerOutput);
  // A negative delay must not reach the cast: -1 would become a wait of 4294967295 ms.
  return router.tempoSwitch > 0 ? uint32_t(router.tempoSwitch) : 0;
}

void TobScreen::AssignNextSourceToFirstFreeInput(int32_t SourceIndex) {
  const TobSource *source = fLiveSources->GetItem(SourceIndex);
  if (!source)
    return;
  const bool dualHead = source->DualHead();
  if (fInputs->CheckSourceAssigned(aptNext, SourceIndex, dualHead))
    return;
  // Keeping the current inputs comes first, provided they need no sequencing. The router test
  // precedes the dual-head test, so a dual-head source fed by a router is assigned by signal type
  // and router.
  if (fInputs->CheckSourceAssigned(aptCurrent, SourceIndex, dualHead) &&
      !fInputs->CheckSourceInputsSequenced(aptCurrent, SourceIndex, aptNext))
    fInputs->CopySourceAssignment(aptCurrent, SourceIndex, aptNext);
  else if (source->UseMatrix())
    fInputs->AssignMatrixSource(aptNext, SourceIndex, source->SignalType(), source->MatrixId());
  else if (dualHead)
    fInputs->AssignDualHeadSource(aptNext, SourceIndex, source->DualHeadValue(), source->Value());
  else
    fInputs->AssignSource(aptNext, SourceIndex, source->Value());
}

void TobScreen::AssignNextSourcesToInputs() {
  const TobPreset *next = GetNextPreset();
  if (!next)
    return;
  // Order decides who gets an input first. With 5, 7 and 9 pending, 9 assigned in the current
  // stage and 7 fed by a router, the sweeps assign 9, then 7, then 5.
  TIntegerList pending = PresetLiveSources(*next);
  // Each sweep keeps the order of what is left and takes out what it assigns.
  auto sweep = [&](auto Wanted) {
    // The index advances only past entries that stay, because a deletion moves the following entry
    // into position i.
    for (int i = 0; i < pending.Count();) {
      const int32_t index = pending.GetItem(i);
      if (Wanted(index)) {
        AssignNextSourceToFirstFreeInput(index);
        pending.DeleteIndex(i);
      } else {
        ++i;
      }
    }
  };
  sweep([&](int32_t Index) {
    const TobSource *s = fLiveSources->GetItem(Index);
    return s && fInputs->CheckSourceAssigned(aptCurrent, Index, s->DualHead());
  });
  sweep([&](int32_t Index) {
    const TobSource *s = fLiveSources->GetItem(Index);
    return s && s->UseMatrix();
  });
  // Takes whatever is left, including indexes with no source behind them, which the assignment
  // ignores.
  sweep([](int32_t) { return true; });
}

int TobScreen::GetNbInputsToMatrix(int32_t MatrixId) const {
  int n = 0;
  for (int i = 0; i < fInputs->Count(); ++i)
    n += fInputs->GetItem(i)->MatrixId() == MatrixId;
  return n;
}

int TobScreen::GetNbInputsToMatrixSignalType(int32_t MatrixId, TVEKSourceSignalType SignalType) const {
  int n = 0;
  for (int i = 0; i < fInputs->Count(); ++i) {
    const TobInput *input = fInputs->GetItem(i);
    // The input's own signal type is converted first, so that it compares with the types sources
    // use.
    n += input->MatrixId() == MatrixId && input->ConvertToSourceSignalType() == SignalType;
  }
  return n;
}

int TobScreen::GetPresetNbSourcesFromMatrix(TVEKPresetType PresetType, int32_t MatrixId,
                                            TVEKSourceSignalType SignalType) {
  const TobPreset *preset = GetPreset(PresetType);
  if (!preset)
    return 0;
  // The list is distinct, so a source shown in the background and in two windows counts once.
  const TIntegerList sources = PresetLiveSources(*preset);
  int n = 0;
  for (int i = 0; i < sources.Count(); ++i) {
    const TobSource *s = fLiveSources->GetItem(sources.GetItem(i));
    n += s && s->MatrixId() == MatrixId && s->SignalType() == SignalType;
  }
  return n;
}
