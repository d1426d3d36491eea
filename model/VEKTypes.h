// The show model's shared vocabulary: every enumeration with its stored value names and display names,
// and the records declared with them.
//
// Ordinals are part of the preset file format and of the driver interface: drivers receive them, compact
// element strings store them and every table is indexed by them. Never reorder values, only append.
#pragma once
#include <QString>

#include <cstdint>
#include <optional>

// Stored by name in Setup.xml.
enum TVEKDisplayMode : int { admClone, admExtended };

// Stored by name in Setup.xml.
enum TVEKDisplayResolution : int { adrSVGA, adrXGA, adrSXGA, adrUXGA };

// The switcher family of a screen; its ordinal indexes every per-family table.
// Stored by name in Screens.xml.
enum TVEKScreenType : int {
  astRyn2, astLirat, astDorvik, astFennik, astTavrin, astHolbrant, astWendrel, astKaleon,
};

// Stored by name in Screens.xml.
enum TVEKScreenMode : int { asmMixer, asmSEB, asmMatrix, asmSyncMatrix, asmTessarine };

enum TVEKScreenDevicesStatus : int { asdsNone, asdsNotConnected, asdsIncompatibility, asdsValid };

// Stored by name in Screens.xml.
enum TVEKSoftedgeType : int { astHorizontal, astVertical };

enum TVEKSoftedgeOutput : int { asoOutput1, asoOutput2 };

enum TVEKSoftedgeBorder : int { asbLeftTop, asbRightBottom };

// The stages of a screen and the memory presets; also the stage index of an input's source assignment.
// Written by name into log lines.
enum TVEKPresetType : int { aptPrevious, aptCurrent, aptNext, aptMemory };

enum TVEKLayoutTemplate : int {
  altEmpty, altCenter, altCorner, altBanner, altBiSplitH, altBiSplitV, altTriSplitHRightSplitV,
  altTriSplitVBottomSplitH, altTriSplitH, altTriSplitV, altTriTopLeft, altTriDiagonal, altTriDiagonalOver,
  altQuadMosaicIn, altQuadMosaicOut, altQuadMosaicFullTopLeft, altQuadMosaicFullTopRight,
  altQuadMosaicFullBottomLeft, altQuadMosaicFullBottomRight, altQuadSplitHRightTriSplitV,
  altQuadDiagonalOver,
};

// Its value names also form the per-element keys of a preset.
// Stored by name in element items and by ordinal in the compact element string.
enum TVEKElementType : int { aetBackgroundFrame, aetBackgroundLive, aetPip, aetLogo };

enum TVEKElementAspectRatio : int { aearCustom, aear5r4, aear4r3, aear16r10, aear16r9, aear19r10, aear21r9 };

// Stored by name in element items and by ordinal in the compact element string.
enum TVEKElementTransitionEffect : int {
  aeteCut, aeteCleanCut, aeteFade, aeteSlide, aeteWipe, aeteCircle, aeteStretch,
};

// Stored by name in element items and by ordinal in the compact element string.
enum TVEKElementTransitionDirection : int {
  aetdNone, aetdRight, aetdLeft, aetdUp, aetdDown, aetdHIn, aetdHOut, aetdVIn, aetdVOut, aetdCenterIn,
  aetdCenterOut, aetdUpRight, aetdDownRight, aetdDownLeft, aetdUpLeft,
};

// Stored by name in element items and by ordinal in the compact element string.
enum TVEKElementBorderType : int { aebtNone, aebtShadow, aebtSmooth, aebtEdge, aebtSmoothEdge };

// Stored by name in element items and by ordinal in the compact element string.
enum TVEKElementBorderPosition : int { aebpTopLeft, aebpTopRight, aebpBottomRight, aebpBottomLeft };

// Stored by name in element items and by ordinal in the compact element string.
enum TVEKElementFlipType : int { aeftNone, aeftFlipH, aeftFlipV, aeftFlipHV };

