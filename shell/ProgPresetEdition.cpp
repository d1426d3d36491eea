/*
 * Builds the five pages and a looping wheel with one item per page, and shows one page at a time.
 * The wheel and coder 4 both end in SetMode, which records the page and calls UpdateDisplay to
 * bring wheel and pages in step. The first page shown is the preset page, once the frame is
 * displayed.
 */
#include "shell/ProgPresetEdition.h"

#include "controls/ThumbWheel.h"
#include "links/KeyboardDriver.h"
#include "shell/prog/ProgAudio.h"
#include "shell/prog/ProgElement.h"
#include "shell/prog/ProgLayout.h"
#include "shell/prog/ProgPreset.h"
#include "shell/prog/ProgSource.h"

TProgPresetEdition::TProgPresetEdition(QWidget *Parent, IProgPageHost &Host, const QString &Name)
    : TobFrame(Name, Parent) {
  resize(Width, Height);
  fPageSelect = new TobThumbWheel(this);
  fPageSelect->setObjectName(QStringLiteral("twPageSelect"));
  fPageSelect->setGeometry(-2, 360, 804, 32);
  fPageSelect->SetDirection(twdHorizontal);
  fPageSelect->SetItemWidth(160);
  fPageSelect->SetItemHeight(30);
  fPageSelect->SetLoop(true);
  fPageSelect->scrollTriggerWidth = 110;
  fPageSelect->scrollTriggerHeight = 30;
  fPageSelect->OnItemIndexChange = [this](QObject *Sender) { twPageSelectItemIndexChange(Sender); };
  fLayout = new TProgLayout(this, Host);
  fPreset = new TProgPreset(this, Host);
  fElement = new TProgElement(this, Host);
  fSource = new TProgSource(this, Host);
  fAudio = new TProgAudio(this, Host);
  // The order must follow TProgPresetEditionMode: the mode is used as index into this list and
  // into the wheel's items, which are added in the same order.
  fFrameList = {fLayout, fPreset, fElement, fSource, fAudio};
  for (TProgPage *page : fFrameList) {
    page->SetDisplayed(false);
    fPageSelect->Add(page->Title());
  }
}

// The pages are brought up to date only after the frame itself is displayed.
void TProgPresetEdition::SetDisplayed(bool Value) {
  TobFrame::SetDisplayed(Value);
  if (Value)
    UpdateDisplay();
}

void TProgPresetEdition::SetMode(TProgPresetEditionMode Mode) {
  // The test for an equal mode also ends the round trip in which UpdateDisplay moves the wheel and
  // the wheel's change handler calls back here. An index outside the pages is ignored.
  if (Mode == fMode || Mode < ppemLayout || Mode > ppemAudio)
    return;
  fMode = Mode;
  fCurrentFrameIndex = Mode;
  UpdateDisplay();
}

void TProgPresetEdition::UpdateDisplay() {
  fPageSelect->SetItemIndex(fCurrentFrameIndex);
  for (int i = 0; i < PageCount; ++i)
    fFrameList[size_t(i)]->SetDisplayed(i == fCurrentFrameIndex);
}

void TProgPresetEdition::twPageSelectItemIndexChange(QObject *) {
  SetMode(TProgPresetEditionMode(fPageSelect->GetItemIndex()));
}

// Example: a Delta of -3 on the layout page gives (0 + 4) % 5 = 4, the audio page. Adding
// PageCount - 1 rather than taking 1 away keeps the remainder from going negative.
void TProgPresetEdition::OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) {
  TobFrame::OnKeyboardEvent(Sender, Event);
  if (!Displayed() || Event.EventType != evCoder)
    return;
  // The cast is valid only because the event type was tested above.
  const auto &coder = static_cast<const TKeyboardEventCoder &>(Event);
  if (coder.CoderNumber != 4 || coder.Delta == 0)
    return;
  // One page per event, whatever the number of steps; the pages wrap at both ends.
  SetMode(TProgPresetEditionMode((fMode + (coder.Delta > 0 ? 1 : PageCount - 1)) % PageCount));
}
