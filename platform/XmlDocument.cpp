#include "platform/XmlDocument.h"

#include "platform/DamagedFiles.h"
#include "platform/StagedSave.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

namespace {

// Parsing keeps comments and processing instructions: they are child nodes that the list files count.
// Blank text is kept where it is an element's only child (a value of blanks), and dropped between
// elements, where it is layout. Doctype declarations are skipped; pugixml knows only the predefined and
// numeric entities.
constexpr unsigned kParseFlags =
    pugi::parse_default | pugi::parse_comments | pugi::parse_pi | pugi::parse_ws_pcdata_single;

// Characters XML 1.0 cannot hold, not even as a reference: the C0 controls but tab, line feed and
// carriage return, U+FFFE, U+FFFF and surrogates without their pair. A file holding one is refused whole
// by a strict reader, so they are dropped from every text set.
bool IsForbidden(char16_t c) {
  return c < 0x20 ? c != 0x9 && c != 0xA && c != 0xD : c >= 0xD800 && (c < 0xE000 || c >= 0xFFFE);
}

QByteArray XmlTextUtf8(const QString &Text) {
  const auto *p = reinterpret_cast<const char16_t *>(Text.utf16());
  const qsizetype n = Text.size();
  qsizetype i = 0;
  while (i < n && !IsForbidden(p[i]))
    ++i;
  if (i == n)
    return Text.toUtf8();
  QString kept;
  kept.reserve(n);
  kept.append(QStringView(p, i));
  for (; i < n; ++i) {
    const char16_t c = p[i];
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
      kept.append(QChar(c));
      kept.append(QChar(p[++i]));
    } else if (!IsForbidden(c)) {
      kept.append(QChar(c));
    }
  }
  return kept.toUtf8();
}

QString FromUtf8(const char *Text) { return QString::fromUtf8(Text); }

// A walk without recursion: a damaged file may nest elements deeper than the stack goes.
// An element's own value is the leading text a document loaded for reading keeps there.
void AppendText(const pugi::xml_node &Node, QByteArray &Out) {
  pugi::xml_node node = Node.first_child();
  while (node) {
    const pugi::xml_node_type type = node.type();
    if (type == pugi::node_pcdata || type == pugi::node_cdata || type == pugi::node_element)
      Out += node.value();
    if (type == pugi::node_element && node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (!node.next_sibling()) {
      node = node.parent();
      if (!node || node == Node)
        return;
    }
    node = node.next_sibling();
  }
}

struct ByteArrayWriter : pugi::xml_writer {
  QByteArray Data;
  void write(const void *data, size_t size) override { Data.append(static_cast<const char *>(data), qsizetype(size)); }
};

// Code points of 0x80 .. 0x9F in Windows-1252; the five unassigned bytes keep their own value, as the
// system's converter does. Every other byte is its Latin-1 code point.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

bool LooksLikeWideText(const QByteArray &Data) {
  // A byte-order mark of UTF-16 or UTF-32, or a zero byte among the first four: pugixml finds out
  // the encoding itself.
  if (Data.startsWith("\xFF\xFE") || Data.startsWith("\xFE\xFF"))
    return true;
  for (qsizetype i = 0; i < Data.size() && i < 4; ++i)
    if (Data[i] == '\0')
      return true;
  return false;
}

} // namespace

// --- XmlNode

QString XmlNode::Name() const { return fInElement ? QString() : FromUtf8(fNode.name()); }

