/*
 * Checks how a show entry goes to and from XML, and how a show list keeps one folder per show
 * beside its file. The first test works on nodes in memory. The second saves with one list and
 * loads with another, so that what it finds can only have come from disk.
 */
#include "core/Show.h"

#include "platform/XmlDocument.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::XmlDocument;
using platform::XmlNode;

namespace {

TEST(Show, EntryKeysAndTheirDefaults) {
  const TobShow show;
  EXPECT_EQ(show.Name(), "Show");
  EXPECT_EQ(show.FileType(), QString());
  EXPECT_EQ(show.FileVersion(), -1);

  XmlDocument doc;
  XmlNode root = doc.CreateDocumentElement("VEK36");
  TobShow("Gala 2.0", VEKShowFileType, VEKShowFileVersion).WriteObject("Item0", root);
  XmlNode item = root.Child("Item0");
  EXPECT_EQ(item.Child("Name").Text(), "Gala 2.0");
  EXPECT_EQ(item.Child("FileType").Text(), "SHOW_VEK36");
  EXPECT_EQ(item.Child("FileVersion").Text(), "23");
  TobShow read;
  read.ReadObject(item);
  EXPECT_EQ(read.Name(), "Gala 2.0");
  EXPECT_EQ(read.FileType(), "SHOW_VEK36");
  EXPECT_EQ(read.FileVersion(), 23);

  // Missing keys and an unreadable version.
  ASSERT_TRUE(doc.LoadFromData("<Item0><FileVersion>x23</FileVersion></Item0>"));
  // `read` still holds the Gala values here, so the empty texts and the -1 show that reading
  // resets a field whose key is missing.
  read.ReadObject(doc.DocumentElement());
  EXPECT_EQ(read.Name(), QString());
  EXPECT_EQ(read.FileType(), QString());
  EXPECT_EQ(read.FileVersion(), -1);
}

TEST(ShowList, LoadAndSaveKeepEveryShowInAFolderBesideTheFile) {
  QTemporaryDir dir;
  const QString user = dir.path() + "/bob/";
  ASSERT_TRUE(QDir().mkpath(user));
  TobShowList shows;
  EXPECT_FALSE(shows.Save()); // no file yet: nothing
  EXPECT_FALSE(shows.Load());
  // There is no file at this path yet; the load still gives the list its path, without which the
  // Save above returned false.
  shows.LoadFromFile(user + VEKShowsFile);
  shows.Add(std::make_unique<TobShow>("Gala", VEKShowFileType, VEKShowFileVersion));
  shows.Add(std::make_unique<TobShow>("Old", VEKShowFileType, 12));
  shows.Add(std::make_unique<TobShow>("../escape", VEKShowFileType, VEKShowFileVersion));
  ASSERT_TRUE(shows.Save());
  EXPECT_TRUE(QFileInfo(user + "Gala").isDir());
  EXPECT_EQ(shows.GetItem(0)->FullPath(), user + "Gala");
  EXPECT_EQ(shows.GetItem(1)->FullPath(), user + "Old");
  EXPECT_EQ(shows.GetItem(2)->FullPath(), QString()); // never a path
  EXPECT_FALSE(QFileInfo(dir.path() + "/escape").exists());

  // The folder goes but the file stays, so the entry alone must bring the folder back.
  ASSERT_TRUE(QDir(user + "Gala").removeRecursively());
  TobShowList again;
  again.LoadFromFile(user + VEKShowsFile);
  ASSERT_TRUE(again.Load());
  EXPECT_TRUE(QFileInfo(user + "Gala").isDir()); // a missing show folder is made again
  ASSERT_EQ(again.Count(), 2); // the entry that can be no folder is dropped as the file is read
  EXPECT_EQ(again.GetItem(1)->FileVersion(), 12);
  EXPECT_EQ(again.IndexOf("gala"), 0);
  EXPECT_EQ(again.IndexOf("OLD"), 1);
  EXPECT_EQ(again.IndexOf("Galas"), -1);
  EXPECT_EQ(again.ShowFolder(0), user + "Gala");
  // Two entries are left, so index 2 is one past the end and gives an empty path.
  EXPECT_EQ(again.ShowFolder(2), QString());
}

} // namespace
