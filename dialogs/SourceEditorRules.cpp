/*
 * Works out what each control of the source editor shows, from the source, the screen, the driver
 * and the routers. The lists that settle write their row back into the source, and later answers
 * read it: the router id decides which signal types and how many values there are, and the value
 * decides which dual-head partners fit. They therefore have to be asked in the order router,
 * signal type, value, dual-head value. The object keeps only pointers to what it was given and
 * stores no results.
 */
#include "dialogs/SourceEditorRules.h"

#include <algorithm>

#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "routers/MatrixMultiDriver.h"
#include "routers/MatrixSupported.h"

namespace {

// A source that does not come through a router is shown with this signal type.
constexpr int kUnroutedSignalType = asstComputer_RGB_HVC_TTLANA;
// Lower bound for the value lists, so they have 12 rows even if every router model has fewer
// inputs.
constexpr int kSwitcherInputRows = 12;

QString SideWord(TVEKSoftedgeType Type, bool Second) {
  // Every type other than vertical gets the horizontal words.
  if (Type == astVertical)
    return Second ? QStringLiteral("Bottom") : QStringLiteral("Top");
  return Second ? QStringLiteral("Right") : QStringLiteral("Left");
}

} // namespace

int TSourceEditorRules::ValueRowCount() {
  int n = kSwitcherInputRows;
  for (const TMatrixLimit &limit : MatrixLimits)
    n = std::max(n, int(limit.maxInputs));
  return n;
}

// The driver is dropped when there is no screen, so a non-null fDriver implies a non-null fScreen.
// DualHead and Extended rely on this when they use fScreen after testing only fDriver.
TSourceEditorRules::TSourceEditorRules(TobScreen *Screen, IMultiDriver *Driver, const TMatrixMultiDriver *Routers)
    : fScreen(Screen), fDriver(Screen ? Driver : nullptr), fRouters(Routers) {}

bool TSourceEditorRules::Routed(const TobSource &Source) const { return Source.SType() == astLive && Source.UseMatrix(); }

int TSourceEditorRules::LiveInputCount() const {
  if (!fScreen || !fDriver)
    return 0;
  // An input counts only if both the screen lists it and the switchers have it: 10 listed inputs
  // on switchers with 8 give 8.
  return std::min(fScreen->Inputs()->Count(), int(fDriver->GetMaxVideoInputs()));
}

int TSourceEditorRules::ValueCount(const TobSource &Source) const {
  if (!fScreen || !fDriver)
    return 0;
  switch (Source.SType()) {
  case astLive:
    if (Routed(Source)) {
      const TMatrixDevice *router = fRouters ? fRouters->GetMatrixById(Source.MatrixId()) : nullptr;
      // A source whose router no longer exists has no values to offer.
      return router ? MatrixLimits[router->MType()].maxInputs : 0;
    }
    return LiveInputCount();
  case astFrame:
    return fDriver->GetMaxFrames(fScreen->ScreenMode());
  case astLogo:
    return fDriver->GetMaxLogos(fScreen->ScreenMode());
  default:
    return 0;
  }
}

QString TSourceEditorRules::KindCaption(const TobSource &Source, bool Second) const {
  switch (Source.SType()) {
  case astFrame:
    return QStringLiteral("Frame");
  case astLogo:
    return QStringLiteral("Logo");
  default:
    // Only the first value list can name a router input; the second is captioned as a plain input
    // even for a routed source.
    return !Second && Routed(Source) ? QStringLiteral("Matrix Input") : QStringLiteral("Input");
  }
}

TSourceChoice TSourceEditorRules::SourceType(const TobSource &Source) const {
  TSourceChoice choice;
  const int mode = fScreen ? fScreen->ScreenMode() : 0;
  // The position in this list is the source type, so the order must match the enum. Type 0 is
  // never offered.
  choice.Offered = {false, fDriver && fDriver->GetMaxVideoInputs() > 0, fDriver && fDriver->GetMaxFrames(mode) > 0,
                    fDriver && fDriver->GetMaxLogos(mode) > 0};
  const int type = Source.SType();
  // A type that is out of range or not offered shows as live, even where live itself is not
  // offered.
  choice.Row = type >= 0 && type < int(choice.Offered.size()) && choice.Offered[size_t(type)] ? type : int(astLive);
  return choice;
}

TSourceCheck TSourceEditorRules::DualHead(const TobSource &Source) const {
  // A source that is already dual-head keeps the box offered, even when its type or the screen
  // mode would not allow it to be switched on.
  const bool offered = Source.DualHead() || (Source.SType() == astLive && !Source.UseMatrix() && fDriver &&
                                             fDriver->CheckDevicesDualHeadValid(false, fScreen->ScreenMode()));
  return {offered, offered};
}

int TSourceEditorRules::MatrixRow(const TobSource &Source) const {
  if (!fRouters || Source.MatrixId() == -1)
    return 0;
  // Row 0 means no router, so the router at index 0 stands on row 1. MatrixIdOfRow reverses this.
  return fRouters->GetMatrixIndexById(Source.MatrixId()) + 1;
}

int32_t TSourceEditorRules::MatrixIdOfRow(int Row) const {
  const TMatrixDevice *router = fRouters && Row > 0 ? fRouters->GetItem(Row - 1) : nullptr;
  return router ? router->Id() : -1;
}

