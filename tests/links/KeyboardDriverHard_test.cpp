#include "links/KeyboardDriverHard.h"

#include "links/LogCommander.h"
#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "tests/peers/KeyboardPeer.h"
#include "tests/support/QtPrinters.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

using peers::KeyboardPeer;
using peers::SeenEvent;
using Events = std::vector<SeenEvent>;

QByteArray Rec(uint8_t Command, uint16_t Address, const QByteArray &Data = QByteArray()) {
  return KeyboardPeer::Record(Command, Address, Data);
}

const QByteArray Init = ":00000028D8\r\n";
const QByteArray Backlight = ":0100004800B7\r\n";

// The link on a pseudo-terminal with the keyboard peer, a manual clock and an active log.
class KeyboardLink : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(peer.IsOpen());
    logs.SetActivated(true);
    kb.SetKeyCount(77);
    kb.SetCoderCount(5);
    kb.SetJoystickCount(1);
    kb.SetTBarCount(1);
    peers::RecordEvents(kb, seen);
    kb.SetPort(peer.SlavePath());
  }

  void Connect() { ASSERT_TRUE(kb.Connect()); }
  void Handshake() {
    Connect();
    ASSERT_TRUE(kb.Init());
    ASSERT_TRUE(Drain());
    peer.ClearReceived();
    seen.clear();
  }
  bool Drain() { return pump.RunUntil([this] { return kb.QueueCount() == 0; }, 2000); }

  // Every record the driver's log unit holds, dumped and read back.
  QString LogText() {
    logs.DumpAllUnit("test");
    logs.WaitForPendingWrites();
    QString text;
    QDirIterator it(dir.path(), {"Log*.txt"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile f(it.next());
      if (f.open(QIODevice::ReadOnly))
        text += QString::fromLatin1(f.readAll());
    }
    return text;
  }
  static int Occurrences(const QString &Text, const QString &What) { return int(Text.count(What)); }

  QTemporaryDir dir;
  platform::ManualClock clock;
  TLogCommander logs{true, dir.path(), 25000000, 200000, 60000};
  KeyboardPeer peer;
  TKeyboardDriverHard kb{&logs};
  peers::KeyboardPump pump{clock, &peer, &kb};
  platform::ScopedEventPump scoped{pump};
  Events seen;
};

QList<QByteArray> HandshakeRecords() {
  return {Init,
          ":00000033CD\r\n", // CHECKSUM
          ":00000034CC\r\n", // VERSION
          ":0000002AD6\r\n", // EVENT_TBAR
          ":0000002BD5\r\n", // the three joystick axes
          ":0000012BD4\r\n",
          ":0000022BD3\r\n",
          ":00000039C7\r\n", // GET_ID
          Backlight};
}

} // namespace

TEST_F(KeyboardLink, InitRunsTheHandshakeAndTakesTheFirstPositions) {
  Connect();
  peer.TBarPosition = 700;
  peer.Axes = {200, 128, 60};
  const uint64_t start = clock.Now();
  EXPECT_TRUE(kb.Init());
  EXPECT_GT(clock.Now() - start, 1550u);
  ASSERT_TRUE(Drain());
  EXPECT_EQ(peer.Received(), HandshakeRecords());
  EXPECT_TRUE(kb.Initialized());
  EXPECT_TRUE(kb.PingAcknowledged());
  EXPECT_EQ(kb.Checksum(), "A1B2C3");
  EXPECT_EQ(kb.Version(), "0103");
  EXPECT_EQ(kb.ID(), "0011223344556677");
  EXPECT_EQ(kb.GetTBarPosition(0), 700);
  EXPECT_EQ(kb.GetJoystickAxisDelta(0, jaX), 65);
  EXPECT_EQ(kb.GetJoystickAxisDelta(0, jaY), 0);
  EXPECT_EQ(kb.GetJoystickAxisDelta(0, jaZ), -61);
  const QString log = LogText();
  EXPECT_TRUE(log.contains("[SetPort][Setting ComPort to :" + peer.SlavePath() + "]"));
  EXPECT_TRUE(log.contains("[Connect][Connected : True]"));
  EXPECT_TRUE(log.contains("[Reset][]"));
  EXPECT_TRUE(log.contains("[SendNextCmd][Cmd : 28 / @ : 0 / Data : ]"));
  EXPECT_FALSE(log.contains("TIMEOUT"));
}

