/*
 * Keeps a preset's elements in four lists, one per type, and works out from them what is selected,
 * empty, linked or in use. The constructor makes the backgrounds, one per display, and they are
 * cleared rather than removed, while PIPs and logos come and go. Element ids come from one pool
 * shared by the four lists; clone links are numbered per type. Saving writes the counts and then
 * one string per element; loading refills the backgrounds and rebuilds PIPs and logos with new
 * ids. The preset list names, adds and clears whole presets.
 */
#include "model/Preset.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <bitset>
#include <string_view>
#include <utility>

using platform::XmlNode;

namespace {

const QString kPresetName = QStringLiteral("Preset");
// The order counts: elements are written in it, and SetSelectedElementValid takes the first filled
// type along it. The key tables are indexed by the values themselves, so the four must be 0 to 3.
constexpr TVEKElementType kElementTypes[] = {aetBackgroundFrame, aetBackgroundLive, aetPip, aetLogo};
constexpr TVEKElementType kBackgroundTypes[] = {aetBackgroundFrame, aetBackgroundLive};

// The key of element Index of a type inside a preset item: "aetPip0", as a C string.
struct TElementKey {
  // Holds the type name, the digits and the end mark; to_chars is stopped one place early so that
  // the mark has room.
  char Chars[40];
  TElementKey(TVEKElementType Type, int Index) {
    static const std::array<QByteArray, 4> names = [] {
      std::array<QByteArray, 4> n;
      for (TVEKElementType type : kElementTypes)
        n[size_t(type)] = VEKName(type).toLatin1();
      return n;
    }();
    const QByteArray &name = names[size_t(Type)];
    std::memcpy(Chars, name.constData(), size_t(name.size()));
    *std::to_chars(Chars + name.size(), Chars + sizeof Chars - 1, Index).ptr = '\0';
  }
};

// The keys of as many elements of each type as a preset can hold, made once: each load and save asks for
// them all.
// They lie side by side in one block, each found by arithmetic alone.
const char *StoredElementKey(TVEKElementType Type, int Index) {
  using TKeyName = std::array<char, 24>; // "aetBackgroundFrame99" and its end
  // Built on the first call and then only read, so the pointers handed out stay valid. Index must
  // be below kElementIdCount: one past it would land on the first key of the next type.
  static const auto keys = [] {
    std::array<TKeyName, 4 * TobPreset::kElementIdCount> k{};
    for (TVEKElementType type : kElementTypes)
      for (int i = 0; i < TobPreset::kElementIdCount; ++i) {
        const TElementKey key(type, i);
        // At most 23 characters go into a zero-filled slot of 24, so a zero byte always ends the
        // key.
        const size_t length = std::min(std::strlen(key.Chars), sizeof(TKeyName) - 1);
        std::memcpy(k[size_t(type) * TobPreset::kElementIdCount + size_t(i)].data(), key.Chars, length);
      }
    return k;
  }();
  return keys[size_t(Type) * TobPreset::kElementIdCount + size_t(Index)].data();
}

bool IsCut(TVEKElementTransitionEffect Effect) { return Effect == aeteCut || Effect == aeteCleanCut; }

} // namespace

// --- TobPreset

TobPreset::TobPreset(const QString &Name)
    : TobListItem(Name), fBackgroundFrameList(std::make_unique<TobElementList>()),
      fBackgroundLiveList(std::make_unique<TobElementList>()), fPIPList(std::make_unique<TobElementList>()),
      fLogoList(std::make_unique<TobElementList>()) {
  // GetFreeElementId looks through all four lists, so they must exist by now. Each Add takes up
  // its id before the next search: frames get 0 and 1, live backgrounds 2 and 3, and the first PIP
  // of a new preset gets 4.
  for (TobElementList *list : {fBackgroundFrameList.get(), fBackgroundLiveList.get()}) {
    const TVEKElementType type = list == fBackgroundFrameList.get() ? aetBackgroundFrame : aetBackgroundLive;
    for (int32_t display = 0; display < 2; ++display)
      list->Add(type, GetFreeElementId())->screenDisplayIndex = display;
    list->SetItemIndex(0);
  }
}

TobPreset::~TobPreset() = default;

TobElementList *TobPreset::GetElementList(TVEKElementType Type) {
  return const_cast<TobElementList *>(std::as_const(*this).GetElementList(Type));
}

