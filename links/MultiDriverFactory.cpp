/*
 * Keeps one creator per screen type in a fixed array; registering and creating share one range
 * check, made before the number becomes an index.
 */
#include "links/MultiDriverFactory.h"

namespace {

bool ScreenTypeValid(int32_t ScreenType) {
  return ScreenType >= 0 && ScreenType < TMultiDriverFactory::ScreenTypeCount;
}

} // namespace

bool TMultiDriverFactory::Register(int32_t ScreenType, TCreator Creator) {
  if (!ScreenTypeValid(ScreenType))
    return false;
  fCreators[size_t(ScreenType)] = std::move(Creator);
  return true;
}

bool TMultiDriverFactory::IsRegistered(int32_t ScreenType) const {
  // The range test must come first: -1 cast to size_t would index far past the array.
  return ScreenTypeValid(ScreenType) && bool(fCreators[size_t(ScreenType)]);
}

std::unique_ptr<TFamilyMultiDriver> TMultiDriverFactory::Create(int32_t ScreenType) const {
  return Create(ScreenType, QString(), nullptr);
}

std::unique_ptr<TFamilyMultiDriver> TMultiDriverFactory::Create(int32_t ScreenType, const QString &Name,
                                                                TLogCommander *LogCommander) const {
  if (!IsRegistered(ScreenType))
    return nullptr;
  return fCreators[size_t(ScreenType)](LogCommander ? Name : QString(), LogCommander);
}

TMultiDriverFactory &TMultiDriverFactory::Instance() {
  // Built on the first call, so even a registration made during static initialisation finds it
  // ready.
  static TMultiDriverFactory Factory;
  return Factory;
}
