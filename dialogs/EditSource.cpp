/*
 * Binds one source of the current screen to a set of controls and keeps both in step. A change
 * made in a control runs its Apply method, which writes that one value into fCurrentSource; where
 * other controls may depend on it, UpdateControls then asks a TSourceEditorRules object again what
 * to show. Retrieve goes the other way, from source to controls, and needs the lists that
 * InitCtrls fills. Leaving a source, through ChangeSource or FormHide, calls Apply while the
 * controls still show it, so fCurrentSource must not be replaced before that. The preview key
 * lights are drawn by UpdateSourceDisplay, and OnKeyboardEvent obeys only keys that are lit.
 */
#include "dialogs/EditSource.h"

#include "controls/ComboBox.h"
#include "dialogs/NewControls.h"
#include "controls/LabelEditor.h"
#include "core/CoreVars.h"
#include "core/Show.h"
#include "dialogs/ConfigBase.h"
#include "links/KeyboardDriverHard.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "model/ScreenList.h"
#include "routers/MatrixMultiDriver.h"
#include "shell/EditName.h"
#include "shell/ScreenHost.h"

namespace {

// A list as a rule of the editor wants it; set from code, so nothing is written or sent.
void ShowChoice(TobComboBox2 &Combo, const TSourceChoice &Choice) {
  // An open list is closed first, because its rows and texts may change below.
  Combo.SetDropped(false);
  // An empty caption in the rule means that the present caption stays.
  if (!Choice.Caption.isEmpty())
    Combo.SetLabelCaption(Choice.Caption);
  // Only rows that exist in both lists are compared, and only differing texts are set; rows are
  // neither added nor removed here.
  for (int i = 0; i < Choice.Texts.size() && i < Combo.GetCount(); ++i)
    if (Combo.GetItem(i) != Choice.Texts[i])
      Combo.SetItem(i, Choice.Texts[i]);
  // The offered rows are set before the row is selected, so the selection is made in the list as
  // it will be shown.
  ShowOfferedRows(Combo, Choice.Offered);
  Combo.SetItemIndex(Choice.Row);
  Combo.setVisible(Choice.Visible);
  Combo.SetEnabled(Choice.Enabled);
}

// The tick itself is not touched: it comes from Retrieve or from the operator, while the rules
// decide only whether the box is seen and can be used.
void ShowCheck(TobCheckBox &Check, const TSourceCheck &State) {
  Check.setVisible(State.Visible);
  Check.setEnabled(State.Enabled);
}

} // namespace

