// The home screen of the console: it creates the dispatcher (and with it the hub), carries the menu bar
// and the status line, and runs the dispatcher's start-up.
#pragma once
#include <memory>

#include "shell/Form.h"

class TobDispatch;
class TobFrmMenu;
class TStatus;
class TFormRegistry;

class TMain : public TobForm {
  Q_OBJECT
public:
  // The dispatcher reads IniFileName (empty: the INI beside the program).
  explicit TMain(TScreenHost *Host = nullptr, const QString &IniFileName = QString());
  ~TMain() override;

  TobDispatch *Dispatch() const { return fDispatch.get(); }
  TobFrmMenu *Menu() const { return fMenu; }
  TStatus *Status() const { return fStatus; }

  // The dispatcher's start-up, then "Users" and "Shows" enabled only with the keyboard link up.
  void Init();

  void OnInternalTimerUpdate(void *Sender, uint32_t Interval) override;
  void OnExternalTimerUpdate(void *Sender, uint32_t Interval) override;
  // The home picture in place of the theme's fill; one that does not load leaves the fill.
  void SetFillObject(const TFillObject &Fill) override;

private:
  std::unique_ptr<TobDispatch> fDispatch;
  TobFrmMenu *fMenu;
  TStatus *fStatus;
};
