/*
 * Keeps a user's shows as list entries with one folder each, and opens, creates, copies, renames,
 * deletes and converts them. The list owns the entries and derives each folder from its own file's
 * path plus the entry's name, so Save has to follow a change of entries to bring file, folders and
 * FullPath into line. An open show holds its routers and screens, reads both from its folder and
 * writes them back through a staged save. Copies and conversions are built in a hidden folder
 * beside the shows and take their final name by a rename, with the earlier state put back or the
 * copy removed on failure. Logging follows the current show: ActivateShowLogs sets it up and
 * CloseShow ends it.
 */
#include "core/Show.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "core/ShowMigrations.h"
#include "links/LogCommander.h"
#include "links/UiServices.h"
#include "links/Utils.h"
#include "model/ShowHost.h"
#include "model/StoredFile.h"
#include "platform/PathNames.h"
#include "platform/StagedSave.h"
#include "routers/MatrixMultiDriver.h"

using platform::XmlNode;

namespace {

const QString kShowName = QStringLiteral("Show");
const QString kWaitText = QStringLiteral("One moment please...");
const QString kNotCompatibleType = QStringLiteral("This show cannot be loaded.\r\n(Not compatible with an Cantorel)");
const QString kNotCompatibleFirmware =
    QStringLiteral("This show cannot be loaded.\r\n(Not compatible with current firmware)");
const QString kGenerateCopy = QStringLiteral("Generate a copy compatible with current firmware ?");
const QString kNoDiskSpace = QStringLiteral("Not enough space on Data Disk");
const QString kFilesMissing = QStringLiteral(
    "Some files were missing while loading the show.\r\nUnknown values have been set to default value");
const QString kCopyNotWritten = QStringLiteral("The converted copy could not be written.\r\nThe show was not changed.");
const QString kExitingShow = QStringLiteral("Exiting Current Show");

// 2 for the copy and its entry, one a step, 1 for the final save.
constexpr int32_t kUpdateProgressMax = 18;

// Not owned. Callers fetch the pointer at each use and test it for null, so a host has to be
// unregistered before it is destroyed.
IShowListHost *gShowListHost = nullptr;

// Gives "a/b/" for "a/b" and leaves "a/b/" alone. An empty path stays empty, since a lone "/"
// would turn it into the root folder.
QString WithSeparator(const QString &Path) {
  return Path.isEmpty() || Path.endsWith(QLatin1Char('/')) ? Path : Path + QLatin1Char('/');
}

// Null when no user interface is registered or it makes no boxes; ShowMessage and TWaitingBox both
// accept that and then show nothing.
std::unique_ptr<IMessageBox> NewMessageBox() {
  const TUiServices *ui = GetUiServices();
  return ui && ui->MessageBoxes ? ui->MessageBoxes->CreateMessageBox() : nullptr;
}

// A box shown for the call and freed after it; mrNone without a user interface.
int32_t ShowMessage(const QString &Text, TobMsgType Type, TobMsgCtrls Buttons) {
  std::unique_ptr<IMessageBox> box = NewMessageBox();
  return box ? box->ShowDialog(Text, Type, Buttons) : mrNone;
}

// The waiting box "One moment please..." for a scope, with a progress bar when asked for one.
class TWaitingBox {
public:
  explicit TWaitingBox(TobMsgCtrls Buttons, int32_t ProgressMax = 0) : fBox(NewMessageBox()) {
    if (!fBox)
      return;
    fBox->ShowSplash(kWaitText, amtInformation, Buttons);
    // The bar is set up and used only when amcProgress was asked for, so Step belongs to boxes
    // made with it, as in UpdateShow.
    if (Buttons.Contains(amcProgress)) {
      fBox->ProgressBar().SetMax(ProgressMax);
      fBox->ProgressBar().SetPosition(0);
    }
  }
  ~TWaitingBox() { Close(); }
  TWaitingBox(const TWaitingBox &) = delete;
  TWaitingBox &operator=(const TWaitingBox &) = delete;

