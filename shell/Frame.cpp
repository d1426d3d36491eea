/*
 * Keeps a frame's look, hub and shown flag, and passes look values, hub and key events on through
 * looks to what the frame owns. Unlike a form it has no "has" flags, so Font3D, FontFX and
 * FillObject give default values until set.
 */
#include "shell/Frame.h"

#include "shell/Form.h"

TobFrame::TobFrame(const QString &Name, QWidget *Parent) : QWidget(Parent) {
  setObjectName(Name);
  fBackground = new TPanelFill(this);
  fBackground->setObjectName(QStringLiteral("Background"));
  TBevel bevel = LineBevel(bvRaised);
  fBackground->SetBevel(bevel);
  // Later size changes reach the background through resizeEvent.
  fBackground->setGeometry(rect());
}

void TobFrame::SetCoreVars(TobCoreVars *Hub) {
  fCoreVars = Hub;
  looks::CoreVars(this, Hub);
}

void TobFrame::SetImageList(TImageList *List) {
  fImageList = List;
  looks::ImageList(this, List);
}

void TobFrame::SetFont(const QFont &Font) { looks::Font(this, Font); }

void TobFrame::SetParentFont(bool Value) {
  fParentFont = Value;
  if (Value)
    setFont(QFont());
  looks::ParentFont(this, Value);
}

void TobFrame::SetFont3D(const TFontFX &Style) {
  fFont3D = Style;
  looks::Font3D(this, Style);
}

void TobFrame::SetFontFX(const TFontFX &Effect) {
  fFontFX = Effect;
  looks::FontFX(this, Effect);
}

void TobFrame::SetDisplayed(bool Value) {
  // Kept apart from Qt's isVisible, which is also False while a parent is hidden.
  fDisplayed = Value;
  setVisible(Value);
}

void TobFrame::SetFillObject(const TFillObject &Fill) {
  fFill = Fill;
  looks::FillObject(this, Fill);
}

void TobFrame::SetImageForm(TImageForm *ImageForm) {
  fImageForm = ImageForm;
  looks::ImageForm(this, ImageForm);
}

void TobFrame::SetButtonLook(const TShapeButton *Button) {
  fButtonLook = Button;
  looks::ButtonLook(this, Button);
}

void TobFrame::OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) {
  // isHidden looks at the frame's own state, so a hidden parent alone does not stop the event
  // here.
  if (isHidden())
    return;
  looks::KeyboardEvent(this, Sender, Event);
}
