/*
 * Lets the operator set how the captured picture is keyed: the key type, its levels and tolerance,
 * the cut colours and a grabber for the key colour. A change by the operator goes straight to the
 * driver, and Retrieve brings the driver's values back into the controls. UpdateCtrls is where
 * most paths end: it shows the controls that fit the key type, sets the key lights and repaints
 * the swatches. Without a screen there is no driver, and the setters then do nothing.
 */
#include <QPainter>

#include "controls/ComboBox.h"
#include "controls/TunerCoder.h"
#include "dialogs/CaptureSettingsPages.h"
#include "dialogs/NewControls.h"
#include "links/KeyboardDriverHard.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"

namespace {

QColor ToQColor(TRGBColor C) { return QColor(C.Red, C.Green, C.Blue); }

TPanelFill *NewFramedPanel(QWidget *Parent, const char *Name, QRect Geometry) {
  auto *panel = new TPanelFill(Parent);
  panel->setObjectName(QLatin1String(Name));
  panel->setGeometry(Geometry);
  return panel;
}

} // namespace

// Without a colour the box is left unpainted and the panel behind it stays visible; CutColorRGB
// gives none for an index outside 0 .. 7.
void TColorBox::paintEvent(QPaintEvent *) {
  if (!Color)
    return;
  QPainter(this).fillRect(rect(), ToQColor(*Color));
}

void TRampBox::paintEvent(QPaintEvent *) {
  const std::vector<TRGBColor> lines = Lines();
  QPainter painter(this);
  for (int y = 0; y < int(lines.size()); ++y) {
    painter.setPen(ToQColor(lines[size_t(y)]));
    painter.drawLine(0, y, width(), y);
  }
}

