// A simulated switcher of a family on the common core: given the family's variable table and its model
// code, it answers the probe "?" with the model, the full query "1#" with every answered cell between
// "#1" and "#0", echoes every write, and reports what a real switcher reports after a mode switch, a take
// and a preset copy, and later the end of a layer copy. Knobs: another model, no echo, a pause in the full
// query, a dropped socket, the delays of the take's and the layer copy's reports.
#pragma once
#include "tests/peers/SwitcherPeer.h"

#include <memory>

class QTimer;

namespace peers {

class CommonSwitcherPeer : public SwitcherPeer {
public:
  CommonSwitcherPeer(const TDeviceVariableDescriptor *Table, int Count, uint8_t ModelCode);
  ~CommonSwitcherPeer() override;

  uint8_t Model() const { return fModel; }
  void SetModel(uint8_t Code);
  // Off: writes are stored but neither echoed nor followed by reports.
  void SetEcho(bool On) { fEcho = On; }
  // The full query stops after Lines cell lines until ResumeDump(); -1: no pause.
  void SetDumpPause(int Lines) { fDumpPause = Lines; }
  bool DumpPaused() const { return !fDumpRest.isEmpty(); }
  void ResumeDump();
  // The take's end report "TK0" follows the echo of a take after Ms real milliseconds; negative: it waits
  // for ReleaseTake().
  void SetTakeDelay(int Ms) { fTakeDelay = Ms; }
  bool TakePending() const { return fTakePending; }
  void ReleaseTake();
  // A written COPY_LAYER_CTRL 2 (a layer copy, where the table has one) is reported done ("LC0") after
  // Ms real milliseconds behind its echo; negative: it waits for ReleaseLayerCopy().
  void SetLayerCopyDelay(int Ms) { fLayerCopyDelay = Ms; }
  bool LayerCopyPending() const { return fLayerCopyPending; }
  void ReleaseLayerCopy();
  // Closes the console's connection; the peer keeps listening.
  void DropSocket() { CloseClients(); }

  // What the full query reports: "#1", one line per answered cell in table order (neither the marker
  // nor the variables the switcher never answers), "#0".
  QByteArray DumpReply() const;
  // Cell lines of DumpReply(), without the two markers.
  int DumpLineCount() const;
  // The variable of that name in the table; -1 for none.
  int Number(const char *Name) const { return fNumbers.value(QByteArray(Name), -1); }

private:
  std::optional<QByteArray> OnConsoleFrame(const SwitcherFrame &Frame);

  QHash<QByteArray, int> fNumbers;
  QList<QByteArray> fAnswers;
  uint8_t fModel;
  bool fEcho = true;
  int fDumpPause = -1;
  QByteArray fDumpRest;
  int fTakeDelay = 0;
  bool fTakePending = false;
  std::unique_ptr<QTimer> fTakeTimer;
  int fLayerCopyDelay = 0;
  bool fLayerCopyPending = false;
  std::unique_ptr<QTimer> fLayerCopyTimer;
  int fDEV, fDIESE, fSWITCHER_MODE, fCOPKIND, fTAKE, fCOPY_CTRL, fCOPY_LAYER_CTRL;
};

} // namespace peers
