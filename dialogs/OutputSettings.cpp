/*
 * Runs two dialogs built around TOutputConfig frames: one edits the main and preview outputs, the
 * other the recording output and its display mode. A frame reports an edit through OnConfigChange,
 * and the dialog then copies linked values to outputs which that frame does not edit. The frames
 * are asked to save and restore their own output, so the dialogs keep old references just for
 * outputs without a frame. No pointer to the current screen is held: methods that need it look it
 * up anew and leave the model alone when there is none.
 */
#include "dialogs/OutputSettings.h"

#include <QLabel>

#include "controls/ComboBox.h"
#include "controls/TunerCoder.h"
#include "core/CoreVars.h"
#include "core/Show.h"
#include "dialogs/OfferedRows.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "model/VEKTables.h"

namespace {

// Null without core variables, without an open show or without a current screen. Callers fetch it
// when they need it instead of keeping it, since the current show or screen can change between two
// events.
TobScreen *CurrentScreen(const TobForm &Form) {
  TobShow *show = Form.CoreVars() ? Form.CoreVars()->GetCurrentShow() : nullptr;
  return show ? show->GetCurrentScreen() : nullptr;
}

// A null screen gives a null output, so a caller can chain this with CurrentScreen and test once,
// as SaveOldSettings does.
TobOutput *OutputOf(TobScreen *Screen, TVEKOutput Output) {
  return Screen ? Screen->Outputs()->GetItem(Output) : nullptr;
}

// The group box, its selector and the content label right of it, as both dialogs lay them out.
struct TOutputLayout {
  TGroupBox *Group;
  TobComboBox2 *Selector;
  TPanelFill *Content;
  QLabel *Label;
};

// Every widget made here hangs below Parent in the Qt tree, which owns and deletes it; the struct
// merely carries the pointers to the constructor. The selector ends at y 86 and the content panel
// at y 94, so frames placed at y 96 clear both.
TOutputLayout MakeLayout(QWidget *Parent, const char *GroupName, const QString &Caption, const char *SelectorName,
                         const QString &SelectorCaption) {
  TOutputLayout l;
  l.Group = new TGroupBox(Parent);
  l.Group->setObjectName(QLatin1String(GroupName));
  l.Group->SetCaption(Caption);
  l.Group->setGeometry(10, 10, 780, 460);
  l.Selector = new TobComboBox2(l.Group);
  l.Selector->setObjectName(QLatin1String(SelectorName));
  l.Selector->SetLabelCaption(SelectorCaption);
  l.Selector->setGeometry(10, 20, 340, 66);
  l.Content = new TPanelFill(l.Group);
  l.Content->setObjectName(QStringLiteral("grpContent"));
  l.Content->setGeometry(370, 14, 400, 80);
  l.Label = new QLabel(l.Content);
  l.Label->setObjectName(QStringLiteral("LblOutputContent"));
  l.Label->setGeometry(4, 0, 392, 80);
  l.Label->setAlignment(Qt::AlignCenter);
  QFont font = l.Label->font();
  font.setBold(true);
  font.setItalic(true);
  l.Label->setFont(font);
  return l;
}

// The frame passed in decides which output the label describes; in the outputs dialog that is the
// displayed one.
void ShowContent(QLabel *Label, TOutputConfig *Frame) {
  QString text;
  Frame->RetrieveOutputContent(text);
  Label->setText(text);
}

} // namespace

