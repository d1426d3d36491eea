/*
 * Holds ten settings pages on one page control and keeps them all pointed at the same source and
 * head. A tab change, a head choice or a forced page goes through PageControlChange, which reads
 * the pages again and then calls UpdateDisplay; UpdateCtrls there asks the switchers what the
 * source is and hides the tabs that do not fit. Tabs, Pages() and the page enum share one order,
 * and the code relies on it throughout. A centering lasts as long as centeringSplashBox exists:
 * OnMultiDriverEvent ends it on the switchers' report, WatchCentering on loss or time-out.
 */
#include "dialogs/ImageSettingsHost.h"

#include <QTabBar>

#include "controls/ComboBox.h"
#include "controls/LoggedControls.h"
#include "core/CoreVars.h"
#include "dialogs/NewControls.h"
#include "links/MultiDriver.h"
#include "model/Screen.h"
#include "model/Source.h"
#include "platform/Clock.h"
#include "shell/MsgBox.h"
#include "shell/ProgressBar.h"

namespace {

// Two captions occur twice, but ImageSettingsVisiblePages never shows both pages of such a pair:
// the "Optimize" pages need opposite values of Video, and the "Zoom" pages depend on the screen
// family.
const char *const kCaptions[ispCount] = {
    "Adjust", "Advanced", "Position / Size", "Optimize",    "Optimize", "Aspect Ratio",
    "Zoom",   "Zoom",     "Keying",          "Keying Level"};
const char *const kTabNames[ispCount] = {"TabAdjust",        "TabAdvanced",    "TabSizePosition", "TabOptimizeComputer",
                                         "TabOptimizeVideo", "TabAspectRatio", "TabZoom",         "TabZoomFinder",
                                         "TabKeying",        "TabKeyingLevel"};

} // namespace

// For example, a source that is only Analogic, on a family other than astRyn2, gets Adjust,
// Advanced, Position / Size, the computer Optimize, Aspect Ratio and Zoom. If it is also
// Composite, Advanced goes.
std::array<bool, ispCount> ImageSettingsVisiblePages(const TImageSettingsSourceCaps &C) {
  std::array<bool, ispCount> shown{};
  shown[ispAdjust] = true;
  shown[ispAdvanced] = C.Analogic && !C.Composite;
  shown[ispSizePosition] = C.Analogic;
  shown[ispOptimizeComputer] = !C.Video && (C.MultiFormat || C.Analogic);
  shown[ispOptimizeVideo] = C.Video && (C.MultiFormat || C.Interlaced50 || C.Interlaced60);
  shown[ispAspectRatio] = true;
  shown[ispZoom] = C.Family != astRyn2;
  shown[ispZoomFinder] = C.Family == astRyn2;
  shown[ispKeying] = C.KeyingAllowed && C.Keyable;
  shown[ispKeyingLevel] = shown[ispKeying] && C.KeyingType != asktNone;
  return shown;
}

int ImageSettingsSettledPage(const std::array<bool, ispCount> &Visible, int Active) {
  // The range is tested before the array is indexed, so -1, which Qt gives when no tab is current,
  // also settles on "Adjust".
  return Active >= 0 && Active < ispCount && Visible[size_t(Active)] ? Active : ispAdjust;
}

