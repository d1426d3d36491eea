// The keying and keying level pages: the settings are stored in the source as well as sent.
#include <QEvent>
#include <QImage>
#include <QLabel>

#include "controls/ComboBox.h"
#include "controls/LoggedControls.h"
#include "controls/TunerCoder.h"
#include "core/CoreVars.h"
#include "dialogs/ImageSettingsPages.h"
#include "dialogs/KeySwatch.h"
#include "dialogs/NewControls.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "model/Source.h"

namespace {

// The titling variants belong to the same family as the plain ones: asktDSKLuma is a luma key just
// as asktLuma is. asktNone is in neither family, so callers have a third case to handle beside
// luma and chroma.
bool IsLuma(TVEKSourceKeyingType Type) { return Type == asktLuma || Type == asktDSKLuma; }
bool IsChroma(TVEKSourceKeyingType Type) { return Type == asktChroma || Type == asktDSKChroma; }
// Asks for the widget's own hidden state rather than isVisible(), which in Qt is also false while
// an ancestor is not on screen. The coder lights thus follow what UpdateCtrls chose, not whether
// the window happens to be showing.
bool Shown(const QWidget *W) { return !W->isHidden(); }

// The swatch of the source's key in Box; nothing drawn without a source of the live list.
void PaintSwatch(TPanelFill &Box, const TSourceSettingsLink &Link) {
  const TobSource *source = Link.Source();
  // Leaving here keeps whatever fill the box already had; it is not cleared.
  if (!source)
    return;
  const TKeySwatchLevels levels{
      source->KeyingType(),           source->KeyingLumaWhiteLevel(),   source->KeyingLumaBlackLevel(),
      source->KeyingChromaRedLevel(), source->KeyingChromaGreenLevel(), source->KeyingChromaBlueLevel()};
  const TKeySwatchColors colors = KeySwatchColors(Link.Screen()->sType(), levels);
  // One colour is asked for per pixel row of the box, from the top colour to the bottom one. The
  // loop below indexes this list by y, so a list that is not empty must hold at least Box.height()
  // entries.
  const std::vector<TRGBColor> lines = KeySwatchGradient(colors.Top, colors.Bottom, Box.height());
  if (lines.empty() || Box.width() <= 0) {
    // A null image takes the place of the fill when there is no row or no column to paint, so the
    // code below never builds an image of zero width or reads from an empty gradient.
    Box.SetFillBitmap(QImage());
    return;
  }
  QImage image(Box.width(), Box.height(), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    const TRGBColor &c = lines[size_t(y)];
    // qRgb gives the same 0xffRRGGBB word that Format_RGB32 keeps per pixel, so it can be written
    // straight into the scan line. Pure red, for instance, becomes 0xffff0000.
    const QRgb pen = qRgb(c.Red, c.Green, c.Blue);
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    std::fill(line, line + image.width(), pen);
  }
  Box.SetFillBitmap(image);
}

// A swatch: a tall panel holding a bevelled one holding the paint box.
TPanelFill *NewSwatch(QWidget *Parent, const char *Name, QRect Geometry, TPanelFill *&Painted) {
  auto *panel = new TPanelFill(Parent);
  panel->setObjectName(QLatin1String(Name));
  panel->setGeometry(Geometry);
  // The inner panel goes back through the reference argument because the page paints and watches
  // that one, while the outer panel returned below is just its frame. Parenting it to the outer
  // panel makes Qt delete the two together.
  Painted = new TPanelFill(panel);
  Painted->setObjectName(QStringLiteral("pbColor"));
  // A margin of 4 pixels on each side: a swatch of 160 by 128 gets a painted area of 152 by 120.
  Painted->setGeometry(4, 4, Geometry.width() - 8, Geometry.height() - 8);
  Painted->SetBevel(TBevel{});
  return panel;
}

} // namespace

