/*
 * Three settings frames, for an audio output, an audio input and an auxiliary audio input, which
 * tie their controls to the current screen. A user's change runs an Apply method, which stores the
 * value in the screen's model object and then sends it through the screen's driver; Retrieve goes
 * the other way and fills the controls. The auxiliary mutes are the exception: they pass straight
 * between control and driver. UpdateCtrls adapts what is shown or enabled. Save, restore and check
 * of old settings compare control values alone, so a save must come before the other two.
 */
#include "dialogs/AudioConfig.h"

#include "controls/LoggedControls.h"
#include "controls/TunerCoder.h"
#include "dialogs/NewControls.h"
#include "dialogs/OfferedRows.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "model/VEKTables.h"

namespace {

// Looked up again at each call, so a frame follows a change of the current screen and holds no
// driver of its own. Null when no screen is current, which callers test before they write.
IMultiDriver *DriverOf(const TobFrame &Frame) {
  TobScreen *screen = CurrentScreenOf(Frame.CoreVars());
  return screen ? screen->GetIMultiDriver() : nullptr;
}

void SetRange(TobTunerCoder2 *Coder, TCoderRange Range) {
  Coder->SetMini(Range.Mini);
  Coder->SetMaxi(Range.Maxi);
}

TobTunerCoder2 *NewBalance(QWidget *Parent, QRect Geometry) {
  const TCoderRange b = TAudioConfigRules::BalanceRange;
  return NewCoder(Parent, "coderBalance", QStringLiteral("Balance"), Geometry, 2, b.Mini, b.Maxi, 50, true);
}

// The limits -128 to 127 hold only until the frame's SetFamily puts the family's own range in
// their place.
TobTunerCoder2 *NewLevel(QWidget *Parent, QRect Geometry) {
  auto *level = NewCoder(Parent, "coderLevel", QStringLiteral("Level"), Geometry, 1, -128, 127, 0, true);
  level->SetDisplayUnit(QStringLiteral("dB"));
  return level;
}

} // namespace

// --- One audio output

TAudioOutConfig::TAudioOutConfig(const QString &Name, QWidget *Parent) : TobFrameConfig(Name, Parent) {
  // Layout: type and mode, the two switches, then the volume and delay coders.
  resize(576, 360);
  // The row number is used as the ordinal of TVEKOutputAudioType, in ApplyType and back again in
  // Retrieve, so the order of these two texts must match the enum.
  RdoType = NewRadio(this, QStringLiteral("RdoType"), QString(), {QStringLiteral("Mono"), QStringLiteral("Stereo")},
                     2, {0, 0, 280, 60});
  cbModeSelect = NewCombo(this, "cbModeSelect", QStringLiteral("Select Audio Mode"), {290, 0, 286, 66});
  chkMute = NewCheck(this, "chkMute", QStringLiteral("Mute"), {0, 80, 280, 32});
  chkAutoDelay = NewCheck(this, "chkAutoDelay", QStringLiteral("Auto Delay"), {290, 80, 280, 32});
  coderVolume = NewCoder(this, "coderVolume", QStringLiteral("Volume"), {0, 130, 576, 90}, 2, -128, 127, 0, true);
  coderVolume->SetDisplayUnit(QStringLiteral("dB"));
  const TCoderRange delay = TAudioConfigRules::DelayRange;
  coderDelay = NewCoder(this, "coderDelay", QStringLiteral("Delay"), {0, 230, 576, 90}, 3, delay.Mini, delay.Maxi, 0,
                        false);
  coderDelay->SetDisplayUnit(QStringLiteral("ms"));
  // Rows and ordinals of TVEKAudioMode are converted without a table, so a mode that a family
  // lacks is hidden in UpdateCtrls rather than left out here; leaving it out would shift the rows
  // after it.
  AddDisplayNames<TVEKAudioMode>(cbModeSelect);
  cbModeSelect->SetItemIndex(0);
  cbModeSelect->raise();

  // The handlers are attached after the first values are set, so building the frame can store or
  // send nothing.
  RdoType->OnChangeAddon = [this](QObject *, int) { ApplyType(); };
  cbModeSelect->OnItemIndexChange = [this](QObject *) {
    ApplyMode();
    ConfigChanged();
  };
  chkMute->OnClickAddon = [this](QObject *) { ApplyMute(); };
  coderVolume->OnUserChange = [this](QObject *) { ApplyVolume(); };
  // The order matters: UpdateCtrls reads the auto delay from the model, not from the check box.
  // Run before ApplyAutoDelay, it would show or hide the delay coder by the previous state.
  chkAutoDelay->OnClickAddon = [this](QObject *) {
    ApplyAutoDelay();
    UpdateCtrls();
    ConfigChanged();
  };
  coderDelay->OnUserChange = [this](QObject *) { ApplyDelay(); };
}

