/*
 * Lets an operator edit the picture settings of one source, with the values held by the screen's
 * devices and not by the page. Retrieve reads them from the driver into the controls, and a change
 * to a control runs an Apply method that sends the new value back. Each access goes through a
 * TSourceSettingsLink, which finds the source and narrows the driver to its devices, or yields
 * null so that the step is skipped. The page base lays out four coder rows, sets the keyboard
 * lights and keeps old values, so that a page can detect changes and put them back. UpdateCtrls
 * should run before the lights are set, because several lights follow which editors are visible.
 */
#include "dialogs/ImageSettingsPages.h"

#include "controls/ComboBox.h"
#include "controls/LoggedControls.h"
#include "controls/TunerCoder.h"
#include "core/CoreVars.h"
#include "core/Show.h"
#include "dialogs/NewControls.h"
#include "dialogs/OfferedRows.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "model/Source.h"

namespace {

// The widget's own hidden state is used because isVisible() in Qt is also false while an ancestor
// is not on screen, which would turn lights off for editors that do apply.
bool Shown(const QWidget *W) { return !W->isHidden(); }

// A coder editor of the pages, at its initial value.
TobTunerCoder2 *PageCoder(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry, int Coder,
                          int Mini, int Maxi, int Default, bool Relative) {
  TobTunerCoder2 *coder = NewCoder(Parent, Name, Caption, Geometry, Coder, Mini, Maxi, Default, Relative);
  // The value is set before the caller attaches OnUserChange, so giving an editor its starting
  // value sends nothing to the devices.
  coder->SetValue(Default);
  return coder;
}

} // namespace

// The source is looked up by Index alone, while the number given to the devices has the head
// offset added: Index 3 with an offset of 1 looks up item 3 and addresses number 4. An index that
// is negative or past the end leaves the source null, and both driver accessors then return null.
TSourceSettingsLink::TSourceSettingsLink(TobCoreVars *Hub, int32_t Index, int32_t DualHeadOffset)
    : fScreen(CurrentScreenOf(Hub)), fNumber(Index + DualHeadOffset) {
  if (fScreen && Index >= 0 && Index < fScreen->liveSources()->Count())
    fSource = fScreen->liveSources()->GetItem(Index);
}

// Sets the driver's filter again on each call, so a caller does not depend on the filter an
// earlier caller left behind. The result is null without a source, which is why callers test it
// before use.
IMultiDriver *TSourceSettingsLink::Filtered() const {
  IMultiDriver *devices = All();
  if (devices)
    devices->FilterDeviceBySource(fNumber);
  return devices;
}

// Testing fSource is enough to protect fScreen, because the constructor sets the source only after
// it has found a screen.
IMultiDriver *TSourceSettingsLink::All() const { return fSource ? fScreen->GetIMultiDriver() : nullptr; }

// --- Page base

TImageSettingsPage::TImageSettingsPage(const QString &Name, QWidget *Parent, int Width)
    : TobFrameConfig(Name, Parent), fWidth(Width) {
  // Narrow pages are made taller: a Width of 460 gives a height of 476 and 461 gives 436. The size
  // must be set here, before the derived constructors call CoderRow, which divides up this height.
  resize(Width, Width > 460 ? 436 : 476);
}

// Splits the height under Top into four equal rows with a gap of 12 between them. At a height of
// 436 and a Top of 0 the pitch is 426 / 4 = 106, so each editor is 94 high and row 3 runs from y
// 328 to 422.
QRect TImageSettingsPage::CoderRow(int Row, int Top) const {
  const int pitch = (height() - Top - 10) / 4;
  return {10, Top + 10 + Row * pitch, fWidth - 20, pitch - 12};
}

// The keyboard is shared with the other pages, so a page that is not displayed must leave its
// lights alone. The four flags stand for the coders from 0 to 3. The final call needs its leading
// :: because this member hides the global function of the same name.
void TImageSettingsPage::SetCoderLights(const TKeyLight &Pos, const std::array<bool, 4> &Coders) {
  TKeyboardDriverHard *keyboard = CoreVars() ? CoreVars()->Keyboard() : nullptr;
  if (!Displayed() || !keyboard)
    return;
  keyboard->SetKeyLight(kkSettingsPos, Pos, false);
  ::SetCoderLights(CoreVars(), Coders);
}

// Writes through the pointers a page hands out in KeptCoders, so the old values end up in the
// page's own fields. Editors only; a page with other controls has to remember those itself.
void TImageSettingsPage::KeepCoders(const std::vector<TKeptCoder> &Coders) {
  for (const auto &[old, coder] : Coders)
    *old = coder->Value();
}

// Restores the editors from the values KeepCoders stored. It sends nothing itself, and it needs an
// earlier KeepCoders to have something meaningful to restore.
void TImageSettingsPage::PutBackCoders(const std::vector<TKeptCoder> &Coders) {
  for (const auto &[old, coder] : Coders)
    coder->SetValue(*old);
}

