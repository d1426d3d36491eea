// What the show screen gives the preset edition and memory operations, as the tests set it: the modes,
// the memory page, a busy flag, and one sequence of the refreshes and status messages they ask for.
#pragma once
#include <QStringList>

#include "links/UiServices.h"
#include "shell/PresetEdition.h"
#include "tests/support/ScreenTestSupport.h"

struct PresetContextStandIn : IPresetEditionContext {
  TobShow *show = nullptr;
  TobServer *server = nullptr;
  TPresetMemoryFilter *filter = nullptr;
  TPresetEditionMode editionMode = pemNext;
  TPresetMemoryEditionMode memoryMode = pmemSave;
  TPresetMemoryLoadingMode loadingMode = pmlmFull;
  TJoystickEditionMode joystickMode = jemNone;
  int32_t page = 0;
  screentest::StandInShowRoot busy; // the form whose busy flag the operations hold
  int confirmCleared = 0;
  QStringList events; // "refresh", "status <level>|<text>"
  struct Status : IStatusLine {
    QStringList &events;
    explicit Status(QStringList &Events) : events(Events) {}
    void AddMessage(const QString &Text, TStatusDisplayType Level) override {
      events << QStringLiteral("status %1|%2").arg(int(Level)).arg(Text);
    }
  } status{events};

  TobShow *Show() const override { return show; }
  TobServer *Server() const override { return server; }
  TPresetEditionMode PresetEditionMode() const override { return editionMode; }
  TPresetMemoryEditionMode PresetMemoryEditionMode() const override { return memoryMode; }
  TPresetMemoryLoadingMode PresetMemoryLoadingMode() const override { return loadingMode; }
  TJoystickEditionMode JoystickEditionMode() const override { return joystickMode; }
  int32_t PresetMemoryPageIndex() const override { return page; }
  IStatusLine &Status() override { return status; }
  void UpdateDisplay() override { events << "refresh"; }
  void ClearKeyConfirmRequest() override { ++confirmCleared; }
  IForm *BusyForm() override { return &busy; }
  TPresetMemoryFilter *MemoryFilter() override { return filter; }
};