  void Step() {
    if (fBox)
      fBox->ProgressBar().SetPosition(fBox->ProgressBar().GetPosition() + 1);
  }
  // May be called early, to take the box away before a message is shown. fClosed keeps the
  // destructor from closing the splash a second time.
  void Close() {
    if (fBox && !fClosed)
      fBox->CloseSplash();
    fClosed = true;
  }

private:
  std::unique_ptr<IMessageBox> fBox;
  bool fClosed = false;
};

// The sub-folders of a show that its copies leave out: its logs and folders with a dot in their names.
bool KeptOutOfCopies(const QString &Name) {
  // The comparison with the log folder's name is case-sensitive, and a dot anywhere counts, so
  // "Logs", ".tmp" and "a.b" are left out while "logs" is copied.
  return Name.contains(QLatin1Char('.')) || Name == QLatin1String(VEKShowLogsFolder);
}

// Links are skipped in both filters, so a copy takes in nothing that a link points to. CopyShowTo
// and SameTree share them, which keeps the check in step with what was copied.
const QDir::Filters kCopiedFiles = QDir::Files | QDir::Hidden | QDir::NoSymLinks;
const QDir::Filters kCopiedFolders = QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks;

// Differing sizes end it before any reading; files of equal size are then compared in pieces of
// 65536 bytes, so a large file is not held in memory whole. Two empty files skip the loop and
// count as equal. A file that cannot be opened counts as different.
bool SameBytes(const QString &A, const QString &B) {
  QFile a(A), b(B);
  if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.size() != b.size())
    return false;
  constexpr qint64 kChunk = 1 << 16;
  while (!a.atEnd())
    if (a.read(kChunk) != b.read(kChunk))
      return false;
  return b.atEnd();
}

// Copy holds the regular files and folders of Source, with the same bytes, and nothing else; at the top
// of a show, the folders its copies leave out are left out here too.
bool SameTree(const QString &Source, const QString &Copy, bool ShowTop) {
  const QDir from(Source), to(Copy);
  QStringList folders = from.entryList(kCopiedFolders);
  if (ShowTop)
    folders.removeIf(KeptOutOfCopies);
  const QStringList files = from.entryList(kCopiedFiles);
  QStringList expected = files + folders;
  // Listed with wider filters than the source, links and system entries included, so that anything
  // extra in the copy makes the two lists differ.
  QStringList held = to.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  // Both lists are sorted because expected holds files first and folders after, while held comes
  // in the order of the folder listing.
  expected.sort();
  held.sort();
  if (held != expected)
    return false;
  for (const QString &file : files) {
    const QFileInfo copy(to.filePath(file));
    // isFile follows links, so a link to an equal file would pass without the separate isSymLink
    // test.
    if (copy.isSymLink() || !copy.isFile() || !SameBytes(from.filePath(file), copy.filePath()))
      return false;
  }
  for (const QString &folder : folders) {
    const QFileInfo copy(to.filePath(folder));
    // ShowTop is false below the top: a "Logs" folder nested deeper is expected in the copy like
    // any other.
    if (copy.isSymLink() || !copy.isDir() || !SameTree(from.filePath(folder), copy.filePath(), false))
      return false;
  }
  return true;
}

// A new empty folder in Parent whose name begins with a dot and Tag; empty when none could be made.
QString NewHiddenFolder(const QString &Parent, const QString &Tag) {
  QTemporaryDir dir(WithSeparator(Parent) + QLatin1Char('.') + Tag + QStringLiteral("-XXXXXX"));
  if (!dir.isValid())
    return QString();
  // Without this the folder would be deleted when dir goes out of scope. From here on the caller
  // has to rename or remove it.
  dir.setAutoRemove(false);
  return dir.path();
}

} // namespace

IShowListHost *GetShowListHost() { return gShowListHost; }
void SetShowListHost(IShowListHost *Host) { gShowListHost = Host; }

// --- TobShow

TobShow::TobShow() : TobListItem(kShowName) {}

TobShow::TobShow(const QString &Name, const QString &FileType, int32_t FileVersion)
    : TobListItem(Name), fFileType(FileType), fFileVersion(FileVersion) {}

