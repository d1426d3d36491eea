/*
 * Moves the console's settings between the fields of a TobSetup and an XML file, and carries an
 * edited set of them into the running console. Loading goes from file to document to fields, where
 * the small readers accept or refuse each element on its own, so one bad value costs only itself.
 * Saving writes the fields under the same element names that loading looks up. ApplyChanges takes
 * edited values into the live object, passes those with a running counterpart to the ISetupTargets
 * it is given, then saves if something differed.
 */
#include "core/Setup.h"

#include "links/Utils.h"
#include "model/List.h"
#include "model/StoredFile.h"
#include "platform/XmlDocument.h"

using platform::XmlDocument;
using platform::XmlNode;

namespace {

// These names are the file format, shared by the load and the save. Renaming one makes the element
// in existing files unfindable, and its field then silently keeps the value it had before the
// load.
constexpr char kDocumentElement[] = "VEK36";
constexpr char kSetupElement[] = "Setup";

constexpr char kConnectionType[] = "ConnectionType";
constexpr char kIPAddress[] = "IPAddress";
constexpr char kSubNetMask[] = "SubNetMask";
constexpr char kGatewayAddress[] = "GatewayAddress";
constexpr char kPort[] = "Port";
constexpr char kRemoteIPAddress[] = "RemoteIPAddress";
constexpr char kRemotePort[] = "RemotePort";
constexpr char kLightIntensity[] = "LightIntensity";
constexpr char kScreenSaverDelay[] = "ScreenSaverDelay";
constexpr char kJoystickX[] = "Joystick_Neutral_Position_X";
constexpr char kJoystickY[] = "Joystick_Neutral_Position_Y";
constexpr char kJoystickZ[] = "Joystick_Neutral_Position_Z";
constexpr char kLogActivated[] = "Log_Activated";
constexpr char kTimeOffsetHour[] = "Time_Offset_Hour";
constexpr char kTimeOffsetMinute[] = "Time_Offset_Minute";
constexpr char kDisplayMode[] = "Display_Mode";
constexpr char kDisplayResolution[] = "Display_Resolution";
constexpr char kAutoLogin[] = "AutoLogin";
constexpr char kUserName[] = "UserName";
constexpr char kAutoLoad[] = "AutoLoad";
constexpr char kShowName[] = "ShowName";

// Each reader leaves Value as it was when the element is missing, unreadable or out of bounds.

void ReadInt(const XmlNode &Node, const char *Key, int32_t Min, int32_t Max, int32_t &Value) {
  QString text;
  int32_t v = 0;
  // Parsing goes into a local so that a refused number never reaches Value. A number outside Min
  // .. Max is ignored, not clamped to the nearer bound.
  if (Node.ChildText(Key, text) && listfile::ParseInt(text, v) && v >= Min && v <= Max)
    Value = v;
}

// "True" or "False" in any letter case, or a whole number, True unless it is zero: the texts an older
// console took; its number form of True was "-1".
bool ParseBool(const QString &Text, bool &Value) {
  // The digit scan below runs only for texts this call refuses.
  if (listfile::ParseBool(Text, Value))
    return true;
  const QString t = Text.trimmed();
  // One leading sign is skipped, so "-1" is scanned from its "1" and gives true, while "+0" gives
  // false. An empty text or a lone sign has no digits left and is refused.
  qsizetype i = t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')) ? 1 : 0;
  if (i == t.size())
    return false;
  bool nonZero = false;
  for (; i < t.size(); ++i) {
    if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9'))
      return false;
    // Only whether some digit differs from zero is kept, never the number itself, so a long row of
    // digits cannot overflow. Value is written after the whole text has passed: "12a" leaves it
    // alone.
    nonZero = nonZero || t[i] != QLatin1Char('0');
  }
  Value = nonZero;
  return true;
}

void ReadBool(const XmlNode &Node, const char *Key, bool &Value) {
  QString text;
  bool v = false;
  if (Node.ChildText(Key, text) && ParseBool(text, v))
    Value = v;
}

// The text is taken as ChildText gives it, without trimming or checking, so blanks in a user or
// show name are kept.
void ReadText(const XmlNode &Node, const char *Key, QString &Value) {
  QString text;
  if (Node.ChildText(Key, text))
    Value = text;
}

// True when the element held an address; blanks around it are not part of it.
bool ReadAddress(const XmlNode &Node, const char *Key, QString &Value) {
  QString text;
  int32_t a, b, c, d;
  if (!Node.ChildText(Key, text))
    return false;
  text = text.trimmed();
  // The split serves only as a check of the form. The four parts are discarded and the trimmed
  // text itself is stored.
  if (!SplitIPAddress(text, a, b, c, d))
    return false;
  Value = text;
  return true;
}

// The server speaks UDP or TCP only; any other transport would leave it deaf.
void ReadServerConnectionType(const XmlNode &Node, const char *Key, TConnectionType &Value) {
  QString text;
  if (!Node.ChildText(Key, text))
    return;
  text = text.trimmed();
  // The names compared here come from the function SaveToFile writes them with, so a saved type
  // reads back. A name that matches neither leaves Value unchanged.
  for (TConnectionType t : {ctUDP, ctTCP})
    if (text.compare(ConnectionTypeName(t), Qt::CaseInsensitive) == 0)
      Value = t;
}

template <VEKEnumeration E> void ReadEnum(const XmlNode &Node, const char *Key, E &Value) {
  // The present value goes in as the fallback and the result is stored back.
  Value = listfile::ReadEnum<E>(Node, Key, Value);
}

} // namespace