// Item is the row in the type box: 0 none, 1 luma, 2 chroma. Row 2 with Titling ticked gives
// asktDSKChroma. Any other row, including a negative one for no selection, gives asktNone, and
// Titling then has no effect.
TVEKSourceKeyingType KeyingTypeOf(int Item, bool Titling) {
  switch (Item) {
  case 1: return Titling ? asktDSKLuma : asktLuma;
  case 2: return Titling ? asktDSKChroma : asktChroma;
  default: return asktNone;
  }
}

// The inverse of KeyingTypeOf for the real keys: asktDSKLuma gives item 1 with Titling true, and
// KeyingTypeOf turns that back into asktDSKLuma. None with Titling ticked does not survive the
// round trip, because asktNone always comes back with Titling false.
void KeyingItemOf(TVEKSourceKeyingType Type, int &Item, bool &Titling) {
  Titling = Type == asktDSKLuma || Type == asktDSKChroma;
  Item = IsLuma(Type) ? 1 : IsChroma(Type) ? 2 : 0;
}

// --- Keying

TImageSettingsKeying::TImageSettingsKeying(QWidget *Parent, int Width)
    : TImageSettingsPage(QStringLiteral("ImageSettingsKeying"), Parent, Width) {
  PnlType = new TPanelFill(this);
  PnlType->setObjectName(QStringLiteral("PnlType"));
  PnlType->setGeometry(0, 0, Width, 200);
  PnlType->SetTransparent(true);
  cbType = NewCombo(PnlType, "cbType", QStringLiteral("Type"), {10, 10, Width - 200, 66});
  chkTitling = NewCheck(PnlType, "chkTitling", QStringLiteral("Titling"), {10, 90, Width - 200, 40});
  chkInvert = NewCheck(PnlType, "chkInvert", QStringLiteral("Invert"), {10, 140, Width - 200, 40});
  LblColor = new QLabel(this);
  LblColor->setObjectName(QStringLiteral("LblColor"));
  LblColor->setGeometry(Width - 175, 10, 165, 24);
  LblColor->setText(QStringLiteral("Color"));
  panColor = NewSwatch(this, "panColor", {Width - 170, 40, 160, 128}, pbColor);
  // The paint box is a plain panel with no click handler of its own here, so eventFilter picks up
  // its mouse releases.
  pbColor->installEventFilter(this);
  coderShadow = NewCoder(this, "coderShadow", QStringLiteral("Shadow"), CoderRow(3), 3, 0, 255, 0, false);
  // The order of these rows is the item numbering that KeyingTypeOf and KeyingItemOf rely on.
  // Inserting or moving a row means changing both functions as well.
  for (const char *name : {"None", "LumaKey", "ChromaKey"})
    cbType->Add(QLatin1String(name));
  cbType->SetItemIndex(0);
  // The handlers are attached after the first row has been selected, so building the page cannot
  // store or send a key type.
  cbType->OnItemIndexChange = [this](QObject *) { ApplyType(); };
  chkTitling->OnClickAddon = [this](QObject *) { ApplyType(); };
  chkInvert->OnClickAddon = [this](QObject *) { ApplyInvert(); };
  coderShadow->OnUserChange = [this](QObject *) { ApplyShadow(); };
}

// The release is passed on to the base class and not consumed, so the panel still gets its normal
// handling after OnSwatchClick has run. Without a callback set, the click has no further effect
// here.
bool TImageSettingsKeying::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == pbColor && Event->type() == QEvent::MouseButtonRelease && OnSwatchClick)
    OnSwatchClick(pbColor);
  return TImageSettingsPage::eventFilter(Watched, Event);
}

// The combo box and the Titling box together make one key type, so both controls call this method
// and each call reads both. While enableKeyingChange is false, nothing is stored or sent, which
// lets the controls be changed without touching the source or the devices.
void TImageSettingsKeying::ApplyType() {
  const TSourceSettingsLink link = Link();
  if (!enableKeyingChange || !link.Valid())
    return;
  const TVEKSourceKeyingType type = KeyingTypeOf(cbType->GetItemIndex(), chkTitling->isChecked());
  link.Source()->SetKeyingType(type);
  IMultiDriver *d = link.Filtered();
  // The devices take the key as two settings, an enable flag and a type. Choosing None sends false
  // and then asktNone, so no earlier type stays set behind a disabled key.
  d->SetDevicesSourceSettingsKeyingEnable(true, link.Number(), type != asktNone);
  d->SetDevicesSourceSettingsKeyingType(true, link.Number(), type);
}

