// A maintenance operation on the switchers (erasing memories, factory values, auto setting the inputs)
// runs behind a waiting box until the switchers report it done. The watch gives that box a time-out of
// its own: switchers that stop moving the progress, or stop being ready, end it with a warning instead
// of leaving the console behind a box that never closes.
#pragma once
#include <cstdint>
#include <memory>

#include <QString>

#include "links/UiServices.h"

class IMultiDriver;
class TobForm;

// The timing of one operation, on the tick count; no pixels.
class TOperationWatch {
public:
  // Without a change of progress for this long the switchers count as not responding.
  static constexpr uint64_t OperationTimeOutMs = 120000;
  // The dispatcher's slower tick, on which the watch is asked.
  static constexpr uint32_t TickMs = 75;

  void Start(int32_t Progress);
  void Stop() { fRunning = false; }
  bool Running() const { return fRunning; }
  // One tick with the progress read now and the switchers' readiness: True when the operation has
  // failed, and the watch stops.
  bool Tick(int32_t Progress, bool DevicesReady);
  // "<Operation> not finished: devices not responding."
  static QString FailureText(const QString &Operation);

private:
  bool fRunning = false;
  int32_t fProgress = 0;
  uint64_t fSince = 0;
};

// The waiting box of one operation with its watch, owned by the dialog that started it.
class TOperationSplash {
public:
  // Operation names the operation in the failure text ("Erase Memories").
  explicit TOperationSplash(QString Operation) : fOperation(std::move(Operation)) {}
  ~TOperationSplash();

  bool Running() const { return fBox != nullptr; }
  IMessageBox *Box() const { return fBox.get(); }
  // Shows the waiting box of Form's screen with a progress bar and starts the watch.
  void Start(TobForm &Form, const QString &Text, TobMsgType MsgType, int32_t Progress);
  // The bar of a visible box.
  void SetProgress(int32_t Value);
  // Closes and frees the box; nothing when none runs.
  void Close();
  // The slow tick: when the watch fails, closes the box and warns the operator; True then.
  bool Tick(TobForm &Form, IMultiDriver *Driver);

private:
  QString fOperation;
  std::unique_ptr<IMessageBox> fBox;
  TOperationWatch fWatch;
};