// Null without a current screen. The Apply methods give up when either this or the driver is null,
// so model and device are written together or not at all.
TobOutput *TAudioOutConfig::Output() const {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  return screen ? screen->Outputs()->GetItem(audioOutIndex) : nullptr;
}

void TAudioOutConfig::ConfigChanged() {
  if (OnConfigChange)
    OnConfigChange(this);
}

// Changes the limits of the volume coder only; the offered modes and the delay controls follow the
// screen's family in UpdateCtrls.
void TAudioOutConfig::SetFamily(TVEKScreenType Family) { SetRange(coderVolume, TAudioConfigRules::VolumeRange(Family)); }

void TAudioOutConfig::ApplyType() {
  TobOutput *o = Output();
  IMultiDriver *d = DriverOf(*this);
  const auto type = VEKFromOrdinal<TVEKOutputAudioType>(RdoType->ItemIndex());
  if (!o || !d || !type)
    return;
  o->SetAudioType(*type);
  d->SetDevicesAudioOutputType(false, audioOutIndex, *type);
}

// A combo row that gives no valid mode, such as no selection, leaves both the model and the device
// as they are.
void TAudioOutConfig::ApplyMode() {
  TobOutput *o = Output();
  IMultiDriver *d = DriverOf(*this);
  const auto mode = VEKFromOrdinal<TVEKAudioMode>(cbModeSelect->GetItemIndex());
  if (!o || !d || !mode)
    return;
  o->SetAudioMode(*mode);
  d->SetDevicesAudioOutputMode(false, audioOutIndex, *mode);
}

void TAudioOutConfig::ApplyMute() {
  TobOutput *o = Output();
  IMultiDriver *d = DriverOf(*this);
  if (!o || !d)
    return;
  o->SetAudioMute(chkMute->isChecked());
  d->SetDevicesAudioOutputMute(false, audioOutIndex, chkMute->isChecked());
}

void TAudioOutConfig::ApplyVolume() {
  TobOutput *o = Output();
  IMultiDriver *d = DriverOf(*this);
  if (!o || !d)
    return;
  o->SetAudioVolume(coderVolume->Value());
  d->SetDevicesAudioOutputVolume(false, audioOutIndex, coderVolume->Value());
}

void TAudioOutConfig::ApplyAutoDelay() {
  TobOutput *o = Output();
  IMultiDriver *d = DriverOf(*this);
  if (!o || !d)
    return;
  o->SetAudioAutoDelay(chkAutoDelay->isChecked());
  d->SetDevicesAudioOutputAutoDelay(false, audioOutIndex, chkAutoDelay->isChecked());
}

void TAudioOutConfig::ApplyDelay() {
  TobOutput *o = Output();
  IMultiDriver *d = DriverOf(*this);
  if (!o || !d)
    return;
  o->SetAudioDelay(coderDelay->Value());
  d->SetDevicesAudioOutputDelay(false, audioOutIndex, coderDelay->Value());
}

// Sends all six values whether or not they changed. Each step makes its own check, so a row
// without a valid type or mode does not hold back the values after it.
void TAudioOutConfig::Apply() {
  ApplyType();
  ApplyMode();
  ApplyMute();
  ApplyVolume();
  ApplyAutoDelay();
  ApplyDelay();
}

