/*
 * Decides from the effect alone which controls apply, with no state kept.
 */
#include "shell/prog/TransitionPageRules.h"

bool TTransitionPageRules::DirectionShown(TVEKElementTransitionEffect Effect) {
  return Effect == aeteSlide || Effect == aeteWipe || Effect == aeteCircle || Effect == aeteStretch;
}

bool TTransitionPageRules::DurationShown(TVEKElementTransitionEffect Effect) {
  return Effect != aeteCut && Effect != aeteCleanCut;
}

std::array<bool, 4> TTransitionPageRules::Lights(TVEKElementTransitionEffect EffectIn,
                                                 TVEKElementTransitionEffect EffectOut) {
  // Coders 0 and 3 stay dark; aeteCut in with aeteSlide out gives false, false, true, false.
  return {false, DurationShown(EffectIn), DurationShown(EffectOut), false};
}
