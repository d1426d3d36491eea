// What a Tavrin screen answers against a switcher on 127.0.0.1, with the switcher not connected and once
// it is ready, for each model; what its preview mosaic and on-screen display send; and which layer each
// element of a preset takes.
#include "tests/drivers/FamilySwitchers.h"

#include "drivers/tavrin/TavrinMultiDriver.h"

namespace {

// The maker shared by the tests below: Build and ExpectAnswers both take it to create the driver
// under test, while the model code passed next to it decides which Tavrin the switcher reports.
const FamilySwitchers::TMake kTavrin = MakeFamily<TTavrinMultiDriver>();

// Every frame and logo store valid; the preview shows the mosaic.
void Prepare(int, peers::CommonSwitcherPeer &p) {
  // The "frame 8" row of the first model's table relies on this value: it expects 0 without a
  // connection and 1 once the switcher is ready.
  p.SetValue(cv::PFRAMES_VALID, {}, 0xFF);
  // Makes the "preview mosaic" row go from 0 to 1, and gives the row with no selected switcher
  // something to ignore, so that its 0 comes from the selection alone.
  p.SetValue(cv::PREVIEWED_MOSAIC, {}, 1);
}

} // namespace

// Adds nothing to the base fixture, which supplies the driver m, the directory dir and helpers
// such as Build, Ready, Received and Assign; the class gives these tests their own suite name.
class TavrinScreen : public FamilySwitchers {};

TEST_F(TavrinScreen, AnswersOfTheFirstModel) {
  // Each row holds a label, a call on the driver, the answer expected with the switcher not
  // connected and the answer expected once it is ready. Equal numbers mean that the connection
  // must not change the answer; "tessarine mode supported" with 0, 1 needs a ready switcher. The
  // last row empties the selection and passes true, so it expects 0 even though Prepare turned the
  // mosaic on.
  ExpectAnswers(kTavrin, TavrinCode,
                {
                    {"live layers in asmMatrix", [](auto &m) { return m.GetMaxLayers(asmMatrix, astLive); }, 4, 4},
                    {"display 0 live layers in asmMatrix",
                     [](auto &m) { return m.GetMaxDisplayLayers(asmMatrix, 0, astLive); }, 2, 2},
                    {"display PIPs in asmMatrix", [](auto &m) { return m.GetMaxDisplayPIPs(asmMatrix, 1); }, 2, 2},
                    {"display PIPs in asmMixer", [](auto &m) { return m.GetMaxDisplayPIPs(asmMixer, 0); }, 3, 3},
                    {"scalers in asmMixer", [](auto &m) { return m.GetMaxScalers(asmMixer); }, 3, 3},
                    {"scalers in asmTessarine", [](auto &m) { return m.GetMaxScalers(asmTessarine); }, 4, 4},
                    {"PIPs in asmMixer", [](auto &m) { return m.GetMaxPIPs(asmMixer); }, 3, 3},
                    {"PIPs in asmMatrix", [](auto &m) { return m.GetMaxPIPs(asmMatrix); }, 4, 4},
                    {"frame 8", [](auto &m) { return m.GetFrameValid(8); }, 0, 1},
                    {"logo capture in asmTessarine", [](auto &m) { return m.CheckDevicesCaptureLogoValid(false, asmTessarine); }, 1, 1},
                    {"animation capture in asmMatrix", [](auto &m) { return m.CheckDevicesCaptureAnimValid(false, asmMatrix); }, 1, 1},
                    {"tessarine mode supported",
                     [](auto &m) { return m.CheckDevicesSwitcherModeSupported(false, asmTessarine); }, 0, 1},
                    {"both outputs in asmMatrix", [](auto &m) { return m.CheckDevicesRecordingModeValid(false, asmMatrix, armCurrentOutsV); }, 1, 1},
                    {"next output in asmMatrix", [](auto &m) { return m.CheckDevicesRecordingModeValid(false, asmMatrix, armNextOut1); }, 0, 0},
                    {"second output in asmMixer", [](auto &m) { return m.CheckDevicesRecordingModeValid(false, asmMixer, armCurrentOut2); }, 0, 0},
                    {"first output in asmTessarine", [](auto &m) { return m.CheckDevicesRecordingModeValid(false, asmTessarine, armCurrentOut1); }, 1, 1},
                    {"reference 38", [](auto &m) { return m.CheckDevicesReferenceValid(false, 38); }, 1, 1},
                    {"reference 1", [](auto &m) { return m.CheckDevicesReferenceValid(false, 1); }, 0, 0},
                    {"reference 2", [](auto &m) { return m.CheckDevicesReferenceValid(false, 2); }, 0, 0},
                    {"live circle", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, aeteCircle); }, 1, 1},
                    {"frame clean cut", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astFrame, aeteCleanCut); }, 0, 0},
                    {"logo wipe", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLogo, aeteWipe); }, 1, 1},
                    {"shadow border", [](auto &m) { return m.CheckDevicesBorderValid(false, aebtShadow); }, 1, 1},
                    {"smooth border", [](auto &m) { return m.CheckDevicesBorderValid(false, aebtSmooth); }, 0, 0},
                    {"full mirror of a live in asmMatrix",
                     [](auto &m) { return m.CheckDevicesCloneValid(false, asmMatrix, astLive, aecmMirrorHFull); }, 1, 1},
                    {"full mirror of a frame in asmMatrix",
                     [](auto &m) { return m.CheckDevicesCloneValid(false, asmMatrix, astFrame, aecmMirrorHFull); }, 0, 0},
                    {"clone in asmTessarine",
                     [](auto &m) { return m.CheckDevicesCloneValid(false, asmTessarine, astLive, aecmCopy); }, 0, 0},
                    {"preview mosaic", [](auto &m) { return m.GetDevicesPreviewMosaic(false); }, 0, 1},
                    {"preview mosaic of no selected switcher",
                     [](auto &m) { m.FilterDeviceAll(); return m.GetDevicesPreviewMosaic(true); }, 0, 0},
                },
                Prepare);
}

