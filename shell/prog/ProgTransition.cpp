/*
 * Edits the transitions of the selected element, with an effect, a direction and a duration for
 * each of the IN and OUT sides. UpdateCtrls loads the element into the controls, and UpdateCoders
 * then decides from the effect boxes which durations and key lights to show. A user change runs
 * the other way: SendSide reads one side's controls and sends all three values to the screen. The
 * same control values can also be stored in one of three user memories. Effect and direction item
 * numbers are the enumeration values, so the fill order must follow the enumerations.
 */
#include "shell/prog/ProgTransition.h"

#include "controls/PanelBox.h"
#include "controls/TunerCoder.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "shell/prog/TransitionPageRules.h"

namespace {
// These counts bound both the filling of the boxes and the validity loops of UpdateCtrls, so an
// enumerator added at the end stays out of reach until its count is raised.
constexpr int kEffectCount = 7;     // aeteCut .. aeteStretch
constexpr int kDirectionCount = 15; // aetdNone .. aetdUpLeft
} // namespace

TProgTransition::TProgTransition(QWidget *Parent, IProgPageHost &Host)
    : TProgPage(QStringLiteral("ProgTransition"), Parent, Host) {
  resize(540, 360);
  // Durations are held in tenths of a second and scaled for display only: the default 5 reads 0.5
  // s and the maximum 255 reads 25.5 s. The template is shared, and On() gives each side its own
  // coder number.
  const TCoderSettings duration{.Mini = 0, .Maxi = 255, .Value = 5, .Factor = 0.1, .Unit = QStringLiteral("s")};
  // Copied into both coders; the sender later tells which side changed.
  const auto durationChange = [this](QObject *s) { coderDurationUserChange(s); };
  chkSmooth = progpage::CheckBox(this, QStringLiteral("chkSmooth"), QStringLiteral("Smooth"), QRect(5, 5, 200, 40),
                                 [this](QObject *s) { chkSmoothClick(s); });
  coderDurationIn = progpage::Coder(this, QStringLiteral("coderDurationIn"), QStringLiteral("Duration"),
                                    QRect(5, 120, 262, 66), duration.On(1), durationChange);
  coderDurationOut = progpage::Coder(this, QStringLiteral("coderDurationOut"), QStringLiteral("Duration"),
                                     QRect(5, 265, 262, 66), duration.On(2), durationChange);
  pbEffectIn = progpage::PanelBox(this, QStringLiteral("pbEffectIn"), QStringLiteral("Transition IN"),
                                  QRect(5, 50, 262, 66), 3, 110, 60, agTopLeft);
  pbDirectionIn = progpage::PanelBox(this, QStringLiteral("pbDirectionIn"), QStringLiteral(" "),
                                     QRect(273, 50, 262, 66), 4, 60, 60, agTopRight);
  pbEffectOut = progpage::PanelBox(this, QStringLiteral("pbEffectOut"), QStringLiteral("Transition OUT"),
                                   QRect(5, 195, 262, 66), 3, 110, 60, agBottomLeft);
  pbDirectionOut = progpage::PanelBox(this, QStringLiteral("pbDirectionOut"), QStringLiteral(" "),
                                      QRect(273, 195, 262, 66), 4, 60, 60, agBottomRight);
  gbSaveUserEffect = std::make_unique<TSaveToButtons>(this, QStringLiteral("gbSaveUserEffect"),
                                                      QStringLiteral("BtnSaveUserEffect"), QRect(305, 265, 230, 95), 2,
                                                      [this](QObject *s) { BtnSaveUserEffectClick(s); });
  for (TobPanelBox *box : {pbEffectIn, pbEffectOut}) {
    for (int effect = 0; effect < kEffectCount; ++effect)
      box->Add(VEKDisplayName(TVEKElementTransitionEffect(effect)));
    // The first item is selected before the handler is connected, so construction sends nothing to
    // the screen.
    box->SetItemIndex(0);
    box->OnItemIndexUserChange = [this](QObject *s) { pbEffectItemIndexUserChange(s); };
  }
  for (TobPanelBox *box : {pbDirectionIn, pbDirectionOut}) {
    for (int direction = 0; direction < kDirectionCount; ++direction)
      box->Add(direction);
    box->SetItemIndex(0);
    box->OnItemIndexUserChange = [this](QObject *s) { pbDirectionItemIndexUserChange(s); };
  }
}

void TProgTransition::SetImageList(TImageList *List) {
  TProgPage::SetImageList(List);
  // The buttons are built without pictures and can take them only once a list is given.
  gbSaveUserEffect->TakeGlyphs(List);
}