// Stored by name in element items and by ordinal in the compact element string.
enum TVEKElementCloneMode : int {
  aecmNone, aecmCopy, aecmMirrorH, aecmMirrorHFull, aecmMirrorV, aecmMirrorVFull, aecmMirrorHV,
  aecmMirrorHVFull,
};

// Stored by name in source items.
enum TVEKSourceType : int { astBlack, astLive, astFrame, astLogo };

// Stored by name in source items.
enum TVEKSourceKeyingType : int { asktNone, asktLuma, asktChroma, asktDSKLuma, asktDSKChroma };

enum TVEKSourceKeyingLumaType : int { askltBlack, askltWhite };

// Stored by name in source items.
enum TVEKSourceSignalType : int {
  asstSDTV_Composite_Auto, asstSDTV_Composite_NTSC, asstSDTV_Composite_PAL, asstSDTV_Composite_SECAM,
  asstSDTV_Composite_BW, asstSDTV_YC_Auto, asstSDTV_YC_NTSC, asstSTDV_YC_PAL, asstSDTV_YC_SECAM,
  asstSDTV_YC_BW, asstSDTV_YUV, asstSDTV_RGB_STTL, asstSDTV_RGB_SANA, asstSDTV_RGB_SOG, asstSDTV_SDI,
  asstHDTV_YUV, asstHDTV_SDI, asstComputer_RGB_HVC_TTLANA, asstComputer_RGB_SOG, asstComputer_DVI,
  asstVideo_RGBS_TTL_ANA, asstVideo_RGB_SOG, asstVideo_YUV, asstComputer_BW, asstVideo_DVI_RGB,
  asstVideo_DVI_YUV, asstComputer_DVI_RGB, asstVideo_SDI, asstComputer_HV, asstComputer_TTL,
  asstComputer_ANA, asstVideo_RGBS_TTL, asstVideo_RGBS_ANA,
};

enum TVEKPictureMode : int { apmNormal, apmSaveLogo, apmSaveLogoAnim, apmSaveFrame, apmSaveMaskFrame };

enum TVEKPictureKeyingType : int { apktNone, apktLuma, apktChroma };

enum TVEKPictureKeyingLumaType : int { apkltBlack, apkltWhite };

enum TVEKPictureCutColor : int {
  apccBlack, apccYellow, apccBlue, apccCyan, apccRed, apccGreen, apccMagenta, apccWhite,
};

// Stored by name in input items.
enum TVEKInputPlug : int { aipAnalog, aipDVI, aipSDI };

// Stored by name in input items.
enum TVEKInputSignalType : int {
  aistSDTV_Composite, aistSDTV_YC, aistVideo_RGBs_TTL_Ana, aistVideo_RGB_SOG, aistVideo_YUV,
  aistComputer_SOG, aistComputer_HV_TTL_Ana, aistComputer_BW, aistVideo_DVID_RGB, aistVideo_DVID_YUV,
  aistComputer_DVID_RGB_FULL, aistComputer_DVID_RGB, aistVideo_SDI, aistComputer_HV, aistComputer_TTL,
  aistComputer_Ana, aistVideo_RGBs_TTL, aistVideo_RGBs_Ana,
};

// Stored by name in input items.
enum TVEKInputSignalStandard : int { aissAuto, aissNTSC, aissPAL, aissSECAM, aissBW };

// Stored by name in input items.
enum TVEKInputSyncGroup : int { aisgNone, aisgReference, aisgAnalog1, aisgAnalog2, aisgAnalog3, aisgAnalog4 };

