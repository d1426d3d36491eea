// The start of the console program: one copy at a time, the widget application, the 27 forms in their
// fixed order on the one screen, the splash while the main window starts the console services, then the
// message loop. Tests reach the steps through the hooks.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include <QString>

class QWidget;
class TMain;
class TScreenHost;
class TShowRoot;
class TSplashScreen;
class TTheme;
struct TUiServices;

// The forms' names in creation order, which is also the order the dispatcher and the theme walk.
inline constexpr int ProgramFormCount = 27;
extern const std::array<const char *, ProgramFormCount> ProgramFormNames;

struct TStartHooks {
  // The screen, once made (before any form).
  std::function<void(TScreenHost &Host)> OnHost;
  // After each form is made: its index in the table and the form. May throw.
  std::function<void(int Index, QWidget *Form)> OnFormCreated;
  // Just before the message loop.
  std::function<void(TScreenHost &Host)> OnStarted;
};

struct TProgramForms {
  TMain *Main = nullptr;
  TSplashScreen *SplashScreen = nullptr;
  TTheme *Theme = nullptr;
  TShowRoot *ShowRoot = nullptr;
  std::vector<QWidget *> All;
};

// Makes the form of a table slot that a library above the shell provides (the dialogs), and enters it in
// Services where it is one of them.
using TProgramFormMaker = std::function<QWidget *(TScreenHost &Host, TUiServices &Services)>;
// For the slot of that name in ProgramFormNames; an empty maker gives the slot back its empty form.
void SetProgramFormMaker(const char *Name, TProgramFormMaker Maker);

// Makes the 27 forms on Host in the table's order; the main window's dispatcher reads IniFileName. A slot
// without a maker and without a form of the shell's own gets an empty form of its name.
TProgramForms CreateProgramForms(TScreenHost &Host, const QString &IniFileName, const TStartHooks &Hooks = {},
                                 TUiServices *Services = nullptr);

// The program: `--hash-password` turns a line of standard input into the password build settings;
// otherwise the console runs until its window closes, SIGINT, SIGTERM or SIGHUP. Exit 0 also for a second
// copy, which ends at once and silently; 1 when a failure escaped the start-up or the loop, or when the
// lock file cannot be used (named on standard error with the reason).
int RunVek36(int argc, char **argv, const TStartHooks &Hooks = {});
