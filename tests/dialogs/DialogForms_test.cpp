// The dialogs in the start-up's form table: each in its slot, and the services the screens call set to
// the forms themselves.
#include <gtest/gtest.h>

#include "dialogs/AudioSettings.h"
#include "dialogs/CaptureSettings.h"
#include "dialogs/ControlSettings.h"
#include "dialogs/DeviceList.h"
#include "dialogs/DeviceProperties.h"
#include "dialogs/DialogForms.h"
#include "dialogs/EditLAN.h"
#include "dialogs/EditSource.h"
#include "dialogs/ImageSettings.h"
#include "dialogs/InputSettings.h"
#include "dialogs/MatrixList.h"
#include "dialogs/MatrixProperties.h"
#include "dialogs/OutputSettings.h"
#include "dialogs/ScreenProperties.h"
#include "dialogs/SoftedgeSettings.h"
#include "dialogs/SystemConfig.h"
#include "shell/Main.h"
#include "shell/Startup.h"
#include "tests/support/ShellTestSupport.h"

namespace {

// The program's forms made as the start-up makes them, with the dialogs registered.
struct DialogForms : ::testing::Test {
  shelltest::Folder folder;
  TFormRegistry forms;
  std::unique_ptr<TScreenHost> host;
  TUiServices services;
  TProgramForms program;
  void SetUp() override {
    // The dialogs are registered before CreateProgramForms runs, because the tests look for them
    // in the slots it returns.
    RegisterDialogForms();
    host = std::make_unique<TScreenHost>(forms);
    program = CreateProgramForms(*host, folder.ini, {}, &services);
    // The tests index All by fixed numbers up to 26. A failed assertion here skips the test body,
    // so a short table is reported and not read past its end.
    ASSERT_EQ(program.All.size(), size_t(ProgramFormCount));
  }
  // Without this the members would be destroyed in reverse order, program and services before
  // host. Resetting host first lets the forms go while both still exist.
  void TearDown() override { host.reset(); }
};

TEST_F(DialogForms, ControlInputAndAudioTakeTheirSlots) {
  auto *inputs = qobject_cast<TInputSettings *>(program.All[18]);
  auto *controls = qobject_cast<TControlSettings *>(program.All[22]);
  ASSERT_NE(inputs, nullptr) << ProgramFormNames[18];
  ASSERT_NE(controls, nullptr) << ProgramFormNames[22];
  EXPECT_NE(qobject_cast<TAudioSettings *>(program.All[24]), nullptr) << ProgramFormNames[24];
  // The cast turns the form pointer into the interface pointer that the service holds, so both
  // sides of the comparison have the same type.
  EXPECT_EQ(services.InputSettings, static_cast<IMultiDriverEventDialog *>(inputs));
  EXPECT_EQ(services.ControlSettings, static_cast<IMultiDriverEventDialog *>(controls));
  EXPECT_EQ(host->FindForm(QStringLiteral("AudioSettings")), program.All[24]);
}

// Every dialog slot of the start-up table, by its number there, and the service the screens reach it
// through (the same object, whatever interface the service names).
template <typename T> bool Is(QObject *Form) { return dynamic_cast<T *>(Form) != nullptr; }
// A dynamic_cast to void pointer yields the address of the complete object. Two interfaces of one
// form can have different addresses, but after this cast they compare equal. A null service stays
// null.
template <typename I> const void *Object(I *Service) { return Service ? dynamic_cast<const void *>(Service) : nullptr; }

TEST_F(DialogForms, EveryDialogTakesItsSlotAndItsService) {
  const TUiServices &s = services;
  const struct {
    size_t Number;
    const char *Name;
    bool (*OfItsClass)(QObject *);
    bool Serviced; // else reached by name only
    // For a form without a service this stays null and is not compared.
    const void *Service;
  } rows[] = {
      {3, "SystemConfig", Is<TSystemConfig>, false, nullptr},
      {10, "ScreenProperties", Is<TScreenProperties>, true, Object(s.ScreenProperties)},
      {11, "MatrixList", Is<TMatrixList>, true, Object(s.MatrixList)},
      {12, "MatrixProperties", Is<TMatrixProperties>, false, nullptr},
      {13, "DeviceList", Is<TDeviceList>, true, Object(s.DeviceList)},
      {14, "DeviceProperties", Is<TDeviceProperties>, false, nullptr},
      {15, "EditLAN", Is<TEditLAN>, false, nullptr},
      {16, "OutputSettings", Is<TOutputSettings>, true, Object(s.OutputSettings)},
      {17, "RecordingSettings", Is<TRecordingSettings>, true, Object(s.RecordingSettings)},
      {18, "InputSettings", Is<TInputSettings>, true, Object(s.InputSettings)},
      {19, "EditSource", Is<TEditSource>, false, nullptr},
      {20, "SoftedgeSettings", Is<TSoftedgeSettings>, false, nullptr},
      {21, "ImageSettings", Is<TImageSettings>, true, Object(s.ImageSettings)},
      {22, "ControlSettings", Is<TControlSettings>, true, Object(s.ControlSettings)},
      {23, "LiveImageSettings", Is<TLiveImageSettings>, true, Object(s.LiveImageSettings)},
      {24, "AudioSettings", Is<TAudioSettings>, false, nullptr},
      {26, "CaptureSettings", Is<TCaptureSettings>, true, Object(s.CaptureSettings)},
  };
  for (const auto &slot : rows) {
    SCOPED_TRACE(slot.Name);
    // If the slot held null, the class check below would fail without a crash, since dynamic_cast
    // passes null through.
    QObject *form = program.All[slot.Number];
    EXPECT_STREQ(ProgramFormNames[slot.Number], slot.Name);
    EXPECT_TRUE(slot.OfItsClass(form));
    // The name has to lead to the same object as the number, because forms without a service are
    // found by name.
    EXPECT_EQ(host->FindDialog(QString::fromLatin1(slot.Name)), form);
    if (slot.Serviced) {
      // The form is reduced to its complete object as well, the same way as the service in the
      // table. A service left unset is null and fails against an existing form.
      EXPECT_EQ(slot.Service, dynamic_cast<const void *>(form));
    }
  }
}

} // namespace