TOutputSettings::TOutputSettings(TScreenHost *Host) : TobFormConfig(QStringLiteral("OutputSettings"), Host) {
  const TOutputLayout l =
      MakeLayout(Background(), "gbOutput", QStringLiteral("Outputs"), "cbOutputSelect", QStringLiteral("Select Output"));
  gbOutput = l.Group;
  cbOutputSelect = l.Selector;
  grpContent = l.Content;
  LblOutputContent = l.Label;
  OutputConfig1 = new TOutputConfig(QStringLiteral("OutputConfig1"), gbOutput);
  OutputConfig2 = new TOutputConfig(QStringLiteral("OutputConfig2"), gbOutput);
  // Selector row, frame number and TVEKOutput value are one index: row 1, Frame(1) and
  // TVEKOutput(1) must stay the same output, because UpdateDisplay matches them by number.
  for (int i = 0; i < 2; ++i) {
    TOutputConfig *frame = Frame(i);
    frame->move(10, 96);
    frame->outputIndex = TVEKOutput(i);
    // Both frames share one handler, so the sender is passed on for it to tell the main frame from
    // the preview frame.
    frame->OnConfigChange = [this](QObject *Sender) { OnFrameConfigChange(Sender); };
    list.Add(frame);
  }
  // Qt stacks later siblings above earlier ones, and the frames were created after these two.
  // Raising puts them back on top, the selector last and so above the panel as well.
  grpContent->raise();
  cbOutputSelect->raise();
  // Provisional rows under the mixer names; RetrieveOutputs replaces them with the names for the
  // screen's own mode.
  cbOutputSelect->Add(VEKOutputName(aoMain, asmMixer));
  cbOutputSelect->Add(VEKOutputName(aoPreview, asmMixer));
  cbOutputSelect->OnItemIndexChange = [this](QObject *) { UpdateDisplay(); };
}

void TOutputSettings::FormShow() {
  TobFormConfig::FormShow();
  InitCtrls();
  UpdateDisplay();
}

// UpdateDisplay takes the page over from a displayed frame, so both frames are put on the format
// page before it runs; otherwise a new showing would start on the page left open last time.
void TOutputSettings::InitCtrls() {
  cbOutputSelect->SetItemIndex(0);
  OutputConfig1->SetMode(ocmFormat);
  OutputConfig2->SetMode(ocmFormat);
}

void TOutputSettings::Retrieve() {
  RetrieveOutputs();
  list.Retrieve();
}

void TOutputSettings::SaveOldSettings() {
  list.SaveOldSettings();
  if (TobOutput *recording = OutputOf(CurrentScreen(*this), aoRecording))
    fOldRecordingReference = recording->reference();
}

void TOutputSettings::RestoreOldSettings() {
  list.RestoreOldSettings();
  // Comes after the frames' restore, so that a reference copied by OnFrameConfigChange in the
  // meantime cannot have the last word.
  if (TobOutput *recording = OutputOf(CurrentScreen(*this), aoRecording))
    recording->SetReference(TVEKOutputReference(fOldRecordingReference));
}

// The names depend on the switcher mode, hence the rebuild. Without a screen the selector stays
// empty.
void TOutputSettings::RetrieveOutputs() {
  cbOutputSelect->Clear();
  TobScreen *screen = CurrentScreen(*this);
  if (!screen)
    return;
  cbOutputSelect->Add(VEKOutputName(aoMain, screen->ScreenMode()));
  cbOutputSelect->Add(VEKOutputName(aoPreview, screen->ScreenMode()));
  cbOutputSelect->SetItemIndex(0);
}

void TOutputSettings::UpdateDisplay() {
  TobScreen *screen = CurrentScreen(*this);
  if (screen) {
    IMultiDriver *driver = screen->GetIMultiDriver();
    // One flag for each selector row. A row beyond aoRecording is refused without asking the
    // driver, and with no driver no row is offered.
    std::vector<bool> offered;
    for (int i = 0; i < cbOutputSelect->GetCount(); ++i)
      offered.push_back(i <= aoRecording && driver && driver->CheckDevicesOutputValid(false, i));
    ShowOfferedRows(*cbOutputSelect, offered);
  }
  cbOutputSelect->SetDropped(false);
  // The page is read before the next loop changes which frame is displayed, so choosing another
  // output keeps it: with the main frame on ocmSize, switching to the preview opens that on
  // ocmSize too. ocmFormat is the fallback when neither frame is displayed.
  TOutputConfigMode page = ocmFormat;
  for (int i = 0; i < 2; ++i)
    if (Frame(i)->Displayed()) {
      page = Frame(i)->mode();
      break;
    }
  // A selector index of -1 matches neither frame and hides both. The page is set on the hidden
  // frame too, which keeps the two in step.
  for (int i = 0; i < 2; ++i) {
    TOutputConfig *frame = Frame(i);
    frame->SetDisplayed(i == cbOutputSelect->GetItemIndex());
    frame->SetMode(page);
    if (frame->Displayed())
      ShowContent(LblOutputContent, frame);
  }
}

