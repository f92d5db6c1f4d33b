/*
 * Feeds damaged, cut and forged bytes to the archive and manifest readers, then checks what the
 * bundle cache stores on disk. The reader tests work in memory: the matching writer makes good
 * bytes, the test alters them, and ErrorOf turns the outcome into a text that is empty when
 * nothing was thrown. The cache tests share a fixture that points a cache at a folder inside a
 * temporary directory.
 */
#include "engine/assets/archive.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/text.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/manifest.h"
#include "support/core/failures.h"
#include "support/core/paths.h"

namespace halcyra::test {
namespace {

TEST(Archive, DamageAtAnyByteIsANamedErrorOrHarmless) {
    const std::string content(300, 'a');
    const std::string good = Archive::Write({{"Folder/A.txt", "", content}});
    for (size_t at = 0; at < good.size(); ++at) {
        std::string flipped = good;
        flipped[at] ^= 0x10;
        // Two damages per offset: a single flipped bit, and the file cut to its first `at` bytes,
        // which at 0 is an empty string.
        for (const std::string& damaged : {flipped, good.substr(0, at)}) {
            const std::string error = ErrorOf([&] {
                // The lookup differs from the written name in case and slash. A damaged name may
                // leave nothing to find, which passes, but a file that is found must have its
                // exact content.
                if (const auto file = Archive::FromBytes(damaged, "x.dat").Read("folder\\a.TXT")) {
                    EXPECT_EQ(file->bytes, content) << at;
                }
            });
            EXPECT_TRUE(error.empty() || error.starts_with("x.dat")) << error;
        }
    }
}

TEST(Archive, AnEntryNameCannotReachOutside) {
    for (const std::string name : {"../evil", "a/../../e", "/etc/evil", "..\\evil", "c:/evil"}) {
        // As long as the forged name, so the swap moves no other byte: "../evil" takes the place
        // of seven Qs.
        const std::string harmless(name.size(), 'Q');
        const std::string forged = ReplaceAll(Archive::Write({{harmless, "", "x"}}), harmless, name);
        EXPECT_TRUE(Contains(ErrorOf([&] { Archive::FromBytes(forged, "x.dat"); }), "outside")) << name;
    }
}

TEST(Manifest, KeepsItsOrderAndAcceptsOnlyPlainNames) {
    const ContentHash hash = ContentHash::Of("bundle");
    const Manifest read = Manifest::FromBundle(Manifest{{{"tb_z.dat", hash}, {"tb_a.scenes", {}}}}.ToBundle(), "m");
    ASSERT_EQ(read.bundles.size(), 2u);
    EXPECT_EQ(read.bundles[0].name, "tb_z.dat");
    EXPECT_EQ(read.bundles[0].hash, hash);

    // The bad name is the second entry, hence the expected "m:2". The last case is plain enough
    // but repeats the entry before it.
    for (const char* name : {"..", "a/b", "/abs", "a?b", "", "first"}) {
        const std::string bytes = Manifest{{{"first", hash}, {name, hash}}}.ToBundle();
        EXPECT_TRUE(ErrorOf([&] { Manifest::FromBundle(bytes, "m"); }).starts_with("m:2")) << name;
    }
}

class BundleCacheTest : public testing::Test {
protected:
    BundleCacheTest() { cache.SetFolder(folder.Path() / "cache"); }

    // Declared before the cache, so it is built first and outlives it.
    TempDir folder;
    BundleCache cache;
};

TEST_F(BundleCacheTest, HoldsOnlyBytesThatMatchTheirHash) {
    const ContentHash hash = ContentHash::Of("one");
    EXPECT_NE(ErrorOf([&] { cache.Store("a.dat", hash, "forged"); }), "");
    EXPECT_NE(ErrorOf([&] { cache.Store("../a.dat", hash, "one"); }), "");
    EXPECT_EQ(cache.OccupiedSpace(), 0u);

    cache.Store("a.dat", hash, "one");
    EXPECT_TRUE(cache.Holds("a.dat", hash));
    // As long as the stored "one", so comparing sizes would not notice the change.
    WriteTextFile(cache.PathOf("a.dat", hash), "onf");
    EXPECT_FALSE(cache.Holds("a.dat", hash));
}

TEST_F(BundleCacheTest, RemovingOtherVersionsFreesTheirSpace) {
    cache.SetLimit(10);
    for (const char* bytes : {"old", "newer"}) cache.Store("a.dat", ContentHash::Of(bytes), bytes);
    cache.Store("b.dat", ContentHash::Of("b"), "b");
    // "old", "newer" and "b" take 3 + 5 + 1 of the 10 bytes. Removing "old" then gives 3 back.
    EXPECT_EQ(cache.FreeSpace(), 1u);
    cache.RemoveOtherVersions("a.dat", ContentHash::Of("newer"));
    EXPECT_EQ(cache.FreeSpace(), 4u);
}

TEST_F(BundleCacheTest, AFolderThatCannotBeMadeHasNoFreeSpaceToTell) {
    const std::filesystem::path blocker = folder.Path() / "file";
    // A plain file stands where the parent folder would have to be, so the cache folder cannot be
    // created.
    WriteTextFile(blocker, "x");
    cache.SetFolder(blocker / "cache");
    EXPECT_EQ(cache.FreeSpace(), std::nullopt);
}

TEST_F(BundleCacheTest, AKilledProcessLeavesTheStoredBundleWhole) {
    const std::string bytes(4 << 20, 'b');
    const ContentHash hash = ContentHash::Of(bytes);
    ASSERT_GE(KillWhileWriting(3, [&](int) { cache.Store("a.dat", hash, bytes); }), 3);
    EXPECT_TRUE(cache.Holds("a.dat", hash));
}

}  // namespace
}  // namespace halcyra::test
