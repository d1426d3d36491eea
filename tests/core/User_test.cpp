/*
 * Checks users, their stored passwords, and the list that keeps them in one file with a folder per
 * user beside it. The plain tests work on single users and XML nodes in memory, while the fixture
 * tests each get a data folder of their own. There a list first gets its path by a load, even of a
 * file that does not exist yet, and users are added after that. Where the stored result matters,
 * it is read back with a second list or as raw bytes, not from the list that wrote it.
 */
#include "core/User.h"

#include "platform/PathNames.h"
#include "platform/XmlDocument.h"
#include "tests/core/CoreStandIns.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::XmlDocument;

namespace {

// VEK36_FIXTURES has to expand to a string literal, since it is joined with "/users/" at compile
// time.
const QString kFixtures = QStringLiteral(VEK36_FIXTURES "/users/");

// A file that cannot be opened reads as empty. A check that some text is absent would then pass as
// well, so it needs another check that the file was there.
QByteArray ReadFile(const QString &Path) {
  QFile f(Path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Makes no folders, so the parent must exist. An existing file is replaced, as WriteOnly alone
// truncates it.
bool WriteFile(const QString &Path, const QByteArray &Data) {
  QFile f(Path);
  return f.open(QIODevice::WriteOnly) && f.write(Data) == Data.size();
}

// A shows file of the given show names.
QByteArray ShowsFile(const QStringList &Names) {
  // The index fills both %1 places, giving Item0, Item1 and so on. Names go in unescaped, so they
  // must hold no XML markup.
  QByteArray xml = "<?xml version=\"1.0\"?><VEK36><Shows>";
  for (int i = 0; i < Names.size(); ++i)
    xml += QStringLiteral("<Item%1><Name>%2</Name><FileType>SHOW_VEK36</FileType><FileVersion>23</FileVersion></Item%1>")
               .arg(i)
               .arg(Names[i])
               .toUtf8();
  return xml + "</Shows></VEK36>";
}

// A data folder in a temporary folder, and a user list whose file lies in it.
class Users : public ::testing::Test {
protected:
  // `data` ends in a slash because the tests append names to it directly. The file itself is not
  // made, so a test starts without one unless it writes or copies it.
  void SetUp() override {
    data = dir.path() + "/data/";
    ASSERT_TRUE(QDir().mkpath(data));
    file = data + VEKUsersFile;
  }
  // The list loaded from a copy of a fixture.
  void LoadFixture(const QString &Name) {
    ASSERT_TRUE(QFile::copy(kFixtures + Name, file));
    // QFile::copy takes over the permissions of the fixture, which may be read-only. The load may
    // rewrite the file, so it is made writable first.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(users.LoadFromFile(file));
  }

  // Declared before the list and so destroyed after it: the folder is still there while the list
  // is taken down.
  QTemporaryDir dir;
  QString data, file;
  TobUserList users;
};

TEST(User, PasswordIsCheckedThroughItsHash) {
  TobUser nobody;
  EXPECT_EQ(nobody.Name(), "User");
  EXPECT_FALSE(nobody.HasPassword());
  // Without a password the empty text is the one that matches, and any other is refused.
  EXPECT_TRUE(nobody.CheckPassword(""));
  EXPECT_FALSE(nobody.CheckPassword("x"));

  TobUser alice("alice", "Tr0mbone");
  EXPECT_TRUE(alice.HasPassword());
  EXPECT_TRUE(alice.CheckPassword("Tr0mbone"));
  EXPECT_FALSE(alice.CheckPassword(""));
  EXPECT_FALSE(alice.CheckPassword("tr0mbone"));
  EXPECT_FALSE(alice.CheckPassword("Tr0mbone "));

  // Setting the empty text removes the password, so HasPassword turns false and only "" is
  // accepted again.
  ASSERT_TRUE(alice.SetPassword(""));
  EXPECT_FALSE(alice.HasPassword());
  EXPECT_TRUE(alice.CheckPassword(""));
  EXPECT_FALSE(alice.CheckPassword("Tr0mbone"));
}

TEST(User, StoredFormIsASaltAndHashInHexDrawnAnewAtEveryChange) {
  // Both users have the same password, so salts and hashes that differ prove that a salt is drawn
  // for each user and goes into the hash.
  TobUser a("a", "same"), b("b", "same");
  XmlDocument doc;
  platform::XmlNode root = doc.CreateDocumentElement("VEK36");
  a.WriteObject("A", root);
  b.WriteObject("B", root);
  const QString saltA = root.Child("A").Child("PasswordSalt").Text();
  const QString hashA = root.Child("A").Child("PasswordHash").Text();
  // Two hex digits a byte: the 32 and 64 characters that a later test counts in the file stand for
  // 16 and 32 bytes.
  EXPECT_EQ(saltA.size(), 2 * TobUser::SaltLength);
  EXPECT_EQ(hashA.size(), 2 * TobUser::HashLength);
  EXPECT_NE(saltA, root.Child("B").Child("PasswordSalt").Text());
  EXPECT_NE(hashA, root.Child("B").Child("PasswordHash").Text());
  // A missing element tests as false. "Password" is the key under which an older file holds the
  // clear text, and it must not be written any more.
  EXPECT_FALSE(root.Child("A").Child("Password"));
  EXPECT_FALSE(QString::fromUtf8(doc.SaveToData()).contains("same"));

  TobUser read;
  read.ReadObject(root.Child("A"));
  EXPECT_EQ(read.Name(), "a");
  EXPECT_TRUE(read.CheckPassword("same"));
  EXPECT_FALSE(read.PasswordUnreadable());

  // Even the same password set again gets a new salt.
  ASSERT_TRUE(a.SetPassword("same"));
  a.WriteObject("C", root);
  EXPECT_NE(root.Child("C").Child("PasswordSalt").Text(), saltA);

  // A user without password writes both keys empty.
  TobUser none("none", "");
  none.WriteObject("D", root);
  // The node itself is tested: the key has to be there even with nothing in it.
  EXPECT_TRUE(root.Child("D").Child("PasswordSalt"));
  EXPECT_EQ(root.Child("D").Child("PasswordHash").Text(), QString());
}

TEST(User, AssignCopiesTheNameAndStoredPasswordButNotTheShows) {
  TobUser source("bob", "pw");
  source.Shows()->Add(std::make_unique<TobShow>("Gala", VEKShowFileType, VEKShowFileVersion));
  TobUser copy;
  copy.Assign(&source);
  EXPECT_EQ(copy.Name(), "bob");
  EXPECT_TRUE(copy.CheckPassword("pw"));
  // The copy has a show list of its own, still empty; neither the entries nor the list are taken
  // over.
  EXPECT_EQ(copy.Shows()->Count(), 0);
  EXPECT_NE(copy.Shows(), source.Shows());
}

TEST_F(Users, AnOlderFileLogsOnWithItsClearPasswordAndIsRewrittenAtOnce) {
  LoadFixture("older_password.xml");
  ASSERT_EQ(users.Count(), 2);
  // The password has a letter outside ASCII, so this also proves that it keeps its encoding from
  // the file to the hash.
  EXPECT_TRUE(users.GetItem(0)->CheckPassword(QString::fromUtf8("s3cret-Régie")));
  EXPECT_FALSE(users.GetItem(0)->CheckPassword(""));
  EXPECT_FALSE(users.GetItem(1)->HasPassword()); // an empty clear text is no password

  // Read right after the load, with no save in between, so the load itself must have replaced the
  // clear text.
  const QByteArray disk = ReadFile(file);
  EXPECT_FALSE(disk.contains("s3cret")) << disk.toStdString();
  XmlDocument doc;
  ASSERT_TRUE(doc.LoadFromData(disk));
  const platform::XmlNode item = doc.DocumentElement().Child("Users").Child("Item0");
  EXPECT_FALSE(item.Child("Password"));
  EXPECT_EQ(item.Child("PasswordSalt").Text().size(), 32);
  EXPECT_EQ(item.Child("PasswordHash").Text().size(), 64);
  EXPECT_FALSE(doc.DocumentElement().Child("Users").Child("Item1").Child("Password"));

  // The rewritten file logs on with the same password.
  TobUserList again;
  ASSERT_TRUE(again.LoadFromFile(file));
  EXPECT_TRUE(again.GetItem(0)->CheckPassword(QString::fromUtf8("s3cret-Régie")));
  EXPECT_FALSE(again.GetItem(0)->ClearPasswordRead());
  EXPECT_EQ(ReadFile(file), disk); // nothing to convert: not rewritten
}

TEST_F(Users, ATamperedHashLogsNobodyOn) {
  users.LoadFromFile(file);
  ASSERT_TRUE(users.Add(std::make_unique<TobUser>("carol", "opensesame")));
  ASSERT_TRUE(users.SaveToFile(file));
  QByteArray disk = ReadFile(file);
  // "<PasswordHash>" has 14 characters, so `at` is the first digit of the hash. A 0 becomes 1 and
  // any other digit becomes 0, which always changes the hash but leaves it hex of the same length.
  // The entry still counts as a password, yet the right text no longer matches.
  const qsizetype at = disk.indexOf("<PasswordHash>") + 14;
  disk[at] = disk[at] == '0' ? '1' : '0';
  ASSERT_TRUE(WriteFile(file, disk));

  TobUserList tampered;
  ASSERT_TRUE(tampered.LoadFromFile(file));
  const TobUser *carol = tampered.GetItem(0);
  EXPECT_TRUE(carol->HasPassword());
  EXPECT_FALSE(carol->CheckPassword("opensesame"));
  EXPECT_FALSE(carol->CheckPassword(""));
}

TEST_F(Users, AnUnreadablePasswordEntryFailsClosedAndIsKeptAsItWas) {
  LoadFixture("unreadable_passwords.xml");
  ASSERT_EQ(users.Count(), 7);
  // The first five entries cannot be read. HasPassword stays true for them, so they do not pass
  // for users without a password, and even the empty text is refused.
  for (int i = 0; i < 5; ++i) {
    const TobUser *u = users.GetItem(i);
    SCOPED_TRACE(u->Name().toStdString());
    EXPECT_TRUE(u->PasswordUnreadable());
    EXPECT_TRUE(u->HasPassword());
    EXPECT_FALSE(u->CheckPassword(""));
    EXPECT_FALSE(u->CheckPassword("anything"));
  }
  EXPECT_FALSE(users.GetItem(5)->PasswordUnreadable());
  EXPECT_FALSE(users.GetItem(5)->HasPassword());
  EXPECT_EQ(users.GetItem(6)->Name(), "User"); // no Name
  EXPECT_FALSE(users.GetItem(6)->PasswordUnreadable());
  EXPECT_TRUE(users.GetItem(6)->HasPassword());

  // Saved, every damaged entry keeps its texts; a new password makes the entry whole again.
  ASSERT_TRUE(users.GetItem(1)->SetPassword("fresh"));
  ASSERT_TRUE(users.SaveToFile(file));
  const QByteArray disk = ReadFile(file);
  // This salt is not hex, yet it must come back as it was read. Were it dropped, the user would be
  // left without a password at the next load.
  EXPECT_TRUE(disk.contains("<PasswordSalt>zz112233445566778899aabbccddeeff</PasswordSalt>"));
  // The salt looked for has 31 digits; the "<" after it keeps a full salt of 32 digits that begins
  // alike from matching.
  EXPECT_FALSE(disk.contains("00112233445566778899aabbccddeef<"));
  TobUserList again;
  ASSERT_TRUE(again.LoadFromFile(file));
  EXPECT_TRUE(again.GetItem(0)->PasswordUnreadable());
  EXPECT_TRUE(again.GetItem(2)->PasswordUnreadable());
  EXPECT_TRUE(again.GetItem(1)->CheckPassword("fresh"));
}

TEST_F(Users, IndexOfFindsTheFirstNameIgnoringTheCaseOfAToZ) {
  users.LoadFromFile(file);
  // Add accepts a name that differs from an earlier one only in case, so a search can match two
  // entries, and the lower index wins.
  ASSERT_TRUE(users.Add(std::make_unique<TobUser>("Operator", "")));
  ASSERT_TRUE(users.Add(std::make_unique<TobUser>("OPERATOR", "")));
  ASSERT_TRUE(users.Add(std::make_unique<TobUser>("Élise", "")));
  EXPECT_EQ(users.IndexOf("operator"), 0);
  EXPECT_EQ(users.IndexOf("OPERATOR"), 0);
  // Outside A to Z the case counts, so "é" does not find "É".
  EXPECT_EQ(users.IndexOf("élise"), -1);
  EXPECT_EQ(users.IndexOf("Élise"), 2);
  EXPECT_EQ(users.IndexOf("nobody"), -1);
  users.Delete(3); // outside the list: nothing
  users.Delete(-1);
  EXPECT_EQ(users.Count(), 3);
}

TEST_F(Users, SelectingAUserReloadsItsShowsEveryTime) {
  users.LoadFromFile(file);
  ASSERT_TRUE(users.Add(std::make_unique<TobUser>("bob", "")));
  // Add has made the folder, which WriteFile below relies on.
  ASSERT_TRUE(QFileInfo(data + "bob").isDir());
  ASSERT_TRUE(WriteFile(data + "bob/Shows.xml", ShowsFile({"Gala"})));
  int before = 0, after = 0;
  users.OnBeforeItemIndexChange = [&](TobList *) { ++before; };
  users.OnAfterItemIndexChange = [&](TobList *) { ++after; };

  users.SetItemIndex(0);
  // The pointer is kept over the selections that follow: the user's list is filled again in place,
  // not replaced by a new one.
  TobShowList *shows = users.GetCurrent()->Shows();
  ASSERT_EQ(shows->Count(), 1);
  EXPECT_EQ(shows->FilePathName(), data + "bob/Shows.xml");
  // Selects a show, so that the -1 after the reload proves that the selection goes with the old
  // entries.
  shows->SetItemIndex(0);

  ASSERT_TRUE(WriteFile(data + "bob/Shows.xml", ShowsFile({"Gala", "Awards"})));
  users.SetItemIndex(0); // the same user again
  // Two selections of index 0 give two calls of each event; choosing the current user again is not
  // skipped, as the reload depends on it.
  EXPECT_EQ(before, 2);
  EXPECT_EQ(after, 2);
  ASSERT_EQ(shows->Count(), 2);
  EXPECT_EQ(shows->GetItem(1)->Name(), "Awards");
  EXPECT_EQ(shows->ItemIndex(), -1);

  // Without a shows file the list is empty, not what it held before.
  ASSERT_TRUE(QFile::remove(data + "bob/Shows.xml"));
  users.SetItemIndex(0);
  EXPECT_EQ(shows->Count(), 0);
  users.SetItemIndex(-1);
  EXPECT_EQ(users.GetCurrent(), nullptr);
}

TEST_F(Users, ANameThatIsNoFolderNameNeverBecomesAPath) {
  users.LoadFromFile(file);
  // Covers the empty name, the two dot names, names with a separator or a drive colon, and one
  // with a control character.
  for (const QString &name : {QString(), QString("."), QString(".."), QString("../evil"), QString("a\\b"),
                              QString("C:x"), QString("tab\there")}) {
    SCOPED_TRACE(name.toStdString());
    EXPECT_EQ(users.Add(std::make_unique<TobUser>(name, "")), nullptr);
    EXPECT_EQ(users.Insert(0, std::make_unique<TobUser>(name, "")), nullptr);
  }
  EXPECT_EQ(users.Count(), 0);
  EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
  // The folder above is looked at too, because "../evil" would land beside `data` and not in it.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"data"});

  // Entries of the file that are no folder names are dropped, and the file that held them kept aside.
  ASSERT_TRUE(QDir().mkpath(dir.path() + "/evil"));
  // A real shows file lies where the entry "../evil" points, so the entry must be dropped for its
  // name and not because nothing was found there.
  ASSERT_TRUE(WriteFile(dir.path() + "/evil/Shows.xml", ShowsFile({"Stolen"})));
  const QByteArray held = "<?xml version=\"1.0\"?><VEK36><Users><Item0><Name>../evil</Name></Item0>"
                          "<Item1><Name>/x</Name></Item1><Item2><Name>bob</Name></Item2></Users></VEK36>";
  ASSERT_TRUE(WriteFile(file, held));
  users.LoadFromFile(file);
  ASSERT_EQ(users.Count(), 1);
  EXPECT_EQ(users.GetItem(0)->Name(), "bob");
  const QStringList aside = QDir(data).entryList({"Users.xml.damaged-*"}, QDir::Files);
  ASSERT_EQ(aside.size(), 1);
  // The copy still holds the two dropped entries, while the file written back has bob alone.
  EXPECT_EQ(ReadFile(data + aside[0]), held);
  TobUserList again;
  again.LoadFromFile(file);
  ASSERT_EQ(again.Count(), 1);
  EXPECT_EQ(again.GetItem(0)->Name(), "bob");
}

TEST_F(Users, AUserOrShowWhoseFolderCannotBeMadeGetsNoEntry) {
  users.LoadFromFile(file);
  // A plain file stands where the folder would go, so the folder cannot be made. Add and Insert
  // then give null and leave the list as it was.
  ASSERT_TRUE(WriteFile(data + "taken", "a file"));
  EXPECT_EQ(users.Add(std::make_unique<TobUser>("taken", "")), nullptr);
  EXPECT_EQ(users.Insert(0, std::make_unique<TobUser>("taken", "")), nullptr);
  EXPECT_EQ(users.Count(), 0);
  ASSERT_TRUE(users.Add(std::make_unique<TobUser>("bob", "")));
  TobShowList &shows = *users.GetItem(0)->Shows();
  // The show list needs its path before NewShow, since the folder of a new show is made beside
  // that file.
  shows.LoadFromFile(data + "bob/" + VEKShowsFile);
  ASSERT_TRUE(WriteFile(data + "bob/Gala", "a file"));
  EXPECT_FALSE(shows.NewShow("Gala"));
  EXPECT_EQ(shows.Count(), 0);
}

TEST_F(Users, TheFileIsReadableByItsOwnerOnly) {
  ASSERT_TRUE(WriteFile(file, "<?xml version=\"1.0\"?><VEK36><Users><Item0><Name>bob</Name></Item0></Users></VEK36>"));
  // Opened to group and others beforehand, so the narrower permissions found after the load can
  // only come from the load.
  QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner;
  ASSERT_TRUE(users.LoadFromFile(file)); // at start
  // QFile::permissions also reports the rights of the user running the test as ReadUser and
  // WriteUser. They are masked out so that the rest can be compared with the owner's rights.
  EXPECT_EQ(QFile::permissions(file) & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
  QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  ASSERT_TRUE(users.SaveToFile(file));
  EXPECT_EQ(QFile::permissions(file) & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
  // With the file gone there are no permissions to take over, so the save has to set them itself.
  QFile::remove(file);
  ASSERT_TRUE(users.SaveToFile(file)); // a new file too
  EXPECT_EQ(QFile::permissions(file) & ~(QFile::ReadUser | QFile::WriteUser), ownerOnly);
}

TEST_F(Users, AConvertingLoadThatCannotRewriteTheFileSaysSoOnceAndTriesAgain) {
  coretest::RecordingBoxes boxes;
  TUiServices services;
  services.MessageBoxes = &boxes;
  SetUiServices(&services);
  // Copied here rather than through LoadFixture, because the load has to run under the size limit
  // below.
  ASSERT_TRUE(QFile::copy(kFixtures + "older_password.xml", file));
  QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
  {
    // While this object lives, files cannot grow past the limit and the rewrite fails. Its block
    // ends before the save that has to succeed.
    testfiles::FileSizeLimit full(16); // as a full disk
    ASSERT_TRUE(users.LoadFromFile(file));
    EXPECT_FALSE(users.SaveToFile(file)); // the next save tries again, and is not told again
  }
  // The failed writes must leave the older file whole, clear text included, or the user could not
  // log on any more.
  EXPECT_TRUE(ReadFile(file).contains("s3cret"));
  ASSERT_EQ(boxes.shown.size(), 1);
  EXPECT_TRUE(boxes.shown[0].contains("clear text")) << boxes.shown[0].toStdString();
  // The services and the boxes are locals of this test, so they are taken out before they go.
  SetUiServices(nullptr);
  boxes.shown.clear();
  ASSERT_TRUE(users.SaveToFile(file)); // the next save loses it
  EXPECT_FALSE(ReadFile(file).contains("s3cret"));
  EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(Users, InsertCreatesTheFolderAndKeepsTheCurrentUser) {
  users.LoadFromFile(file);
  ASSERT_TRUE(users.Add(std::make_unique<TobUser>("a", "")));
  ASSERT_TRUE(users.Add(std::make_unique<TobUser>("b", "")));
  users.SetItemIndex(1);
  ASSERT_TRUE(users.Insert(0, std::make_unique<TobUser>("j.smith", "")));
  EXPECT_TRUE(QFileInfo(data + "j.smith").isDir());
  EXPECT_EQ(users.GetItem(0)->Name(), "j.smith");
  EXPECT_EQ(users.GetItem(1)->Name(), "a");
  // b was current at index 1. The insert at 0 moves it to index 2, and the selection follows the
  // user, not the number.
  EXPECT_EQ(users.GetCurrent()->Name(), "b");
  EXPECT_EQ(users.ItemIndex(), 2);
  // The list holds three users, so index 3 is its end and is allowed. It then holds four, and 5
  // lies beyond the end.
  ASSERT_TRUE(users.Insert(3, std::make_unique<TobUser>("last", "")));
  EXPECT_EQ(users.Last()->Name(), "last");
  EXPECT_EQ(users.Insert(5, std::make_unique<TobUser>("far", "")), nullptr);
  EXPECT_EQ(users.Insert(-1, std::make_unique<TobUser>("far", "")), nullptr);
  EXPECT_EQ(users.Count(), 4);
  // An insert at a wrong index is refused without leaving a folder behind.
  EXPECT_FALSE(QFileInfo(data + "far").exists());
}

TEST_F(Users, TheAdministratorIsAddedOnceAtTheTopAndSaved) {
  TPasswordForm initial;
  ASSERT_TRUE(VEKMakePasswordForm("initial", initial));
  EXPECT_EQ(initial.SaltHex.size(), 2 * TobUser::SaltLength);
  EXPECT_EQ(initial.HashHex.size(), 2 * TobUser::HashLength);
  EXPECT_FALSE(initial.HashHex.contains("initial"));
  users.LoadFromFile(file); // no file yet
  ASSERT_TRUE(users.Add(std::make_unique<TobUser>("guest", "")));
  EXPECT_TRUE(users.AddAdministratorWhenMissing(initial));
  EXPECT_EQ(users.GetItem(0)->Name(), VEKAdministratorName);
  EXPECT_TRUE(users.GetItem(0)->CheckPassword("initial"));
  EXPECT_FALSE(users.GetItem(0)->CheckPassword("Initial"));
  EXPECT_TRUE(QFileInfo(data + "Administrator").isDir());
  // The test calls no save, so the two users found by this second list were written by
  // AddAdministratorWhenMissing itself.
  TobUserList saved;
  ASSERT_TRUE(saved.LoadFromFile(file));
  ASSERT_EQ(saved.Count(), 2);
  EXPECT_TRUE(saved.GetItem(0)->CheckPassword("initial"));
  EXPECT_FALSE(ReadFile(file).contains("initial"));

  TobUserList lower;
  ASSERT_TRUE(WriteFile(file, "<?xml version=\"1.0\"?><VEK36><Users><Item0><Name>administrator</Name></Item0>"
                              "</Users></VEK36>"));
  ASSERT_TRUE(lower.LoadFromFile(file));
  // "administrator" in lower case counts as the administrator, so none is added and the result is
  // false.
  EXPECT_FALSE(lower.AddAdministratorWhenMissing(initial));
  EXPECT_EQ(lower.Count(), 1);
}

// The build's salt and hash: both empty (no password), or a form the user model takes.
TEST_F(Users, TheAdministratorsInitialPasswordIsTheBuildsStoredForm) {
  struct Case {
    const char *Name;
    TPasswordForm Form;
    bool HasPassword;
  };
  TPasswordForm made;
  ASSERT_TRUE(VEKMakePasswordForm("x", made));
  // Only a form with both texts empty means no password. One that is too short, not hex or without
  // its salt still counts as a password, so it never turns into an open account.
  const Case cases[] = {
      {"none", {}, false},
      {"made", made, true},
      {"short salt", {made.SaltHex.left(30), made.HashHex}, true},
      {"not hex", {made.SaltHex, QString(64, QLatin1Char('z'))}, true},
      {"hash only", {{}, made.HashHex}, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    TobUserList list;
    list.LoadFromFile(file);
    ASSERT_TRUE(list.AddAdministratorWhenMissing(c.Form));
    const TobUser *administrator = list.GetItem(0);
    EXPECT_EQ(administrator->HasPassword(), c.HasPassword);
    // Only the well-made form opens with its text; a damaged one opens with nothing, not even "".
    EXPECT_EQ(administrator->CheckPassword("x"), c.Form.HashHex == made.HashHex && c.Form.SaltHex == made.SaltHex);
    EXPECT_EQ(administrator->CheckPassword(""), !c.HasPassword);
    // Adding the administrator has saved the file. Left there, it would give the next case an
    // administrator already, and the add would return false.
    QFile::remove(file);
  }
  const TPasswordForm build = VEKInitialAdministratorPassword();
  TobUser user;
  EXPECT_TRUE(user.SetStoredPassword(build)) << "the build's salt and hash are not a stored password";
  // Holds for either kind of build: with both texts empty the user has no password, and otherwise
  // he has one.
  EXPECT_EQ(user.HasPassword(), !build.Empty());
}

} // namespace
