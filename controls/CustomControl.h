// The base of the console's composite controls: it hands the theme's image list, caption effects and
// enabled state down to the controls it owns, and is where console events reach a control.
#pragma once
#include "controls/widgets/Panels.h"

class TKeyboardEvent;

class TobCustomControl : public TPanelFill {
  Q_OBJECT
public:
  explicit TobCustomControl(QWidget *Parent = nullptr);

  virtual TImageList *GetImageList() const { return fImageList; }
  // Takes the list (not owned) and hands it to the owned controls by kind.
  virtual void SetImageList(TImageList *ImageList);
  TFontFX GetFontFX() const { return CaptionFX(); }
  virtual void SetFontFX(const TFontFX &FontFX);
  // Nothing here; the value editors react to their coders.
  virtual void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event);
  // Sets its own state and that of its own controls, buttons, check boxes and radio groups (not labels).
  virtual void SetEnabled(bool Value);
  // From another own control the content of its image list, then the panel's look.
  void Assign(const QObject *Source) override;

protected:
  // Lays the children out again for the present size.
  virtual void Resize() {}
  void resizeEvent(QResizeEvent *) override { Resize(); }

private:
  TImageList *fImageList = nullptr;
};
