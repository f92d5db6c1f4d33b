#include "engine/platform/settings_store.h"

#include <gtest/gtest.h>

#include "base/files.h"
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

    const auto second = Open();
    EXPECT_EQ(second->GetInt("whole"), -7);
    EXPECT_EQ(second->GetFloat("real"), 2.0f);
    EXPECT_EQ(second->GetString("digits"), "12");
    EXPECT_EQ(second->GetInt("digits", 5), 5);
    EXPECT_EQ(second->GetString("empty", "fallback"), "");
    EXPECT_FALSE(second->Has("removed"));
}

TEST_F(SettingsStoreTest, AKeyMayHoldAnyText) {
    const std::vector keys{
        "../../escape"s, "'); DROP TABLE settings; --"s, "한글\n이름"s, ""s, "a\0b"s, "a\0c"s, "A"s, "a"s};
    for (const std::string& key : keys) Open()->SetString(key, key + "!");
    for (const std::string& key : keys) EXPECT_EQ(Open()->GetString(key), key + "!");
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.Path()), {}), 2);
}

TEST_F(SettingsStoreTest, AKilledProcessLosesNothingThatItHadStored) {
    std::unique_ptr<SettingsStore> store;
    const int finished = KillWhileWriting(200, [&](int round) {
        if (!store) store = Open();
        store->SetInt(std::to_string(round), round);
    });
    ASSERT_GE(finished, 200);
    store = Open();
    for (int round = 0; round < finished; ++round) ASSERT_EQ(store->GetInt(std::to_string(round), -1), round);
}

TEST_F(SettingsStoreTest, ADamagedFileIsAnErrorThatNamesIt) {
    WriteTextFile(file, std::string(4096, 'x'));
    EXPECT_TRUE(Contains(ErrorOf([&] { Open(); }), file.string()));
}

}  // namespace
}  // namespace halcyra::test
