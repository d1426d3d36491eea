// The preset edition pages over a real screen of the scripted family: touches through the window, coder
// steps through the page's console slot, key lights as the keyboard driver holds them, and the calls the
// switchers saw.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QTimer>

#include "controls/ComboBox.h"
#include "controls/LabelEditor.h"
#include "controls/ListBox.h"
#include "controls/PanelBox.h"
#include "controls/ScreenPresetViewer.h"
#include "controls/TunerCoder.h"
#include "links/KeyboardDriverHard.h"
#include "model/Screen.h"
#include "shell/Artwork.h"
#include "shell/EditName.h"
#include "shell/MsgBox.h"
#include "shell/prog/ElementPageRules.h"
#include "shell/prog/ProgAlpha.h"
#include "shell/prog/ProgAudio.h"
#include "shell/prog/ProgBorder.h"
#include "shell/prog/ProgElement.h"
#include "shell/prog/ProgLayout.h"
#include "shell/prog/ProgPreset.h"
#include "shell/prog/ProgSource.h"
#include "shell/prog/ProgTransition.h"
#include "shell/prog/ProgWindow.h"
#include "shell/prog/ProgZoom.h"
#include "shell/prog/TransitionPageRules.h"
#include "tests/shell/ProgLiveImageStandIn.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/ShellTestSupport.h"
#include "tests/support/TestFiles.h"

namespace {

using screentest::Sent;

// The two key light values these tests compare with. Lit() builds its expected rows from them, and
// TKeyLight is compared whole, so a page that lights a key with some other pattern fails the
// comparison even though the key is lit.
constexpr TKeyLight kOff{0, 0};
constexpr TKeyLight kBlink{0, 0xAAAA};

// The show root as the pages see it, over the fixture's hub and screen.
struct TestPageHost : IProgPageHost {
  // Borrowed pointers: the fixture's constructor sets hub and root, and MakeScreen sets screen. A
  // null screen is a state the pages must cope with, as NothingWithoutAScreen checks.
  TobCoreVars *hub = nullptr;
  TobScreen *screen = nullptr;
  IForm *root = nullptr;
  // Set by a test to act out a take in progress; a page then has to refuse to open its dialogs.
  bool taking = false;
  screentest::StandInStatus status;
  // Holds the two kinds of request a page makes of the show root, in order and as text. Tests
  // compare the whole list, so one request too many fails as well as a missing one.
  QStringList calls;

  TobCoreVars *Hub() const override { return hub; }
  TobScreen *CurrentScreen() const override { return screen; }
  IForm *BusyForm() override { return root; }
  bool Taking() const override { return taking; }
  IStatusLine &Status() override { return status; }
  // Records the request and does nothing more: the preset's selection stays as it was. A test that
  // needs another selection makes it with ProgPages::Select.
  void SelectElement(TVEKElementType Type, int32_t Index) override {
    calls << QStringLiteral("SelectElement(%1, %2)").arg(Type).arg(Index);
  }
  // Records the request without refreshing a page, so a test that changes the model behind a
  // page's back calls the page's own UpdateDisplay afterwards.
  void UpdateDisplay() override { calls << QStringLiteral("UpdateDisplay"); }
};

// The fixture the page tests share. MakeScreen comes first, because Next, AddPip, Select and
// OnLayer use screen or driver unchecked; then elements and scripted answers are set up, and Show
// comes last, since the page reads them when it is displayed. Pages talk to pageHost, which hands
// them this fixture's hub, root and current screen. The screen is declared after families and ui
// and so never outlives them.
struct ProgPages : shelltest::Screen {
  screentest::ScriptedFamilies families;
  screentest::StandInUi ui;
  std::unique_ptr<TobScreen> screen;
  // Points into the current screen, which owns it. Each MakeScreen replaces it, so a copy kept
  // from an earlier screen dangles.
  TScriptedFamilyDriver *driver = nullptr;
  TestPageHost pageHost;
  TobForm *root = nullptr;

  // Hub() has to run before hub.get() is read below. The root is a form of the base fixture's
  // host, sized once here, and every page of the test is placed on it.
  ProgPages() {
    Hub();
    root = new TobForm(QStringLiteral("ShowRoot"), host.get());
    root->setGeometry(0, 0, 800, 480);
    pageHost.hub = hub.get();
    pageHost.root = root;
  }
  ~ProgPages() override {
    // The pages sit on the root's background, so the root goes first, while the screen they refer
    // to is still alive. The hub and host belong to the base class and are destroyed later still.
    delete root;
    screen.reset();
  }

