#include "core/User.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "core/BuildSettings.h"
#include "model/StoredFile.h"
#include "platform/PathNames.h"

using platform::XmlNode;

namespace {

const QString kUserName = QStringLiteral("User");

// PBKDF2-HMAC-SHA256 of the password's UTF-8 bytes; empty when the library fails.
QByteArray HashPassword(const QString &Password, const QByteArray &Salt) {
  QByteArray text = Password.toUtf8();
  QByteArray hash(TobUser::HashLength, Qt::Uninitialized);
  const int ok = PKCS5_PBKDF2_HMAC(text.constData(), int(text.size()),
                                   reinterpret_cast<const unsigned char *>(Salt.constData()), int(Salt.size()),
                                   TobUser::HashIterations, EVP_sha256(), int(hash.size()),
                                   reinterpret_cast<unsigned char *>(hash.data()));
  OPENSSL_cleanse(text.data(), size_t(text.size()));
  return ok == 1 ? hash : QByteArray();
}

// Even-length hexadecimal text of exactly Bytes bytes; anything else is no value.
bool ParseHex(const QString &Text, int Bytes, QByteArray &Value) {
  if (Text.size() != 2 * Bytes)
    return false;
  for (const QChar c : Text)
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
      return false;
  Value = QByteArray::fromHex(Text.toLatin1());
  return Value.size() == Bytes;
}

} // namespace

TPasswordForm VEKInitialAdministratorPassword() {
  return {QString::fromLatin1(vek36::kInitialAdministratorPasswordSalt),
          QString::fromLatin1(vek36::kInitialAdministratorPasswordHash)};
}

bool VEKMakePasswordForm(const QString &Text, TPasswordForm &Form) {
  TobUser user;
  if (Text.isEmpty() || !user.SetPassword(Text))
    return false;
  Form = user.StoredPassword();
  return true;
}

// --- TobUser

TobUser::TobUser() : TobListItem(kUserName), fShows(std::make_unique<TobShowList>()) {}

TobUser::TobUser(const QString &Name, const QString &Password) : TobUser() {
  SetName(Name);
  SetPassword(Password);
}

TobUser::~TobUser() = default;

void TobUser::ClearPassword() {
  fPasswordSalt.clear();
  fPasswordHash.clear();
  fPasswordUnreadable = false;
  fUnreadableSalt.clear();
  fUnreadableHash.clear();
}

bool TobUser::HasPassword() const { return fPasswordUnreadable || !fPasswordHash.isEmpty(); }

bool TobUser::SetPassword(const QString &Text) {
  if (Text.isEmpty()) {
    ClearPassword();
    return true;
  }
  QByteArray salt(SaltLength, Qt::Uninitialized);
  if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), int(salt.size())) != 1)
    return false;
  const QByteArray hash = HashPassword(Text, salt);
  if (hash.isEmpty())
    return false;
  ClearPassword();
  fPasswordSalt = salt;
  fPasswordHash = hash;
  return true;
}

bool TobUser::CheckPassword(const QString &Text) const {
  if (fPasswordUnreadable)
    return false;
  if (fPasswordHash.isEmpty())
    return Text.isEmpty();
  const QByteArray hash = HashPassword(Text, fPasswordSalt);
  return hash.size() == fPasswordHash.size() &&
         CRYPTO_memcmp(hash.constData(), fPasswordHash.constData(), size_t(hash.size())) == 0;
}

void TobUser::Assign(const TobListItem *Source) {
  TobListItem::Assign(Source);
  if (const auto *user = dynamic_cast<const TobUser *>(Source); user && user != this) {
    fPasswordSalt = user->fPasswordSalt;
    fPasswordHash = user->fPasswordHash;
    fPasswordUnreadable = user->fPasswordUnreadable;
    fUnreadableSalt = user->fUnreadableSalt;
    fUnreadableHash = user->fUnreadableHash;
  }
}

void TobUser::WriteObject(const QString &Name, XmlNode Node) const {
  XmlNode n = ItemNode(Name, Node);
  n.SetChildText("Name", this->Name());
  const TPasswordForm stored = StoredPassword();
  n.SetChildText("PasswordSalt", stored.SaltHex);
  n.SetChildText("PasswordHash", stored.HashHex);
}

void TobUser::ReadObject(const XmlNode &Node) {
  using namespace listfile;
  SetName(ReadString(Node, "Name", kUserName));
  ClearPassword();
  QString saltText, hashText, clearText;
  const bool hasSalt = Node.ChildText("PasswordSalt", saltText);
  const bool hasHash = Node.ChildText("PasswordHash", hashText);
  const bool hasClear = Node.ChildText("Password", clearText);
  fClearPasswordRead = hasClear && !clearText.isEmpty();
  if (!hasHash && fClearPasswordRead) {
    // An older file: the clear text becomes the stored form at once and is dropped.
    if (!SetPassword(clearText)) {
      // No salt could be had: fail closed rather than open the account, in memory and on disk.
      fPasswordUnreadable = true;
      fUnreadableHash = QStringLiteral("unreadable");
    }
    return;
  }
  if (!hasHash && (!hasSalt || saltText.isEmpty()))
    return; // no password
  SetStoredPassword({saltText, hashText});
}

