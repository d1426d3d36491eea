// The rules of the element page that need no pixels: which sub-pages an element offers on a family and
// mode, which sub-page is shown, the page's title, and which border controls a border type shows.
#pragma once
#include <array>

#include <QString>

#include "model/VEKTypes.h"

// The sub-page of the element page shown.
enum TProgElementMode : int { pemNone, pemTransition, pemWindow, pemZoom, pemBorder, pemAlpha };

// What the border page shows of its controls for one border type.
struct TBorderControlsShown {
  bool Position = false;
  bool SizeH = false;
  bool SizeV = false;
  bool Alpha = false;
  bool Color = false;
  bool operator==(const TBorderControlsShown &) const = default;
};

class TElementPageRules {
public:
  // The sub-pages offered, pemTransition .. pemAlpha (index mode - 1), for an element of Type on a
  // screen of Family in Mode while the preview stage is edited.
  static std::array<bool, 5> Offered(TVEKElementType Type, TVEKScreenType Family, TVEKScreenMode Mode);
  // The sub-page to show after Mode: pemNone unless the preview is edited; else Mode when offered,
  // and pemTransition in place of pemNone and of a sub-page not offered.
  static TProgElementMode Shown(TProgElementMode Mode, bool PreviewEdited, TVEKElementType Type,
                                TVEKScreenType Family, TVEKScreenMode ScreenMode);
  // The element type's name; with two displays prefixed by "(<output>) ", the output of Display
  // ("Output1" for 0, "Output2" for 1, empty for any other).
  static QString Title(TVEKElementType Type, int DisplayCount, int Display);
  static TBorderControlsShown BorderShown(TVEKElementBorderType Type);
};
