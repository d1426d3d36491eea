// The value converters of the Ryn2 family: CETI turns a show value (an enumeration's ordinal, a show
// preset, layer, source or frame number) into the Ryn2 switcher's value, CITE turns a switcher value back
// into the show's. All are pure; an argument they do not list gives their default. Where the family's
// mapping is the core's, the core's converter serves under the same name.
// The switcher mode and the output reference are the core's over Ryn2Spec.
#pragma once
#include <cstdint>

#include "drivers/common/CommonConverters.h"

namespace ryn2 {

using ::CETIBorderPosition;
using ::CETIOutputReference;
using ::CETISwitcherMode;
using ::CETIBorderStyle;
using ::CETIFrameIndex;
using ::CETIInputType;
using ::CETILogoIndex;
using ::CETIPresetIndex;
using ::CETISignalStandard;
using ::CETISourceIndex;
using ::CITESignalStandard;

// The device layers of a preset: frame 0, live 1 to 4, logos 5 and 6. Layer kind 1 live, 2 frame, 3 logo
// (the show's source types); Layer to its position in the kind's table, and back.
int32_t CETILayerIndex(int32_t Kind, int32_t Layer);
int32_t CITELayerIndex(int32_t Kind, int32_t Position);
// Frame mask 1 is the switcher's slot 17; there is no other.
int32_t CETIFrameMaskIndex(int32_t Mask);

int32_t CETITransitionEffect(int32_t Effect);
int32_t CETITransitionWay(int32_t Direction);
int32_t CETIEDIDRate(int32_t Rate);
int32_t CETIAspectRatioOut(int32_t Ratio);
int32_t CITEAspectRatioOut(int32_t Value);
// Motion correction in percent to SET_MOTION_DETECT 0..60, and back.
int32_t CETIMotionCorrection(int32_t Percent);
int32_t CITEMotionCorrection(int32_t Value);
int32_t CETIKeyingType(int32_t Keying);
int32_t CETIAudioMode(int32_t Mode);
int32_t CETIAudioOutputVolume(int32_t Volume);
int32_t CETIAudioInputLevel(int32_t Level);
int32_t CETIAudioInputBalance(int32_t Balance);
// Audio output 0 or 1 of a preset to the second index of AUDIO_SOURCE and AUDIO_AUX_MUTE.
int32_t CETILayerAudioIndex(int32_t AudioOutput);
int32_t CETIGPIOType(int32_t Type);
int32_t CETIGPIOEvent(int32_t Event);
int32_t CETIRecordingMode(int32_t Mode);
int32_t CETIOutputFormat(int32_t Format);
// -1: the switcher has no such format.
int32_t CETIInputFormat(int32_t Format);
// aifNone for a number that is no switcher format.
int32_t CITEInputFormat(int32_t Format);
int32_t CETIEDIDFormat(int32_t Format);

// The console T-bar's Position 0..1024 as the switcher's TBAR 0..1000, for a transition that started at
// StartPosition (0 or 1000; any other start gives 0).
int32_t CETITBarPosition(int32_t StartPosition, int32_t Position);

} // namespace ryn2