QString XmlNode::Text() const {
  QByteArray storage;
  const std::string_view utf8 = TextUtf8(storage);
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

namespace {

// A character no file may hold never enters the program either, so that what is read can be written back.
bool IsForbiddenAt(const char *S, const char *End) {
  const auto c = uint8_t(*S);
  if (c < 0x20)
    return c != 0x9 && c != 0xA && c != 0xD;
  return c == 0xEF && End - S >= 3 && uint8_t(S[1]) == 0xBF && (uint8_t(S[2]) & 0xFE) == 0xBE;
}

std::string_view WithoutForbidden(std::string_view Utf8, QByteArray &Storage) {
  const char *s = Utf8.data();
  const char *const end = s + Utf8.size();
  const char *at = s;
  // Eight bytes at a time while none is a control character or the lead byte of U+FFFE/U+FFFF.
  constexpr uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
  for (uint64_t w; end - at >= 8; at += 8) {
    std::memcpy(&w, at, 8);
    const uint64_t lead = w ^ (kOnes * 0xEF);
    if ((((w - kOnes * 0x20) & ~w) | ((lead - kOnes) & ~lead)) & kHigh)
      break;
  }
  while (at < end && !IsForbiddenAt(at, end))
    ++at;
  if (at == end)
    return Utf8;
  QByteArray kept;
  kept.reserve(qsizetype(Utf8.size()));
  for (const char *c = s; c < end;) {
    if (!IsForbiddenAt(c, end)) {
      kept.append(*c++);
    } else {
      c += uint8_t(*c) < 0x20 ? 1 : 3;
    }
  }
  Storage = kept;
  return std::string_view(Storage.constData(), size_t(Storage.size()));
}

} // namespace

std::string_view XmlNode::TextUtf8(QByteArray &Storage) const {
  if (!fNode)
    return {};
  if (IsText())
    return WithoutForbidden(fNode.value(), Storage);
  const pugi::xml_node first = fNode.first_child();
  const bool holdsText = HoldsText();
  if (!first)
    return holdsText ? WithoutForbidden(fNode.value(), Storage) : std::string_view();
  if (!holdsText && !first.next_sibling() && XmlNode(first).IsText())
    return WithoutForbidden(first.value(), Storage);
  Storage = fNode.type() == pugi::node_element ? QByteArray(fNode.value()) : QByteArray();
  AppendText(fNode, Storage);
  return WithoutForbidden(std::string_view(Storage.constData(), size_t(Storage.size())), Storage);
}

const char *XmlNode::SoleTextRaw() const {
  // A null node's type is node_null, so no step asks whether a node is there.
  const pugi::xml_node first = fNode.first_child();
  if (!first) {
    // A text node has no children; an element without any may hold its only text itself.
    const char *value = fNode.value();
    return *value && !fInElement && fNode.type() == pugi::node_element ? value : nullptr;
  }
  const pugi::xml_node_type type = first.type();
  if (type != pugi::node_pcdata && type != pugi::node_cdata)
    return nullptr;
  return first.next_sibling().type() == pugi::node_null ? first.value() : nullptr;
}

namespace {

void SetNodeText(pugi::xml_node Node, std::string_view Utf8) {
  while (pugi::xml_node child = Node.first_child())
    Node.remove_child(child);
  if (!Utf8.empty())
    Node.append_child(pugi::node_pcdata).set_value(Utf8.data(), Utf8.size());
}

} // namespace

void XmlNode::SetText(const QString &Text) {
  // The text kept in an element of a document for reading only cannot be replaced.
  if (!IsElement() || HoldsText())
    return;
  const QByteArray utf8 = XmlTextUtf8(Text);
  SetNodeText(fNode, std::string_view(utf8.constData(), size_t(utf8.size())));
}

int XmlNode::ChildCount() const {
  if (fInElement)
    return 0;
  int count = HoldsText() ? 1 : 0;
  for (pugi::xml_node child = fNode.first_child(); child; child = child.next_sibling())
    ++count;
  return count;
}

XmlNode XmlNode::FirstChild() const {
  if (fInElement)
    return XmlNode();
  return HoldsText() ? XmlNode(fNode, true) : XmlNode(fNode.first_child());
}

XmlNode XmlNode::ChildAt(int Index) const {
  if (Index < 0 || fInElement)
    return XmlNode();
  if (HoldsText()) {
    if (Index == 0)
      return XmlNode(fNode, true);
    --Index;
  }
  pugi::xml_node child = fNode.first_child();
  for (; child && Index > 0; --Index)
    child = child.next_sibling();
  return XmlNode(child);
}

XmlNode XmlNode::Child(const QString &Name) const { return Child(Name.toUtf8().constData()); }

XmlNode XmlNode::AppendChild(const QString &Name) {
  if (fInElement || (fNode.type() != pugi::node_element && fNode.type() != pugi::node_document))
    return XmlNode();
  return XmlNode(fNode.append_child(Name.toUtf8().constData()));
}

bool XmlNode::ChildText(const char *Key, QString &Text) const {
  const XmlNode child = Child(Key);
  if (!child)
    return false;
  Text = child.Text();
  return true;
}

void XmlNode::SetChildText(const char *Key, const QString &Text) {
  if (!IsElement())
    return;
  XmlNode child = Child(Key);
  if (!child)
    child = XmlNode(fNode.append_child(Key));
  child.SetText(Text);
}

// --- XmlChildIndex

namespace {

uint32_t NameHash(const char *Name) {
  uint32_t h = 2166136261u; // FNV-1a
  for (; *Name; ++Name)
    h = (h ^ uint8_t(*Name)) * 16777619u;
  return h;
}

} // namespace

namespace {

// A null node's type is node_null: one library call a step.
pugi::xml_node NextElement(pugi::xml_node Node) {
  for (pugi::xml_node_type type; (type = Node.type()) != pugi::node_element && type != pugi::node_null;)
    Node = Node.next_sibling();
  return Node;
}

} // namespace

// A text node has no child elements, even where it lies in its element.
XmlChildIndex::XmlChildIndex(const XmlNode &Node)
    : fNode(Node.fInElement ? pugi::xml_node() : Node.fNode), fNext(NextElement(fNode.first_child())) {}

namespace {

#if defined(__SSE2__)
// The 16 bytes at S, of which those past the string's end never decide anything: a load that stays
// inside one page cannot fault.
__attribute__((no_sanitize_address)) inline __m128i Bytes16(const char *S) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i *>(S));
}

inline bool Bytes16InPage(const char *S) { return (reinterpret_cast<uintptr_t>(S) & 4095u) <= 4096u - 16u; }
#endif

