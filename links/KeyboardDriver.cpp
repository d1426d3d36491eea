/*
 * Models the console's controls as small objects that store their state and call back when it
 * changes. The driver owns these objects, binds their callbacks to itself when it creates them,
 * and finds an object's number again from its address when it calls. It then builds an event on
 * the stack and passes it to OnKeyboardEvent, so the handler must copy what it wants to keep.
 * Handlers run synchronously, inside the setter that caused the change.
 */
#include "links/KeyboardDriver.h"

#include "platform/Clock.h"

#include <algorithm>
#include <array>
#include <limits>

namespace {

constexpr uint64_t LongPressMs = 1000;
constexpr int32_t DefaultNeutral = 7;
constexpr int32_t DefaultCentral = 128;

// The order must follow TKeyboardKey, since the ordinal is the index. The array size rejects
// surplus names at compile time, but a missing one would only leave a null entry at the end.
constexpr std::array<const char *, KeyboardKeyCount> KeyNames = {
    "kkSettingsSet1", "kkSettingsSet2", "kkSettingsSet3", "kkSettingsSet4",
    "kkSettingsCancel", "kkSettingsOk",
    "kkPresetMemory1", "kkPresetMemory2", "kkPresetMemory3", "kkPresetMemory4",
    "kkPresetMemory5", "kkPresetMemory6", "kkPresetMemory7", "kkPresetMemory8",
    "kkPresetMemoryPage",
    "kkScreen1", "kkScreen2", "kkScreen3", "kkScreen4", "kkScreen5", "kkScreen6",
    "kkSourceMain1", "kkSourceMain2", "kkSourceMain3", "kkSourceMain4",
    "kkSourceMain5", "kkSourceMain6", "kkSourceMain7", "kkSourceMain8",
    "kkSourceMainPage",
    "kkSourcePreview1", "kkSourcePreview2", "kkSourcePreview3", "kkSourcePreview4",
    "kkSourcePreview5", "kkSourcePreview6", "kkSourcePreview7", "kkSourcePreview8",
    "kkSourcePreviewPage",
    "kkPresetEditionSaveTo", "kkPresetEditionLoadFrom", "kkPresetEditionReload", "kkPresetEditionClearSelect",
    "kkPresetEditionClearPIPs", "kkPresetEditionClearAll", "kkPresetEditionFreeze", "kkPresetEditionClearLogos",
    "kkPresetEditionBlank", "kkPresetEditionAspectRatio", "kkPresetEditionPIPMask", "kkPresetEditionRaise",
    "kkPresetEditionBorder", "kkPresetEditionKeyer", "kkPresetEditionLower", "kkPresetEditionMainPreview",
    "kkPresetEditionBGLive", "kkPresetEditionSelectPIP", "kkPresetEditionAddPIP", "kkPresetEditionBGFrame",
    "kkPresetEditionSelectLogo", "kkPresetEditionAddLogo",
    "kkSettingsPos", "kkSettingsZoom", "kkSettingsSize",
    "kkSettingsUserPosSize1", "kkSettingsUserPosSize2", "kkSettingsUserPosSize3",
    "kkTransitionCut", "kkTransitionFade", "kkTransitionSlide",
    "kkTransitionUser1", "kkTransitionUser2", "kkTransitionUser3",
    "kkTransitionStepBack", "kkTransitionTakeTBar", "kkTransitionTakeCut", "kkTransitionTake",
};

template <size_t N> QString NameOf(const std::array<const char *, N> &Names, int Value) {
  // The negative test comes first because the cast would turn -1 into a huge index.
  if (Value < 0 || size_t(Value) >= N)
    return QString();
  return QString::fromLatin1(Names[size_t(Value)]);
}

// Grows or shrinks an element list; new elements are made by Make, which binds them.
template <typename T, typename Make> void Resize(std::vector<std::unique_ptr<T>> &List, uint16_t Count, Make make) {
  // Elements leave from the end, so the remaining ones keep their number, state and bindings.
  // Pointers obtained earlier to a removed element become invalid.
  while (List.size() > Count)
    List.pop_back();
  while (List.size() < Count)
    List.push_back(make());
}

// Compares addresses, not contents; the position found is the number that the event carries.
template <typename T> int IndexOf(const std::vector<std::unique_ptr<T>> &List, const T *Item) {
  for (size_t i = 0; i < List.size(); ++i)
    if (List[i].get() == Item)
      return int(i);
  return -1;
}

template <typename T> T *At(const std::vector<std::unique_ptr<T>> &List, int n) {
  if (n < 0 || size_t(n) >= List.size())
    return nullptr;
  return List[size_t(n)].get();
}

} // namespace

