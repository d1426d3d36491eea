// The value converters of the families on the common core: CETI turns a show value (an enumeration's
// ordinal, a show input, preset, layer or source number) into the switcher's value, CITE turns a
// switcher value back into the show's. All are pure; an argument they do not list gives their default.
#pragma once
#include <array>
#include <cstdint>
#include <utility>

#include "drivers/common/FamilySpec.h"

// The family's device switcher mode of a screen mode; an unknown one runs as screen mode 0.
int32_t CETISwitcherMode(const TFamilySpec &Spec, int32_t Mode);

int32_t CETIOutputFormat(int32_t Format);
int32_t CETIOutputReference(const TFamilySpec &Spec, int32_t Reference);
int32_t CETIOutputReferenceFactor(int32_t Factor);
// -1: the switcher has no such format.
int32_t CETIInputFormat(int32_t Format);
int32_t CITEInputFormat(int32_t Format);
int32_t CETISignalStandard(int32_t Standard);
int32_t CITESignalStandard(int32_t Value);
int32_t CETISyncGroup(int32_t Group);
int32_t CETIPresetIndex(int32_t Preset);
int32_t CETICaptureMode(int32_t Mode);
int32_t CETIFrameIndex(int32_t Frame);
int32_t CETILogoIndex(int32_t Logo);
// Element type 1..3 to the column of the per-kind tables.
int32_t CETIInputType(int32_t ElementType);
int32_t CETITransitionWay(int32_t Direction);
int32_t CETIBorderStyle(int32_t Border);
int32_t CETIBorderPosition(const TFamilySpec &Spec, int32_t Position);
// By the map most families share, for a family whose converters take no spec.
int32_t CETIBorderPosition(int32_t Position);
// -1: the input has no EDID plug.
int32_t CETIEDIDInputIndex(const TFamilySpec &Spec, int32_t Input);
int32_t CETIEDIDFormat(int32_t Format);
int32_t CETIEDIDRate(int32_t Rate);
int32_t CETIAspectRatioIn(int32_t Ratio);
int32_t CITEAspectRatioIn(int32_t Value);
int32_t CETIAspectRatioOut(int32_t Ratio);
int32_t CITEAspectRatioOut(int32_t Value);
int32_t CETIAudioMode(int32_t Mode);

// The switcher numbers sources from 1; 0 there means none.
int32_t CETISourceIndex(int32_t Source);
// Show inputs 0..11 on switcher inputs 0-5 and 8-13, unless the family numbers them as the show does.
int32_t CETIInputIndex(const TFamilySpec &Spec, int32_t Input);
int32_t CETIAudioInputIndex(const TFamilySpec &Spec, int32_t Input);
// Also 0 for -1: callers test GetSourceInput's -1 first.
int32_t CITEInputIndex(const TFamilySpec &Spec, int32_t Input);
// 1-based show input numbers, 0 for none.
int32_t CETILayerAudioInputIndex(const TFamilySpec &Spec, int32_t Input);
int32_t CETISyncLossInputIndex(const TFamilySpec &Spec, int32_t Input);
int32_t CETILayerInputIndex(const TFamilySpec &Spec, int32_t ElementType, int32_t Input);
int32_t CETILayerAudioIndex(int32_t AudioOutput);
// Show layer number to the position in the device's layer table of the element type, and back.
int32_t CETILayerIndex(int32_t ElementType, int32_t Layer);
int32_t CITELayerIndex(int32_t ElementType, int32_t Position);

int32_t CETIMotionCorrection(int32_t Value);
int32_t CITEMotionCorrection(int32_t Value);
int32_t CETIAudioOutputVolume(int32_t Value);
int32_t CETIAudioInputLevel(int32_t Value);
int32_t CETIAudioInputBalance(int32_t Value);

// The console T-bar's Reading 0..1024 as the switcher's TBAR 0..10000, for a transition that started
// at StartPosition (0 or 10000; any other start gives 0).
int32_t CETITBarPosition(int32_t StartPosition, int32_t Reading);