// Key names are short: compared in place rather than through a library call, those under 16 bytes in
// one step.
bool SameName(const char *A, const char *B) {
#if defined(__SSE2__)
  if (Bytes16InPage(A) && Bytes16InPage(B)) {
    const __m128i b = Bytes16(B);
    const uint32_t differ = ~uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(Bytes16(A), b))) & 0xFFFFu;
    const uint32_t ends = uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(b, _mm_setzero_si128())));
    // Up to and including the end of B, or all 16 bytes where B goes on.
    if (ends)
      return (differ & (ends ^ (ends - 1))) == 0;
    if (differ)
      return false;
    A += 16;
    B += 16;
  }
#endif
  while (*A && *A == *B) {
    ++A;
    ++B;
  }
  return *A == *B;
}

} // namespace

XmlNode XmlChildIndex::Child(const char *Name) {
  // Every element before fNext was found under another key: fNext is the first of its name. A null
  // fNext has the empty name, which no key has.
  if (*Name && SameName(fNext.name(), Name)) {
    const pugi::xml_node found = fNext;
    fNext = NextElement(found.next_sibling());
    return XmlNode(found);
  }
  return Indexed(Name);
}

// Apart, so that a key found in order saves no registers for the search.
XmlNode XmlChildIndex::Indexed(const char *Name) {
  if (fSlots.empty())
    BuildIndex();
  const uint32_t hash = NameHash(Name);
  const size_t mask = fSlots.size() - 1;
  for (size_t at = hash & mask; fSlots[at].Node; at = (at + 1) & mask)
    if (fSlots[at].Hash == hash && std::strcmp(fSlots[at].Node.name(), Name) == 0)
      return XmlNode(fSlots[at].Node);
  return XmlNode();
}

void XmlChildIndex::BuildIndex() {
  size_t count = 0;
  for (pugi::xml_node child = fNode.first_child(); child; child = child.next_sibling())
    ++count;
  size_t size = 8;
  while (size < 2 * count)
    size *= 2;
  fSlots.resize(size);
  const size_t mask = size - 1;
  for (pugi::xml_node child = fNode.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element)
      continue;
    const uint32_t hash = NameHash(child.name());
    size_t at = hash & mask;
    // The first element of a name stays: a later one of the same name is never found.
    while (fSlots[at].Node && !(fSlots[at].Hash == hash && std::strcmp(fSlots[at].Node.name(), child.name()) == 0))
      at = (at + 1) & mask;
    if (!fSlots[at].Node)
      fSlots[at] = {hash, child};
  }
}

// --- XmlKeyWriter

// Only an element takes keys; the node's kind is asked once.
XmlKeyWriter::XmlKeyWriter(XmlNode Node)
    : fNode(Node.IsElement() ? Node.fNode : pugi::xml_node()),
      fWasEmpty(!Node.fNode.first_child()) {}

void XmlKeyWriter::Set(const char *Key, const QString &Text) {
  const QByteArray utf8 = XmlTextUtf8(Text);
  SetAscii(Key, std::string_view(utf8.constData(), size_t(utf8.size())));
}

void XmlKeyWriter::SetAscii(const char *Key, std::string_view Text) {
  // A key found has its children replaced; one appended has none. A call on a null node does nothing, so
  // no node is asked whether it is there.
  if (!fWasEmpty)
    if (const pugi::xml_node child = fNode.child(Key)) {
      SetNodeText(child, Text);
      return;
    }
  pugi::xml_node element = fNode.append_child(Key);
  if (!Text.empty())
    element.append_child(pugi::node_pcdata).set_value(Text.data(), Text.size());
}

// --- XmlDocument

XmlDocument::XmlDocument() : fDoc(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;

void XmlDocument::Clear() {
  fDoc->reset();
  fBuffer.clear();
  fParsed = false;
  fDeep = false;
  fTextsInElements = false;
}

namespace {

bool ReadFileBytes(const QString &FileName, QByteArray &Data, QString &Error) {
  if (!QFileInfo(FileName).isFile()) {
    Error = QStringLiteral("file not found: ") + FileName;
    return false;
  }
  QFile file(FileName);
  if (!file.open(QIODevice::ReadOnly)) {
    Error = QStringLiteral("cannot read ") + FileName + QStringLiteral(": ") + file.errorString();
    return false;
  }
  Data = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    Error = QStringLiteral("cannot read ") + FileName + QStringLiteral(": ") + file.errorString();
    return false;
  }
  return true;
}

} // namespace

bool XmlDocument::ReadFile(const QString &FileName, QByteArray &Data) {
  Clear();
  return ReadFileBytes(FileName, Data, fError);
}

bool XmlDocument::LoadFromFile(const QString &FileName) {
  QByteArray data;
  return ReadFile(FileName, data) && Load(std::move(data));
}

bool XmlDocument::LoadFromData(const QByteArray &Data) { return Load(QByteArray(Data)); }

