// A caption, the text it names (a name, or a password as the dialog shows it) and a square edit button
// at the right that the owning form binds to the name entry.
#pragma once
#include "controls/CustomControl.h"
#include "controls/LoggedControls.h"

class TobLabelEditor : public TobCustomControl {
  Q_OBJECT
public:
  explicit TobLabelEditor(QWidget *Parent = nullptr);

  QString GetLabelCaption() const;
  void SetLabelCaption(const QString &Value);
  QString GetEditCaption() const;
  void SetEditCaption(const QString &Value);
  QString GetButtonCaption() const;
  void SetButtonCaption(const QString &Value);

  // The edit button's glyph: image ImageIndex of list ListIndex of the image list.
  int ListIndex = 7;
  int ImageIndex = 0;

  void SetImageList(TImageList *ImageList) override;

  // The owning form sets its OnClickAddon.
  TobButton *buttonZone;
  TSimpleLabel *CaptionLabel() const { return fCaption; }
  TGlyphLabel *TextLabel() const { return fText; }

protected:
  void Resize() override;

private:
  TSimpleLabel *fCaption;
  TGlyphLabel *fText;
};
