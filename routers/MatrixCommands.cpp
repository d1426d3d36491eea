#include "routers/MatrixCommands.h"

#include <QString>

namespace MatrixCommands {

namespace {

// printf formatting keeps the padding rules of the templates (%2.2d pads, wider values keep every digit).
template <typename... Args> QByteArray Format(const char *Template, Args... Values) {
  return QString::asprintf(Template, Values...).toLatin1();
}

QByteArray BigEndianWords(std::initializer_list<uint32_t> Words) {
  QByteArray bytes;
  bytes.reserve(qsizetype(Words.size() * 4));
  for (uint32_t word : Words) {
    bytes.append(char((word >> 24) & 0xFF));
    bytes.append(char((word >> 16) & 0xFF));
    bytes.append(char((word >> 8) & 0xFF));
    bytes.append(char(word & 0xFF));
  }
  return bytes;
}

QByteArray HexByte(int32_t Value) { return QString::asprintf("%02X", unsigned(Value)).toLatin1(); }

} // namespace

QByteArray PurelinkKeepAlive(int32_t Id) { return Format("!01%2.2d30*", Id); }
QByteArray PurelinkRoute(int32_t Id, int32_t Input, int32_t Output) {
  return Format("!01%2.2d0101%2.2d%2.2d*", Id, Input, Output);
}
QByteArray Purelink2KeepAlive(int32_t Id) { return Format("*%3.3d7000!", Id); }
QByteArray Purelink2Route(int32_t Id, int32_t Input, int32_t Output) {
  return Format("*%3.3d0004%2.2d%2.2d!", Id, Output, Input);
}
QByteArray Purelink3KeepAlive(int32_t Id) { return Format("*%3.3dH000!\r\n", Id); }
QByteArray Purelink3Route(int32_t Id, int32_t Input, int32_t Output) {
  return Format("*%3.3dCI%2.2dO%2.2d!\r\n", Id, Input, Output);
}
QByteArray AMXKeepAlive() { return "T"; }
QByteArray AMXRoute(int32_t Input, int32_t Output) { return Format("ci%do%dt", Input, Output); }
QByteArray ExtronKeepAlive() { return "S\n"; }
QByteArray ExtronRoute(int32_t Input, int32_t Output) { return Format("%d*%d!\n", Input, Output); }
QByteArray FSRKeepAlive() { return "CFG\r"; }
QByteArray FSRRoute(int32_t Input, int32_t Output) { return Format("CON %d (%d)\r", Input, Output); }
QByteArray GefenKeepAlive() { return "#PRWEBADD\r\n"; }
QByteArray GefenRoute(int32_t Input, int32_t Output) { return Format("R %d %d\r\n", Output, Input); }
QByteArray IsisKeepAlive() { return "C\r"; }
QByteArray IsisRoute(int32_t Input, int32_t Output) { return Format("X%d,%d\r", Output, Input); }
QByteArray KramerKeepAlive() { return "3D8180FF"; }
QByteArray KramerRoute(int32_t Input, int32_t Output) {
  return "01" + HexByte(Input + 128) + HexByte(Output + 128) + "FF";
}
QByteArray LightwareKeepAlive() { return "{I}"; }
QByteArray LightwareRoute(int32_t Input, int32_t Output) { return Format("{%2.2d@%2.2d}", Input, Output); }
QByteArray OpticisKeepAlive(int32_t Id) { return Purelink2KeepAlive(Id); }
QByteArray OpticisRoute(int32_t Id, int32_t Input, int32_t Output) { return Purelink2Route(Id, Input, Output); }
QByteArray SierraKeepAlive() { return "**!!"; }
QByteArray SierraRoute(int32_t Input, int32_t Output) { return Format("**Y%d,%d!!\n", Output, Input); }
QByteArray VLCKeepAlive() { return "playlist\r\n"; }
QByteArray VLCRoute(int32_t Input) { return Format("goto %d%s", Input, "\r\n"); }

QByteArray AltinexKeepAlive() { return "[VERN]"; }
QByteArray AltinexRoute(int32_t Input, int32_t Output) { return Format("[I%2.2dO%2.2d]", Input, Output); }
QList<QByteArray> AltinexInitialSequence() { return {"[UID1]", "[SEL0]"}; }
// Its routers end a line at LF and a block at an empty line: a CR LF block never ends for them.
QByteArray BlackMagicKeepAlive() { return "PING:\n\n"; }
QByteArray BlackMagicRoute(int32_t Input, int32_t Output) {
  return Format("%s%s%d %d%s%s", "VIDEO OUTPUT ROUTING:", "\n", Output - 1, Input - 1, "\n", "\n");
}
QByteArray NVisionKeepAlive() { return BigEndianWords({0x0C, 0x01, 0x14, 0x5000, 0x02}); }
QByteArray NVisionRoute(int32_t Input, int32_t Output) {
  return BigEndianWords(
      {0x0C, 0x01, 0x24, 0x50, 0x01, 0x01, 0xF000, uint32_t(Input) & 0xFF, uint32_t(Output) & 0xFF});
}

QList<QByteArray> RynInitialSequenceBeforePause() { return {"0et", "0N", "0G"}; }
QList<QByteArray> RynInitialSequenceAfterPause() {
  return {"0yA", "1MM", "1yQ", "1yG", "0yd", "0Z", "0z", "0eV", "0PC", "0eC"};
}
QByteArray RynRoute(int32_t Input, int32_t Output) {
  if (Output == 1)
    return Format("%dCN", Input);
  if (Output == 2)
    return Format("%dcn", Input);
  return {};
}
QList<QByteArray> Ryn2InitialSequenceBeforePause() { return {"0NT", "0yA"}; }
QList<QByteArray> Ryn2InitialSequenceAfterPause() { return {"0YA", "1YT", "3CM"}; }
QByteArray Ryn2Route(int32_t Input, int32_t Output) {
  if (Output == 1)
    return Format("1,1,0oT1,1,%dIN", Input);
  if (Output == 2)
    return Format("1,3,0oT1,3,%dIN", Input);
  return {};
}

} // namespace MatrixCommands
