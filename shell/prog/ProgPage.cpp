/*
 * Supplies the refresh cycle, the guarded lookups and the control factories that the pages build
 * on. A refresh fills the controls before the coder lights, because pages may derive the lights
 * from what the controls now hold. Lookups walk from the host to the screen, preset and element
 * and give null at the first missing link, so a caller needs one test. The factories apply a
 * page's settings and connect its handlers, and TSaveToButtons maps a clicked button back to its
 * memory number.
 */
#include "shell/prog/ProgPage.h"

#include "controls/ComboBox.h"
#include "controls/MakeControl.h"
#include "controls/PanelBox.h"
#include "controls/TunerCoder.h"
#include "core/CoreVars.h"
#include "links/KeyboardDriverHard.h"
#include "links/UiServices.h"
#include "model/Screen.h"
#include "shell/ScreenHost.h"

TProgPage::TProgPage(const QString &Name, QWidget *Parent, IProgPageHost &Host)
    : TobFrame(Name, Parent), fHost(Host) {}

void TProgPage::SetDisplayed(bool Value) {
  TobFrame::SetDisplayed(Value);
  // Hiding triggers no refresh, so a hidden page may hold old values until it is shown again.
  if (Value)
    UpdateDisplay();
}

void TProgPage::UpdateDisplay() {
  UpdateCtrls();
  UpdateCoders();
}

// The hub is tested first, so the host is not asked for a screen before there is a hub. Nothing is
// cached, and two calls may give different screens.
TobScreen *TProgPage::Screen() const { return fHost.Hub() ? fHost.CurrentScreen() : nullptr; }

TobElement *TProgPage::SelectedElement() const {
  TobScreen *screen = Screen();
  TobPreset *preset = screen ? screen->GetSelectedPreset() : nullptr;
  return preset ? preset->GetSelectedElement() : nullptr;
}

IMultiDriver *TProgPage::Devices() const {
  TobScreen *screen = Screen();
  return screen ? screen->GetIMultiDriver() : nullptr;
}

void TProgPage::SetCoderLights(const std::array<bool, 4> &Lit) {
  TobCoreVars *hub = fHost.Hub();
  TKeyboardDriverHard *keyboard = hub ? hub->Keyboard() : nullptr;
  if (!keyboard)
    return;
  // Entry n drives key kkSettingsSet1 + n, so the four keys must be consecutive in the
  // enumeration. All four are written each time, which replaces lights left by another page:
  // {false, true, true, false} lights keys 1 and 2 and turns off 0 and 3.
  for (int key = 0; key < 4; ++key)
    keyboard->SetKeyLight(TKeyboardKey(kkSettingsSet1 + key), Lit[size_t(key)] ? keylights::GreenBlink : keylights::Off,
                          false);
}

TobForm *TProgPage::ProgramDialog(const QString &Name) const {
  // Tested before the lookup, so a running take and an absent form reach the caller as the same
  // null.
  if (fHost.Taking())
    return nullptr;
  TScreenHost *host = TScreenHost::Instance();
  return host ? host->FindDialog(Name) : nullptr;
}

void TProgPage::ReportSave(bool Saved, const QString &Failure) {
  if (!Saved)
    fHost.Status().AddMessage(Failure, sdtError);
}

