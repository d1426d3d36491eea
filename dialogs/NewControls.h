// The settings dialogs' own controls made with their object name, caption and place in one call, so a
// constructor lists its layout in one pass; and the switcher rows their device choices show.
#pragma once
#include <QRect>
#include <QString>
#include <QStringList>

class IMultiDriver;
class QWidget;
class TobButton;
class TobCheckBox;
class TobComboBox2;
class TobListBox;
class TobRadioGroup;
class TobTunerCoder2;

TobComboBox2 *NewCombo(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry);
TobCheckBox *NewCheck(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry);
TobButton *NewButton(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry);
// A coder editor on console coder Coder, step 1, display factor 1.
TobTunerCoder2 *NewCoder(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry, int Coder,
                         int Mini, int Maxi, int Default, bool Relative);
TobRadioGroup *NewRadio(QWidget *Parent, const char *Name, const QString &Caption, const QStringList &Items,
                        int Columns, QRect Geometry);

// Appends one row per switcher of Driver: its name with its connection-status icon.
void AddDeviceRows(TobListBox &List, IMultiDriver &Driver);
void AddDeviceRows(TobComboBox2 &Combo, IMultiDriver &Driver);
