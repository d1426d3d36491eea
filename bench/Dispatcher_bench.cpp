// One 25 ms tick of the dispatcher: idle-dump and screen-saver checks, the keyboard link's periodic work
// and every form's tick, with a show root form that steps six screens on scripted switcher families and
// the demonstration robot over them.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "core/Bot.h"
#include "core/CoreVars.h"
#include "core/Dispatch.h"
#include "links/UiServices.h"
#include "tests/support/ScreenTestSupport.h"

namespace {

// The show root form's 25 ms work over the open show's screens.
struct ShowRootForm : screentest::StandInShowRoot {
  std::vector<TobScreen *> screens;
  TobBot *bot = nullptr;
  int initialised = 0;
  void OnInternalTimerUpdate(void *, uint32_t) override {
    initialised = 0;
    for (TobScreen *screen : screens)
      if (screen->GetNbDevices() > 0 && screen->Initialized() && !screen->CheckTakeRunning())
        ++initialised;
    bot->OnTimerUpdate();
  }
};

void BM_InternalTick(benchmark::State &State) {
  QTemporaryDir dir;
  QFile ini(dir.filePath("Vek36.ini"));
  ini.open(QIODevice::WriteOnly);
  ini.write("[RUN]\nOn_Board=False\n[PATH]\nData=" + dir.filePath("data/").toUtf8() + "\n[COM]\nPort=" +
            dir.filePath("none").toUtf8() + "\n");
  ini.close();

  screentest::ScriptedFamilies families;
  TFormRegistry forms;
  TobDispatch dispatch(ini.fileName(), forms);
  std::vector<std::unique_ptr<TobScreen>> owned;
  ShowRootForm root;
  TUiServices services;
  services.ShowRoot = &root;
  SetUiServices(&services);
  for (int i = 0; i < 6; ++i) {
    owned.push_back(std::make_unique<TobScreen>());
    root.screens.push_back(owned.back().get());
    owned.back()->GetIMultiDriver();
    families[astRyn2].Last()->SetDevices({{"S", QStringLiteral("127.0.0.%1").arg(i + 2), 0}});
    owned.back()->SetInitialized(true);
    owned.back()->presetsMemory()->GetItem(i)->SetUserFilled(true);
  }
  TobBot *bot = dispatch.CoreVars()->Bot();
  bot->Screens = [&] { return root.screens; };
  bot->SetActivated(true);
  root.bot = bot;
  forms.Add(&root);

  for (auto _ : State) {
    dispatch.InternalTimer().Fire();
    benchmark::DoNotOptimize(root.initialised);
  }
  forms.Remove(&root);
  SetUiServices(nullptr);
}
BENCHMARK(BM_InternalTick)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