const TobElementList *TobPreset::GetElementList(TVEKElementType Type) const {
  switch (Type) {
  case aetBackgroundFrame:
    return fBackgroundFrameList.get();
  case aetBackgroundLive:
    return fBackgroundLiveList.get();
  case aetPip:
    return fPIPList.get();
  case aetLogo:
    return fLogoList.get();
  }
  // Reached for a value outside the four types; methods that are handed a type test for this null.
  return nullptr;
}

// Writes the keys in the order ReadObject asks for them. The counts tell the reader how many
// elements to look for: when PIPCount falls from 5 to 3, leftover aetPip3 and aetPip4 children are
// not read.
void TobPreset::WriteObject(const QString &Name, XmlNode Node) const {
  using namespace listfile;
  platform::XmlKeyWriter n(ItemNode(Name, Node));
  // Enough for a 32-bit value, whose longest form, -2147483648, has 11 characters.
  char number[16];
  auto integer = [&](const char *key, int64_t value) {
    n.SetAscii(key, std::string_view(number, size_t(std::to_chars(number, number + sizeof number, value).ptr - number)));
  };
  auto boolean = [&](const char *key, bool value) { n.SetAscii(key, value ? "True" : "False"); };
  n.Set("Name", this->Name());
  integer("AudioOut1Source", fAudioOut1Source);
  integer("AudioOut2Source", fAudioOut2Source);
  boolean("AudioOut1AuxMute", fAudioOut1AuxMute);
  boolean("AudioOut2AuxMute", fAudioOut2AuxMute);
  integer("Duration", fDuration);
  boolean("ActivateMask", fActivateMask);
  boolean("UserFilled", fUserFilled);
  integer("BGFrameCount", fBackgroundFrameList->Count());
  integer("BGLiveCount", fBackgroundLiveList->Count());
  integer("PIPCount", fPIPList->Count());
  integer("LOGOCount", fLogoList->Count());
  for (TVEKElementType type : kElementTypes) {
    const TobElementList *list = GetElementList(type);
    // An index beyond the table gets a key made on the spot; that temporary lives until SetAscii
    // returns.
    for (int i = 0; i < list->Count(); ++i)
      n.SetAscii(i < kElementIdCount ? StoredElementKey(type, i) : TElementKey(type, i).Chars,
                 list->GetItem(i)->ExportToChars().View());
  }
}

