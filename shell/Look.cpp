/*
 * Hands one piece of the shared look, or a keyboard event, down a tree of widgets. Each function
 * in looks gives VisitOwned a callback, which tests the type of the widget it gets and ignores
 * those that have no use for the piece. The walk calls a parent before its children and stops
 * below frames, own controls and forms, as these pass the piece on themselves. In the chains of
 * type tests the first match wins, so their order matters wherever a widget fits more than one.
 */
#include "shell/Look.h"

#include "controls/CustomControl.h"
#include "controls/LabelEditor.h"
#include "controls/PanelBox.h"
#include "controls/widgets/Buttons.h"
#include "controls/widgets/PageControlBase.h"
#include "controls/widgets/Panels.h"
#include "shell/Form.h"
#include "shell/Frame.h"

void TImageForm::Attach(TobForm *Form) { fAttached = Form; }

// The QPointer turns null when the form is destroyed, so a dead form reads as not attached. It
// holds a QObject because the header knows TobForm only by a forward declaration.
TobForm *TImageForm::Attached() const { return qobject_cast<TobForm *>(fAttached.data()); }

void AssignButtonLook(const TShapeButton &Source, TShapeButton &Target) { Target.AssignLook(Source.Look()); }

void ApplyFill(QWidget *Panel, const TFillObject &Fill) {
  if (auto *panel = qobject_cast<TPanelFill *>(Panel)) {
    panel->SetColor(Fill.Color);
    // The bitmap is handed over even when it is null, so that a plain colour also replaces the
    // picture of an earlier fill.
    panel->SetFillBitmap(Fill.Bitmap);
  }
}

// Root itself is not passed to Call. With a plain panel that holds a frame that holds a check box,
// Call gets the panel and then the frame; the check box is left to the frame.
void VisitOwned(QObject *Root, const std::function<void(QObject *)> &Call) {
  // This walks Qt's live child list, so Call must not add, remove or restack children of Root.
  for (QObject *child : Root->children()) {
    // Layouts, timers and other plain objects are skipped; callbacks rely on getting widgets only.
    if (!child->isWidgetType())
      continue;
    Call(child);
    // Frames, own controls and forms hand the look on to what they own themselves.
    if (qobject_cast<TobFrame *>(child) || qobject_cast<TobCustomControl *>(child) || qobject_cast<TobForm *>(child))
      continue;
    VisitOwned(child, Call);
  }
}