void TImageSettingsKeying::ApplyInvert() {
  const TSourceSettingsLink link = Link();
  if (!enableKeyingChange || !link.Valid())
    return;
  link.Source()->SetKeyingInvert(chkInvert->isChecked());
  link.Filtered()->SetDevicesSourceSettingsKeyingInvert(true, link.Number(), chkInvert->isChecked());
}

// The shadow value travels to the devices as the DSK alpha. It is applied for whatever key type is
// set, although UpdateCtrls shows the editor for the two titling types alone.
void TImageSettingsKeying::ApplyShadow() {
  const TSourceSettingsLink link = Link();
  if (!enableKeyingChange || !link.Valid())
    return;
  link.Source()->SetKeyingShadow(coderShadow->Value());
  link.Filtered()->SetDevicesSourceSettingsKeyingDSKAlpha(true, link.Number(), coderShadow->Value());
}

// Reads the type from the source, not from the devices. The list is closed first so that it does
// not stay open over a selection that has changed underneath it.
void TImageSettingsKeying::RetrieveType() {
  const TSourceSettingsLink link = Link();
  if (!link.Valid())
    return;
  cbType->SetDropped(false);
  int item = 0;
  bool titling = false;
  KeyingItemOf(link.Source()->KeyingType(), item, titling);
  cbType->SetItemIndex(item);
  chkTitling->setChecked(titling);
}

// Source() is null when the index does not name a live source; the box then keeps its present
// state. RetrieveShadow follows the same rule.
void TImageSettingsKeying::RetrieveInvert() {
  if (const TobSource *source = Link().Source())
    chkInvert->setChecked(source->KeyingInvert());
}

void TImageSettingsKeying::RetrieveShadow() {
  if (const TobSource *source = Link().Source())
    coderShadow->SetValue(source->KeyingShadow());
}

void TImageSettingsKeying::RetrieveColor() { PaintSwatch(*pbColor, Link()); }

void TImageSettingsKeying::Apply() {
  ApplyType();
  ApplyInvert();
  ApplyShadow();
}

// UpdateCtrls comes last because it sets the label, the Shadow editor and the lights from the
// source's type, and it repaints the swatch as well.
void TImageSettingsKeying::Retrieve() {
  RetrieveType();
  RetrieveColor();
  RetrieveInvert();
  RetrieveShadow();
  UpdateCtrls();
}

// Keeps what the controls show, not what the source holds, so it should run after Retrieve has
// filled them. CheckSettingsChange and RestoreOldSettings work against this snapshot.
void TImageSettingsKeying::SaveOldSettings() {
  oldType = cbType->GetItemIndex();
  oldInvert = chkInvert->isChecked();
  oldTitling = chkTitling->isChecked();
  oldShadow = coderShadow->Value();
}

// Puts back the controls and calls no Apply method itself; Apply is the step that stores and sends
// all of them.
void TImageSettingsKeying::RestoreOldSettings() {
  cbType->SetItemIndex(oldType);
  chkInvert->setChecked(oldInvert);
  chkTitling->setChecked(oldTitling);
  coderShadow->SetValue(oldShadow);
}

bool TImageSettingsKeying::CheckSettingsChange() {
  return cbType->GetItemIndex() != oldType || chkInvert->isChecked() != oldInvert ||
         chkTitling->isChecked() != oldTitling || coderShadow->Value() != oldShadow;
}

void TImageSettingsKeying::UpdateCtrls() {
  if (const TobSource *source = Link().Source()) {
    const TVEKSourceKeyingType type = source->KeyingType();
    // A luma key is described by a level and a chroma key by a colour, and the caption follows.
    // With asktNone it is blanked, while without a source the caption and the Shadow editor stay
    // as they were.
    LblColor->setText(IsLuma(type)     ? QStringLiteral("Luma Level")
                      : IsChroma(type) ? QStringLiteral("Chroma Color")
                                       : QString());
    coderShadow->setVisible(type == asktDSKLuma || type == asktDSKChroma);
  }
  UpdateCoders();
  RetrieveColor();
}

