/*
 * Checks the string, address, version and folder helpers. The text helpers run on tables of
 * inputs, with marker values in the outputs to show which of them were written. The version and
 * directory tests compare against the running test program itself, found through the proc file
 * system. The folder tests build a tree with links in a temporary directory, run the copy or the
 * removal, and then check both the result and the files outside the tree that the links point to.
 */
#include "links/Utils.h"

#include "platform/Version.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(SplitString, KeepsEmptyPiecesAndTheLastOnlyWhenAsked) {
  EXPECT_EQ(SplitString("a,,b", ",", true), QStringList({"a", "", "b"}));
  // The flag concerns the piece after the last separator: without it "b" is lost, but the empty
  // piece in the middle stays.
  EXPECT_EQ(SplitString("a,,b", ",", false), QStringList({"a", ""}));
  // An empty last piece is dropped even when the last one is asked for, and an empty text has no
  // pieces at all.
  EXPECT_EQ(SplitString("a,", ",", true), QStringList({"a"}));
  EXPECT_EQ(SplitString("", ",", true), QStringList());
  EXPECT_EQ(SplitString("x--y--z", "--", true), QStringList({"x", "y", "z"}));
}

TEST(SplitIPAddress, AcceptsFourNumbersUpTo255) {
  struct Case {
    const char *text;
    bool ok;
    int32_t a, b, c, d; // -7: output left alone
  };
  const Case cases[] = {
      {"10.0.0.1", true, 10, 0, 0, 1},
      {"255.255.255.0", true, 255, 255, 255, 0},
      {"010.001.0.00", true, 10, 1, 0, 0},
      {"192.168.0.300", false, 192, 168, 0, -7},
      {"1.2.3", false, -7, -7, -7, -7},
      {"1.2.3.4.5", false, -7, -7, -7, -7},
      {"1.2.3.", false, 1, 2, 3, -7},
      {"1..3.4", false, 1, -7, -7, -7},
      {"1.x.3.4", false, 1, -7, -7, -7},
      {"1.2.-3.4", false, 1, 2, -7, -7},
      {"1.2.+3.4", false, 1, 2, -7, -7},
      {" 1.2.3.4", false, -7, -7, -7, -7},
      {"1.2.3.99999999999999999999", false, 1, 2, 3, -7},
      {"", false, -7, -7, -7, -7},
      {"DHCP", false, -7, -7, -7, -7},
  };
  for (const Case &c : cases) {
    int32_t a = -7, b = -7, cc = -7, d = -7;
    EXPECT_EQ(SplitIPAddress(c.text, a, b, cc, d), c.ok) << c.text;
    EXPECT_EQ(std::vector<int32_t>({a, b, cc, d}), std::vector<int32_t>({c.a, c.b, c.c, c.d})) << c.text;
  }
}

TEST(GetBitCount, CountsTheOneBits) {
  // 0x55 is 01010101 in binary, which makes four ones.
  const std::pair<uint8_t, int> cases[] = {{0, 0}, {1, 1}, {0x80, 1}, {0x55, 4}, {0xF0, 4}, {255, 8}};
  for (const auto &[value, bits] : cases)
    EXPECT_EQ(GetBitCount(value), bits) << int(value);
}

// On Linux this path is a link to the running executable; the canonical path is the real file
// behind it.
QString OwnProgram() { return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath(); }

TEST(GetApplicationDirectory, IsTheProgramsFolderWithoutSeparator) {
  EXPECT_EQ(GetApplicationDirectory(), QFileInfo(OwnProgram()).absolutePath());
  EXPECT_FALSE(GetApplicationDirectory().endsWith('/'));
}

TEST(GetApplicationVersion, AnswersOnlyForTheRunningProgram) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  // A link under another name still leads to the running program, so the version is answered for
  // it as well.
  const QString link = temp.filePath("vek36");
  ASSERT_TRUE(QFile::link(OwnProgram(), link));
  const QString other = temp.filePath("other");
  // Creates an empty file: it exists but is not the running program. The temporary QFile closes it
  // at the end of the statement.
  QFile(other).open(QIODevice::WriteOnly);

  struct Case {
    QString file;
    bool ok;
  };
  const Case cases[] = {{OwnProgram(), true}, {link, true}, {other, false},
                        {temp.filePath("missing"), false}, {"", false}};
  for (const Case &c : cases) {
    // No version number is expected to be -1 here, so a refused file must leave all four values as
    // they are.
    int32_t major = -1, minor = -1, release = -1, build = -1;
    ASSERT_EQ(GetApplicationVersion(c.file, major, minor, release, build), c.ok) << c.file.toStdString();
    if (c.ok)
      EXPECT_EQ(std::vector<int32_t>({major, minor, release, build}),
                std::vector<int32_t>({platform::kVersionMajor, platform::kVersionMinor,
                                      platform::kVersionRelease, platform::kVersionBuild}));
    else
      EXPECT_EQ(std::vector<int32_t>({major, minor, release, build}), std::vector<int32_t>({-1, -1, -1, -1}));
  }
}

