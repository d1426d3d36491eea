/*
 * Turns a template, a bounding box, two gaps and two mirror flags into a list of window
 * rectangles. Each setter stores its value and runs UpdateTemplate, which empties the list and has
 * BuildBlocks compute the blocks unmirrored; AddBlock then mirrors each one and appends it.
 * Arithmetic goes through a checker that records overflow, and one overflow anywhere leaves the
 * list empty.
 */
#include "model/Layout.h"

#include <algorithm>

TobLayoutBlock::TobLayoutBlock(const TPoint &Position, const TPoint &Size)
    : position(Position), size{std::max<int32_t>(Size.X, 0), std::max<int32_t>(Size.Y, 0)} {}

// The layout keeps ownership. The next setter call or UpdateTemplate frees the block, so the
// pointer must not be held across one.
TobLayoutBlock *TobLayout::GetItem(int Index) const {
  return Index >= 0 && Index < Count() ? fItems[size_t(Index)].get() : nullptr;
}

// Like the other setters, this drops the answer of UpdateTemplate: after an overflow the new value
// stays stored and Count() is 0.
void TobLayout::SetBBox(const TRect &Rect) {
  fBBox = Rect;
  UpdateTemplate();
}

void TobLayout::SetTemplate(TVEKLayoutTemplate Value) {
  fTemplate = Value;
  UpdateTemplate();
}

void TobLayout::SetGapH(int32_t Value) {
  fGapH = Value;
  UpdateTemplate();
}

void TobLayout::SetGapV(int32_t Value) {
  fGapV = Value;
  UpdateTemplate();
}

void TobLayout::SetMirrorH(bool Value) {
  fMirrorH = Value;
  UpdateTemplate();
}

void TobLayout::SetMirrorV(bool Value) {
  fMirrorV = Value;
  UpdateTemplate();
}

namespace {

// 32-bit arithmetic that remembers an overflow instead of wrapping.
struct TChecked {
  // Stays set once raised, so a whole chain of operations can run on wrapped values and be tested
  // once at the end.
  bool Overflow = false;
  int32_t Add(int32_t a, int32_t b) {
    int32_t r;
    Overflow |= __builtin_add_overflow(a, b, &r);
    return r;
  }
  int32_t Sub(int32_t a, int32_t b) {
    int32_t r;
    Overflow |= __builtin_sub_overflow(a, b, &r);
    return r;
  }
  int32_t Mul(int32_t a, int32_t b) {
    int32_t r;
    Overflow |= __builtin_mul_overflow(a, b, &r);
    return r;
  }
};

} // namespace

void TobLayout::AddBlock(const TPoint &Position, const TPoint &Size) {
  TChecked c;
  TPoint p = Position;
  if (fMirrorH)
    p.X = c.Sub(c.Sub(fBBox.Right, p.X), Size.X);
  if (fMirrorV)
    p.Y = c.Sub(c.Sub(fBBox.Bottom, p.Y), Size.Y);
  // Nothing is appended here and no error is returned; BuildBlocks notices it by the unchanged
  // count.
  if (c.Overflow)
    return;
  fItems.push_back(std::make_unique<TobLayoutBlock>(p, Size));
}

bool TobLayout::UpdateTemplate() {
  fItems.clear();
  if (BuildBlocks())
    return true;
  // Mirroring can overflow on a later block after earlier ones were appended, so the partial list
  // is dropped.
  fItems.clear();
  return false;
}

