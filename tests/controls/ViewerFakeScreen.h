// What the viewer tests share: a screen of real presets, elements, sources and layout behind the
// viewers' interface, with the switchers' answers and the screen's checks as plain settable fields;
// text measures that remember what they measured; pixel counts.
#pragma once
#include <algorithm>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QStringList>

#include "controls/ViewerInfo.h"
#include "controls/ViewerScreen.h"
#include "controls/widgets/Graphics.h"
#include "tests/controls/ControlsTestSupport.h"
#include "model/Element.h"
#include "model/Layout.h"
#include "model/Preset.h"
#include "model/Source.h"
#include "model/VEKTables.h"

namespace controlstest {

class TFakeViewerScreen : public IViewerScreen {
public:
  TFakeViewerScreen() {
    current.SetPType(aptCurrent);
    next.SetPType(aptNext);
  }

  QString name = QStringLiteral("Screen 1");
  TVEKScreenMode mode = asmMixer;
  TVEKSoftedgeType softedgeType = astHorizontal;
  int32_t covering = 0;
  TVEKPresetType selectedPresetType = aptNext;
  int32_t nbDevices = 1;
  int32_t maxPIPs = 4;
  int32_t maxLiveLayers = 4;
  int32_t liveLayersUsed = 0;
  std::vector<TPoint> displaySizes{{1024, 768}, {1024, 768}};
  // (preset type, display, element type) the switchers refuse; display -1 stands for the type check.
  std::set<std::tuple<int, int, int>> refused;
  bool layoutAvailable = true;
  bool hasLayout = true;

  TobPreset current{QStringLiteral("Current")};
  TobPreset next{QStringLiteral("Next")};
  TobLayout layout;
  TobSourceList liveSources{astLive, 4};
  TobSourceList frameSources{astFrame, 4};
  TobSourceList logoSources{astLogo, 4};

  QString Name() const override { return name; }
  TVEKScreenMode ScreenMode() const override { return mode; }
  TVEKSoftedgeType SoftedgeType() const override { return softedgeType; }
  int32_t SoftedgeCovering() const override { return covering; }
  TVEKPresetType SelectedPresetType() const override { return selectedPresetType; }
  TobPreset *GetSelectedPreset() override {
    return selectedPresetType == aptCurrent ? &current : selectedPresetType == aptNext ? &next : nullptr;
  }
  TobPreset *GetCurrentPreset() override { return &current; }
  TobPreset *GetNextPreset() override { return &next; }
  int32_t GetNbDevices() override { return nbDevices; }
  int32_t GetMaxPIPs(TVEKScreenMode) override { return maxPIPs; }
  int32_t GetMaxLayers(TVEKScreenMode, TVEKSourceType Type) override { return Type == astLive ? maxLiveLayers : 0; }
  TPoint GetDisplaySize(int Index) override {
    return Index >= 0 && Index < VEKScreenModeDisplayCount(mode) && Index < int(displaySizes.size())
               ? displaySizes[size_t(Index)]
               : TPoint(0, 0);
  }
  // Backgrounds cover their display; an edge border widens a window by its size on every side.
  TPoint GetElementPosition(const TobElement *E, bool WithBorder) override {
    if (Background(E))
      return TPoint(0, 0);
    return WithBorder && E->border.bType == aebtEdge ? E->position - E->border.size : E->position;
  }
  TPoint GetElementSize(const TobElement *E, bool WithBorder) override {
    if (Background(E))
      return GetDisplaySize(E->screenDisplayIndex);
    return WithBorder && E->border.bType == aebtEdge ? E->size + 2 * E->border.size : E->size;
  }
  TobSource *GetElementSource(const TobElement *E) override {
    const TobSourceList &list = E->eType == aetBackgroundFrame ? frameSources
                                : E->eType == aetLogo          ? logoSources
                                                               : liveSources;
    return list.GetItem(E->sourceIndex);
  }
  bool CheckPresetAddElementType(TVEKPresetType P, TVEKElementType T) override {
    return !refused.count({P, -1, T});
  }
  bool CheckPresetDisplayAddElementType(TVEKPresetType P, int Display, TVEKElementType T) override {
    return !refused.count({P, Display, T});
  }
  // As the screen answers: the preview, at most one switcher, a one-display mode.
  bool CheckPresetLayoutAvailable(TVEKPresetType P) override {
    return layoutAvailable && P == aptNext && nbDevices <= 1 && VEKScreenModeDisplayCount(mode) == 1;
  }
  int32_t CheckDevicePresetSourceTypeLayerUsed(int Device, TVEKPresetType, TVEKSourceType Type) override {
    return Device == 0 && Type == astLive ? liveLayersUsed : 0;
  }
  TobLayout *GetLayout() override { return hasLayout ? &layout : nullptr; }

private:
  static bool Background(const TobElement *E) {
    return E->eType == aetBackgroundFrame || E->eType == aetBackgroundLive;
  }
};

// The point size a viewer font was set to (sizes go in as pixels).
inline int PointsOf(const QFont &Font) {
  for (int pt = 1; pt <= 64; ++pt)
    if (PixelSizeOfPoints(pt) == Font.pixelSize())
      return pt;
  return 0;
}

// Every character as wide as the point size and a line 1.5 times as high; records what it measured.
struct TFakeMeasurer {
  std::shared_ptr<QStringList> measured = std::make_shared<QStringList>();
  QSize operator()(const QFont &Font, const QString &Text) const {
    measured->append(Text);
    const int pt = PointsOf(Font);
    return QSize(pt * int(Text.size()), pt * 3 / 2);
  }
};

// Pixels of a colour inside a rectangle of the image.
inline int CountColour(const QImage &Image, const TRect &R, const QColor &Colour) {
  int n = 0;
  for (int y = std::max(0, R.Top); y < std::min(Image.height(), R.Bottom); ++y)
    for (int x = std::max(0, R.Left); x < std::min(Image.width(), R.Right); ++x)
      n += Image.pixelColor(x, y) == Colour;
  return n;
}

// The real font's measure, remembering every text it was asked about.
struct TRecordingMeasurer {
  std::shared_ptr<QStringList> measured = std::make_shared<QStringList>();
  QSize operator()(const QFont &Font, const QString &Text) const {
    measured->append(Text);
    return DefaultTextExtent(Font, Text);
  }
};

// Colours the viewers draw with.
inline const QColor kViewerFill = ColorFromBGR(0x00404040);
inline const QColor kViewerNormal = ColorFromBGR(0x00FF7F7F);
inline const QColor kViewerSilver = ColorFromBGR(0x00C0C0C0);

// A viewer in the window over the fake screen, its texts measured by the real font and remembered.
template <class TViewer> class TViewerTest : public ::testing::Test {
protected:
  explicit TViewerTest(const QRect &Geometry) : viewer(new TViewer(host.Window())) {
    viewer->setGeometry(Geometry);
    viewer->CurrentScreen = [this]() -> IViewerScreen * { return withScreen ? &screen : nullptr; };
    viewer->SetTextMeasurer(measure);
    viewer->show();
  }

  // Draws anew; what was measured before is forgotten.
  const QImage &Draw() {
    measure.measured->clear();
    viewer->UpdateDisplay();
    return viewer->Bitmap();
  }
  bool Measured(const QString &Text) const { return measure.measured->contains(Text); }

  THost host;
  TFakeViewerScreen screen;
  bool withScreen = true;
  TRecordingMeasurer measure;
  TViewer *viewer;
};

} // namespace controlstest
