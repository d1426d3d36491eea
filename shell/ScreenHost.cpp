/*
 * Tracks the form in front and filters the input of the whole application. Showing, hiding,
 * raising and unregistering a form all lead to SetActive, which records the form and then
 * notifies. PushModal notes the forms visible at that moment, and eventFilter swallows input for
 * them until PopModal drops the level. Forms can vanish at any time, so they are held in
 * QPointers, which turn null by themselves.
 */
#include "shell/ScreenHost.h"

#include <algorithm>
#include <typeinfo>

#include <QApplication>
#include <QKeyEvent>

#include "core/Dispatch.h"
#include "shell/Form.h"

namespace {
// The newest host; each host remembers the one before it in fPrevious and puts it back when it
// goes.
TScreenHost *gHost = nullptr;

// Only these types are held back; painting, timers and the like still reach a covered form.
bool IsInput(QEvent::Type Type) {
  switch (Type) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseButtonDblClick:
  case QEvent::MouseMove:
  case QEvent::Wheel:
  case QEvent::TouchBegin:
  case QEvent::TouchUpdate:
  case QEvent::TouchEnd:
  case QEvent::KeyPress:
  case QEvent::KeyRelease:
  case QEvent::Shortcut:
  case QEvent::ContextMenu:
    return true;
  default:
    return false;
  }
}
} // namespace

TScreenHost::TScreenHost(TFormRegistry &Forms) : fForms(Forms), fPrevious(gHost) {
  setObjectName(QStringLiteral("Vek36"));
  setWindowTitle(QStringLiteral("Vek36"));
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setGeometry(0, 0, ScreenWidth, ScreenHeight);
  setFixedSize(ScreenWidth, ScreenHeight);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(24);
  setFont(f);
  gHost = this;
  // Installed on the application, so events of every widget pass through eventFilter before the
  // widget sees them.
  qApp->installEventFilter(this);
}

TScreenHost::~TScreenHost() {
  qApp->removeEventFilter(this);
  // Keeps Unregister from activating another form while the forms are being deleted.
  fClosing = true;
  // The forms go while the host is whole, as they leave it; the newest first, the main window (with the
  // hub) last.
  while (!fComponents.empty()) {
    // Taken off the list before the delete, since Unregister edits the same list. A component
    // already deleted elsewhere is null here, and deleting null does nothing.
    QPointer<QWidget> last = fComponents.back();
    fComponents.pop_back();
    delete last.data();
  }
  fActive = nullptr;
  if (gHost == this)
    gHost = fPrevious;
}

TScreenHost *TScreenHost::Instance() { return gHost; }

void TScreenHost::AddComponent(QWidget *Component) { fComponents.emplace_back(Component); }

// When names are equal, the form created first wins.
TobForm *TScreenHost::FindForm(const QString &Name) const {
  for (const QPointer<QWidget> &component : fComponents)
    if (auto *form = qobject_cast<TobForm *>(component.data()); form && form->objectName() == Name)
      return form;
  return nullptr;
}

TobForm *TScreenHost::FindDialog(const QString &Name) const {
  TobForm *form = FindForm(Name);
  // typeid gives the object's real class, so only a form of a derived class passes.
  return form && typeid(*form) != typeid(TobForm) ? form : nullptr;
}

void TScreenHost::Register(TobForm *Form) {
  fForms.Add(Form);
  AddComponent(Form);
}

void TScreenHost::Unregister(TobForm *Form) {
  fForms.Remove(Form);
  fComponents.erase(std::remove(fComponents.begin(), fComponents.end(), static_cast<QWidget *>(Form)),
                    fComponents.end());
  fModal.erase(std::remove_if(fModal.begin(), fModal.end(), [&](const TModalLevel &L) { return L.Form == Form; }),
               fModal.end());
  for (TModalLevel &level : fModal)
    level.Covered.erase(std::remove(level.Covered.begin(), level.Covered.end(), Form), level.Covered.end());
  // Cleared first, then the next form is looked for with Form left out, as it may still be a
  // visible child of the host.
  if (fActive == Form) {
    fActive = nullptr;
    if (!fClosing)
      SetActive(TopVisible(Form));
  }
}

