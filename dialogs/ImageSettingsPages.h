// The ten pages of the image settings dialogs: how the switchers of the current screen treat one live
// source. Each page sends every change at once to the devices that use the source and reads every value
// back from them; only the keying pages store their settings in the source.
#pragma once
#include <array>
#include <vector>
#include <utility>

#include "controls/Joystick.h"
#include "dialogs/ConfigBase.h"
#include "links/KeyboardDriverHard.h"
#include "model/VEKTypes.h"

class IMultiDriver;
class QLabel;
class TobButton;
class TobCheckBox;
class TobComboBox2;
class TobRadioGroup;
class TobScreen;
class TobSource;
class TobTunerCoder2;
class TPanelFill;

// The road of every page's send, read and query: the hub's current screen, and the adjusted source
// there. Only a source of the screen's live list is ever filtered, sent or read.
class TSourceSettingsLink {
public:
  TSourceSettingsLink(TobCoreVars *Hub, int32_t Index, int32_t DualHeadOffset);

  TobScreen *Screen() const { return fScreen; }
  // The adjusted source; null without a screen or for an index outside its live list.
  TobSource *Source() const { return fSource; }
  bool Valid() const { return fSource != nullptr; }
  // The number the switchers know the source by: its index, plus 64 for the second head.
  int32_t Number() const { return fNumber; }
  // The device selection made exactly the devices that use the source; null when not Valid.
  IMultiDriver *Filtered() const;
  // Every device of the screen, the selection untouched (the Filtered False calls); null when not Valid.
  IMultiDriver *All() const;

private:
  TobScreen *fScreen = nullptr;
  TobSource *fSource = nullptr;
  int32_t fNumber = -1;
};

// What the ten pages share: the adjusted source, written only by the hosting dialog, and the lights of
// the position key and the four coder keys while the page is displayed.
class TImageSettingsPage : public TobFrameConfig {
  Q_OBJECT
public:
  // 476 high beside a tab column (460 wide), 436 under a tab row (596 wide).
  TImageSettingsPage(const QString &Name, QWidget *Parent, int Width);

  int32_t fCurrentSourceIndex = -1;
  int32_t fCurrentSourceDualHeadOffset = 0;
  int32_t GetCurrentSourceIndex() const { return fCurrentSourceIndex + fCurrentSourceDualHeadOffset; }

  // Shows or hides the page's controls by the switchers' answers, then UpdateCoders.
  virtual void UpdateCtrls() { UpdateCoders(); }
  virtual void UpdateCoders() = 0;

  // A page made only of coders names them once, with their kept values, in KeptCoders.
  bool CheckSettingsChange() override { return CodersMoved(KeptCoders()); }
  void SaveOldSettings() override { KeepCoders(KeptCoders()); }
  void RestoreOldSettings() override { PutBackCoders(KeptCoders()); }

protected:
  // A kept value and the coder editor it was kept from.
  using TKeptCoder = std::pair<int32_t *, TobTunerCoder2 *>;
  virtual std::vector<TKeptCoder> KeptCoders() { return {}; }
  static void KeepCoders(const std::vector<TKeptCoder> &Coders);
  // Into the editors, sending nothing.
  static void PutBackCoders(const std::vector<TKeptCoder> &Coders);
  static bool CodersMoved(const std::vector<TKeptCoder> &Coders);
  // A point into a pair of editors (X, Y), and a pair as a point.
  static void SetPair(TobTunerCoder2 *X, TobTunerCoder2 *Y, const TPoint &Point);
  static TPoint Pair(const TobTunerCoder2 *X, const TobTunerCoder2 *Y);

  TSourceSettingsLink Link() const { return {CoreVars(), fCurrentSourceIndex, fCurrentSourceDualHeadOffset}; }
  // Only while displayed: kkSettingsPos, then kkSettingsSet1 .. 4 Green blink where Coders says so.
  void SetCoderLights(const TKeyLight &Pos, const std::array<bool, 4> &Coders);
  // The place of coder editor Row (0 .. 3) of a stack from Top down.
  QRect CoderRow(int Row, int Top = 0) const;

private:
  int fWidth;
};

class TImageSettingsAdjust : public TImageSettingsPage {
  Q_OBJECT
public:
  TImageSettingsAdjust(QWidget *Parent, int Width = 460);

  void Apply() override;
  void Retrieve() override;
  void UpdateCtrls() override;
  void UpdateCoders() override;

  void ApplyBrightness();
  void ApplyContrast();
  void ApplyColor();
  void ApplyHue();

  TobTunerCoder2 *coderBrightness, *coderContrast, *coderColor, *coderHue;

private:
  std::vector<TKeptCoder> KeptCoders() override;
  int32_t oldBrightness = 128, oldContrast = 128, oldColor = 128, oldHue = 128;
};

class TImageSettingsColor : public TImageSettingsPage {
  Q_OBJECT
public:
  TImageSettingsColor(QWidget *Parent, int Width = 460);

