// The capability tables of the input and output dialogs, one row per family (or plug, or format).
#include "model/VEKCapabilities.h"

namespace {

template <typename E> bool In(E value) { return value >= 0 && value < VEKCount<E>(); }
bool InInputs(int input) { return input >= 0 && input < VEKCapabilityInputCount; }

// Plugs by family, input (input 1 at index 0) and plug.
constexpr bool InputPlugsOffered[VEKCount<TVEKScreenType>()][VEKCapabilityInputCount][VEKCount<TVEKInputPlug>()] = {
    { // astRyn2
        {1, 1, 1}, // input 1
        {1, 1, 1}, // input 2
        {1, 1, 1}, // input 3
        {1, 1, 1}, // input 4
        {1, 0, 0}, // input 5
        {1, 0, 0}, // input 6
        {1, 0, 0}, // input 7
        {1, 0, 0}, // input 8
        {1, 0, 0}, // input 9
        {1, 0, 0}, // input 10
        {1, 0, 0}, // input 11
        {1, 0, 0}, // input 12
    },
    { // astLirat
        {1, 0, 0}, // input 1
        {1, 0, 0}, // input 2
        {1, 0, 0}, // input 3
        {1, 0, 0}, // input 4
        {1, 0, 0}, // input 5
        {1, 0, 0}, // input 6
        {1, 0, 0}, // input 7
        {1, 0, 0}, // input 8
        {0, 1, 0}, // input 9
        {0, 1, 0}, // input 10
        {0, 0, 1}, // input 11
        {0, 0, 1}, // input 12
    },
    { // astDorvik
        {1, 0, 0}, // input 1
        {1, 0, 0}, // input 2
        {1, 0, 0}, // input 3
        {1, 0, 0}, // input 4
        {1, 0, 0}, // input 5
        {1, 0, 0}, // input 6
        {1, 0, 0}, // input 7
        {1, 0, 0}, // input 8
        {0, 1, 0}, // input 9
        {0, 1, 0}, // input 10
        {0, 0, 1}, // input 11
        {0, 0, 1}, // input 12
    },
    { // astFennik
        {1, 0, 0}, // input 1
        {1, 0, 0}, // input 2
        {1, 0, 0}, // input 3
        {1, 0, 0}, // input 4
        {1, 0, 0}, // input 5
        {1, 0, 0}, // input 6
        {1, 0, 0}, // input 7
        {1, 0, 0}, // input 8
        {0, 1, 0}, // input 9
        {0, 1, 0}, // input 10
        {0, 0, 1}, // input 11
        {0, 0, 1}, // input 12
    },
    { // astTavrin
        {1, 0, 0}, // input 1
        {1, 0, 0}, // input 2
        {1, 0, 0}, // input 3
        {1, 0, 0}, // input 4
        {1, 0, 0}, // input 5
        {1, 0, 0}, // input 6
        {0, 1, 0}, // input 7
        {0, 1, 0}, // input 8
        {0, 0, 1}, // input 9
        {0, 0, 1}, // input 10
        {0, 0, 1}, // input 11
        {0, 0, 1}, // input 12
    },
    { // astHolbrant
        {1, 0, 0}, // input 1
        {1, 0, 0}, // input 2
        {1, 0, 0}, // input 3
        {1, 0, 0}, // input 4
        {1, 0, 0}, // input 5
        {1, 0, 0}, // input 6
        {0, 1, 0}, // input 7
        {0, 1, 0}, // input 8
        {0, 0, 1}, // input 9
        {0, 0, 1}, // input 10
        {0, 0, 1}, // input 11
        {0, 0, 1}, // input 12
    },
    { // astWendrel
        {1, 0, 0}, // input 1
        {1, 0, 0}, // input 2
        {1, 0, 0}, // input 3
        {1, 0, 0}, // input 4
        {1, 0, 0}, // input 5
        {1, 0, 0}, // input 6
        {1, 0, 0}, // input 7
        {1, 0, 0}, // input 8
        {0, 1, 0}, // input 9
        {0, 1, 0}, // input 10
        {0, 0, 1}, // input 11
        {0, 0, 1}, // input 12
    },
    { // astKaleon
        {1, 0, 0}, // input 1
        {1, 0, 0}, // input 2
        {1, 0, 0}, // input 3
        {1, 0, 0}, // input 4
        {1, 0, 0}, // input 5
        {1, 0, 0}, // input 6
        {0, 1, 0}, // input 7
        {0, 1, 0}, // input 8
        {0, 0, 1}, // input 9
        {0, 0, 1}, // input 10
        {0, 0, 1}, // input 11
        {0, 0, 1}, // input 12
    },
};

// Input signal types by plug and signal type.
constexpr bool InputSignalTypesOffered[VEKCount<TVEKInputPlug>()][VEKCount<TVEKInputSignalType>()] = {
    {1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0}, // aipAnalog
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, // aipDVI
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}, // aipSDI
};