// True only for a file that was read intact. False does not mean the fields are untouched: a
// damaged file may have filled some of them before this returns.
bool TobSetup::LoadFromFile(const QString &Path) {
  if (Path.isEmpty())
    return false;
  XmlDocument document;
  const platform::TXmlFileLoad read = VEKLoadStoredFile(document, Path, kDocumentElement, kSetupElement);
  const bool loaded = read != platform::xflMissing && LoadFromDocument(document);
  // A damaged file was set aside: what could be read of it, with the defaults, is the file at once.
  if (read == platform::xflDamaged && !document.DocumentElement().IsNull())
    SaveToFile(Path);
  return loaded && read == platform::xflLoaded;
}

// False only when the structure is wrong, and then no field has been touched. Once the setup
// element is found the result is true, even if not one value in it could be used.
bool TobSetup::LoadFromDocument(const XmlDocument &Document) {
  const XmlNode root = Document.DocumentElement();
  if (!root || root.Name() != QLatin1String(kDocumentElement) || !root.HasChildNodes())
    return false;
  // Only the first child of the root is looked at; a setup element placed after another node is
  // not found.
  const XmlNode setup = root.FirstChild();
  if (!setup.IsElement() || setup.Name() != QLatin1String(kSetupElement))
    return false;

  ReadServerConnectionType(setup, kConnectionType, fConnectionType);
  // ReadAddress stands first so that || cannot skip it when the flag is already set. The flag only
  // ever goes from false to true here: a later load without the element does not clear it.
  fIPAddressGiven = ReadAddress(setup, kIPAddress, fIPAddress) || fIPAddressGiven;
  fSubNetMaskGiven = ReadAddress(setup, kSubNetMask, fSubNetMask) || fSubNetMaskGiven;
  fGatewayAddressGiven = ReadAddress(setup, kGatewayAddress, fGatewayAddress) || fGatewayAddressGiven;
  // Zero is let through on purpose, so that the replacement below can see and record it.
  ReadInt(setup, kPort, 0, PortMax, fPort);
  // Port 0 would listen wherever the system puts it, where no remote controller could find it.
  fPortZeroReplaced = fPort == 0;
  if (fPortZeroReplaced)
    fPort = DefaultPort;
  ReadAddress(setup, kRemoteIPAddress, fRemoteIPAddress);
  ReadInt(setup, kRemotePort, 0, PortMax, fRemotePort);
  ReadInt(setup, kLightIntensity, LightIntensityMin, LightIntensityMax, fLightIntensity);
  ReadInt(setup, kScreenSaverDelay, ScreenSaverDelayMin, ScreenSaverDelayMax, fScreenSaverDelay);
  ReadInt(setup, kJoystickX, 0, JoystickPositionMax, fJoystickNeutralPosition.x);
  ReadInt(setup, kJoystickY, 0, JoystickPositionMax, fJoystickNeutralPosition.y);
  ReadInt(setup, kJoystickZ, 0, JoystickPositionMax, fJoystickNeutralPosition.z);
  ReadBool(setup, kLogActivated, fLogActivated);
  // Hour and minute are bounded separately, each with its own sign, so -1 hour with +30 minutes is
  // accepted.
  ReadInt(setup, kTimeOffsetHour, -TimeOffsetHourMax, TimeOffsetHourMax, fTimeOffset.Hour);
  ReadInt(setup, kTimeOffsetMinute, -TimeOffsetMinuteMax, TimeOffsetMinuteMax, fTimeOffset.Minute);
  ReadEnum(setup, kDisplayMode, fDisplayMode);
  ReadEnum(setup, kDisplayResolution, fDisplayResolution);
  ReadBool(setup, kAutoLogin, fAutoLogin);
  ReadText(setup, kUserName, fUserName);
  ReadBool(setup, kAutoLoad, fAutoLoad);
  ReadText(setup, kShowName, fShowName);
  return true;
}

