// Whole-preset settings: one source for the preview, the audio sources of the two outputs, the auxiliary
// mutes, the frame mask, the layout template on the windows, and the text of a source for the pickers.
#include "model/Screen.h"

#include "links/MultiDriverFactory.h"

bool TobScreen::CheckPresetLayoutAvailable(TVEKPresetType) {
  return fSelectedPresetType == aptNext && GetNbDevices() <= 1 &&
         (fScreenMode == asmMixer || fScreenMode == asmSEB || fScreenMode == asmTessarine);
}
