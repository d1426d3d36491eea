// The tables of the show model's enumerations: ordinal, stored value name and display name per value.
#include "model/VEKTypes.h"

#include <iterator>

namespace {

// Declared but not defined, so an enumeration without its own specialization fails to compile
// instead of getting an empty table. In each specialization row i must hold ordinal i, since the
// lookups index Rows by value, and the display names must be null in all rows or in none;
// RowsMatchType enforces both.
template <typename E> struct Table;

// The first text is the one ValueOf accepts, the second is for display: "admExtended" resolves to
// a value, "Extended" does not.
template <> struct Table<TVEKDisplayMode> {
  static constexpr TVEKEnumRow Rows[] = {
      {admClone, "admClone", "Clone"},
      {admExtended, "admExtended", "Extended"},
  };
};

// The ordinals also index DisplayResolutionSizes in VEKTables.cpp, so a new resolution needs an
// entry there at the same position, with the same width and height as its text here.
template <> struct Table<TVEKDisplayResolution> {
  static constexpr TVEKEnumRow Rows[] = {
      {adrSVGA, "adrSVGA", "800 x 600"},
      {adrXGA, "adrXGA", "1024 x 768"},
      {adrSXGA, "adrSXGA", "1280 x 1024"},
      {adrUXGA, "adrUXGA", "1600 x 1200"},
  };
};

// These ordinals pick the family row in ScreenModeNames and ScreenModesOffered. Inserting a family
// in the middle shifts the rows after it, so those tables must change in the same step.
template <> struct Table<TVEKScreenType> {
  static constexpr TVEKEnumRow Rows[] = {
      {astRyn2, "astRyn2", "Ryn2 Series"},
      {astLirat, "astLirat", "LRT Series"},
      {astDorvik, "astDorvik", "Dorvik Series"},
      {astFennik, "astFennik", "Fennik Series"},
      {astTavrin, "astTavrin", "Tavrin Series"},
      {astHolbrant, "astHolbrant", "Holbrant Series"},
      {astWendrel, "astWendrel", "Wendrel Series"},
      {astKaleon, "astKaleon", "Kaleon Series"},
  };
};

// No display names, because the text depends on the family too: asmSEB is "Embedded SEB" for
// astRyn2 and "Mono / Multi Unit Embedded SEB" for astKaleon. VEKScreenModeName supplies it, while
// DisplayName returns a null string for each mode.
template <> struct Table<TVEKScreenMode> {
  static constexpr TVEKEnumRow Rows[] = {
      {asmMixer, "asmMixer", nullptr},
      {asmSEB, "asmSEB", nullptr},
      {asmMatrix, "asmMatrix", nullptr},
      {asmSyncMatrix, "asmSyncMatrix", nullptr},
      {asmTessarine, "asmTessarine", nullptr},
  };
};

// Ordinals run from asdsNone at 0 to asdsValid at 3, so a device status is not a boolean:
// asdsNotConnected and asdsIncompatibility are non-zero as well.
template <> struct Table<TVEKScreenDevicesStatus> {
  static constexpr TVEKEnumRow Rows[] = {
      {asdsNone, "asdsNone", nullptr},
      {asdsNotConnected, "asdsNotConnected", nullptr},
      {asdsIncompatibility, "asdsIncompatibility", nullptr},
      {asdsValid, "asdsValid", nullptr},
  };
};

// Shares the ast prefix with TVEKScreenType and TVEKSourceType, so the prefix does not tell the
// type: astHorizontal, astRyn2 and astBlack are all ordinal 0. The value selects the row of
// SoftedgeBorderNames.
template <> struct Table<TVEKSoftedgeType> {
  static constexpr TVEKEnumRow Rows[] = {
      {astHorizontal, "astHorizontal", "Horizontal"},
      {astVertical, "astVertical", "Vertical"},
  };
};

// The texts count from 1 and the ordinals from 0, so asoOutput2 is 1.
template <> struct Table<TVEKSoftedgeOutput> {
  static constexpr TVEKEnumRow Rows[] = {
      {asoOutput1, "asoOutput1", "Output1"},
      {asoOutput2, "asoOutput2", "Output2"},
  };
};

// Each value covers two sides, and which one applies depends on the TVEKSoftedgeType. The text
// therefore comes from VEKSoftedgeBorderName, not from DisplayName.
template <> struct Table<TVEKSoftedgeBorder> {
  static constexpr TVEKEnumRow Rows[] = {
      {asbLeftTop, "asbLeftTop", nullptr},
      {asbRightBottom, "asbRightBottom", nullptr},
  };
};

// The user reads "Main" for aptCurrent and "Preview" for aptNext. RecordingModeNames follows the
// same wording, with armCurrentOut1 as "Main" and armNextOut1 as "Preview" in asmMixer, so a
// change of terms touches both files.
template <> struct Table<TVEKPresetType> {
  static constexpr TVEKEnumRow Rows[] = {
      {aptPrevious, "aptPrevious", "Previous"},
      {aptCurrent, "aptCurrent", "Main"},
      {aptNext, "aptNext", "Preview"},
      {aptMemory, "aptMemory", "Memory"},
  };
};

// Twenty-one templates, grouped by the number in their names: the two-way splits are 4 and 5, the
// Tri templates 6 to 12, the Quad templates 13 to 20. A template added to the middle group moves
// the ordinals of those behind it.
template <> struct Table<TVEKLayoutTemplate> {
  static constexpr TVEKEnumRow Rows[] = {
      {altEmpty, "altEmpty", nullptr},
      {altCenter, "altCenter", nullptr},
      {altCorner, "altCorner", nullptr},
      {altBanner, "altBanner", nullptr},
      {altBiSplitH, "altBiSplitH", nullptr},
      {altBiSplitV, "altBiSplitV", nullptr},
      {altTriSplitHRightSplitV, "altTriSplitHRightSplitV", nullptr},
      {altTriSplitVBottomSplitH, "altTriSplitVBottomSplitH", nullptr},
      {altTriSplitH, "altTriSplitH", nullptr},
      {altTriSplitV, "altTriSplitV", nullptr},
      {altTriTopLeft, "altTriTopLeft", nullptr},
      {altTriDiagonal, "altTriDiagonal", nullptr},
      {altTriDiagonalOver, "altTriDiagonalOver", nullptr},
      {altQuadMosaicIn, "altQuadMosaicIn", nullptr},
      {altQuadMosaicOut, "altQuadMosaicOut", nullptr},
      {altQuadMosaicFullTopLeft, "altQuadMosaicFullTopLeft", nullptr},
      {altQuadMosaicFullTopRight, "altQuadMosaicFullTopRight", nullptr},
      {altQuadMosaicFullBottomLeft, "altQuadMosaicFullBottomLeft", nullptr},
      {altQuadMosaicFullBottomRight, "altQuadMosaicFullBottomRight", nullptr},
      {altQuadSplitHRightTriSplitV, "altQuadSplitHRightTriSplitV", nullptr},
      {altQuadDiagonalOver, "altQuadDiagonalOver", nullptr},
  };
};

// aetLogo and astLogo of TVEKSourceType both have ordinal 3 and the text "Logo", but the other
// values do not pair up: aetPip is 2, where the source type has astFrame. Convert by case, not by
// cast.
template <> struct Table<TVEKElementType> {
  static constexpr TVEKEnumRow Rows[] = {
      {aetBackgroundFrame, "aetBackgroundFrame", "BG Frame"},
      {aetBackgroundLive, "aetBackgroundLive", "BG Live"},
      {aetPip, "aetPip", "PIP"},
      {aetLogo, "aetLogo", "Logo"},
  };
};

// The texts give the ratio as a fraction; AspectRatios in VEKTables.cpp holds the quotient at the
// same ordinal, so aear5r4 at 1 goes with 1.25. aearCustom stands for no fixed fraction, yet its
// row still needs non-null text to pass the check.
template <> struct Table<TVEKElementAspectRatio> {
  static constexpr TVEKEnumRow Rows[] = {
      {aearCustom, "aearCustom", ""},
      {aear5r4, "aear5r4", "5/4"},
      {aear4r3, "aear4r3", "4/3"},
      {aear16r10, "aear16r10", "16/10"},
      {aear16r9, "aear16r9", "16/9"},
      {aear19r10, "aear19r10", "19/10"},
      {aear21r9, "aear21r9", "21/9"},
  };
};

// aeteCut and aeteCleanCut are separate values with ordinals 0 and 1, so a test for zero finds
// only the first.
template <> struct Table<TVEKElementTransitionEffect> {
  static constexpr TVEKEnumRow Rows[] = {
      {aeteCut, "aeteCut", "Cut"},
      {aeteCleanCut, "aeteCleanCut", "CleanCut"},
      {aeteFade, "aeteFade", "Fade"},
      {aeteSlide, "aeteSlide", "Slide"},
      {aeteWipe, "aeteWipe", "Wipe"},
      {aeteCircle, "aeteCircle", "Circle"},
      {aeteStretch, "aeteStretch", "Stretch"},
  };
};

// Diagonals are shown as compass points: aetdUpRight reads "NE" and aetdDownLeft "SW". The In and
// Out pairs sit at 5 to 10, between the four straight directions and the four diagonals. aetdNone
// also carries non-null text, as this type has display names.
template <> struct Table<TVEKElementTransitionDirection> {
  static constexpr TVEKEnumRow Rows[] = {
      {aetdNone, "aetdNone", ""},
      {aetdRight, "aetdRight", "Right"},
      {aetdLeft, "aetdLeft", "Left"},
      {aetdUp, "aetdUp", "Up"},
      {aetdDown, "aetdDown", "Down"},
      {aetdHIn, "aetdHIn", "H.In"},
      {aetdHOut, "aetdHOut", "H.Out"},
      {aetdVIn, "aetdVIn", "V.In"},
      {aetdVOut, "aetdVOut", "V.Out"},
      {aetdCenterIn, "aetdCenterIn", "H&V.In"},
      {aetdCenterOut, "aetdCenterOut", "H&V.Out"},
      {aetdUpRight, "aetdUpRight", "NE"},
      {aetdDownRight, "aetdDownRight", "SE"},
      {aetdDownLeft, "aetdDownLeft", "SW"},
      {aetdUpLeft, "aetdUpLeft", "NW"},
  };
};

// aebtSmoothEdge is a value of its own at 4, not a combination of aebtSmooth (2) and aebtEdge (3);
// the ordinals are not flags.
template <> struct Table<TVEKElementBorderType> {
  static constexpr TVEKEnumRow Rows[] = {
      {aebtNone, "aebtNone", "None"},
      {aebtShadow, "aebtShadow", "Shadow"},
      {aebtSmooth, "aebtSmooth", "Smooth"},
      {aebtEdge, "aebtEdge", "Edge"},
      {aebtSmoothEdge, "aebtSmoothEdge", "SmoothEdge"},
  };
};

// Clockwise from the top left corner. BorderPositionPictures relies on this order: aebpBottomRight
// at 2 fetches picture 12.
template <> struct Table<TVEKElementBorderPosition> {
  static constexpr TVEKEnumRow Rows[] = {
      {aebpTopLeft, "aebpTopLeft", nullptr},
      {aebpTopRight, "aebpTopRight", nullptr},
      {aebpBottomRight, "aebpBottomRight", nullptr},
      {aebpBottomLeft, "aebpBottomLeft", nullptr},
  };
};

// The ordinals also work as two bits, horizontal 1 and vertical 2, since aeftFlipHV is 3 = 1 | 2.
// A value inserted between them would end that.
template <> struct Table<TVEKElementFlipType> {
  static constexpr TVEKEnumRow Rows[] = {
      {aeftNone, "aeftNone", nullptr},
      {aeftFlipH, "aeftFlipH", nullptr},
      {aeftFlipV, "aeftFlipV", nullptr},
      {aeftFlipHV, "aeftFlipHV", nullptr},
  };
};

// Each mirror mode is followed directly by its Full variant: aecmMirrorH is 2 and aecmMirrorHFull
// 3, aecmMirrorHV is 6 and aecmMirrorHVFull 7. Unlike the flip types, these ordinals are not bits
// that can be combined.
template <> struct Table<TVEKElementCloneMode> {
  static constexpr TVEKEnumRow Rows[] = {
      {aecmNone, "aecmNone", nullptr},
      {aecmCopy, "aecmCopy", nullptr},
      {aecmMirrorH, "aecmMirrorH", nullptr},
      {aecmMirrorHFull, "aecmMirrorHFull", nullptr},
      {aecmMirrorV, "aecmMirrorV", nullptr},
      {aecmMirrorVFull, "aecmMirrorVFull", nullptr},
      {aecmMirrorHV, "aecmMirrorHV", nullptr},
      {aecmMirrorHVFull, "aecmMirrorHVFull", nullptr},
  };
};

// "Logo" and "Frame" also occur as display texts of TVEKPictureMode, but at other ordinals:
// astLogo is 3 and apmSaveLogo is 1.
template <> struct Table<TVEKSourceType> {
  static constexpr TVEKEnumRow Rows[] = {
      {astBlack, "astBlack", "Black"},
      {astLive, "astLive", "Live"},
      {astFrame, "astFrame", "Frame"},
      {astLogo, "astLogo", "Logo"},
  };
};

// The first three rows match TVEKPictureKeyingType in ordinal and text. The two DSK rows have no
// counterpart there, so 3 and 4 are out of range for a picture and its FromOrdinal returns
// nullopt.
template <> struct Table<TVEKSourceKeyingType> {
  static constexpr TVEKEnumRow Rows[] = {
      {asktNone, "asktNone", "None"},
      {asktLuma, "asktLuma", "LumaKey"},
      {asktChroma, "asktChroma", "ChromaKey"},
      {asktDSKLuma, "asktDSKLuma", "LumaKey + Titling"},
      {asktDSKChroma, "asktDSKChroma", "ChromaKey + Titling"},
  };
};

// Same order as TVEKPictureKeyingLumaType, black at 0 and white at 1, but still a separate type
// with its own stored names: "askltWhite" here, "apkltWhite" there.
template <> struct Table<TVEKSourceKeyingLumaType> {
  static constexpr TVEKEnumRow Rows[] = {
      {askltBlack, "askltBlack", nullptr},
      {askltWhite, "askltWhite", nullptr},
  };
};

// Ordinals 0 to 4 are the composite standards and 5 to 9 the Y/C ones, both in the order of
// TVEKInputSignalStandard: aissPAL is 2, composite PAL is 2 and Y/C PAL is 5 + 2 = 7. The order of
// the other rows differs from TVEKInputSignalType, so never cast between the two: "Video YUV" is
// 22 here and 4 there. ValueOf needs the names letter for letter, asstSTDV_YC_PAL included;
// respelling one would stop names kept elsewhere from resolving.
template <> struct Table<TVEKSourceSignalType> {
  static constexpr TVEKEnumRow Rows[] = {
      {asstSDTV_Composite_Auto, "asstSDTV_Composite_Auto", "SDTV Composite Auto PAL/SECAM/NTSC"},
      {asstSDTV_Composite_NTSC, "asstSDTV_Composite_NTSC", "SDTV Composite NTSC"},
      {asstSDTV_Composite_PAL, "asstSDTV_Composite_PAL", "SDTV Composite PAL"},
      {asstSDTV_Composite_SECAM, "asstSDTV_Composite_SECAM", "SDTV Composite SECAM"},
      {asstSDTV_Composite_BW, "asstSDTV_Composite_BW", "SDTV Composite Black&&White 50/60Hz"},
      {asstSDTV_YC_Auto, "asstSDTV_YC_Auto", "SDTV Y/C Auto PAL/SECAM/NTSC"},
      {asstSDTV_YC_NTSC, "asstSDTV_YC_NTSC", "SDTV Y/C NTSC"},
      {asstSTDV_YC_PAL, "asstSTDV_YC_PAL", "SDTV Y/C PAL"},
      {asstSDTV_YC_SECAM, "asstSDTV_YC_SECAM", "SDTV Y/C SECAM"},
      {asstSDTV_YC_BW, "asstSDTV_YC_BW", "SDTV Y/C Black&&White 50/60Hz"},
      {asstSDTV_YUV, "asstSDTV_YUV", "SDTV YUV"},
      {asstSDTV_RGB_STTL, "asstSDTV_RGB_STTL", "SDTV RGB / S TTL"},
      {asstSDTV_RGB_SANA, "asstSDTV_RGB_SANA", "SDTV RGB / S ana."},
      {asstSDTV_RGB_SOG, "asstSDTV_RGB_SOG", "SDTV RGB / S.O.G."},
      {asstSDTV_SDI, "asstSDTV_SDI", "SDTV SDI"},
      {asstHDTV_YUV, "asstHDTV_YUV", "HDTV YUV"},
      {asstHDTV_SDI, "asstHDTV_SDI", "HDTV SDI"},
      {asstComputer_RGB_HVC_TTLANA, "asstComputer_RGB_HVC_TTLANA", "Computer RGB / H&&V,C TTL,ana."},
      {asstComputer_RGB_SOG, "asstComputer_RGB_SOG", "Computer RGB / S.O.G."},
      {asstComputer_DVI, "asstComputer_DVI", "Computer DVI"},
      {asstVideo_RGBS_TTL_ANA, "asstVideo_RGBS_TTL_ANA", "Video RGB / S TTL,ana."},
      {asstVideo_RGB_SOG, "asstVideo_RGB_SOG", "Video RGB / S.O.G."},
      {asstVideo_YUV, "asstVideo_YUV", "Video YUV"},
      {asstComputer_BW, "asstComputer_BW", "Computer B&&W"},
      {asstVideo_DVI_RGB, "asstVideo_DVI_RGB", "Video DVI-D RGB 16-235"},
      {asstVideo_DVI_YUV, "asstVideo_DVI_YUV", "Video DVI-D YUV"},
      {asstComputer_DVI_RGB, "asstComputer_DVI_RGB", "Computer DVI-D RGB 16-235"},
      {asstVideo_SDI, "asstVideo_SDI", "Video SDI"},
      {asstComputer_HV, "asstComputer_HV", "Computer H&&V"},
      {asstComputer_TTL, "asstComputer_TTL", "Computer TTL"},
      {asstComputer_ANA, "asstComputer_ANA", "Computer ana."},
      {asstVideo_RGBS_TTL, "asstVideo_RGBS_TTL", "Video RGB / S TTL"},
      {asstVideo_RGBS_ANA, "asstVideo_RGBS_ANA", "Video RGB / S ana."},
  };
};

// The display texts drop the word Save that the stored names carry: apmSaveLogoAnim reads "Anim".
// ValueOf needs the full name.
template <> struct Table<TVEKPictureMode> {
  static constexpr TVEKEnumRow Rows[] = {
      {apmNormal, "apmNormal", "Normal"},
      {apmSaveLogo, "apmSaveLogo", "Logo"},
      {apmSaveLogoAnim, "apmSaveLogoAnim", "Anim"},
      {apmSaveFrame, "apmSaveFrame", "Frame"},
      {apmSaveMaskFrame, "apmSaveMaskFrame", "Mask Frame"},
  };
};

// A picture has no titling variants, so this is the shorter counterpart of TVEKSourceKeyingType.
template <> struct Table<TVEKPictureKeyingType> {
  static constexpr TVEKEnumRow Rows[] = {
      {apktNone, "apktNone", "None"},
      {apktLuma, "apktLuma", "LumaKey"},
      {apktChroma, "apktChroma", "ChromaKey"},
  };
};

// Without display names, as in the matching source type; DisplayName gives a null string for both
// values.
template <> struct Table<TVEKPictureKeyingLumaType> {
  static constexpr TVEKEnumRow Rows[] = {
      {apkltBlack, "apkltBlack", nullptr},
      {apkltWhite, "apkltWhite", nullptr},
  };
};

// The order is that of PictureCutColors in VEKTables.cpp, which is indexed by these ordinals:
// apccRed at 4 fetches 0x0000FF. Reordering one list alone would swap colours without a compile
// error.
template <> struct Table<TVEKPictureCutColor> {
  static constexpr TVEKEnumRow Rows[] = {
      {apccBlack, "apccBlack", nullptr},
      {apccYellow, "apccYellow", nullptr},
      {apccBlue, "apccBlue", nullptr},
      {apccCyan, "apccCyan", nullptr},
      {apccRed, "apccRed", nullptr},
      {apccGreen, "apccGreen", nullptr},
      {apccMagenta, "apccMagenta", nullptr},
      {apccWhite, "apccWhite", nullptr},
  };
};

// Analog, DVI, SDI is also the order in which TVEKOutputReference lists the plugs of each input.
template <> struct Table<TVEKInputPlug> {
  static constexpr TVEKEnumRow Rows[] = {
      {aipAnalog, "aipAnalog", "Analog"},
      {aipDVI, "aipDVI", "DVI"},
      {aipSDI, "aipSDI", "SDI"},
  };
};

// Combined and separate sync variants are distinct rows that lie apart: aistVideo_RGBs_TTL_Ana is
// 2, while the TTL and analog versions are 16 and 17. Likewise the DVI-D computer signal has two
// rows, 0-255 at 10 and 16-235 at 11. The doubled ampersands are the escape that Qt widgets with
// mnemonics show as a single one.
template <> struct Table<TVEKInputSignalType> {
  static constexpr TVEKEnumRow Rows[] = {
      {aistSDTV_Composite, "aistSDTV_Composite", "SDTV Composite"},
      {aistSDTV_YC, "aistSDTV_YC", "SDTV Y/C"},
      {aistVideo_RGBs_TTL_Ana, "aistVideo_RGBs_TTL_Ana", "Video RGB/s,TTL/ana."},
      {aistVideo_RGB_SOG, "aistVideo_RGB_SOG", "Video RGB S.O.G."},
      {aistVideo_YUV, "aistVideo_YUV", "Video YUV"},
      {aistComputer_SOG, "aistComputer_SOG", "Computer S.O.G."},
      {aistComputer_HV_TTL_Ana, "aistComputer_HV_TTL_Ana", "Computer H&&V/C,TTL/ana."},
      {aistComputer_BW, "aistComputer_BW", "Computer B&&W"},
      {aistVideo_DVID_RGB, "aistVideo_DVID_RGB", "Video DVI-D RGB 16-235"},
      {aistVideo_DVID_YUV, "aistVideo_DVID_YUV", "Video DVI-D YUV"},
      {aistComputer_DVID_RGB_FULL, "aistComputer_DVID_RGB_FULL", "Computer DVI-D RGB 0-255"},
      {aistComputer_DVID_RGB, "aistComputer_DVID_RGB", "Computer DVI-D RGB 16-235"},
      {aistVideo_SDI, "aistVideo_SDI", "Video SDI"},
      {aistComputer_HV, "aistComputer_HV", "Computer H&&V"},
      {aistComputer_TTL, "aistComputer_TTL", "Computer TTL"},
      {aistComputer_Ana, "aistComputer_Ana", "Computer ana."},
      {aistVideo_RGBs_TTL, "aistVideo_RGBs_TTL", "Video RGB/s TTL"},
      {aistVideo_RGBs_Ana, "aistVideo_RGBs_Ana", "Video RGB/s ana."},
  };
};

// Only the standard is held here, without the plug or the kind of signal. TVEKSourceSignalType
// repeats these five once for composite and once for Y/C.
template <> struct Table<TVEKInputSignalStandard> {
  static constexpr TVEKEnumRow Rows[] = {
      {aissAuto, "aissAuto", "Auto PAL/SECAM/NTSC"},
      {aissNTSC, "aissNTSC", "NTSC"},
      {aissPAL, "aissPAL", "PAL"},
      {aissSECAM, "aissSECAM", "SECAM"},
      {aissBW, "aissBW", "Black&&White 50/60Hz"},
  };
};

// The analog groups start at ordinal 2, after none and reference, so group n has ordinal n + 1:
// aisgAnalog3 is 4.
template <> struct Table<TVEKInputSyncGroup> {
  static constexpr TVEKEnumRow Rows[] = {
      {aisgNone, "aisgNone", "None"},
      {aisgReference, "aisgReference", "Reference"},
      {aisgAnalog1, "aisgAnalog1", "Analog1"},
      {aisgAnalog2, "aisgAnalog2", "Analog2"},
      {aisgAnalog3, "aisgAnalog3", "Analog3"},
      {aisgAnalog4, "aisgAnalog4", "Analog4"},
  };
};

// The first three rows are states rather than formats, so a real format starts at ordinal 3. The
// resolutions are close to those of TVEKEDIDFormat and TVEKOutputFormat, but each type has its own
// numbering: 1024 x 768 is 20 here, 4 as an EDID format and 12 as an output format. Translate by
// case when going from one to another.
template <> struct Table<TVEKInputFormat> {
  static constexpr TVEKEnumRow Rows[] = {
      {aifNone, "aifNone", "None"},
      {aifInvalid, "aifInvalid", "Invalid"},
      {aifUnknown, "aifUnknown", "Unknown"},
      {aifSDTV_NTSC, "aifSDTV_NTSC", "SDTV NTSC"},
      {aifSDTV_PAL, "aifSDTV_PAL", "SDTV PAL"},
      {aifSDTV_SECAM, "aifSDTV_SECAM", "SDTV SECAM"},
      {aifSDTV_BW, "aifSDTV_BW", "SDTV BW"},
      {aifSDTV_480i, "aifSDTV_480i", "SDTV 480i"},
      {aifSDTV_576i, "aifSDTV_576i", "SDTV 576i"},
      {aifEDTV_480p, "aifEDTV_480p", "EDTV 480p"},
      {aifEDTV_576p, "aifEDTV_576p", "EDTV 576p"},
      {aifHDTV_720p, "aifHDTV_720p", "HDTV 720p"},
      {aifHDTV_1035i, "aifHDTV_1035i", "HDTV 1035i"},
      {aifHDTV_1080i, "aifHDTV_1080i", "HDTV 1080i"},
      {aifHDTV_1080p, "aifHDTV_1080p", "HDTV 1080p"},
      {aifHDTV_1080sF, "aifHDTV_1080sF", "HDTV 1080sF"},
      {aifComputer_VGA, "aifComputer_VGA", "640 x 480 4/3"},
      {aifComputer_800x480, "aifComputer_800x480", "800 x 480"},
      {aifComputer_SVGA, "aifComputer_SVGA", "800 x 600 4/3"},
      {aifComputer_WVGA, "aifComputer_WVGA", "848 x 480 16/9"},
      {aifComputer_XGA, "aifComputer_XGA", "1024 x 768 4/3"},
      {aifComputer_1152x864, "aifComputer_1152x864", "1152 x 864 4/3"},
      {aifComputer_800p, "aifComputer_800p", "1200 x 800"},
      {aifComputer_1280x600, "aifComputer_1280x600", "1280 x 600"},
      {aifComputer_720p, "aifComputer_720p", "1280 x 720 16/9"},
      {aifComputer_WXGA, "aifComputer_WXGA", "1280 x 768"},
      {aifComputer_WXGA2, "aifComputer_WXGA2", "1280 x 800 16/10"},
      {aifComputer_960p, "aifComputer_960p", "1280 x 960 4/3"},
      {aifComputer_SXGA, "aifComputer_SXGA", "1280 x 1024 5/4"},
      {aifComputer_SWXGA, "aifComputer_SWXGA", "1360 x 768 16/9"},
      {aifComputer_1360x1024, "aifComputer_1360x1024", "1360 x 1024 4/3"},
      {aifComputer_DILA43, "aifComputer_DILA43", "1364 x 1024 4/3"},
      {aifComputer_SWXGAPB, "aifComputer_SWXGAPB", "1366 x 768 16/9"},
      {aifComputer_SWXGAP, "aifComputer_SWXGAP", "1366 x 800"},
      {aifComputer_SXGAP, "aifComputer_SXGAP", "1400 x 1050 4/3"},
      {aifComputer_900p, "aifComputer_900p", "1440 x 900 16/10"},
      {aifComputer_1600x900, "aifComputer_1600x900", "1600 x 900 16/9"},
      {aifComputer_UXGA, "aifComputer_UXGA", "1600 x 1200 4/3"},
      {aifComputer_WSXGAP, "aifComputer_WSXGAP", "1680 x 1050 16/10"},
      {aifComputer_1080p, "aifComputer_1080p", "1920 x 1080 16/9"},
      {aifComputer_WUXGA, "aifComputer_WUXGA", "1920 x 1200 16/10"},
      {aifComputer_1920x1440, "aifComputer_1920x1440", "1920 x 1440 4/3"},
      {aifComputer_2K, "aifComputer_2K", "2048 x 1080 19/10"},
      {aifComputer_QXGA, "aifComputer_QXGA", "2048 x 1536 4/3"},
  };
};

// Holds computer formats only, with no SDTV, EDTV or HDTV rows. aefCustom comes last at 23,
// whereas TVEKOutputRate puts its custom value first, so neither 0 nor the last ordinal means
// custom across types.
template <> struct Table<TVEKEDIDFormat> {
  static constexpr TVEKEnumRow Rows[] = {
      {aefComputer_VGA, "aefComputer_VGA", "640 x 480 4/3"},
      {aefComputer_800x480, "aefComputer_800x480", "800 x 480"},
      {aefComputer_SVGA, "aefComputer_SVGA", "800 x 600 4/3"},
      {aefComputer_WVGA, "aefComputer_WVGA", "848 x 480 16/9"},
      {aefComputer_XGA, "aefComputer_XGA", "1024 x 768 4/3"},
      {aefComputer_1152x864, "aefComputer_1152x864", "1152 x 864 4/3"},
      {aefComputer_800p, "aefComputer_800p", "1200 x 800"},
      {aefComputer_720p, "aefComputer_720p", "1280 x 720 16/9"},
      {aefComputer_WXGA, "aefComputer_WXGA", "1280 x 768"},
      {aefComputer_960p, "aefComputer_960p", "1280 x 960 4/3"},
      {aefComputer_SXGA, "aefComputer_SXGA", "1280 x 1024 5/4"},
      {aefComputer_SWXGA, "aefComputer_SWXGA", "1360 x 768 16/9"},
      {aefComputer_SWXGAPB, "aefComputer_SWXGAPB", "1366 x 768 16/9"},
      {aefComputer_SWXGAP, "aefComputer_SWXGAP", "1366 x 800"},
      {aefComputer_DILA43, "aefComputer_DILA43", "1366 x 1024"},
      {aefComputer_SXGAP, "aefComputer_SXGAP", "1400 x 1050 4/3"},
      {aefComputer_900p, "aefComputer_900p", "1440 x 900 16/10"},
      {aefComputer_1600x900, "aefComputer_1600x900", "1600 x 900 16/9"},
      {aefComputer_UXGA, "aefComputer_UXGA", "1600 x 1200 4/3"},
      {aefComputer_WSXGAP, "aefComputer_WSXGAP", "1680 x 1050 16/10"},
      {aefComputer_1080p, "aefComputer_1080p", "1920 x 1080 16/9"},
      {aefComputer_WUXGA, "aefComputer_WUXGA", "1920 x 1200 16/10"},
      {aefComputer_2K, "aefComputer_2K", "2048 x 1080"},
      {aefCustom, "aefCustom", "Custom"},
  };
};

// Not the numbering of TVEKOutputRate: 60 Hz is 1 here and 8 there, and 85 Hz exists only here.
template <> struct Table<TVEKEDIDRate> {
  static constexpr TVEKEnumRow Rows[] = {
      {aer50Hz, "aer50Hz", "50 Hz"},
      {aer60Hz, "aer60Hz", "60 Hz"},
      {aer72Hz, "aer72Hz", "72 Hz"},
      {aer75Hz, "aer75Hz", "75 Hz"},
      {aer85Hz, "aer85Hz", "85 Hz"},
  };
};

// An output is named differently per screen mode, aoMain being "Main" in asmMixer and "Output1" in
// asmMatrix, so VEKOutputName supplies the text.
template <> struct Table<TVEKOutput> {
  static constexpr TVEKEnumRow Rows[] = {
      {aoMain, "aoMain", nullptr},
      {aoPreview, "aoPreview", nullptr},
      {aoRecording, "aoRecording", nullptr},
  };
};

// The ordinals index OutputFormatSizes, which has to grow with this table. Two formats of one size
// differ in their text suffix only, as with aofComputer_1080p and aofComputer_1080p_HDTV. PAL
// precedes NTSC here, the reverse of TVEKInputFormat.
template <> struct Table<TVEKOutputFormat> {
  static constexpr TVEKEnumRow Rows[] = {
      {aofSDTV_PAL, "aofSDTV_PAL", "SDTV PAL"},
      {aofSDTV_NTSC, "aofSDTV_NTSC", "SDTV NTSC"},
      {aofEDTV_480p, "aofEDTV_480p", "EDTV 480p"},
      {aofEDTV_576p, "aofEDTV_576p", "EDTV 576p"},
      {aofHDTV_720p, "aofHDTV_720p", "HDTV 720p"},
      {aofHDTV_1035i, "aofHDTV_1035i", "HDTV 1035i"},
      {aofHDTV_1080i, "aofHDTV_1080i", "HDTV 1080i"},
      {aofHDTV_1080p, "aofHDTV_1080p", "HDTV 1080p"},
      {aofHDTV_1080sF, "aofHDTV_1080sF", "HDTV 1080sF"},
      {aofComputer_VGA, "aofComputer_VGA", "640 x 480 4/3"},
      {aofComputer_SVGA, "aofComputer_SVGA", "800 x 600 4/3"},
      {aofComputer_WVGA, "aofComputer_WVGA", "848 x 480 16/9"},
      {aofComputer_XGA, "aofComputer_XGA", "1024 x 768 4/3"},
      {aofComputer_720p, "aofComputer_720p", "1280 x 720 16/9"},
      {aofComputer_720p_HDTV, "aofComputer_720p_HDTV", "1280 x 720 16/9 HDTV"},
      {aofComputer_WXGA, "aofComputer_WXGA", "1280 x 768"},
      {aofComputer_WXGA2, "aofComputer_WXGA2", "1280 x 800 16/10"},
      {aofComputer_SXGA, "aofComputer_SXGA", "1280 x 1024 5/4"},
      {aofComputer_SWXGA, "aofComputer_SWXGA", "1360 x 768 16/9"},
      {aofComputer_SWXGAPB, "aofComputer_SWXGAPB", "1366 x 768 16/9"},
      {aofComputer_SWXGAP, "aofComputer_SWXGAP", "1366 x 800"},
      {aofComputer_SXGAP, "aofComputer_SXGAP", "1400 x 1050 4/3"},
      {aofComputer_900p, "aofComputer_900p", "1440 x 900 16/10"},
      {aofComputer_UXGA, "aofComputer_UXGA", "1600 x 1200 4/3"},
      {aofComputer_WSXGAP, "aofComputer_WSXGAP", "1680 x 1050 16/10"},
      {aofComputer_1080p, "aofComputer_1080p", "1920 x 1080 16/9"},
      {aofComputer_1080p_SHARP, "aofComputer_1080p_SHARP", "1920 x 1080 16/9 SHARP"},
      {aofComputer_1080p_SHARP2, "aofComputer_1080p_SHARP2", "1920 x 1080 16/9 SHARP2"},
      {aofComputer_1080p_HDTV, "aofComputer_1080p_HDTV", "1920 x 1080 16/9 HDTV"},
      {aofComputer_WUXGA, "aofComputer_WUXGA", "1920 x 1200 16/10"},
      {aofComputer_2K, "aofComputer_2K", "2048 x 1080"},
  };
};

// Fractional rates are values of their own next to the whole ones: 23.97 Hz is 1 and 24 Hz is 2,
// 59.94 Hz is 7 and 60 Hz is 8. The number exists here only as text; the ordinal is not a
// frequency.
template <> struct Table<TVEKOutputRate> {
  static constexpr TVEKEnumRow Rows[] = {
      {aorCustom, "aorCustom", "Custom"},
      {aor23_97Hz, "aor23_97Hz", "23.97 Hz"},
      {aor24Hz, "aor24Hz", "24 Hz"},
      {aor25Hz, "aor25Hz", "25 Hz"},
      {aor29_97Hz, "aor29_97Hz", "29.97 Hz"},
      {aor30Hz, "aor30Hz", "30 Hz"},
      {aor50Hz, "aor50Hz", "50 Hz"},
      {aor59_94Hz, "aor59_94Hz", "59.94 Hz"},
      {aor60Hz, "aor60Hz", "60 Hz"},
      {aor72Hz, "aor72Hz", "72 Hz"},
      {aor75Hz, "aor75Hz", "75 Hz"},
  };
};

// Numbered separately from the digital types: YUV is 3 here and 2 in TVEKOutputSignalTypeDigital,
// though both show "YUV".
template <> struct Table<TVEKOutputSignalTypeAnalog> {
  static constexpr TVEKEnumRow Rows[] = {
      {aostaRGBs, "aostaRGBs", "RGBs"},
      {aostaRGsB, "aostaRGsB", "RGsB (SOG)"},
      {aostaRGB_HV, "aostaRGB_HV", "RGB H&&V"},
      {aostaYUV, "aostaYUV", "YUV"},
  };
};

// The full and the limited RGB range are separate values, 0 and 1, so code that asks for RGB has
// to accept both.
template <> struct Table<TVEKOutputSignalTypeDigital> {
  static constexpr TVEKEnumRow Rows[] = {
      {aostdRGB_0_255, "aostdRGB_0_255", "RGB 0-255"},
      {aostdRGB_16_235, "aostdRGB_16_235", "RGB 16-235"},
      {aostdYUV, "aostdYUV", "YUV"},
  };
};

// Three fixed references, then three plugs for each of twelve inputs. With n counted from 1 and
// plug as the TVEKInputPlug ordinal, the position is 3 + 3 * (n - 1) + plug: input 5 over SDI is 3
// + 12 + 2 = 17, and the last, input 12 over SDI, is 38. The aor prefix is shared with
// TVEKOutputRate, so it does not identify the type.
template <> struct Table<TVEKOutputReference> {
  static constexpr TVEKEnumRow Rows[] = {
      {aorInternal, "aorInternal", "Internal"},
      {aorInputGLK_SDTV, "aorInputGLK_SDTV", "Genlock SD"},
      {aorInputGLK_HDTV, "aorInputGLK_HDTV", "Genlock HD"},
      {aorInput1Analog, "aorInput1Analog", "Input1 Ana."},
      {aorInput1DVI, "aorInput1DVI", "Input1 DVI"},
      {aorInput1SDI, "aorInput1SDI", "Input1 SDI"},
      {aorInput2Analog, "aorInput2Analog", "Input2 Ana."},
      {aorInput2DVI, "aorInput2DVI", "Input2 DVI"},
      {aorInput2SDI, "aorInput2SDI", "Input2 SDI"},
      {aorInput3Analog, "aorInput3Analog", "Input3 Ana."},
      {aorInput3DVI, "aorInput3DVI", "Input3 DVI"},
      {aorInput3SDI, "aorInput3SDI", "Input3 SDI"},
      {aorInput4Analog, "aorInput4Analog", "Input4 Ana."},
      {aorInput4DVI, "aorInput4DVI", "Input4 DVI"},
      {aorInput4SDI, "aorInput4SDI", "Input4 SDI"},
      {aorInput5Analog, "aorInput5Analog", "Input5 Ana."},
      {aorInput5DVI, "aorInput5DVI", "Input5 DVI"},
      {aorInput5SDI, "aorInput5SDI", "Input5 SDI"},
      {aorInput6Analog, "aorInput6Analog", "Input6 Ana."},
      {aorInput6DVI, "aorInput6DVI", "Input6 DVI"},
      {aorInput6SDI, "aorInput6SDI", "Input6 SDI"},
      {aorInput7Analog, "aorInput7Analog", "Input7 Ana."},
      {aorInput7DVI, "aorInput7DVI", "Input7 DVI"},
      {aorInput7SDI, "aorInput7SDI", "Input7 SDI"},
      {aorInput8Analog, "aorInput8Analog", "Input8 Ana."},
      {aorInput8DVI, "aorInput8DVI", "Input8 DVI"},
      {aorInput8SDI, "aorInput8SDI", "Input8 SDI"},
      {aorInput9Analog, "aorInput9Analog", "Input9 Ana."},
      {aorInput9DVI, "aorInput9DVI", "Input9 DVI"},
      {aorInput9SDI, "aorInput9SDI", "Input9 SDI"},
      {aorInput10Analog, "aorInput10Analog", "Input10 Ana."},
      {aorInput10DVI, "aorInput10DVI", "Input10 DVI"},
      {aorInput10SDI, "aorInput10SDI", "Input10 SDI"},
      {aorInput11Analog, "aorInput11Analog", "Input11 Ana."},
      {aorInput11DVI, "aorInput11DVI", "Input11 DVI"},
      {aorInput11SDI, "aorInput11SDI", "Input11 SDI"},
      {aorInput12Analog, "aorInput12Analog", "Input12 Ana."},
      {aorInput12DVI, "aorInput12DVI", "Input12 DVI"},
      {aorInput12SDI, "aorInput12SDI", "Input12 SDI"},
  };
};

// The ordinal is not the factor. It happens to equal it for x 1, x 2 and x 3, but aorf05 at 0
// means x 0.5, so multiplying by the ordinal would give zero there.
template <> struct Table<TVEKOutputReferenceFactor> {
  static constexpr TVEKEnumRow Rows[] = {
      {aorf05, "aorf05", "x 0.5"},
      {aorf1, "aorf1", "x 1"},
      {aorf2, "aorf2", "x 2"},
      {aorf3, "aorf3", "x 3"},
  };
};

// aopNone is 0, so any non-zero ordinal in range is a real pattern. The V and H in the names
// become "Vertical" and "Horizontal" in the texts.
template <> struct Table<TVEKOutputPattern> {
  static constexpr TVEKEnumRow Rows[] = {
      {aopNone, "aopNone", "None"},
      {aopVGreyScale, "aopVGreyScale", "Vertical Grey Scale"},
      {aopHGreyScale, "aopHGreyScale", "Horizontal Grey Scale"},
      {aopVColorBar, "aopVColorBar", "Vertical Color Bar"},
      {aopHColorBar, "aopHColorBar", "Horizontal Color Bar"},
      {aopGrid, "aopGrid", "Grid"},
      {aopSMPTE, "aopSMPTE", "SMPTE"},
      {aopBurst, "aopBurst", "Burst"},
      {aopCentering, "aopCentering", "Centering"},
      {aopCovering, "aopCovering", "Covering"},
  };
};

// The wording depends on the screen mode, and some combinations have none at all, so
// VEKRecordingModeName supplies the text. The order is also the row order of RecordingModeNames:
// armNextOut1 at 4 reads "Preview" in asmMixer and "Preview Output1" in asmMatrix.
template <> struct Table<TVEKRecordingMode> {
  static constexpr TVEKEnumRow Rows[] = {
      {armCurrentOut1, "armCurrentOut1", nullptr},
      {armCurrentOut2, "armCurrentOut2", nullptr},
      {armCurrentOutsH, "armCurrentOutsH", nullptr},
      {armCurrentOutsV, "armCurrentOutsV", nullptr},
      {armNextOut1, "armNextOut1", nullptr},
      {armNextOut2, "armNextOut2", nullptr},
      {armNextOutsH, "armNextOutsH", nullptr},
      {armNextOutsV, "armNextOutsV", nullptr},
      {armCurrentOut1NextOut1H, "armCurrentOut1NextOut1H", nullptr},
      {armCurrentOut1NextOut1V, "armCurrentOut1NextOut1V", nullptr},
      {armCurrentOutsNextOut1, "armCurrentOutsNextOut1", nullptr},
      {armCurrentOutsNextOut2, "armCurrentOutsNextOut2", nullptr},
      {armCurrentOutsNextOuts, "armCurrentOutsNextOuts", nullptr},
  };
};

// aamBreakAway is 0, so a zero-initialised value means that mode and not an unset one.
template <> struct Table<TVEKAudioMode> {
  static constexpr TVEKEnumRow Rows[] = {
      {aamBreakAway, "aamBreakAway", "Break Away"},
      {aamFollowLast, "aamFollowLast", "Follow Last"},
      {aamFollowTop, "aamFollowTop", "Follow Top"},
  };
};

// The ordinal is one less than the number of channels: mono 0, stereo 1.
template <> struct Table<TVEKOutputAudioType> {
  static constexpr TVEKEnumRow Rows[] = {
      {aoatMono, "aoatMono", nullptr},
      {aoatStereo, "aoatStereo", nullptr},
  };
};

// Neither value stands for none; ordinal 0 is already agtGPO.
template <> struct Table<TVEKGPIOType> {
  static constexpr TVEKEnumRow Rows[] = {
      {agtGPO, "agtGPO", nullptr},
      {agtTally, "agtTally", nullptr},
  };
};

// Several texts differ from the stored names: ageHDCPError is shown as "HDCP conflict" and
// ageTakeRunning as "Taking". The three Take events sit together at 6 to 8.
template <> struct Table<TVEKGPIOEvent> {
  static constexpr TVEKEnumRow Rows[] = {
      {ageNone, "ageNone", "None"},
      {ageDiese, "ageDiese", "Diese"},
      {ageReady, "ageReady", "Ready"},
      {ageHDCPError, "ageHDCPError", "HDCP conflict"},
      {ageReferenceLocked, "ageReferenceLocked", "Reference locked"},
      {ageTBarReady, "ageTBarReady", "TBAR ready"},
      {ageTakeSequenced, "ageTakeSequenced", "Take sequenced"},
      {ageTakeAvailable, "ageTakeAvailable", "Take available"},
      {ageTakeRunning, "ageTakeRunning", "Taking"},
  };
};

// The two neutral areas lie on either side of the active one, at 1 and 3 around 2, and atbmsIdle
// at 0 stands apart from all three areas.
template <> struct Table<TVEKTBarMainState> {
  static constexpr TVEKEnumRow Rows[] = {
      {atbmsIdle, "atbmsIdle", nullptr},
      {atbmsNeutralStartArea, "atbmsNeutralStartArea", nullptr},
      {atbmsActiveArea, "atbmsActiveArea", nullptr},
      {atbmsNeutralEndArea, "atbmsNeutralEndArea", nullptr},
  };
};

// Separate from the main state: ordinal 1 is atbwsReady here and atbmsNeutralStartArea there, so a
// bare number in a trace is meaningless without its type.
template <> struct Table<TVEKTBarWaitState> {
  static constexpr TVEKEnumRow Rows[] = {
      {atbwsNone, "atbwsNone", nullptr},
      {atbwsReady, "atbwsReady", nullptr},
      {atbwsStart, "atbwsStart", nullptr},
  };
};

// The waits come in start and end pairs for the preset copy, the layer copy and the take, with
// atssWaitTakeReady before the last pair. Name gives readable text for these states, while
// DisplayName has none.
template <> struct Table<TVEKTakeSubState> {
  static constexpr TVEKEnumRow Rows[] = {
      {atssIdle, "atssIdle", nullptr},
      {atssWaitPresetCopyStart, "atssWaitPresetCopyStart", nullptr},
      {atssWaitPresetCopyEnd, "atssWaitPresetCopyEnd", nullptr},
      {atssWaitLayerCopyStart, "atssWaitLayerCopyStart", nullptr},
      {atssWaitLayerCopyEnd, "atssWaitLayerCopyEnd", nullptr},
      {atssWaitTakeReady, "atssWaitTakeReady", nullptr},
      {atssWaitTakeStart, "atssWaitTakeStart", nullptr},
      {atssWaitTakeEnd, "atssWaitTakeEnd", nullptr},
      {atssWaitTBar, "atssWaitTBar", nullptr},
  };
};

// Seventeen states from atmsIdle at 0 to atmsEnd at 16. Logo swaps occur three times, once each
// with the background frame, the background live and the PIP, so a test for a logo swap has to
// cover 7, 11 and 15. Idle and End are different values, so leaving End is not implied by reaching
// it.
template <> struct Table<TVEKTakeMainState> {
  static constexpr TVEKEnumRow Rows[] = {
      {atmsIdle, "atmsIdle", nullptr},
      {atmsInitialize, "atmsInitialize", nullptr},
      {atmsReorderMain, "atmsReorderMain", nullptr},
      {atmsReloadMain, "atmsReloadMain", nullptr},
      {atmsPIPTransitionOut, "atmsPIPTransitionOut", nullptr},
      {atmsLogoTransitionOut, "atmsLogoTransitionOut", nullptr},
      {atmsBGFrameSwapTransitionIn, "atmsBGFrameSwapTransitionIn", nullptr},
      {atmsLogoSwapTransitionInWithBGFrame, "atmsLogoSwapTransitionInWithBGFrame", nullptr},
      {atmsBGLiveTransitionOut, "atmsBGLiveTransitionOut", nullptr},
      {atmsBGLiveSwitchMatrix, "atmsBGLiveSwitchMatrix", nullptr},
      {atmsBGLiveSwapTransitionIn, "atmsBGLiveSwapTransitionIn", nullptr},
      {atmsLogoSwapTransitionInWithBGLive, "atmsLogoSwapTransitionInWithBGLive", nullptr},
      {atmsBGFrameTransitionOut, "atmsBGFrameTransitionOut", nullptr},
      {atmsPIPSwitchMatrix, "atmsPIPSwitchMatrix", nullptr},
      {atmsPIPSwapTransitionIn, "atmsPIPSwapTransitionIn", nullptr},
      {atmsLogoSwapTransitionInWithPIP, "atmsLogoSwapTransitionInWithPIP", nullptr},
      {atmsEnd, "atmsEnd", nullptr},
  };
};

// The entries resemble those of TVEKTakeSubState but do not line up: atwsSwitchMatrix at 5 has no
// counterpart there, where 5 is atssWaitTakeReady. Never cast one to the other.
template <> struct Table<TVEKTakeWaitState> {
  static constexpr TVEKEnumRow Rows[] = {
      {atwsNone, "atwsNone", nullptr},
      {atwsPresetCopyStarted, "atwsPresetCopyStarted", nullptr},
      {atwsPresetCopyEnded, "atwsPresetCopyEnded", nullptr},
      {atwsLayerCopyStarted, "atwsLayerCopyStarted", nullptr},
      {atwsLayerCopyEnded, "atwsLayerCopyEnded", nullptr},
      {atwsSwitchMatrix, "atwsSwitchMatrix", nullptr},
      {atwsTakeAvailable, "atwsTakeAvailable", nullptr},
      {atwsTakeStarted, "atwsTakeStarted", nullptr},
      {atwsTakeEnded, "atwsTakeEnded", nullptr},
      {atwsTBarEnded, "atwsTBarEnded", nullptr},
  };
};

// The stored names keep the upper-case part after the asv prefix, and ValueOf compares the whole
// text: "asvTAKE" resolves, "TAKE" does not. With Qt::CaseInsensitive "asvtake" resolves too.
template <> struct Table<TVEKServerVariables> {
  static constexpr TVEKEnumRow Rows[] = {
      {asvDEV, "asvDEV", nullptr},
      {asvDIESE, "asvDIESE", nullptr},
      {asvREADY_QLV, "asvREADY_QLV", nullptr},
      {asvREADY_SCREEN, "asvREADY_SCREEN", nullptr},
      {asvREADY_MATRIX, "asvREADY_MATRIX", nullptr},
      {asvVERSION_FIRMWARE, "asvVERSION_FIRMWARE", nullptr},
      {asvVERSION_COMMAND, "asvVERSION_COMMAND", nullptr},
      {asvPRESET_LOADING_MODE, "asvPRESET_LOADING_MODE", nullptr},
      {asvPRESET_FILTER_LOAD, "asvPRESET_FILTER_LOAD", nullptr},
      {asvPRESET_LOAD, "asvPRESET_LOAD", nullptr},
      {asvPRESET_SWITCH_SOURCE, "asvPRESET_SWITCH_SOURCE", nullptr},
      {asvPRESET_AUTOCAD_SOURCE, "asvPRESET_AUTOCAD_SOURCE", nullptr},
      {asvSCREEN_FILTER, "asvSCREEN_FILTER", nullptr},
      {asvTAKE, "asvTAKE", nullptr},
      {asvPRESET_LOADING_FILTER, "asvPRESET_LOADING_FILTER", nullptr},
  };
};

// Compares a table with the count and the display-name flag in TVEKEnumTraits. Being constexpr, it
// lets Rows turn a mismatch into a compile error. The spelling of the texts is outside its reach:
// it only sees that a name is not null, so a mistyped or repeated name has to be caught by eye.
template <typename E> constexpr bool RowsMatchType() {
  // Comes first so that the loop cannot index past a short table; during constant evaluation that
  // would be an error of its own and hide the assertion's message.
  if (std::size(Table<E>::Rows) != static_cast<size_t>(TVEKEnumTraits<E>::Count))
    return false;
  // The count is taken from the traits, which by now equals the number of rows.
  for (int i = 0; i < TVEKEnumTraits<E>::Count; ++i) {
    const TVEKEnumRow &row = Table<E>::Rows[i];
    // Ordinal equal to index is what lets Name and DisplayName index Rows directly instead of
    // searching. The last comparison requires display names to be present in each row or absent
    // from each row, as the traits say; a text of no length is a non-null pointer and counts as
    // present.
    if (row.Ordinal != i || row.Name == nullptr || (row.DisplayName != nullptr) != TVEKEnumTraits<E>::HasDisplayNames)
      return false;
  }
  return true;
}

// Takes an int so that both an enumeration value and a raw ordinal can be tested before use. The
// upper bound is exclusive: with the two values of TVEKDisplayMode, 1 passes and 2 fails.
template <typename E> bool InRange(int ordinal) { return ordinal >= 0 && ordinal < TVEKEnumTraits<E>::Count; }

} // namespace