namespace {

// How many elements are open at Offset of a text that parsed well up to there, and where a tag left
// unfinished at Offset begins (-1 for none).
int OpenDepthAt(const QByteArray &Text, qsizetype Offset, qsizetype &Unfinished) {
  const char *s = Text.constData();
  const qsizetype n = std::min(Offset, Text.size());
  int depth = 0;
  Unfinished = -1;
  const auto find = [&](qsizetype From, const char *End) {
    const qsizetype at = Text.indexOf(End, From);
    return at < 0 || at + qsizetype(std::strlen(End)) > n ? qsizetype(-1) : at + qsizetype(std::strlen(End));
  };
  qsizetype i = 0;
  while (i < n) {
    if (s[i] != '<') {
      ++i;
      continue;
    }
    const QByteArrayView rest(s + i, n - i);
    qsizetype next;
    bool start = false;
    if (rest.startsWith("<!--")) {
      next = find(i + 4, "-->");
    } else if (rest.startsWith("<![CDATA[")) {
      next = find(i + 9, "]]>");
    } else if (rest.startsWith("<?")) {
      next = find(i + 2, "?>");
    } else if (rest.startsWith("<!")) {
      // A declaration, with an internal subset in brackets.
      int brackets = 0;
      next = -1;
      for (qsizetype k = i + 2; k < n; ++k) {
        if (s[k] == '[')
          ++brackets;
        else if (s[k] == ']')
          --brackets;
        else if (s[k] == '>' && brackets <= 0) {
          next = k + 1;
          break;
        }
      }
    } else if (rest.startsWith("</")) {
      next = find(i + 2, ">");
      if (next >= 0)
        --depth;
    } else {
      start = true;
      char quote = 0;
      next = -1;
      for (qsizetype k = i + 1; k < n; ++k) {
        if (quote) {
          quote = s[k] == quote ? 0 : quote;
        } else if (s[k] == '"' || s[k] == '\'') {
          quote = s[k];
        } else if (s[k] == '>') {
          next = k + 1;
          if (s[k - 1] != '/')
            ++depth;
          break;
        }
      }
    }
    if (next < 0) {
      if (start)
        Unfinished = i;
      break;
    }
    i = next;
  }
  return depth;
}

// Removes the outermost element below the document element's children that the damage at Offset of
// Text left open: everything after the damage is lost, and an item cut by it would load half its fields.
void DropCutElements(pugi::xml_document &Doc, const QByteArray &Text, qsizetype Offset) {
  qsizetype unfinished;
  const int open = OpenDepthAt(Text, Offset, unfinished);
  int depth = 1;
  for (pugi::xml_node node = Doc.document_element(); node; ++depth) {
    pugi::xml_node last = node.last_child();
    while (last && last.type() != pugi::node_element)
      last = last.previous_sibling();
    const bool cut = depth <= open || (unfinished >= 0 && node.offset_debug() == unfinished + 1);
    if (!cut)
      return;
    if (depth >= 3) {
      node.parent().remove_child(node);
      return;
    }
    node = last;
  }
}

} // namespace

TXmlFileLoad XmlDocument::LoadFromFileKeepingRest(const QString &FileName) {
  QByteArray data;
  if (!ReadFile(FileName, data))
    return QFileInfo(FileName).exists() || QFileInfo(FileName).isSymLink() ? xflDamaged : xflMissing;
  if (Load(std::move(data), true))
    return xflLoaded;
  // The parse changed its buffer: the text as it was is read again to find where the damage cut.
  QByteArray original;
  QString error;
  if (fParsed && ReadFileBytes(FileName, original, error))
    DropCutElements(*fDoc, XmlTextAsUtf8(original), fErrorOffset);
  return xflDamaged;
}

bool XmlDocument::Load(QByteArray &&Data, bool KeepRest) {
  Clear();
  pugi::xml_parse_result result;
  const bool wide = LooksLikeWideText(Data);
  const unsigned flags = fForReadingOnly ? kParseFlags | pugi::parse_embed_pcdata : kParseFlags;
  fTextsInElements = fForReadingOnly;
  if (wide) {
    result = fDoc->load_buffer(Data.constData(), size_t(Data.size()), flags, pugi::encoding_auto);
  } else {
    // UTF-8 text is parsed where it lies: the document keeps the buffer, and its texts point into it.
    fBuffer = XmlTextAsUtf8(Data);
    Data = QByteArray(); // so that the buffer is not shared, and parsing in it copies nothing
    result = fDoc->load_buffer_inplace(fBuffer.data(), size_t(fBuffer.size()), flags, pugi::encoding_utf8);
  }
  if (!result) {
    fError = QStringLiteral("%1 at offset %2").arg(QString::fromUtf8(result.description())).arg(result.offset);
    fErrorOffset = qsizetype(result.offset);
    // Offsets into wide text are not those of the UTF-8 text: nothing of it is kept.
    if (!KeepRest || wide)
      Clear();
    else
      fParsed = true;
    return false;
  }
  fError.clear();
  fParsed = true;
  return true;
}

