/*
 * Edits one video output of the current screen and keeps the controls, the TobOutput model and the
 * devices behind IMultiDriver in step. A control's handler runs an Apply method, which stores the
 * value in the output and sends it to the devices; Retrieve methods carry values back to the
 * controls. The test pattern skips the model and is read from and written to the driver.
 * UpdateCtrls asks TOutputConfigRules what the situation allows and lays the answer on the
 * widgets. SaveOldSettings copies the controls, so Retrieve has to run before it;
 * RestoreOldSettings and CheckSettingsChange work against that copy.
 */
#include "dialogs/OutputConfig.h"

#include "controls/ComboBox.h"
#include "dialogs/NewControls.h"
#include "controls/TunerCoder.h"
#include "core/CoreVars.h"
#include "core/Show.h"
#include "links/KeyboardDriverHard.h"
#include "links/MultiDriver.h"
#include "dialogs/OfferedRows.h"
#include "model/Screen.h"

// The order is controls, list rows, row 0 as a start, and handlers last, so nothing set up here
// can reach an output. Several pages use the same area of the frame; they are told apart only once
// SetMode or Retrieve has run UpdateCtrls.
TOutputConfig::TOutputConfig(const QString &Name, QWidget *Parent) : TobFrameConfig(Name, Parent) {
  resize(760, 360);
  BtnFormat = NewButton(this, "BtnFormat", QStringLiteral("Format"), {0, 0, 150, 54});
  BtnType = NewButton(this, "BtnType", QStringLiteral("Type"), {0, 60, 150, 54});
  BtnAdjust = NewButton(this, "BtnAdjust", QStringLiteral("Adjust"), {0, 120, 150, 54});
  BtnBGColor = NewButton(this, "BtnBGColor", QStringLiteral("BG Color"), {0, 180, 150, 54});
  BtnPosition = NewButton(this, "BtnPosition", QStringLiteral("Position"), {0, 240, 72, 54});
  BtnSize = NewButton(this, "BtnSize", QStringLiteral("Size"), {78, 240, 72, 54});
  // "Position" overflows a half-width button in the dialogs' font. Only the size is set: the theme's font
  // still gives the rest.
  QFont halfWidth;
  halfWidth.setPixelSize(18);
  BtnPosition->setFont(halfWidth);
  BtnSize->setFont(halfWidth);
  cbFormat = NewCombo(this, "cbFormat", QStringLiteral("Format"), {170, 0, 290, 66});
  cbReference = NewCombo(this, "cbReference", QStringLiteral("Follow"), {470, 0, 290, 66});
  // The rate and the factor share one rectangle. The rules show the rate for an internal reference
  // and the factor for any other, so the two must never be made visible together.
  cbRate = NewCombo(this, "cbRate", QStringLiteral("Rate"), {170, 90, 290, 66});
  cbReferenceFactor = NewCombo(this, "cbReferenceFactor", QStringLiteral("Factor"), {170, 90, 290, 66});
  chkDetectHDCP = NewCheck(this, "chkDetectHDCP", QStringLiteral("HDCP Detection"), {470, 107, 290, 32});
  cbPattern = NewCombo(this, "cbPattern", QStringLiteral("Pattern"), {170, 180, 290, 66});
  cbSigTypeAnalog = NewCombo(this, "cbSigTypeAnalog", QStringLiteral("Analog Signal"), {170, 0, 290, 66});
  cbSigTypeDigital = NewCombo(this, "cbSigTypeDigital", QStringLiteral("Digital Signal"), {470, 0, 290, 66});
  // The number after the rectangle ties a control to a hardware coder and matches the slot
  // TOutputConfigRules::CoderLights uses: gamma and red are 1, green is 2, blue is 3. Controls of
  // different pages may reuse a number, but two on one page may not.
  coderGamma = NewCoder(this, "coderGamma", QStringLiteral("Gamma"), {170, 0, 590, 90}, 1, 5, 40, 10, false);
  // The factor concerns the display: a value of 10 reads as 1.0, while ApplyGamma still stores and
  // sends the plain 10.
  coderGamma->SetDisplayFactor(0.1);
  coderFlickerFilter =
      NewCoder(this, "coderFlickerFilter", QStringLiteral("Flicker Filter"), {170, 100, 590, 90}, 2, 0, 7, 5, false);
  coderSharpnessFilter = NewCoder(this, "coderSharpnessFilter", QStringLiteral("Sharpness Filter"),
                                  {170, 200, 590, 90}, 3, 0, 255, 128, true);
  coderHorizontalPosition = NewCoder(this, "coderHorizontalPosition", QStringLiteral("Horizontal Position"),
                                     {170, 100, 590, 90}, 2, -128, 127, 0, true);
  coderVerticalPosition = NewCoder(this, "coderVerticalPosition", QStringLiteral("Vertical Position"),
                                   {170, 200, 590, 90}, 3, -128, 127, 0, true);
  chkOverscan = NewCheck(this, "chkOverscan", QStringLiteral("Overscan"), {170, 20, 290, 32});
  coderHorizontalSize = NewCoder(this, "coderHorizontalSize", QStringLiteral("Horizontal Size"),
                                 {170, 100, 590, 90}, 2, -128, 127, 0, true);
  coderVerticalSize = NewCoder(this, "coderVerticalSize", QStringLiteral("Vertical Size"), {170, 200, 590, 90}, 3,
                               -128, 127, 0, true);
  // Three nested panels form the colour swatch. Only the outer one is known to Control(), and
  // hiding it hides the two inside.
  panGrpColor = new TPanelFill(this);
  panGrpColor->setObjectName(QStringLiteral("panGrpColor"));
  panGrpColor->setGeometry(170, 0, 150, 290);
  panColor = new TPanelFill(panGrpColor);
  panColor->setObjectName(QStringLiteral("panColor"));
  panColor->setGeometry(10, 10, 130, 270);
  pbColor = new TPanelFill(panColor);
  pbColor->setObjectName(QStringLiteral("pbColor"));
  pbColor->setGeometry(4, 4, 122, 262);
  pbColor->SetBevel(TBevel{});
  coderRedLevel = NewCoder(this, "coderRedLevel", QStringLiteral("Red"), {330, 0, 430, 90}, 1, 0, 255, 0, false);
  coderGreenLevel = NewCoder(this, "coderGreenLevel", QStringLiteral("Green"), {330, 100, 430, 90}, 2, 0, 255, 0, false);
  coderBlueLevel = NewCoder(this, "coderBlueLevel", QStringLiteral("Blue"), {330, 200, 430, 90}, 3, 0, 255, 0, false);

  // Row n of a list has to stand for enum value n, because the Apply methods cast the row straight
  // to the enum and the Retrieve methods use the enum value as the row.
  AddDisplayNames<TVEKOutputFormat>(cbFormat);
  AddDisplayNames<TVEKOutputReference>(cbReference);
  AddDisplayNames<TVEKOutputRate>(cbRate);
  AddDisplayNames<TVEKOutputReferenceFactor>(cbReferenceFactor);
  AddDisplayNames<TVEKOutputPattern>(cbPattern);
  AddDisplayNames<TVEKOutputSignalTypeAnalog>(cbSigTypeAnalog);
  AddDisplayNames<TVEKOutputSignalTypeDigital>(cbSigTypeDigital);
  for (TobComboBox2 *list : {cbFormat, cbReference, cbRate, cbReferenceFactor, cbPattern, cbSigTypeAnalog,
                             cbSigTypeDigital})
    list->SetItemIndex(0);

  const std::pair<TobButton *, TOutputConfigMode> pages[] = {{BtnFormat, ocmFormat},     {BtnType, ocmType},
                                                             {BtnAdjust, ocmAdjust},     {BtnBGColor, ocmBGColor},
                                                             {BtnPosition, ocmPosition}, {BtnSize, ocmSize}};
  // The init-capture copies the page into the handler; a structured binding cannot be captured by
  // its plain name before C++20, and a reference would dangle after the loop.
  for (const auto &[button, page] : pages)
    button->OnClickAddon = [this, page = page](QObject *) { SetMode(page); };
  cbFormat->OnItemIndexChange = [this](QObject *) { cbFormatUserChange(); };
  // A new reference can swap the rate list for the factor list, so the controls are worked out
  // again before the owner is told.
  cbReference->OnItemIndexChange = [this](QObject *) {
    ApplyReference();
    UpdateCtrls();
    ConfigChanged();
  };
  // No rule looks at the chosen rate or factor to show or enable something, so these two handlers
  // do without UpdateCtrls.
  cbRate->OnItemIndexChange = [this](QObject *) {
    ApplyRate();
    ConfigChanged();
  };
  cbReferenceFactor->OnItemIndexChange = [this](QObject *) {
    ApplyReference();
    ConfigChanged();
  };
  chkDetectHDCP->OnClickAddon = [this](QObject *) { ApplyDetectHDCP(); };
  cbPattern->OnItemIndexChange = [this](QObject *) { ApplyPattern(); };
  cbSigTypeAnalog->OnItemIndexChange = [this](QObject *) { ApplySigTypeAnalog(); };
  cbSigTypeDigital->OnItemIndexChange = [this](QObject *) { ApplySigTypeDigital(); };
  coderGamma->OnUserChange = [this](QObject *) { ApplyGamma(); };
  coderFlickerFilter->OnUserChange = [this](QObject *) { ApplyFlickerFilter(); };
  coderSharpnessFilter->OnUserChange = [this](QObject *) { ApplySharpnessFilter(); };
  coderHorizontalPosition->OnUserChange = [this](QObject *) { ApplyPosition(); };
  coderVerticalPosition->OnUserChange = [this](QObject *) { ApplyPosition(); };
  chkOverscan->OnClickAddon = [this](QObject *) { ApplyOverScan(); };
  coderHorizontalSize->OnUserChange = [this](QObject *) { ApplySize(); };
  coderVerticalSize->OnUserChange = [this](QObject *) { ApplySize(); };
  // One handler serves the three levels because the colour is stored and sent as a whole.
  // UpdateCtrls is what repaints the swatch.
  for (TobTunerCoder2 *level : {coderRedLevel, coderGreenLevel, coderBlueLevel})
    level->OnUserChange = [this](QObject *) {
      ApplyBackgroundColor();
      UpdateCtrls();
      ConfigChanged();
    };
}