// Builds the controls and connects them. The lists stay empty until FormShow calls InitCtrls,
// since their contents depend on the show that is current then.
TEditSource::TEditSource(TScreenHost *Host, TEditName *EditName)
    : TobForm(QStringLiteral("EditSource"), Host), fEditName(EditName) {
  setWindowTitle(QStringLiteral("Edit Source"));
  gbSource = new TGroupBox(Background());
  gbSource->setObjectName(QStringLiteral("gbSource"));
  gbSource->SetCaption(QStringLiteral("Sources"));
  gbSource->setGeometry(10, 10, 780, 460);
  cbSourceType = NewCombo(gbSource, "cbSourceType", QStringLiteral("Type"), {20, 30, 260, 66});
  gbSourceConfig = new TGroupBox(gbSource);
  gbSourceConfig->setObjectName(QStringLiteral("gbSourceConfig"));
  gbSourceConfig->SetCaption(QStringLiteral("Source #%1").arg(1));
  gbSourceConfig->setGeometry(10, 110, 760, 340);
  LblName = new TobLabelEditor(gbSourceConfig);
  LblName->setObjectName(QStringLiteral("LblName"));
  LblName->SetLabelCaption(QStringLiteral("Name"));
  LblName->setGeometry(20, 30, 460, 66);
  chkEnabled = NewCheck(gbSourceConfig, "chkEnabled", QStringLiteral("Enabled"), {520, 30, 220, 32});
  chkDualHead = NewCheck(gbSourceConfig, "chkDualHead", QStringLiteral("DualHead"), {520, 70, 220, 32});
  chkExtended = NewCheck(gbSourceConfig, "chkExtended", QStringLiteral("Extended"), {520, 110, 220, 32});
  cbMatrixSelect = NewCombo(gbSourceConfig, "cbMatrixSelect", QStringLiteral("Linked to Matrix"), {20, 150, 300, 66});
  cbSignalType = NewCombo(gbSourceConfig, "cbSignalType", QStringLiteral("Signal Type"), {340, 150, 400, 66});
  cbValue = NewCombo(gbSourceConfig, "cbValue", QStringLiteral("Value"), {20, 250, 340, 66});
  cbDualHeadValue = NewCombo(gbSourceConfig, "cbDualHeadValue", QStringLiteral("DualHeadValue"), {400, 250, 340, 66});

  LblName->buttonZone->OnClickAddon = [this](QObject *) { BtnEditNameClick(); };
  // DualHead, the matrix and the value are followed by UpdateControls, since the rules work from
  // the source and may now give other rows or other visible controls. The value is written first,
  // or the rules would judge the old state.
  chkDualHead->OnClickAddon = [this](QObject *) {
    ApplyDualHead();
    UpdateControls();
  };
  cbMatrixSelect->OnItemIndexChange = [this](QObject *) {
    ApplyMatrixSelect();
    UpdateControls();
  };
  cbSignalType->OnItemIndexChange = [this](QObject *) { ApplySignalType(); };
  cbValue->OnItemIndexChange = [this](QObject *) {
    ApplyValue();
    UpdateControls();
  };
  cbDualHeadValue->OnItemIndexChange = [this](QObject *) { ApplyDualHeadValue(); };
  chkEnabled->OnClickAddon = [this](QObject *) { ApplyEnabled(); };
  chkExtended->OnClickAddon = [this](QObject *) { ApplyExtended(); };
  cbSourceType->OnItemIndexChange = [this](QObject *) { cbSourceTypeItemIndexChange(); };
  SetEnableEnter(true);
  SetEnableExit(true);
}

TobShow *TEditSource::Show() const { return CoreVars() ? CoreVars()->GetCurrentShow() : nullptr; }

TobScreen *TEditSource::Screen() const {
  TobShow *show = Show();
  return show ? show->GetCurrentScreen() : nullptr;
}

// Made anew at each call, so it follows a change of show or screen without being told. Without a
// show or screen the matching pointers are null.
TSourceEditorRules TEditSource::Rules() const {
  TobScreen *screen = Screen();
  TobShow *show = Show();
  return TSourceEditorRules(screen, screen ? screen->GetIMultiDriver() : nullptr, show ? show->Matrices() : nullptr);
}

// Null without a screen and for a type outside the three cases, such as -1 from a list with no row
// selected; ChangeSource then leaves everything as it is.
TobSourceList *TEditSource::SourceList(int Type) const {
  TobScreen *screen = Screen();
  if (!screen)
    return nullptr;
  switch (Type) {
  case astLive:
    return screen->liveSources();
  case astFrame:
    return screen->frameSources();
  case astLogo:
    return screen->logoSources();
  default:
    return nullptr;
  }
}

void TEditSource::ApplyName() {
  if (fCurrentSource)
    fCurrentSource->SetName(LblName->GetEditCaption());
}

void TEditSource::ApplyDualHead() {
  if (fCurrentSource)
    fCurrentSource->SetDualHead(chkDualHead->isChecked());
}

// The row is no matrix id, as row 0 is "None"; the rules translate it, and MatrixRow translates
// back in Retrieve.
void TEditSource::ApplyMatrixSelect() {
  if (fCurrentSource)
    fCurrentSource->SetMatrixId(Rules().MatrixIdOfRow(cbMatrixSelect->GetItemIndex()));
}

void TEditSource::ApplySignalType() {
  // The row is cast straight to the enum, which works because InitCtrls adds the signal types in
  // ordinal order. A negative row is no signal type and leaves the source unchanged.
  const int row = cbSignalType->GetItemIndex();
  if (fCurrentSource && row >= 0)
    fCurrentSource->SetSignalType(TVEKSourceSignalType(row));
}

