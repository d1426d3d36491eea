// The console's one screen: a frameless 800 x 480 window "Vek36" that holds every form as a hidden child.
// It registers the forms with the dispatcher in creation order, knows which form is in front (the active
// form), keeps the stack of modal levels and holds back the touches and keys meant for the forms that a
// modal level covers.
#pragma once
#include <functional>
#include <vector>

#include <QPointer>
#include <QWidget>

#include "shell/Form.h"

class TFormRegistry;

class TScreenHost : public QWidget {
  Q_OBJECT
public:
  static constexpr int ScreenWidth = 800;
  static constexpr int ScreenHeight = 480;

  // The program's forms go to Forms; the newest host is the program's until it goes.
  explicit TScreenHost(TFormRegistry &Forms);
  ~TScreenHost() override;

  // Null while there is none.
  static TScreenHost *Instance();
  TFormRegistry &Forms() const { return fForms; }

  // The form in front: the one shown last that is still visible; null when none is.
  TobForm *ActiveForm() const { return fActive; }
  // Runs the active form's activation handler, Sender passed on. Called at every change of the active
  // form; the program points it at the dispatcher so that the handler sees the dispatcher as Sender.
  std::function<void()> OnActiveFormChange;
  void OnActivePageChange(void *Sender);

  // The modal levels, innermost last.
  int ModalDepth() const { return int(fModal.size()); }
  TobForm *ModalForm() const;
  // True while a modal level holds back the form's input: it was shown when the level began.
  bool IsBlocked(const TobForm *Form) const;

  // The program's components in creation order (forms, the splash screen, the theme, a message box
  // while it exists), as the theme walks them.
  const std::vector<QPointer<QWidget>> &Components() const { return fComponents; }
  void AddComponent(QWidget *Component);
  // The registered form of that object name; null when none is. Forms that open one another by name
  // need not know each other's class.
  TobForm *FindForm(const QString &Name) const;
  // The same, of class T only.
  template <typename T> T *FindFormAs(const QString &Name) const { return qobject_cast<T *>(FindForm(Name)); }
  // The form of that name to open modally; null also while its slot holds the start-up's plain
  // placeholder, which could not be closed once shown.
  TobForm *FindDialog(const QString &Name) const;

  // Ends every modal level with Cancel and refuses new ones: the program is stopping.
  void EndModalLevels();
  bool Closing() const { return fClosing; }

  // --- the forms' side
  void Register(TobForm *Form);
  void Unregister(TobForm *Form);
  void FormShown(TobForm *Form);
  void FormHidden(TobForm *Form);
  void PushModal(TobForm *Form);
  void PopModal(TobForm *Form);
  // Makes Form the form in front (a waiting box gives the screen back this way).
  void BringToFront(TobForm *Form);

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  struct TModalLevel {
    QPointer<TobForm> Form;
    std::vector<QPointer<TobForm>> Covered;
  };
  void SetActive(TobForm *Form);
  // The visible form highest in the stacking order, Except left out.
  TobForm *TopVisible(const TobForm *Except) const;
  // The form a widget of this window belongs to; null for the host itself.
  TobForm *FormOf(QObject *Object) const;

  TFormRegistry &fForms;
  QPointer<TobForm> fActive;
  std::vector<TModalLevel> fModal;
  std::vector<QPointer<QWidget>> fComponents;
  TScreenHost *fPrevious;
  bool fClosing = false;
};
