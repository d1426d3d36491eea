// The update page with the real updater: a signed update on the USB key's folder is listed, started by
// the system's runner, installs into a scratch root and restarts the console (the restart tool's line).
#include "dialogs/SystemUpdate.h"

#include "controls/ListBox.h"
#include "core/User.h"
#include "dialogs/SystemConfig.h"
#include "tests/support/ShellTestSupport.h"
#include "tests/updater/UpdaterRig.h"

namespace {

using namespace updatertest;

// Sets an environment variable for its lifetime: what the started updater inherits.
struct ScopedEnv {
  QByteArray name;
  QByteArray old;
  bool had;
  ScopedEnv(const char *Name, const QString &Value) : name(Name), old(qgetenv(Name)), had(qEnvironmentVariableIsSet(Name)) {
    qputenv(Name, Value.toLocal8Bit());
  }
  ~ScopedEnv() { had ? qputenv(name.constData(), old) : qunsetenv(name.constData()); }
};

struct UpdatePageSetupTest : shelltest::Screen {};

TEST_F(UpdatePageSetupTest, AListedUpdateRunsTheUpdaterWhichInstallsAndRestarts) {
  TConsole console;
  const TSigningKey key = MakeKey(console.dir.path(), "update.key");
  TResources resources;
  resources.Vku = GoodVku();
  const QString usb = Hub()->UsbPath();
  ASSERT_TRUE(QDir().mkpath(usb + "VEK36"));
  ASSERT_FALSE(Pack(console.dir.path(), usb + "VEK36/Update.exe", resources, key).isEmpty());
  auto *config = new TSystemConfig(host.get());
  config->SetCoreVars(Hub());
  Hub()->Users()->SetItemIndex(0);
  TSystemUpdate *page = config->SystemUpdate();
  page->SetUpdatePublicKey(key.PublicHex);
  int closing = 0;
  page->OnTimeToClose = [&](uint64_t) { ++closing; };
  Tick();
  ShowHost();
  const ScopedEnv env[] = {{"VEK36_SETUP_KEY", key.PublicHex},  {"VEK36_SETUP_ROOT", console.Root},
                           {"VEK36_SETUP_TOOLS", console.Tools}, {"VEK36_SETUP_UNATTENDED", "1"},
                           {"VEK36_TOOL_LOG", console.ToolLog},  {"XDG_RUNTIME_DIR", console.Runtime}};
  const std::vector<std::function<void()>> steps = {
      [&] {
        QTabBar *bar = config->PageControl()->tabBar();
        QTest::mouseClick(Handle(), Qt::LeftButton, {},
                          bar->mapTo(host.get(), bar->tabRect(TSystemConfig::pgUpdate).center()));
      },
      [&] {
        ASSERT_EQ(page->LstUpdate()->Count(), 1);
        EXPECT_EQ(page->LstUpdate()->GetItem(0), "Update");
        Click(page->LstUpdate()->GetItemComponent(0));
      },
      [&] { Click(page->BtnUpdateFromUSB()); },
      [&] { Key(Qt::Key_Escape); }};
  EXPECT_EQ(RunModal(config, steps), mrCancel);
  EXPECT_EQ(closing, 1);
  // The updater is a process of its own: wait for it, not for a timer.
  EXPECT_TRUE(QTest::qWaitFor([&] { return console.Log().contains(R"(xpepm "-restart")"); }, 30000))
      << console.Log().join('\n').toStdString();
  EXPECT_EQ(console.Log().size(), 5);
  EXPECT_EQ(ReadAll(console.Root + "/VEK36/Vek36"), resources.Vek36);
  for (const QString &name : QDir(QDir::tempPath()).entryList({"vek36-update-*"}, QDir::Dirs))
    if (QFileInfo::exists(QDir(QDir::tempPath()).filePath(name + "/Update.exe")))
      QDir(QDir(QDir::tempPath()).filePath(name)).removeRecursively();
}

} // namespace