TCaptureSettingsKeying::TCaptureSettingsKeying(QWidget *Parent)
    : TCapturePage(QStringLiteral("CaptureSettingsKeying"), Parent) {
  cbKeyingType = NewCombo(this, "cbKeyingType", QStringLiteral("Type"), {10, 6, 250, 66});
  chkGrabber = NewCheck(this, "chkGrabber", QStringLiteral("Grabber"), {280, 24, 140, 32});
  btnGrab = NewButton(this, "btnGrab", QStringLiteral("Pick"), {440, 10, 80, 60});
  RdoLevelType = NewRadio(this, "RdoLevelType", QStringLiteral("Level"),
                          {QStringLiteral("Luma"), QStringLiteral("Chroma"), QStringLiteral("Tolerance")}, 1,
                          {10, 80, 160, 200});
  panGrpColor = NewFramedPanel(this, "panGrpColor", {180, 80, 80, 189});
  pbColor = new TRampBox(panGrpColor);
  pbColor->setObjectName(QStringLiteral("pbColor"));
  pbColor->setGeometry(4, 4, 72, 181);
  // The coders share three places: white and red, tolerance and green, black and blue lie on top
  // of each other. UpdateCtrls must therefore show one level group at a time.
  coderWhiteLevel = NewCoder(this, "coderWhiteLevel", QStringLiteral("White Level"), {270, 80, 260, 70}, 1, 0, 255, 0, false);
  coderBlackLevel = NewCoder(this, "coderBlackLevel", QStringLiteral("Black Level"), {270, 224, 260, 70}, 3, 0, 255, 0, false);
  coderTolerance = NewCoder(this, "coderTolerance", QStringLiteral("Tolerance"), {270, 152, 260, 70}, 2, 0, 255, 0, false);
  coderRedLevel = NewCoder(this, "coderRedLevel", QStringLiteral("Red"), {270, 80, 260, 70}, 1, 0, 255, 0, false);
  coderGreenLevel = NewCoder(this, "coderGreenLevel", QStringLiteral("Green"), {270, 152, 260, 70}, 2, 0, 255, 0, false);
  coderBlueLevel = NewCoder(this, "coderBlueLevel", QStringLiteral("Blue"), {270, 224, 260, 70}, 3, 0, 255, 0, false);
  btnCutColorWhite = NewButton(this, "btnCutColorWhite", QStringLiteral("Cut Color"), {10, 296, 140, 52});
  panGrpCutColorWhite = NewFramedPanel(this, "panGrpCutColorWhite", {155, 296, 100, 52});
  pbCutColorWhite = new TColorBox(panGrpCutColorWhite);
  btnCutColorBlack = NewButton(this, "btnCutColorBlack", QStringLiteral("Cut Color"), {270, 296, 140, 52});
  panGrpCutColorBlack = NewFramedPanel(this, "panGrpCutColorBlack", {415, 296, 100, 52});
  pbCutColorBlack = new TColorBox(panGrpCutColorBlack);
  for (TColorBox *box : {pbCutColorWhite, pbCutColorBlack})
    box->setGeometry(4, 4, 92, 44);
  // The row number is used as TVEKPictureKeyingType when the ramp is built, so the order must
  // match that type.
  for (const char *type : {"None", "LumaKey", "ChromaKey"})
    cbKeyingType->Add(QLatin1String(type));
  cbKeyingType->SetItemIndex(apktLuma);
  RdoLevelType->SetItemIndex(csklmLuma);
  // These starting values are set before the handlers are attached, so they don't go to the
  // driver.
  coderWhiteLevel->SetValue(255);
  coderTolerance->SetValue(16);
  coderGreenLevel->SetValue(255);

  cbKeyingType->OnItemIndexChange = [this](QObject *) {
    ApplyType();
    Reset();
    Apply();
    UpdateCtrls();
  };
  RdoLevelType->OnChangeAddon = [this](QObject *, int) { UpdateCtrls(); };
  chkGrabber->OnClickAddon = [this](QObject *) {
    ApplyGrabEnable();
    UpdateCtrls();
  };
  btnGrab->OnClickAddon = [this](QObject *) { ApplyGrab(); };
  coderWhiteLevel->OnUserChange = [this](QObject *) { ApplyWhiteLevel(); };
  coderBlackLevel->OnUserChange = [this](QObject *) { ApplyBlackLevel(); };
  const auto chroma = [this](TobTunerCoder2 *Coder, void (IMultiDriver::*Set)(bool, int32_t)) {
    Coder->OnUserChange = [this, Coder, Set](QObject *) {
      if (IMultiDriver *d = Driver())
        (d->*Set)(false, Coder->Value());
      UpdateCtrls();
    };
  };
  chroma(coderRedLevel, &IMultiDriver::SetDevicesCaptureKeyingChromaRedLevel);
  chroma(coderGreenLevel, &IMultiDriver::SetDevicesCaptureKeyingChromaGreenLevel);
  chroma(coderBlueLevel, &IMultiDriver::SetDevicesCaptureKeyingChromaBlueLevel);
  // Tolerance is no part of the ramp and shows or hides nothing, so no refresh follows.
  coderTolerance->OnUserChange = [this](QObject *) {
    if (IMultiDriver *d = Driver())
      d->SetDevicesCaptureKeyingTolerance(false, coderTolerance->Value());
  };
  btnCutColorWhite->OnClickAddon = [this](QObject *) { ApplyCutColor(true); };
  btnCutColorBlack->OnClickAddon = [this](QObject *) { ApplyCutColor(false); };
}

void TCaptureSettingsKeying::Reset() { chkGrabber->setChecked(false); }

// Runs on each showing of the page through SetDisplayed, so the grabber is unchecked whenever the
// page comes up. UpdateCtrls stands last because it draws from the values read above it.
void TCaptureSettingsKeying::Retrieve() {
  IMultiDriver *d = Driver();
  if (!d)
    return;
  cbKeyingType->SetItemIndex(d->GetDevicesCaptureKeyingType(false));
  Reset();
  Apply();
  coderWhiteLevel->SetValue(d->GetDevicesCaptureKeyingLumaLevel(false, apkltWhite));
  // No control holds the cut colours: the two index fields are the page's own copy, and
  // ApplyCutColor steps on from them.
  fCutColorWhiteIndex = d->GetDevicesCaptureBackgroundColor(false, apkltWhite);
  coderBlackLevel->SetValue(d->GetDevicesCaptureKeyingLumaLevel(false, apkltBlack));
  fCutColorBlackIndex = d->GetDevicesCaptureBackgroundColor(false, apkltBlack);
  coderRedLevel->SetValue(d->GetDevicesCaptureKeyingChromaRedLevel(false));
  coderGreenLevel->SetValue(d->GetDevicesCaptureKeyingChromaGreenLevel(false));
  coderBlueLevel->SetValue(d->GetDevicesCaptureKeyingChromaBlueLevel(false));
  coderTolerance->SetValue(d->GetDevicesCaptureKeyingTolerance(false));
  UpdateCtrls();
}