// The document is built anew from the fields, so anything else an existing file held is not
// carried over.
bool TobSetup::SaveToFile(const QString &Path) const {
  if (Path.isEmpty())
    return false;
  XmlDocument document;
  XmlNode setup = document.CreateDocumentElement(QString::fromLatin1(kDocumentElement))
                      .AppendChild(QString::fromLatin1(kSetupElement));
  using listfile::BoolText;
  using listfile::IntText;
  setup.SetChildText(kConnectionType, ConnectionTypeName(fConnectionType));
  setup.SetChildText(kIPAddress, fIPAddress);
  setup.SetChildText(kSubNetMask, fSubNetMask);
  setup.SetChildText(kGatewayAddress, fGatewayAddress);
  setup.SetChildText(kPort, IntText(fPort));
  setup.SetChildText(kRemoteIPAddress, fRemoteIPAddress);
  setup.SetChildText(kRemotePort, IntText(fRemotePort));
  setup.SetChildText(kLightIntensity, IntText(fLightIntensity));
  setup.SetChildText(kScreenSaverDelay, IntText(fScreenSaverDelay));
  setup.SetChildText(kJoystickX, IntText(fJoystickNeutralPosition.x));
  setup.SetChildText(kJoystickY, IntText(fJoystickNeutralPosition.y));
  setup.SetChildText(kJoystickZ, IntText(fJoystickNeutralPosition.z));
  setup.SetChildText(kLogActivated, BoolText(fLogActivated));
  setup.SetChildText(kTimeOffsetHour, IntText(fTimeOffset.Hour));
  setup.SetChildText(kTimeOffsetMinute, IntText(fTimeOffset.Minute));
  setup.SetChildText(kDisplayMode, VEKName(fDisplayMode));
  setup.SetChildText(kDisplayResolution, VEKName(fDisplayResolution));
  setup.SetChildText(kAutoLogin, BoolText(fAutoLogin));
  setup.SetChildText(kUserName, fUserName);
  setup.SetChildText(kAutoLoad, BoolText(fAutoLoad));
  setup.SetChildText(kShowName, fShowName);
  return document.SaveToFile(Path);
}

// Each target is called after its field is stored, and all of them before the save. A failed save
// therefore leaves the new values in force, with Changed set and Saved telling the outcome.
TobSetup::TApplyResult TobSetup::ApplyChanges(const TobSetup &Edited, ISetupTargets &Targets, const QString &Path) {
  TApplyResult result;
  // Stores Edited's value when it differs; answers whether it did.
  auto take = [&result](auto &Field, const auto &Value) {
    if (Field == Value)
      return false;
    Field = Value;
    result.Changed = true;
    return true;
  };

  if (take(fConnectionType, Edited.fConnectionType))
    Targets.SetServerConnectionType(fConnectionType);

  bool networkEdited = take(fIPAddress, Edited.fIPAddress);
  // take stands left of || because it also stores: the other way round, a changed address would
  // keep an edited mask from being taken.
  networkEdited = take(fSubNetMask, Edited.fSubNetMask) || networkEdited;
  networkEdited = take(fGatewayAddress, Edited.fGatewayAddress) || networkEdited;
  // The three count as one setting: editing the mask alone marks the address and the gateway as
  // given too.
  if (networkEdited)
    fIPAddressGiven = fSubNetMaskGiven = fGatewayAddressGiven = true;
  // Also unchanged: the console may have lost the address since start-up, and the hub applies only a
  // setting that differs from the present one.
  if (NetworkGiven())
    Targets.SetLocalIPConfig(fIPAddress, fSubNetMask, fGatewayAddress);

  if (take(fPort, Edited.fPort))
    Targets.SetServerLocalPort(fPort);
  if (take(fRemoteIPAddress, Edited.fRemoteIPAddress))
    Targets.SetServerRemoteIP(fRemoteIPAddress);
  if (take(fRemotePort, Edited.fRemotePort))
    Targets.SetServerRemotePort(fRemotePort);

  // These have no target to call; a difference is stored and makes the save happen.
  take(fLightIntensity, Edited.fLightIntensity);
  take(fScreenSaverDelay, Edited.fScreenSaverDelay);
  take(fJoystickNeutralPosition, Edited.fJoystickNeutralPosition);

  if (take(fLogActivated, Edited.fLogActivated))
    Targets.SetLogActivated(fLogActivated);

  take(fTimeOffset, Edited.fTimeOffset);

  take(fAutoLogin, Edited.fAutoLogin);
  take(fUserName, Edited.fUserName);
  take(fAutoLoad, Edited.fAutoLoad);
  take(fShowName, Edited.fShowName);

  // With nothing changed the file is not written and Saved keeps its initial value.
  if (result.Changed)
    result.Saved = SaveToFile(Path);
  return result;
}