void TobPreset::ReadObject(const XmlNode &Node) {
  using namespace listfile;
  // A preset holds up to a hundred element keys: they are found in the order they were written, or by name.
  platform::XmlChildIndex keys(Node);
  SetName(StringOf(keys.Child("Name"), kPresetName));
  fAudioOut1Source = IntOf(keys.Child("AudioOut1Source"), 0);
  fAudioOut2Source = IntOf(keys.Child("AudioOut2Source"), 0);
  fAudioOut1AuxMute = BoolOf(keys.Child("AudioOut1AuxMute"), false);
  fAudioOut2AuxMute = BoolOf(keys.Child("AudioOut2AuxMute"), false);
  fDuration = UIntOf(keys.Child("Duration"), 0);
  fActivateMask = BoolOf(keys.Child("ActivateMask"), false);
  fUserFilled = BoolOf(keys.Child("UserFilled"), false);

  // Without counts, a preset has the two backgrounds per type that the constructor makes, and no
  // PIPs or logos.
  const int32_t bgFrameCount = IntOf(keys.Child("BGFrameCount"), 2);
  const int32_t bgLiveCount = IntOf(keys.Child("BGLiveCount"), 2);
  int32_t pipCount = IntOf(keys.Child("PIPCount"), 0);
  int32_t logoCount = IntOf(keys.Child("LOGOCount"), 0);

  QByteArray storage;
  auto read = [&](TobElement *e, TVEKElementType type, int i) {
    const XmlNode key =
        keys.Child(i >= 0 && i < kElementIdCount ? StoredElementKey(type, i) : TElementKey(type, i).Chars);
    // A plain compact string is read where it lies; any other text as its characters.
    if (!e->CopyFromCompactAscii(key.SoleTextRaw()))
      e->CopyFromStr(key.TextUtf8(storage));
  };
  // Backgrounds: the element of display i; a display without an element is skipped, and displays
  // beyond the most a screen has hold none. Each keeps its own display whatever the string says.
  for (TVEKElementType type : kBackgroundTypes) {
    const int32_t count = std::min<int32_t>(type == aetBackgroundFrame ? bgFrameCount : bgLiveCount,
                                            ElementMaxScreenDisplays());
    for (int32_t i = 0; i < count; ++i) {
      // For a background AddElement creates nothing: it finds the element of display i, or answers
      // null.
      if (TobElement *e = AddElement(type, i)) {
        read(e, type, i);
        // Set after the read, since the string may name another display. A wrong one here could
        // make the lookup for a later i find this element.
        e->screenDisplayIndex = i;
      }
    }
  }
  // PIPs and logos are rebuilt with fresh ids, in place of those held now; of a count that needs more
  // ids than are free, those that get one load, in order. The logos being replaced take no ids from the
  // windows: only the backgrounds' ids are taken. Each new element takes the smallest free id on display
  // 0, as AddElement gives it; nothing frees an id meanwhile, so the search goes on from the last one.
  std::bitset<kElementIdCount> used = UsedElementIdsOf(kBackgroundTypes);
  // Carries on from the PIPs to the logos. With backgrounds on 0 to 3, PIPCount 2 and LOGOCount 1,
  // the PIPs get 4 and 5 and the logo gets 6.
  int32_t nextId = 0;
  for (TVEKElementType type : {aetPip, aetLogo}) {
    int32_t &count = type == aetPip ? pipCount : logoCount;
    // The room is worked out afresh for each type, because the PIPs' ids are already in used when
    // the logos' turn comes. A negative count becomes 0.
    count = std::clamp<int32_t>(count, 0, int32_t(kElementIdCount - used.count()));
    TobElementList *list = GetElementList(type);
    // As after emptying the list: no element is current.
    list->SetItemIndex(-1);
    list->Reserve(count);
    int32_t i = 0;
    for (; i < count; ++i) {
      while (nextId < kElementIdCount && used.test(size_t(nextId)))
        ++nextId;
      if (nextId >= kElementIdCount)
        break;
      used.set(size_t(nextId));
      TobElement *e = list->Rebuild(i, type, nextId);
      e->screenDisplayIndex = 0;
      read(e, type, i);
    }
    // Drops old elements past those rebuilt: a list of five that loads three keeps places 0 to 2.
    list->Truncate(i);
  }
}

std::bitset<TobPreset::kElementIdCount> TobPreset::UsedElementIds() const { return UsedElementIdsOf(kElementTypes); }

// Ids outside the pool are passed over; bitset::set would throw for them.
std::bitset<TobPreset::kElementIdCount> TobPreset::UsedElementIdsOf(std::span<const TVEKElementType> Types) const {
  std::bitset<kElementIdCount> used;
  for (TVEKElementType type : Types) {
    const TobElementList *list = GetElementList(type);
    for (int i = 0; i < list->Count(); ++i) {
      const int32_t id = list->GetItem(i)->Id();
      if (id >= 0 && id < kElementIdCount)
        used.set(size_t(id));
    }
  }
  return used;
}

// Gaps left by removed elements are filled first. The answer kElementIdCount means that no id is
// free, and callers must test for it before adding.
int32_t TobPreset::GetFreeElementId() const {
  const std::bitset<kElementIdCount> used = UsedElementIds();
  for (int32_t id = 0; id < kElementIdCount; ++id)
    if (!used.test(size_t(id)))
      return id;
  return kElementIdCount;
}

// Link ids need to differ only within a type, as a clone is looked up in the list of its own type.
// With links 0 and 2 in use the answer is 1; kCloneLinkIdCount means that all are taken.
int32_t TobPreset::GetFreeCloneLinkId(TVEKElementType Type) const {
  const TobElementList *list = GetElementList(Type);
  for (int32_t id = 0; id < TobElement::kCloneLinkIdCount; ++id) {
    bool used = false;
    for (int i = 0; list && i < list->Count() && !used; ++i)
      used = list->GetItem(i)->cloneLinkId == id;
    if (!used)
      return id;
  }
  return TobElement::kCloneLinkIdCount;
}

TobElement *TobPreset::GetSelectedElement() const {
  const TobElementList *list = GetElementList(fSelectedElementType);
  return list ? list->GetCurrent() : nullptr;
}