TobShow::~TobShow() { ReleaseShow(); }

// Evens out the two forms of fFullPath: LoadShow stores it with a trailing separator,
// TobShowList::Save without one, even while the show is open. File names are appended to this
// result when saving.
QString TobShow::Folder() const { return WithSeparator(fFullPath); }

TobScreen *TobShow::GetCurrentScreen() const { return fScreens ? fScreens->GetCurrent() : nullptr; }

void TobShow::CreateLists() {
  if (!fMatrices) {
    fMatrices = std::make_unique<TMatrixMultiDriver>(QString(), ShowLogCommander());
    // Looked up at each change: the router list dialog may come and go while the show is open.
    fMatrices->OnMultiDriverConnectionChange = [](TMatrixDevice *Sender) {
      const TUiServices *ui = GetUiServices();
      if (ui && ui->MatrixList)
        ui->MatrixList->OnMatrixMultiDriverConnectionChange(Sender);
    };
  }
  if (!fScreens)
    fScreens = std::make_unique<TobScreenList>(astRyn2, VEKShowScreenCount);
}

void TobShow::FlushLists() {
  // The screens first: they may still reach the routers as they go.
  fScreens.reset();
  fMatrices.reset();
}

bool TobShow::LoadShow(const QString &Folder) {
  // The damaged files of the whole show are told in one box.
  TStoredFilesReport report;
  fFullPath = WithSeparator(Folder);
  // Has to come before the two reads, or they could find a show of which only some files are from
  // the last save.
  platform::FinishStagedSaves(fFullPath);
  CreateLists();
  // The results go into variables first: joined directly by &&, a failed read of the routers would
  // skip the screens.
  const bool matrices = fMatrices->LoadFromFile(fFullPath + QLatin1String(VEKMatricesFile));
  const bool screens = fScreens->LoadScreens(fFullPath);
  return matrices && screens;
}

bool TobShow::SaveShow() {
  if (fFullPath.isEmpty())
    return false;
  // Guarantees both lists for the saves below; one that was missing is created here and holds
  // defaults.
  CreateLists();
  // All or nothing: a save cut short leaves the old show, or one the next load finishes.
  platform::TStagedSave stage(Folder());
  const bool screens = fScreens->SaveScreens(Folder());
  const bool matrices = fMatrices->SaveToFile(Folder() + QLatin1String(VEKMatricesFile));
  // Commit is reached only when both writes succeeded, as && stops at the first false.
  return screens && matrices && stage.Commit();
}

bool TobShow::SaveScreen(int Index) {
  if (fFullPath.isEmpty() || !fScreens || Index < 0 || Index >= VEKShowScreenCount)
    return false;
  TobScreen *screen = fScreens->GetItem(Index);
  platform::TStagedSave stage(Folder());
  const bool list = fScreens->SaveToFile(Folder() + QLatin1String(VEKScreensFile));
  // The screen list was already written to the stage above; the screen's own folder comes next,
  // and Commit runs only if the item exists and both writes succeeded.
  return screen && screen->SaveScreen(Folder(), Index) && list && stage.Commit();
}

bool TobShow::SaveMatrices() {
  if (fFullPath.isEmpty() || !fMatrices)
    return false;
  return fMatrices->SaveToFile(Folder() + QLatin1String(VEKMatricesFile));
}

void TobShow::Assign(const TobListItem *Source) { TobListItem::Assign(Source); }

void TobShow::WriteObject(const QString &Name, XmlNode Node) const {
  using namespace listfile;
  XmlNode n = ItemNode(Name, Node);
  n.SetChildText("Name", this->Name());
  n.SetChildText("FileType", fFileType);
  n.SetChildText("FileVersion", IntText(fFileVersion));
}