  // A screen of the family with its switchers, room for everything and every transition valid.
  TobScreen &MakeScreen(TVEKScreenType Type = astTavrin, TVEKScreenMode Mode = asmMixer, int Devices = 1) {
    // Cleared before the swap so that no page can reach the old screen while it is being
    // destroyed, or the new one before its limits are set. The assignment below builds the new
    // screen first and then deletes the old.
    pageHost.screen = nullptr;
    screen = std::make_unique<TobScreen>();
    screen->SetScreenType(Type);
    screen->SetScreenMode(Mode);
    // Fetched after type and mode are set, and null if the screen's driver is not the scripted
    // one, in which case the next lines fail at once.
    driver = dynamic_cast<TScriptedFamilyDriver *>(screen->GetIMultiDriver());
    for (int i = 0; i < Devices; ++i)
      driver->AddDevice();
    for (TScriptedLimit limit : {TScriptedLimit::Layers, TScriptedLimit::PIPs, TScriptedLimit::DisplayLayers,
                                 TScriptedLimit::DisplayPIPs})
      driver->SetLimit(limit, 8);
    driver->TransitionValid = [](int32_t, int32_t, int32_t, bool) { return true; };
    // Drops the calls the setup itself caused, so a test's log begins with its own actions.
    // Scripted answers are a separate matter, cleared with ClearScript.
    driver->ClearLog();
    pageHost.screen = screen.get();
    return *screen;
  }
  TobPreset &Next() { return *screen->GetNextPreset(); }
  // Position and size are written straight into the new element's fields, after AddElement has
  // returned it. The limit of 8 that MakeScreen sets is what leaves room for it.
  TobElement &AddPip(TPoint Position = {100, 100}, TPoint Size = {320, 240}, int Display = 0) {
    TobElement &pip = *Next().AddElement(aetPip, Display);
    pip.position = Position;
    pip.size = Size;
    return pip;
  }
  // Selects in two steps, the type and then the index within that type's list. The index is found
  // by the element's address, so E must belong to the preset of Stage. The stage the screen itself
  // has selected is left alone; SetSelectedPresetType changes that.
  void Select(TobElement &E, TVEKPresetType Stage = aptNext) {
    TobPreset &p = *screen->GetPreset(Stage);
    p.SetSelectedElementType(E.eType);
    p.GetElementList(E.eType)->SetItemIndex(p.GetElementIndex(&E));
  }
  // The element on layer 0 of device 0, so that its changes reach the switchers.
  void OnLayer(const TobElement &E) {
    TScriptedLayer layer;
    layer.Id = E.Id();
    // Replaces the whole layer list under this key with one layer carrying the element's Id. The
    // key names the preview stage, so an element of the main preset is not put on a layer by this.
    // Call it once the element has been set up, because its source type is part of the key.
    driver->Layers[{0, aptNext, screen->GetElementSourceType(&E)}] = {layer};
  }
  // The page on the shown show root, under a 60-pixel band.
  template <class Page> Page *Show() {
    // The page is made on the root's background and goes with it at the end of the test. A loop
    // that makes a new screen in each round deletes its page itself, so that no page is left
    // behind for a screen that is gone.
    auto *page = new Page(root->Background(), pageHost);
    page->move(0, 60);
    root->show();
    ShowHost();
    Tick();
    // Comes after the host is shown and ticked. Once it returns the page has filled its controls
    // and taken the keys, so Lights() can be read straight after Show.
    page->SetDisplayed(true);
    return page;
  }
  // Entry k is the light of the key that goes with coder k. On the layout page, for example, keys
  // 1 and 2 are lit for the two gap coders, and Turn with coder 1 moves coderGapH.
  std::array<TKeyLight, 4> Lights() {
    std::array<TKeyLight, 4> lights;
    for (int k = 0; k < 4; ++k)
      lights[size_t(k)] = hub->Keyboard()->KeyLight(k);
    return lights;
  }
  static std::array<TKeyLight, 4> Lit(std::array<bool, 4> On) {
    std::array<TKeyLight, 4> lights;
    for (int k = 0; k < 4; ++k)
      lights[size_t(k)] = On[size_t(k)] ? kBlink : kOff;
    return lights;
  }
  // Item is the position in the box, and tests pass enum values for it because the boxes list
  // their choices in enum order. The assertion leaves only this function, so after a failure here
  // the calling test still runs on.
  void Pick(TobPanelBox *Box, int Item) {
    Click(Box->Header());
    ASSERT_TRUE(Box->panelVisible());
    Click(Box->Item(Item));
  }
  void Turn(TobFrame *Page, int Coder, int Delta) {
    // Time moves on before each step, so two turns in a row never look like one quick movement.
    // The tests count on a step of 1 changing the value by exactly 1.
    clock.Advance(2000);
    Page->OnKeyboardEvent(nullptr, TKeyboardEventCoder(Coder, Delta));
  }
  // The screen's lists get their files in the data folder.
  void SaveFiles() { ASSERT_TRUE(screen->SaveScreen(folder.data, 0)); }
};

// Writes button 0 first, so the text lines up with the strings of the button table: an offer of
// the first, third and fifth buttons reads "10101".
QString Bits(const std::array<bool, 5> &Row) {
  QString text;
  for (bool b : Row)
    text += b ? '1' : '0';
  return text;
}

// --- The element page's rules, every row of the button table

TEST(ElementPageRules, ButtonTableOverTypeFamilyAndMode) {
  // Buttons Transition, Window, Zoom, Border, Transparency, as the table gives them.
  struct Row {
    TVEKElementType Type;
    std::vector<TVEKScreenType> Families; // empty: any
    std::vector<TVEKScreenMode> Modes;    // empty: any
    const char *Buttons;
  };
  // The rows must cover each combination of type, family and mode exactly once. Background live
  // needs four of them, since its buttons depend on the family and, for astRyn2, on the mode as
  // well: "10101" in asmMixer but "10000" in asmMatrix.
  const std::vector<Row> rows = {
      {aetBackgroundFrame, {}, {}, "10001"},
      {aetBackgroundLive, {astRyn2}, {asmMixer, asmSEB, asmTessarine}, "10101"},
      {aetBackgroundLive, {astLirat, astDorvik, astFennik, astKaleon}, {}, "10101"},
      {aetBackgroundLive, {astRyn2}, {asmMatrix, asmSyncMatrix}, "10000"},
      {aetBackgroundLive, {astTavrin, astHolbrant, astWendrel}, {}, "11101"},
      {aetPip, {}, {}, "11111"},
      {aetLogo, {}, {}, "11001"},
  };
  // An empty list accepts any value, which is how a row says that family or mode does not matter.
  auto has = [](const auto &List, auto Value) {
    return List.empty() || std::find(List.begin(), List.end(), Value) != List.end();
  };
  // Walks 4 types, 8 families and 5 modes, 160 combinations in all. The numbers are cast to the
  // enums, so a value added to one of them is not covered until its bound here is raised.
  for (int t = 0; t < 4; ++t)
    for (int f = 0; f < 8; ++f)
      for (int m = 0; m < 5; ++m) {
        const auto type = TVEKElementType(t);
        const auto family = TVEKScreenType(f);
        const auto mode = TVEKScreenMode(m);
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(t).arg(f).arg(m).toStdString());
        int matched = 0;
        for (const Row &row : rows) {
          if (row.Type != type || !has(row.Families, family) || !has(row.Modes, mode))
            continue;
          ++matched;
          const auto offered = TElementPageRules::Offered(type, family, mode);
          EXPECT_EQ(Bits(offered), row.Buttons);
          // A mode the row does not offer, and pemNone, become pemTransition; the preview only.
          for (int pem = pemNone; pem <= pemAlpha; ++pem) {
            // Button strings start at pemTransition, hence pem - 1, and pemNone is ruled out first
            // so that the index never goes below 0. For a logo, "11001", pemZoom finds '0' and is
            // expected to turn into pemTransition, while pemAlpha finds '1' and is kept.
            const bool kept = pem != pemNone && row.Buttons[pem - 1] == '1';
            EXPECT_EQ(TElementPageRules::Shown(TProgElementMode(pem), true, type, family, mode),
                      kept ? TProgElementMode(pem) : pemTransition)
                << pem;
            EXPECT_EQ(TElementPageRules::Shown(TProgElementMode(pem), false, type, family, mode), pemNone);
          }
        }
        // A count of 0 means the table has a gap at this combination, and 2 means two rows
        // overlap. Without this check a gap would pass unnoticed, because nothing would have been
        // compared.
        EXPECT_EQ(matched, 1);
      }
}

