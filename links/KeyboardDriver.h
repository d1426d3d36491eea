// The console keyboard model: one small object per key, coder, joystick and T-bar, each holding its
// present state; the driver turns every change into a transient keyboard event for its one handler.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QString>

// Ordinals are the values carried on the keyboard link and in window messages.
enum TobEventType { evCoder, evJoystickPos, evJoystickBtn, evKey, evTBar };
enum TKeyState { ksReleased, ksPressedShort, ksPressedLong };
enum TJoystickButtonState { jbsReleased, jbsPressed };
enum TJoystickAxis { jaX, jaY, jaZ };
enum TKeyboardSection { ksPresetMemory, ksScreen, ksSourceMain, ksSourcePreview };
enum TColorChannel { ccALL, ccRED, ccGREEN, ccBLUE };

// The 77 lit keys; the ordinal is the key number on the link. 4 is the Exit key, 5 the Enter key.
enum TKeyboardKey {
  kkSettingsSet1, kkSettingsSet2, kkSettingsSet3, kkSettingsSet4,
  kkSettingsCancel, kkSettingsOk,
  kkPresetMemory1, kkPresetMemory2, kkPresetMemory3, kkPresetMemory4,
  kkPresetMemory5, kkPresetMemory6, kkPresetMemory7, kkPresetMemory8,
  kkPresetMemoryPage,
  kkScreen1, kkScreen2, kkScreen3, kkScreen4, kkScreen5, kkScreen6,
  kkSourceMain1, kkSourceMain2, kkSourceMain3, kkSourceMain4,
  kkSourceMain5, kkSourceMain6, kkSourceMain7, kkSourceMain8,
  kkSourceMainPage,
  kkSourcePreview1, kkSourcePreview2, kkSourcePreview3, kkSourcePreview4,
  kkSourcePreview5, kkSourcePreview6, kkSourcePreview7, kkSourcePreview8,
  kkSourcePreviewPage,
  kkPresetEditionSaveTo, kkPresetEditionLoadFrom, kkPresetEditionReload, kkPresetEditionClearSelect,
  kkPresetEditionClearPIPs, kkPresetEditionClearAll, kkPresetEditionFreeze, kkPresetEditionClearLogos,
  kkPresetEditionBlank, kkPresetEditionAspectRatio, kkPresetEditionPIPMask, kkPresetEditionRaise,
  kkPresetEditionBorder, kkPresetEditionKeyer, kkPresetEditionLower, kkPresetEditionMainPreview,
  kkPresetEditionBGLive, kkPresetEditionSelectPIP, kkPresetEditionAddPIP, kkPresetEditionBGFrame,
  kkPresetEditionSelectLogo, kkPresetEditionAddLogo,
  kkSettingsPos, kkSettingsZoom, kkSettingsSize,
  kkSettingsUserPosSize1, kkSettingsUserPosSize2, kkSettingsUserPosSize3,
  kkTransitionCut, kkTransitionFade, kkTransitionSlide,
  kkTransitionUser1, kkTransitionUser2, kkTransitionUser3,
  kkTransitionStepBack, kkTransitionTakeTBar, kkTransitionTakeCut, kkTransitionTake,
};
constexpr int KeyboardKeyCount = kkTransitionTake + 1;

// Value names of the enumerations, as the logs print them; empty for a value out of range.
QString KeyboardKeyName(int Key);
QString KeyStateName(int State);
QString JoystickAxisName(int Axis);
QString JoystickButtonStateName(int State);

struct TJoystickVector {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  bool operator==(const TJoystickVector &) const = default;
};

// A console event; it belongs to the driver and lives only during the handler's call.
class TKeyboardEvent {
public:
  explicit TKeyboardEvent(TobEventType EventType) : EventType(EventType) {}
  virtual ~TKeyboardEvent() = default;
  TobEventType EventType;
};

class TKeyboardEventCoder : public TKeyboardEvent {
public:
  TKeyboardEventCoder(int CoderNumber, int Delta) : TKeyboardEvent(evCoder), CoderNumber(CoderNumber), Delta(Delta) {}
  int CoderNumber;
  int Delta;
};