void TobShow::ReadObject(const XmlNode &Node) {
  using namespace listfile;
  // A missing name reads as empty: the list drops such an entry, which could never name a folder.
  SetName(ReadString(Node, "Name", QString()));
  fFileType = ReadString(Node, "FileType", QString());
  // A missing version reads as -1. OpenShow then finds -1 != 23 and passes the show to UpdateShow,
  // which refuses it because -1 is below 8.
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

// For a list file "/data/ann/Shows.xml" the result is "/data/ann/". The empty path is caught first
// because it has no meaningful absolute folder, and callers take an empty result as "no file".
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

bool VEKDropUnusableNames(TobList &List) {
  bool dropped = false;
  // Runs from the end so that a deletion shifts only entries already checked. With bad names at 1
  // and 2, a forward loop would delete 1, move 2 into its place and step past it.
  for (int i = List.Count() - 1; i >= 0; --i)
    if (!platform::CheckFolderName(List.GetItem(i)->Name()).isEmpty()) {
      List.Delete(i);
      dropped = true;
    }
  return dropped;
}

// An entry without a usable name (one without "Name" reads as empty) would make the user folder itself,
// or a place outside it, the show's folder.
bool TobShowList::DropUnusableItems() { return VEKDropUnusableNames(*this); }

// The folders are made for whatever entries the list holds afterwards, even when the file was not
// read. Unlike Save, this leaves each FullPath as it is.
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
  // A failed write does not end the call: folders and FullPath are still brought into line with
  // the entries in memory, and only the result tells of the failure.
  const bool saved = SaveToFile(UserFolder() + QLatin1String(VEKShowsFile));
  for (int i = 0; i < Count(); ++i) {
    const QString folder = ShowFolder(i);
    if (!folder.isEmpty())
      QDir().mkpath(folder);
    GetItem(i)->SetFullPath(folder);
  }
  return saved;
}

// Folder and head line are set before the log is switched on. For user "ann" and show "Gala" the
// folder is "ann/Gala/Logs"; without a host the user part drops out and logging is switched off.
void TobShowList::ActivateShowLogs(const TobShow &Show) const {
  TLogCommander *log = ShowLogCommander();
  if (!log)
    return;
  const IShowListHost *host = GetShowListHost();
  log->SetFolderSpec(WithSeparator(host ? host->CurrentUserName() : QString()) + WithSeparator(Show.Name()) +
                     QLatin1String(VEKShowLogsFolder));
  log->SetDumpInfoAllUnit(host ? host->GetVEKInfo() : QString());
  log->SetActivated(host && host->LogActivated());
}

bool TobShowList::NewShow(const QString &Name) {
  // mkpath also succeeds on a folder that already exists, hence the link test: a link of that name
  // would send the show's files elsewhere.
  const QString folder = platform::ChildFolder(UserFolder(), Name);
  // The folder first: a show whose folder cannot be made gets no entry.
  if (folder.isEmpty() || !QDir().mkpath(folder) || QFileInfo(folder).isSymLink())
    return false;
  TobShow *show = Add(std::make_unique<TobShow>(Name, QLatin1String(VEKShowFileType), VEKShowFileVersion));
  Save();
  // Add puts the new show last, so Count() - 1 is its index here and in ShowFolder below.
  SetItemIndex(Count() - 1);
  ActivateShowLogs(*show);
  TWaitingBox wait({});
  // The result is not checked: a new folder has no files to read, the lists keep their defaults,
  // and SaveShow writes those out.
  show->LoadShow(ShowFolder(Count() - 1));
  const bool saved = show->SaveShow();
  wait.Close();
  return saved;
}

// The current show is closed before Index is looked at, so a call with an index outside the list
// still leaves no show open.
void TobShowList::OpenShow(int Index) {
  if (ItemIndexInBoundaries())
    CloseShow();
  TobShow *show = GetItem(Index);
  if (!show)
    return;
  SetItemIndex(Index);
  const QString folder = ShowFolder(Index);
  // The type is tested before the version. That also turns away a copy whose conversion was cut
  // short, as its entry still holds VEKShowFileTypeTmp.
  if (show->FileType() != QLatin1String(VEKShowFileType) || folder.isEmpty()) {
    CloseShow();
    ShowMessage(kNotCompatibleType, amtError, {amcOk});
    return;
  }
  if (show->FileVersion() != VEKShowFileVersion) {
    // UpdateShow begins by closing the current show, which is this one. The converted copy is not
    // opened here, and versions above 23 also come this way and are refused there.
    UpdateShow(ItemIndex());
    return;
  }
  TWaitingBox wait({});
  ActivateShowLogs(*show);
  if (!show->LoadShow(folder))
    ShowMessage(kFilesMissing, amtWarning, {amcOk});
  wait.Close();
}