TEST(ElementPageRules, TitleAndBorderControls) {
  // The prefix appears when the second argument is 2 and is left out when it is 1. The third
  // argument counts from 0 while the title counts from 1, so 1 gives "(Output2)"; -1 leaves the
  // brackets empty.
  EXPECT_EQ(TElementPageRules::Title(aetPip, 1, 0), "PIP");
  EXPECT_EQ(TElementPageRules::Title(aetBackgroundFrame, 1, 1), "BG Frame");
  EXPECT_EQ(TElementPageRules::Title(aetPip, 2, 1), "(Output2) PIP");
  EXPECT_EQ(TElementPageRules::Title(aetBackgroundLive, 2, 0), "(Output1) BG Live");
  EXPECT_EQ(TElementPageRules::Title(aetLogo, 2, -1), "() Logo");
  struct Case {
    TVEKElementBorderType Type;
    TBorderControlsShown Shown;
  };
  // The first flag is for the position box and the other four for the coders in key order.
  // BorderTypeShowsItsControlsAndLights checks the same rules on the real page, so a change to one
  // table needs the same change in the other.
  const Case cases[] = {
      {aebtNone, {false, false, false, false, false}},  {aebtShadow, {true, true, true, true, true}},
      {aebtSmooth, {false, true, true, true, false}},   {aebtEdge, {false, true, true, true, true}},
      {aebtSmoothEdge, {false, true, true, true, true}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(TElementPageRules::BorderShown(c.Type), c.Shown) << c.Type;
}

TEST(TransitionPageRules, ControlsAndLightsByEffect) {
  struct Case {
    TVEKElementTransitionEffect Effect;
    bool Direction, Duration;
  };
  const Case cases[] = {{aeteCut, false, false},  {aeteCleanCut, false, false}, {aeteFade, false, true},
                        {aeteSlide, true, true},  {aeteWipe, true, true},       {aeteCircle, true, true},
                        {aeteStretch, true, true}};
  for (const Case &c : cases) {
    EXPECT_EQ(TTransitionPageRules::DirectionShown(c.Effect), c.Direction) << c.Effect;
    EXPECT_EQ(TTransitionPageRules::DurationShown(c.Effect), c.Duration) << c.Effect;
    // The opposite side is a cut, which has no duration, so only the side under test can light a
    // key: the effect in lights key 1, the effect out key 2. A fade in gives false, true, false,
    // false. Keys 0 and 3 stay dark for every effect.
    EXPECT_EQ(TTransitionPageRules::Lights(c.Effect, aeteCut), (std::array<bool, 4>{false, c.Duration, false, false}));
    EXPECT_EQ(TTransitionPageRules::Lights(aeteCut, c.Effect), (std::array<bool, 4>{false, false, c.Duration, false}));
  }
}

// --- Layout page

TEST_F(ProgPages, LayoutControlsReachTheScreenLayout) {
  MakeScreen(astTavrin, asmMixer);
  AddPip();
  auto *page = Show<TProgLayout>();
  EXPECT_EQ(page->Title(), "Layout");
  // Item 0 stands for no template and is kept in the box but hidden, so that item numbers equal
  // template values. That is why 21 items leave 20 visible.
  ASSERT_EQ(page->pbTemplate->ItemCount(), 21);
  EXPECT_FALSE(page->pbTemplate->ItemVisible(0));
  EXPECT_EQ(page->pbTemplate->GetItemVisibleCount(), 20);
  EXPECT_TRUE(page->btnApply->isEnabled());
  EXPECT_EQ(Lights(), Lit({false, true, true, false}));

  Pick(page->pbTemplate, altBiSplitH);
  EXPECT_EQ(screen->layout()->Template(), altBiSplitH);
  Click(page->chkMirrorV);
  EXPECT_TRUE(screen->layout()->MirrorV());
  EXPECT_FALSE(screen->layout()->MirrorH());
  // Coder 1 is the horizontal gap. The step has to reach both the control and the screen's layout,
  // and the vertical gap must stay at 0.
  Turn(page, 1, 1);
  EXPECT_EQ(page->coderGapH->Value(), 1);
  EXPECT_EQ(screen->layout()->GapH(), 1);
  EXPECT_EQ(screen->layout()->GapV(), 0);
  driver->ClearLog();
  Click(page->btnApply);
  // The preset held one PIP and altBiSplitH has two places, so applying rebuilds the list. The
  // first PIP must then have exactly the position and size of the layout's first item.
  ASSERT_EQ(screen->layout()->Count(), 2);
  EXPECT_EQ(Next().PIPList()->GetItem(0)->position, screen->layout()->GetItem(0)->position);
  EXPECT_EQ(Next().PIPList()->GetItem(0)->size, screen->layout()->GetItem(0)->size);
  EXPECT_FALSE(driver->Log().isEmpty()) << "the rebuilt preset reaches the switchers";
  Screenshot("ProgLayout");
}

// The template and clone boxes show the program's pictures of their own sets: template t, clone mode m.
TEST_F(ProgPages, TemplateAndCloneItemsShowTheirPictures) {
  MakeScreen(astKaleon, asmSEB, 1);
  AddPip();
  // The pages are given a pointer to this local list. Both are deleted before the test ends,
  // because the fixture would otherwise destroy them only after the list is gone.
  TImageList pictures;
  FillPictureLibrary(pictures);
  auto *layout = Show<TProgLayout>();
  layout->SetImageList(&pictures);
  for (int t = altCenter; t <= altQuadDiagonalOver; ++t)
    EXPECT_EQ(layout->pbTemplate->Item(t)->Glyph().toImage(), pictures.Image(11, t).toImage()) << t;
  // The box's icon label draws from another list than its items, 12 against 11 here and 14 against
  // 13 for the clone modes, so items and label are checked separately.
  EXPECT_EQ(layout->pbTemplate->IconLabel()->ListIndex(), 12);
  delete layout;
  auto *preset = Show<TProgPreset>();
  preset->SetImageList(&pictures);
  for (int m = aecmNone; m <= aecmMirrorHVFull; ++m)
    EXPECT_EQ(preset->pbCloneMode->Item(m)->Glyph().toImage(), pictures.Image(13, m).toImage()) << m;
  EXPECT_EQ(preset->pbCloneMode->IconLabel()->ListIndex(), 14);
  delete preset;
}

TEST_F(ProgPages, LayoutMouseUpOnTheEmptyTemplateChangesNothing) {
  MakeScreen(astTavrin, asmMixer);
  screen->SetLayoutTemplate(altCenter);
  auto *page = Show<TProgLayout>();
  // Item 0 is hidden and cannot be touched, so the index is set directly and the handler called by
  // hand. Taking it as a choice would replace altCenter with the empty template.
  page->pbTemplate->SetItemIndex(0);
  page->pbTemplatePanelItemMouseUp(page->pbTemplate);
  EXPECT_EQ(screen->layout()->Template(), altCenter);
}

TEST_F(ProgPages, LayoutUnavailableDisablesEverythingAndDarkensKeys) {
  MakeScreen(astTavrin, asmMixer);
  // Set before the page exists, so this checks what the first display does and not a change of
  // stage while the page is shown.
  screen->SetSelectedPresetType(aptCurrent);
  auto *page = Show<TProgLayout>();
  for (QWidget *w : std::initializer_list<QWidget *>{page->pbTemplate, page->chkMirrorH, page->chkMirrorV,
                                                     page->coderGapH, page->coderGapV, page->btnApply})
    EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_EQ(Lights(), Lit({false, false, false, false}));
}

// --- Preset page

TEST_F(ProgPages, PresetCaptionAndClonePanel) {
  struct Case {
    int Devices;
    TVEKPresetType Stage;
    const char *Caption;
    bool Shown;
  };
  // With no device there is nothing to ask about cloning, so the box is hidden and reset to item 0
  // although the element's clone mode is set. The other two rows show that the main stage gets the
  // box as well as the preview.
  const Case cases[] = {{0, aptNext, "Preview", false}, {1, aptNext, "Preview", true}, {1, aptCurrent, "Main", true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Caption + std::to_string(c.Devices));
    MakeScreen(astKaleon, asmSEB, c.Devices);
    TobElement &pip = *screen->GetPreset(c.Stage)->AddElement(aetPip, 0);
    pip.cloneMode = aecmMirrorH;
    Select(pip, c.Stage);
    screen->SetSelectedPresetType(c.Stage);
    // Clone modes 1 and 2 valid only.
    driver->Script("CheckDevicesCloneValid", false);
    // One-time answers are used up in order before the lasting one applies. The page asks for
    // modes 0 to 7 in turn and hears false, true, true and then false five times, which leaves
    // items 1 and 2 visible.
    driver->ScriptOnce("CheckDevicesCloneValid", false);
    driver->ScriptOnce("CheckDevicesCloneValid", true);
    driver->ScriptOnce("CheckDevicesCloneValid", true);
    auto *page = Show<TProgPreset>();
    EXPECT_EQ(page->Title(), "Preset");
    EXPECT_EQ(page->gbPreset->Caption(), c.Caption);
    if (!c.Shown) {
      EXPECT_TRUE(page->pbCloneMode->isHidden());
      EXPECT_EQ(page->pbCloneMode->itemIndex(), 0);
      EXPECT_EQ(driver->CallCount("CheckDevicesCloneValid"), 0);
    } else {
      EXPECT_EQ(driver->Log("CheckDevicesCloneValid").first(), "CheckDevicesCloneValid(False, 1, 1, 0)");
      // Exactly one question per clone mode. A second refresh during Show would double the count,
      // and would also find the one-time answers used up and hide all the items.
      EXPECT_EQ(driver->CallCount("CheckDevicesCloneValid"), 8);
      for (int i = 0; i < 8; ++i)
        EXPECT_EQ(page->pbCloneMode->ItemVisible(i), i == 1 || i == 2) << i;
      EXPECT_EQ(page->pbCloneMode->itemIndex(), aecmMirrorH);
    }
    EXPECT_EQ(Lights(), Lit({false, false, false, false}));
    if (c.Devices == 1 && c.Stage == aptNext)
      Screenshot("ProgPreset");
    // The next round's MakeScreen destroys the screen this page was showing, so the page has to go
    // first.
    delete page;
  }
}

// The stage's name over the preset view is drawn, not covered by the view: the caption strip changes
// with the caption.
TEST_F(ProgPages, ThePresetCaptionShowsAboveTheView) {
  MakeScreen(astKaleon, asmSEB, 1);
  Select(*screen->GetPreset(aptNext)->AddElement(aetPip, 0), aptNext);
  screen->SetSelectedPresetType(aptNext);
  auto *page = Show<TProgPreset>();
  ASSERT_EQ(page->gbPreset->Caption(), "Preview");
  const QFontMetrics metrics(page->gbPreset->font());
  const QRect strip(8, 0, metrics.horizontalAdvance("Preview") + 4, metrics.height());
  // The strip is grabbed with the caption and again after it is emptied. If the view covered the
  // caption both pictures would be equal, although Caption() would still return the right text.
  const QImage shown = page->grab(strip).toImage();
  page->gbPreset->SetCaption(QString());
  EXPECT_NE(page->grab(strip).toImage(), shown) << "the caption is visible";
  EXPECT_GE(page->gbViewer->y(), metrics.height() - 2);
  delete page;
}

TEST_F(ProgPages, PresetViewerTouchSelectsThroughTheHost) {
  MakeScreen(astTavrin, asmMixer);
  // Large and in the corner, so that the touch on the viewer lands on this element. An empty spot
  // would not ask for it.
  TobElement &pip = AddPip({0, 0}, {1024, 768});
  Select(pip);
  auto *page = Show<TProgPreset>();
  pageHost.calls.clear();
  Click(page->fPresetViewer);
  // The page only asks the host for the selection; type 2 is the PIP and 0 its index. The list is
  // cleared just before the click, so a request made during Show does not count.
  EXPECT_EQ(pageHost.calls, QStringList{QStringLiteral("SelectElement(2, 0)")});
}

// --- Element page

TEST_F(ProgPages, ElementPageFollowsStageTypeAndMode) {
  MakeScreen(astTavrin, asmMixer);
  TobElement &pip = AddPip();
  TobElement &logo = *Next().AddElement(aetLogo, 0);
  Select(pip);
  auto *page = Show<TProgElement>();
  EXPECT_EQ(page->mode(), pemTransition);
  EXPECT_EQ(page->gbElement->Caption(), "PIP");
  Click(page->BtnZoom);
  EXPECT_EQ(page->mode(), pemZoom);
  EXPECT_FALSE(page->ProgZoom->isHidden());
  EXPECT_TRUE(page->ProgTransition->isHidden());
  EXPECT_TRUE(page->BtnZoom->Pressed());
  EXPECT_EQ(Lights(), Lit({true, true, true, true}));

  // A logo offers no zoom: back to the transition page; a PIP keeps the zoom.
  Select(logo);
  page->UpdateDisplay();
  EXPECT_EQ(page->mode(), pemTransition);
  // The rule holds when a mode is asked for and not only on a refresh, so a caller cannot force a
  // page the element does not offer.
  page->SetMode(pemZoom);
  EXPECT_EQ(page->mode(), pemTransition);
  Select(pip);
  // The zoom that was given up for the logo does not come back by itself with the PIP. It is
  // chosen again here, and the refresh below must then leave it alone.
  page->SetMode(pemZoom);
  Select(pip);
  page->UpdateDisplay();
  EXPECT_EQ(page->mode(), pemZoom);

  // The main stage: nothing offered, nothing pressed, the keys dark.
  screen->SetSelectedPresetType(aptCurrent);
  page->UpdateDisplay();
  EXPECT_EQ(page->mode(), pemNone);
  for (TobButton *b : {page->BtnTransition, page->BtnWindow, page->BtnZoom, page->BtnBorder, page->BtnAlpha}) {
    EXPECT_FALSE(b->isEnabled());
    EXPECT_FALSE(b->Pressed());
  }
  for (TobFrame *sub : std::initializer_list<TobFrame *>{page->ProgTransition, page->ProgWindow, page->ProgZoom,
                                                         page->ProgBorder, page->ProgAlpha})
    EXPECT_TRUE(sub->isHidden());
  EXPECT_EQ(Lights(), Lit({false, false, false, false}));
  screen->SetSelectedPresetType(aptNext);
  page->UpdateDisplay();
  // The zoom chosen before the visit to the main stage is forgotten: there the mode fell to
  // pemNone, and pemNone on the preview becomes pemTransition.
  EXPECT_EQ(page->mode(), pemTransition);
}

TEST_F(ProgPages, ElementPageTitlesAndButtonsByFamilyAndMode) {
  struct Case {
    TVEKScreenType Family;
    TVEKScreenMode Mode;
    TVEKElementType Type;
    int Display;
    const char *Title;
    const char *Enabled;
  };
  const Case cases[] = {
      {astRyn2, asmMatrix, aetPip, 1, "(Output2) PIP", "11111"},
      {astRyn2, asmMatrix, aetBackgroundLive, 0, "(Output1) BG Live", "10000"},
      {astRyn2, asmMixer, aetBackgroundLive, 0, "BG Live", "10101"},
      {astHolbrant, asmMatrix, aetBackgroundLive, 1, "(Output2) BG Live", "11101"},
      {astKaleon, asmSEB, aetBackgroundFrame, 0, "BG Frame", "10001"},
      {astTavrin, asmMixer, aetLogo, 0, "Logo", "11001"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Title);
    MakeScreen(c.Family, c.Mode);
    // PIPs and logos have to be added, while a background is taken from the list the preset
    // already holds, where the index is the display.
    TobElement *e = c.Type == aetPip || c.Type == aetLogo ? Next().AddElement(c.Type, c.Display)
                                                          : Next().GetElementList(c.Type)->GetItem(c.Display);
    ASSERT_TRUE(e);
    Select(*e);
    auto *page = Show<TProgElement>();
    // Asking for the window page tests the fallback in the same pass: it is kept where the second
    // button is offered, as in "11001", and becomes pemTransition where it is not, as in "10101".
    page->SetMode(pemWindow);
    EXPECT_EQ(page->gbElement->Caption(), c.Title);
    QString enabled;
    for (TobButton *b : {page->BtnTransition, page->BtnWindow, page->BtnZoom, page->BtnBorder, page->BtnAlpha})
      enabled += b->isEnabled() ? '1' : '0';
    EXPECT_EQ(enabled, c.Enabled);
    EXPECT_EQ(page->mode(), c.Enabled[1] == '1' ? pemWindow : pemTransition);
    delete page;
  }
}

TEST_F(ProgPages, ElementSubPagesScreenshots) {
  MakeScreen(astTavrin, asmMixer);
  TobElement &pip = AddPip();
  // A shadow is the border type that shows every border control, so the border picture has them
  // all.
  pip.border.bType = aebtShadow;
  Select(pip);
  auto *page = Show<TProgElement>();
  const std::pair<TobButton *, const char *> pages[] = {{page->BtnTransition, "ProgElementTransition"},
                                                        {page->BtnWindow, "ProgElementWindow"},
                                                        {page->BtnZoom, "ProgElementZoom"},
                                                        {page->BtnBorder, "ProgElementBorder"},
                                                        {page->BtnAlpha, "ProgElementTransparency"}};
  for (const auto &[button, name] : pages) {
    Click(button);
    EXPECT_TRUE(button->Pressed()) << name;
    Screenshot(name);
  }
}

// --- Window, zoom, border, transparency

TEST_F(ProgPages, WindowCodersAndBoxesReachTheElementAndSwitchers) {
  MakeScreen(astTavrin, asmMixer);
  TobElement &pip = AddPip({100, 100}, {320, 240});
  Select(pip);
  OnLayer(pip);
  driver->Script("CheckDevicesFlipValid", true);
  auto *page = Show<TProgWindow>();
  EXPECT_EQ(Lights(), Lit({true, true, true, true}));
  EXPECT_FALSE(page->chkFlipH->isHidden());
  EXPECT_TRUE(page->chkExtendFlying->isHidden()) << "one unit";
  EXPECT_EQ(page->coderWindowPosH->Maxi(), screen->GetElementPositionMinMaxStep(&pip).Max.x());

  driver->ClearLog();
  Turn(page, 0, 1);
  // Coder 0 moves only the horizontal position, and coder 3 below changes only the height, 240 to
  // 239. The other half of each point is compared too, so crossed coders would show up.
  EXPECT_EQ(pip.position, TPoint(101, 100));
  EXPECT_TRUE(driver->Log().contains("SetDevicesPresetLayerPosition(True, 2, 0, (101, 100))")) << driver->Log().join("\n").toStdString();
  Turn(page, 3, -1);
  EXPECT_EQ(pip.size, TPoint(320, 239));

  Click(page->chkFlipV);
  EXPECT_EQ(pip.flipType, aeftFlipV);
  Click(page->chkFlipH);
  // The two boxes combine: with the vertical flip already set, checking the horizontal one must
  // give aeftFlipHV and not replace it.
  EXPECT_EQ(pip.flipType, aeftFlipHV);

  // A logo: no size coders, their keys dark.
  TobElement &logo = *Next().AddElement(aetLogo, 0);
  Select(logo);
  page->UpdateDisplay();
  EXPECT_TRUE(page->coderWindowSizeH->isHidden());
  EXPECT_FALSE(page->coderWindowPosH->isHidden());
  EXPECT_EQ(Lights(), Lit({true, true, false, false}));
}

TEST_F(ProgPages, BorderTypeShowsItsControlsAndLights) {
  MakeScreen(astTavrin, asmMixer);
  TobElement &pip = AddPip();
  Select(pip);
  OnLayer(pip);
  driver->Script("CheckDevicesBorderValid", true);
  auto *page = Show<TProgBorder>();
  struct Case {
    TVEKElementBorderType Type;
    bool Position;
    std::array<bool, 4> Coders;
  };
  // The order matters. Edge follows Smooth so that the colour coder has to come back, and
  // SmoothEdge follows None so that all four coders do; a page that only ever hid controls would
  // fail there.
  const Case cases[] = {{aebtShadow, true, {true, true, true, true}},
                        {aebtSmooth, false, {true, true, true, false}},
                        {aebtEdge, false, {true, true, true, true}},
                        {aebtNone, false, {false, false, false, false}},
                        {aebtSmoothEdge, false, {true, true, true, true}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.Type));
    driver->ClearLog();
    Pick(page->pbBorderType, c.Type);
    EXPECT_EQ(pip.border.bType, c.Type);
    // One pick sends the border once. Refilling the controls for the new type must not send it
    // again.
    EXPECT_EQ(driver->CallCount("SetDevicesPresetLayerBorder"), 1);
    EXPECT_EQ(!page->pbBorderPosition->isHidden(), c.Position);
    const std::array<bool, 4> shown{!page->coderSizeH->isHidden(), !page->coderSizeV->isHidden(),
                                    !page->coderAlpha->isHidden(), !page->coderColor->isHidden()};
    EXPECT_EQ(shown, c.Coders);
    EXPECT_EQ(Lights(), Lit(c.Coders));
  }
  // The last case left a type without a position box, and a hidden box cannot be opened by touch,
  // so the shadow is chosen again first.
  Pick(page->pbBorderType, aebtShadow);
  Pick(page->pbBorderPosition, aebpBottomLeft);
  EXPECT_EQ(pip.border.position, aebpBottomLeft);
  Turn(page, 3, 1);
  // The colour was never set in this test, so the step counts from the value a new border starts
  // with, 60.
  EXPECT_EQ(pip.border.color, 61);
}

TEST_F(ProgPages, ZoomAndTransparencyCoders) {
  MakeScreen(astTavrin, asmMixer);
  TobElement &pip = AddPip();
  pip.cropSize = TPoint(32768, 32768);
  Select(pip);
  auto *zoom = Show<TProgZoom>();
  EXPECT_EQ(Lights(), Lit({true, true, true, true}));
  EXPECT_EQ(zoom->coderZoomSizeH->Maxi(), 58981);
  Turn(zoom, 2, 1);
  // Only the direction of the change is checked, as one step of this coder may be more than 1. The
  // vertical size must not follow the horizontal one.
  EXPECT_GT(pip.cropSize.x(), 32768);
  EXPECT_EQ(pip.cropSize.y(), 32768);
  // Both pages stay on the root, so the zoom page gives up the keys before the next one takes
  // them. The transparency page then has only key 0 lit.
  zoom->SetDisplayed(false);
  auto *alpha = Show<TProgAlpha>();
  EXPECT_EQ(Lights(), Lit({true, false, false, false}));
  Turn(alpha, 0, 1);
  EXPECT_EQ(pip.alpha, 1);
}

TEST_F(ProgPages, ZoomSaveIntoMemoryThreeChangesOnlyElementTwosCrop) {
  MakeScreen(astTavrin, asmMixer);
  // Gives the memories a file to be saved to. Without it the save fails, as
  // FailedMemorySavesAreReported shows.
  SaveFiles();
  auto *page = Show<TProgZoom>();
  // The coders are set directly and no element is selected, so the values saved can only have come
  // from the controls.
  page->coderZoomPosH->SetValue(1000);
  page->coderZoomPosV->SetValue(2000);
  page->coderZoomSizeH->SetValue(3000);
  page->coderZoomSizeV->SetValue(4000);
  TobElementList *memories = screen->UserMemories();
  std::vector<QString> before;
  for (int i = 0; i < 3; ++i)
    before.push_back(memories->GetItem(i)->ExportToStr());
  driver->ClearLog();
  Click(page->gbSaveUserPosSize->Item(2));
  // The expected memory is the old one read back from its text with just the crop changed.
  // Comparing the full text then catches a change to any other exported field.
  TobElement expected(aetPip, 2);
  expected.CopyFromStr(before[2]);
  expected.cropPosition = TPoint(1000, 2000);
  expected.cropSize = TPoint(3000, 4000);
  EXPECT_EQ(memories->GetItem(2)->ExportToStr(), expected.ExportToStr());
  EXPECT_EQ(memories->GetItem(0)->ExportToStr(), before[0]);
  EXPECT_EQ(memories->GetItem(1)->ExportToStr(), before[1]);
  // Storing a memory must not reach the switchers; it becomes visible only when it is recalled to
  // an element.
  EXPECT_EQ(Sent(*driver), QStringList());
  // The memory is in its file.
  TobElementList reread(aetPip, 3);
  ASSERT_TRUE(reread.LoadFromFile(memories->FilePathName()));
  EXPECT_EQ(reread.GetItem(2)->cropSize, TPoint(3000, 4000));
  EXPECT_TRUE(pageHost.status.messages.isEmpty());
}

// --- Transition

TEST_F(ProgPages, TransitionEffectsShowDirectionsDurationsAndLights) {
  MakeScreen(astTavrin, asmMixer);
  TobElement &pip = AddPip();
  // Each transition is effect, direction and duration, with the duration in tenths of a second:
  // 255 is shown as "25.5s". A cut has no duration, so the 10 of the first one is kept but not
  // shown.
  pip.transitionIn = {aeteCut, aetdNone, 10};
  pip.transitionOut = {aeteSlide, aetdLeft, 255};
  Select(pip);
  OnLayer(pip);
  driver->Script("CheckDevicesSmoothValid", true);
  driver->Script("CheckDevicesTransitionEffectValid", true);
  auto *page = Show<TProgTransition>();
  EXPECT_TRUE(page->pbDirectionIn->isHidden());
  EXPECT_TRUE(page->coderDurationIn->isHidden());
  EXPECT_FALSE(page->pbDirectionOut->isHidden());
  EXPECT_FALSE(page->coderDurationOut->isHidden());
  EXPECT_EQ(page->coderDurationOut->ValueLabel()->Caption(), "25.5s");
  EXPECT_EQ(Lights(), Lit({false, false, true, false}));
  // The direction queries: source type, the effect chosen, then the direction.
  EXPECT_TRUE(driver->Log("CheckDevicesTransitionOutDirectionValid").contains("CheckDevicesTransitionOutDirectionValid(False, 1, 3, 14)"));

  // Fade lights key 1 at once, before any refresh, and is sent.
  pageHost.calls.clear();
  driver->ClearLog();
  Pick(page->pbEffectIn, aeteFade);
  EXPECT_EQ(Lights(), Lit({false, true, true, false}));
  // An empty list shows that the page relit the key itself and did not go through the host's
  // refresh.
  EXPECT_TRUE(pageHost.calls.isEmpty());
  EXPECT_EQ(pip.transitionIn.effect, aeteFade);
  EXPECT_EQ(driver->CallCount("SetDevicesPresetLayerTransition"), 1);
  Turn(page, 1, 1);
  EXPECT_EQ(pip.transitionIn.duration, 11);

  // Without smoothing the box goes.
  EXPECT_FALSE(page->chkSmooth->isHidden());
  // A new lasting answer takes the place of the earlier one, but the page asks only when it
  // refreshes, so the box disappears after UpdateDisplay and not before.
  driver->Script("CheckDevicesSmoothValid", false);
  page->UpdateDisplay();
  EXPECT_TRUE(page->chkSmooth->isHidden());
}

TEST_F(ProgPages, TransitionSaveToMemoryTwoWithoutElementFillsElementOne) {
  MakeScreen(astTavrin, asmMixer);
  SaveFiles();
  // The type is chosen although the preset has no PIP, which gives a selected type without a
  // selected element. The save must then work from the controls alone.
  Next().SetSelectedElementType(aetPip);
  ASSERT_EQ(Next().GetSelectedElement(), nullptr);
  auto *page = Show<TProgTransition>();
  // Set directly, as nobody is touching the boxes here. Each value differs between in and out, so
  // a mix-up of the two sides cannot pass.
  page->pbEffectIn->SetItemIndex(aeteSlide);
  page->pbDirectionIn->SetItemIndex(aetdUp);
  page->coderDurationIn->SetValue(30);
  page->pbEffectOut->SetItemIndex(aeteWipe);
  page->pbDirectionOut->SetItemIndex(aetdDown);
  page->coderDurationOut->SetValue(40);
  page->chkSmooth->setChecked(false);
  const QString zero = screen->UserMemories()->GetItem(0)->ExportToStr();
  pageHost.calls.clear();
  Click(page->gbSaveUserEffect->Item(1));
  const TobElement *memory = screen->UserMemories()->GetItem(1);
  EXPECT_EQ(memory->transitionIn, (TElementTransition{aeteSlide, aetdUp, 30}));
  EXPECT_EQ(memory->transitionOut, (TElementTransition{aeteWipe, aetdDown, 40}));
  EXPECT_FALSE(memory->smooth);
  // Memory 0 must be exactly as before; an index off by one would write there.
  EXPECT_EQ(screen->UserMemories()->GetItem(0)->ExportToStr(), zero);
  EXPECT_EQ(pageHost.calls, QStringList{QStringLiteral("UpdateDisplay")});
}

TEST_F(ProgPages, FailedMemorySavesAreReported) {
  MakeScreen(astTavrin, asmMixer);
  // No files: every save fails.
  TobElement &pip = AddPip();
  Select(pip);
  auto *transition = Show<TProgTransition>();
  Click(transition->gbSaveUserEffect->Item(1));
  auto *window = Show<TProgWindow>();
  Click(window->gbSaveUserPosSize->Item(2));
  // Button index 1 is reported as memory 2 and index 2 as memory 3, since the messages count from
  // 1. Each failed save gives one message, in the order of the clicks.
  EXPECT_EQ(pageHost.status.messages,
            (QStringList{QStringLiteral("3|SAVE USER MEMORY 2 FAILED"), QStringLiteral("3|SAVE USER MEMORY 3 FAILED")}));
}

// --- Source page

TEST_F(ProgPages, SourcePageShowsTheElementsSource) {
  MakeScreen(astTavrin, asmMixer);
  TobElement &logo = *Next().AddElement(aetLogo, 0);
  logo.sourceIndex = 0;
  screen->logoSources()->GetItem(0)->SetName(QStringLiteral("Logo A"));
  Select(logo);
  auto *page = Show<TProgSource>();
  EXPECT_EQ(page->Title(), "Source");
  EXPECT_EQ(page->gbSource->Caption(), "Logo A");
  EXPECT_EQ(page->LblName->GetEditCaption(), "Logo A");
  EXPECT_EQ(page->LblSourceDescription->Caption(), screen->GetSourceInfo(aptNext, screen->logoSources()->GetItem(0)));
  EXPECT_TRUE(page->BtnImageSettings->isHidden());
  EXPECT_TRUE(page->chkPreviewMosaic->isHidden());
  Screenshot("ProgSource");

  TobElement &pip = AddPip();
  Select(pip);
  page->UpdateDisplay();
  // This PIP was given no source, so the caption falls back to the page's own title and the name
  // and description are emptied; nothing of the logo's source may linger.
  EXPECT_EQ(page->gbSource->Caption(), "Source");
  EXPECT_EQ(page->LblName->GetEditCaption(), "");
  EXPECT_EQ(page->LblSourceDescription->Caption(), "");
  EXPECT_EQ(Lights(), Lit({false, false, false, false}));

  QString error;
  // A refusal returns false and fills in the message shown to the operator. The name entry uses
  // the same rule as its validator, as the next test sees.
  EXPECT_FALSE(TProgSource::CheckSourceName("", error));
  EXPECT_EQ(error, "Please input a name.");
  EXPECT_TRUE(TProgSource::CheckSourceName("X", error));
}

TEST_F(ProgPages, SourceNameEntryRenamesAndSaves) {
  MakeScreen(astTavrin, asmMixer);
  SaveFiles();
  auto *entry = new TEditName(host.get());
  entry->SetCoreVars(hub.get());
  TobElement &pip = AddPip();
  pip.sourceIndex = 1;
  Select(pip);
  auto *page = Show<TProgSource>();
  // The click below does not return until the dialog is closed, so the answer is queued beforehand
  // and runs inside the dialog's event loop. It may capture locals by reference because the click
  // ends before they do.
  QTimer::singleShot(0, host.get(), [&] {
    EXPECT_EQ(entry->GetTitle(), "Source name:");
    QString error;
    EXPECT_FALSE(entry->fValidator(QString(), error));
    entry->SetText(QStringLiteral("Camera 2"));
    entry->CloseModal(mrOk);
  });
  Click(page->LblName->buttonZone);
  EXPECT_EQ(host->ModalDepth(), 0);
  EXPECT_EQ(screen->liveSources()->GetItem(1)->Name(), "Camera 2");
  EXPECT_EQ(page->LblName->GetEditCaption(), "Camera 2");
  // Read into a fresh list, so the name can only have come from the file and not from the screen's
  // own copy.
  TobSourceList reread(astLive, 64);
  ASSERT_TRUE(reread.LoadFromFile(screen->liveSources()->FilePathName()));
  EXPECT_EQ(reread.GetItem(1)->Name(), "Camera 2");
  EXPECT_TRUE(pageHost.status.messages.isEmpty());
}

TEST_F(ProgPages, UncheckingPreviewMosaicRefocusesTheElement) {
  MakeScreen(astTavrin, asmMixer);
  driver->Script("CheckDevicesPreviewMosaicValid", true);
  TobElement &pip = AddPip();
  Select(pip);
  auto *page = Show<TProgSource>();
  ASSERT_FALSE(page->chkPreviewMosaic->isHidden());
  driver->ClearLog();
  Click(page->chkPreviewMosaic);
  Click(page->chkPreviewMosaic);
  // The first click checks the box and the second unchecks it. Only unchecking is followed by a
  // focus call, which carries the element's Id and must come last.
  EXPECT_EQ(Sent(*driver), (QStringList{"SetDevicesPreviewMosaic(False, True)", "SetDevicesPreviewMosaic(False, False)",
                                        QStringLiteral("SetDevicesElementLayerFocus(False, %1)").arg(pip.Id())}));
}

TEST_F(ProgPages, ImageSettingsKeepTheBusyMarkAndWaitOutTakes) {
  MakeScreen(astRyn2, asmMixer);
  SaveFiles();
  auto *dialog = new LiveImageStandIn(host.get());
  auto *entry = new TEditName(host.get());
  entry->SetCoreVars(hub.get());
  TobElement &pip = AddPip();
  pip.sourceIndex = 3;
  Select(pip);
  auto *page = Show<TProgSource>();
  ASSERT_FALSE(page->BtnImageSettings->isHidden());
  // Not every switcher carries the source: the warning first, then the dialog.
  driver->Script("CheckDevicesAllConcernedBySource", false);
  root->DisableProcessingTimer = true; // an outer holder of the busy mark
  // The operator answers each modal level as it comes: the warning, then the dialog.
  int opened = 0;
  QString warning;
  // A repeating timer and not a single shot, because two modal levels follow each other. Each tick
  // answers whichever form is on top at that moment.
  QTimer answer;
  answer.setInterval(5);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    TobForm *modal = host->ModalForm();
    if (auto *box = qobject_cast<TobMsgBox *>(modal)) {
      warning = box->Lbl()->Caption();
      box->CloseModal(mrOk);
    } else if (modal == dialog && dialog->ModalResult() == mrNone) {
      ++opened;
      EXPECT_TRUE(root->DisableProcessingTimer);
      dialog->CloseModal(mrOk);
    }
  });
  answer.start();
  Click(page->BtnImageSettings);
  answer.stop();
  EXPECT_EQ(warning, "Some devices will not be affected by following changes");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(dialog->source, 3);
  // The page must put back the value it found and not simply clear the mark, or it would end the
  // busy state of whoever set it first.
  EXPECT_TRUE(root->DisableProcessingTimer) << "the outer holder's mark is given back";
  EXPECT_TRUE(pageHost.calls.contains("UpdateDisplay"));
  EXPECT_TRUE(pageHost.status.messages.isEmpty());

  // During a take no dialog opens.
  pageHost.taking = true;
  // Cleared so that the check below can tell whether a refused click left the mark set.
  root->DisableProcessingTimer = false;
  // Only a way out: should a dialog open against expectation, it is cancelled and the test fails
  // on its checks where it would otherwise hang in the modal loop.
  QTimer::singleShot(0, host.get(), [&] {
    if (host->ModalForm())
      host->ModalForm()->CloseModal(mrCancel);
  });
  Click(page->BtnImageSettings);
  EXPECT_EQ(host->ModalDepth(), 0);
  EXPECT_FALSE(root->DisableProcessingTimer);
  // Still the single question from the first click, as the log was not cleared. The page therefore
  // looks for a take before it asks the switchers anything.
  EXPECT_EQ(driver->CallCount("CheckDevicesAllConcernedBySource"), 1);
  // Nor does the name entry.
  const QString name = screen->liveSources()->GetItem(3)->Name();
  TobForm *shown = nullptr;
  QTimer::singleShot(0, host.get(), [&] {
    shown = host->ModalForm();
    if (shown == entry) {
      entry->SetText(QStringLiteral("Renamed in a take"));
      entry->CloseModal(mrOk);
    }
  });
  Click(page->LblName->buttonZone);
  QCoreApplication::processEvents(); // the answer, when nothing opened
  EXPECT_EQ(shown, nullptr);
  EXPECT_EQ(screen->liveSources()->GetItem(3)->Name(), name);
  EXPECT_TRUE(pageHost.status.messages.isEmpty());
}