TImageSettingsHost::TImageSettingsHost(const QString &Name, TScreenHost *Host, int FrameWidth)
    : TobFormConfigFrames(Name, Host) {
  resize(800, 480);
  setWindowTitle(Name);
  // A width of 460 puts the tabs on the left and 596 puts them above, where ten captions have to
  // fit in one row, hence the smaller font and no scroll buttons.
  const bool tabsAbove = FrameWidth > 460;
  gbSourceName = new TGroupBox(Background());
  gbSourceName->setObjectName(QStringLiteral("gbSourceName"));
  gbSourceName->setGeometry(0, 0, 130, 480);
  gbSourceName->SetCaption(QStringLiteral("Source Name"));
  RdoDualHeadSelect = NewRadio(gbSourceName, "RdoDualHeadSelect", QString(),
                               {QStringLiteral("Top"), QStringLiteral("Bottom")}, 1, {5, 40, 120, 130});
  RdoDualHeadSelect->SetItemIndex(0);
  RdoDualHeadSelect->setVisible(false);
  PageControl = new TobPageControl(Background());
  PageControl->setObjectName(QStringLiteral("PageControl"));
  if (tabsAbove) {
    PageControl->setGeometry(130, 0, 670, 480);
    PageControl->setStyleSheet(QStringLiteral("QTabBar::tab { height: 40px; padding: 0px 4px; }"));
    QFont small = PageControl->font();
    small.setPixelSize(13);
    PageControl->setFont(small);
    PageControl->tabBar()->setUsesScrollButtons(false);
  } else {
    PageControl->setGeometry(140, 0, 660, 480);
    PageControl->setTabPosition(QTabWidget::West);
    PageControl->setStyleSheet(QStringLiteral("QTabBar::tab { width: 200px; height: 60px; }"));
  }
  // The sheets are added in enum order, which makes a tab's index equal to its isp value; they
  // must exist before the pages, which take them as parents.
  for (int i = 0; i < ispCount; ++i) {
    auto *sheet = new QWidget;
    sheet->setObjectName(QLatin1String(kTabNames[i]));
    PageControl->addTab(sheet, QLatin1String(kCaptions[i]));
    Tabs[size_t(i)] = sheet;
  }
  ImageSettingsAdjust = new TImageSettingsAdjust(Tabs[ispAdjust], FrameWidth);
  ImageSettingsColor = new TImageSettingsColor(Tabs[ispAdvanced], FrameWidth);
  ImageSettingsPosSize = new TImageSettingsPosSize(Tabs[ispSizePosition], FrameWidth);
  ImageSettingsOptimizeComputer = new TImageSettingsOptimizeComputer(Tabs[ispOptimizeComputer], FrameWidth);
  ImageSettingsOptimizeVideo = new TImageSettingsOptimizeVideo(Tabs[ispOptimizeVideo], FrameWidth);
  ImageSettingsAspectRatio = new TImageSettingsAspectRatio(Tabs[ispAspectRatio], FrameWidth);
  ImageSettingsZoom = new TImageSettingsZoom(Tabs[ispZoom], FrameWidth);
  ImageSettingsZoomFinder = new TImageSettingsZoomFinder(Tabs[ispZoomFinder], FrameWidth);
  ImageSettingsKeying = new TImageSettingsKeying(Tabs[ispKeying], FrameWidth);
  ImageSettingsKeyingLevel = new TImageSettingsKeyingLevel(Tabs[ispKeyingLevel], FrameWidth);
  const auto pages = Pages();
  for (size_t i = 0; i < pages.size(); ++i) {
    list.Add(pages[i]);
    pages[i]->SetDisplayed(i == ispAdjust);
  }

  // Connected only after the tabs and pages exist, since adding the first tab already makes it
  // current. fChangingPages mutes the handler while code moves the tabs, leaving that code to run
  // the page change itself.
  PageControl->OnTabChange = [this](QObject *) {
    if (!fChangingPages)
      PageControlChange();
  };
  RdoDualHeadSelect->OnChangeAddon = [this](QObject *, int) { RdoDualHeadSelectClick(); };
  ImageSettingsKeying->cbType->OnItemIndexChange = [this](QObject *) { ImageSettingsKeyingTypeItemIndexChange(); };
  ImageSettingsKeying->chkTitling->OnClickAddon = [this](QObject *) { ImageSettingsKeyingTypeItemIndexChange(); };
  ImageSettingsKeying->OnSwatchClick = [this](QObject *) { ImageSettingsKeyingpbColorClick(); };
  ImageSettingsOptimizeComputer->BtnCentering->OnClickAddon = [this](QObject *) { ImageSettingsBtnCenteringClick(); };
}

TImageSettingsHost::~TImageSettingsHost() = default;

// The order must match TImageSettingsPageIndex, because PageControlChange compares the position in
// this array with the active tab's index.
std::array<TImageSettingsPage *, ispCount> TImageSettingsHost::Pages() const {
  return {ImageSettingsAdjust,        ImageSettingsColor,       ImageSettingsPosSize, ImageSettingsOptimizeComputer,
          ImageSettingsOptimizeVideo, ImageSettingsAspectRatio, ImageSettingsZoom,    ImageSettingsZoomFinder,
          ImageSettingsKeying,        ImageSettingsKeyingLevel};
}

// The pages hold their own copies of the index, so it must be changed through this setter; writing
// the field alone would leave them on the previous source.
void TImageSettingsHost::SetCurrentSourceIndex(int32_t Value) {
  fCurrentSourceIndex = Value;
  for (TImageSettingsPage *page : Pages())
    page->fCurrentSourceIndex = Value;
}

void TImageSettingsHost::SetCurrentSourceDualHeadOffset(int32_t Value) {
  fCurrentSourceDualHeadOffset = Value;
  for (TImageSettingsPage *page : Pages())
    page->fCurrentSourceDualHeadOffset = Value;
}

int TImageSettingsHost::ActivePage() const { return PageControl->currentIndex(); }

bool TImageSettingsHost::PageShown(int Index) const { return PageControl->isTabVisible(Index); }