// The single editor on this page sits on the fourth coder, so the first three lights stay off and
// the fourth follows its visibility.
void TImageSettingsKeying::UpdateCoders() { SetCoderLights(keylights::Off, {false, false, false, Shown(coderShadow)}); }

// --- Keying level

TImageSettingsKeyingLevel::TImageSettingsKeyingLevel(QWidget *Parent, int Width)
    : TImageSettingsPage(QStringLiteral("ImageSettingsKeyingLevel"), Parent, Width) {
  const int left = Width - 110;
  // The first three rows give up 110 pixels on the right for the swatch. With a Width of 500 an
  // editor runs from x 10 to 380 and the swatch starts at 390, a gap of 10.
  const QRect level0 = CoderRow(0, 80).adjusted(0, 0, -110, 0), level1 = CoderRow(1, 80).adjusted(0, 0, -110, 0),
              level2 = CoderRow(2, 80).adjusted(0, 0, -110, 0);
  RdoLevelType = NewRadio(this, "RdoLevelType", QStringLiteral("Type"),
                          {QStringLiteral("Luma"), QStringLiteral("Chroma")}, 2, {10, 0, 200, 80});
  RdoLevelType->SetItemIndex(0);
  chkGrabber = NewCheck(this, "chkGrabber", QStringLiteral("Grabber"), {220, 10, 120, 40});
  btnGrab = NewButton(this, "btnGrab", QStringLiteral("Pick"), {220, 50, 120, 36});
  // The swatch spans the three shortened rows. QRect::bottom() is the last row inside the
  // rectangle, so the height comes out one pixel short of the full span: tops at 90 and bottom()
  // at 335 give 245.
  panGrpColor = NewSwatch(this, "panGrpColor", {left, level0.top(), 100, level2.bottom() - level0.top()}, pbColor);
  panColor = panGrpColor;
  // White and Red, Luma and Green, and Black and Blue share a row and a coder number in pairs. The
  // members of a pair must not be visible together; UpdateCtrls ensures this by showing one group
  // in luma mode and the other in chroma mode.
  coderWhiteLevel = NewCoder(this, "coderWhiteLevel", QStringLiteral("White Level"), level0, 0, 0, 255, 0, false);
  coderLumaLevel = NewCoder(this, "coderLumaLevel", QStringLiteral("Luma Level"), level1, 1, 0, 255, 255, false);
  coderBlackLevel = NewCoder(this, "coderBlackLevel", QStringLiteral("Black Level"), level2, 2, 0, 255, 0, false);
  coderRedLevel = NewCoder(this, "coderRedLevel", QStringLiteral("Red"), level0, 0, 0, 255, 0, false);
  coderGreenLevel = NewCoder(this, "coderGreenLevel", QStringLiteral("Green"), level1, 1, 0, 255, 255, false);
  coderBlueLevel = NewCoder(this, "coderBlueLevel", QStringLiteral("Blue"), level2, 2, 0, 255, 0, false);
  coderTolerance = NewCoder(this, "coderTolerance", QStringLiteral("Tolerance"), CoderRow(3, 80), 3, 0, 255, 16, false);
  for (TobTunerCoder2 *coder : Coders())
    coder->SetValue(coder->DefaultValue());
  // Hiding these leaves White, Black and Tolerance, the luma view of a screen other than astRyn2,
  // until the first UpdateCtrls sees a source.
  coderLumaLevel->setVisible(false);
  for (TobTunerCoder2 *coder : {coderRedLevel, coderGreenLevel, coderBlueLevel})
    coder->setVisible(false);
  chkGrabber->setVisible(false);
  btnGrab->setVisible(false);

  // Item 1 is Chroma and everything else counts as Luma, matching the order of the two captions
  // given to the radio group.
  RdoLevelType->OnChangeAddon = [this](QObject *, int Item) { SetMode(Item == 1 ? isklmChroma : isklmLuma); };
  chkGrabber->OnClickAddon = [this](QObject *) {
    ApplyGrabEnable();
    UpdateCtrls();
  };
  // The grab is sent while the grabber is still enabled. After that the box is unticked and the
  // disabled state is sent, so the grabber does not stay on once a colour has been picked.
  btnGrab->OnClickAddon = [this](QObject *) {
    ApplyGrab();
    Reset();
    ApplyGrabEnable();
  };
  const std::pair<TobTunerCoder2 *, void (TImageSettingsKeyingLevel::*)()> levels[] = {
      {coderWhiteLevel, &TImageSettingsKeyingLevel::ApplyWhiteLevel},
      {coderLumaLevel, &TImageSettingsKeyingLevel::ApplyLumaLevel},
      {coderBlackLevel, &TImageSettingsKeyingLevel::ApplyBlackLevel},
      {coderRedLevel, &TImageSettingsKeyingLevel::ApplyRedLevel},
      {coderGreenLevel, &TImageSettingsKeyingLevel::ApplyGreenLevel},
      {coderBlueLevel, &TImageSettingsKeyingLevel::ApplyBlueLevel}};
  // Each level stores and sends its value first and refreshes afterwards, because the swatch is
  // painted from the levels held by the source. The pointer is captured as apply = apply since
  // C++17 does not allow a structured binding to be captured directly.
  for (const auto &[coder, apply] : levels)
    coder->OnUserChange = [this, apply = apply](QObject *) {
      (this->*apply)();
      UpdateCtrls();
    };
  // Tolerance needs no refresh: PaintSwatch does not use it and no visibility depends on it.
  coderTolerance->OnUserChange = [this](QObject *) { ApplyTolerance(); };
}