// Whether the live image dialog may change the keying: on a Ryn2 screen only when the switchers allow it
// in both the main and the preview preset; on any other family always.
TEST_F(ProgPages, ImageSettingsLetTheDialogChangeTheKeyingByFamily) {
  enum Other { None, OnMain, OnPreview }; // another keyed source beside the element's one, on that stage
  struct Case {
    const char *Name;
    TVEKScreenType Family;
    bool Keyable;
    Other Keyed;
    bool Enabled;
  } cases[] = {
      {"Ryn2", astRyn2, true, None, true},
      {"Ryn2, not keyable", astRyn2, false, None, false},
      {"Ryn2, another keyed on the main stage", astRyn2, true, OnMain, false},
      {"Ryn2, another keyed on the preview", astRyn2, true, OnPreview, false},
      {"Tavrin, not keyable", astTavrin, false, None, true},
      {"Tavrin, another keyed on the main stage", astTavrin, true, OnMain, true},
      {"Kaleon, another keyed on the preview", astKaleon, false, OnPreview, true},
  };
  auto *dialog = new LiveImageStandIn(host.get());
  bool shown = false;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // Two displays: the element's background live on the first, the other source on the second.
    MakeScreen(c.Family, asmMatrix);
    driver->Script("CheckDevicesAllConcernedBySource", true);
    driver->Script("CheckDevicesSourceIsKeyable", c.Keyable);
    // Source 2 is keyed in every case, but it counts only when a stage uses it. In the cases with
    // None no element shows it, so the keying stays allowed.
    screen->liveSources()->GetItem(2)->SetKeyingType(asktLuma);
    TobElement &live = *Next().AddElement(aetBackgroundLive, 0);
    live.sourceIndex = 3;
    Select(live);
    // The element's own source is on the main stage too, so that in the OnMain and OnPreview cases
    // source 2 is the only other source in play.
    screen->GetCurrentPreset()->AddElement(aetBackgroundLive, 0)->sourceIndex = 3;
    if (c.Keyed != None)
      screen->GetPreset(c.Keyed == OnMain ? aptCurrent : aptNext)->AddElement(aetBackgroundLive, 1)->sourceIndex = 2;
    auto *page = Show<TProgSource>();
    ASSERT_FALSE(page->BtnImageSettings->isHidden());
    // Starts as the opposite of what is expected, and source at -1, because one dialog serves all
    // cases. A page that did not set them would otherwise pass on a value left from an earlier
    // round.
    dialog->keying = !c.Enabled;
    dialog->source = -1;
    shown = false;
    QTimer::singleShot(0, host.get(), [&] {
      shown = host->ModalForm() == dialog;
      if (host->ModalForm())
        host->ModalForm()->CloseModal(mrOk);
    });
    Click(page->BtnImageSettings);
    EXPECT_TRUE(shown);
    EXPECT_EQ(dialog->source, 3);
    EXPECT_EQ(dialog->keying, c.Enabled);
    delete page;
  }
}

