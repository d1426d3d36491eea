// The general-purpose outputs of a screen's switchers, each a plain output or a tally, with the event
// that drives it. A screen keeps four.
#pragma once
#include <cstdint>

#include <QString>

#include "model/List.h"
#include "model/VEKTypes.h"

inline constexpr int VEKGPIOCount = 4;
inline constexpr char VEKGPIOsFile[] = "GPIOs.xml";

class TobGPIO : public TobListItem {
public:
  explicit TobGPIO(const QString &Name = QStringLiteral("GPIO"));

  TVEKGPIOType GPIOType() const { return fGPIOType; }
  void SetGPIOType(TVEKGPIOType Value) { fGPIOType = Value; }
  TVEKGPIOEvent TrigEvent() const { return fTrigEvent; }
  void SetTrigEvent(TVEKGPIOEvent Value) { fTrigEvent = Value; }
  // The live source of a tally, 1-based, 0 for none; the family driver gives it its meaning.
  int32_t TrigSource() const { return fTrigSource; }
  void SetTrigSource(int32_t Value) { fTrigSource = Value; }

  void WriteObject(const QString &Name, platform::XmlNode Node) const override;
  void ReadObject(const platform::XmlNode &Node) override;

private:
  TVEKGPIOType fGPIOType = agtTally;
  TVEKGPIOEvent fTrigEvent = ageNone;
  int32_t fTrigSource = 0;
};

class TobGPIOList : public TobListOf<TobGPIO> {
public:
  TobGPIOList();
  // N GPIOs "GPIO 1" .. "GPIO N".
  explicit TobGPIOList(int N);

};
