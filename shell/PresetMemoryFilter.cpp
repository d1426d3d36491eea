/*
 * Runs a grid of six screen rows and four check columns that says what storing a memory does to
 * each screen. SetMemoryIndex leads to UpdateDisplay, which collects the facts of each screen,
 * lets Propose turn them into visible and checked states and writes those to the boxes. A click
 * comes in through chkFilterScreenClick, goes through the Click rule and is written back to the
 * whole row. The boxes themselves hold the choice, and Get, Set and CheckComplexFilter work on
 * them directly. The edition context must be set before the index, or no proposal is made.
 */
#include "shell/PresetMemoryFilter.h"

#include <algorithm>

#include "controls/LoggedControls.h"
#include "controls/widgets/Panels.h"
#include "core/Show.h"
#include "model/ScreenList.h"
#include "shell/PresetEdition.h"

// Save and OverWrite exclude each other through MemoryFilled, so exactly one box of the row ends
// up checked. Example: a selected screen with devices and a filled, differing memory shows
// OverWrite, Reset and No Change, with OverWrite checked; if the memory is equal, OverWrite is
// hidden and No Change is checked.
TMemoryFilterRules::TProposal TMemoryFilterRules::Propose(const TRow &Row) {
  TProposal p;
  p.NameEnabled = Row.HasDevices;
  p.Visible[mfcSave] = Row.HasDevices && !Row.MemoryFilled;
  p.Visible[mfcOverWrite] = Row.HasDevices && Row.MemoryFilled && Row.MemoryDiffers;
  // Does not ask for devices: a filled memory can be emptied on a screen that has none.
  p.Visible[mfcReset] = Row.MemoryFilled;
  p.Visible[mfcNoChange] = true;
  p.Checked[mfcSave] = Row.StageSelected && p.Visible[mfcSave];
  p.Checked[mfcOverWrite] = Row.StageSelected && p.Visible[mfcOverWrite];
  // Emptying a memory is never proposed; it has to be chosen.
  p.Checked[mfcReset] = false;
  p.Checked[mfcNoChange] = !p.Checked[mfcSave] && !p.Checked[mfcOverWrite] && !p.Checked[mfcReset];
  return p;
}

// Example: Save clicked on a No Change row arrives as {true, false, false, true} and leaves as
// {true, false, false, false}.
TMemoryFilterRules::TChecks TMemoryFilterRules::Click(TChecks Row, TMemoryFilterColumn Column) {
  if (Row[Column]) {
    for (int c = 0; c < kMemoryFilterColumnCount; ++c)
      if (c != Column)
        Row[size_t(c)] = false;
  } else {
    // Unchecking No Change itself also lands here and checks it again, so a click cannot leave the
    // row empty.
    Row[mfcNoChange] = !Row[mfcSave] && !Row[mfcOverWrite] && !Row[mfcReset];
  }
  return Row;
}

TPresetMemoryFilter::TPresetMemoryFilter(TScreenHost *Host) : TobForm(QStringLiteral("PresetMemoryFilter"), Host) {
  // Layout: the form, the title box, the name boxes on the left, four columns of one box per screen.
  resize(700, 340);
  const QRect titleBox(10, 5, 680, 330);
  // Name boxes are placed relative to the title box and check boxes relative to their column
  // group, whose top is at 14; hence the 14 taken off the check boxes' top, without which the rows
  // would not line up.
  const int nameLeft = 10, nameWidth = 195, rowTop = 40, rowHeight = 46, boxHeight = 40;
  const int columnLeft = 215, columnWidth = 114, columnGap = 2;
  const std::array<const char *, kMemoryFilterColumnCount> columnNames = {"gbSaveFilter", "gbOverWriteFilter",
                                                                          "gbResetFilter", "gbNoChangeFilter"};
  const std::array<const char *, kMemoryFilterColumnCount> columnCaptions = {"Save", "OverWrite", "Reset",
                                                                             "No Change"};
  const std::array<const char *, kMemoryFilterColumnCount> boxPrefixes = {
      "chkSaveFilterScreen", "chkOverWriteFilterScreen", "chkResetFilterScreen", "chkNoChangeFilterScreen"};

  setWindowTitle(QStringLiteral("PresetMemoryFilter"));
  fPresetMemory = new TGroupBox(Background());
  fPresetMemory->setObjectName(QStringLiteral("gbPresetMemory"));
  fPresetMemory->SetCaption(QStringLiteral("Saving to Memory"));
  fPresetMemory->setGeometry(titleBox);
  for (int row = 0; row < kRowCount; ++row) {
    auto *name = new TGroupBox(fPresetMemory);
    name->setObjectName(QStringLiteral("gbNameScreen%1").arg(row + 1));
    name->SetCaption(QStringLiteral("Screen%1").arg(row + 1));
    name->setGeometry(nameLeft, rowTop + row * rowHeight - 8, nameWidth, boxHeight);
    fNameList[size_t(row)] = name;
  }
  for (int column = 0; column < kMemoryFilterColumnCount; ++column) {
    auto *group = new TGroupBox(fPresetMemory);
    group->setObjectName(QLatin1String(columnNames[size_t(column)]));
    group->SetCaption(QLatin1String(columnCaptions[size_t(column)]));
    group->setGeometry(columnLeft + column * (columnWidth + columnGap), 14, columnWidth,
                       rowTop + kRowCount * rowHeight - 14);
    fColumns[size_t(column)] = group;
    for (int row = 0; row < kRowCount; ++row) {
      auto *box = new TobCheckBox(group);
      box->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(boxPrefixes[size_t(column)])).arg(row + 1));
      box->setGeometry(columnWidth / 2 - 14, rowTop - 14 + row * rowHeight, 30, 30);
      // All four boxes of a row start checked; the choice of one holds only after a proposal or a
      // click has gone through the row.
      box->setChecked(true);
      box->OnClickAddon = [this](QObject *Sender) { chkFilterScreenClick(Sender); };
      fBoxes[size_t(column)][size_t(row)] = box;
    }
  }
  SetEnableEnter(true);
  SetEnableExit(true);
  IsPopup = true;
}

