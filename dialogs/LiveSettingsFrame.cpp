/*
 * Gives live settings pages a common default size and reaches the driver through the current
 * screen, looked up at each call.
 */
#include "dialogs/LiveSettingsFrame.h"

#include "model/Screen.h"

TLiveSettingsFrame::TLiveSettingsFrame(const QString &Name, QWidget *Parent) : TobFrameConfig(Name, Parent) {
  resize(596, 476);
}

IMultiDriver *TLiveSettingsFrame::Driver() const {
  TobScreen *screen = Screen();
  return screen ? screen->GetIMultiDriver() : nullptr;
}
