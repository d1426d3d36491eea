// The operator's word that a data file could not be written: "<file> could not be saved.".
#pragma once
#include <QFileInfo>

#include "shell/MsgBox.h"

inline QString NotSavedText(const QString &Path) {
  return QStringLiteral("%1 could not be saved.").arg(QFileInfo(Path).fileName());
}

// An error box on the screen of Owner; answers Saved, so a caller can pass its save through.
inline bool ReportSaved(bool Saved, QObject *Owner, TobCoreVars *Hub, const QString &Path) {
  if (!Saved) {
    TobMsgBox box(Owner, Hub);
    box.ShowDialog(NotSavedText(Path), amtError, {amcOk});
  }
  return Saved;
}