QString KeyboardKeyName(int Key) { return NameOf(KeyNames, Key); }

QString KeyStateName(int State) {
  return NameOf(std::array<const char *, 3>{"ksReleased", "ksPressedShort", "ksPressedLong"}, State);
}

QString JoystickAxisName(int Axis) { return NameOf(std::array<const char *, 3>{"jaX", "jaY", "jaZ"}, Axis); }

QString JoystickButtonStateName(int State) {
  return NameOf(std::array<const char *, 2>{"jbsReleased", "jbsPressed"}, State);
}

// ---- TKey

void TKey::SetKeyState(TKeyState State) {
  // The state is stored before the flush test, so a swallowed event still leaves the key up to
  // date. The tick is non-zero only for a short press, and another short-press record restarts the
  // count.
  fState = State;
  fPressedTick = State == ksPressedShort ? platform::TickCount() : 0;
  // One request swallows one change, whichever comes next: a release, or the switch to a long
  // press made by UpdateState.
  if (flushNextEvent) {
    flushNextEvent = false;
    return;
  }
  if (OnChange)
    OnChange(this);
}

void TKey::UpdateState() {
  // A press exactly 1000 ms old is still short; at 1001 ms it turns long. The state is then no
  // longer ksPressedShort, so later calls do not raise it again. This depends on being called
  // regularly, as no timer runs here.
  if (fState == ksPressedShort && platform::TickCount() - fPressedTick > LongPressMs)
    SetKeyState(ksPressedLong);
}

// ---- TCoder

void TCoder::SetDelta(int32_t Value) {
  fDelta = Value;
  if (OnChange)
    OnChange(this);
}

// Reading consumes the delta, so a second read without a new SetDelta gives 0.
int32_t TCoder::GetDelta() {
  const int32_t Result = fDelta;
  fDelta = 0;
  return Result;
}

// ---- TJoystick

int32_t TJoystick::ReadThroughBand(int32_t Position, int32_t Central, int32_t Neutral) {
  // Outside the band the reading moves on from the band's edge, so it never jumps.
  if (int64_t(Position) > int64_t(Central) + Neutral)
    return Position - Neutral;
  // With centre 128 and band 7, a raw 120 reads 127 and a raw 136 reads 129. The limits are
  // computed in 64 bits so that an extreme centre cannot overflow them.
  if (int64_t(Position) < int64_t(Central) - Neutral)
    return Position + Neutral;
  // Raw 121 to 135 all read as 128 with those settings, which hides small movements around the
  // rest position.
  return Central;
}

void TJoystick::SetAxis(int32_t &Position, int32_t Value, int32_t Central, int32_t Neutral,
                        const std::function<void(TJoystick *)> &Change, TJoystick *Sender) {
  // The old reading has to be taken before the store, because Position refers to the field itself.
  // Comparing readings rather than raw values keeps the dead band quiet: 128 to 133 raises
  // nothing, 135 to 136 does. The raw value is stored either way, so CalibrateNow sees the true
  // position.
  const int32_t Before = ReadThroughBand(Position, Central, Neutral);
  Position = Value;
  if (ReadThroughBand(Position, Central, Neutral) != Before && Change)
    Change(Sender);
}

void TJoystick::SetPositionX(int32_t Value) { SetAxis(fPositionX, Value, fCentralX, fNeutralX, OnChangeX, this); }
void TJoystick::SetPositionY(int32_t Value) { SetAxis(fPositionY, Value, fCentralY, fNeutralY, OnChangeY, this); }
void TJoystick::SetPositionZ(int32_t Value) { SetAxis(fPositionZ, Value, fCentralZ, fNeutralZ, OnChangeZ, this); }