// Looked up afresh on each call and not kept, since the current show and its screen may change
// while the frame exists. Null without core variables, a show or a screen, so callers have to test
// the result.
TobScreen *TOutputConfig::Screen() const {
  TobShow *show = CoreVars() ? CoreVars()->GetCurrentShow() : nullptr;
  return show ? show->GetCurrentScreen() : nullptr;
}

TobOutput *TOutputConfig::Output() const {
  TobScreen *screen = Screen();
  return screen ? screen->Outputs()->GetItem(outputIndex) : nullptr;
}

// The driver belongs to the screen, so it is null whenever the screen is. The Apply methods test
// it apart from the output, as both are needed.
IMultiDriver *TOutputConfig::Driver() const {
  TobScreen *screen = Screen();
  return screen ? screen->GetIMultiDriver() : nullptr;
}

void TOutputConfig::ConfigChanged() {
  if (OnConfigChange)
    OnConfigChange(this);
}

// Only switches the page and redraws; no value is stored or sent.
void TOutputConfig::SetMode(TOutputConfigMode Mode) {
  fMode = Mode;
  UpdateCtrls();
}

// --- Apply: each with an output and its driver; a list that shows no row stores and sends nothing.

void TOutputConfig::ApplyFormat() {
  TobOutput *o = Output();
  IMultiDriver *d = Driver();
  const int row = cbFormat->GetItemIndex();
  if (!o || !d || row < 0)
    return;
  o->SetFormat(TVEKOutputFormat(row));
  // The devices take format and rate in one call. The rate comes from the output and not from the
  // list, so until ApplyRate runs the new format travels with the previously stored rate.
  d->SetDevicesFormatRateOnOutput(false, outputIndex, row, o->rate());
}

