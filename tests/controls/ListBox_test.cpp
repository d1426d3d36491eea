/*
 * Checks a scroll bar, a list box that owns one and a combo box that owns such a list, in a real
 * window. Most touches go through the window's handle, so they reach whatever control lies on top,
 * and the repeat timer is fired by hand instead of being waited for. Log records and the controls'
 * events are collected in one trace, which is what shows their order. A closed combo holds its
 * list as a child; when dropped, the list moves into the form.
 */
#include "controls/ListBox.h"

#include <stdexcept>

#include <QFontMetrics>
#include <QPointer>

#include "controls/ComboBox.h"
#include "controls/ScrollBar.h"
#include "tests/controls/ControlsTestSupport.h"
#include "tests/controls/ThemeImages.h"
#include "tests/support/QtPrinters.h"

using namespace controlstest;

namespace {

TEST(ScrollBarRules, ThumbOffsetsBackgroundTouchesAndDragSteps) {
  // The thumb's travel is the long side less three short sides, two arrows and the thumb: 256 -
  // 192 = 64 pixels, so position 3 of 6 lies 32 past the arrow, at 96. A range of 0 keeps the
  // thumb at the start.
  EXPECT_EQ(ScrollThumbOffset(256, 64, 0, 0), 64);
  EXPECT_EQ(ScrollThumbOffset(256, 64, 6, 0), 64);
  EXPECT_EQ(ScrollThumbOffset(256, 64, 6, 3), 96);
  EXPECT_EQ(ScrollThumbOffset(256, 64, 6, 6), 128);
  EXPECT_EQ(ScrollThumbOffset(242, 65, 6, 6), 112);
  EXPECT_EQ(ScrollThumbOffset(242, 65, 6, 3), 65 + 24) << "23.5 goes to the even neighbour";
  // A touch is measured from the end of the first arrow over the whole background, 242 - 130 = 112
  // pixels: 176 gives (176 - 65) * 6 / 112 = 5.95, rounded to 6.
  EXPECT_EQ(ScrollBackgroundPosition(65, 242, 65, 6), 0);
  EXPECT_EQ(ScrollBackgroundPosition(176, 242, 65, 6), 6);
  EXPECT_EQ(ScrollBackgroundPosition(121, 242, 65, 6), 3);
  EXPECT_EQ(ScrollBackgroundPosition(120, 242, 65, 10), 5) << "4.91 rounds up";
  EXPECT_FALSE(ScrollBackgroundPosition(10, 130, 65, 6)) << "no background between the arrows";
  EXPECT_FALSE(ScrollBackgroundPosition(10, 100, 65, 6));
  // Drag steps are cut towards zero, not rounded: 40 / 7 is 5, -15 / 7 is -2 and 6 / 7 is 0.
  EXPECT_EQ(ScrollDragSteps(40, 242, 65, 6), 5) << "47 div 6 = 7 pixels a position";
  EXPECT_EQ(ScrollDragSteps(-15, 242, 65, 6), -2);
  EXPECT_EQ(ScrollDragSteps(6, 242, 65, 6), 0);
  EXPECT_EQ(ScrollDragSteps(9, 242, 65, 100), 9) << "at least a pixel a position";
  EXPECT_EQ(ScrollDragSteps(9, 242, 65, 0), 0);
}

// Shared ground for the three controls: form is a child of the host's window and dies with it, and
// so do the controls placed in it.
class ListTest : public ::testing::Test {
protected:
  ListTest() {
    FillThemeImages(images);
    form = NewLightForm("M", host.Window());
  }
  // Called last in the list and combo fixtures, once their control is in the form. A record goes
  // both to records, for comparing fields, and as text to trace, between the events the fixtures
  // add there.
  void Bind() {
    BindLoggedControls(form, [this](const QString &Tag, const QString &Data) {
      records.push_back({Tag, Data});
      trace.push_back("[" + Tag + "][" + Data + "]");
    });
  }
  THost host;
  TImageList images;
  TStandInContainer *form;
  std::vector<Record> records;
  QStringList trace;
};

// An upright bar of 64 by 256 with a range of 10, so the thumb travels 64 pixels and a touch picks
// from 128.
class ScrollBarTest : public ListTest {
protected:
  ScrollBarTest() {
    bar = new TobScrollBar(form);
    bar->setGeometry(600, 100, 64, 256);
    bar->SetImageList(&images);
    bar->SetDeltaWidth(10);
    bar->OnChange = [this](QObject *) { positions.push_back(bar->Position()); };
    bar->show();
  }
  TobScrollBar *bar;
  std::vector<int> positions;
};

TEST_F(ScrollBarTest, CreationAndPlacement) {
  TobScrollBar fresh;
  EXPECT_EQ(fresh.size(), QSize(64, 256));
  EXPECT_EQ(fresh.Direction(), asdVertical);
  EXPECT_EQ(fresh.DeltaWidth(), 0);
  EXPECT_EQ(fresh.Position(), 0);
  EXPECT_EQ(fresh.IconListIndex(), 4);
  EXPECT_EQ(fresh.RepeatTimer().Interval(), 150);
  EXPECT_FALSE(fresh.RepeatTimer().Enabled());
  EXPECT_EQ(fresh.ImgCursor()->geometry(), QRect(0, 64, 64, 64));
  EXPECT_EQ(fresh.ImgArrowDownRight()->geometry(), QRect(0, 192, 64, 64));
  EXPECT_EQ(bar->ImgArrowUpLeft()->ImageList(), &images);
  EXPECT_EQ(bar->ImgArrowUpLeft()->ImageIndex(), 0);
  EXPECT_EQ(bar->ImgArrowDownRight()->ImageIndex(), 1);
  EXPECT_EQ(bar->ImgCursor()->ImageIndex(), 2);
  EXPECT_TRUE(bar->ImgCursor()->Stretch());
  bar->SetPosition(5);
  // 5 of 10 over 64 pixels of travel is 32, added to the arrow's 64.
  EXPECT_EQ(bar->ImgCursor()->geometry(), QRect(0, 64 + 32, 64, 64));
  // Turning the bar swaps its sides and keeps the position, and the pictures move up by three: 0
  // to 3 for the first arrow, 2 to 5 for the thumb.
  bar->SetDirection(asdHorizontal);
  EXPECT_EQ(bar->size(), QSize(256, 64));
  EXPECT_EQ(bar->ImgArrowUpLeft()->ImageIndex(), 3);
  EXPECT_EQ(bar->ImgCursor()->ImageIndex(), 5);
  EXPECT_EQ(bar->ImgCursor()->geometry(), QRect(96, 0, 64, 64));
  EXPECT_EQ(bar->ImgArrowDownRight()->geometry(), QRect(192, 0, 64, 64));
  bar->SetIconListIndex(7);
  EXPECT_EQ(bar->ImgCursor()->ListIndex(), 7);
}

TEST_F(ScrollBarTest, PositionsStayInRange) {
  bar->SetPosition(12);
  bar->SetPosition(-3);
  bar->SetPosition(0);
  EXPECT_EQ(positions, (std::vector<int>{10, 0, 0})) << "OnChange also when it stays";
  bar->SetPosition(8);
  positions.clear();
  bar->SetDeltaWidth(6);
  // 8 lies beyond the new range and is brought down to 6, the end of the travel at 128.
  EXPECT_EQ(bar->Position(), 6);
  EXPECT_TRUE(positions.empty()) << "a shorter range moves the thumb without OnChange";
  EXPECT_EQ(bar->ImgCursor()->y(), 64 + 64);
  bar->SetDeltaWidth(-2);
  EXPECT_EQ(bar->Position(), 0);
  bar->SetPosition(4);
  EXPECT_EQ(bar->Position(), 0) << "a negative range holds the thumb at 0";
}

TEST_F(ScrollBarTest, AHeldArrowRepeatsPerTickAndStepsOnRelease) {
  const QPoint down = host.CentreOf(bar->ImgArrowDownRight());
  host.Press(down);
  EXPECT_TRUE(bar->RepeatTimer().Enabled());
  // The press alone does not step; each tick and the release do, so a short click is one step.
  EXPECT_TRUE(positions.empty());
  bar->RepeatTimer().Fire();
  bar->RepeatTimer().Fire();
  EXPECT_EQ(positions, (std::vector<int>{1, 2}));
  host.Release(down);
  EXPECT_FALSE(bar->RepeatTimer().Enabled());
  EXPECT_EQ(positions, (std::vector<int>{1, 2, 3}));
  host.Click(bar->ImgArrowUpLeft());
  EXPECT_EQ(bar->Position(), 2);
  // Released off the arrow: the repeat stops, no further step.
  host.Press(host.CentreOf(bar->ImgArrowUpLeft()));
  host.Release(QPoint(20, 20));
  EXPECT_EQ(bar->Position(), 2);
  EXPECT_FALSE(bar->RepeatTimer().Enabled());
}

TEST_F(ScrollBarTest, HidingAHeldBarStopsTheRepeat) {
  host.Press(host.CentreOf(bar->ImgArrowDownRight()));
  ASSERT_TRUE(bar->RepeatTimer().Enabled());
  bar->hide();
  EXPECT_FALSE(bar->RepeatTimer().Enabled());
  // A tick that still comes after hiding must not move the bar.
  bar->RepeatTimer().Fire();
  EXPECT_TRUE(positions.empty());
}

TEST_F(ScrollBarTest, BackgroundTouchesAndThumbDrags) {
  // Long side 256, short 64: 128 pixels of background for 10 positions.
  QTest::mouseClick(host.Handle(), Qt::LeftButton, {}, host.At(bar, QPoint(32, 190)));
  EXPECT_EQ(bar->Position(), 10);
  QTest::mouseClick(host.Handle(), Qt::LeftButton, {}, host.At(bar, QPoint(32, 100)));
  EXPECT_EQ(bar->Position(), 3) << "2.81 rounds up";
  EXPECT_EQ(bar->ImgCursor()->y(), 83);
  // 64 div 10 = 6 pixels a position, measured from the point held within the thumb.
  QPoint at = host.CentreOf(bar->ImgCursor());
  host.Press(at);
  EXPECT_TRUE(bar->FastScrolling());
  QTest::mouseMove(host.Handle(), at + QPoint(0, 13));
  // 13 / 6 gives two steps, 3 to 5. The thumb has moved from 83 to 96, exactly as far as the
  // pointer, so the held point within it is unchanged for the next move.
  EXPECT_EQ(bar->Position(), 5);
  EXPECT_EQ(bar->ImgCursor()->y(), 96);
  QTest::mouseMove(host.Handle(), at + QPoint(0, -7));
  EXPECT_EQ(bar->Position(), 2) << "20 pixels back from where the thumb now is";
  host.Release(at + QPoint(0, -7));
  EXPECT_FALSE(bar->FastScrolling());
  QTest::mouseMove(host.Handle(), at + QPoint(0, 40));
  EXPECT_EQ(bar->Position(), 2) << "released, moves do nothing";
  // No background between the arrows of a short bar: a touch that reaches the bar itself does nothing.
  bar->resize(64, 128);
  positions.clear();
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(2, 64));
  EXPECT_TRUE(positions.empty());
}