// Called by the dialog for driver events, whether the page is shown or not. It takes in the three
// chroma levels and redraws the ramp, but leaves the grabber alone; a full Retrieve would uncheck
// it in the middle of picking.
void TCaptureSettingsKeying::RetrieveGrabColor() {
  IMultiDriver *d = Driver();
  if (!d)
    return;
  coderRedLevel->SetValue(d->GetDevicesCaptureKeyingChromaRedLevel(false));
  coderGreenLevel->SetValue(d->GetDevicesCaptureKeyingChromaGreenLevel(false));
  coderBlueLevel->SetValue(d->GetDevicesCaptureKeyingChromaBlueLevel(false));
  RetrieveColor();
}

void TCaptureSettingsKeying::UpdateCtrls() {
  cbKeyingType->SetDropped(false);
  if (TobScreen *screen = Screen()) {
    const bool ryn2 = screen->sType() == astRyn2;
    const bool single = screen->GetNbDevices() == 1;
    const int type = cbKeyingType->GetItemIndex();
    cbKeyingType->SetEnabled(!ryn2);
    const bool keyed = type == apktLuma || type == apktChroma;
    panGrpColor->setVisible(keyed);
    RdoLevelType->setVisible(keyed);
    // A luma key has no chroma or tolerance group, so the choice is forced back before the level
    // is read below. Example: going from a chroma key with Tolerance chosen to a luma key sets
    // csklmLuma, and the white and black coders replace the tolerance coder.
    if (type == apktLuma)
      RdoLevelType->SetItemIndex(csklmLuma);
    RdoLevelType->setEnabled(type == apktChroma);
    chkGrabber->setVisible(type == apktChroma && single);
    btnGrab->setVisible(type == apktChroma && single);
    const int level = RdoLevelType->ItemIndex();
    coderWhiteLevel->setVisible(keyed && level == csklmLuma);
    coderBlackLevel->setVisible(keyed && level == csklmLuma);
    coderRedLevel->setVisible(keyed && level == csklmChroma);
    coderGreenLevel->setVisible(keyed && level == csklmChroma);
    coderBlueLevel->setVisible(keyed && level == csklmChroma);
    coderTolerance->setVisible(keyed && level == csklmTolerance);
    for (QWidget *white : std::initializer_list<QWidget *>{btnCutColorWhite, panGrpCutColorWhite})
      white->setVisible(keyed);
    for (QWidget *black : std::initializer_list<QWidget *>{btnCutColorBlack, panGrpCutColorBlack})
      black->setVisible(keyed && ryn2);
  }
  pbCutColorWhite->Color = CutColorRGB(fCutColorWhiteIndex);
  pbCutColorBlack->Color = CutColorRGB(fCutColorBlackIndex);
  pbCutColorWhite->update();
  pbCutColorBlack->update();
  UpdateCoders();
  RetrieveColor();
}

// The keys are shared by all pages, so a page that isn't displayed must not touch their lights.
// Call this after the coders are shown or hidden, as the lights follow them.
void TCaptureSettingsKeying::UpdateCoders() {
  if (!Displayed())
    return;
  SetKeyLight(kkSettingsPos, true, chkGrabber->isChecked());
  SetKeyLight(kkSettingsSize, false, false);
  SetKeyLight(kkSettingsSet1, false, false);
  // isHidden tells what setVisible last asked for, even while the page itself isn't on screen,
  // where isVisible would be false for every coder. At the Tolerance level, for example, Set3 is
  // lit and Set2 and Set4 are off.
  const auto shown = [](const TobTunerCoder2 *A, const TobTunerCoder2 *B) { return !A->isHidden() || !B->isHidden(); };
  SetKeyLight(kkSettingsSet2, false, shown(coderWhiteLevel, coderRedLevel));
  SetKeyLight(kkSettingsSet3, false, shown(coderTolerance, coderGreenLevel));
  SetKeyLight(kkSettingsSet4, false, shown(coderBlackLevel, coderBlueLevel));
}