// Reference and factor are stored and sent as a pair, even though the factor list is hidden for an
// internal reference. If either list has no row, neither value goes out.
void TOutputConfig::ApplyReference() {
  TobOutput *o = Output();
  IMultiDriver *d = Driver();
  const int row = cbReference->GetItemIndex();
  const int factor = cbReferenceFactor->GetItemIndex();
  if (!o || !d || row < 0 || factor < 0)
    return;
  o->SetReference(TVEKOutputReference(row));
  o->SetReferenceFactor(TVEKOutputReferenceFactor(factor));
  d->SetDevicesReferenceOnOutput(false, outputIndex, row, factor);
}

void TOutputConfig::ApplyRate() {
  TobOutput *o = Output();
  IMultiDriver *d = Driver();
  const int row = cbRate->GetItemIndex();
  if (!o || !d || row < 0)
    return;
  o->SetRate(TVEKOutputRate(row));
  // The counterpart of ApplyFormat: here the rate is new and the format is the stored one.
  d->SetDevicesFormatRateOnOutput(false, outputIndex, o->format(), row);
}

void TOutputConfig::ApplyDetectHDCP() {
  TobOutput *o = Output();
  IMultiDriver *d = Driver();
  if (!o || !d)
    return;
  o->SetDetectHDCP(chkDetectHDCP->isChecked());
  d->SetDevicesDetectHDCPOnOutput(false, outputIndex, chkDetectHDCP->isChecked());
}

