/*
 * Clicks logged buttons, check boxes, radio groups and page controls through a host window and
 * compares the tag and data pairs that a bound callback receives. In the fixture tests the
 * constructor builds the widget tree, BindLoggedControls attaches the callback and fixes the
 * container paths, and simulated clicks then fill the shared record list or a log unit. Names and
 * parents must therefore be set before binding. The later tests need no host window: they check
 * how a TobCustomControl passes image lists, enabled state and font effects to its children, and
 * which settings newly made controls start with.
 */
#include "controls/LoggedControls.h"

#include <stdexcept>

#include <QPointer>
#include <QTemporaryDir>

#include "controls/Application.h"
#include "controls/CustomControl.h"
#include "controls/widgets/Panels.h"
#include "controls/widgets/TrackBar.h"
#include "links/LogCommander.h"
#include "platform/Clock.h"
#include "tests/controls/ControlsTestSupport.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestFiles.h"

using namespace controlstest;

namespace {

// Form "M" holding frame "F1" holding frame "F2" holding a plain panel with one control of each kind.
class LoggedControlsTest : public ::testing::Test {
protected:
  LoggedControlsTest() {
    form = new TStandInContainer("M", host.Window());
    form->setGeometry(0, 0, 800, 480);
    f1 = new TStandInContainer("F1", form);
    f1->setGeometry(10, 10, 780, 460);
    f2 = new TStandInContainer("F2", f1);
    f2->setGeometry(10, 10, 760, 440);
    panel = new TPanelFill(f2);
    panel->setGeometry(0, 0, 760, 440);
    button = new TobButton(panel);
    button->setObjectName("Btn");
    button->SetCaption("Open show");
    button->setGeometry(20, 20, 200, 60);
    check = new TobCheckBox(panel);
    check->setObjectName("Chk");
    check->SetCaption("Loop");
    check->setGeometry(240, 20, 150, 40);
    radio = new TobRadioGroup(panel);
    radio->setObjectName("Mode");
    radio->SetItems({"Cut", "Fade", "Slide"});
    radio->setGeometry(20, 100, 200, 120);
    // Pages hangs directly on the form, so its path is \M\Pages without F1 or F2. It overlaps F1,
    // and since it is created after F1, Qt stacks it above, which lets clicks on its tabs reach
    // it.
    pages = new TobPageControl(form);
    pages->setObjectName("Pages");
    pages->addTab(new QWidget, "Layout");
    pages->addTab(new QWidget, "Preset");
    pages->setGeometry(400, 100, 360, 200);
    form->show();
    f1->show();
    f2->show();
  }

  // Call this after the controls a test needs have been created and named: binding covers the
  // controls present at that moment and stores their paths then.
  void Bind() {
    BindLoggedControls(form, [this](const QString &Tag, const QString &Data) { records.push_back({Tag, Data}); });
  }

  void ClickItem(int Index) { host.Click(radio->Item(Index)); }
  // The tab centre is in tab bar coordinates, so the host maps it to its own before the click is
  // sent through the host's handle.
  void ClickTab(int Index) {
    TDrawnTabBar *bar = pages->DrawnTabBar();
    QTest::mouseClick(host.Handle(), Qt::LeftButton, {}, host.At(bar, bar->tabRect(Index).center()));
  }
  // The cast is unchecked, so the running application object has to be a TobApplication.
  TobApplication *App() { return static_cast<TobApplication *>(QCoreApplication::instance()); }