void TobShowList::CloseShow() {
  TobShow *show = GetCurrent();
  if (!show)
    return;
  // The routers and screens go first, while the log given to the routers is still set up for this
  // show.
  show->ReleaseShow();
  SetItemIndex(-1);
  if (TLogCommander *log = ShowLogCommander()) {
    // The closing dump comes before logging is stopped and the folder cleared, so that it still
    // belongs to this show's log.
    log->DumpAllUnit(kExitingShow);
    log->SetActivated(false);
    log->SetFolderSpec(QString());
  }
}

// Equal folders are refused as well as nested ones: CopyShowTo removes a target file before
// copying, so copying a show onto itself would delete its files. cleanPath lets "x/y/" and "x/./y"
// compare as the same folder.
bool TobShowList::CopyTargetAllowed(const QString &Folder, const QString &Source) const {
  if (platform::IsInsideFolder(Folder, Source) || QDir::cleanPath(QFileInfo(Folder).absoluteFilePath()) ==
                                                       QDir::cleanPath(QFileInfo(Source).absoluteFilePath()))
    return false;
  QStringList roots{UserFolder()};
  if (const IShowListHost *host = GetShowListHost())
    roots << host->CurrentUserFolder() << host->UsbFolder();
  for (const QString &root : roots)
    if (!root.isEmpty() && platform::IsInsideFolder(Folder, root))
      return true;
  return false;
}

bool TobShowList::CopyShowTo(int Index, const QString &Folder) const {
  const QString source = ShowFolder(Index);
  if (source.isEmpty() || !CopyTargetAllowed(Folder, source))
    return false;
  // A copy carries neither a save cut short nor its temporaries.
  platform::FinishStagedSaves(source);
  const QString destination = WithSeparator(Folder);
  if (!QDir().mkpath(destination))
    return false;
  bool ok = true;
  const QDir from(source);
  for (const QFileInfo &file : from.entryInfoList(kCopiedFiles)) {
    const QString target = destination + file.fileName();
    // QFile::copy does not overwrite, so an old file has to go first. exists() is false for a link
    // whose target is gone, hence the second test; remove takes away the link, not what it points
    // to.
    if (QFileInfo(target).exists() || QFileInfo(target).isSymLink())
      QFile::remove(target);
    // The copy stands before "&& ok" so that one failure does not keep the remaining files from
    // being copied.
    ok = QFile::copy(file.absoluteFilePath(), target) && ok;
  }
  for (const QFileInfo &sub : from.entryInfoList(kCopiedFolders)) {
    const QString name = sub.fileName();
    if (KeptOutOfCopies(name))
      continue;
    ok = CopyFullDir(sub.absoluteFilePath(), destination + name) && ok;
  }
  return ok;
}

