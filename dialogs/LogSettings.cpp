/*
 * Shows the share of free space on the disks that hold the program and data paths. SetDisplayed
 * calls UpdateDisplay on each entry to the page, which measures both disks through
 * FreeSpaceTextOf; no timer here refreshes the figures while the page stays open.
 */
#include "dialogs/LogSettings.h"

#include <QStorageInfo>

#include "controls/LoggedControls.h"
#include "core/CoreVars.h"

QString FreeSpaceText(int64_t Free, int64_t Total) {
  // Guards the division below against a size of zero, and drops negative byte counts.
  if (Total <= 0 || Free < 0)
    return QString();
  // Multiplied first, since Free / Total in integers would give 0 for any disk not wholly free.
  // The result is cut, not rounded: 2 of 3 bytes free shows 66%.
  return QString::number(Free * 100 / Total) + QLatin1Char('%');
}

QString FreeSpaceTextOf(const QString &Path) {
  const QStorageInfo disk(Path);
  // A path without a usable disk gives an empty text, so the caption goes blank instead of showing
  // 0%.
  return disk.isValid() ? FreeSpaceText(disk.bytesFree(), disk.bytesTotal()) : QString();
}

TLogSettings::TLogSettings(QWidget *Parent, const QString &Name) : TobFrame(Name, Parent) {
  resize(600, 480);
  fChkActivate = new TobCheckBox(Background());
  fChkActivate->setObjectName(QStringLiteral("ChkActivate"));
  fChkActivate->SetCaption(QStringLiteral("Activate Logs"));
  fChkActivate->setGeometry(40, 40, 300, 40);
  fLblSystem = new TSimpleLabel(Background());
  fLblSystem->setObjectName(QStringLiteral("LblFreeSpaceSystemDisk"));
  fLblSystem->SetCaption(QStringLiteral("Remaining space on System Disk : "));
  fLblSystem->setGeometry(40, 120, 360, 40);
  fLblData = new TSimpleLabel(Background());
  fLblData->setObjectName(QStringLiteral("LblFreeSpaceDataDisk"));
  fLblData->SetCaption(QStringLiteral("Remaining space on Data Disk      : "));
  fLblData->setGeometry(40, 180, 360, 40);
  fEdSystem = new TSimpleLabel(Background());
  fEdSystem->setObjectName(QStringLiteral("EdFreeSpaceSystemDisk"));
  fEdSystem->setGeometry(420, 120, 120, 40);
  fEdData = new TSimpleLabel(Background());
  fEdData->setObjectName(QStringLiteral("EdFreeSpaceDataDisk"));
  fEdData->setGeometry(420, 180, 120, 40);
}

void TLogSettings::SetDisplayed(bool Value) {
  TobFrame::SetDisplayed(Value);
  if (Value && CoreVars())
    UpdateDisplay();
}

void TLogSettings::UpdateDisplay() {
  // Checked here too, because UpdateDisplay is public and can be called without SetDisplayed.
  if (!CoreVars())
    return;
  fEdSystem->SetCaption(FreeSpaceTextOf(CoreVars()->AppPath()));
  fEdData->SetCaption(FreeSpaceTextOf(CoreVars()->DataPath()));
}