// Compares values, not events: an editor turned away and back to its old value counts as
// unchanged. An empty list gives false.
bool TImageSettingsPage::CodersMoved(const std::vector<TKeptCoder> &Coders) {
  for (const auto &[old, coder] : Coders)
    if (coder->Value() != *old)
      return true;
  return false;
}

// SetPair and Pair are opposites and share one convention: the first editor is x, or horizontal,
// and the second is y, or vertical. Swapping the arguments in one of them would exchange the axes.
void TImageSettingsPage::SetPair(TobTunerCoder2 *X, TobTunerCoder2 *Y, const TPoint &Point) {
  X->SetValue(Point.x());
  Y->SetValue(Point.y());
}

TPoint TImageSettingsPage::Pair(const TobTunerCoder2 *X, const TobTunerCoder2 *Y) { return {X->Value(), Y->Value()}; }

// --- Adjust

TImageSettingsAdjust::TImageSettingsAdjust(QWidget *Parent, int Width)
    : TImageSettingsPage(QStringLiteral("ImageSettingsAdjust"), Parent, Width) {
  // Each editor's row and coder number agree, so the knob under a row turns the value shown there.
  // The starting value of 128 lies in the middle of the range from 0 to 255.
  coderBrightness = PageCoder(this, "coderBrightness", QStringLiteral("Brightness"), CoderRow(0), 0, 0, 255, 128, true);
  coderContrast = PageCoder(this, "coderContrast", QStringLiteral("Contrast"), CoderRow(1), 1, 0, 255, 128, true);
  coderColor = PageCoder(this, "coderColor", QStringLiteral("Color"), CoderRow(2), 2, 0, 255, 128, true);
  coderHue = PageCoder(this, "coderHue", QStringLiteral("Hue"), CoderRow(3), 3, 0, 255, 128, true);
  coderBrightness->OnUserChange = [this](QObject *) { ApplyBrightness(); };
  coderContrast->OnUserChange = [this](QObject *) { ApplyContrast(); };
  coderColor->OnUserChange = [this](QObject *) { ApplyColor(); };
  coderHue->OnUserChange = [this](QObject *) { ApplyHue(); };
}

// The link is made anew for each call and not kept, so the value goes to the source that is
// current at that moment. With no live source there is no driver and the change stays in the
// editor. The other Apply methods of these pages follow the same pattern.
void TImageSettingsAdjust::ApplyBrightness() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsBrightness(true, link.Number(), coderBrightness->Value());
}

void TImageSettingsAdjust::ApplyContrast() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsContrast(true, link.Number(), coderContrast->Value());
}

void TImageSettingsAdjust::ApplyColor() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsColor(true, link.Number(), coderColor->Value());
}

void TImageSettingsAdjust::ApplyHue() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsHue(true, link.Number(), coderHue->Value());
}

// Sends all four values, the hue included even when its editor is hidden.
void TImageSettingsAdjust::Apply() {
  ApplyBrightness();
  ApplyContrast();
  ApplyColor();
  ApplyHue();
}

// Without a live source the editors keep their values, but UpdateCtrls still runs so that the
// lights are brought up to date.
void TImageSettingsAdjust::Retrieve() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered()) {
    coderBrightness->SetValue(d->GetDevicesSourceSettingsBrightness(true, link.Number()));
    coderContrast->SetValue(d->GetDevicesSourceSettingsContrast(true, link.Number()));
    coderColor->SetValue(d->GetDevicesSourceSettingsColor(true, link.Number()));
    coderHue->SetValue(d->GetDevicesSourceSettingsHue(true, link.Number()));
  }
  UpdateCtrls();
}

// Lists the editors the page base remembers, restores and compares. A new editor has to be added
// here as well, or its changes will go unnoticed.
std::vector<TImageSettingsPage::TKeptCoder> TImageSettingsAdjust::KeptCoders() {
  return {
      {&oldBrightness, coderBrightness}, {&oldContrast, coderContrast}, {&oldColor, coderColor}, {&oldHue, coderHue}};
}

// Hue is offered for NTSC sources only. Without a source the editor's visibility stays as it was,
// and the lights are still set.
void TImageSettingsAdjust::UpdateCtrls() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    coderHue->setVisible(d->CheckDevicesSourceIsNTSC(true, link.Number()));
  UpdateCoders();
}

// The first three editors are never hidden by this page, so only the hue light depends on
// visibility.
void TImageSettingsAdjust::UpdateCoders() { SetCoderLights(keylights::Off, {true, true, true, Shown(coderHue)}); }

// --- Colour gains

TImageSettingsColor::TImageSettingsColor(QWidget *Parent, int Width)
    : TImageSettingsPage(QStringLiteral("ImageSettingsColor"), Parent, Width) {
  // Three gains fill rows 0 to 2; the fourth row and its coder are unused, which is why
  // UpdateCoders leaves the last light off.
  coderRed = PageCoder(this, "coderRed", QStringLiteral("Red"), CoderRow(0), 0, 0, 255, 128, true);
  coderGreen = PageCoder(this, "coderGreen", QStringLiteral("Green"), CoderRow(1), 1, 0, 255, 128, true);
  coderBlue = PageCoder(this, "coderBlue", QStringLiteral("Blue"), CoderRow(2), 2, 0, 255, 128, true);
  coderRed->OnUserChange = [this](QObject *) { ApplyRed(); };
  coderGreen->OnUserChange = [this](QObject *) { ApplyGreen(); };
  coderBlue->OnUserChange = [this](QObject *) { ApplyBlue(); };
}

