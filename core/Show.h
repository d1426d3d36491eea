// A user's shows: the entry of each show in the user's "Shows.xml" (name, file type and version) and the
// list of them, whose file lies in the user's folder beside one folder per show.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include <QString>

#include "model/ScreenList.h"
#include "model/List.h"

class TMatrixMultiDriver;
class TobScreen;

inline constexpr char VEKShowsFile[] = "Shows.xml";
inline constexpr char VEKMatricesFile[] = "Matrices.xml";
inline constexpr char VEKShowLogsFolder[] = "Logs";
// A show holds six screens, created of the Ryn2 family.
inline constexpr int VEKShowScreenCount = 6;
// The file type of every show this program opens, and the file version of its shows.
inline constexpr char VEKShowFileType[] = "SHOW_VEK36";
inline constexpr int32_t VEKShowFileVersion = 23;
// The file type of an updated copy while its conversion runs: a copy cut short stays unusable.
inline constexpr char VEKShowFileTypeTmp[] = "SHOW_VEK36_TMP";
// Versions from this one to the one before VEKShowFileVersion are converted into an updated copy.
inline constexpr int32_t VEKShowOldestFileVersion = 8;
// The name of an updated copy is the show's name and this, then a number when that name is taken.
inline constexpr char VEKShowUpdatedSuffix[] = "_Updated";

// What the shows need of the hub beyond IShowHost (whose log manager they use). The hub implements it
// and registers it when it creates the user list; without one, shows open without logging set up and a
// conversion finds no disk space.
class IShowListHost {
public:
  virtual ~IShowListHost() = default;
  // The information line at the head of every log dump of an open show.
  virtual QString GetVEKInfo() const = 0;
  // True when the data disk has room for one more show.
  virtual bool CheckDiskDataFreeSpace() const = 0;
  // The current user's name: the first folder of an open show's log folder.
  virtual QString CurrentUserName() const = 0;
  // The setting Log_Activated: whether an opened show logs.
  virtual bool LogActivated() const = 0;
  // Folders besides a show list's own that its copies may go to: the current user's folder (an import
  // from a USB key) and the USB key's root (an export). Empty for none.
  virtual QString CurrentUserFolder() const { return QString(); }
  virtual QString UsbFolder() const { return QString(); }
};

IShowListHost *GetShowListHost();
// Registering null unregisters.
void SetShowListHost(IShowListHost *Host);

// The first item of List named Name, ignoring the case of A to Z (as folder names compare); -1 when none.
int VEKIndexOfName(const TobList &List, const QString &Name);
// The folder of List's file, with a trailing separator; empty while the list has no file.
QString VEKListFolder(const TobList &List);
// Drops every item of List whose name cannot be a folder name; true when it dropped any.
bool VEKDropUnusableNames(TobList &List);

// A show: its entry in the user's list, and while it is open its routers and six screens.
class TobShow : public TobListItem {
public:
  TobShow();
  TobShow(const QString &Name, const QString &FileType, int32_t FileVersion);
  // Releases the routers and screens.
  ~TobShow() override;

  // The show's folder; set by LoadShow (with a trailing separator) and by TobShowList::Save (without
  // one), empty until then.
  const QString &FullPath() const { return fFullPath; }
  void SetFullPath(const QString &Value) { fFullPath = Value; }
  const QString &FileType() const { return fFileType; }
  void SetFileType(const QString &Value) { fFileType = Value; }
  // -1 when none was read.
  int32_t FileVersion() const { return fFileVersion; }
  void SetFileVersion(int32_t Value) { fFileVersion = Value; }

  // The routers and the screens; null while the show is closed.
  TMatrixMultiDriver *Matrices() const { return fMatrices.get(); }
  TobScreenList *Screens() const { return fScreens.get(); }
  // The screen list's current screen; null while the show is closed.
  TobScreen *GetCurrentScreen() const;

  // Creates whichever of the two lists is missing: the routers with the hub's log manager, reporting to
  // the router list dialog; six astRyn2 screens "Screen 1" to "Screen 6".
  void CreateLists();
  // Frees the routers and screens.
  void FlushLists();
  void ReleaseShow() { FlushLists(); }
  // Reads Matrices.xml and the screens of Folder, both always tried; false when anything was not read,
  // the show keeping defaults for it.
  bool LoadShow(const QString &Folder);
  // Writes the screens and the routers into FullPath; false without a folder or when a file could not
  // be written.
  bool SaveShow();
  // Writes Screens.xml and screen Index's folder; false for a closed show, no folder, an index outside
  // 0 .. 5 or a failed write.
  bool SaveScreen(int Index);
  bool SaveMatrices();

