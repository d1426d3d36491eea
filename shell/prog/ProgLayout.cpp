/*
 * Builds the layout controls and passes each user change straight to the current screen's setters.
 * The controls are views of the screen's layout: UpdateCtrls fills them from it, and the handlers
 * send their present values back. Each handler and refresh asks Screen() again and does nothing
 * when it is null. UpdateCoders depends on UpdateCtrls having run, since it derives the key lights
 * from the enabled state set there.
 */
#include "shell/prog/ProgLayout.h"

#include "controls/PanelBox.h"
#include "controls/ScreenLayoutViewer.h"
#include "controls/TunerCoder.h"
#include "model/Screen.h"

namespace {
// Bounds both the items added and the choices accepted: with altEmpty as item 0, a choice runs
// from 1 to 20. A template added to the enumeration is not offered until this count is raised.
constexpr int kTemplateCount = 21; // altEmpty .. altQuadDiagonalOver
constexpr int kTemplatePictures = 11, kTemplateIcons = 12;
} // namespace

TProgLayout::TProgLayout(QWidget *Parent, IProgPageHost &Host)
    : TProgPage(QStringLiteral("ProgLayout"), Parent, Host) {
  resize(800, 360);
  gbLayout = progpage::GroupBox(this, QStringLiteral("gbLayout"), QStringLiteral("Layout"), QRect(0, 0, 800, 360));
  pbTemplate = progpage::PanelBox(gbLayout, QStringLiteral("pbTemplate"), QStringLiteral("Select"),
                                  QRect(10, 25, 320, 66), 4, 60, 60, agTopLeft);
  gbViewer = new TPanelFill(gbLayout);
  gbViewer->setObjectName(QStringLiteral("gbViewer"));
  gbViewer->setGeometry(340, 25, 450, 330);
  chkMirrorH = progpage::CheckBox(gbLayout, QStringLiteral("chkMirrorH"), QStringLiteral("Mirror H"),
                                  QRect(10, 100, 150, 40), [this](QObject *s) { chkMirrorClick(s); });
  chkMirrorV = progpage::CheckBox(gbLayout, QStringLiteral("chkMirrorV"), QStringLiteral("Mirror V"),
                                  QRect(170, 100, 150, 40), [this](QObject *s) { chkMirrorClick(s); });
  coderGapH = progpage::Coder(gbLayout, QStringLiteral("coderGapH"), QStringLiteral("Gap H"), QRect(10, 150, 320, 66),
                              {.Coder = 1, .Mini = 0, .Maxi = 2048, .Unit = QStringLiteral("px")},
                              [this](QObject *s) { coderGapUserChange(s); });
  coderGapV = progpage::Coder(gbLayout, QStringLiteral("coderGapV"), QStringLiteral("Gap V"), QRect(10, 220, 320, 66),
                              {.Coder = 2, .Mini = 0, .Maxi = 1200, .Unit = QStringLiteral("px")},
                              [this](QObject *s) { coderGapUserChange(s); });
  btnApply = progpage::Button(gbLayout, QStringLiteral("btnApply"), QStringLiteral("Apply"), QRect(80, 292, 180, 60),
                              [this](QObject *s) { btnApplyClick(s); });
  pbTemplate->OnPanelItemMouseUp = [this](QObject *s) { pbTemplatePanelItemMouseUp(s); };
  pbTemplate->SetPanelItemListIndex(kTemplatePictures);
  pbTemplate->SetIconItemListIndex(kTemplateIcons);

  SetTitle(QStringLiteral("Layout"));
  fLayoutViewer = new TobScreenLayoutViewer(gbViewer);
  fLayoutViewer->setGeometry(QRect(QPoint(0, 0), gbViewer->size()));
  // Evaluated at each call, so a change of current screen needs no new wiring of the viewer.
  fLayoutViewer->CurrentScreen = [this]() { return fViewerScreen.Of(Screen()); };
  // Item i stands for template value i. UpdateCtrls and the mouse-up handler convert between the
  // two without a table, so the items must be added in enumeration order and without gaps.
  for (int i = 0; i < kTemplateCount; ++i)
    pbTemplate->Add(i);
  // The empty template is never offered.
  pbTemplate->SetItemVisible(altEmpty, false);
}

void TProgLayout::UpdateCtrls() {
  TobScreen *screen = Screen();
  // Without a selected preset the controls keep their last values and enabled state.
  if (!screen || !screen->GetSelectedPreset())
    return;
  pbTemplate->SetPanelVisible(false);
  // Availability is asked for the type of preset being edited, and all six controls follow it
  // together.
  const bool available = screen->CheckPresetLayoutAvailable(screen->SelectedPresetType());
  for (QWidget *control : std::initializer_list<QWidget *>{pbTemplate, chkMirrorH, chkMirrorV, coderGapH, coderGapV,
                                                           btnApply})
    control->setEnabled(available);
  if (const TobLayout *layout = screen->layout()) {
    pbTemplate->SetItemIndex(layout->Template());
    chkMirrorH->setChecked(layout->MirrorH());
    chkMirrorV->setChecked(layout->MirrorV());
    coderGapH->SetValue(layout->GapH());
    coderGapV->SetValue(layout->GapV());
  }
  fLayoutViewer->UpdateDisplay();
}

void TProgLayout::UpdateCoders() {
  if (!Screen())
    return;
  // The lit entries are 1 and 2, matching the coder numbers given in the constructor. In Qt
  // isEnabled is also false while a parent widget is disabled, so the lights go out then too.
  SetCoderLights({false, coderGapH->isEnabled(), coderGapV->isEnabled(), false});
}

void TProgLayout::pbTemplatePanelItemMouseUp(QObject *) {
  TobScreen *screen = Screen();
  const int index = pbTemplate->itemIndex();
  // Item 0 is the hidden empty template, where the panel starts: never a choice.
  if (screen && index > altEmpty && index < kTemplateCount)
    screen->SetLayoutTemplate(TVEKLayoutTemplate(index));
}

void TProgLayout::chkMirrorClick(QObject *) {
  // The setter takes the pair, so both flags are sent whichever box was clicked.
  if (TobScreen *screen = Screen())
    screen->SetLayoutMirror(chkMirrorH->isChecked(), chkMirrorV->isChecked());
}

void TProgLayout::coderGapUserChange(QObject *) {
  // Gap H travels as x and Gap V as y: moving H to 30 while V stands at 12 sends (30, 12).
  if (TobScreen *screen = Screen())
    screen->SetLayoutGap(TPoint(coderGapH->Value(), coderGapV->Value()));
}

void TProgLayout::btnApplyClick(QObject *) {
  // Only the preset type is passed, because the template, mirrors and gaps were already sent to
  // the screen by the other handlers as they changed.
  if (TobScreen *screen = Screen())
    screen->SetPresetLayout(screen->SelectedPresetType());
}