namespace {

// Indentation grows with the depth of every node: a tree deeper than any data file nests (a damaged file
// read back for one item's rewrite) is written without it, so that its size stays that of the tree.
constexpr int kMaxIndentedDepth = 16;

bool DeeperThan(const pugi::xml_node &Root, int Depth) {
  int depth = 0;
  pugi::xml_node node = Root.first_child();
  while (node) {
    if (node.first_child()) {
      if (++depth > Depth)
        return true;
      node = node.first_child();
      continue;
    }
    while (!node.next_sibling()) {
      node = node.parent();
      --depth;
      if (!node || node == Root)
        return false;
    }
    node = node.next_sibling();
  }
  return false;
}

} // namespace

namespace {

// Texts of a parsed file may hold characters no file may hold (as references or raw bytes): they are
// dropped before the document is written back.
void DropForbiddenCharacters(pugi::xml_node Root) {
  QByteArray storage;
  pugi::xml_node node = Root.first_child();
  while (node) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
      const std::string_view value = node.value();
      const std::string_view kept = WithoutForbidden(value, storage);
      if (kept.data() != value.data())
        node.set_value(kept.data(), kept.size());
    }
    if (node.first_child()) {
      node = node.first_child();
      continue;
    }
    while (!node.next_sibling()) {
      node = node.parent();
      if (!node || node == Root)
        return;
    }
    node = node.next_sibling();
  }
}

} // namespace

namespace {

constexpr char kIndent[] = "  ";
constexpr unsigned kIndentedFormat = pugi::format_indent | pugi::format_skip_control_chars;

// A node as pugixml 1.13 lays it out in memory (its header names the type only). The save reads the tree
// through it rather than with a library call for each field of each node, which took half the time of
// writing a large file. Whether the library in use lays its nodes out so is checked once, against its own
// accessors (RecordLayoutHolds); where it does not, the library's own save writes the file.
struct TNodeRecord {
  uintptr_t Header; // the node type in the low four bits
  const char *Name; // null for none, as the value
  const char *Value;
  const void *Parent;
  const TNodeRecord *FirstChild;
  const void *PreviousSibling;
  const TNodeRecord *NextSibling;
  const void *FirstAttribute;
};

const TNodeRecord *RecordOf(const pugi::xml_node &Node) {
  return reinterpret_cast<const TNodeRecord *>(Node.internal_object());
}

pugi::xml_node NodeOf(const TNodeRecord *Record) {
  return pugi::xml_node(reinterpret_cast<pugi::xml_node_struct *>(const_cast<TNodeRecord *>(Record)));
}

pugi::xml_node_type TypeOf(const TNodeRecord &Node) { return pugi::xml_node_type(Node.Header & 15); }

bool RecordMatches(const pugi::xml_node &Node) {
  const TNodeRecord &r = *RecordOf(Node);
  const auto same = [](const char *Field, const char *Answer) { return Field ? Field == Answer : !*Answer; };
  return TypeOf(r) == Node.type() && same(r.Name, Node.name()) && same(r.Value, Node.value()) &&
         r.FirstChild == RecordOf(Node.first_child()) && r.NextSibling == RecordOf(Node.next_sibling()) &&
         r.FirstAttribute == static_cast<const void *>(Node.first_attribute().internal_object());
}

// Every kind of node, names and values read in place and set by the program, with and without children
// and attributes.
bool RecordLayoutHolds() {
  static const bool holds = [] {
    pugi::xml_document doc;
    const char text[] = "<?xml version='1.0'?><!DOCTYPE r><r a='1'><k>t</k><e/><!--c--><?p v?><![CDATA[d]]>x<k b='2'/></r>";
    if (!doc.load_buffer(text, sizeof text - 1, pugi::parse_full))
      return false;
    pugi::xml_node root = doc.document_element();
    root.append_child("Key").append_child(pugi::node_pcdata).set_value("value");
    root.append_child(pugi::node_element).append_child(pugi::node_pcdata);
    root.append_child(pugi::node_comment).set_value("note");
    root.append_child("Empty").append_attribute("c") = "3";
    int kinds = 0;
    for (pugi::xml_node node = doc.first_child(); node;) {
      if (!RecordMatches(node))
        return false;
      kinds |= 1 << node.type();
      if (node.first_child()) {
        node = node.first_child();
        continue;
      }
      while (node && !node.next_sibling())
        node = node.parent();
      node = node.next_sibling();
    }
    // element, pcdata, cdata, comment, pi, declaration, doctype
    return kinds == 0x1FC;
  }();
  return holds;
}

#if defined(__SSE2__)
// One bit for each of the 16 bytes of V that may need an escape: the controls (tab, line feed and carriage
// return too, which the caller passes over), "&", "<" and ">".
int SpecialBytes(__m128i V) {
  const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(V, _mm_set1_epi8(0x1F)), V);
  const __m128i amp = _mm_cmpeq_epi8(V, _mm_set1_epi8('&'));
  const __m128i angle = _mm_or_si128(_mm_cmpeq_epi8(V, _mm_set1_epi8('<')), _mm_cmpeq_epi8(V, _mm_set1_epi8('>')));
  return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(control, amp), angle));
}
#endif