TEST_F(KeyboardLink, SilentKeyboardFailsInitAfterResetAndAQuarterSecond) {
  Connect();
  peer.SetAnswer(KeyboardPeer::Answer::Silent);
  const uint64_t start = clock.Now();
  EXPECT_FALSE(kb.Init());
  EXPECT_GE(clock.Now() - start, 1800u);
  EXPECT_LE(clock.Now() - start, 1830u);
  EXPECT_EQ(kb.QueueCount(), 0);
  EXPECT_FALSE(kb.Initialized());
  EXPECT_FALSE(kb.PingAcknowledged());
  EXPECT_GE(peer.Count(Init), 2);
  EXPECT_EQ(peer.Count(Init), peer.Received().size());
  // The series of time-outs is noted once at its start and once with its count.
  const QString log = LogText();
  EXPECT_EQ(Occurrences(log, "[!TIMEOUT!][Cmd : 28 / @ : 0 / Data : ]"), 1);
  EXPECT_TRUE(log.contains(QRegularExpression(R"(\[!TIMEOUT!\]\[Cmd : 28 / @ : 0 / Data :  / Count : \d+\])")));
  EXPECT_EQ(Occurrences(log, "!TIMEOUT!"), 2);
}

TEST_F(KeyboardLink, ClosedPortFailsInit) {
  kb.SetPort(dir.path() + "/no-such-port");
  EXPECT_FALSE(kb.Connect());
  EXPECT_FALSE(kb.Init());
  EXPECT_EQ(kb.QueueCount(), 0);
  EXPECT_TRUE(LogText().contains("[Connect][Connected : False]"));
}

TEST_F(KeyboardLink, LightsSetBeforeInitGoOutBehindTheHandshake) {
  Connect();
  kb.SetKeyLight(kkScreen1, {0, 0xAAAA}, false);
  kb.SetKeyLight(kkScreen1, {0, 0xAAAA}, false);
  kb.SetSectionLight(ksSourceMain, 0x55FF, false);
  kb.SetColorIntensity(ccALL, 3, false);
  pump.Run(50);
  EXPECT_TRUE(peer.Received().isEmpty());
  EXPECT_TRUE(kb.CheckKeyLightOn(kkScreen1));
  EXPECT_EQ(kb.SectionLight(ksSourceMain).Rythm, 0x55FF);

  ASSERT_TRUE(kb.Init());
  ASSERT_TRUE(Drain());
  QList<QByteArray> expected = HandshakeRecords();
  expected << Rec(VEK_CMD_COLOR_INTENSITY, ccALL, "03") << Rec(VEK_CMD_KEY_LIGHT, kkScreen1, "0000AAAA")
           << Rec(VEK_CMD_SECTION, ksSourceMain, "55FF");
  EXPECT_EQ(peer.Received(), expected);
  // Sent once: the cache now matches the keyboard.
  kb.SetKeyLight(kkScreen1, {0, 0xAAAA}, false);
  pump.Run(20);
  EXPECT_EQ(peer.Received().size(), expected.size());
}

