// The "Screen Setup" of the open show's current screen: its name, switcher family and mode, the state
// of its switchers, and the buttons that open every other screen dialog. While it is open it takes the
// preview to the main stage with one live source, and initialises the switchers whenever they are valid
// and the screen is not initialised. The screen is saved on closing when something changed through it.
#pragma once
#include <array>
#include <set>

#include <QColor>
#include <QPointer>

#include "model/VEKTypes.h"
#include "shell/Form.h"
#include "shell/MsgBox.h"

class TGroupBox;
class TobComboBox2;
class TobLabelEditor;
class TobScreen;

enum TScreenSetupState { sssIdle, sssSimplifyStart, sssSimplifyWaitEnd };

// The name entry's check of a screen name.
bool CheckScreenName(const QString &Text, QString &Message);

// The fill and text of the devices' status bar for a CheckDevicesState answer.
struct TDevicesStatusLook {
  QColor Fill;
  QString Text;
};
TDevicesStatusLook DevicesStatusLook(TVEKScreenDevicesStatus State, bool Initialized);

class TScreenProperties : public TobForm, public IConnectionChangeDialog {
  Q_OBJECT
public:
  // A failed initialisation is tried again only after this long, unless the devices changed.
  static constexpr uint64_t InitScreenRetryMs = 5000;

  enum TButton {
    btDevices, btOutputs, btRecording, btInputs, btAudio, btSources, btSoftedge, btImage, btLogoFrames, btControls,
  };
  static constexpr int ButtonCount = 10;

  explicit TScreenProperties(TScreenHost *Host = nullptr);
  ~TScreenProperties() override;

  // --- IConnectionChangeDialog
  bool IsVisible() const override { return isVisible(); }
  void OnConnectionChange() override;

  void OnInternalTimerUpdate(void *Sender, uint32_t Interval) override;
  void OnExternalTimerUpdate(void *Sender, uint32_t Interval) override;
  void FormActivate(void *Sender) override;

  void UpdateControls();
  void UpdateDisplay();
  void InitScreen();
  void cbScreenTypeChange();
  void cbScreenModeChange();
  void BtnEditNameClick();
  void ButtonClick(TButton Button);

  bool Changed() const { return fChanged; }
  TScreenSetupState State() const { return fState; }
  TobMsgBox *WaitingSplashBox() const { return fWaitingSplashBox.data(); }

  TobLabelEditor *LblName() const { return fLblName; }
  TobComboBox2 *CbScreenType() const { return fCbScreenType; }
  TobComboBox2 *CbScreenMode() const { return fCbScreenMode; }
  TPanelFill *LblDevicesStatus() const { return fLblDevicesStatus; }
  TobComboBox2 *CbDeviceStatus() const { return fCbDeviceStatus; }
  TobButton *Button(TButton Which) const { return fButtons[size_t(Which)]; }

protected:
  void FormShow() override;
  void FormHide() override;

private:
  TobScreen *CurrentScreen() const;
  // The sub-dialog of that slot, shown modally; its result.
  int32_t OpenDialog(const char *Name);
  void SetStatus(const QColor &Fill, const QString &Text);
  void Message(const QString &Text, TobMsgType MsgType);
  void CloseWaitingSplashBox();

  TGroupBox *fGrpProperties;
  TobLabelEditor *fLblName;
  TobComboBox2 *fCbScreenType;
  TobComboBox2 *fCbScreenMode;
  TPanelFill *fLblDevicesStatus;
  TobComboBox2 *fCbDeviceStatus;
  std::array<TobButton *, ButtonCount> fButtons{};

  bool fChanged = false;
  TScreenSetupState fState = sssIdle;
  // A widget of the screen, which may free it first when the program ends.
  QPointer<TobMsgBox> fWaitingSplashBox;
  // No initialisation before this tick count: the last one failed.
  uint64_t fInitNotBefore = 0;
  // Warnings already shown during this showing.
  std::set<QString> fWarningsShown;
};