// Proposes again even when the index is unchanged, which replaces choices already clicked.
void TPresetMemoryFilter::SetMemoryIndex(int32_t Index) {
  fMemoryIndex = Index;
  UpdateDisplay();
}

void TPresetMemoryFilter::UpdateDisplay() {
  // Covers the initial -1 as well: the caption loses its number and the boxes stay as they were.
  if (fMemoryIndex < 0 || fMemoryIndex >= VEKPresetMemoryCount) {
    fPresetMemory->SetCaption(QStringLiteral("Save to Memory"));
    return;
  }
  fPresetMemory->SetCaption(QStringLiteral("Save to Memory #%1").arg(fMemoryIndex + 1));
  TobShow *show = fContext ? fContext->Show() : nullptr;
  TobScreenList *screens = show ? show->Screens() : nullptr;
  if (!screens)
    return;
  const TVEKPresetType edited = fContext->PresetEditionMode() == pemCurrent ? aptCurrent : aptNext;
  for (int row = 0; row < kRowCount; ++row) {
    // A row without a screen keeps its caption and boxes.
    TobScreen *screen = screens->GetItem(row);
    if (!screen)
      continue;
    const TobPreset *memory = screen->presetsMemory()->GetItem(fMemoryIndex);
    TMemoryFilterRules::TRow facts;
    facts.HasDevices = screen->GetNbDevices() > 0;
    facts.MemoryFilled = memory && memory->userFilled();
    // Propose reads this only together with MemoryFilled, so the answer for a missing or unfilled
    // memory does not affect the row.
    facts.MemoryDiffers = TobScreen::CheckPresetsDifferent(memory, screen->GetPreset(edited));
    facts.StageSelected = screen->StageSelected();
    const TMemoryFilterRules::TProposal p = TMemoryFilterRules::Propose(facts);
    fNameList[size_t(row)]->SetCaption(screen->Name());
    fNameList[size_t(row)]->setEnabled(p.NameEnabled);
    for (int column = 0; column < kMemoryFilterColumnCount; ++column) {
      TobCheckBox *box = fBoxes[size_t(column)][size_t(row)];
      // Hidden boxes get their state too. Propose checks only visible boxes, so no choice of an
      // earlier memory survives out of sight.
      box->setVisible(p.Visible[size_t(column)]);
      box->setChecked(p.Checked[size_t(column)]);
    }
  }
}

bool TPresetMemoryFilter::Get(TMemoryFilterColumn Column, int32_t Screen) const {
  // A screen outside the rows answers true for every column at once, so a caller cannot take the
  // four answers as exclusive there.
  if (Screen < 0 || Screen >= kRowCount)
    return true;
  return fBoxes[size_t(Column)][size_t(Screen)]->isChecked();
}

// Writes the named box and does not itself apply the choice of one; a caller that checks a box has
// to uncheck the others.
void TPresetMemoryFilter::Set(TMemoryFilterColumn Column, int32_t Screen, bool Value) {
  if (Screen >= 0 && Screen < kRowCount)
    fBoxes[size_t(Column)][size_t(Screen)]->setChecked(Value);
}

// isHidden looks at the box's own flag, so the answer also holds while the dialog is not on the
// screen, when isVisible would be false for every box. Before the first proposal the OverWrite
// boxes are checked and the answer is true.
bool TPresetMemoryFilter::CheckComplexFilter() const {
  for (int row = 0; row < kRowCount; ++row)
    if (fBoxes[mfcOverWrite][size_t(row)]->isChecked() || !fBoxes[mfcReset][size_t(row)]->isHidden())
      return true;
  return false;
}

void TPresetMemoryFilter::chkFilterScreenClick(QObject *Sender) {
  auto *clicked = qobject_cast<TobCheckBox *>(Sender);
  if (!clicked)
    return;
  for (int column = 0; column < kMemoryFilterColumnCount; ++column) {
    // Each box is a child of its column's group, so the parent gives the column and the place in
    // that column's list gives the row.
    if (clicked->parent() != fColumns[size_t(column)])
      continue;
    const auto &list = fBoxes[size_t(column)];
    const auto found = std::find(list.begin(), list.end(), clicked);
    if (found == list.end())
      return;
    const size_t row = size_t(found - list.begin());
    // The clicked box already has its new state here, as the Click rule expects.
    TMemoryFilterRules::TChecks checks;
    for (int c = 0; c < kMemoryFilterColumnCount; ++c)
      checks[size_t(c)] = fBoxes[size_t(c)][row]->isChecked();
    checks = TMemoryFilterRules::Click(checks, TMemoryFilterColumn(column));
    for (int c = 0; c < kMemoryFilterColumnCount; ++c)
      fBoxes[size_t(c)][row]->setChecked(checks[size_t(c)]);
    return;
  }
}
