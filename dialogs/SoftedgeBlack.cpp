/*
 * Edits the black band at one border of one switcher output, with changes running in two
 * directions. Reading goes down a chain: the output choice fixes which borders can be offered, and
 * output and border together pick the size and the levels to show, so each step refreshes what
 * lies below it. Writing goes from a coder to the driver's stored value, then selects the switcher
 * and sends. The last known levels are kept on both paths, because linked movement needs the value
 * a coder had before it was turned.
 */
#include "dialogs/SoftedgeBlack.h"

#include <QFrame>
#include <QLabel>

#include "controls/ListBox.h"
#include "controls/TunerCoder.h"
#include "dialogs/NewControls.h"
#include "dialogs/SoftedgeRules.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "model/VEKTables.h"

namespace {

QFrame *NewLine(QWidget *Parent, const char *Name, QRect Geometry) {
  auto *line = new QFrame(Parent);
  line->setObjectName(QLatin1String(Name));
  line->setGeometry(Geometry);
  // A QFrame paints its palette's Window colour only when automatic background filling is on;
  // without it the line would not show in its colour.
  line->setAutoFillBackground(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::Window, QColor(0, 128, 255));
  line->setPalette(palette);
  return line;
}

} // namespace

TSoftedgeBlack::TSoftedgeBlack(QWidget *Parent)
    : TSoftedgeDevicePage(QStringLiteral("SoftedgeBlack"), Parent, {10, 10, 200, 30}, {10, 45, 200, 240}) {
  rdoOutput = NewRadio(this, "rdoOutput", QStringLiteral("Output"), {}, 1, {220, 10, 180, 90});
  rdoBorder = NewRadio(this, "rdoBorder", QStringLiteral("Border"), {}, 1, {410, 10, 176, 90});
  coderBlackSize = NewCoder(this, "coderBlackSize", QStringLiteral("Size"), {260, 110, 326, 80}, 0, 0, 127, 0, false);
  coderBlackSize->SetDisplayUnit(QStringLiteral("px"));
  coderBlackRLevel = NewCoder(this, "coderBlackRLevel", QStringLiteral("R Level"), {260, 200, 326, 80}, 1, 0, 63, 0, true);
  coderBlackGLevel = NewCoder(this, "coderBlackGLevel", QStringLiteral("G Level"), {260, 290, 326, 80}, 2, 0, 63, 0, true);
  coderBlackBLevel = NewCoder(this, "coderBlackBLevel", QStringLiteral("B Level"), {260, 380, 326, 80}, 3, 0, 63, 0, true);
  chkLink1 = NewCheck(this, "chkLink1", QString(), {220, 264, 32, 32});
  chkLink2 = NewCheck(this, "chkLink2", QString(), {220, 354, 32, 32});
  line1 = NewLine(this, "line1", {234, 240, 3, 24});
  line2 = NewLine(this, "line2", {234, 296, 3, 58});
  chkLink1->setChecked(fRGBLinked);
  chkLink2->setChecked(fRGBLinked);
  rdoOutput->OnChangeAddon = [this](QObject *, int) { ApplyOutputSelection(); };
  rdoBorder->OnChangeAddon = [this](QObject *, int) { ApplyBorderSelection(); };
  coderBlackSize->OnUserChange = [this](QObject *) { ApplyBlackSize(); };
  // The colour is captured by value, because the handler runs long after the loop variable is
  // gone.
  for (int colour = 0; colour < 3; ++colour)
    LevelCoder(colour)->OnUserChange = [this, colour](QObject *) { coderBlackLevelChange(colour); };
  for (TobCheckBox *link : {chkLink1, chkLink2})
    link->OnClickAddon = [this](QObject *) { chkLinkClick(); };
}

// 0 is red and 1 is green; whatever else is passed gives the blue coder, so callers keep to 0 to
// 2.
TobTunerCoder2 *TSoftedgeBlack::LevelCoder(int Colour) const {
  return Colour == 0 ? coderBlackRLevel : Colour == 1 ? coderBlackGLevel : coderBlackBLevel;
}

int TSoftedgeBlack::Output() const { return rdoOutput->ItemIndex(); }
int TSoftedgeBlack::Border() const { return rdoBorder->ItemIndex(); }

void TSoftedgeBlack::SelectDevice(IMultiDriver &Devices) const { Devices.FilterDeviceByIndex(fCurrentDeviceIndex); }

void TSoftedgeBlack::ApplyOutputSelection() {
  RetrieveOutputs();
  ApplyBorderSelection();
}

// The borders come first because the size and the levels are read for the border that is selected
// by then.
void TSoftedgeBlack::ApplyBorderSelection() {
  RetrieveBorders();
  RetrieveBlackSize();
  RetrieveBlackLevels();
}

void TSoftedgeBlack::RetrieveOutputs() {
  // The index is read before the list is emptied, so that a refresh can put the operator's choice
  // back.
  const int remembered = rdoOutput->ItemIndex();
  rdoOutput->SetItems({});
  TobScreen *screen = Screen();
  if (!screen)
    return;
  rdoOutput->SetItems({VEKDisplayName(asoOutput1), VEKDisplayName(asoOutput2)});
  const bool dual = screen->ScreenMode() == asmSEB;
  // A remembered second output survives only in asmSEB mode: index 1 stays 1 there, but becomes 0
  // in another mode, where the hidden group still has to name the first output for the calls that
  // use Output().
  rdoOutput->SetItemIndex(dual && (remembered == 0 || remembered == 1) ? remembered : 0);
  rdoOutput->setVisible(dual);
}