// Values count from 1 and rows from 0: row 4, "Input 5", is stored as 5, and Retrieve selects row
// 5 - 1 = 4 again.
void TEditSource::ApplyValue() {
  if (fCurrentSource)
    fCurrentSource->SetValue(cbValue->GetItemIndex() + 1);
}

void TEditSource::ApplyDualHeadValue() {
  if (fCurrentSource)
    fCurrentSource->SetDualHeadValue(cbDualHeadValue->GetItemIndex() + 1);
}

void TEditSource::ApplyEnabled() {
  if (fCurrentSource)
    fCurrentSource->SetEnabled(chkEnabled->isChecked());
}

void TEditSource::ApplyExtended() {
  if (fCurrentSource)
    fCurrentSource->SetExtended(chkExtended->isChecked());
}

// Writes all the controls, not just changed ones, because UpdateControls may have put a list on
// another row without writing it to the source. Such a row reaches the source here.
void TEditSource::Apply() {
  ApplyName();
  ApplyDualHead();
  ApplyMatrixSelect();
  ApplySignalType();
  ApplyValue();
  ApplyDualHeadValue();
  ApplyEnabled();
  ApplyExtended();
  TobScreen *screen = Screen();
  if (!screen || !fCurrentSource)
    return;
  // The values are already in the source at this point, so after a failed write they remain in
  // memory and only the file is behind.
  if (!screen->SaveSource(fCurrentSource))
    if (IShowRoot *root = UiShowRoot())
      root->Status().AddMessage(QStringLiteral("SAVE FAILED"), sdtError);
}

// Without a current source the controls keep what they showed. The row numbers used here fit only
// the lists as InitCtrls built them.
void TEditSource::Retrieve() {
  if (!fCurrentSource)
    return;
  LblName->SetEditCaption(fCurrentSource->Name());
  chkDualHead->setChecked(fCurrentSource->DualHead());
  cbMatrixSelect->SetItemIndex(Rules().MatrixRow(*fCurrentSource));
  cbSignalType->SetItemIndex(fCurrentSource->SignalType());
  cbValue->SetItemIndex(fCurrentSource->Value() - 1);
  cbDualHeadValue->SetItemIndex(fCurrentSource->DualHeadValue() - 1);
  chkEnabled->setChecked(fCurrentSource->Enabled());
  chkExtended->setChecked(fCurrentSource->Extended());
}

// Refills the lists so that a row number has a fixed meaning: for types and signal types it equals
// the enum's ordinal, for the values it is the input number less 1. Adding an entry in front would
// shift what the Apply methods store.
void TEditSource::InitCtrls() {
  cbSourceType->Clear();
  for (int t = 0; t < VEKCount<TVEKSourceType>(); ++t)
    cbSourceType->Add(VEKDisplayName(TVEKSourceType(t)));
  cbSourceType->SetItemIndex(0);
  cbMatrixSelect->Clear();
  // "None" takes row 0, so the matrix at position i stands in row i + 1: the third matrix is in
  // row 3.
  cbMatrixSelect->Add(QStringLiteral("None"));
  if (TobShow *show = Show(); show && show->Matrices())
    for (int i = 0; i < show->Matrices()->Count(); ++i)
      cbMatrixSelect->Add(show->Matrices()->GetItem(i)->Name());
  cbMatrixSelect->SetItemIndex(0);
  cbSignalType->Clear();
  for (int s = 0; s < VEKCount<TVEKSourceSignalType>(); ++s)
    cbSignalType->Add(VEKDisplayName(TVEKSourceSignalType(s)));
  cbSignalType->SetItemIndex(0);
  for (TobComboBox2 *values : {cbValue, cbDualHeadValue}) {
    values->Clear();
    for (int i = 0; i < TSourceEditorRules::ValueRowCount(); ++i)
      values->Add(QStringLiteral("%1 %2").arg(QStringLiteral("Input")).arg(i + 1));
    values->SetItemIndex(0);
  }
  fSourcePageManager.Init(Screen());
}