std::array<TobTunerCoder2 *, 7> TImageSettingsKeyingLevel::Coders() const {
  return {coderWhiteLevel, coderLumaLevel, coderBlackLevel, coderRedLevel,
          coderGreenLevel, coderBlueLevel, coderTolerance};
}

// The mode set here lasts only where the operator may choose. For the other keys UpdateCtrls
// overwrites it at once from the source's type.
void TImageSettingsKeyingLevel::SetMode(TImageSettingsKeyingLevelMode Mode) {
  fMode = Mode;
  UpdateCtrls();
}

void TImageSettingsKeyingLevel::Reset() { chkGrabber->setChecked(false); }

// Only records the deflection. The grabber is moved by OnExternalTimerUpdate, so a stick held
// still keeps moving it on each tick.
void TImageSettingsKeyingLevel::UpdateJoystick(int Axis, int Delta) {
  switch (Axis) {
  case ajaX: fJoystick.DeltaVector.X = Delta; break;
  case ajaY: fJoystick.DeltaVector.Y = Delta; break;
  case ajaZ: fJoystick.DeltaVector.Z = Delta; break;
  default: break;
  }
}

// Moves the grabber while the page is displayed, a source is present and the grabber box is
// ticked.
void TImageSettingsKeyingLevel::OnExternalTimerUpdate() {
  const TSourceSettingsLink link = Link();
  if (!Displayed() || !link.Valid() || !chkGrabber->isChecked())
    return;
  // A centre reported while a box was in front never reached UpdateJoystick: read the stick itself.
  fJoystick.Refresh(CoreVars() ? CoreVars()->Keyboard() : nullptr);
  // Only X and Y count as movement; a twist on Z alone sends nothing.
  if (fJoystick.DeltaVector.X == 0 && fJoystick.DeltaVector.Y == 0)
    return;
  // The size of display device 0 gives the limits handed to the joystick transform for both axes.
  const TPoint display = link.Screen()->GetDisplayDeviceSize(0);
  IMultiDriver *d = link.Filtered();
  // The position is read from the devices on each tick and no copy is kept here, so the step
  // starts from where the grabber actually is.
  TPoint p = d->GetDevicesSourceSettingsKeyingGrabberPosition(true, link.Number());
  p.setX(fJoystick.TransformOnAxis(ajaX, 0, display.x(), 1, p.x()));
  p.setY(fJoystick.TransformOnAxis(ajaY, 0, display.y(), 1, p.y()));
  d->SetDevicesSourceSettingsKeyingGrabberPosition(true, link.Number(), p);
}

