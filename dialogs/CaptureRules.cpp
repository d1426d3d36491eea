/*
 * Calculations for capturing pictures, free of any dialog or device access: areas converted from
 * wall to switcher coordinates, memory slot captions, the default logo box and the key colours.
 * Sizes or colours that cannot be worked out come back as an empty optional, which callers must
 * test.
 */
#include "dialogs/CaptureRules.h"

#include <cmath>

namespace {

int32_t Scaled(int32_t Part, int32_t Whole, int32_t Value) {
  // Works in double, so the product cannot overflow an integer. Halves go to the even neighbour in
  // the default rounding mode: 1920 / 3840 * 101 is 50.5 and gives 50.
  return int32_t(std::nearbyint(double(Part) / double(Whole) * double(Value)));
}

} // namespace

std::optional<TPoint> CaptureDeviceSize(const TCaptureArea &Area) {
  if (Area.Extended)
    return Area.Size;
  // The wall size is the divisor below, so zero or negative values end here.
  if (Area.WallSize.x() <= 0 || Area.WallSize.y() <= 0)
    return std::nullopt;
  return TPoint(Scaled(Area.DeviceSize.x(), Area.WallSize.x(), Area.Size.x()),
                Scaled(Area.DeviceSize.y(), Area.WallSize.y(), Area.Size.y()));
}

std::optional<TPoint> CaptureSwitcherArea(const TCaptureArea &Area, bool Size, int32_t Placement) {
  if (Size)
    return CaptureDeviceSize(Area);
  if (Area.Extended)
    return Area.Position;
  TPoint q = Area.Position;
  // Each switcher starts one device length minus the overlap after the previous one. With a width
  // of 1920, a covering of 200 and placement 1, x = 100 becomes 1820.
  if (Area.SoftedgeType == astHorizontal)
    q.rx() += Placement * (Area.DeviceSize.x() - Area.Covering);
  else
    q.ry() += Placement * (Area.DeviceSize.y() - Area.Covering);
  return q;
}

QStringList MemorySlotRows(int32_t Count, const std::function<bool(int32_t Slot)> &Used) {
  QStringList rows;
  // Slots count from 1. Without a Used function every row reads as empty, such as "2 - Empty".
  for (int32_t k = 1; k <= Count; ++k)
    rows << QStringLiteral("%1%2").arg(k).arg(Used && Used(k) ? QString() : QStringLiteral(" - Empty"));
  return rows;
}

TCaptureLogoBox CaptureDefaultLogoBox(TPoint DeviceSize) {
  // Half the box size is taken off the centre: a 1920 x 1080 device gives position 910, 490.
  return {TPoint(DeviceSize.x() / 2 - 50, DeviceSize.y() / 2 - 50), TPoint(100, 100)};
}

int32_t NextCutColor(int32_t Index) {
  const int32_t n = VEKCount<TVEKPictureCutColor>();
  // Adding n before the second remainder keeps negative input in range. With eight colours, 7
  // wraps to 0, -1 gives 0 and -5 gives 4.
  return ((Index + 1) % n + n) % n;
}

std::optional<TRGBColor> CutColorRGB(int32_t Index) {
  static constexpr TRGBColor kColors[] = {{0, 0, 0},     {255, 255, 0}, {0, 0, 255},   {0, 255, 255},
                                          {255, 0, 0},   {0, 255, 0},   {255, 0, 255}, {255, 255, 255}};
  // Stops the build when the enum and the table differ in length, as NextCutColor wraps by the
  // enum's count.
  static_assert(std::size(kColors) == size_t(VEKCount<TVEKPictureCutColor>()));
  if (Index < 0 || Index >= int32_t(std::size(kColors)))
    return std::nullopt;
  return kColors[Index];
}

TKeySwatchColors CaptureKeyRamp(TVEKPictureKeyingType Type, const TKeySwatchLevels &Levels) {
  TKeySwatchLevels levels = Levels;
  // Any keying type other than luma or chroma gives a swatch without a key.
  levels.Type = Type == apktLuma ? asktLuma : Type == apktChroma ? asktChroma : asktNone;
  // A captured picture keys on a pair of levels whatever the family, as a two-level source key does.
  return KeySwatchColors(astKaleon, levels);
}
