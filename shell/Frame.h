// The base of every frame (a panel placed on a form or inside another frame): the hub handed down to
// nested frames, the shown flag pages refresh on, the look setters and the console-event fan-out, which
// only a visible frame passes on.
#pragma once
#include <QFont>
#include <QPointer>
#include <QWidget>

#include "controls/LoggedControls.h"
#include "controls/widgets/Panels.h"
#include "shell/Look.h"

class TKeyboardEvent;
class TobCoreVars;

class TobFrame : public QWidget, public ILogPathContainer {
  Q_OBJECT
public:
  TobFrame(const QString &Name, QWidget *Parent);

  TPanelFill *Background() const { return fBackground; }
  TobCoreVars *CoreVars() const { return fCoreVars; }
  bool Displayed() const { return fDisplayed; }
  const QString &Title() const { return fTitle; }
  TImageList *ImageList() const { return fImageList; }
  bool ParentFont() const { return fParentFont; }
  const TFontFX &Font3D() const { return fFont3D; }
  const TFontFX &FontFX() const { return fFontFX; }
  const TFillObject &FillObject() const { return fFill; }
  TImageForm *ImageForm() const { return fImageForm; }
  const TShapeButton *ButtonLook() const { return fButtonLook; }

  // Stores the hub and hands it to the nested frames, at any depth.
  void SetCoreVars(TobCoreVars *Hub);

  virtual void SetImageList(TImageList *List);
  // The frame's own font follows its parent; only nested frames and page controls take this one.
  virtual void SetFont(const QFont &Font);
  virtual QFont GetFont() const { return font(); }
  virtual void SetParentFont(bool Value);
  virtual void SetFont3D(const TFontFX &Style);
  virtual void SetFontFX(const TFontFX &Effect);
  // Shows or hides the frame; pages that refresh when shown override it and call it.
  virtual void SetDisplayed(bool Value);
  virtual void SetFillObject(const TFillObject &Fill);
  virtual void SetImageForm(TImageForm *ImageForm);
  virtual void SetButtonLook(const TShapeButton *Button);
  // Only while visible: to the nested frames and own controls, in order.
  virtual void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event);

protected:
  void resizeEvent(QResizeEvent *) override { fBackground->setGeometry(rect()); }
  void SetTitle(const QString &Value) { fTitle = Value; }

private:
  TPanelFill *fBackground;
  TobCoreVars *fCoreVars = nullptr;
  bool fDisplayed = true;
  QString fTitle;
  TImageList *fImageList = nullptr;
  bool fParentFont = false;
  TFontFX fFont3D, fFontFX;
  TFillObject fFill;
  TImageForm *fImageForm = nullptr;
  QPointer<const TShapeButton> fButtonLook;
};

// The look rows forms and frames share: what each owned component of Owner takes.
namespace looks {
void ImageList(QObject *Owner, TImageList *List);
void Font(QObject *Owner, const QFont &Font);
void ParentFont(QObject *Owner, bool Value);
void Font3D(QObject *Owner, const TFontFX &Style);
void FontFX(QObject *Owner, const TFontFX &Effect);
void FillObject(QObject *Owner, const TFillObject &Fill);
void ImageForm(QObject *Owner, TImageForm *ImageForm);
void ButtonLook(QObject *Owner, const TShapeButton *Button);
void CoreVars(QObject *Owner, TobCoreVars *Hub);
void KeyboardEvent(QObject *Owner, void *Sender, const TKeyboardEvent &Event);
} // namespace looks
