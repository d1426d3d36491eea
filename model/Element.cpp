#include "model/Element.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <new>
#include <typeinfo>

#include "model/VEKTables.h"

using platform::XmlNode;

namespace {

const QString kDefaultName = QStringLiteral("Element");

// Values that index other lists are bounded: out of range they take the field's default.
int32_t BoundDisplayIndex(int32_t Value, int32_t Default) {
  return Value >= 0 && Value < ElementMaxScreenDisplays() ? Value : Default;
}

bool CloneLinkIdInRange(int32_t Value) { return Value >= -1 && Value < TobElement::kCloneLinkIdCount; }

// Every index below -1 means no source as -1 does; stored as -1 so that nothing counts it as a source.
int32_t BoundSourceIndex(int32_t Value) { return Value < -1 ? -1 : Value; }

QString TransitionText(const char *Prefix, const TElementTransition &t) {
  const QString effect = VEKDisplayName(t.effect);
  if (t.effect == aeteCut || t.effect == aeteCleanCut || t.effect == aeteFade)
    return QString::fromLatin1(Prefix) + effect;
  return QString::fromLatin1(Prefix) + effect + QLatin1Char(' ') + VEKDisplayName(t.direction);
}

} // namespace

int ElementMaxScreenDisplays() {
  static const int count = [] {
    int most = 1;
    for (int m = 0; m < VEKCount<TVEKScreenMode>(); ++m)
      most = std::max(most, VEKScreenModeDisplayCount(TVEKScreenMode(m)));
    return most;
  }();
  return count;
}

// --- TobElement

TobElement::TobElement(const QString &Name) : TobListItem(Name) {}

TobElement::TobElement(TVEKElementType Type, int32_t Id) : TobListItem(kDefaultName), eType(Type), fId(Id) {}

void TobElement::SetLockSizeRatio(bool Lock) {
  if (Lock == fLockSizeRatio)
    return;
  fLockSizeRatio = Lock;
  if (Lock && size.x() > 0)
    fSizeRatio = double(size.y()) / double(size.x());
}

void TobElement::SetLockCropSizeRatio(bool Lock) {
  if (Lock == fLockCropSizeRatio)
    return;
  fLockCropSizeRatio = Lock;
  if (Lock && cropSize.x() > 0)
    fCropSizeRatio = double(cropSize.y()) / double(cropSize.x());
}

QString TobElement::Tag() const {
  switch (eType) {
  case aetBackgroundFrame:
  case aetBackgroundLive:
    return QString::number(int(eType));
  case aetPip:
    return QStringLiteral("%1/%2/%3/%4/%5").arg(int(eType)).arg(position.x()).arg(position.y()).arg(size.x()).arg(size.y());
  case aetLogo:
    return QStringLiteral("%1/%2/%3").arg(int(eType)).arg(position.x()).arg(position.y());
  }
  return QString();
}

void TobElement::WriteObject(const QString &Name, XmlNode Node) const {
  using namespace listfile;
  platform::XmlKeyWriter n(ItemNode(Name, Node));
  n.Set("Name", this->Name());
  n.Set("ElementType", VEKName(eType));
  n.Set("Smooth", BoolText(smooth));
  n.Set("EffectIn", VEKName(transitionIn.effect));
  n.Set("DirectionIn", VEKName(transitionIn.direction));
  n.Set("DurationIn", IntText(transitionIn.duration));
  n.Set("EffectOut", VEKName(transitionOut.effect));
  n.Set("DirectionOut", VEKName(transitionOut.direction));
  n.Set("DurationOut", IntText(transitionOut.duration));
  n.Set("ExtendFlying", BoolText(extendFlying));
  n.Set("PosH", IntText(position.x()));
  n.Set("PosV", IntText(position.y()));
  n.Set("SizeH", IntText(size.x()));
  n.Set("SizeV", IntText(size.y()));
  n.Set("CropPosH", IntText(cropPosition.x()));
  n.Set("CropPosV", IntText(cropPosition.y()));
  n.Set("CropSizeH", IntText(cropSize.x()));
  n.Set("CropSizeV", IntText(cropSize.y()));
  n.Set("BorderType", VEKName(border.bType));
  n.Set("BorderSizeH", IntText(border.size.x()));
  n.Set("BorderSizeV", IntText(border.size.y()));
  n.Set("BorderAlpha", IntText(border.alpha));
  n.Set("BorderColor", IntText(border.color));
  n.Set("BorderPosition", VEKName(border.position));
  n.Set("Alpha", IntText(alpha));
  n.Set("SourceIndex", IntText(sourceIndex));
  n.Set("FlipType", VEKName(flipType));
  n.Set("ScreenDisplayIndex", IntText(screenDisplayIndex));
  n.Set("CloneMode", VEKName(cloneMode));
  n.Set("CloneLinkId", IntText(cloneLinkId));
}