void TEditSource::FormShow() {
  TobForm::FormShow();
  // Cleared before anything else is decided: with no source, the Apply methods write nothing while
  // the lists are refilled, and if there is no screen the later Apply in FormHide does nothing
  // either.
  fCurrentSource = nullptr;
  fCurrentSourceIndex = -1;
  if (!CoreVars() || !Screen())
    return;
  SetConfigDialogLights(*this, true);
  InitCtrls();
  fCurrentSourceIndex = 0;
  // Each showing starts at the first live source, whatever was edited last.
  fCurrentSource = Screen()->liveSources()->GetItem(0);
  Retrieve();
  UpdateDisplay();
}

void TEditSource::FormHide() {
  // Saves the source being left; closing the editor by any way that hides it therefore keeps the
  // changes.
  Apply();
  TobForm::FormHide();
  SetConfigDialogLights(*this, false);
  SetOnOffLight(kkSettingsOk, false);
  SetOnOffLight(kkSettingsCancel, false);
}

// The order matters: UpdateSourceDisplay looks up fCurrentSourceIndex again, and UpdateControls
// puts it in the caption, index 4 giving "Source #5".
void TEditSource::UpdateDisplay() {
  UpdateSourceDisplay();
  UpdateControls();
}

// The Update methods called here use fCurrentSource without testing it, so this test protects them
// all. Call them only through this method or after the same test.
void TEditSource::UpdateControls() {
  if (!fCurrentSource)
    return;
  gbSourceConfig->SetCaption(QStringLiteral("Source #%1").arg(fCurrentSourceIndex + 1));
  LblName->SetEditCaption(fCurrentSource->Name());
  UpdateSourceType();
  UpdateDualHead();
  UpdateMatrixSelect();
  UpdateSignalType();
  UpdateValue();
  UpdateDualHeadValue();
  UpdateEnabled();
  UpdateExtended();
}

void TEditSource::UpdateSourceType() { ShowChoice(*cbSourceType, Rules().SourceType(*fCurrentSource)); }

void TEditSource::UpdateDualHead() { ShowCheck(*chkDualHead, Rules().DualHead(*fCurrentSource)); }

// The row now selected is handed to the rules, which return the row to show. The same holds for
// the signal type and both value lists.
void TEditSource::UpdateMatrixSelect() {
  ShowChoice(*cbMatrixSelect, Rules().MatrixSelect(*fCurrentSource, cbMatrixSelect->GetItemIndex()));
}

void TEditSource::UpdateSignalType() {
  ShowChoice(*cbSignalType, Rules().SignalType(*fCurrentSource, cbSignalType->GetItemIndex()));
}

void TEditSource::UpdateValue() { ShowChoice(*cbValue, Rules().Value(*fCurrentSource, cbValue->GetItemIndex())); }

void TEditSource::UpdateDualHeadValue() {
  ShowChoice(*cbDualHeadValue, Rules().DualHeadValue(*fCurrentSource, cbDualHeadValue->GetItemIndex()));
}

void TEditSource::UpdateEnabled() { ShowCheck(*chkEnabled, Rules().Enabled(*fCurrentSource)); }

void TEditSource::UpdateExtended() { ShowCheck(*chkExtended, Rules().Extended(*fCurrentSource)); }

// Saves the old source, then loads the new one. Index 7 in a list of four becomes 0. If the list
// gives no item, the index becomes -1 and the controls are left alone.
void TEditSource::ChangeSource(int Type, int Index) {
  TobSourceList *list = SourceList(Type);
  if (!list)
    return;
  Apply();
  // The check comes after Apply, which still belongs to the source being left.
  if (Index >= list->Count())
    Index = 0;
  fCurrentSource = list->GetItem(Index);
  fCurrentSourceIndex = fCurrentSource ? Index : -1;
  Retrieve();
  UpdateDisplay();
}

