// Garbage from the keyboard's serial line: the record decoder and the link's reception must neither
// crash nor let their buffer grow without bound.
#include "links/KeyboardDriverHard.h"
#include "links/KeyboardRecord.h"
#include "platform/Clock.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  if (Size == 0)
    return 0;
  static platform::ManualClock Clock;
  const QByteArray Bytes(reinterpret_cast<const char *>(Data + 1), qsizetype(Size - 1));

  // The decoder on every record the scanner finds, and on the raw input.
  qsizetype Pos = 0, Start = 0, End = 0;
  while (IntelHexFindRecord(Bytes, Pos, Start, End)) {
    if (End <= Start || End <= Pos)
      __builtin_trap();
    TIntelHexCommand Command;
    if (IntelHexCmdDecode(Bytes.mid(Start, End - Start), Command) &&
        IntelHexCmdEncode(Command.CommandType, Command.Address, HexBytes(Command.Data, Command.DataSize)).size() !=
            End - Start - 1)
      __builtin_trap();
    Pos = End;
  }
  TIntelHexCommand Raw;
  IntelHexCmdDecode(Bytes, Raw);
  IntelHexCmdChecksum(Bytes);

  // The link's reception, in chunks whose size the first byte picks, with a command in flight first.
  TKeyboardDriverHard Keyboard;
  Keyboard.SetKeyCount(77);
  Keyboard.SetCoderCount(5);
  Keyboard.SetJoystickCount(1);
  Keyboard.SetTBarCount(1);
  int Events = 0;
  Keyboard.OnKeyboardEvent = [&Events](TKeyboardDriver *, const TKeyboardEvent &) { ++Events; };
  Keyboard.SendCommand(VEK_CMD_INIT, 0, QByteArray());
  const qsizetype Chunk = 1 + Data[0];
  for (qsizetype i = 0; i < Bytes.size(); i += Chunk) {
    Keyboard.OnReceive(Bytes.mid(i, Chunk));
    if (Keyboard.ReceivedDataSize() > 1024)
      __builtin_trap();
    if (Data[0] & 1) {
      Clock.Advance(40);
      Keyboard.OnTimerUpdate();
    }
  }
  return 0;
}
