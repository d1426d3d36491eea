// The system settings: the console's own settings (network, automatic launch, users, keyboard, time,
// log, update) on seven pages. The pages edit a copy of the settings that is stored, applied and saved
// once, on OK; the users and update pages act at once instead.
#pragma once
#include "core/Setup.h"
#include "shell/Form.h"

class TBootSettings;
class TKeyboardSettings;
class TLogSettings;
class TNetworkSettings;
class TobPageControl;
class TScreenHost;
class TSystemUpdate;
class TTimeSettings;
class TUsersAccount;

class TSimpleLabel;

// The screen of the form that holds Widget (the program's screen when none does).
TScreenHost *ScreenOf(const QWidget *Widget);
// A label of a page, placed; a null Name leaves it unnamed.
TSimpleLabel *NewPageLabel(QWidget *Parent, const char *Name, const QString &Caption, const QRect &Geometry,
                           int Alignment = Qt::AlignLeft | Qt::AlignVCenter);

// Stores Edited into Stored and acts on Targets as TobSetup::ApplyChanges does, except that only a
// console build hands the network to Targets: elsewhere the machine's network is never changed.
TobSetup::TApplyResult ApplySystemSettings(TobSetup &Stored, const TobSetup &Edited, ISetupTargets &Targets,
                                           bool ConsoleBuild, const QString &Path);

class TSystemConfig : public TobForm {
  Q_OBJECT
public:
  // Page order of the tabs.
  enum TPage { pgNetwork, pgAutoLaunch, pgUsersAccount, pgKeyboard, pgTime, pgLog, pgUpdate, pgCount };

  explicit TSystemConfig(TScreenHost *Host = nullptr);

  TobPageControl *PageControl() const { return fPageControl; }
  TNetworkSettings *NetworkSettings() const { return fNetwork; }
  TBootSettings *BootSettings() const { return fBoot; }
  TUsersAccount *SystemUsersAccount() const { return fUsers; }
  TKeyboardSettings *KeyboardSettings() const { return fKeyboard; }
  TTimeSettings *TimeSettings() const { return fTime; }
  TLogSettings *LogSettings() const { return fLog; }
  TSystemUpdate *SystemUpdate() const { return fUpdate; }
  // The copy the pages edit during a showing.
  TobSetup &Edited() { return fEdited; }

  void PageControlChange();
  void OnInternalTimerUpdate(void *Sender, uint32_t Interval) override;

protected:
  void FormShow() override;
  void FormCloseQuery(bool &CanClose) override;

private:
  TobSetup fEdited;
  TobPageControl *fPageControl;
  TNetworkSettings *fNetwork;
  TBootSettings *fBoot;
  TUsersAccount *fUsers;
  TKeyboardSettings *fKeyboard;
  TTimeSettings *fTime;
  TLogSettings *fLog;
  TSystemUpdate *fUpdate;
};
