// The source editor: the live sources, frames and logos of the current screen, one at a time, chosen by
// type and by the console's source-preview keys. Each change goes into the source at once; a source's
// list file is written whenever the editor leaves it. Nothing is sent to the switchers.
#pragma once
#include "dialogs/SourceEditorRules.h"
#include "dialogs/SourceKeyPager.h"
#include "shell/Form.h"

class TEditName;
class TGroupBox;
class TobComboBox2;
class TobLabelEditor;
class TobList;
class TobShow;
class TobSourceList;

class TEditSource : public TobForm {
  Q_OBJECT
public:
  // EditName: the name entry the name zone opens (may be null: no name entry).
  explicit TEditSource(TScreenHost *Host = nullptr, TEditName *EditName = nullptr);

  TobSource *CurrentSource() const { return fCurrentSource; }
  int CurrentSourceIndex() const { return fCurrentSourceIndex; }
  bool PageSelection() const { return fSourcePageManager.PageSelection(); }
  const TSourceKeyPager &SourcePageManager() const { return fSourcePageManager; }

  // The eight writes of the controls into the current source, in Apply's order.
  void ApplyName();
  void ApplyDualHead();
  void ApplyMatrixSelect();
  void ApplySignalType();
  void ApplyValue();
  void ApplyDualHeadValue();
  void ApplyEnabled();
  void ApplyExtended();
  // All eight, then the source's list file; a failed write shows on the show screen's status line.
  void Apply();
  void Retrieve();
  void InitCtrls();
  void UpdateDisplay();
  void UpdateControls();
  void UpdateSourceDisplay();
  void BtnEditNameClick();

  void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override;

  TGroupBox *gbSource;
  TobComboBox2 *cbSourceType;
  TGroupBox *gbSourceConfig;
  TobLabelEditor *LblName;
  TobCheckBox *chkEnabled;
  TobCheckBox *chkDualHead;
  TobCheckBox *chkExtended;
  TobComboBox2 *cbMatrixSelect;
  TobComboBox2 *cbSignalType;
  TobComboBox2 *cbValue;
  TobComboBox2 *cbDualHeadValue;

protected:
  void FormShow() override;
  void FormHide() override;

private:
  TobShow *Show() const;
  TobScreen *Screen() const;
  TSourceEditorRules Rules() const;
  TobSourceList *SourceList(int Type) const;
  // Leaves the current source (saved) for item Index of list Type, or item 0 past its end.
  void ChangeSource(int Type, int Index);

  void UpdateSourceType();
  void UpdateDualHead();
  void UpdateMatrixSelect();
  void UpdateSignalType();
  void UpdateValue();
  void UpdateDualHeadValue();
  void UpdateEnabled();
  void UpdateExtended();
  void cbSourceTypeItemIndexChange();

  TEditName *fEditName;
  TobSource *fCurrentSource = nullptr;
  int fCurrentSourceIndex = -1;
  TSourceKeyPager fSourcePageManager;
};