  THost host;
  TStandInContainer *form, *f1, *f2;
  TPanelFill *panel;
  TobButton *button;
  TobCheckBox *check;
  TobRadioGroup *radio;
  TobPageControl *pages;
  std::vector<Record> records;
};

TEST_F(LoggedControlsTest, ButtonClickIsDumpedByTheLogUnitWithItsFramePath) {
  // The manual clock makes the time stamp predictable: 4242 here is the first bracketed field of
  // the expected line.
  platform::ManualClock clock(4242);
  QTemporaryDir dir;
  TLogCommander log(true, dir.path(), 25000000, 200000, 60000);
  TLogUnit *unit = log.CreateLogUnit("Dispatch", true);
  BindLoggedControls(form, [unit](const QString &Tag, const QString &Data) { unit->AddToLog(Tag, Data); });
  host.Click(button);
  // The assertion reads the log from disk, so the unit is dumped before the directory is read.
  unit->DumpLog("test");
  const QString text = testfiles::ReadLogs(dir.path());
  EXPECT_TRUE(text.contains("[4242][OnClickEvent][obButton : \\M\\F1\\F2\\Btn -> Open show]\r\n")) << text.toStdString();
  host.Screenshot("obButton_after_click");
}

TEST_F(LoggedControlsTest, EachRecordKindHasItsTagAndData) {
  Bind();
  struct Row {
    const char *What;
    std::function<void()> Act;
    std::vector<Record> Expected;
  };
  const QString box = "\\M\\F1\\F2\\";
  // The rows share the fixture's controls and depend on their order. The check box logs True and
  // then False because the second click undoes the first, and item 1 can be "already selected"
  // only after the row before it. A radio change by program is silent, whereas a page change by
  // program is logged like a touch.
  const std::vector<Row> rows = {
      {"button click", [&] { host.Click(button); }, {{"OnClickEvent", "obButton : " + box + "Btn -> Open show"}}},
      {"check box checked", [&] { host.Click(check); }, {{"OnClickEvent", "obCheckBox : " + box + "Chk -> True"}}},
      {"check box unchecked", [&] { host.Click(check); }, {{"OnClickEvent", "obCheckBox : " + box + "Chk -> False"}}},
      {"radio selects another item", [&] { ClickItem(1); }, {{"OnChangeEvent", "obRadioGroup : " + box + "Mode -> Fade"}}},
      {"radio click on the selected item", [&] { ClickItem(1); }, {}},
      {"radio ItemIndex by program", [&] { radio->SetItemIndex(2); }, {}},
      {"radio after a program change", [&] { ClickItem(0); }, {{"OnChangeEvent", "obRadioGroup : " + box + "Mode -> Cut"}}},
      {"page by touch", [&] { ClickTab(1); }, {{"OnChangeEvent", "obPageControl : \\M\\Pages -> Preset"}}},
      {"page by program", [&] { pages->setCurrentIndex(0); }, {{"OnChangeEvent", "obPageControl : \\M\\Pages -> Layout"}}},
      {"touch on the active tab", [&] { ClickTab(0); }, {}},
  };
  for (const Row &row : rows) {
    // Clearing before each action ties the records to one row, so an empty expected list proves
    // that this very action logged nothing.
    records.clear();
    row.Act();
    EXPECT_EQ(records, row.Expected) << row.What;
  }
  // The program selected item 2 before the last click on item 0, so these checks also show that
  // both earlier selections were released.
  EXPECT_EQ(radio->ItemIndex(), 0);
  EXPECT_TRUE(radio->Item(0)->isChecked());
  EXPECT_FALSE(radio->Item(1)->isChecked());
  EXPECT_FALSE(radio->Item(2)->isChecked());
  host.Screenshot("logged_controls");
}

TEST_F(LoggedControlsTest, HandlersGetTheirSenderAndIndex) {
  Bind();
  QObject *clickSender = nullptr, *checkSender = nullptr, *changeSender = nullptr, *tabSender = nullptr;
  // Starts at a value that is no item index, so a final 2 can only come from the handler.
  int changeIndex = -1;
  // The Addon handlers are set after binding and run alongside the logging, unlike OnClick, whose
  // replacement stops the records.
  button->OnClickAddon = [&](QObject *S) { clickSender = S; };
  check->OnClickAddon = [&](QObject *S) { checkSender = S; };
  radio->OnChangeAddon = [&](QObject *S, int I) {
    changeSender = S;
    changeIndex = I;
  };
  pages->OnTabChange = [&](QObject *S) { tabSender = S; };
  host.Click(button);
  host.Click(check);
  ClickItem(2);
  ClickTab(1);
  EXPECT_EQ(clickSender, button);
  EXPECT_EQ(checkSender, check);
  EXPECT_EQ(changeSender, radio);
  EXPECT_EQ(changeIndex, 2);
  EXPECT_EQ(tabSender, pages);
}

TEST_F(LoggedControlsTest, AControlMadeAfterBindingAndAnUnboundOneLogNothing) {
  Bind();
  auto *late = new TobButton(panel);
  late->setObjectName("Late");
  late->SetCaption("Late");
  late->setGeometry(20, 300, 100, 40);
  late->show();
  host.Click(late);
  EXPECT_TRUE(records.empty());
  // The empty path shows that binding never visited this button; creating a control under a bound
  // form does not bind it.
  EXPECT_TRUE(late->containersHierarchy.isEmpty());
  // A form that takes the base click replaces the wrapper: no record, not disabled during the click.
  bool enabledInside = false;
  // Inside a logged click the button is disabled, so finding it enabled here confirms that the
  // wrapper is out of the way.
  button->OnClick = [&](QObject *) { enabledInside = button->isEnabled(); };
  host.Click(button);
  EXPECT_TRUE(records.empty());
  EXPECT_TRUE(enabledInside);
}

TEST_F(LoggedControlsTest, PathsSkipPanelsAndNameEachContainer) {
  auto *onForm = new TobButton(new TPanelFill(form));
  onForm->setObjectName("Direct");
  // Without an object name the container part stays and the name part is empty, so the path ends
  // in a backslash.
  auto *nameless = new TobButton(f2);
  Bind();
  EXPECT_EQ(onForm->containersHierarchy, "\\M\\Direct");
  EXPECT_EQ(button->containersHierarchy, "\\M\\F1\\F2\\Btn");
  EXPECT_EQ(nameless->containersHierarchy, "\\M\\F1\\F2\\");
  EXPECT_EQ(pages->containersHierarchy, "\\M\\Pages");
}

TEST_F(LoggedControlsTest, MaskedControlsLogAStarAndNeverTheTypedText) {
  platform::ManualClock clock(1000);
  QTemporaryDir dir;
  TLogCommander log(true, dir.path(), 25000000, 200000, 60000);
  TLogUnit *unit = log.CreateLogUnit("Dispatch", true);
  auto *key = new TobButton(f2);
  // The object name stays visible in a masked record, so it must not contain "Qz", the text
  // searched for below.
  key->setObjectName("KeyQ");
  key->SetCaption("Qz");
  key->setGeometry(300, 300, 80, 60);
  key->show();
  // The key, both radio items and the second tab share the marker "Qz", so one search of the log
  // file covers all three controls.
  radio->SetItems({"Qz1", "Qz2"});
  pages->setTabText(1, "Qz page");
  // Feeds the same record to the list and to the log unit, so masking is checked both at the
  // callback and in the written file.
  BindLoggedControls(form, [&](const QString &Tag, const QString &Data) {
    records.push_back({Tag, Data});
    unit->AddToLog(Tag, Data);
  });
  // Masking is switched on after binding and still takes effect, so the flag is not frozen at bind
  // time. The list type is spelled out because the four pointers have different classes and share
  // only the interface.
  for (ILoggedControl *c : std::initializer_list<ILoggedControl *>{key, check, radio, pages})
    c->SetLogMasked(true);
  EXPECT_TRUE(key->LogMasked());
  host.Click(key);
  host.Click(check);
  ClickItem(1);
  ClickTab(1);
  const std::vector<Record> expected = {
      {"OnClickEvent", "obButton : \\M\\F1\\F2\\KeyQ -> *"},
      {"OnClickEvent", "obCheckBox : \\M\\F1\\F2\\Chk -> *"},
      {"OnChangeEvent", "obRadioGroup : \\M\\F1\\F2\\Mode -> *"},
      {"OnChangeEvent", "obPageControl : \\M\\Pages -> *"},
  };
  EXPECT_EQ(records, expected);
  unit->DumpLog("test");
  const QString text = testfiles::ReadLogs(dir.path());
  EXPECT_TRUE(text.contains("[OnClickEvent][obButton : \\M\\F1\\F2\\KeyQ -> *]"));
  EXPECT_FALSE(text.contains("Qz")) << text.toStdString();
  // Unmasking works from the next click on: the same key now logs its caption Qz instead of the
  // star.
  key->SetLogMasked(false);
  records.clear();
  host.Click(key);
  // Stops the test here if the count is wrong, since the next line indexes the first record.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].Data, "obButton : \\M\\F1\\F2\\KeyQ -> Qz");
}

TEST_F(LoggedControlsTest, ForceEnabledDecidesTheStateAfterADisablingHandler) {
  Bind();
  // The order of the values matters: false comes last and leaves the button disabled for the touch
  // check after the loop.
  for (const bool force : {true, false}) {
    button->setEnabled(true);
    button->forceEnabled = force;
    bool enabledInside = true;
    button->OnClickAddon = [&](QObject *) {
      // Reads the state before the handler changes it: the button is already disabled while its
      // click is being handled.
      enabledInside = button->isEnabled();
      button->setEnabled(false);
    };
    host.Click(button);
    EXPECT_FALSE(enabledInside) << force;
    // The handler has disabled the button. With forceEnabled true it is enabled again after the
    // click; with false the handler's choice stands.
    EXPECT_EQ(button->isEnabled(), force) << force;
    host.Screenshot(force ? "obButton_force_enabled" : "obButton_force_disabled");
  }
  // Disabled, it takes no touch.
  records.clear();
  host.Click(button);
  EXPECT_TRUE(records.empty());
}

TEST_F(LoggedControlsTest, AThrowingHandlerIsCaughtAndTheButtonWorksAgain) {
  Bind();
  QStringList caught;
  // This hook belongs to the application object, which outlives the test, and it captures a local
  // list. It is therefore cleared at the end of the test.
  App()->OnHandlerException = [&](const QString &Message) { caught << Message; };
  button->OnClickAddon = [](QObject *) { throw std::runtime_error("show file damaged"); };
  host.Click(button);
  EXPECT_EQ(caught, QStringList{"show file damaged"});
  // The click disables the button while the handler runs, so this shows that the state is restored
  // even when the handler leaves by an exception.
  EXPECT_TRUE(button->isEnabled());
  int clicks = 0;
  button->OnClickAddon = [&](QObject *) { ++clicks; };
  records.clear();
  host.Click(button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(records.size(), 1u);
  App()->OnHandlerException = nullptr;
}

TEST_F(LoggedControlsTest, AHandlerThatFreesItsButtonIsNotFollowedIntoFreedMemory) {
  Bind();
  // QPointer turns null when the button is destroyed. The fixture's own pointer does not, so it
  // must not be used after the click.
  QPointer<TobButton> watch(button);
  // Deletes the button in the middle of its own click, so the code that called the handler may not
  // touch the button's members afterwards.
  button->OnClickAddon = [this](QObject *) { delete button; };
  host.Click(button);
  EXPECT_TRUE(watch.isNull());
  EXPECT_EQ(records.size(), 1u);
}

TEST_F(LoggedControlsTest, TabsAreDrawnPressedForTheActivePageAndRaisedForTheOthers) {
  QFont active("Arial");
  SetFontPointSize(active, 12);
  pages->SetActiveTabFont(active);
  pages->SetActiveTabFontColor(Qt::black);
  pages->setCurrentIndex(0);
  TDrawnTabBar *bar = pages->DrawnTabBar();
  // The tab rectangles are used directly as pixel positions in this image, which holds while one
  // widget unit equals one image pixel.
  const QImage face = bar->grab().toImage();
  const QColor grey(128, 128, 128), white(Qt::white), highlight(0, 128, 255);
  const QRect t0 = bar->tabRect(0), t1 = bar->tabRect(1);
  // Top edge from the right corner leftwards, then the left edge: grey when pressed, white when raised.
  EXPECT_EQ(face.pixelColor(t0.left() + 5, t0.top()), grey);
  // The offset of 5 keeps the sample away from the corner, where two edges of different colour may
  // meet.
  EXPECT_EQ(face.pixelColor(t0.left(), t0.top() + 5), grey);
  EXPECT_EQ(face.pixelColor(t0.right(), t0.top() + 5), white);
  EXPECT_EQ(face.pixelColor(t1.left() + 5, t1.top()), white);
  EXPECT_EQ(face.pixelColor(t1.right(), t1.top() + 5), grey);
  // Counts exact colour matches in a rectangle; each true comparison adds 1. QRect's right and
  // bottom are inclusive, hence the <= in both loops.
  const auto count = [&](const QRect &r, const QColor &c) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        n += face.pixelColor(x, y) == c;
    return n;
  };
  // The highlight colour must appear on the active tab and on no pixel of the other one.
  EXPECT_GT(count(t0, highlight), 10);
  EXPECT_EQ(count(t1, highlight), 0);
  // The background is the tab colour where the tab bitmap is absent.
  EXPECT_EQ(pages->TabBkColor(), QColor(222, 220, 210));
  host.Screenshot("obPageControl_tabs");
}

TEST(CustomControl, ImageListGoesToEachKindByItsRule) {
  // Controls hold a pointer to this list, as the comparisons below show. Declared before the
  // owner, it is destroyed after it.
  TImageList list;
  list.Add(3, QPixmap(4, 4));
  TobCustomControl owner;
  auto *plainCheck = new TPlatformCheckBox(&owner);
  auto *ownCheck = new TobCheckBox(&owner);
  auto *label0 = new TGlyphLabel(&owner);
  auto *label3 = new TGlyphLabel(&owner);
  // The two glyph labels differ only in this index: the one given 3 receives the list, the one
  // left at its default does not.
  label3->SetListIndex(3);
  auto *image = new TImage(&owner);
  auto *bar = new TTrackBar(&owner);
  auto *plainRadio = new TPlatformRadioGroup(&owner);
  auto *ownRadio = new TobRadioGroup(&owner);
  // Red is set first so that white afterwards proves that handing over the image list resets the
  // transparent colour.
  ownRadio->SetGlyphTransparentColor(Qt::red);
  auto *checks = new TCheckGroup(&owner);
  auto *inner = new TobCustomControl(&owner);
  auto *innerCheck = new TPlatformCheckBox(inner);
  owner.SetImageList(&list);
  EXPECT_EQ(owner.GetImageList(), &list);
  EXPECT_EQ(plainCheck->ImageList(), &list);
  // TobCheckBox is passed over although the plain check box gets the list, while for radio groups
  // both kinds receive it.
  EXPECT_EQ(ownCheck->ImageList(), nullptr);
  EXPECT_EQ(label0->ImageList(), nullptr);
  EXPECT_EQ(label3->ImageList(), &list);
  EXPECT_EQ(image->ImageList(), &list);
  EXPECT_EQ(bar->ImageList(), &list);
  EXPECT_EQ(plainRadio->GlyphImageList(), &list);
  EXPECT_EQ(ownRadio->GlyphImageList(), &list);
  EXPECT_EQ(ownRadio->GlyphTransparentColor(), QColor(Qt::white));
  EXPECT_EQ(checks->GlyphImageList(), &list);
  EXPECT_EQ(inner->GetImageList(), &list);
  // The list went to the owner alone, so the inner control must have passed it on to its own
  // child.
  EXPECT_EQ(innerCheck->ImageList(), &list);
}

TEST(CustomControl, EnabledReachesButtonsBoxesGroupsAndOwnControlsButNotLabels) {
  TobCustomControl owner;
  auto *button = new TobButton(&owner);
  auto *check = new TPlatformCheckBox(&owner);
  auto *radio = new TPlatformRadioGroup(&owner);
  auto *label = new TSimpleLabel(&owner);
  auto *inner = new TobCustomControl(&owner);
  auto *innerButton = new TShapeButton(inner);
  owner.SetEnabled(false);
  // Qt sets WA_ForceDisabled only on a widget that was disabled explicitly. isEnabled() would not
  // do here, as it is false for any child of a disabled parent, the label included.
  for (QWidget *w : std::initializer_list<QWidget *>{&owner, button, check, radio, inner, innerButton})
    EXPECT_TRUE(w->testAttribute(Qt::WA_ForceDisabled)) << w->metaObject()->className();
  EXPECT_FALSE(label->testAttribute(Qt::WA_ForceDisabled));
  owner.SetEnabled(true);
  // An explicitly disabled child stays disabled when only its parent is enabled, so this shows
  // that enabling also travels down through the inner control.
  EXPECT_TRUE(innerButton->isEnabled());
  EXPECT_TRUE(button->isEnabled());
}

TEST(CustomControl, FontEffectsReachPanelsLabelsAndGroups) {
  TFontFX fx;
  fx.Style = fxShadow;
  fx.Depth = 2;
  TobCustomControl owner;
  auto *panel = new TPanelFill(&owner);
  auto *label = new TSimpleLabel(&owner);
  auto *glyph = new TGlyphLabel(&owner);
  auto *group = new TGroupBox(&owner);
  auto *check = new TobCheckBox(&owner);
  auto *radio = new TobRadioGroup(&owner);
  auto *inner = new TobCustomControl(&owner);
  // One call covers the existing children, nested control included; the radio group takes the
  // effect twice, for its caption and for its buttons.
  owner.SetFontFX(fx);
  EXPECT_EQ(owner.GetFontFX(), fx);
  EXPECT_EQ(panel->CaptionFX(), fx);
  EXPECT_EQ(label->Font3D(), fx);
  EXPECT_EQ(glyph->Font3D(), fx);
  EXPECT_EQ(group->Font3D(), fx);
  EXPECT_EQ(check->Font3D(), fx);
  EXPECT_EQ(radio->CaptionFont3D(), fx);
  EXPECT_EQ(radio->ButtonFont3D(), fx);
  EXPECT_EQ(inner->GetFontFX(), fx);
}

TEST(CustomControl, AssignCopiesTheImageListContentThenThePanelLook) {
  TImageList mine, theirs;
  theirs.Add(2, QPixmap(3, 3));
  TobCustomControl a, b;
  a.SetImageList(&mine);
  b.SetImageList(&theirs);
  b.SetColor(Qt::red);
  // The target keeps its own list object and receives the entries: mine starts empty and holds
  // index 2 afterwards. The colour comes across as well.
  a.Assign(&b);
  EXPECT_EQ(a.GetImageList(), &mine);
  EXPECT_TRUE(mine.Exists(2, 0));
  EXPECT_EQ(a.Color(), QColor(Qt::red));
}

TEST(LoggedControls, CreationSettings) {
  TobButton button;
  EXPECT_FALSE(button.useGlyph);
  EXPECT_TRUE(button.forceEnabled);
  EXPECT_EQ(button.Look().Shape.Style, sh3D);
  EXPECT_EQ(button.font().pixelSize(), 24);
  // QFontInfo reports the font actually in use rather than the one requested, so this check needs
  // Liberation Sans to be installed.
  EXPECT_EQ(QFontInfo(button.font()).family(), "Liberation Sans");
  EXPECT_EQ(button.palette().color(QPalette::ButtonText), QColor(Qt::white));
  TobCheckBox check;
  EXPECT_FALSE(check.FocusFrame());
  EXPECT_TRUE(check.Transparent());
  EXPECT_TRUE(check.GlyphTransparent());
  EXPECT_EQ(check.GlyphTransparentColor(), QColor(Qt::white));
  EXPECT_EQ(check.GlyphListIndex(), 1);
  TobRadioGroup radio;
  // A default-constructed EdgeBevel is the reference value, so the group starts with no bevel
  // settings of its own.
  EXPECT_EQ(radio.Bevel(), EdgeBevel());
  EXPECT_FALSE(radio.FocusFrame());
  EXPECT_TRUE(radio.Transparent());
  EXPECT_EQ(radio.GlyphListIndex(), 0);
  TobPageControl pages;
  EXPECT_EQ(pages.TabBkColor(), QColor(222, 220, 210));
  EXPECT_TRUE(bool(pages.OnDrawTab));
}

} // namespace

// Forms are made disabled and enabled at their first tick: items made meanwhile follow the form.
TEST(RadioGroupItems, ItemsMadeInADisabledParentFollowItsLaterState) {
  QWidget form;
  form.setEnabled(false);
  auto *radio = new TobRadioGroup(&form);
  // The items are created while the form is disabled. Had they been disabled explicitly at that
  // point, enabling the form would not bring them back.
  radio->SetItems({"UDP", "TCP"});
  form.setEnabled(true);
  for (int i = 0; i < 2; ++i)
    EXPECT_TRUE(radio->Item(i)->isEnabled()) << i;
  // The opposite direction: disabling the group itself must reach an item that has just been
  // enabled through the form.
  radio->setEnabled(false);
  EXPECT_FALSE(radio->Item(0)->isEnabled());
}