void TSoftedgeBlack::RetrieveBorders() {
  const int remembered = rdoBorder->ItemIndex();
  rdoBorder->SetItems({});
  TobScreen *screen = Screen();
  if (!screen)
    return;
  IMultiDriver *d = &screen->Devices();
  rdoBorder->SetItems({VEKSoftedgeBorderName(screen->SoftedgeType(), asbLeftTop),
                       VEKSoftedgeBorderName(screen->SoftedgeType(), asbRightBottom)});
  // The row position depends on Output(), so the outputs must already be settled. The position
  // then decides both which border is selected and whether there is a choice to show.
  const TSoftedgeRowPosition at = SoftedgeRowPosition(d->GetDevicePlacement(fCurrentDeviceIndex), d->GetNbDevices(),
                                                      screen->ScreenMode() == asmSEB, Output());
  const TSoftedgeBorderChoice choice = SoftedgeBorderChoice(at.P, at.N, remembered);
  rdoBorder->SetItemIndex(choice.Border);
  rdoBorder->setVisible(choice.Shown);
}

void TSoftedgeBlack::RetrieveBlackSize() {
  if (IMultiDriver *d = Driver(); d && Output() >= 0 && Border() >= 0)
    coderBlackSize->SetValue(d->GetDeviceBlackSize(fCurrentDeviceIndex, Output(), Border()));
}

// Besides filling the coders, this resets the starting values for linked movement, so the next
// turn is measured from the levels of the output and border now shown.
void TSoftedgeBlack::RetrieveBlackLevels() {
  IMultiDriver *d = Driver();
  if (!d || Output() < 0 || Border() < 0)
    return;
  const int device = fCurrentDeviceIndex;
  const int32_t levels[3] = {d->GetDeviceBlackRLevel(device, Output(), Border()),
                             d->GetDeviceBlackGLevel(device, Output(), Border()),
                             d->GetDeviceBlackBLevel(device, Output(), Border())};
  for (int colour = 0; colour < 3; ++colour) {
    LevelCoder(colour)->SetValue(levels[colour]);
    // Read back from the coder rather than taken from the driver, so that the stored value is the
    // one the coder really holds.
    fLastBlackLevels[size_t(colour)] = LevelCoder(colour)->Value();
  }
}

// The value is stored in the driver before the send, which is given only the output and border and
// no size. The switcher is selected in between because the send is restricted to the selected one.
void TSoftedgeBlack::ApplyBlackSize() {
  IMultiDriver *d = Driver();
  if (!d || Output() < 0 || Border() < 0)
    return;
  d->SetDeviceBlackSize(fCurrentDeviceIndex, Output(), Border(), coderBlackSize->Value());
  SelectDevice(*d);
  d->ApplyDevicesSoftEdgeBlackSize(true, Output(), Border());
}

// Stores one level without sending it, so that a caller can set several and send once. It
// overwrites the last known level, so linking must have used the old one by then.
void TSoftedgeBlack::SetDeviceBlackLevel(IMultiDriver &Devices, int Colour) {
  const int32_t value = LevelCoder(Colour)->Value();
  fLastBlackLevels[size_t(Colour)] = value;
  if (Colour == 0)
    Devices.SetDeviceBlackRLevel(fCurrentDeviceIndex, Output(), Border(), value);
  else if (Colour == 1)
    Devices.SetDeviceBlackGLevel(fCurrentDeviceIndex, Output(), Border(), value);
  else
    Devices.SetDeviceBlackBLevel(fCurrentDeviceIndex, Output(), Border(), value);
}

void TSoftedgeBlack::ApplyBlackLevel(int Colour) {
  IMultiDriver *d = Driver();
  if (!d || Output() < 0 || Border() < 0)
    return;
  SetDeviceBlackLevel(*d, Colour);
  SelectDevice(*d);
  d->ApplyDevicesSoftEdgeRGBLevels(true, Output(), Border());
}

// All three levels are stored before the single send, so the switcher gets one update for a linked
// turn instead of three.
void TSoftedgeBlack::ApplyBlackRGBLevel() {
  IMultiDriver *d = Driver();
  if (!d || Output() < 0 || Border() < 0)
    return;
  for (int colour = 0; colour < 3; ++colour)
    SetDeviceBlackLevel(*d, colour);
  SelectDevice(*d);
  d->ApplyDevicesSoftEdgeRGBLevels(true, Output(), Border());
}

// Unlinked, only the turned colour is stored and sent. Linked, the other two coders are moved
// first, because ApplyBlackRGBLevel takes its values from the coders.
void TSoftedgeBlack::coderBlackLevelChange(int Colour) {
  if (!fRGBLinked) {
    ApplyBlackLevel(Colour);
    return;
  }
  // The turned coder already shows its new value here, while fLastBlackLevels still has the one
  // before. If green goes from 20 to 23, the link calculation gets 23 as the new value and 20 as
  // the previous one.
  const std::array<int32_t, 3> shown{coderBlackRLevel->Value(), coderBlackGLevel->Value(), coderBlackBLevel->Value()};
  const std::array<int32_t, 3> linked =
      LinkBlackLevels(shown, Colour, shown[size_t(Colour)], fLastBlackLevels[size_t(Colour)]);
  // The turned coder is left out, so it keeps exactly what the operator set.
  for (int colour = 0; colour < 3; ++colour)
    if (colour != Colour)
      LevelCoder(colour)->SetValue(linked[size_t(colour)]);
  ApplyBlackRGBLevel();
}

// The flag is flipped rather than read from the clicked box, and both boxes are then set from it,
// so either box can be clicked and the two agree. Linking by itself changes no level; it takes
// effect at the next turn.
void TSoftedgeBlack::chkLinkClick() {
  fRGBLinked = !fRGBLinked;
  chkLink1->setChecked(fRGBLinked);
  chkLink2->setChecked(fRGBLinked);
  line1->setVisible(fRGBLinked);
  line2->setVisible(fRGBLinked);
}
