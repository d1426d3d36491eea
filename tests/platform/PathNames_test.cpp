/*
 * Checks the rules for names and paths of folders: which text may serve as one folder name, which
 * path lies below a folder, and when two names count as the same. Name checks and comparisons work
 * on text alone, while the inside test runs against real temporary folders because symbolic links
 * matter to it. CheckFolderName answers with a reason, so an empty string means the name is
 * usable.
 */
#include "platform/PathNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct NameCase {
  const char16_t *Name;
  bool Usable;
};

// Only the exact names "." and ".." are refused for their dots: "..." and ".hidden" are ordinary
// names. Control characters are refused anywhere in a name, U+007F included.
const NameCase kNames[] = {
    {u"", false},       {u".", false},        {u"..", false},       {u"a/b", false},
    {u"a\\b", false},   {u"a:b", false},      {u"a\tb", false},     {u"\n", false},
    {u"a\u007fb", false}, {u"j.smith", true}, {u"Gala 2.0", true},  {u"...", true},
    {u"Régie", true},   {u".hidden", true},
};

TEST(PathNames, CheckFolderNameRefusesWhatCannotBeOneFolder) {
  for (const NameCase &c : kNames) {
    const QString name = QString::fromUtf16(c.Name);
    SCOPED_TRACE(name.toStdString());
    const QString reason = CheckFolderName(name);
    EXPECT_EQ(reason.isEmpty(), c.Usable) << reason.toStdString();
  }
  // A folder name holds at most 255 bytes, counted encoded ("€" takes three).
  EXPECT_EQ(CheckFolderName(QString(255, u'L')), QString());
  EXPECT_EQ(CheckFolderName(QString(256, u'L')), "The name is too long.");
  // 85 x 3 = 255 bytes just fits and 86 x 3 = 258 does not, although both are far below 255
  // characters.
  EXPECT_EQ(CheckFolderName(QString(85, u'\u20ac')), QString());
  EXPECT_EQ(CheckFolderName(QString(86, u'\u20ac')), "The name is too long.");
}

TEST(PathNames, InsideMeansStrictlyBelowWithoutFollowingLinks) {
  QTemporaryDir dir;
  const QString data = dir.path() + "/data";
  ASSERT_TRUE(QDir().mkpath(data + "/bob/show"));
  QTemporaryDir outside;
  // The link lies in the data folder but leads out of it, which separates the link itself from a
  // path that passes through it.
  ASSERT_TRUE(QFile::link(outside.path(), data + "/link"));

  EXPECT_TRUE(IsInsideFolder(data + "/bob", data));
  EXPECT_TRUE(IsInsideFolder(data + "/bob/show/Screens.xml", data));
  EXPECT_TRUE(IsInsideFolder(data + "/bob/../bob/show", data));
  EXPECT_TRUE(IsInsideFolder(data + "/missing/x", data)); // need not exist
  EXPECT_TRUE(IsInsideFolder(data + "/link", data));      // the link itself, not what it leads to
  EXPECT_FALSE(IsInsideFolder(data + "/link/file", data));
  EXPECT_FALSE(IsInsideFolder(data, data));
  EXPECT_FALSE(IsInsideFolder(data + "/", data));
  EXPECT_FALSE(IsInsideFolder(data + "/..", data));
  EXPECT_FALSE(IsInsideFolder(data + "/bob/../../x", data));
  EXPECT_FALSE(IsInsideFolder(data + "2/x", data)); // a sibling sharing the prefix
  EXPECT_FALSE(IsInsideFolder(QString(), data));
  // An empty folder path contains nothing; it is not taken as the current folder or the root.
  EXPECT_FALSE(IsInsideFolder(data + "/bob", QString()));
  EXPECT_TRUE(IsInsideFolder(data + "/bob", data + "/"));
}

TEST(PathNames, NamesCompareIgnoringOnlyTheCaseOfAToZ) {
  EXPECT_TRUE(SameFolderName("Administrator", "administrator"));
  EXPECT_TRUE(SameFolderName("Gala 2.0", "GALA 2.0"));
  // É and é stay different because only A to Z are folded.
  EXPECT_FALSE(SameFolderName("Régie", "RÉGIE"));
  EXPECT_FALSE(SameFolderName("Show", "Show "));
  EXPECT_TRUE(SameFolderName("", ""));
}

} // namespace