TEST_F(ProgPages, FailedSourceSavesAreReported) {
  MakeScreen(astRyn2, asmMixer);
  SaveFiles();
  auto *dialog = new LiveImageStandIn(host.get());
  auto *entry = new TEditName(host.get());
  entry->SetCoreVars(hub.get());
  driver->Script("CheckDevicesAllConcernedBySource", true);
  TobElement &pip = AddPip();
  pip.sourceIndex = 1;
  Select(pip);
  auto *page = Show<TProgSource>();
  const QString file = screen->liveSources()->FilePathName();
  // Returns an empty array if the file cannot be opened. The check below that the first reading is
  // not empty keeps two failed readings from counting as an unchanged file.
  auto bytes = [&] {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  const QByteArray before = bytes();
  ASSERT_FALSE(before.isEmpty());
  {
    // In force only until the end of this block, which holds the click and its answer. The
    // readings of the file happen outside it.
    testfiles::FileSizeLimit full(64); // the disk is full
    QTimer::singleShot(0, host.get(), [&] {
      entry->SetText(QStringLiteral("Camera 2"));
      entry->CloseModal(mrOk);
    });
    Click(page->LblName->buttonZone);
  }
  EXPECT_EQ(host->ModalDepth(), 0);
  EXPECT_EQ(screen->liveSources()->GetItem(1)->Name(), "Camera 2") << "kept for a later save";
  EXPECT_EQ(page->LblName->GetEditCaption(), "Camera 2");
  EXPECT_EQ(pageHost.status.messages, QStringList{QStringLiteral("3|SAVE FAILED")});
  // The failed save must leave the old file whole, byte for byte: neither cut short nor partly
  // overwritten.
  EXPECT_EQ(bytes(), before);

  pageHost.status.messages.clear();
  int opened = 0;
  QTimer answer;
  answer.setInterval(5);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (host->ModalForm() == dialog && dialog->ModalResult() == mrNone) {
      ++opened;
      dialog->CloseModal(mrOk);
    }
  });
  {
    testfiles::FileSizeLimit full(64);
    answer.start();
    Click(page->BtnImageSettings);
    // Stopped inside the block, once the click has returned. The lambda refers to locals, and no
    // tick is wanted after the dialog has been dealt with.
    answer.stop();
  }
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(pageHost.calls.contains("UpdateDisplay"));
  EXPECT_EQ(pageHost.status.messages, QStringList{QStringLiteral("3|SAVE FAILED")});
  EXPECT_EQ(bytes(), before);
}

