// Layout templates: the rectangles of picture-in-picture windows that a screen places the PIP elements of a
// preset on, from one of 21 templates, the gaps between windows and mirroring.
#pragma once
#include <memory>
#include <vector>

#include "model/Geometry.h"
#include "model/VEKTypes.h"

// One window rectangle of a layout.
class TobLayoutBlock {
public:
  // A negative size component is stored as 0.
  TobLayoutBlock(const TPoint &Position, const TPoint &Size);
  TPoint position;
  TPoint size;
};

// Computes the blocks of a template inside a bounding box; every setter rebuilds all blocks.
class TobLayout {
public:
  TobLayout() = default;
  TobLayout(const TobLayout &) = delete;
  TobLayout &operator=(const TobLayout &) = delete;

  int Count() const { return int(fItems.size()); }
  // Block Index; null outside 0 .. Count - 1.
  TobLayoutBlock *GetItem(int Index) const;

  const TRect &BBox() const { return fBBox; }
  TVEKLayoutTemplate Template() const { return fTemplate; }
  int32_t GapH() const { return fGapH; }
  int32_t GapV() const { return fGapV; }
  bool MirrorH() const { return fMirrorH; }
  bool MirrorV() const { return fMirrorV; }

  void SetBBox(const TRect &Rect);
  void SetTemplate(TVEKLayoutTemplate Value);
  void SetGapH(int32_t Value);
  void SetGapV(int32_t Value);
  void SetMirrorH(bool Value);
  void SetMirrorV(bool Value);

  // Mirrors the position as set (x becomes BBox.Right - x - width, y becomes BBox.Bottom - y - height)
  // and appends the block.
  void AddBlock(const TPoint &Position, const TPoint &Size);
  // Frees all blocks and appends those of the template. The arithmetic is on 32-bit integers; when a
  // value overflows, the layout is left without blocks and the answer is false.
  bool UpdateTemplate();

private:
  bool BuildBlocks();

  std::vector<std::unique_ptr<TobLayoutBlock>> fItems;
  TRect fBBox;
  TVEKLayoutTemplate fTemplate = altEmpty;
  int32_t fGapH = 0;
  int32_t fGapV = 0;
  bool fMirrorH = false;
  bool fMirrorV = false;
};