void TobElement::ReadObject(const XmlNode &Node) {
  using namespace listfile;
  const TobElement d; // the defaults
  QString name;
  SetName(Node.ChildText("Name", name) ? name : kDefaultName);
  eType = ReadEnum(Node, "ElementType", d.eType);
  smooth = ReadBool(Node, "Smooth", d.smooth);
  transitionIn.effect = ReadEnum(Node, "EffectIn", d.transitionIn.effect);
  transitionIn.direction = ReadEnum(Node, "DirectionIn", d.transitionIn.direction);
  transitionIn.duration = ReadInt(Node, "DurationIn", d.transitionIn.duration);
  transitionOut.effect = ReadEnum(Node, "EffectOut", d.transitionOut.effect);
  transitionOut.direction = ReadEnum(Node, "DirectionOut", d.transitionOut.direction);
  transitionOut.duration = ReadInt(Node, "DurationOut", d.transitionOut.duration);
  extendFlying = ReadBool(Node, "ExtendFlying", d.extendFlying);
  position.rx() = ReadInt(Node, "PosH", d.position.x());
  position.ry() = ReadInt(Node, "PosV", d.position.y());
  size.rx() = ReadInt(Node, "SizeH", d.size.x());
  size.ry() = ReadInt(Node, "SizeV", d.size.y());
  cropPosition.rx() = ReadInt(Node, "CropPosH", d.cropPosition.x());
  cropPosition.ry() = ReadInt(Node, "CropPosV", d.cropPosition.y());
  cropSize.rx() = ReadInt(Node, "CropSizeH", d.cropSize.x());
  cropSize.ry() = ReadInt(Node, "CropSizeV", d.cropSize.y());
  border.bType = ReadEnum(Node, "BorderType", d.border.bType);
  border.size.rx() = ReadInt(Node, "BorderSizeH", d.border.size.x());
  border.size.ry() = ReadInt(Node, "BorderSizeV", d.border.size.y());
  border.alpha = ReadInt(Node, "BorderAlpha", d.border.alpha);
  border.color = ReadInt(Node, "BorderColor", d.border.color);
  border.position = ReadEnum(Node, "BorderPosition", d.border.position);
  alpha = ReadInt(Node, "Alpha", d.alpha);
  sourceIndex = BoundSourceIndex(ReadInt(Node, "SourceIndex", d.sourceIndex));
  flipType = ReadEnum(Node, "FlipType", d.flipType);
  screenDisplayIndex = BoundDisplayIndex(ReadInt(Node, "ScreenDisplayIndex", d.screenDisplayIndex), d.screenDisplayIndex);
  cloneMode = ReadEnum(Node, "CloneMode", d.cloneMode);
  cloneLinkId = ReadInt(Node, "CloneLinkId", d.cloneLinkId);
  // A mode kept without its link would pair the element with any window that has none.
  if (!CloneLinkIdInRange(cloneLinkId)) {
    cloneLinkId = d.cloneLinkId;
    cloneMode = d.cloneMode;
  }
}

namespace {

// "00" to "99".
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[size_t(2 * i)] = char('0' + i / 10);
    pairs[size_t(2 * i + 1)] = char('0' + i % 10);
  }
  return pairs;
}();

char *Put2Digits(char *Out, uint32_t Value) {
  std::memcpy(Out, &kDigitPairs[2 * Value], 2);
  return Out + 2;
}

// Value below 100 without a leading zero. Two bytes are written either way: the caller's next character
// goes over the second one of a single digit.
char *PutUpTo2Digits(char *Out, uint32_t Value) {
  const bool one = Value < 10;
  std::memcpy(Out, &kDigitPairs[2 * Value + one], 2);
  return Out + 2 - one;
}

} // namespace