// Without an output the controls keep what they show. UpdateCtrls comes last because it judges the
// mode row that was just filled in.
void TAudioOutConfig::Retrieve() {
  if (const TobOutput *o = Output()) {
    RdoType->SetItemIndex(o->audioType());
    cbModeSelect->SetItemIndex(o->audioMode());
    chkMute->setChecked(o->audioMute());
    coderVolume->SetValue(o->audioVolume());
    chkAutoDelay->setChecked(o->audioAutoDelay());
    coderDelay->SetValue(o->audioDelay());
  }
  UpdateCtrls();
}

void TAudioOutConfig::UpdateCtrls() {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  const TobOutput *o = Output();
  if (!screen || !o)
    return;
  const std::vector<bool> modes = TAudioConfigRules::ModesOffered(screen->sType());
  ShowOfferedRows(*cbModeSelect, modes);
  // Uses the same list that decided the visible rows, so the selection is judged against exactly
  // what the user can pick.
  cbModeSelect->SetItemIndex(SettledRow(modes, cbModeSelect->GetItemIndex(), -1));
  chkAutoDelay->setVisible(TAudioConfigRules::AutoDelayShown(screen->sType()));
  coderDelay->setVisible(TAudioConfigRules::DelayShown(screen->sType(), o->audioAutoDelay()));
}

// Taken from the controls, not from the model, so it should follow a Retrieve when the stored
// settings are meant. Check boxes are kept as numbers, where 1 means ticked.
void TAudioOutConfig::SaveOldSettings() {
  fOldType = RdoType->ItemIndex();
  fOldMode = cbModeSelect->GetItemIndex();
  fOldMute = CheckedValue(chkMute);
  fOldVolume = coderVolume->Value();
  fOldAutoDelay = CheckedValue(chkAutoDelay);
  fOldDelay = coderDelay->Value();
}

// Sets the controls without calling an Apply method or UpdateCtrls itself; a caller that wants the
// old values on the device has to apply them as well.
void TAudioOutConfig::RestoreOldSettings() {
  RdoType->SetItemIndex(fOldType);
  cbModeSelect->SetItemIndex(fOldMode);
  chkMute->setChecked(fOldMute == 1);
  coderVolume->SetValue(fOldVolume);
  chkAutoDelay->setChecked(fOldAutoDelay == 1);
  coderDelay->SetValue(fOldDelay);
}

// Compares with the last saved values, not with the course of the edits: a volume moved from 0 to
// 5 and back to 0 counts as unchanged.
bool TAudioOutConfig::CheckSettingsChange() {
  return RdoType->ItemIndex() != fOldType || cbModeSelect->GetItemIndex() != fOldMode ||
         CheckedValue(chkMute) != fOldMute || coderVolume->Value() != fOldVolume ||
         CheckedValue(chkAutoDelay) != fOldAutoDelay || coderDelay->Value() != fOldDelay;
}

// --- One audio input

TAudioInConfig::TAudioInConfig(const QString &Name, QWidget *Parent) : TobFrameConfig(Name, Parent) {
  // Layout: the level and balance coders above the two SDI channel lists.
  resize(576, 360);
  coderLevel = NewLevel(this, {0, 0, 576, 90});
  coderBalance = NewBalance(this, {0, 100, 576, 90});
  cbChannelSDILeft = NewCombo(this, "cbChannelSDILeft", QStringLiteral("SDI Channel Left"), {0, 200, 280, 66});
  cbChannelSDIRight = NewCombo(this, "cbChannelSDIRight", QStringLiteral("SDI Channel Right"), {290, 200, 286, 66});
  // Both lists get every channel in the same order, so a row number is the channel number, counted
  // from 0. Rows are hidden later but not removed, which keeps this true.
  for (int c = 0; c < VEKSDIAudioChannelCount; ++c) {
    cbChannelSDILeft->Add(VEKSDIAudioChannelName(c));
    cbChannelSDIRight->Add(VEKSDIAudioChannelName(c));
  }
  cbChannelSDILeft->SetItemIndex(0);
  cbChannelSDIRight->SetItemIndex(0);

  coderLevel->OnUserChange = [this](QObject *) { ApplyLevel(); };
  coderBalance->OnUserChange = [this](QObject *) { ApplyBalance(); };
  // The left channel decides which right channels are offered, so only this handler needs
  // UpdateCtrls. If the right channel has to move, the device gets two messages: the new left with
  // the old right, then the settled pair.
  cbChannelSDILeft->OnItemIndexChange = [this](QObject *) {
    ApplyChannelSDILeft();
    UpdateCtrls();
  };
  cbChannelSDIRight->OnItemIndexChange = [this](QObject *) { ApplyChannelSDIRight(); };
}

