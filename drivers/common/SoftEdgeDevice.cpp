#include "drivers/common/SoftEdgeDevice.h"

#include "model/List.h"

using platform::XmlNode;

namespace {
const char *const kSideNames[TSoftEdgeDevice::SideCount] = {"LT", "RB"};

QByteArray BlackKey(const char *What, int Output, int Side) {
  return QStringLiteral("%1_O%2_%3").arg(QLatin1String(What)).arg(Output).arg(QLatin1String(kSideNames[Side])).toLatin1();
}
} // namespace

TSoftEdgeDevice::TSoftEdgeDevice(const TFamilySpec &Spec, const TSEBCurve &DefaultCurve, const QString &Name,
                                 TLogCommander *LogCommander, std::unique_ptr<TCommonDriver> Driver)
    : TCommonDevice(Spec, Name, LogCommander, std::move(Driver)), fDefaultCurve(DefaultCurve) {
  SEBCurves.fill(DefaultCurve);
}

QByteArray TSoftEdgeDevice::CurveKey(int Curve, int Cv, char Axis) const {
  return QStringLiteral("%1%2_CV%3_%4")
      .arg(QLatin1String(Spec().CurveKeyPrefix))
      .arg(Curve)
      .arg(Cv)
      .arg(QLatin1Char(Axis))
      .toLatin1();
}

void TSoftEdgeDevice::WriteObject(const QString &NodeName, XmlNode Parent) const {
  using listfile::IntText;
  XmlNode node = ItemNode(NodeName, Parent);
  WriteCommonKeys(node);
  node.SetChildText("Placement", IntText(fPlacement));
  for (int o = 0; o < OutputCount; ++o)
    for (int s = 0; s < SideCount; ++s) {
      node.SetChildText(BlackKey("BlackSize", o, s).constData(), IntText(GetBlackSize(o, s)));
      node.SetChildText(BlackKey("BlackRLevel", o, s).constData(), IntText(GetBlackRLevel(o, s)));
      node.SetChildText(BlackKey("BlackGLevel", o, s).constData(), IntText(GetBlackGLevel(o, s)));
      node.SetChildText(BlackKey("BlackBLevel", o, s).constData(), IntText(GetBlackBLevel(o, s)));
    }
  for (int c = 0; c < CurveCount; ++c)
    for (int v = 0; v < 2; ++v) {
      node.SetChildText(CurveKey(c, v, 'X').constData(), IntText(SEBCurves[size_t(c)][size_t(v)].x()));
      node.SetChildText(CurveKey(c, v, 'Y').constData(), IntText(SEBCurves[size_t(c)][size_t(v)].y()));
    }
}

void TSoftEdgeDevice::ReadObject(const XmlNode &Node) {
  using listfile::ReadInt;
  ReadCommonKeys(Node);
  fPlacement = ReadInt(Node, "Placement", -1);
  for (int o = 0; o < OutputCount; ++o)
    for (int s = 0; s < SideCount; ++s) {
      SetBlackSize(o, s, ReadInt(Node, BlackKey("BlackSize", o, s).constData(), 0));
      SetBlackRLevel(o, s, ReadInt(Node, BlackKey("BlackRLevel", o, s).constData(), 0));
      SetBlackGLevel(o, s, ReadInt(Node, BlackKey("BlackGLevel", o, s).constData(), 0));
      SetBlackBLevel(o, s, ReadInt(Node, BlackKey("BlackBLevel", o, s).constData(), 0));
    }
  for (int c = 0; c < CurveCount; ++c)
    for (int v = 0; v < 2; ++v) {
      const TPoint &d = fDefaultCurve[size_t(v)];
      TPoint &p = SEBCurves[size_t(c)][size_t(v)];
      p.setX(ReadInt(Node, CurveKey(c, v, 'X').constData(), d.x()));
      p.setY(ReadInt(Node, CurveKey(c, v, 'Y').constData(), d.y()));
    }
}