// Returns a pointer to the first row of a static table. It lives as long as the program and must
// not be freed. The length does not come with it, so a caller has to stop at
// TVEKEnumTraits<E>::Count; there is no end marker row.
template <typename E> const TVEKEnumRow *TVEKEnum<E>::Rows() {
  // Placed in a member so that the explicit instantiations at the end of the file evaluate it for
  // each enumeration listed there, even if nobody calls Rows.
  static_assert(RowsMatchType<E>(), "an enumeration and its table disagree");
  return Table<E>::Rows;
}

// Gives the text that ValueOf accepts, so a value in range survives the trip there and back,
// provided the names in its table are distinct. A value outside the type gives a null string,
// which ValueOf does not resolve.
template <typename E> QString TVEKEnum<E>::Name(E value) {
  // Needed before indexing, since a cast can produce a value that has no row.
  if (!InRange<E>(value))
    return QString();
  return QString::fromLatin1(Table<E>::Rows[value].Name);
}

// Searches the rows in order and returns the first match, so of two names that differ only in case
// the earlier would win under Qt::CaseInsensitive. Display names are not considered, and the text
// is not trimmed: a leading space makes the lookup fail.
template <typename E> std::optional<E> TVEKEnum<E>::ValueOf(const QString &name, Qt::CaseSensitivity cs) {
  // The Latin-1 view compares the row's text directly, without building a QString for each row.
  for (const TVEKEnumRow &row : Table<E>::Rows)
    if (name.compare(QLatin1StringView(row.Name), cs) == 0)
      return static_cast<E>(row.Ordinal);
  // An unknown name yields nullopt instead of a default, because ordinal 0 is a real value in each
  // table; the caller decides on the fallback.
  return std::nullopt;
}