void TJoystick::SetAxisPosition(int Axis, int32_t Value) {
  switch (Axis) {
  case jaX: SetPositionX(Value); break;
  case jaY: SetPositionY(Value); break;
  case jaZ: SetPositionZ(Value); break;
  default: break;
  }
}

void TJoystick::SetButtonState(TJoystickButtonState State) {
  fButtonState = State;
  if (OnChangeButton)
    OnChangeButton(this);
}

// Works on raw positions, not on those read through the band, and raises no event. Afterwards each
// axis reads exactly its centre, so its delta is 0 until the stick leaves the band.
void TJoystick::CalibrateNow() {
  fCentralX = fPositionX;
  fCentralY = fPositionY;
  fCentralZ = fPositionZ;
}

// ---- TTBar

void TTBar::SetPosition(int32_t Value) {
  // A repeated position stops here, so a lever that is reported again without moving causes no
  // event.
  if (Value == fPosition)
    return;
  fPosition = Value;
  if (OnChange)
    OnChange(this);
}

// ---- TKeyboardDriver

TKeyboardDriver::TKeyboardDriver() = default;

TKeyboardDriver::~TKeyboardDriver() = default;

void TKeyboardDriver::SetCoderCount(uint16_t Count) {
  // The callbacks hold a plain pointer to the driver. That works because the driver owns the
  // elements and cannot be copied, so its address stays right for as long as they exist.
  Resize(fCoderList, Count, [this] {
    auto Coder = std::make_unique<TCoder>();
    Coder->OnChange = [this](TCoder *Sender) { OnCoderEvent(Sender); };
    return Coder;
  });
}

void TKeyboardDriver::SetJoystickCount(uint16_t Count) {
  // Only newly made joysticks get the default centres and band; existing ones keep their
  // calibration when the count grows.
  Resize(fJoystickList, Count, [this] {
    auto Joystick = std::make_unique<TJoystick>();
    Joystick->SetNeutralX(DefaultNeutral);
    Joystick->SetNeutralY(DefaultNeutral);
    Joystick->SetNeutralZ(DefaultNeutral);
    Joystick->SetCentralX(DefaultCentral);
    Joystick->SetCentralY(DefaultCentral);
    Joystick->SetCentralZ(DefaultCentral);
    Joystick->OnChangeX = [this](TJoystick *Sender) { OnJoystickEventX(Sender); };
    Joystick->OnChangeY = [this](TJoystick *Sender) { OnJoystickEventY(Sender); };
    Joystick->OnChangeZ = [this](TJoystick *Sender) { OnJoystickEventZ(Sender); };
    Joystick->OnChangeButton = [this](TJoystick *Sender) { OnJoystickEventButton(Sender); };
    return Joystick;
  });
}

void TKeyboardDriver::SetKeyCount(uint16_t Count) {
  Resize(fKeyList, Count, [this] {
    auto Key = std::make_unique<TKey>();
    Key->OnChange = [this](TKey *Sender) { OnKeyEvent(Sender); };
    return Key;
  });
}

void TKeyboardDriver::SetTBarCount(uint16_t Count) {
  Resize(fTBarList, Count, [this] {
    auto TBar = std::make_unique<TTBar>();
    TBar->OnChange = [this](TTBar *Sender) { OnTBarEvent(Sender); };
    return TBar;
  });
}

// Gives the stored position as it is; the limit to 16 bits is applied only to the event in
// OnTBarEvent.
int32_t TKeyboardDriver::GetTBarPosition(int n) const {
  const TTBar *Bar = TBar(n);
  return Bar ? Bar->Position() : 0;
}