namespace looks {

void ImageList(QObject *Owner, TImageList *List) {
  VisitOwned(Owner, [&](QObject *c) {
    if (auto *radio = qobject_cast<TPlatformRadioGroup *>(c)) {
      radio->SetGlyphImageList(List);
      radio->SetGlyphTransparentColor(Qt::white);
    } else if (c->metaObject() == &TCheckGroup::staticMetaObject) {
      // The meta object was compared for equality, so a subclass with its own Q_OBJECT does not
      // end up here but goes on to the later tests. TImage and TGlyphLabel below are matched in
      // the same way.
      static_cast<TCheckGroup *>(c)->SetGlyphImageList(List);
    } else if (auto *check = qobject_cast<TPlatformCheckBox *>(c)) {
      check->SetImageList(List);
    } else if (c->metaObject() == &TImage::staticMetaObject) {
      static_cast<TImage *>(c)->SetImageList(List);
    } else if (c->metaObject() == &TGlyphLabel::staticMetaObject) {
      static_cast<TGlyphLabel *>(c)->SetImageList(List);
    } else if (auto *frame = qobject_cast<TobFrame *>(c)) {
      frame->SetImageList(List);
    } else if (auto *control = qobject_cast<TobCustomControl *>(c)) {
      control->SetImageList(List);
    }
  });
}

void Font(QObject *Owner, const QFont &Font) {
  VisitOwned(Owner, [&](QObject *c) {
    if (auto *frame = qobject_cast<TobFrame *>(c)) {
      frame->SetFont(Font);
    } else if (auto *pages = qobject_cast<TPageControlBase *>(c)) {
      pages->SetActiveTabFont(Font);
      // A QFont carries no colour, so the colour of the active tab is set separately.
      pages->SetActiveTabFontColor(Qt::red);
    }
  });
}

void ParentFont(QObject *Owner, bool Value) {
  // A default QFont makes a Qt widget inherit its parent's font again. With Value False a radio
  // group keeps the font it has; only frames are told of both values.
  VisitOwned(Owner, [&](QObject *c) {
    if (auto *frame = qobject_cast<TobFrame *>(c))
      frame->SetParentFont(Value);
    else if (auto *radio = qobject_cast<TPlatformRadioGroup *>(c); radio && Value)
      radio->setFont(QFont());
  });
}

void Font3D(QObject *Owner, const TFontFX &Style) {
  VisitOwned(Owner, [&](QObject *c) {
    if (auto *frame = qobject_cast<TobFrame *>(c))
      frame->SetFont3D(Style);
    else if (auto *check = qobject_cast<TPlatformCheckBox *>(c))
      check->SetFont3D(Style);
    else if (auto *label = qobject_cast<TSimpleLabel *>(c))
      label->SetFont3D(Style);
    else if (auto *glyph = qobject_cast<TGlyphLabel *>(c))
      glyph->SetFont3D(Style);
    else if (auto *box = qobject_cast<TGroupBox *>(c))
      box->SetFont3D(Style);
    else if (auto *group = qobject_cast<TItemGroup *>(c)) {
      // An item group styles its caption and its buttons separately; both get the same style.
      group->SetCaptionFont3D(Style);
      group->SetButtonFont3D(Style);
    }
  });
}

void FontFX(QObject *Owner, const TFontFX &Effect) {
  VisitOwned(Owner, [&](QObject *c) {
    // Own controls are tested before TPanelFill, so one that is also a panel takes the effect
    // through its own setter.
    if (auto *frame = qobject_cast<TobFrame *>(c))
      frame->SetFontFX(Effect);
    else if (auto *control = qobject_cast<TobCustomControl *>(c))
      control->SetFontFX(Effect);
    else if (auto *panel = qobject_cast<TPanelFill *>(c))
      panel->SetCaptionFX(Effect);
  });
}

void FillObject(QObject *Owner, const TFillObject &Fill) {
  VisitOwned(Owner, [&](QObject *c) {
    // Own controls are left out even when they are panels: the fill goes to frames and plain
    // panels.
    if (auto *frame = qobject_cast<TobFrame *>(c))
      frame->SetFillObject(Fill);
    else if (qobject_cast<TPanelFill *>(c) && !qobject_cast<TobCustomControl *>(c))
      ApplyFill(static_cast<QWidget *>(c), Fill);
  });
}

void ImageForm(QObject *Owner, TImageForm *ImageForm) {
  VisitOwned(Owner, [&](QObject *c) {
    if (auto *frame = qobject_cast<TobFrame *>(c))
      frame->SetImageForm(ImageForm);
  });
}

void ButtonLook(QObject *Owner, const TShapeButton *Button) {
  // No pattern button means that the buttons keep the look they have.
  if (!Button)
    return;
  // Frames are handed the pattern itself and may ignore it, as TobFrmMenu does to keep its own
  // buttons.
  VisitOwned(Owner, [&](QObject *c) {
    if (auto *button = qobject_cast<TShapeButton *>(c))
      AssignButtonLook(*Button, *button);
    else if (auto *editor = qobject_cast<TobLabelEditor *>(c))
      AssignButtonLook(*Button, *editor->buttonZone);
    else if (auto *box = qobject_cast<TobPanelBox *>(c))
      box->AssignButtonLook(*Button);
    else if (auto *frame = qobject_cast<TobFrame *>(c))
      frame->SetButtonLook(Button);
  });
}

void CoreVars(QObject *Owner, TobCoreVars *Hub) {
  VisitOwned(Owner, [&](QObject *c) {
    if (auto *frame = qobject_cast<TobFrame *>(c))
      frame->SetCoreVars(Hub);
  });
}

void KeyboardEvent(QObject *Owner, void *Sender, const TKeyboardEvent &Event) {
  // Nothing reports the event as handled, so one receiver cannot keep it from the next.
  VisitOwned(Owner, [&](QObject *c) {
    if (auto *frame = qobject_cast<TobFrame *>(c))
      frame->OnKeyboardEvent(Sender, Event);
    else if (auto *control = qobject_cast<TobCustomControl *>(c))
      control->OnKeyboardEvent(Sender, Event);
  });
}

} // namespace looks