TSourceChoice TSourceEditorRules::MatrixSelect(TobSource &Source, int Row) const {
  TSourceChoice choice;
  const int routers = fRouters ? fRouters->Count() : 0;
  if (Source.SType() != astLive || Source.DualHead() || routers == 0) {
    choice.Visible = false;
    choice.Row = 0;
  } else {
    // Row 0 is always offered, which leaves a row to settle on when no router has inputs on this
    // screen.
    choice.Offered.push_back(true);
    for (int i = 0; i < routers; ++i)
      choice.Offered.push_back(fScreen && fScreen->GetNbInputsToMatrix(fRouters->GetItem(i)->Id()) > 0);
    choice.Row = SettledRow(choice.Offered, Row, 0);
  }
  // Also runs for the hidden list: its row 0 gives id -1, so a frame, logo or dual-head source
  // loses its router.
  Source.SetMatrixId(MatrixIdOfRow(choice.Row));
  return choice;
}

TSourceChoice TSourceEditorRules::SignalType(TobSource &Source, int Row) const {
  TSourceChoice choice;
  if (Routed(Source) && fScreen) {
    for (int s = 0; s < VEKCount<TVEKSourceSignalType>(); ++s)
      choice.Offered.push_back(fScreen->GetNbInputsToMatrixSignalType(Source.MatrixId(), TVEKSourceSignalType(s)) > 0);
    choice.Row = SettledRow(choice.Offered, Row, kUnroutedSignalType);
  } else {
    choice.Visible = false;
    choice.Row = kUnroutedSignalType;
  }
  // A source without a router is given the fixed signal type, replacing whatever it held before.
  Source.SetSignalType(TVEKSourceSignalType(choice.Row));
  return choice;
}

TSourceChoice TSourceEditorRules::Value(TobSource &Source, int Row) const {
  TSourceChoice choice;
  const int a = ValueCount(Source);
  const bool routed = Routed(Source);
  const bool live = Source.SType() == astLive;
  choice.Caption = KindCaption(Source, false);
  if (Source.DualHead() && fScreen)
    choice.Caption = QStringLiteral("%1 %2").arg(choice.Caption, SideWord(fScreen->SoftedgeType(), false));
  const int rows = ValueRowCount();
  for (int i = 0; i < rows; ++i) {
    bool offered = i < a;
    // Router inputs, frames and logos are judged by count alone; switcher inputs must also be
    // valid, and fit for dual-head if the source uses it. An offered row implies a count above 0,
    // and therefore a driver.
    if (live && !routed && offered)
      offered = fDriver->CheckDevicesInputValid(false, i) &&
                (!Source.DualHead() || fDriver->CheckDevicesInputDualHeadValid(false, i));
    choice.Offered.push_back(offered);
    // Inputs the screen lists show their own names; live rows past that list, and all router
    // inputs, are numbered.
    if (live && !routed && fScreen && i < fScreen->Inputs()->Count())
      choice.Texts << fScreen->Inputs()->GetItem(i)->Name();
    else if (live)
      choice.Texts << QStringLiteral("Input %1").arg(i + 1);
    else
      choice.Texts << QString::number(i + 1);
  }
  choice.Row = SettledRow(choice.Offered, Row, -1);
  // Stored values count from 1: row 4 stores 5, and row -1, meaning no choice, stores 0.
  Source.SetValue(choice.Row + 1);
  return choice;
}

TSourceChoice TSourceEditorRules::DualHeadValue(TobSource &Source, int Row) const {
  TSourceChoice choice;
  if (!Source.DualHead() || !fScreen) {
    choice.Visible = false;
    choice.Row = 0;
    // A source with a single head always carries 1 here, so no old partner value stays behind.
    Source.SetDualHeadValue(1);
    return choice;
  }
  const bool live = Source.SType() == astLive;
  const int b = live ? LiveInputCount() : ValueCount(Source);
  choice.Caption = QStringLiteral("%1 %2").arg(KindCaption(Source, true), SideWord(fScreen->SoftedgeType(), true));
  const int rows = ValueRowCount();
  for (int i = 0; i < rows; ++i) {
    bool offered = i < b;
    // A live partner must be valid itself and also pair with the first value. With value 3, each
    // row i is checked against input index 2, so Value has to settle first.
    if (live && offered)
      offered = fDriver->CheckDevicesInputValid(false, i) &&
                fDriver->CheckDevicesInputDualHeadLinkValid(false, Source.Value() - 1, i);
    choice.Offered.push_back(offered);
    if (live && i < fScreen->Inputs()->Count())
      choice.Texts << fScreen->Inputs()->GetItem(i)->Name();
    else if (live)
      choice.Texts << QStringLiteral("Input %1").arg(i + 1);
    else
      choice.Texts << QString::number(i + 1);
  }
  choice.Row = SettledRow(choice.Offered, Row, 0);
  Source.SetDualHeadValue(choice.Row + 1);
  return choice;
}

TSourceCheck TSourceEditorRules::Enabled(const TobSource &Source) const {
  int count = 0;
  // For a live source without a router the limit is the switchers' input count, not the shorter of
  // that and the screen's list as in ValueCount. A source that is already enabled keeps its box
  // usable whatever its value.
  if (fDriver)
    count = Source.SType() == astLive && !Routed(Source) ? int(fDriver->GetMaxVideoInputs()) : ValueCount(Source);
  return {true, Source.Enabled() || (Source.Value() >= 1 && Source.Value() <= count)};
}

TSourceCheck TSourceEditorRules::Extended(const TobSource &Source) const {
  // Extended and dual-head exclude each other here: a dual-head source neither shows nor enables
  // this box.
  const bool offered = Source.SType() == astLive && !Source.DualHead() && fDriver &&
                       fDriver->CheckDevicesExtendedValid(false, fScreen->ScreenMode());
  return {offered, offered};
}