TobForm *TScreenHost::ModalForm() const { return fModal.empty() ? nullptr : fModal.back().Form.data(); }

// Looks at every level, not just the innermost: a form covered by an outer level stays blocked
// while inner ones come and go.
bool TScreenHost::IsBlocked(const TobForm *Form) const {
  for (const TModalLevel &level : fModal)
    if (std::find(level.Covered.begin(), level.Covered.end(), Form) != level.Covered.end())
      return true;
  return false;
}

void TScreenHost::FormShown(TobForm *Form) { SetActive(Form); }

void TScreenHost::FormHidden(TobForm *Form) {
  if (fActive == Form)
    SetActive(TopVisible(Form));
}

void TScreenHost::BringToFront(TobForm *Form) {
  if (!Form || Form->isHidden())
    return;
  Form->raise();
  SetActive(Form);
}

// Example: with A visible, pushing B covers A; pushing C while both are visible covers A and B.
// Popping C frees B, but A stays blocked by B's level. A form shown later is not covered by the
// level.
void TScreenHost::PushModal(TobForm *Form) {
  TModalLevel level;
  level.Form = Form;
  for (QObject *child : children())
    if (auto *form = qobject_cast<TobForm *>(child); form && form != Form && !form->isHidden())
      level.Covered.emplace_back(form);
  fModal.push_back(std::move(level));
}

void TScreenHost::PopModal(TobForm *Form) {
  // Searched from the innermost level, so a form with two levels loses the newer one.
  // next(it).base() is the forward iterator to the same element, which erase needs.
  const auto it = std::find_if(fModal.rbegin(), fModal.rend(), [&](const TModalLevel &L) { return L.Form == Form; });
  if (it != fModal.rend())
    fModal.erase(std::next(it).base());
}

void TScreenHost::EndModalLevels() {
  fClosing = true;
  // Works on a copy, because closing a form can change fModal during the loop; a form deleted
  // meanwhile is null and skipped.
  const std::vector<TModalLevel> levels = fModal;
  for (auto it = levels.rbegin(); it != levels.rend(); ++it)
    if (it->Form)
      it->Form->CloseModal(2);
}

void TScreenHost::SetActive(TobForm *Form) {
  if (fActive == Form)
    return;
  // Set before the notification, as OnActivePageChange runs the handler of fActive. A change to
  // null notifies nobody.
  fActive = Form;
  if (!Form)
    return;
  if (OnActiveFormChange)
    OnActiveFormChange();
  else
    OnActivePageChange(this);
}

void TScreenHost::OnActivePageChange(void *Sender) {
  if (fActive)
    fActive->FormActivate(Sender);
}

TobForm *TScreenHost::TopVisible(const TobForm *Except) const {
  // Qt keeps child widgets in stacking order and raise moves one to the end, so the walk from the
  // back starts at the top.
  const QObjectList &list = children();
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (auto *form = qobject_cast<TobForm *>(*it); form && form != Except && !form->isHidden())
      return form;
  return nullptr;
}

// Climbs to the direct child of the host; the result is null if that child is not a form or the
// object lies outside the host.
TobForm *TScreenHost::FormOf(QObject *Object) const {
  for (QObject *o = Object; o && o != this; o = o->parent())
    if (o->parent() == this)
      return qobject_cast<TobForm *>(o);
  return nullptr;
}

// Returning true swallows the event. Widgets outside this window are let through.
bool TScreenHost::eventFilter(QObject *Watched, QEvent *Event) {
  if (!Watched->isWidgetType() || !IsInput(Event->type()))
    return false;
  auto *widget = static_cast<QWidget *>(Watched);
  if (widget != this && !isAncestorOf(widget))
    return false;
  // Return and Escape go to the form in front first, whichever widget has the focus.
  if (Event->type() == QEvent::KeyPress && fActive) {
    auto *key = static_cast<QKeyEvent *>(Event);
    // Asked before the blocked test, so the active form gets the key even if the focus is in a
    // covered form; a key it takes goes no further.
    if (fActive->FormKeyDown(key->key(), key->modifiers()))
      return true;
  }
  TobForm *form = FormOf(widget);
  return form && IsBlocked(form);
}