void TImageSettingsHost::SetActivePage(int Index) {
  if (Index == ActivePage())
    return;
  // Without the flag, setCurrentIndex would trigger the tab handler and the pages would be read
  // twice.
  fChangingPages = true;
  PageControl->setCurrentIndex(Index);
  fChangingPages = false;
  PageControlChange();
}

void TImageSettingsHost::ShowOnAdjust() {
  // SetActivePage returns at once when the page is already active, so in that case the display has
  // to be refreshed here.
  if (ActivePage() != ispAdjust)
    SetActivePage(ispAdjust);
  else
    UpdateDisplay();
  TobFormConfig::FormShow();
  UpdateSourceDisplay();
}

void TImageSettingsHost::ZoomFinderOff() {
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.All())
    d->SetDevicesSourceSettingsZoomFinderEnable(false, link.Number(), false);
}

// The displayed page is set before the pages are read. UpdateDisplay comes last because
// UpdateCtrls may find the active page hidden and call this method again; that second pass starts
// on a visible page, so the nesting ends.
void TImageSettingsHost::PageControlChange() {
  ZoomFinderOff();
  const auto pages = Pages();
  for (size_t i = 0; i < pages.size(); ++i)
    pages[i]->SetDisplayed(int(i) == ActivePage());
  Retrieve();
  UpdateDisplay();
}

void TImageSettingsHost::UpdateDisplay() {
  UpdateCtrls();
  UpdateSourceDisplay();
}

void TImageSettingsHost::UpdateCtrls() {
  TobScreen *screen = Screen();
  if (!screen)
    return;
  const TSourceSettingsLink link = Link();
  const TobSource *source = link.Source();
  if (source)
    gbSourceName->SetCaption(source->Name());
  const bool dualHead = source && source->DualHead();
  RdoDualHeadSelect->setVisible(dualHead);
  const QStringList heads = screen->SoftedgeType() == astHorizontal
                                ? QStringList{QStringLiteral("Left"), QStringLiteral("Right")}
                                : QStringList{QStringLiteral("Top"), QStringLiteral("Bottom")};
  // OnMultiDriverEvent brings every event through here, so the items are replaced only when the
  // words differ.
  if (RdoDualHeadSelect->Items() != heads)
    RdoDualHeadSelect->SetItems(heads);
  // Offset 0 selects the first head and 64 the second; RdoDualHeadSelectClick does the reverse.
  RdoDualHeadSelect->SetItemIndex(fCurrentSourceDualHeadOffset / 64);

  TImageSettingsSourceCaps caps;
  caps.Family = screen->sType();
  caps.KeyingAllowed = KeyingAllowed();
  // Without a driver the answers stay false, which leaves Adjust, Aspect Ratio and the family's
  // zoom page.
  if (IMultiDriver *d = link.Filtered()) {
    const int32_t n = link.Number();
    caps.Analogic = d->CheckDevicesSourceIsAnalogic(true, n);
    caps.Composite = d->CheckDevicesSourceIsComposite(true, n);
    caps.Video = d->CheckDevicesSourceIsVideo(true, n);
    caps.MultiFormat = d->CheckDevicesSourceIsMultiFormat(true, n);
    caps.Interlaced50 = d->CheckDevicesSourceIsInterlaced50(true, n);
    caps.Interlaced60 = d->CheckDevicesSourceIsInterlaced60(true, n);
    caps.Keyable = d->CheckDevicesSourceIsKeyable(true, screen->ScreenMode(), n, dualHead);
    caps.KeyingType = source->KeyingType();
  }
  const std::array<bool, ispCount> shown = ImageSettingsVisiblePages(caps);
  // Remembered before any tab is hidden, as hiding may move the current index.
  const int active = ActivePage();
  // Hiding the active tab makes the tab bar choose one; the page change below is the one that counts.
  fChangingPages = true;
  for (int i = 0; i < ispCount; ++i)
    if (i != ispAdjust && i != ispAspectRatio)
      PageControl->setTabVisible(i, shown[size_t(i)]);
  fChangingPages = false;
  const int settled = ImageSettingsSettledPage(shown, active);
  // The first test catches an active page that was hidden: with Keying Level (9) gone, settled is
  // 0. The second catches a tab bar that moved while tabs were being switched. If neither holds,
  // the pages are not read again, so an ordinary event costs no reread here.
  if (settled != active || ActivePage() != active) {
    fChangingPages = true;
    PageControl->setCurrentIndex(settled);
    fChangingPages = false;
    PageControlChange();
  }
}

void TImageSettingsHost::RdoDualHeadSelectClick() {
  // With source 3, the second head gives offset 64 and the pages work on 67. The settings are then
  // read before they are saved, so a cancel restores this head's own values.
  SetCurrentSourceDualHeadOffset(RdoDualHeadSelect->ItemIndex() * 64);
  PageControlChange();
  SaveOldSettings();
}