// The event fires even for an unchanged type, and before a first element is made current, so a
// handler may still get null from GetSelectedElement.
void TobPreset::SetSelectedElementType(TVEKElementType Type) {
  fSelectedElementType = Type;
  if (OnSelectedElementTypeChange)
    OnSelectedElementTypeChange(this);
  TobElementList *list = GetElementList(Type);
  if (list && list->ItemIndex() == -1 && list->Count() > 0)
    list->SetItemIndex(0);
}

// Prefers frames, then live backgrounds, PIPs and logos. When no type has content, the selection
// stays and no event fires.
void TobPreset::SetSelectedElementValid() {
  for (TVEKElementType type : kElementTypes) {
    if (!CheckElementTypeListEmpty(type)) {
      SetSelectedElementType(type);
      return;
    }
  }
}

// For backgrounds this is the number with a source, not the length of the list: two frames with
// sources 3 and -1 count as 1. A loop over the elements needs the list's own Count.
int TobPreset::GetElementCount(TVEKElementType Type) const {
  const TobElementList *list = GetElementList(Type);
  if (!list)
    return 0;
  if (!IsBackground(Type))
    return list->Count();
  int count = 0;
  for (int i = 0; i < list->Count(); ++i)
    if (list->GetItem(i)->sourceIndex != -1)
      ++count;
  return count;
}

int TobPreset::GetElementCount() const {
  int count = 0;
  for (TVEKElementType type : kElementTypes)
    count += GetElementCount(type);
  return count;
}

// The position is within the list of the element's type, so a PIP and a logo can both have index
// 0. An element this preset does not hold gives -1.
int TobPreset::GetElementIndex(const TobElement *Element) const {
  if (!Element)
    return -1;
  const TobElementList *list = GetElementList(Element->eType);
  return list ? list->IndexOf(Element) : -1;
}

TobElement *TobPreset::GetElementById(int32_t Id) const {
  for (TVEKElementType type : kElementTypes) {
    const TobElementList *list = GetElementList(type);
    for (int i = 0; i < list->Count(); ++i)
      if (list->GetItem(i)->Id() == Id)
        return list->GetItem(i);
  }
  return nullptr;
}

// Finds the first other element of the same type with the same link; that element's own clone mode
// is not looked at.
TobElement *TobPreset::GetElementClone(const TobElement *Element) const {
  // Link -1 is carried by every element without a clone: it links nothing.
  if (!Element || Element->cloneMode == aecmNone || Element->cloneLinkId == -1)
    return nullptr;
  const TobElementList *list = GetElementList(Element->eType);
  for (int i = 0; list && i < list->Count(); ++i) {
    TobElement *other = list->GetItem(i);
    if (other != Element && other->cloneLinkId == Element->cloneLinkId)
      return other;
  }
  return nullptr;
}

int TobPreset::GetFirstElementIndexByDisplay(TVEKElementType Type, int32_t Display) const {
  const TobElementList *list = GetElementList(Type);
  for (int i = 0; list && i < list->Count(); ++i)
    if (list->GetItem(i)->screenDisplayIndex == Display)
      return i;
  return -1;
}

// The duration and the user-filled mark play no part: a preset with only a duration set is still
// empty. A PIP or logo counts even without a source.
bool TobPreset::CheckEmpty() const {
  return GetElementCount() == 0 && fAudioOut1Source == 0 && fAudioOut2Source == 0 && !fAudioOut1AuxMute &&
         !fAudioOut2AuxMute && !fActivateMask;
}

bool TobPreset::CheckElementTypeListEmpty(TVEKElementType Type) const { return GetElementCount(Type) == 0; }

// For a background, Display picks the existing element; for a PIP or logo it is stored in the new
// one.
TobElement *TobPreset::AddElement(TVEKElementType Type, int32_t Display) {
  TobElementList *list = GetElementList(Type);
  if (!list)
    return nullptr;
  if (IsBackground(Type)) {
    const int index = GetFirstElementIndexByDisplay(Type, Display);
    return index < 0 ? nullptr : list->GetItem(index);
  }
  // Every id taken: another element would share an id with one that exists.
  const int32_t id = GetFreeElementId();
  if (id >= kElementIdCount)
    return nullptr;
  TobElement *e = list->Add(Type, id);
  e->screenDisplayIndex = Display;
  return e;
}