TobElement::TCompactText TobElement::ExportToChars() const {
  const int32_t numbers[] = {
      int32_t(eType),
      smooth ? 1 : 0,
      int32_t(transitionIn.effect),
      int32_t(transitionIn.direction),
      transitionIn.duration,
      int32_t(transitionOut.effect),
      int32_t(transitionOut.direction),
      transitionOut.duration,
      extendFlying ? 1 : 0,
      position.x(),
      position.y(),
      size.x(),
      size.y(),
      cropPosition.x(),
      cropPosition.y(),
      cropSize.x(),
      cropSize.y(),
      int32_t(border.bType),
      border.size.x(),
      border.size.y(),
      border.alpha,
      border.color,
      int32_t(border.position),
      alpha,
      sourceIndex,
      int32_t(flipType),
      screenDisplayIndex,
      int32_t(cloneMode),
      cloneLinkId,
  };
  static_assert(std::size(numbers) == 29);
  TCompactText text;
  char *out = text.Chars.data();
  char *const end = out + text.Chars.size();
  *out++ = '/';
  for (int32_t n : numbers) {
    // Most fields are ordinals, flags and small sizes, the rest sizes, positions and colours of up to
    // six digits: written in pairs of digits, without a division loop.
    const auto u = uint32_t(n);
    if (u < 10) {
      *out++ = char('0' + u);
    } else if (u < 100) {
      out = Put2Digits(out, u);
    } else if (u < 10000) {
      out = PutUpTo2Digits(out, u / 100);
      out = Put2Digits(out, u % 100);
    } else if (u < 1000000) {
      const uint32_t low = u % 10000;
      out = PutUpTo2Digits(out, u / 10000);
      out = Put2Digits(out, low / 100);
      out = Put2Digits(out, low % 100);
    } else {
      out = std::to_chars(out, end, n).ptr; // at most 11 characters and the "/"
    }
    *out++ = '/';
  }
  text.Size = size_t(out - text.Chars.data());
  return text;
}

QString TobElement::ExportToStr() const {
  const TCompactText text = ExportToChars();
  return QString::fromLatin1(text.Chars.data(), qsizetype(text.Size));
}

