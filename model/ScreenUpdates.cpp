// Sending a stage preset to the switchers: which elements each switcher puts on which layers, each
// layer's settings, keying, dual-head input, audio, frame mask and take duration.
#include "model/Screen.h"

#include "links/MultiDriverFactory.h"

#include <algorithm>
#include <utility>

#include "links/UiServices.h"

namespace {

// Both whole-preset updates send the elements' settings in this order: backgrounds first, then the
// windows, then the logos.
constexpr TVEKElementType kElementOrder[] = {aetBackgroundFrame, aetBackgroundLive, aetPip, aetLogo};

// The second input of a dual-head source follows the first by this offset on a layer.
constexpr int32_t kDualHeadOffset = 64;

// The three tests overlap on purpose of the sequence below: asktDSKLuma passes both IsLuma and
// IsDSK, so it gets the luma settings and then the DSK alpha as well.
bool IsLuma(TVEKSourceKeyingType Type) { return Type == asktLuma || Type == asktDSKLuma; }
bool IsChroma(TVEKSourceKeyingType Type) { return Type == asktChroma || Type == asktDSKChroma; }
bool IsDSK(TVEKSourceKeyingType Type) { return Type == asktDSKLuma || Type == asktDSKChroma; }

} // namespace

// Tells one switcher which elements of the stage's preset it shows, one call per source kind. The
// callers here run it before UpdateElementOnDevice, which asks the switcher for the element's
// layer and sends nothing when there is none.
void TobScreen::AssignPresetElementsOnDevice(int Device, TVEKPresetType Stage) {
  TobPreset *preset = GetPreset(Stage);
  if (!preset)
    return;
  IMultiDriver &devices = Devices();
  devices.FilterDeviceByIndex(Device);
  TIntegerList displays(true, false), ids(false, false), sources(true, true), inputs(true, true),
      dualHeads(true, false);
  QStringList tags;
  // One call puts one entry for the same element into each of the six lists, so a new column needs
  // a line here, an argument in send and a clear after it.
  auto add = [&](const TobElement &E) {
    const TobSource *s = GetElementSource(&E);
    displays.Add(E.screenDisplayIndex);
    ids.Add(E.Id());
    tags << E.Tag();
    sources.Add(E.sourceIndex);
    // An element without a source gets input 0. A live source's input depends on the stage, so it
    // comes from StageInputNumber; a frame or logo is addressed by its own stored number.
    if (!s)
      inputs.Add(0);
    else if (GetElementSourceType(&E) == astLive)
      inputs.Add(StageInputNumber(Stage, E.sourceIndex));
    else
      inputs.Add(s->Value());
    dualHeads.Add(s && s->DualHead() ? 1 : 0);
  };
  // The lists are shared by the three sends and emptied after each, or the frames would be sent
  // again as live elements. A kind without elements is still sent, with empty lists.
  auto send = [&](TVEKSourceType Kind) {
    devices.SetDeviceAssignPresetElementsToLayers(Device, fScreenMode, Stage, Kind, displays, ids, tags, sources,
                                                  inputs, dualHeads);
    for (TIntegerList *list : {&displays, &ids, &sources, &inputs, &dualHeads})
      list->Clear();
    tags.clear();
  };
  // Backgrounds are not tested against the device, so each switcher gets them; those with
  // sourceIndex -1 show nothing and are left out.
  auto backgrounds = [&](const TobElementList &List) {
    for (int i = 0; i < List.Count(); ++i)
      if (List.GetItem(i)->sourceIndex != -1)
        add(*List.GetItem(i));
  };
  // Windows and logos go only to the switchers that CheckDeviceConcernedByElement names for them.
  auto onDevice = [&](const TobElementList &List) {
    for (int i = 0; i < List.Count(); ++i)
      if (CheckDeviceConcernedByElement(Device, List.GetItem(i)))
        add(*List.GetItem(i));
  };
  backgrounds(*preset->BackgroundFrameList());
  send(astFrame);
  // Live backgrounds and windows are both astLive and travel in one call, backgrounds first.
  backgrounds(*preset->BackgroundLiveList());
  onDevice(*preset->PIPList());
  send(astLive);
  onDevice(*preset->LogoList());
  send(astLogo);
}

