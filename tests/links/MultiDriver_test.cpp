/*
 * Checks the multi-device driver interface, its recording test double, the driver factory and the
 * user-interface services. The operation list is expanded through macros into one checked call per
 * operation, and the same sweep runs against the plain defaults and against an unscripted
 * recorder, so both must give the same neutral answers. Other tests read the list as a table,
 * where the entry for a slot sits at index slot minus 3. The recorder tests then cover the text
 * log, scripted answers and refused scripts, and the factory tests use the recorder as the family
 * they build.
 */
#include "links/IntegerList.h"
#include "links/MultiDriver.h"
#include "links/MultiDriverFactory.h"
#include "links/UiServices.h"
#include "tests/peers/RecordingMultiDriver.h"

#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <type_traits>

namespace {

// --- Calling every operation with neutral arguments -------------------------------------------------

template <class T> T &Storage() {
  // One object per type lives for the whole run, because parameters taken by non-const reference
  // need an lvalue to bind to. Value{} makes numbers 0, bools false and pointers null. Two
  // parameters of the same type receive the same object, and a write through a reference would be
  // seen by later calls.
  static T Value{};
  return Value;
}
// The list is built with its two constructor flags instead of Value{}. This specialization has to
// stand before the first use of Storage<TIntegerList>, or the generic version would be
// instantiated first.
template <> TIntegerList &Storage<TIntegerList>() {
  static TIntegerList Value(true, true);
  return Value;
}

// Stripping const and the reference lets `const QString &` and `QString` share one
// Storage<QString>. decltype(auto) keeps the T & that Storage returns, so the result binds to
// value, const reference and plain reference parameters alike; plain auto would return a copy.
template <class A> decltype(auto) NeutralArgument() { return Storage<std::remove_cvref_t<A>>(); }

// Calls a lambda whose parameters are an operation's parameters, each with a neutral value.
template <class F, class R, class... A> R CallNeutral(const F &Call, R (F::*)(A...) const) {
  // The unnamed member pointer is there only so the compiler can deduce R and A from the lambda's
  // call operator. Its const matches ordinary lambdas; a mutable or generic lambda would not
  // deduce.
  return Call(NeutralArgument<A>()...);
}

// Slots 55, 94 and 112 are CheckDevicesAudioOption, CheckDevicesOutputValid and
// CheckDevicesKeyingValid, as the slot table further down pins. Every other bool operation in the
// sweep must answer false.
const std::set<int32_t> TrueAnswers = {55, 94, 112};     // the three predicates that answer True
// These must answer -1, which stays distinct from an element numbered 0; the remaining int32_t
// operations answer 0.
const std::set<int32_t> ElementQueries = {289, 290, 317, 318}; // answer -1

// Checks the answer of one operation against the rule of a family without the feature.
template <int32_t Slot, class F> void ExpectDefaultAnswer(const char *Name, const F &Call) {
  using R = decltype(CallNeutral(Call, &F::operator()));
  // The branch is picked at compile time by the exact return type, and a type not named here, void
  // included, is called without a check. The decltype above does not run the call, so each branch
  // calls the operation exactly once. The recorder test depends on that when it expects one record
  // per operation.
  if constexpr (std::is_same_v<R, bool>)
    EXPECT_EQ(CallNeutral(Call, &F::operator()), TrueAnswers.count(Slot) == 1) << Name;
  else if constexpr (std::is_same_v<R, int32_t>)
    EXPECT_EQ(CallNeutral(Call, &F::operator()), ElementQueries.count(Slot) ? -1 : 0) << Name;
  else if constexpr (std::is_same_v<R, QString>)
    EXPECT_TRUE(CallNeutral(Call, &F::operator()).isEmpty()) << Name;
  else if constexpr (std::is_same_v<R, TPoint>)
    EXPECT_EQ(CallNeutral(Call, &F::operator()), TPoint(0, 0)) << Name;
  else
    CallNeutral(Call, &F::operator());
}

// Every operation but the one with output parameters, which the tests call by hand.
void ExpectDefaultAnswers(IMultiDriver &D) {
// Expands to nothing, which drops the operation with output parameters from the sweep. Both macros
// must exist before the .def file is included, and are undefined afterwards so that the names are
// free again.
#define VEK_MULTIDRIVER_OP_OUT(...)
// Params arrives with its parentheses and becomes the lambda's parameter list, while Args forwards
// the same names to D. Slot must be a compile-time constant because it is a template argument.
#define VEK_MULTIDRIVER_OP(Slot, Result, Name, Params, Args, Answer)                                            \
  ExpectDefaultAnswer<Slot>(#Name, [&] Params { return D.Name Args; });
#include "links/MultiDriverOps.def"
#undef VEK_MULTIDRIVER_OP
#undef VEK_MULTIDRIVER_OP_OUT
}

// --- The operation list -------------------------------------------------------------------------------

TEST(MultiDriverOperations, ThreeHundredNinetyThreeInSlotOrder) {
  // Slots run from 3 to 395, and 395 - 3 + 1 = 393. ASSERT ends the test on a wrong size, before
  // the fixed indexes below could reach past the end.
  ASSERT_EQ(MultiDriverOperations.size(), 393u);
  std::set<QString> Names;
  for (size_t i = 0; i < MultiDriverOperations.size(); ++i) {
    EXPECT_EQ(MultiDriverOperations[i].Slot, int32_t(i) + 3);
    // insert().second is false for a name already in the set, so a duplicate fails here. Names
    // must be unique because the recorder scripts and filters its calls by name.
    EXPECT_TRUE(Names.insert(MultiDriverOperations[i].Name).second) << MultiDriverOperations[i].Name;
  }

  // The loop above would still pass if two operations swapped their names. These rows tie chosen
  // names to their slot numbers, so such a swap among them is caught.
  struct TTellingSlot {
    int32_t Slot;
    const char *Name;
  };
  const TTellingSlot Telling[] = {
      {3, "GetActivated"},
      {12, "GetDeviceConnectionSettings"},
      {45, "FilterDeviceNone"},
      {46, "FilterDeviceAll"},
      {47, "FilterDeviceByIndex"},
      {48, "FilterDeviceBySource"},
      {49, "FilterDeviceByTBar"},
      {55, "CheckDevicesAudioOption"},
      {94, "CheckDevicesOutputValid"},
      {112, "CheckDevicesKeyingValid"},
      {176, "SetDevicesVarFilter"},
      {213, "SetDevicesSignalTypeOnChannel"},
      {214, "SetDevicesSignalStandardOnChannel"},
      {215, "SetDevicesVideoSyncOnChannel"},
      {216, "SetDevicesChargeSyncOnChannel"},
      {217, "SetDevicesVCRModeOnChannel"},
      {218, "SetDevicesExtendedOnChannel"},
      {219, "SetDevicesAudioVolumeOnChannel"},
      {220, "SetDevicesAudioBalanceOnChannel"},
      {289, "GetDevicePIPElement"},
      {290, "GetDeviceLogoElement"},
      {295, "SetDevicesBackgroundEffect"},
      {296, "SetDevicesTitleEffect"},
      {297, "SetDevicesTitleShadow"},
      {298, "SetDevicesPIPEffect"},
      {305, "SetDevicesDPIPPosition"},
      {306, "SetDevicesDPIPSize"},
      {307, "SetDevicesDPIPMaskPosition"},
      {308, "SetDevicesDPIPMaskSize"},
      {309, "SetDevicesDPIPTransparency"},
      {310, "SetDevicesDPIPFrame"},
      {311, "SetDevicesDPIPInlay"},
      {325, "CheckDevicesPresetLayerCopy"},
      {393, "SetDevicesTake"},
      {395, "SendDevices"},
  };
  for (const TTellingSlot &Row : Telling)
    EXPECT_STREQ(MultiDriverOperations[size_t(Row.Slot - 3)].Name, Row.Name) << "slot " << Row.Slot;
}

TEST(MultiDriverOperations, SelectionAndDeviceArgumentsComeFirst) {
  for (const TMultiDriverOperation &Op : MultiDriverOperations) {
    const QString Name = Op.Name;
    const QString Parameters = Op.Parameters;
    // "GetDevice" is also a prefix of "GetDevicesScreenSize", so the plural test comes first and
    // Singular excludes whatever it matched. Names in neither group, such as GetNbDevices, only
    // have to do without a Filtered parameter.
    const bool Plural = Name.startsWith("CheckDevices") || Name.startsWith("GetDevices") ||
                        Name.startsWith("SetDevices") || Name.startsWith("ApplyDevices") ||
                        Name == "SendDevices";
    const bool Singular = !Plural && (Name.startsWith("GetDevice") || Name.startsWith("SetDevice"));
    if (Plural)
      EXPECT_TRUE(Parameters.startsWith("(bool Filtered")) << Op.Name;
    else if (Singular)
      EXPECT_TRUE(Parameters.startsWith("(int32_t Index")) << Op.Name;
    else
      EXPECT_FALSE(Parameters.contains("Filtered")) << Op.Name;
  }
}

// Where callers write the arguments in another order or meaning, the family drivers' reading holds.
TEST(MultiDriverOperations, ArgumentsAsTheFamiliesReadThem) {
  struct TSignature {
    int32_t Slot;
    const char *Parameters;
  };
  // The text is compared exactly, parameter names and spacing included. Types alone would not show
  // an exchange: in slot 33 Output and Side are both int32_t, so swapped arguments would still
  // compile.
  const TSignature Signatures[] = {
      {33, "(int32_t Index, int32_t Output, int32_t Side)"},
      {37, "(int32_t Index, int32_t Curve, int32_t ControlValue)"},
      {39, "(int32_t Index, int32_t Output, int32_t Side, int32_t Value)"},
      {40, "(int32_t Index, int32_t Output, int32_t Side, int32_t Value)"},
      {52, "(bool Filtered, const QString &Text)"},
      {89, "(bool Filtered, int32_t Mode, int32_t Source, bool DualHead)"},
      {107, "(bool Filtered, int32_t Logo)"},
      {115, "(bool Filtered, int32_t ElementType, int32_t Transition, int32_t Direction)"},
      {118, "(bool Filtered, int32_t SourceType)"},
      {119, "(bool Filtered, int32_t Mode, int32_t SourceType, int32_t CloneMode)"},
      {203, "(bool Filtered, int32_t Curve, int32_t ControlValue, TPoint Value)"},
      {210, "(bool Filtered, TDeviceWaiting Status)"},
      {317, "(int32_t Index, int32_t Preset, int32_t ElementType, int32_t ElementId)"},
      {371, "(bool Filtered, int32_t Preset, int32_t Layer, TPoint Position)"},
      {372, "(bool Filtered, int32_t Preset, int32_t Layer, TPoint Size)"},
  };
  for (const TSignature &Row : Signatures)
    EXPECT_STREQ(MultiDriverOperations[size_t(Row.Slot - 3)].Parameters, Row.Parameters)
        << MultiDriverOperations[size_t(Row.Slot - 3)].Name;
  EXPECT_STREQ(MultiDriverOperations[52 - 3].Result, "QString");
}

// --- A family without any feature ---------------------------------------------------------------------

TEST(MultiDriverDefaults, AnswerWithTheConstantsOfAFamilyWithoutTheFeature) {
  TMultiDriverDefaults Defaults;
  ExpectDefaultAnswers(Defaults);

  // The outputs start at values other than the expected ones, so the checks below prove that the
  // call overwrites all five. Starting from 0 and ctNONE, a call that wrote nothing would pass
  // too.
  TConnectionType ConnectionType = ctTCP;
  int32_t ComPort = 2, LocalPort = 10500, RemotePort = 10500;
  QString RemoteAddress = "127.0.0.1";
  Defaults.GetDeviceConnectionSettings(0, ConnectionType, ComPort, LocalPort, RemoteAddress, RemotePort);
  EXPECT_EQ(ConnectionType, ctNONE);
  EXPECT_EQ(ComPort, 0);
  EXPECT_EQ(LocalPort, 0);
  EXPECT_TRUE(RemoteAddress.isEmpty());
  EXPECT_EQ(RemotePort, 0);
}

// --- The recording driver -----------------------------------------------------------------------------

TEST(RecordingMultiDriver, RecordsEveryOperationByNameAndAnswersAsDefaultsUnscripted) {
  TRecordingMultiDriver Recorder;
  ExpectDefaultAnswers(Recorder);

  // One record per operation, in slot order (the one with outputs aside).
  QStringList Expected;
  // Slot 12 is GetDeviceConnectionSettings, which the sweep leaves out, so the expected log must
  // leave it out as well.
  for (const TMultiDriverOperation &Op : MultiDriverOperations)
    if (Op.Slot != 12)
      Expected << Op.Name;
  QStringList Recorded;
  for (const TRecordedCall &Call : Recorder.Calls())
    Recorded << Call.Name;
  // The lists are compared element by element, so a missing, repeated or reordered record fails.
  EXPECT_EQ(Recorded, Expected);
}

TEST(RecordingMultiDriver, WritesArgumentsAsText) {
  TRecordingMultiDriver Recorder;
  Recorder.FilterDeviceByIndex(1);
  Recorder.SetDevicesPresetLayerFreeze(true, 1, 3, false);
  Recorder.SetDevicesPresetLayerPosition(false, 2, 4, TPoint(-100, 50));
  Recorder.SetDeviceName(0, "Main");
  Recorder.SetDevicesWaiting(false, dwTakeStarted);
  Recorder.SetDeviceConnectionSettings(1, ctTCP, 2, 10500, "127.0.0.1", 10501);
  Recorder.SetDevicesTake(false);
  Recorder.GetNbDevices();
  TIntegerList Ids(false, false), None(false, false);
  Ids.Add(4);
  Ids.Add(7);
  Recorder.SetDeviceAssignPresetElementsToLayers(0, 1, 2, 1, None, Ids, {"a", "b"}, None, None, None);

  // The log format is fixed here: bools as True and False, points in parentheses, strings in
  // double quotes, enum values by name, lists in brackets with [] for an empty one. Tests that
  // compare whole log lines depend on this exact text.
  EXPECT_EQ(Recorder.Log(), QStringList({
                                "FilterDeviceByIndex(1)",
                                "SetDevicesPresetLayerFreeze(True, 1, 3, False)",
                                "SetDevicesPresetLayerPosition(False, 2, 4, (-100, 50))",
                                "SetDeviceName(0, \"Main\")",
                                "SetDevicesWaiting(False, dwTakeStarted)",
                                "SetDeviceConnectionSettings(1, ctTCP, 2, 10500, \"127.0.0.1\", 10501)",
                                "SetDevicesTake(False)",
                                "GetNbDevices()",
                                "SetDeviceAssignPresetElementsToLayers(0, 1, 2, 1, [], [4, 7], [\"a\", \"b\"], [], [], [])",
                            }));
  EXPECT_EQ(Recorder.Log("SetDevicesTake"), QStringList({"SetDevicesTake(False)"}));
  EXPECT_EQ(Recorder.CallCount("FilterDeviceByIndex"), 1);
  EXPECT_EQ(Recorder.CallCount("SetDevicesAbortTake"), 0);
  // Calls() keeps each argument as its own text, so the point stays one entry although it contains
  // a comma. Index 2 is the third call made above.
  EXPECT_EQ(Recorder.Calls()[2].Arguments, QStringList({"False", "2", "4", "(-100, 50)"}));

  Recorder.ClearLog();
  EXPECT_TRUE(Recorder.Log().isEmpty());
}

TEST(RecordingMultiDriver, AnswersWhatTheTestScripted) {
  TRecordingMultiDriver Recorder;
  // An answer set with Script stays in force for every later call, which is why GetNbDevices is
  // asked twice below.
  Recorder.Script("GetNbDevices", 2);
  Recorder.Script("CheckDevicesAudioOption", false);
  Recorder.Script("GetDeviceName", "Left");
  Recorder.Script("GetDevicesScreenSize", TPoint(1920, 1080));
  Recorder.Script("GetDevicePresetElementLayer", 3);
  EXPECT_EQ(Recorder.GetNbDevices(), 2);
  EXPECT_EQ(Recorder.GetNbDevices(), 2);
  EXPECT_FALSE(Recorder.CheckDevicesAudioOption(false));
  EXPECT_EQ(Recorder.GetDeviceName(0), "Left");
  EXPECT_EQ(Recorder.GetDevicesScreenSize(false), TPoint(1920, 1080));
  EXPECT_EQ(Recorder.GetDevicePresetElementLayer(0, 1, 1, 7), 3);

  // A take engine's poll: waiting twice, then what the persistent answer says.
  Recorder.ScriptOnce("CheckDevicesWaiting", true);
  Recorder.ScriptOnce("CheckDevicesWaiting", true);
  EXPECT_TRUE(Recorder.CheckDevicesWaiting(false));
  EXPECT_TRUE(Recorder.CheckDevicesWaiting(false));
  // Both one-time answers are used up and no lasting one was scripted, so the third call falls
  // back to the default, false.
  EXPECT_FALSE(Recorder.CheckDevicesWaiting(false));
  Recorder.Script("CheckDevicesTakeAvailable", true);
  // A one-time answer goes ahead of the lasting one even when it is scripted later: the first call
  // gives false, the second returns to true.
  Recorder.ScriptOnce("CheckDevicesTakeAvailable", false);
  EXPECT_FALSE(Recorder.CheckDevicesTakeAvailable(false));
  EXPECT_TRUE(Recorder.CheckDevicesTakeAvailable(false));

  // The operation has no single result, so its script is a struct carrying all five outputs. Each
  // value differs from the starting value of the variable it must land in.
  TDeviceConnectionSettings Settings;
  Settings.ConnectionType = ctUDP;
  Settings.ComPort = 3;
  Settings.LocalPort = 10600;
  Settings.RemoteAddress = "127.0.0.2";
  Settings.RemotePort = 10700;
  Recorder.Script("GetDeviceConnectionSettings", Settings);
  TConnectionType ConnectionType = ctNONE;
  int32_t ComPort = 0, LocalPort = 0, RemotePort = 0;
  QString RemoteAddress;
  Recorder.GetDeviceConnectionSettings(1, ConnectionType, ComPort, LocalPort, RemoteAddress, RemotePort);
  EXPECT_EQ(ConnectionType, ctUDP);
  EXPECT_EQ(ComPort, 3);
  EXPECT_EQ(LocalPort, 10600);
  EXPECT_EQ(RemoteAddress, "127.0.0.2");
  EXPECT_EQ(RemotePort, 10700);
  // Only the input, the device index, is logged; the five output parameters do not appear.
  EXPECT_EQ(Recorder.Log("GetDeviceConnectionSettings"), QStringList({"GetDeviceConnectionSettings(1)"}));

  // Clearing the script brings back the defaults, including true for CheckDevicesAudioOption,
  // which was scripted false above.
  Recorder.ClearScript();
  EXPECT_EQ(Recorder.GetNbDevices(), 0);
  EXPECT_TRUE(Recorder.CheckDevicesAudioOption(false));
}

TEST(RecordingMultiDriver, RefusesScriptsThatCannotBeAnswered) {
  // A bad script throws as soon as it is set, not when the operation is called, so a misspelt name
  // cannot go unnoticed. The answer's type must match the operation's result: true is refused for
  // a count, and 1 for a predicate.
  TRecordingMultiDriver Recorder;
  EXPECT_THROW(Recorder.Script("GetNbDevice", 1), std::invalid_argument);       // no such operation
  EXPECT_THROW(Recorder.Script("GetNbDevices", true), std::invalid_argument);    // a count, not a predicate
  EXPECT_THROW(Recorder.ScriptOnce("CheckDevicesReady", 1), std::invalid_argument);
  EXPECT_THROW(Recorder.Script("SetDevicesTake", true), std::invalid_argument);  // a writer answers nothing
}

TEST(RecordingMultiDriver, RecordsTheDeviceFileAndRaisesItsEventsWhenTheTestDoes) {
  TRecordingMultiDriver Recorder;
  // With no script the answer is false, yet the call is still logged. LoadFromFile answers true
  // only because of the script on the next line.
  EXPECT_FALSE(Recorder.SaveToFile("/tmp/none/Devices.xml"));
  Recorder.Script("LoadFromFile", true);
  EXPECT_TRUE(Recorder.LoadFromFile("screen/Devices.xml"));
  EXPECT_EQ(Recorder.Log(), QStringList({"SaveToFile(\"/tmp/none/Devices.xml\")",
                                         "LoadFromFile(\"screen/Devices.xml\")"}));

  void *Seen = nullptr;
  Recorder.OnMultiDriverEvent = [&](void *Sender) { Seen = Sender; };
  Recorder.OnMultiDriverEvent(&Recorder);
  EXPECT_EQ(Seen, &Recorder);
}

// --- The family factory -------------------------------------------------------------------------------

TEST(MultiDriverFactory, AnswersNoneForAFamilyThatIsNotRegistered) {
  TMultiDriverFactory Factory;
  // The loop goes one step past each end of the range 0 to 7. Create answers a null pointer for
  // these instead of throwing, and Register below refuses -1 and 8 by returning false.
  for (int32_t ScreenType = -1; ScreenType <= 8; ++ScreenType) {
    EXPECT_FALSE(Factory.IsRegistered(ScreenType)) << ScreenType;
    EXPECT_EQ(Factory.Create(ScreenType), nullptr) << ScreenType;
  }
  EXPECT_FALSE(Factory.Register(8, [](const QString &, TLogCommander *) { return nullptr; }));
  EXPECT_FALSE(Factory.Register(-1, [](const QString &, TLogCommander *) { return nullptr; }));
}

TEST(MultiDriverFactory, BuildsARegisteredFamilyWithOrWithoutItsLogUnit) {
  TMultiDriverFactory Factory;
  const int32_t Kaleon = 7;
  ASSERT_TRUE(Factory.Register(Kaleon, [](const QString &Name, TLogCommander *LogCommander) {
    return std::make_unique<TRecordingMultiDriver>(Name, LogCommander);
  }));
  EXPECT_TRUE(Factory.IsRegistered(Kaleon));
  EXPECT_FALSE(Factory.IsRegistered(0));

  // Called with the screen type alone, Create hands the creator an empty name and a null log
  // manager.
  std::unique_ptr<TFamilyMultiDriver> Plain = Factory.Create(Kaleon);
  ASSERT_NE(Plain, nullptr);
  // The raw pointer only looks at the object; Plain keeps ownership, so PlainRecorder is valid no
  // longer than Plain.
  auto *PlainRecorder = dynamic_cast<TRecordingMultiDriver *>(Plain.get());
  ASSERT_NE(PlainRecorder, nullptr);
  EXPECT_TRUE(PlainRecorder->Name().isEmpty());
  EXPECT_EQ(PlainRecorder->LogCommander(), nullptr);

  // Only the identity of the log manager matters here; nothing dereferences it.
  int Marker = 0;
  auto *LogCommander = reinterpret_cast<TLogCommander *>(&Marker);
  std::unique_ptr<TFamilyMultiDriver> Logged = Factory.Create(Kaleon, "Screen 1", LogCommander);
  auto *LoggedRecorder = dynamic_cast<TRecordingMultiDriver *>(Logged.get());
  ASSERT_NE(LoggedRecorder, nullptr);
  EXPECT_EQ(LoggedRecorder->Name(), "Screen 1");
  EXPECT_EQ(LoggedRecorder->LogCommander(), LogCommander);

  // Without a log manager the screen gets the plain driver, whatever its name.
  std::unique_ptr<TFamilyMultiDriver> NoLog = Factory.Create(Kaleon, "Screen 2", nullptr);
  EXPECT_TRUE(dynamic_cast<TRecordingMultiDriver &>(*NoLog).Name().isEmpty());

  // The screen reaches the driver through the interface; it is a family without features here.
  IMultiDriver &Interface = *Logged;
  EXPECT_TRUE(Interface.CheckDevicesKeyingValid(false, 0));
  EXPECT_EQ(LoggedRecorder->Log(), QStringList({"CheckDevicesKeyingValid(False, 0)"}));

  // Registering the same type again replaces its creator. A null creator is accepted too, and
  // Create then answers a null pointer.
  EXPECT_TRUE(Factory.Register(Kaleon, nullptr));
  EXPECT_EQ(Factory.Create(Kaleon), nullptr);
}

// --- User-interface services --------------------------------------------------------------------------

TEST(UiServices, MessageBoxButtonsAndAnswers) {
  const TobMsgCtrls YesNo = {amcYes, amcNo};
  EXPECT_TRUE(YesNo.Contains(amcYes));
  EXPECT_TRUE(YesNo.Contains(amcNo));
  EXPECT_FALSE(YesNo.Contains(amcOk));
  EXPECT_FALSE(YesNo.Contains(amcProgress));
  EXPECT_FALSE(TobMsgCtrls().Contains(amcOk));
  // Equality ignores the order in which the buttons were listed.
  EXPECT_EQ(YesNo, TobMsgCtrls({amcNo, amcYes}));
  // Pins the numeric values of the results, so renumbering the constants fails here.
  EXPECT_EQ(std::vector<int>({mrOk, mrCancel, mrYes, mrNo}), std::vector<int>({1, 2, 6, 7}));
}

// A minimal form for TBusyGuard: only the flag's getter and setter do anything, and the empty
// overrides just make the class concrete.
class TBusyForm : public IForm {
public:
  void OnKeyboardEvent(void *, const TKeyboardEvent &) override {}
  void OnDisplayEvent(void *) override {}
  void OnInternalTimerUpdate(void *, uint32_t) override {}
  void OnExternalTimerUpdate(void *, uint32_t) override {}
  void SetCoreVars(TobCoreVars *) override {}
  bool GetDisableProcessingTimer() const override { return Busy; }
  void SetDisableProcessingTimer(bool Value) override { Busy = Value; }
  bool Busy = false;
};

TEST(UiServices, ABusySectionGivesBackTheFlagItFoundSoAnOuterHolderKeepsIt) {
  TBusyForm form;
  {
    TBusyGuard outer(&form);
    EXPECT_TRUE(form.Busy);
    {
      TBusyGuard inner(&form);
      EXPECT_TRUE(form.Busy);
    }
    // The inner guard found the flag true and put true back. Had it simply cleared the flag, the
    // outer section would have lost its hold here. The outer guard found false, so the flag drops
    // only when that one ends.
    EXPECT_TRUE(form.Busy);
  }
  EXPECT_FALSE(form.Busy);
  // A guard without a form is allowed and does nothing visible.
  TBusyGuard none(nullptr);

  EXPECT_EQ(GetUiServices(), nullptr);
  TUiServices services;
  services.ShowRoot = nullptr;
  SetUiServices(&services);
  EXPECT_EQ(GetUiServices(), &services);
  // GetUiServices hands back the address it was given, and services is a local variable. It must
  // be unset before the test ends, or the global pointer would dangle.
  SetUiServices(nullptr);
  EXPECT_EQ(GetUiServices(), nullptr);
}

} // namespace
