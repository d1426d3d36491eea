// The memory filter dialog: before a preset memory is stored, one row per screen tells whether the
// screen's memory is saved, overwritten, emptied or left alone, with a proposal made from the screens'
// memories and selection. The rules of the proposal and of the one-of-four rows are TMemoryFilterRules.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "shell/Form.h"

class IPresetEditionContext;
class TGroupBox;
class TobCheckBox;

// The four columns of the dialog, in their order on the screen.
enum TMemoryFilterColumn { mfcSave, mfcOverWrite, mfcReset, mfcNoChange };
inline constexpr int kMemoryFilterColumnCount = mfcNoChange + 1;

// The rules behind the dialog's boxes, without widgets.
class TMemoryFilterRules {
public:
  // What is known of one screen's row.
  struct TRow {
    bool HasDevices = false;    // the screen's driver has a switcher
    bool MemoryFilled = false;  // the screen's memory holds a stored preset
    bool MemoryDiffers = false; // that memory differs from the edited stage preset
    bool StageSelected = false;
  };
  // The row's boxes as proposed.
  struct TProposal {
    bool NameEnabled = false;
    std::array<bool, kMemoryFilterColumnCount> Visible{};
    std::array<bool, kMemoryFilterColumnCount> Checked{};
    friend bool operator==(const TProposal &, const TProposal &) = default;
  };
  using TChecks = std::array<bool, kMemoryFilterColumnCount>;

  // Selected screens are saved, or overwritten when their memory holds something else; the others keep
  // their memory; a memory equal to the edited preset is offered neither.
  static TProposal Propose(const TRow &Row);
  // The row after a click on Column, Row holding the states with the click applied: a box checked
  // unchecks the others; a box unchecked leaves No Change checked when nothing else is.
  static TChecks Click(TChecks Row, TMemoryFilterColumn Column);
};

class TPresetMemoryFilter : public TobForm {
  Q_OBJECT
public:
  static constexpr int kRowCount = 6;

  explicit TPresetMemoryFilter(TScreenHost *Host = nullptr);

  // The screens and the edited preset the proposal reads; without one every row keeps its state.
  void SetEditionContext(IPresetEditionContext *Context) { fContext = Context; }

  int32_t memoryIndex() const { return fMemoryIndex; }
  // Stores Index (-1 .. 63) and makes the proposal.
  void SetMemoryIndex(int32_t Index);

  // True for a Screen that is not a row.
  bool GetSaveFilter(int32_t Screen) const { return Get(mfcSave, Screen); }
  bool GetOverWriteFilter(int32_t Screen) const { return Get(mfcOverWrite, Screen); }
  bool GetResetFilter(int32_t Screen) const { return Get(mfcReset, Screen); }
  bool GetNoChangeFilter(int32_t Screen) const { return Get(mfcNoChange, Screen); }
  // Nothing for a Screen that is not a row.
  void SetSaveFilter(int32_t Screen, bool Value) { Set(mfcSave, Screen, Value); }
  void SetOverWriteFilter(int32_t Screen, bool Value) { Set(mfcOverWrite, Screen, Value); }
  void SetResetFilter(int32_t Screen, bool Value) { Set(mfcReset, Screen, Value); }
  void SetNoChangeFilter(int32_t Screen, bool Value) { Set(mfcNoChange, Screen, Value); }

  // Some screen would be overwritten, or some screen already holds the memory.
  bool CheckComplexFilter() const;
  // Keeps the row of the clicked box a choice of one.
  void chkFilterScreenClick(QObject *Sender);

  TGroupBox *gbPresetMemory() const { return fPresetMemory; }
  TGroupBox *gbName(int Row) const { return fNameList[size_t(Row)]; }
  TGroupBox *gbColumn(TMemoryFilterColumn Column) const { return fColumns[size_t(Column)]; }
  TobCheckBox *Box(TMemoryFilterColumn Column, int Row) const { return fBoxes[size_t(Column)][size_t(Row)]; }

protected:
  void FormCloseQuery(bool &CanClose) override { CanClose = true; }

private:
  void UpdateDisplay();
  bool Get(TMemoryFilterColumn Column, int32_t Screen) const;
  void Set(TMemoryFilterColumn Column, int32_t Screen, bool Value);

  IPresetEditionContext *fContext = nullptr;
  int32_t fMemoryIndex = -1;
  TGroupBox *fPresetMemory;
  std::array<TGroupBox *, kRowCount> fNameList{};
  std::array<TGroupBox *, kMemoryFilterColumnCount> fColumns{};
  std::array<std::array<TobCheckBox *, kRowCount>, kMemoryFilterColumnCount> fBoxes{};
};