// Sync groups by family, input (input 1 at index 0) and group.
constexpr bool InputSyncGroupsOffered[VEKCount<TVEKScreenType>()][VEKCapabilityInputCount][VEKCount<TVEKInputSyncGroup>()] = {
    { // astRyn2
        {1, 1, 0, 0, 0, 0}, // input 1
        {1, 1, 0, 0, 0, 0}, // input 2
        {1, 1, 0, 0, 0, 0}, // input 3
        {1, 1, 0, 0, 0, 0}, // input 4
        {1, 1, 0, 0, 0, 0}, // input 5
        {1, 1, 0, 0, 0, 0}, // input 6
        {1, 1, 0, 0, 0, 0}, // input 7
        {1, 1, 0, 0, 0, 0}, // input 8
        {1, 1, 0, 0, 0, 0}, // input 9
        {1, 1, 0, 0, 0, 0}, // input 10
        {1, 1, 0, 0, 0, 0}, // input 11
        {1, 1, 0, 0, 0, 0}, // input 12
    },
    { // astLirat
        {1, 0, 1, 1, 1, 1}, // input 1
        {1, 0, 1, 1, 1, 1}, // input 2
        {1, 0, 1, 1, 1, 1}, // input 3
        {1, 0, 1, 1, 1, 1}, // input 4
        {1, 0, 1, 1, 1, 1}, // input 5
        {1, 0, 1, 1, 1, 1}, // input 6
        {1, 0, 1, 1, 1, 1}, // input 7
        {1, 0, 1, 1, 1, 1}, // input 8
        {1, 0, 0, 0, 0, 0}, // input 9
        {1, 0, 0, 0, 0, 0}, // input 10
        {1, 0, 0, 0, 0, 0}, // input 11
        {1, 0, 0, 0, 0, 0}, // input 12
    },
    { // astDorvik
        {1, 0, 1, 1, 1, 1}, // input 1
        {1, 0, 1, 1, 1, 1}, // input 2
        {1, 0, 1, 1, 1, 1}, // input 3
        {1, 0, 1, 1, 1, 1}, // input 4
        {1, 0, 1, 1, 1, 1}, // input 5
        {1, 0, 1, 1, 1, 1}, // input 6
        {1, 0, 1, 1, 1, 1}, // input 7
        {1, 0, 1, 1, 1, 1}, // input 8
        {1, 0, 0, 0, 0, 0}, // input 9
        {1, 0, 0, 0, 0, 0}, // input 10
        {1, 0, 0, 0, 0, 0}, // input 11
        {1, 0, 0, 0, 0, 0}, // input 12
    },
    { // astFennik
        {1, 0, 1, 1, 1, 1}, // input 1
        {1, 0, 1, 1, 1, 1}, // input 2
        {1, 0, 1, 1, 1, 1}, // input 3
        {1, 0, 1, 1, 1, 1}, // input 4
        {1, 0, 1, 1, 1, 1}, // input 5
        {1, 0, 1, 1, 1, 1}, // input 6
        {1, 0, 1, 1, 1, 1}, // input 7
        {1, 0, 1, 1, 1, 1}, // input 8
        {1, 0, 0, 0, 0, 0}, // input 9
        {1, 0, 0, 0, 0, 0}, // input 10
        {1, 0, 0, 0, 0, 0}, // input 11
        {1, 0, 0, 0, 0, 0}, // input 12
    },
    { // astTavrin
        {1, 0, 1, 1, 1, 1}, // input 1
        {1, 0, 1, 1, 1, 1}, // input 2
        {1, 0, 1, 1, 1, 1}, // input 3
        {1, 0, 1, 1, 1, 1}, // input 4
        {1, 0, 1, 1, 1, 1}, // input 5
        {1, 0, 1, 1, 1, 1}, // input 6
        {1, 0, 0, 0, 0, 0}, // input 7
        {1, 0, 0, 0, 0, 0}, // input 8
        {1, 0, 0, 0, 0, 0}, // input 9
        {1, 0, 0, 0, 0, 0}, // input 10
        {1, 0, 0, 0, 0, 0}, // input 11
        {1, 0, 0, 0, 0, 0}, // input 12
    },
    { // astHolbrant
        {1, 0, 1, 1, 1, 1}, // input 1
        {1, 0, 1, 1, 1, 1}, // input 2
        {1, 0, 1, 1, 1, 1}, // input 3
        {1, 0, 1, 1, 1, 1}, // input 4
        {1, 0, 1, 1, 1, 1}, // input 5
        {1, 0, 1, 1, 1, 1}, // input 6
        {1, 0, 0, 0, 0, 0}, // input 7
        {1, 0, 0, 0, 0, 0}, // input 8
        {1, 0, 0, 0, 0, 0}, // input 9
        {1, 0, 0, 0, 0, 0}, // input 10
        {1, 0, 0, 0, 0, 0}, // input 11
        {1, 0, 0, 0, 0, 0}, // input 12
    },
    { // astWendrel
        {1, 0, 1, 1, 1, 1}, // input 1
        {1, 0, 1, 1, 1, 1}, // input 2
        {1, 0, 1, 1, 1, 1}, // input 3
        {1, 0, 1, 1, 1, 1}, // input 4
        {1, 0, 1, 1, 1, 1}, // input 5
        {1, 0, 1, 1, 1, 1}, // input 6
        {1, 0, 1, 1, 1, 1}, // input 7
        {1, 0, 1, 1, 1, 1}, // input 8
        {1, 0, 0, 0, 0, 0}, // input 9
        {1, 0, 0, 0, 0, 0}, // input 10
        {1, 0, 0, 0, 0, 0}, // input 11
        {1, 0, 0, 0, 0, 0}, // input 12
    },
    { // astKaleon
        {1, 0, 1, 1, 1, 1}, // input 1
        {1, 0, 1, 1, 1, 1}, // input 2
        {1, 0, 1, 1, 1, 1}, // input 3
        {1, 0, 1, 1, 1, 1}, // input 4
        {1, 0, 1, 1, 1, 1}, // input 5
        {1, 0, 1, 1, 1, 1}, // input 6
        {1, 0, 0, 0, 0, 0}, // input 7
        {1, 0, 0, 0, 0, 0}, // input 8
        {1, 0, 0, 0, 0, 0}, // input 9
        {1, 0, 0, 0, 0, 0}, // input 10
        {1, 0, 0, 0, 0, 0}, // input 11
        {1, 0, 0, 0, 0, 0}, // input 12
    },
};

// EDID formats by family and format, formats in ordinal order.
constexpr bool EDIDFormatsOffered[VEKCount<TVEKScreenType>()][VEKCount<TVEKEDIDFormat>()] = {
    {1, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1}, // astRyn2
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // astLirat
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // astDorvik
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // astFennik
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // astTavrin
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // astHolbrant
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // astWendrel
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // astKaleon
};

