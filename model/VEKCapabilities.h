// Which choices the input and output dialogs offer per switcher family. The show model itself does not
// consult these tables. Inputs are numbered from 0 here (input 1 is 0); false for a value outside its type.
#pragma once
#include "model/VEKTypes.h"

inline constexpr int VEKCapabilityInputCount = 12;

bool VEKInputPlugOffered(TVEKScreenType family, int input, TVEKInputPlug plug);
bool VEKInputSignalTypeOffered(TVEKInputPlug plug, TVEKInputSignalType signalType);
bool VEKInputSyncGroupOffered(TVEKScreenType family, int input, TVEKInputSyncGroup syncGroup);
bool VEKEDIDFormatOffered(TVEKScreenType family, TVEKEDIDFormat format);
bool VEKEDIDRateOffered(TVEKScreenType family, TVEKEDIDFormat format, TVEKEDIDRate rate);
bool VEKOutputFormatOffered(TVEKScreenType family, TVEKOutput output, TVEKOutputFormat format);
bool VEKOutputRateOffered(TVEKOutputFormat format, TVEKOutputRate rate);
bool VEKOutputSignalTypeAnalogOffered(TVEKScreenType family, TVEKOutputFormat format, TVEKOutputSignalTypeAnalog type);
bool VEKOutputSignalTypeDigitalOffered(TVEKScreenType family, TVEKOutputFormat format, TVEKOutputSignalTypeDigital type);
bool VEKAudioOutputOffered(TVEKScreenType family, int audioOutput); // audio outputs 0 to 2
