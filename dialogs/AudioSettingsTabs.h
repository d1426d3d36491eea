// The three tabs of the audio dialog: each a selector over its configuration frames (the audio outputs,
// the twelve audio inputs, the auxiliary input) that shows the selected one, sets the family's coder
// ranges and lights the settings keys of the coders it edits.
#pragma once
#include <vector>

#include "dialogs/AudioConfig.h"
#include "dialogs/ConfigBase.h"

class TobComboBox2;
class TobScreen;

class TAudioSettingsTab : public TobFrameConfigFrames {
  Q_OBJECT
public:
  TAudioSettingsTab(const QString &Name, QWidget *Parent, TAudioTab Tab, const char *SelectorName,
                    const QString &SelectorCaption);

  // Shown: the family's coder ranges, then UpdateDisplay.
  void SetDisplayed(bool Value) override;
  // The coder ranges of every configuration frame by the screen's family.
  virtual void InitCtrls() = 0;
  // The selector's rows, then the selected configuration frame alone shown.
  void UpdateDisplay();
  void UpdateCoders();

  TobComboBox2 *Selector;

protected:
  void AddFrame(TobFrameConfig *Frame, const QString &Row);
  // Names and shows the selector's rows.
  virtual void UpdateRows(TobScreen &Screen, IMultiDriver &Driver) = 0;
  virtual void SelectorChange() { UpdateDisplay(); }
  // The selected output shows its delay coder.
  virtual bool DelayShown() const { return false; }
  virtual void FramesShown() {}

private:
  TAudioTab fTab;
  std::vector<TobFrameConfig *> fFrames;
};

class TAudioSettingsOut : public TAudioSettingsTab {
  Q_OBJECT
public:
  TAudioSettingsOut(const QString &Name, QWidget *Parent);
  void InitCtrls() override;
  // Audio mode and auto delay are one setting of all outputs: the other outputs take them, unsent.
  void OnFrameConfigChange(QObject *Sender);
  TobComboBox2 *cbAudioOutSelect() const { return Selector; }
  std::vector<TAudioOutConfig *> frames;

protected:
  void UpdateRows(TobScreen &Screen, IMultiDriver &Driver) override;
  bool DelayShown() const override;
};

class TAudioSettingsIn : public TAudioSettingsTab {
  Q_OBJECT
public:
  TAudioSettingsIn(const QString &Name, QWidget *Parent);
  void InitCtrls() override;
  TobComboBox2 *cbAudioInSelect() const { return Selector; }
  std::vector<TAudioInConfig *> frames;
  // The selector sent an audio input to the preview preset, which the model does not hold.
  bool PreviewAudioSent = false;

protected:
  void UpdateRows(TobScreen &Screen, IMultiDriver &Driver) override;
  void SelectorChange() override;
  void FramesShown() override;
};

class TAudioSettingsAux : public TAudioSettingsTab {
  Q_OBJECT
public:
  TAudioSettingsAux(const QString &Name, QWidget *Parent);
  void InitCtrls() override;
  TobComboBox2 *cbAudioAuxSelect() const { return Selector; }
  std::vector<TAudioAuxConfig *> frames;

protected:
  void UpdateRows(TobScreen &Screen, IMultiDriver &Driver) override;
};