// Sends the keying in one of two ways: astRyn2 has a single keyed source for the whole preset,
// while the other families keep key settings per source and may have several keyed.
void TobScreen::UpdateKeyingOnDevice(int Device, TVEKPresetType Stage) {
  if (!GetPreset(Stage))
    return;
  IMultiDriver &D = Devices();
  D.FilterDeviceByIndex(Device);
  const bool f = true; // Filtered: the device just selected
  // Gives null for an index without a source, for a source that is not live, and when the selected
  // switcher cannot key in this screen mode. It relies on the device filter set just above.
  auto keyable = [&](int32_t Index) -> const TobSource * {
    const TobSource *s = fLiveSources->GetItem(Index);
    return s && s->SType() == astLive && D.CheckDevicesKeyingValid(f, fScreenMode) ? s : nullptr;
  };

  if (fSType == astRyn2) {
    const int32_t s = GetDevicePresetSourceKeyed(Device, Stage);
    const TobSource *source = keyable(s);
    if (!source) {
      // Without a usable source the key is switched off explicitly, so that one from an earlier
      // update does not stay on.
      D.SetDevicesPresetKeyingEnable(f, Stage, false);
      return;
    }
    const TVEKSourceKeyingType type = source->KeyingType();
    // For asktNone the key is disabled and the source still named, but no levels follow.
    D.SetDevicesPresetKeyingEnable(f, Stage, type != asktNone);
    D.SetDevicesPresetKeyingSource(f, Stage, s);
    if (type == asktNone)
      return;
    D.SetDevicesSourceSettingsKeyingType(f, s, type);
    D.SetDevicesSourceSettingsKeyingInvert(f, s, source->KeyingInvert());
    // For asktDSKLuma this branch sends the white level and tolerance, and the DSK step below then
    // adds the shadow as alpha.
    if (IsLuma(type)) {
      D.SetDevicesSourceSettingsKeyingLumaLevel(f, s, askltWhite, source->KeyingLumaWhiteLevel());
      D.SetDevicesSourceSettingsKeyingTolerance(f, s, source->KeyingTolerance());
    } else if (IsChroma(type)) {
      D.SetDevicesSourceSettingsKeyingChromaRedLevel(f, s, source->KeyingChromaRedLevel());
      D.SetDevicesSourceSettingsKeyingChromaGreenLevel(f, s, source->KeyingChromaGreenLevel());
      D.SetDevicesSourceSettingsKeyingChromaBlueLevel(f, s, source->KeyingChromaBlueLevel());
      D.SetDevicesSourceSettingsKeyingTolerance(f, s, source->KeyingTolerance());
    }
    if (IsDSK(type))
      D.SetDevicesSourceSettingsKeyingDSKAlpha(f, s, source->KeyingShadow());
    return;
  }

  // Here the preset-wide key stays off, because the keying is carried by the sources in the list.
  D.SetDevicesPresetKeyingEnable(f, Stage, false);
  const std::unique_ptr<TIntegerList> keyed = GetDevicePresetSourceKeyedList(Device, Stage);
  for (int32_t i = 0; i < keyed->Count(); ++i) {
    const int32_t s = keyed->GetItem(i);
    const TobSource *source = keyable(s);
    if (!source)
      continue;
    const TVEKSourceKeyingType type = source->KeyingType();
    // The type goes out even when it is asktNone, so the switcher learns that this source is no
    // longer keyed; only the levels are skipped.
    D.SetDevicesSourceSettingsKeyingType(f, s, type);
    if (type == asktNone)
      continue;
    D.SetDevicesSourceSettingsKeyingInvert(f, s, source->KeyingInvert());
    // Chroma types take the luma levels too. An asktDSKChroma source therefore gets type, invert,
    // white, black, red, green, blue, tolerance and finally the shadow.
    if (IsLuma(type) || IsChroma(type)) {
      D.SetDevicesSourceSettingsKeyingLumaLevel(f, s, askltWhite, source->KeyingLumaWhiteLevel());
      D.SetDevicesSourceSettingsKeyingLumaLevel(f, s, askltBlack, source->KeyingLumaBlackLevel());
    }
    if (IsChroma(type)) {
      D.SetDevicesSourceSettingsKeyingChromaRedLevel(f, s, source->KeyingChromaRedLevel());
      D.SetDevicesSourceSettingsKeyingChromaGreenLevel(f, s, source->KeyingChromaGreenLevel());
      D.SetDevicesSourceSettingsKeyingChromaBlueLevel(f, s, source->KeyingChromaBlueLevel());
      D.SetDevicesSourceSettingsKeyingTolerance(f, s, source->KeyingTolerance());
    }
    if (IsDSK(type))
      D.SetDevicesSourceSettingsKeyingDSKAlpha(f, s, source->KeyingShadow());
  }
}