void TImageSettingsColor::ApplyRed() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsRedLevel(true, link.Number(), coderRed->Value());
}

void TImageSettingsColor::ApplyGreen() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsGreenLevel(true, link.Number(), coderGreen->Value());
}

void TImageSettingsColor::ApplyBlue() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsBlueLevel(true, link.Number(), coderBlue->Value());
}

void TImageSettingsColor::Apply() {
  ApplyRed();
  ApplyGreen();
  ApplyBlue();
}

// The three levels are read one by one from the driver filtered for this source; the editors are
// then ready to be saved as the old values.
void TImageSettingsColor::Retrieve() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered()) {
    coderRed->SetValue(d->GetDevicesSourceSettingsRedLevel(true, link.Number()));
    coderGreen->SetValue(d->GetDevicesSourceSettingsGreenLevel(true, link.Number()));
    coderBlue->SetValue(d->GetDevicesSourceSettingsBlueLevel(true, link.Number()));
  }
  UpdateCtrls();
}

std::vector<TImageSettingsPage::TKeptCoder> TImageSettingsColor::KeptCoders() {
  return {{&oldRed, coderRed}, {&oldGreen, coderGreen}, {&oldBlue, coderBlue}};
}

// The same three editors are there for every source, so the lights are constant.
void TImageSettingsColor::UpdateCoders() { SetCoderLights(keylights::Off, {true, true, true, false}); }

// --- Position and size

TImageSettingsPosSize::TImageSettingsPosSize(QWidget *Parent, int Width)
    : TImageSettingsPage(QStringLiteral("ImageSettingsPosSize"), Parent, Width) {
  // Positions run from 0 to 2048 and sizes from 0 to 4096, and each editor starts at the midpoint,
  // 1024 or 2048.
  coderHorizontalPosition = PageCoder(this, "coderHorizontalPosition", QStringLiteral("Horizontal Position"),
                                      CoderRow(0), 0, 0, 2048, 1024, true);
  coderVerticalPosition = PageCoder(this, "coderVerticalPosition", QStringLiteral("Vertical Position"), CoderRow(1), 1,
                                    0, 2048, 1024, true);
  coderHorizontalSize =
      PageCoder(this, "coderHorizontalSize", QStringLiteral("Horizontal Size"), CoderRow(2), 2, 0, 4096, 2048, true);
  coderVerticalSize =
      PageCoder(this, "coderVerticalSize", QStringLiteral("Vertical Size"), CoderRow(3), 3, 0, 4096, 2048, true);
  // The driver takes a position or a size as one point, so both editors of a pair share a handler.
  // Turning the horizontal knob therefore sends the vertical value again, as the editor shows it.
  coderHorizontalPosition->OnUserChange = [this](QObject *) { ApplyPosition(); };
  coderVerticalPosition->OnUserChange = [this](QObject *) { ApplyPosition(); };
  coderHorizontalSize->OnUserChange = [this](QObject *) { ApplySize(); };
  coderVerticalSize->OnUserChange = [this](QObject *) { ApplySize(); };
}

void TImageSettingsPosSize::ApplyPosition() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsPosition(true, link.Number(), Pair(coderHorizontalPosition, coderVerticalPosition));
}

void TImageSettingsPosSize::ApplySize() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsSize(true, link.Number(), Pair(coderHorizontalSize, coderVerticalSize));
}

void TImageSettingsPosSize::Apply() {
  ApplyPosition();
  ApplySize();
}

// Reads the two points and spreads each over its pair of editors, the reverse of what
// ApplyPosition and ApplySize send.
void TImageSettingsPosSize::Retrieve() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered()) {
    SetPair(coderHorizontalPosition, coderVerticalPosition, d->GetDevicesSourceSettingsPosition(true, link.Number()));
    SetPair(coderHorizontalSize, coderVerticalSize, d->GetDevicesSourceSettingsSize(true, link.Number()));
  }
  UpdateCtrls();
}

std::vector<TImageSettingsPage::TKeptCoder> TImageSettingsPosSize::KeptCoders() {
  return {{&oldHorizontalPosition, coderHorizontalPosition},
          {&oldVerticalPosition, coderVerticalPosition},
          {&oldHorizontalSize, coderHorizontalSize},
          {&oldVerticalSize, coderVerticalSize}};
}

void TImageSettingsPosSize::UpdateCoders() { SetCoderLights(keylights::Off, {true, true, true, true}); }

// --- Zoom

