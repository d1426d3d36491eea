// Holbrant switchers of one screen on 127.0.0.1: a simulated switcher per model code, the screen's
// device file pointing at them, and the multi-driver that loads it. A test brings the switchers it needs
// to ready (or only through their full query) on the manual clock, and reads what each one received.
#pragma once
#include "drivers/common/CommonVariableTable.h"
#include "drivers/holbrant/HolbrantMultiDriver.h"
#include "links/LogCommander.h"
#include "tests/drivers/DriverTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class HolbrantSwitchers : public ::testing::Test {
protected:
  using TPrepare = std::function<void(int Index, peers::CommonSwitcherPeer &Peer)>;

  // One switcher per code, Prepare setting what each one will report; none is connected yet.
  void Build(const std::vector<uint8_t> &Codes, const TPrepare &Prepare = {}) {
    std::vector<uint16_t> ports;
    for (size_t i = 0; i < Codes.size(); ++i) {
      peers.push_back(std::make_unique<peers::CommonSwitcherPeer>(CommonVariableTable, CommonVariableCount, Codes[i]));
      if (Prepare)
        Prepare(int(i), *peers.back());
      ports.push_back(peers.back()->TcpPort());
    }
    const QByteArray xml = drivertest::LoopbackDeviceFile(ports);
    const QString path = dir.filePath("Devices.xml");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(xml) == xml.size());
    f.close();
    m = std::make_unique<THolbrantMultiDriver>(QStringLiteral("Screen1"), &log);
    ASSERT_TRUE(m->LoadFromFile(path));
    for (int i = 0; i < m->Count(); ++i)
      Driver(i).Timer().SetInterval(INT_MAX);
  }
  // Switcher i from closed to ready, its writes let through.
  void Ready(int i) {
    drivertest::ReachReady(Driver(i), Peer(i), clock);
    Driver(i).setFilterSend(false);
    Peer(i).ClearFrames();
  }
  // Switcher i through its whole full query, one tick short of ready.
  void QueriedNotReady(int i) {
    ASSERT_TRUE(drivertest::OpenAndAcknowledge(Driver(i), Peer(i), clock));
    ASSERT_TRUE(peers::ProcessEventsUntil([&] { return Driver(i).GetVar(cv::DIESE, {}) == 0; }));
    ASSERT_EQ(Driver(i).ConnectionInfo(), ciInitializing);
  }
  void TearDown() override {
    m.reset();
    for (int i = 0; i < 3; ++i)
      QCoreApplication::processEvents();
  }

  TCommonDriver &Driver(int i) { return *m->GetItem(i)->Driver(); }
  peers::CommonSwitcherPeer &Peer(int i) { return *peers[size_t(i)]; }

  // What each switcher received up to now: a fresh capture time is written after it, and every frame
  // before that one is the answer; the echoes are in when this returns.
  std::vector<QList<QByteArray>> Received() {
    ++fSentinel;
    m->SetDevicesCaptureTime(false, fSentinel);
    const QByteArray sentinel = QByteArray::number(fSentinel) + "Pt";
    std::vector<QList<QByteArray>> frames;
    for (int i = 0; i < m->Count(); ++i) {
      EXPECT_TRUE(peers::ProcessEventsUntil([&] { return Peer(i).FrameTexts().contains(sentinel); })) << i;
      frames.push_back(Peer(i).FrameTexts());
      frames.back().removeAll(sentinel);
      Peer(i).ClearFrames();
    }
    for (int i = 0; i < m->Count(); ++i)
      EXPECT_TRUE(peers::ProcessEventsUntil([&] { return !Driver(i).CheckCommandHistory(); })) << i;
    return frames;
  }

  QTemporaryDir dir;
  TLogCommander log{true, dir.path() + "/", int64_t(1) << 30, 1 << 20, 3600000};
  platform::ManualClock clock;
  std::vector<std::unique_ptr<peers::CommonSwitcherPeer>> peers;
  std::unique_ptr<THolbrantMultiDriver> m;

private:
  int fSentinel = 0;
};
