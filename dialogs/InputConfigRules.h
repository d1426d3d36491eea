// What the input configuration frame offers for one input of the current screen: the rows of its lists
// by family, input, plug and EDID format, which page buttons are enabled and pressed, which editors the
// page shows, and the rows of the router outputs that may feed the input.
#pragma once
#include <array>
#include <functional>
#include <vector>

#include "model/VEKTypes.h"

enum TInputConfigMode { icmNone, icmType, icmEDID, icmAudio, icmMatrix };

// The frame's controls that the rules decide on.
enum TInputControl {
  icBtnType, icBtnEDID, icBtnAudio, icBtnMatrix,
  icPlug, icSignalType, icSignalStandard, icSyncGroup, icHSyncLoad, icDetectHDCP,
  icEDIDFormat, icEDIDRate, icAudioValue, icMatrixSelect, icMatrixOutput,
};
inline constexpr int InputControlCount = icMatrixOutput + 1;

// The lists whose rows and selection the rules settle.
enum TInputList { ilPlug, ilSignalType, ilSyncGroup, ilEDIDFormat, ilEDIDRate, ilAudioValue };
inline constexpr int InputListCount = ilAudioValue + 1;

struct TInputConfigState {
  TVEKScreenType Family = astRyn2;
  int Input = 0; // from 0
  TInputConfigMode Page = icmType;
  // What the model holds, not what the lists show.
  TVEKInputPlug Plug = aipAnalog;
  TVEKInputSignalType SignalType = aistComputer_HV;
  TVEKEDIDFormat EDIDFormat = aefCustom;
  // The switchers' words: an EDID on the input, the audio option, and audio input n (from 0) usable.
  bool EDIDEnabled = false;
  bool AudioOption = false;
  std::function<bool(int AudioInput)> AudioInputValid;
  // The lists' selections before the rules settle them, by TInputList.
  std::array<int, InputListCount> Rows{};
};

struct TInputConfigPlan {
  TInputConfigMode Page = icmType;
  std::array<std::vector<bool>, InputListCount> Offered;
  // Settled selections: a hidden one moves to the first offered row, -1 when none is offered; the audio
  // list falls back on "None".
  std::array<int, InputListCount> Rows{};
  std::array<bool, InputControlCount> Enabled{};
  std::array<bool, InputControlCount> Visible{};
  // The page buttons, icBtnType .. icBtnMatrix.
  std::array<bool, 4> Pressed{};
};

// The router outputs offered to an input: row 0 "none", row k output k.
struct TMatrixOutputRows {
  std::vector<bool> Offered;
  int Row = 0;
};

class TInputConfigRules {
public:
  static TInputConfigPlan Plan(const TInputConfigState &State);
  // Outputs 1 to Count of a router; an output another input uses is hidden unless it is the input's own.
  static TMatrixOutputRows MatrixOutputRows(int Count, int Output, const std::function<bool(int Output)> &Used);
  // On a change of router the input keeps its output only when that router has it free; else none (-1).
  static int OutputOnNewRouter(int Output, int Count, bool UsedThere);
};
