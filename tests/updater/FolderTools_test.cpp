// Unpacking the keyboard updater's archive and emptying its folder: nothing is written outside the
// folder, nothing through a link, and modes carry no set-id bits.
#include "updater/FolderTools.h"

#include "tests/updater/UpdaterRig.h"

namespace {

using namespace updatertest;

struct FolderToolsTest : testing::Test {
  QTemporaryDir dir;
  QString tmp = dir.filePath("root/VEK36/Tmp");
  QString outside = dir.filePath("outside");
  QString archive = dir.filePath("VKU.tar");
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(tmp));
    ASSERT_TRUE(QDir().mkpath(outside));
    ASSERT_TRUE(WriteAll(outside + "/target", "outside file"));
  }
  bool Extract(const std::vector<TEntry> &Entries) {
    EXPECT_TRUE(WriteAll(archive, MakeTar(Entries)));
    return updater::ExtractTarToFolder(archive, tmp);
  }
};

TEST_F(FolderToolsTest, FoldersAndFilesGetPlainModes) {
  ASSERT_TRUE(Extract({{"bin", AE_IFDIR, {}, 0700},
                       {"bin/run", AE_IFREG, "program", 04755},
                       {"./bin/data", AE_IFREG, "data", 0666},
                       {"bin/owner-only", AE_IFREG, "x", 0100}}));
  struct {
    const char *name;
    int mode;
  } const expected[] = {{"bin", 0755}, {"bin/run", 0755}, {"bin/data", 0644}, {"bin/owner-only", 0755}};
  for (const auto &e : expected) {
    struct stat st {};
    ASSERT_EQ(lstat(QFile::encodeName(tmp + "/" + e.name).constData(), &st), 0) << e.name;
    EXPECT_EQ(st.st_mode & 07777, mode_t(e.mode)) << e.name;
  }
  EXPECT_EQ(ReadAll(tmp + "/bin/run"), "program");
  EXPECT_FALSE(updater::ExtractTarToFolder(archive, QString())) << "no folder, nothing unpacked";
}

struct EscapeCase {
  const char *name;
  std::vector<TEntry> entries;
  // Left in the folder before unpacking: a link named Link to the outside folder or file.
  const char *link = nullptr;
  const char *linkTarget = "outside";
};

class Escape : public FolderToolsTest, public testing::WithParamInterface<EscapeCase> {};

TEST_P(Escape, StopsWithoutWritingOutside) {
  const EscapeCase &c = GetParam();
  if (c.link) {
    ASSERT_TRUE(QFile::link(dir.filePath(c.linkTarget), tmp + "/" + c.link));
  }
  std::vector<TEntry> entries = c.entries;
  entries.push_back({"last", AE_IFREG, "after the stop"});
  const auto before = Tree(outside);
  EXPECT_FALSE(updater::ExtractTarToFolder((WriteAll(archive, MakeTar(entries)), archive), tmp));
  EXPECT_EQ(Tree(outside), before);
  EXPECT_EQ(ReadAll(outside + "/target"), "outside file");
  EXPECT_FALSE(QFileInfo::exists(tmp + "/last")) << "the unpacking stopped at the entry";
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("root/VEK36/x")));
  EXPECT_FALSE(QFileInfo::exists(dir.filePath("x")));
}

const EscapeCase kEscapes[] = {
    {"parent", {{"../x", AE_IFREG, "x"}}},
    {"parent_inside", {{"a", AE_IFDIR}, {"a/../../x", AE_IFREG, "x"}}},
    {"absolute", {{QString(QDir::tempPath() + "/vek36-abs-x"), AE_IFREG, "x"}}},
    {"backslash", {{"..\\x", AE_IFREG, "x"}}},
    {"drive", {{"C:\\x", AE_IFREG, "x"}}},
    {"symlink", {{"link", AE_IFLNK, {}, 0777, "../../../outside"}, {"link/target", AE_IFREG, "x"}}},
    {"hardlink", {{"hard", AE_IFREG, {}, 0644, "../../../outside/target"}}},
    {"device", {{"null", AE_IFCHR, {}, 0666}}},
    {"fifo", {{"pipe", AE_IFIFO, {}, 0666}}},
    {"through_a_link_there", {{"sub/target", AE_IFREG, "x"}}, "sub"},
    {"folder_through_a_link_there", {{"sub/inner", AE_IFDIR}}, "sub"},
    {"file_before_its_folder", {{"nofolder/file", AE_IFREG, "x"}}},
};

INSTANTIATE_TEST_SUITE_P(Archive, Escape, testing::ValuesIn(kEscapes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(FolderToolsTest, AFileOverALinkReplacesTheLinkNotItsTarget) {
  ASSERT_TRUE(QFile::link(outside + "/target", tmp + "/file"));
  ASSERT_TRUE(::link(QFile::encodeName(outside + "/target").constData(),
                     QFile::encodeName(tmp + "/second-name").constData()) == 0);
  ASSERT_TRUE(Extract({{"file", AE_IFREG, "new"}, {"second-name", AE_IFREG, "new too"}}));
  EXPECT_FALSE(QFileInfo(tmp + "/file").isSymLink());
  EXPECT_EQ(ReadAll(tmp + "/file"), "new");
  EXPECT_EQ(ReadAll(tmp + "/second-name"), "new too");
  EXPECT_EQ(ReadAll(outside + "/target"), "outside file");
}

TEST_F(FolderToolsTest, EmptyingRemovesLinksWithoutFollowingThemAndKeepsTheFolder) {
  ASSERT_TRUE(QDir().mkpath(tmp + "/deep/er"));
  ASSERT_TRUE(WriteAll(tmp + "/deep/er/file", "x"));
  ASSERT_TRUE(WriteAll(tmp + "/read-only", "x"));
  QFile::setPermissions(tmp + "/read-only", QFile::ReadOwner);
  QFile::setPermissions(tmp + "/deep", QFile::ReadOwner | QFile::ExeOwner);
  ASSERT_TRUE(QFile::link(outside, tmp + "/folder-link"));
  ASSERT_TRUE(QFile::link(outside + "/target", tmp + "/deep/er/file-link"));
  const auto before = Tree(outside);
  EXPECT_TRUE(updater::DeleteFolderContents(tmp));
  EXPECT_TRUE(QFileInfo(tmp).isDir());
  EXPECT_TRUE(QDir(tmp).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
  EXPECT_EQ(Tree(outside), before);
  EXPECT_FALSE(updater::DeleteFolderContents(dir.filePath("missing")));
  ASSERT_TRUE(QFile::link(outside, dir.filePath("tmp-link")));
  EXPECT_FALSE(updater::DeleteFolderContents(dir.filePath("tmp-link"))) << "a linked folder is not emptied";
  EXPECT_EQ(Tree(outside), before);
}

} // namespace