// --- Audio page

TEST_F(ProgPages, AudioLabelsByModeAndStage) {
  struct Case {
    TVEKScreenType Family;
    TVEKScreenMode Mode;
    TVEKPresetType Stage;
    const char *First;
    bool Second;
    bool Enabled;
  };
  // Two outputs appear in the matrix modes and one in the others. The preview can be changed in
  // every row here; the main stage only on astRyn2, so Tavrin and Ryn2 differ in Enabled alone for
  // asmMixer and aptCurrent.
  const Case cases[] = {
      {astTavrin, asmMatrix, aptNext, "Audio Output1", true, true},
      {astTavrin, asmMatrix, aptCurrent, "Audio Output1", true, false},
      {astRyn2, asmSyncMatrix, aptCurrent, "Audio Output1", true, true},
      {astTavrin, asmMixer, aptNext, "Audio Prelist", false, true},
      {astTavrin, asmMixer, aptCurrent, "Audio Main", false, false},
      {astRyn2, asmMixer, aptCurrent, "Audio Main", false, true},
      {astWendrel, asmTessarine, aptNext, "Audio Prelist", false, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.Family).arg(c.Mode).arg(c.Stage).toStdString());
    MakeScreen(c.Family, c.Mode);
    screen->SetSelectedPresetType(c.Stage);
    driver->Script("CheckDevicesAudioInputValid", true);
    auto *page = Show<TProgAudio>();
    EXPECT_EQ(page->cbAudioSourceOutput1->GetLabelCaption(), c.First);
    if (c.Second) {
      EXPECT_EQ(page->cbAudioSourceOutput2->GetLabelCaption(), "Audio Output2");
    }
    EXPECT_EQ(!page->cbAudioSourceOutput2->isHidden(), c.Second);
    EXPECT_EQ(!page->chkMuteAuxOutput2->isHidden(), c.Second);
    EXPECT_EQ(page->cbAudioSourceOutput1->isEnabled(), c.Enabled);
    EXPECT_EQ(page->chkMuteAuxOutput1->isEnabled(), c.Enabled);
    if (c.Family == astTavrin && c.Mode == asmMatrix && c.Stage == aptNext)
      Screenshot("ProgAudio");
    delete page;
  }
}

