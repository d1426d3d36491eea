// What the screen dialogs share: the family series names, the switcher mode names with the rows the
// mode list offers, and the way to the open show's current screen and to a sub-dialog.
#pragma once
#include <QString>

#include "links/UiServices.h"
#include "model/VEKTypes.h"

class IMultiDriver;
class TobCoreVars;
class TobForm;
class TobScreen;
class TobShow;

// Where a mode row is offered: never, only while the screen has fewer than two devices, or always.
enum TScreenModeOffer { smoNever, smoFewerThanTwo, smoAll };

struct TScreenModeRow {
  const char *Name;
  TScreenModeOffer Offer;
};

// Five rows a family, in TVEKScreenMode order.
class TScreenModeTable {
public:
  static constexpr int FamilyCount = 8;
  static constexpr int ModeCount = 5;
  static const TScreenModeRow &Row(TVEKScreenType Family, TVEKScreenMode Mode);
  static QString Name(TVEKScreenType Family, TVEKScreenMode Mode);
  // The row is offered to a screen holding that many devices.
  static bool Offered(TVEKScreenType Family, TVEKScreenMode Mode, int Devices);
};

// "Ryn2 Series" ... "Kaleon Series", by TVEKScreenType; empty outside the families.
QString VEKSeriesName(TVEKScreenType Type);

// The open show and its current screen; null when there is none.
TobShow *DialogCurrentShow(const TobForm &Form);
TobScreen *DialogCurrentScreen(const TobForm &Form);
// The current screen's driver, fetched anew; null without one.
IMultiDriver *DialogDriver(const TobForm &Form);
// A free address for a new device or router; when every last number of the address base is taken,
// "No free network address." and False: a new link without an address would clash.
bool DialogNewDeviceAddress(TobForm &Form, QString &Address);
// A message box with the button OK.
void DialogMessage(TobForm &Owner, const QString &Text, TobMsgType MsgType);
// Shows a dialog modally from another: a form hidden an instant ago is still disabled until the next
// tick and would answer Cancel at once.
int32_t ShowSubDialog(TobForm *Dialog);
