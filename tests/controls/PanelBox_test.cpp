/*
 * Tests a drop-down choice box in two stages: first the plain arithmetic that places its panel and
 * items, then a live box driven by presses and releases in a host window. The fixture fills a box
 * with five items in four columns and records its two events in separate vectors, so a test can
 * tell a changed choice from a mere release on an item. Opening hands the panel from the box to
 * the container and closing hands it back, which the geometry and lifetime tests depend on. A
 * label editor is tested at the end.
 */
#include "controls/PanelBox.h"

#include "controls/LabelEditor.h"
#include "tests/controls/ControlsTestSupport.h"
#include "tests/support/QtPrinters.h"

using namespace controlstest;

namespace {

TEST(PanelBoxLayout, TheFiveItemExampleInFourColumns) {
  // Items step by their size plus 1 from a margin of 4, and the panel adds 6 to the steps: 4 x 61
  // + 6 = 250 wide and 2 x 61 + 6 = 128 high. Centring gives x = 100 + (66 - 250) / 2 = 8 and y =
  // 100 + (66 - 128) / 2 = 69.
  const TPanelBoxLayout l = TPanelBoxLayout::Compute(QRect(100, 100, 66, 66), 5, 4, 60, 60, agCenter);
  EXPECT_EQ(l.Panel, QRect(8, 69, 250, 128));
  const std::vector<QPoint> items = {{4, 4}, {65, 4}, {126, 4}, {187, 4}, {4, 65}};
  EXPECT_EQ(l.Items, items);
}

// The 67 pixel box leaves an odd difference: (67 - 250) / 2 = -91.5 becomes -91, so x is 9, where
// rounding down would give 8. Right alignment matches the far edges, 100 + 66 - 250 = -84, and the
// negative position is kept, not clamped.
TEST(PanelBoxLayout, NineAlignmentsWithHalvesTowardZero) {
  const struct {
    TAlignment Alignment;
    QPoint Even, Odd; // box 66 x 66 and 67 x 67 at (100, 100); panel 250 x 128
  } rows[] = {
      {agTopLeft, {100, 100}, {100, 100}},     {agTopCenter, {8, 100}, {9, 100}},     {agTopRight, {-84, 100}, {-83, 100}},
      {agCenterLeft, {100, 69}, {100, 70}},    {agCenter, {8, 69}, {9, 70}},          {agCenterRight, {-84, 69}, {-83, 70}},
      {agBottomLeft, {100, 38}, {100, 39}},    {agBottomCenter, {8, 38}, {9, 39}},    {agBottomRight, {-84, 38}, {-83, 39}},
  };
  for (const auto &row : rows) {
    EXPECT_EQ(TPanelBoxLayout::Compute(QRect(100, 100, 66, 66), 5, 4, 60, 60, row.Alignment).Panel,
              QRect(row.Even, QSize(250, 128)))
        << row.Alignment;
    EXPECT_EQ(TPanelBoxLayout::Compute(QRect(100, 100, 67, 67), 5, 4, 60, 60, row.Alignment).Panel,
              QRect(row.Odd, QSize(250, 128)))
        << row.Alignment;
  }
}

TEST(PanelBoxLayout, SizesFollowColumnsAndItemSize) {
  EXPECT_EQ(TPanelBoxLayout::Compute(QRect(0, 0, 10, 10), 3, 1, 40, 30, agTopLeft).Panel, QRect(0, 0, 47, 99));
  EXPECT_EQ(TPanelBoxLayout::Compute(QRect(0, 0, 10, 10), 4, 2, 40, 30, agTopLeft).Panel, QRect(0, 0, 88, 68));
  // Without items the columns still set the width, 3 x 61 + 6 = 189, while zero rows leave just
  // the 6 pixels of margin as height.
  EXPECT_EQ(TPanelBoxLayout::Compute(QRect(0, 0, 10, 10), 0, 3, 60, 60, agTopLeft).Panel, QRect(0, 0, 189, 6));
}

class PanelBoxTest : public ::testing::Test {
protected:
  PanelBoxTest() {
    container = new TStandInContainer("M", host.Window());
    container->setGeometry(0, 0, 800, 480);
    box = new TobPanelBox(container);
    box->setGeometry(300, 200, 66, 66);
    for (const char *t : {"None", "Line", "Double", "Shadow", "Glow"})
      box->Add(QString::fromLatin1(t));
    box->SetPanelColumns(4);
    box->OnItemIndexUserChange = [this](QObject *S) { changes.push_back(S); };
    box->OnPanelItemMouseUp = [this](QObject *S) { ups.push_back(S); };
    container->show();
  }