// Only astRyn2 takes one dual-head input for the whole preset. For each type,
// UpdateElementOnDevice marks dual-head sources on the layer itself.
void TobScreen::UpdateDualHeadOnDevice(int Device, TVEKPresetType Stage) {
  if (!GetPreset(Stage))
    return;
  IMultiDriver &D = Devices();
  // The filter must be set before CheckDevicesDualHeadValid, whose true argument asks about the
  // selected switcher only.
  D.FilterDeviceByIndex(Device);
  if (fSType != astRyn2 || !D.CheckDevicesDualHeadValid(true, fScreenMode))
    return;
  const int32_t s = GetDevicePresetSourceDualHead(Device, Stage);
  D.SetDevicesPresetDualHeadInput(true, Stage, StageInputNumber(Stage, s));
}

void TobScreen::UpdateAudioOnDevice(int Device, TVEKPresetType Stage) {
  TobPreset *preset = GetPreset(Stage);
  if (!preset)
    return;
  IMultiDriver &D = Devices();
  D.FilterDeviceByIndex(Device);
  // A screen mode not listed in the switch leaves this at 0, and no audio is sent.
  int outputs = 0;
  switch (fScreenMode) {
  case asmMatrix:
  case asmSyncMatrix:
    outputs = 2;
    break;
  case asmMixer:
  case asmSEB:
  case asmTessarine:
    outputs = 1;
    break;
  }
  // Each pair is the output's source and its aux mute, indexed by output from 0, so outputs may
  // not exceed the two pairs. With asmMixer only the first pair is sent.
  const std::pair<int32_t, bool> audio[] = {{preset->AudioOut1Source(), preset->AudioOut1AuxMute()},
                                            {preset->AudioOut2Source(), preset->AudioOut2AuxMute()}};
  for (int32_t o = 0; o < outputs; ++o) {
    D.SetDevicesPresetOutputAudioSource(true, Stage, o, audio[o].first);
    D.SetDevicesPresetOutputAudioAuxMute(true, Stage, o, audio[o].second);
  }
}

void TobScreen::UpdateMaskOnDevice(int Device, TVEKPresetType Stage) {
  TobPreset *preset = GetPreset(Stage);
  if (!preset)
    return;
  IMultiDriver &D = Devices();
  D.FilterDeviceByIndex(Device);
  D.SetDevicesPresetFrameMask(true, Stage, preset->activateMask());
}

// Sends all settings of one element to the layer it occupies on one switcher. It can be called for
// each switcher, since one that gives the element no layer is left untouched.
void TobScreen::UpdateElementOnDevice(int Device, TVEKPresetType Stage, const TobElement *Element) {
  if (!Element || !GetPreset(Stage))
    return;
  IMultiDriver &D = Devices();
  const TVEKSourceType kind = GetElementSourceType(Element);
  const TobSource *source = GetElementSource(Element);
  int32_t input = 0;
  if (kind == astLive)
    input = StageInputNumber(Stage, Element->sourceIndex);
  else if (source)
    input = source->Value();
  // The layer is the switcher's own answer, so the element must have been assigned to it
  // beforehand; a negative number means it has none.
  const int32_t layer = D.GetDevicePresetElementLayer(Device, Stage, kind, Element->Id());
  if (layer < 0)
    return;
  D.SetDeviceUpdatePresetElementInfo(Device, Stage, kind, Element->Id(), Element->Tag(), Element->sourceIndex, input);
  // The calls above name the device themselves. Those below act on the filtered one and would
  // reach another switcher without this line.
  D.FilterDeviceByIndex(Device);

  const bool f = true;
  const TVEKElementType type = Element->eType;
  // Only live backgrounds and windows have a size, crop and border to send; frames and logos skip
  // that block.
  const bool window = type == aetBackgroundLive || type == aetPip;
  const TElementTransition &in = Element->transitionIn;
  const TElementTransition &out = Element->transitionOut;
  D.SetDevicesPresetLayerSmooth(f, Stage, layer, Element->smooth);
  D.SetDevicesPresetLayerTransition(f, Stage, layer, in.effect, in.direction, in.duration, out.effect, out.direction,
                                    out.duration);
  // A live background is pinned to the origin whatever position the element holds. A background
  // frame gets no position at all.
  if (type == aetBackgroundLive)
    D.SetDevicesPresetLayerPosition(f, Stage, layer, TPoint(0, 0));
  else if (type == aetPip || type == aetLogo)
    D.SetDevicesPresetLayerPosition(f, Stage, layer, Element->position);
  if (window) {
    D.SetDevicesPresetLayerSize(f, Stage, layer, GetElementSize(Element, false));
    D.SetDevicesPresetLayerMaskPosition(f, Stage, layer, Element->cropPosition);
    D.SetDevicesPresetLayerMaskSize(f, Stage, layer, Element->cropSize);
    const TElementBorder &b = Element->border;
    D.SetDevicesPresetLayerBorder(f, Stage, layer, b.bType, b.size, b.alpha, b.color, b.position);
  }
  D.SetDevicesPresetLayerAlpha(f, Stage, layer, Element->alpha);
  D.SetDevicesPresetLayerFlip(f, Stage, layer, Element->flipType);
  // Dual head applies to live backgrounds and windows only; any other layer gets a plain source,
  // even if its source has the flag set.
  if (window && source && source->DualHead())
    D.SetDevicesPresetLayerSourceDualHead(f, Stage, layer, Element->sourceIndex, kDualHeadOffset);
  else
    D.SetDevicesPresetLayerSource(f, Stage, layer, Element->sourceIndex);
  D.SetDevicesPresetLayerInput(f, Stage, layer, kind, input);
}

