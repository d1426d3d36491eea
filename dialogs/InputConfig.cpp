/*
 * Moves one video input's settings between the editors on the frame, the input of the current
 * screen and the driver of its switchers. The Retrieve methods go from input to editors; the Apply
 * methods read the editors, write the input and, except for the router link, send the value on.
 * UpdateCtrls gathers state from input and driver, has TInputConfigRules::Plan decide what is
 * offered, enabled and visible, and puts the result on the editors. inputIndex picks the input,
 * and input and driver are looked up afresh on each call, so no pointer outlives a change of
 * screen.
 */
#include "dialogs/InputConfig.h"

#include "controls/LoggedControls.h"
#include "core/CoreVars.h"
#include "core/Show.h"
#include "dialogs/NewControls.h"
#include "dialogs/OfferedRows.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "model/ScreenList.h"
#include "routers/MatrixMultiDriver.h"
#include "routers/MatrixSupported.h"

namespace {

// Null without a hub or a current show, so callers test the one result instead of each step.
TMatrixMultiDriver *Routers(const TobCoreVars *Hub) {
  TobShow *show = Hub ? Hub->GetCurrentShow() : nullptr;
  return show ? show->Matrices() : nullptr;
}

TobScreenList *ShowScreens(const TobCoreVars *Hub) {
  TobShow *show = Hub ? Hub->GetCurrentShow() : nullptr;
  return show ? show->Screens() : nullptr;
}

// The highest output number, from the limits table indexed by the router's type. A null router has
// 0 outputs, which leaves the output list with its "none" row alone.
int OutputCount(const TMatrixDevice *Router) {
  return Router ? MatrixLimits[size_t(Router->MType())].maxOutputs : 0;
}

} // namespace