// EDID rates by family, EDID format and rate.
constexpr bool EDIDRatesOffered[VEKCount<TVEKScreenType>()][VEKCount<TVEKEDIDFormat>()][VEKCount<TVEKEDIDRate>()] = {
    { // astRyn2
        {1, 1, 1, 1, 0}, // aefComputer_VGA
        {1, 1, 1, 1, 0}, // aefComputer_800x480
        {1, 1, 1, 1, 0}, // aefComputer_SVGA
        {1, 1, 1, 1, 0}, // aefComputer_WVGA
        {1, 1, 1, 1, 0}, // aefComputer_XGA
        {1, 1, 1, 1, 0}, // aefComputer_1152x864
        {1, 1, 1, 1, 0}, // aefComputer_800p
        {1, 1, 0, 0, 0}, // aefComputer_720p
        {1, 1, 1, 1, 0}, // aefComputer_WXGA
        {1, 1, 1, 1, 0}, // aefComputer_960p
        {1, 1, 1, 1, 0}, // aefComputer_SXGA
        {1, 1, 1, 1, 0}, // aefComputer_SWXGA
        {1, 1, 1, 1, 0}, // aefComputer_SWXGAPB
        {1, 1, 1, 1, 0}, // aefComputer_SWXGAP
        {1, 1, 1, 1, 0}, // aefComputer_DILA43
        {1, 1, 1, 1, 0}, // aefComputer_SXGAP
        {1, 1, 1, 1, 0}, // aefComputer_900p
        {1, 1, 1, 1, 0}, // aefComputer_1600x900
        {1, 1, 0, 0, 0}, // aefComputer_UXGA
        {1, 1, 0, 0, 0}, // aefComputer_WSXGAP
        {1, 1, 0, 0, 0}, // aefComputer_1080p
        {1, 1, 0, 0, 0}, // aefComputer_WUXGA
        {1, 1, 0, 0, 0}, // aefComputer_2K
        {1, 1, 1, 1, 0}, // aefCustom
    },
    { // astLirat
        {1, 1, 1, 1, 1}, // aefComputer_VGA
        {1, 1, 1, 1, 1}, // aefComputer_800x480
        {1, 1, 1, 1, 1}, // aefComputer_SVGA
        {1, 1, 1, 1, 1}, // aefComputer_WVGA
        {1, 1, 1, 1, 1}, // aefComputer_XGA
        {1, 1, 1, 1, 1}, // aefComputer_1152x864
        {1, 1, 1, 1, 1}, // aefComputer_800p
        {1, 1, 0, 0, 1}, // aefComputer_720p
        {1, 1, 1, 1, 1}, // aefComputer_WXGA
        {1, 1, 1, 1, 1}, // aefComputer_960p
        {1, 1, 1, 1, 1}, // aefComputer_SXGA
        {1, 1, 1, 1, 1}, // aefComputer_SWXGA
        {1, 1, 1, 1, 1}, // aefComputer_SWXGAPB
        {1, 1, 1, 1, 0}, // aefComputer_SWXGAP
        {1, 1, 1, 1, 0}, // aefComputer_DILA43
        {1, 1, 1, 1, 0}, // aefComputer_SXGAP
        {1, 1, 1, 1, 1}, // aefComputer_900p
        {1, 1, 1, 1, 1}, // aefComputer_1600x900
        {1, 1, 0, 0, 0}, // aefComputer_UXGA
        {1, 1, 0, 0, 0}, // aefComputer_WSXGAP
        {1, 1, 0, 0, 0}, // aefComputer_1080p
        {1, 1, 0, 0, 0}, // aefComputer_WUXGA
        {1, 1, 0, 0, 0}, // aefComputer_2K
        {1, 1, 1, 1, 1}, // aefCustom
    },
    { // astDorvik
        {1, 1, 1, 1, 1}, // aefComputer_VGA
        {1, 1, 1, 1, 1}, // aefComputer_800x480
        {1, 1, 1, 1, 1}, // aefComputer_SVGA
        {1, 1, 1, 1, 1}, // aefComputer_WVGA
        {1, 1, 1, 1, 1}, // aefComputer_XGA
        {1, 1, 1, 1, 1}, // aefComputer_1152x864
        {1, 1, 1, 1, 1}, // aefComputer_800p
        {1, 1, 0, 0, 1}, // aefComputer_720p
        {1, 1, 1, 1, 1}, // aefComputer_WXGA
        {1, 1, 1, 1, 1}, // aefComputer_960p
        {1, 1, 1, 1, 1}, // aefComputer_SXGA
        {1, 1, 1, 1, 1}, // aefComputer_SWXGA
        {1, 1, 1, 1, 1}, // aefComputer_SWXGAPB
        {1, 1, 1, 1, 0}, // aefComputer_SWXGAP
        {1, 1, 1, 1, 0}, // aefComputer_DILA43
        {1, 1, 1, 1, 0}, // aefComputer_SXGAP
        {1, 1, 1, 1, 1}, // aefComputer_900p
        {1, 1, 1, 1, 1}, // aefComputer_1600x900
        {1, 1, 0, 0, 0}, // aefComputer_UXGA
        {1, 1, 0, 0, 0}, // aefComputer_WSXGAP
        {1, 1, 0, 0, 0}, // aefComputer_1080p
        {1, 1, 0, 0, 0}, // aefComputer_WUXGA
        {1, 1, 0, 0, 0}, // aefComputer_2K
        {1, 1, 1, 1, 1}, // aefCustom
    },
    { // astFennik
        {1, 1, 1, 1, 1}, // aefComputer_VGA
        {1, 1, 1, 1, 1}, // aefComputer_800x480
        {1, 1, 1, 1, 1}, // aefComputer_SVGA
        {1, 1, 1, 1, 1}, // aefComputer_WVGA
        {1, 1, 1, 1, 1}, // aefComputer_XGA
        {1, 1, 1, 1, 1}, // aefComputer_1152x864
        {1, 1, 1, 1, 1}, // aefComputer_800p
        {1, 1, 0, 0, 1}, // aefComputer_720p
        {1, 1, 1, 1, 1}, // aefComputer_WXGA
        {1, 1, 1, 1, 1}, // aefComputer_960p
        {1, 1, 1, 1, 1}, // aefComputer_SXGA
        {1, 1, 1, 1, 1}, // aefComputer_SWXGA
        {1, 1, 1, 1, 1}, // aefComputer_SWXGAPB
        {1, 1, 1, 1, 0}, // aefComputer_SWXGAP
        {1, 1, 1, 1, 0}, // aefComputer_DILA43
        {1, 1, 1, 1, 0}, // aefComputer_SXGAP
        {1, 1, 1, 1, 1}, // aefComputer_900p
        {1, 1, 1, 1, 1}, // aefComputer_1600x900
        {1, 1, 0, 0, 0}, // aefComputer_UXGA
        {1, 1, 0, 0, 0}, // aefComputer_WSXGAP
        {1, 1, 0, 0, 0}, // aefComputer_1080p
        {1, 1, 0, 0, 0}, // aefComputer_WUXGA
        {1, 1, 0, 0, 0}, // aefComputer_2K
        {1, 1, 1, 1, 1}, // aefCustom
    },
    { // astTavrin
        {1, 1, 1, 1, 1}, // aefComputer_VGA
        {1, 1, 1, 1, 1}, // aefComputer_800x480
        {1, 1, 1, 1, 1}, // aefComputer_SVGA
        {1, 1, 1, 1, 1}, // aefComputer_WVGA
        {1, 1, 1, 1, 1}, // aefComputer_XGA
        {1, 1, 1, 1, 1}, // aefComputer_1152x864
        {1, 1, 1, 1, 1}, // aefComputer_800p
        {1, 1, 0, 0, 1}, // aefComputer_720p
        {1, 1, 1, 1, 1}, // aefComputer_WXGA
        {1, 1, 1, 1, 1}, // aefComputer_960p
        {1, 1, 1, 1, 1}, // aefComputer_SXGA
        {1, 1, 1, 1, 1}, // aefComputer_SWXGA
        {1, 1, 1, 1, 1}, // aefComputer_SWXGAPB
        {1, 1, 1, 1, 0}, // aefComputer_SWXGAP
        {1, 1, 1, 1, 0}, // aefComputer_DILA43
        {1, 1, 1, 1, 0}, // aefComputer_SXGAP
        {1, 1, 1, 1, 1}, // aefComputer_900p
        {1, 1, 1, 1, 1}, // aefComputer_1600x900
        {1, 1, 0, 0, 0}, // aefComputer_UXGA
        {1, 1, 0, 0, 0}, // aefComputer_WSXGAP
        {1, 1, 0, 0, 0}, // aefComputer_1080p
        {1, 1, 0, 0, 0}, // aefComputer_WUXGA
        {1, 1, 0, 0, 0}, // aefComputer_2K
        {1, 1, 1, 1, 1}, // aefCustom
    },
    { // astHolbrant
        {1, 1, 1, 1, 1}, // aefComputer_VGA
        {1, 1, 1, 1, 1}, // aefComputer_800x480
        {1, 1, 1, 1, 1}, // aefComputer_SVGA
        {1, 1, 1, 1, 1}, // aefComputer_WVGA
        {1, 1, 1, 1, 1}, // aefComputer_XGA
        {1, 1, 1, 1, 1}, // aefComputer_1152x864
        {1, 1, 1, 1, 1}, // aefComputer_800p
        {1, 1, 0, 0, 1}, // aefComputer_720p
        {1, 1, 1, 1, 1}, // aefComputer_WXGA
        {1, 1, 1, 1, 1}, // aefComputer_960p
        {1, 1, 1, 1, 1}, // aefComputer_SXGA
        {1, 1, 1, 1, 1}, // aefComputer_SWXGA
        {1, 1, 1, 1, 1}, // aefComputer_SWXGAPB
        {1, 1, 1, 1, 0}, // aefComputer_SWXGAP
        {1, 1, 1, 1, 0}, // aefComputer_DILA43
        {1, 1, 1, 1, 0}, // aefComputer_SXGAP
        {1, 1, 1, 1, 1}, // aefComputer_900p
        {1, 1, 1, 1, 1}, // aefComputer_1600x900
        {1, 1, 0, 0, 0}, // aefComputer_UXGA
        {1, 1, 0, 0, 0}, // aefComputer_WSXGAP
        {1, 1, 0, 0, 0}, // aefComputer_1080p
        {1, 1, 0, 0, 0}, // aefComputer_WUXGA
        {1, 1, 0, 0, 0}, // aefComputer_2K
        {1, 1, 1, 1, 1}, // aefCustom
    },
    { // astWendrel
        {1, 1, 1, 1, 1}, // aefComputer_VGA
        {1, 1, 1, 1, 1}, // aefComputer_800x480
        {1, 1, 1, 1, 1}, // aefComputer_SVGA
        {1, 1, 1, 1, 1}, // aefComputer_WVGA
        {1, 1, 1, 1, 1}, // aefComputer_XGA
        {1, 1, 1, 1, 1}, // aefComputer_1152x864
        {1, 1, 1, 1, 1}, // aefComputer_800p
        {1, 1, 0, 0, 1}, // aefComputer_720p
        {1, 1, 1, 1, 1}, // aefComputer_WXGA
        {1, 1, 1, 1, 1}, // aefComputer_960p
        {1, 1, 1, 1, 1}, // aefComputer_SXGA
        {1, 1, 1, 1, 1}, // aefComputer_SWXGA
        {1, 1, 1, 1, 1}, // aefComputer_SWXGAPB
        {1, 1, 1, 1, 0}, // aefComputer_SWXGAP
        {1, 1, 1, 1, 0}, // aefComputer_DILA43
        {1, 1, 1, 1, 0}, // aefComputer_SXGAP
        {1, 1, 1, 1, 1}, // aefComputer_900p
        {1, 1, 1, 1, 1}, // aefComputer_1600x900
        {1, 1, 0, 0, 0}, // aefComputer_UXGA
        {1, 1, 0, 0, 0}, // aefComputer_WSXGAP
        {1, 1, 0, 0, 0}, // aefComputer_1080p
        {1, 1, 0, 0, 0}, // aefComputer_WUXGA
        {1, 1, 0, 0, 0}, // aefComputer_2K
        {1, 1, 1, 1, 1}, // aefCustom
    },
    { // astKaleon
        {1, 1, 1, 1, 1}, // aefComputer_VGA
        {1, 1, 1, 1, 1}, // aefComputer_800x480
        {1, 1, 1, 1, 1}, // aefComputer_SVGA
        {1, 1, 1, 1, 1}, // aefComputer_WVGA
        {1, 1, 1, 1, 1}, // aefComputer_XGA
        {1, 1, 1, 1, 1}, // aefComputer_1152x864
        {1, 1, 1, 1, 1}, // aefComputer_800p
        {1, 1, 0, 0, 1}, // aefComputer_720p
        {1, 1, 1, 1, 1}, // aefComputer_WXGA
        {1, 1, 1, 1, 1}, // aefComputer_960p
        {1, 1, 1, 1, 1}, // aefComputer_SXGA
        {1, 1, 1, 1, 1}, // aefComputer_SWXGA
        {1, 1, 1, 1, 1}, // aefComputer_SWXGAPB
        {1, 1, 1, 1, 0}, // aefComputer_SWXGAP
        {1, 1, 1, 1, 0}, // aefComputer_DILA43
        {1, 1, 1, 1, 0}, // aefComputer_SXGAP
        {1, 1, 1, 1, 1}, // aefComputer_900p
        {1, 1, 1, 1, 1}, // aefComputer_1600x900
        {1, 1, 0, 0, 0}, // aefComputer_UXGA
        {1, 1, 0, 0, 0}, // aefComputer_WSXGAP
        {1, 1, 0, 0, 0}, // aefComputer_1080p
        {1, 1, 0, 0, 0}, // aefComputer_WUXGA
        {1, 1, 0, 0, 0}, // aefComputer_2K
        {1, 1, 1, 1, 1}, // aefCustom
    },
};