namespace {

// A piece as QString reads it: blanks around it trimmed, then a decimal integer in range.
void ParsePiece(QStringView Piece, int At, TobElement::TCompactNumbers &Numbers) {
  bool ok = false;
  const int v = Piece.trimmed().toInt(&ok, 10);
  if (ok)
    Numbers.Set(At, v);
}

TobElement::TCompactNumbers SplitCompact(QStringView Text) {
  TobElement::TCompactNumbers numbers;
  int p = 0;
  for (const QStringView piece : Text.tokenize(u'/')) {
    if (p >= TobElement::kCompactPieces)
      break;
    ParsePiece(piece, p++, numbers);
  }
  return numbers;
}

// The same for UTF-8 text in one pass: a piece of an optional "-" and one to nine digits is read here,
// any other ASCII piece as above. False, with nothing read, for text beyond ASCII.
bool SplitCompact(std::string_view Utf8, TobElement::TCompactNumbers &Numbers) {
  const char *s = Utf8.data();
  const char *const end = s + Utf8.size();
  for (int p = 0; p < TobElement::kCompactPieces; ++p) {
    const char *const start = s;
    const bool negative = s < end && *s == '-';
    s += negative;
    const char *const digits = s;
    uint32_t v = 0;
    while (s < end && uint8_t(*s - '0') < 10 && s - digits < 10)
      v = v * 10 + uint32_t(*s++ - '0');
    const bool ended = s == end || *s == '/';
    if (ended && s > digits && s - digits <= 9) {
      Numbers.Set(p, negative ? -int32_t(v) : int32_t(v));
    } else if (ended && s == start) {
      // An empty piece holds no number (piece 0 of every string).
    } else {
      while (s < end && *s != '/') {
        if (uint8_t(*s) >= 0x80)
          return false;
        ++s;
      }
      ParsePiece(QString::fromLatin1(start, qsizetype(s - start)), p, Numbers);
    }
    if (s == end)
      return true;
    ++s;
  }
  return true; // pieces beyond the 29th are not read
}

// A piece of a compact string at S that the reading below leaves: a sign, no digit, more than five
// digits, or the text's end. Its number or its empty mark is stored; the answer is the pointer past its
// "/", or null where the text ends or is not compact (Result then says which).
[[gnu::noinline]] const char *ReadOtherPiece(const char *S, int P, TobElement::TCompactNumbers &Numbers,
                                             uint32_t &Empty, bool &Result) {
  // A branch, not arithmetic: the start of the digits then does not wait for the load of the sign.
  bool negative = false;
  if (*S == '-') {
    negative = true;
    ++S;
  }
  const char *const digits = S;
  uint32_t v = 0;
  for (uint32_t d; (d = uint32_t(uint8_t(*S)) - '0') < 10 && S - digits < 10; ++S)
    v = v * 10 + d;
  const ptrdiff_t count = S - digits;
  if (count > 9 || (negative && count == 0)) {
    Result = false;
    return nullptr;
  }
  if (count > 0)
    Numbers.Values[P] = negative ? -int32_t(v) : int32_t(v);
  else
    Empty |= 1u << P;
  if (*S != '/') {
    Result = *S == '\0';
    return nullptr;
  }
  return S + 1;
}

// Piece P at S: ordinals, flags, sizes, positions, colours and scales take one to five digits, read here
// without a loop. A character after a digit is still inside the text, so reading it is safe.
template <int P>
[[gnu::always_inline]] inline const char *ReadPiece(const char *S, TobElement::TCompactNumbers &Numbers,
                                                    uint32_t &Empty, bool &Result) {
  constexpr uint32_t kSlash = uint32_t('/' - '0');
  const uint32_t d0 = uint32_t(uint8_t(S[0])) - '0';
  if (__builtin_expect(d0 < 10, 1)) {
    const uint32_t d1 = uint32_t(uint8_t(S[1])) - '0';
    // The commonest piece falls through to the next one.
    if (__builtin_expect(d1 == kSlash, 1)) {
      Numbers.Values[P] = int32_t(d0);
      return S + 2;
    }
    if (d1 < 10) {
      const uint32_t d2 = uint32_t(uint8_t(S[2])) - '0';
      if (d2 == kSlash) {
        Numbers.Values[P] = int32_t(d0 * 10 + d1);
        return S + 3;
      }
      if (d2 < 10) {
        const uint32_t v = d0 * 100 + d1 * 10 + d2;
        const uint32_t d3 = uint32_t(uint8_t(S[3])) - '0';
        if (d3 == kSlash) {
          Numbers.Values[P] = int32_t(v);
          return S + 4;
        }
        if (d3 < 10) {
          const uint32_t d4 = uint32_t(uint8_t(S[4])) - '0';
          if (d4 == kSlash) {
            Numbers.Values[P] = int32_t(v * 10 + d3);
            return S + 5;
          }
          if (d4 < 10 && S[5] == '/') {
            Numbers.Values[P] = int32_t(v * 100 + d3 * 10 + d4);
            return S + 6;
          }
        }
      }
    }
  } else if (S[0] == '-') {
    // No clone link, no source: -1.
    const uint32_t d1 = uint32_t(uint8_t(S[1])) - '0';
    if (d1 < 10 && S[2] == '/') {
      Numbers.Values[P] = -int32_t(d1);
      return S + 3;
    }
  }
  return ReadOtherPiece(S, P, Numbers, Empty, Result);
}

// Pieces P to the 29th, each written out, so that no piece waits on a count or an index.
template <int P>
[[gnu::always_inline]] inline void ReadPiecesFrom(const char *S, TobElement::TCompactNumbers &Numbers,
                                                  uint32_t &Empty, int &Last, bool &Result) {
  if constexpr (P == TobElement::kCompactPieces) {
    Last = P - 1; // pieces beyond the 29th are not read
  } else {
    S = ReadPiece<P>(S, Numbers, Empty, Result);
    if (!S) {
      Last = P;
      return;
    }
    ReadPiecesFrom<P + 1>(S, Numbers, Empty, Last, Result);
  }
}

// A NUL-terminated string as the one above reads it, for text of digits, "-" and "/" in pieces of an
// optional "-" and one to nine digits, empty ones included, and piece 0 empty. False for any other text.
bool SplitCompactAscii(const char *S, TobElement::TCompactNumbers &Numbers) {
  if (*S != '/')
    return false;
  // Only the empty pieces are marked, in a register: every other piece reached holds a number. The marks
  // are stored once, so that no piece waits for the last store.
  uint32_t empty = 0;
  int last = 0;
  bool result = true;
  ReadPiecesFrom<1>(S + 1, Numbers, empty, last, result);
  Numbers.Parsed |= ((2u << last) - 2u) & ~empty;
  return result;
}

} // namespace

bool TobElement::CopyFromCompactAscii(const char *Text) {
  TCompactNumbers numbers;
  if (!Text || !SplitCompactAscii(Text, numbers))
    return false;
  ApplyCompact(numbers);
  return true;
}