TImageSettingsZoom::TImageSettingsZoom(QWidget *Parent, int Width)
    : TImageSettingsPage(QStringLiteral("ImageSettingsZoom"), Parent, Width) {
  // Positions use the full 16-bit range and start near its middle, 32768.
  coderHPos = PageCoder(this, "coderHPos", QStringLiteral("Pos. H"), CoderRow(0), 0, 0, 65535, 32768, true);
  coderVPos = PageCoder(this, "coderVPos", QStringLiteral("Pos. V"), CoderRow(1), 1, 0, 65535, 32768, true);
  // At most 90 % of the picture.
  coderHSize = PageCoder(this, "coderHSize", QStringLiteral("Size H"), CoderRow(2), 2, 0, 58981, 0, false);
  coderVSize = PageCoder(this, "coderVSize", QStringLiteral("Size V"), CoderRow(3), 3, 0, 58981, 0, false);
  for (TobTunerCoder2 *coder : {coderHPos, coderVPos, coderHSize, coderVSize}) {
    // The factor is about 100 / 65535, so raw values are shown as percentages: 32768 reads as
    // about 50 and 58981 as about 90. It affects the display alone; the Apply methods send the raw
    // value.
    coder->SetDisplayFactor(0.0015259);
    coder->SetDisplayUnit(QStringLiteral("%"));
  }
  coderHPos->OnUserChange = [this](QObject *) { ApplyPosition(); };
  coderVPos->OnUserChange = [this](QObject *) { ApplyPosition(); };
  coderHSize->OnUserChange = [this](QObject *) { ApplySize(); };
  coderVSize->OnUserChange = [this](QObject *) { ApplySize(); };
}

// Both coordinates go out together because the driver setter takes one point; the editor that was
// not turned contributes its present value.
void TImageSettingsZoom::ApplyPosition() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsZoomPosition(true, link.Number(), Pair(coderHPos, coderVPos));
}

void TImageSettingsZoom::ApplySize() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsZoomSize(true, link.Number(), Pair(coderHSize, coderVSize));
}

void TImageSettingsZoom::Apply() {
  ApplyPosition();
  ApplySize();
}

// The values are raw 16-bit numbers in both directions, so no conversion to or from percent is
// needed here.
void TImageSettingsZoom::Retrieve() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered()) {
    SetPair(coderHPos, coderVPos, d->GetDevicesSourceSettingsZoomPosition(true, link.Number()));
    SetPair(coderHSize, coderVSize, d->GetDevicesSourceSettingsZoomSize(true, link.Number()));
  }
  UpdateCtrls();
}

std::vector<TImageSettingsPage::TKeptCoder> TImageSettingsZoom::KeptCoders() {
  return {{&oldHPos, coderHPos}, {&oldVPos, coderVPos}, {&oldHSize, coderHSize}, {&oldVSize, coderVSize}};
}

void TImageSettingsZoom::UpdateCoders() { SetCoderLights(keylights::Off, {true, true, true, true}); }

// --- Zoom finder

TImageSettingsZoomFinder::TImageSettingsZoomFinder(QWidget *Parent, int Width)
    : TImageSettingsPage(QStringLiteral("ImageSettingsZoomFinder"), Parent, Width) {
  const auto row = [&](int Row) { return CoderRow(Row, 0).adjusted(0, 0, 0, -10); };
  // The starting values span the whole range: the start corner at 0 and the end corner at 2048,
  // which read as 0 % and 100 %.
  coderHStart = PageCoder(this, "coderHStart", QStringLiteral("Pos. H Start"), row(0), 0, 0, 2048, 0, false);
  coderVStart = PageCoder(this, "coderVStart", QStringLiteral("Pos. V Start"), row(1), 1, 0, 2048, 0, false);
  coderHEnd = PageCoder(this, "coderHEnd", QStringLiteral("Pos. H End"), row(2), 2, 0, 2048, 2048, false);
  coderVEnd = PageCoder(this, "coderVEnd", QStringLiteral("Pos. V End"), row(3), 3, 0, 2048, 2048, false);
  for (TobTunerCoder2 *coder : {coderHStart, coderVStart, coderHEnd, coderVEnd}) {
    // Exactly 100 / 2048, so a raw 1024 is shown as 50 %. The raw number is still what gets sent.
    coder->SetDisplayFactor(0.048828125);
    coder->SetDisplayUnit(QStringLiteral("%"));
  }
  cbFinderEnable =
      NewCheck(this, "cbFinderEnable", QStringLiteral("Activate Finder"), {10, height() - 36, Width - 20, 32});
  coderHStart->OnUserChange = [this](QObject *) { ApplyPositionStart(); };
  coderVStart->OnUserChange = [this](QObject *) { ApplyPositionStart(); };
  coderHEnd->OnUserChange = [this](QObject *) { ApplyPositionEnd(); };
  coderVEnd->OnUserChange = [this](QObject *) { ApplyPositionEnd(); };
  cbFinderEnable->OnClickAddon = [this](QObject *) { ApplyFinderEnable(); };
}