TobAudioInput *TAudioInConfig::AudioInput() const {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  return screen ? screen->AudioInputs()->GetItem(audioInIndex) : nullptr;
}

void TAudioInConfig::SetFamily(TVEKScreenType Family) { SetRange(coderLevel, TAudioConfigRules::LevelRange(Family)); }

void TAudioInConfig::ApplyLevel() {
  TobAudioInput *a = AudioInput();
  IMultiDriver *d = DriverOf(*this);
  if (!a || !d)
    return;
  a->SetLevel(coderLevel->Value());
  d->SetDevicesAudioInputLevel(false, audioInIndex, coderLevel->Value());
}

void TAudioInConfig::ApplyBalance() {
  TobAudioInput *a = AudioInput();
  IMultiDriver *d = DriverOf(*this);
  if (!a || !d)
    return;
  a->SetBalance(coderBalance->Value());
  d->SetDevicesAudioInputBalance(false, audioInIndex, coderBalance->Value());
}

// The driver takes both channels in one call, so a change of either side sends the pair as the two
// lists show it.
void TAudioInConfig::SendChannels() {
  if (IMultiDriver *d = DriverOf(*this))
    d->SetDevicesAudioInputChannelSDI(false, audioInIndex, cbChannelSDILeft->GetItemIndex(),
                                      cbChannelSDIRight->GetItemIndex());
}

void TAudioInConfig::ApplyChannelSDILeft() {
  TobAudioInput *a = AudioInput();
  // The driver is tested here, although SendChannels looks it up again, so that the model does not
  // change when nothing can be sent.
  if (!a || !DriverOf(*this))
    return;
  a->SetChannelSDILeft(cbChannelSDILeft->GetItemIndex());
  SendChannels();
}

void TAudioInConfig::ApplyChannelSDIRight() {
  TobAudioInput *a = AudioInput();
  if (!a || !DriverOf(*this))
    return;
  a->SetChannelSDIRight(cbChannelSDIRight->GetItemIndex());
  SendChannels();
}

// The channel pair goes out twice, once from each side's step. Both messages carry the same two
// rows, since nothing changes the lists in between.
void TAudioInConfig::Apply() {
  ApplyLevel();
  ApplyBalance();
  ApplyChannelSDILeft();
  ApplyChannelSDIRight();
}

// Not a pure read: UpdateCtrls may find the stored right channel not offered beside the left one,
// and then writes the settled channel to the model and the device.
void TAudioInConfig::Retrieve() {
  if (const TobAudioInput *a = AudioInput()) {
    coderLevel->SetValue(a->level());
    coderBalance->SetValue(a->balance());
    cbChannelSDILeft->SetItemIndex(a->channelSDILeft());
    cbChannelSDIRight->SetItemIndex(a->channelSDIRight());
  }
  UpdateCtrls();
}