class ListBoxTest : public ListTest {
protected:
  ListBoxTest() {
    list = new TobListBox(form);
    list->setObjectName("Shows");
    // The height of 10 is replaced by the list's own: four rows of 60 and a pixel at top and
    // bottom, 242.
    list->setGeometry(40, 40, 400, 10);
    list->SetImageList(&images);
    for (int i = 0; i < 10; ++i)
      list->Add(QString("Row %1").arg(i));
    list->OnClick = [this](QObject *) { trace.push_back("OnClick"); };
    list->OnItemIndexChange = [this](QObject *) { trace.push_back("OnItemIndexChange"); };
    list->show();
    Bind();
  }
  // Looks the row up each time, because Clear and a refill replace the labels.
  TGlyphLabel *Row(int I) const { return list->GetItemComponent(I); }
  TobListBox *list;
};

TEST_F(ListBoxTest, CreationDefaults) {
  TobListBox fresh;
  EXPECT_EQ(fresh.size(), QSize(200, 242));
  EXPECT_EQ(fresh.ItemIndex(), -1);
  EXPECT_EQ(fresh.VisibleItemsCount(), 4);
  EXPECT_EQ(fresh.ItemHeight(), 60);
  EXPECT_EQ(fresh.GetMaxHeight(), 0);
  EXPECT_EQ(fresh.Count(), 0);
  EXPECT_TRUE(fresh.Visible());
  EXPECT_EQ(fresh.ScrollBarIconListIndex(), 4);
  EXPECT_TRUE(fresh.ScrollBar()->isHidden());
  EXPECT_EQ(fresh.ScrollBar()->geometry(), QRect(135, 0, 65, 242));
  fresh.SetScrollBarIconListIndex(9);
  EXPECT_EQ(fresh.ScrollBar()->IconListIndex(), 9);
  fresh.SetMaxHeight(100);
  EXPECT_EQ(fresh.GetMaxHeight(), 100);
  EXPECT_EQ(fresh.height(), 100);
}

