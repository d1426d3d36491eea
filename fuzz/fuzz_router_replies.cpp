// Router replies meet garbage: the router link cuts CR LF lines out of any chunking, keeps at most the last
// ten characters of text without a line end, and matches a line to the first variable whose answer it
// starts with, followed by nothing but decimal digits; in raw mode every chunk is handed over once.
#include "links/ComDriver.h"

#include <QCoreApplication>

#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Answer {
  const char *Text;
  uint16_t Min, Max;
};

// A prefix of another answer, an answer that is a digit, one that never matches.
const Answer kAnswers[] = {{"V", 0, 100},  {"Vx", 0, 1000}, {"P", 0, 65535},
                           {"", 0, 65535}, {"7", 0, 65535}, {"DEV", 0, 72}};

struct Match {
  std::string Line;
  int Var; // -1: matched, but the value is beyond 16 bits
  long Value;
  bool operator==(const Match &o) const { return Line == o.Line && Var == o.Var && Value == o.Value; }
};

// The first variable the line belongs to, written out apart from the link.
bool Expected(const std::string &Line, Match &M) {
  for (int i = 0; i < int(std::size(kAnswers)); ++i) {
    const std::string answer = kAnswers[i].Text;
    if (answer.empty() || Line.size() <= answer.size() || Line.compare(0, answer.size(), answer) != 0)
      continue;
    long value = 0;
    bool digits = true;
    for (size_t k = answer.size(); k < Line.size() && digits; ++k) {
      digits = Line[k] >= '0' && Line[k] <= '9' && value <= (INT_MAX - (Line[k] - '0')) / 10;
      value = value * 10 + (Line[k] - '0');
    }
    if (!digits)
      continue;
    M = {Line, value <= 0xFFFF ? i : -1, value <= 0xFFFF ? value : 0};
    return true;
  }
  return false;
}

struct Rig {
  std::vector<TVariable> Vars;
  TComDriver Link;
  std::vector<Match> Got;
  std::vector<QByteArray> Chunks;
  Rig() {
    Vars.reserve(std::size(kAnswers));
    for (const Answer &a : kAnswers)
      Vars.emplace_back(QString::fromLatin1(a.Text), a.Min, a.Max, a.Min, QStringLiteral("r"),
                        QString::fromLatin1(a.Text));
    for (TVariable &v : Vars)
      Link.Vars().push_back(&v);
    Link.OnRecString = [this](TComDriver *L) {
      if (L->ConMode() == cmRAW) {
        Chunks.push_back(L->RecBuf());
        return;
      }
      Got.push_back({L->ReceivedString().toLatin1().toStdString(), -1, 0});
    };
    Link.OnBeforeVarChange = [this](TComDriver *, int32_t VarNumber, uint16_t Value) {
      if (Got.empty() || Got.back().Var != -1)
        abort(); // a value without its line
      Got.back().Var = VarNumber;
      Got.back().Value = Value;
    };
  }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static Rig rig;
  if (size == 0)
    return 0;
  const bool raw = data[0] & 0x80;
  const qsizetype chunk = 1 + data[0] % 16;
  const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  rig.Got.clear();
  rig.Chunks.clear();
  rig.Link.SetConMode(raw ? cmRAW : cmVAR);

  std::string pending;
  std::vector<Match> expected;
  for (qsizetype at = 0; at < bytes.size(); at += chunk) {
    const QByteArray part = bytes.mid(at, chunk);
    rig.Link.ReceiveData(part);
    if (raw) {
      if (rig.Chunks.size() != size_t(at / chunk + 1) || rig.Chunks.back() != part || !rig.Link.RecBuf().isEmpty())
        abort();
      continue;
    }
    pending += part.toStdString();
    for (size_t end; (end = pending.find("\r\n")) != std::string::npos;) {
      Match m;
      if (Expected(pending.substr(0, end), m))
        expected.push_back(m);
      pending.erase(0, end + 2);
    }
    if (pending.size() > size_t(TComDriver::ResyncLength))
      pending.erase(0, pending.size() - size_t(TComDriver::ResyncLength));
    if (rig.Link.RecBuf().toStdString() != pending || rig.Got != expected)
      abort();
  }

  // Start the next input from an empty buffer.
  rig.Link.SetConMode(cmRAW);
  rig.Link.ReceiveData(QByteArray());
  if (!rig.Link.RecBuf().isEmpty())
    abort();
  return 0;
}