void TobElement::CopyFromStr(const QString &Text) { ApplyCompact(SplitCompact(QStringView(Text))); }

void TobElement::CopyFromStr(std::string_view Utf8) {
  TCompactNumbers numbers;
  if (SplitCompact(Utf8, numbers))
    ApplyCompact(numbers);
  else
    CopyFromStr(QString::fromUtf8(Utf8.data(), qsizetype(Utf8.size())));
}

void TobElement::ApplyCompact(const TCompactNumbers &Numbers) {
  // A string this program wrote holds every piece: then no piece is asked whether it was read.
  constexpr uint32_t kAppliedPieces = ((1u << kCompactPieces) - 1) & ~3u;
  if ((Numbers.Parsed & kAppliedPieces) == kAppliedPieces)
    ApplyPieces<true>(Numbers);
  else
    ApplyPieces<false>(Numbers);
}

template <bool Whole> void TobElement::ApplyPieces(const TCompactNumbers &Numbers) {
  auto number = [&](int at, int32_t &value) {
    if (!Whole && !(Numbers.Parsed & (1u << at)))
      return false;
    value = Numbers.Values[at];
    return true;
  };
  auto setInt = [&](int at, int32_t &field) {
    int32_t v;
    if (number(at, v))
      field = v;
  };
  auto setBool = [&](int at, bool &field) {
    int32_t v;
    if (number(at, v))
      field = v == 1;
  };
  // An ordinal outside its type is skipped like a piece that does not parse; one inside it runs
  // straight through.
  auto setEnum = [&](int at, auto &field) {
    using E = std::remove_reference_t<decltype(field)>;
    int32_t v;
    if (__builtin_expect(number(at, v) && v >= 0 && v < VEKCount<E>(), 1))
      field = E(v);
  };
  int32_t v;
  // Position 1, the type, is never applied.
  setBool(2, smooth);
  setEnum(3, transitionIn.effect);
  setEnum(4, transitionIn.direction);
  setInt(5, transitionIn.duration);
  setEnum(6, transitionOut.effect);
  setEnum(7, transitionOut.direction);
  setInt(8, transitionOut.duration);
  setBool(9, extendFlying);
  setInt(10, position.rx());
  setInt(11, position.ry());
  setInt(12, size.rx());
  setInt(13, size.ry());
  setInt(14, cropPosition.rx());
  setInt(15, cropPosition.ry());
  setInt(16, cropSize.rx());
  setInt(17, cropSize.ry());
  setEnum(18, border.bType);
  setInt(19, border.size.rx());
  setInt(20, border.size.ry());
  setInt(21, border.alpha);
  setInt(22, border.color);
  setEnum(23, border.position);
  setInt(24, alpha);
  if (number(25, v))
    sourceIndex = BoundSourceIndex(v);
  setEnum(26, flipType);
  static const int32_t displays = ElementMaxScreenDisplays();
  if (__builtin_expect(number(27, v) && v >= 0 && v < displays, 1))
    screenDisplayIndex = v;
  setEnum(28, cloneMode);
  if (number(29, v)) {
    if (CloneLinkIdInRange(v)) {
      cloneLinkId = v;
    } else {
      cloneLinkId = -1;
      cloneMode = aecmNone;
    }
  }
}

QString TobElement::GetTransitionInStr() const { return TransitionText("In: ", transitionIn); }

QString TobElement::GetTransitionOutStr() const { return TransitionText("Out: ", transitionOut); }

TVEKElementAspectRatio TobElement::GetAspectRatio() const {
  if (size.y() <= 0)
    return aearCustom;
  const float ratio = float(double(size.x()) / double(size.y()));
  for (int r = 0; r < VEKCount<TVEKElementAspectRatio>(); ++r) {
    const double value = VEKAspectRatio(TVEKElementAspectRatio(r));
    if (value - 0.01 <= ratio && ratio <= value + 0.01)
      return TVEKElementAspectRatio(r);
  }
  return aearCustom;
}

bool TobElement::EqualType(const TobElement *Other) const { return Other && eType == Other->eType; }

bool TobElement::EqualTransitions(const TobElement *Other) const {
  return Other && smooth == Other->smooth && transitionIn == Other->transitionIn &&
         transitionOut == Other->transitionOut;
}

bool TobElement::EqualWindow(const TobElement *Other) const {
  return Other && extendFlying == Other->extendFlying && position == Other->position && size == Other->size;
}

