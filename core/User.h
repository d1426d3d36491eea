// The console's users: each has a name, an optional password kept only as a salted slow hash, and the
// shows in a folder of its own below the data folder; the list of them is the data folder's "Users.xml".
#pragma once
#include <cstdint>
#include <memory>

#include <QByteArray>
#include <QString>

#include "core/Show.h"
#include "model/List.h"

inline constexpr char VEKUsersFile[] = "Users.xml";
inline constexpr char VEKAdministratorName[] = "Administrator";

// A password in its stored form: salt and hash as hex text; both empty for no password.
struct TPasswordForm {
  QString SaltHex;
  QString HashHex;
  bool Empty() const { return SaltHex.isEmpty() && HashHex.isEmpty(); }
};

// The password a console gives the Administrator account it creates when its user list has none: the
// build's settings VEK36_ADMIN_PASSWORD_SALT and VEK36_ADMIN_PASSWORD_HASH, never clear text.
TPasswordForm VEKInitialAdministratorPassword();
// A new salt and the hash of Text; false when no random salt could be had.
bool VEKMakePasswordForm(const QString &Text, TPasswordForm &Form);

class TobUser : public TobListItem {
public:
  static constexpr int SaltLength = 16; // bytes, drawn anew at every change
  static constexpr int HashLength = 32; // bytes of PBKDF2-HMAC-SHA256
  // The cost of one hash: slow enough to make guessing from a stolen file dear, quick enough for a log-on.
  static constexpr int HashIterations = 600000;

  TobUser();
  // An empty Password gives a user without password.
  TobUser(const QString &Name, const QString &Password);
  ~TobUser() override;

  // True when a password is set, or when the stored one could not be read (nothing then matches it).
  bool HasPassword() const;
  // An empty Text removes the password; otherwise a new salt and the hash of Text. False, with the old
  // password kept, when no random salt could be had.
  bool SetPassword(const QString &Text);
  // Takes a password already in its stored form. Both texts empty remove the password. A salt or hash
  // not of the right form leaves a password that nothing matches (answer false), kept as given.
  bool SetStoredPassword(const TPasswordForm &Form);
  // The stored form as the file holds it (an unreadable entry as it was read).
  TPasswordForm StoredPassword() const;
  // Compared through the hash in constant time. Without a password only the empty text matches; with
  // an unreadable one nothing does.
  bool CheckPassword(const QString &Text) const;
  // The file held a password entry that is not a salt and hash of the right form. Its texts are kept
  // and written back unchanged until the password is set anew.
  bool PasswordUnreadable() const { return fPasswordUnreadable; }
  // The last ReadObject met a clear-text "Password": the file must be rewritten to lose it.
  bool ClearPasswordRead() const { return fClearPasswordRead; }

  // The user's shows, owned by the user.
  TobShowList *Shows() const { return fShows.get(); }

  // Copies the name and the stored password of another user; the shows stay each user's own.
  void Assign(const TobListItem *Source) override;
  void WriteObject(const QString &Name, platform::XmlNode Node) const override;
  void ReadObject(const platform::XmlNode &Node) override;

private:
  void ClearPassword();

  QByteArray fPasswordSalt;
  QByteArray fPasswordHash;
  bool fPasswordUnreadable = false;
  // The entry's texts as read, for an unreadable entry only.
  QString fUnreadableSalt;
  QString fUnreadableHash;
  bool fClearPasswordRead = false;
  std::unique_ptr<TobShowList> fShows;
};

// Rebuilt from its file, which only the program's user may read. A user whose name cannot be a folder
// name never gets a folder: Add and Insert refuse such a user, and one read from the file is dropped
// (the file set aside as a damaged one).
class TobUserList : public TobListOf<TobUser> {
public:
  TobUserList();

  // The folder of the list's file, with a trailing separator; empty while the list has no file.
  QString DataFolder() const;
  // The folder of user Index, without a trailing separator; empty for an index outside the list, a list
  // without a file or a name that cannot be a folder name.
  QString UserFolder(int Index) const;

  // The base operation, then, for an index naming a user, that user's show list rebuilt from the user
  // folder's "Shows.xml" (so no show is current afterwards).
  void SetItemIndex(int Value) override;
  // Appends the user and creates its folder. Refused (null, the user freed, no entry) for a name that
  // cannot be a folder name or a folder that cannot be made.
  TobUser *Add(std::unique_ptr<TobUser> User);
  // Inserts the user at Index (0 .. Count) and creates its folder; the current user stays current.
  // Refused (null) like Add, and for an index outside 0 .. Count.
  TobUser *Insert(int Index, std::unique_ptr<TobUser> User);
  using TobList::IndexOf;
  // The first user named Name, ignoring the case of A to Z; -1 when none.
  int IndexOf(const QString &Name) const;
  // The base load, then, when a user's entry held a clear-text password, the file rewritten at once so
  // that the clear text does not stay on disk; a rewrite that fails is told once and tried again at the
  // next save and the next start.
  bool LoadFromFile(const QString &FileName) override;
  bool SaveToFile(const QString &FileName) override;
  bool SaveItemToFile(int Index) override;
  // Without a user named "Administrator" (in any letter case): one with the stored Password inserted at
  // index 0 and the list saved at once. True when it was added.
  bool AddAdministratorWhenMissing(const TPasswordForm &Password);

protected:
  std::unique_ptr<TobUser> NewTypedItem() const override { return std::make_unique<TobUser>(); }
  // Every user whose name cannot be a folder name.
  bool DropUnusableItems() override;

private:
  bool CreateUserFolder(const QString &Name) const;
  // The file still holds a clear-text password that a rewrite failed to remove.
  bool fClearTextOnDisk = false;
};