bool TobUser::SetStoredPassword(const TPasswordForm &Form) {
  ClearPassword();
  if (Form.Empty())
    return true;
  QByteArray salt, hash;
  if (ParseHex(Form.SaltHex, SaltLength, salt) && ParseHex(Form.HashHex, HashLength, hash)) {
    fPasswordSalt = salt;
    fPasswordHash = hash;
    return true;
  }
  // A damaged entry must not open the account: nothing matches it, and it is written back as it was.
  fPasswordUnreadable = true;
  fUnreadableSalt = Form.SaltHex;
  fUnreadableHash = Form.HashHex;
  return false;
}

TPasswordForm TobUser::StoredPassword() const {
  if (fPasswordUnreadable)
    return {fUnreadableSalt, fUnreadableHash};
  return {QString::fromLatin1(fPasswordSalt.toHex()), QString::fromLatin1(fPasswordHash.toHex())};
}

// --- TobUserList

TobUserList::TobUserList() {
  SetSectionName(QStringLiteral("Users"));
  // The file holds the password hashes: only the program's own user reads it.
  SetFileMode(0600);
}

QString TobUserList::DataFolder() const { return VEKListFolder(*this); }

QString TobUserList::UserFolder(int Index) const {
  const TobUser *user = GetItem(Index);
  return user ? platform::ChildFolder(DataFolder(), user->Name()) : QString();
}

bool TobUserList::CreateUserFolder(const QString &Name) const {
  // A list without a file has no folders yet.
  if (DataFolder().isEmpty())
    return true;
  const QString folder = platform::ChildFolder(DataFolder(), Name);
  if (folder.isEmpty())
    return false;
  // One level: the data folder exists from the start.
  return QDir().mkdir(folder) || (QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink());
}

void TobUserList::SetItemIndex(int Value) {
  TobList::SetItemIndex(Value);
  TobUser *user = GetItem(Value);
  if (!user || ItemIndex() != Value)
    return;
  TobShowList *shows = user->Shows();
  shows->Clear();
  const QString folder = UserFolder(Value);
  if (!folder.isEmpty())
    shows->LoadFromFile(folder + QLatin1Char('/') + QLatin1String(VEKShowsFile));
}

TobUser *TobUserList::Add(std::unique_ptr<TobUser> User) {
  // The folder first: a user whose folder cannot be made gets no entry.
  if (!User || !platform::CheckFolderName(User->Name()).isEmpty() || !CreateUserFolder(User->Name()))
    return nullptr;
  return TobListOf<TobUser>::Add(std::move(User));
}

TobUser *TobUserList::Insert(int Index, std::unique_ptr<TobUser> User) {
  if (!User || Index < 0 || Index > Count() || !platform::CheckFolderName(User->Name()).isEmpty() ||
      !CreateUserFolder(User->Name()))
    return nullptr;
  TobUser *user = TobListOf<TobUser>::Add(std::move(User));
  // Moved down from the end one place at a time; each exchange keeps the current user current.
  for (int i = Count() - 1; i > Index; --i)
    Exchange(i, i - 1);
  return user;
}

int TobUserList::IndexOf(const QString &Name) const { return VEKIndexOfName(*this, Name); }

bool TobUserList::LoadFromFile(const QString &FileName) {
  const bool loaded = TobList::LoadFromFile(FileName);
  // A file of an older program may be readable by all: it holds the password hashes.
  if (QFileInfo(FileName).isFile() && !QFileInfo(FileName).isSymLink())
    QFile::setPermissions(FileName, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  fClearTextOnDisk = false;
  for (int i = 0; i < Count(); ++i)
    fClearTextOnDisk = fClearTextOnDisk || GetItem(i)->ClearPasswordRead();
  if (loaded && fClearTextOnDisk && !SaveToFile(FilePathName()))
    VEKReportStoredFileProblem(
        QStringLiteral("%1 still holds a password in clear text: it could not be rewritten (%2). It is tried again "
                       "at the next save and at the next start.")
            .arg(FilePathName(), SaveError()));
  return loaded;
}

bool TobUserList::SaveToFile(const QString &FileName) {
  const bool saved = TobList::SaveToFile(FileName);
  fClearTextOnDisk = fClearTextOnDisk && !saved;
  return saved;
}

bool TobUserList::SaveItemToFile(int Index) {
  // A rewrite of one item would keep the clear text of the others: the whole file is written instead.
  if (fClearTextOnDisk)
    return Index >= 0 && Index < Count() && SaveToFile(FilePathName());
  return TobList::SaveItemToFile(Index);
}

bool TobUserList::DropUnusableItems() { return VEKDropUnusableNames(*this); }

bool TobUserList::AddAdministratorWhenMissing(const TPasswordForm &Password) {
  if (IndexOf(QLatin1String(VEKAdministratorName)) >= 0)
    return false;
  auto administrator = std::make_unique<TobUser>(QLatin1String(VEKAdministratorName), QString());
  administrator->SetStoredPassword(Password);
  if (!Insert(0, std::move(administrator)))
    return false;
  SaveToFile(FilePathName());
  return true;
}