// Serves both the type list and the titling box. The keying page is applied first, so that the
// level page is read under the new type before it is applied in turn.
void TImageSettingsHost::ImageSettingsKeyingTypeItemIndexChange() {
  ImageSettingsKeying->Apply();
  ImageSettingsKeying->UpdateCtrls();
  ImageSettingsKeyingLevel->Retrieve();
  ImageSettingsKeyingLevel->Apply();
}

void TImageSettingsHost::ImageSettingsKeyingpbColorClick() {
  // The level tab is hidden when the source has no keying type, and a click on the swatch then
  // does nothing.
  if (PageShown(ispKeyingLevel))
    SetActivePage(ispKeyingLevel);
}

void TImageSettingsHost::ImageSettingsBtnCenteringClick() {
  // The box marks a running centering, so a second click cannot restart the order or its time-out.
  if (centeringSplashBox)
    return;
  // CenteringEnded is called directly, as FinishCentering returns without acting when there is no
  // box.
  if (!Link().Valid()) {
    // No switcher could report an end for a source outside the live list.
    CenteringEnded(false);
    return;
  }
  centeringSplashBox = std::make_unique<TobMsgBox>(Host(), CoreVars());
  centeringSplashBox->ProgressBar().SetMax(100);
  centeringSplashBox->ProgressBar().SetPosition(0);
  centeringSplashBox->ShowSplash(QStringLiteral("Centering in progress.\r\n") + QStringLiteral("\r\n") +
                                     QStringLiteral("One moment please..."),
                                 amtInformation, {amcProgress});
  // Taken before the order goes out, so the time-out also covers the order itself.
  fCenteringSince = platform::TickCount();
  ImageSettingsOptimizeComputer->BtnCenteringClick();
}

void TImageSettingsHost::FinishCentering(bool Ended) {
  // Makes the end count once: after a report, a later time-out finds no box, and the reverse.
  if (!centeringSplashBox)
    return;
  centeringSplashBox->CloseSplash();
  // The box is gone before CenteringEnded runs, because an override may close the dialog from
  // there.
  centeringSplashBox.reset();
  CenteringEnded(Ended);
}

void TImageSettingsHost::CenteringEnded(bool Ended) {
  if (Ended)
    Retrieve();
  else if (IShowRoot *root = UiShowRoot())
    root->Status().AddMessage(QStringLiteral("Auto centering failed."), sdtError);
}

// Not called by this class itself: a derived dialog must call it from its timer tick. A lost
// switcher fails at once; a silent one started at tick 100000 is still waited for at 129999 and
// fails at 130000.
void TImageSettingsHost::WatchCentering() {
  if (!centeringSplashBox)
    return;
  const TSourceSettingsLink link = Link();
  IMultiDriver *d = link.All();
  const bool lost = !d || !d->CheckDevicesReady(false);
  if (lost || platform::TickCount() - fCenteringSince >= CenteringTimeOutMs)
    FinishCentering(false);
}

void TImageSettingsHost::OnMultiDriverEvent() {
  if (!Screen())
    return;
  const TSourceSettingsLink link = Link();
  if (IMultiDriver *d = link.All()) {
    // The grab is over when the page still expects one but the device no longer reports it; only
    // then is the colour read.
    if (ImageSettingsKeyingLevel->colorGrabbing && !d->CheckDevicesSourceSettingsKeyingGrab(false, link.Number()))
      ImageSettingsKeyingLevel->RetrieveGrabColor();
    if (centeringSplashBox) {
      if (centeringSplashBox->isVisible())
        centeringSplashBox->ProgressBar().SetPosition(link.Filtered()->GetDevicesOperationProgress(true));
      // The end is taken from the device's centering state, not from the progress reaching 100.
      if (!d->CheckDevicesSourceSettingsCentering(false, link.Number()))
        FinishCentering(true);
    }
  }
  UpdateDisplay();
}

void TImageSettingsHost::CloseUnasked(int32_t Result) {
  // Set only around CloseModal, so a later close by the operator is asked about as usual.
  fCloseUnasked = true;
  CloseModal(Result);
  fCloseUnasked = false;
}

void TImageSettingsHost::FormCloseQuery(bool &CanClose) {
  // For an unasked close, CanClose keeps the value the caller passed in.
  if (!fCloseUnasked)
    TobFormConfig::FormCloseQuery(CanClose);
}

void TImageSettingsHost::FormClose() {
  // A close under the waiting box (the program's end) takes it down first.
  if (centeringSplashBox) {
    // Done here rather than through FinishCentering, so a closing dialog neither reads the pages
    // again nor reports a failed centering.
    centeringSplashBox->CloseSplash();
    centeringSplashBox.reset();
  }
  TobFormConfig::FormClose();
}
