// The audio inputs of a screen's switchers: level, balance and the two embedded SDI channels each takes.
// A screen keeps twelve, and one auxiliary audio input in a list of its own.
#pragma once
#include <cstdint>

#include <QString>

#include "model/List.h"
#include "model/VEKTypes.h"

inline constexpr int VEKAudioInputCount = 12;
inline constexpr int VEKAudioAuxInputCount = 1;
inline constexpr char VEKAudioInputsFile[] = "AudioInputs.xml";
inline constexpr char VEKAudioAuxInputsFile[] = "AudioAuxInputs.xml";

class TobAudioInput : public TobListItem {
public:
  explicit TobAudioInput(const QString &Name = QStringLiteral("Input"));

  int32_t level() const { return fLevel; }
  void SetLevel(int32_t Value) { fLevel = Value; }
  // 0 to 100, 50 the centre.
  int32_t balance() const { return fBalance; }
  void SetBalance(int32_t Value) { fBalance = Value; }
  // Embedded channels 0 to 15 of an SDI signal, group by group.
  int32_t channelSDILeft() const { return fChannelSDILeft; }
  void SetChannelSDILeft(int32_t Value) { fChannelSDILeft = Value; }
  int32_t channelSDIRight() const { return fChannelSDIRight; }
  void SetChannelSDIRight(int32_t Value) { fChannelSDIRight = Value; }

  void WriteObject(const QString &Name, platform::XmlNode Node) const override;
  void ReadObject(const platform::XmlNode &Node) override;

private:
  int32_t fLevel = 0;
  int32_t fBalance = 50;
  int32_t fChannelSDILeft = 0;
  int32_t fChannelSDIRight = 1;
};

class TobAudioInputList : public TobListOf<TobAudioInput> {
public:
  TobAudioInputList();
  // N audio inputs "Input 1" .. "Input N".
  explicit TobAudioInputList(int N);


  // Named like the video inputs of the family (a one-item list takes the first name) and back to the
  // default settings; a type outside the families changes nothing.
  void Reset(TVEKScreenType ScreenType);
};
