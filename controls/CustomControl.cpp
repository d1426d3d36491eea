/*
 * Hands the image list, caption effects and enabled state to a control's direct children, choosing
 * by each child's type what it gets. A child that is itself a TobCustomControl gets the same call
 * and passes it on, so one call at the top reaches nested controls. Children added afterwards are
 * not reached until the next call.
 */
#include "controls/CustomControl.h"

#include <typeinfo>

#include "controls/widgets/Buttons.h"
#include "controls/widgets/TrackBar.h"

TobCustomControl::TobCustomControl(QWidget *Parent) : TPanelFill(Parent) {
  SetCaption(QString());
  SetTransparent(true);
  SetTransparentBorder(true);
}

namespace {
// The platform's own class only, not a descendant: descendants set their lists themselves.
template <typename T> T *Exactly(QObject *Object) {
  // typeid of the object gives its run-time type, so a subclass fails the test that qobject_cast
  // would let pass.
  return Object && typeid(*Object) == typeid(T) ? static_cast<T *>(Object) : nullptr;
}
} // namespace

void TobCustomControl::SetImageList(TImageList *ImageList) {
  fImageList = ImageList;
  for (QObject *child : children()) {
    if (auto *radio = qobject_cast<TPlatformRadioGroup *>(child)) {
      radio->SetGlyphImageList(ImageList);
      radio->SetGlyphTransparentColor(Qt::white);
    } else if (auto *checks = qobject_cast<TCheckGroup *>(child)) {
      checks->SetGlyphImageList(ImageList);
    } else if (auto *box = Exactly<TPlatformCheckBox>(child)) {
      box->SetImageList(ImageList);
    } else if (auto *image = Exactly<TImage>(child)) {
      image->SetImageList(ImageList);
    } else if (auto *label = Exactly<TGlyphLabel>(child); label && label->ListIndex() != 0) {
      // Reached only by labels with a list index other than 0; the others keep the image list they
      // have.
      label->SetImageList(ImageList);
    } else if (auto *bar = Exactly<TTrackBar>(child)) {
      bar->SetImageList(ImageList);
    } else if (auto *own = qobject_cast<TobCustomControl *>(child)) {
      own->SetImageList(ImageList);
    }
  }
}

void TobCustomControl::SetFontFX(const TFontFX &FontFX) {
  SetCaptionFX(FontFX);
  const TFontFX font3D = FontFX;
  for (QObject *child : children()) {
    // Tested before TPanelFill, which is its base: the panel branch would set the caption but not
    // go on to the children.
    if (auto *own = qobject_cast<TobCustomControl *>(child))
      own->SetFontFX(FontFX);
    else if (auto *panel = qobject_cast<TPanelFill *>(child))
      panel->SetCaptionFX(FontFX);
    // A second chain, not an else, so a child matched above is tested here too.
    if (auto *label = qobject_cast<TSimpleLabel *>(child))
      label->SetFont3D(font3D);
    else if (auto *box = qobject_cast<TPlatformCheckBox *>(child))
      box->SetFont3D(font3D);
    else if (auto *glyph = qobject_cast<TGlyphLabel *>(child))
      glyph->SetFont3D(font3D);
    else if (auto *group = qobject_cast<TGroupBox *>(child))
      group->SetFont3D(font3D);
    else if (auto *items = qobject_cast<TItemGroup *>(child)) {
      items->SetCaptionFont3D(font3D);
      items->SetButtonFont3D(font3D);
    }
  }
}

void TobCustomControl::OnKeyboardEvent(void *, const TKeyboardEvent &) {}

void TobCustomControl::SetEnabled(bool Value) {
  // Qt already disables children along with their parent. The explicit calls below also set each
  // child's own flag, so enabling the parent enables children that had been disabled singly.
  setEnabled(Value);
  for (QObject *child : children()) {
    if (auto *own = qobject_cast<TobCustomControl *>(child))
      own->SetEnabled(Value);
    else if (qobject_cast<TShapeButton *>(child) || qobject_cast<TPlatformCheckBox *>(child) ||
             qobject_cast<TPlatformRadioGroup *>(child))
      static_cast<QWidget *>(child)->setEnabled(Value);
  }
}

void TobCustomControl::Assign(const QObject *Source) {
  if (const auto *own = qobject_cast<const TobCustomControl *>(Source)) {
    // Copies content and keeps the pointer, so other users of this list see the change too. A
    // shared list is skipped, as it would be assigned to itself.
    if (fImageList && own->fImageList && fImageList != own->fImageList)
      fImageList->Assign(*own->fImageList);
  }
  TPanelFill::Assign(Source);
}
