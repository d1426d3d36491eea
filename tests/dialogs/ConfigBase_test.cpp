// The settings dialogs' life cycle: what leaving with Enter or Exit does to the model and the sends,
// with or without a change and with either answer to the question.
#include <gtest/gtest.h>

#include "dialogs/ConfigBase.h"
#include "shell/MsgBox.h"
#include "tests/peers/RecordingMultiDriver.h"
#include "tests/support/ShellTestSupport.h"

namespace {

// The value a dialog edits, and what it sent to the switchers.
struct Model {
  // The expected 10 in the tables is this start value; edits move it to 11 or 12, so a restored
  // value can be told from a kept one.
  int value = 10;
  std::vector<QString> sends;
};

// One edited value: the form itself, or a frame of a dialog made of frames.
template <class Base> struct Editor : Base {
  Model &model;
  QString name;
  // Until SaveOldSettings runs, 0 differs from the model's 10 and CheckSettingsChange would report
  // a change. The unchanged Exit row expects no question, so it also shows that the snapshot was
  // taken before the key was pressed.
  int old = 0;
  template <class... A>
  Editor(Model &M, const QString &N, A &&...Args) : Base(std::forward<A>(Args)...), model(M), name(N) {}
  bool CheckSettingsChange() override { return model.value != old; }
  void Apply() override { model.sends.push_back(name + " apply " + QString::number(model.value)); }
  void Retrieve() override { model.sends.push_back(name + " retrieve"); }
  void SaveOldSettings() override { old = model.value; }
  // Writes the model back before logging and leaves the sending to Apply. In the expected lists
  // the restore entry therefore comes before an apply that already carries the old value, 10 and
  // not 11.
  void RestoreOldSettings() override {
    model.value = old;
    model.sends.push_back(name + " restore " + QString::number(old));
  }
};

using TestForm = Editor<TobFormConfig>;

// A dialog of two frames; the second frame never changes.
struct FramesForm : TobFormConfig {
  Model other;
  Editor<TobFrameConfig> *first;
  Editor<TobFrameConfig> *second;
  TConfigFrameList frames;
  // Both frames hold the same M, so one sends list records the order of calls across them. They
  // are added in the order first, second, and the expected list of the frames test depends on
  // that.
  FramesForm(Model &M, TScreenHost *Host)
      : TobFormConfig("Frames", Host), first(new Editor<TobFrameConfig>(M, "first", "First", this)),
        second(new Editor<TobFrameConfig>(M, "second", "Second", this)) {
    frames.Add(first);
    frames.Add(second);
  }
  bool CheckSettingsChange() override { return frames.CheckSettingsChange(); }
  void Apply() override { frames.Apply(); }
  void Retrieve() override { frames.Retrieve(); }
  void SaveOldSettings() override { frames.SaveOldSettings(); }
  void RestoreOldSettings() override { frames.RestoreOldSettings(); }
};

struct ConfigBaseTest : shelltest::Screen {
  Model model;
  void SetUp() override { ShowHost(); }
  void Prepare(TobForm *Form) {
    Form->resize(400, 200);
    Form->IsPopup = true;
    Form->SetCoreVars(Hub());
    Tick();
  }
  // Null when the active form is not a message box, for example when the dialog itself is on top;
  // the steps assert on it before reading the caption.
  TobMsgBox *Box() { return qobject_cast<TobMsgBox *>(host->ActiveForm()); }
};

struct LeaveCase {
  bool change;
  int key;       // Return (Enter) or Escape (Exit)
  int answer;    // the question's answer; 0 when no question must come
  int32_t result; // the dialog's result; 0: still open after the answer, then closed with Enter
  int value;
  std::vector<QString> sends;
};

TEST_F(ConfigBaseTest, LeavingTable) {
  // Fourth row: the value goes to 11, Exit asks, Yes writes 10 back and then applies 10, and the
  // result is mrCancel. Fifth row: No leaves 11 in place and sends nothing, and the later Enter
  // applies 11.
  const std::vector<LeaveCase> cases = {
      {false, Qt::Key_Escape, 0, mrCancel, 10, {"f retrieve", "f restore 10", "f apply 10"}},
      {false, Qt::Key_Return, 0, mrOk, 10, {"f retrieve", "f apply 10"}},
      {true, Qt::Key_Return, 0, mrOk, 11, {"f retrieve", "f apply 11"}},
      {true, Qt::Key_Escape, mrYes, mrCancel, 10, {"f retrieve", "f restore 10", "f apply 10"}},
      {true, Qt::Key_Escape, mrNo, 0, 11, {"f retrieve", "f apply 11"}},
  };
  for (const LeaveCase &c : cases) {
    SCOPED_TRACE(testing::Message() << "change " << c.change << " key " << c.key << " answer " << c.answer);
    // Reset in place, because the form keeps a reference to this member: each case starts again
    // from 10 with an empty list of sends.
    model = Model{};
    auto *form = new TestForm(model, "f", "Test", host.get());
    Prepare(form);
    // The edit is made inside a step, when the dialog is already open and has saved 10. Made
    // before RunModal, 11 would itself become the old value and Exit would not ask.
    std::vector<std::function<void()>> steps = {[&] {
      if (c.change)
        model.value = 11;
      Key(c.key);
    }};
    if (c.answer)
      steps.push_back([&] {
        ASSERT_NE(Box(), nullptr) << "the question";
        EXPECT_EQ(Box()->Lbl()->Caption(), "Changes will be canceled.\r\nAre you sure ?");
        Key(c.answer == mrYes ? Qt::Key_Return : Qt::Key_Escape);
      });
    if (!c.result)
      steps.push_back([&] {
        EXPECT_EQ(host->ActiveForm(), form) << "the dialog stays open";
        EXPECT_EQ(model.value, 11) << "with its change";
        Key(Qt::Key_Return);
      });
    const int32_t result = RunModal(form, steps);
    // A 0 in the table stands for a dialog that outlived the question; the third step then closes
    // it with Enter, hence mrOk.
    EXPECT_EQ(result, c.result ? c.result : mrOk);
    EXPECT_EQ(model.value, c.value);
    EXPECT_EQ(model.sends, c.sends);
    delete form;
  }
}

TEST_F(ConfigBaseTest, FramesTakeEachStepInOrder) {
  auto *form = new FramesForm(model, host.get());
  Prepare(form);
  EXPECT_EQ(RunModal(form, {[&] { model.value = 12; },
                            [&] { Key(Qt::Key_Escape); },
                            [&] {
                              ASSERT_NE(Box(), nullptr) << "a frame's change asks";
                              Key(Qt::Key_Return);
                            }}),
            mrCancel);
  EXPECT_EQ(model.value, 10);
  // Each operation finishes over both frames before the next one starts: both restores come before
  // the first apply, so no frame is applied while another still waits to be restored.
  const std::vector<QString> expected = {"first retrieve",  "second retrieve", "first restore 10",
                                         "second restore 10", "first apply 10", "second apply 10"};
  EXPECT_EQ(model.sends, expected);
  delete form;
}

// A frame editing one source's brightness, sent to the switchers as the image settings do.
struct BrightnessFrame : TobFrameConfig {
  TRecordingMultiDriver &driver;
  int source;
  int &value;
  int old = 0;
  BrightnessFrame(TRecordingMultiDriver &D, int Source, int &Value, QWidget *Parent)
      : TobFrameConfig(QStringLiteral("Frame%1").arg(Source), Parent), driver(D), source(Source), value(Value) {}
  bool CheckSettingsChange() override { return value != old; }
  void Apply() override { driver.SetDevicesSourceSettingsBrightness(false, source, value); }
  // Sends nothing, so the driver log stays empty until leaving the dialog restores or applies.
  void Retrieve() override {}
  void SaveOldSettings() override { old = value; }
  // Unlike the editor above, this restore sends by itself. A cancel therefore logs each source
  // twice: once from the restore, once from the apply that follows.
  void RestoreOldSettings() override {
    value = old;
    driver.SetDevicesSourceSettingsBrightness(false, source, value);
  }
};

struct TwoFrameForm : TobFormConfig {
  TConfigFrameList frames;
  TwoFrameForm(TRecordingMultiDriver &D, int &First, int &Second, TScreenHost *Host) : TobFormConfig("Two", Host) {
    frames.Add(new BrightnessFrame(D, 0, First, this));
    frames.Add(new BrightnessFrame(D, 1, Second, this));
  }
  bool CheckSettingsChange() override { return frames.CheckSettingsChange(); }
  void Apply() override { frames.Apply(); }
  void Retrieve() override { frames.Retrieve(); }
  void SaveOldSettings() override { frames.SaveOldSettings(); }
  void RestoreOldSettings() override { frames.RestoreOldSettings(); }
};

TEST_F(ConfigBaseTest, TwoFramesLeavingTableSendsToTheDriver) {
  const QString b0 = "SetDevicesSourceSettingsBrightness(False, 0, %1)";
  const QString b1 = "SetDevicesSourceSettingsBrightness(False, 1, %1)";
  struct Case {
    bool change; // the second frame's value moves from 50 to 60
    int key;
    int answer;
    int32_t result;
    int second;
    QStringList sends;
  };
  const Case cases[] = {
      {false, Qt::Key_Escape, 0, mrCancel, 50, {b0.arg(40), b1.arg(50), b0.arg(40), b1.arg(50)}},
      {false, Qt::Key_Return, 0, mrOk, 50, {b0.arg(40), b1.arg(50)}},
      {true, Qt::Key_Return, 0, mrOk, 60, {b0.arg(40), b1.arg(60)}},
      {true, Qt::Key_Escape, mrYes, mrCancel, 50, {b0.arg(40), b1.arg(50), b0.arg(40), b1.arg(50)}},
      {true, Qt::Key_Escape, mrNo, 0, 60, {b0.arg(40), b1.arg(60)}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "change " << c.change << " key " << c.key << " answer " << c.answer);
    // The frames keep references to the driver, first and second, so these must outlive the form,
    // which is deleted at the end of the pass.
    TRecordingMultiDriver driver;
    int first = 40, second = 50;
    auto *form = new TwoFrameForm(driver, first, second, host.get());
    Prepare(form);
    std::vector<std::function<void()>> steps = {[&] {
      if (c.change)
        second = 60;
      Key(c.key);
    }};
    if (c.answer)
      steps.push_back([&] {
        ASSERT_NE(Box(), nullptr) << "the question";
        Key(c.answer == mrYes ? Qt::Key_Return : Qt::Key_Escape);
      });
    if (!c.result)
      steps.push_back([&] {
        EXPECT_EQ(host->ActiveForm(), form);
        EXPECT_TRUE(driver.Log().isEmpty()) << "nothing sent while the dialog stays";
        Key(Qt::Key_Return);
      });
    const int32_t result = RunModal(form, steps);
    EXPECT_EQ(result, c.result ? c.result : mrOk);
    EXPECT_EQ(first, 40);
    EXPECT_EQ(second, c.second);
    // Restored values first (frame order), then every frame applies.
    EXPECT_EQ(driver.Log(), c.sends);
    delete form;
  }
}

TEST_F(ConfigBaseTest, WithoutAShowOnlyEnterAndExitAreLit) {
  TKeyboardDriverHard *keyboard = Hub()->Keyboard();
  // Lit beforehand, together with the section below, so that the dialog has something to turn off;
  // with a dark keyboard the checks would hold even if it never touched these lights.
  for (int key : {int(kkScreen1), int(kkPresetMemory1), int(kkSourceMain3)})
    keyboard->SetKeyLight(TKeyboardKey(key), TKeyLight{0xFFFF, 0xFFFF}, true);
  keyboard->SetSectionLight(ksScreen, 0xFFFF, true);
  auto *form = new TestForm(model, "f", "Test", host.get());
  Prepare(form);
  RunModal(form, {[&] {
    for (int key = 0; key < KeyboardKeyCount; ++key)
      EXPECT_EQ(keyboard->CheckKeyLightOn(key), key == kkSettingsOk || key == kkSettingsCancel) << key;
    for (int section = 0; section < 4; ++section)
      EXPECT_EQ(keyboard->SectionLight(section).Rythm, 0) << section;
    Key(Qt::Key_Return);
  }});
  delete form;
}

} // namespace
