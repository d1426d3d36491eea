#include "core/Setup.h"

#include "model/List.h"
#include "platform/XmlDocument.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

using platform::XmlDocument;
using platform::XmlNode;

namespace {

const QString kFixtures = QStringLiteral(VEK36_FIXTURES "/setup/");

// Every setting in file order, so that one comparison shows what differs.
QString Describe(const TobSetup &s) {
  using listfile::BoolText;
  return QStringList{ConnectionTypeName(s.ConnectionType()),
                     s.IPAddress(),
                     s.SubNetMask(),
                     s.GatewayAddress(),
                     QString::number(s.Port()),
                     s.RemoteIPAddress(),
                     QString::number(s.RemotePort()),
                     QString::number(s.LightIntensity()),
                     QString::number(s.ScreenSaverDelay()),
                     QString::number(s.JoystickNeutralPosition().x),
                     QString::number(s.JoystickNeutralPosition().y),
                     QString::number(s.JoystickNeutralPosition().z),
                     BoolText(s.LogActivated()),
                     QString::number(s.TimeOffset().Hour),
                     QString::number(s.TimeOffset().Minute),
                     VEKName(s.DisplayMode()),
                     VEKName(s.DisplayResolution()),
                     BoolText(s.AutoLogin()),
                     s.UserName(),
                     BoolText(s.AutoLoad()),
                     s.ShowName()}
      .join(QLatin1Char('|'));
}

const QString kDefaults = QStringLiteral("ctTCP|192.168.0.9|255.255.255.0|192.168.0.1|10000|192.168.0.11|11000|4|60|"
                                         "128|128|128|True|0|0|admClone|adrSXGA|False||False|");
const QString kFull = QStringLiteral("ctUDP|10.1.2.3|255.255.0.0|10.1.0.254|12345|127.0.0.1|54321|7|480|"
                                     "0|255|131|False|-23|59|admExtended|adrUXGA|True|Régie 2|True|Gala & Awards");

const QStringList kElementNames{"ConnectionType",
                                "IPAddress",
                                "SubNetMask",
                                "GatewayAddress",
                                "Port",
                                "RemoteIPAddress",
                                "RemotePort",
                                "LightIntensity",
                                "ScreenSaverDelay",
                                "Joystick_Neutral_Position_X",
                                "Joystick_Neutral_Position_Y",
                                "Joystick_Neutral_Position_Z",
                                "Log_Activated",
                                "Time_Offset_Hour",
                                "Time_Offset_Minute",
                                "Display_Mode",
                                "Display_Resolution",
                                "AutoLogin",
                                "UserName",
                                "AutoLoad",
                                "ShowName"};

// Every setting away from its default.
void Customise(TobSetup &s) {
  s.SetConnectionType(ctUDP);
  s.SetIPAddress(QStringLiteral("10.1.2.3"));
  s.SetSubNetMask(QStringLiteral("255.255.0.0"));
  s.SetGatewayAddress(QStringLiteral("10.1.0.254"));
  s.SetPort(12345);
  s.SetRemoteIPAddress(QStringLiteral("127.0.0.1"));
  s.SetRemotePort(54321);
  s.SetLightIntensity(7);
  s.SetScreenSaverDelay(480);
  s.SetJoystickNeutralPosition({0, 255, 131});
  s.SetLogActivated(false);
  s.SetTimeOffset({-23, 59});
  s.SetDisplayMode(admExtended);
  s.SetDisplayResolution(adrUXGA);
  s.SetAutoLogin(true);
  s.SetUserName(QStringLiteral("Régie 2"));
  s.SetAutoLoad(true);
  s.SetShowName(QStringLiteral("Gala & Awards"));
}

TEST(Setup, CreatedWithTheDefaults) { EXPECT_EQ(Describe(TobSetup()), kDefaults); }

TEST(Setup, WithoutAFileTheDefaultsStayAndTheFirstSaveWritesAll21Elements) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromLatin1(VEKSetupFile));
  TobSetup setup;
  EXPECT_FALSE(setup.LoadFromFile(path));
  EXPECT_FALSE(setup.LoadFromFile(QString()));
  EXPECT_EQ(Describe(setup), kDefaults);

  ASSERT_TRUE(setup.SaveToFile(path));
  XmlDocument document;
  ASSERT_TRUE(document.LoadFromFile(path));
  const XmlNode root = document.DocumentElement();
  EXPECT_EQ(root.Name(), QStringLiteral("VEK36"));
  ASSERT_EQ(root.ChildCount(), 1);
  const XmlNode list = root.FirstChild();
  EXPECT_EQ(list.Name(), QStringLiteral("Setup"));
  QStringList names, values;
  for (XmlNode n = list.FirstChild(); n; n = n.NextSibling()) {
    names << n.Name();
    values << n.Text();
  }
  EXPECT_EQ(names, kElementNames);
  EXPECT_EQ(values.join(QLatin1Char('|')), kDefaults);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("<?xml version=\"1.0\""));
}