TEST_F(KeyboardLink, LightCachesSendOnlyChangesUnlessForced) {
  Handshake();
  kb.SetKeyLight(kkTransitionTake, {0xFFFF, 0}, false);
  kb.SetKeyLight(kkTransitionTake, {0xFFFF, 0}, false);
  ASSERT_TRUE(Drain());
  EXPECT_EQ(peer.Received(), QList<QByteArray>{":04004C3BFFFF000077\r\n"});
  kb.SetKeyLight(kkTransitionTake, {0xFFFF, 0}, true);
  kb.SetScreenBacklight(false, false);
  kb.SetScreenBacklight(false, false);
  kb.SetScreenBacklight(false, true);
  kb.SetColorIntensity(ccRED, 7, false); // 7 from the start
  kb.SetColorIntensity(ccRED, 2, false);
  kb.StartChenillard(3);
  EXPECT_FALSE(kb.Ready());
  ASSERT_TRUE(Drain());
  EXPECT_EQ(peer.Received(), (QList<QByteArray>{":04004C3BFFFF000077\r\n", ":04004C3BFFFF000077\r\n",
                                                ":0100004801B6\r\n", ":0100004801B6\r\n",
                                                Rec(VEK_CMD_COLOR_INTENSITY, ccRED, "02"),
                                                Rec(VEK_CMD_CHENILLARD, 0, "03")}));
  peer.SendRecord(VEK_CMD_CHENILLARD, 0, QByteArray());
  pump.RunUntil([this] { return kb.Ready(); }, 100);
  EXPECT_TRUE(kb.Ready());
}

TEST_F(KeyboardLink, AllLightsLeaveExitAndEnterAlone) {
  Handshake();
  kb.SetAllLights({1, 2}, 0xFFFF, false);
  ASSERT_TRUE(Drain());
  QList<int> keys, sections;
  for (const QByteArray &line : peer.Received()) {
    TIntelHexCommand c;
    ASSERT_TRUE(IntelHexCmdDecode(line.chopped(1), c));
    (c.CommandType == VEK_CMD_KEY_LIGHT ? keys : sections).append(c.Address);
  }
  EXPECT_EQ(keys.size(), 75);
  EXPECT_FALSE(keys.contains(kkSettingsCancel));
  EXPECT_FALSE(keys.contains(kkSettingsOk));
  EXPECT_EQ(sections, (QList<int>{0, 1, 2, 3}));
  EXPECT_FALSE(kb.CheckKeyLightOn(kkSettingsOk));
  EXPECT_TRUE(kb.CheckKeyLightOn(kkTransitionTake));
  EXPECT_FALSE(kb.CheckKeyLightOn(77));
}

TEST_F(KeyboardLink, ARefusedCommandIsRetriedABoundedNumberOfTimes) {
  Handshake();
  const QByteArray section = Rec(VEK_CMD_SECTION, ksScreen, "FFFF");
  const QByteArray key = Rec(VEK_CMD_KEY_LIGHT, kkScreen2, "0000AAAA");
  peer.SetAnswerFor(VEK_CMD_SECTION, KeyboardPeer::Answer::Nack);
  peer.SetAnswerFor(VEK_CMD_KEY_LIGHT, KeyboardPeer::Answer::NotReady, 2);
  kb.SetSectionLight(ksScreen, 0xFFFF, false);
  kb.SetKeyLight(kkScreen2, {0, 0xAAAA}, false);
  ASSERT_TRUE(Drain());
  EXPECT_EQ(peer.Count(section), TKeyboardDriverHard::MaxRefusals + 1);
  EXPECT_EQ(peer.Count(key), 3); // two refusals, then taken
  EXPECT_EQ(peer.Received().last(), key);
  EXPECT_TRUE(LogText().contains("[CheckForAcknowledge][Refused 11 times, dropped : Cmd : 3c / @ : 1 / Data : FFFF]"));
}

TEST_F(KeyboardLink, ARefusedInitWaitsForItsTimeOut) {
  Connect();
  peer.SetAnswerFor(VEK_CMD_INIT, KeyboardPeer::Answer::Nack, 1);
  const uint64_t start = clock.Now();
  EXPECT_TRUE(kb.Init());
  EXPECT_EQ(peer.Count(Init), 2);
  // The second INIT goes out only after the 100 ms time-out, not at once on the refusal.
  EXPECT_GT(clock.Now() - start, 1550u + 100u);
}

