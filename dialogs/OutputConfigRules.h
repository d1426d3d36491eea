// What the output configuration frame offers for one output of the current screen: the rows of its
// lists, which editors are enabled and shown on the page, which page button is pressed and which
// settings keys light above the coders, by family, switcher mode, output and format.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "model/VEKTypes.h"

enum TOutputConfigMode { ocmNone, ocmFormat, ocmType, ocmAdjust, ocmBGColor, ocmPosition, ocmSize };

// The frame's controls that the rules decide on.
enum TOutputControl {
  ocBtnFormat, ocBtnType, ocBtnAdjust, ocBtnBGColor, ocBtnPosition, ocBtnSize,
  ocFormat, ocReference, ocRate, ocReferenceFactor, ocDetectHDCP, ocPattern, ocSigTypeAnalog, ocSigTypeDigital,
  ocGamma, ocFlickerFilter, ocSharpnessFilter, ocHorizontalPosition, ocVerticalPosition, ocOverscan,
  ocHorizontalSize, ocVerticalSize, ocColor, ocRedLevel, ocGreenLevel, ocBlueLevel,
};
inline constexpr int OutputControlCount = ocBlueLevel + 1;

// The lists whose selection the rules settle.
enum TOutputList { olFormat, olReference, olRate, olSigTypeAnalog, olSigTypeDigital, olPattern };
inline constexpr int OutputListCount = olPattern + 1;

struct TOutputConfigState {
  TVEKScreenType Family = astRyn2;
  TVEKScreenMode Mode = asmMixer;
  TVEKOutput Output = aoMain;
  // The format in the model, not the one the list shows.
  TVEKOutputFormat Format = aofComputer_XGA;
  int NbDevices = 0;
  TOutputConfigMode Page = ocmFormat;
  // The driver's word on a reference row.
  std::function<bool(int Reference)> ReferenceValid;
  // The lists' selections before the rules settle them, by TOutputList.
  std::array<int, OutputListCount> Rows{};
};

struct TOutputConfigPlan {
  // Offered rows and the settled selection (-1: none offered), by TOutputList.
  std::array<std::vector<bool>, OutputListCount> Offered;
  std::array<int, OutputListCount> Rows{};
  std::array<bool, OutputControlCount> Enabled{};
  std::array<bool, OutputControlCount> Visible{};
  // The page buttons, ocBtnFormat .. ocBtnSize.
  std::array<bool, 6> Pressed{};
};

class TOutputConfigRules {
public:
  static TOutputConfigPlan Plan(const TOutputConfigState &State);
  // Lit or not, kkSettingsSet1 .. kkSettingsSet4, from what a plan (or the frame) shows and enables.
  static std::array<bool, 4> CoderLights(const std::array<bool, OutputControlCount> &Visible,
                                         const std::array<bool, OutputControlCount> &Enabled);
  // Interlaced formats show the flicker filter.
  static bool Interlaced(TVEKOutputFormat Format);
};
