// The element page of the preset edition host: five buttons choose the sub-page (transition, window,
// zoom, border, transparency) on which the selected element of the edited preset is changed; the
// buttons follow the element's type, the screen's family and mode, and only the preview is edited.
#pragma once
#include <array>

#include "shell/prog/ElementPageRules.h"
#include "shell/prog/ProgPage.h"

class TProgAlpha;
class TProgBorder;
class TProgTransition;
class TProgWindow;
class TProgZoom;

class TProgElement : public TProgPage {
  Q_OBJECT
public:
  TProgElement(QWidget *Parent, IProgPageHost &Host);

  TProgElementMode mode() const { return fMode; }
  void SetMode(TProgElementMode Mode);
  void UpdateCtrls() override;
  void UpdateCoders() override;
  void BtnClick(QObject *Sender);

  TGroupBox *gbElement;
  TPanelFill *gbButtons;
  TobButton *BtnTransition;
  TobButton *BtnWindow;
  TobButton *BtnZoom;
  TobButton *BtnBorder;
  TobButton *BtnAlpha;
  TProgTransition *ProgTransition;
  TProgWindow *ProgWindow;
  TProgZoom *ProgZoom;
  TProgBorder *ProgBorder;
  TProgAlpha *ProgAlpha;

private:
  // Buttons and sub-pages in mode order, pemTransition first.
  std::array<TobButton *, 5> Buttons() const;
  std::array<TProgPage *, 5> Pages() const;

  TProgElementMode fMode = pemTransition;
};
