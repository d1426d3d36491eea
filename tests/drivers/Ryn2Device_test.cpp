// A Ryn2 switcher's device: its element of the device file, the reference synchronisation of its inputs,
// where a source's input and plug are, and its layer tables.
#include "drivers/ryn2/Ryn2Device.h"

#include "drivers/ryn2/Ryn2Consts.h"
#include "drivers/ryn2/Ryn2MultiDriver.h"
#include "drivers/ryn2/Ryn2VariableTable.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::XmlDocument;
using platform::XmlNode;

namespace {

QString Fixture(const char *Name) { return QStringLiteral(VEK36_FIXTURES "/ryn2/") + QLatin1String(Name); }

QByteArray ReadFile(const QString &Path) {
  QFile f(Path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList ChildNames(const XmlNode &Node) {
  QStringList names;
  for (XmlNode c = Node.FirstChild(); c; c = c.NextSibling())
    names << c.Name();
  return names;
}

TEST(Ryn2Device, DeviceFileKeysInOrderAndBackByteForByte) {
  QStringList keys{"Name", "ConnectionType", "Port", "LocalPort", "RemotePort", "RemoteAddress", "Placement"};
  for (const char *pair : {"O0_LT", "O0_RB", "O1_LT", "O1_RB"})
    for (const char *what : {"BlackSize", "BlackRLevel", "BlackGLevel", "BlackBLevel"})
      keys << QStringLiteral("%1_%2").arg(what, pair);
  for (int c = 0; c < 4; ++c)
    for (int v = 0; v < 2; ++v)
      keys << QStringLiteral("Ryn2SEBCurve%1_CV%2_X").arg(c).arg(v) << QStringLiteral("Ryn2SEBCurve%1_CV%2_Y").arg(c).arg(v);
  ASSERT_EQ(keys.back(), "Ryn2SEBCurve3_CV1_Y");

  TRyn2MultiDriver m;
  ASSERT_TRUE(m.LoadFromFile(Fixture("devices.xml")));
  ASSERT_EQ(m.GetNbDevices(), 2);
  const TRyn2Device &first = *m.GetItem(0);
  EXPECT_EQ(first.Name(), "Stage left");
  EXPECT_EQ(first.Placement(), 1);
  EXPECT_EQ(first.GetBlackGLevel(1, 1), 15);
  EXPECT_EQ(first.SEBCurves[3][1], TPoint(31, 231));
  EXPECT_EQ(m.GetItem(1)->Driver()->ComDriver()->ConType(), ctRS232);

  XmlDocument doc;
  XmlNode root = doc.CreateDocumentElement("Root");
  first.WriteObject("Item0", root);
  EXPECT_EQ(ChildNames(root.FirstChild()), keys);
  QTemporaryDir dir;
  const QString path = dir.filePath("Devices.xml");
  ASSERT_TRUE(m.SaveToFile(path));
  EXPECT_EQ(ReadFile(path), ReadFile(Fixture("devices.xml")));
}

// Keys that are missing or name nothing take their defaults; the others are still read.
TEST(Ryn2Device, MissingKeysTakeTheirDefaults) {
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromData("<Item0><ConnectionType>ctPIGEON</ConnectionType><RemoteAddress>127.0.0.7</RemoteAddress>"
                               "<Placement>4</Placement></Item0>"));
  TRyn2Device d;
  d.Driver()->ComDriver()->SetConType(ctUDP);
  d.SetBlackBLevel(0, 1, 5);
  d.SEBCurves[1][0] = TPoint(1, 1);
  d.ReadObject(doc.DocumentElement());
  EXPECT_EQ(d.Driver()->ComDriver()->ConType(), ctTCP);
  EXPECT_EQ(d.Driver()->ComDriver()->IPRemoteAddress(), "127.0.0.7");
  EXPECT_EQ(d.Name(), "Ryn2Device");
  EXPECT_EQ(d.Placement(), 4);
  for (int o = 0; o < 2; ++o)
    for (int s = 0; s < 2; ++s)
      EXPECT_EQ(d.GetBlackSize(o, s) + d.GetBlackRLevel(o, s) + d.GetBlackGLevel(o, s) + d.GetBlackBLevel(o, s), 0);
  for (const TSEBCurve &curve : d.SEBCurves)
    EXPECT_EQ(curve, (TSEBCurve{TPoint(26, 129), TPoint(128, 232)}));
}

TEST(Ryn2Device, ReferenceSynchronisationOfInputs) {
  TRyn2Device d;
  d.SetInputRefSync(0, true);
  d.SetInputRefSync(3, true);
  d.SetInputRefSync(8, true);
  d.SetInputRefSync(-1, true);
  EXPECT_EQ(d.GetRefInSyncValue(), 9);
  d.SetInputRefSync(7, true);
  EXPECT_EQ(d.GetRefInSyncValue(), 137);
  EXPECT_FALSE(d.inputRefSync(8));
  d.Reset();
  EXPECT_EQ(d.GetRefInSyncValue(), 0);
}

TEST(Ryn2Device, SourceInputAndPlug) {
  TRyn2Device d;
  TRyn2Driver &v = *d.Driver();
  int32_t input = 0, plug = 0;
  d.GetSourceInputPlug(7, input, plug);
  EXPECT_EQ(std::pair(input, plug), std::pair(-1, -1));
  // Bank 0 shows source 7 on its frame layer and on live layer 2 without an input; bank 1 on live
  // layer 3 from input 5, whose plug in preset 1 is the SDI one.
  v.SetVar(rv::PE_SOURCENUM, {0, 0}, 7);
  v.SetVar(rv::PE_INPUTNUM, {0, 0}, 2);
  v.SetVar(rv::PE_SOURCENUM, {0, 2}, 7);
  v.SetVar(rv::PE_SOURCENUM, {1, 3}, 7);
  v.SetVar(rv::PE_INPUTNUM, {1, 3}, 5);
  v.SetVar(rv::P_PLUGNUM, {1, 4}, 2);
  v.SetVar(rv::P_PLUGNUM, {0, 4}, 1);
  d.GetSourceInputPlug(7, input, plug);
  EXPECT_EQ(std::pair(input, plug), std::pair(4, 2));
  // A layer past the live ones does not count.
  v.SetVar(rv::PE_SOURCENUM, {0, 5}, 9);
  v.SetVar(rv::PE_INPUTNUM, {0, 5}, 1);
  d.GetSourceInputPlug(9, input, plug);
  EXPECT_EQ(std::pair(input, plug), std::pair(-1, -1));
}

TEST(Ryn2Device, LayerTables) {
  TRyn2Device d;
  // Zero-filled until the first reset.
  EXPECT_EQ(d.GetLayerElementInfo(0, 1, 0), (TElementInfo{0, QString(), 0, 0}));
  EXPECT_EQ(d.GetLayerElementInfo(1, 3, 1), (TElementInfo{0, QString(), 0, 0}));
  EXPECT_EQ(d.GetLayerElementInfo(0, 2, 1), Ryn2EmptyElementInfo);
  d.SetLayerElementInfo(0, 2, TElementInfo{5, "f", 2, 1}, 1);
  EXPECT_EQ(d.GetLayerElementInfo(0, 2, 1), Ryn2EmptyElementInfo);
  d.SetWaitingStatus(dwTakeStarted);
  d.SetPlacement(3);
  d.Reset();
  EXPECT_EQ(d.WaitingStatus(), dwNothing);
  EXPECT_EQ(d.Placement(), 3);
  const QString freeBank = QStringLiteral("Live -1(/-1) -1(/-1) -1(/-1) -1(/-1) Frame -1(/-1) Logo -1(/-1) -1(/-1)");
  EXPECT_EQ(d.GetLayersInfo(), "Current -> " + freeBank + " / Next -> " + freeBank);
  d.SetLayerElementInfo(1, 1, TElementInfo{12, "pip", 4, 3}, 2);
  d.SetLayerElementInfo(1, 3, TElementInfo{20, "logo", 6, 0}, 1);
  EXPECT_EQ(d.GetLayersInfo(), "Current -> " + freeBank +
                                   " / Next -> Live -1(/-1) -1(/-1) 12(pip/4) -1(/-1) Frame -1(/-1) Logo -1(/-1) 20(logo/6)");
  EXPECT_EQ(d.GetSourcePresetLayer(4, 1), 3);
  EXPECT_EQ(d.GetSourcePresetLayer(4, 0), -1);
  EXPECT_EQ(d.GetSourcePresetLayer(4, 2), -1);
  EXPECT_EQ(d.GetSourcePresetLayer(6, 1), -1); // a logo entry is no live layer
}

} // namespace
