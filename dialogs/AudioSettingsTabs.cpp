/*
 * Keeps a selector and a stack of configuration frames in step, one frame per selector row. Every
 * refresh runs through UpdateDisplay: the derived tab names its rows and asks the driver which are
 * valid, then the frame of the selected row alone is displayed. The output tab also copies mode
 * and auto delay between outputs, and the input tab sends the chosen input to the preview audio.
 * Frames must be added in index order, since row, frame and device index are the same number.
 */
#include "dialogs/AudioSettingsTabs.h"

#include <algorithm>

#include "controls/ComboBox.h"
#include "controls/TunerCoder.h"
#include "dialogs/NewControls.h"
#include "dialogs/OfferedRows.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "model/VEKTables.h"

TAudioSettingsTab::TAudioSettingsTab(const QString &Name, QWidget *Parent, TAudioTab Tab, const char *SelectorName,
                                     const QString &SelectorCaption)
    : TobFrameConfigFrames(Name, Parent), fTab(Tab) {
  resize(596, 476);
  Selector = NewCombo(this, SelectorName, SelectorCaption, {10, 20, 300, 66});
  Selector->OnItemIndexChange = [this](QObject *) { SelectorChange(); };
}

void TAudioSettingsTab::AddFrame(TobFrameConfig *Frame, const QString &Row) {
  // All frames lie at the same place, one over the other, which works because UpdateDisplay shows
  // one at a time.
  Frame->move(10, 116);
  fFrames.push_back(Frame);
  list.Add(Frame);
  Selector->Add(Row);
  // A child widget created later is stacked above its older siblings, so the selector is lifted
  // over each new frame.
  Selector->raise();
}

void TAudioSettingsTab::SetDisplayed(bool Value) {
  TobFrameConfigFrames::SetDisplayed(Value);
  if (!Value)
    return;
  // Ranges are set again on each showing, so a screen of another family gets its own limits before
  // its values are displayed.
  InitCtrls();
  UpdateDisplay();
}

void TAudioSettingsTab::UpdateDisplay() {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  // Without a screen or driver the rows stay as they were, but the frames are still switched
  // below.
  if (IMultiDriver *driver = screen ? screen->GetIMultiDriver() : nullptr)
    UpdateRows(*screen, *driver);
  Selector->SetDropped(false);
  // With no row selected the index is -1, no frame matches and all of them are hidden.
  for (int i = 0; i < int(fFrames.size()); ++i)
    fFrames[size_t(i)]->SetDisplayed(i == Selector->GetItemIndex());
  FramesShown();
}

void TAudioSettingsTab::UpdateCoders() { SetCoderLights(CoreVars(), TAudioConfigRules::CoderLights(fTab, DelayShown())); }

// --- Audio out

TAudioSettingsOut::TAudioSettingsOut(const QString &Name, QWidget *Parent)
    : TAudioSettingsTab(Name, Parent, atOut, "cbAudioOutSelect", QStringLiteral("Select Audio Out")) {
  for (int i = 0; i < VEKAudioOutputCount; ++i) {
    auto *frame = new TAudioOutConfig(QStringLiteral("audioOutConfig%1").arg(i + 1), this);
    frame->audioOutIndex = i;
    frame->OnConfigChange = [this](QObject *Sender) { OnFrameConfigChange(Sender); };
    frames.push_back(frame);
    AddFrame(frame, VEKAudioOutputName(i, asmMixer));
  }
}

void TAudioSettingsOut::InitCtrls() {
  if (TobScreen *screen = CurrentScreenOf(CoreVars()))
    for (TAudioOutConfig *frame : frames)
      frame->SetFamily(screen->sType());
}

void TAudioSettingsOut::UpdateRows(TobScreen &Screen, IMultiDriver &Driver) {
  std::vector<bool> offered;
  for (int i = 0; i < Selector->GetCount(); ++i) {
    // The names depend on the screen mode, so the mixer names given in the constructor are
    // replaced on each refresh.
    Selector->SetItem(i, VEKAudioOutputName(i, Screen.ScreenMode()));
    offered.push_back(i < VEKAudioOutputCount && Driver.CheckDevicesAudioOutputValid(false, i));
  }
  ShowOfferedRows(*Selector, offered);
}

bool TAudioSettingsOut::DelayShown() const {
  const int row = Selector->GetItemIndex();
  // isHidden tells the coder's own state. isVisible would also be false whenever a parent is
  // hidden, which would turn the key light off for the wrong reason.
  return row >= 0 && row < int(frames.size()) && !frames[size_t(row)]->coderDelay->isHidden();
}

