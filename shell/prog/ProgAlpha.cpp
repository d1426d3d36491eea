/*
 * Shows the selected element's transparency, 0 to 255, on one coder and writes a user's change to
 * the screen's current element selection.
 */
#include "shell/prog/ProgAlpha.h"

#include "controls/TunerCoder.h"
#include "model/Screen.h"

TProgAlpha::TProgAlpha(QWidget *Parent, IProgPageHost &Host) : TProgPage(QStringLiteral("ProgAlpha"), Parent, Host) {
  resize(540, 360);
  coderAlpha = progpage::Coder(this, QStringLiteral("coderAlpha"), QStringLiteral("Transp."), QRect(5, 5, 262, 66),
                               {.Coder = 0, .Mini = 0, .Maxi = 255}, [this](QObject *s) { coderUserChange(s); });
}

void TProgAlpha::UpdateCtrls() {
  // With no element selected the coder keeps its last value.
  if (const TobElement *element = SelectedElement())
    coderAlpha->SetValue(element->alpha);
}

void TProgAlpha::UpdateCoders() {
  if (Screen())
    SetCoderLights({true, false, false, false});
}

void TProgAlpha::coderUserChange(QObject *) {
  if (TobScreen *screen = Screen())
    screen->SetCurrentElementSelectionAlpha(coderAlpha->Value());
}