// Rebuilds the next preset on one switcher; for any other stage it does nothing. The inputs must
// already be assigned, as this step only reads them.
void TobScreen::UpdateElementsOnDevice(int Device, TVEKPresetType Stage) {
  TobPreset *next = Stage == aptNext ? GetNextPreset() : nullptr;
  if (!next)
    return;
  // The assignment comes first because the element loop below looks up the layers it creates.
  AssignPresetElementsOnDevice(Device, aptNext);
  IMultiDriver &D = Devices();
  D.FilterDeviceByIndex(Device);
  UpdateDualHeadOnDevice(Device, aptNext);
  D.SetDevicesPresetEmpty(true, aptNext, aptNext);
  for (TVEKElementType type : kElementOrder) {
    const TobElementList *list = next->GetElementList(type);
    for (int i = 0; i < list->Count(); ++i)
      UpdateElementOnDevice(Device, aptNext, list->GetItem(i));
  }
  UpdateKeyingOnDevice(Device, aptNext);
  UpdateAudioOnDevice(Device, aptNext);
  UpdateMaskOnDevice(Device, aptNext);
}

// --- The same on every switcher, in order

void TobScreen::UpdateKeyingOnDevices(TVEKPresetType Stage) {
  // Each per-device call selects its own switcher, and the filter is left on the last one
  // selected. Code that follows with a true filter argument has to select its device again.
  for (int d = 0, n = GetNbDevices(); d < n; ++d)
    UpdateKeyingOnDevice(d, Stage);
}

void TobScreen::UpdateDualHeadOnDevices(TVEKPresetType Stage) {
  for (int d = 0, n = GetNbDevices(); d < n; ++d)
    UpdateDualHeadOnDevice(d, Stage);
}

void TobScreen::UpdateAudioOnDevices(TVEKPresetType Stage) {
  for (int d = 0, n = GetNbDevices(); d < n; ++d)
    UpdateAudioOnDevice(d, Stage);
}

void TobScreen::UpdateMaskOnDevices(TVEKPresetType Stage) {
  for (int d = 0, n = GetNbDevices(); d < n; ++d)
    UpdateMaskOnDevice(d, Stage);
}

void TobScreen::UpdateElementOnDevices(TVEKPresetType Stage, const TobElement *Element) {
  for (int d = 0, n = GetNbDevices(); d < n; ++d)
    UpdateElementOnDevice(d, Stage, Element);
}

// Runs the complete sequence on one switcher before turning to the next. Unlike
// UpdatePresetOnDevices it assigns no inputs, sends no duration and raises no OnPresetEvent.
void TobScreen::UpdateElementsOnDevices(TVEKPresetType Stage) {
  for (int d = 0, n = GetNbDevices(); d < n; ++d)
    UpdateElementsOnDevice(d, Stage);
}

// --- Whole presets

void TobScreen::UpdatePresetDurationOnDevices(TVEKPresetType Stage) {
  if (Stage != aptNext)
    return;
  TobPreset *current = GetCurrentPreset();
  TobPreset *next = GetNextPreset();
  if (!current || !next)
    return;
  // The take lasts as long as the slower side: with 1200 for the outgoing elements and 800 for the
  // incoming ones, 1200 is sent. The false below addresses all switchers, whatever the filter.
  const int32_t duration =
      std::max(current->GetTransitionOutMaxDuration(next), next->GetTransitionInMaxDuration(current));
  Devices().SetDevicesPresetDuration(false, aptNext, duration);
}