bool IsTextSpecial(uint8_t c) { return c < 0x20 || c == '&' || c == '<' || c == '>'; }

// Writes a tree with the bytes pugixml's indented save gives it (kIndentedFormat, UTF-8), into one buffer,
// a text copied sixteen bytes at a time rather than a character at a time. Elements without attributes
// and element text are written here, every other node by pugixml itself at its depth.
class IndentedWriter : pugi::xml_writer {
public:
  // Writes into Out's reserved room first.
  explicit IndentedWriter(QByteArray &Out) : fOut(Out) {
    fOut.resize(fOut.capacity());
    fAt = fOut.data();
    fEnd = fAt + fOut.size();
  }

  void WriteDocument(const pugi::xml_document &Doc) {
    if (!HasDeclaration(Doc))
      Put("<?xml version=\"1.0\"?>\n", 22);
    struct TOpen {
      const TNodeRecord *Node;
      size_t NameSize;
    };
    std::vector<TOpen> open; // the elements whose children are being written
    const TNodeRecord *node = RecordOf(Doc.first_child());
    while (node) {
      const pugi::xml_node_type type = TypeOf(*node);
      const TNodeRecord *child = node->FirstChild;
      if (type == pugi::node_element && node->Name && *node->Name && !node->Value && !node->FirstAttribute) {
        const size_t size = std::strlen(node->Name);
        if (!child) {
          Empty(node->Name, size, open.size());
        } else if (TypeOf(*child) == pugi::node_pcdata && !child->NextSibling) {
          Key(node->Name, size, child->Value, open.size());
        } else {
          Tag(node->Name, size, open.size(), false);
          open.push_back({node, size});
          node = child;
          continue;
        }
      } else if (type == pugi::node_pcdata) {
        PutText(node->Value);
        fLine = fIndent = false;
      } else {
        Foreign(NodeOf(node), type == pugi::node_cdata, open.size());
      }
      // On to the next node, closing each element left; the document's own end ends the walk.
      while (!(node = node->NextSibling) && !open.empty()) {
        const TOpen closed = open.back();
        open.pop_back();
        Tag(closed.Node->Name, closed.NameSize, open.size(), true);
        node = closed.Node;
      }
    }
    if (fLine)
      Put("\n", 1);
    fOut.resize(qsizetype(fAt - fOut.data()));
  }

private:
  // The document's own declaration before its first element replaces the standard one.
  static bool HasDeclaration(const pugi::xml_document &Doc) {
    for (pugi::xml_node node = Doc.first_child(); node; node = node.next_sibling()) {
      if (node.type() == pugi::node_declaration)
        return true;
      if (node.type() == pugi::node_element)
        return false;
    }
    return false;
  }

  // The line break and indentation before a node that is not text: none after text. Room for Size
  // bytes more.
  char *Before(size_t Depth, size_t Size) {
    const size_t indent = Depth * (sizeof kIndent - 1);
    Room(Size + indent + 1);
    char *out = fAt;
    *out = '\n';
    out += fLine;
    if (fIndent) {
      std::memset(out, ' ', indent);
      out += indent;
    }
    fLine = fIndent = true;
    return out;
  }

  static char *Copy(char *Out, const char *Data, size_t Size) {
    std::memcpy(Out, Data, Size);
    return Out + Size;
  }

  // "<Name>" or "</Name>".
  void Tag(const char *Name, size_t Size, size_t Depth, bool Closing) {
    char *out = Before(Depth, Size + 3);
    *out = '<';
    out[1] = '/';
    out = Copy(out + 1 + Closing, Name, Size);
    *out = '>';
    fAt = out + 1;
  }

  void Empty(const char *Name, size_t Size, size_t Depth) {
    char *out = Before(Depth, Size + 4);
    *out = '<';
    fAt = Copy(Copy(out + 1, Name, Size), " />", 3);
  }

  // An element holding one text, on a line of its own.
  void Key(const char *Name, size_t Size, const char *Text, size_t Depth) {
    char *out = Before(Depth, Size + 2);
    *out = '<';
    out = Copy(out + 1, Name, Size);
    *out = '>';
    fAt = out + 1;
    PutText(Text);
    Room(Size + 3);
    out = Copy(fAt, "</", 2);
    out = Copy(out, Name, Size);
    *out = '>';
    fAt = out + 1;
  }

  // A node written by pugixml: it puts its own indentation before a node that is not text and a line
  // break after it, where in the walk of the whole tree what comes before and after decides.
  void Foreign(const pugi::xml_node &Node, bool Text, size_t Depth) {
    if (!Text && fLine)
      Put("\n", 1);
    const qsizetype at = fAt - fOut.data();
    Node.print(*this, kIndent, kIndentedFormat, pugi::encoding_utf8, unsigned(Depth));
    if (Text) {
      fLine = fIndent = false;
      return;
    }
    const size_t indent = Depth * (sizeof kIndent - 1);
    if (!fIndent) {
      std::memmove(fOut.data() + at, fOut.data() + at + indent, size_t(fAt - fOut.data() - at) - indent);
      fAt -= indent;
    }
    if (fAt > fOut.data() + at && fAt[-1] == '\n')
      --fAt;
    fLine = fIndent = true;
  }

