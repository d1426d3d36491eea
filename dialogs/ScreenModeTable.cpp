/*
 * Answers which switcher modes a screen family is offered, from one fixed table, and gives the
 * screen dialogs a common way to the current screen, its driver and message boxes. Name and
 * Offered both go through Row, which checks the range, so a bad enum value gives a refused row and
 * not a read past the table. The lookups go from the form's core variables to show, screen and
 * driver, and hand on null from whichever step is absent.
 */
#include "dialogs/ScreenModeTable.h"

#include "core/CoreVars.h"
#include "core/Show.h"
#include "model/Screen.h"
#include "shell/Form.h"
#include "shell/MsgBox.h"

namespace {

constexpr const char *kNA = "Not Available";

// Indexed by family, then by mode, so the order of both enums is binding and a mode a family lacks
// still needs its row. Example: astTavrin with one device is offered rows 0, 2 and 4; with two
// devices only row 0 is left.
const TScreenModeRow kModes[TScreenModeTable::FamilyCount][TScreenModeTable::ModeCount] = {
    // astRyn2
    {{"Mixer / Multi Unit SEB", smoAll}, {"Embedded SEB", smoFewerThanTwo}, {kNA, smoNever},
     {"Sync. Matrix", smoFewerThanTwo}, {kNA, smoNever}},
    // astLirat
    {{"Mixer", smoAll}, {kNA, smoNever}, {"Matrix", smoFewerThanTwo}, {kNA, smoNever}, {kNA, smoNever}},
    // astDorvik
    {{"Mixer", smoAll}, {kNA, smoNever}, {kNA, smoNever}, {kNA, smoNever}, {kNA, smoNever}},
    // astFennik
    {{"Mixer", smoAll}, {kNA, smoNever}, {kNA, smoNever}, {kNA, smoNever}, {kNA, smoNever}},
    // astTavrin
    {{"Mixer", smoAll}, {kNA, smoNever}, {"Matrix", smoFewerThanTwo}, {kNA, smoNever}, {"Tessarine", smoFewerThanTwo}},
    // astHolbrant
    {{kNA, smoNever}, {kNA, smoNever}, {"Matrix", smoFewerThanTwo}, {kNA, smoNever}, {kNA, smoNever}},
    // astWendrel
    {{kNA, smoNever}, {kNA, smoNever}, {kNA, smoNever}, {kNA, smoNever}, {"Tessarine", smoFewerThanTwo}},
    // astKaleon
    {{kNA, smoNever}, {"Mono / Multi Unit Embedded SEB", smoAll}, {kNA, smoNever}, {kNA, smoNever}, {kNA, smoNever}},
};

const char *const kSeriesNames[TScreenModeTable::FamilyCount] = {
    "Ryn2 Series",  "LRT Series",      "Dorvik Series",  "Fennik Series",
    "Tavrin Series", "Holbrant Series", "Wendrel Series", "Kaleon Series",
};

// Row returns a reference, so its answer for a bad index has to outlive the call.
const TScreenModeRow kNoRow = {kNA, smoNever};

} // namespace

const TScreenModeRow &TScreenModeTable::Row(TVEKScreenType Family, TVEKScreenMode Mode) {
  if (Family < 0 || Family >= FamilyCount || Mode < 0 || Mode >= ModeCount)
    return kNoRow;
  return kModes[Family][Mode];
}

QString TScreenModeTable::Name(TVEKScreenType Family, TVEKScreenMode Mode) {
  return QLatin1String(Row(Family, Mode).Name);
}

bool TScreenModeTable::Offered(TVEKScreenType Family, TVEKScreenMode Mode, int Devices) {
  switch (Row(Family, Mode).Offer) {
  case smoAll:
    return true;
  case smoFewerThanTwo:
    return Devices < 2;
  default:
    return false;
  }
}

QString VEKSeriesName(TVEKScreenType Type) {
  if (Type < 0 || Type >= TScreenModeTable::FamilyCount)
    return QString();
  return QLatin1String(kSeriesNames[Type]);
}

TobShow *DialogCurrentShow(const TobForm &Form) {
  return Form.CoreVars() ? Form.CoreVars()->GetCurrentShow() : nullptr;
}

TobScreen *DialogCurrentScreen(const TobForm &Form) {
  TobShow *show = DialogCurrentShow(Form);
  return show ? show->GetCurrentScreen() : nullptr;
}

IMultiDriver *DialogDriver(const TobForm &Form) {
  TobScreen *screen = DialogCurrentScreen(Form);
  return screen ? screen->GetIMultiDriver() : nullptr;
}

bool DialogNewDeviceAddress(TobForm &Form, QString &Address) {
  // Cleared first, so that a value left by the caller cannot pass for a found address.
  Address.clear();
  if (Form.CoreVars())
    Form.CoreVars()->GetNewDeviceIPAddress(Address);
  if (!Address.isEmpty())
    return true;
  DialogMessage(Form, QStringLiteral("No free network address."), amtWarning);
  return false;
}

void DialogMessage(TobForm &Owner, const QString &Text, TobMsgType MsgType) {
  TobMsgBox box(Owner.Host(), Owner.CoreVars());
  box.ShowDialog(Text, MsgType, {amcOk});
}

// A null dialog counts as cancelled, so a caller can pass on the result of a lookup by name
// unchecked.
int32_t ShowSubDialog(TobForm *Dialog) {
  if (!Dialog)
    return mrCancel;
  Dialog->setEnabled(true);
  return Dialog->ShowModal();
}
