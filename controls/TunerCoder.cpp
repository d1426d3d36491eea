/*
 * Edits one number with a hardware coder, a slider or calls from the program, and shows it as text
 * and as a coloured bar in the slider's track. A changed value goes through the track bar, whose
 * signal runs TrackChange; there the value is taken over, drawn and reported. Two flags tell the
 * operator's changes from the program's: userChanged marks one change to report, userChanging
 * lasts while the slider is held. Coder and slider share one time stamp, used for the coder's
 * acceleration and for spacing the slider's reports.
 */
#include "controls/TunerCoder.h"

#include <algorithm>
#include <cmath>

#include <QMouseEvent>
#include <QPointer>

#include "controls/ValueLabel.h"
#include "controls/widgets/TrackBar.h"
#include "links/KeyboardDriver.h"
#include "platform/Clock.h"

namespace {
const QColor kHighlight(0, 128, 255);
const QColor kSilver(192, 192, 192);
const QColor kGrey(128, 128, 128);
const QColor kBelowDefault(255, 128, 128);
// While the slider is held, reports to the dialog (and its writes to the switchers) are this far apart.
constexpr uint64_t kSliderReportMs = 16;
constexpr int kBarHeight = 8;
// The height the layout was made for; the labels keep their distance to the bottom, the track its height.
constexpr int kDesignHeight = 66;
} // namespace

uint32_t CoderStepInterval(uint64_t Now, uint64_t Last) {
  // The subtraction is unsigned, so a Now before Last gives a huge gap and counts as a pause as
  // well. Two events in the same millisecond count as 1 ms apart.
  if (Last == 0 || Now - Last > 1000)
    return 1000;
  return Now <= Last ? 1 : uint32_t(Now - Last);
}

int64_t CoderStepCount(int64_t Range, uint32_t Dt) {
  const double dt = std::clamp<uint32_t>(Dt, 1, 1000);
  // Faster turning gives bigger jumps, growing with the range. For a range of 1000, events 12 ms
  // apart give 1000 / 54.4 = 18, plus 1 = 19 steps; at 120 ms the quotient drops below 1 and one
  // step is left. The added 1 keeps a slow turn from doing nothing.
  return int64_t(std::trunc(double(std::max<int64_t>(0, Range)) / (20.0 * std::exp(dt / 12.0)))) + 1;
}

QString FormatCoderValue(int Value, int DefaultValue, double DisplayFactor, const QString &DisplayUnit,
                         bool DisplayRelative, TobDisplayMode DisplayMode) {
  const double x = double(DisplayRelative ? int64_t(Value) - DefaultValue : int64_t(Value)) * DisplayFactor;
  const QString sign = DisplayRelative && x > 0 ? QStringLiteral("+") : QString();
  if (DisplayMode == admTimer) {
    // Here x is in seconds: 75.5 becomes 01m15.5s.
    const int64_t whole = int64_t(std::floor(x));
    const int64_t tenths = int64_t(std::trunc(x * 10)) % 10;
    return sign + QString::asprintf("%.2lldm%.2lld.%.1llds", (long long)(whole / 60), (long long)(whole % 60),
                                    (long long)tenths);
  }
  // The decimals follow the size of one value step: a factor of 0.5 shows one, a factor of 0.01
  // two.
  const int decimals = DisplayFactor >= 1 ? 0 : DisplayFactor >= 0.1 ? 1 : 2;
  return sign + FormatDecimals(x, decimals) + DisplayUnit;
}

std::optional<TCoderBarSpan> CoderBarSpan(int Value, int DefaultValue, int Mini, int Maxi, int Width,
                                          double DisplayFactor, bool DisplayRelative, bool Enabled) {
  const int64_t range = int64_t(Maxi) - Mini;
  if (range <= 0)
    return std::nullopt;
  // Scales a value to a pixel of the bar; the range is above 0 here, so the division holds. It is
  // worked out in 64 bits, as the limits may lie further apart than an int reaches.
  const auto px = [&](int V) { return int(std::nearbyint(double(int64_t(V) - Mini) * Width / double(range))); };
  const QColor fill = Enabled ? kHighlight : kGrey;
  if (!DisplayRelative)
    return TCoderBarSpan{0, px(Value), fill};
  // A relative bar grows from the default to either side. With 0 .. 100 on 200 pixels and a
  // default of 50, a value of 75 fills 100 .. 150 in the highlight colour, and one of 25 fills 50
  // .. 100 in the below-default colour.
  if ((double(int64_t(Value) - DefaultValue) * DisplayFactor) > 0)
    return TCoderBarSpan{px(DefaultValue), px(Value), fill};
  return TCoderBarSpan{px(Value), px(DefaultValue), Enabled ? kBelowDefault : kGrey};
}

