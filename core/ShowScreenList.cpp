/*
 * Builds the list of numbered screens and moves it between memory and a show folder, the list file
 * first and then one folder per screen, with the screen's zero-based position passed along to find
 * it.
 */
#include "core/ShowScreenList.h"

namespace {
QString WithSeparator(const QString &Path) { return Path.endsWith(QLatin1Char('/')) ? Path : Path + QLatin1Char('/'); }
} // namespace

TobShowScreenList::TobShowScreenList(TVEKScreenType ScreenType, int Count) {
  SetSectionName(QStringLiteral("Screens"));
  for (int i = 1; i <= Count; ++i) {
    auto screen = std::make_unique<TobScreen>(QStringLiteral("%1 %2").arg(QStringLiteral("Screen")).arg(i));
    screen->SetScreenType(ScreenType);
    Add(std::move(screen));
  }
}

bool TobShowScreenList::LoadScreens(const QString &Path) {
  const QString folder = WithSeparator(Path);
  bool ok = LoadFromFile(folder + QLatin1String(VEKScreensFile));
  for (int i = 0; i < Count(); ++i) {
    SetItemIndex(i);
    // The call stands left of && so that it still runs when ok is already false; the other way
    // round, one failed screen would leave the later ones unread.
    ok = GetItem(i)->LoadScreen(folder, i) && ok;
  }
  SetItemIndex(-1);
  return ok;
}

bool TobShowScreenList::SaveScreens(const QString &Path) {
  const QString folder = WithSeparator(Path);
  bool ok = SaveToFile(folder + QLatin1String(VEKScreensFile));
  for (int i = 0; i < Count(); ++i)
    ok = GetItem(i)->SaveScreen(folder, i) && ok;
  return ok;
}
