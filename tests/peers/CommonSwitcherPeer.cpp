/*
 * Answers the frames of a console from the variable table and adds the reports that certain writes
 * cause. The constructor hooks OnConsoleFrame() into OnFrame, where a write yields a full dump, an
 * echo with follow-up lines or an empty reply. Takes and layer copies end later: the write sets a
 * pending flag, and a single-shot timer or a direct release call clears it, stores 0 and sends the
 * closing line.
 */
#include "tests/peers/CommonSwitcherPeer.h"

#include <QTimer>

#include <cctype>

namespace peers {

namespace {
// The answer text that marks a variable as never answered: its writes get an empty reply and its
// lines stay out of the dump.
const QByteArray kNeverAnswered = "NULL";

// The answer mnemonic of a reply line: the text before its first digit.
QByteArray LineMnemonic(const QByteArray &Line) {
  // "TK0" gives "TK"; a line without a digit is returned whole.
  qsizetype i = 0;
  while (i < Line.size() && !std::isdigit(uchar(Line[i])))
    ++i;
  return Line.left(i);
}
} // namespace

CommonSwitcherPeer::CommonSwitcherPeer(const TDeviceVariableDescriptor *Table, int Count, uint8_t ModelCode)
    : SwitcherPeer(Table, Count), fModel(ModelCode), fTakeTimer(std::make_unique<QTimer>()),
      fLayerCopyTimer(std::make_unique<QTimer>()) {
  // Fills both lookups by table position, which is also the variable number of a frame. It has to
  // run before the Number() calls below.
  for (int n = 0; n < Count; ++n) {
    fNumbers.insert(QByteArray(Table[n].Name), n);
    fAnswers << QByteArray(Table[n].Answer);
  }
  fDEV = Number("DEV");
  fDIESE = Number("DIESE");
  fSWITCHER_MODE = Number("SWITCHER_MODE");
  fCOPKIND = Number("COPKIND");
  fTAKE = Number("TAKE");
  fCOPY_CTRL = Number("COPY_CTRL");
  fCOPY_LAYER_CTRL = Number("COPY_LAYER_CTRL");
  SetModel(ModelCode);
  fTakeTimer->setSingleShot(true);
  QObject::connect(fTakeTimer.get(), &QTimer::timeout, [this] { ReleaseTake(); });
  fLayerCopyTimer->setSingleShot(true);
  QObject::connect(fLayerCopyTimer.get(), &QTimer::timeout, [this] { ReleaseLayerCopy(); });
  OnFrame = [this](const SwitcherFrame &Frame) { return OnConsoleFrame(Frame); };
}

CommonSwitcherPeer::~CommonSwitcherPeer() = default;

void CommonSwitcherPeer::SetModel(uint8_t Code) {
  fModel = Code;
  SetValue(fDEV, {}, Code);
}

QByteArray CommonSwitcherPeer::DumpReply() const {
  const QByteArray diese = fAnswers.value(fDIESE);
  // The markers are written by hand around the cells, so the marker's own line is skipped in the
  // loop.
  QByteArray dump = ReplyLine(fDIESE, {}, 1);
  for (const QByteArray &line : AllVariablesReply().split('\n')) {
    if (line.isEmpty())
      continue;
    const QByteArray mnemonic = LineMnemonic(line);
    if (mnemonic != diese && mnemonic != kNeverAnswered)
      dump += line + '\n';
  }
  return dump + ReplyLine(fDIESE, {}, 0);
}

int CommonSwitcherPeer::DumpLineCount() const { return int(DumpReply().count("\r\n")) - 2; }

void CommonSwitcherPeer::ResumeDump() {
  // Copied and cleared before sending, so DumpPaused() is already false while the rest goes out.
  const QByteArray rest = fDumpRest;
  fDumpRest.clear();
  if (!rest.isEmpty())
    SendToClient(rest);
}

void CommonSwitcherPeer::ReleaseTake() {
  // Stopping the timer and testing the flag keep an early manual release from being reported a
  // second time.
  fTakeTimer->stop();
  if (!fTakePending)
    return;
  fTakePending = false;
  SetValue(fTAKE, {}, 0);
  SendToClient(ReplyLine(fTAKE, {}, 0));
}

void CommonSwitcherPeer::ReleaseLayerCopy() {
  fLayerCopyTimer->stop();
  if (!fLayerCopyPending)
    return;
  fLayerCopyPending = false;
  SetValue(fCOPY_LAYER_CTRL, {}, 0);
  SendToClient(ReplyLine(fCOPY_LAYER_CTRL, {}, 0));
}

std::optional<QByteArray> CommonSwitcherPeer::OnConsoleFrame(const SwitcherFrame &Frame) {
  const int n = Frame.VarNumber;
  // The model never changes, whatever the console writes.
  if (n == fDEV) {
    SetValue(fDEV, {}, fModel);
    return ReplyLine(fDEV, {}, fModel);
  }
  if (n < 0 || !Frame.Write || !Frame.WellFormed)
    return std::nullopt;
  if (n == fDIESE && Frame.Value == 1) {
    SetValue(fDIESE, {}, 0);
    QByteArray dump = DumpReply();
    if (fDumpPause >= 0) {
      // "#1" and the first fDumpPause cell lines go now.
      qsizetype cut = 0;
      // Runs once more than fDumpPause because of the "#1" line: a pause of 2 sends three lines. A
      // pause beyond the end cuts nothing off, and the dump then does not count as paused.
      for (int line = 0; line <= fDumpPause && cut < dump.size(); ++line)
        cut = dump.indexOf('\n', cut) + 1;
      fDumpRest = dump.mid(cut);
      dump.truncate(cut);
    }
    return dump;
  }
  if (fAnswers.value(n) == kNeverAnswered || !fEcho)
    return QByteArray();
  QByteArray reply = ReplyLine(n, Frame.Indexes, Frame.Value);
  if (n == fSWITCHER_MODE) {
    reply += ReplyLine(fCOPKIND, {}, 1) + ReplyLine(fCOPKIND, {}, 0);
    SetValue(fCOPKIND, {}, 0);
  } else if (n == fCOPY_CTRL && Frame.Value == 1) {
    reply += ReplyLine(fCOPY_CTRL, {}, 0);
    SetValue(fCOPY_CTRL, {}, 0);
  } else if (n == fCOPY_LAYER_CTRL && Frame.Value == 2) {
    fLayerCopyPending = true;
    if (fLayerCopyDelay >= 0)
      fLayerCopyTimer->start(fLayerCopyDelay);
  } else if (n == fTAKE && Frame.Value == 1) {
    fTakePending = true;
    // Even a delay of 0 fires from the event loop, so ReleaseTake() does not run inside this call.
    if (fTakeDelay >= 0)
      fTakeTimer->start(fTakeDelay);
  }
  return reply;
}

} // namespace peers