TInputConfig::TInputConfig(const QString &Name, QWidget *Parent) : TobFrameConfig(Name, Parent) {
  // Layout: the page buttons in a column on the left, each page's editors in two columns beside them.
  resize(760, 360);
  // Editors of different pages share the same rectangles: cbPlug, cbEDIDFormat, cbAudioValue and
  // cbMatrixSelect all start at 170, 0. They rely on UpdateCtrls to show those of one page only.
  BtnType = NewButton(this, "BtnType", QStringLiteral("Type"), {0, 0, 150, 54});
  BtnEDID = NewButton(this, "BtnEDID", QStringLiteral("EDID"), {0, 60, 150, 54});
  BtnAudio = NewButton(this, "BtnAudio", QStringLiteral("Audio Mapping"), {0, 120, 150, 54});
  BtnMatrix = NewButton(this, "BtnMatrix", QStringLiteral("Matrix Mapping"), {0, 180, 150, 54});
  cbPlug = NewCombo(this, "cbPlug", QStringLiteral("Plug"), {170, 0, 290, 66});
  cbSignalType = NewCombo(this, "cbSignalType", QStringLiteral("Signal Type"), {470, 0, 290, 66});
  cbSyncGroup = NewCombo(this, "cbSyncGroup", QStringLiteral("Sync. Group"), {170, 90, 290, 66});
  cbSignalStandard = NewCombo(this, "cbSignalStandard", QStringLiteral("Signal Standard"), {470, 90, 290, 66});
  RdoHSyncLoad = NewRadio(this, QStringLiteral("RdoHSyncLoad"), QStringLiteral("H. Sync. Load"),
                          {QStringLiteral("Hi-Z"), QStringLiteral("75 Ohms")}, 2, {170, 180, 290, 66});
  chkDetectHDCP = NewCheck(this, "chkDetectHDCP", QStringLiteral("HDCP"), {470, 197, 290, 32});
  cbEDIDFormat = NewCombo(this, "cbEDIDFormat", QStringLiteral("EDID Format"), {170, 0, 290, 66});
  cbEDIDRate = NewCombo(this, "cbEDIDRate", QStringLiteral("EDID Rate"), {470, 0, 290, 66});
  cbAudioValue = NewCombo(this, "cbAudioValue", QStringLiteral("Audio Input"), {170, 0, 290, 66});
  cbMatrixSelect = NewCombo(this, "cbMatrixSelect", QStringLiteral("Linked to Matrix"), {170, 0, 290, 66});
  cbMatrixOutput = NewCombo(this, "cbMatrixOutput", QStringLiteral("Matrix Output"), {470, 0, 290, 66});

  // Rows are added in enum order, because the Apply and Retrieve methods use the row number as the
  // enum's ordinal.
  AddDisplayNames<TVEKInputPlug>(cbPlug);
  AddDisplayNames<TVEKInputSignalType>(cbSignalType);
  AddDisplayNames<TVEKInputSignalStandard>(cbSignalStandard);
  AddDisplayNames<TVEKInputSyncGroup>(cbSyncGroup);
  AddDisplayNames<TVEKEDIDFormat>(cbEDIDFormat);
  AddDisplayNames<TVEKEDIDRate>(cbEDIDRate);
  // Row 0 is "None" and row n is audio input n. UpdateCtrls later replaces the numbered texts with
  // the names of the screen's audio inputs.
  cbAudioValue->Add(QStringLiteral("None"));
  for (int i = 1; i <= VEKAudioInputCount; ++i)
    cbAudioValue->Add(QStringLiteral("%1 %2").arg(QStringLiteral("Input")).arg(i));
  // The two matrix lists are left out: RetrieveMatrixSelect and RetrieveMatrixOutput fill them and
  // set their row.
  for (TobComboBox2 *list : {cbPlug, cbSignalType, cbSignalStandard, cbSyncGroup, cbEDIDFormat, cbEDIDRate, cbAudioValue})
    list->SetItemIndex(0);
  RdoHSyncLoad->SetItemIndex(0);
  // Stays in force because UpdateCtrls passes over this list when it enables the others.
  cbSignalStandard->SetEnabled(false);

  const std::pair<TobButton *, TInputConfigMode> pages[] = {
      {BtnType, icmType}, {BtnEDID, icmEDID}, {BtnAudio, icmAudio}, {BtnMatrix, icmMatrix}};
  // One group index makes the four buttons a single set; UpdateCtrls sets which of them is
  // pressed.
  for (const auto &[button, page] : pages) {
    button->SetGroupIndex(1);
    // The init-capture copies the page into the handler, since a structured binding cannot be
    // captured portably by its plain name and the loop variable is gone when the click comes.
    button->OnClickAddon = [this, page = page](QObject *) { SetMode(page); };
  }
  // The plug decides which signal types are offered and whether the sync load and HDCP editors
  // show, so the plan is made again once the input holds the new plug. Signal type and EDID format
  // do the same for the editors that depend on them.
  cbPlug->OnItemIndexChange = [this](QObject *) {
    ApplyPlug();
    UpdateCtrls();
  };
  cbSignalType->OnItemIndexChange = [this](QObject *) {
    ApplySignalType();
    UpdateCtrls();
  };
  cbSignalStandard->OnItemIndexChange = [this](QObject *) { ApplySignalStandard(); };
  // No UpdateCtrls here: no other editor's rows or visibility depend on the sync group.
  cbSyncGroup->OnItemIndexChange = [this](QObject *) { ApplySyncGroup(); };
  RdoHSyncLoad->OnChangeAddon = [this](QObject *, int) { ApplyHSyncLoad(); };
  chkDetectHDCP->OnClickAddon = [this](QObject *) { ApplyDetectHDCP(); };
  cbEDIDFormat->OnItemIndexChange = [this](QObject *) {
    ApplyEDIDFormat();
    UpdateCtrls();
  };
  cbEDIDRate->OnItemIndexChange = [this](QObject *) { ApplyEDIDRate(); };
  cbAudioValue->OnItemIndexChange = [this](QObject *) { ApplyAudioValue(); };
  // The outputs on offer belong to the chosen router, so the output list is rebuilt after the
  // input has its new router.
  cbMatrixSelect->OnItemIndexChange = [this](QObject *) {
    ApplyMatrixSelect();
    RetrieveMatrixOutput();
  };
  // Choosing "none" as output also drops the router from the input, so the router list is read
  // back to show that.
  cbMatrixOutput->OnItemIndexChange = [this](QObject *) {
    ApplyMatrixOutput();
    RetrieveMatrixSelect();
  };
}