// Output formats by family, output (main, preview, recording) and format, formats in ordinal order.
constexpr bool OutputFormatsOffered[VEKCount<TVEKScreenType>()][VEKCount<TVEKOutput>()][VEKCount<TVEKOutputFormat>()] = {
    { // astRyn2
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoMain
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoPreview
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoRecording
    },
    { // astLirat
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoMain
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoPreview
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // aoRecording
    },
    { // astDorvik
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoMain
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoPreview
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // aoRecording
    },
    { // astFennik
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoMain
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoPreview
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // aoRecording
    },
    { // astTavrin
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoMain
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoPreview
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // aoRecording
    },
    { // astHolbrant
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoMain
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoPreview
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // aoRecording
    },
    { // astWendrel
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoMain
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoPreview
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // aoRecording
    },
    { // astKaleon
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoMain
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, // aoPreview
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // aoRecording
    },
};

// Output rates by output format and rate; never aorCustom.
constexpr bool OutputRatesOffered[VEKCount<TVEKOutputFormat>()][VEKCount<TVEKOutputRate>()] = {
    {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, // aofSDTV_PAL
    {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, // aofSDTV_NTSC
    {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}, // aofEDTV_480p
    {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}, // aofEDTV_576p
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0}, // aofHDTV_720p
    {0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0}, // aofHDTV_1035i
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0}, // aofHDTV_1080i
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}, // aofHDTV_1080p
    {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0}, // aofHDTV_1080sF
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1}, // aofComputer_VGA
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1}, // aofComputer_SVGA
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1}, // aofComputer_WVGA
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1}, // aofComputer_XGA
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1}, // aofComputer_720p
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}, // aofComputer_720p_HDTV
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1}, // aofComputer_WXGA
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1}, // aofComputer_WXGA2
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1}, // aofComputer_SXGA
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1}, // aofComputer_SWXGA
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1}, // aofComputer_SWXGAPB
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1}, // aofComputer_SWXGAP
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1}, // aofComputer_SXGAP
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1}, // aofComputer_900p
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}, // aofComputer_UXGA
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}, // aofComputer_WSXGAP
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}, // aofComputer_1080p
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}, // aofComputer_1080p_SHARP
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}, // aofComputer_1080p_SHARP2
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}, // aofComputer_1080p_HDTV
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}, // aofComputer_WUXGA
    {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0}, // aofComputer_2K
};

