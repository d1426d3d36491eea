// The "Log" page of the system settings: the log switch and the free space of the program's disk and
// of the data disk.
#pragma once
#include <cstdint>

#include "shell/Frame.h"

class TobCheckBox;
class TSimpleLabel;

// Free x 100 div Total and "%"; empty when the disk's size is unknown.
QString FreeSpaceText(int64_t Free, int64_t Total);
// The text of the disk that holds Path.
QString FreeSpaceTextOf(const QString &Path);

class TLogSettings : public TobFrame {
  Q_OBJECT
public:
  explicit TLogSettings(QWidget *Parent, const QString &Name = QStringLiteral("LogSettings"));

  void SetDisplayed(bool Value) override;
  void UpdateDisplay();

  TobCheckBox *ChkActivate() const { return fChkActivate; }
  TSimpleLabel *EdFreeSpaceSystemDisk() const { return fEdSystem; }
  TSimpleLabel *EdFreeSpaceDataDisk() const { return fEdData; }

private:
  TobCheckBox *fChkActivate;
  TSimpleLabel *fLblSystem;
  TSimpleLabel *fLblData;
  TSimpleLabel *fEdSystem;
  TSimpleLabel *fEdData;
};
