/*
 * Turns keyboard records between raw text and decoded fields. On the receiving side, the finder
 * marks out a complete record by its shape alone, and the decoder then checks framing, checksum
 * and announced length before it writes any field. On the sending side, the encoder builds the
 * text and appends a checksum from the same routine that the validation uses. The functions keep
 * no state between calls.
 */
#include "links/KeyboardRecord.h"

#include <algorithm>

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  return -1;
}

// The byte of the pair starting at i, or -1 when it is not two hex digits.
int PairAt(const QByteArray &Text, qsizetype i) {
  if (i < 0 || i + 1 >= Text.size())
    return -1;
  const int h = HexDigit(Text[i]), l = HexDigit(Text[i + 1]);
  return h < 0 || l < 0 ? -1 : h * 16 + l;
}

} // namespace

uint8_t IntelHexCmdChecksum(const QByteArray &Record) {
  if (Record.size() <= 2)
    return 0;
  const int LL = std::max(PairAt(Record, 1), 0);
  unsigned Sum = 0;
  // LL + 4 pairs are LL itself, two address bytes, the type and the data, so a checksum already
  // present is left out. For ":00000028" the sum is 0x28 and the result 0xD8.
  for (int Pair = 0; Pair < LL + 4; ++Pair) {
    const qsizetype i = 1 + 2 * qsizetype(Pair);
    if (i + 1 >= Record.size())
      break;
    Sum += unsigned(std::max(PairAt(Record, i), 0));
  }
  // A sum whose low byte is 0 gives 0x100, which the cast turns into 0.
  return uint8_t(0x100 - (Sum & 0xFF));
}

bool IntelHexCmdChecksumValid(const QByteArray &Record) {
  const qsizetype n = Record.size();
  // The colon and the CR together make up one pair's worth, so an intact record has even length.
  if (n % 2 != 0 || n / 2 < 2 || n / 2 > 257)
    return false;
  if (Record[0] != ':' || Record[n - 1] != '\r')
    return false;
  for (qsizetype i = 1; i + 1 < n; i += 2)
    if (PairAt(Record, i) < 0)
      return false;
  return PairAt(Record, n - 3) == IntelHexCmdChecksum(Record);
}

uint16_t IntelHexExtractWord(const std::array<uint8_t, 255> &Data, int Index) {
  if (Index < 0 || size_t(Index) + 1 >= Data.size())
    return 0;
  return uint16_t(Data[size_t(Index)] * 256 + Data[size_t(Index) + 1]);
}

bool IntelHexCmdDecode(const QByteArray &Record, TIntelHexCommand &Command) {
  // Validation guarantees that each pair is hex, so the PairAt calls below cannot return -1.
  if (Record.size() <= 10 || !IntelHexCmdChecksumValid(Record))
    return false;
  const int LL = PairAt(Record, 1);
  // ":" + LL, AAAA, TT, data, CC + CR: a record with more or fewer pairs than LL announces is damaged.
  if (Record.size() != 2 * qsizetype(LL + 5) + 2)
    return false;
  Command.DataSize = uint8_t(LL);
  Command.Address = uint16_t(PairAt(Record, 3) * 256 + PairAt(Record, 5));
  Command.CommandType = uint8_t(PairAt(Record, 7));
  Command.Data.fill(0);
  // The 257-pair limit and the length check hold LL to at most 251, so the index stays inside
  // Data.
  for (int k = 0; k < LL; ++k)
    Command.Data[size_t(k)] = uint8_t(PairAt(Record, 9 + 2 * k));
  return true;
}

QByteArray IntelHexCmdEncode(uint8_t Command, uint16_t Address, const QByteArray &Data) {
  const int LL = int(Data.size() / 2);
  QByteArray Out = ":" + Hex2(uint8_t(LL)) + Hex4(Address) + Hex2(Command) + Data.toUpper();
  Out += Hex2(IntelHexCmdChecksum(Out));
  return Out;
}

bool IntelHexFindRecord(const QByteArray &Text, qsizetype From, qsizetype &Start, qsizetype &End) {
  const qsizetype n = Text.size();
  qsizetype i = std::max<qsizetype>(From, 0);
  while (i < n) {
    i = Text.indexOf(':', i);
    if (i < 0)
      return false;
    qsizetype j = i + 1;
    while (j < n && HexDigit(Text[j]) >= 0)
      ++j;
    const qsizetype Digits = j - i - 1;
    // A hex run that reaches the end of the text without a CR is not reported, and Start and End
    // stay unchanged.
    if (j < n && Text[j] == '\r' && Digits >= 2 && Digits % 2 == 0) {
      Start = i;
      End = j + 1;
      return true;
    }
    // No record can start inside the hex run, so the search goes on after it.
    i = j;
  }
  return false;
}

int KeyboardRecordDataNeeded(uint8_t Command) {
  switch (Command) {
  case VEK_CMD_EVENT_KB:
  case VEK_CMD_EVENT_JOYSTICK_AXIS:
  case VEK_CMD_EVENT_JOYSTICK_BUTTON:
  case VEK_CMD_ACK:
  case VEK_CMD_GET_ERROR:
    return 1;
  case VEK_CMD_EVENT_TBAR:
  case VEK_CMD_EVENT_CODER_START:
  case VEK_CMD_EVENT_CODER:
  case VEK_CMD_GET_DEV:
  case VEK_CMD_GET_UPDATE_VERSION:
  case VEK_CMD_GET_OPTIONS_VERSION:
    return 2;
  default:
    return 0;
  }
}

// The padding keeps two digits per byte: 10 becomes "0A", not "A", which would shift every later
// pair.
QByteArray Hex2(uint8_t Value) { return QByteArray::number(Value, 16).toUpper().rightJustified(2, '0'); }

QByteArray Hex4(uint16_t Value) { return QByteArray::number(Value, 16).toUpper().rightJustified(4, '0'); }

QByteArray HexBytes(const std::array<uint8_t, 255> &Data, int Count) {
  // A negative Count yields an empty text, and one above 255 stops at the array's end.
  Count = std::clamp(Count, 0, int(Data.size()));
  return QByteArray(reinterpret_cast<const char *>(Data.data()), Count).toHex().toUpper();
}
