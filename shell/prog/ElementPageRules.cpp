/*
 * Holds stateless lookups for the element page: a table of offered sub-pages by element type,
 * screen family and mode, the choice of the sub-page shown, the title and the border controls.
 * Shown consults Offered, so the sub-page displayed follows the same table as the buttons.
 */
#include "shell/prog/ElementPageRules.h"

std::array<bool, 5> TElementPageRules::Offered(TVEKElementType Type, TVEKScreenType Family, TVEKScreenMode Mode) {
  //                                  Transition Window Zoom  Border Transparency
  switch (Type) {
  case aetBackgroundFrame: return {true, false, false, false, true};
  case aetBackgroundLive:
    switch (Family) {
    case astRyn2:
      if (Mode == asmMatrix || Mode == asmSyncMatrix)
        return {true, false, false, false, false};
      return {true, false, true, false, true};
    case astLirat:
    case astDorvik:
    case astFennik:
    case astKaleon: return {true, false, true, false, true};
    case astTavrin:
    case astHolbrant:
    case astWendrel: return {true, true, true, false, true};
    }
    // A family not listed above drops to the last return and offers Transition alone, as does an
    // element type not listed.
    break;
  case aetPip: return {true, true, true, true, true};
  case aetLogo: return {true, true, false, false, true};
  }
  return {true, false, false, false, false};
}

TProgElementMode TElementPageRules::Shown(TProgElementMode Mode, bool PreviewEdited, TVEKElementType Type,
                                          TVEKScreenType Family, TVEKScreenMode ScreenMode) {
  if (!PreviewEdited)
    return pemNone;
  // The range tests must come first because the array is indexed by Mode - 1: pemBorder, 4, reads
  // index 3, while pemNone would wrap to a huge size_t.
  if (Mode <= pemNone || Mode > pemAlpha || !Offered(Type, Family, ScreenMode)[size_t(Mode - 1)])
    return pemTransition;
  return Mode;
}

QString TElementPageRules::Title(TVEKElementType Type, int DisplayCount, int Display) {
  const QString name = VEKDisplayName(Type);
  if (DisplayCount < 2)
    return name;
  const QString output = Display == 0 ? QStringLiteral("Output1") : Display == 1 ? QStringLiteral("Output2") : QString();
  return QStringLiteral("(%1) %2").arg(output, name);
}

// aebtNone shows nothing; a type outside the coloured three keeps size and transparency without
// colour.
TBorderControlsShown TElementPageRules::BorderShown(TVEKElementBorderType Type) {
  const bool sized = Type != aebtNone;
  const bool coloured = Type == aebtShadow || Type == aebtEdge || Type == aebtSmoothEdge;
  return {.Position = Type == aebtShadow, .SizeH = sized, .SizeV = sized, .Alpha = sized, .Color = coloured};
}