void TOutputConfig::ApplyPattern() {
  IMultiDriver *d = Driver();
  const int row = cbPattern->GetItemIndex();
  // The output is only tested for existence here, as it has no field for the pattern.
  if (!Output() || !d || row < 0)
    return;
  d->SetDevicesPatternOnOutput(false, outputIndex, row);
}

void TOutputConfig::ApplySigTypeAnalog() {
  TobOutput *o = Output();
  IMultiDriver *d = Driver();
  const int row = cbSigTypeAnalog->GetItemIndex();
  if (!o || !d || row < 0)
    return;
  o->SetSignalTypeAnalog(TVEKOutputSignalTypeAnalog(row));
  // Both signal types go out in one call, the digital one as last stored. ApplySigTypeDigital
  // mirrors this with the analog one.
  d->SetDevicesSignalTypeOnOutput(false, outputIndex, row, o->signalTypeDigital());
}

void TOutputConfig::ApplySigTypeDigital() {
  TobOutput *o = Output();
  IMultiDriver *d = Driver();
  const int row = cbSigTypeDigital->GetItemIndex();
  if (!o || !d || row < 0)
    return;
  o->SetSignalTypeDigital(TVEKOutputSignalTypeDigital(row));
  d->SetDevicesSignalTypeOnOutput(false, outputIndex, o->signalTypeAnalog(), row);
}

void TOutputConfig::ApplyGamma() {
  TobOutput *o = Output();
  IMultiDriver *d = Driver();
  if (!o || !d)
    return;
  o->SetGamma(coderGamma->Value());
  d->SetDevicesGammaOnOutput(false, outputIndex, coderGamma->Value());
}

void TOutputConfig::ApplyFlickerFilter() {
  TobOutput *o = Output();
  IMultiDriver *d = Driver();
  if (!o || !d)
    return;
  o->SetFlickerFilter(coderFlickerFilter->Value());
  d->SetDevicesFlickerFilterOnOutput(false, outputIndex, coderFlickerFilter->Value());
}

void TOutputConfig::ApplySharpnessFilter() {
  TobOutput *o = Output();
  IMultiDriver *d = Driver();
  if (!o || !d)
    return;
  o->SetSharpnessFilter(coderSharpnessFilter->Value());
  d->SetDevicesSharpnessFilterOnOutput(false, outputIndex, coderSharpnessFilter->Value());
}

void TOutputConfig::ApplyPosition() {
  TobOutput *o = Output();
  IMultiDriver *d = Driver();
  if (!o || !d)
    return;
  // The devices take both axes together, so moving one coder sends the other's current value too.
  // Either coder's handler ends up here, and ApplySize works the same way.
  const TPoint position{coderHorizontalPosition->Value(), coderVerticalPosition->Value()};
  o->SetAdjustPosition(position);
  d->SetDevicesAdjustPositionOnOutput(false, outputIndex, position);
}

void TOutputConfig::ApplyOverScan() {
  TobOutput *o = Output();
  IMultiDriver *d = Driver();
  if (!o || !d)
    return;
  o->SetOverScan(chkOverscan->isChecked());
  d->SetDevicesOverScanOnOutput(false, outputIndex, chkOverscan->isChecked());
}