void TAudioInConfig::UpdateCtrls() {
  IMultiDriver *d = DriverOf(*this);
  if (!d)
    return;
  const std::vector<bool> right = TAudioConfigRules::RightChannelsOffered(cbChannelSDILeft->GetItemIndex());
  ShowOfferedRows(*cbChannelSDIRight, right);
  const int row = cbChannelSDIRight->GetItemIndex();
  const int settled = SettledRow(right, row, -1);
  // Only a real move is stored and sent, so a refresh with a fitting pair stays silent. A negative
  // result means no row is left to select; the model then keeps its right channel.
  if (settled != row) {
    cbChannelSDIRight->SetItemIndex(settled);
    if (settled >= 0)
      ApplyChannelSDIRight();
  }
  // The lists are shown only while the driver reports embedded SDI audio for this input. The right
  // channel has been settled by then even if both lists end up hidden.
  const bool embedded = d->CheckDevicesAudioInputSDIEmbedded(false, audioInIndex);
  cbChannelSDILeft->setVisible(embedded);
  cbChannelSDIRight->setVisible(embedded);
}

void TAudioInConfig::SaveOldSettings() {
  fOldLevel = coderLevel->Value();
  fOldBalance = coderBalance->Value();
  fOldChannelSDILeft = cbChannelSDILeft->GetItemIndex();
  fOldChannelSDIRight = cbChannelSDIRight->GetItemIndex();
}

// Puts back both rows directly, without working out again which right channels are offered.
void TAudioInConfig::RestoreOldSettings() {
  coderLevel->SetValue(fOldLevel);
  coderBalance->SetValue(fOldBalance);
  cbChannelSDILeft->SetItemIndex(fOldChannelSDILeft);
  cbChannelSDIRight->SetItemIndex(fOldChannelSDIRight);
}

bool TAudioInConfig::CheckSettingsChange() {
  return coderLevel->Value() != fOldLevel || coderBalance->Value() != fOldBalance ||
         cbChannelSDILeft->GetItemIndex() != fOldChannelSDILeft ||
         cbChannelSDIRight->GetItemIndex() != fOldChannelSDIRight;
}

// --- The auxiliary audio input

TAudioAuxConfig::TAudioAuxConfig(const QString &Name, QWidget *Parent) : TobFrameConfig(Name, Parent) {
  // Layout: the two mutes above the level and balance coders.
  resize(576, 360);
  chkMuteOnMain = NewCheck(this, "chkMuteOnMain", QStringLiteral("Mute on Main"), {0, 0, 280, 32});
  chkMuteOnPrelist = NewCheck(this, "chkMuteOnPrelist", QStringLiteral("Mute on Prelist"), {290, 0, 280, 32});
  coderLevel = NewLevel(this, {0, 50, 576, 90});
  coderBalance = NewBalance(this, {0, 150, 576, 90});

  chkMuteOnMain->OnClickAddon = [this](QObject *) { ApplyMuteOnMain(); };
  chkMuteOnPrelist->OnClickAddon = [this](QObject *) { ApplyMuteOnPrelist(); };
  coderLevel->OnUserChange = [this](QObject *) { ApplyLevel(); };
  coderBalance->OnUserChange = [this](QObject *) { ApplyBalance(); };
}

// Taken from the screen's auxiliary inputs, a separate list from the one TAudioInConfig uses,
// though the items have the same type.
TobAudioInput *TAudioAuxConfig::AuxInput() const {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  return screen ? screen->AudioAuxInputs()->GetItem(audioAuxIndex) : nullptr;
}

void TAudioAuxConfig::SetFamily(TVEKScreenType Family) { SetRange(coderLevel, TAudioConfigRules::LevelRange(Family)); }

// One check box stands for several outputs: the screen mode decides which ones, and each gets the
// same mute. Nothing is stored in the model, so RetrieveMute has to ask the driver.
void TAudioAuxConfig::ApplyMute(int Preset, bool Mute) {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *d = DriverOf(*this);
  if (!screen || !d)
    return;
  for (int output : TAudioConfigRules::PresetAudioOutputs(screen->ScreenMode()))
    d->SetDevicesPresetOutputAudioAuxMute(false, Preset, output, Mute);
}

