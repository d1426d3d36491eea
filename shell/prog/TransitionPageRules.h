// The rules of the transition page that need no pixels: which controls an effect uses and which coder
// keys the page lights.
#pragma once
#include <array>

#include "model/VEKTypes.h"

class TTransitionPageRules {
public:
  // Slide, Wipe, Circle and Stretch take a direction.
  static bool DirectionShown(TVEKElementTransitionEffect Effect);
  // Every effect but Cut and CleanCut takes a duration.
  static bool DurationShown(TVEKElementTransitionEffect Effect);
  // Keys 0 to 3: coder 1 is the duration in, coder 2 the duration out.
  static std::array<bool, 4> Lights(TVEKElementTransitionEffect EffectIn, TVEKElementTransitionEffect EffectOut);
};