TEST_F(ListBoxTest, TenRowsFourVisibleScrollToTheEnd) {
  EXPECT_EQ(list->height(), 242);
  EXPECT_FALSE(list->ScrollBar()->isHidden());
  EXPECT_EQ(list->ScrollBar()->DeltaWidth(), 6);
  EXPECT_EQ(Row(0)->geometry(), QRect(1, 1, 398, 60));
  EXPECT_EQ(Row(3)->geometry(), QRect(1, 181, 398, 60));
  host.Screenshot("obListBox_top");
  // The background just above the down arrow.
  TobScrollBar *bar = list->ScrollBar();
  // A touch at 242 - 66 = 176, which rounds to the last position as in the rules above.
  QTest::mouseClick(host.Handle(), Qt::LeftButton, {}, host.At(bar, QPoint(30, bar->height() - 66)));
  EXPECT_EQ(bar->Position(), 6);
  EXPECT_EQ(Row(6)->geometry().top(), 1);
  EXPECT_EQ(Row(9)->geometry().top(), 181);
  // A row lies at 1 + (index - position) * 60, so row 5 at position 6 is at -59, outside the list.
  EXPECT_EQ(Row(5)->geometry().top(), -59);
  EXPECT_TRUE(records.empty()) << "scrolling is not a choice";
  host.Screenshot("obListBox_end");
  // A held arrow steps the rows per tick and once more on release.
  const QPoint up = host.CentreOf(bar->ImgArrowUpLeft());
  host.Press(up);
  bar->RepeatTimer().Fire();
  EXPECT_EQ(Row(5)->geometry().top(), 1);
  host.Release(up);
  EXPECT_EQ(Row(4)->geometry().top(), 1);
}

