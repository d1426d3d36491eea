#include "drivers/ryn2/Ryn2Converters.h"
#include "drivers/ryn2/Ryn2Consts.h"
#include "model/VEKTypes.h"

#include <QFile>
#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>

namespace {

using TArgs = std::vector<int32_t>;
// A number as it stands, or the name of a value of the enumeration E.
using TValueReader = std::function<std::optional<int32_t>(const QString &)>;

template <typename E> TValueReader ValueOf() {
  return [](const QString &text) -> std::optional<int32_t> {
    bool number = false;
    const int32_t n = text.toInt(&number);
    if (number)
      return n;
    const std::optional<E> e = VEKValueOf<E>(text);
    return e ? std::optional<int32_t>(int32_t(*e)) : std::nullopt;
  };
}

const TValueReader Number = [](const QString &text) -> std::optional<int32_t> {
  bool ok = false;
  const int32_t n = text.toInt(&ok);
  return ok ? std::optional<int32_t>(n) : std::nullopt;
};

struct TConverter {
  std::function<int32_t(const TArgs &)> f;
  std::vector<TValueReader> arguments;
  TValueReader result;
  // The family's names of the result's values, for the format converters.
  std::span<const char *const> names;
};

TConverter One(int32_t (*f)(int32_t), TValueReader Argument, TValueReader Result = Number,
               std::span<const char *const> Names = {}) {
  return {[f](const TArgs &a) { return f(a[0]); }, {Argument}, Result, Names};
}

// The core's converter over the Ryn2 description.
TConverter BySpec(int32_t (*f)(const TFamilySpec &, int32_t), TValueReader Argument) {
  return {[f](const TArgs &a) { return f(Ryn2Spec, a[0]); }, {Argument}, Number, {}};
}

TConverter Two(int32_t (*f)(int32_t, int32_t), TValueReader First, TValueReader Second) {
  return {[f](const TArgs &a) { return f(a[0], a[1]); }, {First, Second}, Number, {}};
}

const QMap<QString, TConverter> &Converters() {
  static const QMap<QString, TConverter> m = {
      {"CETISignalStandard", One(ryn2::CETISignalStandard, ValueOf<TVEKInputSignalStandard>())},
      {"CITESignalStandard", One(ryn2::CITESignalStandard, Number, ValueOf<TVEKInputSignalStandard>())},
      {"CETIPresetIndex", One(ryn2::CETIPresetIndex, ValueOf<TVEKPresetType>())},
      {"CETIFrameIndex", One(ryn2::CETIFrameIndex, Number)},
      {"CETILogoIndex", One(ryn2::CETILogoIndex, Number)},
      {"CETISourceIndex", One(ryn2::CETISourceIndex, Number)},
      {"CETIInputType", One(ryn2::CETIInputType, ValueOf<TVEKSourceType>())},
      {"CETIBorderStyle", One(ryn2::CETIBorderStyle, ValueOf<TVEKElementBorderType>())},
      {"CETILayerIndex", Two(ryn2::CETILayerIndex, ValueOf<TVEKSourceType>(), Number)},
      {"CITELayerIndex", Two(ryn2::CITELayerIndex, ValueOf<TVEKSourceType>(), Number)},
      {"CETIFrameMaskIndex", One(ryn2::CETIFrameMaskIndex, Number)},
      {"CETITransitionEffect", One(ryn2::CETITransitionEffect, ValueOf<TVEKElementTransitionEffect>())},
      {"CETITransitionWay", One(ryn2::CETITransitionWay, ValueOf<TVEKElementTransitionDirection>())},
      {"CETIBorderPosition", BySpec(ryn2::CETIBorderPosition, ValueOf<TVEKElementBorderPosition>())},
      {"CETISwitcherMode", BySpec(ryn2::CETISwitcherMode, ValueOf<TVEKScreenMode>())},
      {"CETIOutputReference", BySpec(ryn2::CETIOutputReference, ValueOf<TVEKOutputReference>())},
      {"CETIEDIDRate", One(ryn2::CETIEDIDRate, ValueOf<TVEKEDIDRate>())},
      {"CETIAspectRatioOut", One(ryn2::CETIAspectRatioOut, Number)},
      {"CITEAspectRatioOut", One(ryn2::CITEAspectRatioOut, Number)},
      {"CETIMotionCorrection", One(ryn2::CETIMotionCorrection, Number)},
      {"CITEMotionCorrection", One(ryn2::CITEMotionCorrection, Number)},
      {"CETIKeyingType", One(ryn2::CETIKeyingType, ValueOf<TVEKSourceKeyingType>())},
      {"CETIAudioMode", One(ryn2::CETIAudioMode, ValueOf<TVEKAudioMode>())},
      {"CETIAudioOutputVolume", One(ryn2::CETIAudioOutputVolume, Number)},
      {"CETIAudioInputLevel", One(ryn2::CETIAudioInputLevel, Number)},
      {"CETIAudioInputBalance", One(ryn2::CETIAudioInputBalance, Number)},
      {"CETILayerAudioIndex", One(ryn2::CETILayerAudioIndex, Number)},
      {"CETIGPIOType", One(ryn2::CETIGPIOType, ValueOf<TVEKGPIOType>())},
      {"CETIGPIOEvent", One(ryn2::CETIGPIOEvent, ValueOf<TVEKGPIOEvent>())},
      {"CETIRecordingMode", One(ryn2::CETIRecordingMode, ValueOf<TVEKRecordingMode>())},
      {"CETIOutputFormat", One(ryn2::CETIOutputFormat, ValueOf<TVEKOutputFormat>(), Number, Ryn2OutputFormatNames)},
      {"CETIInputFormat", One(ryn2::CETIInputFormat, ValueOf<TVEKInputFormat>(), Number, Ryn2InputFormatNames)},
      {"CITEInputFormat", One(ryn2::CITEInputFormat, Number, ValueOf<TVEKInputFormat>())},
      {"CETIEDIDFormat", One(ryn2::CETIEDIDFormat, ValueOf<TVEKEDIDFormat>())},
      {"CETITBarPosition", Two(ryn2::CETITBarPosition, Number, Number)},
  };
  return m;
}

// Every row of the fixture, arguments and results named as the show names them; a format's number also
// names the format the Ryn2 tables give it.
TEST(Ryn2Converters, EveryRowOfTheFixture) {
  QFile file(QStringLiteral(VEK36_FIXTURES "/ryn2/converters.tsv"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  QMap<QString, int> rows;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).chopped(1);
    if (line.isEmpty() || line.startsWith('#'))
      continue;
    const std::string where = line.toStdString();
    const QStringList f = line.split('\t');
    ASSERT_TRUE(f.size() == 3 || f.size() == 4) << where;
    ASSERT_TRUE(Converters().contains(f[0])) << where;
    const TConverter &c = Converters()[f[0]];
    const QStringList texts = f[1].split(',');
    ASSERT_EQ(size_t(texts.size()), c.arguments.size()) << where;
    TArgs args;
    for (size_t i = 0; i < c.arguments.size(); ++i) {
      const std::optional<int32_t> a = c.arguments[i](texts[qsizetype(i)]);
      ASSERT_TRUE(a) << where;
      args.push_back(*a);
    }
    const std::optional<int32_t> expected = c.result(f[2]);
    ASSERT_TRUE(expected) << where;
    const int32_t got = c.f(args);
    EXPECT_EQ(got, *expected) << where;
    if (f.size() == 4) {
      ASSERT_FALSE(c.names.empty()) << where;
      ASSERT_TRUE(got >= 0 && size_t(got) < c.names.size()) << where;
      EXPECT_EQ(std::string(c.names[size_t(got)]), f[3].toStdString()) << where;
    }
    ++rows[f[0]];
  }
  EXPECT_EQ(rows.keys(), Converters().keys());
}

// Every format the switcher has comes back to the show's; the show formats it lacks have none.
TEST(Ryn2Converters, InputFormatsBothWays) {
  for (int32_t f = 0; f < VEKCount<TVEKInputFormat>(); ++f) {
    const int32_t device = ryn2::CETIInputFormat(f);
    if (f == aifComputer_WXGA2 || f == aifComputer_QXGA) {
      EXPECT_EQ(device, -1) << f;
    } else {
      ASSERT_GE(device, 0) << f;
      EXPECT_EQ(ryn2::CITEInputFormat(device), f) << f;
    }
  }
}

// Far outside what the show sends, the numbers stay defined.
TEST(Ryn2Converters, ExtremeArguments) {
  const struct {
    const char *name;
    int32_t (*f)(int32_t);
    int32_t v, expected;
  } rows[] = {
      {"volume", ryn2::CETIAudioOutputVolume, INT_MAX, INT_MAX},
      {"level", ryn2::CETIAudioInputLevel, INT_MAX, INT_MAX},
      {"balance", ryn2::CETIAudioInputBalance, INT_MIN, INT_MIN},
      {"balance", ryn2::CETIAudioInputBalance, INT_MAX, INT_MAX},
      {"motion", ryn2::CETIMotionCorrection, INT_MIN, 1288490249},
      {"motion back", ryn2::CITEMotionCorrection, INT_MIN, INT_MAX},
  };
  for (const auto &r : rows)
    EXPECT_EQ(r.f(r.v), r.expected) << r.name << " " << r.v;
  EXPECT_EQ(ryn2::CITELayerIndex(astFrame, INT_MAX), INT_MAX);
  EXPECT_EQ(ryn2::CETILayerIndex(astLive, INT_MIN), INT_MIN);
  EXPECT_EQ(ryn2::CETITBarPosition(1000, INT_MIN), 2097153000);
}

} // namespace