bool TobElement::EqualCrop(const TobElement *Other) const {
  return Other && cropPosition == Other->cropPosition && cropSize == Other->cropSize;
}

bool TobElement::EqualBorder(const TobElement *Other) const { return Other && border == Other->border; }

bool TobElement::EqualSource(const TobElement *Other) const {
  return Other && alpha == Other->alpha && sourceIndex == Other->sourceIndex && flipType == Other->flipType;
}

bool TobElement::EqualScreenDisplay(const TobElement *Other) const {
  return Other && screenDisplayIndex == Other->screenDisplayIndex;
}

bool TobElement::Equal(const TobElement *Other) const {
  return EqualType(Other) && EqualTransitions(Other) && EqualWindow(Other) && EqualCrop(Other) &&
         EqualBorder(Other) && EqualSource(Other) && EqualScreenDisplay(Other);
}

void TobElement::CopyFrom(const TobElement *Other) {
  if (!Other)
    return;
  smooth = Other->smooth;
  transitionIn = Other->transitionIn;
  transitionOut = Other->transitionOut;
  extendFlying = Other->extendFlying;
  position = Other->position;
  size = Other->size;
  cropPosition = Other->cropPosition;
  cropSize = Other->cropSize;
  border = Other->border;
  alpha = Other->alpha;
  sourceIndex = Other->sourceIndex;
  flipType = Other->flipType;
  screenDisplayIndex = Other->screenDisplayIndex;
  cloneMode = Other->cloneMode;
  cloneLinkId = Other->cloneLinkId;
}

void TobElement::Clear() {
  const TobElement d;
  smooth = d.smooth;
  transitionIn = d.transitionIn;
  transitionOut = d.transitionOut;
  extendFlying = d.extendFlying;
  position = d.position;
  size = d.size;
  cropPosition = d.cropPosition;
  cropSize = d.cropSize;
  border = d.border;
  alpha = d.alpha;
  sourceIndex = d.sourceIndex;
  flipType = d.flipType;
  cloneMode = d.cloneMode;
  cloneLinkId = d.cloneLinkId;
}

// --- TobElementList

TobElementList::TobElementList() { SetSectionName(QStringLiteral("Elements")); }

TobElementList::TobElementList(TVEKElementType Type, int N) : TobElementList() {
  for (int i = 0; i < N; ++i)
    Add(Type, i);
}

TobElement *TobElementList::Add(TVEKElementType Type, int32_t Id) {
  if (fSpare.empty())
    return TobListOf::Add(std::make_unique<TobElement>(Type, Id));
  std::unique_ptr<TobElement> element = std::move(fSpare.back());
  fSpare.pop_back();
  // The same type in the same place: the old element ends and a new one begins there.
  element->~TobElement();
  new (element.get()) TobElement(Type, Id);
  return TobListOf::Add(std::move(element));
}

TobElement *TobElementList::Rebuild(int Index, TVEKElementType Type, int32_t Id) {
  std::vector<std::unique_ptr<TobListItem>> &items = ItemSlots();
  if (Index >= int(items.size()))
    return Add(Type, Id);
  TobListItem *item = items[size_t(Index)].get();
  // Only plain elements are made anew in place.
  if (typeid(*item) != typeid(TobElement)) {
    items[size_t(Index)] = std::make_unique<TobElement>(Type, Id);
    return static_cast<TobElement *>(items[size_t(Index)].get());
  }
  auto *element = static_cast<TobElement *>(item);
  element->~TobElement();
  return new (element) TobElement(Type, Id);
}

void TobElementList::Truncate(int Count) {
  if (Count < 0 || Count >= this->Count())
    return;
  if (ItemIndex() >= Count)
    SetItemIndex(-1);
  std::vector<std::unique_ptr<TobListItem>> &items = ItemSlots();
  items.erase(items.begin() + Count, items.end());
}

void TobElementList::Clear() {
  std::vector<std::unique_ptr<TobListItem>> &items = ItemSlots();
  fSpare.reserve(fSpare.size() + items.size());
  // From the last, so that the first element added next takes the place of the first one here.
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    // Only plain elements are made anew in place.
    const TobListItem &held = **item;
    if (typeid(held) == typeid(TobElement))
      fSpare.emplace_back(static_cast<TobElement *>(item->release()));
    else
      item->reset();
  }
  TobListOf::Clear();
}