// Null without a current screen. The Apply and Retrieve methods test for it and then leave input
// and editors as they are.
TobInput *TInputConfig::Input() const {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  return screen ? screen->Inputs()->GetItem(inputIndex) : nullptr;
}

IMultiDriver *TInputConfig::Driver() const {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  return screen ? screen->GetIMultiDriver() : nullptr;
}

void TInputConfig::SetMode(TInputConfigMode Mode) {
  fMode = Mode;
  UpdateCtrls();
}

// Entries stand in the order of TInputControl. An enumerator added without its entry here would
// yield a null pointer, which UpdateCtrls dereferences.
QWidget *TInputConfig::Control(TInputControl C) const {
  QWidget *const controls[InputControlCount] = {
      BtnType,      BtnEDID,       BtnAudio,   BtnMatrix,    cbPlug,       cbSignalType,   cbSignalStandard, cbSyncGroup,
      RdoHSyncLoad, chkDetectHDCP, cbEDIDFormat, cbEDIDRate, cbAudioValue, cbMatrixSelect, cbMatrixOutput};
  return controls[C];
}

// Entries stand in the order of TInputList, the order in which UpdateCtrls exchanges rows with the
// plan. The signal standard and the matrix lists are not settled by the plan and so have no entry.
TobComboBox2 *TInputConfig::List(TInputList L) const {
  TobComboBox2 *const lists[InputListCount] = {cbPlug, cbSignalType, cbSyncGroup, cbEDIDFormat, cbEDIDRate,
                                               cbAudioValue};
  return lists[L];
}

// --- Apply: with an input and its driver; the plug sent is the one stored after the write.

template <class E, class Set, class Send>
void TInputConfig::ApplyList(TobComboBox2 *L, Set Store, Send ToDriver) {
  // Shared by the lists whose driver call takes a plug. Everything is checked before the first
  // write, so the input is not changed when there is no driver to tell.
  TobInput *input = Input();
  IMultiDriver *driver = Driver();
  const auto value = VEKFromOrdinal<E>(L->GetItemIndex());
  if (!input || !driver || !value)
    return;
  (input->*Store)(*value);
  (driver->*ToDriver)(false, inputIndex, input->plug(), *value);
}

// Not done through ApplyList, because the driver call takes the plug itself as its value and has
// no separate plug argument.
void TInputConfig::ApplyPlug() {
  TobInput *input = Input();
  IMultiDriver *driver = Driver();
  const auto plug = VEKFromOrdinal<TVEKInputPlug>(cbPlug->GetItemIndex());
  if (!input || !driver || !plug)
    return;
  input->SetPlug(*plug);
  driver->SetDevicesInputPlug(false, inputIndex, *plug);
}

void TInputConfig::ApplySignalType() {
  ApplyList<TVEKInputSignalType>(cbSignalType, &TobInput::SetSignalType, &IMultiDriver::SetDevicesInputPlugSignalType);
}

void TInputConfig::ApplySignalStandard() {
  ApplyList<TVEKInputSignalStandard>(cbSignalStandard, &TobInput::SetSignalStandard,
                                     &IMultiDriver::SetDevicesInputPlugSignalStandard);
}

void TInputConfig::ApplySyncGroup() {
  ApplyList<TVEKInputSyncGroup>(cbSyncGroup, &TobInput::SetSyncGroup, &IMultiDriver::SetDevicesInputPlugSyncGroup);
}