// The preview follows the main output in asmSEB for any family, and in any mode for astRyn2. So
// astLirat in asmMixer returns here, while astRyn2 in asmMixer goes on. Edits in the preview frame
// are not copied back.
void TOutputSettings::OnFrameConfigChange(QObject *Sender) {
  TobScreen *screen = CurrentScreen(*this);
  if (Sender != OutputConfig1 || !screen || (screen->ScreenMode() != asmSEB && screen->sType() != astRyn2))
    return;
  TobOutput *preview = OutputOf(screen, aoPreview);
  const TOutputConfig &main = *OutputConfig1;
  // List rows are numbered like the enum, so a row casts straight to its value. A row of -1 means
  // that nothing is selected and leaves the preview's value as it was; the same holds for the
  // three lists below.
  if (main.cbFormat->GetItemIndex() >= 0)
    preview->SetFormat(TVEKOutputFormat(main.cbFormat->GetItemIndex()));
  if (main.cbReference->GetItemIndex() >= 0)
    preview->SetReference(TVEKOutputReference(main.cbReference->GetItemIndex()));
  if (main.cbRate->GetItemIndex() >= 0)
    preview->SetRate(TVEKOutputRate(main.cbRate->GetItemIndex()));
  if (main.cbReferenceFactor->GetItemIndex() >= 0)
    preview->SetReferenceFactor(TVEKOutputReferenceFactor(main.cbReferenceFactor->GetItemIndex()));
  preview->SetBackgroundRedLevel(main.coderRedLevel->Value());
  preview->SetBackgroundGreenLevel(main.coderGreenLevel->Value());
  preview->SetBackgroundBlueLevel(main.coderBlueLevel->Value());
  // Must follow the setters, so that the preview frame picks up the copied values and not the
  // earlier ones.
  OutputConfig2->Retrieve();
  // On astRyn2 the recording output takes the reference over too, unless it or the main output is
  // on aorInternal in the model. A recording output on aorInternal thus keeps it when the main
  // reference is edited.
  TobOutput *recording = OutputOf(screen, aoRecording);
  if (screen->sType() == astRyn2 && recording->reference() != aorInternal &&
      OutputOf(screen, aoMain)->reference() != aorInternal && main.cbReference->GetItemIndex() >= 0)
    recording->SetReference(TVEKOutputReference(main.cbReference->GetItemIndex()));
}

// Renews just the status text, so an event arriving during an edit does not touch the lists.
void TOutputSettings::OnMultiDriverEvent() {
  for (int i = 0; i < 2; ++i)
    if (Frame(i)->Displayed())
      ShowContent(LblOutputContent, Frame(i));
}

TRecordingSettings::TRecordingSettings(TScreenHost *Host) : TobFormConfig(QStringLiteral("RecordingSettings"), Host) {
  const TOutputLayout l = MakeLayout(Background(), "gbVideoOut", QStringLiteral("Video Out"), "cbDisplayMode",
                                     QStringLiteral("Display Mode"));
  gbVideoOut = l.Group;
  cbDisplayMode = l.Selector;
  grpContent = l.Content;
  LblOutputContent = l.Label;
  OutputConfig = new TOutputConfig(QStringLiteral("OutputConfig"), gbVideoOut);
  OutputConfig->move(10, 96);
  OutputConfig->outputIndex = aoRecording;
  OutputConfig->OnConfigChange = [this](QObject *Sender) { OnFrameConfigChange(Sender); };
  grpContent->raise();
  cbDisplayMode->raise();
  // A choice takes effect at once: it is stored and sent to the switchers without waiting for
  // Apply.
  cbDisplayMode->OnItemIndexChange = [this](QObject *) { ApplyDisplayMode(); };
}

void TRecordingSettings::FormShow() {
  TobFormConfig::FormShow();
  OutputConfig->SetMode(ocmFormat);
  UpdateDisplay();
}

