// The device-list base under a family of its own small variable table: the list and its device file,
// the event of its one watched variable, and planned writes stopped whole by a value out of range.
#include "drivers/common/DeviceListMultiDriver.h"

#include "links/LogCommander.h"
#include "tests/drivers/DriverTestSupport.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace drivertest;

namespace {

// Row numbers of kTable: the order here must stay the order of the rows there.
enum : int32_t { kDIESE, kDEV, kGAIN, kLEVEL };
const TDeviceVariableDescriptor kTable[] = {
    {"DIESE", 0, 1, 0, "", "#", "#"},
    {"DEV", 0, 95, 0, "", "?", "DEV"},
    {"GAIN", 0, 65535, 0, "2", "gA", "gA"},
    {"LEVEL", 0, 65535, 0, "", "lV", "lV"},
};
// One known model code. The names and the supported flags below have one entry more, entry 0 being
// the model not recognised, so code 60 takes entry 1: Tiny, supported.
const uint8_t kCodes[] = {60};
const char *const kNames[] = {"Unknown", "Tiny"};
const bool kSupported[] = {false, true};
const int32_t kWatched[] = {kGAIN};

const TFamilySpec kTinySpec = [] {
  TFamilySpec s;
  s.Table = kTable;
  s.Count = 4;
  s.VarDEV = kDEV;
  s.VarDIESE = kDIESE;
  s.ModelCodes = kCodes;
  s.ModelNames = kNames;
  s.Supported = kSupported;
  s.FamilyWord = "Tiny";
  s.DeviceLiteral = "TinyDevice";
  s.WatchedVars = kWatched;
  return s;
}();

class TTinyMultiDriver : public TDeviceListMultiDriver {
public:
  using TDeviceListMultiDriver::TDeviceListMultiDriver;
  // GAIN[1] and LEVEL to every selected switcher.
  bool SetGain(bool Filtered, int64_t Value) {
    // The lambda fills the plan of one device, and a value out of range stops the whole operation:
    // with 65536 the LEVEL write is held back too, although its 1 is valid. Value is 64 bits wide,
    // so 65536 arrives as it is instead of wrapping to 0.
    return SendPlanned(Filtered, "SetGain", [&](TCommonDevice &, int, TPlan &W) {
      W = {{kGAIN, {1}, Value}, {kLEVEL, {}, 1}};
    });
  }
};

QByteArray ReadAll(const QString &Path) {
  QFile f(Path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DeviceListMultiDriver, ListAndDeviceFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Devices.xml");
  TTinyMultiDriver m(kTinySpec);
  for (int i = 0; i < 3; ++i)
    m.AddDevice();
  // Set on index 2 and read back below on index 1: removing device 0 moves the others down, while
  // their names keep the number they got when they were added.
  m.SetDeviceIP(2, QStringLiteral("127.0.0.9"));
  m.RemoveDevice(0);
  ASSERT_EQ(m.GetNbDevices(), 2);
  EXPECT_EQ(m.GetDeviceName(0), "TinyDevice2");
  EXPECT_EQ(m.GetDeviceIP(1), "127.0.0.9");
  EXPECT_EQ(m.GetDeviceTypeStatus(0), "Unknown");
  ASSERT_TRUE(m.SaveToFile(path));

  TTinyMultiDriver loaded(kTinySpec);
  ASSERT_TRUE(loaded.LoadFromFile(path));
  ASSERT_EQ(loaded.GetNbDevices(), 2);
  EXPECT_EQ(loaded.GetDeviceName(0), "TinyDevice2");
  EXPECT_EQ(loaded.GetDeviceName(1), "TinyDevice3");
  EXPECT_EQ(loaded.GetDeviceIP(1), "127.0.0.9");
  // Saving what was loaded must give the same bytes, so nothing is lost or reordered on the way.
  ASSERT_TRUE(loaded.SaveToFile(dir.filePath("Again.xml")));
  EXPECT_EQ(ReadAll(dir.filePath("Again.xml")), ReadAll(path));
  // A file of another shape keeps the devices.
  QFile other(dir.filePath("Other.xml"));
  ASSERT_TRUE(other.open(QIODevice::WriteOnly) && other.write("<Other><Item0/></Other>") > 0);
  // Closed so that the text has left the buffer before the file is loaded.
  other.close();
  EXPECT_FALSE(loaded.LoadFromFile(other.fileName()));
  EXPECT_EQ(loaded.GetNbDevices(), 2);
}

TEST(DeviceListMultiDriver, WatchedEventAndPlannedWrites) {
  QTemporaryDir dir;
  platform::ManualClock clock;
  peers::CommonSwitcherPeer peer(kTable, 4, 60);
  const QString path = dir.filePath("Devices.xml");
  {
    // The file object dies with this block, which flushes and closes it before LoadFromFile reads
    // the path.
    QFile f(path);
    const QByteArray xml = LoopbackDeviceFile({peer.TcpPort()});
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(xml) == xml.size());
  }
  {
    // Declared before the multi-driver that points to it, so it is destroyed after it; both are
    // gone when the logs are read below.
    TLogCommander log(true, dir.filePath("log"), int64_t(1) << 30, 1 << 20, 3600000);
    TTinyMultiDriver m(kTinySpec, QStringLiteral("Wall"), &log);
    ASSERT_TRUE(m.LoadFromFile(path));
    TCommonDriver &d = *m.GetItem(0)->Driver();
    // An interval this long does not run out during the test, so the timer runs when the helpers
    // fire it.
    d.Timer().SetInterval(INT_MAX);
    int events = 0;
    m.OnMultiDriverEvent = [&](void *) { ++events; };
    m.SetActivated(true);
    ASSERT_TRUE(AcknowledgeOpening(d, peer, clock));
    FinishFullQuery(d, clock);
    EXPECT_EQ(m.GetDeviceTypeStatus(0), "Tiny");
    EXPECT_TRUE(m.CheckDevicesReady(false));
    EXPECT_EQ(events, 0);

    // The switcher reports on its own: only the watched row raises the event.
    peer.SendToClient(peer.ReplyLine(kLEVEL, {}, 9));
    ASSERT_TRUE(ProcessEventsUntil([&] { return d.GetVar(kLEVEL, {}) == 9; }));
    EXPECT_EQ(events, 0);
    peer.SendToClient(peer.ReplyLine(kGAIN, {1}, 7));
    ASSERT_TRUE(ProcessEventsUntil([&] { return d.GetVar(kGAIN, {1}) == 7; }));
    EXPECT_EQ(events, 1);

    m.SetDevicesVarFilter(false, false, false);
    peer.ClearFrames();
    // One above GAIN's maximum of 65535.
    EXPECT_FALSE(m.SetGain(false, 65536));
    EXPECT_TRUE(m.SetGain(false, 5));
    // 1lV is the last frame of the accepted call, so once it has arrived, a frame of the stopped
    // call sent earlier would have arrived too.
    ASSERT_TRUE(ProcessEventsUntil([&] { return peer.FrameTexts().contains("1lV"); }));
    // A frame is the indexes, the value and then the mnemonic: 1,5gA sets GAIN[1] to 5, and 1lV
    // sets LEVEL, which has no index, to 1.
    EXPECT_EQ(peer.FrameTexts(), (QList<QByteArray>{"1,5gA", "1lV"})) << "nothing of the stopped operation";
    m.SetActivated(false);
  }
  const QString logs = testfiles::ReadLogs(dir.filePath("log"));
  EXPECT_EQ(logs.count(QStringLiteral("[RangeError][SetGain: 65536]")), 1) << logs.toStdString();
  EXPECT_TRUE(logs.contains(QStringLiteral("Adding Tinydevice n°0")));
}

} // namespace
