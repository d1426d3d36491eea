// The show model's constant tables beside the enumerations: texts that depend on two values, sizes,
// ratios, displays per mode and the modes each family offers.
#pragma once
#include "model/VEKTypes.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

inline constexpr int VEKAudioOutputCount = 3;
inline constexpr int VEKSDIAudioChannelCount = 16;

// The console's own screen, where the full-screen forms are placed.
inline constexpr QRect VEKConsoleScreen{0, 0, 800, 480};

// Texts that depend on the screen mode as well; empty for a value outside its type.
QString VEKScreenModeName(TVEKScreenType family, TVEKScreenMode mode); // "Not Available" for a mode the family lacks
QString VEKOutputName(TVEKOutput output, TVEKScreenMode mode);
QString VEKAudioOutputName(int audioOutput, TVEKScreenMode mode); // audio outputs 0 to 2
QString VEKRecordingModeName(TVEKRecordingMode recordingMode, TVEKScreenMode mode); // empty where never offered
QString VEKSoftedgeBorderName(TVEKSoftedgeType type, TVEKSoftedgeBorder border);
QString VEKSDIAudioChannelName(int channel); // channels 0 to 15, group-major

// Width x height of the console's secondary displays.
QSize VEKDisplayResolutionSize(TVEKDisplayResolution resolution);
// Displays of a screen in the mode; a display index runs from 0 to this count minus 1.
int VEKScreenModeDisplayCount(TVEKScreenMode mode);
// Whether a family with DeviceCount switchers offers the mode.
bool VEKScreenModeOffered(TVEKScreenType family, int deviceCount, TVEKScreenMode mode);
// Width / height; aearCustom is 1.0, so a square window counts as custom.
float VEKAspectRatio(TVEKElementAspectRatio ratio);
// Pixel size of an output format, which is the size of the display it feeds.
QSize VEKOutputFormatSize(TVEKOutputFormat format);
// Colour value 0x00BBGGRR.
uint32_t VEKPictureCutColorValue(TVEKPictureCutColor color);
// Image-list index of the border panel's picture for a border position.
int VEKBorderPositionPicture(TVEKElementBorderPosition position);
