/*
 * Checks a wheel of items that is turned by taps and drags, first through the free functions that
 * do its arithmetic and then through a real widget in a host window. The arithmetic covers which
 * visible index comes next, which pieces of the item strip fill the window, and how many items a
 * touch or drag is worth. The widget tests send mouse events and then read back the item index,
 * the reported events and single pixels of the drawn face. Colours stand for items there, so a
 * pixel tells which item a slot holds.
 */
#include "controls/ThumbWheel.h"

#include "tests/controls/ControlsTestSupport.h"
#include "tests/support/QtPrinters.h"

using namespace controlstest;

namespace {

const QColor kBackground(192, 192, 192);
const QColor kFocus(127, 127, 255);
const QColor kLightEdge(207, 207, 255);
const QColor kDarkEdge(107, 107, 158);

TIntegerList Visible(std::initializer_list<int> Indexes) {
  TIntegerList list(false, false);
  for (int i : Indexes)
    list.Add(i);
  return list;
}

// Offsets count places in the visible list, not index values. With {1, 3, 4, 7}, index 3 is at
// place 1, so looping by 9 gives place 10, which wraps to 2 and yields 4. An index that is not in
// the list counts as place -1: looping by 0 wraps to the last place, 7, and without looping the
// place is clamped to the first, 1.
TEST(ThumbWheelRules, NextVisibleIndexLoopingOrNot) {
  const TIntegerList gaps = Visible({1, 3, 4, 7});
  const struct {
    int Index, Offset;
    bool Loop;
    int Next;
  } rows[] = {
      {-1, 0, true, 7},  {-1, 1, true, 1},   {-1, -1, true, 4}, {-1, -4, true, 7}, {1, -1, true, 7},
      {7, 1, true, 1},   {3, 9, true, 4},    {3, -9, true, 1},  {3, 4, true, 3},   {3, -4, true, 3},
      {2, 0, true, 7},   {-1, 0, false, 1},  {-1, 2, false, 3}, {4, 5, false, 7},  {4, -5, false, 1},
      {7, 1, false, 7},  {1, -1, false, 1},  {3, 1, false, 4},  {2, 0, false, 1},  {5, 1, false, 1},
  };
  for (const auto &row : rows)
    EXPECT_EQ(NextVisibleIndex(gaps, row.Index, row.Offset, row.Loop), row.Next)
        << row.Index << " + " << row.Offset << (row.Loop ? " looping" : "");
  // With nothing visible there is no place to move to, so the index comes back unchanged, even 5,
  // which is not in the list.
  const TIntegerList none = Visible({});
  EXPECT_EQ(NextVisibleIndex(none, -1, 3, true), -1);
  EXPECT_EQ(NextVisibleIndex(none, 5, -2, false), 5);
}

TEST(ThumbWheelRules, WindowsAndTheirPieces) {
  using P = std::vector<TThumbWheelPiece>;
  // A piece is the offset in the strip, the offset in the window and the length. A strip shorter
  // than the window is not scrolled, even when looping: the start of -322 is ignored and the spare
  // 4 pixels are split, 2 on either side.
  EXPECT_EQ(ThumbWheelPieces(-322, 804, 800, true), (P{{0, 2, 800}})) << "five of 160 on 804: centred";
  EXPECT_EQ(ThumbWheelPieces(0, 90, 90, false), (P{{0, 0, 90}}));
  EXPECT_EQ(ThumbWheelWindowStart(0, 30, 90), -30);
  EXPECT_EQ(ThumbWheelWindowStart(0, 30, 91), -30) << "the half goes toward zero";
  EXPECT_EQ(ThumbWheelWindowStart(100, 30, 91), 70);
  // Looping, a start of -30 wraps to 270, so the last 30 pixels of the strip come first and 60
  // from its beginning follow. A window ending exactly at the strip's end, as with 210 + 90, needs
  // no second piece.
  EXPECT_EQ(ThumbWheelPieces(-30, 90, 300, true), (P{{270, 0, 30}, {0, 30, 60}}));
  EXPECT_EQ(ThumbWheelPieces(240, 90, 300, true), (P{{240, 0, 60}, {0, 60, 30}}));
  EXPECT_EQ(ThumbWheelPieces(90, 90, 300, true), (P{{90, 0, 90}}));
  EXPECT_EQ(ThumbWheelPieces(210, 90, 300, true), (P{{210, 0, 90}}));
  // Without looping the window stays one piece even where it runs past the strip, so the caller
  // gets offsets such as -30.
  EXPECT_EQ(ThumbWheelPieces(-30, 90, 300, false), (P{{-30, 0, 90}}));
  EXPECT_EQ(ThumbWheelPieces(240, 90, 300, false), (P{{240, 0, 90}}));
}

// Taps round down and drags round toward zero. Touch -1 is 31 pixels before the focus slot at 30,
// which is two slots back, while a drag of -14 with a trigger of 15 is still no movement. A size
// of zero or less gives no offset at all, which differs from an offset of 0.
TEST(ThumbWheelRules, TapAndDragOffsets) {
  const struct {
    int Touch, Expected;
  } taps[] = {{29, -1}, {0, -1}, {-1, -2}, {30, 0}, {59, 0}, {60, 1}, {89, 1}};
  for (const auto &tap : taps)
    EXPECT_EQ(ThumbWheelTapOffset(tap.Touch, 30, 30), tap.Expected) << tap.Touch;
  EXPECT_FALSE(ThumbWheelTapOffset(10, 30, 0));
  EXPECT_FALSE(ThumbWheelTapOffset(10, 30, -5));
  EXPECT_EQ(ThumbWheelDragOffset(37, 15), 2);
  EXPECT_EQ(ThumbWheelDragOffset(-37, 15), -2);
  EXPECT_EQ(ThumbWheelDragOffset(14, 15), 0);
  EXPECT_EQ(ThumbWheelDragOffset(-14, 15), 0);
  EXPECT_FALSE(ThumbWheelDragOffset(40, 0));
}

TEST(ThumbWheelList, VisibleItemsAndSelection) {
  TobThumbWheelList list;
  EXPECT_EQ(list.ItemIndex, -1);
  EXPECT_EQ(list.GetItem(0), nullptr);
  for (const char *c : {"a", "b", "c"})
    list.Add(c);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.GetVisibleCount(), 3);
  EXPECT_EQ(list.VisibleList().GetItem(2), 2);
  EXPECT_EQ(list.GetItem(1)->caption, "b");
  EXPECT_EQ(list.GetItem(1)->iconIndex, -1);
  EXPECT_TRUE(list.GetItem(1)->visible);
  EXPECT_EQ(list.GetItem(3), nullptr);
  EXPECT_EQ(list.GetItem(-1), nullptr);
  list.Clear();
  EXPECT_EQ(list.GetVisibleCount(), 0);
}