  // A failing ASSERT_TRUE returns from this helper only; the calling test carries on with the
  // failure recorded.
  void Open() {
    host.Click(box->Header());
    ASSERT_TRUE(box->panelVisible());
  }

  THost host;
  TStandInContainer *container;
  // The fixture must not delete the box, because one test deletes it itself.
  TobPanelBox *box;
  std::vector<QObject *> changes, ups;
};

TEST_F(PanelBoxTest, CreationDefaults) {
  TobPanelBox fresh;
  EXPECT_EQ(fresh.size(), QSize(200, 66));
  EXPECT_EQ(fresh.labelCaption(), "Name");
  EXPECT_FALSE(fresh.panelVisible());
  EXPECT_EQ(fresh.panelItemWidth, 60);
  EXPECT_EQ(fresh.panelItemHeight, 60);
  EXPECT_EQ(fresh.panelColumns(), 1);
  EXPECT_EQ(fresh.panelAlignment, agCenter);
  EXPECT_EQ(fresh.iconItemListIndex(), 8);
  EXPECT_EQ(fresh.panelItemListIndex(), 8);
  EXPECT_EQ(fresh.itemIndex(), 0);
  EXPECT_EQ(fresh.ValueLabel()->Caption(), "Tmp");
  EXPECT_EQ(fresh.ValueLabel()->font().pixelSize(), 21);
  EXPECT_EQ(fresh.ValueLabel()->palette().color(QPalette::WindowText), QColor(0, 128, 255));
  EXPECT_EQ(fresh.DropPanel()->Color(), QColor(192, 192, 192));
  EXPECT_EQ(fresh.DropPanel()->size(), QSize(20, 20));
  EXPECT_EQ(fresh.Bevel(), EdgeBevel());
  fresh.SetPanelColumns(0);
  fresh.SetPanelColumns(-2);
  EXPECT_EQ(fresh.panelColumns(), 1);
  fresh.Add("a");
  fresh.Add(3);
  EXPECT_EQ(fresh.Item(0)->objectName(), "item0");
  EXPECT_EQ(fresh.Item(1)->objectName(), "item1");
  EXPECT_EQ(fresh.Item(1)->GroupIndex(), 1);
  EXPECT_TRUE(fresh.Item(1)->useGlyph);
  EXPECT_TRUE(fresh.Item(1)->Caption().isEmpty());
  EXPECT_EQ(fresh.Item(0)->Look().Layout.TextPosition, tpLeft);
}

TEST_F(PanelBoxTest, OpensCentredOverTheBoxInItsContainer) {
  host.Screenshot("obPanelBox_closed");
  Open();
  TPanelFill *panel = box->DropPanel();
  EXPECT_EQ(panel->parentWidget(), container);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_FALSE(panel->isWindow());
  EXPECT_EQ(panel->geometry(), QRect(300 - 92, 200 - 31, 250, 128));
  // QWidget::raise moves a widget to the end of its parent's child list, so the last child is the
  // topmost one.
  EXPECT_EQ(container->children().last(), panel) << "raised over the box and its neighbours";
  const std::vector<QPoint> at = {{4, 4}, {65, 4}, {126, 4}, {187, 4}, {4, 65}};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(box->Item(i)->geometry(), QRect(at[size_t(i)], QSize(60, 60))) << i;
  host.Screenshot("obPanelBox_open");
  // A touch on the panel's background closes it again.
  QTest::mouseClick(host.Handle(), Qt::LeftButton, {}, host.At(panel, QPoint(240, 120)));
  // The point (240, 120) is in the fourth column of the second row, which five items leave empty,
  // so the panel itself gets the click.
  EXPECT_FALSE(box->panelVisible());
  EXPECT_EQ(panel->parentWidget(), box);
  EXPECT_FALSE(panel->isVisible());
}

TEST_F(PanelBoxTest, ChoosingAnItemAndChoosingItAgain) {
  Open();
  host.Click(box->Item(2));
  EXPECT_FALSE(box->panelVisible());
  EXPECT_EQ(box->itemIndex(), 2);
  EXPECT_EQ(box->ValueLabel()->Caption(), "Double");
  EXPECT_TRUE(box->Item(2)->Pressed());
  EXPECT_EQ(changes, std::vector<QObject *>{box});
  EXPECT_EQ(ups, std::vector<QObject *>{box});
  host.Screenshot("obPanelBox_chosen");
  Open();
  host.Click(box->Item(2));
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(ups.size(), 2u);
  EXPECT_FALSE(box->panelVisible());
}

TEST_F(PanelBoxTest, ReleasingOutsideThePressedItemChangesNothing) {
  box->SetItemIndex(1);
  Open();
  host.Press(host.CentreOf(box->Item(3)));
  // The open panel covers 250 x 128 pixels from (208, 169), so this point is outside the panel as
  // well as the item.
  host.Release(QPoint(700, 20));
  EXPECT_FALSE(box->panelVisible());
  EXPECT_EQ(box->itemIndex(), 1);
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(ups.empty());
}

TEST_F(PanelBoxTest, AHiddenItemLeavesNoGap) {
  box->SetItemVisible(1, false);
  box->SetItemVisible(9, false);
  EXPECT_EQ(box->GetItemVisibleCount(), 4);
  Open();
  // Four visible items need one row, 61 + 6 = 67 high. Item 2 moves up to the second slot at 4 +
  // 61 = 65, and item 4 to the fourth at 4 + 3 x 61 = 187.
  EXPECT_EQ(box->DropPanel()->size(), QSize(250, 67));
  EXPECT_FALSE(box->Item(1)->isVisible());
  EXPECT_EQ(box->Item(2)->pos(), QPoint(65, 4));
  EXPECT_EQ(box->Item(4)->pos(), QPoint(187, 4));
}

TEST_F(PanelBoxTest, ClosingByProgramReleasesTheHeldItemWithoutAChoice) {
  Open();
  const QPoint at = host.CentreOf(box->Item(3));
  host.Press(at);
  EXPECT_TRUE(box->Item(3)->isDown());
  // Closes the panel while the mouse button is still held. The item has to let go now, because the
  // release that follows must not count as a choice.
  box->SetPanelVisible(false);
  EXPECT_FALSE(box->Item(3)->isDown());
  EXPECT_FALSE(box->DropPanel()->isVisible());
  host.Release(at);
  EXPECT_EQ(box->itemIndex(), 0);
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(ups.empty());
  // The next opening takes releases again.
  Open();
  host.Click(box->Item(4));
  EXPECT_EQ(box->itemIndex(), 4);
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(PanelBoxTest, SetItemIndexOutOfRangeIsIgnoredAndRaisesNothing) {
  box->SetItemIndex(3);
  // Five items make 0 to 4 valid, so 5 is the first index past the end. Even the accepted change
  // to 3 raises no event.
  box->SetItemIndex(5);
  box->SetItemIndex(-1);
  EXPECT_EQ(box->itemIndex(), 3);
  EXPECT_TRUE(changes.empty());
}

TEST_F(PanelBoxTest, IconItemsTakeTheirGlyphsAndShowTheIconLabel) {
  TImageList list;
  for (int i = 0; i < 3; ++i) {
    QPixmap p(16, 16);
    p.fill(QColor(40 * i, 200, 0));
    // List 8 is the default for both the icon label and the panel items. The red part, 40 x i,
    // tells the images apart.
    list.Add(8, p);
  }
  box->Clear();
  EXPECT_EQ(box->ItemCount(), 0);
  box->Add(1);
  box->Add(7); // missing from the list: no glyph
  box->SetImageList(&list);
  EXPECT_EQ(box->Item(0)->Glyph().toImage().pixelColor(0, 0), QColor(40, 200, 0));
  EXPECT_TRUE(box->Item(1)->Glyph().isNull());
  EXPECT_EQ(box->IconLabel()->ImageList(), &list);
  box->SetItemIndex(0);
  EXPECT_TRUE(box->IconLabel()->isVisible());
  EXPECT_FALSE(box->ValueLabel()->isVisible());
  // This is the icon number passed to Add, not the item's index, which is 0.
  EXPECT_EQ(box->IconLabel()->ImageIndex(), 1);
  EXPECT_EQ(box->IconLabel()->Glyph().toImage().pixelColor(0, 0), QColor(40, 200, 0));
  host.Screenshot("obPanelBox_icon");
}

TEST_F(PanelBoxTest, ButtonLookReachesHeaderAndItems) {
  TShapeButton theme;
  TButtonLook look;
  look.Colors.Up = QColor(1, 2, 3);
  look.Shape.Style = shEllipse;
  look.Layout.TextPosition = tpAbove;
  theme.SetLook(look);
  box->AssignButtonLook(theme);
  EXPECT_EQ(box->Header()->Look().Colors.Up, QColor(1, 2, 3));
  EXPECT_EQ(box->Item(4)->Look().Shape.Style, shEllipse);
  EXPECT_EQ(box->Item(4)->Look().Layout.TextPosition, tpLeft);
}

TEST_F(PanelBoxTest, FreedWhileOpenTakesItsPanelAlong) {
  Open();
  // While open, the panel is a child of the container, so Qt would not delete it along with the
  // box; the box has to do that itself. QPointer turns null once the panel is destroyed.
  QPointer<TPanelFill> panel(box->DropPanel());
  delete box;
  EXPECT_TRUE(panel.isNull());
}

TEST(LabelEditor, PartsPlacedBesideTheSquareButton) {
  THost host;
  auto *form = new TStandInContainer("Users", host.Window());
  form->setGeometry(0, 0, 800, 480);
  auto *editor = new TobLabelEditor(form);
  editor->setObjectName("Name");
  form->show();
  EXPECT_EQ(editor->size(), QSize(200, 66));
  EXPECT_EQ(editor->GetLabelCaption(), "Name");
  EXPECT_EQ(editor->GetEditCaption(), "Tmp");
  EXPECT_EQ(editor->GetButtonCaption(), "");
  editor->move(50, 50);
  EXPECT_EQ(editor->CaptionLabel()->geometry(), QRect(0, 0, 134, 33));
  EXPECT_EQ(editor->TextLabel()->geometry(), QRect(0, 33, 134, 33));
  // The button takes a square as wide as the editor is high, inset by 1 pixel: x = 200 - 66 + 1 =
  // 135, size 66 - 2 = 64. The labels get the remaining 134 and half the height each, rounded
  // down.
  EXPECT_EQ(editor->buttonZone->geometry(), QRect(135, 1, 64, 64));
  editor->resize(301, 41);
  EXPECT_EQ(editor->TextLabel()->geometry(), QRect(0, 20, 260, 20));
  EXPECT_EQ(editor->buttonZone->geometry(), QRect(261, 1, 39, 39));
  editor->resize(200, 66);
  TImageList list;
  QPixmap pen(20, 20);
  pen.fill(Qt::yellow);
  list.Add(7, pen);
  editor->SetImageList(&list);
  EXPECT_EQ(editor->buttonZone->Glyph().toImage().pixelColor(0, 0), QColor(Qt::yellow));
  editor->SetLabelCaption("User");
  editor->SetEditCaption("Operator");
  // The edit button is a logged control with an empty name and caption.
  std::vector<QString> data;
  BindLoggedControls(form, [&](const QString &, const QString &D) { data.push_back(D); });
  int opened = 0;
  editor->buttonZone->OnClickAddon = [&](QObject *) { ++opened; };
  host.Click(editor->buttonZone);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(data, std::vector<QString>{"obButton : \\Users\\ -> "});
  host.Screenshot("obLabelEditor");
}

} // namespace
