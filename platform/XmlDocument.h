// The XML document service of the data files: load without throwing, walk and edit the tree, save atomically.
#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

namespace platform {

// A node of an XmlDocument, valid while the document lives. A null node answers empty values and
// ignores writes, so readers can chain lookups without checking every step. In a document loaded for
// reading only, an element's leading text lies in the element itself; it is still seen as the element's
// first child, a text node, so that every reader answers as for any other document.
class XmlNode {
public:
  XmlNode() = default;

  bool IsNull() const { return !fNode; }
  explicit operator bool() const { return bool(fNode); }
  bool IsElement() const { return !fInElement && fNode.type() == pugi::node_element; }
  // A text or CDATA node.
  bool IsText() const {
    return fInElement || fNode.type() == pugi::node_pcdata || fNode.type() == pugi::node_cdata;
  }
  QString Name() const;
  // All text below the node, in document order, without the characters XML 1.0 cannot hold (a file may
  // hold them as raw bytes or references; they are dropped as they would be when written).
  QString Text() const;
  // The same text as UTF-8: inside the document when it is one node, else gathered into Storage.
  std::string_view TextUtf8(QByteArray &Storage) const;
  // The value of the node's only child when that is a text node, as the file holds it: characters no file
  // may hold are not yet dropped. Null otherwise.
  const char *SoleTextRaw() const;
  // Replaces the node's children by one text. Characters XML 1.0 cannot hold are dropped.
  void SetText(const QString &Text);

  // Child nodes of every kind (elements, comments, text), as the list files count them.
  bool HasChildNodes() const { return !fInElement && (fNode.first_child() || HoldsText()); }
  int ChildCount() const;
  XmlNode FirstChild() const;
  XmlNode NextSibling() const { return XmlNode(fInElement ? fNode.first_child() : fNode.next_sibling()); }
  XmlNode ChildAt(int Index) const;
  // The first child element with that name; null when there is none.
  XmlNode Child(const QString &Name) const;
  XmlNode Child(const char *Name) const { return fInElement ? XmlNode() : XmlNode(fNode.child(Name)); }
  XmlNode AppendChild(const QString &Name);

  // Item helpers: the text of the child element Key, false when that element is missing.
  bool ChildText(const char *Key, QString &Text) const;
  // Sets the text of the child element Key, appending the element when it is missing.
  void SetChildText(const char *Key, const QString &Text);

  // The node itself; for a text kept in its element, that element.
  pugi::xml_node Raw() const { return fNode; }

private:
  friend class XmlDocument;
  friend class XmlChildIndex;
  friend class XmlKeyWriter;
  explicit XmlNode(pugi::xml_node Node, bool InElement = false) : fNode(Node), fInElement(InElement) {}
  // An element holding its leading text (only in a document loaded for reading).
  bool HoldsText() const { return *fNode.value() && fNode.type() == pugi::node_element; }
  pugi::xml_node fNode;
  // The node is the leading text of the element fNode.
  bool fInElement = false;
};

// The child elements of a node by name, for readers that look up many keys of one node, each key once:
// each lookup answers what XmlNode::Child answers (the first child element of that name). Keys asked in
// the order the node holds them are found by stepping on from the last one found, as a file this program
// wrote is read; the first key out of that order indexes all child elements by name.
class XmlChildIndex {
public:
  explicit XmlChildIndex(const XmlNode &Node);
  // A key asked a second time may answer a later element of the same name.
  XmlNode Child(const char *Name);

private:
  struct Slot {
    uint32_t Hash = 0;
    pugi::xml_node Node;
  };
  [[gnu::noinline]] XmlNode Indexed(const char *Name);
  void BuildIndex();
  pugi::xml_node fNode;
  pugi::xml_node fNext;     // the child element after the last one found in order
  std::vector<Slot> fSlots; // open addressing, a power of two in size; empty until a key comes out of order
};

// Writes the keys of one item node: each key's element gets the text, and is appended when missing. On a
// node that had no children yet, every key is appended without a search; so each key is written once.
class XmlKeyWriter {
public:
  explicit XmlKeyWriter(XmlNode Node);
  void Set(const char *Key, const QString &Text);
  // Text the program builds of printable ASCII characters (numbers, value names).
  void SetAscii(const char *Key, std::string_view Text);

private:
  pugi::xml_node fNode;
  bool fWasEmpty;
};

// What a load of a stored file found.
enum TXmlFileLoad {
  xflLoaded,  // read whole
  xflMissing, // no such file: no damage
  xflDamaged, // there but unreadable or not XML: the document holds what could be read before the damage
};

// An XML document read from or written to a data file. Files are written in UTF-8 with the
// declaration <?xml version="1.0"?>; a file that is not valid UTF-8 is read as Windows-1252, the
// encoding of files written by older consoles. External entities are never resolved. Text that is only
// blanks is kept where it is an element's whole content; characters XML 1.0 cannot hold are never written.
class XmlDocument {
public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(const XmlDocument &) = delete;
  XmlDocument &operator=(const XmlDocument &) = delete;

  // False for a missing, unreadable or damaged file; the document is then empty.
  bool LoadFromFile(const QString &FileName);
  bool LoadFromData(const QByteArray &Data);
  // As LoadFromFile, but a file cut or broken midway keeps the tree read before the damage, less every
  // element below the document element's children that the damage left open (an item cut by it).
  TXmlFileLoad LoadFromFileKeepingRest(const QString &FileName);
  // Loads that follow keep each element's leading text in the element, a node fewer for every key: for a
  // document that is only read. Its texts cannot be replaced, and it is never written.
  void SetForReadingOnly(bool Value) { fForReadingOnly = Value; }
  // Writes a temporary file beside FileName and renames it over FileName, so the old file stays
  // whole until the new one is complete. False when anything fails.
  bool SaveToFile(const QString &FileName) const;
  // The same with the file's permissions set to Mode (0600 for a file holding secrets).
  bool SaveToFile(const QString &FileName, unsigned Mode) const;
  QByteArray SaveToData() const;

  void Clear();
  XmlNode DocumentElement() const;
  // Empties the document and gives it a new document element.
  XmlNode CreateDocumentElement(const QString &Name);
  // Why the last load or save failed.
  QString Error() const { return fError; }

private:
  bool Load(QByteArray &&Data, bool KeepRest = false);
  bool ReadFile(const QString &FileName, QByteArray &Data);
  // True, saying why, for a document loaded for reading only.
  bool RefusesWriting() const;

  std::unique_ptr<pugi::xml_document> fDoc;
  QByteArray fBuffer; // the parsed text, which the document's names and values point into
  // Parsed from a file and not yet cleaned of characters that no file may hold (done once, on saving).
  mutable bool fParsed = false;
  // A parsed tree found nested too deep for indentation (known once it is first saved).
  mutable bool fDeep = false;
  mutable QString fError;
  qsizetype fErrorOffset = 0;
  bool fForReadingOnly = false;
  mutable bool fTextsInElements = false; // the tree was parsed for reading only
};

// Writes Data to a temporary file in FileName's folder and renames it over FileName: the old file stays
// whole until the new one is complete. False, with the reason in Error, when anything fails.
// Mode, when not -1, gives the file those permissions instead of the old file's.
bool SaveFileAtomically(const QString &FileName, const QByteArray &Data, QString *Error = nullptr, int Mode = -1);

// Bytes of a file as UTF-8: unchanged when they are valid UTF-8, else decoded as Windows-1252.
QByteArray XmlTextAsUtf8(const QByteArray &Data);
bool IsValidUtf8(const char *Data, qsizetype Size);
QString DecodeWindows1252(const QByteArray &Data);

} // namespace platform