class TKeyboardEventJoystickPos : public TKeyboardEvent {
public:
  TKeyboardEventJoystickPos(int JoystickNumber, int Delta, TJoystickAxis AxisNumber)
      : TKeyboardEvent(evJoystickPos), JoystickNumber(JoystickNumber), AxisNumber(AxisNumber), Delta(Delta) {}
  int JoystickNumber;
  TJoystickAxis AxisNumber;
  // Position read through the dead band, minus the axis's centre.
  int Delta;
};

class TKeyboardEventJoystickBtn : public TKeyboardEvent {
public:
  TKeyboardEventJoystickBtn(int JoystickNumber, TJoystickButtonState State)
      : TKeyboardEvent(evJoystickBtn), JoystickNumber(JoystickNumber), State(State) {}
  int JoystickNumber;
  TJoystickButtonState State;
};

class TKeyboardEventKey : public TKeyboardEvent {
public:
  TKeyboardEventKey(int KeyNumber, TKeyState KeyState)
      : TKeyboardEvent(evKey), KeyNumber(KeyNumber), KeyState(KeyState) {}
  // Ordinal of TKeyboardKey.
  int KeyNumber;
  TKeyState KeyState;
};

class TKeyboardEventTBar : public TKeyboardEvent {
public:
  TKeyboardEventTBar(int TBarNumber, uint16_t Position)
      : TKeyboardEvent(evTBar), TBarNumber(TBarNumber), Position(Position) {}
  int TBarNumber;
  uint16_t Position;
};

// One lit key: its state and the tick of its last short press, for the long-press rule.
class TKey {
public:
  TKeyState State() const { return fState; }
  uint64_t PressedTick() const { return fPressedTick; }
  // Stores the state and raises the change, even for the same state, unless flushNextEvent swallows it.
  void SetKeyState(TKeyState State);
  // A short press held for more than 1000 ms becomes a long one.
  void UpdateState();

  std::function<void(TKey *Sender)> OnChange;
  bool flushNextEvent = false;

private:
  TKeyState fState = ksReleased;
  uint64_t fPressedTick = 0;
};

// One rotary coder: the delta of its last record, until read.
class TCoder {
public:
  // Replaces the stored delta and raises the change.
  void SetDelta(int32_t Value);
  // The stored delta, which it sets to 0.
  int32_t GetDelta();

  std::function<void(TCoder *Sender)> OnChange;

private:
  int32_t fDelta = 0;
};

// The three-axis joystick with its button; positions read through a dead band around each axis's centre.
class TJoystick {
public:
  int32_t GetPositionX() const { return ReadThroughBand(fPositionX, fCentralX, fNeutralX); }
  int32_t GetPositionY() const { return ReadThroughBand(fPositionY, fCentralY, fNeutralY); }
  int32_t GetPositionZ() const { return ReadThroughBand(fPositionZ, fCentralZ, fNeutralZ); }
  int32_t RawPositionX() const { return fPositionX; }
  int32_t RawPositionY() const { return fPositionY; }
  int32_t RawPositionZ() const { return fPositionZ; }
  TJoystickButtonState ButtonState() const { return fButtonState; }

  void SetPositionX(int32_t Value);
  void SetPositionY(int32_t Value);
  void SetPositionZ(int32_t Value);
  // jaX, jaY or jaZ; another axis does nothing.
  void SetAxisPosition(int Axis, int32_t Value);
  // Stored and raised every time, changed or not.
  void SetButtonState(TJoystickButtonState State);
  // The present raw positions become the centres.
  void CalibrateNow();

  int32_t NeutralX() const { return fNeutralX; }
  int32_t NeutralY() const { return fNeutralY; }
  int32_t NeutralZ() const { return fNeutralZ; }
  void SetNeutralX(int32_t Value) { fNeutralX = Value; }
  void SetNeutralY(int32_t Value) { fNeutralY = Value; }
  void SetNeutralZ(int32_t Value) { fNeutralZ = Value; }
  int32_t CentralX() const { return fCentralX; }
  int32_t CentralY() const { return fCentralY; }
  int32_t CentralZ() const { return fCentralZ; }
  void SetCentralX(int32_t Value) { fCentralX = Value; }
  void SetCentralY(int32_t Value) { fCentralY = Value; }
  void SetCentralZ(int32_t Value) { fCentralZ = Value; }

