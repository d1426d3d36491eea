// A control made as Parent's child with its object name (the logs' path), caption and place, so the forms
// that lay out many controls make each in one call.
#pragma once
#include <QRect>
#include <QString>
#include <QWidget>

template <typename T>
T *MakeControl(QWidget *Parent, const QString &Name, const QString &Caption, const QRect &Geometry) {
  auto *control = new T(Parent);
  control->setObjectName(Name);
  // The editors carry their caption on their label.
  if constexpr (requires { control->SetLabelCaption(Caption); })
    control->SetLabelCaption(Caption);
  else
    control->SetCaption(Caption);
  control->setGeometry(Geometry);
  return control;
}