void TOutputConfig::ApplySize() {
  TobOutput *o = Output();
  IMultiDriver *d = Driver();
  if (!o || !d)
    return;
  const TPoint size{coderHorizontalSize->Value(), coderVerticalSize->Value()};
  o->SetAdjustSize(size);
  d->SetDevicesAdjustSizeOnOutput(false, outputIndex, size);
}

void TOutputConfig::ApplyBackgroundColor() {
  TobOutput *o = Output();
  IMultiDriver *d = Driver();
  if (!o || !d)
    return;
  o->SetBackgroundRedLevel(coderRedLevel->Value());
  o->SetBackgroundGreenLevel(coderGreenLevel->Value());
  o->SetBackgroundBlueLevel(coderBlueLevel->Value());
  d->SetDevicesBackgroundColorOnOutput(false, outputIndex, coderRedLevel->Value(), coderGreenLevel->Value(),
                                       coderBlueLevel->Value());
}

// Pushes what the controls show, hidden pages included. With format 2 and rate 3 stored and rows 4
// and 1 shown, ApplyFormat sends 4 with 3 and ApplyRate then sends 4 with 1, so the last call
// carries the right pair. The signal types settle in the same way over their two calls.
void TOutputConfig::Apply() {
  ApplyFormat();
  ApplyReference();
  ApplyRate();
  ApplyDetectHDCP();
  ApplySigTypeAnalog();
  ApplySigTypeDigital();
  ApplyGamma();
  ApplyFlickerFilter();
  ApplySharpnessFilter();
  ApplyPosition();
  ApplyOverScan();
  ApplySize();
  ApplyBackgroundColor();
}

// --- Retrieve: set from code, so nothing is stored or sent.

void TOutputConfig::RetrieveFormat() {
  if (TobOutput *o = Output())
    cbFormat->SetItemIndex(o->format());
}

void TOutputConfig::RetrieveReference() {
  if (TobOutput *o = Output()) {
    cbReference->SetItemIndex(o->reference());
    cbReferenceFactor->SetItemIndex(o->referenceFactor());
  }
}

void TOutputConfig::RetrieveRate() {
  if (TobOutput *o = Output())
    cbRate->SetItemIndex(o->rate());
}

void TOutputConfig::RetrieveDetectHDCP() {
  if (TobOutput *o = Output())
    chkDetectHDCP->setChecked(o->detectHDCP());
}

// The only Retrieve that asks the driver for its value, so it needs a driver as well as an output.
void TOutputConfig::RetrievePattern() {
  IMultiDriver *d = Driver();
  if (Output() && d)
    cbPattern->SetItemIndex(d->GetDevicesPatternOnOutput(false, outputIndex));
}

void TOutputConfig::RetrieveSigTypeAnalog() {
  if (TobOutput *o = Output())
    cbSigTypeAnalog->SetItemIndex(o->signalTypeAnalog());
}

void TOutputConfig::RetrieveSigTypeDigital() {
  if (TobOutput *o = Output())
    cbSigTypeDigital->SetItemIndex(o->signalTypeDigital());
}

void TOutputConfig::RetrieveGamma() {
  if (TobOutput *o = Output())
    coderGamma->SetValue(o->gamma());
}

void TOutputConfig::RetrieveFlickerFilter() {
  if (TobOutput *o = Output())
    coderFlickerFilter->SetValue(o->flickerFilter());
}

void TOutputConfig::RetrieveSharpnessFilter() {
  if (TobOutput *o = Output())
    coderSharpnessFilter->SetValue(o->sharpnessFilter());
}

void TOutputConfig::RetrievePosition() {
  if (TobOutput *o = Output()) {
    coderHorizontalPosition->SetValue(o->adjustPosition().x());
    coderVerticalPosition->SetValue(o->adjustPosition().y());
  }
}

void TOutputConfig::RetrieveOverScan() {
  if (TobOutput *o = Output())
    chkOverscan->setChecked(o->overScan());
}

