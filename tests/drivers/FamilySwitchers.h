// Switchers of one screen of a family on the common core, on 127.0.0.1: a simulated switcher per model
// code, the screen's device file pointing at them, and the family's multi-driver that loads it. A test
// brings the switchers it needs to ready (or only through their full query) on the manual clock, and reads what each one received.
#pragma once
#include "drivers/common/CommonMultiDriver.h"
#include "drivers/common/CommonVariableTable.h"
#include "links/IntegerList.h"
#include "links/LogCommander.h"
#include "model/VEKTypes.h"
#include "tests/drivers/DriverTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

class FamilySwitchers : public ::testing::Test {
public:
  using TMake = std::function<std::unique_ptr<TCommonMultiDriver>(const QString &ScreenName, TLogCommander *Log)>;
  using TPrepare = std::function<void(int Index, peers::CommonSwitcherPeer &Peer)>;

protected:

  // The screen of Make with one switcher per code, Prepare setting what each one will report; none is
  // connected yet. A screen built before is dropped.
  void Build(const TMake &Make, const std::vector<uint8_t> &Codes, const TPrepare &Prepare = {}) {
    Drop();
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
    m = Make(QStringLiteral("Screen1"), &log);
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
  void Drop() {
    m.reset();
    for (int i = 0; i < 3; ++i)
      QCoreApplication::processEvents();
    peers.clear();
  }
  void TearDown() override { Drop(); }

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

  // One question: the answer with the switcher not connected, and once it is ready.
  struct TAnswer {
    const char *what;
    std::function<int64_t(TCommonMultiDriver &)> ask;
    int64_t none, ready;
  };
  // The screen of Make with one switcher of Code, asked each row before and after it is ready.
  void ExpectAnswers(const TMake &Make, uint8_t Code, const std::vector<TAnswer> &Rows, const TPrepare &Prepare = {}) {
    Build(Make, {Code}, Prepare);
    std::vector<int64_t> none;
    for (const TAnswer &r : Rows)
      none.push_back(r.ask(*m));
    Ready(0);
    for (size_t k = 0; k < Rows.size(); ++k) {
      EXPECT_EQ(none[k], Rows[k].none) << char(Code) << ": " << Rows[k].what;
      EXPECT_EQ(Rows[k].ask(*m), Rows[k].ready) << char(Code) << ": " << Rows[k].what;
    }
  }

  // The show layers the elements (ids 10, 11, ...; display and tag each) take once assigned to the next
  // preset of device Index; -1 for none.
  std::vector<int32_t> Assign(int Index, int32_t ScreenMode, int32_t Type,
                              const std::vector<std::pair<int, QString>> &Elements) {
    TIntegerList displays(true, true), ids(true, true), sources(true, true), inputs(true, true), dual(true, true);
    QStringList tags;
    for (size_t i = 0; i < Elements.size(); ++i) {
      displays.Add(Elements[i].first);
      ids.Add(10 + int32_t(i));
      tags << Elements[i].second;
    }
    m->SetDeviceAssignPresetElementsToLayers(Index, ScreenMode, aptNext, Type, displays, ids, tags, sources, inputs, dual);
    std::vector<int32_t> layers;
    for (size_t i = 0; i < Elements.size(); ++i)
      layers.push_back(m->GetDevicePresetElementLayer(Index, aptNext, Type, 10 + int32_t(i)));
    return layers;
  }

  // One assignment: the elements given to device's next preset, its table reset first, and the show
  // layers they take.
  struct TAssignment {
    const char *name;
    int device;
    int32_t mode, type;
    std::vector<std::pair<int, QString>> elements;
    std::vector<int32_t> layers;
  };
  void ExpectAssignments(const std::vector<TAssignment> &Cases) {
    for (const TAssignment &c : Cases) {
      m->GetItem(c.device)->Reset();
      EXPECT_EQ(Assign(c.device, c.mode, c.type, c.elements), c.layers) << c.name;
    }
  }

  QTemporaryDir dir;
  TLogCommander log{true, dir.path() + "/", int64_t(1) << 30, 1 << 20, 3600000};
  platform::ManualClock clock;
  std::vector<std::unique_ptr<peers::CommonSwitcherPeer>> peers;
  std::unique_ptr<TCommonMultiDriver> m;

private:
  int fSentinel = 0;
};

// The maker of a family's multi-driver, with the screen's log unit.
template <class TDriver> FamilySwitchers::TMake MakeFamily() {
  return [](const QString &Name, TLogCommander *Log) -> std::unique_ptr<TCommonMultiDriver> {
    return std::make_unique<TDriver>(Name, Log);
  };
}