// Spreads the sender's audio mode and auto delay to the other outputs of the model, then lets
// their frames read them back. If the first frame turns auto delay on, the others show it too,
// while the first is skipped as the source of the change.
void TAudioSettingsOut::OnFrameConfigChange(QObject *Sender) {
  // A sender that is not one of the frames gives end(), and then only the lights are refreshed.
  const auto from = std::find(frames.begin(), frames.end(), Sender);
  TobScreen *screen = CurrentScreenOf(CoreVars());
  if (from != frames.end() && screen) {
    const auto mode = VEKFromOrdinal<TVEKAudioMode>((*from)->cbModeSelect->GetItemIndex());
    for (TAudioOutConfig *frame : frames) {
      TobOutput *output = screen->Outputs()->GetItem(frame->audioOutIndex);
      if (frame == *from || !output)
        continue;
      // When the selected row converts to no mode, the other outputs keep theirs but still take
      // the auto delay.
      if (mode)
        output->SetAudioMode(*mode);
      output->SetAudioAutoDelay((*from)->chkAutoDelay->isChecked());
      frame->Retrieve();
    }
  }
  // Auto delay decides whether the delay coder is shown, so the fourth key light may have to
  // change.
  UpdateCoders();
}

// --- Audio in

TAudioSettingsIn::TAudioSettingsIn(const QString &Name, QWidget *Parent)
    : TAudioSettingsTab(Name, Parent, atIn, "cbAudioInSelect", QStringLiteral("Select Audio In")) {
  for (int i = 0; i < VEKAudioInputCount; ++i) {
    auto *frame = new TAudioInConfig(QStringLiteral("audioInConfig%1").arg(i + 1), this);
    frame->audioInIndex = i;
    frames.push_back(frame);
    AddFrame(frame, QStringLiteral("%1 %2").arg(QStringLiteral("Input")).arg(i + 1));
  }
}

void TAudioSettingsIn::InitCtrls() {
  if (TobScreen *screen = CurrentScreenOf(CoreVars()))
    for (TAudioInConfig *frame : frames)
      frame->SetFamily(screen->sType());
}

void TAudioSettingsIn::UpdateRows(TobScreen &Screen, IMultiDriver &Driver) {
  std::vector<bool> offered;
  for (int i = 0; i < Selector->GetCount(); ++i) {
    // An input missing from the model keeps its former row text. Its entry in offered is added all
    // the same, which keeps the list aligned with the rows.
    if (const TobAudioInput *input = Screen.AudioInputs()->GetItem(i))
      Selector->SetItem(i, input->Name());
    offered.push_back(i < VEKAudioInputCount && Driver.CheckDevicesAudioInputValid(false, i));
  }
  ShowOfferedRows(*Selector, offered);
}

void TAudioSettingsIn::FramesShown() {
  // Goes through all the frames, not just the selected one, so a channel list left open on the
  // previous input is closed as well.
  for (TAudioInConfig *frame : frames) {
    frame->cbChannelSDILeft->SetDropped(false);
    frame->cbChannelSDIRight->SetDropped(false);
  }
}

// Refreshes the tab first, then reads the row, so a selection changed by the refresh is the one
// sent. Sources count from 1: row 2 goes out as source 3, to outputs 0 and 1 in the two matrix
// modes and to output 0 alone in the others.
void TAudioSettingsIn::SelectorChange() {
  UpdateDisplay();
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *driver = screen ? screen->GetIMultiDriver() : nullptr;
  const int row = Selector->GetItemIndex();
  if (!driver || row < 0)
    return;
  // The operator hears on the preview what is being adjusted; preset 2 is the switchers' preview.
  for (int output : TAudioConfigRules::PresetAudioOutputs(screen->ScreenMode()))
    driver->SetDevicesPresetOutputAudioSource(false, 2, output, row + 1);
  // Reached only after the sends; the early return above leaves the flag as it was. It stays set
  // until the dialog is hidden or shown again.
  PreviewAudioSent = true;
}

// --- Audio aux

TAudioSettingsAux::TAudioSettingsAux(const QString &Name, QWidget *Parent)
    : TAudioSettingsTab(Name, Parent, atAux, "cbAudioAuxSelect", QStringLiteral("Select Audio Aux")) {
  for (int i = 0; i < VEKAudioAuxInputCount; ++i) {
    auto *frame = new TAudioAuxConfig(QStringLiteral("audioAuxConfig%1").arg(i + 1), this);
    frame->audioAuxIndex = i;
    frames.push_back(frame);
    AddFrame(frame, QStringLiteral("%1 %2").arg(QStringLiteral("Aux")).arg(i + 1));
  }
}

void TAudioSettingsAux::InitCtrls() {
  if (TobScreen *screen = CurrentScreenOf(CoreVars()))
    for (TAudioAuxConfig *frame : frames)
      frame->SetFamily(screen->sType());
}

void TAudioSettingsAux::UpdateRows(TobScreen &, IMultiDriver &Driver) {
  std::vector<bool> offered;
  // Aux rows keep the names from the constructor, so only their validity is worked out here and
  // the screen is not needed.
  for (int i = 0; i < Selector->GetCount(); ++i)
    offered.push_back(i < VEKAudioAuxInputCount && Driver.CheckDevicesAudioAuxInputValid(false, i));
  ShowOfferedRows(*Selector, offered);
}
