/*
 * Checks how a TobForm is shown, activated and closed, and which forms and frames receive input.
 * The tests drive it with console events, PC keys, clicks and direct calls, then read back the
 * modal result, the key lights and event counters. Lights belong to the Hub that the forms share,
 * so the tests set the light of Enter or Exit by hand only after the show, which sends the active
 * form's own flags. A form is disabled when created and after hiding, so a Tick comes before each
 * ShowModal that is meant to succeed.
 */
#include "shell/Form.h"

#include <QTimer>

#include "controls/CustomControl.h"
#include "controls/LoggedControls.h"
#include "shell/Frame.h"
#include "tests/support/ShellTestSupport.h"

using namespace shelltest;

namespace {

// An own control that counts the console events it sees.
struct CountingControl : TobCustomControl {
  using TobCustomControl::TobCustomControl;
  int events = 0;
  // Counts whatever the key or state, so one Console call that gets through adds exactly one.
  void OnKeyboardEvent(void *, const TKeyboardEvent &) override { ++events; }
};

// The control has the frame as its parent, so its count tells whether the frame passed an event
// on. Frames can be nested to follow an event down several levels.
struct CountingFrame : TobFrame {
  CountingFrame(const QString &Name, QWidget *Parent) : TobFrame(Name, Parent), control(new CountingControl(this)) {}
  CountingControl *control;
};

// One case of the close rule: the light of Key, the way it was operated and the form's settings go
// in, the modal result comes out. mrNone stands for a form that was not closed.
struct CloseRule {
  const char *Name;
  bool Lit;
  TKeyState State;
  bool ExitAll;
  int Key;
  // A further key that closes with mrOk when lit, or -1 for none.
  int ExtraValidator;
  int32_t Expected;
};

// The rows fix precedence as well as single rules. Enter released while lit gives mrOk, but the
// same release with ExitAll gives mrCancel, so exit-all wins. ExitAll also ignores the light, yet
// still waits for a release.
const CloseRule kCloseRules[] = {
    {"lit Enter released", true, ksReleased, false, kkSettingsOk, -1, mrOk},
    {"dark Enter released", false, ksReleased, false, kkSettingsOk, -1, mrNone},
    {"lit Enter pressed short", true, ksPressedShort, false, kkSettingsOk, -1, mrNone},
    {"lit Enter pressed long", true, ksPressedLong, false, kkSettingsOk, -1, mrNone},
    {"lit Exit released", true, ksReleased, false, kkSettingsCancel, -1, mrCancel},
    {"dark Exit released", false, ksReleased, false, kkSettingsCancel, -1, mrNone},
    {"another lit key", true, ksReleased, false, kkScreen1, -1, mrNone},
    {"exit-all, a dark key released", false, ksReleased, true, kkScreen1, -1, mrCancel},
    {"exit-all, Enter released", true, ksReleased, true, kkSettingsOk, -1, mrCancel},
    {"exit-all, a key pressed", false, ksPressedShort, true, kkScreen1, -1, mrNone},
    {"lit extra validator", true, ksReleased, false, kkScreen1, kkScreen1, mrOk},
    {"dark extra validator", false, ksReleased, false, kkScreen1, kkScreen1, mrNone},
};

struct FormTest : Screen {
  // The form comes back hidden and still disabled. That is enough for show(), but ShowModal needs
  // a Tick first.
  TobForm *NewForm(const QString &Name) {
    auto *form = new TobForm(Name, host.get());
    form->SetCoreVars(Hub());
    return form;
  }
  // Runs During inside the form's modal show and answers its result.
  int32_t Modal(TobForm *Form, std::function<void()> During) {
    // Queued beforehand because ShowModal blocks until the form closes; the zero timer then fires
    // in its event loop. During has to close the form, or set off something that does, otherwise
    // the call does not return.
    QTimer::singleShot(0, host.get(), std::move(During));
    return Form->ShowModal();
  }
};

TEST_F(FormTest, CloseRuleTable) {
  for (const CloseRule &r : kCloseRules) {
    SCOPED_TRACE(r.Name);
    TobForm *form = NewForm(r.Name);
    form->SetEnableEnter(true);
    form->SetEnableExit(true);
    form->EnableExitAll = r.ExitAll;
    form->keyExtraValidator = r.ExtraValidator;
    form->show();
    ASSERT_EQ(host->ActiveForm(), form);
    // Must follow show(): activation sends the form's Enter and Exit flags and would overwrite the
    // state this row asks for.
    Light(r.Key, r.Lit);
    Console(r.Key, r.State);
    EXPECT_EQ(form->ModalResult(), r.Expected);
    // Firing uses the extra validator up. The lit row closes with mrOk and leaves -1, while the
    // dark row keeps kkScreen1 for a later release.
    if (r.ExtraValidator >= 0) {
      EXPECT_EQ(form->keyExtraValidator, r.Expected == mrOk ? -1 : r.ExtraValidator);
    }
    delete form;
  }
}

TEST_F(FormTest, TheExtraValidatorActsOnce) {
  TobForm *form = NewForm("F");
  form->SetEnableEnter(true);
  form->keyExtraValidator = kkScreen2;
  Tick();
  Light(kkScreen2, true);
  // Modal, so that the first close ends the show and the second release meets the form shown again.
  EXPECT_EQ(Modal(form, [&] { Console(kkScreen2); }), mrOk);
  // The first close hid the form and so disabled it; without this turn the second ShowModal would
  // be refused with mrCancel.
  Tick();
  QTimer::singleShot(0, host.get(), [&] {
    Console(kkScreen2);
    EXPECT_EQ(form->ModalResult(), mrNone) << "the second release does nothing";
    // Ends the second show, which the release is expected to leave open.
    form->CloseModal(mrCancel);
  });
  EXPECT_EQ(form->ShowModal(), mrCancel);
}

TEST_F(FormTest, EnterAndExitSetTheirLightsForcedAndOnlyTheActiveFormCloses) {
  TobForm *back = NewForm("Back");
  TobForm *front = NewForm("Front");
  back->SetEnableEnter(true);
  EXPECT_EQ(Hub()->Keyboard()->KeyLight(kkSettingsOk), (TKeyLight{0, 0xAAAA}));
  back->SetEnableEnter(false);
  EXPECT_FALSE(Hub()->Keyboard()->CheckKeyLightOn(kkSettingsOk));
  back->SetEnableEnter(true);
  back->show();
  front->show();
  EXPECT_EQ(host->ActiveForm(), front);
  // The light was on for the form behind; the front form has Enter disabled, so showing it turns
  // the light off.
  EXPECT_FALSE(Hub()->Keyboard()->CheckKeyLightOn(kkSettingsOk)) << "the active form's flags are sent";
  // Lit by hand so that the light cannot be the reason why the form behind, which has Enter
  // enabled, ignores the release.
  Light(kkSettingsOk, true);
  Console(kkSettingsOk);
  EXPECT_EQ(back->ModalResult(), mrNone) << "an inactive form is deaf";
  front->hide();
  EXPECT_EQ(host->ActiveForm(), back);
  EXPECT_TRUE(Hub()->Keyboard()->CheckKeyLightOn(kkSettingsOk)) << "activation sends the lights again";
}

TEST_F(FormTest, ReturnOfThePcKeyboardNeedsTheEnterLight) {
  ShowHost();
  TobForm *form = NewForm("F");
  form->SetEnableEnter(true);
  form->SetEnableExit(true);
  Tick();
  EXPECT_EQ(Modal(form,
                  [&] {
                    // Done inside the show, since the show itself lights Enter for this form.
                    Light(kkSettingsOk, false);
                    Key(Qt::Key_Return);
                    EXPECT_EQ(form->ModalResult(), mrNone) << "dark Enter";
                    Light(kkSettingsOk, true);
                    Key(Qt::Key_Return, Qt::ShiftModifier);
                    EXPECT_EQ(form->ModalResult(), mrNone) << "with a modifier";
                    Key(Qt::Key_Return);
                  }),
            mrOk);
  Tick();
  EXPECT_EQ(Modal(form, [&] { Key(Qt::Key_Escape); }), mrCancel);
}

// A refused ShowModal returns mrCancel at once and leaves the form as it was. Four states are
// refused here: not yet enabled, visible, hidden since the last tick, and already modal.
TEST_F(FormTest, ShowModalRefusesAVisibleOrJustHiddenForm) {
  TobForm *form = NewForm("F");
  EXPECT_EQ(form->ShowModal(), mrCancel) << "created disabled";
  EXPECT_TRUE(form->isHidden());
  Tick();
  form->show();
  EXPECT_EQ(form->ShowModal(), mrCancel) << "visible";
  form->hide();
  EXPECT_FALSE(form->isEnabled());
  EXPECT_EQ(form->ShowModal(), mrCancel) << "hidden before the next tick";
  EXPECT_TRUE(form->isHidden());
  Tick();
  EXPECT_EQ(Modal(form,
                  [&] {
                    // The refused inner call must not disturb the running level, which still ends
                    // with the 7 given to CloseModal.
                    EXPECT_EQ(form->ShowModal(), mrCancel) << "already modal";
                    form->CloseModal(7);
                  }),
            7);
  EXPECT_TRUE(form->isHidden());
  EXPECT_EQ(host->ModalDepth(), 0);
}

TEST_F(FormTest, APopUpIsCentredAtEveryActivationAndAFullFormGoesLeft) {
  TobForm *popup = NewForm("P");
  popup->IsPopup = true;
  popup->resize(400, 200);
  popup->show();
  // Centred in 800 by 480: (800 - 400) / 2 = 200 and (480 - 200) / 2 = 140.
  EXPECT_EQ(popup->pos(), QPoint(200, 140));
  popup->hide();
  // Moved away while hidden, so the second show has to work out the position again.
  popup->move(5, 5);
  popup->show();
  EXPECT_EQ(popup->pos(), QPoint(200, 140));
  TobForm *full = NewForm("Full");
  full->move(30, 12);
  full->show();
  // Only x is reset to 0; the y of 12 is kept.
  EXPECT_EQ(full->pos(), QPoint(0, 12));
}

TEST_F(FormTest, ConsoleEventsReachOnlyTheActiveFormsVisibleFrames) {
  TobForm *form = NewForm("F");
  auto *outer = new CountingFrame("Outer", form);
  auto *inner = new CountingFrame("Inner", outer);
  auto *hidden = new CountingFrame("Hidden", form);
  auto *nested = new CountingFrame("Nested", hidden);
  // Hiding this frame must also silence the one nested in it, which was not hidden itself.
  hidden->SetDisplayed(false);
  auto *own = new CountingControl(form);
  Console(kkScreen1);
  EXPECT_EQ(outer->control->events + own->events, 0) << "a hidden form is not active";
  form->show();
  Console(kkScreen1);
  EXPECT_EQ(outer->control->events, 1);
  EXPECT_EQ(inner->control->events, 1);
  EXPECT_EQ(own->events, 1);
  EXPECT_EQ(hidden->control->events, 0);
  EXPECT_EQ(nested->control->events, 0) << "an invisible frame passes nothing on";
  TobForm *other = NewForm("Other");
  other->show();
  Console(kkScreen1);
  EXPECT_EQ(outer->control->events, 1) << "the form is no longer active";
}

TEST_F(FormTest, SetCoreVarsReachesFramesTwoLevelsDownAndPathsNameFormsAndFrames) {
  auto *form = new TobForm("Home", host.get());
  auto *outer = new CountingFrame("Outer", form->Background());
  auto *inner = new CountingFrame("Inner", outer);
  // Called after the frames are built, so the pointer has to travel down through the form's
  // background and the outer frame to the inner one. NewForm would set it too early for that.
  form->SetCoreVars(Hub());
  EXPECT_EQ(inner->CoreVars(), Hub());
  auto *button = new TobButton(inner);
  button->setObjectName("Btn");
  QStringList records;
  form->BindLoggedControls([&](const QString &, const QString &Value) { records << Value; });
  // The path joins the names from the form down to the button; the background between form and
  // outer frame adds no part.
  EXPECT_EQ(button->containersHierarchy, "\\Home\\Outer\\Inner\\Btn");
}

TEST_F(FormTest, AFormIsDisabledFromItsHidingUntilTheNextTick) {
  TobForm *form = NewForm("F");
  EXPECT_FALSE(form->isEnabled());
  // Set before the tick to show that the tick enables the form regardless of this flag.
  form->DisableProcessingTimer = true;
  Tick();
  EXPECT_TRUE(form->isEnabled());
  form->show();
  EXPECT_FALSE(form->DisableProcessingTimer) << "cleared at each show";
  form->hide();
  EXPECT_FALSE(form->isEnabled());
  Tick();
  EXPECT_TRUE(form->isEnabled());
}

TEST_F(FormTest, AModalLevelHoldsBackTheFormsItCoversAndNothingElse) {
  ShowHost();
  TobForm *menu = NewForm("Menu");
  auto *menuButton = new TobButton(menu);
  // The button ends at x = 10 + 180 = 190, left of the dialog, which is centred from x = 200. A
  // click on it is therefore stopped by the modal level and not by the dialog lying over it.
  menuButton->setGeometry(10, 300, 180, 60);
  int menuClicks = 0;
  menuButton->OnClickAddon = [&](QObject *) { ++menuClicks; };
  TobForm *dialog = NewForm("Dialog");
  dialog->IsPopup = true;
  dialog->resize(400, 200);
  auto *dialogButton = new TobButton(dialog);
  dialogButton->setGeometry(10, 10, 180, 60);
  TobForm *later = NewForm("Later");
  later->setGeometry(0, 0, 800, 480);
  auto *laterButton = new TobButton(later);
  laterButton->setGeometry(10, 300, 180, 60);
  int laterClicks = 0;
  laterButton->OnClickAddon = [&](QObject *) { ++laterClicks; };
  Tick();
  menu->show();
  Click(menuButton);
  ASSERT_EQ(menuClicks, 1);
  // Declared before the timer that counts into it, so the timer is destroyed first.
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
  ticker.start(0);
  dialogButton->OnClickAddon = [&](QObject *) { dialog->CloseModal(mrOk); };
  EXPECT_EQ(Modal(dialog,
                  [&] {
                    Click(menuButton);
                    EXPECT_EQ(menuClicks, 1) << "the covered form takes no click";
                    later->show();
                    Click(laterButton);
                    EXPECT_EQ(laterClicks, 1) << "a form shown later takes clicks";
                    // This form fills the whole area, so it has to go before the dialog's button
                    // can be clicked.
                    later->hide();
                    // The delay hands control back to the modal loop for a while, giving the
                    // ticker turns before the dialog closes.
                    QTimer::singleShot(20, host.get(), [&] { Click(dialogButton); });
                  }),
            mrOk);
  EXPECT_GT(ticks, 0) << "timers run on during the modal level";
  Click(menuButton);
  EXPECT_EQ(menuClicks, 2) << "the level has ended";
}

} // namespace
