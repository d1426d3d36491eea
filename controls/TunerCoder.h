// The coder value editor: one integer setting edited by dragging its slider or by turning the console
// coder bound to it, faster turns taking larger steps. It shows a name, the value in display units and
// a bar that fills the track in proportion to the value.
#pragma once
#include <cstdint>
#include <optional>

#include <QColor>
#include <QImage>

#include "controls/CustomControl.h"
#include "controls/LoggedControls.h"

class TTrackBar;

enum TobDisplayMode { admStandard, admTimer };

// Milliseconds a coder step counts for: the time since the last one within 1 .. 1000, and 1000 for the
// first step (Last 0).
uint32_t CoderStepInterval(uint64_t Now, uint64_t Last);
// How many steps one coder detent makes over a range of Range (Maxi - Mini, below 0 as 0) after Dt ms.
int64_t CoderStepCount(int64_t Range, uint32_t Dt);

// The value label's text.
QString FormatCoderValue(int Value, int DefaultValue, double DisplayFactor, const QString &DisplayUnit,
                         bool DisplayRelative, TobDisplayMode DisplayMode);

// A part of the bar: pixels From (inclusive) to To (exclusive) along its width, in Color.
struct TCoderBarSpan {
  int From = 0;
  int To = 0;
  QColor Color;
  bool operator==(const TCoderBarSpan &) const = default;
};
// The filled part of a bar Width pixels wide; none when the range is empty.
std::optional<TCoderBarSpan> CoderBarSpan(int Value, int DefaultValue, int Mini, int Maxi, int Width,
                                          double DisplayFactor, bool DisplayRelative, bool Enabled);

class TobTunerCoder2 : public TobCustomControl, public TLoggedControl {
  Q_OBJECT
public:
  explicit TobTunerCoder2(QWidget *Parent = nullptr);

  QString GetLabelCaption() const;
  void SetLabelCaption(const QString &Value);
  int CoderNumber() const { return fCoderNumber; }
  void SetCoderNumber(int Value) { fCoderNumber = Value; }
  int Mini() const { return fMini; }
  void SetMini(int Value);
  int Maxi() const { return fMaxi; }
  void SetMaxi(int Value);
  int Step() const { return fStep; }
  void SetStep(int Value);
  int DefaultValue() const { return fDefaultValue; }
  // Clamped to Mini .. Maxi.
  void SetDefaultValue(int Value);
  int Value() const { return fValue; }
  // Clamped to Mini .. Maxi. A program's change: OnChange when the value moves, never OnUserChange.
  void SetValue(int Value);
  double DisplayFactor() const { return fDisplayFactor; }
  void SetDisplayFactor(double Value);
  QString DisplayUnit() const { return fDisplayUnit; }
  void SetDisplayUnit(const QString &Value);
  bool DisplayRelative() const { return fDisplayRelative; }
  void SetDisplayRelative(bool Value);
  TobDisplayMode DisplayMode() const { return fDisplayMode; }
  void SetDisplayMode(TobDisplayMode Value);

  void SetEnabled(bool Value) override;
  // A step of its own coder while the editor itself is shown and enabled.
  void OnKeyboardEvent(void *Sender, const TKeyboardEvent &Event) override;
  // From another editor: the value label's and track bar's settings, the coder and the two events.
  void Assign(const QObject *Source) override;
  // One coder step of Delta detents, accelerated by the time since the last one.
  void CoderEvent(int Delta);

  // After every change of the value, whatever its cause.
  TNotifyEvent OnChange;
  // After a change by the operator; while the slider is held at most once per 16 ms.
  TNotifyEvent OnUserChange;

  TSimpleLabel *NameLabel() const { return fNameLabel; }
  TGlyphLabel *ValueLabel() const { return fValueLabel; }
  TTrackBar *TrackBar() const { return fTrackBar; }
  const QImage &Bitmap() const { return fBitmap; }

protected:
  void Resize() override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  void TrackChange();
  void Redraw();

  TSimpleLabel *fNameLabel = nullptr;
  TGlyphLabel *fValueLabel = nullptr;
  TTrackBar *fTrackBar = nullptr;
  QImage fBitmap;
  int fCoderNumber = -1;
  int fMini = 0;
  int fMaxi = 65535;
  int fStep = 1;
  int fDefaultValue = 0;
  int fValue = 0;
  double fDisplayFactor = 1;
  QString fDisplayUnit;
  bool fDisplayRelative = false;
  TobDisplayMode fDisplayMode = admStandard;
  // The next track change is the operator's.
  bool userChanged = false;
  // The slider is held.
  bool userChanging = false;
  // Tick of the last coder step or of the last report while the slider is held.
  uint64_t fLastEventTime = 0;
};
