#include "dialogs/NewControls.h"

#include "controls/ComboBox.h"
#include "controls/LoggedControls.h"

TobComboBox2 *NewCombo(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry) {
  auto *combo = new TobComboBox2(Parent);
  combo->setObjectName(QLatin1String(Name));
  combo->SetLabelCaption(Caption);
  combo->setGeometry(Geometry);
  return combo;
}

TobCheckBox *NewCheck(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry) {
  auto *check = new TobCheckBox(Parent);
  check->setObjectName(QLatin1String(Name));
  check->SetCaption(Caption);
  check->setGeometry(Geometry);
  return check;
}
