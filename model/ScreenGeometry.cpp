// The screen's displays and the geometry of its elements: sizes, the part of a wall each switcher shows,
// element positions, sizes and boxes with border and slide paths, editing limits, and which switchers an
// element concerns.
//
// Sums are taken in 64 bits and clamped to 32, so that values of an imported show never overflow.
#include "model/Screen.h"

#include "links/MultiDriverFactory.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/VEKTables.h"

namespace {

constexpr int32_t kCropMax = 65535;
constexpr int32_t kCropSizeMax = 58981; // nine tenths of kCropMax
// The smallest window limit offered, whatever the display.
constexpr int32_t kMinSizeMaxWidth = 2048;
constexpr int32_t kMinSizeMaxHeight = 1200;

TPoint Point64(int64_t X, int64_t Y) { return TPoint(Clamp32(X), Clamp32(Y)); }

// Each sum is widened before adding, since two 32-bit coordinates can overflow together.
TPoint Add(const TPoint &A, const TPoint &B) { return Point64(int64_t(A.x()) + B.x(), int64_t(A.y()) + B.y()); }
TPoint Sub(const TPoint &A, const TPoint &B) { return Point64(int64_t(A.x()) - B.x(), int64_t(A.y()) - B.y()); }
// The lowest 32-bit value has no positive counterpart in 32 bits, so it is widened first and then
// clamped to the highest.
TPoint Neg(const TPoint &A) { return Point64(-int64_t(A.x()), -int64_t(A.y())); }

// n x Length - (n - 1) x Covering: n pictures side by side, each overlapping the next.
int32_t Wall(int64_t N, int64_t Length, int64_t Covering) { return Clamp32(N * Length - (N - 1) * Covering); }

bool IsBackground(TVEKElementType Type) { return Type == aetBackgroundFrame || Type == aetBackgroundLive; }

// Step of a crop size on one axis: a tenth of a pixel of the element's size, at least 1.
int32_t CropSizeStep(int32_t Size) { return Size > 0 ? std::max<int64_t>(1, kCropMax / (10 * int64_t(Size))) : 1; }

} // namespace

int TobScreen::GetDisplayCount() const { return VEKScreenModeDisplayCount(fScreenMode); }

// Size of the picture one device shows on a display. In the aebSEB-like joined mode tested below,
// two outputs form one picture: two of 1920 wide with a covering of 200 give 2 x 1920 - 200 =
// 3640. A display out of range has size 0 x 0.
TPoint TobScreen::GetDisplayDeviceSize(int Display) const {
  if (Display < 0 || Display >= GetDisplayCount())
    return TPoint(0, 0);
  // Only the output with the display's own index is read, so both halves of a joined picture count
  // with its format.
  const TobOutput *output = fOutputs->GetItem(Display);
  const QSize base = output ? VEKOutputFormatSize(output->format()) : QSize(0, 0);
  if (fScreenMode == asmSEB) {
    if (fSoftedgeType == astHorizontal)
      return TPoint(Wall(2, base.width(), fSoftedgeCovering), base.height());
    return TPoint(base.width(), Wall(2, base.height(), fSoftedgeCovering));
  }
  return TPoint(base.width(), base.height());
}

// Size of the whole wall, on which element positions are measured. The devices extend it along the
// soft edge axis only: three pictures of 1920 with a covering of 120 give 3 x 1920 - 2 x 120 =
// 5520 wide, at an unchanged height.
TPoint TobScreen::GetDisplaySize(int Display) {
  const TPoint size = GetDisplayDeviceSize(Display);
  const int32_t n = GetNbDevices();
  if (n < 2)
    return size;
  if (fSoftedgeType == astHorizontal)
    return TPoint(Wall(n, size.x(), fSoftedgeCovering), size.y());
  return TPoint(size.x(), Wall(n, size.y(), fSoftedgeCovering));
}

// The part of the wall one device shows, with inclusive sides. For three pictures of 1920 with a
// covering of 120, placement 1 spans 1800 to 3719 and shares 1800 to 1919 with placement 0. The
// outer sides of the first and last device stay unbounded, so that an element beyond the wall
// still belongs to one of them.
TBox TobScreen::GetDisplayDeviceBoundingBox(int Display, int Device) {
  TBox box = VEKUnboundedBox;
  IMultiDriver &devices = Devices();
  const int32_t n = devices.GetNbDevices();
  if (n <= 1)
    return box;
  // The placement along the wall counts here, not the device's index; the two may differ.
  const int64_t p = devices.GetDevicePlacement(Device);
  const TPoint size = GetDisplayDeviceSize(Display);
  const bool horizontal = fSoftedgeType == astHorizontal;
  const int64_t length = horizontal ? size.x() : size.y();
  const int32_t nearEdge = Clamp32(p * (length - fSoftedgeCovering));
  const int32_t farEdge = p == 0 ? Clamp32(length - 1) : Clamp32(int64_t(nearEdge) + length - 1);
  // The references choose the soft edge axis once; the sides of the other axis keep their
  // unbounded values.
  int32_t &nearSide = horizontal ? box.Left : box.Top;
  int32_t &farSide = horizontal ? box.Right : box.Bottom;
  if (p != 0)
    nearSide = nearEdge;
  if (p != n - 1)
    farSide = farEdge;
  return box;
}

