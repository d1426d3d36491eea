// Helpers of the family driver tests: a driver linked to a simulated switcher on 127.0.0.1, its
// connection machine run on a manual clock by firing its timer.
#pragma once
#include "drivers/common/CommonDriver.h"
#include "platform/Clock.h"
#include "tests/peers/CommonSwitcherPeer.h"
#include "tests/peers/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <climits>

namespace drivertest {

using peers::ProcessEventsUntil;

// Points the driver's link at the peer's TCP port on loopback; the test fires the timer itself.
inline void Attach(TCommonDriver &Driver, peers::CommonSwitcherPeer &Peer) {
  Driver.Timer().SetInterval(INT_MAX);
  TDeviceComDriver *link = Driver.ComDriver();
  link->SetIPRemoteAddress(QStringLiteral("127.0.0.1"));
  link->SetIPRemotePort(Peer.TcpPort());
  link->SetConType(ctTCP);
}

// One run of the connection timer, Ms after the last.
inline void Tick(TCommonDriver &Driver, platform::ManualClock &Clock, uint64_t Ms = 1000) {
  Clock.Advance(Ms);
  if (Driver.Timer().Enabled())
    Driver.Timer().Fire();
}

inline QByteArray LastFrame(const peers::SwitcherPeer &Peer) {
  return Peer.Frames().isEmpty() ? QByteArray() : Peer.Frames().back().Text;
}

// Runs the machine of a link being opened through the probe and its acknowledgement; the full query
// is under way when this returns true. DIESE reads 1 locally until the peer's "#0" arrives.
inline bool AcknowledgeOpening(TCommonDriver &Driver, peers::CommonSwitcherPeer &Peer, platform::ManualClock &Clock) {
  if (!ProcessEventsUntil([&] { return Driver.ComDriver()->Opened(); }))
    return false;
  Tick(Driver, Clock);
  if (!ProcessEventsUntil([&] { return LastFrame(Peer) == "?" && Driver.GetVar(Driver.Spec().VarDEV, {}) != 0; }))
    return false;
  Tick(Driver, Clock);
  return Driver.ConnectionInfo() == ciInitializing && ProcessEventsUntil([&] { return LastFrame(Peer) == "1#"; });
}

// Opens the link, then as AcknowledgeOpening.
inline bool OpenAndAcknowledge(TCommonDriver &Driver, peers::CommonSwitcherPeer &Peer, platform::ManualClock &Clock) {
  Driver.OpenConnection();
  return AcknowledgeOpening(Driver, Peer, Clock);
}

// From the full query under way to ciReady.
inline void FinishFullQuery(TCommonDriver &Driver, platform::ManualClock &Clock) {
  ASSERT_TRUE(ProcessEventsUntil([&] { return Driver.GetVar(Driver.Spec().VarDIESE, {}) == 0; }));
  Tick(Driver, Clock);
  ASSERT_EQ(Driver.ConnectionInfo(), ciReady);
}

// From closed to ciReady with the whole full query received.
inline void ReachReady(TCommonDriver &Driver, peers::CommonSwitcherPeer &Peer, platform::ManualClock &Clock) {
  ASSERT_TRUE(OpenAndAcknowledge(Driver, Peer, Clock));
  FinishFullQuery(Driver, Clock);
}

// A device file of one TCP device per port on 127.0.0.1, named S0, S1, ..., with no placement.
inline QByteArray LoopbackDeviceFile(const std::vector<uint16_t> &Ports) {
  QByteArray xml = "<?xml version=\"1.0\"?>\n<VEK>\n  <Devices>\n";
  for (size_t i = 0; i < Ports.size(); ++i)
    xml += QStringLiteral("    <Item%1><Name>S%1</Name><ConnectionType>ctTCP</ConnectionType>"
                          "<RemoteAddress>127.0.0.1</RemoteAddress><RemotePort>%2</RemotePort></Item%1>\n")
               .arg(i)
               .arg(Ports[i])
               .toLatin1();
  return xml + "  </Devices>\n</VEK>\n";
}

// Every cell of a variable, row-major.
inline std::vector<TIndexList> Cells(const TDeviceVariable &V) {
  std::vector<TIndexList> cells;
  const std::vector<int32_t> &dims = V.ArrayDimensionSize();
  for (int32_t c = 0; c < V.CellCount(); ++c) {
    TIndexList cell(dims.size(), 0);
    int32_t rest = c;
    for (size_t d = dims.size(); d-- > 0;) {
      cell[d] = rest % dims[d];
      rest /= dims[d];
    }
    cells.push_back(cell);
  }
  return cells;
}

} // namespace drivertest
