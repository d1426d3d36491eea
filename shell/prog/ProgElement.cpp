/*
 * Hosts the five sub-pages of the selected element and the buttons that switch between them. A
 * click stores the wanted mode through SetMode, and UpdateCtrls then checks it against
 * TElementPageRules before it sets the buttons and displays at most one sub-page. Buttons,
 * sub-pages and the offered array share one order, so that index i means mode pemTransition + i in
 * all three.
 */
#include "shell/prog/ProgElement.h"

#include "model/Screen.h"
#include "shell/prog/ProgAlpha.h"
#include "shell/prog/ProgBorder.h"
#include "shell/prog/ProgTransition.h"
#include "shell/prog/ProgWindow.h"
#include "shell/prog/ProgZoom.h"

TProgElement::TProgElement(QWidget *Parent, IProgPageHost &Host)
    : TProgPage(QStringLiteral("ProgElement"), Parent, Host) {
  resize(800, 360);
  gbElement = progpage::GroupBox(this, QStringLiteral("gbElement"), QStringLiteral("Element"), QRect(0, 0, 260, 360));
  gbButtons = new TPanelFill(gbElement);
  gbButtons->setObjectName(QStringLiteral("gbButtons"));
  gbButtons->SetTransparent(true);
  gbButtons->setGeometry(20, 25, 220, 330);
  const auto click = [this](QObject *s) { BtnClick(s); };
  BtnTransition = progpage::Button(gbButtons, QStringLiteral("BtnTransition"), QStringLiteral("Transition"),
                                   QRect(20, 0, 180, 60), click);
  BtnWindow = progpage::Button(gbButtons, QStringLiteral("BtnWindow"), QStringLiteral("Window"),
                               QRect(20, 66, 180, 60), click);
  BtnZoom = progpage::Button(gbButtons, QStringLiteral("BtnZoom"), QStringLiteral("Zoom"), QRect(20, 132, 180, 60), click);
  BtnBorder = progpage::Button(gbButtons, QStringLiteral("BtnBorder"), QStringLiteral("Border"),
                               QRect(20, 198, 180, 60), click);
  BtnAlpha = progpage::Button(gbButtons, QStringLiteral("BtnAlpha"), QStringLiteral("Transparency"),
                              QRect(20, 264, 180, 60), click);
  for (TobButton *button : Buttons())
    button->SetGroupIndex(1);
  ProgTransition = new TProgTransition(this, Host);
  ProgWindow = new TProgWindow(this, Host);
  ProgZoom = new TProgZoom(this, Host);
  ProgBorder = new TProgBorder(this, Host);
  ProgAlpha = new TProgAlpha(this, Host);
  for (TProgPage *page : Pages()) {
    page->move(260, 0);
    // The qualified call runs TobFrame's own version and bypasses any override in the page
    // classes. The sub-pages start hidden until UpdateCtrls picks one.
    page->TobFrame::SetDisplayed(false);
  }
  SetTitle(QStringLiteral("Element"));
}

std::array<TobButton *, 5> TProgElement::Buttons() const {
  return {BtnTransition, BtnWindow, BtnZoom, BtnBorder, BtnAlpha};
}

std::array<TProgPage *, 5> TProgElement::Pages() const {
  return {ProgTransition, ProgWindow, ProgZoom, ProgBorder, ProgAlpha};
}

void TProgElement::SetMode(TProgElementMode Mode) {
  // Stored unchecked; a mode the element does not offer is replaced in UpdateCtrls.
  fMode = Mode;
  UpdateDisplay();
}

void TProgElement::BtnClick(QObject *Sender) {
  const auto buttons = Buttons();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (Sender == buttons[i]) {
      // The button's index gives the mode: BtnZoom is at index 2, so the mode is 1 + 2 = 3,
      // pemZoom.
      SetMode(TProgElementMode(pemTransition + int(i)));
      return;
    }
}

void TProgElement::UpdateCtrls() {
  TobScreen *screen = Screen();
  TobPreset *preset = screen ? screen->GetSelectedPreset() : nullptr;
  if (!preset)
    return;
  const TobElement *element = preset->GetSelectedElement();
  // Without a selected element the display is -1, which matches no output name.
  gbElement->SetCaption(TElementPageRules::Title(preset->SelectedElementType(), screen->GetDisplayCount(),
                                                 element ? element->screenDisplayIndex : -1));
  const bool preview = screen->SelectedPresetType() == aptNext;
  const auto offered = TElementPageRules::Offered(preset->SelectedElementType(), screen->sType(), screen->ScreenMode());
  // The corrected mode overwrites the user's choice: with Zoom shown, selecting a logo turns fMode
  // to pemTransition, and it stays there when an element with Zoom is selected again. Selecting
  // the main stage gives pemNone, so a return to the preview starts at Transition.
  fMode = TElementPageRules::Shown(fMode, preview, preset->SelectedElementType(), screen->sType(), screen->ScreenMode());
  const auto buttons = Buttons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    // On the main stage every button is disabled, and as fMode is then pemNone, none is pressed
    // and no sub-page is displayed.
    buttons[i]->setEnabled(preview && offered[i]);
    buttons[i]->SetPressed(fMode == TProgElementMode(pemTransition + int(i)));
  }
  const auto pages = Pages();
  for (size_t i = 0; i < pages.size(); ++i)
    pages[i]->SetDisplayed(fMode == TProgElementMode(pemTransition + int(i)));
}

void TProgElement::UpdateCoders() {
  TobScreen *screen = Screen();
  // Puts the lights out for the main stage only; on the preview they are left to the sub-pages,
  // which light the coders they use.
  if (screen && screen->SelectedPresetType() == aptCurrent)
    SetCoderLights({false, false, false, false});
}
