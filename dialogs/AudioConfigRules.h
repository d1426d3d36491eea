// What the audio dialog offers by switcher family and mode: the coder ranges, the audio mode rows, the
// delay editors, the right SDI channels a left channel leaves, the preview audio outputs, and which
// settings keys light above the coders on each tab.
#pragma once
#include <array>
#include <vector>

#include "model/VEKTypes.h"

enum TAudioTab { atOut, atIn, atAux };

struct TCoderRange {
  int Mini = 0;
  int Maxi = 0;
  bool operator==(const TCoderRange &) const = default;
};

class TAudioConfigRules {
public:
  // Audio out volume, dB.
  static TCoderRange VolumeRange(TVEKScreenType Family);
  // Audio in and aux level, dB.
  static TCoderRange LevelRange(TVEKScreenType Family);
  static constexpr TCoderRange DelayRange{0, 80};
  static constexpr TCoderRange BalanceRange{0, 100};
  // The audio mode rows offered, by TVEKAudioMode.
  static std::vector<bool> ModesOffered(TVEKScreenType Family);
  static bool AutoDelayShown(TVEKScreenType Family) { return Family != astRyn2; }
  static bool DelayShown(TVEKScreenType Family, bool AutoDelay) { return Family != astRyn2 && !AutoDelay; }
  // The right channels (0 to 15) that stay in the left channel's group.
  static std::vector<bool> RightChannelsOffered(int Left);
  // The audio outputs of a switcher preset that a preview source or an aux mute goes to.
  static std::vector<int> PresetAudioOutputs(TVEKScreenMode Mode);
  // kkSettingsSet1 .. kkSettingsSet4 lit on a tab; DelayShown: the selected output shows its delay.
  static std::array<bool, 4> CoderLights(TAudioTab Tab, bool DelayShown);
};
