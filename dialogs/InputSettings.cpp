/*
 * Runs the dialog around the input frames, which all lie at the same spot with one displayed at a
 * time. UpdateDisplay follows the selector: it carries the open page over to the chosen frame and
 * refreshes the status text. Automatic detection starts at the button and then advances through
 * driver events, which move the progress, and at its end read the detected values into the model
 * and from there into the frames. The external timer serves the waiting box in the meantime.
 */
#include "dialogs/InputSettings.h"

#include <QLabel>

#include "controls/ComboBox.h"
#include "controls/LoggedControls.h"
#include "dialogs/NewControls.h"
#include "dialogs/OfferedRows.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"

TInputSettings::TInputSettings(TScreenHost *Host) : TobFormConfigFrames(QStringLiteral("InputSettings"), Host) {
  // Layout: the group box; the selector, the status of the shown input and the auto setting above the
  // input frames.
  gbInput = NewGroup(Background(), QStringLiteral("gbInput"), QStringLiteral("Inputs"), {10, 10, 780, 460});
  cbInputSelect = NewCombo(gbInput, "cbInputSelect", QStringLiteral("Select Input"), {10, 20, 240, 66});
  grpContent = new TPanelFill(gbInput);
  grpContent->setObjectName(QStringLiteral("grpContent"));
  grpContent->setGeometry(260, 14, 330, 72);
  LblInputContent = new QLabel(grpContent);
  LblInputContent->setObjectName(QStringLiteral("LblInputContent"));
  LblInputContent->setGeometry(4, 0, 322, 72);
  LblInputContent->setAlignment(Qt::AlignCenter);
  QFont font = LblInputContent->font();
  font.setBold(true);
  font.setItalic(true);
  LblInputContent->setFont(font);
  BtnAutoSetting = NewButton(gbInput, "BtnAutoSetting", QStringLiteral("Auto Setting All"), {600, 20, 170, 60});
  for (int i = 0; i < VEKInputCount; ++i) {
    // Object names and selector texts count from 1, inputIndex from 0: InputConfig1 edits input 0.
    // gbInput is the parent and deletes the frames; fFrames only refers to them.
    auto *frame = new TInputConfig(QStringLiteral("InputConfig%1").arg(i + 1), gbInput);
    frame->move(10, 90);
    frame->inputIndex = i;
    fFrames.push_back(frame);
    // The base class works on its own list of frames; fFrames keeps the same ones under their full
    // type.
    list.Add(frame);
    cbInputSelect->Add(QStringLiteral("%1 %2").arg(QStringLiteral("Input")).arg(i + 1));
  }
  // Siblings created later lie on top in Qt, so without this the frames would cover whatever part
  // of the selector reaches into them.
  cbInputSelect->raise();
  cbInputSelect->OnItemIndexChange = [this](QObject *) { UpdateDisplay(); };
  BtnAutoSetting->OnClickAddon = [this](QObject *) { BtnAutoSettingClick(); };
}

TInputConfig *TInputSettings::Frame(int Index) const {
  return Index >= 0 && Index < int(fFrames.size()) ? fFrames[size_t(Index)] : nullptr;
}

// Null while no frame is displayed; callers then use the type page or an empty status text.
TInputConfig *TInputSettings::DisplayedFrame() const {
  for (TInputConfig *frame : fFrames)
    if (frame->Displayed())
      return frame;
  return nullptr;
}

void TInputSettings::FormShow() {
  TobFormConfig::FormShow();
  // The selector has to be reset before UpdateDisplay, which picks the frame by its row.
  InitCtrls();
  UpdateDisplay();
}

void TInputSettings::InitCtrls() {
  cbInputSelect->SetItemIndex(0);
  for (TInputConfig *frame : fFrames)
    frame->SetMode(icmType);
}