// Analog output signal types by family, output format and type.
constexpr bool OutputSignalTypesAnalogOffered[VEKCount<TVEKScreenType>()][VEKCount<TVEKOutputFormat>()][VEKCount<TVEKOutputSignalTypeAnalog>()] = {
    { // astRyn2
        {0, 0, 0, 1}, // aofSDTV_PAL
        {0, 0, 0, 1}, // aofSDTV_NTSC
        {0, 0, 0, 1}, // aofEDTV_480p
        {0, 0, 0, 1}, // aofEDTV_576p
        {0, 0, 0, 1}, // aofHDTV_720p
        {0, 0, 0, 1}, // aofHDTV_1035i
        {0, 0, 0, 1}, // aofHDTV_1080i
        {0, 0, 0, 1}, // aofHDTV_1080p
        {0, 0, 0, 1}, // aofHDTV_1080sF
        {1, 1, 1, 0}, // aofComputer_VGA
        {1, 1, 1, 0}, // aofComputer_SVGA
        {1, 1, 1, 0}, // aofComputer_WVGA
        {1, 1, 1, 0}, // aofComputer_XGA
        {1, 1, 1, 0}, // aofComputer_720p
        {1, 1, 1, 0}, // aofComputer_720p_HDTV
        {1, 1, 1, 0}, // aofComputer_WXGA
        {1, 1, 1, 0}, // aofComputer_WXGA2
        {1, 1, 1, 0}, // aofComputer_SXGA
        {1, 1, 1, 0}, // aofComputer_SWXGA
        {1, 1, 1, 0}, // aofComputer_SWXGAPB
        {1, 1, 1, 0}, // aofComputer_SWXGAP
        {1, 1, 1, 0}, // aofComputer_SXGAP
        {1, 1, 1, 0}, // aofComputer_900p
        {1, 1, 1, 0}, // aofComputer_UXGA
        {1, 1, 1, 0}, // aofComputer_WSXGAP
        {1, 1, 1, 0}, // aofComputer_1080p
        {1, 1, 1, 0}, // aofComputer_1080p_SHARP
        {1, 1, 1, 0}, // aofComputer_1080p_SHARP2
        {1, 1, 1, 0}, // aofComputer_1080p_HDTV
        {1, 1, 1, 0}, // aofComputer_WUXGA
        {1, 1, 1, 0}, // aofComputer_2K
    },
    { // astLirat
        {1, 1, 1, 1}, // aofSDTV_PAL
        {1, 1, 1, 1}, // aofSDTV_NTSC
        {1, 1, 1, 1}, // aofEDTV_480p
        {1, 1, 1, 1}, // aofEDTV_576p
        {0, 1, 0, 1}, // aofHDTV_720p
        {0, 1, 0, 1}, // aofHDTV_1035i
        {0, 1, 0, 1}, // aofHDTV_1080i
        {0, 1, 0, 1}, // aofHDTV_1080p
        {0, 1, 0, 1}, // aofHDTV_1080sF
        {1, 1, 1, 1}, // aofComputer_VGA
        {1, 1, 1, 1}, // aofComputer_SVGA
        {1, 1, 1, 1}, // aofComputer_WVGA
        {1, 1, 1, 1}, // aofComputer_XGA
        {1, 1, 1, 1}, // aofComputer_720p
        {1, 1, 1, 1}, // aofComputer_720p_HDTV
        {1, 1, 1, 1}, // aofComputer_WXGA
        {1, 1, 1, 1}, // aofComputer_WXGA2
        {1, 1, 1, 1}, // aofComputer_SXGA
        {1, 1, 1, 1}, // aofComputer_SWXGA
        {1, 1, 1, 1}, // aofComputer_SWXGAPB
        {1, 1, 1, 1}, // aofComputer_SWXGAP
        {1, 1, 1, 1}, // aofComputer_SXGAP
        {1, 1, 1, 1}, // aofComputer_900p
        {1, 1, 1, 1}, // aofComputer_UXGA
        {1, 1, 1, 1}, // aofComputer_WSXGAP
        {1, 1, 1, 1}, // aofComputer_1080p
        {1, 1, 1, 1}, // aofComputer_1080p_SHARP
        {1, 1, 1, 1}, // aofComputer_1080p_SHARP2
        {1, 1, 1, 1}, // aofComputer_1080p_HDTV
        {1, 1, 1, 1}, // aofComputer_WUXGA
        {1, 1, 1, 1}, // aofComputer_2K
    },
    { // astDorvik
        {1, 1, 1, 1}, // aofSDTV_PAL
        {1, 1, 1, 1}, // aofSDTV_NTSC
        {1, 1, 1, 1}, // aofEDTV_480p
        {1, 1, 1, 1}, // aofEDTV_576p
        {0, 1, 0, 1}, // aofHDTV_720p
        {0, 1, 0, 1}, // aofHDTV_1035i
        {0, 1, 0, 1}, // aofHDTV_1080i
        {0, 1, 0, 1}, // aofHDTV_1080p
        {0, 1, 0, 1}, // aofHDTV_1080sF
        {1, 1, 1, 1}, // aofComputer_VGA
        {1, 1, 1, 1}, // aofComputer_SVGA
        {1, 1, 1, 1}, // aofComputer_WVGA
        {1, 1, 1, 1}, // aofComputer_XGA
        {1, 1, 1, 1}, // aofComputer_720p
        {1, 1, 1, 1}, // aofComputer_720p_HDTV
        {1, 1, 1, 1}, // aofComputer_WXGA
        {1, 1, 1, 1}, // aofComputer_WXGA2
        {1, 1, 1, 1}, // aofComputer_SXGA
        {1, 1, 1, 1}, // aofComputer_SWXGA
        {1, 1, 1, 1}, // aofComputer_SWXGAPB
        {1, 1, 1, 1}, // aofComputer_SWXGAP
        {1, 1, 1, 1}, // aofComputer_SXGAP
        {1, 1, 1, 1}, // aofComputer_900p
        {1, 1, 1, 1}, // aofComputer_UXGA
        {1, 1, 1, 1}, // aofComputer_WSXGAP
        {1, 1, 1, 1}, // aofComputer_1080p
        {1, 1, 1, 1}, // aofComputer_1080p_SHARP
        {1, 1, 1, 1}, // aofComputer_1080p_SHARP2
        {1, 1, 1, 1}, // aofComputer_1080p_HDTV
        {1, 1, 1, 1}, // aofComputer_WUXGA
        {1, 1, 1, 1}, // aofComputer_2K
    },
    { // astFennik
        {1, 1, 1, 1}, // aofSDTV_PAL
        {1, 1, 1, 1}, // aofSDTV_NTSC
        {1, 1, 1, 1}, // aofEDTV_480p
        {1, 1, 1, 1}, // aofEDTV_576p
        {0, 1, 0, 1}, // aofHDTV_720p
        {0, 1, 0, 1}, // aofHDTV_1035i
        {0, 1, 0, 1}, // aofHDTV_1080i
        {0, 1, 0, 1}, // aofHDTV_1080p
        {0, 1, 0, 1}, // aofHDTV_1080sF
        {1, 1, 1, 1}, // aofComputer_VGA
        {1, 1, 1, 1}, // aofComputer_SVGA
        {1, 1, 1, 1}, // aofComputer_WVGA
        {1, 1, 1, 1}, // aofComputer_XGA
        {1, 1, 1, 1}, // aofComputer_720p
        {1, 1, 1, 1}, // aofComputer_720p_HDTV
        {1, 1, 1, 1}, // aofComputer_WXGA
        {1, 1, 1, 1}, // aofComputer_WXGA2
        {1, 1, 1, 1}, // aofComputer_SXGA
        {1, 1, 1, 1}, // aofComputer_SWXGA
        {1, 1, 1, 1}, // aofComputer_SWXGAPB
        {1, 1, 1, 1}, // aofComputer_SWXGAP
        {1, 1, 1, 1}, // aofComputer_SXGAP
        {1, 1, 1, 1}, // aofComputer_900p
        {1, 1, 1, 1}, // aofComputer_UXGA
        {1, 1, 1, 1}, // aofComputer_WSXGAP
        {1, 1, 1, 1}, // aofComputer_1080p
        {1, 1, 1, 1}, // aofComputer_1080p_SHARP
        {1, 1, 1, 1}, // aofComputer_1080p_SHARP2
        {1, 1, 1, 1}, // aofComputer_1080p_HDTV
        {1, 1, 1, 1}, // aofComputer_WUXGA
        {1, 1, 1, 1}, // aofComputer_2K
    },
    { // astTavrin
        {1, 1, 1, 1}, // aofSDTV_PAL
        {1, 1, 1, 1}, // aofSDTV_NTSC
        {1, 1, 1, 1}, // aofEDTV_480p
        {1, 1, 1, 1}, // aofEDTV_576p
        {0, 1, 0, 1}, // aofHDTV_720p
        {0, 1, 0, 1}, // aofHDTV_1035i
        {0, 1, 0, 1}, // aofHDTV_1080i
        {0, 1, 0, 1}, // aofHDTV_1080p
        {0, 1, 0, 1}, // aofHDTV_1080sF
        {1, 1, 1, 1}, // aofComputer_VGA
        {1, 1, 1, 1}, // aofComputer_SVGA
        {1, 1, 1, 1}, // aofComputer_WVGA
        {1, 1, 1, 1}, // aofComputer_XGA
        {1, 1, 1, 1}, // aofComputer_720p
        {1, 1, 1, 1}, // aofComputer_720p_HDTV
        {1, 1, 1, 1}, // aofComputer_WXGA
        {1, 1, 1, 1}, // aofComputer_WXGA2
        {1, 1, 1, 1}, // aofComputer_SXGA
        {1, 1, 1, 1}, // aofComputer_SWXGA
        {1, 1, 1, 1}, // aofComputer_SWXGAPB
        {1, 1, 1, 1}, // aofComputer_SWXGAP
        {1, 1, 1, 1}, // aofComputer_SXGAP
        {1, 1, 1, 1}, // aofComputer_900p
        {1, 1, 1, 1}, // aofComputer_UXGA
        {1, 1, 1, 1}, // aofComputer_WSXGAP
        {1, 1, 1, 1}, // aofComputer_1080p
        {1, 1, 1, 1}, // aofComputer_1080p_SHARP
        {1, 1, 1, 1}, // aofComputer_1080p_SHARP2
        {1, 1, 1, 1}, // aofComputer_1080p_HDTV
        {1, 1, 1, 1}, // aofComputer_WUXGA
        {1, 1, 1, 1}, // aofComputer_2K
    },
    { // astHolbrant
        {1, 1, 1, 1}, // aofSDTV_PAL
        {1, 1, 1, 1}, // aofSDTV_NTSC
        {1, 1, 1, 1}, // aofEDTV_480p
        {1, 1, 1, 1}, // aofEDTV_576p
        {0, 1, 0, 1}, // aofHDTV_720p
        {0, 1, 0, 1}, // aofHDTV_1035i
        {0, 1, 0, 1}, // aofHDTV_1080i
        {0, 1, 0, 1}, // aofHDTV_1080p
        {0, 1, 0, 1}, // aofHDTV_1080sF
        {1, 1, 1, 1}, // aofComputer_VGA
        {1, 1, 1, 1}, // aofComputer_SVGA
        {1, 1, 1, 1}, // aofComputer_WVGA
        {1, 1, 1, 1}, // aofComputer_XGA
        {1, 1, 1, 1}, // aofComputer_720p
        {1, 1, 1, 1}, // aofComputer_720p_HDTV
        {1, 1, 1, 1}, // aofComputer_WXGA
        {1, 1, 1, 1}, // aofComputer_WXGA2
        {1, 1, 1, 1}, // aofComputer_SXGA
        {1, 1, 1, 1}, // aofComputer_SWXGA
        {1, 1, 1, 1}, // aofComputer_SWXGAPB
        {1, 1, 1, 1}, // aofComputer_SWXGAP
        {1, 1, 1, 1}, // aofComputer_SXGAP
        {1, 1, 1, 1}, // aofComputer_900p
        {1, 1, 1, 1}, // aofComputer_UXGA
        {1, 1, 1, 1}, // aofComputer_WSXGAP
        {1, 1, 1, 1}, // aofComputer_1080p
        {1, 1, 1, 1}, // aofComputer_1080p_SHARP
        {1, 1, 1, 1}, // aofComputer_1080p_SHARP2
        {1, 1, 1, 1}, // aofComputer_1080p_HDTV
        {1, 1, 1, 1}, // aofComputer_WUXGA
        {1, 1, 1, 1}, // aofComputer_2K
    },
    { // astWendrel
        {1, 1, 1, 1}, // aofSDTV_PAL
        {1, 1, 1, 1}, // aofSDTV_NTSC
        {1, 1, 1, 1}, // aofEDTV_480p
        {1, 1, 1, 1}, // aofEDTV_576p
        {0, 1, 0, 1}, // aofHDTV_720p
        {0, 1, 0, 1}, // aofHDTV_1035i
        {0, 1, 0, 1}, // aofHDTV_1080i
        {0, 1, 0, 1}, // aofHDTV_1080p
        {0, 1, 0, 1}, // aofHDTV_1080sF
        {1, 1, 1, 1}, // aofComputer_VGA
        {1, 1, 1, 1}, // aofComputer_SVGA
        {1, 1, 1, 1}, // aofComputer_WVGA
        {1, 1, 1, 1}, // aofComputer_XGA
        {1, 1, 1, 1}, // aofComputer_720p
        {1, 1, 1, 1}, // aofComputer_720p_HDTV
        {1, 1, 1, 1}, // aofComputer_WXGA
        {1, 1, 1, 1}, // aofComputer_WXGA2
        {1, 1, 1, 1}, // aofComputer_SXGA
        {1, 1, 1, 1}, // aofComputer_SWXGA
        {1, 1, 1, 1}, // aofComputer_SWXGAPB
        {1, 1, 1, 1}, // aofComputer_SWXGAP
        {1, 1, 1, 1}, // aofComputer_SXGAP
        {1, 1, 1, 1}, // aofComputer_900p
        {1, 1, 1, 1}, // aofComputer_UXGA
        {1, 1, 1, 1}, // aofComputer_WSXGAP
        {1, 1, 1, 1}, // aofComputer_1080p
        {1, 1, 1, 1}, // aofComputer_1080p_SHARP
        {1, 1, 1, 1}, // aofComputer_1080p_SHARP2
        {1, 1, 1, 1}, // aofComputer_1080p_HDTV
        {1, 1, 1, 1}, // aofComputer_WUXGA
        {1, 1, 1, 1}, // aofComputer_2K
    },
    { // astKaleon
        {1, 1, 1, 1}, // aofSDTV_PAL
        {1, 1, 1, 1}, // aofSDTV_NTSC
        {1, 1, 1, 1}, // aofEDTV_480p
        {1, 1, 1, 1}, // aofEDTV_576p
        {0, 1, 0, 1}, // aofHDTV_720p
        {0, 1, 0, 1}, // aofHDTV_1035i
        {0, 1, 0, 1}, // aofHDTV_1080i
        {0, 1, 0, 1}, // aofHDTV_1080p
        {0, 1, 0, 1}, // aofHDTV_1080sF
        {1, 1, 1, 1}, // aofComputer_VGA
        {1, 1, 1, 1}, // aofComputer_SVGA
        {1, 1, 1, 1}, // aofComputer_WVGA
        {1, 1, 1, 1}, // aofComputer_XGA
        {1, 1, 1, 1}, // aofComputer_720p
        {1, 1, 1, 1}, // aofComputer_720p_HDTV
        {1, 1, 1, 1}, // aofComputer_WXGA
        {1, 1, 1, 1}, // aofComputer_WXGA2
        {1, 1, 1, 1}, // aofComputer_SXGA
        {1, 1, 1, 1}, // aofComputer_SWXGA
        {1, 1, 1, 1}, // aofComputer_SWXGAPB
        {1, 1, 1, 1}, // aofComputer_SWXGAP
        {1, 1, 1, 1}, // aofComputer_SXGAP
        {1, 1, 1, 1}, // aofComputer_900p
        {1, 1, 1, 1}, // aofComputer_UXGA
        {1, 1, 1, 1}, // aofComputer_WSXGAP
        {1, 1, 1, 1}, // aofComputer_1080p
        {1, 1, 1, 1}, // aofComputer_1080p_SHARP
        {1, 1, 1, 1}, // aofComputer_1080p_SHARP2
        {1, 1, 1, 1}, // aofComputer_1080p_HDTV
        {1, 1, 1, 1}, // aofComputer_WUXGA
        {1, 1, 1, 1}, // aofComputer_2K
    },
};

