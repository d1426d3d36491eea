// The command texts of the router makes: keep-alive strings, route commands and initial sequences, as
// bytes for the wire. Input and output numbers are the router's own, counted from 1.
#pragma once
#include <QByteArray>
#include <QList>

#include <cstdint>

namespace MatrixCommands {

// Outside makers that take one route text per request.
QByteArray PurelinkKeepAlive(int32_t Id);
QByteArray PurelinkRoute(int32_t Id, int32_t Input, int32_t Output);
QByteArray Purelink2KeepAlive(int32_t Id);
QByteArray Purelink2Route(int32_t Id, int32_t Input, int32_t Output);
QByteArray Purelink3KeepAlive(int32_t Id);
QByteArray Purelink3Route(int32_t Id, int32_t Input, int32_t Output);
QByteArray AMXKeepAlive();
QByteArray AMXRoute(int32_t Input, int32_t Output);
QByteArray ExtronKeepAlive();
QByteArray ExtronRoute(int32_t Input, int32_t Output);
QByteArray FSRKeepAlive();
QByteArray FSRRoute(int32_t Input, int32_t Output);
QByteArray GefenKeepAlive();
QByteArray GefenRoute(int32_t Input, int32_t Output);
QByteArray IsisKeepAlive();
QByteArray IsisRoute(int32_t Input, int32_t Output);
// Sent as hexadecimal text, not as the bytes the digits stand for.
QByteArray KramerKeepAlive();
QByteArray KramerRoute(int32_t Input, int32_t Output);
QByteArray LightwareKeepAlive();
QByteArray LightwareRoute(int32_t Input, int32_t Output);
QByteArray OpticisKeepAlive(int32_t Id);
QByteArray OpticisRoute(int32_t Id, int32_t Input, int32_t Output);
QByteArray SierraKeepAlive();
QByteArray SierraRoute(int32_t Input, int32_t Output);
QByteArray VLCKeepAlive();
// The player has one output; the output number plays no part.
QByteArray VLCRoute(int32_t Input);

// Makes whose commands are paced through a send queue.
QByteArray AltinexKeepAlive();
QByteArray AltinexRoute(int32_t Input, int32_t Output);
QList<QByteArray> AltinexInitialSequence();
QByteArray BlackMagicKeepAlive();
// The protocol counts outputs and inputs from 0. Lines end in LF, blocks (routes, "PING:") in an empty line.
QByteArray BlackMagicRoute(int32_t Input, int32_t Output);
// Byte messages of big-endian 32-bit words, zero bytes included.
QByteArray NVisionKeepAlive();
QByteArray NVisionRoute(int32_t Input, int32_t Output);

// The maker's two series, in the form of its device variable protocol. The first-series and second-series
// sequences pause after their third and second text respectively.
QList<QByteArray> RynInitialSequenceBeforePause();
QList<QByteArray> RynInitialSequenceAfterPause();
// Empty for an output other than 1 and 2.
QByteArray RynRoute(int32_t Input, int32_t Output);
QList<QByteArray> Ryn2InitialSequenceBeforePause();
QList<QByteArray> Ryn2InitialSequenceAfterPause();
QByteArray Ryn2Route(int32_t Input, int32_t Output);
constexpr int RynInitialPauseMs = 100;

} // namespace MatrixCommands