TEST_F(TavrinScreen, TheSecondModelNarrows) {
  // Until the switcher is ready its model does not count, so the first number is the wider answer,
  // as for "live circle" with 1, 0. Rows such as "live wipe" with 1, 1 mark what this model keeps,
  // so that narrowing too much fails as well.
  ExpectAnswers(kTavrin, TavrinLeCode,
                {
                    {"tessarine mode supported",
                     [](auto &m) { return m.CheckDevicesSwitcherModeSupported(false, asmTessarine); }, 0, 0},
                    {"scalers in asmTessarine", [](auto &m) { return m.GetMaxScalers(asmTessarine); }, 4, 4},
                    {"both outputs in asmMatrix", [](auto &m) { return m.CheckDevicesRecordingModeValid(false, asmMatrix, armCurrentOutsV); }, 1, 0},
                    {"side by side in asmMatrix", [](auto &m) { return m.CheckDevicesRecordingModeValid(false, asmMatrix, armCurrentOutsH); }, 1, 0},
                    {"second output in asmMatrix", [](auto &m) { return m.CheckDevicesRecordingModeValid(false, asmMatrix, armCurrentOut2); }, 1, 1},
                    {"reference 38", [](auto &m) { return m.CheckDevicesReferenceValid(false, 38); }, 1, 1},
                    {"live circle", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, aeteCircle); }, 1, 0},
                    {"live stretch", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, aeteStretch); }, 1, 0},
                    {"live wipe", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astLive, aeteWipe); }, 1, 1},
                    {"frame slide", [](auto &m) { return m.CheckDevicesTransitionEffectValid(false, astFrame, aeteSlide); }, 1, 1},
                    {"shadow border", [](auto &m) { return m.CheckDevicesBorderValid(false, aebtShadow); }, 1, 0},
                    {"edge border", [](auto &m) { return m.CheckDevicesBorderValid(false, aebtEdge); }, 1, 1},
                    {"OSD in asmMixer", [](auto &m) { return m.CheckDevicesPreviewOSDValid(false, asmMixer); }, 1, 0},
                    {"OSD in asmTessarine", [](auto &m) { return m.CheckDevicesPreviewOSDValid(false, asmTessarine); }, 1, 0},
                },
                Prepare);
}