void TOutputConfig::RetrieveSize() {
  if (TobOutput *o = Output()) {
    coderHorizontalSize->SetValue(o->adjustSize().x());
    coderVerticalSize->SetValue(o->adjustSize().y());
  }
}

void TOutputConfig::RetrieveBackgroundColor() {
  if (TobOutput *o = Output()) {
    coderRedLevel->SetValue(o->backgroundRedLevel());
    coderGreenLevel->SetValue(o->backgroundGreenLevel());
    coderBlueLevel->SetValue(o->backgroundBlueLevel());
  }
}

// UpdateCtrls comes last because the rules start from the rows just loaded and may replace one
// that is not offered. Without an output the controls keep their values.
void TOutputConfig::Retrieve() {
  RetrieveFormat();
  RetrieveReference();
  RetrieveRate();
  RetrieveDetectHDCP();
  RetrievePattern();
  RetrieveSigTypeAnalog();
  RetrieveSigTypeDigital();
  RetrieveGamma();
  RetrieveFlickerFilter();
  RetrieveSharpnessFilter();
  RetrievePosition();
  RetrieveOverScan();
  RetrieveSize();
  RetrieveBackgroundColor();
  UpdateCtrls();
}

// Takes the values from the controls, not from the output, so a row that UpdateCtrls has settled
// is saved as shown.
void TOutputConfig::SaveOldSettings() {
  fOldFormatIndex = cbFormat->GetItemIndex();
  fOldReferenceIndex = cbReference->GetItemIndex();
  fOldRateIndex = cbRate->GetItemIndex();
  fOldReferenceFactorIndex = cbReferenceFactor->GetItemIndex();
  fOldDetectHDCP = CheckedValue(chkDetectHDCP);
  fOldSigTypeAnalogIndex = cbSigTypeAnalog->GetItemIndex();
  fOldSigTypeDigitalIndex = cbSigTypeDigital->GetItemIndex();
  fOldGamma = coderGamma->Value();
  fOldFlickerFilter = coderFlickerFilter->Value();
  fOldSharpnessFilter = coderSharpnessFilter->Value();
  fOldHorizontalPosition = coderHorizontalPosition->Value();
  fOldVerticalPosition = coderVerticalPosition->Value();
  fOldOverScan = CheckedValue(chkOverscan);
  fOldHorizontalSize = coderHorizontalSize->Value();
  fOldVerticalSize = coderVerticalSize->Value();
  fOldRedLevel = coderRedLevel->Value();
  fOldGreenLevel = coderGreenLevel->Value();
  fOldBlueLevel = coderBlueLevel->Value();
  fOldPattern = cbPattern->GetItemIndex();
}

void TOutputConfig::RestoreOldSettings() {
  cbFormat->SetItemIndex(fOldFormatIndex);
  cbReference->SetItemIndex(fOldReferenceIndex);
  cbRate->SetItemIndex(fOldRateIndex);
  cbReferenceFactor->SetItemIndex(fOldReferenceFactorIndex);
  // The check states are kept as integers in the form CheckedValue gives; only 1 sets the mark
  // again.
  chkDetectHDCP->setChecked(fOldDetectHDCP == 1);
  cbSigTypeAnalog->SetItemIndex(fOldSigTypeAnalogIndex);
  cbSigTypeDigital->SetItemIndex(fOldSigTypeDigitalIndex);
  coderGamma->SetValue(fOldGamma);
  coderFlickerFilter->SetValue(fOldFlickerFilter);
  coderSharpnessFilter->SetValue(fOldSharpnessFilter);
  coderHorizontalPosition->SetValue(fOldHorizontalPosition);
  coderVerticalPosition->SetValue(fOldVerticalPosition);
  chkOverscan->setChecked(fOldOverScan == 1);
  coderHorizontalSize->SetValue(fOldHorizontalSize);
  coderVerticalSize->SetValue(fOldVerticalSize);
  coderRedLevel->SetValue(fOldRedLevel);
  coderGreenLevel->SetValue(fOldGreenLevel);
  coderBlueLevel->SetValue(fOldBlueLevel);
  // The closing Apply leaves the pattern out: the one chosen since the opening goes back here.
  if (cbPattern->GetItemIndex() != fOldPattern) {
    cbPattern->SetItemIndex(fOldPattern);
    ApplyPattern();
  }
}

