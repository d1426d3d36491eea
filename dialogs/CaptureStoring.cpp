/*
 * Names each recording for the progress box and holds the two transitions outside the tick: Start
 * arms the wait, OnEvent ends it.
 */
#include "dialogs/CaptureStoring.h"

QString TCaptureStoring::Text(TVEKPictureMode Type) {
  switch (Type) {
  case apmSaveLogo:
    return QStringLiteral("Storing logo... please wait.");
  case apmSaveLogoAnim:
    return QStringLiteral("Storing anim... please wait.");
  case apmSaveFrame:
    return QStringLiteral("Storing frame... please wait.");
  case apmSaveMaskFrame:
    return QStringLiteral("Storing frame mask... please wait.");
  case apmNormal:
    break;
  }
  return {};
}

void TCaptureStoring::Start(uint64_t Now) {
  fStoring = true;
  fStart = Now;
}

TCaptureStoring::TEnd TCaptureStoring::OnEvent(bool Recording) {
  // End clears fStoring, so later idle events answer seGoing, not a second seRecorded.
  if (!fStoring || Recording)
    return seGoing;
  return End(seRecorded);
}