// The start corner goes out as one point, with H as x and V as y. ApplyPositionEnd does the same
// for the opposite corner, and neither method compares the two corners.
void TImageSettingsZoomFinder::ApplyPositionStart() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsZoomPositionStart(true, link.Number(), Pair(coderHStart, coderVStart));
}

void TImageSettingsZoomFinder::ApplyPositionEnd() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsZoomPositionEnd(true, link.Number(), Pair(coderHEnd, coderVEnd));
}

// Runs on a click on the box and sends its state at once.
void TImageSettingsZoomFinder::ApplyFinderEnable() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsZoomFinderEnable(true, link.Number(), cbFinderEnable->isChecked());
}

void TImageSettingsZoomFinder::Apply() {
  ApplyPositionStart();
  ApplyPositionEnd();
}

void TImageSettingsZoomFinder::Retrieve() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered()) {
    SetPair(coderHStart, coderVStart, d->GetDevicesSourceSettingsZoomPositionStart(true, link.Number()));
    SetPair(coderHEnd, coderVEnd, d->GetDevicesSourceSettingsZoomPositionEnd(true, link.Number()));
    if (d->CheckDevicesSourceSettingsZoomFinderEnabled(true, link.Number()))
      cbFinderEnable->setChecked(true);
  }
  UpdateCtrls();
}

std::vector<TImageSettingsPage::TKeptCoder> TImageSettingsZoomFinder::KeptCoders() {
  return {{&oldHStart, coderHStart}, {&oldVStart, coderVStart}, {&oldHEnd, coderHEnd}, {&oldVEnd, coderVEnd}};
}

void TImageSettingsZoomFinder::UpdateCoders() { SetCoderLights(keylights::Off, {true, true, true, true}); }

// --- Aspect ratio

TImageSettingsAspectRatio::TImageSettingsAspectRatio(QWidget *Parent, int Width)
    : TImageSettingsPage(QStringLiteral("ImageSettingsAspectRatio"), Parent, Width) {
  // Two boxes share the line with margins of 10 at the left, middle and right. A Width of 500
  // gives 235 each: the first covers x 10 to 245, the second 255 to 490.
  const int half = (Width - 30) / 2;
  chkOverscan = NewCheck(this, "chkOverscan", QStringLiteral("Overscan"), {10, 10, half, 40});
  chkForce4_3 = NewCheck(this, "chkForce4_3", QStringLiteral("Force 4/3"), {20 + half, 10, half, 40});
  // The index of the chosen caption is the number sent to and read from the devices, so the
  // captions of both groups must stay in this order.
  RdoAspectRatioIn =
      NewRadio(this, "RdoAspectRatioIn", QStringLiteral("Aspect Ratio IN"),
               {QStringLiteral("Native"), QStringLiteral("LetterBox 1.78"), QStringLiteral("LetterBox 2.35"),
                QStringLiteral("PillarBox"), QStringLiteral("Anamorphic")},
               2, {10, 60, Width - 20, 200});
  RdoAspectRatioIn->SetItemIndex(0);
  RdoAspectRatioOut = NewRadio(
      this, "RdoAspectRatioOut", QStringLiteral("Aspect Ratio OUT"),
      {QStringLiteral("1:1"), QStringLiteral("FullScreen"), QStringLiteral("Centered"), QStringLiteral("Cropped")}, 2,
      {10, 270, Width - 20, 150});
  RdoAspectRatioOut->SetItemIndex(0);
  // The handlers come after both radio groups have been given their first item, so building the
  // page sends no aspect ratio.
  chkOverscan->OnClickAddon = [this](QObject *) { ApplyOverscan(); };
  chkForce4_3->OnClickAddon = [this](QObject *) { ApplyForce4_3(); };
  RdoAspectRatioIn->OnChangeAddon = [this](QObject *, int) { ApplyAspectRatioIn(); };
  RdoAspectRatioOut->OnChangeAddon = [this](QObject *, int) { ApplyAspectRatioOut(); };
}

void TImageSettingsAspectRatio::ApplyOverscan() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsOverScan(true, link.Number(), CheckedValue(chkOverscan));
}

void TImageSettingsAspectRatio::ApplyForce4_3() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsForce4_3(true, link.Number(), CheckedValue(chkForce4_3));
}

// The item index is passed on without translation, and Retrieve feeds the device's number back
// into the same group.
void TImageSettingsAspectRatio::ApplyAspectRatioIn() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsAspectRatioIn(true, link.Number(), RdoAspectRatioIn->ItemIndex());
}

void TImageSettingsAspectRatio::ApplyAspectRatioOut() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsAspectRatioOut(true, link.Number(), RdoAspectRatioOut->ItemIndex());
}

// All four settings are sent, including those whose controls UpdateCtrls has hidden for this
// source or head.
void TImageSettingsAspectRatio::Apply() {
  ApplyOverscan();
  ApplyForce4_3();
  ApplyAspectRatioIn();
  ApplyAspectRatioOut();
}