// Scales a point by the ratio of the two display sizes, each axis by itself: x = 960 on a width of
// 1920 becomes 640 on 1280. An axis of size 0 keeps its value, which avoids a division by zero.
TPoint TobScreen::ConvertToDisplay(int FromDisplay, int ToDisplay, const TPoint &Point) {
  const TPoint from = GetDisplaySize(FromDisplay);
  const TPoint to = GetDisplaySize(ToDisplay);
  // The factors are single precision, as the viewers have always scaled.
  const float fx = from.x() != 0 ? float(to.x()) / float(from.x()) : 1.0f;
  const float fy = from.y() != 0 ? float(to.y()) / float(from.y()) : 1.0f;
  auto scale = [](int32_t V, float Factor) {
    // The clamp must come before the cast, because converting a double outside the 64-bit range is
    // undefined.
    const double r = std::nearbyint(double(V) * double(Factor));
    return Clamp32(int64_t(std::clamp(r, -9.0e18, 9.0e18)));
  };
  return TPoint(scale(Point.x(), fx), scale(Point.y(), fy));
}

// Where the border's top-left corner lies from the window's, as an offset to subtract.
TPoint TobScreen::BorderedOffset(const TobElement &Element) const {
  const TPoint b = Element.border.size;
  switch (Element.border.bType) {
  case aebtShadow:
    switch (Element.border.position) {
    case aebpTopLeft:
      // A shadow at the top left pushes the outer corner out on both axes: a window at (100, 50)
      // with a shadow of 8 x 6 starts at (92, 44).
      return b;
    case aebpTopRight:
      return TPoint(0, b.y());
    case aebpBottomLeft:
      return TPoint(b.x(), 0);
    default:
      // A shadow at the bottom right grows away from the origin, so the corner stays where the
      // window's is.
      return TPoint(0, 0);
    }
  case aebtEdge:
  case aebtSmoothEdge:
    return b;
  default:
    return TPoint(0, 0);
  }
}

TPoint TobScreen::GetElementPosition(const TobElement *Element, bool WithBorder) {
  if (!Element || IsBackground(Element->eType))
    return TPoint(0, 0);
  if (Element->eType == aetPip && WithBorder)
    return Sub(Element->position, BorderedOffset(*Element));
  return Element->position;
}

// Must agree with BorderedOffset: position and size with border together describe one rectangle,
// from which the bounding box is built.
TPoint TobScreen::GetElementSize(const TobElement *Element, bool WithBorder) {
  if (!Element)
    return TPoint(0, 0);
  switch (Element->eType) {
  case aetBackgroundFrame:
  case aetBackgroundLive:
    return GetDisplaySize(Element->screenDisplayIndex);
  case aetPip: {
    if (!WithBorder)
      return Element->size;
    const TPoint b = Element->border.size;
    switch (Element->border.bType) {
    case aebtShadow:
      // A shadow lies on one side of each axis and counts once, whichever corner it is at.
      return Add(Element->size, b);
    case aebtEdge:
    case aebtSmoothEdge:
      // An edge runs on both sides: 400 x 300 with an edge of 10 x 10 gives 420 x 320.
      return Add(Element->size, Add(b, b));
    default:
      return Element->size;
    }
  }
  case aetLogo: {
    const TobSource *source = GetElementSource(Element);
    IMultiDriver &devices = Devices();
    // The real picture size is known only to ready devices. Until then a fraction of the stored
    // size stands in, so the result can change once the devices are ready.
    if (source && devices.CheckDevicesReady(false))
      return devices.GetDevicesLogoSize(false, source->Value());
    return TPoint(Element->size.x() / 2, Element->size.y() / 3);
  }
  }
  return TPoint(0, 0);
}