// The detected format of an input, shown only.
enum TVEKInputFormat : int {
  aifNone, aifInvalid, aifUnknown, aifSDTV_NTSC, aifSDTV_PAL, aifSDTV_SECAM, aifSDTV_BW, aifSDTV_480i,
  aifSDTV_576i, aifEDTV_480p, aifEDTV_576p, aifHDTV_720p, aifHDTV_1035i, aifHDTV_1080i, aifHDTV_1080p,
  aifHDTV_1080sF, aifComputer_VGA, aifComputer_800x480, aifComputer_SVGA, aifComputer_WVGA, aifComputer_XGA,
  aifComputer_1152x864, aifComputer_800p, aifComputer_1280x600, aifComputer_720p, aifComputer_WXGA,
  aifComputer_WXGA2, aifComputer_960p, aifComputer_SXGA, aifComputer_SWXGA, aifComputer_1360x1024,
  aifComputer_DILA43, aifComputer_SWXGAPB, aifComputer_SWXGAP, aifComputer_SXGAP, aifComputer_900p,
  aifComputer_1600x900, aifComputer_UXGA, aifComputer_WSXGAP, aifComputer_1080p, aifComputer_WUXGA,
  aifComputer_1920x1440, aifComputer_2K, aifComputer_QXGA,
};

// Stored by name in input items.
enum TVEKEDIDFormat : int {
  aefComputer_VGA, aefComputer_800x480, aefComputer_SVGA, aefComputer_WVGA, aefComputer_XGA,
  aefComputer_1152x864, aefComputer_800p, aefComputer_720p, aefComputer_WXGA, aefComputer_960p,
  aefComputer_SXGA, aefComputer_SWXGA, aefComputer_SWXGAPB, aefComputer_SWXGAP, aefComputer_DILA43,
  aefComputer_SXGAP, aefComputer_900p, aefComputer_1600x900, aefComputer_UXGA, aefComputer_WSXGAP,
  aefComputer_1080p, aefComputer_WUXGA, aefComputer_2K, aefCustom,
};

// Stored by name in input items.
enum TVEKEDIDRate : int { aer50Hz, aer60Hz, aer72Hz, aer75Hz, aer85Hz };

// The three outputs of a screen, in list order.
enum TVEKOutput : int { aoMain, aoPreview, aoRecording };

// Stored by name in output items.
enum TVEKOutputFormat : int {
  aofSDTV_PAL, aofSDTV_NTSC, aofEDTV_480p, aofEDTV_576p, aofHDTV_720p, aofHDTV_1035i, aofHDTV_1080i,
  aofHDTV_1080p, aofHDTV_1080sF, aofComputer_VGA, aofComputer_SVGA, aofComputer_WVGA, aofComputer_XGA,
  aofComputer_720p, aofComputer_720p_HDTV, aofComputer_WXGA, aofComputer_WXGA2, aofComputer_SXGA,
  aofComputer_SWXGA, aofComputer_SWXGAPB, aofComputer_SWXGAP, aofComputer_SXGAP, aofComputer_900p,
  aofComputer_UXGA, aofComputer_WSXGAP, aofComputer_1080p, aofComputer_1080p_SHARP, aofComputer_1080p_SHARP2,
  aofComputer_1080p_HDTV, aofComputer_WUXGA, aofComputer_2K,
};

// Stored by name in output items.
enum TVEKOutputRate : int {
  aorCustom, aor23_97Hz, aor24Hz, aor25Hz, aor29_97Hz, aor30Hz, aor50Hz, aor59_94Hz, aor60Hz, aor72Hz,
  aor75Hz,
};

// Stored by name in output items.
enum TVEKOutputSignalTypeAnalog : int { aostaRGBs, aostaRGsB, aostaRGB_HV, aostaYUV };

// Stored by name in output items.
enum TVEKOutputSignalTypeDigital : int { aostdRGB_0_255, aostdRGB_16_235, aostdYUV };