// Ten items, each with an icon of its own colour so that a slot shows which item it holds.
class ThumbWheelTest : public ::testing::Test {
protected:
  // Builds a 90 by 90 wheel with 30-pixel slots, so three items show at a time and the focus is
  // the middle one.
  ThumbWheelTest() {
    form = new TStandInContainer("M", host.Window());
    form->setGeometry(0, 0, 800, 480);
    form->show();
    for (int i = 0; i < 10; ++i) {
      QPixmap icon(8, 8);
      icon.fill(IconColour(i));
      icons.Add(0, icon);
    }
    wheel = new TobThumbWheel(form);
    wheel->setGeometry(50, 50, 90, 90);
    wheel->SetImageList(&icons);
    for (int i = 0; i < 10; ++i) {
      wheel->Add(QString::number(i));
      wheel->List().GetItem(i)->iconIndex = i;
    }
    wheel->OnItemIndexChange = [this](QObject *S) {
      EXPECT_EQ(S, wheel);
      events.push_back(wheel->GetItemIndex());
    };
    // The handler is already attached here, yet the tests expect no event from this call: setting
    // the index from the program is not reported.
    wheel->SetItemIndex(0);
    wheel->show();
  }
  // The red part rises and the green part falls by 20 per item, so the ten colours all differ.
  // Item 3 is (60, 190, 7).
  static QColor IconColour(int I) { return QColor(20 * I, 250 - 20 * I, 7); }
  // The colour at the middle of the slot that is Slot slots from the top of a vertical 90-high wheel.
  QColor SlotCentre(int Slot) const { return wheel->Face().pixelColor(45, Slot * 30 + 15); }
  void Tap(int Y) { QTest::mouseClick(host.Handle(), Qt::LeftButton, {}, host.At(wheel, QPoint(20, Y))); }

  THost host;
  TStandInContainer *form;
  TImageList icons;
  TobThumbWheel *wheel;
  std::vector<int> events;
};

