/*
 * Pure lookups whose answers depend on the arguments alone, so the dialog can ask again whenever
 * the family, mode or tab changes.
 */
#include "dialogs/AudioConfigRules.h"

#include "model/VEKTables.h"

TCoderRange TAudioConfigRules::VolumeRange(TVEKScreenType Family) {
  return Family == astRyn2 ? TCoderRange{-57, 6} : TCoderRange{-48, 0};
}

TCoderRange TAudioConfigRules::LevelRange(TVEKScreenType Family) {
  return Family == astRyn2 ? TCoderRange{-63, 0} : TCoderRange{-39, 18};
}

std::vector<bool> TAudioConfigRules::ModesOffered(TVEKScreenType Family) {
  const bool ryn2 = Family == astRyn2;
  return {true, ryn2, !ryn2};
}

std::vector<bool> TAudioConfigRules::RightChannelsOffered(int Left) {
  std::vector<bool> offered;
  // Integer division groups the channels in fours: Left = 5 gives group 1, so rows 4 to 7 are
  // offered. The sign test is needed because -1 / 4 is 0 in C++, which would offer the first
  // group.
  for (int r = 0; r < VEKSDIAudioChannelCount; ++r)
    offered.push_back(Left >= 0 && r / 4 == Left / 4);
  return offered;
}

std::vector<int> TAudioConfigRules::PresetAudioOutputs(TVEKScreenMode Mode) {
  if (Mode == asmMatrix || Mode == asmSyncMatrix)
    return {0, 1};
  return {0};
}

std::array<bool, 4> TAudioConfigRules::CoderLights(TAudioTab Tab, bool DelayShown) {
  if (Tab == atOut)
    return {false, false, true, DelayShown};
  return {false, true, true, false};
}
