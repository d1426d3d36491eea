/*
 * Shows a caption above a text value, with a square button at the right that can carry a glyph
 * from the image list. The caption accessors read and write the child widgets directly, so no
 * second copy of the texts is kept.
 */
#include "controls/LabelEditor.h"

#include "controls/ValueLabel.h"

TobLabelEditor::TobLabelEditor(QWidget *Parent)
    : TobCustomControl(Parent), buttonZone(nullptr), fCaption(new TSimpleLabel(this)), fText(new TGlyphLabel(this)) {
  fCaption->SetAlignment(Qt::AlignCenter);
  fCaption->SetCaption(QStringLiteral("Name"));
  StyleValueLabel(fText, QStringLiteral("Tmp"));
  buttonZone = new TobButton(this);
  // The look is changed in a local copy and takes effect through SetLook.
  TButtonLook look = buttonZone->Look();
  look.Transparent = true;
  look.Shape.Transparent = true;
  buttonZone->SetLook(look);
  buttonZone->SetCaption(QString());
  SetBevel(EdgeBevel());
  SetTransparentBorder(false);
  resize(200, 66);
}

QString TobLabelEditor::GetLabelCaption() const { return fCaption->Caption(); }
void TobLabelEditor::SetLabelCaption(const QString &Value) { fCaption->SetCaption(Value); }
QString TobLabelEditor::GetEditCaption() const { return fText->Caption(); }
void TobLabelEditor::SetEditCaption(const QString &Value) { fText->SetCaption(Value); }
QString TobLabelEditor::GetButtonCaption() const { return buttonZone->Caption(); }
void TobLabelEditor::SetButtonCaption(const QString &Value) { buttonZone->SetCaption(Value); }

void TobLabelEditor::SetImageList(TImageList *ImageList) {
  TobCustomControl::SetImageList(ImageList);
  // ListIndex and ImageIndex are read at this moment only; if there is no such image, the button
  // keeps its glyph.
  if (ImageList && ImageList->Exists(ListIndex, ImageIndex))
    buttonZone->SetGlyph(ImageList->Image(ListIndex, ImageIndex));
}

void TobLabelEditor::Resize() {
  const int w = width(), h = height();
  fCaption->setGeometry(0, 0, w - h, h / 2);
  fText->setGeometry(0, h / 2, w - h, h / 2);
  // At 200 x 66 the button is 64 x 64 at (135, 1).
  buttonZone->setGeometry(w - h + 1, 1, h - 2, h - 2);
}