TEST_F(ThumbWheelTest, CreationDefaults) {
  TobThumbWheel fresh;
  EXPECT_EQ(fresh.size(), QSize(90, 90));
  EXPECT_TRUE(fresh.Title().isEmpty());
  EXPECT_EQ(fresh.ListIndexGrayed, 0);
  EXPECT_EQ(fresh.Direction(), twdVertical);
  EXPECT_EQ(fresh.itemWidth(), 30);
  EXPECT_EQ(fresh.itemHeight(), 30);
  EXPECT_TRUE(fresh.Loop());
  EXPECT_EQ(fresh.GetItemIndex(), -1);
  EXPECT_EQ(fresh.scrollTriggerWidth, 15);
  EXPECT_EQ(fresh.scrollTriggerHeight, 15);
  EXPECT_EQ(fresh.Bevel(), EdgeBevel());
  EXPECT_FALSE(fresh.Transparent());
  // The marker is 8 pixels narrower and 4 lower than an item: 30 by 30 gives 22 by 26, and a width
  // of 160 gives 152. A negative width is refused and the old one stays.
  EXPECT_EQ(fresh.ScrollMarker().size(), QSize(22, 26));
  fresh.SetDirection(twdHorizontal);
  EXPECT_EQ(fresh.ScrollMarker().size(), QSize(22, 26));
  fresh.SetItemWidth(160);
  EXPECT_EQ(fresh.ScrollMarker().size(), QSize(152, 26));
  fresh.SetItemWidth(-1);
  EXPECT_EQ(fresh.itemWidth(), 160);
  EXPECT_EQ(fresh.ScrollMarker().pixelColor(80, 1), kFocus);
  fresh.SetItemIndex(0);
  EXPECT_EQ(fresh.GetItemIndex(), -1) << "no items";
  TobThumbWheel copy;
  copy.Assign(&fresh);
  EXPECT_EQ(copy.Direction(), twdHorizontal);
}

TEST_F(ThumbWheelTest, LoopingWheelKeepsTheFocusInTheMiddle) {
  EXPECT_EQ(wheel->FocusShown(), 30);
  EXPECT_EQ(SlotCentre(1), IconColour(0));
  EXPECT_EQ(wheel->Face().pixelColor(45, 30), kLightEdge);
  // The focus slot covers rows 30 to 59, with its light edge on the first row and the dark edge on
  // row 58.
  EXPECT_EQ(wheel->Face().pixelColor(45, 58), kDarkEdge);
  EXPECT_EQ(wheel->Face().pixelColor(80, 50), kFocus);
  EXPECT_EQ(SlotCentre(0), IconColour(9)) << "the top slot wraps round to the last item";
  EXPECT_EQ(SlotCentre(2), IconColour(1));
  EXPECT_EQ(wheel->Face().pixelColor(80, 15), kBackground);
  EXPECT_EQ(wheel->FillBitmap(), wheel->Face());
  wheel->SetItemIndex(9);
  EXPECT_EQ(SlotCentre(1), IconColour(9));
  EXPECT_EQ(SlotCentre(2), IconColour(0));
  host.Screenshot("obThumbWheel_vertical");
}

TEST_F(ThumbWheelTest, WithoutLoopTheWindowShowsNothingBeforeTheStrip) {
  // With item 0 in the middle, the window starts 30 pixels before the strip. That slot stays
  // background instead of showing item 9.
  wheel->SetLoop(false);
  EXPECT_EQ(SlotCentre(0), kBackground);
  EXPECT_EQ(SlotCentre(1), IconColour(0));
  wheel->SetItemIndex(9);
  EXPECT_EQ(SlotCentre(0), IconColour(8));
  EXPECT_EQ(SlotCentre(2), kBackground);
}

TEST_F(ThumbWheelTest, ADragMovesTheShownFocusAndTheReleaseCommits) {
  const QPoint start = host.At(wheel, QPoint(45, 45));
  host.Press(start);
  // 37 pixels hold two whole trigger lengths of 15, so the shown focus moves on by two items. The
  // index itself changes only on release.
  QTest::mouseMove(host.Handle(), start + QPoint(0, 37));
  EXPECT_EQ(wheel->ScrollItemIndexOffset(), 2);
  EXPECT_EQ(SlotCentre(1), IconColour(2));
  EXPECT_EQ(wheel->GetItemIndex(), 0) << "only shown while dragging";
  EXPECT_TRUE(events.empty());
  host.Release(start + QPoint(0, 37));
  EXPECT_EQ(wheel->GetItemIndex(), 2);
  EXPECT_EQ(events, std::vector<int>{2});
  EXPECT_EQ(wheel->ScrollItemIndexOffset(), 0);
  // Upwards, back past the first item to the end.
  host.Press(start);
  // 50 pixels up is three trigger lengths back from item 2, which wraps from -1 to 9.
  QTest::mouseMove(host.Handle(), start - QPoint(0, 50));
  host.Release(start - QPoint(0, 50));
  EXPECT_EQ(wheel->GetItemIndex(), 9);
}

TEST_F(ThumbWheelTest, TapsPickTheSlotUnderTheFinger) {
  wheel->SetItemIndex(5);
  Tap(29);
  EXPECT_EQ(wheel->GetItemIndex(), 4) << "one pixel before the focus slot is the slot before";
  Tap(30);
  EXPECT_EQ(wheel->GetItemIndex(), 4);
  Tap(60);
  EXPECT_EQ(wheel->GetItemIndex(), 5);
  EXPECT_EQ(events, (std::vector<int>{4, 4, 5})) << "every release, changed or not";
  wheel->SetItemIndex(0);
  Tap(5);
  EXPECT_EQ(wheel->GetItemIndex(), 9) << "looping, before the first is the last";
}