// The grabber state is sent to the devices and not stored in the source.
void TImageSettingsKeyingLevel::ApplyGrabEnable() {
  const TSourceSettingsLink link = Link();
  if (enableKeyingChange && link.Valid())
    link.Filtered()->SetDevicesSourceSettingsKeyingGrabberEnable(true, link.Number(), chkGrabber->isChecked());
}

void TImageSettingsKeyingLevel::ApplyGrab() {
  const TSourceSettingsLink link = Link();
  if (!enableKeyingChange || !link.Valid())
    return;
  // Marks a grab as pending. Retrieve clears it, and so does RetrieveGrabColor when it takes over
  // the colour of a chroma key.
  colorGrabbing = true;
  link.Filtered()->SetDevicesSourceSettingsKeyingGrab(true, link.Number());
}

// White may not fall below black, so a lower value is raised to the black level before it is used:
// white 40 with black 60 becomes 60. Screens of type astRyn2 have one luma level instead and are
// handled by ApplyLumaLevel.
void TImageSettingsKeyingLevel::ApplyWhiteLevel() {
  const TSourceSettingsLink link = Link();
  if (!enableKeyingChange || !link.Valid() || link.Screen()->sType() == astRyn2)
    return;
  if (coderWhiteLevel->Value() < coderBlackLevel->Value())
    coderWhiteLevel->SetValue(coderBlackLevel->Value());
  link.Source()->SetKeyingLumaWhiteLevel(coderWhiteLevel->Value());
  link.Filtered()->SetDevicesSourceSettingsKeyingLumaLevel(true, link.Number(), 1, coderWhiteLevel->Value());
}

// The single level of an astRyn2 screen is kept in the source's white level and sent under index
// 1, the same places ApplyWhiteLevel uses on other screens. The two methods exclude each other by
// screen type, so they never compete for that field.
void TImageSettingsKeyingLevel::ApplyLumaLevel() {
  const TSourceSettingsLink link = Link();
  if (!enableKeyingChange || !link.Valid() || link.Screen()->sType() != astRyn2 || !IsLuma(link.Source()->KeyingType()))
    return;
  link.Source()->SetKeyingLumaWhiteLevel(coderLumaLevel->Value());
  link.Filtered()->SetDevicesSourceSettingsKeyingLumaLevel(true, link.Number(), 1, coderLumaLevel->Value());
}

// The mirror of ApplyWhiteLevel: here the black level gives way, so black 60 with white 40 becomes
// 40. The editor being turned is the one corrected, and the other keeps its value. Black is sent
// under index 0.
void TImageSettingsKeyingLevel::ApplyBlackLevel() {
  const TSourceSettingsLink link = Link();
  if (!enableKeyingChange || !link.Valid() || link.Screen()->sType() == astRyn2)
    return;
  if (coderWhiteLevel->Value() < coderBlackLevel->Value())
    coderBlackLevel->SetValue(coderWhiteLevel->Value());
  link.Source()->SetKeyingLumaBlackLevel(coderBlackLevel->Value());
  link.Filtered()->SetDevicesSourceSettingsKeyingLumaLevel(true, link.Number(), 0, coderBlackLevel->Value());
}

void TImageSettingsKeyingLevel::ApplyChromaLevel(const TobTunerCoder2 &Coder, void (TobSource::*Store)(int32_t),
                                                 void (IMultiDriver::*Send)(bool, int32_t, int32_t)) {
  // One body serves the three colours: Store names the setter of the source and Send the matching
  // setter of the driver, and callers must pass a pair for the same colour. Nothing happens unless
  // the source has a chroma key.
  const TSourceSettingsLink link = Link();
  if (!enableKeyingChange || !link.Valid() || !IsChroma(link.Source()->KeyingType()))
    return;
  (link.Source()->*Store)(Coder.Value());
  (link.Filtered()->*Send)(true, link.Number(), Coder.Value());
}

