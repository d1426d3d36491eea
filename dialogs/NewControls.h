// The settings dialogs' own controls made with their object name, caption and place in one call, so a
// constructor lists its layout in one pass; and the switcher rows their device choices show.
#pragma once
#include <QRect>
#include <QString>
#include <QStringList>

#include "controls/ComboBox.h"
#include "model/VEKTypes.h"

class IMultiDriver;
class QWidget;
class TGroupBox;
class TobButton;
class TobCheckBox;
class TobComboBox2;
class TobListBox;
class TobRadioGroup;
class TobTunerCoder2;

TobComboBox2 *NewCombo(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry);
TobCheckBox *NewCheck(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry);
TobButton *NewButton(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry);
TGroupBox *NewGroup(QWidget *Parent, const QString &Name, const QString &Caption, QRect Geometry);
// Items in Columns columns, none selected.
TobRadioGroup *NewRadio(QWidget *Parent, const QString &Name, const QString &Caption, const QStringList &Items,
                        int Columns, QRect Geometry);
// Steps of 1 on console coder Coder.
TobTunerCoder2 *NewCoder(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry, int Coder,
                         int Mini, int Maxi, int Default, bool Relative);

// The display names of every value of E, in ordinal order.
template <class E> void AddDisplayNames(TobComboBox2 *Combo) {
  for (int i = 0; i < VEKCount<E>(); ++i)
    Combo->Add(VEKDisplayName(E(i)));
}
// A check box as the number a settings snapshot keeps: 0 or 1.
int CheckedValue(const TobCheckBox *Check);

// Appends one row per switcher of Driver: its name with its connection-status icon.
void AddDeviceRows(TobListBox &List, IMultiDriver &Driver);
void AddDeviceRows(TobComboBox2 &Combo, IMultiDriver &Driver);