// Answers true as soon as one output is muted. With two outputs, the first open and the second
// muted, the box is ticked, and a later Apply mutes both.
bool TAudioAuxConfig::RetrieveMute(int Preset) {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *d = DriverOf(*this);
  if (!screen || !d)
    return false;
  bool muted = false;
  for (int output : TAudioConfigRules::PresetAudioOutputs(screen->ScreenMode()))
    muted = muted || d->CheckDevicesPresetOutputAudioAuxMute(false, Preset, output);
  return muted;
}

// Preset 1 is the main side and 2 the prelist side; the Retrieve methods must use the same
// numbers.
void TAudioAuxConfig::ApplyMuteOnMain() { ApplyMute(1, chkMuteOnMain->isChecked()); }
void TAudioAuxConfig::ApplyMuteOnPrelist() { ApplyMute(2, chkMuteOnPrelist->isChecked()); }

void TAudioAuxConfig::ApplyLevel() {
  TobAudioInput *a = AuxInput();
  IMultiDriver *d = DriverOf(*this);
  if (!a || !d)
    return;
  a->SetLevel(coderLevel->Value());
  d->SetDevicesAudioAuxInputLevel(false, audioAuxIndex, coderLevel->Value());
}

void TAudioAuxConfig::ApplyBalance() {
  TobAudioInput *a = AuxInput();
  IMultiDriver *d = DriverOf(*this);
  if (!a || !d)
    return;
  a->SetBalance(coderBalance->Value());
  d->SetDevicesAudioAuxInputBalance(false, audioAuxIndex, coderBalance->Value());
}

void TAudioAuxConfig::RetrieveMuteOnMain() {
  // Without a driver RetrieveMute answers false, which would clear the tick; the test keeps the
  // box as it was.
  if (DriverOf(*this))
    chkMuteOnMain->setChecked(RetrieveMute(1));
}

void TAudioAuxConfig::RetrieveMuteOnPrelist() {
  if (DriverOf(*this))
    chkMuteOnPrelist->setChecked(RetrieveMute(2));
}

void TAudioAuxConfig::RetrieveLevel() {
  if (const TobAudioInput *a = AuxInput())
    coderLevel->SetValue(a->level());
}

void TAudioAuxConfig::RetrieveBalance() {
  if (const TobAudioInput *a = AuxInput())
    coderBalance->SetValue(a->balance());
}

// The mute on main is sent even while its check box is disabled, with whatever state the box
// shows.
void TAudioAuxConfig::Apply() {
  ApplyMuteOnMain();
  ApplyMuteOnPrelist();
  ApplyLevel();
  ApplyBalance();
}

void TAudioAuxConfig::Retrieve() {
  RetrieveMuteOnMain();
  RetrieveMuteOnPrelist();
  RetrieveLevel();
  RetrieveBalance();
  UpdateCtrls();
}

// The mute on main can be changed by the user on an astRyn2 screen only; on others the box still
// shows the state read from the driver.
void TAudioAuxConfig::UpdateCtrls() {
  if (TobScreen *screen = CurrentScreenOf(CoreVars()))
    chkMuteOnMain->setEnabled(screen->sType() == astRyn2);
}

void TAudioAuxConfig::SaveOldSettings() {
  fOldMuteOnMain = CheckedValue(chkMuteOnMain);
  fOldMuteOnPrelist = CheckedValue(chkMuteOnPrelist);
  fOldLevel = coderLevel->Value();
  fOldBalance = coderBalance->Value();
}

// As the mutes have no copy in the model, these saved numbers are the frame's only record of their
// earlier state.
void TAudioAuxConfig::RestoreOldSettings() {
  chkMuteOnMain->setChecked(fOldMuteOnMain == 1);
  chkMuteOnPrelist->setChecked(fOldMuteOnPrelist == 1);
  coderLevel->SetValue(fOldLevel);
  coderBalance->SetValue(fOldBalance);
}

bool TAudioAuxConfig::CheckSettingsChange() {
  return CheckedValue(chkMuteOnMain) != fOldMuteOnMain || CheckedValue(chkMuteOnPrelist) != fOldMuteOnPrelist ||
         coderLevel->Value() != fOldLevel || coderBalance->Value() != fOldBalance;
}
