// For every make: the bytes a router peer on loopback receives from a router with identifier 1 that comes
// up (keep-alive, initial sequence) and is asked to route input 3 to output 5.
#include "tests/routers/RouterTestSupport.h"

using namespace routertest;

namespace {

struct WireCase {
  const char *Label;
  TMatrixSupported Model;
  QByteArray KeepAlive;
  QByteArray Initial;
  QByteArray Route;
  // Sent after the route, so that a route that sends nothing is seen as such.
  TMatrixLink Marker = {};
  QByteArray MarkerBytes = {};
  // The route waits for the make's interval after the initial sequence.
  bool HeldBack = false;
};

QByteArray Words(std::initializer_list<uint32_t> Values) {
  QByteArray b;
  for (uint32_t v : Values)
    for (int shift : {24, 16, 8, 0})
      b.append(char((v >> shift) & 0xFF));
  return b;
}

const QByteArray kRynInitial = "0et0N0G0yA1MM1yQ1yG0yd0Z0z0eV0PC0eC";
const QByteArray kRyn2Initial = "0NT0yA0YA1YT3CM";

std::vector<WireCase> Cases() {
  return {
      {"Ryn", Zerand_Ryn, "?", kRynInitial, "", {3, 1}, "3CN"},
      {"Ryn2", Zerand_Ryn2, "?", kRyn2Initial, "", {3, 2}, "1,3,0oT1,3,3IN"},
      {"Altinex", Altinex_Max_84, "[VERN]", "[UID1][SEL0]", "[I03O05]", {}, {}, true},
      {"AMX", AMX_AutoPatch_Octaire_3232, "T", "", "ci3o5t"},
      {"BlackMagic", BlackMagic_VideoHUB_1616, "PING:\n\n", "", "VIDEO OUTPUT ROUTING:\n4 2\n\n"},
      {"Extron", Extron_Matrix_Switcher_1616, "S\n", "", "3*5!\n"},
      {"FSR", FSR_PFD_88, "CFG\r", "", "CON 3 (5)\r"},
      {"Gefen", Gefen_DVI_16416, "#PRWEBADD\r\n", "", "R 5 3\r\n"},
      {"Isis", Isis_XL_858V, "C\r", "", "X5,3\r"},
      {"Kramer", Kramer_VP_88_ETH, "3D8180FF", "", "018385FF"},
      {"Lightware", Ligthware_MX_DVI_88, "{I}", "", "{03@05}"},
      {"NVision", NVision_CR3232_SD, Words({12, 1, 20, 0x5000, 2}), "",
       Words({12, 1, 36, 0x50, 1, 1, 0xF000, 3, 5})},
      {"Opticis", Opticis_ODM_88, "*0017000!", "", "*00100040503!"},
      {"PureLink", PureLink_DS_99M, "!010130*", "", "!010101010305*"},
      {"PureLink2", PureLink_DX_8800_Pro, "*0017000!", "", "*00100040503!"},
      {"PureLink3", PureLink_MX800, "*001H000!\r\n", "", "*001CI03O05!\r\n"},
      {"Sierra", Sierra_Lassen_HDSDI_88, "**!!", "", "**Y5,3!!\n"},
      {"VLC", VideoLAN, "playlist\r\n", "", "goto 3\r\n"},
  };
}

} // namespace

TEST(MatrixWire, EveryMakeRoutesInputThreeToOutputFive) {
  const std::vector<WireCase> cases = Cases();
  ASSERT_EQ(cases.size(), size_t(mtVLC + 1));
  bool makes[mtVLC + 1] = {};
  for (const WireCase &c : cases) {
    SCOPED_TRACE(c.Label);
    makes[MatrixTypes[c.Model]] = true;
    RouterRig rig;
    TMatrixDevice *router = rig.Add(c.Model);
    ASSERT_TRUE(rig.OpenAndReady(router));
    const QByteArray upToReady = c.KeepAlive + c.Initial;
    ASSERT_TRUE(rig.WaitBytes(upToReady.size()));

    router->SetInputToOutput({3, 5});
    auto *paced = dynamic_cast<TPacedMatrix *>(router);
    EXPECT_EQ(paced && !paced->CommandSendBuffer().empty(), c.HeldBack);
    if (c.HeldBack && paced) {
      // Held back by the interval, then released by the one-shot timer alone (the router stays silent).
      EXPECT_TRUE(paced->ReleaseTimer().Enabled());
      rig.clock.Advance(paced->IntervalMs() + 1);
      paced->ReleaseTimer().Fire();
      EXPECT_TRUE(paced->CommandSendBuffer().empty());
    }
    if (!c.MarkerBytes.isEmpty())
      router->SetInputToOutput(c.Marker);
    const QByteArray expected = upToReady + c.Route + c.MarkerBytes;
    rig.WaitBytes(expected.size());
    EXPECT_EQ(rig.peer.Received(), expected);
  }
  for (int make = 0; make <= mtVLC; ++make)
    EXPECT_TRUE(makes[make]) << make;
}

TEST(MatrixWire, MakersSeriesRouteOnlyTheirTwoOutputs) {
  struct Case {
    TMatrixSupported Model;
    TMatrixLink Route;
    QByteArray Bytes;
  };
  const Case cases[] = {
      {Zerand_Ryn, {3, 1}, "3CN"},          {Zerand_Ryn, {3, 2}, "3cn"},
      {Zerand_Ryn, {8, 1}, "8CN"},          {Zerand_Ryn, {3, 0}, ""},
      {Zerand_Ryn, {3, 3}, ""},             {Zerand_Ryn2, {8, 1}, "1,1,0oT1,1,8IN"},
      {Zerand_Ryn2, {3, 2}, "1,3,0oT1,3,3IN"}, {Zerand_Ryn2, {3, 3}, ""},
      {Zerand_Ryn2, {3, 0}, ""},
  };
  RouterRig rig;
  TMatrixDevice *ryn = rig.Add(Zerand_Ryn);
  TMatrixDevice *ryn2 = rig.Add(Zerand_Ryn2, 2);
  for (TMatrixDevice *router : {ryn, ryn2}) {
    ASSERT_TRUE(rig.OpenAndReady(router));
  }
  ASSERT_TRUE(rig.WaitBytes(2 + kRynInitial.size() + kRyn2Initial.size()));
  for (const Case &c : cases) {
    rig.peer.ClearReceived();
    TMatrixDevice *router = c.Model == Zerand_Ryn ? ryn : ryn2;
    router->SetInputToOutput(c.Route);
    // A marker route behind it shows whether anything went before.
    router->SetInputToOutput({1, 1});
    const QByteArray marker = c.Model == Zerand_Ryn ? "1CN" : "1,1,0oT1,1,1IN";
    rig.WaitBytes(c.Bytes.size() + marker.size());
    EXPECT_EQ(rig.peer.Received(), c.Bytes + marker) << c.Route.input << " " << c.Route.output;
  }
}

TEST(MatrixWire, UdpRouterGetsTheSameBytes) {
  RouterRig rig;
  TMatrixDevice *router = rig.Add(Extron_Matrix_Switcher_1616, 1, ctUDP);
  ASSERT_TRUE(rig.OpenAndReady(router));
  router->SetInputToOutput({3, 5});
  ASSERT_TRUE(rig.WaitBytes(7));
  EXPECT_EQ(rig.peer.Received(), "S\n3*5!\n");
}
