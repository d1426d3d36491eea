// Update programs: which files carry a manifest that reads, verifies against the build's key and whose
// payload is what was signed; and the runner that starts programs.
#include "platform/UpdateManifest.h"

#include <functional>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/ProcessRunner.h"
#include "tests/support/UpdateKeys.h"

namespace {

using testsupport::UpdateKeyPair;

QByteArray ReadAll(const QString &Name) {
  QFile f(Name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// A failed ASSERT leaves only this helper, not the calling test. The data is complete on disk once
// the QFile is destroyed at the end.
void WriteAll(const QString &Name, const QByteArray &Data) {
  QFile f(Name);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Data);
}

// The three flags are the expected answers of reading, of checking version and signature, and of
// comparing the payload. They are separate because one can fail while the others hold.
struct ManifestCase {
  const char *name;
  // Writes the file under test from a good key; Other is a second key.
  std::function<void(const QString &File, const UpdateKeyPair &Key)> make;
  // Selects the public key given to the check; the file itself is signed with the good key in
  // every row that signs.
  enum { Good, Other, None, Malformed } key;
  bool reads, checks, payload;
};

// The literal is split because a hex escape takes in every hex digit that follows, and the E of
// "ELF" is one. One byte plus 24 characters gives the 25, and 200 repeats make a payload of 5000
// bytes.
const QByteArray kPayload = QByteArray("\x7F"
                                       "ELF payload of a program",
                                       25)
                                .repeated(200);

TEST(UpdateManifest, WhichFilesAreUpdatePrograms) {
  const UpdateKeyPair key = testsupport::MakeUpdateKeyPair();
  const UpdateKeyPair other = testsupport::MakeUpdateKeyPair();
  ASSERT_EQ(key.Private.size(), 32);
  ASSERT_EQ(key.PublicHex.size(), 64);
  auto signedWith = [](const platform::TUpdateVersion &V) {
    // The version is captured by value because the returned function runs later, from the case
    // table.
    return [V](const QString &File, const UpdateKeyPair &Key) {
      ASSERT_TRUE(testsupport::WriteUpdateProgram(File, kPayload, Key, V));
    };
  };
  auto good = signedWith(testsupport::kUpdaterVersion);
  // Changes the byte at Offset (negative: from the end) of a good file.
  auto flipped = [good](int Offset) {
    return [good, Offset](const QString &File, const UpdateKeyPair &Key) {
      good(File, Key);
      QByteArray data = ReadAll(File);
      // Flipping one bit always changes the byte and keeps the file size, so the row tests content
      // and not length.
      data[Offset < 0 ? data.size() + Offset : Offset] ^= 0x01;
      WriteAll(File, data);
    };
  };
  // The manifest is found from the end of the file, so a byte cut or added in front leaves it
  // intact but no longer matching the size it records. Offset -120 + 12 hits the low byte of the
  // third version number: 231 becomes 230, which breaks the signature and the relation alike. The
  // row ending in 975 is properly signed and fails by the relation alone.
  const std::vector<ManifestCase> cases = {
      {"the updater's own version", good, ManifestCase::Good, true, true, true},
      {"another version of the relation", signedWith({2, 0, 10, 90}), ManifestCase::Good, true, true, true},
      {"no manifest", [](const QString &F, const UpdateKeyPair &) { WriteAll(F, kPayload); }, ManifestCase::Good, false,
       false, false},
      {"bad relation", signedWith({1, 2, 231, 975}), ManifestCase::Good, true, false, true},
      {"shorter than a manifest", [](const QString &F, const UpdateKeyPair &) { WriteAll(F, "VEK36UPD"); },
       ManifestCase::Good, false, false, false},
      {"wrong size: a byte cut from the payload",
       [good](const QString &F, const UpdateKeyPair &K) {
         good(F, K);
         WriteAll(F, ReadAll(F).mid(1));
       },
       ManifestCase::Good, false, false, false},
      {"wrong size: a byte added in front",
       [good](const QString &F, const UpdateKeyPair &K) {
         good(F, K);
         WriteAll(F, "x" + ReadAll(F));
       },
       ManifestCase::Good, false, false, false},
      {"bad digest: the payload changed", flipped(100), ManifestCase::Good, true, true, false},
      {"the signed version changed", flipped(-120 + 12), ManifestCase::Good, true, false, true},
      {"bad signature", flipped(-1), ManifestCase::Good, true, false, true},
      {"signed with another key", good, ManifestCase::Other, true, false, true},
      {"no key set", good, ManifestCase::None, true, false, true},
      {"a key that is not 64 hex digits", good, ManifestCase::Malformed, true, false, true},
  };
  QTemporaryDir dir;
  for (const ManifestCase &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = dir.filePath("Update.exe");
    // Every row uses the same path, so the file of the row before must not stand in for one that
    // was not written.
    QFile::remove(file);
    c.make(file, key);
    // The last choice has the right length of 64 but no hex digit in it.
    const QString hex = c.key == ManifestCase::Good    ? key.PublicHex
                        : c.key == ManifestCase::Other ? other.PublicHex
                        : c.key == ManifestCase::None  ? QString()
                                                       : QString(64, 'g');
    const auto manifest = platform::ReadUpdateManifest(file);
    ASSERT_EQ(manifest.has_value(), c.reads);
    if (!manifest)
      continue;
    EXPECT_EQ(manifest->PayloadSize, uint64_t(QFile(file).size() - 120));
    EXPECT_EQ(platform::CheckUpdateManifest(*manifest, hex), c.checks);
    EXPECT_EQ(platform::VerifyUpdatePayload(file, *manifest), c.payload);
  }
}

// The 120 bytes are 8 of mark, 8 of version, 8 of payload size, 32 of digest and 64 of signature.
// The signature covers the first 56, that is all of the manifest before it. Programs already
// signed depend on this order, so a change here makes them unreadable.
TEST(UpdateManifest, LayoutOfTheLast120Bytes) {
  const UpdateKeyPair key = testsupport::MakeUpdateKeyPair();
  QTemporaryDir dir;
  const QString file = dir.filePath("Update.exe");
  ASSERT_TRUE(testsupport::WriteUpdateProgram(file, "abc", key));
  const QByteArray data = ReadAll(file);
  ASSERT_EQ(data.size(), 3 + 120);
  EXPECT_EQ(data.left(3), "abc");
  EXPECT_EQ(data.mid(3, 8), "VEK36UPD");
  EXPECT_EQ(data.mid(11, 8).toHex(), "01000200e700ce03"); // 1, 2, 231, 974 little-endian
  // The payload size, 3, as a little-endian number of 64 bits.
  EXPECT_EQ(data.mid(19, 8).toHex(), "0300000000000000");
  // The SHA-256 digest of the three bytes "abc".
  EXPECT_EQ(data.mid(27, 32).toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  const auto manifest = platform::ReadUpdateManifest(file);
  ASSERT_TRUE(manifest);
  EXPECT_EQ(manifest->Version, testsupport::kUpdaterVersion);
  EXPECT_EQ(manifest->Signed, data.mid(3, 56));
  EXPECT_EQ(manifest->Signature, data.right(64));
}

TEST(UpdateManifest, VersionRelation) {
  // The fourth number must be 4 times the third plus 50: 4 x 231 + 50 = 974. The first two take no
  // part.
  EXPECT_TRUE(platform::UpdateVersionRelationHolds({1, 2, 231, 974}));
  EXPECT_TRUE(platform::UpdateVersionRelationHolds({0, 0, 0, 50}));
  EXPECT_FALSE(platform::UpdateVersionRelationHolds({1, 2, 231, 973}));
  EXPECT_FALSE(platform::UpdateVersionRelationHolds({1, 2, 974, 231}));
  // 4 x 16371 + 50 = 65534 fits; 4 x 16372 + 50 does not, and no wrap may make it hold.
  EXPECT_TRUE(platform::UpdateVersionRelationHolds({0, 0, 16371, 65534}));
  // 4 x 32768 is 131072, which is 0 in 16 bits; a sum cut to that width would give 50 and wrongly
  // hold.
  EXPECT_FALSE(platform::UpdateVersionRelationHolds({0, 0, 32768, 50}));
}

TEST(ProcessRunner, AScopedRunnerStandsInAndLeaves) {
  // Taken before the fake is installed, to compare with afterwards and to start programs through
  // the real runner at the end.
  platform::ProcessRunner &system = platform::ProcessRunner::Current();
  {
    testsupport::RecordingRunner fake;
    platform::ScopedProcessRunner scoped(fake);
    EXPECT_TRUE(platform::ProcessRunner::Current().StartDetached("/bin/true", {}));
    // An ASSERT, since the next line reads the first element.
    ASSERT_EQ(fake.starts.size(), 1u);
    EXPECT_EQ(fake.starts[0].program, "/bin/true");
  }
  EXPECT_EQ(&platform::ProcessRunner::Current(), &system);
  QTemporaryDir dir;
  // A program that cannot be started must be reported by the return value, although a started one
  // runs detached.
  EXPECT_FALSE(system.StartDetached(dir.filePath("no-such-program"), {}));
  EXPECT_FALSE(system.StartDetached(QString(), {}));
}

} // namespace
