// The records of the console keyboard link: Intel-HEX lines ":LLAAAATT<data>CC", encoded and decoded.
#pragma once
#include <array>
#include <cstdint>

#include <QByteArray>

// Command codes of the keyboard link.
enum TKeyboardCommand : uint8_t {
  VEK_CMD_INIT = 40,
  VEK_CMD_EVENT_KB = 41,
  VEK_CMD_EVENT_TBAR = 42,
  VEK_CMD_EVENT_JOYSTICK_AXIS = 43,
  VEK_CMD_EVENT_JOYSTICK_BUTTON = 44,
  VEK_CMD_EVENT_CODER_START = 45,
  VEK_CMD_EVENT_CODER = 46,
  VEK_CMD_LED_RYTHM = 47,
  VEK_CMD_LED_LEVEL = 48,
  VEK_CMD_COLOR_INTENSITY = 49,
  VEK_CMD_SEND_LCD = 50,
  VEK_CMD_CHECKSUM = 51,
  VEK_CMD_VERSION = 52,
  VEK_CMD_NOT_READY = 53,
  VEK_CMD_NACK = 54,
  VEK_CMD_ACK = 55,
  VEK_CMD_CHENILLARD = 56,
  VEK_CMD_GET_ID = 57,
  VEK_CMD_GET_ERROR = 58,
  VEK_CMD_KEY_LIGHT = 59,
  VEK_CMD_SECTION = 60,
  VEK_CMD_GET_DEV = 61,
  VEK_CMD_GET_UPDATE_VERSION = 62,
  VEK_CMD_GET_OPTIONS_VERSION = 63,
  VEK_CMD_BARGRAPH_TYPE = 64,
  VEK_CMD_BARGRAPH_VALUE = 65,
  VEK_CMD_BITMAP_LOAD = 66,
  VEK_CMD_BITMAP_LOAD_SIZE = 67,
  VEK_CMD_BITMAP_DISPLAY = 68,
  VEK_CMD_STRING_DISPLAY = 69,
  VEK_CMD_STRING_CURSOR = 70,
  VEK_CMD_SCREEN_CLEAR = 71,
  VEK_CMD_SCREEN_BACKLIGHT = 72,
};

// A decoded record.
struct TIntelHexCommand {
  uint16_t Address = 0;
  std::array<uint8_t, 255> Data{};
  uint8_t DataSize = 0;
  uint8_t CommandType = 0;
};

// The longest record the decoder accepts, ":" and CR included.
constexpr int IntelHexMaxRecordLength = 2 * 257;

// Two's complement of the low byte of the sum of the pairs after ":" from LL up to LL + 4 pairs or the
// end of the text; 0 for a text of 2 characters or fewer.
uint8_t IntelHexCmdChecksum(const QByteArray &Record);
// Record is the matched text with its final CR: even length, 2 to 257 pairs' worth, hex pairs only, and
// the last pair before the CR is the checksum.
bool IntelHexCmdChecksumValid(const QByteArray &Record);
// Data[Index] x 256 + Data[Index + 1]; 0 when Index is out of range.
uint16_t IntelHexExtractWord(const std::array<uint8_t, 255> &Data, int Index);
// Decodes a matched record (with its final CR); false for a bad checksum, a short text, or a length
// that does not match LL.
bool IntelHexCmdDecode(const QByteArray &Record, TIntelHexCommand &Command);
// ":" LL AAAA TT Data CC in upper-case hex, without the line end. Data is hex text, two digits a byte.
QByteArray IntelHexCmdEncode(uint8_t Command, uint16_t Address, const QByteArray &Data);

// The first record in Text at or after From: a ":", one or more hex pairs and a CR. Start is the ":",
// End is one past the CR.
bool IntelHexFindRecord(const QByteArray &Text, qsizetype From, qsizetype &Start, qsizetype &End);

// The number of data bytes a received record of this command needs before it can be acted on.
int KeyboardRecordDataNeeded(uint8_t Command);

// Upper-case hex of a byte, of a word, and of the first Count bytes of Data without separators.
QByteArray Hex2(uint8_t Value);
QByteArray Hex4(uint16_t Value);
QByteArray HexBytes(const std::array<uint8_t, 255> &Data, int Count);