void TInputConfig::ApplyHSyncLoad() {
  TobInput *input = Input();
  IMultiDriver *driver = Driver();
  if (!input || !driver)
    return;
  // Item 1 is "75 Ohms" and stands for the load being on; item 0, "Hi-Z", or no item at all stores
  // false.
  input->SetLoadHSync(RdoHSyncLoad->ItemIndex() == 1);
  // Plug and value are read back from the input, so the switchers get what the model holds.
  driver->SetDevicesInputPlugLoadHSync(false, inputIndex, input->plug(), input->LoadHSync());
}

void TInputConfig::ApplyDetectHDCP() {
  TobInput *input = Input();
  IMultiDriver *driver = Driver();
  if (!input || !driver)
    return;
  input->SetDetectHDCP(chkDetectHDCP->isChecked());
  driver->SetDevicesInputPlugDetectHDCP(false, inputIndex, input->plug(), input->detectHDCP());
}

void TInputConfig::ApplyEDIDFormat() {
  ApplyList<TVEKEDIDFormat>(cbEDIDFormat, &TobInput::SetEDIDFormat, &IMultiDriver::SetDevicesInputPlugEDIDFormat);
}

void TInputConfig::ApplyEDIDRate() {
  ApplyList<TVEKEDIDRate>(cbEDIDRate, &TobInput::SetEDIDRate, &IMultiDriver::SetDevicesInputPlugEDIDRate);
}

void TInputConfig::ApplyAudioValue() {
  TobInput *input = Input();
  IMultiDriver *driver = Driver();
  // The row is the stored value: 0 for "None", 3 for audio input 3. Only -1, no row selected, is
  // turned away.
  const int row = cbAudioValue->GetItemIndex();
  if (!input || !driver || row < 0)
    return;
  input->SetAudioValue(row);
  driver->SetDevicesInputPlugAudioMapping(false, inputIndex, input->plug(), row);
}

// Links the input to the router in the selected row, or unlinks it with id -1. Only the model is
// written; no driver is involved.
void TInputConfig::ApplyMatrixSelect() {
  TobInput *input = Input();
  TMatrixMultiDriver *routers = Routers(CoreVars());
  if (!input || !routers)
    return;
  const int row = cbMatrixSelect->GetItemIndex();
  // Row 0 is "none", so row 3 is router 2 counted from 0. A row outside the list counts as "none".
  const TMatrixDevice *router = row >= 1 && row < cbMatrixSelect->GetCount() ? routers->GetItem(row - 1) : nullptr;
  const int32_t id = router ? router->Id() : -1;
  // The output is looked at again only on a move to a different router. Choosing the same router,
  // or "none", leaves the stored output number alone.
  if (id != input->MatrixId() && router) {
    // The output cabled from the old router may already feed another input from the new one.
    TobScreenList *screens = ShowScreens(CoreVars());
    // Asked with the new router's id but the old output number. With output 6 stored and a new
    // router of 4 outputs, OutputOnNewRouter gives -1 whatever this says; with output 3, this
    // decides.
    const bool used = screens && screens->CheckMatrixOutputUsed(id, input->MatrixOutput());
    input->SetMatrixOutput(TInputConfigRules::OutputOnNewRouter(input->MatrixOutput(), OutputCount(router), used));
  }
  // Written last, because the comparison above needs the id the input had before.
  input->SetMatrixId(id);
}

void TInputConfig::ApplyMatrixOutput() {
  TobInput *input = Input();
  // The routers are needed only as proof of a current show; without one the link is not touched.
  if (!input || !Routers(CoreVars()))
    return;
  const int row = cbMatrixOutput->GetItemIndex();
  // Row k is output k, so the row is stored as it is. Row 0 and no selection both end the whole
  // link, router included.
  if (row >= 1 && row < cbMatrixOutput->GetCount()) {
    input->SetMatrixOutput(row);
  } else {
    input->SetMatrixId(-1);
    input->SetMatrixOutput(-1);
  }
}