// Compares present values with the saved ones and does not record edits: gamma moved from 10 to 12
// and back to 10 counts as no change. A setting added to the frame needs an entry here, in
// SaveOldSettings and in RestoreOldSettings.
bool TOutputConfig::CheckSettingsChange() {
  return cbFormat->GetItemIndex() != fOldFormatIndex || cbReference->GetItemIndex() != fOldReferenceIndex ||
         cbRate->GetItemIndex() != fOldRateIndex || cbReferenceFactor->GetItemIndex() != fOldReferenceFactorIndex ||
         CheckedValue(chkDetectHDCP) != fOldDetectHDCP || cbSigTypeAnalog->GetItemIndex() != fOldSigTypeAnalogIndex ||
         cbSigTypeDigital->GetItemIndex() != fOldSigTypeDigitalIndex || coderGamma->Value() != fOldGamma ||
         coderFlickerFilter->Value() != fOldFlickerFilter || coderSharpnessFilter->Value() != fOldSharpnessFilter ||
         coderHorizontalPosition->Value() != fOldHorizontalPosition ||
         coderVerticalPosition->Value() != fOldVerticalPosition || CheckedValue(chkOverscan) != fOldOverScan ||
         coderHorizontalSize->Value() != fOldHorizontalSize || coderVerticalSize->Value() != fOldVerticalSize ||
         coderRedLevel->Value() != fOldRedLevel || coderGreenLevel->Value() != fOldGreenLevel ||
         coderBlueLevel->Value() != fOldBlueLevel || cbPattern->GetItemIndex() != fOldPattern;
}

void TOutputConfig::cbFormatUserChange() {
  // The format must be stored first, since UpdateCtrls reads it from the output to decide which
  // rates and signal types are offered.
  ApplyFormat();
  UpdateCtrls();
  // A rate or signal type the new format refuses would stay on the switchers while the list shows
  // another row: the shown rows go out at once.
  if (TobOutput *o = Output()) {
    // Suppose rate 5 is stored and the new format leaves row 2 in the list. ApplyFormat has sent
    // the format with 5; the rows differ, so ApplyRate stores 2 and sends the format again with
    // it. A negative row means that the list shows nothing, and the stored value stays.
    if (cbRate->GetItemIndex() >= 0 && cbRate->GetItemIndex() != o->rate())
      ApplyRate();
    if (cbSigTypeAnalog->GetItemIndex() >= 0 && cbSigTypeAnalog->GetItemIndex() != o->signalTypeAnalog())
      ApplySigTypeAnalog();
    if (cbSigTypeDigital->GetItemIndex() >= 0 && cbSigTypeDigital->GetItemIndex() != o->signalTypeDigital())
      ApplySigTypeDigital();
  }
  ConfigChanged();
}

// The table is indexed by TOutputControl and must follow its order, as must kPageOf in the rules.
// An enum value without an entry would yield a null pointer, which UpdateCtrls and UpdateCoders
// use untested.
QWidget *TOutputConfig::Control(TOutputControl C) const {
  QWidget *const controls[OutputControlCount] = {
      BtnFormat,       BtnType,          BtnAdjust,        BtnBGColor,        BtnPosition,
      BtnSize,         cbFormat,         cbReference,      cbRate,            cbReferenceFactor,
      chkDetectHDCP,   cbPattern,        cbSigTypeAnalog,  cbSigTypeDigital,  coderGamma,
      coderFlickerFilter, coderSharpnessFilter, coderHorizontalPosition, coderVerticalPosition, chkOverscan,
      coderHorizontalSize, coderVerticalSize, panGrpColor, coderRedLevel,     coderGreenLevel,
      coderBlueLevel,
  };
  return controls[C];
}

// The order is that of TOutputList. The factor list is not among them, so its rows are never
// filtered and its selection is never settled.
TobComboBox2 *TOutputConfig::List(TOutputList L) const {
  TobComboBox2 *const lists[OutputListCount] = {cbFormat, cbReference, cbRate, cbSigTypeAnalog, cbSigTypeDigital,
                                                cbPattern};
  return lists[L];
}

