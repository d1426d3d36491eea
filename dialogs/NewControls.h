// The settings dialogs' own controls made with their object name, caption and place in one call, so a
// constructor lists its layout in one pass.
#pragma once
#include <QRect>
#include <QString>

class QWidget;
class TobCheckBox;
class TobComboBox2;

TobComboBox2 *NewCombo(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry);
TobCheckBox *NewCheck(QWidget *Parent, const char *Name, const QString &Caption, QRect Geometry);