// Folder trees for the copy and removal tests.
void Write(const QString &path, const QByteArray &content) {
  // Creates the missing parent folders, since opening a file for writing does not do so.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  // A failed ASSERT returns from this helper only; the calling test goes on and fails later, on
  // the missing content.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(content);
}

QByteArray Read(const QString &path) {
  QFile f(path);
  // The marker text tells a file that cannot be opened from one that is empty.
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A user folder with dotted sub-folders, a hidden file, and links to things outside it.
void BuildTree(const QString &root, const QString &outside) {
  // The files come before the links because writing them creates the folders in which the links
  // are placed.
  Write(root + "/Shows.xml", "shows");
  Write(root + "/.hidden", "hidden");
  Write(root + "/j.smith/Users.xml", "user");
  Write(root + "/j.smith/Gala 2.0/Screen1/Devices.xml", "devices");
  Write(root + "/Plain/Deep/file.txt", "deep");
  Write(outside + "/keep.txt", "keep");
  QFile::link(outside, root + "/link-to-folder");
  QFile::link(outside + "/keep.txt", root + "/Plain/link-to-file");
  // The target is not created anywhere, so this link dangles from the start.
  QFile::link(root + "/gone", root + "/broken-link");
}

TEST(RemoveFullDir, RemovesDottedFoldersAndLinksButNeverWhatLinksPointTo) {
  QTemporaryDir temp;
  const QString root = temp.filePath("User"), outside = temp.filePath("Outside");
  BuildTree(root, outside);

  EXPECT_TRUE(RemoveFullDir(root));
  EXPECT_FALSE(QFileInfo::exists(root));
  // Had the removal followed link-to-folder, this file would have gone with the tree.
  EXPECT_EQ(Read(outside + "/keep.txt"), "keep");

  // A folder that is itself a link: the link goes, the folder it names stays whole.
  QFile::link(outside, temp.filePath("Alias"));
  EXPECT_TRUE(RemoveFullDir(temp.filePath("Alias")));
  // Asks about the link itself, since an existence check would follow it to its target.
  EXPECT_FALSE(QFileInfo(temp.filePath("Alias")).isSymLink());
  EXPECT_EQ(Read(outside + "/keep.txt"), "keep");

  EXPECT_FALSE(RemoveFullDir(temp.filePath("Missing")));
}

TEST(CopyFullDir, CopiesDottedFoldersAndSkipsLinks) {
  QTemporaryDir temp;
  const QString source = temp.filePath("User"), outside = temp.filePath("Outside");
  BuildTree(source, outside);
  const QString dest = temp.filePath("Usb/Export/User");
  // Creates the destination folders, which the two links below need, and leaves an older file that
  // the copy must overwrite.
  Write(dest + "/Shows.xml", "old shows");
  Write(outside + "/secret.txt", "secret");
  QFile::link(outside + "/secret.txt", dest + "/.hidden"); // a link in the way is replaced, not written through
  QFile::link(outside, dest + "/Plain");                   // the same for a folder

  EXPECT_TRUE(CopyFullDir(source, dest));

  // The dotted names matter: a folder such as "Gala 2.0" must not be taken for a file because of
  // its dot.
  const std::pair<const char *, QByteArray> files[] = {{"/Shows.xml", "shows"},
                                                       {"/.hidden", "hidden"},
                                                       {"/j.smith/Users.xml", "user"},
                                                       {"/j.smith/Gala 2.0/Screen1/Devices.xml", "devices"},
                                                       {"/Plain/Deep/file.txt", "deep"}};
  for (const auto &[name, content] : files)
    EXPECT_EQ(Read(dest + name), content) << name;
  EXPECT_FALSE(QFileInfo(dest + "/.hidden").isSymLink());
  EXPECT_FALSE(QFileInfo(dest + "/Plain").isSymLink());
  // Both questions are needed: exists() follows a link and answers false for a dangling one, which
  // isSymLink() still finds.
  for (const char *link : {"/link-to-folder", "/Plain/link-to-file", "/broken-link"})
    EXPECT_FALSE(QFileInfo(dest + link).exists() || QFileInfo(dest + link).isSymLink()) << link;
  EXPECT_EQ(Read(outside + "/secret.txt"), "secret");
  // The folder Deep would appear here if the copy had gone through the link that stood at Plain.
  EXPECT_FALSE(QFileInfo::exists(outside + "/Deep"));
}

TEST(CopyFullDir, RefusesADestinationInsideTheSource) {
  QTemporaryDir temp;
  Write(temp.filePath("Show/a.txt"), "a");
  // Copying into a folder below the source, or onto the source itself, is refused before any file
  // is written.
  EXPECT_FALSE(CopyFullDir(temp.filePath("Show"), temp.filePath("Show/Backup")));
  EXPECT_FALSE(CopyFullDir(temp.filePath("Show"), temp.filePath("Show")));
  EXPECT_FALSE(QFileInfo::exists(temp.filePath("Show/Backup/a.txt")));
  EXPECT_FALSE(CopyFullDir(temp.filePath("Missing"), temp.filePath("Copy")));
}

} // namespace
