/*
 * Checks a group of Kaleon devices on two levels. The plain tests write variables straight into
 * each driver with SetVar and read them back through the group's readers and checks, so they need
 * no connection. The ThreeSwitchers tests load a generated device file and talk to simulated
 * switchers over loopback TCP, stepping the connections with a manual clock; a value the drivers
 * should learn while opening has to be in the peer before ActivateAll. Many answers depend on the
 * selection mask, which a group call honours when its first argument is true. The last tests
 * remove, reload or destroy devices from inside their own events and then wait for the sockets to
 * close.
 */
#include "drivers/kaleon/KaleonMultiDriver.h"

#include "drivers/common/CommonVariableTable.h"
#include "links/LogCommander.h"
#include "tests/drivers/DriverTestSupport.h"
#include "tests/support/TestFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace drivertest;

namespace {

QString Fixture(const char *Name) { return QStringLiteral(VEK36_FIXTURES "/kaleon/") + QLatin1String(Name); }

// A file that cannot be opened gives an empty array, just like an empty file, so callers assert
// the save before they compare contents.
QByteArray ReadFile(const QString &Path) {
  QFile f(Path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A short write counts as a failure: the result is true only when every byte of Data was accepted.
bool WriteFile(const QString &Path, const QByteArray &Data) {
  QFile f(Path);
  return f.open(QIODevice::WriteOnly) && f.write(Data) == Data.size();
}

// Handling one event can post another, so a single pass might leave work behind; three passes let
// such short chains run out.
void DrainPostedEvents() {
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents();
}

QStringList Names(TKaleonMultiDriver &m) {
  QStringList names;
  for (int i = 0; i < m.GetNbDevices(); ++i)
    names << m.GetDeviceName(i);
  return names;
}

// The position in the result is the device index and the value is its placement: {1, 0} means that
// device 0 stands second and device 1 first.
std::vector<int32_t> Placements(TKaleonMultiDriver &m) {
  std::vector<int32_t> p;
  for (int i = 0; i < m.GetNbDevices(); ++i)
    p.push_back(m.GetDevicePlacement(i));
  return p;
}

// ---- the device file

TEST(KaleonMultiDriver, LoadsItemsWithOrWithoutTheDevicesElement) {
  TKaleonMultiDriver m;
  ASSERT_TRUE(m.LoadFromFile(Fixture("root_items.xml")));
  EXPECT_EQ(Names(m), (QStringList{"Left", "Right"}));
  EXPECT_EQ(m.GetDeviceIP(1), "127.0.0.22");
  EXPECT_EQ(Placements(m), (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(m.FilePathName(), Fixture("root_items.xml"));

  // Another name in second place still adds a device, with the defaults.
  ASSERT_TRUE(m.LoadFromFile(Fixture("foreign_item.xml")));
  // The count is 3 and not 5 because a load replaces the two devices of the previous file instead
  // of adding to them.
  ASSERT_EQ(m.GetNbDevices(), 3);
  EXPECT_EQ(Names(m), (QStringList{"First", "KaleonDevice2", "Third"}));
  EXPECT_EQ(m.GetDeviceIP(1), "192.168.0.10");
  // Each new device takes the first free placement before its item is read: the first reads none, so
  // the second takes 0 again.
  EXPECT_EQ(Placements(m), (std::vector<int32_t>{-1, 0, -1}));
  // The outputs start with values that differ from the expected ones, so a getter that left one of
  // them untouched would be noticed.
  TConnectionType type = ctNONE;
  int32_t com = 0, local = 0, remote = 0;
  QString address;
  m.GetDeviceConnectionSettings(2, type, com, local, address, remote);
  EXPECT_EQ(type, ctUDP);
  EXPECT_EQ(com, 2); // "/dev/ttyS3" is no number
  EXPECT_EQ(address, "127.0.0.33");
  EXPECT_EQ(local, 10500);
  EXPECT_EQ(remote, 10500);
}

// A file that cannot be a device file leaves the devices, their selection and the file name alone, so
// the next save does not lose them.
TEST(KaleonMultiDriver, ABadFileKeepsTheDevices) {
  TKaleonMultiDriver m;
  ASSERT_TRUE(m.LoadFromFile(Fixture("root_items.xml")));
  // A load that went through would add its second device unselected. Finding {false, true} again
  // after each refused file therefore shows that the list was not rebuilt, even with equal names.
  m.FilterDeviceByIndex(1);
  for (const char *name : {"truncated.xml", "foreign_root.xml", "empty_root.xml", "missing.xml"}) {
    EXPECT_FALSE(m.LoadFromFile(Fixture(name))) << name;
    EXPECT_EQ(Names(m), (QStringList{"Left", "Right"})) << name;
    EXPECT_EQ(m.Mask(), (std::vector<bool>{false, true})) << name;
    EXPECT_EQ(m.FilePathName(), Fixture("root_items.xml")) << name;
  }
  // An empty path is refused in the same way and costs no device.
  EXPECT_FALSE(m.LoadFromFile(QString()));
  EXPECT_EQ(m.GetNbDevices(), 2);
}

// The comparison is on bytes, so the fixture has to keep exactly the layout the writer produces:
// indentation, line ends and attribute order included. A change to the writer's format needs a new
// fixture.
TEST(KaleonMultiDriver, RoundTripByteForByte) {
  QTemporaryDir dir;
  TKaleonMultiDriver m;
  ASSERT_TRUE(m.LoadFromFile(Fixture("devices.xml")));
  ASSERT_EQ(m.GetNbDevices(), 3);
  const QString path = dir.filePath("Devices.xml");
  ASSERT_TRUE(m.SaveToFile(path));
  EXPECT_EQ(ReadFile(path), ReadFile(Fixture("devices.xml")));
  // A successful save also makes the new path the current file name, replacing the fixture's.
  EXPECT_EQ(m.FilePathName(), path);
}

TEST(KaleonMultiDriver, AFailedSaveAnswersFalse) {
  QTemporaryDir dir;
  TKaleonMultiDriver m;
  m.AddDevice();
  EXPECT_FALSE(m.SaveToFile(QString()));
  EXPECT_FALSE(m.SaveToFile(dir.filePath("no/such/folder/Devices.xml")));
  const QString path = dir.filePath("Devices.xml");
  ASSERT_TRUE(m.SaveToFile(path));
  const QByteArray before = ReadFile(path);
  // The extra device makes the next save differ from what is on disk. Without it, a save that
  // overwrote the file before failing could leave the same bytes and go unnoticed.
  m.AddDevice();
  {
    // The limit lives only in this block, so it is gone again before the file is read back. The
    // failed save must leave the earlier file whole, not cut off or empty.
    testfiles::FileSizeLimit full(64);
    EXPECT_FALSE(m.SaveToFile(path));
  }
  EXPECT_EQ(ReadFile(path), before);
}

// ---- the device list

TEST(KaleonMultiDriver, Placements) {
  TKaleonMultiDriver m;
  for (int i = 0; i < 3; ++i)
    m.AddDevice();
  EXPECT_EQ(Names(m), (QStringList{"KaleonDevice1", "KaleonDevice2", "KaleonDevice3"}));
  EXPECT_EQ(Placements(m), (std::vector<int32_t>{0, 1, 2}));
  // Removing the device at placement 0 closes the gap: the remaining placements 1 and 2 become 0
  // and 1, and the device added next gets the free 2.
  m.RemoveDevice(0);
  EXPECT_EQ(Placements(m), (std::vector<int32_t>{0, 1}));
  m.AddDevice();
  EXPECT_EQ(Placements(m), (std::vector<int32_t>{0, 1, 2}));
  // All three calls are ignored. With three devices the placements run from 0 to 2, so 3 and -1
  // are outside the range, and there is no device 5.
  m.SetDevicePlacement(0, 3);
  m.SetDevicePlacement(0, -1);
  m.SetDevicePlacement(5, 1);
  EXPECT_EQ(Placements(m), (std::vector<int32_t>{0, 1, 2}));
  m.SetDevicePlacement(0, 2); // no other device moves
  EXPECT_EQ(Placements(m), (std::vector<int32_t>{2, 1, 2}));
  // Placements 2, 1, 2 are in use, so the lowest free one is 0. Duplicates are allowed and do not
  // disturb the search.
  EXPECT_EQ(m.GetFirstFreePlacement(), 0);
  EXPECT_EQ(m.GetDevicePlacement(3), -1);
  EXPECT_EQ(m.GetDevicePlacement(-1), -1);
  m.RemoveDevice(7);
  EXPECT_EQ(m.GetNbDevices(), 3);
}

TEST(KaleonMultiDriver, BlacksAndCurves) {
  TKaleonMultiDriver m;
  m.AddDevice();
  m.AddDevice();
  // Device 5 does not exist, so these are the default curve points. The last index selects the
  // point, and 7, which is out of range, is answered like 0.
  EXPECT_EQ(m.GetDeviceSoftEdgeCurveCV(5, 0, 1), TPoint(128, 232));
  EXPECT_EQ(m.GetDeviceSoftEdgeCurveCV(5, 0, 0), TPoint(26, 129));
  EXPECT_EQ(m.GetDeviceSoftEdgeCurveCV(5, 0, 7), TPoint(26, 129));
  // The point is written directly into the device's table. Only curve 3 changes; curve 4 of the
  // same device still answers the default.
  m.GetItem(1)->SEBCurves[3][1] = TPoint(3, 4);
  EXPECT_EQ(m.GetDeviceSoftEdgeCurveCV(1, 3, 1), TPoint(3, 4));
  EXPECT_EQ(m.GetDeviceSoftEdgeCurveCV(1, 4, 1), TPoint(128, 232));
  EXPECT_EQ(m.GetMaxSEBCurveCV(), 2);

  // Unlike the levels below, a black size belongs to one side: setting side 0 leaves side 1 at 0.
  m.SetDeviceBlackSize(1, 1, 0, 40);
  EXPECT_EQ(m.GetDeviceBlackSize(1, 1, 0), 40);
  EXPECT_EQ(m.GetDeviceBlackSize(1, 1, 1), 0);
  // One level per output: both sides.
  m.SetDeviceBlackRLevel(1, 0, 1, 11);
  m.SetDeviceBlackGLevel(1, 0, 0, 12);
  // Side 7 is accepted because the side plays no part in storing a level; the value is read back
  // for side 0 and side 1 alike.
  m.SetDeviceBlackBLevel(1, 1, 7, 13);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(m.GetDeviceBlackRLevel(1, 0, side), 11);
    EXPECT_EQ(m.GetDeviceBlackGLevel(1, 0, side), 12);
    EXPECT_EQ(m.GetDeviceBlackBLevel(1, 1, side), 13);
    EXPECT_EQ(m.GetDeviceBlackRLevel(0, 0, side), 0);
  }
  // A device or an output that does not exist reads as 0.
  EXPECT_EQ(m.GetDeviceBlackRLevel(2, 0, 0), 0);
  EXPECT_EQ(m.GetDeviceBlackSize(1, 2, 0), 0);
}

TEST(KaleonMultiDriver, IndexesOutOfRange) {
  TKaleonMultiDriver m;
  EXPECT_EQ(m.GetItem(0), nullptr);
  m.AddDevice();
  EXPECT_EQ(m.GetItem(1), nullptr);
  EXPECT_EQ(m.GetItem(-1), nullptr);
  EXPECT_NE(m.GetItem(0), nullptr);
  // For a missing device the default name comes without a number, whereas added devices are named
  // KaleonDevice1, KaleonDevice2 and so on.
  EXPECT_EQ(m.GetDeviceName(1), "KaleonDevice");
  EXPECT_EQ(m.GetDeviceIP(1), "192.168.0.10");
  EXPECT_EQ(m.GetDeviceConnectionStatus(1), 0);
  EXPECT_EQ(m.GetDeviceTypeStatus(1), "Unknown");
  TConnectionType type = ctNONE;
  int32_t com = 0, local = 0, remote = 0;
  QString address;
  // An index without a device still fills every output with the defaults, so callers need not set
  // them beforehand.
  m.GetDeviceConnectionSettings(-1, type, com, local, address, remote);
  EXPECT_EQ(type, ctTCP);
  EXPECT_EQ(com, 2);
  EXPECT_EQ(local, 10500);
  EXPECT_EQ(address, "192.168.0.10");
  EXPECT_EQ(remote, 10500);

  m.SetDeviceConnectionSettings(0, ctUDP, 4, 2001, "127.0.0.7", 2002);
  // Device 1 does not exist. Setters drop such a call: no device is created and device 0 keeps its
  // own settings, as the reads below show.
  m.SetDeviceConnectionSettings(1, ctRS232, 9, 1, "127.0.0.8", 1);
  m.GetDeviceConnectionSettings(0, type, com, local, address, remote);
  EXPECT_EQ(type, ctUDP);
  EXPECT_EQ(com, 4);
  EXPECT_EQ(local, 2001);
  EXPECT_EQ(address, "127.0.0.7");
  EXPECT_EQ(remote, 2002);
  m.SetDeviceName(0, "Wall");
  m.SetDeviceName(1, "None");
  m.SetDeviceIP(0, "127.0.0.9");
  EXPECT_EQ(Names(m), QStringList{"Wall"});
  EXPECT_EQ(m.GetDeviceIP(0), "127.0.0.9");
}

TEST(KaleonMultiDriver, Selection) {
  TKaleonMultiDriver m;
  m.FilterDeviceByIndex(0); // nothing to select
  EXPECT_TRUE(m.Mask().empty());
  for (int i = 0; i < 3; ++i)
    m.AddDevice();
  EXPECT_EQ(m.Mask(), (std::vector<bool>{false, false, false}));
  m.FilterDeviceByIndex(1);
  // A Filtered operation acts on device 1 only, an unfiltered one on all three.
  m.GetItem(1)->SetWaitingStatus(dwTakeStarted);
  EXPECT_TRUE(m.CheckDevicesWaiting(true));
  m.GetItem(1)->SetWaitingStatus(dwNothing);
  m.GetItem(0)->SetWaitingStatus(dwTakeStarted);
  EXPECT_FALSE(m.CheckDevicesWaiting(true));
  EXPECT_TRUE(m.CheckDevicesWaiting(false));
  m.GetItem(0)->SetWaitingStatus(dwNothing);
  // A reader takes its answer from the first device that counts. With device 1 selected the
  // filtered call gives 7, while the unfiltered call starts at device 0 and gives 3.
  m.GetItem(0)->Driver()->SetVar(cv::PCAPTURE_CAPTURE_TIME, {}, 3);
  m.GetItem(1)->Driver()->SetVar(cv::PCAPTURE_CAPTURE_TIME, {}, 7);
  EXPECT_EQ(m.GetDevicesCaptureTime(true), 7);
  EXPECT_EQ(m.GetDevicesCaptureTime(false), 3);

  // A new device is not selected.
  m.AddDevice();
  EXPECT_EQ(m.Mask(), (std::vector<bool>{false, true, false, false}));
  // Removing device 0 keeps the others' entries.
  m.RemoveDevice(0);
  // Only the removed device's entry is taken out: {false, true, false, false} without its first
  // entry is {true, false, false}, so the selection stays with the same device.
  EXPECT_EQ(m.Mask(), (std::vector<bool>{true, false, false}));
  // FilterDeviceNone means that nothing is filtered out, so it sets every entry.
  m.FilterDeviceNone();
  EXPECT_EQ(m.Mask(), (std::vector<bool>{true, true, true}));
  // No device qualifies here, and the entries that were set are cleared: the filter rewrites the
  // whole mask and does not add to it.
  m.FilterDeviceByTBar();
  EXPECT_EQ(m.Mask(), (std::vector<bool>{false, false, false}));

  // After FilterDeviceAll the readers answer their defaults and the checks their start values.
  m.FilterDeviceNone();
  m.FilterDeviceAll();
  // Device 0 is the former device 1 and still holds a capture time of 7. The answer 0 is therefore
  // the reader's default for an empty selection, not a device value.
  EXPECT_EQ(m.GetDevicesCaptureTime(true), 0);
  EXPECT_EQ(m.GetDevicesCaptureLogoSize(true), TPoint(0, 0));
  EXPECT_EQ(m.GetDevicesCaptureLogoSize(false), TPoint(400, 300));
  EXPECT_EQ(m.GetDevicesCaptureKeyingLumaLevel(true, 1), 0);
  EXPECT_EQ(m.GetDevicesCaptureKeyingLumaLevel(false, 1), 192);
  EXPECT_EQ(m.GetDevicesCaptureKeyingLumaLevel(false, 2), 0);
  // With nothing selected no device can change the result: the ready check keeps its initial true
  // and the take check its initial false. Unfiltered, the unconnected devices turn ready to false.
  EXPECT_TRUE(m.CheckDevicesReady(true));
  EXPECT_FALSE(m.CheckDevicesReady(false));
  EXPECT_FALSE(m.CheckDevicesTakeRunning(true));
}

// Source 4 (device source 5) on live layer 3 of bank 1, with input PE_INPUTNUM 10: device input 9.
void ShowSource(TCommonDevice &Device, int32_t Source, int32_t Bank, int32_t Layer, int32_t InputNumber) {
  // The source is stored one higher than the show counts it, so source 4 is written as 5.
  // InputNumber is stored as given and is itself one above the device input. SetVar fills the
  // driver's own table, so the device may be offline.
  Device.Driver()->SetVar(cv::PE_SOURCENUM, {Bank, Layer}, uint16_t(Source + 1));
  Device.Driver()->SetVar(cv::PE_INPUTNUM, {Bank, Layer}, uint16_t(InputNumber));
}

TEST(KaleonMultiDriver, SelectionBySource) {
  TKaleonMultiDriver m;
  for (int i = 0; i < 3; ++i)
    m.AddDevice();
  // Either bank counts for the filter: device 0 shows source 4 in bank 1 and device 2 shows it in
  // bank 0.
  ShowSource(*m.GetItem(0), 4, 1, 3, 10);
  ShowSource(*m.GetItem(2), 4, 0, 2, 1);
  ShowSource(*m.GetItem(1), 4, 0, 5, 1); // not a live layer
  m.FilterDeviceBySource(4);
  EXPECT_EQ(m.Mask(), (std::vector<bool>{true, false, true}));
  // The filtered answer is true because the mask holds just the devices that show the source;
  // unfiltered, device 1 makes it false.
  EXPECT_TRUE(m.CheckDevicesAllConcernedBySource(true, 4));
  EXPECT_FALSE(m.CheckDevicesAllConcernedBySource(false, 4));
  m.FilterDeviceBySource(5);
  EXPECT_EQ(m.Mask(), (std::vector<bool>{false, false, false}));
}

TEST(KaleonMultiDriver, SourceReaders) {
  TKaleonMultiDriver m;
  m.AddDevice();
  m.AddDevice();
  TCommonDriver &d0 = *m.GetItem(0)->Driver();
  ShowSource(*m.GetItem(0), 4, 1, 3, 10); // device input 9, show input 7
  // Both candidate indexes get a brightness. A reader that used show input 7 instead of device
  // input 9 would answer 11 and not 77.
  d0.SetVar(cv::SET_BRIGHTNESS, {9}, 77);
  d0.SetVar(cv::SET_BRIGHTNESS, {7}, 11);
  d0.SetVar(cv::SET_HPOS, {9}, 300);
  d0.SetVar(cv::SET_VPOS, {9}, 400);
  d0.SetVar(cv::SET_MOTION_DETECT, {9}, 8);
  d0.SetVar(cv::IN_USR_FORMAT, {9}, 22);
  d0.SetVar(cv::SET_ASPECT_RATIO_OUT, {9}, 3);
  d0.SetVar(cv::SET_PULLDOWN_3_2, {9}, 1);
  d0.SetVar(cv::SIG_HTOTAL_MAXI, {9}, 2000);
  EXPECT_EQ(m.GetDevicesSourceSettingsBrightness(false, 4), 77);
  EXPECT_EQ(m.GetDevicesSourceSettingsPosition(false, 4), TPoint(300, 400));
  // These readers convert what the switcher stores instead of passing it on: motion value 8 comes
  // out as 47, format 22 as 20 and aspect ratio 3 as 0.
  EXPECT_EQ(m.GetDevicesSourceSettingsMotionCorrection(false, 4), 47);
  EXPECT_EQ(m.GetDevicesSourceSettingsFormat(false, 4), 20);
  EXPECT_EQ(m.GetDevicesSourceSettingsAspectRatioOut(false, 4), 0);
  // The last argument chooses the pulldown: number 1 answers the value set above, number 2 stays
  // 0.
  EXPECT_EQ(m.GetDevicesSourceSettingsPulldown(false, 4, 1), 1);
  EXPECT_EQ(m.GetDevicesSourceSettingsPulldown(false, 4, 2), 0);
  EXPECT_EQ(m.GetDevicesSourceSettingsMaxClock(false, 4), 2000);
  EXPECT_TRUE(m.CheckDevicesSourceIsKeyable(false, 0, 4, false));
  EXPECT_FALSE(m.CheckDevicesSourceIsAnalogic(false, 4));
  // A source the first selected device does not show: the defaults, even when another shows it.
  ShowSource(*m.GetItem(1), 6, 0, 2, 1);
  // Input number 1 stands for device input 0, so 99 is the brightness device 1 has for source 6.
  // Device 0 comes first in an unfiltered call and does not show that source, hence the 0 below.
  m.GetItem(1)->Driver()->SetVar(cv::SET_BRIGHTNESS, {0}, 99);
  EXPECT_EQ(m.GetDevicesSourceSettingsBrightness(false, 6), 0);
  EXPECT_EQ(m.GetDevicesSourceSettingsPosition(false, 6), TPoint(0, 0));
  EXPECT_FALSE(m.CheckDevicesSourceIsKeyable(false, 0, 6, false));
  m.FilterDeviceByIndex(1);
  EXPECT_EQ(m.GetDevicesSourceSettingsBrightness(true, 6), 99);
  EXPECT_TRUE(m.CheckDevicesSourceIsAnalogic(true, 6));
  // Device input 6, which no show input uses, converts to show input 0 like any input it does not know.
  ShowSource(*m.GetItem(1), 8, 0, 3, 7);
  // Input number 7 gives device input 6, which becomes show input 0 and then device input 0 again.
  // That is why the answer is the 99 stored there, although nothing was set for input 6.
  EXPECT_EQ(m.GetDevicesSourceSettingsBrightness(true, 8), 99);

  // Grabbers in pixels of the whole screen.
  d0.SetVar(cv::IN_KEYING_GRAB_H, {}, 32768);
  d0.SetVar(cv::OSCREEN_UTIL_H, {}, 1024);
  d0.SetVar(cv::IN_KEYING_GRAB_V, {}, 65535);
  d0.SetVar(cv::OSCREEN_UTIL_V, {}, 768);
  // A grabber value is a fraction of the screen on a 16-bit scale: 32768 is half of 1024, so 512,
  // and 65535 reaches the full height of 768, not 767.
  EXPECT_EQ(m.GetDevicesSourceSettingsKeyingGrabberPosition(false, 0), TPoint(512, 768));
}

TEST(KaleonMultiDriver, SourceChecks) {
  TKaleonMultiDriver m;
  m.AddDevice();
  TCommonDriver &d = *m.GetItem(0)->Driver();
  ShowSource(*m.GetItem(0), 2, 0, 2, 3); // device input 2
  // Scan type 1 counts as interlaced, and the field frequency decides between the two checks: 5000
  // stands for 50 and 6000 for 60.
  d.SetVar(cv::SIG_SCANTYPE, {2}, 1);
  d.SetVar(cv::SIG_FREQ_FIELD, {2}, 5000);
  EXPECT_TRUE(m.CheckDevicesSourceIsInterlaced50(false, 2));
  EXPECT_FALSE(m.CheckDevicesSourceIsInterlaced60(false, 2));
  d.SetVar(cv::SIG_FREQ_FIELD, {2}, 6000);
  EXPECT_FALSE(m.CheckDevicesSourceIsInterlaced50(false, 2));
  EXPECT_TRUE(m.CheckDevicesSourceIsInterlaced60(false, 2));
  d.SetVar(cv::IN_TYPE, {2}, 0);
  EXPECT_TRUE(m.CheckDevicesSourceIsComposite(false, 2));
  EXPECT_TRUE(m.CheckDevicesSourceIsVideo(false, 2));
  d.SetVar(cv::IN_TYPE, {2}, 13);
  EXPECT_FALSE(m.CheckDevicesSourceIsVideo(false, 2));
  d.SetVar(cv::SIG_CURRENT_FORMAT, {2}, 3);
  EXPECT_TRUE(m.CheckDevicesSourceIsNTSC(false, 2));
  EXPECT_TRUE(m.CheckDevicesSourceIsSDTV(false, 2));
  // One bit set: not several formats; a second bit in another byte: several.
  d.SetVar(cv::SIG_FORMAT_LIST, {2, 2}, 0x10); // format 20
  EXPECT_FALSE(m.CheckDevicesSourceIsMultiFormat(false, 2));
  EXPECT_TRUE(m.CheckDevicesSourceFormatValid(false, 2, 23)); // show 23 is switcher format 20
  EXPECT_FALSE(m.CheckDevicesSourceFormatValid(false, 2, 20));
  EXPECT_FALSE(m.CheckDevicesSourceFormatValid(false, 2, 22)); // no such format
  EXPECT_TRUE(m.CheckDevicesSourceFormatValid(false, 9, 20)); // no input for the source: unchanged
  // Byte 5, bit 0 is format 5 * 8 + 0 = 40. The two bits sit in different bytes, so a check that
  // looked at one byte at a time would miss that there are several.
  d.SetVar(cv::SIG_FORMAT_LIST, {2, 5}, 0x01);
  EXPECT_TRUE(m.CheckDevicesSourceIsMultiFormat(false, 2));
  d.SetVar(cv::SET_AUTOCAD, {2}, 1);
  EXPECT_TRUE(m.CheckDevicesSourceSettingsCentering(false, 2));
  // Nothing shows source 3, so there is no input to ask and the answer is false.
  EXPECT_FALSE(m.CheckDevicesSourceSettingsCentering(false, 3));
}

// Checks that ask no device, and the family's constant answers.
TEST(KaleonMultiDriver, ValueChecks) {
  TKaleonMultiDriver m;
  m.AddDevice();
  m.AddDevice();
  EXPECT_FALSE(m.CheckDevicesTransitionEffectValid(false, 1, 1)); // two devices: no clean cut
  EXPECT_TRUE(m.CheckDevicesTransitionEffectValid(false, 1, 4));
  m.RemoveDevice(1);
  EXPECT_TRUE(m.CheckDevicesTransitionEffectValid(false, 1, 1));
  EXPECT_FALSE(m.CheckDevicesTransitionEffectValid(false, 1, 5));
  EXPECT_FALSE(m.CheckDevicesTransitionEffectValid(false, 2, 1));
  EXPECT_TRUE(m.CheckDevicesTransitionEffectValid(false, 3, 3));
  EXPECT_FALSE(m.CheckDevicesTransitionEffectValid(false, 0, 0));
  // Each row holds a transition, a direction and whether that pair is valid for coming in and for
  // going out. The two can differ: transition 4 takes direction 5 only on the way out and
  // direction 6 only on the way in.
  const struct {
    int transition, direction;
    bool in, out;
  } directions[] = {{3, 1, true, true},  {3, 5, false, false}, {4, 5, false, true},  {4, 6, true, false},
                    {4, 10, true, false}, {5, 9, false, true}, {5, 10, true, false}, {6, 10, true, true},
                    {6, 5, false, true},  {0, 0, true, true},  {2, 1, false, false}, {5, 0, false, false}};
  for (const auto &d : directions) {
    EXPECT_EQ(m.CheckDevicesTransitionInDirectionValid(false, 1, d.transition, d.direction), d.in)
        << d.transition << " " << d.direction;
    EXPECT_EQ(m.CheckDevicesTransitionOutDirectionValid(false, 1, d.transition, d.direction), d.out)
        << d.transition << " " << d.direction;
  }
  EXPECT_TRUE(m.CheckDevicesReferenceValid(false, 35)); // no ready switcher
  EXPECT_FALSE(m.CheckDevicesReferenceValid(false, 36));
  EXPECT_TRUE(m.CheckDevicesRecordingModeValid(false, 3, 0));
  EXPECT_FALSE(m.CheckDevicesRecordingModeValid(false, 3, 1));
  EXPECT_TRUE(m.CheckDevicesAudioInputSDIEmbedded(false, 8));
  EXPECT_FALSE(m.CheckDevicesAudioInputSDIEmbedded(false, 7));
  EXPECT_TRUE(m.CheckDevicesBorderValid(false, 3));
  EXPECT_FALSE(m.CheckDevicesBorderValid(false, 1));
  EXPECT_FALSE(m.CheckDevicesCloneValid(false, 1, 1, 0));
  EXPECT_FALSE(m.CheckDevicesFlipValid(false, 1));
  EXPECT_FALSE(m.CheckDevicesLogoAnimValid(false, 0));
  EXPECT_TRUE(m.CheckDevicesCaptureAnimValid(false, 0));
  EXPECT_TRUE(m.CheckDevicesAudioOption(false));
  EXPECT_TRUE(m.CheckDevicesKeyingValid(false, 0));
  EXPECT_FALSE(m.CheckDevicesInputValid(false, 12));
  EXPECT_TRUE(m.CheckDevicesInputValid(false, 11));
  EXPECT_EQ(m.GetMaxDevices(1), 3);
  EXPECT_EQ(m.GetMaxDevices(2), 0);
  EXPECT_EQ(m.GetMaxScalers(0), 3);
  EXPECT_EQ(m.GetMaxVideoInputs(), 12);
  EXPECT_EQ(m.GetMaxLayers(0, 1), 3);
  EXPECT_EQ(m.GetMaxLayers(0, 2), 1);
  EXPECT_EQ(m.GetMaxLayers(0, 9), 3); // column 0, not lowered
  EXPECT_EQ(m.GetMaxDisplayPIPs(0, 0), 3);
  // Frame and logo memories: every device, ready or not, must hold the image.
  EXPECT_FALSE(m.GetFrameValid(1));
  // Bit n - 1 stands for image n: 0x9 has bits 0 and 3 set, so images 1 and 4 are valid and 2 is
  // not. Image numbers start at 1, and 0 answers false.
  m.GetItem(0)->Driver()->SetVar(cv::PFRAMES_VALID, {}, 0x9);
  EXPECT_TRUE(m.GetFrameValid(1));
  EXPECT_FALSE(m.GetFrameValid(2));
  EXPECT_TRUE(m.GetFrameValid(4));
  EXPECT_FALSE(m.GetFrameValid(5));
  EXPECT_FALSE(m.GetFrameValid(0));
  // This was the last device. With none left to object, the logo check keeps its initial true and
  // the version check has nothing to report.
  m.RemoveDevice(0);
  EXPECT_TRUE(m.GetLogoValid(3));
  EXPECT_EQ(m.CheckDevicesVersion(false, "Console"), "");
}

TEST(KaleonMultiDriver, LogRecords) {
  QTemporaryDir dir;
  {
    // The log is declared before the driver that points to it, so it is destroyed after it. Both
    // are gone at the end of the block, and only then are the files read.
    TLogCommander log(true, dir.path(), int64_t(1) << 30, 1 << 20, 3600000);
    TKaleonMultiDriver m("Wall", &log);
    m.ConnectAllDevices(); // nothing to log without devices
    m.AddDevice();
    m.AddDevice();
    m.GetItem(1);
    m.CheckDevicesReady(false);
    m.RemoveDevice(0);
  }
  const QString logs = testfiles::ReadLogs(dir.path());
  // The degree sign takes more than one byte in these literals, so the records are decoded as
  // UTF-8 before the search.
  for (const char *record : {"[AddDevice()][Adding Kaleondevice n°0]", "[AddDevice()][Adding Kaleondevice n°1]",
                             "[GetItem()][Getting KaleonDevice n°1]", "[RemoveDevice()][Deleting KaleonDevice n°0]",
                             "[CheckDevicesReady()][False]"})
    EXPECT_TRUE(logs.contains(QString::fromUtf8(record))) << record << "\n" << logs.toStdString();
  // The call above was made while the list was empty, so it must have left no record.
  EXPECT_FALSE(logs.contains("ConnectAllDevices()"));
  const QStringList names = QDir(dir.path()).entryList({"Log_*"}, QDir::Files);
  // The name given to the driver becomes part of its log file's name, and all its records go into
  // a single file.
  EXPECT_EQ(names.filter("Log_KaleonMultidriver_Wall_").size(), 1) << names.join(",").toStdString();
}

TEST(KaleonMultiDriver, Factory) {
  TMultiDriverFactory factory;
  RegisterKaleonMultiDriver(factory);
  EXPECT_TRUE(factory.IsRegistered(7));
  EXPECT_FALSE(factory.IsRegistered(6));
  std::unique_ptr<TFamilyMultiDriver> plain = factory.Create(7);
  auto *kaleon = dynamic_cast<TKaleonMultiDriver *>(plain.get());
  ASSERT_NE(kaleon, nullptr);
  // Without a log the driver gets no logger at all, so code that logs has to cope with a null
  // pointer.
  EXPECT_EQ(kaleon->Logger(), nullptr);
  QTemporaryDir dir;
  // The log has to outlive the driver created with it, which is why it is declared first.
  TLogCommander log(true, dir.path(), int64_t(1) << 30, 1 << 20, 3600000);
  std::unique_ptr<TFamilyMultiDriver> logged = factory.Create(7, "Main", &log);
  ASSERT_NE(dynamic_cast<TKaleonMultiDriver *>(logged.get()), nullptr);
  EXPECT_EQ(static_cast<TKaleonMultiDriver *>(logged.get())->Logger()->Source(), "KaleonMultidriver_Main");
}

// A load leaves the mask to AddDevice: the first device loaded keeps the first entry, the others are
// added unselected.
TEST(KaleonMultiDriver, MaskKeptThroughALoad) {
  TKaleonMultiDriver m;
  for (int i = 0; i < 3; ++i)
    m.AddDevice();
  m.FilterDeviceNone();
  ASSERT_TRUE(m.LoadFromFile(Fixture("root_items.xml")));
  // All three entries were set before the load. The first survives and now belongs to Left, the
  // second was added as false, and the third is gone with its device.
  EXPECT_EQ(m.Mask(), (std::vector<bool>{true, false}));
  EXPECT_EQ(m.GetDeviceName(0), "Left");
  EXPECT_EQ(m.GetDevicesCaptureTime(true), 0);
}

} // namespace

// ---- against three switchers on 127.0.0.1

class ThreeSwitchers : public ::testing::Test {
protected:
  void SetUp() override {
    for (auto &p : peers) {
      p = std::make_unique<peers::CommonSwitcherPeer>(CommonVariableTable, CommonVariableCount, KaleonCode);
      // 1024 is 4 * 256, the lowest update version that asks for no update. With it in every peer,
      // the version test sees only the differences it makes itself.
      p->SetValue(cv::VERUPD, {}, 1024);
    }
    std::vector<uint16_t> ports;
    for (auto &p : peers)
      ports.push_back(p->TcpPort());
    // The ports are known only once the peers exist, so the device file is built here and not kept
    // as a fixture.
    const QByteArray xml = LoopbackDeviceFile(ports);
    path = dir.filePath("Devices.xml");
    ASSERT_TRUE(WriteFile(path, xml));
    ASSERT_TRUE(m.LoadFromFile(path));
    ASSERT_EQ(m.GetNbDevices(), 3);
    // This has to follow the load, because loading creates the devices and with them the drivers
    // whose timers are set.
    for (int i = 0; i < 3; ++i)
      Driver(i).Timer().SetInterval(INT_MAX); // the test runs the connection machines
  }
  // Events still pending are handled here, while the peers and the drivers they may concern are
  // alive; the members are destroyed only after TearDown.
  void TearDown() override { DrainPostedEvents(); }

  TCommonDriver &Driver(int i) { return *m.GetItem(i)->Driver(); }
  peers::CommonSwitcherPeer &Peer(int i) { return *peers[size_t(i)]; }
  // All drivers start opening together, then each is led through its handshake and its full query.
  // Afterwards every driver holds its peer's values and counts as ready. A value set in a peer
  // later arrives only if the peer sends it.
  void ActivateAll() {
    m.SetActivated(true);
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(AcknowledgeOpening(Driver(i), Peer(i), clock)) << i;
      FinishFullQuery(Driver(i), clock);
    }
  }

  // Members are destroyed in reverse order, so the driver group goes first, while the peers and
  // the clock still exist.
  platform::ManualClock clock;
  std::array<std::unique_ptr<peers::CommonSwitcherPeer>, 3> peers;
  QTemporaryDir dir;
  QString path;
  TKaleonMultiDriver m;
};

TEST_F(ThreeSwitchers, CapacitiesFollowTheReadySwitchers) {
  // As long as no switcher is ready, the capacities are the upper limits of the family. They drop
  // to what the model really has once device 0 is ready, for instance from 4 frames to 0.
  EXPECT_EQ(m.GetMaxFrames(0), 4);
  EXPECT_TRUE(m.CheckDevicesCaptureFrameValid(false, 0));
  EXPECT_EQ(m.GetMaxLayers(3, 2), 1);
  EXPECT_EQ(m.GetMaxScalers(0), 3);
  EXPECT_TRUE(m.CheckDevicesReferenceValid(false, 35));
  // The model is not known yet: no switcher mode is supported, ready or not.
  EXPECT_FALSE(m.CheckDevicesSwitcherModeSupported(false, 1));
  EXPECT_FALSE(m.CheckDevicesSupported(false));
  EXPECT_EQ(m.GetDeviceTypeStatus(0), "Unknown");

  m.SetActivated(true);
  // Only device 0 is led to ready. One ready switcher is enough to lower the capacities; the two
  // that are still opening do not hold them up.
  ASSERT_TRUE(AcknowledgeOpening(Driver(0), Peer(0), clock));
  FinishFullQuery(Driver(0), clock);
  EXPECT_EQ(m.GetDeviceConnectionStatus(0), int32_t(ciReady));
  EXPECT_EQ(m.GetDeviceTypeStatus(0), "Kaleon");
  EXPECT_EQ(m.GetMaxFrames(0), 0);
  EXPECT_EQ(m.GetMaxLogos(0), 0);
  EXPECT_FALSE(m.CheckDevicesCaptureFrameValid(false, 0));
  EXPECT_FALSE(m.CheckDevicesCaptureLogoValid(false, 0));
  for (int mode = 0; mode < 5; ++mode)
    EXPECT_EQ(m.GetMaxLayers(mode, 2), 0) << mode;
  EXPECT_EQ(m.GetMaxLayers(0, 1), 2);
  EXPECT_EQ(m.GetMaxPIPs(0), 3);
  EXPECT_EQ(m.GetMaxDisplayPIPs(0, 0), 2);
  EXPECT_EQ(m.GetMaxScalers(0), 2);
  EXPECT_EQ(m.GetMaxVideoInputs(), 12);
  // The same reference was valid above, before a switcher was ready; now the model decides.
  EXPECT_FALSE(m.CheckDevicesReferenceValid(false, 35));
  EXPECT_FALSE(m.CheckDevicesReferenceValid(false, 38));
  EXPECT_TRUE(m.CheckDevicesReferenceValid(false, 32));
  EXPECT_FALSE(m.CheckDevicesInputValid(false, 10)); // the model has ten inputs
  EXPECT_FALSE(m.CheckDevicesAudioOutputValid(false, 1));
  EXPECT_TRUE(m.CheckDevicesAudioOutputValid(false, 0));
  // Device 0 is known and ready; the two others are not known yet.
  m.FilterDeviceByIndex(0);
  EXPECT_TRUE(m.CheckDevicesSwitcherModeSupported(true, 4));
  EXPECT_TRUE(m.CheckDevicesSupported(true));
  EXPECT_TRUE(m.CheckDevicesReady(true));
  // Here an unknown model counts against the group, so the same questions fail as soon as devices
  // 1 and 2 are asked too.
  EXPECT_FALSE(m.CheckDevicesSwitcherModeSupported(false, 4));
  EXPECT_FALSE(m.CheckDevicesReady(false));
}

TEST_F(ThreeSwitchers, TakeIsNotAvailableWhileAnEchoWaits) {
  ActivateAll();
  EXPECT_TRUE(m.CheckDevicesTakeAvailable(false));
  // Without echoes the command stays in the history of driver 1, and that is what blocks the take.
  Peer(1).SetEcho(false);
  Driver(1).setFilterSend(false);
  Driver(1).SendVar(cv::TBAR, {}, 300);
  // Waiting for one more frame proves that the command reached the switcher, so the only thing
  // outstanding is its echo.
  ASSERT_TRUE(Peer(1).WaitForFrames(int(Peer(1).Frames().size()) + 1));
  EXPECT_FALSE(m.CheckDevicesTakeAvailable(false));
  m.FilterDeviceByIndex(2);
  EXPECT_TRUE(m.CheckDevicesTakeAvailable(true));
}

TEST_F(ThreeSwitchers, VersionCheck) {
  // The old version is set before the connection opens, so driver 1 learns it in its first query.
  Peer(1).SetValue(cv::VERV, {}, 40);
  ActivateAll();
  EXPECT_EQ(m.CheckDevicesVersion(false, "Console"),
            "Controller && Devices are not fully compatible.\r\nYou should update :\r\n\r\nKaleon - 127.0.0.1");
  // Only the selected switchers count.
  m.FilterDeviceByIndex(0);
  EXPECT_EQ(m.CheckDevicesVersion(true, "Console"), "");
  // A switcher newer than the console names the console first; entries stand two to a line.
  Driver(0).SetVar(cv::VERV, {}, 44);
  // Device 0 now has the newest version, 44. The console at 42, device 1 at 40 and device 2 at 43
  // are all behind it, which gives the three entries below; device 0 itself is not named.
  Driver(2).SetVar(cv::VERV, {}, 43);
  EXPECT_EQ(m.CheckDevicesVersion(false, "Console 1.2"),
            "Controller && Devices are not fully compatible.\r\nYou should update :\r\n"
            "\r\nConsole 1.2 | Kaleon - 127.0.0.1\r\nKaleon - 127.0.0.1");
  // Equal versions: an update version below 4 asks for an update too.
  for (int i = 0; i < 3; ++i)
    Driver(i).SetVar(cv::VERV, {}, 42);
  // 1023 is 3 * 256 + 255, so the update version is 3 and just too low, although the main versions
  // are equal.
  Driver(2).SetVar(cv::VERUPD, {}, 1023);
  EXPECT_EQ(m.CheckDevicesVersion(false, "Console"),
            "Controller && Devices are not fully compatible.\r\nYou should update :\r\n\r\nKaleon - 127.0.0.1");
  // 33792 is 132 * 256, far above the limit in its raw form, and it asks for no update.
  Driver(2).SetVar(cv::VERUPD, {}, 33792);
  EXPECT_EQ(m.CheckDevicesVersion(false, "Console"), "");
}

TEST_F(ThreeSwitchers, WatchedVariablesRaiseTheEvent) {
  ActivateAll();
  std::vector<void *> senders;
  std::vector<void *> connections;
  // The handlers are set after the opening, so the traffic of the first query is not recorded.
  m.OnMultiDriverEvent = [&](void *Sender) { senders.push_back(Sender); };
  m.OnMultiDriverConnectionChange = [&](void *Sender) { connections.push_back(Sender); };
  Peer(1).SendToClient(Peer(1).ReplyLine(cv::OFORMAT, {0}, 5));
  ASSERT_TRUE(ProcessEventsUntil([&] { return Driver(1).GetVar(cv::OFORMAT, {0}) == 5; }));
  // The bar value reaches the driver but raises no event. Waiting until it has arrived makes the
  // single sender below meaningful: the line was handled and not merely late.
  Peer(1).SendToClient(Peer(1).ReplyLine(cv::TBAR, {}, 700));
  ASSERT_TRUE(ProcessEventsUntil([&] { return Driver(1).GetVar(cv::TBAR, {}) == 700; }));
  EXPECT_EQ(senders, std::vector<void *>{&Driver(1)});
  m.SetActivated(false);
  // Switching off reports one connection change per driver, beginning with device 0.
  EXPECT_EQ(connections.size(), 3u);
  EXPECT_EQ(connections.front(), &Driver(0));
}

TEST_F(ThreeSwitchers, Readers) {
  // Capture positions are stored with an offset of 32768: 32768 reads as 0 and 32868 as 100.
  Peer(0).SetValue(cv::PCAPTURE_LEFT, {}, 32768);
  Peer(0).SetValue(cv::PCAPTURE_TOP, {}, 32868);
  // Source 3 on device input 9 (show input 7), with a different brightness at device input 7.
  Peer(0).SetValue(cv::PE_SOURCENUM, {0, 2}, 4);
  Peer(0).SetValue(cv::PE_INPUTNUM, {0, 2}, 10);
  Peer(0).SetValue(cv::SET_BRIGHTNESS, {9}, 201);
  Peer(0).SetValue(cv::SET_BRIGHTNESS, {7}, 17);
  ActivateAll();
  EXPECT_EQ(m.GetDevicesCaptureLogoPosition(false), TPoint(0, 100));
  EXPECT_EQ(m.GetDevicesSourceSettingsBrightness(false, 3), 201);
  m.FilterDeviceAll();
  // The drivers still hold the values read above; with nothing selected the readers do not look at
  // them and answer their defaults.
  EXPECT_EQ(m.GetDevicesCaptureLogoPosition(true), TPoint(0, 0));
  EXPECT_EQ(m.GetDevicesSourceSettingsBrightness(true, 3), 0);
}

// ---- devices let go inside their own events

TEST_F(ThreeSwitchers, RemovedInsideItsOwnEvent) {
  ActivateAll();
  // The sender is the driver and not the device, so the handler has to find the index by comparing
  // pointers. The count is read again on every round, which keeps the loop in range after a
  // removal.
  m.OnMultiDriverEvent = [&](void *Sender) {
    for (int i = 0; i < m.GetNbDevices(); ++i)
      if (m.GetItem(i)->Driver() == Sender)
        m.RemoveDevice(i);
  };
  // Two lines in one read: the driver still works through the second after the first removed it.
  Peer(1).SendToClient(Peer(1).ReplyLine(cv::OFORMAT, {0}, 5) + Peer(1).ReplyLine(cv::OFORMAT, {1}, 6));
  ASSERT_TRUE(ProcessEventsUntil([&] { return m.GetNbDevices() == 2; }));
  EXPECT_EQ(Names(m), (QStringList{"S0", "S2"}));
  // The closed socket shows that the removed driver really let its connection go, while the peer
  // of device 0 keeps its own.
  ASSERT_TRUE(ProcessEventsUntil([&] { return Peer(1).OpenTcpConnections() == 0; }));
  DrainPostedEvents();
  EXPECT_EQ(Peer(0).OpenTcpConnections(), 1);
}

TEST_F(ThreeSwitchers, ReloadedInsideAnEvent) {
  ActivateAll();
  // The flag limits the reload to the first event; later events, such as one for the second line,
  // must not load again.
  bool loaded = false;
  m.OnMultiDriverEvent = [&](void *) {
    if (!loaded)
      loaded = m.LoadFromFile(Fixture("root_items.xml"));
  };
  // Both lines go out together, so the load replaces the sending driver while it may still have
  // the second line to work through.
  Peer(2).SendToClient(Peer(2).ReplyLine(cv::PEXECUTE, {}, 1) + Peer(2).ReplyLine(cv::OFORMAT, {0}, 4));
  ASSERT_TRUE(ProcessEventsUntil([&] { return loaded; }));
  // The load replaced all three devices, so every peer must lose its connection, not only the one
  // whose event triggered it.
  EXPECT_EQ(Names(m), (QStringList{"Left", "Right"}));
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(ProcessEventsUntil([&] { return Peer(i).OpenTcpConnections() == 0; })) << i;
  DrainPostedEvents();
}

TEST(KaleonMultiDriverLifetime, DestroyedInsideAnEvent) {
  platform::ManualClock clock;
  peers::CommonSwitcherPeer peer(CommonVariableTable, CommonVariableCount, KaleonCode);
  auto m = std::make_unique<TKaleonMultiDriver>();
  m->AddDevice();
  // The reference is valid only until the event handler below destroys the group, so it is not
  // used after that.
  TCommonDriver &d = *m->GetItem(0)->Driver();
  Attach(d, peer);
  m->SetActivated(true);
  ASSERT_TRUE(AcknowledgeOpening(d, peer, clock));
  FinishFullQuery(d, clock);
  // The handler destroys the very object that is calling it, and the stored handler along with it.
  // The driver then has to finish its input without reaching back into the group.
  m->OnMultiDriverEvent = [&](void *) { m.reset(); };
  peer.SendToClient(peer.ReplyLine(cv::OFORMAT, {0}, 5) + peer.ReplyLine(cv::OFORMAT, {1}, 6));
  ASSERT_TRUE(ProcessEventsUntil([&] { return !m; }));
  // The peer outlives the group and can therefore report that the connection was closed.
  ASSERT_TRUE(ProcessEventsUntil([&] { return peer.OpenTcpConnections() == 0; }));
  DrainPostedEvents();
}