// Digital output signal types by family, output format and type.
constexpr bool OutputSignalTypesDigitalOffered[VEKCount<TVEKScreenType>()][VEKCount<TVEKOutputFormat>()][VEKCount<TVEKOutputSignalTypeDigital>()] = {
    { // astRyn2
        {0, 1, 1}, // aofSDTV_PAL
        {0, 1, 1}, // aofSDTV_NTSC
        {0, 1, 1}, // aofEDTV_480p
        {0, 1, 1}, // aofEDTV_576p
        {0, 1, 1}, // aofHDTV_720p
        {0, 1, 1}, // aofHDTV_1035i
        {0, 1, 1}, // aofHDTV_1080i
        {0, 1, 1}, // aofHDTV_1080p
        {0, 1, 1}, // aofHDTV_1080sF
        {1, 0, 0}, // aofComputer_VGA
        {1, 0, 0}, // aofComputer_SVGA
        {1, 0, 0}, // aofComputer_WVGA
        {1, 0, 0}, // aofComputer_XGA
        {1, 0, 0}, // aofComputer_720p
        {1, 0, 0}, // aofComputer_720p_HDTV
        {1, 0, 0}, // aofComputer_WXGA
        {1, 0, 0}, // aofComputer_WXGA2
        {1, 0, 0}, // aofComputer_SXGA
        {1, 0, 0}, // aofComputer_SWXGA
        {1, 0, 0}, // aofComputer_SWXGAPB
        {1, 0, 0}, // aofComputer_SWXGAP
        {1, 0, 0}, // aofComputer_SXGAP
        {1, 0, 0}, // aofComputer_900p
        {1, 0, 0}, // aofComputer_UXGA
        {1, 0, 0}, // aofComputer_WSXGAP
        {1, 0, 0}, // aofComputer_1080p
        {1, 0, 0}, // aofComputer_1080p_SHARP
        {1, 0, 0}, // aofComputer_1080p_SHARP2
        {1, 0, 0}, // aofComputer_1080p_HDTV
        {1, 0, 0}, // aofComputer_WUXGA
        {1, 0, 0}, // aofComputer_2K
    },
    { // astLirat
        {1, 1, 1}, // aofSDTV_PAL
        {1, 1, 1}, // aofSDTV_NTSC
        {1, 1, 1}, // aofEDTV_480p
        {1, 1, 1}, // aofEDTV_576p
        {1, 1, 1}, // aofHDTV_720p
        {1, 1, 1}, // aofHDTV_1035i
        {1, 1, 1}, // aofHDTV_1080i
        {1, 1, 1}, // aofHDTV_1080p
        {1, 1, 1}, // aofHDTV_1080sF
        {1, 1, 1}, // aofComputer_VGA
        {1, 1, 1}, // aofComputer_SVGA
        {1, 1, 1}, // aofComputer_WVGA
        {1, 1, 1}, // aofComputer_XGA
        {1, 1, 1}, // aofComputer_720p
        {1, 1, 1}, // aofComputer_720p_HDTV
        {1, 1, 1}, // aofComputer_WXGA
        {1, 1, 1}, // aofComputer_WXGA2
        {1, 1, 1}, // aofComputer_SXGA
        {1, 1, 1}, // aofComputer_SWXGA
        {1, 1, 1}, // aofComputer_SWXGAPB
        {1, 1, 1}, // aofComputer_SWXGAP
        {1, 1, 1}, // aofComputer_SXGAP
        {1, 1, 1}, // aofComputer_900p
        {1, 1, 1}, // aofComputer_UXGA
        {1, 1, 1}, // aofComputer_WSXGAP
        {1, 1, 1}, // aofComputer_1080p
        {1, 1, 1}, // aofComputer_1080p_SHARP
        {1, 1, 1}, // aofComputer_1080p_SHARP2
        {1, 1, 1}, // aofComputer_1080p_HDTV
        {1, 1, 1}, // aofComputer_WUXGA
        {1, 1, 1}, // aofComputer_2K
    },
    { // astDorvik
        {1, 1, 1}, // aofSDTV_PAL
        {1, 1, 1}, // aofSDTV_NTSC
        {1, 1, 1}, // aofEDTV_480p
        {1, 1, 1}, // aofEDTV_576p
        {1, 1, 1}, // aofHDTV_720p
        {1, 1, 1}, // aofHDTV_1035i
        {1, 1, 1}, // aofHDTV_1080i
        {1, 1, 1}, // aofHDTV_1080p
        {1, 1, 1}, // aofHDTV_1080sF
        {1, 1, 1}, // aofComputer_VGA
        {1, 1, 1}, // aofComputer_SVGA
        {1, 1, 1}, // aofComputer_WVGA
        {1, 1, 1}, // aofComputer_XGA
        {1, 1, 1}, // aofComputer_720p
        {1, 1, 1}, // aofComputer_720p_HDTV
        {1, 1, 1}, // aofComputer_WXGA
        {1, 1, 1}, // aofComputer_WXGA2
        {1, 1, 1}, // aofComputer_SXGA
        {1, 1, 1}, // aofComputer_SWXGA
        {1, 1, 1}, // aofComputer_SWXGAPB
        {1, 1, 1}, // aofComputer_SWXGAP
        {1, 1, 1}, // aofComputer_SXGAP
        {1, 1, 1}, // aofComputer_900p
        {1, 1, 1}, // aofComputer_UXGA
        {1, 1, 1}, // aofComputer_WSXGAP
        {1, 1, 1}, // aofComputer_1080p
        {1, 1, 1}, // aofComputer_1080p_SHARP
        {1, 1, 1}, // aofComputer_1080p_SHARP2
        {1, 1, 1}, // aofComputer_1080p_HDTV
        {1, 1, 1}, // aofComputer_WUXGA
        {1, 1, 1}, // aofComputer_2K
    },
    { // astFennik
        {1, 1, 1}, // aofSDTV_PAL
        {1, 1, 1}, // aofSDTV_NTSC
        {1, 1, 1}, // aofEDTV_480p
        {1, 1, 1}, // aofEDTV_576p
        {1, 1, 1}, // aofHDTV_720p
        {1, 1, 1}, // aofHDTV_1035i
        {1, 1, 1}, // aofHDTV_1080i
        {1, 1, 1}, // aofHDTV_1080p
        {1, 1, 1}, // aofHDTV_1080sF
        {1, 1, 1}, // aofComputer_VGA
        {1, 1, 1}, // aofComputer_SVGA
        {1, 1, 1}, // aofComputer_WVGA
        {1, 1, 1}, // aofComputer_XGA
        {1, 1, 1}, // aofComputer_720p
        {1, 1, 1}, // aofComputer_720p_HDTV
        {1, 1, 1}, // aofComputer_WXGA
        {1, 1, 1}, // aofComputer_WXGA2
        {1, 1, 1}, // aofComputer_SXGA
        {1, 1, 1}, // aofComputer_SWXGA
        {1, 1, 1}, // aofComputer_SWXGAPB
        {1, 1, 1}, // aofComputer_SWXGAP
        {1, 1, 1}, // aofComputer_SXGAP
        {1, 1, 1}, // aofComputer_900p
        {1, 1, 1}, // aofComputer_UXGA
        {1, 1, 1}, // aofComputer_WSXGAP
        {1, 1, 1}, // aofComputer_1080p
        {1, 1, 1}, // aofComputer_1080p_SHARP
        {1, 1, 1}, // aofComputer_1080p_SHARP2
        {1, 1, 1}, // aofComputer_1080p_HDTV
        {1, 1, 1}, // aofComputer_WUXGA
        {1, 1, 1}, // aofComputer_2K
    },
    { // astTavrin
        {1, 1, 1}, // aofSDTV_PAL
        {1, 1, 1}, // aofSDTV_NTSC
        {1, 1, 1}, // aofEDTV_480p
        {1, 1, 1}, // aofEDTV_576p
        {1, 1, 1}, // aofHDTV_720p
        {1, 1, 1}, // aofHDTV_1035i
        {1, 1, 1}, // aofHDTV_1080i
        {1, 1, 1}, // aofHDTV_1080p
        {1, 1, 1}, // aofHDTV_1080sF
        {1, 1, 1}, // aofComputer_VGA
        {1, 1, 1}, // aofComputer_SVGA
        {1, 1, 1}, // aofComputer_WVGA
        {1, 1, 1}, // aofComputer_XGA
        {1, 1, 1}, // aofComputer_720p
        {1, 1, 1}, // aofComputer_720p_HDTV
        {1, 1, 1}, // aofComputer_WXGA
        {1, 1, 1}, // aofComputer_WXGA2
        {1, 1, 1}, // aofComputer_SXGA
        {1, 1, 1}, // aofComputer_SWXGA
        {1, 1, 1}, // aofComputer_SWXGAPB
        {1, 1, 1}, // aofComputer_SWXGAP
        {1, 1, 1}, // aofComputer_SXGAP
        {1, 1, 1}, // aofComputer_900p
        {1, 1, 1}, // aofComputer_UXGA
        {1, 1, 1}, // aofComputer_WSXGAP
        {1, 1, 1}, // aofComputer_1080p
        {1, 1, 1}, // aofComputer_1080p_SHARP
        {1, 1, 1}, // aofComputer_1080p_SHARP2
        {1, 1, 1}, // aofComputer_1080p_HDTV
        {1, 1, 1}, // aofComputer_WUXGA
        {1, 1, 1}, // aofComputer_2K
    },
    { // astHolbrant
        {1, 1, 1}, // aofSDTV_PAL
        {1, 1, 1}, // aofSDTV_NTSC
        {1, 1, 1}, // aofEDTV_480p
        {1, 1, 1}, // aofEDTV_576p
        {1, 1, 1}, // aofHDTV_720p
        {1, 1, 1}, // aofHDTV_1035i
        {1, 1, 1}, // aofHDTV_1080i
        {1, 1, 1}, // aofHDTV_1080p
        {1, 1, 1}, // aofHDTV_1080sF
        {1, 1, 1}, // aofComputer_VGA
        {1, 1, 1}, // aofComputer_SVGA
        {1, 1, 1}, // aofComputer_WVGA
        {1, 1, 1}, // aofComputer_XGA
        {1, 1, 1}, // aofComputer_720p
        {1, 1, 1}, // aofComputer_720p_HDTV
        {1, 1, 1}, // aofComputer_WXGA
        {1, 1, 1}, // aofComputer_WXGA2
        {1, 1, 1}, // aofComputer_SXGA
        {1, 1, 1}, // aofComputer_SWXGA
        {1, 1, 1}, // aofComputer_SWXGAPB
        {1, 1, 1}, // aofComputer_SWXGAP
        {1, 1, 1}, // aofComputer_SXGAP
        {1, 1, 1}, // aofComputer_900p
        {1, 1, 1}, // aofComputer_UXGA
        {1, 1, 1}, // aofComputer_WSXGAP
        {1, 1, 1}, // aofComputer_1080p
        {1, 1, 1}, // aofComputer_1080p_SHARP
        {1, 1, 1}, // aofComputer_1080p_SHARP2
        {1, 1, 1}, // aofComputer_1080p_HDTV
        {1, 1, 1}, // aofComputer_WUXGA
        {1, 1, 1}, // aofComputer_2K
    },
    { // astWendrel
        {1, 1, 1}, // aofSDTV_PAL
        {1, 1, 1}, // aofSDTV_NTSC
        {1, 1, 1}, // aofEDTV_480p
        {1, 1, 1}, // aofEDTV_576p
        {1, 1, 1}, // aofHDTV_720p
        {1, 1, 1}, // aofHDTV_1035i
        {1, 1, 1}, // aofHDTV_1080i
        {1, 1, 1}, // aofHDTV_1080p
        {1, 1, 1}, // aofHDTV_1080sF
        {1, 1, 1}, // aofComputer_VGA
        {1, 1, 1}, // aofComputer_SVGA
        {1, 1, 1}, // aofComputer_WVGA
        {1, 1, 1}, // aofComputer_XGA
        {1, 1, 1}, // aofComputer_720p
        {1, 1, 1}, // aofComputer_720p_HDTV
        {1, 1, 1}, // aofComputer_WXGA
        {1, 1, 1}, // aofComputer_WXGA2
        {1, 1, 1}, // aofComputer_SXGA
        {1, 1, 1}, // aofComputer_SWXGA
        {1, 1, 1}, // aofComputer_SWXGAPB
        {1, 1, 1}, // aofComputer_SWXGAP
        {1, 1, 1}, // aofComputer_SXGAP
        {1, 1, 1}, // aofComputer_900p
        {1, 1, 1}, // aofComputer_UXGA
        {1, 1, 1}, // aofComputer_WSXGAP
        {1, 1, 1}, // aofComputer_1080p
        {1, 1, 1}, // aofComputer_1080p_SHARP
        {1, 1, 1}, // aofComputer_1080p_SHARP2
        {1, 1, 1}, // aofComputer_1080p_HDTV
        {1, 1, 1}, // aofComputer_WUXGA
        {1, 1, 1}, // aofComputer_2K
    },
    { // astKaleon
        {1, 1, 1}, // aofSDTV_PAL
        {1, 1, 1}, // aofSDTV_NTSC
        {1, 1, 1}, // aofEDTV_480p
        {1, 1, 1}, // aofEDTV_576p
        {1, 1, 1}, // aofHDTV_720p
        {1, 1, 1}, // aofHDTV_1035i
        {1, 1, 1}, // aofHDTV_1080i
        {1, 1, 1}, // aofHDTV_1080p
        {1, 1, 1}, // aofHDTV_1080sF
        {1, 1, 1}, // aofComputer_VGA
        {1, 1, 1}, // aofComputer_SVGA
        {1, 1, 1}, // aofComputer_WVGA
        {1, 1, 1}, // aofComputer_XGA
        {1, 1, 1}, // aofComputer_720p
        {1, 1, 1}, // aofComputer_720p_HDTV
        {1, 1, 1}, // aofComputer_WXGA
        {1, 1, 1}, // aofComputer_WXGA2
        {1, 1, 1}, // aofComputer_SXGA
        {1, 1, 1}, // aofComputer_SWXGA
        {1, 1, 1}, // aofComputer_SWXGAPB
        {1, 1, 1}, // aofComputer_SWXGAP
        {1, 1, 1}, // aofComputer_SXGAP
        {1, 1, 1}, // aofComputer_900p
        {1, 1, 1}, // aofComputer_UXGA
        {1, 1, 1}, // aofComputer_WSXGAP
        {1, 1, 1}, // aofComputer_1080p
        {1, 1, 1}, // aofComputer_1080p_SHARP
        {1, 1, 1}, // aofComputer_1080p_SHARP2
        {1, 1, 1}, // aofComputer_1080p_HDTV
        {1, 1, 1}, // aofComputer_WUXGA
        {1, 1, 1}, // aofComputer_2K
    },
};