  void Apply() override;
  void Retrieve() override;
  void UpdateCoders() override;

  void ApplyRed();
  void ApplyGreen();
  void ApplyBlue();

  TobTunerCoder2 *coderRed, *coderGreen, *coderBlue;

private:
  std::vector<TKeptCoder> KeptCoders() override;
  int32_t oldRed = 128, oldGreen = 128, oldBlue = 128;
};

class TImageSettingsPosSize : public TImageSettingsPage {
  Q_OBJECT
public:
  TImageSettingsPosSize(QWidget *Parent, int Width = 460);

  void Apply() override;
  void Retrieve() override;
  void UpdateCoders() override;

  void ApplyPosition();
  void ApplySize();

  TobTunerCoder2 *coderHorizontalPosition, *coderVerticalPosition, *coderHorizontalSize, *coderVerticalSize;

private:
  std::vector<TKeptCoder> KeptCoders() override;
  int32_t oldHorizontalPosition = 1024, oldVerticalPosition = 1024, oldHorizontalSize = 2048,
          oldVerticalSize = 2048;
};

class TImageSettingsZoom : public TImageSettingsPage {
  Q_OBJECT
public:
  TImageSettingsZoom(QWidget *Parent, int Width = 460);

  void Apply() override;
  void Retrieve() override;
  void UpdateCoders() override;

  void ApplyPosition();
  void ApplySize();

  TobTunerCoder2 *coderHPos, *coderVPos, *coderHSize, *coderVSize;

private:
  std::vector<TKeptCoder> KeptCoders() override;
  int32_t oldHPos = 32768, oldVPos = 32768, oldHSize = 0, oldVSize = 0;
};

class TImageSettingsZoomFinder : public TImageSettingsPage {
  Q_OBJECT
public:
  TImageSettingsZoomFinder(QWidget *Parent, int Width = 460);

  // The corners; the finder switch is sent only when the box is clicked.
  void Apply() override;
  void Retrieve() override;
  void UpdateCoders() override;

  void ApplyPositionStart();
  void ApplyPositionEnd();
  void ApplyFinderEnable();

  TobTunerCoder2 *coderHStart, *coderVStart, *coderHEnd, *coderVEnd;
  TobCheckBox *cbFinderEnable;

private:
  std::vector<TKeptCoder> KeptCoders() override;
  int32_t oldHStart = 0, oldVStart = 0, oldHEnd = 2048, oldVEnd = 2048;
};

class TImageSettingsAspectRatio : public TImageSettingsPage {
  Q_OBJECT
public:
  TImageSettingsAspectRatio(QWidget *Parent, int Width = 460);

  bool CheckSettingsChange() override;
  void Apply() override;
  void Retrieve() override;
  void SaveOldSettings() override;
  void RestoreOldSettings() override;
  void UpdateCtrls() override;
  void UpdateCoders() override;

  void ApplyOverscan();
  void ApplyForce4_3();
  void ApplyAspectRatioIn();
  void ApplyAspectRatioOut();

  TobCheckBox *chkOverscan, *chkForce4_3;
  TobRadioGroup *RdoAspectRatioIn, *RdoAspectRatioOut;

private:
  int32_t oldOverscan = 0, oldForce4_3 = 0, oldAspectRatioIn = 0, oldAspectRatioOut = 0;
};

// The 44 input format names, item index = the value sent and read.
void FillInputFormats(TobComboBox2 &Combo);

class TImageSettingsOptimizeComputer : public TImageSettingsPage {
  Q_OBJECT
public:
  // A clock maximum read below it leaves the range at this one value.
  static constexpr int32_t MinClock = 200;

  TImageSettingsOptimizeComputer(QWidget *Parent, int Width = 460);

  bool CheckSettingsChange() override;
  void Apply() override;
  void Retrieve() override;
  void SaveOldSettings() override;
  void RestoreOldSettings() override;
  void UpdateCtrls() override;
  void UpdateCoders() override;
  // The phase runs to 63 on astRyn2 and to 31 elsewhere.
  void SetDisplayed(bool Value) override;

  void ApplyUserFormat();
  void ApplyClock();
  void ApplyPhase();
  // Starts the switchers' auto centering of the source.
  void BtnCenteringClick();

  TobComboBox2 *cbUserFormat;
  TobButton *BtnCentering;
  TobTunerCoder2 *coderClock, *coderPhase;

private:
  int32_t oldUserFormat = 0, oldClock = MinClock, oldPhase = 0;
};

class TImageSettingsOptimizeVideo : public TImageSettingsPage {
  Q_OBJECT
public:
  TImageSettingsOptimizeVideo(QWidget *Parent, int Width = 460);

  bool CheckSettingsChange() override;
  void Apply() override;
  void Retrieve() override;
  void SaveOldSettings() override;
  void RestoreOldSettings() override;
  void UpdateCtrls() override;
  void UpdateCoders() override;