void TProgTransition::UpdateCtrls() {
  TobScreen *screen = Screen();
  if (!screen)
    return;
  // Done before the element test, so open panels are closed even when nothing is selected.
  for (TobPanelBox *box : {pbEffectIn, pbDirectionIn, pbEffectOut, pbDirectionOut})
    box->SetPanelVisible(false);
  const TobElement *element = SelectedElement();
  if (!element)
    return;
  IMultiDriver *devices = screen->GetIMultiDriver();
  // Without a driver the box is hidden, yet it still takes the element's value below, because
  // saving a user memory reads it.
  chkSmooth->setVisible(devices && devices->CheckDevicesSmoothValid(false));
  chkSmooth->setChecked(element->smooth);
  const TVEKSourceType sourceType = screen->GetElementSourceType(element);
  for (int effect = 0; effect < kEffectCount; ++effect) {
    // One answer serves both sides, as effects are not judged separately for IN and OUT. Without a
    // driver no effect is offered.
    const bool valid = devices && devices->CheckDevicesTransitionEffectValid(false, sourceType, effect);
    pbEffectIn->SetItemVisible(effect, valid);
    pbEffectOut->SetItemVisible(effect, valid);
  }
  // Must come before the direction loop, which reads these indexes back to ask which directions
  // suit each effect. In the other order, directions would be judged by the effects of the element
  // shown before.
  pbEffectIn->SetItemIndex(element->transitionIn.effect);
  pbEffectOut->SetItemIndex(element->transitionOut.effect);
  for (int direction = 0; direction < kDirectionCount; ++direction) {
    // IN and OUT directions have separate checks, each made against its own side's effect, so the
    // two boxes may offer different sets.
    pbDirectionIn->SetItemVisible(
        direction, devices && devices->CheckDevicesTransitionInDirectionValid(false, sourceType, pbEffectIn->itemIndex(),
                                                                               direction));
    pbDirectionOut->SetItemVisible(
        direction, devices && devices->CheckDevicesTransitionOutDirectionValid(false, sourceType,
                                                                                pbEffectOut->itemIndex(), direction));
  }
  // The whole box is hidden for an effect that takes no direction; its index is still set, so
  // SendSide sends the element's own value.
  pbDirectionIn->setVisible(TTransitionPageRules::DirectionShown(element->transitionIn.effect));
  pbDirectionIn->SetItemIndex(element->transitionIn.direction);
  pbDirectionOut->setVisible(TTransitionPageRules::DirectionShown(element->transitionOut.effect));
  pbDirectionOut->SetItemIndex(element->transitionOut.direction);
  coderDurationIn->SetValue(element->transitionIn.duration);
  coderDurationOut->SetValue(element->transitionOut.duration);
}

void TProgTransition::UpdateCoders() {
  if (!Screen())
    return;
  // Read from the boxes and not from the element, so a new choice takes effect here before the
  // screen has been told of it.
  const auto in = TVEKElementTransitionEffect(pbEffectIn->itemIndex());
  const auto out = TVEKElementTransitionEffect(pbEffectOut->itemIndex());
  coderDurationIn->setVisible(TTransitionPageRules::DurationShown(in));
  coderDurationOut->setVisible(TTransitionPageRules::DurationShown(out));
  // Lights and visibility come from the same two effects, which keeps the keys in step with the
  // coders on view.
  SetCoderLights(TTransitionPageRules::Lights(in, out));
}

// Sends a side as a whole, because the screen's setters take effect, direction and duration
// together. Changing only the IN duration therefore also sends the IN effect and direction as
// shown, and leaves OUT untouched.
void TProgTransition::SendSide(bool In) {
  TobScreen *screen = Screen();
  if (!screen)
    return;
  if (In)
    screen->SetCurrentElementSelectionTransitionIn(TVEKElementTransitionEffect(pbEffectIn->itemIndex()),
                                                   TVEKElementTransitionDirection(pbDirectionIn->itemIndex()),
                                                   coderDurationIn->Value());
  else
    screen->SetCurrentElementSelectionTransitionOut(TVEKElementTransitionEffect(pbEffectOut->itemIndex()),
                                                    TVEKElementTransitionDirection(pbDirectionOut->itemIndex()),
                                                    coderDurationOut->Value());
}

void TProgTransition::chkSmoothClick(QObject *) {
  if (TobScreen *screen = Screen())
    screen->SetCurrentElementSelectionSmooth(chkSmooth->isChecked());
}

void TProgTransition::pbEffectItemIndexUserChange(QObject *Sender) {
  if (!Screen())
    return;
  // The coders are refreshed first, as the new effect may show or hide a duration and change its
  // light. Then the changed side is sent; a sender other than pbEffectIn counts as OUT.
  UpdateCoders();
  SendSide(Sender == pbEffectIn);
}

void TProgTransition::pbDirectionItemIndexUserChange(QObject *Sender) {
  if (!Screen())
    return;
  UpdateCoders();
  SendSide(Sender == pbDirectionIn);
}

// A duration affects neither visibility nor lights, so UpdateCoders is not needed, and SendSide
// tests for a screen itself.
void TProgTransition::coderDurationUserChange(QObject *Sender) { SendSide(Sender == coderDurationIn); }

void TProgTransition::BtnSaveUserEffectClick(QObject *Sender) {
  TobScreen *screen = Screen();
  const int memory = gbSaveUserEffect->MemoryOf(Sender);
  TobElementList *memories = screen ? screen->UserMemories() : nullptr;
  // Covers a sender that is not one of the three buttons (-1), no screen or list, and a list that
  // is too short: with two memories, the third button does nothing.
  if (memory < 0 || !memories || memory >= memories->Count())
    return;
  TobElement *target = memories->GetItem(memory);
  // The values come from the controls, not from the selected element. They are written into the
  // memory's element first, and SaveItemToFile then stores that item by its index.
  target->smooth = chkSmooth->isChecked();
  // The order follows the transition's fields: effect, direction, duration.
  target->transitionIn = {TVEKElementTransitionEffect(pbEffectIn->itemIndex()),
                          TVEKElementTransitionDirection(pbDirectionIn->itemIndex()), coderDurationIn->Value()};
  target->transitionOut = {TVEKElementTransitionEffect(pbEffectOut->itemIndex()),
                           TVEKElementTransitionDirection(pbDirectionOut->itemIndex()), coderDurationOut->Value()};
  const bool saved = memories->SaveItemToFile(memory);
  PageHost().UpdateDisplay();
  // Memories count from 0 but are reported from 1, like the button names: a failure on memory 0
  // reads SAVE USER MEMORY 1 FAILED.
  ReportSave(saved, QStringLiteral("SAVE USER MEMORY %1 FAILED").arg(memory + 1));
}
