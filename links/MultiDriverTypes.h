// The types that cross the switcher family interface besides numbers, Booleans and texts.
#pragma once
#include <cstdint>

#include <QPoint>
#include <QString>
#include <QStringList>

#include "links/ConnectionTypes.h"

// A pair of Integers (X, Y): a position or a size in pixels, or a soft-edge control value.
using TPoint = QPoint;

// Ordered list of integers of the utility routines; the interface only passes references to it.
class TIntegerList;

// What a switcher device waits for; set by the multi-device driver, cleared by the device on the
// switcher's report.
enum TDeviceWaiting : uint8_t {
  dwNothing,
  dwSwitchMode,
  dwSwitchPreview,
  dwTakeAvailable,
  dwTakeStarted,
  dwPIPOut,
  dwPIPIn,
};
