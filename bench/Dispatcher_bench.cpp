// One 25 ms tick of the dispatcher: idle-dump and screen-saver checks, the keyboard link's periodic work
// and every form's tick, with a show root form that steps the screen list of six screens on scripted
// switcher families.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "core/CoreVars.h"
#include "core/Dispatch.h"
#include "links/UiServices.h"
#include "model/ScreenList.h"
#include "tests/support/ScreenTestSupport.h"

namespace {

// The show root form's 25 ms work: the open show's screens take their step.
struct ShowRootForm : screentest::StandInShowRoot {
  TobScreenList *screens = nullptr;
  void OnInternalTimerUpdate(void *, uint32_t) override { screens->OnTimerUpdate(); }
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
  TobScreenList screens(astRyn2, 6);
  ShowRootForm root;
  root.screens = &screens;
  TUiServices services;
  services.ShowRoot = &root;
  SetUiServices(&services);
  for (int i = 0; i < screens.Count(); ++i) {
    TobScreen *screen = screens.GetItem(i);
    screen->GetIMultiDriver();
    families[astRyn2].Last()->SetDevices({{"S", QStringLiteral("127.0.0.%1").arg(i + 2), 0}});
    screen->SetInitialized(true);
  }
  forms.Add(&root);

  for (auto _ : State) {
    dispatch.InternalTimer().Fire();
    benchmark::DoNotOptimize(screens.CheckTakeRunning());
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