TobTunerCoder2::TobTunerCoder2(QWidget *Parent) : TobCustomControl(Parent) {
  SetBevel(EdgeBevel());
  fNameLabel = new TSimpleLabel(this);
  fNameLabel->SetAlignment(Qt::AlignCenter);
  fNameLabel->SetCaption(QStringLiteral("Name"));
  fValueLabel = new TGlyphLabel(this);
  StyleValueLabel(fValueLabel, QStringLiteral("0"));
  fTrackBar = new TTrackBar(this);
  fTrackBar->setTickPosition(QSlider::NoTicks);
  fTrackBar->setPageStep(1);
  fTrackBar->SetThumbListIndex(5);
  fTrackBar->setRange(fMini, fMaxi);
  fTrackBar->setFocusPolicy(Qt::StrongFocus);
  fTrackBar->installEventFilter(this);
  // Connected after the range is set, so setting up the slider reports nothing.
  connect(fTrackBar, &QSlider::valueChanged, this, [this] { TrackChange(); });
  resize(200, kDesignHeight);
  Resize();
}

QString TobTunerCoder2::GetLabelCaption() const { return fNameLabel->Caption(); }

void TobTunerCoder2::SetLabelCaption(const QString &Value) { fNameLabel->SetCaption(Value); }

void TobTunerCoder2::SetMini(int Value) {
  fMini = Value;
  // The slider may have to move its value inside the new limit, which runs TrackChange at once;
  // fMini is therefore set before this call.
  fTrackBar->setMinimum(Value);
  Redraw();
}

void TobTunerCoder2::SetMaxi(int Value) {
  fMaxi = Value;
  fTrackBar->setMaximum(Value);
  Redraw();
}

void TobTunerCoder2::SetStep(int Value) {
  fStep = Value;
  Redraw();
}

void TobTunerCoder2::SetDefaultValue(int Value) {
  // Clamped to the limits of this moment, so the limits have to be set first; changing them later
  // leaves the default as it is. Should Mini lie above Maxi, the result is Maxi.
  fDefaultValue = std::min(std::max(Value, fMini), fMaxi);
  Redraw();
}

void TobTunerCoder2::SetValue(int Value) {
  fValue = std::min(std::max(Value, fMini), fMaxi);
  // An equal value makes the slider send no signal, so TrackChange would not clear the flag. A
  // coder turned further at the end of the range would then leave it set, and the program's next
  // change would pass for the operator's.
  if (fTrackBar->value() == fValue)
    userChanged = false;
  else
    fTrackBar->setValue(fValue);
  Redraw();
}

void TobTunerCoder2::SetDisplayFactor(double Value) {
  fDisplayFactor = Value;
  Redraw();
}

void TobTunerCoder2::SetDisplayUnit(const QString &Value) {
  fDisplayUnit = Value;
  Redraw();
}

void TobTunerCoder2::SetDisplayRelative(bool Value) {
  fDisplayRelative = Value;
  Redraw();
}

void TobTunerCoder2::SetDisplayMode(TobDisplayMode Value) {
  fDisplayMode = Value;
  Redraw();
}

void TobTunerCoder2::SetEnabled(bool Value) {
  TobCustomControl::SetEnabled(Value);
  fNameLabel->setEnabled(Value);
  fValueLabel->setEnabled(Value);
  // Has to come before Redraw, which picks the bar's colour by the slider's enabled state.
  fTrackBar->setEnabled(Value);
  Redraw();
}

void TobTunerCoder2::OnKeyboardEvent(void *, const TKeyboardEvent &Event) {
  // The type is checked before the cast below, which is valid for coder events only.
  if (Event.EventType != evCoder || isHidden() || !isEnabled())
    return;
  const auto &coder = static_cast<const TKeyboardEventCoder &>(Event);
  if (coder.CoderNumber == fCoderNumber)
    CoderEvent(coder.Delta);
}

void TobTunerCoder2::CoderEvent(int Delta) {
  userChanged = true;
  const uint64_t now = platform::TickCount();
  const int64_t n = CoderStepCount(int64_t(fMaxi) - fMini, CoderStepInterval(now, fLastEventTime));
  // Wide enough for any range, step and delta; SetValue clamps.
  const int64_t wanted = int64_t(fValue) + int64_t(Delta) * n * fStep;
  // The upper bound is never below the lower one, which std::clamp requires. From 500 in 0 .. 1000
  // with a step of 1, a delta of 1 leads to 519 after 12 ms and to 501 after a pause.
  SetValue(int(std::clamp<int64_t>(wanted, fMini, std::max(fMini, fMaxi))));
  fLastEventTime = now;
}