// Input n on plug p is 3 + 3 * (n - 1) + p.
// Stored by name in output items.
enum TVEKOutputReference : int {
  aorInternal, aorInputGLK_SDTV, aorInputGLK_HDTV, aorInput1Analog, aorInput1DVI, aorInput1SDI,
  aorInput2Analog, aorInput2DVI, aorInput2SDI, aorInput3Analog, aorInput3DVI, aorInput3SDI, aorInput4Analog,
  aorInput4DVI, aorInput4SDI, aorInput5Analog, aorInput5DVI, aorInput5SDI, aorInput6Analog, aorInput6DVI,
  aorInput6SDI, aorInput7Analog, aorInput7DVI, aorInput7SDI, aorInput8Analog, aorInput8DVI, aorInput8SDI,
  aorInput9Analog, aorInput9DVI, aorInput9SDI, aorInput10Analog, aorInput10DVI, aorInput10SDI,
  aorInput11Analog, aorInput11DVI, aorInput11SDI, aorInput12Analog, aorInput12DVI, aorInput12SDI,
};

// Stored by name in output items.
enum TVEKOutputReferenceFactor : int { aorf05, aorf1, aorf2, aorf3 };

enum TVEKOutputPattern : int {
  aopNone, aopVGreyScale, aopHGreyScale, aopVColorBar, aopHColorBar, aopGrid, aopSMPTE, aopBurst,
  aopCentering, aopCovering,
};

// Stored by name in output items.
enum TVEKRecordingMode : int {
  armCurrentOut1, armCurrentOut2, armCurrentOutsH, armCurrentOutsV, armNextOut1, armNextOut2, armNextOutsH,
  armNextOutsV, armCurrentOut1NextOut1H, armCurrentOut1NextOut1V, armCurrentOutsNextOut1,
  armCurrentOutsNextOut2, armCurrentOutsNextOuts,
};

// Stored by name in output items.
enum TVEKAudioMode : int { aamBreakAway, aamFollowLast, aamFollowTop };

// Stored by name in output items.
enum TVEKOutputAudioType : int { aoatMono, aoatStereo };

// Stored by name in GPIO items.
enum TVEKGPIOType : int { agtGPO, agtTally };

// Stored by name in GPIO items.
enum TVEKGPIOEvent : int {
  ageNone, ageDiese, ageReady, ageHDCPError, ageReferenceLocked, ageTBarReady, ageTakeSequenced,
  ageTakeAvailable, ageTakeRunning,
};

enum TVEKTBarMainState : int { atbmsIdle, atbmsNeutralStartArea, atbmsActiveArea, atbmsNeutralEndArea };

enum TVEKTBarWaitState : int { atbwsNone, atbwsReady, atbwsStart };

// Written by name into the take log.
enum TVEKTakeSubState : int {
  atssIdle, atssWaitPresetCopyStart, atssWaitPresetCopyEnd, atssWaitLayerCopyStart, atssWaitLayerCopyEnd,
  atssWaitTakeReady, atssWaitTakeStart, atssWaitTakeEnd, atssWaitTBar,
};

// Written by name into the take log.
enum TVEKTakeMainState : int {
  atmsIdle, atmsInitialize, atmsReorderMain, atmsReloadMain, atmsPIPTransitionOut, atmsLogoTransitionOut,
  atmsBGFrameSwapTransitionIn, atmsLogoSwapTransitionInWithBGFrame, atmsBGLiveTransitionOut,
  atmsBGLiveSwitchMatrix, atmsBGLiveSwapTransitionIn, atmsLogoSwapTransitionInWithBGLive,
  atmsBGFrameTransitionOut, atmsPIPSwitchMatrix, atmsPIPSwapTransitionIn, atmsLogoSwapTransitionInWithPIP,
  atmsEnd,
};

// Written by name into the take log.
enum TVEKTakeWaitState : int {
  atwsNone, atwsPresetCopyStarted, atwsPresetCopyEnded, atwsLayerCopyStarted, atwsLayerCopyEnded,
  atwsSwitchMatrix, atwsTakeAvailable, atwsTakeStarted, atwsTakeEnded, atwsTBarEnded,
};