// Audio outputs 0 to 2 by family.
constexpr bool AudioOutputsOffered[VEKCount<TVEKScreenType>()][3] = {
    {1, 1, 0}, // astRyn2
    {1, 0, 1}, // astLirat
    {1, 0, 1}, // astDorvik
    {1, 0, 1}, // astFennik
    {1, 0, 1}, // astTavrin
    {1, 0, 1}, // astHolbrant
    {1, 0, 1}, // astWendrel
    {1, 0, 1}, // astKaleon
};

} // namespace

bool VEKInputPlugOffered(TVEKScreenType family, int input, TVEKInputPlug plug) {
  return In(family) && InInputs(input) && In(plug) && InputPlugsOffered[family][input][plug];
}

bool VEKInputSignalTypeOffered(TVEKInputPlug plug, TVEKInputSignalType signalType) {
  return In(plug) && In(signalType) && InputSignalTypesOffered[plug][signalType];
}

bool VEKInputSyncGroupOffered(TVEKScreenType family, int input, TVEKInputSyncGroup syncGroup) {
  return In(family) && InInputs(input) && In(syncGroup) && InputSyncGroupsOffered[family][input][syncGroup];
}

bool VEKEDIDFormatOffered(TVEKScreenType family, TVEKEDIDFormat format) {
  return In(family) && In(format) && EDIDFormatsOffered[family][format];
}