bool TobShowList::ReceiveShow(const TobShowList &Source, int Index, const QString &Name,
                              const TCopyAddition &Addition) {
  const TobShow *from = Source.GetItem(Index);
  const QString source = Source.ShowFolder(Index);
  const QString shows = UserFolder();
  const int existing = IndexOf(Name);
  // A show that is replaced keeps its entry, and with it the spelling of its folder's name.
  const QString name = existing >= 0 ? GetItem(existing)->Name() : Name;
  const QString target = platform::ChildFolder(shows, name);
  // A linked show folder could lead anywhere: only real folders are copied.
  if (!from || source.isEmpty() || QFileInfo(source).isSymLink() || !QFileInfo(source).isDir() || target.isEmpty() ||
      (&Source == this && existing == Index) || !QDir().mkpath(shows))
    return false;
  const QString fileType = from->FileType();
  const int32_t fileVersion = from->FileVersion();
  // Removes only what lies inside this list's own folder; an empty path, as aside is when nothing
  // was replaced, does nothing.
  auto discard = [&shows](const QString &Folder) {
    if (!Folder.isEmpty() && platform::IsInsideFolder(Folder, shows))
      RemoveFullDir(Folder);
  };

  const QString copy = NewHiddenFolder(shows, QStringLiteral("copy"));
  if (copy.isEmpty())
    return false;
  // The order matters: SameTree has to run before Addition, whose extra files would make the copy
  // differ from its source. An empty Addition is skipped.
  if (!Source.CopyShowTo(Index, copy) || !SameTree(source, copy, true) || (Addition && !Addition(copy))) {
    discard(copy);
    return false;
  }

  // The old show waits aside until the new one is in place and listed.
  QString aside;
  const QFileInfo old(target);
  // A link with a missing target does not "exist" but still occupies the name, so it is moved
  // aside too.
  if (old.exists() || old.isSymLink()) {
    aside = NewHiddenFolder(shows, QStringLiteral("old"));
    // The old show becomes "show" inside the hidden folder, since the hidden folder itself already
    // exists and cannot serve as the new name.
    if (aside.isEmpty() || !QDir().rename(target, aside + QStringLiteral("/show"))) {
      discard(copy);
      discard(aside);
      return false;
    }
  }
  auto putBack = [&] {
    // The hidden folder is removed only once the old show is back under its name. If that rename
    // fails, the old show stays in the hidden folder instead of being deleted.
    if (!aside.isEmpty() && QDir().rename(aside + QStringLiteral("/show"), target))
      discard(aside);
  };
  if (!QDir().rename(copy, target)) {
    discard(copy);
    putBack();
    return false;
  }

  TobShow *show = existing >= 0 ? GetItem(existing) : Add(std::make_unique<TobShow>(name, fileType, fileVersion));
  // Kept for a failed Save, which has to give a replaced show its former type and version back. A
  // newly added entry is deleted instead.
  const QString oldType = show->FileType();
  const int32_t oldVersion = show->FileVersion();
  show->SetFileType(fileType);
  show->SetFileVersion(fileVersion);
  if (!Save()) {
    if (existing >= 0) {
      show->SetFileType(oldType);
      show->SetFileVersion(oldVersion);
    } else {
      // Add placed the entry last, so this removes that one and no other.
      Delete(Count() - 1);
    }
    // The new folder has to leave the name before putBack can rename the old show to it.
    discard(target);
    putBack();
    return false;
  }
  // The replaced show is given up only now that the saved list matches the new folder.
  discard(aside);
  return true;
}

bool TobShowList::RenameShow(int Index, const QString &Name) {
  TobShow *show = GetItem(Index);
  const QString folder = ShowFolder(Index);
  const QString target = platform::ChildFolder(UserFolder(), Name);
  // A match with Index itself is allowed, so a show can change just the case of its name, "gala"
  // to "Gala".
  const int other = IndexOf(Name);
  if (!show || folder.isEmpty() || target.isEmpty() || (other >= 0 && other != Index) || !QFileInfo(folder).isDir())
    return false;
  const QString oldName = show->Name();
  // The folder is renamed before the entry, so a refused rename leaves nothing to undo. When both
  // paths are equal there is nothing to rename.
  if (folder != target && !QDir().rename(folder, target))
    return false;
  show->SetName(Name);
  if (Save())
    return true;
  // The file is written whole or not at all: it still holds the old name.
  show->SetName(oldName);
  if (folder != target)
    QDir().rename(target, folder);
  return false;
}

void TobShowList::DeleteShow(int Index) {
  if (!GetItem(Index))
    return;
  // The path is taken before the entry is deleted; afterwards Index would stand for the following
  // show, and its folder would be removed.
  const QString folder = ShowFolder(Index);
  if (!folder.isEmpty() && platform::IsInsideFolder(folder, UserFolder()))
    RemoveFullDir(folder);
  Delete(Index);
  Save();
  SetItemIndex(-1);
}

