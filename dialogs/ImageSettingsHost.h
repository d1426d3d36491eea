// What the two image settings dialogs share: the source column, the ten pages on a page control, which
// pages a source shows, page changes, the dual-head choice, the keying handlers, and auto centering with
// its waiting box, ended by the switchers' report or, when they fall silent, by a time-out.
#pragma once
#include <array>
#include <memory>

#include "dialogs/ConfigBase.h"
#include "dialogs/ImageSettingsPages.h"
#include "links/UiServices.h"

class QWidget;
class TGroupBox;
class TobMsgBox;
class TobPageControl;
class TobRadioGroup;

enum TImageSettingsPageIndex {
  ispAdjust,
  ispAdvanced,
  ispSizePosition,
  ispOptimizeComputer,
  ispOptimizeVideo,
  ispAspectRatio,
  ispZoom,
  ispZoomFinder,
  ispKeying,
  ispKeyingLevel,
  ispCount
};

// The switchers' answers and the source's state that decide the pages.
struct TImageSettingsSourceCaps {
  TVEKScreenType Family = astKaleon;
  bool Analogic = false, Composite = false, Video = false, MultiFormat = false;
  bool Interlaced50 = false, Interlaced60 = false, Keyable = false;
  // The dialog lets the keying change.
  bool KeyingAllowed = true;
  TVEKSourceKeyingType KeyingType = asktNone;
};

// Which of the ten pages are shown, in page order.
std::array<bool, ispCount> ImageSettingsVisiblePages(const TImageSettingsSourceCaps &Caps);
// Active when it is shown, else "Adjust".
int ImageSettingsSettledPage(const std::array<bool, ispCount> &Visible, int Active);

class TImageSettingsHost : public TobFormConfigFrames, public IMultiDriverEventDialog {
  Q_OBJECT
public:
  // Centering that the switchers have not ended by then has failed.
  static constexpr uint64_t CenteringTimeOutMs = 30000;

  // Tabs on the left of pages 460 wide, or above pages 596 wide.
  TImageSettingsHost(const QString &Name, TScreenHost *Host, int FrameWidth);
  ~TImageSettingsHost() override;

  int32_t GetCurrentSourceIndex() const { return fCurrentSourceIndex + fCurrentSourceDualHeadOffset; }
  int32_t currentSourceIndex() const { return fCurrentSourceIndex; }
  int32_t currentSourceDualHeadOffset() const { return fCurrentSourceDualHeadOffset; }
  // Into the dialog and each of the ten pages.
  void SetCurrentSourceIndex(int32_t Value);
  void SetCurrentSourceDualHeadOffset(int32_t Value);

  // The zoom finder off, only the active page displayed, every page read again, then UpdateDisplay.
  void PageControlChange();
  void UpdateDisplay();
  // The source's name and heads, and the pages it shows; the "Adjust" page when the active one goes.
  void UpdateCtrls();
  // The source-preview keys' lights.
  virtual void UpdateSourceDisplay() = 0;
  void RdoDualHeadSelectClick();
  void ImageSettingsKeyingTypeItemIndexChange();
  void ImageSettingsKeyingpbColorClick();
  // The waiting box, then the page's centering order.
  virtual void ImageSettingsBtnCenteringClick();
  // Makes page Index active; the page change runs once.
  void SetActivePage(int Index);
  int ActivePage() const;
  bool PageShown(int Index) const;
  bool Centering() const { return centeringSplashBox != nullptr; }

  // --- IMultiDriverEventDialog
  bool IsVisible() const override { return isVisible(); }
  // A grab's colour read back, the centering's progress and end, then UpdateDisplay.
  void OnMultiDriverEvent() override;

  TGroupBox *gbSourceName;
  TobRadioGroup *RdoDualHeadSelect;
  TobPageControl *PageControl;
  // The tab sheets, TabAdjust .. TabKeyingLevel, in page order.
  std::array<QWidget *, ispCount> Tabs{};
  TImageSettingsAdjust *ImageSettingsAdjust;
  TImageSettingsColor *ImageSettingsColor;
  TImageSettingsPosSize *ImageSettingsPosSize;
  TImageSettingsOptimizeComputer *ImageSettingsOptimizeComputer;
  TImageSettingsOptimizeVideo *ImageSettingsOptimizeVideo;
  TImageSettingsAspectRatio *ImageSettingsAspectRatio;
  TImageSettingsZoom *ImageSettingsZoom;
  TImageSettingsZoomFinder *ImageSettingsZoomFinder;
  TImageSettingsKeying *ImageSettingsKeying;
  TImageSettingsKeyingLevel *ImageSettingsKeyingLevel;
  // list: the ten pages in page order.
  std::unique_ptr<TobMsgBox> centeringSplashBox;

protected:
  TSourceSettingsLink Link() const { return {CoreVars(), fCurrentSourceIndex, fCurrentSourceDualHeadOffset}; }
  TobScreen *Screen() const { return CurrentScreenOf(CoreVars()); }
  std::array<TImageSettingsPage *, ispCount> Pages() const;
  // Whether the dialog lets the operator change the source's keying at all.
  virtual bool KeyingAllowed() const { return true; }
  // The waiting box is gone; Ended: the switchers reported the end, else the centering failed.
  virtual void CenteringEnded(bool Ended);
  // From the 25 ms tick: a lost switcher or a silent one ends the centering as failed.
  void WatchCentering();
  // Ends the modal show with Result without the cancel question.
  void CloseUnasked(int32_t Result);
  void FormCloseQuery(bool &CanClose) override;
  void FormClose() override;
  // The show of both dialogs: page 0 active, the base show (lights, Retrieve, SaveOldSettings), then the
  // source keys lit again, as the base show darkened every key.
  void ShowOnAdjust();
  // Switches the zoom finder off on every device of the screen, for the source adjusted now.
  void ZoomFinderOff();

  int32_t fCurrentSourceIndex = -1;
  int32_t fCurrentSourceDualHeadOffset = 0;

private:
  void FinishCentering(bool Ended);

  bool fChangingPages = false;
  bool fCloseUnasked = false;
  uint64_t fCenteringSince = 0;
};