// The remote-control variable numbers (rows of the server's variable table).
enum TVEKServerVariables : int {
  asvDEV, asvDIESE, asvREADY_QLV, asvREADY_SCREEN, asvREADY_MATRIX, asvVERSION_FIRMWARE, asvVERSION_COMMAND,
  asvPRESET_LOADING_MODE, asvPRESET_FILTER_LOAD, asvPRESET_LOAD, asvPRESET_SWITCH_SOURCE,
  asvPRESET_AUTOCAD_SOURCE, asvSCREEN_FILTER, asvTAKE, asvPRESET_LOADING_FILTER,
};

// What a take engine run keeps between its passes.
struct TVEKTakeManager {
  bool Canceled = false;
  bool Running = false;
  bool forceCut = false;
  bool updatePrevious = false;
  bool presetToggle = false;
  bool TBarActivated = false;
  TVEKTBarMainState TBarMainState = atbmsIdle;
  int32_t TBarPosition = 0;
  TVEKTakeSubState SubState = atssIdle;
  TVEKTakeMainState MainState = atmsIdle;
  TVEKTakeWaitState WaitingState = atwsNone;
  uint64_t WaitingTimeOut = 0; // a tick count (platform::TickCount), 0 for no deadline
};

// Paging of a screen's source pickers.
struct TVEKPageManager {
  int32_t maxPageItem = 0;
  int32_t maxPage = 0;
  int32_t currentPageIndex = 0;
};

struct TVEK3DVector {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Z = 0;
};

// Selects a component of a TVEK3DVector: X, Y or Z.
enum TVEKJoystickAxis : int { ajaX, ajaY, ajaZ };

// Per enumeration: the number of values and whether it has display names.
template <typename E> struct TVEKEnumTraits;

