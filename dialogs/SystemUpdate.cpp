#include "dialogs/SystemUpdate.h"

#include <algorithm>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include "controls/ListBox.h"
#include "core/BuildSettings.h"
#include "core/CoreVars.h"
#include "dialogs/SystemConfig.h"
#include "links/KeyboardDriverHard.h"
#include "links/Utils.h"
#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "platform/ProcessRunner.h"
#include "platform/UpdateManifest.h"
#include "shell/MsgBox.h"

namespace {

const QString kNoUpdate = QStringLiteral("No update found on USB key.");
const QString kExe = QStringLiteral(".exe");

// An update program's name, its extension in any letter case.
bool IsProgramName(const QString &FileName) { return FileName.endsWith(kExe, Qt::CaseInsensitive); }

// The update program of that name (without extension) in Folder; empty when there is none.
QString ProgramIn(const QString &Folder, const QString &Name) {
  for (const QFileInfo &entry : QDir(Folder).entryInfoList({QStringLiteral("*") + kExe},
                                                            QDir::Files | QDir::System | QDir::Hidden, QDir::Name))
    if (IsProgramName(entry.fileName()) && entry.fileName().chopped(kExe.size()) == Name)
      return entry.filePath();
  return QString();
}

// A new folder below the system's temporary folder that only this user may enter; empty on failure.
QString NewPrivateFolder() {
  QByteArray pattern = QDir(QDir::tempPath()).filePath(QStringLiteral("vek36-update-XXXXXX")).toLocal8Bit();
  if (!::mkdtemp(pattern.data()))
    return QString();
  return QString::fromLocal8Bit(pattern);
}

void RemoveCopy(const QString &Copy, const QString &Folder) {
  QFile::remove(Copy);
  QDir().rmdir(Folder);
}

} // namespace

QString KeyboardIdText(const QString &Id) {
  return QStringLiteral("(TLV72 ID: %1-%2-%3-%4)")
      .arg(Id.mid(0, 4), 4)
      .arg(Id.mid(4, 4), 4)
      .arg(Id.mid(8, 4), 4)
      .arg(Id.mid(12, 4), 4);
}

TSystemUpdate::TSystemUpdate(QWidget *Parent, const QString &Name)
    : TobFrame(Name, Parent), FreeSpace([](const QString &Folder) { return QStorageInfo(Folder).bytesAvailable(); }),
      fPublicKey(QString::fromLatin1(vek36::kUpdatePublicKey)) {
  resize(600, 480);
  fLstUpdate = new TobListBox(Background());
  fLstUpdate->setObjectName(QStringLiteral("LstUpdate"));
  fLstUpdate->SetItemHeight(60);
  fLstUpdate->SetVisibleItemsCount(4);
  fLstUpdate->setGeometry(20, 20, 360, 242);
  fBtnRefreshList = new TobButton(Background());
  fBtnRefreshList->setObjectName(QStringLiteral("BtnRefreshList"));
  fBtnRefreshList->SetCaption(QStringLiteral("Refresh"));
  fBtnRefreshList->setGeometry(400, 20, 180, 60);
  fBtnRefreshList->OnClickAddon = [this](QObject *) { BtnRefreshListClick(); };
  fBtnUpdateFromUSB = new TobButton(Background());
  fBtnUpdateFromUSB->setObjectName(QStringLiteral("BtnUpdateFromUSB"));
  fBtnUpdateFromUSB->SetCaption(QStringLiteral("Update from USB Key"));
  fBtnUpdateFromUSB->setGeometry(150, 280, 300, 60);
  fBtnUpdateFromUSB->OnClickAddon = [this](QObject *) { BtnUpdateFromUSBClick(); };
  fLblNotEnabled = new TSimpleLabel(Background());
  fLblNotEnabled->setObjectName(QStringLiteral("LblNotEnabled"));
  fLblNotEnabled->SetCaption(QStringLiteral("Updates are not enabled in this build."));
  fLblNotEnabled->SetAlignment(Qt::AlignCenter);
  fLblNotEnabled->setGeometry(20, 120, 360, 40);
  fLblVersion = new TSimpleLabel(Background());
  fLblVersion->setObjectName(QStringLiteral("LblVersion"));
  fLblVersion->SetAlignment(Qt::AlignCenter);
  fLblVersion->setGeometry(0, 360, 600, 40);
  fLblID = new TSimpleLabel(Background());
  fLblID->setObjectName(QStringLiteral("LblID"));
  fLblID->SetAlignment(Qt::AlignCenter);
  fLblID->setGeometry(0, 400, 600, 40);
  int32_t major = 0, minor = 0, release = 0, build = 0;
  if (GetApplicationVersion(QCoreApplication::applicationFilePath(), major, minor, release, build))
    fLblVersion->SetCaption(
        QStringLiteral("Current version : v%1.%2 Build %3").arg(major).arg(minor, 2, 10, QLatin1Char('0')).arg(build));
  SetUpdatePublicKey(fPublicKey);
}

void TSystemUpdate::SetUpdatePublicKey(const QString &Hex) {
  fPublicKey = Hex;
  fLblNotEnabled->setVisible(platform::UpdateKeyFromHex(fPublicKey).isEmpty());
}

void TSystemUpdate::SetDisplayed(bool Value) {
  TobFrame::SetDisplayed(Value);
  if (!Value)
    return;
  if (TKeyboardDriverHard *keyboard = CoreVars() ? CoreVars()->Keyboard() : nullptr)
    fLblID->SetCaption(KeyboardIdText(keyboard->ID()));
  UpdateList();
}