void TImageSettingsAspectRatio::Retrieve() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered()) {
    // Overscan and Force 4/3 are integers on the device side. Only a 1 ticks the box; any other
    // number shows as unticked.
    chkOverscan->setChecked(d->GetDevicesSourceSettingsOverScan(true, link.Number()) == 1);
    chkForce4_3->setChecked(d->GetDevicesSourceSettingsForce4_3(true, link.Number()) == 1);
    RdoAspectRatioIn->SetItemIndex(d->GetDevicesSourceSettingsAspectRatioIn(true, link.Number()));
    RdoAspectRatioOut->SetItemIndex(d->GetDevicesSourceSettingsAspectRatioOut(true, link.Number()));
  }
  UpdateCtrls();
}

// This page has no coder editors, so it keeps its own old values and does without the KeptCoders
// list. The boxes are kept as numbers, in the same form as they are sent.
void TImageSettingsAspectRatio::SaveOldSettings() {
  oldOverscan = CheckedValue(chkOverscan);
  oldForce4_3 = CheckedValue(chkForce4_3);
  oldAspectRatioIn = RdoAspectRatioIn->ItemIndex();
  oldAspectRatioOut = RdoAspectRatioOut->ItemIndex();
}

void TImageSettingsAspectRatio::RestoreOldSettings() {
  chkOverscan->setChecked(oldOverscan == 1);
  chkForce4_3->setChecked(oldForce4_3 == 1);
  RdoAspectRatioIn->SetItemIndex(oldAspectRatioIn);
  RdoAspectRatioOut->SetItemIndex(oldAspectRatioOut);
}

bool TImageSettingsAspectRatio::CheckSettingsChange() {
  return CheckedValue(chkOverscan) != oldOverscan || CheckedValue(chkForce4_3) != oldForce4_3 ||
         RdoAspectRatioIn->ItemIndex() != oldAspectRatioIn || RdoAspectRatioOut->ItemIndex() != oldAspectRatioOut;
}

void TImageSettingsAspectRatio::UpdateCtrls() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered()) {
    const int32_t n = link.Number();
    // An offset of 0 means the first head. Force 4/3 and the output ratio are offered there alone,
    // while Overscan depends only on the source being video.
    const bool firstHead = fCurrentSourceDualHeadOffset == 0;
    chkOverscan->setVisible(d->CheckDevicesSourceIsVideo(true, n));
    // Three conditions must hold together: first head, analogue input and an SDTV signal. The
    // device checks take the number with the head offset already added.
    chkForce4_3->setVisible(firstHead && d->CheckDevicesSourceIsAnalogic(true, n) &&
                            d->CheckDevicesSourceIsSDTV(true, n));
    RdoAspectRatioOut->setVisible(firstHead);
  }
  UpdateCoders();
}

// No setting on this page uses a coder, so all four lights are put out; otherwise those of the
// page shown before would stay lit.
void TImageSettingsAspectRatio::UpdateCoders() { SetCoderLights(keylights::Off, {false, false, false, false}); }

// --- Optimisation

void FillInputFormats(TobComboBox2 &Combo) {
  for (int i = 0; i < VEKCount<TVEKInputFormat>(); ++i)
    Combo.Add(VEKDisplayName(TVEKInputFormat(i)));
  Combo.SetItemIndex(0);
}

namespace {

// The box closed, shown for a multi-format source, each format shown when the devices accept it.
void ShowFormats(TobComboBox2 &Combo, IMultiDriver &Devices, int32_t Number) {
  // The list is closed before its rows change. The caller passes a driver already filtered for the
  // source, since the checks below ask about Number on those devices.
  Combo.SetDropped(false);
  Combo.setVisible(Devices.CheckDevicesSourceIsMultiFormat(true, Number));
  // Holds one flag per row, in row order, because the row number is also the format number. If the
  // devices accept formats 0 and 2 out of three, the list is true, false, true.
  std::vector<bool> offered;
  for (int i = 0; i < Combo.GetCount(); ++i)
    offered.push_back(Devices.CheckDevicesSourceFormatValid(true, Number, i));
  ShowOfferedRows(Combo, offered);
}

} // namespace

TImageSettingsOptimizeComputer::TImageSettingsOptimizeComputer(QWidget *Parent, int Width)
    : TImageSettingsPage(QStringLiteral("ImageSettingsOptimizeComputer"), Parent, Width) {
  cbUserFormat = NewCombo(this, "cbUserFormat", QStringLiteral("Format"), {10, 10, Width - 20, 66});
  BtnCentering = NewButton(this, "BtnCentering", QStringLiteral("Auto Centering"), {10, 110, Width - 20, 60});
  // The upper limit of 65535 is provisional; Retrieve replaces it with the largest clock the
  // devices report for the source.
  coderClock = PageCoder(this, "coderClock", QStringLiteral("Clock"), CoderRow(2), 2, MinClock, 65535, MinClock, false);
  coderPhase = PageCoder(this, "coderPhase", QStringLiteral("Phase"), CoderRow(3), 3, 0, 31, 0, false);
  // The rows are filled and the first one selected before the handler is attached, so no format is
  // sent while the page is being built.
  FillInputFormats(*cbUserFormat);
  cbUserFormat->OnItemIndexChange = [this](QObject *) { ApplyUserFormat(); };
  coderClock->OnUserChange = [this](QObject *) { ApplyClock(); };
  coderPhase->OnUserChange = [this](QObject *) { ApplyPhase(); };
  BtnCentering->OnClickAddon = [this](QObject *) { BtnCenteringClick(); };
}

