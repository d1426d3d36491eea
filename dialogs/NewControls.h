// The settings dialogs' own controls made with their object name, caption and place in one call, so a
// constructor lists its layout in one pass.
#pragma once
#include <QRect>
#include <QString>

#include <QStringList>

class QWidget;
class TobButton;
class TobCheckBox;
class TobComboBox2;
class TobRadioGroup;
class TobTunerCoder2;

TobComboBox2 *NewCombo(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry);
TobCheckBox *NewCheck(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry);
TobButton *NewButton(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry);
// A coder editor of step 1 on console coder Coder.
TobTunerCoder2 *NewCoder(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry, int Coder,
                         int Mini, int Maxi, int Default, bool Relative);
// Item 0 selected.
TobRadioGroup *NewRadio(QWidget *Parent, const char *Name, const QString &Caption, const QStringList &Items,
                        int Columns, QRect Geometry);