TEST_F(KeyboardLink, AnAckForAnotherCommandLeavesTheHeadWaiting) {
  Handshake();
  peer.SetAnswerFor(VEK_CMD_KEY_LIGHT, KeyboardPeer::Answer::Silent, 1);
  kb.SetKeyLight(kkScreen3, {0xFFFF, 0xFFFF}, false);
  peer.SendRecord(VEK_CMD_ACK, 0, Hex2(VEK_CMD_SECTION));
  pump.Run(60);
  EXPECT_EQ(kb.QueueCount(), 1);
  EXPECT_EQ(peer.Received().size(), 1);
  ASSERT_TRUE(Drain());
  EXPECT_EQ(peer.Received().size(), 2);
}

TEST_F(KeyboardLink, RepeatedTimeOutsAreLoggedOnceWithACount) {
  Handshake();
  peer.SetAnswerFor(VEK_CMD_KEY_LIGHT, KeyboardPeer::Answer::Silent, 4);
  kb.SetKeyLight(kkScreen4, {0, 0xAAAA}, false);
  peer.SendRaw("junk%1");
  ASSERT_TRUE(Drain());
  EXPECT_EQ(peer.Count(Rec(VEK_CMD_KEY_LIGHT, kkScreen4, "0000AAAA")), 5);
  const QString log = LogText();
  EXPECT_EQ(Occurrences(log, "[!TIMEOUT!][Cmd : 3b / @ : 18 / Data : 0000AAAA]"), 1);
  EXPECT_EQ(Occurrences(log, "[!TIMEOUT!][Cmd : 3b / @ : 18 / Data : 0000AAAA / Count : 4]"), 1);
  // The keyboard's text is shown as it came, placeholders and all.
  EXPECT_EQ(Occurrences(log, "[!TIMEOUT!][Discarded data [\"junk%1\", (length = 6)]]"), 1);
  EXPECT_EQ(Occurrences(log, "!TIMEOUT!"), 3);
}

TEST_F(KeyboardLink, RecordsFromTheKeyboardRaiseEvents) {
  Connect();
  peer.SendKey(kkPresetMemory1, ksPressedShort);
  peer.SendCoder(2, -2);
  peer.SendAxis(jaY, 140);
  peer.SendButton(jbsPressed);
  peer.SendTBar(0, 1024);
  pump.RunUntil([this] { return seen.size() >= 5; }, 200);
  EXPECT_EQ(seen, (Events{{evKey, 6, ksPressedShort},
                          {evCoder, 2, -2},
                          {evJoystickPos, 0, 5, jaY},
                          {evJoystickBtn, 0, jbsPressed},
                          {evTBar, 0, 1024}}));
  seen.clear();
  pump.Run(1030);
  EXPECT_EQ(seen, (Events{{evKey, 6, ksPressedLong}}));
  EXPECT_EQ(kb.GetKeyState(kkPresetMemory1), ksPressedLong);
}

// ---- Reception, fed to the port's receive handler in chunks

TEST_F(KeyboardLink, KeyAndCoderSamplesDecodeToTheirEvents) {
  kb.OnReceive(":0100062901CF\r\n");
  kb.OnReceive(":0200022EFFFED1\r");
  EXPECT_EQ(seen, (Events{{evKey, 6, ksPressedShort}, {evCoder, 2, -2}}));
  EXPECT_EQ(kb.ReceivedDataSize(), 0);
}

TEST_F(KeyboardLink, TBarRecordsOfOneChunkGiveOneEventWithTheLastPosition) {
  kb.OnReceive(Rec(VEK_CMD_EVENT_TBAR, 0, "0010") + Rec(VEK_CMD_EVENT_TBAR, 0, "0020") +
               Rec(VEK_CMD_EVENT_TBAR, 0, "0030"));
  EXPECT_EQ(seen, (Events{{evTBar, 0, 0x30}}));
  kb.OnReceive(Rec(VEK_CMD_EVENT_TBAR, 0, "0040"));
  kb.OnReceive(Rec(VEK_CMD_EVENT_TBAR, 0, "0050"));
  EXPECT_EQ(seen, (Events{{evTBar, 0, 0x30}, {evTBar, 0, 0x40}, {evTBar, 0, 0x50}}));
  // Two identical records in a row: one line and a repeat count.
  const QString log = LogText();
  EXPECT_EQ(Occurrences(log, "[ProcessReceivedData][Crunch TBar Event]"), 1);
  EXPECT_TRUE(log.contains("[Iterations][1]"));
}

