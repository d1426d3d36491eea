/*
 * Checks the message box: its layout, which console key or button gives which answer, and how it
 * behaves as a modal question, as a waiting box and when it or its owner is deleted early.
 * ShowDialog blocks until there is a result, so answers are queued with zero-delay timers before
 * the call. ShowSplash returns at once and lasts until CloseSplash, the box's destruction or the
 * end of its owner. Form counts, modal depth and the active form show whether a box has left
 * anything behind.
 */
#include "shell/MsgBox.h"

#include <QRegularExpression>
#include <QTimer>

#include "shell/Frame.h"
#include "shell/ProgressBar.h"
#include "shell/Theme.h"
#include "tests/support/ShellTestSupport.h"

using namespace shelltest;

namespace {

struct MsgBoxTest : Screen {
  // The boxes take the theme's pictures and button look.
  TTheme theme{host.get()};
  // The form is given the hub by hand, as its constructor receives only the name and the host.
  TobForm *NewForm(const QString &Name) {
    auto *form = new TobForm(Name, host.get());
    form->SetCoreVars(Hub());
    return form;
  }
};

// The box's geometry for a label of width W (picture, spacing and text) and height H.
struct Expected {
  int Width, Height;
};

struct BoxCase {
  const char *Name;
  TobMsgCtrls Ctrls;
  QStringList Captions; // of the visible buttons, left to right
  bool Enter, Exit;
  int32_t EnterAnswer, ExitAnswer; // 0: the key is dark and does nothing
  bool Progress;
};

// Where Ok and Yes are both asked for they share one button: it reads "Ok" but answers mrYes.
// Cancel and No do the same with "Cancel" and mrNo.
const BoxCase kBoxCases[] = {
    {"none", {}, {}, false, false, 0, 0, false},
    {"Ok", {amcOk}, {"Ok"}, true, false, mrOk, 0, false},
    {"Ok+Cancel", {amcOk, amcCancel}, {"Ok", "Cancel"}, true, true, mrOk, mrCancel, false},
    {"Yes+No", {amcYes, amcNo}, {"Yes", "No"}, true, true, mrYes, mrNo, false},
    {"Ok over Yes, Cancel over No", {amcYes, amcNo, amcOk, amcCancel}, {"Ok", "Cancel"}, true, true, mrYes, mrNo, false},
    {"progress", {amcProgress}, {}, false, false, 0, 0, true},
};

const TobMsgType kTypes[] = {amtInformation, amtQuestion, amtWarning, amtError};
// In the order of kTypes. Blue is in the high byte: 16744448 is 0xFF8000, that is red 0, green
// 128, blue 255.
const uint32_t kBorders[] = {16744448, 16744448, 37582, 3487168};

TEST_F(MsgBoxTest, BoxTable) {
  ShowHost();
  const QString shortText = "Saved.";
  const QString longText = "A text that is wider than four hundred pixels on the console screen";
  for (const BoxCase &c : kBoxCases)
    for (int type = 0; type < 4; ++type)
      for (const QString &text : {shortText, longText}) {
        SCOPED_TRACE(std::string(c.Name) + " / type " + std::to_string(type) + " / " + text.toStdString());
        TobMsgBox box(host.get(), Hub());
        box.Configure(text, kTypes[type], c.Ctrls);
        EXPECT_EQ(box.BorderColor(), ColorFromBGR(kBorders[type]));
        // The picture's index is the position of the type in kTypes.
        EXPECT_EQ(box.Lbl()->ImageIndex(), type);
        EXPECT_EQ(box.Lbl()->Caption(), text);
        EXPECT_EQ(box.EnableEnter(), c.Enter);
        EXPECT_EQ(box.EnableExit(), c.Exit);
        // Configure also switches the key's light on the console, so light and answer have to
        // agree.
        EXPECT_EQ(Hub()->Keyboard()->CheckKeyLightOn(kkSettingsOk), c.Enter);
        QStringList captions;
        for (TobButton *b : {box.BtnYes(), box.BtnNo()})
          if (!b->isHidden())
            captions << b->Caption();
        EXPECT_EQ(captions, c.Captions);
        EXPECT_EQ(!box.progressBar()->isHidden(), c.Progress);

        const QRect label = box.Lbl()->geometry();
        EXPECT_EQ(label.top(), 30);
        EXPECT_GE(label.height(), 64);
        const int buttons = int(c.Captions.size());
        // Buttons are 180 wide and start 220 apart: one needs 180, two need 220 + 180 = 400. A
        // progress bar takes the width of the label instead.
        const int panel = buttons ? (buttons - 1) * 220 + 180 : (c.Progress ? label.width() : 0);
        EXPECT_EQ(box.PnlCtrls()->width(), panel);
        // QRect::bottom() is the last row inside the rectangle, so + 1 gives the first row below
        // it; the panel follows after a gap of 30.
        EXPECT_EQ(box.PnlCtrls()->y(), label.bottom() + 1 + 30);
        // The wider of label and panel sets the box's width, with a margin of 40 on both sides;
        // the narrower one is centred.
        const bool wide = label.width() >= panel;
        EXPECT_EQ(box.width(), (wide ? label.width() : panel) + 80);
        // The 120 are the gap of 30, the buttons' height of 60 and another 30 below.
        EXPECT_EQ(box.height(), label.bottom() + 1 + 120);
        if (wide) {
          EXPECT_EQ(label.left(), 40);
          EXPECT_EQ(box.PnlCtrls()->x(), box.width() / 2 - panel / 2);
        } else {
          EXPECT_EQ(box.PnlCtrls()->x(), 40);
          EXPECT_EQ(label.left(), box.width() / 2 - label.width() / 2);
        }
        if (text == longText) {
          EXPECT_GT(label.width(), 400);
        }
        if (text == shortText && buttons == 2) {
          // Two buttons are wider than the short text: 400 + 80 = 480.
          EXPECT_EQ(box.width(), 480);
        }
        // Centred on (400, 240): a box 480 wide starts at x = 160.
        EXPECT_EQ(box.pos(), QPoint(400 - box.width() / 2, 240 - box.height() / 2));
        for (int n = 0; n < buttons; ++n)
          EXPECT_EQ((n == 0 ? box.BtnYes() : box.BtnNo())->geometry(), QRect(n * 220, 0, 180, 60));

        // These boxes have no button or key to answer with, so the loops below do not apply to
        // them.
        if (c.Ctrls == TobMsgCtrls{} || c.Progress)
          continue;
        // The answers of both console keys, and of both buttons.
        for (int key : {kkSettingsOk, kkSettingsCancel}) {
          const int32_t want = key == kkSettingsOk ? c.EnterAnswer : c.ExitAnswer;
          TobMsgBox modal(host.get(), Hub());
          QTimer::singleShot(0, host.get(), [&] {
            Console(key);
            // A dark key leaves the result at mrNone. The box is then closed with 99, which both
            // ends the wait and marks that the key gave no answer.
            if (modal.ModalResult() == mrNone)
              modal.CloseModal(99);
          });
          EXPECT_EQ(modal.ShowDialog(text, kTypes[type], c.Ctrls), want ? want : 99);
        }
        for (int n = 0; n < buttons; ++n) {
          TobMsgBox modal(host.get(), Hub());
          QTimer::singleShot(0, host.get(), [&] {
            if (n == 0 && text == shortText)
              Screenshot(QString("box-%1-type%2")
                             .arg(QString(c.Name).replace(QRegularExpression("[^A-Za-z]+"), "-"))
                             .arg(type));
            Click(n == 0 ? modal.BtnYes() : modal.BtnNo());
          });
          // With all four controls the left button starts as mrOk and ends as mrYes, the right one
          // as mrCancel and then mrNo. With Ok and Cancel alone the values stay as they are.
          int32_t want = n == 0 ? (c.Ctrls.Contains(amcOk) ? mrOk : mrYes)
                                : (c.Ctrls.Contains(amcCancel) ? mrCancel : mrNo);
          // The close turns OK into Yes and Cancel into No when those are asked too.
          if (want == mrOk && c.Ctrls.Contains(amcYes))
            want = mrYes;
          if (want == mrCancel && c.Ctrls.Contains(amcNo))
            want = mrNo;
          EXPECT_EQ(modal.ShowDialog(text, kTypes[type], c.Ctrls), want);
        }
      }
}

TEST_F(MsgBoxTest, AQuestionOnAFormTakesEnterAndExitAndTheClicks) {
  ShowHost();
  TobForm *form = NewForm("Form");
  auto *formButton = new TobButton(form);
  formButton->setGeometry(10, 400, 180, 60);
  int formClicks = 0;
  formButton->OnClickAddon = [&](QObject *) { ++formClicks; };
  Tick();
  form->show();
  {
    TobMsgBox box(host.get(), Hub());
    EXPECT_EQ(forms.Count(), 2) << "registered while it exists";
    QTimer::singleShot(0, host.get(), [&] {
      Screenshot("box-question-on-form");
      Click(formButton);
      // The form's button lies behind the modal box, so the click does not arrive.
      EXPECT_EQ(formClicks, 0);
      Console(kkSettingsOk);
    });
    EXPECT_EQ(box.ShowDialog("Delete the show?", amtQuestion, {amcYes, amcNo}), mrYes);
  }
  EXPECT_EQ(forms.Count(), 1);
  TobMsgBox box(host.get(), Hub());
  // Escape acts as the Exit key; its Cancel becomes No because the question offers No.
  QTimer::singleShot(0, host.get(), [&] { Key(Qt::Key_Escape); });
  EXPECT_EQ(box.ShowDialog("Delete the show?", amtQuestion, {amcYes, amcNo}), mrNo);
  // The second box still exists but has closed, so the form receives clicks again.
  Click(formButton);
  EXPECT_EQ(formClicks, 1);
  EXPECT_EQ(host->ActiveForm(), form);
}

TEST_F(MsgBoxTest, AnErrorWithOkIgnoresExit) {
  TobMsgBox box(host.get(), Hub());
  QTimer::singleShot(0, host.get(), [&] {
    Console(kkSettingsCancel);
    // Checked inside the modal loop, between the two keys: the box has to survive the first to be
    // answered by the second.
    EXPECT_EQ(box.ModalResult(), mrNone) << "Exit is dark";
    Console(kkSettingsOk);
  });
  EXPECT_EQ(box.ShowDialog("Fatal Error: No keyboard communication", amtError, {amcOk}), mrOk);
  EXPECT_FALSE(box.BtnNo()->isVisible());
}

TEST_F(MsgBoxTest, AWaitingBoxDisablesTheFormInFrontAndGivesItBack) {
  ShowHost();
  TobForm *form = NewForm("Form");
  // The tick enables the form. Further down, the form is hidden and shown without one and stays
  // disabled.
  Tick();
  form->show();
  {
    TobMsgBox box(host.get(), Hub());
    box.ShowSplash("One moment please...", amtInformation, {amcProgress});
    EXPECT_FALSE(form->isEnabled());
    EXPECT_EQ(host->ActiveForm(), &box);
    box.ProgressBar().SetMax(4);
    box.ProgressBar().SetPosition(2);
    Screenshot("box-waiting");
    // Position 2 of a maximum of 4.
    EXPECT_EQ(box.progressBar()->Percent(), 50);
    box.CloseSplash();
    EXPECT_TRUE(box.isHidden());
  }
  EXPECT_TRUE(form->isEnabled());
  EXPECT_EQ(host->ActiveForm(), form);

  form->hide();
  form->show();
  ASSERT_FALSE(form->isEnabled()) << "shown again before the tick";
  TobMsgBox box(host.get(), Hub());
  box.ShowSplash("One moment please...", amtInformation, {});
  box.CloseSplash();
  // CloseSplash restores the state that ShowSplash found instead of simply enabling the form.
  EXPECT_FALSE(form->isEnabled()) << "a disabled form stays disabled";
}

TEST_F(MsgBoxTest, TheBoxIgnoresActivationAndTimers) {
  TobMsgBox plain(host.get());
  EXPECT_TRUE(plain.IsPopup);
  EXPECT_FALSE(plain.isEnabled());
  Tick();
  EXPECT_FALSE(plain.isEnabled()) << "its timer entry does nothing";
  // Given the hub, the box is enabled from the start and does not wait for a tick.
  TobMsgBox box(host.get(), Hub());
  EXPECT_TRUE(box.isEnabled());
  box.Configure("Saved.", amtInformation, {amcOk});
  const QPoint at = box.pos();
  // Activation does not lay the box out or move it again; its place comes from Configure.
  box.FormActivate(nullptr);
  EXPECT_EQ(box.pos(), at);
}

// "Controller && Devices ..." is measured and drawn as the text with one "&": the same box, pixel for
// pixel, as the text written that way.
TEST_F(MsgBoxTest, ADoubledAmpersandShowsAsOne) {
  ShowHost();
  TobMsgBox doubled(host.get(), Hub()), single(host.get(), Hub());
  doubled.Configure("Controller && Devices are not fully compatible.", amtWarning, {amcOk});
  single.Configure("Controller & Devices are not fully compatible.", amtWarning, {amcOk});
  // Measured as written, the doubled text would be one character longer, and the sizes would
  // differ.
  EXPECT_EQ(doubled.size(), single.size());
  EXPECT_EQ(doubled.Lbl()->geometry(), single.Lbl()->geometry());
  doubled.show();
  single.show();
  EXPECT_EQ(doubled.Lbl()->grab().toImage(), single.Lbl()->grab().toImage());
}

TEST_F(MsgBoxTest, ABoxGoesOnTheScreenOfItsOwner) {
  TobForm *form = NewForm("Form");
  auto *frame = new TobFrame("Page", form->Background());
  TFormRegistry otherForms;
  TScreenHost newer(otherForms);
  // The host created last is the program's screen. Unless that holds, the loop below could not
  // tell the owner's screen from the default one.
  ASSERT_EQ(TScreenHost::Instance(), &newer);
  for (QObject *owner : {static_cast<QObject *>(host.get()), static_cast<QObject *>(form),
                         static_cast<QObject *>(frame)}) {
    SCOPED_TRACE(owner->objectName().toStdString());
    TobMsgBox box(owner, Hub());
    EXPECT_EQ(box.Host(), host.get());
    EXPECT_EQ(box.parentWidget(), host.get());
    EXPECT_EQ(box.Owner(), owner);
    // The form and the box; the second registry stays empty.
    EXPECT_EQ(forms.Count(), 2);
    EXPECT_EQ(otherForms.Count(), 0);
  }
  TobMsgBox box(nullptr, Hub());
  EXPECT_EQ(box.Host(), &newer) << "without an owner: the program's screen";
  EXPECT_EQ(otherForms.Count(), 1);
}

TEST_F(MsgBoxTest, FreeingABoxWhileItIsUpIsSafe) {
  ShowHost();
  TobForm *form = NewForm("Form");
  Tick();
  form->show();

  // A modal box freed by its holder answers Cancel, even in a Yes/No question, and leaves its level.
  std::unique_ptr<IMessageBox> holder = std::make_unique<TobMsgBox>(form, Hub());
  // The dialog is started through the QPointer, which turns null when the box is deleted and so
  // shows that it is gone.
  QPointer<TobMsgBox> box = static_cast<TobMsgBox *>(holder.get());
  QTimer::singleShot(0, host.get(), [&] {
    EXPECT_EQ(host->ModalForm(), box.data());
    // Deletes the box while its ShowDialog is still running; the call must return without using
    // the object again.
    holder.reset();
  });
  EXPECT_EQ(box->ShowDialog("Delete the show?", amtQuestion, {amcYes, amcNo}), mrCancel);
  EXPECT_TRUE(box.isNull());
  EXPECT_EQ(host->ModalDepth(), 0);
  EXPECT_EQ(forms.Count(), 1);
  EXPECT_EQ(host->ActiveForm(), form);

  // One without buttons is closed from code.
  {
    TobMsgBox plain(form, Hub());
    // With no button and both keys dark, only code can end this box.
    QTimer::singleShot(0, host.get(), [&] { plain.CloseModal(mrCancel); });
    EXPECT_EQ(plain.ShowDialog("Connecting...", amtInformation, {}), mrCancel);
  }

  // A waiting box freed without CloseSplash gives the form back.
  auto *waiting = new TobMsgBox(form, Hub());
  waiting->ShowSplash("One moment please...", amtInformation, {amcProgress});
  EXPECT_FALSE(form->isEnabled());
  delete waiting;
  EXPECT_TRUE(form->isEnabled());
  EXPECT_EQ(host->ActiveForm(), form);
}

TEST_F(MsgBoxTest, TheOwnersEndClosesItsBox) {
  ShowHost();
  TobForm *form = NewForm("Form");
  Tick();
  form->show();
  auto *owner = new TobForm("Owner", host.get());
  {
    TobMsgBox box(owner, Hub());
    // The box is a child widget of the host, not of its owner. Deleting the owner therefore ends
    // the modal level but does not delete the box, which is a local here.
    QTimer::singleShot(0, host.get(), [&] { delete owner; });
    EXPECT_EQ(box.ShowDialog("Delete the show?", amtQuestion, {amcYes, amcNo}), mrCancel)
        << "Cancel as it is, not turned into No";
    EXPECT_TRUE(box.isHidden());
    EXPECT_EQ(box.Owner(), nullptr);
    EXPECT_EQ(host->ModalDepth(), 0);
  }
  auto *frame = new TobFrame("Page", form->Background());
  TobMsgBox waiting(frame, Hub());
  waiting.ShowSplash("One moment please...", amtInformation, {});
  EXPECT_FALSE(form->isEnabled());
  // The same for a waiting box owned by a frame: its end hides the box and enables the form,
  // without CloseSplash being called.
  delete frame;
  EXPECT_TRUE(waiting.isHidden());
  EXPECT_TRUE(form->isEnabled());
  EXPECT_EQ(host->ActiveForm(), form);
}

} // namespace
