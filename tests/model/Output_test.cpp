/*
 * Checks the output settings and their list by turning each output into one line of key and value
 * texts and comparing whole lines. The text comes from the class's own writer, so a comparison
 * covers what is stored, in stored order. The tests fill outputs with seeded values that can be
 * told from the defaults, then reset them, send them through a file or load a damaged file over
 * them.
 */
#include "model/Output.h"

#include "tests/support/QtPrinters.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kFixtures = QStringLiteral(VEK36_FIXTURES "/sources/");

// The item's texts as WriteObject stores them, keys included: every field in stored order.
QString Describe(const TobOutput &o) {
  platform::XmlDocument doc;
  platform::XmlNode root = doc.CreateDocumentElement("Item");
  // The keys have to land directly under root, because the loop below reads root's own children
  // and goes no deeper.
  o.WriteObject(QString(), root);
  QStringList parts;
  for (int k = 0; k < root.ChildCount(); ++k)
    parts << root.ChildAt(k).Name() + '=' + root.ChildAt(k).Text();
  return parts.join(',');
}

// The name is left out because it differs between tests; they put it in front. The order must
// match that of WriteObject, since the texts are compared whole.
const QString kDefaults = "Format=aofComputer_XGA,Rate=aor60Hz,SigTypeAnalog=aostaRGB_HV,SigTypeDigital=aostdRGB_0_255,"
                          "RecordingMode=armCurrentOut1,Reference=aorInternal,ReferenceFactor=aorf1,"
                          "AudioMode=aamBreakAway,AudioType=aoatStereo,AudioMute=False,AudioVolume=0,"
                          "AudioAutoDelay=True,AudioDelay=0,Gamma=10,FlickerFilter=2,SharpnessFilter=128,"
                          "DetectHDCP=True,AdjustPosH=0,AdjustPosV=0,OverScan=False,AdjustSizeH=0,AdjustSizeV=0,"
                          "BackgroundRedLevel=0,BackgroundGreenLevel=0,BackgroundBlueLevel=0";

// Gives each output its own values: seed 1 sets the position to 6, -7 and the size to 8, -9.
// Format and rate wrap round, but the recording mode and the reference just add to the seed, so it
// has to stay small; the callers pass 0 to 2.
void Customise(TobOutput &o, int seed) {
  o.SetName(QStringLiteral("Custom %1").arg(seed));
  o.SetFormat(TVEKOutputFormat(seed % 12));
  o.SetRate(TVEKOutputRate(seed % 8));
  o.SetSignalTypeAnalog(aostaYUV);
  o.SetSignalTypeDigital(aostdYUV);
  o.SetRecordingMode(TVEKRecordingMode(1 + seed));
  o.SetReference(TVEKOutputReference(3 + seed));
  o.SetReferenceFactor(aorf3);
  o.SetAudioMode(aamFollowLast);
  o.SetAudioType(aoatMono);
  o.SetAudioMute(true);
  o.SetAudioVolume(-seed - 1);
  o.SetAudioAutoDelay(false);
  o.SetAudioDelay(seed + 1);
  o.SetGamma(seed + 2);
  o.SetFlickerFilter(seed + 3);
  o.SetSharpnessFilter(seed + 4);
  o.SetDetectHDCP(false);
  o.SetAdjustPosition({seed + 5, -seed - 6});
  o.SetOverScan(true);
  o.SetAdjustSize({seed + 7, -seed - 8});
  o.SetBackgroundRedLevel(seed + 9);
  o.SetBackgroundGreenLevel(seed + 10);
  o.SetBackgroundBlueLevel(seed + 11);
}

} // namespace

TEST(TobOutput, DefaultsAndAFreshList) {
  EXPECT_EQ(Describe(TobOutput()), "Name=Output," + kDefaults);
  const TobOutputList list(VEKOutputCount);
  EXPECT_EQ(list.SectionName(), "Outputs");
  ASSERT_EQ(list.Count(), 3);
  // A list numbers its outputs from 1, so index 2 is "Output 3", while a lone output is plain
  // "Output".
  EXPECT_EQ(Describe(*list.GetItem(2)), "Name=Output 3," + kDefaults);
  EXPECT_EQ(list.GetItem(3), nullptr);
  EXPECT_EQ(TobOutputList().Count(), 0);
}