TEST_F(KeyboardLink, CoderRecordsOfOneChunkAreSummedPerCoder) {
  kb.OnReceive(Rec(VEK_CMD_EVENT_CODER, 1, "0003") + Rec(VEK_CMD_EVENT_CODER, 2, "FFFF") +
               Rec(VEK_CMD_EVENT_CODER_START, 3, "0001") + Rec(VEK_CMD_EVENT_CODER, 1, "0002") +
               Rec(VEK_CMD_EVENT_CODER_START, 3, "0001"));
  EXPECT_EQ(seen, (Events{{evCoder, 2, -1}, {evCoder, 3, 1}, {evCoder, 1, 5}, {evCoder, 3, 1}}));
  EXPECT_EQ(Occurrences(LogText(), "[ProcessReceivedData][Crunch Coder Event]"), 1);
}

TEST_F(KeyboardLink, CoderSumSaturates) {
  QByteArray chunk;
  const QByteArray step = Rec(VEK_CMD_EVENT_CODER, 0, "7FFF");
  for (int i = 0; i < 70000; ++i)
    chunk += step;
  kb.OnReceive(chunk);
  EXPECT_EQ(seen, (Events{{evCoder, 0, std::numeric_limits<int32_t>::max()}}));
}

TEST_F(KeyboardLink, DamagedShortAndOutOfRangeRecordsChangeNothing) {
  const QByteArray rows[] = {
      ":0100062901CE\r\n",                       // bad checksum
      ":00000629D1\r\n",                         // key record without its state
      ":0100062901AACF\r\n",                     // longer than LL says
      Rec(VEK_CMD_EVENT_KB, 6, "03"),            // no such key state
      Rec(VEK_CMD_EVENT_KB, 77, "01"),           // no such key
      Rec(VEK_CMD_EVENT_JOYSTICK_BUTTON, 0, "02"), // no such button state
      Rec(VEK_CMD_EVENT_JOYSTICK_AXIS, 3, "FF"), // no such axis
      Rec(VEK_CMD_EVENT_CODER, 5, "0001"),       // no such coder
      Rec(VEK_CMD_EVENT_CODER, 0, "01"),         // half a delta
      Rec(VEK_CMD_EVENT_TBAR, 1, "0100"),        // no such T-bar
      Rec(VEK_CMD_EVENT_TBAR, 0, "01"),          // half a position
      Rec(VEK_CMD_GET_DEV, 0, "01"),
      Rec(VEK_CMD_GET_ERROR, 0xFFFF, ""),
  };
  for (const QByteArray &r : rows) {
    kb.OnReceive(r);
    EXPECT_TRUE(seen.empty()) << r.toStdString();
    EXPECT_EQ(kb.ReceivedDataSize(), 0) << r.toStdString();
  }
  EXPECT_EQ(kb.GetKeyState(6), ksReleased);
  EXPECT_EQ(kb.GetTBarPosition(0), 0);
  EXPECT_EQ(kb.Dev(), 0);
  EXPECT_FALSE(kb.Error());
}

TEST_F(KeyboardLink, JoystickRecordsNeedAJoystick) {
  kb.SetJoystickCount(0);
  kb.OnReceive(Rec(VEK_CMD_EVENT_JOYSTICK_AXIS, 0, "FF") + Rec(VEK_CMD_EVENT_JOYSTICK_BUTTON, 0, "01"));
  EXPECT_TRUE(seen.empty());
}

