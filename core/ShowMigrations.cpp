/*
 * Upgrades the XML files of a show folder by one format version per call, editing them in place.
 * UpdateFolder picks the step for the version the folder has now, and a step reaches its files
 * either through the items of Screens.xml or by trying each numbered screen folder. Presets hold
 * their elements as slash-separated strings, which are split into fields, edited by position and
 * joined again, so field numbers in one step depend on the steps before it. List files that are
 * absent or do not open are skipped as success, and false means that a write failed. The steps
 * keep no shared state in memory; what one step leaves on disk is the input of the next.
 */
#include "core/ShowMigrations.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <vector>

#include <QFileInfo>

#include "model/List.h"
#include "platform/XmlDocument.h"

using platform::XmlDocument;
using platform::XmlNode;

namespace showmigration {

// Splits on every slash, so inner empty fields keep their position: "/a//b/" gives "a", "" and
// "b". An empty text, or one without a slash, gives no fields because its only piece is dropped.
QStringList ElementFields(const QString &Text) {
  QStringList pieces = Text.split(QLatin1Char('/'));
  // The text before the first slash is no field; the one after the last is only when it holds something.
  pieces.removeFirst();
  // The emptiness check comes first because a text without a slash has nothing left here, and
  // last() must not be called on an empty list.
  if (!pieces.isEmpty() && pieces.last().isEmpty())
    pieces.removeLast();
  return pieces;
}

// Counterpart of ElementFields that puts a slash before, between and after the fields. The closing
// slash is written even if the source had none, so "/a/b" comes back as "/a/b/". No fields give
// "/".
QString ElementText(const QStringList &Fields) {
  QString text = QStringLiteral("/");
  for (const QString &field : Fields)
    text += field + QLatin1Char('/');
  return text;
}

// Turns a single transition code into an effect and direction pair by using the code as the table
// index, so the order of the rows is part of the file format. Code 3 gives slide right and code 9
// gives wipe with aetdHIn.
TTransition TransitionOfCode(int32_t Code) {
  static constexpr std::array<TTransition, 33> kCodes{{
      {aeteCut, aetdNone},           {aeteCleanCut, aetdNone},      {aeteFade, aetdNone},
      {aeteSlide, aetdRight},        {aeteSlide, aetdLeft},         {aeteSlide, aetdUp},
      {aeteSlide, aetdDown},         {aeteWipe, aetdRight},         {aeteWipe, aetdLeft},
      {aeteWipe, aetdHIn},           {aeteWipe, aetdHOut},          {aeteWipe, aetdUp},
      {aeteWipe, aetdDown},          {aeteWipe, aetdVIn},           {aeteWipe, aetdVOut},
      {aeteWipe, aetdCenterIn},      {aeteWipe, aetdCenterOut},     {aeteCircle, aetdUpRight},
      {aeteCircle, aetdUpLeft},      {aeteCircle, aetdDownRight},   {aeteCircle, aetdDownLeft},
      {aeteCircle, aetdCenterIn},    {aeteCircle, aetdCenterOut},   {aeteStretch, aetdRight},
      {aeteStretch, aetdLeft},       {aeteStretch, aetdUp},         {aeteStretch, aetdDown},
      {aeteStretch, aetdHIn},        {aeteStretch, aetdHOut},       {aeteStretch, aetdVIn},
      {aeteStretch, aetdVOut},       {aeteStretch, aetdCenterIn},   {aeteStretch, aetdCenterOut},
  }};
  // Negative codes and codes from 33 up would index outside the table, so they fall back to a
  // plain fade.
  if (Code < 0 || Code >= int32_t(kCodes.size()))
    return {aeteFade, aetdNone};
  return kCodes[size_t(Code)];
}

// Maps an outward code to the inward row just before it in the table of TransitionOfCode: 10
// (wipe, aetdHOut) becomes 9 (wipe, aetdHIn). It works on the old code, so it has to run before
// the table lookup.
int32_t OutTransitionCode(int32_t Code) {
  switch (Code) {
  case 10:
  case 14:
  case 16:
  case 22:
  case 28:
  case 30:
    return Code - 1;
  default:
    return Code;
  }
}

// Looks the format name up by exact, case-sensitive comparison. Width and Height are written only
// on a match, so a caller can preset them with defaults and ignore the result, as Step14To15 does.
bool OutputFormatSize(const QString &Format, int32_t &Width, int32_t &Height) {
  struct TFormatSize {
    const char *Format;
    int32_t Width, Height;
  };
  static constexpr TFormatSize kSizes[] = {
      {"aofSDTV_PAL", 720, 576},          {"aofEDTV_576p", 720, 576},
      {"aofSDTV_NTSC", 720, 480},         {"aofEDTV_480p", 720, 480},
      {"aofHDTV_720p", 1280, 720},        {"aofComputer_720p", 1280, 720},
      {"aofHDTV_1035i", 1920, 1035},      {"aofHDTV_1080i", 1920, 1080},
      {"aofHDTV_1080p", 1920, 1080},      {"aofHDTV_1080sF", 1920, 1080},
      {"aofComputer_1080p", 1920, 1080},  {"aofComputer_1080p_SHARP", 1920, 1080},
      {"aofComputer_1080p_SHARP2", 1920, 1080}, {"aofComputer_1080p_HDTV", 1920, 1080},
      {"aofComputer_VGA", 640, 480},      {"aofComputer_SVGA", 800, 600},
      {"aofComputer_WVGA", 848, 480},     {"aofComputer_XGA", 1024, 768},
      {"aofComputer_WXGA", 1280, 768},    {"aofComputer_WXGA2", 1280, 800},
      {"aofComputer_SXGA", 1280, 1024},   {"aofComputer_SWXGA", 1360, 768},
      {"aofComputer_SWXGAPB", 1366, 768}, {"aofComputer_SWXGAP", 1366, 800},
      {"aofComputer_SXGAP", 1400, 1050},  {"aofComputer_900p", 1440, 900},
      {"aofComputer_UXGA", 1600, 1200},   {"aofComputer_WSXGAP", 1680, 1050},
      {"aofComputer_WUXGA", 1920, 1200},  {"aofComputer_2K", 2048, 1080},
  };
  for (const TFormatSize &size : kSizes)
    if (Format == QLatin1String(size.Format)) {
      Width = size.Width;
      Height = size.Height;
      return true;
    }
  return false;
}

// Fills Rect with x, y, width and height of picture K in a W by H output, and returns false with
// Rect untouched for a layout it does not know. Picture 0 is the main picture in the layouts other
// than the mosaic; 1 to 3 are the small ones.
bool LayoutPipRect(const QString &Layout, int32_t K, int32_t W, int32_t H, int32_t Rect[4]) {
  // Integer division drops remainders. With 1366 by 800, w4 is 341 and h3 is 266; the main picture
  // takes W - w4 = 1025, so the widths still add up to 1366, while three stacked small pictures
  // cover 798 of the 800 lines.
  const int32_t w4 = W / 4, h3 = H / 3;
  auto set = [&](int32_t X, int32_t Y, int32_t Width, int32_t Height) {
    Rect[0] = X;
    Rect[1] = Y;
    Rect[2] = Width;
    Rect[3] = Height;
    return true;
  };
  // K % 2 selects the column and K / 2 the row. In 1920 by 1080, picture 3 lands at (960, 540)
  // with size 960 by 540.
  if (Layout == QLatin1String("aplQuadMosaic"))
    return K == 0 ? set(0, 0, W / 2, H / 2) : set((K % 2) * (W / 2), (K / 2) * (H / 2), W / 2, H / 2);
  // The small pictures count from K = 1, hence K - 1 for the row. In 1920 by 1080, picture 2 gets
  // (1440, 360, 480, 360).
  if (Layout == QLatin1String("aplQuad1Left3Right"))
    return K == 0 ? set(0, 0, W - w4, H) : set(W - w4, (K - 1) * h3, w4, h3);
  if (Layout == QLatin1String("aplQuad3Left1Right"))
    return K == 0 ? set(w4, 0, W - w4, H) : set(0, (K - 1) * h3, w4, h3);
  // The main picture covers the whole output and the small ones lie over its bottom edge. K * w4
  // leaves the first quarter of the row free, so picture 1 starts at x = 480 in a width of 1920.
  if (Layout == QLatin1String("aplQuad1Full3Bottom"))
    return K == 0 ? set(0, 0, W, H) : set(K * w4, H - h3, w4, h3);
  return false;
}

namespace {

// Screen folders are numbered from 0, so this covers Screen0 to Screen5. It also caps how many
// items of Screens.xml are used.
constexpr int kScreenCount = 6;
constexpr char kListRoot[] = "VEK36";
// Devices.xml has a different document element from the other list files; opening it with
// kListRoot would leave it closed and the step would silently skip it.
constexpr char kDevicesRoot[] = "VEK";

QString WithSeparator(const QString &Folder) {
  return Folder.endsWith(QLatin1Char('/')) ? Folder : Folder + QLatin1Char('/');
}

// Builds the path of a file inside a screen folder: "show", 2 and "Inputs.xml" give
// "show/Screen2/Inputs.xml".
QString ScreenFile(const QString &Folder, int N, const char *File) {
  return WithSeparator(Folder) + QStringLiteral("Screen%1/").arg(N) + QLatin1String(File);
}

// A list file as a step edits it: open only when it exists, parses, has the document element Root and
// its first child is the list element List.
class TListFile {
public:
  TListFile(const QString &FileName, const char *Root, const char *List) : fFileName(FileName) {
    // Each failed check returns with fList still null, which is what IsOpen reports. Callers thus
    // cannot tell an absent file from a malformed one, and treat both as nothing to do.
    if (!QFileInfo(FileName).isFile() || !fDoc.LoadFromFile(FileName))
      return;
    const XmlNode root = fDoc.DocumentElement();
    if (!root || root.Name() != QLatin1String(Root))
      return;
    const XmlNode list = root.FirstChild();
    if (list && list.IsElement() && list.Name() == QLatin1String(List))
      fList = list;
  }