bool VEKEDIDRateOffered(TVEKScreenType family, TVEKEDIDFormat format, TVEKEDIDRate rate) {
  return In(family) && In(format) && In(rate) && EDIDRatesOffered[family][format][rate];
}

bool VEKOutputFormatOffered(TVEKScreenType family, TVEKOutput output, TVEKOutputFormat format) {
  return In(family) && In(output) && In(format) && OutputFormatsOffered[family][output][format];
}

bool VEKOutputRateOffered(TVEKOutputFormat format, TVEKOutputRate rate) {
  return In(format) && In(rate) && OutputRatesOffered[format][rate];
}

bool VEKOutputSignalTypeAnalogOffered(TVEKScreenType family, TVEKOutputFormat format, TVEKOutputSignalTypeAnalog type) {
  return In(family) && In(format) && In(type) && OutputSignalTypesAnalogOffered[family][format][type];
}

bool VEKOutputSignalTypeDigitalOffered(TVEKScreenType family, TVEKOutputFormat format, TVEKOutputSignalTypeDigital type) {
  return In(family) && In(format) && In(type) && OutputSignalTypesDigitalOffered[family][format][type];
}

bool VEKAudioOutputOffered(TVEKScreenType family, int audioOutput) {
  return In(family) && audioOutput >= 0 && audioOutput < 3 && AudioOutputsOffered[family][audioOutput];
}