  // Element text, escaped as pugixml escapes it; null is the empty text.
  void PutText(const char *Text) {
    if (!Text)
      return;
    size_t left = std::strlen(Text);
    for (;;) {
      const size_t plain = CopyPlain(Text, left);
      Text += plain;
      left -= plain;
      if (!left)
        return;
      const char c = *Text++;
      --left;
      Room(5);
      switch (c) {
      case '&':
        fAt = Copy(fAt, "&amp;", 5);
        break;
      case '<':
        fAt = Copy(fAt, "&lt;", 4);
        break;
      case '>':
        fAt = Copy(fAt, "&gt;", 4);
        break;
      case '\t':
      case '\n':
      case '\r':
        *fAt++ = c;
        break;
      default: // a control character: skipped
        break;
      }
    }
  }

  // Copies the bytes of S before the first that may need an escape; answers how many.
  size_t CopyPlain(const char *S, size_t Size) {
    Room(Size);
    size_t i = 0;
#if defined(__SSE2__)
    if (Size >= 16) {
      // Each block is stored whole: the bytes after a special one are written over by what follows.
      for (; Size - i >= 16; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(S + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(fAt + i), v);
        if (const int special = SpecialBytes(v)) {
          i += size_t(__builtin_ctz(unsigned(special)));
          fAt += i;
          return i;
        }
      }
      if (i < Size) {
        // The last 16 bytes, those before i already found plain.
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(S + Size - 16));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(fAt + Size - 16), v);
        const int special = SpecialBytes(v) >> (16 - (Size - i));
        i = special ? i + size_t(__builtin_ctz(unsigned(special))) : Size;
      }
      fAt += i;
      return i;
    }
#endif
    while (i < Size && !IsTextSpecial(uint8_t(S[i]))) {
      fAt[i] = S[i];
      ++i;
    }
    fAt += i;
    return i;
  }

  void Put(const char *Data, size_t Size) {
    Room(Size);
    fAt = Copy(fAt, Data, Size);
  }
  void write(const void *Data, size_t Size) override { Put(static_cast<const char *>(Data), Size); }

  void Room(size_t Size) {
    if (size_t(fEnd - fAt) < Size) [[unlikely]]
      Grow(Size);
  }
  [[gnu::noinline]] void Grow(size_t Size) {
    const qsizetype used = fAt - fOut.data();
    fOut.resize(std::max(2 * fOut.size(), used + qsizetype(Size)) + 4096);
    fAt = fOut.data() + used;
    fEnd = fOut.data() + fOut.size();
  }

  QByteArray &fOut;
  char *fAt = nullptr;
  char *fEnd = nullptr;
  // What comes before the next node that is not text: a line break, indentation (neither after text).
  bool fLine = false;
  bool fIndent = true;
};

} // namespace

bool XmlDocument::RefusesWriting() const {
  if (fTextsInElements)
    fError = QStringLiteral("a document loaded for reading only is not written");
  return fTextsInElements;
}

QByteArray XmlDocument::SaveToData() const {
  if (RefusesWriting())
    return QByteArray();
  if (fParsed) {
    DropForbiddenCharacters(*fDoc);
    // Only a tree read from a file can nest deeper than the program's writers do.
    fDeep = DeeperThan(*fDoc, kMaxIndentedDepth);
    fParsed = false;
  }
  // Reserved at the size of the last text written, so that a large file grows in place rather than
  // being copied and mapped anew at every doubling.
  static std::atomic<qsizetype> lastSize{0};
  const qsizetype last = lastSize.load(std::memory_order_relaxed);
  const qsizetype room = std::max(last + last / 8, fBuffer.size() + fBuffer.size() / 8);
  QByteArray data;
  if (fDeep || !RecordLayoutHolds()) {
    ByteArrayWriter writer;
    writer.Data.reserve(room);
    // Controls that came in with a loaded file are skipped too, rather than written as references.
    fDoc->save(writer, kIndent, (fDeep ? pugi::format_raw : pugi::format_indent) | pugi::format_skip_control_chars,
               pugi::encoding_utf8);
    data = std::move(writer.Data);
  } else {
    data.reserve(room);
    IndentedWriter(data).WriteDocument(*fDoc);
  }
  lastSize.store(data.size(), std::memory_order_relaxed);
  // A small file after a large one gives back the room it did not need.
  if (data.capacity() > 2 * data.size() + 4096)
    data.squeeze();
  return data;
}

bool XmlDocument::SaveToFile(const QString &FileName) const { return SaveToFile(FileName, unsigned(-1)); }

