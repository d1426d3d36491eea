/*
 * Checks the audio input settings and the lists that hold them: the defaults, the names given by a
 * reset for each screen family, and saving and loading as XML. Items are first filled with values
 * that differ from the defaults, then reset or loaded, and finally compared as one line of text
 * holding the five settings. A value left over from before the call therefore shows up as a
 * difference.
 */
#include "model/AudioInput.h"

#include "tests/support/QtPrinters.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kFixtures = QStringLiteral(VEK36_FIXTURES "/sources/");

// Joins the settings as name|level|balance|left|right. The name is filled in first, so it must not
// hold a marker such as %2, which the next arg() would replace.
QString Describe(const TobAudioInput &a) {
  return QStringLiteral("%1|%2|%3|%4|%5")
      .arg(a.Name())
      .arg(a.level())
      .arg(a.balance())
      .arg(a.channelSDILeft())
      .arg(a.channelSDIRight());
}

// Derives distinct values from a seed that must not be negative: 4 gives level -5, balance 28,
// left 15 - 4 = 11 and right 4. The remainders keep the balance within 0 to 100 and the channels
// within 0 to 15.
void Customise(TobAudioInput &a, int seed) {
  a.SetName(QStringLiteral("Custom %1").arg(seed));
  a.SetLevel(-seed - 1);
  a.SetBalance(seed * 7 % 101);
  a.SetChannelSDILeft(15 - seed % 16);
  a.SetChannelSDIRight(seed % 16);
}

} // namespace

TEST(TobAudioInput, DefaultsAndFreshLists) {
  EXPECT_EQ(Describe(TobAudioInput()), "Input|0|50|0|1");
  const TobAudioInputList list(VEKAudioInputCount);
  EXPECT_EQ(list.SectionName(), "AudioInputs");
  ASSERT_EQ(list.Count(), 12);
  // Items in a list are numbered from 1 in their names, while a single input is plain "Input".
  EXPECT_EQ(Describe(*list.GetItem(0)), "Input 1|0|50|0|1");
  EXPECT_EQ(list.GetItem(11)->Name(), "Input 12");
  // An index equal to the count gives a null pointer.
  EXPECT_EQ(list.GetItem(12), nullptr);
  EXPECT_EQ(TobAudioInputList().Count(), 0);
  EXPECT_EQ(TobAudioInputList().SectionName(), "AudioInputs");
}

TEST(TobAudioInputList, ResetNamesLikeTheVideoInputsAndClearsTheSettings) {
  struct Case {
    TVEKScreenType family;
    QString names;
    QString aux;
  } cases[] = {
      {astRyn2, "Input 1,Input 2,Input 3,Input 4,Input 5,Input 6,Input 7,Input 8,Input 9,Input 10,Input 11,Input 12",
       "Input 1"},
      {astFennik, "Analog 1,Analog 2,Analog 3,Analog 4,Analog 5,Analog 6,Analog 7,Analog 8,DVI 1,DVI 2,SDI 1,SDI 2",
       "Analog 1"},
      {astKaleon, "Analog 1,Analog 2,Analog 3,Analog 4,Analog 5,Analog 6,DVI 1,DVI 2,SDI 1,SDI 2,SDI 3,SDI 4",
       "Analog 1"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(VEKName(c.family).toStdString());
    TobAudioInputList list(VEKAudioInputCount);
    TobAudioInputList aux(VEKAudioAuxInputCount);
    for (int i = 0; i < list.Count(); ++i)
      Customise(*list.GetItem(i), i);
    Customise(*aux.GetItem(0), 3);
    list.Reset(c.family);
    aux.Reset(c.family);
    QStringList names;
    for (int i = 0; i < list.Count(); ++i) {
      names << list.GetItem(i)->Name();
      // Drops the name, the part before the first bar, and compares the settings alone.
      EXPECT_EQ(Describe(*list.GetItem(i)).section('|', 1), "0|50|0|1");
    }
    EXPECT_EQ(names.join(','), c.names);
    EXPECT_EQ(Describe(*aux.GetItem(0)), c.aux + "|0|50|0|1");
  }
  TobAudioInputList list(2);
  Customise(*list.GetItem(1), 4);
  // For this value Reset changes nothing: the item keeps the name and the numbers derived from
  // seed 4.
  list.Reset(TVEKScreenType(8));
  EXPECT_EQ(Describe(*list.GetItem(1)), "Custom 4|-5|28|11|4");
}

TEST(TobAudioInputList, RoundTripAndDamagedItems) {
  TobAudioInputList list(VEKAudioInputCount);
  for (int i = 0; i < list.Count(); ++i)
    Customise(*list.GetItem(i), i);
  QTemporaryDir dir;
  const QString path = dir.filePath(VEKAudioInputsFile);
  ASSERT_TRUE(list.SaveToFile(path));
  TobAudioInputList back(VEKAudioInputCount);
  ASSERT_TRUE(back.LoadFromFile(path));
  for (int i = 0; i < list.Count(); ++i)
    EXPECT_EQ(Describe(*back.GetItem(i)), Describe(*list.GetItem(i))) << i;
  platform::XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromFile(path));
  // The path leads from the root element to the list's section and then to its first item.
  const platform::XmlNode item = doc.DocumentElement().FirstChild().Child("Item0");
  QStringList keys;
  for (int k = 0; k < item.ChildCount(); ++k)
    keys << item.ChildAt(k).Name();
  EXPECT_EQ(keys.join(','), "Name,Level,Balance,ChannelSDILeft,ChannelSDIRight");

  // Without keys: the name "Input" and the defaults; channels outside 0 to 15 read their defaults.
  TobAudioInputList damaged(3);
  // The seeds start at 2, so the item with seed 3 holds left 12 and right 3 beforehand, and the 14
  // and 15 expected below can only come from the load.
  for (int i = 0; i < damaged.Count(); ++i)
    Customise(*damaged.GetItem(i), i + 2);
  ASSERT_TRUE(damaged.LoadFromFile(kFixtures + "damaged_audio.xml"));
  EXPECT_EQ(Describe(*damaged.GetItem(0)), "Input|0|50|0|1");
  EXPECT_EQ(Describe(*damaged.GetItem(1)), "Podium|-12|30|14|15");
  EXPECT_EQ(Describe(*damaged.GetItem(2)), "Input|0|50|0|1");
}
