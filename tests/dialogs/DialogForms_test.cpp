// The dialogs in the start-up's form table: each in its slot, and the services the screens call set to
// the forms themselves.
#include <gtest/gtest.h>

#include "dialogs/AudioSettings.h"
#include "dialogs/ControlSettings.h"
#include "dialogs/DialogForms.h"
#include "dialogs/InputSettings.h"
#include "shell/Main.h"
#include "shell/Startup.h"
#include "tests/support/ShellTestSupport.h"

namespace {

TEST(DialogForms, ControlInputAndAudioTakeTheirSlots) {
  RegisterDialogForms();
  shelltest::Folder folder;
  TFormRegistry forms;
  auto host = std::make_unique<TScreenHost>(forms);
  TUiServices services;
  const TProgramForms program = CreateProgramForms(*host, folder.ini, {}, &services);
  ASSERT_EQ(program.All.size(), size_t(ProgramFormCount));
  auto *inputs = qobject_cast<TInputSettings *>(program.All[18]);
  auto *controls = qobject_cast<TControlSettings *>(program.All[22]);
  ASSERT_NE(inputs, nullptr) << ProgramFormNames[18];
  ASSERT_NE(controls, nullptr) << ProgramFormNames[22];
  EXPECT_NE(qobject_cast<TAudioSettings *>(program.All[24]), nullptr) << ProgramFormNames[24];
  EXPECT_EQ(services.InputSettings, static_cast<IMultiDriverEventDialog *>(inputs));
  EXPECT_EQ(services.ControlSettings, static_cast<IMultiDriverEventDialog *>(controls));
  EXPECT_EQ(host->FindForm(QStringLiteral("AudioSettings")), program.All[24]);
  host.reset();
}

} // namespace