// Brings the switchers up to date after one element changed, doing on each only what the change
// needs. OldState and NewState serve to compare where the element was and is; what is sent comes
// from Element. A switcher in neither state is skipped.
void TobScreen::UpdatePresetOnDevicesConcernedByElementNewState(TVEKPresetType Stage, const TobElement *Element,
                                                                const TobElement *OldState,
                                                                const TobElement *NewState) {
  if (!Element || !OldState || !NewState || !GetPreset(Stage))
    return;
  IMultiDriver &D = Devices();
  for (int d = 0, n = GetNbDevices(); d < n; ++d) {
    const bool arrives = CheckDeviceConcernedByElement(d, NewState);
    const bool was = CheckDeviceConcernedByElement(d, OldState);
    if (arrives && was) {
      // The element stays on this switcher and keeps its layer, so its own settings are enough.
      UpdateElementOnDevice(d, Stage, Element);
    } else if (arrives) {
      // A newcomer has no layer here yet, so the whole assignment is sent again.
      UpdateElementsOnDevice(d, Stage);
      // Only an element with a source brings a picture to wait for. The switcher is then told to
      // wait until a take is available, and the UI is informed if it is there.
      if (NewState->sourceIndex != -1) {
        D.FilterDeviceByIndex(d);
        D.SetDevicesWaiting(true, dwTakeAvailable);
        const TUiServices *services = GetUiServices();
        if (services && services->ShowRoot)
          services->ShowRoot->WaitForScreen(this);
      }
    } else if (was) {
      // The element has left this switcher: its layer is given up first, and then whatever was
      // derived from the set of elements, such as dual head and keying, is sent anew.
      D.SetDeviceResetPresetElementAssignment(d, Stage, GetElementSourceType(Element), Element->Id());
      D.FilterDeviceByIndex(d);
      UpdateDualHeadOnDevice(d, Stage);
      D.SetDevicesPresetEmpty(true, Stage, Stage);
      UpdateKeyingOnDevice(d, Stage);
      UpdateAudioOnDevice(d, Stage);
    }
  }
}

// Sends the whole next preset to all switchers: inputs first, then layer assignments, element
// settings and the preset-wide settings. Listeners are told last, once everything has gone out.
void TobScreen::UpdatePresetOnDevices(TVEKPresetType Stage) {
  TobPreset *next = Stage == aptNext ? GetNextPreset() : nullptr;
  if (!next)
    return;
  // The old assignment is dropped before the new one is made, and the live inputs sent below are
  // read from the result.
  fInputs->ResetSourcesAssignment(aptNext);
  AssignNextSourcesToInputs();
  for (int i = 0; i < fInputs->Count(); ++i) {
    const int32_t source = fInputs->GetItem(i)->sourceIndex[aptNext];
    // Routing it must not disturb the main picture; its settle time is not awaited.
    if (fInputs->CheckSourceInputsChangeEnabled(aptNext, source))
      SetNextSource(source);
  }
  const int32_t n = GetNbDevices();
  // All switchers get their assignments before the first element setting goes out, since each
  // setting needs its layer.
  for (int d = 0; d < n; ++d)
    AssignPresetElementsOnDevice(d, aptNext);
  UpdateDualHeadOnDevices(aptNext);
  Devices().SetDevicesPresetEmpty(false, aptNext, aptNext);
  for (TVEKElementType type : kElementOrder) {
    const TobElementList *list = next->GetElementList(type);
    for (int i = 0; i < list->Count(); ++i)
      UpdateElementOnDevices(aptNext, list->GetItem(i));
  }
  UpdateKeyingOnDevices(aptNext);
  UpdatePresetDurationOnDevices(aptNext);
  UpdateAudioOnDevices(aptNext);
  UpdateMaskOnDevices(aptNext);
  if (OnPresetEvent)
    OnPresetEvent(this);
}

// Exchanges the roles of two presets by their type alone; no element is copied and nothing is
// sent. Both are looked up before either changes, because between the two SetPType calls both
// carry type B.
void TobScreen::SwapPresets(TVEKPresetType A, TVEKPresetType B) {
  TobPreset *a = GetPreset(A);
  TobPreset *b = GetPreset(B);
  if (!a || !b || a == b)
    return;
  a->SetPType(B);
  b->SetPType(A);
}
