/*
 * Checks that the settings store keeps values, types and odd keys on disk, survives a killed
 * process, and recovers from damaged files. The fixture's Open makes a new store on the current
 * path, so a value read through a second store has come by way of the file and not from the first
 * one's memory. The damage test moves that path to a fresh folder for each kind of damage, then
 * closes, damages and reopens the store there.
 */
#include "engine/platform/settings_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "support/core/failures.h"
#include "support/core/paths.h"

namespace halcyra::test {
namespace {

using namespace std::string_literals;

class SettingsStoreTest : public testing::Test {
protected:
    std::unique_ptr<SettingsStore> Open() const {
        auto store = std::make_unique<SettingsStore>();
        store->Open(file);
        return store;
    }

    TempDir folder;
    // The "data" folder is not made here, so opening the store has to create it. The initializer
    // uses folder, which must therefore be declared first.
    std::filesystem::path file = folder.Path() / "data" / "settings.db";
};

TEST_F(SettingsStoreTest, ValuesKeepTheirTypesAcrossRuns) {
    const auto first = Open();
    first->SetInt("whole", -7);
    first->SetFloat("real", 2.0f);
    first->SetString("digits", "12");
    first->SetString("empty", "");
    first->SetInt("removed", 1);
    first->Remove("removed");

    // The first store is still open here, so its writes must be visible to others without closing
    // it.
    const auto second = Open();
    EXPECT_EQ(second->GetInt("whole"), -7);
    EXPECT_EQ(second->GetFloat("real"), 2.0f);
    EXPECT_EQ(second->GetString("digits"), "12");
    // Text that looks like a number is not converted: the caller gets its fallback of 5, not 12.
    EXPECT_EQ(second->GetInt("digits", 5), 5);
    // An empty string is a stored value, so the fallback does not apply.
    EXPECT_EQ(second->GetString("empty", "fallback"), "");
    EXPECT_FALSE(second->Has("removed"));
}

TEST_F(SettingsStoreTest, AKeyMayHoldAnyText) {
    // The s suffix keeps the embedded zero bytes. With plain literals "a\0b" and "a\0c" would both
    // shrink to "a" and the keys would no longer differ.
    const std::vector keys{
        "../../escape"s, "'); DROP TABLE settings; --"s, "한글\n이름"s, ""s, "a\0b"s, "a\0c"s, "A"s, "a"s};
    // All keys are written before any is read, so two keys that fell together would show up as an
    // overwritten value.
    for (const std::string& key : keys) Open()->SetString(key, key + "!");
    for (const std::string& key : keys) EXPECT_EQ(Open()->GetString(key), key + "!");
    // The two entries are the data folder and the store file: no key became a path, and nothing
    // else is left once the stores are closed.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.Path()), {}), 2);
}

TEST_F(SettingsStoreTest, AKilledProcessLosesNothingThatItHadStored) {
    std::unique_ptr<SettingsStore> store;
    const int finished = KillWhileWriting(200, [&](int round) {
        // Opened inside the first round, so that whichever process runs the rounds opens the store
        // itself; an SQLite connection must not be carried across a fork.
        if (!store) store = Open();
        store->SetInt(std::to_string(round), round);
    });
    ASSERT_GE(finished, 200);
    store = Open();
    // Rounds count from 0, so the fallback of -1 cannot be mistaken for a stored value.
    for (int round = 0; round < finished; ++round) ASSERT_EQ(store->GetInt(std::to_string(round), -1), round);
}

// A file of another program that SQLite reads without complaint.
void WriteForeignDatabase(const std::filesystem::path& file) {
    // The file has to go first, or the statements below would run against the tables already in
    // it.
    std::filesystem::remove(file);
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    sqlite3_exec(database, "CREATE TABLE settings (id INTEGER, name TEXT); INSERT INTO settings VALUES (1, 'x');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(database);
}

TEST_F(SettingsStoreTest, ADamagedFileIsSetAsideAndWhatCanBeReadGoesOn) {
    struct Damage {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        // Whether key000, the first key written, must still be readable after the damage.
        bool keepsSome;
    };
    const std::vector<Damage> damages{
        {"halved",
         [](const auto& damaged) { std::filesystem::resize_file(damaged, std::filesystem::file_size(damaged) / 2); },
         true},
        {"garbled",
         [](const auto& damaged) {
             Bytes bytes = ReadFile(damaged);
             // The first third stays whole, and after it every seventh byte changes, since XOR
             // with a nonzero value always alters a byte.
             for (size_t at = bytes.size() / 3; at < bytes.size(); at += 7) bytes[at] ^= 0xa5;
             WriteFile(damaged, bytes);
         },
         true},
        {"not a database", [](const auto& damaged) { WriteTextFile(damaged, std::string(4096, 'x')); }, false},
        {"another program's", WriteForeignDatabase, false},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Open() reads this member, so assigning it points every later Open() at this round's own
        // folder.
        file = folder / damage.what / "settings.db";
        {
            // The inner block closes the store before the damage is done. The 400 values of 100
            // characters make the file large enough that halving it cuts into the data.
            const auto store = Open();
            for (int key = 0; key < 400; ++key) store->SetString(fmt::format("key{:03}", key), std::string(100, 'v'));
        }
        damage.make(file);
        const Bytes damaged = ReadFile(file);

        std::vector<std::string> warnings;
        // Must be listening before the store opens, because the warning is expected during Open().
        const LogListener listener([&](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
        auto store = Open();
        ASSERT_FALSE(store->SetAside().empty());
        EXPECT_EQ(store->SetAside().parent_path(), file.parent_path());
        EXPECT_EQ(ReadFile(store->SetAside()), damaged) << "the damaged file is kept as it was";
        EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(store->SetAside().string())));
        EXPECT_EQ(store->Has("key000"), damage.keepsSome);
        // Remembered for the comparison after reopening: what was recovered has to be in the new
        // file, not just in memory.
        const bool keptSome = store->Has("key000");

        store->SetInt("after", 1);
        // The new store opens before the assignment releases the old one, so both have the file
        // open for a moment.
        store = Open();
        EXPECT_TRUE(store->SetAside().empty());
        EXPECT_EQ(store->GetInt("after"), 1);
        EXPECT_EQ(store->Has("key000"), keptSome);
    }
}

TEST_F(SettingsStoreTest, OnlyTheOwnerCanReadTheStoreAndItsCompanions) {
    Open()->SetString("made", "by an earlier version");
    // Widens the permissions of an existing file, so the next Open() has to narrow them again and
    // not only create new files correctly.
    std::filesystem::permissions(file, std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    const auto store = Open();
    store->SetString("written", "while open");
    store->SetIdentity("platform.guest", "a secret");
    // Listed while the store is open, since SQLite normally removes the write-ahead log when the
    // last connection closes.
    std::vector<std::filesystem::path> files(std::filesystem::directory_iterator(file.parent_path()), {});
    EXPECT_GE(files.size(), 3u) << "the store, its write-ahead log and the copy of the identity";
    for (const std::filesystem::path& each : files) {
        const auto others = std::filesystem::perms::group_all | std::filesystem::perms::others_all;
        EXPECT_EQ(std::filesystem::status(each).permissions() & others, std::filesystem::perms::none) << each;
    }
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeMadeIsAnErrorThatNamesIt) {
    // A plain file takes the place of the folder, so creating the folder must fail.
    WriteTextFile(file.parent_path(), "a file where the folder should be");
    EXPECT_TRUE(Contains(ErrorOf([&] { Open(); }), file.parent_path().string()));
}

}  // namespace
}  // namespace halcyra::test