// The checked way from a raw number to the enumeration: for TVEKSourceType, 3 gives astLogo, while
// 4 and -1 give nullopt. A plain cast would let both of those through.
template <typename E> std::optional<E> TVEKEnum<E>::FromOrdinal(int ordinal) {
  if (!InRange<E>(ordinal))
    return std::nullopt;
  return static_cast<E>(ordinal);
}

// Returns a null string in two cases, a value outside the type and a type without display names,
// so an empty result does not prove that the value is invalid. For TVEKScreenMode, TVEKOutput,
// TVEKRecordingMode and TVEKSoftedgeBorder the text comes from the functions in VEKTables.cpp.
template <typename E> QString TVEKEnum<E>::DisplayName(E value) {
  // The range test has to stand on the left: the short circuit keeps the row from being read for a
  // value that has none.
  if (!InRange<E>(value) || Table<E>::Rows[value].DisplayName == nullptr)
    return QString();
  // The text is passed on as stored, doubled ampersands included, so a place that does not treat &
  // as a mnemonic mark would show both.
  return QString::fromLatin1(Table<E>::Rows[value].DisplayName);
}

// The member templates are defined in this file only, so other files can link against them just
// for the types instantiated here. Each line also compiles Rows and with it the table check. A new
// enumeration needs three things in this file: its Table specialization, rows that agree with its
// traits, and a line in this list. The list has to stay below the member definitions, because an
// explicit instantiation covers only members already defined at that point.
template struct TVEKEnum<TVEKDisplayMode>;
template struct TVEKEnum<TVEKDisplayResolution>;
template struct TVEKEnum<TVEKScreenType>;
template struct TVEKEnum<TVEKScreenMode>;
template struct TVEKEnum<TVEKScreenDevicesStatus>;
template struct TVEKEnum<TVEKSoftedgeType>;
template struct TVEKEnum<TVEKSoftedgeOutput>;
template struct TVEKEnum<TVEKSoftedgeBorder>;
template struct TVEKEnum<TVEKPresetType>;
template struct TVEKEnum<TVEKLayoutTemplate>;
template struct TVEKEnum<TVEKElementType>;
template struct TVEKEnum<TVEKElementAspectRatio>;
template struct TVEKEnum<TVEKElementTransitionEffect>;
template struct TVEKEnum<TVEKElementTransitionDirection>;
template struct TVEKEnum<TVEKElementBorderType>;
template struct TVEKEnum<TVEKElementBorderPosition>;
template struct TVEKEnum<TVEKElementFlipType>;
template struct TVEKEnum<TVEKElementCloneMode>;
template struct TVEKEnum<TVEKSourceType>;
template struct TVEKEnum<TVEKSourceKeyingType>;
template struct TVEKEnum<TVEKSourceKeyingLumaType>;
template struct TVEKEnum<TVEKSourceSignalType>;
template struct TVEKEnum<TVEKPictureMode>;
template struct TVEKEnum<TVEKPictureKeyingType>;
template struct TVEKEnum<TVEKPictureKeyingLumaType>;
template struct TVEKEnum<TVEKPictureCutColor>;
template struct TVEKEnum<TVEKInputPlug>;
template struct TVEKEnum<TVEKInputSignalType>;
template struct TVEKEnum<TVEKInputSignalStandard>;
template struct TVEKEnum<TVEKInputSyncGroup>;
template struct TVEKEnum<TVEKInputFormat>;
template struct TVEKEnum<TVEKEDIDFormat>;
template struct TVEKEnum<TVEKEDIDRate>;
template struct TVEKEnum<TVEKOutput>;
template struct TVEKEnum<TVEKOutputFormat>;
template struct TVEKEnum<TVEKOutputRate>;
template struct TVEKEnum<TVEKOutputSignalTypeAnalog>;
template struct TVEKEnum<TVEKOutputSignalTypeDigital>;
template struct TVEKEnum<TVEKOutputReference>;
template struct TVEKEnum<TVEKOutputReferenceFactor>;
template struct TVEKEnum<TVEKOutputPattern>;
template struct TVEKEnum<TVEKRecordingMode>;
template struct TVEKEnum<TVEKAudioMode>;
template struct TVEKEnum<TVEKOutputAudioType>;
template struct TVEKEnum<TVEKGPIOType>;
template struct TVEKEnum<TVEKGPIOEvent>;
template struct TVEKEnum<TVEKTBarMainState>;
template struct TVEKEnum<TVEKTBarWaitState>;
template struct TVEKEnum<TVEKTakeSubState>;
template struct TVEKEnum<TVEKTakeMainState>;
template struct TVEKEnum<TVEKTakeWaitState>;
template struct TVEKEnum<TVEKServerVariables>;