  void ApplyUserFormat();
  void ApplyPulldown22();
  void ApplyPulldown32();
  void ApplyMotionCorrection();

  TobComboBox2 *cbUserFormat;
  TobRadioGroup *RdoPulldown22, *RdoPulldown32;
  TobTunerCoder2 *coderMotionCorrection;

private:
  int32_t oldUserFormat = 0, oldPulldown22 = 0, oldPulldown32 = 0, oldMotionCorrection = 0;
};

// A source's keying type from the type box's item (0 None, 1 LumaKey, 2 ChromaKey) and the "Titling"
// tick, and back.
TVEKSourceKeyingType KeyingTypeOf(int Item, bool Titling);
void KeyingItemOf(TVEKSourceKeyingType Type, int &Item, bool &Titling);

class TImageSettingsKeying : public TImageSettingsPage {
  Q_OBJECT
public:
  TImageSettingsKeying(QWidget *Parent, int Width = 460);

  bool CheckSettingsChange() override;
  void Apply() override;
  void Retrieve() override;
  void SaveOldSettings() override;
  void RestoreOldSettings() override;
  void UpdateCtrls() override;
  void UpdateCoders() override;

  // Each only for a source of the live list while keying changes are allowed.
  void ApplyType();
  void ApplyInvert();
  void ApplyShadow();
  void RetrieveType();
  void RetrieveInvert();
  void RetrieveShadow();
  void RetrieveColor();

  // Set by the hosting dialog: the operator may change the source's keying.
  bool enableKeyingChange = true;
  // Touches on the swatch; the hosting dialog sets it.
  TNotifyEvent OnSwatchClick;

  TPanelFill *PnlType;
  TobComboBox2 *cbType;
  QLabel *LblColor;
  TPanelFill *panColor, *pbColor;
  TobCheckBox *chkInvert, *chkTitling;
  TobTunerCoder2 *coderShadow;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  int32_t oldType = 0;
  bool oldInvert = false, oldTitling = false;
  int32_t oldShadow = 0;
};

enum TImageSettingsKeyingLevelMode { isklmLuma, isklmChroma };

class TImageSettingsKeyingLevel : public TImageSettingsPage {
  Q_OBJECT
public:
  TImageSettingsKeyingLevel(QWidget *Parent, int Width = 460);

  // The grabber off, then every level.
  void Apply() override;
  void Retrieve() override;
  void UpdateCtrls() override;
  void UpdateCoders() override;

  TImageSettingsKeyingLevelMode Mode() const { return fMode; }
  void SetMode(TImageSettingsKeyingLevelMode Mode);
  // Unticks "Grabber", sending nothing.
  void Reset();
  // A joystick axis's deflection (0 X, 1 Y, 2 Z), kept for the grabber tick.
  void UpdateJoystick(int Axis, int Delta);
  // The 75 ms grabber tick: the joystick moves the grabber within the first display.
  void OnExternalTimerUpdate();
  // The colour the switchers grabbed becomes the key colour.
  void RetrieveGrabColor();
  void RetrieveColor();

  void ApplyGrabEnable();
  void ApplyGrab();
  void ApplyWhiteLevel();
  void ApplyLumaLevel();
  void ApplyBlackLevel();
  void ApplyRedLevel();
  void ApplyGreenLevel();
  void ApplyBlueLevel();
  void ApplyTolerance();

  bool enableKeyingChange = true;
  // A grab was asked for and its colour not yet read back.
  bool colorGrabbing = false;
  // The stick's deflection as the grabber tick last saw it.
  const TobJoystick &Joystick() const { return fJoystick; }

  TobRadioGroup *RdoLevelType;
  TPanelFill *panGrpColor, *panColor, *pbColor;
  TobCheckBox *chkGrabber;
  TobButton *btnGrab;
  TobTunerCoder2 *coderWhiteLevel, *coderLumaLevel, *coderBlackLevel;
  TobTunerCoder2 *coderRedLevel, *coderGreenLevel, *coderBlueLevel, *coderTolerance;

private:
  // A chroma key's component: stored in the source and sent.
  void ApplyChromaLevel(const TobTunerCoder2 &Coder, void (TobSource::*Store)(int32_t),
                        void (IMultiDriver::*Send)(bool, int32_t, int32_t));
  std::array<TobTunerCoder2 *, 7> Coders() const;
  // The seven kept levels with their editors.
  std::vector<TKeptCoder> KeptCoders() override;

  TImageSettingsKeyingLevelMode fMode = isklmLuma;
  // The level editors the family and keying type offer, before the mode picks among them.
  bool fShownWhite = true, fShownLuma = false, fShownBlack = true;
  TobJoystick fJoystick;
  int32_t oldWhiteLevel = 0, oldLumaLevel = 255, oldBlackLevel = 0;
  int32_t oldRedLevel = 0, oldGreenLevel = 255, oldBlueLevel = 0, oldTolerance = 16;
};
