#include "core/Show.h"

#include <QDir>
#include <QFileInfo>

#include "platform/PathNames.h"

using platform::XmlNode;

namespace {
const QString kShowName = QStringLiteral("Show");
} // namespace

// --- TobShow

TobShow::TobShow() : TobListItem(kShowName) {}

TobShow::TobShow(const QString &Name, const QString &FileType, int32_t FileVersion)
    : TobListItem(Name), fFileType(FileType), fFileVersion(FileVersion) {}

void TobShow::WriteObject(const QString &Name, XmlNode Node) const {
  using namespace listfile;
  XmlNode n = ItemNode(Name, Node);
  n.SetChildText("Name", this->Name());
  n.SetChildText("FileType", fFileType);
  n.SetChildText("FileVersion", IntText(fFileVersion));
}

void TobShow::ReadObject(const XmlNode &Node) {
  using namespace listfile;
  // A missing name reads as empty: such a show can be neither found by name nor given a folder.
  SetName(ReadString(Node, "Name", QString()));
  fFileType = ReadString(Node, "FileType", QString());
  fFileVersion = ReadInt(Node, "FileVersion", -1);
}

// --- TobShowList

TobShowList::TobShowList() { SetSectionName(QStringLiteral("Shows")); }

int VEKIndexOfName(const TobList &List, const QString &Name) {
  for (int i = 0; i < List.Count(); ++i)
    if (platform::SameFolderName(List.GetItem(i)->Name(), Name))
      return i;
  return -1;
}

int TobShowList::IndexOf(const QString &Name) const { return VEKIndexOfName(*this, Name); }

QString VEKListFolder(const TobList &List) {
  if (List.FilePathName().isEmpty())
    return QString();
  return QFileInfo(List.FilePathName()).absolutePath() + QLatin1Char('/');
}

QString TobShowList::UserFolder() const { return VEKListFolder(*this); }

QString TobShowList::ShowFolder(int Index) const {
  const TobShow *show = GetItem(Index);
  return show ? platform::ChildFolder(UserFolder(), show->Name()) : QString();
}

bool TobShowList::Load() {
  if (FilePathName().isEmpty())
    return false;
  const bool loaded = LoadFromFile(UserFolder() + QLatin1String(VEKShowsFile));
  for (int i = 0; i < Count(); ++i) {
    const QString folder = ShowFolder(i);
    if (!folder.isEmpty())
      QDir().mkpath(folder);
  }
  return loaded;
}

bool TobShowList::Save() {
  if (FilePathName().isEmpty())
    return false;
  const bool saved = SaveToFile(UserFolder() + QLatin1String(VEKShowsFile));
  for (int i = 0; i < Count(); ++i) {
    const QString folder = ShowFolder(i);
    if (!folder.isEmpty())
      QDir().mkpath(folder);
    GetItem(i)->SetFullPath(folder);
  }
  return saved;
}
