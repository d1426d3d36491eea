// The base of the preset edition pages: a frame that reaches the show root through IProgPageHost,
// refreshes itself whenever it is shown (UpdateCtrls, then UpdateCoders for the lights of the coder keys
// 0 to 3), and the few building blocks the pages share: their controls made from one line of settings,
// the three "SaveTo" memory buttons, the dialogs shown with the show root busy, and failed saves told on
// the status line.
#pragma once
#include <array>
#include <functional>

#include <QRect>
#include <QString>

#include "model/Geometry.h"
#include "shell/Frame.h"
#include "shell/prog/ProgPageHost.h"

class IMultiDriver;
class TGroupBox;
class TobComboBox2;
class TobElement;
class TobForm;
class TobPanelBox;
class TobTunerCoder2;

class TProgPage : public TobFrame {
  Q_OBJECT
public:
  TProgPage(const QString &Name, QWidget *Parent, IProgPageHost &Host);

  // The base, then UpdateDisplay when shown.
  void SetDisplayed(bool Value) override;
  void UpdateDisplay();
  virtual void UpdateCtrls() = 0;
  virtual void UpdateCoders() = 0;

  IProgPageHost &PageHost() const { return fHost; }

protected:
  // The current screen; null without a hub, a show or a current screen (then a page does nothing).
  TobScreen *Screen() const;
  // The selected element of the screen's selected preset; null without either.
  TobElement *SelectedElement() const;
  // The screen's switchers; null without a screen or a driver.
  IMultiDriver *Devices() const;
  // Green blink for the coder keys set, Off for the others; not forced.
  void SetCoderLights(const std::array<bool, 4> &Lit);
  // The program form Name, for a page to show modally with the show root held busy (TBusyGuard on
  // BusyForm); null while a take runs, as a modal level would halt the take engine, without the form, or
  // for the start-up's plain placeholder.
  TobForm *ProgramDialog(const QString &Name) const;
  // A save that answered False is told on the status line as an error.
  void ReportSave(bool Saved, const QString &Failure);

private:
  IProgPageHost &fHost;
};

// One line of a page's design: a control's settings.
struct TCoderSettings {
  int Coder = -1;
  int Mini = 0;
  int Maxi = 65535;
  int Value = 0;
  double Factor = 1;
  QString Unit = QString();
  bool Relative = false;
  int Step = 1;
  // The same settings on another coder.
  TCoderSettings On(int Number) const {
    TCoderSettings settings = *this;
    settings.Coder = Number;
    return settings;
  }
};

class TScreenHost;

namespace progpage {
using THandler = std::function<void(QObject *Sender)>;

TGroupBox *GroupBox(QWidget *Parent, const QString &Name, const QString &Caption, const QRect &Rect);
TobButton *Button(QWidget *Parent, const QString &Name, const QString &Caption, const QRect &Rect,
                  THandler OnClickAddon);
// Handler on OnClickAddon (logged), or on the base click event (not logged) when Logged is False.
TobCheckBox *CheckBox(QWidget *Parent, const QString &Name, const QString &Caption, const QRect &Rect,
                      THandler Handler, bool Logged = true);
// Value and default are both Settings.Value.
TobTunerCoder2 *Coder(QWidget *Parent, const QString &Name, const QString &Caption, const QRect &Rect,
                      const TCoderSettings &Settings, THandler OnUserChange);
// Alignment: where the item panel opens over the box, so that it stays inside the page.
TobPanelBox *PanelBox(QWidget *Parent, const QString &Name, const QString &Caption, const QRect &Rect, int Columns,
                      int ItemWidth, int ItemHeight, TAlignment Alignment);
TobComboBox2 *ComboBox(QWidget *Parent, const QString &Name, const QString &Caption, const QRect &Rect,
                       THandler OnItemIndexChange);
// The coders' limits and steps from a screen's (Min, Step, Max): x for H, y for V.
void SetCoderRanges(TobTunerCoder2 *H, TobTunerCoder2 *V, const TMinMaxStep &Range);
} // namespace progpage

// The group "SaveTo" of three 60 x 60 buttons that store the page's values into user memory 0, 1 or 2.
class TSaveToButtons {
public:
  // Buttons named Prefix1 .. Prefix3 showing pictures FirstImage .. FirstImage + 2 of image list 7.
  TSaveToButtons(QWidget *Parent, const QString &GroupName, const QString &Prefix, const QRect &Rect, int FirstImage,
                 progpage::THandler OnClickAddon);

  TGroupBox *Group() const { return fGroup; }
  TobButton *Item(int Memory) const { return fButtons[size_t(Memory)]; }
  // The memory of a button; -1 for any other sender.
  int MemoryOf(const QObject *Sender) const;
  // Each button takes its picture when the list has it.
  void TakeGlyphs(TImageList *List);

  static constexpr int ImageListIndex = 7;

private:
  TGroupBox *fGroup;
  std::array<TobButton *, 3> fButtons{};
  int fFirstImage;
};