TEST(TobOutputList, ResetGivesTheFamilysFormatsAndKeepsTheNames) {
  for (TVEKScreenType family :
       {astRyn2, astLirat, astDorvik, astFennik, astTavrin, astHolbrant, astWendrel, astKaleon}) {
    SCOPED_TRACE(VEKName(family).toStdString());
    TobOutputList list(VEKOutputCount);
    for (int i = 0; i < list.Count(); ++i)
      Customise(*list.GetItem(i), i);
    list.Reset(family);
    for (int i = 0; i < list.Count(); ++i) {
      QString expected = QStringLiteral("Name=Custom %1,").arg(i) + kDefaults;
      // The recording output alone depends on the family: it gets PAL for all of the listed ones
      // but astRyn2, which keeps XGA like the other outputs.
      if (i == aoRecording && family != astRyn2)
        expected.replace("Format=aofComputer_XGA", "Format=aofSDTV_PAL");
      EXPECT_EQ(Describe(*list.GetItem(i)), expected) << i;
    }
  }
  TobOutputList list(VEKOutputCount);
  Customise(*list.GetItem(0), 1);
  const QString before = Describe(*list.GetItem(0));
  // A value outside the enumeration must leave the outputs untouched instead of resetting part of
  // them.
  list.Reset(TVEKScreenType(-1));
  EXPECT_EQ(Describe(*list.GetItem(0)), before);
}

TEST(TobOutputList, RoundTripAndDamagedItems) {
  TobOutputList list(VEKOutputCount);
  for (int i = 0; i < list.Count(); ++i)
    Customise(*list.GetItem(i), i);
  QTemporaryDir dir;
  const QString path = dir.filePath(VEKOutputsFile);
  ASSERT_TRUE(list.SaveToFile(path));
  TobOutputList back(VEKOutputCount);
  ASSERT_TRUE(back.LoadFromFile(path));
  for (int i = 0; i < list.Count(); ++i)
    EXPECT_EQ(Describe(*back.GetItem(i)), Describe(*list.GetItem(i))) << i;

  TobOutputList damaged(VEKOutputCount);
  // The outputs are customised first, so a default found after the load was put there by the
  // reader and is not left from construction.
  for (int i = 0; i < damaged.Count(); ++i)
    Customise(*damaged.GetItem(i), i);
  ASSERT_TRUE(damaged.LoadFromFile(kFixtures + "damaged_outputs.xml"));
  // The name falls back to "Output", not to the numbered name from the list nor to "Custom 0".
  EXPECT_EQ(Describe(*damaged.GetItem(0)), "Name=Output," + kDefaults);
  // An unknown rate reads aor60Hz, every other key is read.
  EXPECT_EQ(Describe(*damaged.GetItem(1)),
            "Name=Main,Format=aofHDTV_1080p,Rate=aor60Hz,SigTypeAnalog=aostaYUV,SigTypeDigital=aostdRGB_16_235,"
            "RecordingMode=armNextOutsV,Reference=aorInput12SDI,ReferenceFactor=aorf05,AudioMode=aamFollowTop,"
            "AudioType=aoatMono,AudioMute=True,AudioVolume=-20,AudioAutoDelay=False,AudioDelay=40,Gamma=12,"
            "FlickerFilter=0,SharpnessFilter=200,DetectHDCP=False,AdjustPosH=-3,AdjustPosV=4,OverScan=True,"
            "AdjustSizeH=5,AdjustSizeV=-6,BackgroundRedLevel=7,BackgroundGreenLevel=8,BackgroundBlueLevel=9");
  // The smallest 32-bit number is read as a value and not replaced by the default. The copy of
  // kDefaults is needed because replace changes the string it is called on.
  EXPECT_EQ(Describe(*damaged.GetItem(2)),
            "Name=Damaged," + QString(kDefaults).replace("AdjustPosV=0", "AdjustPosV=-2147483648"));
}