// The row index is the format number, an equality that FillInputFormats sets up.
void TImageSettingsOptimizeComputer::ApplyUserFormat() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsFormat(true, link.Number(), cbUserFormat->GetItemIndex());
}

void TImageSettingsOptimizeComputer::ApplyClock() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsClock(true, link.Number(), coderClock->Value());
}

void TImageSettingsOptimizeComputer::ApplyPhase() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsPhase(true, link.Number(), coderPhase->Value());
}

// Centering is a command and not a value: it is sent on the click, has nothing to remember and is
// left out of Apply and of the saved settings.
void TImageSettingsOptimizeComputer::BtnCenteringClick() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsCentering(true, link.Number());
}

void TImageSettingsOptimizeComputer::Apply() {
  ApplyUserFormat();
  ApplyClock();
  ApplyPhase();
}

// Format, clock and phase are read from the filtered devices. The clock's upper limit depends on
// the source, so it is read again on every Retrieve.
void TImageSettingsOptimizeComputer::Retrieve() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered()) {
    cbUserFormat->SetItemIndex(d->GetDevicesSourceSettingsFormat(true, link.Number()));
    // A digital input reads 0: the range keeps its one value rather than going empty.
    coderClock->SetMaxi(std::max(MinClock, d->GetDevicesSourceSettingsMaxClock(true, link.Number())));
    // The new limit is in place before the clock itself is set, so the editor gets the value
    // together with the range that belongs to the same source.
    coderClock->SetValue(d->GetDevicesSourceSettingsClock(true, link.Number()));
    coderPhase->SetValue(d->GetDevicesSourceSettingsPhase(true, link.Number()));
  }
  UpdateCtrls();
}

// The format box is no coder editor, so the page keeps all three old values by hand and does not
// use the base's list. A control added to the page has to go into this method and the two after
// it.
void TImageSettingsOptimizeComputer::SaveOldSettings() {
  oldUserFormat = cbUserFormat->GetItemIndex();
  oldClock = coderClock->Value();
  oldPhase = coderPhase->Value();
}

void TImageSettingsOptimizeComputer::RestoreOldSettings() {
  cbUserFormat->SetItemIndex(oldUserFormat);
  coderClock->SetValue(oldClock);
  coderPhase->SetValue(oldPhase);
}

bool TImageSettingsOptimizeComputer::CheckSettingsChange() {
  return cbUserFormat->GetItemIndex() != oldUserFormat || coderClock->Value() != oldClock ||
         coderPhase->Value() != oldPhase;
}

// Clock, phase and centering adjust the sampling of an analogue signal, so they are shown for
// analogue inputs only. The format box follows its own test in ShowFormats.
void TImageSettingsOptimizeComputer::UpdateCtrls() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered()) {
    ShowFormats(*cbUserFormat, *d, link.Number());
    const bool analogic = d->CheckDevicesSourceIsAnalogic(true, link.Number());
    BtnCentering->setVisible(analogic);
    coderClock->setVisible(analogic);
    coderPhase->setVisible(analogic);
  }
  UpdateCoders();
}

// The format box and the button take up the rows of the first two coders, so those lights stay
// off. The other two follow the visibility UpdateCtrls has just set.
void TImageSettingsOptimizeComputer::UpdateCoders() {
  SetCoderLights(keylights::Off, {false, false, Shown(coderClock), Shown(coderPhase)});
}

// The phase range depends on the screen type, 0 to 63 on astRyn2 and 0 to 31 elsewhere. It is set
// again whenever the page is shown or hidden, as the current screen may have changed since the
// page was built.
void TImageSettingsOptimizeComputer::SetDisplayed(bool Value) {
  TImageSettingsPage::SetDisplayed(Value);
  if (const TobScreen *screen = CurrentScreenOf(CoreVars()))
    coderPhase->SetMaxi(screen->sType() == astRyn2 ? 63 : 31);
}