QStringList TSystemUpdate::UpdateFolders() const {
  if (!CoreVars() || CoreVars()->UsbPath().isEmpty())
    return {};
  const QString root = CoreVars()->UsbPath();
  return {root, QDir(root).filePath(QStringLiteral("VEK36"))};
}

void TSystemUpdate::UpdateList() {
  fLstUpdate->Clear();
  fLstUpdate->SetItemIndex(-1);
  if (platform::UpdateKeyFromHex(fPublicKey).isEmpty())
    return;
  for (const QString &folder : UpdateFolders()) {
    // Folder walks never follow links.
    if (QFileInfo(folder).isSymLink())
      continue;
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral("*") + kExe}, QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    for (const QFileInfo &entry : entries)
      if (IsProgramName(entry.fileName()) && CheckVEK36Update(entry.filePath()))
        fLstUpdate->Add(entry.fileName().chopped(kExe.size()));
  }
}

bool TSystemUpdate::CheckVEK36Update(const QString &Path) const {
  const QFileInfo info(Path);
  if (info.isSymLink() || !info.isFile() || !IsProgramName(info.fileName()))
    return false;
  const auto manifest = platform::ReadUpdateManifest(Path);
  return manifest && platform::CheckUpdateManifest(*manifest, fPublicKey);
}

QString TSystemUpdate::GetVersion(const QString &Path) const {
  const auto manifest = platform::ReadUpdateManifest(Path);
  if (!manifest)
    return QString();
  return QStringLiteral("%1.%2").arg(manifest->Version.Release).arg(manifest->Version.Build);
}

void TSystemUpdate::BtnRefreshListClick() { UpdateList(); }

void TSystemUpdate::Inform(const QString &Text) {
  TobMsgBox box(ScreenOf(this), CoreVars());
  box.ShowDialog(Text, amtInformation, {amcOk});
}

void TSystemUpdate::BtnUpdateFromUSBClick() {
  if (fLstUpdate->Count() == 0) {
    Inform(kNoUpdate);
    return;
  }
  const int row = fLstUpdate->ItemIndex();
  if (row < 0 || row >= fLstUpdate->Count()) {
    Inform(QStringLiteral("Please select an update file"));
    return;
  }
  const QString name = fLstUpdate->GetItem(row);
  for (const QString &folder : UpdateFolders()) {
    if (QFileInfo(folder).isSymLink())
      continue;
    const QString path = ProgramIn(folder, name);
    if (!path.isEmpty() && CheckVEK36Update(path)) {
      StartUpdate(path);
      return;
    }
  }
  Inform(kNoUpdate);
}

void TSystemUpdate::StartUpdate(const QString &Source) {
  // Refused before anything is copied: a half copy would fill the disk for nothing.
  const int64_t size = QFileInfo(Source).size();
  const int64_t megabyte = 1 << 20;
  if (!FreeSpace || size > FreeSpace(QDir::tempPath())) {
    Inform(QStringLiteral("Not enough free space for the update: %1 MB needed.").arg((size + megabyte - 1) / megabyte));
    return;
  }
  const QString folder = NewPrivateFolder();
  if (folder.isEmpty()) {
    Inform(QStringLiteral("The update program could not be started."));
    return;
  }
  const QString copy = QDir(folder).filePath(QFileInfo(Source).fileName());
  bool good = false;
  {
    TobMsgBox box(ScreenOf(this), CoreVars());
    box.ShowSplash(QStringLiteral("One moment please..."), amtInformation, {amcProgress});
    good = CopyAndCheck(Source, copy, box.ProgressBar());
    box.CloseSplash();
  }
  if (!good) {
    RemoveCopy(copy, folder);
    Inform(QStringLiteral("The update file is damaged."));
    return;
  }
  if (!platform::ProcessRunner::Current().StartDetached(copy, {})) {
    RemoveCopy(copy, folder);
    Inform(QStringLiteral("The update program could not be started."));
    return;
  }
  if (OnTimeToClose)
    OnTimeToClose(platform::TickCount());
}

bool TSystemUpdate::CopyAndCheck(const QString &Source, const QString &Copy, IProgressBar &Bar) {
  QFile in(Source), out(Copy);
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
      !out.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
    return false;
  const int64_t size = in.size();
  const int pieces = int((size + CopyPiece - 1) / CopyPiece);
  Bar.SetMax(2 * pieces);
  Bar.SetPosition(0);
  platform::EventPump &pump = platform::EventPump::Current();
  for (int done = 1; !in.atEnd(); ++done) {
    const QByteArray piece = in.read(CopyPiece);
    if (piece.isEmpty() || out.write(piece) != piece.size())
      return false;
    Bar.SetPosition(std::min(done, pieces));
    pump.ProcessEvents();
  }
  out.close();
  // What runs is the copy, checked whole after copying: the key's file may change meanwhile.
  const auto manifest = platform::ReadUpdateManifest(Copy);
  return manifest && platform::CheckUpdateManifest(*manifest, fPublicKey) &&
         platform::VerifyUpdatePayload(Copy, *manifest, [&](uint64_t Done) {
           Bar.SetPosition(pieces + int(std::min<uint64_t>((Done + CopyPiece - 1) / CopyPiece, uint64_t(pieces))));
           pump.ProcessEvents();
         });
}
