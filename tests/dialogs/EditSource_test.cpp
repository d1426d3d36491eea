// The source editor on a show's current screen: what it offers by router, inputs and switchers, the
// source-preview keys paging 20 live sources, and the list file written when it leaves a source.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "controls/LabelEditor.h"
#include "dialogs/EditSource.h"
#include "dialogs/SourceKeyPager.h"
#include "routers/MatrixMultiDriver.h"
#include "shell/EditName.h"
#include "tests/dialogs/CurrentScreenRig.h"
#include "tests/support/SourceFields.h"

namespace {

using dialogtest::CurrentScreenRig;
using testsupport::DescribeSource;

// Fixture that opens a Kaleon show, scripts what the switchers answer and prepares the source
// editor with its name dialog. The tests compare the editor's boxes, key lights and driver log
// with these answers, so a test that needs other answers must script them before the step that
// makes the editor ask.
struct EditSourceTest : CurrentScreenRig {
  TEditName *editName = nullptr;
  TEditSource *form = nullptr;
  void SetUp() override {
    OpenShow(astKaleon);
    // These limits set the rows asserted further down: 12 inputs give value rows 0 to 11, 8 frames
    // give rows 0 to 7, and 0 logos takes the logo row out of the type box.
    Driver()->Script("GetMaxVideoInputs", int32_t(12));
    Driver()->Script("GetMaxFrames", int32_t(8));
    Driver()->Script("GetMaxLogos", int32_t(0));
    Driver()->Script("CheckDevicesInputValid", true);
    Driver()->Script("CheckDevicesInputDualHeadValid", true);
    Driver()->Script("CheckDevicesDualHeadValid", true);
    Driver()->Script("CheckDevicesExtendedValid", true);
    // The name dialog is made first because the editor's constructor is handed it. TearDown
    // deletes in the opposite order, so the editor does not outlive the dialog it was given.
    editName = Prepare(new TEditName(host.get()));
    form = Prepare(new TEditSource(host.get(), editName));
  }
  void TearDown() override {
    delete form;
    delete editName;
  }
  // The index counts from 0 while captions count from 1: Live(17) is the source titled "Source
  // #18".
  TobSource *Live(int i) const { return Screen0()->liveSources()->GetItem(i); }
  // A router of the show; the screen's input 1 is fed by it when Feeds.
  void AddRouter(int32_t Id, TMatrixSupported Model, bool Feeds) {
    // Id goes into the router's name as well as its matrix id, which is why adding router 7 gives
    // a row that reads "Router 7".
    show->Matrices()->AddMatrix(QStringLiteral("Router %1").arg(Id), Model, Id, ctNONE, QString(), 0, 0);
    if (Feeds)
      Screen0()->Inputs()->GetItem(0)->SetMatrixId(Id);
  }
};

TEST_F(EditSourceTest, TypesOfferedByTheSwitchers) {
  EXPECT_EQ(form->windowTitle(), "Edit Source");
  RunModal(form, {[&] {
    EXPECT_EQ(form->cbSourceType->GetItem(0), "Black");
    // ShownRows gives row indexes in the full list, so a hidden row still counts: Frame stays row
    // 2 although Black at row 0 is not offered.
    EXPECT_EQ(ShownRows(form->cbSourceType), (std::vector<int>{1, 2})) << "no Black, no logos on this driver";
    EXPECT_EQ(form->cbSourceType->GetItemIndex(), 1);
    EXPECT_EQ(form->gbSourceConfig->Caption(), "Source #1");
    EXPECT_EQ(form->cbValue->GetLabelCaption(), "Input");
    EXPECT_EQ(ShownRows(form->cbValue), Range(0, 11));
    EXPECT_EQ(form->cbValue->GetItem(0), Screen0()->Inputs()->GetItem(0)->Name());
    EXPECT_TRUE(form->cbMatrixSelect->isHidden()) << "the show has no router";
    EXPECT_TRUE(form->cbSignalType->isHidden());
    // The box keeps a row while hidden. RouterOffers expects the same 17 as the signal type of a
    // source whose router feeds no input.
    EXPECT_EQ(form->cbSignalType->GetItemIndex(), 17);
    EXPECT_TRUE(form->cbDualHeadValue->isHidden());
    // Changing the type moves the editor from the live source to the first frame source, and the
    // label and rows of the value box must follow the new kind.
    Choose(form->cbSourceType, 2);
    EXPECT_EQ(form->CurrentSource(), Screen0()->frameSources()->GetItem(0));
    EXPECT_EQ(form->cbValue->GetLabelCaption(), "Frame");
    EXPECT_EQ(ShownRows(form->cbValue), Range(0, 7));
    // Rows count from 0 and frame texts from 1, so the last of the 8 frames is row 7.
    EXPECT_EQ(form->cbValue->GetItem(7), "8");
    EXPECT_TRUE(form->chkExtended->isHidden());
    Screenshot("EditSource_frame");
    Key(Qt::Key_Return);
  }});
}

// In both cases source 1 starts out pointing at router 7 with value 3. Opening the editor must
// settle it in the model: the router is kept when an input of the screen is fed by it and dropped
// to -1 when none is.
TEST_F(EditSourceTest, RouterOffers) {
  struct Case {
    const char *what;
    bool feeds;
    int32_t matrixId; // after the source is shown
    // Row 0 is the choice without a router, row 1 the one router that the case adds.
    int routerRow;
    std::vector<int> routerRows;
    std::vector<int> valueRows;
    QString valueCaption;
  };
  const Case cases[] = {
      {"a 16-input router feeding input 1", true, 7, 1, {0, 1}, Range(0, 15), "Matrix Input"},
      {"a router feeding no input", false, -1, 0, {0}, Range(0, 11), "Input"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one show, so the last router and input 1's link to it both have to go. A
    // link left at 7 would make the second case look fed.
    while (show->Matrices()->Count())
      show->Matrices()->RemoveMatrix(0);
    Screen0()->Inputs()->GetItem(0)->SetMatrixId(-1);
    AddRouter(7, BlackMagic_VideoHUB_1616, c.feeds);
    Live(0)->SetMatrixId(7);
    Live(0)->SetValue(3);
    Live(0)->SetSignalType(asstSDTV_YUV);
    Tick();
    RunModal(form, {[&] {
      EXPECT_EQ(Live(0)->MatrixId(), c.matrixId);
      // The router's text stays in row 1 even when that row is not offered; the check on ShownRows
      // tells the two cases apart.
      EXPECT_EQ(form->cbMatrixSelect->GetItem(1), "Router 7");
      EXPECT_EQ(form->cbMatrixSelect->GetItemIndex(), c.routerRow);
      EXPECT_EQ(ShownRows(form->cbMatrixSelect), c.routerRows);
      EXPECT_EQ(ShownRows(form->cbValue), c.valueRows);
      EXPECT_EQ(form->cbValue->GetLabelCaption(), c.valueCaption);
      // Input 1 is the one input tied to the router, so its signal type is what the source must
      // take on, and it is also the one row offered in the signal box.
      const int signal = c.feeds ? int(Screen0()->Inputs()->GetItem(0)->ConvertToSourceSignalType()) : 17;
      EXPECT_EQ(Live(0)->SignalType(), signal) << "brought into line with the router's inputs";
      EXPECT_EQ(form->cbSignalType->isVisible(), c.feeds);
      if (c.feeds) {
        EXPECT_EQ(ShownRows(form->cbSignalType), std::vector<int>{signal});
        EXPECT_EQ(form->cbValue->GetItem(15), "Input 16");
        Screenshot("EditSource_router");
      }
      Key(Qt::Key_Return);
    }});
  }
}

TEST_F(EditSourceTest, DualHeadPairsTheSecondInput) {
  // Values count from 1, rows and driver arguments from 0. Value 1 is therefore asked about as
  // input 0 in the log, and choosing row 5 stores 6.
  Live(0)->SetValue(1);
  RunModal(form, {[&] {
                    EXPECT_TRUE(form->chkExtended->isVisible());
                    // The pair of input 1: inputs 2 and 6, in the order the rows are asked.
                    for (int i = 0; i < 12; ++i)
                      Driver()->ScriptOnce("CheckDevicesInputDualHeadLinkValid", i == 1 || i == 5);
                    // Cleared here so that the first logged pair query comes from the click, and
                    // so that the check for "Set" at the end covers the time from the click to the
                    // closing of the form.
                    Driver()->ClearLog();
                    // The click uses up the twelve one-time answers in turn, one for each row.
                    // Asking in another order would shift the rows offered away from 1 and 5.
                    Click(form->chkDualHead);
                    EXPECT_TRUE(Live(0)->DualHead());
                    EXPECT_TRUE(form->chkExtended->isHidden());
                    EXPECT_TRUE(form->cbMatrixSelect->isHidden());
                    EXPECT_EQ(form->cbValue->GetLabelCaption(), "Input Left");
                    EXPECT_TRUE(form->cbDualHeadValue->isVisible());
                    EXPECT_EQ(form->cbDualHeadValue->GetLabelCaption(), "Input Right");
                    EXPECT_EQ(ShownRows(form->cbDualHeadValue), (std::vector<int>{1, 5}));
                    EXPECT_EQ(Driver()->Log("CheckDevicesInputDualHeadLinkValid").first(),
                              "CheckDevicesInputDualHeadLinkValid(False, 0, 0)");
                    EXPECT_EQ(Live(0)->DualHeadValue(), 2) << "the first pair offered";
                    Screenshot("EditSource_dualhead");
                    Choose(form->cbDualHeadValue, 5);
                    EXPECT_EQ(Live(0)->DualHeadValue(), 6);
                    Key(Qt::Key_Return);
                  }});
  EXPECT_TRUE(Driver()->Log().filter("Set").isEmpty()) << "the editor sends nothing";
}

TEST_F(EditSourceTest, VerticalSoftEdgeNamesTopAndBottom) {
  // The soft edge type decides the wording of both labels. It is set before the form opens because
  // the labels are read in the first step.
  Screen0()->SetSoftedgeType(astVertical);
  Live(0)->SetDualHead(true);
  RunModal(form, {[&] {
    EXPECT_EQ(form->cbValue->GetLabelCaption(), "Input Top");
    EXPECT_EQ(form->cbDualHeadValue->GetLabelCaption(), "Input Bottom");
    Key(Qt::Key_Return);
  }});
}

// With 8 keys to a page, 20 sources fill pages 0 and 1 and leave four, indexes 16 to 19, on page
// 2. The test goes to that short page, edits source 18 there and then reads the list file back.
TEST_F(EditSourceTest, SourceKeysPageTwentySources) {
  TobSourceList *lives = Screen0()->liveSources();
  // Deleting from the end leaves the indexes of the remaining sources as they were.
  while (lives->Count() > 20)
    lives->Delete(lives->Count() - 1);
  // The values are sources per page, number of pages and current page. They have to fit the count:
  // 20 sources at 8 a page need 3 pages.
  Screen0()->presetSourcePageManager[aptNext][astLive] = {8, 3, 0};
  Live(18)->SetEnabled(false);
  // The file as the screen stands when the editor opens; the editor rewrites the sources it leaves.
  ASSERT_TRUE(lives->SaveToFile(lives->FilePathName()));
  TKeyboardDriverHard *keyboard = Hub()->Keyboard();
  auto light = [&](int key) { return keyboard->KeyLight(key); };
  RunModal(form, {[&] {
                    EXPECT_EQ(keyboard->SectionLight(ksSourcePreview).Rythm, 0x55FF);
                    EXPECT_EQ(light(kkSourcePreview1), (TKeyLight{0xFFFF, 0xFFFF}));
                    EXPECT_EQ(light(kkSourcePreviewPage), (TKeyLight{0x0000, 0xAAAA}));
                    // While the page key is held the source keys stand for pages, so keys 1 to 3
                    // are lit and key 4 is dark.
                    Console(kkSourcePreviewPage, ksPressedShort);
                    EXPECT_TRUE(form->PageSelection());
                    EXPECT_EQ(light(kkSourcePreview1), (TKeyLight{0xFFFF, 0xFFFF})) << "page 0, shown";
                    EXPECT_EQ(light(kkSourcePreview3), (TKeyLight{0x0000, 0xAAAA}));
                    EXPECT_EQ(light(kkSourcePreview4), TKeyLight{});
                    Console(kkSourcePreview3);
                    EXPECT_EQ(form->SourcePageManager().Page(astLive).currentPageIndex, 2);
                    EXPECT_EQ(light(kkSourcePreview1), (TKeyLight{0x8080, 0xAAAA})) << "the edited source's page";
                    Console(kkSourcePreviewPage);
                    EXPECT_FALSE(form->PageSelection());
                    EXPECT_EQ(light(kkSourcePreviewPage), (TKeyLight{0xFFFF, 0xFFFF})) << "another page shown";
                    // Page 2 starts at index 16, so key 2 is 2 * 8 + 1 = 17.
                    Console(kkSourcePreview2);
                    EXPECT_EQ(form->CurrentSource(), Live(17));
                    EXPECT_EQ(form->gbSourceConfig->Caption(), "Source #18");
                    EXPECT_EQ(light(kkSourcePreview2), (TKeyLight{0xFFFF, 0xFFFF}));
                    EXPECT_EQ(light(kkSourcePreview3), (TKeyLight{0x0000, 0xAAAA})) << "source 19 is disabled";
                    EXPECT_EQ(light(kkSourcePreview4), (TKeyLight{0xAAAA, 0xAAAA}));
                    EXPECT_EQ(light(kkSourcePreview5), TKeyLight{}) << "no source 21";
                    Console(kkSourcePreview5);
                    EXPECT_EQ(form->CurrentSource(), Live(17)) << "a dark key is dead";
                    // The box writes straight to the live source, which is why Escape afterwards
                    // does not bring the old state back.
                    Click(form->chkEnabled);
                    EXPECT_FALSE(Live(17)->Enabled());
                    Screenshot("EditSource_live");
                    Key(Qt::Key_Escape);
                  }});
  EXPECT_FALSE(Live(17)->Enabled()) << "the editor has nothing to cancel";
  TobSourceList read(astLive, lives->Count());
  ASSERT_TRUE(read.LoadFromFile(lives->FilePathName()));
  // The file saved before the form opened held this source enabled, so finding it disabled proves
  // that the editor wrote the file again.
  EXPECT_FALSE(read.GetItem(17)->Enabled()) << "saved on leaving";
  // Comparing the whole list also catches a save that gets the edited source right but spoils
  // another one.
  for (int i = 0; i < lives->Count(); ++i)
    EXPECT_EQ(DescribeSource(*read.GetItem(i)), DescribeSource(*Live(i))) << "source " << i + 1;
  EXPECT_TRUE(ui.root.status.messages.isEmpty());
}

TEST_F(EditSourceTest, AFailedSaveShowsOnTheStatusLine) {
  // The screen's folder is now a plain file: no list file can be written beside it.
  const QString folder = QFileInfo(Screen0()->liveSources()->FilePathName()).absolutePath();
  // The folder must be gone before the plain file can take its name. Its path was worked out
  // above, while it still existed.
  ASSERT_TRUE(QDir(folder).removeRecursively());
  QFile blocker(folder);
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  RunModal(form, {[&] { Key(Qt::Key_Escape); }});
  EXPECT_EQ(ui.root.status.messages, QStringList{QString("%1|SAVE FAILED").arg(int(sdtError))});
}

TEST_F(EditSourceTest, NameEntryRefusesAnEmptyName) {
  // The steps run in turn, the second inside the name dialog that the first one opens, the third
  // back in the editor.
  RunModal(form, {[&] { Click(form->LblName->buttonZone); },
                  [&] {
                    ASSERT_EQ(host->ActiveForm(), editName);
                    EXPECT_EQ(editName->GetTitle(), "Source name:");
                    QString message;
                    // The validator is called directly, so the refusal and its text are checked
                    // without a message box to close.
                    EXPECT_FALSE(editName->fValidator(QString(), message));
                    EXPECT_EQ(message, "Please input a name.");
                    editName->SetText("Camera");
                    Key(Qt::Key_Return);
                  },
                  [&] {
                    EXPECT_EQ(Live(0)->Name(), "Camera");
                    EXPECT_EQ(form->LblName->GetEditCaption(), "Camera");
                    Key(Qt::Key_Return);
                  }});
}

// The pager's lights without a form: Current the edited source, 20 sources, 8 a page over 3 pages.
TEST(SourceKeyPager, LightsByPageAndHeldKey) {
  // Without the page key held, both is the edited source, blink an enabled one and green a
  // disabled one. With it held, both is the page shown, mark the page of the edited source when
  // that is another one, and green a remaining page.
  const TKeyLight off{}, both{0xFFFF, 0xFFFF}, blink{0xAAAA, 0xAAAA}, green{0x0000, 0xAAAA}, mark{0x8080, 0xAAAA};
  struct Case {
    bool held;
    int page;
    int current;
    // The eight source keys come first, the page key last.
    std::array<TKeyLight, 9> lights;
  };
  // On page 2 key 3 is index 18, disabled, and keys 5 to 8 lie past index 19, so they are off. The
  // page key turns from green to both when the edited source is on another page; a current of -1
  // has no page and leaves it green.
  const Case cases[] = {
      {false, 0, 3, {blink, blink, green, both, blink, blink, blink, blink, green}},
      {false, 2, 3, {blink, blink, green, blink, off, off, off, off, both}},
      {false, 2, -1, {blink, blink, green, blink, off, off, off, off, green}},
      {true, 2, 3, {mark, green, both, off, off, off, off, off, both}},
      {true, 0, 3, {both, green, green, off, off, off, off, off, both}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "held " << c.held << " page " << c.page << " current " << c.current);
    TSourceKeyPager pager;
    pager.Init(nullptr);
    // Set after Init, which gives the pages values of its own, such as the 8 items that the next
    // test reads.
    pager.Page(astLive) = {8, 3, c.page};
    if (c.held)
      pager.OnKey(kkSourcePreviewPage, ksPressedShort, astLive);
    // Sources 2 and 18 are disabled.
    const auto lights = pager.Lights(astLive, 20, c.current, [](int i) { return i % 16 != 2; });
    for (int k = 0; k < 9; ++k)
      EXPECT_EQ(lights[size_t(k)], c.lights[size_t(k)]) << "key " << k;
  }
}

TEST(SourceKeyPager, KeysChoosePagesAndSources) {
  TSourceKeyPager pager;
  pager.Init(nullptr);
  EXPECT_EQ(pager.Page(astFrame).maxPageItem, 8);
  pager.Page(astLive) = {8, 3, 0};
  EXPECT_EQ(pager.OnKey(kkSourcePreview2, ksPressedShort, astLive).Kind, TSourceKeyPager::TKeyAction::None)
      << "a source key acts on release";
  // A long press opens page selection just as the short press does in the other tests.
  pager.OnKey(kkSourcePreviewPage, ksPressedLong, astLive);
  EXPECT_EQ(pager.OnKey(kkSourcePreview4, ksReleased, astLive).Kind, TSourceKeyPager::TKeyAction::None)
      << "no fourth page";
  EXPECT_EQ(pager.OnKey(kkSourcePreview2, ksReleased, astLive).Kind, TSourceKeyPager::TKeyAction::PageChanged);
  // Until this release a source key picks a page; afterwards it picks a source on the page chosen.
  pager.OnKey(kkSourcePreviewPage, ksReleased, astLive);
  const TSourceKeyPager::TKeyAction chosen = pager.OnKey(kkSourcePreview8, ksReleased, astLive);
  EXPECT_EQ(chosen.Kind, TSourceKeyPager::TKeyAction::Choose);
  // Page 1 starts at index 8 and key 8 adds 7.
  EXPECT_EQ(chosen.Index, 15);
}

} // namespace
