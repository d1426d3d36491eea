// The conversion of a show folder written by an older program (file versions 8 to 22) into the files of
// the next version, one version at a time. Each step edits only the files it knows, in place, in a copy
// of the show; a file that is missing, foreign or damaged is skipped, so the show's loading later falls
// back to defaults for it.
#pragma once
#include <cstdint>

#include <QString>
#include <QStringList>

#include "model/VEKTypes.h"

namespace showmigration {

inline constexpr int32_t OldestVersion = 8;
inline constexpr int32_t CurrentVersion = 23;
// A conversion from the oldest version runs this many steps at most.
inline constexpr int32_t MaxSteps = CurrentVersion - OldestVersion;

// The fields of an element string "/f0/f1/.../": the texts between the slashes, and a last text after
// the final slash when it is not empty.
QStringList ElementFields(const QString &Text);
// "/" followed by every field and "/".
QString ElementText(const QStringList &Fields);

// The effect and direction of a transition code of the files before version 16.
struct TTransition {
  TVEKElementTransitionEffect Effect;
  TVEKElementTransitionDirection Direction;
};
TTransition TransitionOfCode(int32_t Code);
// The out code as it is mapped: 10, 14, 16, 22, 28 and 30 become the code before them.
int32_t OutTransitionCode(int32_t Code);

// The display size of an output format of a "Tessarine" screen; false for a format not in the table.
bool OutputFormatSize(const QString &Format, int32_t &Width, int32_t &Height);
// Position and size of PIP K of a layout template on a W x H screen; false for "aplNone" and every
// layout the step does not know, whose windows stay as they are.
bool LayoutPipRect(const QString &Layout, int32_t K, int32_t W, int32_t H, int32_t Rect[4]);

// Runs the step from version FromVersion to FromVersion + 1 on the show folder Folder. False only when
// a file that had to be written could not be (a full disk); files that could not be read are skipped.
// A FromVersion outside 8 .. 22 does nothing and answers true.
bool UpdateFolder(int32_t FromVersion, const QString &Folder);

} // namespace showmigration