  std::function<void(TJoystick *Sender)> OnChangeX, OnChangeY, OnChangeZ, OnChangeButton;

  static int32_t ReadThroughBand(int32_t Position, int32_t Central, int32_t Neutral);

private:
  static void SetAxis(int32_t &Position, int32_t Value, int32_t Central, int32_t Neutral,
                      const std::function<void(TJoystick *)> &Change, TJoystick *Sender);

  int32_t fPositionX = 0, fPositionY = 0, fPositionZ = 0;
  TJoystickButtonState fButtonState = jbsReleased;
  int32_t fNeutralX = 7, fNeutralY = 7, fNeutralZ = 7;
  int32_t fCentralX = 128, fCentralY = 128, fCentralZ = 128;
};

// The T-bar lever.
class TTBar {
public:
  int32_t Position() const { return fPosition; }
  // Raises the change only when the position differs.
  void SetPosition(int32_t Value);

  std::function<void(TTBar *Sender)> OnChange;

private:
  int32_t fPosition = 0;
};

// The keyboard model; the serial link derives from it. Runs on the main thread only.
class TKeyboardDriver {
public:
  using TKeyboardEventHandler = std::function<void(TKeyboardDriver *Sender, const TKeyboardEvent &Event)>;

  TKeyboardDriver();
  virtual ~TKeyboardDriver();
  TKeyboardDriver(const TKeyboardDriver &) = delete;
  TKeyboardDriver &operator=(const TKeyboardDriver &) = delete;

  uint16_t CoderCount() const { return uint16_t(fCoderList.size()); }
  uint16_t JoystickCount() const { return uint16_t(fJoystickList.size()); }
  uint16_t KeyCount() const { return uint16_t(fKeyList.size()); }
  uint16_t TBarCount() const { return uint16_t(fTBarList.size()); }
  void SetCoderCount(uint16_t Count);
  void SetJoystickCount(uint16_t Count);
  void SetKeyCount(uint16_t Count);
  void SetTBarCount(uint16_t Count);

  // 0 when n is out of range.
  int32_t GetTBarPosition(int n) const;
  // The axis read through the dead band, minus its centre; 0 when n or the axis is out of range.
  int32_t GetJoystickAxisDelta(int n, int Axis) const;
  // Joystick n takes its present position as its centres, which Vector receives; (128, 128, 128) and no
  // change for an n out of range.
  void CalibrateJoystick(int n, TJoystickVector &Vector);
  // The three centres of joystick n; nothing for an n out of range.
  void SetJoystickNeutralPosition(int n, const TJoystickVector &Vector);

  // The element objects, nullptr when out of range.
  TKey *Key(int n) const;
  TCoder *Coder(int n) const;
  TJoystick *Joystick(int n) const;
  TTBar *TBar(int n) const;

  // The handlers bound to every element object.
  void OnKeyEvent(TKey *Sender);
  void OnCoderEvent(TCoder *Sender);
  void OnJoystickEventX(TJoystick *Sender);
  void OnJoystickEventY(TJoystick *Sender);
  void OnJoystickEventZ(TJoystick *Sender);
  void OnJoystickEventButton(TJoystick *Sender);
  void OnTBarEvent(TTBar *Sender);

  TKeyboardEventHandler OnKeyboardEvent;

private:
  void OnJoystickAxisEvent(TJoystick *Sender, TJoystickAxis Axis);
  void Raise(const TKeyboardEvent &Event);

  std::vector<std::unique_ptr<TCoder>> fCoderList;
  std::vector<std::unique_ptr<TJoystick>> fJoystickList;
  std::vector<std::unique_ptr<TKey>> fKeyList;
  std::vector<std::unique_ptr<TTBar>> fTBarList;
};