void TRecordingSettings::ApplyDisplayMode() {
  TobScreen *screen = CurrentScreen(*this);
  IMultiDriver *driver = screen ? screen->GetIMultiDriver() : nullptr;
  const int row = cbDisplayMode->GetItemIndex();
  // No row shown: no display mode the switchers accept, so none to store or send.
  if (!driver || row < 0)
    return;
  // The row is the TVEKRecordingMode value, because RetrieveDisplayMode adds one row per mode in
  // enum order. Model and switchers get the same number.
  OutputOf(screen, aoRecording)->SetRecordingMode(TVEKRecordingMode(row));
  driver->SetDevicesRecordingMode(false, row);
}

// Compares with the row noted by SaveOldSettings, so going back to the old row counts as no
// change.
bool TRecordingSettings::CheckSettingsChange() {
  return cbDisplayMode->GetItemIndex() != fOldDisplayModeIndex || OutputConfig->CheckSettingsChange();
}

void TRecordingSettings::Apply() {
  ApplyDisplayMode();
  OutputConfig->Apply();
}

void TRecordingSettings::Retrieve() {
  RetrieveDisplayMode();
  OutputConfig->Retrieve();
}

void TRecordingSettings::SaveOldSettings() {
  fOldDisplayModeIndex = cbDisplayMode->GetItemIndex();
  OutputConfig->SaveOldSettings();
  TobScreen *screen = CurrentScreen(*this);
  if (!screen)
    return;
  fOldMainReference = OutputOf(screen, aoMain)->reference();
  fOldPreviewReference = OutputOf(screen, aoPreview)->reference();
}

void TRecordingSettings::RestoreOldSettings() {
  cbDisplayMode->SetItemIndex(fOldDisplayModeIndex);
  OutputConfig->RestoreOldSettings();
  TobScreen *screen = CurrentScreen(*this);
  if (!screen)
    return;
  OutputOf(screen, aoMain)->SetReference(TVEKOutputReference(fOldMainReference));
  OutputOf(screen, aoPreview)->SetReference(TVEKOutputReference(fOldPreviewReference));
}

void TRecordingSettings::RetrieveDisplayMode() {
  cbDisplayMode->Clear();
  TobScreen *screen = CurrentScreen(*this);
  if (!screen)
    return;
  IMultiDriver *driver = screen->GetIMultiDriver();
  std::vector<bool> offered;
  // A mode that is not valid gets a row too and is merely not offered; leaving it out would shift
  // the later rows and break the cast from row to mode in ApplyDisplayMode. Without a driver every
  // flag is false.
  for (int i = 0; i < VEKCount<TVEKRecordingMode>(); ++i) {
    cbDisplayMode->Add(VEKRecordingModeName(TVEKRecordingMode(i), screen->ScreenMode()));
    offered.push_back(driver && driver->CheckDevicesRecordingModeValid(false, screen->ScreenMode(), i));
  }
  ShowOfferedRows(*cbDisplayMode, offered);
  cbDisplayMode->SetItemIndex(SettledRow(offered, OutputOf(screen, aoRecording)->recordingMode(), -1));
}

void TRecordingSettings::UpdateDisplay() {
  cbDisplayMode->SetDropped(false);
  ShowContent(LblOutputContent, OutputConfig);
}

void TRecordingSettings::OnMultiDriverEvent() { ShowContent(LblOutputContent, OutputConfig); }

// The link in the opposite direction to the outputs dialog: on astRyn2 a reference chosen for the
// recording output goes to main and preview. Nothing is copied while main or recording is on
// aorInternal; the preview's own reference is not asked.
void TRecordingSettings::OnFrameConfigChange(QObject *) {
  TobScreen *screen = CurrentScreen(*this);
  const int reference = OutputConfig->cbReference->GetItemIndex();
  if (!screen || screen->sType() != astRyn2 || reference < 0 || OutputOf(screen, aoMain)->reference() == aorInternal ||
      OutputOf(screen, aoRecording)->reference() == aorInternal)
    return;
  OutputOf(screen, aoMain)->SetReference(TVEKOutputReference(reference));
  OutputOf(screen, aoPreview)->SetReference(TVEKOutputReference(reference));
}
