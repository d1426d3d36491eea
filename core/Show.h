// A user's shows: the entry of each show in the user's "Shows.xml" (name, file type and version) and the
// list of them, whose file lies in the user's folder beside one folder per show.
#pragma once
#include <cstdint>
#include <memory>

#include <QString>

#include "model/List.h"

inline constexpr char VEKShowsFile[] = "Shows.xml";
// The file type of every show this program opens, and the file version of its shows.
inline constexpr char VEKShowFileType[] = "SHOW_VEK36";
inline constexpr int32_t VEKShowFileVersion = 23;

// The first item of List named Name, ignoring the case of A to Z (as folder names compare); -1 when none.
int VEKIndexOfName(const TobList &List, const QString &Name);
// The folder of List's file, with a trailing separator; empty while the list has no file.
QString VEKListFolder(const TobList &List);

class TobShow : public TobListItem {
public:
  TobShow();
  TobShow(const QString &Name, const QString &FileType, int32_t FileVersion);

  // The show's folder; set by TobShowList::Save (without a trailing separator), empty until then.
  const QString &FullPath() const { return fFullPath; }
  void SetFullPath(const QString &Value) { fFullPath = Value; }
  const QString &FileType() const { return fFileType; }
  void SetFileType(const QString &Value) { fFileType = Value; }
  // -1 when none was read.
  int32_t FileVersion() const { return fFileVersion; }
  void SetFileVersion(int32_t Value) { fFileVersion = Value; }

  void WriteObject(const QString &Name, platform::XmlNode Node) const override;
  void ReadObject(const platform::XmlNode &Node) override;

private:
  QString fFullPath;
  QString fFileType;
  int32_t fFileVersion = -1;
};

// Rebuilt from its file. The shows' folders lie beside the file; a show whose name cannot be a folder
// name keeps its entry but never becomes a path.
class TobShowList : public TobListOf<TobShow> {
public:
  TobShowList();

  using TobList::IndexOf;
  // The first show named Name, ignoring the case of A to Z; -1 when none.
  int IndexOf(const QString &Name) const;
  // The folder of the list's file, with a trailing separator; empty while the list has no file.
  QString UserFolder() const;
  // The folder of show Index, without a trailing separator; empty for an index outside the list, a
  // list without a file or a name that cannot be a folder name.
  QString ShowFolder(int Index) const;

  // Reloads the list from its file and creates every missing show folder. Nothing (false) while the
  // list has no file; otherwise whether the file was read.
  bool Load();
  // Writes the list to its file, creates every missing show folder and sets each show's FullPath.
  // Nothing (false) while the list has no file; otherwise whether the file was written.
  bool Save();

protected:
  std::unique_ptr<TobShow> NewTypedItem() const override { return std::make_unique<TobShow>(); }
};
