#include "shell/ProgPresetEdition.h"

#include "controls/ThumbWheel.h"
#include "links/KeyboardDriver.h"

namespace {

// A page of the host, until the page of its kind takes its place: a frame with its title.
class TProgPage : public TobFrame {
public:
  TProgPage(const QString &Name, const QString &Title, QWidget *Parent) : TobFrame(Name, Parent) { SetTitle(Title); }
};

struct TPageRow {
  const char *Name;
  const char *Title;
};
constexpr TPageRow kPages[TProgPresetEdition::PageCount] = {
    {"ProgLayout", "Layout"}, {"ProgPreset", "Preset"}, {"ProgElement", "Element"},
    {"ProgSource", "Source"}, {"ProgAudio", "Audio"},
};

} // namespace

TProgPresetEdition::TProgPresetEdition(QWidget *Parent, const QString &Name) : TobFrame(Name, Parent) {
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
  for (int i = 0; i < PageCount; ++i) {
    TobFrame *page = new TProgPage(QString::fromLatin1(kPages[i].Name), QString::fromLatin1(kPages[i].Title), this);
    page->setGeometry(0, 0, 800, 360);
    fFrameList[size_t(i)] = page;
  }
  for (TobFrame *page : fFrameList) {
    page->SetDisplayed(false);
    fPageSelect->Add(page->Title());
  }
}

void TProgPresetEdition::SetDisplayed(bool Value) {
  TobFrame::SetDisplayed(Value);
  if (Value)
    UpdateDisplay();
}

void TProgPresetEdition::SetMode(TProgPresetEditionMode Mode) {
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

void TProgPresetEdition::OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) {
  TobFrame::OnKeyboardEvent(Sender, Event);
  if (!Displayed() || Event.EventType != evCoder)
    return;
  const auto &coder = static_cast<const TKeyboardEventCoder &>(Event);
  if (coder.CoderNumber != 4 || coder.Delta == 0)
    return;
  // One page per event, whatever the number of steps; the pages wrap at both ends.
  SetMode(TProgPresetEditionMode((fMode + (coder.Delta > 0 ? 1 : PageCount - 1)) % PageCount));
}

void TProgPresetEdition::SetElementPageMode(int32_t Mode) {
  if (OnElementPageMode)
    OnElementPageMode(Mode);
}

void TProgPresetEdition::SourceImageSettings() {
  if (OnSourceImageSettings)
    OnSourceImageSettings();
}
