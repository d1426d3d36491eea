// A settings page whose every change goes to the current screen and its switchers at once and is never
// undone: of the five settings steps only Retrieve does anything.
#pragma once
#include "dialogs/ConfigBase.h"

class IMultiDriver;

class TLiveSettingsFrame : public TobFrameConfig {
  Q_OBJECT
public:
  // Width and height 596 x 476 unless the page sets its own.
  TLiveSettingsFrame(const QString &Name, QWidget *Parent);
  bool CheckSettingsChange() override { return false; }
  void Apply() override {}
  void SaveOldSettings() override {}
  void RestoreOldSettings() override {}

protected:
  TobScreen *Screen() const { return CurrentScreenOf(CoreVars()); }
  // The screen's driver; null without a current screen.
  IMultiDriver *Driver() const;
};