TEST(Setup, SavingThenLoadingGivesBackEveryValue) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromLatin1(VEKSetupFile));
  TobSetup written;
  Customise(written);
  ASSERT_EQ(Describe(written), kFull);
  ASSERT_TRUE(written.SaveToFile(path));

  TobSetup read;
  ASSERT_TRUE(read.LoadFromFile(path));
  EXPECT_EQ(Describe(read), kFull);

  // The Booleans go out as "True" and "False", both ways round.
  written.SetLogActivated(true);
  written.SetAutoLogin(false);
  ASSERT_TRUE(written.SaveToFile(path));
  XmlDocument document;
  ASSERT_TRUE(document.LoadFromFile(path));
  const XmlNode list = document.DocumentElement().Child("Setup");
  EXPECT_EQ(list.Child("Log_Activated").Text(), QStringLiteral("True"));
  EXPECT_EQ(list.Child("AutoLogin").Text(), QStringLiteral("False"));
  EXPECT_EQ(list.Child("ConnectionType").Text(), QStringLiteral("ctUDP"));
  ASSERT_TRUE(read.LoadFromFile(path));
  EXPECT_EQ(Describe(read), Describe(written));
}

TEST(Setup, SaveAnswersFalseWhenNothingCanBeWritten) {
  QTemporaryDir dir;
  TobSetup setup;
  EXPECT_FALSE(setup.SaveToFile(QString()));
  EXPECT_FALSE(setup.SaveToFile(dir.filePath(QStringLiteral("missing/Setup.xml"))));
  // A folder in the file's place stays what it was.
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Setup.xml")));
  EXPECT_FALSE(setup.SaveToFile(dir.filePath(QStringLiteral("Setup.xml"))));
  EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Setup.xml"))).isDir());
}

struct FixtureCase {
  const char *file;
  bool read;        // the file is taken as a settings file
  QString expected; // Describe after loading into fresh settings
};

void PrintTo(const FixtureCase &c, std::ostream *os) { *os << c.file; }

class SetupFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(SetupFixture, LoadsFieldByFieldWithDefaults) {
  const FixtureCase &c = GetParam();
  TobSetup setup;
  EXPECT_EQ(setup.LoadFromFile(testfiles::FixtureCopy(kFixtures + QString::fromLatin1(c.file))), c.read);
  EXPECT_EQ(Describe(setup), c.expected);
}

QString Replace(QString text, const QString &from, const QString &to) { return text.replace(from, to); }