int32_t TKeyboardDriver::GetJoystickAxisDelta(int n, int Axis) const {
  const TJoystick *J = Joystick(n);
  if (!J)
    return 0;
  // Centres come from the stored settings; a wild one saturates rather than overflows.
  const auto Delta = [](int32_t Read, int32_t Central) {
    // The difference is formed in 64 bits before it is clamped. For example, centre 128, band 7
    // and raw 140 read as 133, which gives a delta of 5.
    return int32_t(std::clamp<int64_t>(int64_t(Read) - Central, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
  };
  switch (Axis) {
  case jaX: return Delta(J->GetPositionX(), J->CentralX());
  case jaY: return Delta(J->GetPositionY(), J->CentralY());
  case jaZ: return Delta(J->GetPositionZ(), J->CentralZ());
  default: return 0;
  }
}

void TKeyboardDriver::CalibrateJoystick(int n, TJoystickVector &Vector) {
  TJoystick *J = Joystick(n);
  if (!J) {
    Vector = {DefaultCentral, DefaultCentral, DefaultCentral};
    return;
  }
  J->CalibrateNow();
  Vector = {J->CentralX(), J->CentralY(), J->CentralZ()};
}

// Sets the centres, not the width of the dead band, and raises no event. Typically fed with a
// vector that CalibrateJoystick returned earlier.
void TKeyboardDriver::SetJoystickNeutralPosition(int n, const TJoystickVector &Vector) {
  TJoystick *J = Joystick(n);
  if (!J)
    return;
  J->SetCentralX(Vector.x);
  J->SetCentralY(Vector.y);
  J->SetCentralZ(Vector.z);
}

// The driver keeps ownership; a pointer is good only until the matching count shrinks below its
// number.
TKey *TKeyboardDriver::Key(int n) const { return At(fKeyList, n); }
TCoder *TKeyboardDriver::Coder(int n) const { return At(fCoderList, n); }
TJoystick *TKeyboardDriver::Joystick(int n) const { return At(fJoystickList, n); }
TTBar *TKeyboardDriver::TBar(int n) const { return At(fTBarList, n); }

void TKeyboardDriver::Raise(const TKeyboardEvent &Event) {
  if (OnKeyboardEvent)
    OnKeyboardEvent(this, Event);
}

void TKeyboardDriver::OnKeyEvent(TKey *Sender) {
  const int i = IndexOf(fKeyList, Sender);
  if (i < 0 || !OnKeyboardEvent)
    return;
  Raise(TKeyboardEventKey(i, Sender->State()));
}

void TKeyboardDriver::OnCoderEvent(TCoder *Sender) {
  const int i = IndexOf(fCoderList, Sender);
  // Leaving before GetDelta matters: without a handler the delta is not consumed and can still be
  // read from the coder.
  if (i < 0 || !OnKeyboardEvent)
    return;
  Raise(TKeyboardEventCoder(i, Sender->GetDelta()));
}

void TKeyboardDriver::OnJoystickAxisEvent(TJoystick *Sender, TJoystickAxis Axis) {
  const int i = IndexOf(fJoystickList, Sender);
  if (i < 0 || !OnKeyboardEvent)
    return;
  // The delta is computed again from the stored position, so the event and a direct call to
  // GetJoystickAxisDelta agree.
  Raise(TKeyboardEventJoystickPos(i, GetJoystickAxisDelta(i, Axis), Axis));
}

void TKeyboardDriver::OnJoystickEventX(TJoystick *Sender) { OnJoystickAxisEvent(Sender, jaX); }
void TKeyboardDriver::OnJoystickEventY(TJoystick *Sender) { OnJoystickAxisEvent(Sender, jaY); }
void TKeyboardDriver::OnJoystickEventZ(TJoystick *Sender) { OnJoystickAxisEvent(Sender, jaZ); }

void TKeyboardDriver::OnJoystickEventButton(TJoystick *Sender) {
  const int i = IndexOf(fJoystickList, Sender);
  if (i < 0 || !OnKeyboardEvent)
    return;
  Raise(TKeyboardEventJoystickBtn(i, Sender->ButtonState()));
}

void TKeyboardDriver::OnTBarEvent(TTBar *Sender) {
  const int i = IndexOf(fTBarList, Sender);
  if (i < 0 || !OnKeyboardEvent)
    return;
  // Protocol positions are 16-bit; anything else is clamped rather than wrapped.
  const int32_t p = std::clamp<int32_t>(Sender->Position(), 0, 0xFFFF);
  // Position 70000 is reported as 65535 and -5 as 0.
  Raise(TKeyboardEventTBar(i, uint16_t(p)));
}