// Only a selected "Tavrin Le" narrows.
TEST_F(TavrinScreen, AnUnselectedSecondModelDoesNotCount) {
  Build(kTavrin, {TavrinLeCode});
  // The narrowing shows only on a ready switcher: the table above expects 1 for both of these
  // questions before that, so without this call the last two checks would not turn false.
  Ready(0);
  m->FilterDeviceAll(); // none selected
  // Passing true limits the question to selected switchers. With none selected, the answer is the
  // wide one, although the connected switcher is the narrower model.
  EXPECT_TRUE(m->CheckDevicesRecordingModeValid(true, asmMatrix, armCurrentOutsV));
  EXPECT_TRUE(m->CheckDevicesPreviewOSDValid(true, asmMixer));
  // Selecting the same switcher is the only change between the two pairs of checks, so the
  // selection alone must turn both answers.
  m->FilterDeviceByIndex(0);
  EXPECT_FALSE(m->CheckDevicesRecordingModeValid(true, asmMatrix, armCurrentOutsV));
  EXPECT_FALSE(m->CheckDevicesPreviewOSDValid(true, asmMixer));
}

TEST_F(TavrinScreen, PreviewFeaturesByScreenMode) {
  // The first model is needed here: a ready "Tavrin Le" refuses the OSD in asmMixer and
  // asmTessarine, which would contradict the osd column.
  Build(kTavrin, {TavrinCode});
  Ready(0);
  struct Case {
    int32_t mode;
    bool mosaic, osd, id;
  };
  // Mosaic and identification go together, in asmMixer and asmSEB; the OSD is also valid in
  // asmTessarine, and asmMatrix has none of the three.
  for (const Case &c : {Case{asmMatrix, false, false, false}, Case{asmMixer, true, true, true},
                        Case{asmTessarine, false, true, false}, Case{asmSEB, true, true, true}}) {
    EXPECT_EQ(m->CheckDevicesPreviewMosaicValid(false, c.mode), c.mosaic) << c.mode;
    EXPECT_EQ(m->CheckDevicesPreviewOSDValid(false, c.mode), c.osd) << c.mode;
    EXPECT_EQ(m->CheckDevicesPreviewIdValid(false, c.mode), c.id) << c.mode;
  }
}

