// Stand-ins the screen tests share: a manual clock with an event pump that advances it, the scripted
// family registered for every screen type, a show host, and a show root screen with its status line and
// the dialogs a screen refreshes.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>

#include "links/UiServices.h"
#include "model/Screen.h"
#include "model/ShowHost.h"
#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "tests/peers/ScriptedFamilyDriver.h"
#include "tests/support/ClockPump.h"

namespace screentest {

using testsupport::ClockPump;

// The open show as the model sees it: a log manager and routers described by the test; routes are
// recorded as "id:input>output", or handed to Route when the test sets it.
struct StandInHost : IShowHost {
  bool open = true;
  TLogCommander *log = nullptr;
  std::map<int32_t, TShowMatrixInfo> matrices;
  QStringList routes;
  std::function<bool(int32_t, TShowMatrixInfo &)> Info;
  std::function<void(int32_t, int32_t, int32_t)> Route;

  StandInHost() { SetShowHost(this); }
  ~StandInHost() override { SetShowHost(nullptr); }
  StandInHost(const StandInHost &) = delete;
  StandInHost &operator=(const StandInHost &) = delete;

  bool HasCurrentShow() const override { return open; }
  TLogCommander *LogCommander() const override { return log; }
  bool GetMatrixInfo(int32_t Id, TShowMatrixInfo &Out) const override {
    if (!open)
      return false;
    if (Info)
      return Info(Id, Out);
    auto found = matrices.find(Id);
    if (found == matrices.end())
      return false;
    Out = found->second;
    return true;
  }
  void SetMatrixInputToOutput(int32_t Id, int32_t Input, int32_t Output) override {
    routes << QStringLiteral("%1:%2>%3").arg(Id).arg(Input).arg(Output);
    if (Route)
      Route(Id, Input, Output);
  }
};

struct StandInStatus : IStatusLine {
  QStringList messages; // "level|text"
  void AddMessage(const QString &Text, TStatusDisplayType Level) override {
    messages << QStringLiteral("%1|%2").arg(int(Level)).arg(Text);
  }
};

struct StandInShowRoot : IShowRoot {
  StandInStatus status;
  bool busy = false;
  std::vector<bool> busyChanges;

  void OnKeyboardEvent(void *, const TKeyboardEvent &) override {}
  void OnDisplayEvent(void *) override {}
  void OnInternalTimerUpdate(void *, uint32_t) override {}
  void OnExternalTimerUpdate(void *, uint32_t) override {}
  void SetCoreVars(TobCoreVars *) override {}
  bool GetDisableProcessingTimer() const override { return busy; }
  void SetDisableProcessingTimer(bool Value) override {
    busy = Value;
    busyChanges.push_back(Value);
  }
  IStatusLine &Status() override { return status; }
  // Records the screen and returns at once; OnWaitForScreen lets a test note where in its calls it fell.
  void WaitForScreen(TobScreen *Screen) override {
    waited.push_back(Screen);
    if (OnWaitForScreen)
      OnWaitForScreen(Screen);
  }
  std::vector<TobScreen *> waited;
  std::function<void(TobScreen *)> OnWaitForScreen;
  void OnServerEvent(void *, int32_t, uint16_t, const TIndexList &) override {}
  void SelectPresetMemory(int32_t, bool, bool) override {}
  void MessageKeyboardEvent(int32_t, int32_t) override {}
  void MenuBtn2Click(void *) override {}
};

// A dialog that records its refreshes into a shared log under its name.
struct StandInDialog : IConnectionChangeDialog, IMultiDriverEventDialog {
  StandInDialog(QString Name, QStringList &Log) : name(std::move(Name)), log(Log) {}
  bool IsVisible() const override { return visible; }
  void OnConnectionChange() override { log << name + ".OnConnectionChange"; }
  void OnMultiDriverEvent() override { log << name + ".OnMultiDriverEvent"; }
  QString name;
  QStringList &log;
  bool visible = true;
};

// Registered user-interface services with every dialog a screen refreshes.
struct StandInUi {
  StandInShowRoot root;
  QStringList calls;
  StandInDialog screenProperties{"ScreenProperties", calls}, deviceList{"DeviceList", calls},
      output{"OutputSettings", calls}, recording{"RecordingSettings", calls}, input{"InputSettings", calls},
      image{"ImageSettings", calls}, liveImage{"LiveImageSettings", calls}, capture{"CaptureSettings", calls},
      control{"ControlSettings", calls};
  TUiServices services;