// Gathers the situation, has the rules make a plan and applies it. Rows are set from code, so a
// settled row shows in the list without being stored or sent; the caller has to do that if it
// matters, as cbFormatUserChange does.
void TOutputConfig::UpdateCtrls() {
  TobScreen *screen = Screen();
  TobOutput *o = Output();
  IMultiDriver *d = Driver();
  if (screen && o && d) {
    // Open lists are closed first, because their rows and selection are about to change.
    for (TobComboBox2 *list : {cbFormat, cbReference, cbRate, cbReferenceFactor, cbPattern, cbSigTypeAnalog,
                               cbSigTypeDigital})
      list->SetDropped(false);
    TOutputConfigState state;
    state.Family = screen->sType();
    state.Mode = screen->ScreenMode();
    state.Output = outputIndex;
    state.Format = o->format();
    state.NbDevices = screen->GetNbDevices();
    state.Page = fMode;
    // The lambda holds the bare driver pointer, which is enough because the state lives no longer
    // than this call.
    state.ReferenceValid = [d](int Reference) { return d->CheckDevicesReferenceValid(false, Reference); };
    for (int l = 0; l < OutputListCount; ++l)
      state.Rows[size_t(l)] = List(TOutputList(l))->GetItemIndex();
    const TOutputConfigPlan plan = TOutputConfigRules::Plan(state);
    for (int l = 0; l < OutputListCount; ++l) {
      // The offered rows are put in place before the selection, so the plan's row is chosen
      // against the new set.
      ShowOfferedRows(*List(TOutputList(l)), plan.Offered[size_t(l)]);
      List(TOutputList(l))->SetItemIndex(plan.Rows[size_t(l)]);
    }
    for (int c = 0; c < OutputControlCount; ++c) {
      QWidget *control = Control(TOutputControl(c));
      // TobCustomControl brings its own SetEnabled, so those controls are switched through it and
      // the remaining widgets through Qt's setEnabled.
      if (auto *custom = qobject_cast<TobCustomControl *>(control))
        custom->SetEnabled(plan.Enabled[size_t(c)]);
      else
        control->setEnabled(plan.Enabled[size_t(c)]);
      control->setVisible(plan.Visible[size_t(c)]);
    }
    // The buttons stand in the order in which the plan numbers them, which is also the order of
    // the pages.
    TobButton *const buttons[] = {BtnFormat, BtnType, BtnAdjust, BtnBGColor, BtnPosition, BtnSize};
    for (int b = 0; b < 6; ++b)
      buttons[b]->SetPressed(plan.Pressed[size_t(b)]);
    // Has to follow the loop above, because it reads visibility and enabling back from the
    // widgets.
    UpdateCoders();
  }
  // Outside the condition, so the swatch follows the level coders even when there is no screen.
  pbColor->SetColor(QColor(coderRedLevel->Value(), coderGreenLevel->Value(), coderBlueLevel->Value()));
}

void TOutputConfig::UpdateCoders() {
  // A frame the dialog does not show leaves the coder keys to the one it shows.
  if (!Displayed())
    return;
  std::array<bool, OutputControlCount> visible{}, enabled{};
  for (int c = 0; c < OutputControlCount; ++c) {
    // isHidden tells whether the control itself was hidden. isVisible would also be false while a
    // parent is not on screen yet, and the lights would stay off.
    visible[size_t(c)] = !Control(TOutputControl(c))->isHidden();
    enabled[size_t(c)] = Control(TOutputControl(c))->isEnabled();
  }
  SetCoderLights(CoreVars(), TOutputConfigRules::CoderLights(visible, enabled));
}

// The driver is used only if the output exists too. Otherwise the text is emptied, so no status of
// an earlier screen is left. The last line has no line break after it.
void TOutputConfig::RetrieveOutputContent(QString &Text) {
  IMultiDriver *d = Output() ? Driver() : nullptr;
  if (!d) {
    Text.clear();
    return;
  }
  Text = d->GetDevicesOutputFormatStatus(false, outputIndex) + QStringLiteral("\r\n") +
         d->GetDevicesOutputRateStatus(false, outputIndex) + QStringLiteral("\r\n") +
         d->GetDevicesOutputHDCPStatus(false, outputIndex);
}
