// The capture dialog's rules without pixels: the area each switcher receives from the source page, the
// memory slot rows, the default logo box, the cut colours and the keying page's colour ramp.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include <QStringList>

#include "dialogs/KeySwatch.h"
#include "links/MultiDriverTypes.h"
#include "model/VEKTypes.h"

// The source page's area (whole-wall pixels) and the wall it is cut from.
struct TCaptureArea {
  bool Extended = true;
  TPoint Position;
  TPoint Size;
  // One switcher's picture and the whole wall.
  TPoint DeviceSize;
  TPoint WallSize;
  TVEKSoftedgeType SoftedgeType = astHorizontal;
  int32_t Covering = 0;
};

// The size the area has on one switcher: the area itself when extended, else scaled from the wall to
// one picture (halves to even); none when a side of the wall is 0 or less.
std::optional<TPoint> CaptureDeviceSize(const TCaptureArea &Area);
// What the switcher at Placement receives: the position shifted along the row by its place (extended:
// unchanged), or the size of CaptureDeviceSize. None where no size can be given.
std::optional<TPoint> CaptureSwitcherArea(const TCaptureArea &Area, bool Size, int32_t Placement);

// The memory slot rows: "%d" from 1, " - Empty" after a slot Used does not mark.
QStringList MemorySlotRows(int32_t Count, const std::function<bool(int32_t Slot)> &Used);

// The capture page's default logo box: 100 x 100 in the middle of one switcher's picture.
struct TCaptureLogoBox {
  TPoint Position;
  TPoint Size;
};
TCaptureLogoBox CaptureDefaultLogoBox(TPoint DeviceSize);

// The cut colour after Index (0 .. 7 as TVEKPictureCutColor), wrapping any index into 0 .. 7.
int32_t NextCutColor(int32_t Index);
// The colour a cut-colour box shows; none outside 0 .. 7.
std::optional<TRGBColor> CutColorRGB(int32_t Index);

// The keying ramp's top and bottom colours: light grey without a key, the white to the black level for
// a luma key, the key hue from the white level's brightness to the black level's for a chroma key.
TKeySwatchColors CaptureKeyRamp(TVEKPictureKeyingType Type, const TKeySwatchLevels &Levels);