TEST_F(KeyboardLink, IdentityAnswersKeepTheirDataSizes) {
  kb.OnReceive(Rec(VEK_CMD_CHECKSUM, 0, "0a0b0c") + Rec(VEK_CMD_VERSION, 0, "02") +
               Rec(VEK_CMD_GET_ID, 0, "FFEEDDCCBBAA9988") + Rec(VEK_CMD_GET_DEV, 0, "1234") +
               Rec(VEK_CMD_GET_UPDATE_VERSION, 0, "020A") + Rec(VEK_CMD_GET_OPTIONS_VERSION, 0, "00FF") +
               Rec(VEK_CMD_GET_ERROR, 0, "01"));
  EXPECT_EQ(kb.Checksum(), "0A0B0C");
  EXPECT_EQ(kb.Version(), "02");
  EXPECT_EQ(kb.ID(), "FFEEDDCCBBAA9988");
  EXPECT_EQ(kb.Dev(), 0x1234);
  EXPECT_EQ(kb.UpdateVersion(), "2.10");
  EXPECT_EQ(kb.Options(), 0xFF);
  EXPECT_FALSE(kb.Error()); // only the address FFFF reports errors
  kb.OnReceive(Rec(VEK_CMD_GET_ERROR, 0xFFFF, "01"));
  EXPECT_TRUE(kb.Error());
  kb.OnReceive(Rec(VEK_CMD_GET_ERROR, 0xFFFF, "00"));
  EXPECT_FALSE(kb.Error());
}

TEST_F(KeyboardLink, FlushDropsEventsUntilTheNextTickButNotAcknowledgements) {
  kb.SendCommand(VEK_CMD_INIT, 0, QByteArray()); // the port is closed: the head counts as sent
  kb.SetFlushEventRequest(true);
  kb.OnReceive(Rec(VEK_CMD_ACK, 0, "28") + Rec(VEK_CMD_EVENT_KB, 6, "01"));
  EXPECT_TRUE(kb.PingAcknowledged());
  EXPECT_EQ(kb.QueueCount(), 0);
  EXPECT_TRUE(seen.empty());
  kb.OnTimerUpdate();
  EXPECT_FALSE(kb.flushEventRequest());
  kb.OnReceive(Rec(VEK_CMD_EVENT_KB, 6, "01"));
  EXPECT_EQ(seen, (Events{{evKey, 6, ksPressedShort}}));
}

TEST_F(KeyboardLink, KeyFlushUsesTheLowSevenBitsOfTheKey) {
  kb.SetKeyFlushNextEvent(128 + kkPresetMemory1);
  kb.SetKeyFlushNextEvent(127); // no such key: ignored
  kb.OnReceive(Rec(VEK_CMD_EVENT_KB, 6, "01") + Rec(VEK_CMD_EVENT_KB, 6, "00"));
  EXPECT_EQ(seen, (Events{{evKey, 6, ksReleased}}));
  EXPECT_EQ(kb.GetKeyState(200), ksReleased);
}

TEST_F(KeyboardLink, ReceptionBufferKeepsOnlyWhatCanStillBecomeARecord) {
  kb.OnReceive("noise:0100");
  EXPECT_EQ(kb.ReceivedDataSize(), 5);
  kb.OnReceive("062901CF\r\n");
  EXPECT_EQ(seen, (Events{{evKey, 6, ksPressedShort}}));
  EXPECT_EQ(kb.ReceivedDataSize(), 0);
  kb.OnReceive(":" + QByteArray(600, 'A'));
  EXPECT_EQ(kb.ReceivedDataSize(), 0); // longer than any record

  // While a command waits, the text stays for the time-out's report, up to a cap.
  kb.SendCommand(VEK_CMD_INIT, 0, QByteArray());
  kb.OnReceive("junk");
  EXPECT_EQ(kb.ReceivedDataSize(), 4);
  for (int i = 0; i < 100; ++i)
    kb.OnReceive(QByteArray(100, 'x'));
  EXPECT_LE(kb.ReceivedDataSize(), 1024);
  kb.OnReceive("xx:0100");
  EXPECT_LE(kb.ReceivedDataSize(), 1024);
  kb.OnReceive("062901CF\r");
  EXPECT_EQ(seen.size(), 2u);
}