void TCaptureSettingsKeying::ApplyType() {
  if (IMultiDriver *d = Driver())
    d->SetDevicesCaptureKeyingType(false, cbKeyingType->GetItemIndex());
}

void TCaptureSettingsKeying::ApplyGrabEnable() {
  if (IMultiDriver *d = Driver())
    d->SetDevicesCaptureKeyingGrabberEnable(false, chkGrabber->isChecked());
}

void TCaptureSettingsKeying::ApplyGrab() {
  if (IMultiDriver *d = Driver())
    d->SetDevicesCaptureKeyingGrab(false);
}

void TCaptureSettingsKeying::Clamp(TobTunerCoder2 *Coder, int Value) {
  // SetValue can bring the coder's change handler back into ApplyWhiteLevel or ApplyBlackLevel;
  // the flag makes that inner call return, so the value is sent once, by the outer call.
  fClamping = true;
  Coder->SetValue(Value);
  fClamping = false;
}

// White is kept at or above black by stopping the coder being turned and leaving the other alone.
// With black at 100, turning white to 90 puts it back to 100, and 100 is sent.
void TCaptureSettingsKeying::ApplyWhiteLevel() {
  IMultiDriver *d = Driver();
  if (!d || fClamping)
    return;
  if (coderWhiteLevel->Value() < coderBlackLevel->Value())
    Clamp(coderWhiteLevel, coderBlackLevel->Value());
  d->SetDevicesCaptureKeyingLumaLevel(false, apkltWhite, coderWhiteLevel->Value());
  UpdateCtrls();
}

// The mirror case: with white at 100, black turned to 120 is put back to 100.
void TCaptureSettingsKeying::ApplyBlackLevel() {
  IMultiDriver *d = Driver();
  if (!d || fClamping)
    return;
  if (coderBlackLevel->Value() > coderWhiteLevel->Value())
    Clamp(coderBlackLevel, coderWhiteLevel->Value());
  d->SetDevicesCaptureKeyingLumaLevel(false, apkltBlack, coderBlackLevel->Value());
  UpdateCtrls();
}

void TCaptureSettingsKeying::ApplyCutColor(bool White) {
  IMultiDriver *d = Driver();
  if (!d)
    return;
  // A reference, so the step is stored in the field at once; index 7 is followed by 0.
  int32_t &index = White ? fCutColorWhiteIndex : fCutColorBlackIndex;
  index = NextCutColor(index);
  d->SetDevicesCaptureBackgroundColor(false, White ? apkltWhite : apkltBlack, index);
  TColorBox *box = White ? pbCutColorWhite : pbCutColorBlack;
  box->Color = CutColorRGB(index);
  box->update();
}

void TCaptureSettingsKeying::RetrieveColor() {
  if (!Screen())
    return;
  TKeySwatchLevels levels;
  levels.White = coderWhiteLevel->Value();
  levels.Black = coderBlackLevel->Value();
  levels.Red = coderRedLevel->Value();
  levels.Green = coderGreenLevel->Value();
  levels.Blue = coderBlueLevel->Value();
  pbColor->Colors = CaptureKeyRamp(TVEKPictureKeyingType(cbKeyingType->GetItemIndex()), levels);
  pbColor->update();
}

void TCaptureSettingsKeying::OnExternalTimerUpdate() {
  TobScreen *screen = Screen();
  if (!Displayed() || !screen || !chkGrabber->isChecked() || !ReadJoystick())
    return;
  IMultiDriver &d = screen->Devices();
  const TPoint limit = screen->GetDisplayDeviceSize(0);
  // The position lives in the driver: each tick reads it, shifts it and writes it back, with (0,
  // 0) and the size of one switcher's picture as limits.
  d.SetDevicesCaptureKeyingGrabberPosition(false, Moved(d.GetDevicesCaptureKeyingGrabberPosition(false), {}, limit));
}