TEST_F(ListBoxTest, RowTouchesSelectLogAndTellTheChange) {
  host.Click(Row(2));
  EXPECT_EQ(list->ItemIndex(), 2);
  // The log record comes first, then OnClick, then OnItemIndexChange, so a handler that changes
  // the list finds the touch already logged. The path is made of the container's and the list's
  // object names.
  EXPECT_EQ(trace, (QStringList{"[OnItemIndexChange][ListBox : \\M\\Shows -> Row 2]", "OnClick", "OnItemIndexChange"}));
  EXPECT_EQ(Row(2)->palette().color(QPalette::WindowText), QColor(0, 128, 255));
  EXPECT_EQ(Row(2)->Bevel().Outer, bvLowered);
  EXPECT_EQ(Row(1)->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(Row(1)->Bevel().Outer, bvNone);
  EXPECT_EQ(Row(1)->Bevel().Inner, bvRaised);
  host.Screenshot("obListBox_selected");
  trace.clear();
  host.Click(Row(2));
  // The same row again is logged and clicked, but the index has not changed, so the third entry is
  // missing.
  EXPECT_EQ(trace, (QStringList{"[OnItemIndexChange][ListBox : \\M\\Shows -> Row 2]", "OnClick"}));
  // A press on one row released on another is no touch.
  trace.clear();
  host.Press(host.CentreOf(Row(1)));
  host.Release(host.CentreOf(Row(3)));
  EXPECT_TRUE(trace.isEmpty());
  list->SetLogMasked(true);
  host.Click(Row(0));
  EXPECT_EQ(records.back(), (Record{"OnItemIndexChange", "ListBox : \\M\\Shows -> *"}));
}

TEST_F(ListBoxTest, ATouchHandlerMayRefillTheList) {
  // The handler clears the rows while one of them is still delivering its own click, so that label
  // cannot be deleted on the spot.
  list->OnClick = [this](QObject *) {
    list->Clear();
    for (const char *t : {"New 0", "New 1"})
      list->Add(t);
  };
  host.Click(Row(1));
  EXPECT_EQ(list->Count(), 2);
  EXPECT_EQ(list->GetItem(1), "New 1");
  EXPECT_EQ(list->ItemIndex(), 1);
  // No event loop runs here to carry out deferred deletions, so they are sent by hand before the
  // children are counted; the ten old labels must be gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(list->findChildren<TGlyphLabel *>(Qt::FindDirectChildrenOnly).size(), 2);
  host.Click(Row(0));
  EXPECT_EQ(list->ItemIndex(), 0);
}

TEST_F(ListBoxTest, IndexesOutOfRange) {
  // Caught by hand because EXPECT_THROW would check the type but not the text.
  try {
    list->GetItem(list->Count());
    FAIL() << "no error";
  } catch (const std::out_of_range &e) {
    EXPECT_STREQ(e.what(), "List index out of bounds.");
  }
  EXPECT_THROW(list->GetItem(-1), std::out_of_range);
  EXPECT_THROW(list->SetItem(10, "x"), std::out_of_range);
  EXPECT_THROW(list->GetItemComponent(10), std::out_of_range);
  // The visibility pair is lenient where the item calls throw: out of range reads as not visible,
  // and a write is ignored.
  EXPECT_FALSE(list->GetVisibleItem(10));
  list->SetVisibleItem(10, false);
  list->SetItem(9, "Last");
  EXPECT_EQ(list->GetItem(9), "Last");
  list->SetItemIndex(3);
  // Ten rows end at 9, so 10 is refused and 3 stays; -2 is refused too, while -1 is the value for
  // no selection.
  list->SetItemIndex(10);
  EXPECT_EQ(list->ItemIndex(), 3) << "Count is ignored";
  list->SetItemIndex(-2);
  EXPECT_EQ(list->ItemIndex(), 3);
  list->SetItemIndex(-1);
  EXPECT_EQ(list->ItemIndex(), -1);
  for (int i = 0; i < list->Count(); ++i) {
    EXPECT_EQ(Row(i)->palette().color(QPalette::WindowText), QColor(Qt::black)) << i;
    EXPECT_EQ(Row(i)->Bevel().Outer, bvNone) << i;
  }
  EXPECT_TRUE(trace.isEmpty()) << "no event by program";
  list->SetVisibleItemsCount(-1);
  list->SetItemHeight(-1);
  EXPECT_EQ(list->height(), 242);
}

TEST_F(ListBoxTest, HiddenRowsLeaveNoGapAndHideTheScrollBar) {
  // Starts scrolled to the end, so that hiding rows has to bring the position back as well: the
  // four left, 1, 3, 5 and 7, fit without scrolling and begin at the top.
  list->ScrollBar()->SetPosition(6);
  for (int i : {0, 2, 4, 6, 8, 9})
    list->SetVisibleItem(i, false);
  EXPECT_TRUE(list->ScrollBar()->isHidden());
  EXPECT_FALSE(list->GetVisibleItem(2));
  EXPECT_EQ(list->ShownCount(), 4);
  list->SetItemIndex(5);
  EXPECT_EQ(Row(1)->geometry().top(), 1);
  EXPECT_EQ(Row(3)->geometry().top(), 61);
  EXPECT_EQ(Row(5)->geometry().top(), 121);
  EXPECT_EQ(Row(7)->geometry().top(), 181);
  EXPECT_TRUE(Row(2)->isHidden());
}

TEST_F(ListBoxTest, ShowingBringsTheSelectedRowUp) {
  list->SetItemIndex(5);
  list->SetVisibleItem(1, false);
  list->SetVisible(false);
  EXPECT_FALSE(list->Visible());
  list->SetVisible(true);
  // Row 1 is hidden, so 0, 2, 3 and 4 count and row 5 comes to the top.
  EXPECT_EQ(list->ScrollBar()->Position(), 4) << "four shown rows before it";
  EXPECT_EQ(Row(5)->geometry().top(), 1);
  list->SetItemIndex(9);
  // The list is visible already, yet the call scrolls again. Nine shown rows less four give a
  // range of 5, short of the eight shown rows before row 9.
  list->SetVisible(true);
  EXPECT_EQ(list->ScrollBar()->Position(), 5) << "as near as the range allows";
  list->SetItemIndex(-1);
  list->SetVisible(true);
  EXPECT_EQ(list->ScrollBar()->Position(), 0);
}

TEST_F(ListBoxTest, SizesClearAndIconRows) {
  list->SetItemHeight(40);
  list->SetVisibleItemsCount(3);
  EXPECT_EQ(list->height(), 122);
  EXPECT_EQ(list->ScrollBar()->DeltaWidth(), 7);
  EXPECT_EQ(Row(4)->height(), 40);
  list->resize(300, list->height());
  EXPECT_EQ(Row(4)->width(), 298);
  list->SetItemIndex(4);
  list->Clear();
  EXPECT_EQ(list->Count(), 0);
  // The selection can thus point past the rows that are there; code that reads the selected row
  // has to check it against Count.
  EXPECT_EQ(list->ItemIndex(), 4) << "kept";
  EXPECT_TRUE(list->ScrollBar()->isHidden());
  list->Add("Plain");
  list->Add("Warning", 1);
  EXPECT_TRUE(Row(0)->Glyph().isNull());
  EXPECT_EQ(Row(1)->ListIndex(), 15);
  EXPECT_EQ(Row(1)->ImageIndex(), 1);
  EXPECT_FALSE(Row(1)->Glyph().isNull());
  EXPECT_EQ(Row(1)->Glyph().toImage().pixelColor(1, 1), QColor(200, 0, 0));
  host.Screenshot("obListBox_icons");
}

class ComboTest : public ListTest {
protected:
  ComboTest() {
    combo = new TobComboBox2(form);
    combo->setObjectName("Cbo");
    combo->setGeometry(100, 50, 240, 66);
    combo->SetLabelCaption("Format");
    combo->SetImageList(&images);
    for (int i = 0; i < 3; ++i)
      combo->Add(QString("Row %1").arg(i));
    combo->OnDropDownChange = [this](QObject *) { trace.push_back("OnDropDownChange"); };
    combo->OnItemIndexChange = [this](QObject *) { trace.push_back("OnItemIndexChange"); };
    combo->show();
    Bind();
  }
  void Drop() {
    host.Click(combo->DropButton());
    ASSERT_TRUE(combo->Dropped());
  }
  TobComboBox2 *combo;
};

// A row too long for the list: its text stops left of the scroll bar and keeps its end, so a router row
// still shows its name; a stored "&&" stays as it is.
TEST_F(ListBoxTest, ALongRowKeepsItsEndLeftOfTheScrollBar) {
  const QString text = "1 : Matrix switcher of the main hall, stage left, beside the projection room (Router 7)";
  list->SetItem(0, text);
  ASSERT_FALSE(list->ScrollBar()->isHidden());
  QFont font = Row(0)->font();
  ASSERT_GT(QFontMetrics(font).horizontalAdvance(text), 400) << "the case needs a long row";
  const QImage image = Row(0)->grab().toImage();
  // The bar's left edge in the row's own coordinates, since the image is of the row alone, without
  // the bar over it.
  const int bar = list->ScrollBar()->x() - Row(0)->x();
  // Counts dark pixels between two columns, leaving out two lines at top and bottom so that a
  // frame is not taken for text.
  const auto ink = [&](int From, int To) {
    int n = 0;
    for (int y = 2; y < image.height() - 2; ++y)
      for (int x = From; x < To; ++x)
        n += image.pixelColor(x, y).lightness() < 80;
    return n;
  };
  EXPECT_EQ(ink(bar, image.width()), 0) << "nothing under the scroll bar";
  EXPECT_GT(ink(bar - 30, bar), 0) << "the text reaches the bar";
  const TCaptionFit fit = FitCaption(font, text, bar - 8 - 2);
  EXPECT_TRUE(fit.Text.endsWith("(Router 7)")) << fit.Text.toStdString();

  list->SetItem(1, "A && B");
  // A local with a parent: it is destroyed at the end of the test, ahead of the fixture's form,
  // and so leaves the form's children before the form deletes them.
  TobListBox plain(form);
  plain.setGeometry(0, 0, 400, 10);
  plain.Add("A && B");
  plain.Add("A & B");
  plain.show();
  EXPECT_NE(plain.GetItemComponent(0)->grab().toImage(), plain.GetItemComponent(1)->grab().toImage())
      << "a row shows its text as stored";
}

TEST(ComboDropRect, BelowFlushWithTheBottomOrAtTheTop) {
  // QRect's bottom is top + height - 1, here 50 + 65 = 115, so the list covers the last line of
  // the combo. The second case would end at 365 + 242 = 607, past 480, and moves up to 480 - 242 =
  // 238; the third would go to -42 and is held at 0.
  EXPECT_EQ(ComboDropRect(QRect(100, 50, 240, 66), 480, 242), QRect(100, 115, 240, 242));
  EXPECT_EQ(ComboDropRect(QRect(100, 300, 240, 66), 480, 242), QRect(100, 238, 240, 242));
  EXPECT_EQ(ComboDropRect(QRect(100, 50, 240, 66), 200, 242), QRect(100, 0, 240, 242));
  // Placed below, the list would run from 65 to 307, but a height of 308 still counts as too
  // short, and flush is 66, a pixel lower. One more pixel of height gives 65.
  EXPECT_EQ(ComboDropRect(QRect(0, 0, 240, 66), 308, 242), QRect(0, 66, 240, 242)) << "B = P - bottom: flush";
  EXPECT_EQ(ComboDropRect(QRect(0, 0, 240, 66), 309, 242), QRect(0, 65, 240, 242));
}

TEST_F(ComboTest, CreationDefaultsAndLayout) {
  TobComboBox2 fresh;
  EXPECT_EQ(fresh.size(), QSize(200, 66));
  EXPECT_EQ(fresh.GetLabelCaption(), "Name");
  EXPECT_EQ(fresh.GetCount(), 0);
  EXPECT_FALSE(fresh.Dropped());
  EXPECT_EQ(fresh.IconListIndex(), 3);
  EXPECT_EQ(fresh.GetItemIndex(), -1);
  EXPECT_EQ(fresh.ScrollBarListIndex(), 4);
  // The button takes 66 of the 200, so the labels get 134. The value and glyph labels share one
  // place because one of them shows at a time.
  EXPECT_EQ(fresh.CaptionLabel()->geometry(), QRect(0, 0, 134, 33));
  EXPECT_EQ(fresh.ValueLabel()->geometry(), QRect(0, 33, 134, 33));
  EXPECT_EQ(fresh.GlyphLabel()->geometry(), QRect(0, 33, 134, 33));
  EXPECT_EQ(fresh.DropButton()->geometry(), QRect(135, 1, 64, 64));
  EXPECT_EQ(fresh.DropButton()->ImageIndex(), 0);
  EXPECT_EQ(fresh.ValueLabel()->Caption(), "Tmp");
  EXPECT_EQ(fresh.ValueLabel()->palette().color(QPalette::WindowText), QColor(0, 128, 255));
  EXPECT_TRUE(fresh.List()->isHidden());
  EXPECT_EQ(fresh.List()->parentWidget(), &fresh);
  EXPECT_EQ(combo->DropButton()->ImageList(), &images);
  EXPECT_EQ(combo->GlyphLabel()->ImageList(), &images);
  EXPECT_EQ(combo->List()->width(), 240);
  combo->SetScrollBarListIndex(6);
  EXPECT_EQ(combo->List()->ScrollBarIconListIndex(), 6);
  combo->SetIconListIndex(8);
  EXPECT_EQ(combo->DropButton()->ListIndex(), 8);
}

TEST_F(ComboTest, DroppingPlacesTheListInTheContainer) {
  host.Screenshot("obComboBox2_closed");
  Drop();
  TobListBox *list = combo->List();
  // A child is clipped to its parent, and the combo is just 66 high, so the dropped list has to
  // live in the form.
  EXPECT_EQ(list->parentWidget(), form);
  EXPECT_FALSE(list->isWindow());
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(form->children().last(), list) << "raised over the other controls";
  EXPECT_EQ(list->geometry(), QRect(100, 115, 240, 242));
  EXPECT_EQ(combo->DropButton()->ImageIndex(), 1);
  EXPECT_EQ(combo->DropButton()->Bevel(), LineBevel(bvLowered));
  EXPECT_EQ(trace, QStringList{"OnDropDownChange"});
  host.Screenshot("obComboBox2_dropped");
  host.Click(combo->ValueLabel());
  EXPECT_FALSE(combo->Dropped());
  EXPECT_EQ(list->parentWidget(), combo);
  EXPECT_TRUE(list->isHidden());
  EXPECT_EQ(combo->DropButton()->ImageIndex(), 0);
  EXPECT_EQ(combo->DropButton()->Bevel(), TBevel());
  // Near the bottom of its dialog, flush with the bottom edge; in a short dialog, at its top.
  combo->move(100, 300);
  Drop();
  EXPECT_EQ(list->geometry(), QRect(100, 238, 240, 242));
  combo->SetDropped(false);
  combo->move(100, 50);
  form->resize(800, 200);
  Drop();
  EXPECT_EQ(list->geometry(), QRect(100, 0, 240, 242));
  combo->SetDropped(false);
  trace.clear();
  combo->SetDropped(false);
  EXPECT_TRUE(trace.isEmpty()) << "no change, no event";
}

TEST_F(ComboTest, ChoosingARowInOrder) {
  Drop();
  trace.clear();
  host.Click(combo->List()->GetItemComponent(2));
  // The list logs first, with an empty name as it has none; then the combo closes, logs under its
  // own name and tells the change last, so a handler of that change finds it closed.
  EXPECT_EQ(trace, (QStringList{"[OnItemIndexChange][ListBox : \\M\\ -> Row 2]", "OnDropDownChange",
                                "[OnListItemIndexChange][ComboBox2 : \\M\\Cbo -> Row 2]", "OnItemIndexChange"}));
  EXPECT_FALSE(combo->Dropped());
  EXPECT_EQ(combo->GetItemIndex(), 2);
  EXPECT_EQ(combo->ValueLabel()->Caption(), "Row 2");
  host.Screenshot("obComboBox2_chosen");
  Drop();
  EXPECT_EQ(combo->List()->ScrollBar()->Position(), 0);
  trace.clear();
  host.Click(combo->List()->GetItemComponent(2));
  EXPECT_EQ(trace, (QStringList{"[OnItemIndexChange][ListBox : \\M\\ -> Row 2]", "OnDropDownChange"}))
      << "the same row: no combo event";
  combo->SetLogMasked(true);
  Drop();
  host.Click(combo->List()->GetItemComponent(0));
  EXPECT_EQ(records.back(), (Record{"OnListItemIndexChange", "ComboBox2 : \\M\\Cbo -> *"}));
}

TEST_F(ComboTest, ProgramChangesShowTheValueWithoutEvents) {
  combo->SetItemIndex(1);
  EXPECT_EQ(combo->ValueLabel()->Caption(), "Row 1");
  combo->SetItem(1, "Renamed");
  EXPECT_EQ(combo->ValueLabel()->Caption(), "Renamed");
  combo->SetItem(0, "Other");
  EXPECT_EQ(combo->ValueLabel()->Caption(), "Renamed");
  EXPECT_EQ(combo->GetItem(0), "Other");
  EXPECT_THROW(combo->GetItem(3), std::out_of_range);
  EXPECT_THROW(combo->SetItem(3, "x"), std::out_of_range);
  EXPECT_TRUE(trace.isEmpty());
  // Cleared, the list keeps its selection but no row: the value is empty, and nothing reads a row.
  combo->Clear();
  EXPECT_EQ(combo->GetItemIndex(), 1);
  EXPECT_EQ(combo->ValueLabel()->Caption(), "");
  // Index 1 with no rows: dropping must not look that row up, which would throw.
  Drop();
  combo->SetDropped(false);
  combo->SetEnabled(false);
  EXPECT_EQ(combo->DropButton()->ImageIndex(), 2);
  EXPECT_FALSE(combo->List()->isEnabled());
  combo->SetEnabled(true);
  EXPECT_EQ(combo->DropButton()->ImageIndex(), 0);
}

TEST_F(ComboTest, AnIconRowShowsItsGlyph) {
  combo->Add("Locked", 2);
  combo->SetItemIndex(3);
  // A row with a picture is shown by the glyph label in the value label's place; row 0, without
  // one, switches back.
  EXPECT_TRUE(combo->ValueLabel()->isHidden());
  EXPECT_FALSE(combo->GlyphLabel()->isHidden());
  EXPECT_EQ(combo->GlyphLabel()->Caption(), "Locked");
  EXPECT_EQ(combo->GlyphLabel()->ListIndex(), 15);
  EXPECT_EQ(combo->GlyphLabel()->ImageIndex(), 2);
  EXPECT_EQ(combo->GlyphLabel()->Glyph().toImage().pixelColor(1, 1), QColor(230, 160, 0));
  host.Screenshot("obComboBox2_icon");
  combo->SetItemIndex(0);
  EXPECT_FALSE(combo->ValueLabel()->isHidden());
  EXPECT_TRUE(combo->GlyphLabel()->isHidden());
  // The glyph label is touched like the value.
  combo->SetItemIndex(3);
  host.Click(combo->GlyphLabel());
  EXPECT_TRUE(combo->Dropped());
}

TEST_F(ComboTest, DestroyedWhileDroppedItTakesItsList) {
  Drop();
  QPointer<TobListBox> list = combo->List();
  ASSERT_EQ(list->parentWidget(), form);
  // The dropped list is the form's child, so Qt does not delete it with the combo; the combo has
  // to do that itself.
  delete combo;
  EXPECT_TRUE(list.isNull());
  // And a container freed with a dropped combo in it frees both once.
  auto *other = new TobComboBox2(form);
  other->Add("a");
  other->show();
  other->SetDropped(true);
  QPointer<TobListBox> second = other->List();
  // Combo and list are siblings here; whichever the form deletes first, the other must not be
  // deleted twice.
  delete form;
  EXPECT_TRUE(second.isNull());
}

} // namespace