template <> struct TVEKEnumTraits<TVEKDisplayMode> {
  static constexpr int Count = admExtended + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKDisplayResolution> {
  static constexpr int Count = adrUXGA + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKScreenType> {
  static constexpr int Count = astKaleon + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKScreenMode> {
  static constexpr int Count = asmTessarine + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKScreenDevicesStatus> {
  static constexpr int Count = asdsValid + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKSoftedgeType> {
  static constexpr int Count = astVertical + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKSoftedgeOutput> {
  static constexpr int Count = asoOutput2 + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKSoftedgeBorder> {
  static constexpr int Count = asbRightBottom + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKPresetType> {
  static constexpr int Count = aptMemory + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKLayoutTemplate> {
  static constexpr int Count = altQuadDiagonalOver + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKElementType> {
  static constexpr int Count = aetLogo + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKElementAspectRatio> {
  static constexpr int Count = aear21r9 + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKElementTransitionEffect> {
  static constexpr int Count = aeteStretch + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKElementTransitionDirection> {
  static constexpr int Count = aetdUpLeft + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKElementBorderType> {
  static constexpr int Count = aebtSmoothEdge + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKElementBorderPosition> {
  static constexpr int Count = aebpBottomLeft + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKElementFlipType> {
  static constexpr int Count = aeftFlipHV + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKElementCloneMode> {
  static constexpr int Count = aecmMirrorHVFull + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKSourceType> {
  static constexpr int Count = astLogo + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKSourceKeyingType> {
  static constexpr int Count = asktDSKChroma + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKSourceKeyingLumaType> {
  static constexpr int Count = askltWhite + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKSourceSignalType> {
  static constexpr int Count = asstVideo_RGBS_ANA + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKPictureMode> {
  static constexpr int Count = apmSaveMaskFrame + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKPictureKeyingType> {
  static constexpr int Count = apktChroma + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKPictureKeyingLumaType> {
  static constexpr int Count = apkltWhite + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKPictureCutColor> {
  static constexpr int Count = apccWhite + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKInputPlug> {
  static constexpr int Count = aipSDI + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKInputSignalType> {
  static constexpr int Count = aistVideo_RGBs_Ana + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKInputSignalStandard> {
  static constexpr int Count = aissBW + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKInputSyncGroup> {
  static constexpr int Count = aisgAnalog4 + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKInputFormat> {
  static constexpr int Count = aifComputer_QXGA + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKEDIDFormat> {
  static constexpr int Count = aefCustom + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKEDIDRate> {
  static constexpr int Count = aer85Hz + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKOutput> {
  static constexpr int Count = aoRecording + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKOutputFormat> {
  static constexpr int Count = aofComputer_2K + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKOutputRate> {
  static constexpr int Count = aor75Hz + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKOutputSignalTypeAnalog> {
  static constexpr int Count = aostaYUV + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKOutputSignalTypeDigital> {
  static constexpr int Count = aostdYUV + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKOutputReference> {
  static constexpr int Count = aorInput12SDI + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKOutputReferenceFactor> {
  static constexpr int Count = aorf3 + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKOutputPattern> {
  static constexpr int Count = aopCovering + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKRecordingMode> {
  static constexpr int Count = armCurrentOutsNextOuts + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKAudioMode> {
  static constexpr int Count = aamFollowTop + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKOutputAudioType> {
  static constexpr int Count = aoatStereo + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKGPIOType> {
  static constexpr int Count = agtTally + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKGPIOEvent> {
  static constexpr int Count = ageTakeRunning + 1;
  static constexpr bool HasDisplayNames = true;
};
template <> struct TVEKEnumTraits<TVEKTBarMainState> {
  static constexpr int Count = atbmsNeutralEndArea + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKTBarWaitState> {
  static constexpr int Count = atbwsStart + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKTakeSubState> {
  static constexpr int Count = atssWaitTBar + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKTakeMainState> {
  static constexpr int Count = atmsEnd + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKTakeWaitState> {
  static constexpr int Count = atwsTBarEnded + 1;
  static constexpr bool HasDisplayNames = false;
};
template <> struct TVEKEnumTraits<TVEKServerVariables> {
  static constexpr int Count = asvPRESET_LOADING_FILTER + 1;
  static constexpr bool HasDisplayNames = false;
};

template <typename E>
concept VEKEnumeration = requires { TVEKEnumTraits<E>::Count; };

// One row of an enumeration's table: ordinal, stored value name, display name (nullptr when the type has
// none; an empty text is a display name of its own).
struct TVEKEnumRow {
  int Ordinal;
  const char *Name;
  const char *DisplayName;
};

// Lookups over the table of one enumeration; instantiated for every TVEK enumeration.
template <typename E> struct TVEKEnum {
  static const TVEKEnumRow *Rows();
  // The value name ("aetPip"); empty for an ordinal outside the type.
  static QString Name(E value);
  // The value whose name is Name; nothing when no value is named so, so that a reader keeps its default.
  static std::optional<E> ValueOf(const QString &name, Qt::CaseSensitivity cs);
  // The value of an ordinal read from a compact string or a driver; nothing outside the type.
  static std::optional<E> FromOrdinal(int ordinal);
  // The text shown for the value; empty for an ordinal outside the type.
  static QString DisplayName(E value);
};

template <VEKEnumeration E> constexpr int VEKCount() { return TVEKEnumTraits<E>::Count; }

template <VEKEnumeration E> QString VEKName(E value) { return TVEKEnum<E>::Name(value); }

// Stored names match exactly by default, as the files write them.
template <VEKEnumeration E>
std::optional<E> VEKValueOf(const QString &name, Qt::CaseSensitivity cs = Qt::CaseSensitive) {
  return TVEKEnum<E>::ValueOf(name, cs);
}

template <VEKEnumeration E> std::optional<E> VEKFromOrdinal(int ordinal) { return TVEKEnum<E>::FromOrdinal(ordinal); }

template <VEKEnumeration E>
  requires(TVEKEnumTraits<E>::HasDisplayNames)
QString VEKDisplayName(E value) {
  return TVEKEnum<E>::DisplayName(value);
}

// Every table row of E, in ordinal order.
template <VEKEnumeration E> const TVEKEnumRow *VEKRows() { return TVEKEnum<E>::Rows(); }