// Index is -1 for a copy that has no entry yet: GetItem then gives null and the list file is left
// alone.
void TobShowList::DiscardCopy(const QString &Folder, int Index) {
  if (platform::IsInsideFolder(Folder, UserFolder()))
    RemoveFullDir(Folder);
  if (GetItem(Index)) {
    Delete(Index);
    Save();
  }
}

// Copies the show, enters the copy under the temporary type, raises it version by version and
// gives it the real type last. The list file is written after the entry is added and again at the
// end, so until then the file shows the copy as unfinished.
void TobShowList::UpdateShow(int Index) {
  if (ItemIndexInBoundaries())
    CloseShow();
  const TobShow *source = GetItem(Index);
  if (!source)
    return;
  const int32_t version = source->FileVersion();
  if (version < VEKShowOldestFileVersion || version > VEKShowFileVersion) {
    ShowMessage(kNotCompatibleFirmware, amtError, {amcOk});
    return;
  }
  // Anything but Yes ends the call. Without a user interface ShowMessage gives mrNone, so nothing
  // is converted unasked.
  if (ShowMessage(kNotCompatibleFirmware + QStringLiteral("\r\n\r\n") + kGenerateCopy, amtQuestion, {amcYes, amcNo}) !=
      mrYes)
    return;
  const IShowListHost *host = GetShowListHost();
  if (!host || !host->CheckDiskDataFreeSpace()) {
    ShowMessage(kNoDiskSpace, amtInformation, {amcOk});
    return;
  }
  TWaitingBox wait({amcProgress}, kUpdateProgressMax);

  // The first name that is neither an entry's nor a folder's: a leftover folder is never merged into.
  const QString shows = UserFolder();
  QString name = source->Name() + QLatin1String(VEKShowUpdatedSuffix);
  // For "Gala" the names tried are "Gala_Updated", "Gala_Updated1", "Gala_Updated2" and so on.
  for (int n = 1; IndexOf(name) >= 0 || QFileInfo::exists(shows + name) || QFileInfo(shows + name).isSymLink(); ++n)
    name = QStringLiteral("%1%2%3").arg(source->Name(), QLatin1String(VEKShowUpdatedSuffix), QString::number(n));
  const QString folder = platform::ChildFolder(shows, name);

  // For failures once the copy has an entry: folder and entry are removed, and the waiting box
  // closes before the message appears.
  auto fail = [&](int CopyIndex) {
    DiscardCopy(folder, CopyIndex);
    wait.Close();
    ShowMessage(kCopyNotWritten, amtError, {amcOk});
  };
  // Copied whole into a hidden folder first, which then takes the free name.
  const QString hidden = folder.isEmpty() ? QString() : NewHiddenFolder(shows, QStringLiteral("copy"));
  if (hidden.isEmpty()) {
    wait.Close();
    ShowMessage(kCopyNotWritten, amtError, {amcOk});
    return;
  }
  if (!CopyShowTo(Index, hidden) || !QDir().rename(hidden, folder)) {
    // Covers a failed rename too, where the files still lie in the hidden folder.
    DiscardCopy(hidden, -1);
    wait.Close();
    ShowMessage(kCopyNotWritten, amtError, {amcOk});
    return;
  }
  wait.Step();
  Add(std::make_unique<TobShow>(name, QLatin1String(VEKShowFileTypeTmp), version));
  const int copy = Count() - 1;
  // Besides writing the entry, this sets the copy's FullPath, which is the folder the conversion
  // steps edit.
  if (!Save()) {
    fail(copy);
    return;
  }
  wait.Step();
  // One step a version: a version that the steps do not raise cannot make this run on.
  for (int steps = 0; GetItem(copy)->FileVersion() != VEKShowFileVersion; ++steps) {
    if (steps >= showmigration::MaxSteps || !RunUpdateStep(copy)) {
      fail(copy);
      return;
    }
    wait.Step();
  }
  GetItem(copy)->SetFileType(QLatin1String(VEKShowFileType));
  if (!Save()) {
    fail(copy);
    return;
  }
  wait.Step();
  wait.Close();
}