INSTANTIATE_TEST_SUITE_P(
    Files, SetupFixture,
    testing::Values(
        FixtureCase{"full.xml", true, kFull},
        // Blanks and line breaks around an address are not part of it.
        FixtureCase{"blank_addresses.xml", true, kFull},
        // An unreadable address keeps the factory one; the mask and gateway beside it are read.
        FixtureCase{"bad_address.xml", true, Replace(kFull, QStringLiteral("10.1.2.3"), QStringLiteral("192.168.0.9"))},
        // A missing element keeps its default; the others are read.
        FixtureCase{"missing_showname.xml", true, Replace(kFull, QStringLiteral("Gala & Awards"), QString())},
        // Port "abc" and an unknown transport name keep their defaults, the settings after them are read,
        // and the Boolean word is read in any letter case.
        FixtureCase{"bad_values.xml", true,
                    Replace(Replace(kFull, QStringLiteral("ctUDP"), QStringLiteral("ctTCP")), QStringLiteral("|12345|"),
                            QStringLiteral("|10000|"))},
        // Every value out of its bounds (ports, intensity, delay, joystick, offset, addresses, names of
        // enumerations, transports the server cannot use, Boolean words) keeps its default.
        FixtureCase{"out_of_range.xml", true,
                    Replace(kDefaults, QStringLiteral("||False|"), QStringLiteral("|Operator|False|")) +
                        QStringLiteral("Morning")},
        FixtureCase{"wrong_root.xml", false, kDefaults}, FixtureCase{"first_child_not_setup.xml", false, kDefaults},
        FixtureCase{"comment_first.xml", false, kDefaults}, FixtureCase{"empty_root.xml", false, kDefaults},
        // Cut after its ninth setting: those before the cut are read.
        FixtureCase{"truncated.xml", false,
                    QStringLiteral("ctUDP|10.1.2.3|255.255.0.0|10.1.0.254|12345|127.0.0.1|54321|7|480|"
                                   "128|128|128|True|0|0|admClone|adrSXGA|False||False|")},
        FixtureCase{"binary.xml", false, kDefaults},
        FixtureCase{"does_not_exist.xml", false, kDefaults}),
    [](const testing::TestParamInfo<FixtureCase> &info) {
      std::string name = info.param.file;
      return name.substr(0, name.find('.'));
    });

// Makes Document a settings document holding one element.
void OneSetting(XmlDocument &Document, const char *Name, const QString &Text) {
  Document.CreateDocumentElement(QStringLiteral("VEK36")).AppendChild(QStringLiteral("Setup")).SetChildText(Name, Text);
}

// The Boolean words in any letter case, and whole numbers as an older console's conversion read them:
// zero is False, any other number True.
TEST(Setup, BooleanTexts) {
  struct Case {
    const char *text;
    bool readable;
    bool value;
  } cases[] = {
      {"True", true, true},  {"false", true, false}, {" TRUE ", true, true},      {"0", true, false},
      {"1", true, true},     {"-1", true, true},     {"+1", true, true},          {"00", true, false},
      {"-0", true, false},   {"2", true, true},      {"99999999999", true, true}, {" 0\n", true, false},
      {"", false, false},    {"yes", false, false},  {"on", false, false},        {"T", false, false},
      {"1.5", false, false}, {"0x1", false, false},  {"- 1", false, false},       {"1 0", false, false},
      {"-", false, false},   {"+", false, false},    {"１", false, false},
  };
  const struct {
    const char *name;
    bool (TobSetup::*read)() const;
  } settings[] = {{"Log_Activated", &TobSetup::LogActivated},
                  {"AutoLogin", &TobSetup::AutoLogin},
                  {"AutoLoad", &TobSetup::AutoLoad}};
  for (const auto &setting : settings)
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(setting.name) + " \"" + c.text + "\"");
      const QString text = QString::fromUtf8(c.text);
      for (const bool before : {false, true}) {
        TobSetup setup;
        setup.SetLogActivated(before);
        setup.SetAutoLogin(before);
        setup.SetAutoLoad(before);
        XmlDocument document;
        OneSetting(document, setting.name, text);
        ASSERT_TRUE(setup.LoadFromDocument(document));
        EXPECT_EQ((setup.*setting.read)(), c.readable ? c.value : before);
      }
    }
}