// The area an element touches from the start of its transition in to the end of its transition
// out, used to find the switchers it concerns. It starts as the resting rectangle with border, and
// each slide then moves one side out past the display.
TBox TobScreen::GetElementBoundingBox(const TobElement *Element) {
  if (!Element)
    return TBox();
  // The unbounded box meets the part of every device, so such an element concerns them all.
  if (Element->extendFlying)
    return VEKUnboundedBox;
  const TPoint p = GetElementPosition(Element, true);
  const TPoint s = GetElementSize(Element, true);
  const TPoint display = GetDisplaySize(Element->screenDisplayIndex);
  TBox box{p.x(), p.y(), Clamp32(int64_t(p.x()) + s.x() - 1), Clamp32(int64_t(p.y()) + s.y() - 1)};
  // Just off the left edge, an element 400 wide covers -400 to -1, so its outermost column is
  // minus its width.
  const int32_t outLeft = Clamp32(-int64_t(s.x()));
  const int32_t outTop = Clamp32(-int64_t(s.y()));
  // Just off the right edge of a 1920 display, the same element covers 1920 to 2319; hence the -
  // 1.
  const int32_t outRight = Clamp32(int64_t(display.x()) + s.x() - 1);
  const int32_t outBottom = Clamp32(int64_t(display.y()) + s.y() - 1);
  // A slide in from the right starts beyond the left edge (it moves to the right), and so on.
  if (Element->transitionIn.effect == aeteSlide) {
    switch (Element->transitionIn.direction) {
    case aetdRight:
      box.Left = outLeft;
      break;
    case aetdLeft:
      box.Right = outRight;
      break;
    case aetdUp:
      box.Bottom = outBottom;
      break;
    case aetdDown:
      box.Top = outTop;
      break;
    default:
      break;
    }
  }
  // Leaving mirrors entering: a slide out to the right ends beyond the right edge, so each
  // direction moves the side opposite to the one above.
  if (Element->transitionOut.effect == aeteSlide) {
    switch (Element->transitionOut.direction) {
    case aetdRight:
      box.Right = outRight;
      break;
    case aetdLeft:
      box.Left = outLeft;
      break;
    case aetdUp:
      box.Top = outTop;
      break;
    case aetdDown:
      box.Bottom = outBottom;
      break;
    default:
      break;
    }
  }
  return box;
}

TVEKSourceType TobScreen::GetElementSourceType(const TobElement *Element) const {
  if (!Element)
    return astLive;
  switch (Element->eType) {
  case aetBackgroundFrame:
    return astFrame;
  case aetLogo:
    return astLogo;
  default:
    return astLive;
  }
}

TobSource *TobScreen::GetElementSource(const TobElement *Element) const {
  if (!Element)
    return nullptr;
  switch (Element->eType) {
  case aetBackgroundFrame:
    return fFrameSources->GetItem(Element->sourceIndex);
  case aetBackgroundLive:
  case aetPip:
    return fLiveSources->GetItem(Element->sourceIndex);
  case aetLogo:
    return fLogoSources->GetItem(Element->sourceIndex);
  }
  return nullptr;
}

// The limits let an element leave the display completely on any side. A 400 x 300 window on 1920 x
// 1080 ranges from (-400, -300) to (1920, 1080), and the border then widens this, because the
// position is the window's and not the border's.
TMinMaxStep TobScreen::GetElementPositionMinMaxStep(const TobElement *Element) {
  if (!Element || IsBackground(Element->eType))
    return {};
  const TPoint display = GetDisplaySize(Element->screenDisplayIndex);
  TMinMaxStep r{Neg(GetElementSize(Element, false)), display, TPoint(1, 1)};
  if (Element->eType != aetPip)
    return r;
  const TPoint b = Element->border.size;
  switch (Element->border.bType) {
  case aebtShadow:
    switch (Element->border.position) {
    case aebpTopLeft:
      // With the window at x = 1920, a shadow of 8 on its left would still show in 1912 to 1919,
      // so the limit moves to 1928.
      r.Max = Add(r.Max, b);
      break;
    case aebpTopRight:
      r.Min = Sub(r.Min, TPoint(b.x(), 0));
      r.Max = Add(r.Max, TPoint(0, b.y()));
      break;
    case aebpBottomRight:
      r.Min = Sub(r.Min, b);
      // With the window at x = -400, a shadow of 8 on its right would still show in 0 to 7, so the
      // limit moves to -408.
      break;
    case aebpBottomLeft:
      r.Min = Sub(r.Min, TPoint(0, b.y()));
      r.Max = Add(r.Max, TPoint(b.x(), 0));
      break;
    }
    break;
  case aebtEdge:
  case aebtSmoothEdge:
    r.Min = Sub(r.Min, b);
    r.Max = Add(r.Max, b);
    break;
  default:
    break;
  }
  return r;
}