// Picks the step by distance from the oldest version: version 10 gives 10 - 8 = 2, the third
// entry, UpdateShowVersion10To11. Version 23 gives 15, past the last index 14, and returns false.
bool TobShowList::RunUpdateStep(int Index) {
  using TStep = bool (TobShowList::*)(int);
  // The position is the version, so the entries have to stay in ascending order without a gap.
  static constexpr TStep kSteps[] = {
      &TobShowList::UpdateShowVersion8To9,   &TobShowList::UpdateShowVersion9To10,
      &TobShowList::UpdateShowVersion10To11, &TobShowList::UpdateShowVersion11To12,
      &TobShowList::UpdateShowVersion12To13, &TobShowList::UpdateShowVersion13To14,
      &TobShowList::UpdateShowVersion14To15, &TobShowList::UpdateShowVersion15To16,
      &TobShowList::UpdateShowVersion16To17, &TobShowList::UpdateShowVersion17To18,
      &TobShowList::UpdateShowVersion18To19, &TobShowList::UpdateShowVersion19To20,
      &TobShowList::UpdateShowVersion20To21, &TobShowList::UpdateShowVersion21To22,
      &TobShowList::UpdateShowVersion22To23,
  };
  const int32_t step = GetItem(Index)->FileVersion() - VEKShowOldestFileVersion;
  if (step < 0 || step >= int32_t(std::size(kSteps)))
    return false;
  return (this->*kSteps[step])(Index);
}

// Does nothing and returns true when the show is missing or not at version From. Otherwise the
// version goes up even if the folder could not be written; the false result makes UpdateShow throw
// the copy away. The new version is held in memory only, until the list is saved.
bool TobShowList::UpdateShowVersion(int Index, int32_t From) {
  TobShow *show = GetItem(Index);
  if (!show || show->FileVersion() != From)
    return true;
  const QString folder = show->FullPath();
  // An empty FullPath means there are no files to convert, and only the version is raised.
  const bool written = folder.isEmpty() || showmigration::UpdateFolder(From, folder);
  show->SetFileVersion(From + 1);
  return written;
}

bool TobShowList::UpdateShowVersion8To9(int Index) { return UpdateShowVersion(Index, 8); }
bool TobShowList::UpdateShowVersion9To10(int Index) { return UpdateShowVersion(Index, 9); }
bool TobShowList::UpdateShowVersion10To11(int Index) { return UpdateShowVersion(Index, 10); }
bool TobShowList::UpdateShowVersion11To12(int Index) { return UpdateShowVersion(Index, 11); }
bool TobShowList::UpdateShowVersion12To13(int Index) { return UpdateShowVersion(Index, 12); }
bool TobShowList::UpdateShowVersion13To14(int Index) { return UpdateShowVersion(Index, 13); }
bool TobShowList::UpdateShowVersion14To15(int Index) { return UpdateShowVersion(Index, 14); }
bool TobShowList::UpdateShowVersion15To16(int Index) { return UpdateShowVersion(Index, 15); }
bool TobShowList::UpdateShowVersion16To17(int Index) { return UpdateShowVersion(Index, 16); }
bool TobShowList::UpdateShowVersion17To18(int Index) { return UpdateShowVersion(Index, 17); }
bool TobShowList::UpdateShowVersion18To19(int Index) { return UpdateShowVersion(Index, 18); }
bool TobShowList::UpdateShowVersion19To20(int Index) { return UpdateShowVersion(Index, 19); }
bool TobShowList::UpdateShowVersion20To21(int Index) { return UpdateShowVersion(Index, 20); }
bool TobShowList::UpdateShowVersion21To22(int Index) { return UpdateShowVersion(Index, 21); }
// The last step ends at 22 + 1 = 23, VEKShowFileVersion. Raising that constant calls for another
// step here, its entry in kSteps and a larger kUpdateProgressMax; without the entry RunUpdateStep
// returns false and each conversion fails.
bool TobShowList::UpdateShowVersion22To23(int Index) { return UpdateShowVersion(Index, 22); }