// Sends every editor's value, changed or not.
void TInputConfig::Apply() {
  // The plug goes first, since the following calls send their values for the plug the input then
  // holds.
  ApplyPlug();
  ApplySignalType();
  ApplySignalStandard();
  ApplySyncGroup();
  ApplyHSyncLoad();
  ApplyDetectHDCP();
  ApplyEDIDFormat();
  ApplyEDIDRate();
  ApplyAudioValue();
  ApplyMatrixSelect();
  // Has to follow ApplyMatrixSelect: its "none" row clears the router id just written, and its
  // output row replaces whatever output the router change left.
  ApplyMatrixOutput();
}

// --- Retrieve: set from code, so nothing is stored or sent.

void TInputConfig::RetrievePlug() {
  if (const TobInput *input = Input())
    cbPlug->SetItemIndex(input->plug());
}

void TInputConfig::RetrieveSignalType() {
  if (const TobInput *input = Input())
    cbSignalType->SetItemIndex(input->signalType());
}

void TInputConfig::RetrieveSignalStandard() {
  if (const TobInput *input = Input())
    cbSignalStandard->SetItemIndex(input->signalStandard());
}

void TInputConfig::RetrieveSyncGroup() {
  if (const TobInput *input = Input())
    cbSyncGroup->SetItemIndex(input->syncGroup());
}

void TInputConfig::RetrieveHSyncLoad() {
  if (const TobInput *input = Input())
    RdoHSyncLoad->SetItemIndex(input->LoadHSync() ? 1 : 0);
}

void TInputConfig::RetrieveDetectHDCP() {
  if (const TobInput *input = Input())
    chkDetectHDCP->setChecked(input->detectHDCP());
}

void TInputConfig::RetrieveEDIDFormat() {
  if (const TobInput *input = Input())
    cbEDIDFormat->SetItemIndex(input->EDIDFormat());
}

void TInputConfig::RetrieveEDIDRate() {
  if (const TobInput *input = Input())
    cbEDIDRate->SetItemIndex(input->EDIDRate());
}

void TInputConfig::RetrieveAudioValue() {
  if (const TobInput *input = Input())
    cbAudioValue->SetItemIndex(input->AudioValue());
}

// Rebuilds the list from the show's routers. The "none" row is set before the early return, so
// without a show or an input the list still has a valid selection.
void TInputConfig::RetrieveMatrixSelect() {
  cbMatrixSelect->Clear();
  cbMatrixSelect->Add(QStringLiteral("none"));
  cbMatrixSelect->SetItemIndex(0);
  TMatrixMultiDriver *routers = Routers(CoreVars());
  const TobInput *input = Input();
  if (!routers || !input)
    return;
  for (int i = 0; i < routers->Count(); ++i)
    cbMatrixSelect->Add(routers->GetItem(i)->Name());
  // One is added for the "none" row: the router at index 2 is on row 3.
  if (input->UseMatrix())
    cbMatrixSelect->SetItemIndex(1 + routers->GetMatrixIndexById(input->MatrixId()));
}

// Rebuilds the list for the router the input is linked to. Which outputs are free depends on the
// other inputs too, so this has to run again when their links may have changed.
void TInputConfig::RetrieveMatrixOutput() {
  cbMatrixOutput->Clear();
  cbMatrixOutput->Add(QStringLiteral("none"));
  cbMatrixOutput->SetItemIndex(0);
  const TobInput *input = Input();
  TMatrixMultiDriver *routers = Routers(CoreVars());
  if (!input || !routers || !input->UseMatrix()) {
    // Without a link there is nothing to choose but "none". UpdateCtrls leaves this list's
    // enabling alone, so both ways out of this method set it.
    cbMatrixOutput->SetEnabled(false);
    return;
  }
  const int count = OutputCount(routers->GetMatrixById(input->MatrixId()));
  TobScreenList *screens = ShowScreens(CoreVars());
  // Without a screen list no output counts as used and all are offered.
  const TMatrixOutputRows rows = TInputConfigRules::MatrixOutputRows(count, input->MatrixOutput(), [&](int k) {
    return screens && screens->CheckMatrixOutputUsed(input->MatrixId(), k);
  });
  // Adds a row for each output, used ones included, so that row numbers stay equal to output
  // numbers; ShowOfferedRows is then given one flag per row, "none" among them.
  for (int k = 1; k <= count; ++k)
    cbMatrixOutput->Add(QString::number(k));
  ShowOfferedRows(*cbMatrixOutput, rows.Offered);
  cbMatrixOutput->SetItemIndex(rows.Row);
  cbMatrixOutput->SetEnabled(true);
}