TEST(Setup, ASettingThatIsNotReadKeepsTheValueItHad) {
  TobSetup setup;
  Customise(setup);
  setup.SetPort(2000);
  setup.SetConnectionType(ctUDP);
  // Port and transport unreadable, ShowName missing: the loaded file changes everything else only.
  ASSERT_TRUE(setup.LoadFromFile(testfiles::FixtureCopy(kFixtures + QStringLiteral("bad_values.xml"))));
  EXPECT_EQ(setup.Port(), 2000);
  EXPECT_EQ(setup.ConnectionType(), ctUDP);
  setup.SetShowName(QStringLiteral("Kept"));
  ASSERT_TRUE(setup.LoadFromFile(testfiles::FixtureCopy(kFixtures + QStringLiteral("missing_showname.xml"))));
  EXPECT_EQ(setup.ShowName(), QStringLiteral("Kept"));
  // A foreign file reads nothing at all.
  setup.SetLightIntensity(2);
  EXPECT_FALSE(setup.LoadFromFile(testfiles::FixtureCopy(kFixtures + QStringLiteral("wrong_root.xml"))));
  EXPECT_EQ(setup.LightIntensity(), 2);
}

// Records what the settings hand on, in order.
class RecordingTargets : public ISetupTargets {
public:
  QStringList calls;
  void SetServerConnectionType(TConnectionType Value) override {
    calls << QStringLiteral("type ") + ConnectionTypeName(Value);
  }
  void SetServerLocalPort(int32_t Value) override { calls << QStringLiteral("local port %1").arg(Value); }
  void SetServerRemoteIP(const QString &Value) override { calls << QStringLiteral("remote ip ") + Value; }
  void SetServerRemotePort(int32_t Value) override { calls << QStringLiteral("remote port %1").arg(Value); }
  void SetLocalIPConfig(const QString &Address, const QString &Mask, const QString &Gateway) override {
    calls << QStringLiteral("network %1 %2 %3").arg(Address, Mask, Gateway);
  }
  void SetLogActivated(bool Value) override { calls << QStringLiteral("log ") + listfile::BoolText(Value); }
};

// Each apply may save the settings into a folder of its own.
class SetupApply : public testing::Test {
protected:
  QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromLatin1(VEKSetupFile));
};

TEST_F(SetupApply, WithoutAChangeOnlyTheNetworkIsAppliedAndNothingIsWritten) {
  TobSetup setup;
  ASSERT_TRUE(setup.LoadFromFile(testfiles::FixtureCopy(kFixtures + QStringLiteral("full.xml"))));
  EXPECT_TRUE(setup.NetworkGiven());
  RecordingTargets targets;
  const TobSetup::TApplyResult result = setup.ApplyChanges(TobSetup(setup), targets, path);
  EXPECT_FALSE(result.Changed);
  EXPECT_FALSE(result.Saved);
  EXPECT_EQ(targets.calls, QStringList{"network 10.1.2.3 255.255.0.0 10.1.0.254"});
  EXPECT_FALSE(QFile::exists(path));
}

// The factory address stands in for one the file does not give; sent to the network, it would move the
// console off the network it is on.
TEST_F(SetupApply, AFallbackAddressIsNeverAppliedToTheNetwork) {
  struct Case {
    const char *file; // empty: no file at all
    QString network;  // what an unchanged apply hands on, empty for nothing
  } cases[] = {
      {"", QString()},
      {"does_not_exist.xml", QString()},
      {"bad_address.xml", QString()},
      {"out_of_range.xml", QString()},
      {"truncated.xml", QStringLiteral("network 10.1.2.3 255.255.0.0 10.1.0.254")},
      {"blank_addresses.xml", QStringLiteral("network 10.1.2.3 255.255.0.0 10.1.0.254")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file);
    TobSetup setup;
    if (*c.file)
      setup.LoadFromFile(testfiles::FixtureCopy(kFixtures + QString::fromLatin1(c.file)));
    EXPECT_EQ(setup.NetworkGiven(), !c.network.isEmpty());
    RecordingTargets targets;
    TobSetup edited = setup;
    edited.SetPort(4000); // a change that does not touch the network
    setup.ApplyChanges(edited, targets, path);
    EXPECT_EQ(targets.calls.filter(QStringLiteral("network")),
              c.network.isEmpty() ? QStringList() : QStringList{c.network});
  }
}