namespace progpage {

TGroupBox *GroupBox(QWidget *Parent, const QString &Name, const QString &Caption, const QRect &Rect) {
  return MakeControl<TGroupBox>(Parent, Name, Caption, Rect);
}

TobButton *Button(QWidget *Parent, const QString &Name, const QString &Caption, const QRect &Rect,
                  THandler OnClickAddon) {
  auto *button = MakeControl<TobButton>(Parent, Name, Caption, Rect);
  // The handler may be empty, for a page that connects the button later.
  button->OnClickAddon = std::move(OnClickAddon);
  return button;
}

TobCheckBox *CheckBox(QWidget *Parent, const QString &Name, const QString &Caption, const QRect &Rect,
                      THandler Handler, bool Logged) {
  auto *box = MakeControl<TobCheckBox>(Parent, Name, Caption, Rect);
  if (Logged)
    box->OnClickAddon = std::move(Handler);
  else
    box->OnClick = std::move(Handler);
  return box;
}

TobTunerCoder2 *Coder(QWidget *Parent, const QString &Name, const QString &Caption, const QRect &Rect,
                      const TCoderSettings &Settings, THandler OnUserChange) {
  auto *coder = MakeControl<TobTunerCoder2>(Parent, Name, Caption, Rect);
  coder->SetCoderNumber(Settings.Coder);
  coder->SetMini(Settings.Mini);
  coder->SetMaxi(Settings.Maxi);
  coder->SetStep(Settings.Step);
  coder->SetDefaultValue(Settings.Value);
  coder->SetValue(Settings.Value);
  coder->SetDisplayFactor(Settings.Factor);
  coder->SetDisplayUnit(Settings.Unit);
  coder->SetDisplayRelative(Settings.Relative);
  // Connected last, so the values set above cannot call the page's handler while its constructor
  // is still running.
  coder->OnUserChange = std::move(OnUserChange);
  return coder;
}

TobPanelBox *PanelBox(QWidget *Parent, const QString &Name, const QString &Caption, const QRect &Rect, int Columns,
                      int ItemWidth, int ItemHeight, TAlignment Alignment) {
  auto *box = MakeControl<TobPanelBox>(Parent, Name, Caption, Rect);
  box->SetPanelColumns(Columns);
  box->panelItemWidth = ItemWidth;
  box->panelItemHeight = ItemHeight;
  box->panelAlignment = Alignment;
  return box;
}

TobComboBox2 *ComboBox(QWidget *Parent, const QString &Name, const QString &Caption, const QRect &Rect,
                       THandler OnItemIndexChange) {
  auto *box = MakeControl<TobComboBox2>(Parent, Name, Caption, Rect);
  box->OnItemIndexChange = std::move(OnItemIndexChange);
  return box;
}

void SetCoderRanges(TobTunerCoder2 *H, TobTunerCoder2 *V, const TMinMaxStep &Range) {
  const auto set = [](TobTunerCoder2 *Coder, int Mini, int Step, int Maxi) {
    // Widened first, so that a bound about to move past the other is not refused.
    Coder->SetMini(std::min(Mini, Coder->Mini()));
    // From 0..100 to 200..300 the minimum stays 0, the maximum goes to 300, then the minimum rises
    // to 200. From 200..300 to 0..100 the minimum has already dropped to 0, so the maximum can
    // follow to 100.
    Coder->SetMaxi(Maxi);
    Coder->SetMini(Mini);
    Coder->SetStep(Step);
  };
  set(H, Range.Min.x(), Range.Step.x(), Range.Max.x());
  set(V, Range.Min.y(), Range.Step.y(), Range.Max.y());
}

} // namespace progpage

TSaveToButtons::TSaveToButtons(QWidget *Parent, const QString &GroupName, const QString &Prefix, const QRect &Rect,
                               int FirstImage, progpage::THandler OnClickAddon)
    : fGroup(progpage::GroupBox(Parent, GroupName, QStringLiteral("SaveTo"), Rect)), fFirstImage(FirstImage) {
  for (int i = 0; i < 3; ++i) {
    // The handler is copied, not moved, as three buttons share it and the sender tells them apart.
    // Names count from 1 and memories from 0: memory 2 is the button ending in 3, at x = 150.
    TobButton *button = progpage::Button(fGroup, Prefix + QString::number(i + 1), QString(),
                                         QRect(10 + i * 70, 25, 60, 60), OnClickAddon);
    button->useGlyph = true;
    fButtons[size_t(i)] = button;
  }
}

// Compares addresses only, so any object may be passed, null included.
int TSaveToButtons::MemoryOf(const QObject *Sender) const {
  for (int i = 0; i < 3; ++i)
    if (Sender && fButtons[size_t(i)] == Sender)
      return i;
  return -1;
}

void TSaveToButtons::TakeGlyphs(TImageList *List) {
  // A picture absent from the list leaves that button's glyph as it was, and a null list changes
  // nothing.
  for (int i = 0; i < 3; ++i)
    if (List && List->Exists(ImageListIndex, fFirstImage + i))
      fButtons[size_t(i)]->SetGlyph(List->Image(ImageListIndex, fFirstImage + i));
}