void TImageSettingsKeyingLevel::ApplyRedLevel() {
  ApplyChromaLevel(*coderRedLevel, &TobSource::SetKeyingChromaRedLevel,
                   &IMultiDriver::SetDevicesSourceSettingsKeyingChromaRedLevel);
}

void TImageSettingsKeyingLevel::ApplyGreenLevel() {
  ApplyChromaLevel(*coderGreenLevel, &TobSource::SetKeyingChromaGreenLevel,
                   &IMultiDriver::SetDevicesSourceSettingsKeyingChromaGreenLevel);
}

void TImageSettingsKeyingLevel::ApplyBlueLevel() {
  ApplyChromaLevel(*coderBlueLevel, &TobSource::SetKeyingChromaBlueLevel,
                   &IMultiDriver::SetDevicesSourceSettingsKeyingChromaBlueLevel);
}

void TImageSettingsKeyingLevel::ApplyTolerance() {
  const TSourceSettingsLink link = Link();
  if (!enableKeyingChange || !link.Valid())
    return;
  // On astRyn2 tolerance applies to every key type, elsewhere to chroma keys alone. UpdateCtrls
  // shows the editor by the same split for luma and chroma.
  if (link.Screen()->sType() != astRyn2 && !IsChroma(link.Source()->KeyingType()))
    return;
  link.Source()->SetKeyingTolerance(coderTolerance->Value());
  link.Filtered()->SetDevicesSourceSettingsKeyingTolerance(true, link.Number(), coderTolerance->Value());
}

// Takes over the colour found by a grab. Unlike Retrieve, it reads the devices and not the source.
void TImageSettingsKeyingLevel::RetrieveGrabColor() {
  const TSourceSettingsLink link = Link();
  if (!link.Valid() || !IsChroma(link.Source()->KeyingType()))
    return;
  colorGrabbing = false;
  IMultiDriver *d = link.Filtered();
  coderRedLevel->SetValue(d->GetDevicesSourceSettingsKeyingChromaRedLevel(true, link.Number()));
  coderGreenLevel->SetValue(d->GetDevicesSourceSettingsKeyingChromaGreenLevel(true, link.Number()));
  coderBlueLevel->SetValue(d->GetDevicesSourceSettingsKeyingChromaBlueLevel(true, link.Number()));
  // Running the Apply methods copies the grabbed colour into the source, without which the swatch
  // and the next Retrieve would still show the old one. It also sends the colour back to the
  // filtered devices.
  ApplyRedLevel();
  ApplyGreenLevel();
  ApplyBlueLevel();
  UpdateCtrls();
}

void TImageSettingsKeyingLevel::RetrieveColor() { PaintSwatch(*pbColor, Link()); }

// The grabber is switched off first. White is applied before black, so if the two are crossed
// white is raised to black, and the black step then finds nothing to correct.
void TImageSettingsKeyingLevel::Apply() {
  Reset();
  ApplyGrabEnable();
  ApplyWhiteLevel();
  ApplyLumaLevel();
  ApplyBlackLevel();
  ApplyRedLevel();
  ApplyGreenLevel();
  ApplyBlueLevel();
  ApplyTolerance();
}

