/*
 * Builds the three-tab audio dialog and hands control to the tab in front. Showing the form resets
 * the selectors and coder ranges, runs the base class, then ends in PageControlChange, which
 * displays one tab, retrieves the settings and refreshes the key lights. The flag PreviewAudioSent
 * is shared with the input tab: its selector sets it, and hiding the form reads it to decide
 * whether the switchers need their preview audio again.
 */
#include "dialogs/AudioSettings.h"

#include "controls/ComboBox.h"
#include "controls/LoggedControls.h"
#include "model/Screen.h"

TAudioSettings::TAudioSettings(TScreenHost *Host) : TobFormConfigFrames(QStringLiteral("AudioSettings"), Host) {
  // Layout: the page control over the whole form, its bitmap tabs on the left, 200 x 60 each.
  PageControl = new TobPageControl(Background());
  PageControl->setObjectName(QStringLiteral("PageControl"));
  PageControl->setGeometry(0, 0, 800, 480);
  PageControl->setTabPosition(QTabWidget::West);
  PageControl->setStyleSheet(QStringLiteral("QTabBar::tab { width: 200px; height: 60px; }"));
  TabAudioOut = new QWidget;
  TabAudioOut->setObjectName(QStringLiteral("TabAudioOut"));
  TabAudioIn = new QWidget;
  TabAudioIn->setObjectName(QStringLiteral("TabAudioIn"));
  TabAudioAux = new QWidget;
  TabAudioAux->setObjectName(QStringLiteral("TabAudioAux"));
  PageControl->addTab(TabAudioOut, QStringLiteral("Audio Out"));
  PageControl->addTab(TabAudioIn, QStringLiteral("Audio In"));
  PageControl->addTab(TabAudioAux, QStringLiteral("Audio Aux"));
  AudioSettingsOut = new TAudioSettingsOut(QStringLiteral("AudioSettingsOut"), TabAudioOut);
  AudioSettingsIn = new TAudioSettingsIn(QStringLiteral("AudioSettingsIn"), TabAudioIn);
  AudioSettingsAux = new TAudioSettingsAux(QStringLiteral("AudioSettingsAux"), TabAudioAux);
  // Pushed in page order, because PageControlChange and UpdateCoders use the page index directly
  // as an index into fTabs.
  for (TAudioSettingsTab *tab : {static_cast<TAudioSettingsTab *>(AudioSettingsOut),
                                 static_cast<TAudioSettingsTab *>(AudioSettingsIn),
                                 static_cast<TAudioSettingsTab *>(AudioSettingsAux)}) {
    fTabs.push_back(tab);
    list.Add(tab);
  }
  PageControl->OnTabChange = [this](QObject *) { PageControlChange(); };
}

void TAudioSettings::FormShow() {
  if (!CurrentScreenOf(CoreVars()))
    return;
  InitCtrls();
  TobFormConfig::FormShow();
  AudioSettingsIn->PreviewAudioSent = false;
  // Qt signals no tab change when the index stays the same, so a dialog that is already on page 0
  // is refreshed by a direct call.
  if (PageControl->currentIndex() != 0)
    PageControl->setCurrentIndex(0);
  else
    PageControlChange();
}

void TAudioSettings::FormHide() {
  TobFormConfig::FormHide();
  TobScreen *screen = CurrentScreenOf(CoreVars());
  // Nothing is sent when no audio input was chosen while the dialog was open. The flag is cleared
  // below even without a screen, so it cannot carry over to the next showing.
  if (screen && AudioSettingsIn->PreviewAudioSent)
    screen->UpdateAudioOnDevices(aptNext);
  AudioSettingsIn->PreviewAudioSent = false;
}

void TAudioSettings::InitCtrls() {
  for (TAudioSettingsTab *tab : fTabs) {
    tab->Selector->SetItemIndex(0);
    // The ranges come before the first reading, so that the kept values are the ones shown.
    tab->InitCtrls();
  }
}

void TAudioSettings::PageControlChange() {
  for (int i = 0; i < int(fTabs.size()); ++i)
    fTabs[size_t(i)]->SetDisplayed(i == PageControl->currentIndex());
  Retrieve();
  UpdateDisplay();
}

void TAudioSettings::UpdateDisplay() {
  UpdateCtrls();
  UpdateCoders();
}

void TAudioSettings::UpdateCtrls() {
  if (CurrentScreenOf(CoreVars()) && !PageControl->isTabVisible(PageControl->currentIndex()))
    PageControl->setCurrentIndex(0);
}

void TAudioSettings::UpdateCoders() {
  const int page = PageControl->currentIndex();
  // A page control without a current page reports -1; the lights are then set from an empty value
  // instead of a tab's.
  if (page >= 0 && page < int(fTabs.size()))
    fTabs[size_t(page)]->UpdateCoders();
  else
    SetCoderLights(CoreVars(), {});
}