// Deleting the current element leaves none current, so the index is chosen again from the old one.
// With three elements and index 1 deleted, the follower moves up and becomes current (1 % 2 = 1);
// with index 2 the choice wraps to the first (2 % 2 = 0). An emptied list hands the selection to
// the live backgrounds.
void TobPreset::RemoveElement(TobElementList *List, int Index, int OldItemIndex) {
  List->Delete(Index);
  if (List->Count() > 0)
    List->SetItemIndex(OldItemIndex % List->Count());
  else
    SetSelectedElementType(aetBackgroundLive);
}

void TobPreset::ClearSelectedElement() {
  TobElement *selected = GetSelectedElement();
  if (!selected)
    return;
  if (IsBackground(fSelectedElementType)) {
    selected->Clear();
    return;
  }
  TobElementList *list = GetElementList(fSelectedElementType);
  // Read before the removal, since deleting the current element sets the list's index to -1.
  const int old = list->ItemIndex();
  RemoveElement(list, old, old);
}

// Empties a background but frees a PIP or logo, so the caller's pointer to one is dead afterwards.
// A PIP or logo of another preset is left alone.
void TobPreset::ClearElement(TobElement *Element) {
  if (!Element)
    return;
  if (IsBackground(Element->eType)) {
    Element->Clear();
    return;
  }
  TobElementList *list = GetElementList(Element->eType);
  const int index = list ? list->IndexOf(Element) : -1;
  if (index < 0)
    return;
  RemoveElement(list, index, list->ItemIndex());
}

// Background elements stay in their list, because AddElement and loading rely on finding one per
// display.
void TobPreset::ClearElements(TVEKElementType Type) {
  TobElementList *list = GetElementList(Type);
  if (!list)
    return;
  if (IsBackground(Type)) {
    for (int i = 0; i < list->Count(); ++i)
      list->GetItem(i)->Clear();
    list->SetItemIndex(0);
    return;
  }
  list->Clear();
  if (fSelectedElementType == Type)
    SetSelectedElementType(aetBackgroundLive);
}

// The selection moves to the live backgrounds first, so that it does not rest on a type whose
// elements are about to be freed. The name and the preset type stay.
void TobPreset::Clear() {
  SetSelectedElementType(aetBackgroundLive);
  ClearElements(aetBackgroundFrame);
  ClearElements(aetBackgroundLive);
  fPIPList->Clear();
  fLogoList->Clear();
  fAudioOut1Source = 0;
  fAudioOut2Source = 0;
  fAudioOut1AuxMute = false;
  fAudioOut2AuxMute = false;
  fActivateMask = false;
  fUserFilled = false;
  fDuration = 0;
}

// Both elements must be of one type, since GetElementClone searches a single list. If link 0 of
// that type is taken and 1 is free, both get 1.
void TobPreset::AddCloneLink(TobElement *A, TobElement *B, TVEKElementCloneMode Mode) {
  if (!A || !B || A->eType != B->eType)
    return;
  // With every id in use the link would join an existing pair.
  const int32_t id = GetFreeCloneLinkId(A->eType);
  if (id >= TobElement::kCloneLinkIdCount)
    return;
  for (TobElement *e : {A, B}) {
    e->cloneMode = Mode;
    e->cloneLinkId = id;
  }
}

void TobPreset::ClearCloneLink(TobElement *Element) {
  if (!Element)
    return;
  TobElementList *list = GetElementList(Element->eType);
  // Kept in a local because the loop sets Element's own link to -1 on its way; comparing with the
  // field would then miss a partner further on.
  const int32_t link = Element->cloneLinkId;
  for (int i = 0; list && i < list->Count(); ++i) {
    TobElement *e = list->GetItem(i);
    if (e->cloneLinkId == link) {
      e->cloneMode = aecmNone;
      e->cloneLinkId = -1;
    }
  }
}