void TImageSettingsKeyingLevel::Retrieve() {
  colorGrabbing = false;
  Reset();
  ApplyGrabEnable();
  RetrieveColor();
  const TSourceSettingsLink link = Link();
  // The conditions below match those of the Apply methods: an editor that does not apply to this
  // screen and key keeps its old value. On astRyn2 the Luma editor is filled from the source's
  // white level, where ApplyLumaLevel put it.
  if (const TobSource *source = link.Source()) {
    const bool ryn2 = link.Screen()->sType() == astRyn2;
    const TVEKSourceKeyingType type = source->KeyingType();
    if (!ryn2)
      coderWhiteLevel->SetValue(source->KeyingLumaWhiteLevel());
    if (ryn2 && IsLuma(type))
      coderLumaLevel->SetValue(source->KeyingLumaWhiteLevel());
    if (!ryn2)
      coderBlackLevel->SetValue(source->KeyingLumaBlackLevel());
    if (IsChroma(type)) {
      coderRedLevel->SetValue(source->KeyingChromaRedLevel());
      coderGreenLevel->SetValue(source->KeyingChromaGreenLevel());
      coderBlueLevel->SetValue(source->KeyingChromaBlueLevel());
    }
    if (ryn2 || IsChroma(type))
      coderTolerance->SetValue(source->KeyingTolerance());
  }
  UpdateCtrls();
}

// Pairs each editor with the field that remembers its value, for KeepCoders, PutBackCoders and
// CodersMoved in the page base. An editor missing from this list would be neither restored nor
// checked for changes.
std::vector<TImageSettingsPage::TKeptCoder> TImageSettingsKeyingLevel::KeptCoders() {
  return {{&oldWhiteLevel, coderWhiteLevel}, {&oldLumaLevel, coderLumaLevel},   {&oldBlackLevel, coderBlackLevel},
          {&oldRedLevel, coderRedLevel},     {&oldGreenLevel, coderGreenLevel}, {&oldBlueLevel, coderBlueLevel},
          {&oldTolerance, coderTolerance}};
}

void TImageSettingsKeyingLevel::UpdateCtrls() {
  const TSourceSettingsLink link = Link();
  if (const TobSource *source = link.Source()) {
    const TVEKSourceKeyingType type = source->KeyingType();
    const bool luma = IsLuma(type);
    if (luma || IsChroma(type)) {
      const bool ryn2 = link.Screen()->sType() == astRyn2;
      // Only a chroma key off astRyn2 lets the operator choose which levels to edit.
      const bool chosen = !ryn2 && !luma;
      // Where there is no choice, the mode is forced to the key's own family and the radio group
      // is made to agree with it.
      if (!chosen) {
        fMode = luma ? isklmLuma : isklmChroma;
        RdoLevelType->SetItemIndex(luma ? 0 : 1);
      }
      RdoLevelType->setEnabled(chosen);
      // The grabber is offered only when the screen has exactly one device, counted through All()
      // and not through the driver filtered for this source.
      const bool grabber = chosen && link.All()->GetNbDevices() == 1;
      chkGrabber->setVisible(grabber);
      btnGrab->setVisible(grabber);
      // These flags say which luma editors the screen type has; the mode below decides whether
      // they are seen. They are members so that, with no key or no source, the last known answer
      // still applies.
      fShownWhite = !ryn2;
      fShownLuma = ryn2;
      fShownBlack = !ryn2;
      coderTolerance->setVisible(ryn2 || !luma);
    }
  }
  const bool lumaMode = fMode == isklmLuma;
  // On a screen other than astRyn2, a chroma key in luma mode shows White and Black, and in chroma
  // mode Red, Green and Blue. Tolerance does not depend on the mode.
  coderWhiteLevel->setVisible(fShownWhite && lumaMode);
  coderLumaLevel->setVisible(fShownLuma && lumaMode);
  coderBlackLevel->setVisible(fShownBlack && lumaMode);
  for (TobTunerCoder2 *coder : {coderRedLevel, coderGreenLevel, coderBlueLevel})
    coder->setVisible(!lumaMode);
  UpdateCoders();
  RetrieveColor();
}

void TImageSettingsKeyingLevel::UpdateCoders() {
  // Each of the first three lights stands for two editors on the same coder, so it is on if either
  // one is shown. The position key is lit while the grabber is on, as the joystick then moves it.
  SetCoderLights(chkGrabber->isChecked() ? keylights::Both : keylights::Off,
                 {Shown(coderWhiteLevel) || Shown(coderRedLevel), Shown(coderLumaLevel) || Shown(coderGreenLevel),
                  Shown(coderBlackLevel) || Shown(coderBlueLevel), Shown(coderTolerance)});
}