// Refreshes names and offered rows of the selector, then displays the frame of its selected row.
// Without a screen or driver the selector keeps its rows, but frames and status are still updated.
void TInputSettings::UpdateDisplay() {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *driver = screen ? screen->GetIMultiDriver() : nullptr;
  if (screen && driver) {
    std::vector<bool> offered;
    for (int i = 0; i < cbInputSelect->GetCount(); ++i) {
      if (const TobInput *input = screen->Inputs()->GetItem(i))
        cbInputSelect->SetItem(i, input->Name());
      // Exactly one flag per selector row, in row order; an input the driver does not accept is
      // not offered.
      offered.push_back(i < VEKInputCount && driver->CheckDevicesInputValid(false, i));
    }
    ShowOfferedRows(*cbInputSelect, offered);
  }
  cbInputSelect->SetDropped(false);
  // Read before the loop below changes which frame is displayed; afterwards the page the operator
  // had open could not be told.
  const TInputConfig *shown = DisplayedFrame();
  const TInputConfigMode page = shown ? shown->mode() : icmType;
  for (int i = 0; i < int(fFrames.size()); ++i) {
    TInputConfig *frame = fFrames[size_t(i)];
    frame->SetDisplayed(i == cbInputSelect->GetItemIndex());
    // Every frame gets the page, hidden ones too. SetMode runs the frame's rules, so a frame that
    // cannot show it falls back to the type page.
    frame->SetMode(page);
    // A link made in one frame may take an output from the others, so each output list is rebuilt.
    frame->RetrieveMatrixOutput();
  }
  QString text;
  if (TInputConfig *frame = DisplayedFrame())
    frame->RetrieveInputContent(text);
  LblInputContent->setText(text);
}

void TInputSettings::BtnAutoSettingClick() {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *driver = screen ? screen->GetIMultiDriver() : nullptr;
  if (!driver)
    return;
  // The box is started before the command, so it is already running when the first progress event
  // arrives.
  fAutoSettingSplashBox.Start(*this,
                              QStringLiteral("Auto Setting in progress.\r\n") + QStringLiteral("\r\n") +
                                  QStringLiteral("One moment please..."),
                              amtInformation, driver->GetDevicesOperationProgress(false));
  driver->SetDevicesInputsAutoSetting(false);
}

void TInputSettings::RetrieveInputSettings() {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *driver = screen ? screen->GetIMultiDriver() : nullptr;
  if (!driver)
    return;
  for (int i = 0; i < screen->Inputs()->Count(); ++i) {
    TobInput *input = screen->Inputs()->GetItem(i);
    // Inputs the switchers do not accept keep their stored values.
    if (!driver->CheckDevicesInputValid(false, i))
      continue;
    // An ordinal outside the enum is ignored and the stored plug stays.
    if (const auto plug = VEKFromOrdinal<TVEKInputPlug>(driver->GetDevicesInputPlug(false, i)))
      input->SetPlug(*plug);
    // Taken after SetPlug, because the remaining values are asked for the plug just detected, not
    // for the former one.
    const int plug = input->plug();
    if (const auto type = VEKFromOrdinal<TVEKInputSignalType>(driver->GetDevicesInputPlugSignalType(false, i, plug)))
      input->SetSignalType(*type);
    if (const auto standard =
            VEKFromOrdinal<TVEKInputSignalStandard>(driver->GetDevicesInputPlugSignalStandard(false, i, plug)))
      input->SetSignalStandard(*standard);
    input->SetLoadHSync(driver->GetDevicesInputPlugLoadHSync(false, i, plug));
  }
}

// Refreshes the status text on each event; the rest concerns a running auto setting only.
void TInputSettings::OnMultiDriverEvent() {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *driver = screen ? screen->GetIMultiDriver() : nullptr;
  if (!driver)
    return;
  QString text;
  if (TInputConfig *frame = DisplayedFrame())
    frame->RetrieveInputContent(text);
  LblInputContent->setText(text);
  if (!fAutoSettingSplashBox.Running())
    return;
  fAutoSettingSplashBox.SetProgress(driver->GetDevicesOperationProgress(false));
  // The driver still reports detection under way, so the box stays open until a later event.
  if (driver->CheckDevicesInputsAutoSetting(false))
    return;
  fAutoSettingSplashBox.Close();
  // The model has to hold the detected values before Retrieve fills the frames from it.
  RetrieveInputSettings();
  Retrieve();
}

void TInputSettings::OnExternalTimerUpdate(void *, uint32_t) {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  // Ticks even without a screen, passing a null driver.
  fAutoSettingSplashBox.Tick(*this, screen ? screen->GetIMultiDriver() : nullptr);
}