TEST_F(ProgPages, AudioChoicesReachThePresetAndSwitchers) {
  MakeScreen(astTavrin, asmMatrix);
  // Input 3 (item 4) cannot be routed.
  driver->Script("CheckDevicesAudioInputValid", true);
  screen->AudioInputs()->GetItem(1)->SetName(QStringLiteral("Lectern"));
  auto *page = Show<TProgAudio>();
  EXPECT_EQ(page->Title(), "Audio");
  // "None" comes first and the 12 inputs after it, so an input's item number is its index plus 1:
  // input 1, named above, is item 2.
  ASSERT_EQ(page->cbAudioSourceOutput1->GetCount(), 13);
  EXPECT_EQ(page->cbAudioSourceOutput1->GetItem(0), "None");
  EXPECT_EQ(page->cbAudioSourceOutput2->GetItem(2), "Lectern");
  // Answers are counted from here. "None" needs no question, so the fourth one-time answer, the
  // false, belongs to item 4. Both boxes lose that item although only one false was given, so each
  // input is asked about once and the answer used for both.
  driver->ClearScript();
  driver->Script("CheckDevicesAudioInputValid", true);
  driver->ScriptOnce("CheckDevicesAudioInputValid", true);
  driver->ScriptOnce("CheckDevicesAudioInputValid", true);
  driver->ScriptOnce("CheckDevicesAudioInputValid", true);
  driver->ScriptOnce("CheckDevicesAudioInputValid", false);
  page->UpdateDisplay();
  EXPECT_FALSE(page->cbAudioSourceOutput1->List()->GetVisibleItem(4));
  EXPECT_FALSE(page->cbAudioSourceOutput2->List()->GetVisibleItem(4));
  EXPECT_TRUE(page->cbAudioSourceOutput2->List()->GetVisibleItem(3));

  driver->ClearLog();
  // The second output's box must mute only the second output. The call names it by index 1, where
  // the first output's source call further down has 0.
  Click(page->chkMuteAuxOutput2);
  EXPECT_TRUE(Next().AudioOut2AuxMute());
  EXPECT_FALSE(Next().AudioOut1AuxMute());
  EXPECT_TRUE(driver->Log().contains("SetDevicesPresetOutputAudioAuxMute(True, 2, 1, True)"))
      << driver->Log().join("\n").toStdString();
  Click(page->cbAudioSourceOutput1->DropButton());
  ASSERT_TRUE(page->cbAudioSourceOutput1->Dropped());
  driver->ClearLog();
  Click(page->cbAudioSourceOutput1->List()->GetItemComponent(2));
  // The preset stores the item number, not the input's index: 2 is "Lectern", and the untouched
  // second output stays at 0, which is "None".
  EXPECT_EQ(Next().AudioOut1Source(), 2);
  EXPECT_EQ(Next().AudioOut2Source(), 0);
  EXPECT_TRUE(driver->Log().contains("SetDevicesPresetOutputAudioSource(True, 2, 0, 2)"))
      << driver->Log().join("\n").toStdString();
}

