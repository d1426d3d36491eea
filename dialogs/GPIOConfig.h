// The frame that sets the four general-purpose inputs/outputs of the current screen's switchers: each a
// plain output driven by an event or a tally of a live source. Every operator change goes into the
// screen's GPIO and to the switchers at once.
#pragma once
#include <array>
#include <vector>

#include "dialogs/ConfigBase.h"
#include "model/GPIO.h"

class TGroupBox;
class TobComboBox2;
class TobRadioGroup;

class TGPIOConfig : public TobFrameConfig {
  Q_OBJECT
public:
  TGPIOConfig(const QString &Name, QWidget *Parent);

  bool CheckSettingsChange() override;
  void Apply() override;
  void Retrieve() override;
  void SaveOldSettings() override;
  void RestoreOldSettings() override;

  // The source rows: "None", then the screen's live sources.
  void UpdateCtrls();
  // GPIO i shows its event list as a GPO, its source list as a tally.
  void UpdateOnGPIOType(int i);
  void RetrieveGPIOType(int i);
  void RetrieveGPIOEvent(int i);
  void RetrieveGPIOSource(int i);
  void ApplyGPIOType(int i);
  void ApplyGPIOEvent(int i);
  void ApplyGPIOSource(int i);

  // In GPIO order: GPIO i is position i of each.
  std::vector<TobRadioGroup *> rdoList;
  std::vector<TobComboBox2 *> cbEventList;
  std::vector<TobComboBox2 *> cbSourceList;

private:
  TobGPIO *GPIO(int i) const;
  // Type and the value of that type to the switchers.
  void SendGPIO(int i);

  std::array<TGroupBox *, VEKGPIOCount> fGroups{};
  std::array<int32_t, VEKGPIOCount> oldGPIOType{}, oldGPIOEvent{}, oldGPIOSource{};
};