  bool IsOpen() const { return bool(fList); }
  // The items in document order; the position in this list is the item's position.
  std::vector<XmlNode> Items() const {
    // Non-element nodes such as whitespace or comments are left out, so they do not shift
    // positions. Callers may add or change keys inside an item while walking the returned vector,
    // since the walk over the list is finished by then.
    std::vector<XmlNode> items;
    for (XmlNode n = fList.FirstChild(); n; n = n.NextSibling())
      if (n.IsElement())
        items.push_back(n);
    return items;
  }
  // Writes the document back to the path it was loaded from. Edits made through the nodes of Items
  // are part of it, even where the TListFile itself is const.
  bool Save() const { return fDoc.SaveToFile(fFileName); }

private:
  QString fFileName;
  XmlDocument fDoc;
  XmlNode fList;
};

// A new list file of the current format, written whole.
class TNewListFile {
public:
  explicit TNewListFile(const char *List) { fList = fDoc.CreateDocumentElement(kListRoot).AppendChild(List); }
  // The element name carries the index, as in Item0 and Item1. The caller supplies consecutive
  // indexes from 0, since nothing here checks for duplicates.
  XmlNode AddItem(int Index) { return fList.AppendChild(QStringLiteral("Item%1").arg(Index)); }
  bool Save(const QString &FileName) const { return fDoc.SaveToFile(FileName); }

private:
  XmlDocument fDoc;
  XmlNode fList;
};

// The text of Key: Failed for an item that cannot be read, empty when the key is missing.
QString KeyText(const XmlNode &Item, const char *Key, const QString &Failed) {
  // Failed is no default for a missing key. A screen element without a Type therefore reads as
  // empty and matches none of the type names that the steps compare with.
  if (!Item.IsElement())
    return Failed;
  QString text;
  Item.ChildText(Key, text);
  return text;
}

int32_t KeyInt(const XmlNode &Item, const char *Key, int32_t Default) {
  return listfile::ReadInt(Item, Key, Default);
}

// The node is passed by value but acts as a handle into its document, so the change is seen by a
// later Save on the owning file.
void SetKey(XmlNode Item, const char *Key, const QString &Text) { Item.SetChildText(Key, Text); }
void SetKeyInt(XmlNode Item, const char *Key, int64_t Value) { Item.SetChildText(Key, QString::number(Value)); }

bool ScreenFolderExists(const QString &Folder, int N) {
  return QFileInfo(WithSeparator(Folder) + QStringLiteral("Screen%1").arg(N)).isDir();
}

// The element kinds of a preset, in the order they are visited: the count key and the key prefix.
struct TElementKind {
  const char *Count;
  const char *Prefix;
};
constexpr TElementKind kElementKinds[] = {
    {"BGFrameCount", "aetBackgroundFrame"},
    {"BGLiveCount", "aetBackgroundLive"},
    {"PIPCount", "aetPip"},
    {"LOGOCount", "aetLogo"},
};
// Index of the aetPip row in kElementKinds. EditElements passes that index to its callback, so
// reordering the table requires changing this value too.
constexpr int kPipKind = 2;

// Indexes below Count of the keys Prefix + index that the preset holds, ascending. Found from the keys
// there are, so that a count read from a file costs nothing beyond them.
std::set<int32_t> ElementIndexes(const XmlNode &Preset, const QString &Prefix, int32_t Count) {
  std::set<int32_t> found;
  for (XmlNode n = Preset.FirstChild(); n; n = n.NextSibling()) {
    if (!n.IsElement())
      continue;
    const QString name = n.Name();
    if (!name.startsWith(Prefix))
      continue;
    const QStringView digits = QStringView(name).mid(Prefix.size());
    // Leading zeros are rejected because EditElements rebuilds the key from the number, and "03"
    // would come back as "3". At most ten digits are accepted, which always fit the 64-bit value
    // parsed below.
    if (digits.isEmpty() || digits.size() > 10 || (digits.size() > 1 && digits[0] == u'0'))
      continue;
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
      continue;
    const int64_t index = digits.toLongLong();
    // The comparison is done in 64 bits, and an index below the 32-bit Count can then be narrowed
    // without loss.
    if (index < Count)
      found.insert(int32_t(index));
  }
  return found;
}

// Edits the fields of one element string; false leaves the string as it was.
using TElementEdit = std::function<bool(int Kind, int32_t Index, QStringList &Fields)>;

// Visits the elements of a preset kind by kind and in ascending index. Fields is a working copy:
// the key is rewritten only if Edit returns true, so a callback that gives up halfway leaves the
// file text unchanged. A missing count key reads as 0 and skips that kind.
void EditElements(XmlNode Preset, const TElementEdit &Edit) {
  for (int kind = 0; kind < int(std::size(kElementKinds)); ++kind) {
    const QString prefix = QLatin1String(kElementKinds[kind].Prefix);
    const int32_t count = KeyInt(Preset, kElementKinds[kind].Count, 0);
    for (const int32_t i : ElementIndexes(Preset, prefix, count)) {
      XmlNode key = Preset.Child(prefix + QString::number(i));
      const QString text = key.Text();
      if (text.isEmpty())
        continue;
      QStringList fields = ElementFields(text);
      if (Edit(kind, i, fields))
        key.SetText(ElementText(fields));
    }
  }
}

// Combines the bounds check with the parse, so a short element string and a field that is not a
// number both give false, and the steps then leave that element alone.
bool FieldInt(const QStringList &Fields, int Index, int32_t &Value) {
  return Index < Fields.size() && listfile::ParseInt(Fields[Index], Value);
}

// Edits every preset of screen N's Presets.xml; false when the edited file could not be written.
bool EditPresets(const QString &Folder, int N, const std::function<void(XmlNode Preset)> &Edit) {
  TListFile presets(ScreenFile(Folder, N, "Presets.xml"), kListRoot, "Presets");
  if (!presets.IsOpen())
    return true;
  for (XmlNode preset : presets.Items())
    Edit(preset);
  return presets.Save();
}

bool EditPresetElements(const QString &Folder, int N, const TElementEdit &Edit) {
  return EditPresets(Folder, N, [&](XmlNode Preset) { EditElements(Preset, Edit); });
}

// Edits every item of a list file of screen N; false when the edited file could not be written.
bool EditList(const QString &Folder, int N, const char *File, const char *List,
              const std::function<void(int Position, XmlNode Item)> &Edit) {
  TListFile list(ScreenFile(Folder, N, File), kListRoot, List);
  if (!list.IsOpen())
    return true;
  const std::vector<XmlNode> items = list.Items();
  for (int p = 0; p < int(items.size()); ++p)
    Edit(p, items[size_t(p)]);
  return list.Save();
}

// The screen items of Screens.xml, item n for folder Screen<n>; none when the file cannot be edited.
std::vector<XmlNode> ScreenItems(const TListFile &Screens) {
  std::vector<XmlNode> items = Screens.Items();
  if (items.size() > size_t(kScreenCount))
    items.resize(size_t(kScreenCount));
  return items;
}

QString ScreenType(const XmlNode &Item) { return KeyText(Item, "Type", QStringLiteral("astRyn2")); }

// Runs Edit for every screen item of Screens.xml with its folder number, then saves Screens.xml when
// asked; nothing when Screens.xml cannot be edited. False when a file could not be written.
bool EditScreens(const QString &Folder, const std::function<bool(int N, XmlNode Screen)> &Edit, bool SaveScreens = false) {
  const TListFile screens(WithSeparator(Folder) + QStringLiteral("Screens.xml"), kListRoot, "Screens");
  if (!screens.IsOpen())
    return true;
  const std::vector<XmlNode> items = ScreenItems(screens);
  bool ok = true;
  // Edit stands before "&& ok" so that it still runs after an earlier failure; the other order
  // would skip the remaining screens. The same pattern is used throughout the steps.
  for (int n = 0; n < int(items.size()); ++n)
    ok = Edit(n, items[size_t(n)]) && ok;
  // Screens.xml is saved after the edits of the screens, and also when one of them failed. Only a
  // step that changes the screen items themselves has to ask for it.
  return (!SaveScreens || screens.Save()) && ok;
}

// --- the steps

bool Step8To9(const QString &Folder) {
  bool ok = true;
  for (int n = 0; n < kScreenCount; ++n)
    ok = EditPresetElements(Folder, n, [](int, int32_t, QStringList &Fields) {
           int32_t in = 0, out = 0;
           if (Fields.size() < 5 || !FieldInt(Fields, 2, in) || !FieldInt(Fields, 4, out))
             return false;
           // The addition is done in 64 bits because the largest 32-bit value plus one would
           // overflow.
           Fields[2] = QString::number(in > 0 ? int64_t(in) + 1 : in);
           Fields[4] = QString::number(out > 0 ? int64_t(out) + 1 : out);
           return true;
         }) && ok;
  return ok;
}

// Writes a complete audio input list. With Ryn2 the names run from "Input 1" upward; otherwise
// twelve entries become Analog 1 to 8, DVI 1 and 2, and SDI 1 and 2, so index 9 is "DVI 2" and
// index 10 is "SDI 1".
bool NewAudioInputs(const QString &FileName, int Count, bool Ryn2) {
  TNewListFile file("AudioInputs");
  for (int i = 0; i < Count; ++i) {
    QString name;
    if (Ryn2 || i < 8)
      name = QStringLiteral("%1 %2").arg(Ryn2 ? QStringLiteral("Input") : QStringLiteral("Analog")).arg(i + 1);
    else if (i < 10)
      name = QStringLiteral("DVI %1").arg(i - 7);
    else
      name = QStringLiteral("SDI %1").arg(i - 9);
    XmlNode item = file.AddItem(i);
    SetKey(item, "Name", name);
    SetKey(item, "Level", QStringLiteral("0"));
    SetKey(item, "Balance", QStringLiteral("50"));
    SetKey(item, "ChannelSDILeft", QStringLiteral("0"));
    SetKey(item, "ChannelSDIRight", QStringLiteral("1"));
  }
  return file.Save(FileName);
}

bool Step9To10(const QString &Folder) {
  return EditScreens(Folder, [&](int N, XmlNode Screen) {
    const bool ryn2 = ScreenType(Screen) == QLatin1String("astRyn2");
    bool ok = true;
    // A screen folder that is missing is missing input, not a place to write to.
    if (ScreenFolderExists(Folder, N)) {
      const QString audio = ScreenFile(Folder, N, "AudioInputs.xml");
      // Only absent files are created, so audio lists already in the folder keep their contents.
      if (!QFileInfo::exists(audio))
        ok = NewAudioInputs(audio, 12, ryn2) && ok;
      const QString aux = ScreenFile(Folder, N, "AudioAuxInputs.xml");
      if (!QFileInfo::exists(aux))
        ok = NewAudioInputs(aux, 1, ryn2) && ok;
    }
    // Links each video input to the audio input at the same position. The stored value counts from
    // 1, so the input at position 0 gets 1.
    return EditList(Folder, N, "Inputs.xml", "Inputs", [](int P, XmlNode Input) { SetKeyInt(Input, "AudioValue", P + 1); }) &&
           ok;
  });
}

bool Step13To14(const QString &Folder) {
  bool ok = true;
  for (int n = 0; n < kScreenCount; ++n) {
    const QString gpios = ScreenFile(Folder, n, "GPIOs.xml");
    if (QFileInfo::exists(gpios))
      continue;
    const TListFile tallys(ScreenFile(Folder, n, "Tallys.xml"), kListRoot, "Tallys");
    if (!tallys.IsOpen())
      continue;
    TNewListFile file("GPIOs");
    const std::vector<XmlNode> items = tallys.Items();
    for (int p = 0; p < int(items.size()) && p < 4; ++p) {
      XmlNode gpio = file.AddItem(p);
      SetKey(gpio, "Name", QStringLiteral("GPIO %1").arg(p + 1));
      SetKey(gpio, "Type", QStringLiteral("agtTally"));
      SetKey(gpio, "TrigEvent", QStringLiteral("ageNone"));
      SetKeyInt(gpio, "TrigSource", KeyInt(items[size_t(p)], "Trigger", 0));
    }
    ok = file.Save(gpios) && ok;
  }
  return ok;
}

// Writes explicit picture rectangles into the presets of screens in asmTessarine mode, computed
// from the preset's layout and the size of the output named "Output 1". Other screens are left
// alone.
bool Step14To15(const QString &Folder) {
  return EditScreens(Folder, [&](int N, XmlNode Screen) {
    if (KeyText(Screen, "Mode", QStringLiteral("asmMixer")) != QLatin1String("asmTessarine"))
      return true;
    // These defaults stay in force if Outputs.xml gives no item named "Output 1" or its format is
    // not in the size table.
    int32_t w = 1024, h = 768;
    const TListFile outputs(ScreenFile(Folder, N, "Outputs.xml"), kListRoot, "Outputs");
    for (const XmlNode &output : outputs.Items()) {
      if (KeyText(output, "Name", QStringLiteral("Output 1")) != QLatin1String("Output 1"))
        continue;
      OutputFormatSize(KeyText(output, "Format", QStringLiteral("aofComputer_XGA")), w, h);
    }
    return EditPresets(Folder, N, [w, h](XmlNode Preset) {
      const QString layout = KeyText(Preset, "Layout", QStringLiteral("aplNone"));
      EditElements(Preset, [&](int Kind, int32_t K, QStringList &Fields) {
        int32_t rect[4];
        // Rectangles occupy fields 7 to 10, so at least 11 fields are needed. Other element kinds
        // and layouts without a rectangle rule keep their text.
        if (Kind != kPipKind || Fields.size() < 11 || !LayoutPipRect(layout, K, w, h, rect))
          return false;
        for (int f = 0; f < 4; ++f)
          Fields[7 + f] = QString::number(rect[f]);
        return true;
      });
    });
  });
}

// Wendrel inputs 6 to 11: name word and number, plug and signal type.
struct TWendrelInput {
  const char *Word;
  int32_t Number;
  const char *Plug;
  const char *SignalType;
};
constexpr TWendrelInput kWendrelInputs[6] = {
    {"Analog", 7, "aipAnalog", "aistComputer_HV"},
    {"Analog", 8, "aipAnalog", "aistComputer_HV"},
    {"DVI", 1, "aipDVI", "aistComputer_DVID_RGB_FULL"},
    {"DVI", 2, "aipDVI", "aistComputer_DVID_RGB_FULL"},
    {"SDI", 1, "aipSDI", "aistVideo_SDI"},
    {"SDI", 2, "aipSDI", "aistVideo_SDI"},
};
// List position of the first row of kWendrelInputs. Subtracting it turns a position into a row, so
// position 8 uses row 2, "DVI 1".
constexpr int kWendrelFirst = 6;

// P must satisfy IsWendrelPosition, because the row is not checked here. The names agree with
// those NewAudioInputs gives to the same positions on a screen that is not astRyn2.
QString WendrelName(int P) {
  const TWendrelInput &input = kWendrelInputs[P - kWendrelFirst];
  return QStringLiteral("%1 %2").arg(QLatin1String(input.Word)).arg(input.Number);
}

bool IsWendrelPosition(int P) { return P >= kWendrelFirst && P < kWendrelFirst + int(std::size(kWendrelInputs)); }

// Resets inputs 6 to 11 to fixed connector settings, renames the matching audio inputs, and points
// sources with a high input value back to 1. All the files are attempted even if one cannot be
// written.
bool WendrelFiles(const QString &Folder, int N) {
  bool ok = EditList(Folder, N, "Inputs.xml", "Inputs", [](int P, XmlNode Input) {
    if (!IsWendrelPosition(P))
      return;
    const TWendrelInput &row = kWendrelInputs[P - kWendrelFirst];
    SetKey(Input, "Name", WendrelName(P));
    SetKey(Input, "Plug", QLatin1String(row.Plug));
    SetKey(Input, "SignalType", QLatin1String(row.SignalType));
    SetKey(Input, "SignalStandard", QStringLiteral("aissAuto"));
    SetKey(Input, "EDIDFormat", QStringLiteral("aefCustom"));
    SetKey(Input, "EDIDRate", QStringLiteral("aer60Hz"));
    SetKey(Input, "VCRMode", QStringLiteral("false"));
    SetKey(Input, "Synchronized", QStringLiteral("false"));
    SetKey(Input, "LoadHSync", QStringLiteral("false"));
    SetKey(Input, "MatrixId", QStringLiteral("-1"));
    SetKey(Input, "MatrixOutput", QStringLiteral("-1"));
  });
  ok = EditList(Folder, N, "AudioInputs.xml", "AudioInputs", [](int P, XmlNode Audio) {
         if (IsWendrelPosition(P))
           SetKey(Audio, "Name", WendrelName(P));
       }) && ok;
  ok = EditList(Folder, N, "LiveSources.xml", "Sources", [](int, XmlNode Source) {
         // A missing Value reads as 1 and is left alone. For example, 6 is kept while 7 is reset
         // to 1 together with the signal type and matrix link.
         if (KeyInt(Source, "Value", 1) <= 6)
           return;
         SetKey(Source, "SignalType", QStringLiteral("asstComputer_RGB_HVC_TTLANA"));
         SetKey(Source, "MatrixId", QStringLiteral("-1"));
         SetKey(Source, "Value", QStringLiteral("1"));
       }) && ok;
  for (const char *file : {"FrameSources.xml", "LogoSources.xml"})
    ok = EditList(Folder, N, file, "Sources", [](int, XmlNode Source) {
           // The limit here is one higher than for live sources: 7 is kept and 8 becomes 1.
           if (KeyInt(Source, "Value", 1) > 7)
             SetKey(Source, "Value", QStringLiteral("1"));
         }) && ok;
  return ok;
}

// Splits each transition code into an effect field and a direction field, for both the in and out
// transition. Fields behind them move up by two, so what was field 11 is field 13 for later steps.
bool Step15To16(const QString &Folder) {
  return EditScreens(Folder, [&](int N, XmlNode Screen) {
    bool ok = EditPresetElements(Folder, N, [](int, int32_t, QStringList &Fields) {
      int32_t in = 0, out = 0;
      if (Fields.size() < 5 || !FieldInt(Fields, 2, in) || !FieldInt(Fields, 4, out))
        return false;
      const TTransition tin = TransitionOfCode(in);
      // The out code is first turned into its inward counterpart: a stored 10 becomes 9 and is
      // written as a wipe with aetdHIn.
      const TTransition tout = TransitionOfCode(OutTransitionCode(out));
      Fields[2] = QString::number(int(tin.Effect));
      Fields[4] = QString::number(int(tout.Effect));
      // The out direction is inserted first, behind field 4. Inserting at 3 first would move the
      // out effect to 5, and the direction would then land in front of it.
      Fields.insert(5, QString::number(int(tout.Direction)));
      Fields.insert(3, QString::number(int(tin.Direction)));
      return true;
    });
    if (ScreenType(Screen) == QLatin1String("astWendrel"))
      ok = WendrelFiles(Folder, N) && ok;
    return ok;
  });
}

// Converts the black border keys of Devices.xml from one set per zone to keys that name an output
// and a side. The old keys are read but not removed, and a missing one counts as 0.
bool Step18To19(const QString &Folder) {
  return EditScreens(Folder, [&](int N, XmlNode Screen) {
    const QString type = ScreenType(Screen);
    if (type != QLatin1String("astRyn2") && type != QLatin1String("astKaleon"))
      return true;
    TListFile devices(ScreenFile(Folder, N, "Devices.xml"), kDevicesRoot, "Devices");
    if (!devices.IsOpen())
      return true;
    const std::vector<XmlNode> list = devices.Items();
    const bool wall = list.size() >= 2;
    const char *letters[3] = {"R", "G", "B"};
    // The byte array returned here must outlive the use of its constData pointer. It does so in
    // the calls below because a temporary lasts until the end of the full expression; storing the
    // pointer would leave it dangling.
    auto key = [](const QString &Text) { return Text.toLatin1(); };
    for (XmlNode device : list) {
      for (int z = 0; z < 2; ++z) {
        const int32_t size = KeyInt(device, key(QStringLiteral("BlackSize_%1").arg(z)).constData(), 0);
        int32_t levels[3];
        for (int c = 0; c < 3; ++c)
          levels[c] = KeyInt(device, key(QStringLiteral("Black%1Level_%2").arg(QLatin1String(letters[c])).arg(z)).constData(), 0);
        // One switcher carries both zones on its two outputs; in a wall each carries both on output 0.
        const int output = wall ? 0 : z;
        // With one device, zone 0 goes to O0_RB and zone 1 to O1_LT. In a wall, zone 0 goes to
        // O0_LT and zone 1 to O0_RB.
        const char *side = wall ? (z == 0 ? "LT" : "RB") : (z == 0 ? "RB" : "LT");
        SetKeyInt(device, key(QStringLiteral("BlackSize_O%1_%2").arg(output).arg(QLatin1String(side))).constData(), size);
        for (const char *levelSide : {"LT", "RB"})
          for (int c = 0; c < 3; ++c)
            SetKeyInt(device,
                      key(QStringLiteral("Black%1Level_O%2_%3").arg(QLatin1String(letters[c])).arg(z).arg(QLatin1String(levelSide)))
                          .constData(),
                      levels[c]);
      }
    }
    return devices.Save();
  });
}

bool Step20To21(const QString &Folder) {
  bool ok = true;
  for (int n = 0; n < kScreenCount; ++n) {
    const TListFile devices(ScreenFile(Folder, n, "Devices.xml"), kDevicesRoot, "Devices");
    // A Devices.xml that is absent, does not open or lists no device yields the false text, and
    // every preset of that screen gets the same value.
    const QString inUse = listfile::BoolText(devices.IsOpen() && !devices.Items().empty());
    ok = EditPresets(Folder, n, [&](XmlNode Preset) { SetKey(Preset, "UserFilled", inUse); }) && ok;
  }
  return ok;
}

// Mirrors the crop position, extends the element strings, renames the luma key levels, and moves
// the on-screen display setting from the outputs to the screen item.
bool Step21To22(const QString &Folder) {
  return EditScreens(
      Folder,
      [&](int N, XmlNode Screen) {
        bool ok = EditPresetElements(Folder, N, [](int, int32_t, QStringList &Fields) {
          int32_t h = 0, v = 0;
          // Fields 13 and 14 are counted after Step15To16 has inserted its two direction fields.
          if (Fields.size() < 15 || !FieldInt(Fields, 13, h) || !FieldInt(Fields, 14, v))
            return false;
          // The crop position is mirrored around its centre value.
          auto mirror = [](int32_t Value) { return std::clamp<int64_t>(65536 - int64_t(Value), 0, 65535); };
          Fields[13] = QString::number(mirror(h));
          Fields[14] = QString::number(mirror(v));
          // A string of 25 fields gets two zeros first, so the new pair lands in fields 27 and 28,
          // just as it does for a string of 27. Both end with 29 fields.
          if (Fields.size() == 25)
            Fields << QStringLiteral("0") << QStringLiteral("0");
          Fields << QStringLiteral("0") << QStringLiteral("-1");
          return true;
        });
        const bool ryn2 = ScreenType(Screen) == QLatin1String("astRyn2");
        ok = EditList(Folder, N, "LiveSources.xml", "Sources", [ryn2](int, XmlNode Source) {
               const int32_t luma = KeyInt(Source, "KeyingLumaLevel", 0);
               const int32_t tolerance = KeyInt(Source, "KeyingTolerance", 16);
               // On astRyn2 the old luma level becomes the white level. On other types it becomes
               // the black level, and the white level takes the tolerance, which is 16 if the key
               // is missing.
               if (ryn2) {
                 SetKeyInt(Source, "KeyingLumaWhiteLevel", luma);
               } else {
                 SetKeyInt(Source, "KeyingLumaBlackLevel", luma);
                 SetKeyInt(Source, "KeyingLumaWhiteLevel", tolerance);
               }
             }) && ok;
        const TListFile outputs(ScreenFile(Folder, N, "Outputs.xml"), kListRoot, "Outputs");
        // One output with DisplayOSD set is enough to turn the preview setting on; with no outputs
        // it stays off.
        bool osd = false;
        for (const XmlNode &output : outputs.Items())
          osd = osd || listfile::ReadBool(output, "DisplayOSD", false);
        SetKey(Screen, "PreviewOSD", listfile::BoolText(osd));
        return ok;
      },
      true);
}

} // namespace

// Performs the single step that starts at FromVersion, so a folder several versions behind needs
// one call per version in ascending order. Files written before a failure stay converted, and
// steps that shift or insert fields are not repeatable.
bool UpdateFolder(int32_t FromVersion, const QString &Folder) {
  switch (FromVersion) {
  case 8:
    return Step8To9(Folder);
  case 9:
    return Step9To10(Folder);
  case 13:
    return Step13To14(Folder);
  case 14:
    return Step14To15(Folder);
  case 15:
    return Step15To16(Folder);
  case 18:
    return Step18To19(Folder);
  case 20:
    return Step20To21(Folder);
  case 21:
    return Step21To22(Folder);
  default:
    // 10 to 11, 11 to 12, 12 to 13, 16 to 17, 17 to 18, 19 to 20 and 22 to 23 only raise the version.
    return true;
  }
}

} // namespace showmigration