bool XmlDocument::SaveToFile(const QString &FileName, unsigned Mode) const {
  if (RefusesWriting())
    return false;
  QString error;
  const bool ok = SaveFileAtomically(FileName, SaveToData(), &error, Mode == unsigned(-1) ? -1 : int(Mode));
  fError = error;
  return ok;
}

XmlNode XmlDocument::DocumentElement() const { return XmlNode(fDoc->document_element()); }

XmlNode XmlDocument::CreateDocumentElement(const QString &Name) {
  Clear();
  return XmlNode(fDoc->append_child(Name.toUtf8().constData()));
}

// --- atomic file writes

namespace {

QString SystemError(const QString &What, int Error) {
  return What + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(Error));
}

bool WriteAllBytes(int Fd, const QByteArray &Data) {
  const char *p = Data.constData();
  qsizetype left = Data.size();
  while (left > 0) {
    const ssize_t n = ::write(Fd, p, size_t(left));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    p += n;
    left -= n;
  }
  return true;
}

} // namespace

bool SaveFileAtomically(const QString &FileName, const QByteArray &Data, QString *Error, int Mode) {
  QString dummy;
  QString &error = Error ? *Error : dummy;
  error.clear();
  if (FileName.isEmpty()) {
    error = QStringLiteral("no file name");
    return false;
  }
  if (const QString refusal = WriteRefusal(FileName); !refusal.isEmpty()) {
    error = refusal;
    return false;
  }
  // Inside a staged save the file is written into its staging, and moved into place with the others.
  const QString written = StagedFileName(FileName);
  if (written.isEmpty()) {
    error = QStringLiteral("cannot write ") + FileName + QStringLiteral(": the save was stopped");
    return false;
  }
  if (QFileInfo(FileName).isDir()) {
    error = QStringLiteral("cannot write ") + FileName + QStringLiteral(": it is a folder");
    return false;
  }
  const QFileInfo info(written);
  const QByteArray original = QFile::encodeName(QFileInfo(FileName).absoluteFilePath());
  const QByteArray target = QFile::encodeName(info.absoluteFilePath());
  const QByteArray folder = QFile::encodeName(info.absolutePath());
  QByteArray temp = folder + "/." + QFile::encodeName(info.fileName()) + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = SystemError(QStringLiteral("cannot create a file in ") + info.absolutePath(), errno);
    return false;
  }
  // The new file gets the old one's permissions, or those of a newly created file.
  struct stat old {};
  mode_t mode;
  if (Mode >= 0) {
    mode = mode_t(Mode) & 07777;
  } else if (::stat(original.constData(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  bool ok = ::fchmod(fd, mode) == 0 && WriteAllBytes(fd, Data) && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(temp.constData(), target.constData()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.constData());
    error = SystemError(QStringLiteral("cannot write ") + FileName, err);
    return false;
  }
  // The rename itself is made durable with the folder.
  const int dirFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  if (written != FileName)
    StagedWriteDone();
  return true;
}

// --- encodings

bool IsValidUtf8(const char *Data, qsizetype Size) {
  const auto *s = reinterpret_cast<const unsigned char *>(Data);
  qsizetype i = 0;
  while (i < Size) {
    // Runs of ASCII, 64, 32 and then eight bytes at a time: most of a list file.
#if defined(__SSE2__)
    for (; Size - i >= 64; i += 64) {
      const auto *block = reinterpret_cast<const __m128i *>(s + i);
      const __m128i any = _mm_or_si128(_mm_or_si128(_mm_loadu_si128(block), _mm_loadu_si128(block + 1)),
                                       _mm_or_si128(_mm_loadu_si128(block + 2), _mm_loadu_si128(block + 3)));
      if (_mm_movemask_epi8(any) != 0)
        break;
    }
#endif
    uint64_t word[4];
    while (Size - i >= 32 &&
           (std::memcpy(word, s + i, 32), ((word[0] | word[1] | word[2] | word[3]) & 0x8080808080808080ull) == 0))
      i += 32;
    while (Size - i >= 8 && (std::memcpy(word, s + i, 8), (word[0] & 0x8080808080808080ull) == 0))
      i += 8;
    if (i >= Size)
      break;
    const unsigned char c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    int extra;
    uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (Size - i <= extra)
      return false;
    for (int k = 1; k <= extra; ++k) {
      const unsigned char cc = s[i + k];
      if ((cc & 0xC0) != 0x80)
        return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += extra + 1;
  }
  return true;
}

QString DecodeWindows1252(const QByteArray &Data) {
  QString text(Data.size(), Qt::Uninitialized);
  QChar *out = text.data();
  for (qsizetype i = 0; i < Data.size(); ++i) {
    const auto c = static_cast<unsigned char>(Data[i]);
    out[i] = (c >= 0x80 && c <= 0x9F) ? QChar(kWindows1252High[c - 0x80]) : QChar(char16_t(c));
  }
  return text;
}

QByteArray XmlTextAsUtf8(const QByteArray &Data) {
  if (IsValidUtf8(Data.constData(), Data.size()))
    return Data;
  return DecodeWindows1252(Data).toUtf8();
}

} // namespace platform