TImageSettingsOptimizeVideo::TImageSettingsOptimizeVideo(QWidget *Parent, int Width)
    : TImageSettingsPage(QStringLiteral("ImageSettingsOptimizeVideo"), Parent, Width) {
  // The item index is the value sent: 0 for Off and 1 for Auto, in both radio groups.
  const QStringList offAuto{QStringLiteral("Off"), QStringLiteral("Auto")};
  cbUserFormat = NewCombo(this, "cbUserFormat", QStringLiteral("Format"), {10, 10, Width - 20, 66});
  RdoPulldown22 =
      NewRadio(this, "RdoPulldown22", QStringLiteral("Pulldown 2:2"), offAuto, 2, {10, 110, Width - 20, 100});
  RdoPulldown22->SetItemIndex(0);
  RdoPulldown32 =
      NewRadio(this, "RdoPulldown32", QStringLiteral("Pulldown 3:2"), offAuto, 2, {10, 225, Width - 20, 100});
  RdoPulldown32->SetItemIndex(0);
  // The editor sits on the fourth row and coder, because the format box and the two radio groups
  // fill the space above it.
  coderMotionCorrection =
      PageCoder(this, "coderMotionCorrection", QStringLiteral("Motion Correction"), CoderRow(3), 3, 0, 100, 0, false);
  coderMotionCorrection->SetDisplayUnit(QStringLiteral("%"));
  FillInputFormats(*cbUserFormat);
  cbUserFormat->OnItemIndexChange = [this](QObject *) { ApplyUserFormat(); };
  RdoPulldown22->OnChangeAddon = [this](QObject *, int) { ApplyPulldown22(); };
  RdoPulldown32->OnChangeAddon = [this](QObject *, int) { ApplyPulldown32(); };
  coderMotionCorrection->OnUserChange = [this](QObject *) { ApplyMotionCorrection(); };
}

void TImageSettingsOptimizeVideo::ApplyUserFormat() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsFormat(true, link.Number(), cbUserFormat->GetItemIndex());
}

// One driver setter serves both pulldowns and tells them apart by a selector: 0 for 2:2 here and 1
// for 3:2 in ApplyPulldown32. Retrieve uses the same two selectors.
void TImageSettingsOptimizeVideo::ApplyPulldown22() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsPulldown(true, link.Number(), 0, RdoPulldown22->ItemIndex());
}

void TImageSettingsOptimizeVideo::ApplyPulldown32() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsPulldown(true, link.Number(), 1, RdoPulldown32->ItemIndex());
}

void TImageSettingsOptimizeVideo::ApplyMotionCorrection() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered())
    d->SetDevicesSourceSettingsMotionCorrection(true, link.Number(), coderMotionCorrection->Value());
}

// Sends all four settings, whether or not their controls are shown for the present signal.
void TImageSettingsOptimizeVideo::Apply() {
  ApplyUserFormat();
  ApplyPulldown22();
  ApplyPulldown32();
  ApplyMotionCorrection();
}

void TImageSettingsOptimizeVideo::Retrieve() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered()) {
    cbUserFormat->SetItemIndex(d->GetDevicesSourceSettingsFormat(true, link.Number()));
    RdoPulldown22->SetItemIndex(d->GetDevicesSourceSettingsPulldown(true, link.Number(), 0));
    RdoPulldown32->SetItemIndex(d->GetDevicesSourceSettingsPulldown(true, link.Number(), 1));
    coderMotionCorrection->SetValue(d->GetDevicesSourceSettingsMotionCorrection(true, link.Number()));
  }
  UpdateCtrls();
}

void TImageSettingsOptimizeVideo::SaveOldSettings() {
  oldUserFormat = cbUserFormat->GetItemIndex();
  oldPulldown22 = RdoPulldown22->ItemIndex();
  oldPulldown32 = RdoPulldown32->ItemIndex();
  oldMotionCorrection = coderMotionCorrection->Value();
}

// Sets the controls from the snapshot without calling an Apply method; Apply sends the restored
// values to the devices.
void TImageSettingsOptimizeVideo::RestoreOldSettings() {
  cbUserFormat->SetItemIndex(oldUserFormat);
  RdoPulldown22->SetItemIndex(oldPulldown22);
  RdoPulldown32->SetItemIndex(oldPulldown32);
  coderMotionCorrection->SetValue(oldMotionCorrection);
}

// True as soon as one control differs from the snapshot, so the page counts as unchanged again
// when everything is set back by hand.
bool TImageSettingsOptimizeVideo::CheckSettingsChange() {
  return cbUserFormat->GetItemIndex() != oldUserFormat || RdoPulldown22->ItemIndex() != oldPulldown22 ||
         RdoPulldown32->ItemIndex() != oldPulldown32 || coderMotionCorrection->Value() != oldMotionCorrection;
}

void TImageSettingsOptimizeVideo::UpdateCtrls() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.Filtered()) {
    ShowFormats(*cbUserFormat, *d, link.Number());
    // 2:2 pulldown is offered for interlaced 50 signals and 3:2 for interlaced 60, while motion
    // correction needs either of them. For a signal that is neither, all three are hidden and the
    // format box is the only control that can remain.
    const bool i50 = d->CheckDevicesSourceIsInterlaced50(true, link.Number());
    const bool i60 = d->CheckDevicesSourceIsInterlaced60(true, link.Number());
    RdoPulldown22->setVisible(i50);
    RdoPulldown32->setVisible(i60);
    coderMotionCorrection->setVisible(i50 || i60);
  }
  UpdateCoders();
}

// Motion correction is the one coder editor here, so its light follows its visibility and the
// other three stay off.
void TImageSettingsOptimizeVideo::UpdateCoders() {
  SetCoderLights(keylights::Off, {false, false, false, Shown(coderMotionCorrection)});
}