TMinMaxStep TobScreen::GetElementSizeMinMaxStep(const TobElement *Element) {
  if (!Element)
    return {};
  if (Element->eType == aetPip) {
    const TPoint display = GetDisplaySize(Element->screenDisplayIndex);
    // Each axis takes the larger of the fixed limit and the display: a wall of 5520 x 1080 allows
    // 5520 x 1200.
    return {TPoint(0, 0), TPoint(std::max(kMinSizeMaxWidth, display.x()), std::max(kMinSizeMaxHeight, display.y())),
            TPoint(1, 1)};
  }
  // Backgrounds fill their display and a logo has the size of its picture: nothing to choose.
  const TPoint size = GetElementSize(Element, false);
  return {size, size, TPoint(0, 0)};
}

// The position range is the same for any crop size, so the step grows as the crop shrinks. A crop
// of 6553 on an element 400 wide has a size step of 16 and a position step of 65535 / 6553 x 16 =
// 160. A crop of 0 gets step 1 and is never divided by.
TMinMaxStep TobScreen::GetElementCropPositionMinMaxStep(const TobElement *Element) {
  if (!Element || Element->eType == aetBackgroundFrame || Element->eType == aetLogo)
    return {};
  const TPoint crop = Element->cropSize;
  const TPoint sizeStep = GetElementCropSizeMinMaxStep(Element).Step;
  auto step = [](int32_t Crop, int32_t SizeStep) {
    return Crop > 0 ? Clamp32(int64_t(kCropMax / Crop) * SizeStep) : 1;
  };
  return {TPoint(0, 0), TPoint(kCropMax, kCropMax), TPoint(step(crop.x(), sizeStep.x()), step(crop.y(), sizeStep.y()))};
}

TMinMaxStep TobScreen::GetElementCropSizeMinMaxStep(const TobElement *Element) {
  if (!Element || Element->eType == aetBackgroundFrame || Element->eType == aetLogo)
    return {};
  const TPoint size = GetElementSize(Element, false);
  // A width of 400 gives 65535 / 4000 = 16. From 6554 pixels on the division yields 0, which the
  // minimum of 1 catches.
  return {TPoint(0, 0), TPoint(kCropSizeMax, kCropSizeMax), TPoint(CropSizeStep(size.x()), CropSizeStep(size.y()))};
}

// Elements are told apart by device only for this one screen type with two or more devices;
// otherwise each device gets them all.
bool TobScreen::CheckDevicesUnified() { return fSType != astRyn2 || GetNbDevices() < 2; }

bool TobScreen::CheckDeviceConcernedByElement(int Device, const TobElement *Element) {
  if (!Element)
    return false;
  if (CheckDevicesUnified() || IsBackground(Element->eType))
    return true;
  return CheckDeviceDisplayConcernedByElementBoundingBox(Device, Element->screenDisplayIndex,
                                                         GetElementBoundingBox(Element));
}

bool TobScreen::CheckDeviceDisplayConcernedByElementBoundingBox(int Device, int Display, const TBox &Box) {
  const TBox device = GetDisplayDeviceBoundingBox(Display, Device);
  // Sides are inclusive, so one shared pixel is enough, and an element inside the covering
  // concerns both neighbours.
  return Box.Right >= device.Left && device.Right >= Box.Left && Box.Bottom >= device.Top && device.Bottom >= Box.Top;
}

// A missing element never makes a difference: the answer is then true.
bool TobScreen::CheckSameDevicesConcernedByElements(const TobElement *A, const TobElement *B) {
  if (!A || !B)
    return true;
  const int32_t n = GetNbDevices();
  for (int d = 0; d < n; ++d)
    if (CheckDeviceConcernedByElement(d, A) != CheckDeviceConcernedByElement(d, B))
      return false;
  return true;
}

// For an element on a screen without devices the loop has nothing to refuse, and the answer is
// true.
bool TobScreen::CheckAllDevicesConcernedByElement(const TobElement *Element) {
  if (!Element)
    return false;
  const int32_t n = GetNbDevices();
  for (int d = 0; d < n; ++d)
    if (!CheckDeviceConcernedByElement(d, Element))
      return false;
  return true;
}

// The layout follows display 0 only. The size depends on the output formats and the number of
// devices, so this must run after they change, as LoadScreen does at its end.
void TobScreen::SetLayoutNewSize() {
  if (!fLayout)
    return;
  const TPoint size = GetDisplaySize(0);
  fLayout->SetBBox(TRect{0, 0, size.x(), size.y()});
}