// A null Other, the preset itself, or one refused by OnlyUserFilled changes nothing, as the test
// comes before Clear. The name and the preset type are not copied.
void TobPreset::CopyFrom(const TobPreset *Other, bool OnlyUserFilled, bool WithSources) {
  if (!Other || Other == this || (OnlyUserFilled && !Other->fUserFilled))
    return;
  Clear();
  for (TVEKElementType type : kElementTypes) {
    TobElementList *mine = GetElementList(type);
    const TobElementList *theirs = Other->GetElementList(type);
    for (int i = 0; i < theirs->Count(); ++i) {
      const TobElement *source = theirs->GetItem(i);
      TobElement *target = nullptr;
      if (IsBackground(type)) {
        target = mine->GetItem(i);
        if (!target)
          break;
      } else {
        // Takes over the id from Other; Clear has already emptied this list, so no older element
        // of the type holds it.
        target = mine->Add(source->eType, source->Id());
      }
      target->CopyFrom(source);
      if (!WithSources)
        target->sourceIndex = -1;
    }
  }
  fAudioOut1Source = Other->fAudioOut1Source;
  fAudioOut2Source = Other->fAudioOut2Source;
  fAudioOut1AuxMute = Other->fAudioOut1AuxMute;
  fAudioOut2AuxMute = Other->fAudioOut2AuxMute;
  fDuration = Other->fDuration;
  fActivateMask = Other->fActivateMask;
  // Comes last because it judges by the copied content: without sources the backgrounds count as
  // empty, so a copy that has PIPs selects the PIPs.
  SetSelectedElementValid();
}

// Answers a count: live source 2 in one background and two PIPs gives 3, because PIPs draw on the
// same live sources as the live backgrounds.
int TobPreset::CheckSourceUsed(TVEKSourceType SourceType, int32_t SourceIndex) const {
  auto count = [&](const TobElementList *list) {
    int n = 0;
    for (int i = 0; i < list->Count(); ++i)
      if (list->GetItem(i)->sourceIndex == SourceIndex)
        ++n;
    return n;
  };
  switch (SourceType) {
  case astLive:
    return count(fBackgroundLiveList.get()) + count(fPIPList.get());
  case astFrame:
    return count(fBackgroundFrameList.get());
  case astLogo:
    return count(fLogoList.get());
  case astBlack:
    break;
  }
  return 0;
}

// The longest transition among elements that differ from Other's; cuts are left out whatever
// duration they carry. With PIPs of 500 and 800, the second also present in Other, the answer is
// 500; with Other null it is 800.
int32_t TobPreset::MaxDuration(const TobPreset *Other, bool In) const {
  int32_t result = 0;
  for (TVEKElementType type : kElementTypes) {
    const TobElementList *list = GetElementList(type);
    const TobElementList *others = Other ? Other->GetElementList(type) : nullptr;
    for (int i = 0; i < list->Count(); ++i) {
      const TobElement *e = list->GetItem(i);
      const TElementTransition &t = In ? e->transitionIn : e->transitionOut;
      if (IsCut(t.effect))
        continue;
      if (IsBackground(type)) {
        // A background without a source shows nothing, and one equal to Other's at its place stays.
        if (e->sourceIndex == -1 || (others && e->Equal(others->GetItem(i))))
          continue;
      } else if (others) {
        // PIPs and logos are compared with those at every position, so one that merely changed its
        // place in the list adds no time.
        bool same = false;
        for (int k = 0; k < others->Count() && !same; ++k)
          same = e->Equal(others->GetItem(k));
        if (same)
          continue;
      }
      result = std::max(result, t.duration);
    }
  }
  return result;
}

int32_t TobPreset::GetTransitionInMaxDuration(const TobPreset *Other) const { return MaxDuration(Other, true); }

int32_t TobPreset::GetTransitionOutMaxDuration(const TobPreset *Other) const { return MaxDuration(Other, false); }

// --- TobPresetList

TobPresetList::TobPresetList() { SetSectionName(QStringLiteral("Presets")); }

TobPresetList::TobPresetList(TVEKPresetType Type, int N) : TobPresetList() {
  for (int i = 0; i < N; ++i)
    Add(Type);
}

// Numbers the name from the count before adding, so the fifth preset is "Preset 5". This Add hides
// the one of TobListOf, hence the qualified call, which passes ownership to the list.
TobPreset *TobPresetList::Add(TVEKPresetType Type) {
  auto preset = std::make_unique<TobPreset>(QStringLiteral("%1 %2").arg(kPresetName).arg(Count() + 1));
  preset->SetPType(Type);
  return TobListOf::Add(std::move(preset));
}

// Also true for a list without presets.
bool TobPresetList::CheckAllEmpty() const {
  for (int i = 0; i < Count(); ++i)
    if (!GetItem(i)->CheckEmpty())
      return false;
  return true;
}

// The result is the same for each ScreenType; the presets keep their number, names and preset
// types.
void TobPresetList::Reset(TVEKScreenType ScreenType) {
  for (int i = 0; i < Count(); ++i)
    GetItem(i)->Clear();
}
