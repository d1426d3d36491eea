// The six screens of an open show and their list file "Screens.xml" in the show folder: created with
// screens of one family, loaded and saved with every screen folder. Only what the show itself needs of
// its screens; the takes and T-bar of all screens belong to the screen list of the show model.
#pragma once
#include <QString>

#include "model/List.h"
#include "model/Screen.h"
#include "model/VEKTypes.h"

inline constexpr char VEKScreensFile[] = "Screens.xml";
inline constexpr int VEKShowScreenCount = 6;

class TobShowScreenList : public TobListOf<TobScreen> {
public:
  // Count screens of family ScreenType named "Screen 1", "Screen 2" ...
  TobShowScreenList(TVEKScreenType ScreenType, int Count);

  // Path: the show folder. Reads Screens.xml, then every screen folder in order, each one tried even
  // after a failure; no screen is current afterwards. False when anything was not read.
  bool LoadScreens(const QString &Path);
  // Writes Screens.xml and every screen folder; false when a file could not be written.
  bool SaveScreens(const QString &Path);
};
