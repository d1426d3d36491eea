// What the preset edition pages need from the show root screen that holds them. The show root
// implements it; the pages know nothing else of it, so they build and test without it.
#pragma once
#include <cstdint>

#include "model/VEKTypes.h"

class IForm;
class IStatusLine;
class TobCoreVars;
class TobScreen;

class IProgPageHost {
public:
  virtual ~IProgPageHost() = default;

  // The hub: its keyboard carries the coder-key lights; null before start-up.
  virtual TobCoreVars *Hub() const = 0;
  // The current screen of the hub's current show; null without a hub, a show or a current screen.
  virtual TobScreen *CurrentScreen() const = 0;
  // The show root form, held busy (TBusyGuard) while a page shows a dialog modally.
  virtual IForm *BusyForm() = 0;
  // A take runs: the pages open no dialog then, as a modal level would halt the take engine.
  virtual bool Taking() const = 0;
  // The show root's status line, where failed saves are reported.
  virtual IStatusLine &Status() = 0;
  // Selects element Index of Type in the edited preset (a touch on the preset viewer).
  virtual void SelectElement(TVEKElementType Type, int32_t Index) = 0;
  // Redraws the whole show root screen, the shown page included.
  virtual void UpdateDisplay() = 0;
};

// What the live image settings dialog does once shown: nothing more; start auto centering at once and
// close with OK when the switchers end it; open on the keying page.
enum TLiveImageSettingsRequest { lisrNone, lisrAutoCentering, lisrKeying };

// What the show root tells the live image settings dialog before showing it; the dialog implements it.
// A dialog that does not is shown as it is.
class ILiveImageSettingsTarget {
public:
  virtual ~ILiveImageSettingsTarget() = default;
  // lisrAutoCentering: the dialog centres the source at once and closes itself with OK at the end;
  // lisrKeying: it opens on its keying page. Back to lisrNone when the dialog hides.
  virtual void SetRequest(TLiveImageSettingsRequest Request) = 0;
  // The live source the dialog edits (index in the screen's live sources).
  virtual void SetCurrentSourceIndex(int32_t Index) = 0;
  // Whether the dialog may change the source's keying.
  virtual void SetEnableKeyingChange(bool Value) = 0;
};
