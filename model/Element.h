// One window or layer of a preset (background frame, background live picture, picture-in-picture window or
// logo) and the element lists. An element is stored as an XML item of its own or, inside a preset, as a
// compact string of 29 numbers.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include <QString>

#include "model/Geometry.h"
#include "model/List.h"
#include "model/VEKTypes.h"

struct TElementTransition {
  TVEKElementTransitionEffect effect = aeteFade;
  TVEKElementTransitionDirection direction = aetdNone;
  int32_t duration = 10; // in the unit the family drivers send
  friend bool operator==(const TElementTransition &, const TElementTransition &) = default;
};

// The frame drawn around a window.
struct TElementBorder {
  TVEKElementBorderType bType = aebtNone;
  TPoint size{10, 10};
  int32_t alpha = 0;
  int32_t color = 60;
  TVEKElementBorderPosition position = aebpBottomRight;
  friend bool operator==(const TElementBorder &, const TElementBorder &) = default;
};

// The most displays a screen has; an element's display index runs below it.
int ElementMaxScreenDisplays();

class TobElement : public TobListItem {
public:
  explicit TobElement(const QString &Name = QStringLiteral("Element"));
  TobElement(TVEKElementType Type, int32_t Id);

  // Identifies the element within its preset; not stored.
  int32_t Id() const { return fId; }
  void SetId(int32_t Value) { fId = Value; }
  double SizeRatio() const { return fSizeRatio; }
  void SetSizeRatio(double Value) { fSizeRatio = Value; }
  double CropSizeRatio() const { return fCropSizeRatio; }
  void SetCropSizeRatio(double Value) { fCropSizeRatio = Value; }
  bool LockSizeRatio() const { return fLockSizeRatio; }
  bool LockCropSizeRatio() const { return fLockCropSizeRatio; }
  // Locking takes the current height / width as the ratio, when the width is above 0.
  void SetLockSizeRatio(bool Lock);
  void SetLockCropSizeRatio(bool Lock);

  // The element's kind and place, as the preset viewers show it: "1", "2/100/50/640/480", "3/10/20".
  QString Tag() const;

  void WriteObject(const QString &Name, platform::XmlNode Node) const override;
  void ReadObject(const platform::XmlNode &Node) override;

  // "/" and 29 decimal numbers, each followed by "/". The id and the name are not part of it.
  QString ExportToStr() const;
  // The same string as ASCII in a buffer of its own, for writers that need no QString.
  struct TCompactText {
    std::array<char, 1 + 29 * 12> Chars;
    size_t Size = 0;
    std::string_view View() const { return std::string_view(Chars.data(), Size); }
  };
  TCompactText ExportToChars() const;
  // Reads the numbers it holds; a piece that does not parse, or an ordinal outside its type, leaves its
  // field as it was, and the type is never changed. A source index below -1 reads as -1; a clone link
  // outside -1 .. kCloneLinkIdCount - 1 reads as no clone (mode aecmNone, link -1).
  void CopyFromStr(const QString &Text);
  // The same for the text as UTF-8.
  void CopyFromStr(std::string_view Utf8);
  // The same for a string of digits, "-" and "/" only, each piece an optional "-" and at most nine digits;
  // false, with nothing read, for any other text and for null.
  bool CopyFromCompactAscii(const char *Text);

  // The numbers of a compact string by position: piece 0 is the text before the leading "/", pieces are
  // split at every "/", empty ones included, and those after the 29th are not kept.
  static constexpr int kCompactPieces = 30;
  struct TCompactNumbers {
    int32_t Values[kCompactPieces]; // read only where Parsed has the piece's bit
    uint32_t Parsed = 0;
    void Set(int At, int32_t Value) {
      Values[At] = Value;
      Parsed |= 1u << At;
    }
  };

  QString GetTransitionInStr() const;
  QString GetTransitionOutStr() const;
  TVEKElementAspectRatio GetAspectRatio() const;

  // Each false when Other is null.
  bool EqualType(const TobElement *Other) const;
  bool EqualTransitions(const TobElement *Other) const;
  bool EqualWindow(const TobElement *Other) const;
  bool EqualCrop(const TobElement *Other) const;
  bool EqualBorder(const TobElement *Other) const;
  bool EqualSource(const TobElement *Other) const;
  bool EqualScreenDisplay(const TobElement *Other) const;
  // All of the above; the clone fields, the id, the name and the ratios are not compared.
  bool Equal(const TobElement *Other) const;

  // Copies everything but the name, id, type, ratios and locks.
  void CopyFrom(const TobElement *Other);
  // Back to the defaults, except the name, id, type, display, ratios and locks.
  void Clear();

  TVEKElementType eType = aetBackgroundLive;
  bool smooth = true;
  TElementTransition transitionIn;
  TElementTransition transitionOut;
  bool extendFlying = false;
  TPoint position{0, 0};
  TPoint size{640, 480};
  TPoint cropPosition{32768, 32768};
  TPoint cropSize{0, 0};
  TElementBorder border;
  int32_t alpha = 0;
  int32_t sourceIndex = -1; // in the screen's source list of the element's kind; -1 for none
  TVEKElementFlipType flipType = aeftNone;
  int32_t screenDisplayIndex = 0;
  TVEKElementCloneMode cloneMode = aecmNone;
  int32_t cloneLinkId = -1; // shared by an element and its clone; -1 for none

  // Clone link ids run from 0 to this bound minus 1.
  static constexpr int32_t kCloneLinkIdCount = 100;

private:
  void ApplyCompact(const TCompactNumbers &Numbers);
  template <bool Whole> void ApplyPieces(const TCompactNumbers &Numbers);

  int32_t fId = 0;
  double fSizeRatio = 1.0;
  double fCropSizeRatio = 1.0;
  bool fLockSizeRatio = false;
  bool fLockCropSizeRatio = false;
};

class TobElementList : public TobListOf<TobElement> {
public:
  TobElementList();
  // N elements of the type with the ids 0 to N - 1.
  TobElementList(TVEKElementType Type, int N);

  // A new element of the type and id with every default; one the list held before is made anew in place.
  TobElement *Add(TVEKElementType Type, int32_t Id);
  using TobListOf<TobElement>::Add;
  // Frees no element: a list emptied and refilled keeps them for Add.
  void Clear() override;
  // For a load that rebuilds the list in order: element Index made anew where it lies, with every
  // default, the type and the id (appended where the list is shorter). Truncate then frees those after
  // the last one rebuilt.
  TobElement *Rebuild(int Index, TVEKElementType Type, int32_t Id);
  void Truncate(int Count);

private:
  std::vector<std::unique_ptr<TobElement>> fSpare;
};