// A dialog by name that answers OK.
struct AudioSettingsStub : TobForm {
  explicit AudioSettingsStub(TScreenHost *Host) : TobForm(QStringLiteral("AudioSettings"), Host) {}
};

TEST_F(ProgPages, AudioSettingsKeepTheBusyMarkAndReportAFailedSave) {
  MakeScreen(astTavrin, asmMixer);
  // Created first so that it is the form found under the shared name. The page has to recognise it
  // as empty and refuse it.
  auto *placeholder = new TobForm(QStringLiteral("AudioSettings"), host.get());
  auto *dialog = new AudioSettingsStub(host.get()); // found once the placeholder is gone
  auto *page = Show<TProgAudio>();
  ASSERT_TRUE(page->BtnAudioSettings->isEnabled());
  // The start-up's empty placeholder could not be closed once shown: it is not opened.
  QTimer::singleShot(0, host.get(), [&] {
    if (host->ModalForm())
      host->ModalForm()->CloseModal(mrCancel);
  });
  Click(page->BtnAudioSettings);
  EXPECT_TRUE(pageHost.calls.isEmpty()) << "the placeholder was shown";
  QCoreApplication::processEvents(); // the closer, unused
  delete placeholder;
  // Set by the test as an outer holder would, so the page must keep it on while the dialog is open
  // and leave it on afterwards.
  root->DisableProcessingTimer = true;
  bool busyInside = false;
  QTimer answer;
  answer.setInterval(5);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    if (host->ModalForm() == dialog && dialog->ModalResult() == mrNone) {
      busyInside = root->DisableProcessingTimer;
      dialog->CloseModal(mrOk);
    }
  });
  answer.start();
  driver->ClearLog();
  Click(page->BtnAudioSettings);
  answer.stop();
  EXPECT_TRUE(busyInside);
  EXPECT_TRUE(root->DisableProcessingTimer);
  // The audio files were never written: the save fails, told after the refresh.
  EXPECT_EQ(pageHost.calls, QStringList{QStringLiteral("UpdateDisplay")});
  EXPECT_EQ(pageHost.status.messages, QStringList{QStringLiteral("3|SAVE FAILED")});

  pageHost.taking = true;
  QTimer::singleShot(0, host.get(), [&] {
    if (host->ModalForm())
      host->ModalForm()->CloseModal(mrCancel);
  });
  // Cleared after the earlier successful opening, so an empty list below means that this click did
  // not get as far as the refresh that follows the dialog.
  pageHost.calls.clear();
  Click(page->BtnAudioSettings);
  EXPECT_TRUE(pageHost.calls.isEmpty()) << "no dialog during a take";
}

TEST_F(ProgPages, NothingWithoutAScreen) {
  MakeScreen(astTavrin, asmMixer);
  // Only the host stops offering the screen. The screen and its driver live on, so the log below
  // can show that nothing was sent to them.
  pageHost.screen = nullptr;
  auto *layout = Show<TProgLayout>();
  auto *window = Show<TProgWindow>();
  // A mark on key 0 that the window page would normally set for itself. It is put there after
  // Show, so the turn, the apply and the refresh below must all leave the keyboard alone for it to
  // survive.
  hub->Keyboard()->SetKeyLight(kkSettingsSet1, kBlink, false);
  Turn(window, 0, 1);
  // Called directly, so the handler is tested even if its button is disabled while there is no
  // screen.
  layout->btnApplyClick(nullptr);
  window->UpdateDisplay();
  EXPECT_EQ(Lights()[0], kBlink);
  EXPECT_TRUE(driver->Log().isEmpty());
}

} // namespace