void TInputConfig::Retrieve() {
  RetrievePlug();
  RetrieveSignalType();
  RetrieveSignalStandard();
  RetrieveSyncGroup();
  RetrieveHSyncLoad();
  RetrieveDetectHDCP();
  RetrieveEDIDFormat();
  RetrieveEDIDRate();
  RetrieveAudioValue();
  RetrieveMatrixSelect();
  // Follows the router list and reads the link from the input, not from that list.
  RetrieveMatrixOutput();
  // Comes last, because the plan starts from the rows the lists now show.
  UpdateCtrls();
}

// Keeps the editors' positions, not the input's values, as the reference for CheckSettingsChange
// and RestoreOldSettings. It is meaningful only once the editors have been filled.
void TInputConfig::SaveOldSettings() {
  fOldPlug = cbPlug->GetItemIndex();
  fOldSignalType = cbSignalType->GetItemIndex();
  fOldSignalStandard = cbSignalStandard->GetItemIndex();
  fOldSyncGroup = cbSyncGroup->GetItemIndex();
  fOldHSyncLoad = RdoHSyncLoad->ItemIndex();
  fOldDetectHDCP = CheckedValue(chkDetectHDCP);
  fOldEDIDFormat = cbEDIDFormat->GetItemIndex();
  fOldEDIDRate = cbEDIDRate->GetItemIndex();
  fOldAudioValue = cbAudioValue->GetItemIndex();
  fOldMatrixIndex = cbMatrixSelect->GetItemIndex();
  fOldMatrixOutput = cbMatrixOutput->GetItemIndex();
}

// Moves the editors only. The input and the switchers keep their values until Apply is run.
void TInputConfig::RestoreOldSettings() {
  cbPlug->SetItemIndex(fOldPlug);
  cbSignalType->SetItemIndex(fOldSignalType);
  cbSignalStandard->SetItemIndex(fOldSignalStandard);
  cbSyncGroup->SetItemIndex(fOldSyncGroup);
  RdoHSyncLoad->SetItemIndex(fOldHSyncLoad);
  chkDetectHDCP->setChecked(fOldDetectHDCP == 1);
  cbEDIDFormat->SetItemIndex(fOldEDIDFormat);
  cbEDIDRate->SetItemIndex(fOldEDIDRate);
  cbAudioValue->SetItemIndex(fOldAudioValue);
  cbMatrixSelect->SetItemIndex(fOldMatrixIndex);
  cbMatrixOutput->SetItemIndex(fOldMatrixOutput);
}

// Compares positions with the saved ones, so a setting changed and then put back counts as
// unchanged, although it was stored and sent both times.
bool TInputConfig::CheckSettingsChange() {
  return cbPlug->GetItemIndex() != fOldPlug || cbSignalType->GetItemIndex() != fOldSignalType ||
         cbSignalStandard->GetItemIndex() != fOldSignalStandard || cbSyncGroup->GetItemIndex() != fOldSyncGroup ||
         RdoHSyncLoad->ItemIndex() != fOldHSyncLoad || CheckedValue(chkDetectHDCP) != fOldDetectHDCP ||
         cbEDIDFormat->GetItemIndex() != fOldEDIDFormat || cbEDIDRate->GetItemIndex() != fOldEDIDRate ||
         cbAudioValue->GetItemIndex() != fOldAudioValue || cbMatrixSelect->GetItemIndex() != fOldMatrixIndex ||
         cbMatrixOutput->GetItemIndex() != fOldMatrixOutput;
}

