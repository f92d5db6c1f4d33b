/*
 * Checks how the client configuration is parsed, how long a guest keeps its id, and which
 * addresses a browser is asked to show. The guest tests work on the shared Settings and Platform
 * instances: each opens a settings file first and then signs in, so the id belongs to the file
 * opened last.
 */
#include "engine/platform/platform.h"

#include "base/describe.h"
#include "base/files.h"
#include "engine/platform/settings.h"
#include "support/core/engine_test.h"
#include "support/core/failures.h"
#include "support/core/paths.h"

namespace halcyra::test {
namespace {

using PlatformTest = EngineTest;

TEST(ClientConfig, TheCommentedFileShowsTheDefaults) {
    // Ties the shipped file to the defaults in code: a default changed in one place must be
    // changed in the other.
    EXPECT_EQ(ClientConfig::Load(SourceDir() / "config/halcyra.conf"), ClientConfig{});
    // Spaces and the carriage return around the value go, while the later "=" and the "#" inside
    // it stay.
    EXPECT_EQ(ClientConfig::Parse("# note\r\n store-page = http://a/?b=#c \r\n", "f").storePage, "http://a/?b=#c");
}

TEST(ClientConfig, AMalformedLineIsNamedButNotQuoted) {
    for (const std::string line :
         {"account-credential secret", "unheard-of = secret", "cache-limit-kilobytes = secret"}) {
        // The leading newline puts the bad line second, hence "my.conf:2" below.
        const std::string error = ErrorOf([&] { ClientConfig::Parse("\n" + line, "my.conf"); });
        EXPECT_THAT(error, testing::StartsWith("my.conf:2"));
        EXPECT_FALSE(Contains(error, "secret"));
    }
}

TEST_F(PlatformTest, AGuestKeepsItsIdForAsLongAsTheSettingsLast) {
    const TempDir folder;
    const auto guestIn = [&](const char* settingsFile) {
        Settings::instance->Open(folder / settingsFile);
        std::string id;
        // The id is returned right after this call, so the callback has to run before
        // SignInAsGuest returns.
        Platform::instance->accounts->SignInAsGuest([&](const auto& account) { id = account.value().userId; });
        return id;
    };
    const std::string first = guestIn("one");
    EXPECT_NE(guestIn("two"), first);
    EXPECT_EQ(guestIn("one"), first);
}

TEST_F(PlatformTest, AGuestKeepsItsIdWhenTheStoreIsDamagedOrEmptied) {
    const TempDir folder;
    const std::filesystem::path store = folder / "settings.db";
    const auto guest = [&] {
        Settings::instance->Open(store);
        std::string id;
        Platform::instance->accounts->SignInAsGuest([&](const auto& account) { id = account.value().userId; });
        return id;
    };
    const std::string first = guest();
    for (const auto& damage : std::vector<std::function<void()>>{
             [&] { std::filesystem::resize_file(store, 0); },
             [&] { WriteTextFile(store, "not a store"); },
             [&] { std::filesystem::remove(store); },
         }) {
        // Opening another store first lets go of the one to be damaged, so guest() has to read the
        // damaged file afresh.
        Settings::instance->Open(folder / "elsewhere.db");
        damage();
        EXPECT_EQ(guest(), first);
    }
}

TEST(Browser, OpensOnlyWebAddresses) {
    // Show agrees to everything, so a false from Open means that Open itself turned the address
    // down.
    struct Obliging : Browser {
        bool Show(const std::string&) override { return true; }
    } browser;
    EXPECT_TRUE(browser.Open("https://example.org/a?b=$(c)"));
    for (const char* url : {"file:///etc/passwd", "--help", "", "javascript:x//http://", "http://a\nb"}) {
        EXPECT_FALSE(browser.Open(url)) << url;
    }
}

}  // namespace
}  // namespace halcyra::test
