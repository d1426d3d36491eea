// The recording a capture dialog started on the switchers, from Store to its end: seen by a driver
// event that reports no recording any more, or by the dialog's tick when the switchers leave the ready
// state, when no recording shows up once the switchers had time to start one, or when it lasts too long.
#pragma once
#include <cstdint>

#include <QString>

#include "model/VEKTypes.h"

class TCaptureStoring {
public:
  // A start no switcher takes reports no recording; this long after Store, that ends the wait.
  static constexpr uint64_t StoringSettleMs = 1000;
  // No recording of the switchers lasts this long.
  static constexpr uint64_t StoringTimeOutMs = 120000;

  enum TEnd { seGoing, seRecorded, seNotReady, seTimedOut };

  // The progress box's text for a record type; empty for one that records nothing.
  static QString Text(TVEKPictureMode Type);
  // The operator is told of these ends.
  static bool Failed(TEnd End) { return End == seNotReady || End == seTimedOut; }

  bool Storing() const { return fStoring; }
  void Start(uint64_t Now);
  // A driver event; Recording: some switcher reports a recording running.
  TEnd OnEvent(bool Recording);
  // The 25 ms tick; Recording is asked only once the settling time has passed.
  template <class F> TEnd OnTick(uint64_t Now, bool Ready, F Recording) {
    if (!fStoring)
      return seGoing;
    if (!Ready)
      return End(seNotReady);
    if (Now - fStart >= StoringTimeOutMs)
      return End(seTimedOut);
    if (Now - fStart >= StoringSettleMs && !Recording())
      return End(seRecorded);
    return seGoing;
  }

private:
  TEnd End(TEnd Why) {
    fStoring = false;
    return Why;
  }
  bool fStoring = false;
  uint64_t fStart = 0;
};