  // Copies the name only: routers and screens stay with the show that owns them.
  void Assign(const TobListItem *Source) override;
  void WriteObject(const QString &Name, platform::XmlNode Node) const override;
  void ReadObject(const platform::XmlNode &Node) override;

private:
  QString Folder() const;

  QString fFullPath;
  QString fFileType;
  int32_t fFileVersion = -1;
  std::unique_ptr<TobScreenList> fScreens;
  std::unique_ptr<TMatrixMultiDriver> fMatrices;
};

// Rebuilt from its file. The shows' folders lie beside the file; an entry whose name cannot be a folder
// name is dropped as the file is read, and never becomes a path.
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

  // Adds a show of the current type and version, saves the list, makes it current and writes its folder
  // with default routers and screens, logging into its "Logs" folder. Refused (false, nothing made) for
  // a name that cannot be a folder name.
  bool NewShow(const QString &Name);
  // Closes the current show and opens show Index: a foreign file type is refused, an older version is
  // offered a conversion (UpdateShow), and files that were missing are reported.
  void OpenShow(int Index);
  // Releases the current show, leaves none current and stops its logging.
  void CloseShow();
  // Copies show Index's files and folders (but "Logs" and folders with a dot in their name) into
  // Folder, which must lie inside the user folder, the current user's folder or the USB key. True when
  // every file was copied.
  bool CopyShowTo(int Index, const QString &Folder) const;
  // What is added to a checked copy before it takes its place; false stops the copy.
  using TCopyAddition = std::function<bool(const QString &Folder)>;
  // Copies show Index of Source (this list or another, such as the USB key's) into this list as the show
  // Name, with Source's file type and version. The files go to a new folder beside the shows, with a dot
  // in its name so that it is never taken for one, are compared with the source and handed to Addition;
  // only then does the folder take the show's place, replacing a show of that name (whose entry is
  // updated, else an entry is added), and the list is saved. False, with the list and every show folder
  // as they were, when any step fails.
  bool ReceiveShow(const TobShowList &Source, int Index, const QString &Name, const TCopyAddition &Addition = {});
  // Show Index's folder and entry take the name Name and the list is saved. False, with both as they
  // were, for a name that cannot be a folder name or is another show's, a show without a folder, or a
  // rename or save that fails.
  bool RenameShow(int Index, const QString &Name);
  // Removes show Index's folder and entry, saves the list and leaves no show current.
  void DeleteShow(int Index);
  // Converts show Index of an older version into a new last show "<name>_Updated" of the current
  // version; the show itself is left as it was. A copy that cannot be written whole is removed again.
  void UpdateShow(int Index);

  // The conversion steps, on show Index when its version is the step's first one: each edits the
  // show's folder and raises the version by one. False when a file could not be written.
  bool UpdateShowVersion8To9(int Index);
  bool UpdateShowVersion9To10(int Index);
  bool UpdateShowVersion10To11(int Index);
  bool UpdateShowVersion11To12(int Index);
  bool UpdateShowVersion12To13(int Index);
  bool UpdateShowVersion13To14(int Index);
  bool UpdateShowVersion14To15(int Index);
  bool UpdateShowVersion15To16(int Index);
  bool UpdateShowVersion16To17(int Index);
  bool UpdateShowVersion17To18(int Index);
  bool UpdateShowVersion18To19(int Index);
  bool UpdateShowVersion19To20(int Index);
  bool UpdateShowVersion20To21(int Index);
  bool UpdateShowVersion21To22(int Index);
  bool UpdateShowVersion22To23(int Index);

protected:
  std::unique_ptr<TobShow> NewTypedItem() const override { return std::make_unique<TobShow>(); }
  // Every entry whose name cannot be a folder name.
  bool DropUnusableItems() override;

private:
  bool UpdateShowVersion(int Index, int32_t From);
  // The step of show Index's version; false when it failed or the version is none of the steps'.
  bool RunUpdateStep(int Index);
  // Whether a copy may be written into Folder: inside the user folder, the current user's folder or
  // the USB key, and not inside the show it copies.
  bool CopyTargetAllowed(const QString &Folder, const QString &Source) const;
  void ActivateShowLogs(const TobShow &Show) const;
  // Removes a copy that could not be written whole: its folder, and its entry when it has one.
  void DiscardCopy(const QString &Folder, int Index);
};