  StandInUi() {
    services.ShowRoot = &root;
    services.ScreenProperties = &screenProperties;
    services.DeviceList = &deviceList;
    services.OutputSettings = &output;
    services.RecordingSettings = &recording;
    services.InputSettings = &input;
    services.ImageSettings = &image;
    services.LiveImageSettings = &liveImage;
    services.CaptureSettings = &capture;
    services.ControlSettings = &control;
    SetUiServices(&services);
  }
  ~StandInUi() { SetUiServices(nullptr); }
  StandInUi(const StandInUi &) = delete;
  StandInUi &operator=(const StandInUi &) = delete;
};

// The scripted family under every screen type, for the life of the rig.
struct ScriptedFamilies {
  ScriptedFamilies() {
    for (int32_t t = 0; t < TMultiDriverFactory::ScreenTypeCount; ++t)
      all.push_back(std::make_unique<TScriptedFamilyRegistration>(t));
  }
  TScriptedFamilyRegistration &operator[](TVEKScreenType Type) { return *all[size_t(Type)]; }
  std::vector<std::unique_ptr<TScriptedFamilyRegistration>> all;
};

// Clock, pump, host, user interface and families, ready for a screen.
struct ScreenRig {
  platform::ManualClock clock;
  ClockPump pump{clock};
  platform::ScopedEventPump scoped{pump};
  ScriptedFamilies families;
  StandInHost host;
  StandInUi ui;

  // The screen's scripted driver (created on demand).
  static TScriptedFamilyDriver *Driver(TobScreen &Screen) {
    return dynamic_cast<TScriptedFamilyDriver *>(Screen.GetIMultiDriver());
  }
};

// A screen of a family with its switchers (placed at their index), counting its refresh requests.
struct FamilyRig {
  ScreenRig rig;
  TobScreen screen;
  TScriptedFamilyDriver *driver = nullptr;
  int refreshes = 0;

  explicit FamilyRig(TVEKScreenType Type = astRyn2, int Devices = 1, TVEKScreenMode Mode = asmMixer) {
    screen.SetScreenType(Type);
    screen.SetScreenMode(Mode);
    driver = ScreenRig::Driver(screen);
    for (int i = 0; i < Devices; ++i)
      driver->AddDevice();
    driver->ClearLog();
    screen.OnRefreshRequest = [this](TobScreen *) { ++refreshes; };
  }
  // Room for everything and every transition valid, unless a test says otherwise.
  void Roomy() {
    for (TScriptedLimit limit : {TScriptedLimit::Layers, TScriptedLimit::PIPs, TScriptedLimit::DisplayLayers,
                                 TScriptedLimit::DisplayPIPs})
      driver->SetLimit(limit, 8);
    driver->TransitionValid = [](int32_t, int32_t, int32_t, bool) { return true; };
  }
  TobPreset &Stage(TVEKPresetType Type = aptNext) { return *screen.GetPreset(Type); }
  TobPreset &Next() { return Stage(aptNext); }
  TobElement &Pip(TPoint Position, TPoint Size, int32_t Source = -1, int Display = 0, TVEKPresetType Type = aptNext) {
    TobElement &e = *Stage(Type).AddElement(aetPip, Display);
    e.position = Position;
    e.size = Size;
    e.sourceIndex = Source;
    return e;
  }
};

// A family rig with room for everything and every transition valid.
struct RoomyRig : FamilyRig {
  explicit RoomyRig(TVEKScreenType Type = astRyn2, int Devices = 1, TVEKScreenMode Mode = asmMixer)
      : FamilyRig(Type, Devices, Mode) {
    Roomy();
  }
};

// The calls that change something on a switcher: setters and the soft-edge applies.
inline QStringList Sent(const TRecordingMultiDriver &Driver) {
  QStringList sent;
  for (const QString &call : Driver.Log())
    if (call.startsWith("Set") || call.startsWith("Apply") || call.startsWith("Send"))
      sent << call;
  return sent;
}

// The calls that act on the switchers, the device mask among them: Sent with the FilterDevice calls.
inline QStringList Acting(const TRecordingMultiDriver &Driver) {
  QStringList acting;
  for (const QString &call : Driver.Log())
    if (call.startsWith("Set") || call.startsWith("Apply") || call.startsWith("Send") || call.startsWith("Filter"))
      acting << call;
  return acting;
}

// A golden list of calls from tests/fixtures/screen/, one a line.
inline QStringList Golden(const QString &Name) {
  QFile f(QStringLiteral(VEK36_FIXTURES "/screen/") + Name);
  if (!f.open(QIODevice::ReadOnly))
    return {QStringLiteral("missing fixture ") + Name};
  return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace screentest