// Needs screen, driver and input together; if one is missing, the editors and the requested page
// stay as they were.
void TInputConfig::UpdateCtrls() {
  TobScreen *screen = CurrentScreenOf(CoreVars());
  IMultiDriver *driver = Driver();
  const TobInput *input = Input();
  if (!screen || !driver || !input)
    return;
  // Closes open lists before their rows are changed below.
  for (TobComboBox2 *list : {cbPlug, cbSignalType, cbSignalStandard, cbSyncGroup, cbEDIDFormat, cbEDIDRate,
                             cbAudioValue, cbMatrixSelect, cbMatrixOutput})
    list->SetDropped(false);
  const int maxAudio = driver->GetMaxAudioInputs();
  TInputConfigState state;
  state.Family = screen->sType();
  state.Input = inputIndex;
  state.Page = fMode;
  // Taken from the input, not from the lists, whose rows are only settled further down.
  state.Plug = input->plug();
  state.SignalType = input->signalType();
  state.EDIDFormat = input->EDIDFormat();
  state.EDIDEnabled = driver->CheckDevicesInputPlugEDID(false, inputIndex, input->plug());
  state.AudioOption = driver->CheckDevicesAudioOption(false);
  // Audio inputs from the driver's maximum upwards are refused without asking it. The lambda
  // refers to locals, so the state must not be kept beyond this call.
  state.AudioInputValid = [&](int n) { return n < maxAudio && driver->CheckDevicesAudioInputValid(false, n); };
  for (int l = 0; l < InputListCount; ++l)
    state.Rows[size_t(l)] = List(TInputList(l))->GetItemIndex();
  const TInputConfigPlan plan = TInputConfigRules::Plan(state);
  // Row n carries the name of audio input n - 1; row 0 keeps "None".
  for (int n = 1; n < cbAudioValue->GetCount(); ++n)
    if (const TobAudioInput *audio = screen->AudioInputs()->GetItem(n - 1))
      cbAudioValue->SetItem(n, audio->Name());
  for (int l = 0; l < InputListCount; ++l) {
    ShowOfferedRows(*List(TInputList(l)), plan.Offered[size_t(l)]);
    // The settled row is shown but not stored: when a new plug hides the selected signal type, the
    // list moves on while the input keeps its value until an Apply method writes it.
    List(TInputList(l))->SetItemIndex(plan.Rows[size_t(l)]);
  }
  // The plan may refuse the requested page, so its answer becomes the current one.
  fMode = plan.Page;
  TobButton *const pageButtons[] = {BtnType, BtnEDID, BtnAudio, BtnMatrix};
  for (int b = 0; b < 4; ++b)
    pageButtons[b]->SetPressed(plan.Pressed[size_t(b)]);
  for (int c = 0; c < InputControlCount; ++c) {
    QWidget *w = Control(TInputControl(c));
    w->setVisible(plan.Visible[size_t(c)]);
    // These three are enabled elsewhere: the signal standard is fixed in the constructor and the
    // output list follows RetrieveMatrixOutput. The plan's flag would override that.
    if (c == icSignalStandard || c == icMatrixOutput || c == icMatrixSelect)
      continue;
    // Combo boxes have a SetEnabled of their own, which QWidget's non-virtual setEnabled would
    // bypass.
    if (auto *combo = qobject_cast<TobComboBox2 *>(w))
      combo->SetEnabled(plan.Enabled[size_t(c)]);
    else
      w->setEnabled(plan.Enabled[size_t(c)]);
  }
}

void TInputConfig::RetrieveInputContent(QString &Text) {
  // Cleared first, so that an early return does not leave the caller's old text standing.
  Text.clear();
  const TobInput *input = Input();
  IMultiDriver *driver = Driver();
  if (!input || !driver)
    return;
  Text = driver->GetDevicesInputPlugFormatStatus(false, inputIndex, input->plug()) + QStringLiteral("\r\n") +
         driver->GetDevicesInputPlugRateStatus(false, inputIndex, input->plug()) + QStringLiteral("\r\n") +
         driver->GetDevicesInputPlugHDCPStatus(false, inputIndex, input->plug());
}
