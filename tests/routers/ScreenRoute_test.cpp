// A screen's next source routed through a router of the show on loopback: the show's routers answer the
// screen's host, and the router peer receives the make's route bytes.
#include "tests/routers/RouterTestSupport.h"

#include "model/Screen.h"
#include "routers/ShowMatrices.h"

using namespace routertest;

namespace {

// The core's host as far as routing goes: the open show's routers answer through ShowMatrices.
struct RoutingHost : IShowHost {
  explicit RoutingHost(TMatrixMultiDriver &Matrices) : matrices(Matrices) { SetShowHost(this); }
  ~RoutingHost() override { SetShowHost(nullptr); }
  bool HasCurrentShow() const override { return true; }
  bool GetMatrixInfo(int32_t Id, TShowMatrixInfo &Info) const override {
    return GetShowMatrixInfo(&matrices, Id, Info);
  }
  void SetMatrixInputToOutput(int32_t Id, int32_t Input, int32_t Output) override {
    SetShowMatrixInputToOutput(&matrices, Id, Input, Output);
  }
  TMatrixMultiDriver &matrices;
};

} // namespace

TEST(ScreenRoute, AMovedSourceReachesTheRouterWithTheMakesBytes) {
  struct Case {
    const char *Label;
    TMatrixSupported Model;
    QByteArray UpToReady;
    int32_t RouterOutput;
    QByteArray Route;
    uint32_t Settle;
  };
  const Case cases[] = {
      {"Ryn2", Zerand_Ryn2, "?0NT0yA0YA1YT3CM", 2, "1,3,0oT1,3,3IN", 2000},
      {"Extron", Extron_Matrix_Switcher_1616, "S\n", 5, "3*5!\n", 500},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Label);
    RouterRig rig;
    RoutingHost host(rig.multi);
    TMatrixDevice *router = rig.Add(c.Model, 4);
    ASSERT_TRUE(rig.OpenAndReady(router));
    ASSERT_TRUE(rig.WaitBytes(c.UpToReady.size()));

    TobScreen screen;
    TobSource &source = *screen.liveSources()->GetItem(0);
    source.SetMatrixId(4);
    source.SetValue(3);
    TobInput &input = *screen.Inputs()->GetItem(6);
    input.SetMatrixId(4);
    input.SetMatrixOutput(c.RouterOutput);
    input.sourceIndex[aptNext] = 0;
    screen.Inputs()->GetItem(1)->sourceIndex[aptCurrent] = 0;

    EXPECT_EQ(screen.SetNextSource(0), c.Settle);
    ASSERT_TRUE(rig.WaitBytes(c.UpToReady.size() + c.Route.size()));
    EXPECT_EQ(rig.peer.Received(), c.UpToReady + c.Route);
  }
}

TEST(ScreenRoute, TheShowsRoutersAsTheScreenSeesThem) {
  TMatrixMultiDriver multi(QString(), nullptr);
  multi.AddMatrix("Hall", Kramer_VS_66_HDCP, 3, ctTCP, "127.0.0.1", 1, 0);
  TShowMatrixInfo info;
  EXPECT_FALSE(GetShowMatrixInfo(nullptr, 3, info));
  EXPECT_FALSE(GetShowMatrixInfo(&multi, 2, info));
  ASSERT_TRUE(GetShowMatrixInfo(&multi, 3, info));
  EXPECT_EQ(info.name, "Hall");
  EXPECT_EQ(info.maxInputs, 6);
  EXPECT_EQ(info.maxOutputs, 6);
  EXPECT_EQ(info.tempoSwitch, 500);
  SetShowMatrixInputToOutput(nullptr, 3, 1, 1); // nothing to route on
  SetShowMatrixInputToOutput(&multi, 9, 1, 1);
}
