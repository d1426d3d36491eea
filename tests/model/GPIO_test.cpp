/*
 * Checks the defaults of a GPIO and its list, then how a list is saved and read back. Describe
 * flattens a GPIO to one string, so one comparison covers its four fields. The second test saves a
 * filled list, looks at the XML itself, loads it into a second list and then loads a damaged
 * fixture over the first.
 */
#include "model/GPIO.h"

#include "tests/support/QtPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kFixtures = QStringLiteral(VEK36_FIXTURES "/sources/");

// The three strings are put in together; the number then fills the lowest marker left, %4, as long
// as no name carries a marker of its own.
QString Describe(const TobGPIO &g) {
  return QStringLiteral("%1|%2|%3|%4").arg(g.Name(), VEKName(g.GPIOType()), VEKName(g.TrigEvent())).arg(g.TrigSource());
}

} // namespace

TEST(TobGPIO, DefaultsAndAFreshList) {
  EXPECT_EQ(Describe(TobGPIO()), "GPIO|agtTally|ageNone|0");
  const TobGPIOList list(VEKGPIOCount);
  EXPECT_EQ(list.SectionName(), "GPIOs");
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(Describe(*list.GetItem(3)), "GPIO 4|agtTally|ageNone|0");
  EXPECT_EQ(list.GetItem(4), nullptr);
  EXPECT_EQ(TobGPIOList().Count(), 0);
}

TEST(TobGPIOList, RoundTripAndDamagedItems) {
  TobGPIOList list(VEKGPIOCount);
  for (int i = 0; i < list.Count(); ++i) {
    list.GetItem(i)->SetName(QStringLiteral("Out %1").arg(i));
    list.GetItem(i)->SetGPIOType(agtGPO);
    list.GetItem(i)->SetTrigEvent(TVEKGPIOEvent(ageTakeRunning - i));
    // The sources become 0, 20, 40 and 60, within the limit of 64, so a load keeps them.
    list.GetItem(i)->SetTrigSource(i * 20);
  }
  QTemporaryDir dir;
  const QString path = dir.filePath(VEKGPIOsFile);
  ASSERT_TRUE(list.SaveToFile(path));
  platform::XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromFile(path));
  const platform::XmlNode item = doc.DocumentElement().FirstChild().Child("Item0");
  ASSERT_EQ(item.ChildCount(), 4);
  EXPECT_EQ(item.ChildAt(1).Name(), "Type");
  EXPECT_EQ(item.ChildAt(1).Text(), "agtGPO");
  EXPECT_EQ(item.ChildAt(2).Name(), "TrigEvent");
  EXPECT_EQ(item.ChildAt(2).Text(), "ageTakeRunning");
  EXPECT_EQ(item.ChildAt(3).Name(), "TrigSource");
  TobGPIOList back(VEKGPIOCount);
  ASSERT_TRUE(back.LoadFromFile(path));
  for (int i = 0; i < list.Count(); ++i)
    EXPECT_EQ(Describe(*back.GetItem(i)), Describe(*list.GetItem(i))) << i;

  // Without a Type key a GPIO is a tally; a live source beyond the 64 or below none reads 0.
  ASSERT_TRUE(list.LoadFromFile(kFixtures + "damaged_gpios.xml"));
  // The list still held the values set above, so these defaults were written by the load.
  EXPECT_EQ(Describe(*list.GetItem(0)), "GPIO|agtTally|ageNone|0");
  EXPECT_EQ(Describe(*list.GetItem(1)), "Tally red|agtGPO|ageTakeRunning|64");
  EXPECT_EQ(Describe(*list.GetItem(2)), "GPIO|agtTally|ageNone|0");
  EXPECT_EQ(Describe(*list.GetItem(3)), "GPIO|agtTally|ageNone|0");
}
