// The soft-edge dialog of the current screen: the switchers of a blended wall side by side or one above
// the other, their positions in the row, the overlap, the black-level bands, the blending curves and a
// test pattern, on five pages. Every change goes to the screen and its switchers at once and nothing is
// undone on Exit. While it is open, the source-preview keys put a live source on the wall.
#pragma once
#include <QList>
#include <QRect>

#include "dialogs/LiveSettingsFrame.h"
#include "dialogs/LiveSourceKeys.h"

class IMultiDriver;
class QLabel;
class TobListBox;
class TobPageControl;
class TobRadioGroup;
class TobTunerCoder2;
class TSoftedgeBlack;
class TSoftedgeBlending;
class TSoftedgePattern;

// A page that edits one switcher of the row at a time, chosen in its list.
class TSoftedgeDevicePage : public TLiveSettingsFrame {
  Q_OBJECT
public:
  TSoftedgeDevicePage(const QString &Name, QWidget *Parent, QRect Label, QRect List);

  // The chosen switcher selected, the rows, then what the page shows of that switcher.
  void Retrieve() override;
  // Selects row Index and applies it; nothing outside the rows.
  void SetCurrentDeviceIndex(int Index);
  void ApplyDeviceSelection();
  // One row per switcher; list and label shown only for more than one.
  void RetrieveDevices();

  QLabel *lblDeviceSelect;
  TobListBox *lbDevices;
  int fCurrentDeviceIndex = 0;

protected:
  virtual void RetrieveSelected() = 0;
};

// The "Softedge Type" page: horizontal or vertical row, and the position of each switcher in it.
class TSoftedgeType : public TSoftedgeDevicePage {
  Q_OBJECT
public:
  explicit TSoftedgeType(QWidget *Parent);

  void Retrieve() override;
  void ApplySoftedgeType();
  void ApplyPlacement();
  void RetrieveSoftedgeType();
  void RetrievePlacement();

  TobRadioGroup *rdoType;
  TobTunerCoder2 *coderPlacement;

protected:
  void RetrieveSelected() override { RetrievePlacement(); }
};

// The "Covering" page: the overlap in pixels between neighbouring pictures.
class TSoftedgeCovering : public TLiveSettingsFrame {
  Q_OBJECT
public:
  explicit TSoftedgeCovering(QWidget *Parent);

  void Retrieve() override { RetrieveCovering(); }
  void ApplyCovering();
  void RetrieveCovering();

  TobTunerCoder2 *coderCovering;
};

class TSoftedgeSettings : public TobFormConfig {
  Q_OBJECT
public:
  explicit TSoftedgeSettings(TScreenHost *Host = nullptr);

  bool CheckSettingsChange() override;
  void Apply() override;
  void Retrieve() override;
  void SaveOldSettings() override;
  void RestoreOldSettings() override;

  void InitCtrls();
  // Pattern on output 0 of every switcher, and on output 1 in the dual-output mode.
  void ApplyPattern(int Pattern);
  void UpdateDisplay();
  void UpdateSourceDisplay();
  void KeyboardEvent(int Key, TKeyState State);
  void PageControlChange();
  void SoftedgeFrameCurrentDeviceIndexChange(QObject *Sender);
  void OnTakerEvent();

  void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override;
  void OnInternalTimerUpdate(void *Sender, uint32_t Interval) override;

  TobPageControl *PageControl;
  TSoftedgeType *SoftedgeType;
  TSoftedgeCovering *SoftedgeCovering;
  TSoftedgeBlack *SoftedgeBlack;
  TSoftedgeBlending *SoftedgeBlending;
  TSoftedgePattern *SoftedgePattern;
  // The five pages in page order.
  QList<TLiveSettingsFrame *> fList;
  TLiveSourceKeys fSourceKeys;

protected:
  void FormShow() override;
  void FormHide() override;

private:
  TobScreen *Screen() const { return CurrentScreenOf(CoreVars()); }
  int PatternChoice() const;
  TConfigFrameList fSteps;
};