TEST_F(ThumbWheelTest, ZeroSizesAndTriggersTakeNoTapOrDrag) {
  wheel->SetItemIndex(5);
  wheel->scrollTriggerHeight = 0;
  const QPoint start = host.At(wheel, QPoint(45, 45));
  host.Press(start);
  // With no trigger length the movement cannot become a drag. The release is then read as a tap at
  // row 85, one slot below the focus, although the press was in the focus slot.
  QTest::mouseMove(host.Handle(), start + QPoint(0, 40));
  EXPECT_EQ(wheel->ScrollItemIndexOffset(), 0);
  host.Release(start + QPoint(0, 40));
  EXPECT_EQ(wheel->GetItemIndex(), 6) << "a tap, one slot on";
  wheel->SetItemHeight(0);
  // Without an item height the tap picks no slot, but its release is still reported, which makes
  // the second event.
  Tap(5);
  EXPECT_EQ(wheel->GetItemIndex(), 6);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(ThumbWheelTest, ATitleGoesBeforeTheFocusCaptionOnly) {
  TobThumbWheel plain(form), titled(form);
  for (TobThumbWheel *w : {&plain, &titled}) {
    w->setGeometry(0, 0, 90, 90);
    for (const char *c : {"A", "B", "C", "D", "E"})
      w->Add(c);
    w->SetItemIndex(2);
  }
  titled.SetTitle("P:");
  // Only the middle third may differ, which shows that the title is drawn with the focused item
  // and not with its neighbours.
  const QImage a = plain.Face(), b = titled.Face();
  EXPECT_EQ(a.copy(0, 0, 90, 30), b.copy(0, 0, 90, 30));
  EXPECT_EQ(a.copy(0, 60, 90, 30), b.copy(0, 60, 90, 30));
  EXPECT_NE(a.copy(0, 30, 90, 30), b.copy(0, 30, 90, 30));
}

TEST_F(ThumbWheelTest, TheHorizontalPageWheelAndTheEmptyWheel) {
  auto *pages = new TobThumbWheel(form);
  pages->setGeometry(0, 300, 804, 30);
  pages->SetDirection(twdHorizontal);
  pages->SetItemWidth(160);
  pages->scrollTriggerWidth = 110;
  for (const char *c : {"Layout", "Preset", "Source", "Audio", "Transition"})
    pages->Add(c);
  pages->SetItemIndex(1);
  pages->SetTitle("Page ");
  pages->show();
  // Item 1 begins at 2 + 160 = 162. Because the whole strip fits, the focus moves along it instead
  // of staying in the middle.
  EXPECT_EQ(pages->FocusShown(), 162) << "the 800 strip centred, 2 pixels from the left";
  EXPECT_EQ(pages->Face().pixelColor(1, 15), kBackground);
  EXPECT_EQ(pages->Face().pixelColor(162, 15), kLightEdge);
  EXPECT_EQ(pages->Face().pixelColor(162 + 158, 15), kDarkEdge);
  EXPECT_EQ(pages->Face().pixelColor(162 + 159, 15), kFocus);
  EXPECT_EQ(pages->Face().pixelColor(802, 15), kBackground);
  // A tap on the fourth page, and a drag of one trigger length back.
  QTest::mouseClick(host.Handle(), Qt::LeftButton, {}, host.At(pages, QPoint(2 + 3 * 160 + 5, 15)));
  EXPECT_EQ(pages->GetItemIndex(), 3);
  host.Press(host.At(pages, QPoint(400, 15)));
  QTest::mouseMove(host.Handle(), host.At(pages, QPoint(400 - 115, 15)));
  host.Release(host.At(pages, QPoint(400 - 115, 15)));
  EXPECT_EQ(pages->GetItemIndex(), 2);
  host.Screenshot("obThumbWheel_horizontal");

  auto *empty = new TobThumbWheel(form);
  empty->setGeometry(300, 50, 200, 90);
  empty->SetTitle("Page ");
  empty->show();
  // With no items the focus band reaches across the wheel, even at column 5, and keeps its usual
  // height, so row 15 is still background.
  EXPECT_EQ(empty->Face().pixelColor(5, 45), kFocus);
  EXPECT_EQ(empty->Face().pixelColor(100, 30), kLightEdge);
  EXPECT_EQ(empty->Face().pixelColor(100, 15), kBackground);
  QTest::mouseClick(host.Handle(), Qt::LeftButton, {}, host.At(empty, QPoint(100, 10)));
  EXPECT_EQ(empty->GetItemIndex(), -1);
  host.Screenshot("obThumbWheel_empty");
}

} // namespace