// The mosaic's frames, and the layer focus that leaves a switcher showing it alone.
TEST_F(TavrinScreen, MosaicOSDAndFocus) {
  // Starts with the mosaic not shown, unlike Prepare, so that the first step is what turns it on.
  Build(kTavrin, {TavrinCode}, [](int, peers::CommonSwitcherPeer &p) { p.SetValue(cv::PREVIEWED_MOSAIC, {}, 0); });
  Ready(0);
  // A live element on the next preset's first live entry.
  TCommonDevice &d = *m->GetItem(0);
  // Element 33 sits on live entry 0. Live entries start at show layer 2, so a focus on it is
  // expected as "2NC".
  d.SetLayerElementInfo(1, astLive, TElementInfo{33, "t", 1, 1}, 0);
  struct Step {
    const char *what;
    std::function<void(TCommonMultiDriver &)> act;
    QList<QByteArray> frames;
  };
  // The steps share one driver and depend on their order: the same focus on 33 sends nothing after
  // "mosaic on" and "2NC" after "mosaic off". An empty list means that the step must send no
  // frame.
  const std::vector<Step> steps = {
      {"mosaic on", [](auto &m) { m.SetDevicesPreviewMosaic(false, true); }, {"1NM", "0NC"}},
      {"a focus while it is on", [](auto &m) { m.SetDevicesElementLayerFocus(false, 33); }, {}},
      {"mosaic off", [](auto &m) { m.SetDevicesPreviewMosaic(false, false); }, {"0NM"}},
      {"a focus after", [](auto &m) { m.SetDevicesElementLayerFocus(false, 33); }, {"2NC"}},
      {"an element on no layer", [](auto &m) { m.SetDevicesElementLayerFocus(false, 34); }, {}},
      {"OSD on", [](auto &m) { m.SetDevicesPreviewOSD(false, true); }, {"1OE", "127OK"}},
      {"OSD off", [](auto &m) { m.SetDevicesPreviewOSD(false, false); }, {"0OE"}},
      {"identification off", [](auto &m) { m.SetDevicesPreviewId(false, false); }, {"1bI"}},
  };
  for (const Step &s : steps) {
    s.act(*m);
    // Each step lists only its own frames, so this relies on Received handing over just what came
    // since the previous call.
    EXPECT_EQ(Received()[0], s.frames) << s.what;
  }
  EXPECT_FALSE(m->GetDevicesPreviewMosaic(false));

  // The device's reset and the initial state switch its memory of the mosaic off.
  for (const char *what : {"reset", "initial state"}) {
    // Turned on again in each pass; otherwise the focus below would be sent anyway and would prove
    // nothing about the reset or the initial state.
    m->SetDevicesPreviewMosaic(false, true);
    // The QByteArray makes this a comparison of text; two bare char pointers would be compared by
    // address.
    if (QByteArray(what) == "reset")
      d.Reset();
    else
      m->SetDevicesInitialState(false);
    // The element is placed after the reset or initial state, since a focus on an element without
    // a layer sends nothing. It goes on live entry 1 this time, hence show layer 1 + 2 = 3 and
    // "3NC" below.
    d.SetLayerElementInfo(1, astLive, TElementInfo{33, "t", 1, 1}, 1);
    // Drops the frames sent so far in this pass, so that the next check sees the focus alone.
    Received();
    m->SetDevicesElementLayerFocus(false, 33);
    EXPECT_EQ(Received()[0], QList<QByteArray>{"3NC"}) << what;
  }

  // The device file does not keep it.
  m->SetDevicesPreviewMosaic(false, true);
  const QString path = dir.filePath("Saved.xml");
  // ASSERT ends the test here on failure, as there would be no file to read below.
  ASSERT_TRUE(m->SaveToFile(path));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray saved = file.readAll();
  // Shows that the device really was written, so that the missing word in the next check cannot
  // come from an empty file.
  EXPECT_TRUE(saved.contains("<Item0>"));
  EXPECT_FALSE(saved.contains("Mosaic"));
}

// Live entries: show layers 2 to 5.
TEST_F(TavrinScreen, LayersByScreenMode) {
  Build(kTavrin, {TavrinCode});
  Ready(0);
  // Each element is a display number and a string; layers holds the expected show layer for each
  // element in the same order, with -1 for one that gets no layer.
  struct Case {
    const char *name;
    int32_t mode, type;
    std::vector<std::pair<int, QString>> elements;
    std::vector<int32_t> layers;
  };
  // In the first case, entries 1 and 3 give layers 1 + 2 = 3 and 3 + 2 = 5, and the third element
  // finds no entry left on its display, so it expects -1. In asmTessarine the four elements fill
  // layers 2 to 5 in turn.
  const std::vector<Case> cases = {
      {"display 1 of asmMatrix takes entries 1 and 3", asmMatrix, astLive, {{1, "a"}, {1, "b"}, {1, "c"}}, {3, 5, -1}},
      {"display 0 of asmMatrix its frame entry", asmMatrix, astFrame, {{0, "f"}}, {0}},
      {"no third display", asmMatrix, astLive, {{2, "a"}}, {-1}},
      {"asmTessarine in order", asmTessarine, astLive, {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}}, {2, 3, 4, 5}},
      {"no entry waits for the tag 1", asmMixer, astLive, {{0, "A"}}, {2}},
  };
  for (const Case &c : cases) {
    // Starts each case from a reset device, so that layers taken in one case cannot affect the
    // next; the asmTessarine case needs all four live entries free.
    m->GetItem(0)->Reset();
    EXPECT_EQ(Assign(0, c.mode, c.type, c.elements), c.layers) << c.name;
  }
}