bool TobLayout::BuildBlocks() {
  TChecked c;
  const int32_t L = fBBox.Left, T = fBBox.Top, R = fBBox.Right, B = fBBox.Bottom;
  // Computed before the template is looked at, so an extreme box or gap fails even altEmpty.
  const int32_t W = c.Sub(R, L), H = c.Sub(B, T);
  const int32_t gh = fGapH, gv = fGapV;
  // Top left corner of the area inside the outer gaps; at() measures from here.
  const TPoint O{c.Add(L, gh), c.Add(T, gv)};
  // W - n * gh and H - n * gv.
  auto innerW = [&](int32_t n) { return c.Sub(W, c.Mul(n, gh)); };
  // n counts gaps, outer ones included. Two windows in a row have three: with W = 100 and gh = 10,
  // innerW(3) / 2 is 35, giving windows at 10 to 45 and 55 to 90.
  auto innerH = [&](int32_t n) { return c.Sub(H, c.Mul(n, gv)); };
  auto at = [&](int32_t dx, int32_t dy) { return TPoint{c.Add(O.X, dx), c.Add(O.Y, dy)}; };
  // Blocks wait until every value is known to be in range, so an overflow adds none.
  std::vector<std::pair<TPoint, TPoint>> blocks;
  auto add = [&](const TPoint &p, const TPoint &s) { blocks.emplace_back(p, s); };

  // Cells of the 2 x 2 mosaics that lie beyond the box edges.
  auto leftOut = [&](int32_t w) { return c.Sub(c.Sub(L, gh), w); };
  // With T = 0, gv = 10 and h = 35 this is -45, so the cell ends at -10, one gap above the box.
  auto topOut = [&](int32_t h) { return c.Sub(c.Sub(T, gv), h); };

  switch (fTemplate) {
  case altEmpty:
    break;
  case altCenter:
    add(O, {innerW(2), innerH(2)});
    break;
  case altCorner:
    // Two gaps come off the half: W = 100 and gh = 10 give a width of 30, from 10 to 40, one gap
    // short of the middle.
    add(O, {c.Sub(W / 2, c.Mul(2, gh)), c.Sub(H / 2, c.Mul(2, gv))});
    break;
  case altBanner:
    add(O, {innerW(2), c.Sub(H / 3, c.Mul(2, gv))});
    break;
  case altBiSplitH: {
    const TPoint s{innerW(3) / 2, innerH(2)};
    add(O, s);
    add(at(c.Add(s.X, gh), 0), s);
    break;
  }
  case altBiSplitV: {
    const TPoint s{innerW(2), innerH(3) / 2};
    add(O, s);
    add(at(0, c.Add(s.Y, gv)), s);
    break;
  }
  case altTriSplitHRightSplitV: {
    const TPoint S{innerW(3), innerH(2)};
    // The right column splits the full inner height less one gap: H = 100 and gv = 10 give S.Y =
    // 80 and h2 = 35, so its lower window ends at 90, level with the left one.
    const int32_t w = S.X / 2, h2 = c.Sub(S.Y, gv) / 2;
    add(O, {w, S.Y});
    add(at(c.Add(w, gh), 0), {w, h2});
    add(at(c.Add(w, gh), c.Add(h2, gv)), {w, h2});
    break;
  }
  case altTriSplitVBottomSplitH: {
    const TPoint S{innerW(2), innerH(3)};
    const int32_t h = S.Y / 2, w2 = c.Sub(S.X, gh) / 2;
    add(O, {S.X, h});
    add(at(0, c.Add(h, gv)), {w2, h});
    add(at(c.Add(w2, gh), c.Add(h, gv)), {w2, h});
    break;
  }
  case altTriSplitH: {
    const TPoint s{innerW(4) / 3, innerH(2)};
    for (int32_t k = 0; k < 3; ++k)
      add(at(c.Mul(k, c.Add(s.X, gh)), 0), s);
    break;
  }
  case altTriSplitV: {
    const TPoint s{innerW(2), innerH(4) / 3};
    for (int32_t k = 0; k < 3; ++k)
      add(at(0, c.Mul(k, c.Add(s.Y, gv))), s);
    break;
  }
  case altTriTopLeft: {
    // Three windows share the left three quarters: W = 400 and gh = 10 give S.X = 260 and widths
    // of 86; the division remainder stays unused at the right.
    const TPoint S{c.Sub(c.Mul(W / 4, 3), c.Mul(4, gh)), c.Sub(H / 3, c.Mul(2, gv))};
    const TPoint s{S.X / 3, S.Y};
    for (int32_t k = 0; k < 3; ++k)
      add(at(c.Mul(k, c.Add(s.X, gh)), 0), s);
    break;
  }
  case altTriDiagonal: {
    const TPoint s{innerW(4) / 3, innerH(4) / 3};
    for (int32_t k = 0; k < 3; ++k)
      add(at(c.Mul(k, c.Add(s.X, gh)), c.Mul(k, c.Add(s.Y, gv))), s);
    break;
  }
  case altTriDiagonalOver: {
    const TPoint s{innerW(2) / 2, innerH(2) / 2};
    // Steps of half a window make neighbours overlap: W = 100 and gh = 10 give width 40 at x = 10,
    // 30 and 50.
    for (int32_t k = 0; k < 3; ++k)
      add(at(c.Mul(k, s.X / 2), c.Mul(k, s.Y / 2)), s);
    break;
  }
  case altQuadMosaicIn: {
    const TPoint s{innerW(3) / 2, innerH(3) / 2};
    add(O, s);
    add(at(c.Add(s.X, gh), 0), s);
    add(at(0, c.Add(s.Y, gv)), s);
    add(at(c.Add(s.X, gh), c.Add(s.Y, gv)), s);
    break;
  }
  case altQuadMosaicOut: {
    const TPoint s{innerW(3) / 2, innerH(3) / 2};
    add({leftOut(s.X), topOut(s.Y)}, s);
    add({c.Add(R, gh), topOut(s.Y)}, s);
    add({leftOut(s.X), c.Add(B, gv)}, s);
    add({c.Add(R, gh), c.Add(B, gv)}, s);
    break;
  }
  // In the four full mosaics one window fills the box and three lie outside it. Blocks run top
  // left, top right, bottom left, bottom right, so the inside window has index 0, 1, 2 or 3 by
  // template.
  case altQuadMosaicFullTopLeft: {
    const TPoint s{innerW(2), innerH(2)};
    add(O, s);
    add({c.Add(R, gh), c.Add(T, gv)}, s);
    add({c.Add(L, gh), c.Add(B, gv)}, s);
    add({c.Add(R, gh), c.Add(B, gv)}, s);
    break;
  }
  case altQuadMosaicFullTopRight: {
    const TPoint s{innerW(2), innerH(2)};
    add({leftOut(s.X), c.Add(T, gv)}, s);
    add(O, s);
    add({leftOut(s.X), c.Add(B, gv)}, s);
    add({c.Add(L, gh), c.Add(B, gv)}, s);
    break;
  }
  case altQuadMosaicFullBottomLeft: {
    const TPoint s{innerW(2), innerH(2)};
    add({c.Add(L, gh), topOut(s.Y)}, s);
    add({c.Add(R, gh), topOut(s.Y)}, s);
    add(O, s);
    add({c.Add(R, gh), c.Add(T, gv)}, s);
    break;
  }
  case altQuadMosaicFullBottomRight: {
    const TPoint s{innerW(2), innerH(2)};
    add({leftOut(s.X), topOut(s.Y)}, s);
    add({c.Add(L, gh), topOut(s.Y)}, s);
    add({leftOut(s.X), c.Add(T, gv)}, s);
    add(O, s);
    break;
  }
  case altQuadSplitHRightTriSplitV: {
    const TPoint S{innerW(3), innerH(2)};
    const int32_t w1 = c.Mul(S.X / 4, 3);
    // The column's three windows have two gaps between them, already without the outer ones, hence
    // S.Y less 2 * gv.
    const TPoint s{S.X / 4, c.Sub(S.Y, c.Mul(2, gv)) / 3};
    add(O, {w1, S.Y});
    for (int32_t k = 0; k < 3; ++k)
      add(at(c.Add(w1, gh), c.Mul(k, c.Add(s.Y, gv))), s);
    break;
  }
  case altQuadDiagonalOver: {
    const TPoint s{innerW(2) / 2, innerH(2) / 2};
    // Steps of a third bring the fourth window to the far margin, less rounding: width 40 steps by
    // 13, so x = 10 ends at 49 + 40 = 89.
    for (int32_t k = 0; k < 4; ++k)
      add(at(c.Mul(k, s.X / 3), c.Mul(k, s.Y / 3)), s);
    break;
  }
  }
  // Must come before the first AddBlock, since wrapped values would otherwise be stored as
  // positions and sizes.
  if (c.Overflow)
    return false;
  for (const auto &[position, size] : blocks) {
    const int before = Count();
    AddBlock(position, size);
    if (Count() == before) // the mirrored position overflowed
      return false;
  }
  return true;
}