void TobTunerCoder2::TrackChange() {
  // The handler may destroy this editor; the pointer then reads null, and the method returns
  // without touching a member or calling OnChange.
  QPointer<TobTunerCoder2> self(this);
  fValue = fTrackBar->value();
  Redraw();
  const uint64_t now = platform::TickCount();
  // While the slider is held, changes less than 16 ms after the last report skip OnUserChange but
  // still update the value, the drawing and OnChange. The release sets userChanged, so the final
  // value is reported whatever the time.
  if (userChanged || (userChanging && now - fLastEventTime >= kSliderReportMs)) {
    AddToLog(QStringLiteral("TrkChange"), QStringLiteral("obTunerCoder2 : "), QString::number(fValue));
    // Cleared first: a value the handler sets in its turn is the program's, not the operator's.
    userChanged = false;
    if (OnUserChange)
      OnUserChange(this);
    if (!self)
      return;
    if (userChanging)
      fLastEventTime = now;
  }
  if (OnChange)
    OnChange(this);
}

bool TobTunerCoder2::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == fTrackBar && (Event->type() == QEvent::MouseButtonPress || Event->type() == QEvent::MouseButtonRelease)) {
    const auto *mouse = static_cast<QMouseEvent *>(Event);
    if (mouse->button() == Qt::LeftButton) {
      if (Event->type() == QEvent::MouseButtonPress) {
        userChanging = true;
      } else if (userChanging) {
        // Let the slider let go first, then report where it ended.
        fTrackBar->event(Event);
        userChanging = false;
        userChanged = true;
        TrackChange();
        // The slider has already handled the release through the direct call above; true keeps it
        // from getting the event twice.
        return true;
      }
    }
  }
  return TobCustomControl::eventFilter(Watched, Event);
}

void TobTunerCoder2::Resize() {
  const int w = width(), h = height();
  // Half the design height, 33, is kept for the track and the rest goes to the labels: 33 pixels
  // at a height of 66, 47 at 80, none below 33.
  const int labelHeight = std::max(0, h - (kDesignHeight - kDesignHeight / 2));
  fNameLabel->setGeometry(0, 0, w / 2, labelHeight);
  fValueLabel->setGeometry(w / 2, 0, w / 2, labelHeight);
  fTrackBar->setGeometry(2, h - kDesignHeight + kDesignHeight / 2 + 2, w - 4, kDesignHeight / 2 - 4);
  fBitmap = QImage(std::max(0, fTrackBar->width() - 16), kBarHeight, QImage::Format_RGB32);
  Redraw();
}

void TobTunerCoder2::Redraw() {
  if (!fValueLabel || !fTrackBar)
    return;
  fValueLabel->SetCaption(
      FormatCoderValue(fValue, fDefaultValue, fDisplayFactor, fDisplayUnit, fDisplayRelative, fDisplayMode));
  // The caption is already updated at this point; without a range or a bitmap only the bar keeps
  // its last state.
  if (fMaxi - int64_t(fMini) <= 0 || fBitmap.isNull())
    return;
  fBitmap.fill(kSilver);
  if (const auto span = CoderBarSpan(fValue, fDefaultValue, fMini, fMaxi, fBitmap.width(), fDisplayFactor,
                                     fDisplayRelative, fTrackBar->isEnabled())) {
    TCanvas canvas(fBitmap);
    canvas.Brush.Color = span->Color;
    canvas.FillRect(TRect{span->From, 0, span->To, kBarHeight});
  }
  fTrackBar->SetTrackFill(fBitmap);
}

void TobTunerCoder2::Assign(const QObject *Source) {
  if (const auto *other = qobject_cast<const TobTunerCoder2 *>(Source)) {
    fValueLabel->setFont(other->fValueLabel->font());
    fValueLabel->setPalette(other->fValueLabel->palette());
    fValueLabel->SetBevel(other->fValueLabel->Bevel());
    fValueLabel->SetAlignment(other->fValueLabel->Alignment());
    // The track bar's limits are the editor's.
    fMini = other->fMini;
    fMaxi = other->fMaxi;
    // Follows the editor's own limits, because setting the range or value can run TrackChange,
    // which draws with them.
    fTrackBar->setRange(other->fTrackBar->minimum(), other->fTrackBar->maximum());
    fTrackBar->setPageStep(other->fTrackBar->pageStep());
    fTrackBar->SetThumbListIndex(other->fTrackBar->ThumbListIndex());
    fTrackBar->setValue(other->fTrackBar->value());
    fCoderNumber = other->fCoderNumber;
    // The handlers are taken over after the slider's value, so the source's handlers are not
    // called for the changes made while copying.
    OnChange = other->OnChange;
    OnUserChange = other->OnUserChange;
  }
  TobCustomControl::Assign(Source);
}