// An edit of the address, mask or gateway gives all three as the dialog showed them.
TEST_F(SetupApply, AnEditedNetworkIsApplied) {
  TobSetup setup;
  ASSERT_TRUE(setup.LoadFromFile(testfiles::FixtureCopy(kFixtures + QStringLiteral("bad_address.xml"))));
  ASSERT_FALSE(setup.NetworkGiven());
  TobSetup edited = setup;
  edited.SetIPAddress(QStringLiteral("10.1.2.4"));
  RecordingTargets targets;
  setup.ApplyChanges(edited, targets, path);
  EXPECT_EQ(targets.calls, QStringList{"network 10.1.2.4 255.255.0.0 10.1.0.254"});
  EXPECT_TRUE(setup.NetworkGiven());
  // From then on the stored network is applied unchanged too.
  targets.calls.clear();
  setup.ApplyChanges(TobSetup(setup), targets, path);
  EXPECT_EQ(targets.calls, QStringList{"network 10.1.2.4 255.255.0.0 10.1.0.254"});

  // Without a file, the factory mask shown beside an edited gateway goes with it.
  TobSetup fresh;
  TobSetup freshEdited = fresh;
  freshEdited.SetGatewayAddress(QStringLiteral("192.168.0.254"));
  targets.calls.clear();
  fresh.ApplyChanges(freshEdited, targets, path);
  EXPECT_EQ(targets.calls, QStringList{"network 192.168.0.9 255.255.255.0 192.168.0.254"});
}

TEST_F(SetupApply, ChangesGoToTheirTargetsAndTheFileIsSavedOnce) {
  TobSetup setup;
  TobSetup edited;
  Customise(edited);
  RecordingTargets targets;
  const TobSetup::TApplyResult result = setup.ApplyChanges(edited, targets, path);
  EXPECT_TRUE(result.Changed);
  EXPECT_TRUE(result.Saved);
  EXPECT_EQ(targets.calls, (QStringList{"type ctUDP", "network 10.1.2.3 255.255.0.0 10.1.0.254", "local port 12345",
                                        "remote ip 127.0.0.1", "remote port 54321", "log False"}));
  // The display settings are not edited by the dialog: they stay as stored.
  EXPECT_EQ(setup.DisplayMode(), admClone);
  EXPECT_EQ(setup.DisplayResolution(), adrSXGA);
  TobSetup read;
  ASSERT_TRUE(read.LoadFromFile(path));
  EXPECT_EQ(Describe(read), Describe(setup));
}

TEST_F(SetupApply, ASettingWithoutTargetIsStoredAndSaved) {
  TobSetup setup;
  TobSetup edited = setup;
  edited.SetTimeOffset({1, -30});
  RecordingTargets targets;
  EXPECT_TRUE(setup.ApplyChanges(edited, targets, path).Saved);
  EXPECT_EQ(targets.calls, QStringList()); // the network is the factory one
  EXPECT_EQ(setup.TimeOffset(), (TTimeOffset{1, -30}));
  // A failed save is reported, the values are stored all the same.
  edited.SetLightIntensity(6);
  const TobSetup::TApplyResult failed = setup.ApplyChanges(edited, targets, dir.filePath("missing/Setup.xml"));
  EXPECT_TRUE(failed.Changed);
  EXPECT_FALSE(failed.Saved);
  EXPECT_EQ(setup.LightIntensity(), 6);
}

} // namespace
