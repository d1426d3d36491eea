// A settings dialog's world: the host window and hub of the shell tests, a logged-on user with an open
// show whose current screen runs on a recording family driver and the show screen's status line.
#pragma once
#include <QScopeGuard>

#include "controls/ComboBox.h"
#include "core/Show.h"
#include "core/User.h"
#include "model/ScreenList.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/ShellTestSupport.h"

namespace dialogtest {

struct CurrentScreenRig : shelltest::Screen {
  screentest::ScriptedFamilies families;
  screentest::StandInUi ui;
  TobShow *show = nullptr;

  // Shows the window and opens show "Gala" of the first user, its first screen current, of Family in Mode.
  void OpenShow(TVEKScreenType Family = astKaleon, TVEKScreenMode Mode = asmMixer) {
    ShowHost();
    Hub()->Users()->SetItemIndex(0);
    ASSERT_NE(Hub()->GetCurrentUser(), nullptr);
    ASSERT_TRUE(Hub()->GetCurrentUser()->Shows()->NewShow("Gala"));
    show = Hub()->GetCurrentShow();
    ASSERT_NE(show, nullptr);
    show->Screens()->SetItemIndex(0);
    Screen0()->SetScreenType(Family);
    Screen0()->SetScreenMode(Mode);
    ASSERT_NE(Driver(), nullptr);
    Driver()->AddDevice();
    Driver()->ClearLog();
  }
  TobScreen *Screen0() const { return show->Screens()->GetItem(0); }
  TScriptedFamilyDriver *Driver() const { return dynamic_cast<TScriptedFamilyDriver *>(Screen0()->GetIMultiDriver()); }
  // A form of the dialogs library made ready like the start-up does: the hub, then a tick.
  template <class F> F *Prepare(F *Form) {
    Form->SetCoreVars(Hub());
    Tick();
    return Form;
  }
  // The shown rows of a combo box.
  static std::vector<int> ShownRows(const TobComboBox2 *Combo) {
    std::vector<int> rows;
    for (int i = 0; i < Combo->GetCount(); ++i)
      if (Combo->List()->GetVisibleItem(i))
        rows.push_back(i);
    return rows;
  }
  // The rows a rule offers.
  static std::vector<int> Shown(const std::vector<bool> &Rows) {
    std::vector<int> shown;
    for (size_t i = 0; i < Rows.size(); ++i)
      if (Rows[i])
        shown.push_back(int(i));
    return shown;
  }
  // The open show's screens as its files give them back once screen 0 is saved.
  std::unique_ptr<TobScreenList> ReadBack() const {
    auto copy = std::make_unique<TobScreenList>(astRyn2, 6);
    EXPECT_TRUE(show->SaveScreen(0));
    EXPECT_TRUE(copy->LoadScreens(show->FullPath()));
    return copy;
  }
  // The dispatcher's slow ticks on Form, the clock moving with them, while Running and for at most
  // Limit ms; answers the ms that passed.
  uint64_t SlowTicksWhile(TobForm *Form, const std::function<bool()> &Running, uint64_t Limit) {
    uint64_t waited = 0;
    while (Running() && waited < Limit) {
      clock.Advance(75);
      waited += 75;
      Form->OnExternalTimerUpdate(nullptr, 75);
    }
    return waited;
  }
  static std::vector<int> Range(int From, int To) {
    std::vector<int> rows;
    for (int i = From; i <= To; ++i)
      rows.push_back(i);
    return rows;
  }
};

} // namespace dialogtest