void TEditSource::cbSourceTypeItemIndexChange() {
  const int type = cbSourceType->GetItemIndex();
  // Also ends the call when the row merely matches the source already shown, so that it is not
  // saved and loaded again.
  if (!fCurrentSource || type == fCurrentSource->SType())
    return;
  const TobSourceList *list = SourceList(fCurrentSource->SType());
  // Keeps the position across types: from the third live source to the third frame, or to the
  // first if there are fewer.
  ChangeSource(type, list ? list->IndexOf(fCurrentSource) : 0);
}

void TEditSource::OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) {
  TobForm::OnKeyboardEvent(Sender, Event);
  // The event type is tested here because the cast below is valid only for key events. A form that
  // is not in front ignores the keys.
  if (!Host() || Host()->ActiveForm() != this || Event.EventType != evKey || !CoreVars() || !fCurrentSource)
    return;
  const auto &key = static_cast<const TKeyboardEventKey &>(Event);
  // The lights double as the permission: a preview key that is not lit does nothing.
  if (key.KeyNumber < kkSourcePreview1 || key.KeyNumber > kkSourcePreviewPage ||
      !CoreVars()->Keyboard()->CheckKeyLightOn(key.KeyNumber))
    return;
  const TSourceKeyPager::TKeyAction action =
      fSourcePageManager.OnKey(key.KeyNumber, key.KeyState, fCurrentSource->SType());
  if (action.Kind == TSourceKeyPager::TKeyAction::Choose) {
    const TobSourceList *list = SourceList(fCurrentSource->SType());
    // A chosen position without an item keeps the current source, where ChangeSource would have
    // gone to item 0.
    if (list && list->GetItem(action.Index))
      ChangeSource(fCurrentSource->SType(), action.Index);
  } else if (action.Kind != TSourceKeyPager::TKeyAction::None) {
    // Here the pager changed only its own state, so the lights are redrawn and the controls stay
    // untouched.
    UpdateSourceDisplay();
  }
}

void TEditSource::UpdateSourceDisplay() {
  TKeyboardDriverHard *keyboard = CoreVars() ? CoreVars()->Keyboard() : nullptr;
  if (!keyboard)
    return;
  // The whole section is set before the single keys, which then override it. Without a list this
  // section light is all that is set.
  keyboard->SetSectionLight(ksSourcePreview, TSourceKeyPager::SectionRythm, false);
  const TobSourceList *list = fCurrentSource ? SourceList(fCurrentSource->SType()) : nullptr;
  if (!list)
    return;
  fCurrentSourceIndex = list->IndexOf(fCurrentSource);
  const auto lights = fSourcePageManager.Lights(fCurrentSource->SType(), list->Count(), fCurrentSourceIndex,
                                                [list](int i) { return list->GetItem(i)->Enabled(); });
  // Light k goes to the key k places after kkSourcePreview1, so the preview key codes must stay
  // consecutive.
  for (int k = 0; k < int(lights.size()); ++k)
    keyboard->SetKeyLight(TKeyboardKey(kkSourcePreview1 + k), lights[size_t(k)], false);
}

void TEditSource::BtnEditNameClick() {
  if (!fCurrentSource || !fEditName)
    return;
  fEditName->setEnabled(true);
  fEditName->SetTitle(QStringLiteral("Source name:"));
  fEditName->SetText(LblName->GetEditCaption());
  fEditName->SetIsPassword(false);
  // Refuses an empty name with a message; a name of blanks passes, as only the length counts.
  fEditName->fValidator = [](const QString &Text, QString &Message) {
    if (!Text.isEmpty())
      return true;
    Message = QStringLiteral("Please input a name.");
    return false;
  };
  const bool ok = fEditName->ShowModal() == mrOk;
  // The name entry belongs to the caller, so the rule is removed on OK and on cancel alike and
  // does not linger for its next use.
  fEditName->fValidator = nullptr;
  if (!ok)
    return;
  // The label comes first, because ApplyName reads the name from it. The file is written later, by
  // Apply.
  LblName->SetEditCaption(fEditName->GetText());
  ApplyName();
}
