/*
 * Shows the edited preset and lets the operator pick an element and its clone mode. A touch on the
 * viewer goes to the host, which makes the selection, while a clone choice goes directly to the
 * screen. UpdateCtrls then reads the selected element back and offers the clone modes that the
 * devices accept for it. Item numbers in the clone box are the clone mode values themselves.
 */
#include "shell/prog/ProgPreset.h"

#include "controls/PanelBox.h"
#include "controls/ScreenPresetViewer.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"

namespace {
constexpr int kCloneModeCount = 8; // aecmNone .. aecmMirrorHVFull
constexpr int kClonePictures = 13, kCloneIcons = 14;
constexpr int kViewerTop = 25;
} // namespace

TProgPreset::TProgPreset(QWidget *Parent, IProgPageHost &Host)
    : TProgPage(QStringLiteral("ProgPreset"), Parent, Host) {
  resize(800, 360);
  gbPreset = progpage::GroupBox(this, QStringLiteral("gbPreset"), QStringLiteral("Preset"), QRect(0, 0, 800, 360));
  gbViewer = new TPanelFill(gbPreset);
  gbViewer->setObjectName(QStringLiteral("gbViewer"));
  // Below the group box's caption, which shows the edited stage: as high as on the layout page.
  gbViewer->setGeometry(0, kViewerTop, 740, 360 - kViewerTop);
  pbCloneMode = progpage::PanelBox(gbPreset, QStringLiteral("pbCloneMode"), QStringLiteral("Clone"),
                                   QRect(740, 0, 60, 66), 4, 60, 60, agTopRight);
  pbCloneMode->OnPanelItemMouseUp = [this](QObject *s) { pbCloneModePanelItemMouseUp(s); };
  pbCloneMode->SetPanelItemListIndex(kClonePictures);
  pbCloneMode->SetIconItemListIndex(kCloneIcons);

  SetTitle(QStringLiteral("Preset"));
  fPresetViewer = new TobScreenPresetViewer(gbViewer);
  fPresetViewer->setGeometry(QRect(QPoint(0, 0), gbViewer->size()));
  fPresetViewer->CurrentScreen = [this]() { return fViewerScreen.Of(Screen()); };
  // The page does not change the selection itself; it forwards the touch, and drops it when there
  // is no current screen.
  fPresetViewer->OnSelectElement = [this](TVEKElementType Type, int Index) {
    if (Screen())
      PageHost().SelectElement(Type, Index);
  };
  for (int i = 0; i < kCloneModeCount; ++i)
    pbCloneMode->Add(i);
}

QString TProgPreset::PresetCaption(TVEKPresetType Type) {
  switch (Type) {
  case aptPrevious: return QStringLiteral("Previous");
  case aptCurrent: return QStringLiteral("Main");
  case aptNext: return QStringLiteral("Preview");
  case aptMemory: return QStringLiteral("Memory");
  }
  // Reached by a value outside the four cases, which gives an empty caption.
  return QString();
}

void TProgPreset::UpdateCtrls() {
  TobScreen *screen = Screen();
  TobPreset *preset = screen ? screen->GetSelectedPreset() : nullptr;
  if (!preset)
    return;
  pbCloneMode->SetPanelVisible(false);
  gbPreset->SetCaption(PresetCaption(screen->SelectedPresetType()));
  IMultiDriver *devices = screen->GetIMultiDriver();
  const TobElement *element = preset->GetSelectedElement();
  // Clone modes are judged by the devices for one element, so without a driver, a device or a
  // selected element the box is hidden and put back to item 0.
  if (devices && devices->GetNbDevices() > 0 && element) {
    const TVEKSourceType sourceType = screen->GetElementSourceType(element);
    // Validity depends on the screen mode and the element's source type, and either may differ
    // since the last refresh, so each mode is asked again.
    for (int mode = 0; mode < kCloneModeCount; ++mode)
      pbCloneMode->SetItemVisible(mode, devices->CheckDevicesCloneValid(false, screen->ScreenMode(), sourceType, mode));
    // Showing the box is a separate question put to the screen; the loop above only decides which
    // items it contains.
    pbCloneMode->setVisible(screen->CheckCurrentElementSelectionCloneValid());
    pbCloneMode->SetItemIndex(element->cloneMode);
  } else {
    pbCloneMode->setVisible(false);
    pbCloneMode->SetItemIndex(0);
  }
  // The viewer is told which stage to draw before it redraws.
  fPresetViewer->SetPresetSelect(screen->SelectedPresetType());
  fPresetViewer->UpdateDisplay();
}

void TProgPreset::UpdateCoders() {
  if (Screen())
    SetCoderLights({false, false, false, false});
}

void TProgPreset::pbCloneModePanelItemMouseUp(QObject *) {
  TobScreen *screen = Screen();
  const int index = pbCloneMode->itemIndex();
  // Checked before the cast, so that -1 or 8 never becomes a clone mode. Item 0, aecmNone, is
  // accepted as a choice.
  if (screen && index >= 0 && index < kCloneModeCount)
    screen->SetCurrentElementSelectionCloneMode(TVEKElementCloneMode(index));
}
