#include "dialogs/SystemUpdate.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "controls/ListBox.h"
#include "core/BuildSettings.h"
#include "core/CoreVars.h"
#include "dialogs/SystemConfig.h"
#include "links/KeyboardDriverHard.h"
#include "links/Utils.h"
#include "platform/Clock.h"
#include "platform/ProcessRunner.h"
#include "platform/UpdateManifest.h"
#include "shell/MsgBox.h"

namespace {

const QString kNoUpdate = QStringLiteral("No update found on USB key.");
const QString kExe = QStringLiteral(".exe");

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
    : TobFrame(Name, Parent), fPublicKey(QString::fromLatin1(vek36::kUpdatePublicKey)) {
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
      if (entry.fileName().endsWith(kExe) && CheckVEK36Update(entry.filePath()))
        fLstUpdate->Add(entry.fileName().chopped(kExe.size()));
  }
}

bool TSystemUpdate::CheckVEK36Update(const QString &Path) const {
  const QFileInfo info(Path);
  if (info.isSymLink() || !info.isFile() || !info.fileName().endsWith(kExe))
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
  const QString name = fLstUpdate->GetItem(row) + kExe;
  for (const QString &folder : UpdateFolders()) {
    if (QFileInfo(folder).isSymLink())
      continue;
    const QString path = QDir(folder).filePath(name);
    if (QFileInfo::exists(path) && CheckVEK36Update(path)) {
      StartUpdate(path);
      return;
    }
  }
  Inform(kNoUpdate);
}

void TSystemUpdate::StartUpdate(const QString &Source) {
  const QString folder = NewPrivateFolder();
  if (folder.isEmpty()) {
    Inform(QStringLiteral("The update program could not be started."));
    return;
  }
  const QString copy = QDir(folder).filePath(QFileInfo(Source).fileName());
  // What runs is the copy, checked whole after copying: the key's file may change meanwhile.
  const bool copied =
      QFile::copy(Source, copy) && QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const auto manifest = copied ? platform::ReadUpdateManifest(copy) : std::nullopt;
  if (!manifest || !platform::CheckUpdateManifest(*manifest, fPublicKey) ||
      !platform::VerifyUpdatePayload(copy, *manifest)) {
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
