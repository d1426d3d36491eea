// The base of every form of the console: one behaviour towards the console's Enter and Exit keys, the
// four event entry points the dispatcher calls on every form, a guarded modal show on the screen's own
// modal stack, the rule that keeps a form disabled from its hiding until the next 25 ms tick, and the
// look setters through which the theme dresses the form and everything it owns.
#pragma once
#include <QFont>
#include <QPointer>
#include <QWidget>

#include "controls/LoggedControls.h"
#include "controls/widgets/Panels.h"
#include "links/UiServices.h"
#include "shell/Look.h"

class QEventLoop;
class TKeyboardEventKey;
class TScreenHost;

class TobForm : public QWidget, public virtual IForm, public ILogPathContainer {
  Q_OBJECT
public:
  // A child of the program's screen (Host null) or of Host, registered there, hidden and disabled.
  explicit TobForm(const QString &Name, TScreenHost *Host = nullptr);
  ~TobForm() override;

  TScreenHost *Host() const { return fHost; }
  TPanelFill *Background() const { return fBackground; }

  TobCoreVars *CoreVars() const { return fCoreVars; }
  TImageList *ImageList() const { return fImageList; }
  const TFormShadow &FormShadow() const { return fShadow; }
  const TFontFX *Font3D() const { return fHasFont3D ? &fFont3D : nullptr; }
  const TFontFX *FontFX() const { return fHasFontFX ? &fFontFX : nullptr; }
  const TBevel *Bevel() const { return fHasBevel ? &fBevel : nullptr; }
  const TFillObject *FillObject() const { return fHasFill ? &fFill : nullptr; }
  TImageForm *ImageForm() const { return fImageForm; }
  const TShapeButton *ButtonLook() const { return fButtonLook; }
  bool ParentFont() const { return fParentFont; }

  bool EnableEnter() const { return fEnableEnter; }
  bool EnableExit() const { return fEnableExit; }
  bool EnableExitAll = false;
  // One further key (a TKeyboardKey) that acts once as Enter; -1 for none.
  int keyExtraValidator = -1;
  bool IsPopup = false;
  bool DisableProcessingTimer = false;

  // --- IForm
  void SetCoreVars(TobCoreVars *Hub) override;
  void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override;
  void OnDisplayEvent(void *Sender) override {}
  void OnInternalTimerUpdate(void *Sender, uint32_t Interval) override;
  void OnExternalTimerUpdate(void *Sender, uint32_t Interval) override {}
  bool GetDisableProcessingTimer() const override { return DisableProcessingTimer; }
  void SetDisableProcessingTimer(bool Value) override { DisableProcessingTimer = Value; }
  void BindLoggedControls(const ILoggedControl::TAddToLogEvent &Sink) override;

  virtual void SetEnableEnter(bool Value);
  virtual void SetEnableExit(bool Value);
  virtual QFont GetFont() const { return font(); }
  virtual void SetImageList(TImageList *List);
  virtual void SetShadow(const TFormShadow &Shadow);
  virtual void SetFont(const QFont &Font);
  virtual void SetParentFont(bool Value);
  virtual void SetFont3D(const TFontFX &Style);
  virtual void SetFontFX(const TFontFX &Effect);
  virtual void SetBevel(const TBevel &Bevel);
  virtual void SetFillObject(const TFillObject &Fill);
  virtual void SetImageForm(TImageForm *ImageForm);
  virtual void SetButtonLook(const TShapeButton *Button);

  // 2 (Cancel) at once when the form is visible, disabled, modal or being shown; otherwise shows it on
  // top and runs the loop until CloseModal's result passes FormCloseQuery, hides it and answers.
  virtual int32_t ShowModal();
  // Ends the modal show with Result (OK 1, Cancel 2, Yes 6, No 7) once FormCloseQuery lets it.
  virtual void CloseModal(int32_t Result);
  int32_t ModalResult() const { return fModalResult; }
  bool Modal() const { return fModalLoop != nullptr; }
  bool Showing() const { return fShowing; }

  // Return and Escape without a modifier act as released Enter and Exit keys; answers whether it did.
  virtual bool FormKeyDown(int Key, Qt::KeyboardModifiers Modifiers);
  // The screen calls it when the form comes in front.
  virtual void FormActivate(void *Sender);

  void setVisible(bool Visible) override;

protected:
  void resizeEvent(QResizeEvent *) override { fBackground->setGeometry(rect()); }
  // May turn the result into another or refuse the close (CanClose False).
  virtual void FormCloseQuery(bool &CanClose) {}
  // A modal show ends, its result set, before the form hides.
  virtual void FormClose() {}
  virtual void FormShow();
  virtual void FormHide();
  void SetModalResult(int32_t Value) { fModalResult = Value; }
  // Sets a console key light, forced; nothing without a hub.
  void SetOnOffLight(int Key, bool On);

private:
  TScreenHost *fHost;
  TPanelFill *fBackground;
  TobCoreVars *fCoreVars = nullptr;
  TImageList *fImageList = nullptr;
  TFormShadow fShadow;
  TFontFX fFont3D, fFontFX;
  bool fHasFont3D = false, fHasFontFX = false;
  TBevel fBevel;
  bool fHasBevel = false;
  TFillObject fFill;
  bool fHasFill = false;
  TImageForm *fImageForm = nullptr;
  QPointer<const TShapeButton> fButtonLook;
  bool fParentFont = false;
  bool fEnableEnter = false;
  bool fEnableExit = false;
  bool fShowing = false;
  int32_t fModalResult = 0;
  QEventLoop *fModalLoop = nullptr;
};

// What a form or frame owns, in order: its descendants down to (and including) the nested frames, own
// controls and forms, which own what lies inside them.
void VisitOwned(QObject *Root, const std::function<void(QObject *)> &Call);
