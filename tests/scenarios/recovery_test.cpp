// A client that dies in the middle of its work, or finds its cache or its settings damaged, comes back by itself at the
// next launch.
//
// A death is real: the test starts this program again as a child that plays one of the child tests below on a
// shared folder, and the child is killed with SIGKILL at the chosen moment.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "app/resources/asset_bundle_manager.h"
#include "base/files.h"
#include "data/loading/table_manager.h"
#include "data/records/account_manager.h"
#include "engine/assets/assets.h"
#include "engine/platform/settings.h"
#include "support/core/packed_content.h"
#include "support/core/paths.h"
#include "support/driver.h"
#include "support/enter_world.h"

extern char** environ;

namespace halcyra::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderVariable = "HALCYRA_RECOVERY_FOLDER";
constexpr const char* kCounterKey = "recovery.counter";
// Large enough that a write spans several pages of the store.
constexpr size_t kPaddingBytes = 20000;

fs::path SharedFolder() {
    const char* folder = std::getenv(kFolderVariable);
    if (!folder) throw Error(fmt::format("{} is not set", kFolderVariable));
    return folder;
}

// The files of the bundle cache, with the ones that a write left aside.
std::vector<fs::path> CachedFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ignored;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder / "cache" / "bundles", ignored)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

bool IsAside(const fs::path& file) {
    return file.extension() == ".tmp";
}

void WaitForPatchToEnd(Driver& game) {
    game.WaitUntil([] { return TableManager::isInstance && TableManager::isInstance->isComplete; },
                   "the end of the patch");
}

// This program again, running one test on the folder. Its standard output comes through `output`.
class Child {
public:
    Child(std::string_view test, const fs::path& folder) {
        int ends[2];
        if (pipe(ends) != 0) throw Error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        const std::string filter = fmt::format("--gtest_filter={}", test);
        const std::string variable = fmt::format("{}={}", kFolderVariable, folder.string());
        // What the child keeps in folders of its own goes with this one, since a killed child removes nothing.
        std::vector<std::string> environment{variable, fmt::format("TMPDIR={}", scratch_.Path().string())};
        for (char** each = environ; *each; ++each) environment.emplace_back(*each);
        std::vector<char*> variables;
        variables.reserve(environment.size() + 1);
        for (std::string& each : environment) variables.push_back(each.data());
        variables.push_back(nullptr);
        std::string program = "/proc/self/exe";
        char* arguments[] = {program.data(), const_cast<char*>(filter.c_str()), nullptr};
        const int failure = posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments, variables.data());
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (failure != 0) throw Error("the child did not start");
        output_ = fdopen(ends[0], "r");
    }
    ~Child() {
        if (pid_ > 0) {
            Kill();
            Wait();
        }
        if (output_) fclose(output_);
    }

    // The next line that starts with the word, without it; empty once the child's output has ended.
    std::optional<std::string> ReadLine(std::string_view word) {
        char* line = nullptr;
        size_t capacity = 0;
        std::optional<std::string> found;
        // A pipe has no file position, so the stream's position rules do not apply to it.
        while (!found && !std::feof(output_) &&
               getline(&line, &capacity, output_) > 0) {  // NOLINT(clang-analyzer-unix.Stream)
            const std::string_view text = Trim(line);
            if (text.starts_with(word)) found = std::string(Trim(text.substr(word.size())));
        }
        free(line);
        return found;
    }

    void Kill() { kill(pid_, SIGKILL); }
    // How it ended: the signal that killed it, or else 0.
    int Wait() {
        int status = 0;
        waitpid(std::exchange(pid_, 0), &status, 0);
        return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }

private:
    TempDir scratch_;
    pid_t pid_ = 0;
    FILE* output_ = nullptr;
};

// --- What the children do ---

void DieInTheMiddleOfTheDownload() {
    const fs::path folder = SharedFolder();
    Driver game({.dataDir = folder});
    game.WaitFor("ConsentBox");
    game.Tap("Download");
    const auto isHalfway = [&] {
        const std::vector<fs::path> files = CachedFiles(folder);
        return std::ranges::count_if(files, [](const fs::path& file) { return !IsAside(file); }) >= 2;
    };
    game.WaitUntil(isHalfway, "two stored bundles");
    if (!TableManager::isInstance || !TableManager::isInstance->isComplete) raise(SIGKILL);
}

void DieWhileWritingSettings() {
    Driver game({.dataDir = SharedFolder(), .skipPatch = true});
    ReachConnectPage(game);
    fmt::print("account {}\n", AccountManager::instance->userID);
    fflush(stdout);
    const std::string padding(kPaddingBytes, 'x');
    for (int count = 1;; ++count) {
        Settings::instance->SetString("recovery.padding", fmt::format("{}{}", count, padding));
        Settings::instance->SetInt(kCounterKey, count);
        fmt::print("written {}\n", count);
        fflush(stdout);
    }
}

// Only a child knows these tests, so that they are not listed with the others.
class ChildTest : public testing::Test {
public:
    explicit ChildTest(void (*body)()) : body_(body) {}
    void TestBody() override { body_(); }

private:
    void (*body_)();
};

const bool kChildTestsRegistered = [] {
    if (!std::getenv(kFolderVariable)) return false;
    for (const auto& [name, body] : {std::pair{"DiesInTheMiddleOfTheDownload", &DieInTheMiddleOfTheDownload},
                                     {"DiesWhileWritingSettings", &DieWhileWritingSettings}}) {
        testing::RegisterTest("RecoveryChild", name, nullptr, nullptr, __FILE__, __LINE__,
                              [body] { return static_cast<testing::Test*>(new ChildTest(body)); });
    }
    return true;
}();

// --- The next launch ---

class Recovery : public testing::Test {
protected:
    void Launch(bool skipPatch = false) {
        game.reset();
        game.emplace(DriverOptions{.dataDir = folder.Path(), .skipPatch = skipPatch});
    }
    // The bundles that the launch fetched, by name.
    std::vector<std::string> Downloads() {
        std::vector<std::string> names;
        for (const std::string& request : game->Servers().web.Script().requests) {
            if (request.starts_with("GET") && Contains(request, "/tb_")) names.push_back(Split(request, '/').back());
        }
        return names;
    }
    // Through the consent, the patch and the sign-in into the town.
    void PatchAndEnter() {
        game->WaitFor("ConsentBox");
        game->Tap("Download");
        WaitForPatchToEnd(*game);
        EnterWorld(*game);
    }

    TempDir folder;
    std::optional<Driver> game;
};

TEST_F(Recovery, AClientKilledDuringTheDownloadFetchesOnlyTheRestAndPlays) {
    Child child("RecoveryChild.DiesInTheMiddleOfTheDownload", folder.Path());
    ASSERT_EQ(child.Wait(), SIGKILL) << "the child did not reach the moment to die";
    // A bundle that was still being written when the child died lies aside, and is fetched again.
    const auto kept = static_cast<size_t>(std::ranges::count_if(CachedFiles(folder.Path()), std::not_fn(IsAside)));
    ASSERT_GE(kept, 2u);
    ASSERT_LT(kept, PackedManifest().bundles.size());

    Launch();
    PatchAndEnter();
    EXPECT_EQ(Downloads().size() + kept, PackedManifest().bundles.size())
        << "what was stored before the kill is kept, and the rest is fetched";
    EXPECT_THAT(CachedFiles(folder.Path()), testing::Each(testing::ResultOf(IsAside, false)));
}

TEST_F(Recovery, DamagedAndHalfWrittenBundlesAreFetchedAgain) {
    Launch();
    PatchAndEnter();
    std::vector<Manifest::Entry> bundles = PackedManifest().bundles;
    std::erase_if(bundles, [](const Manifest::Entry& bundle) { return !bundle.name.starts_with("tb_"); });
    std::vector<fs::path> files;
    files.reserve(bundles.size());
    for (const Manifest::Entry& bundle : bundles)
        files.push_back(Assets::instance->Cache().PathOf(bundle.name, bundle.hash));
    game.reset();

    struct Damage {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Damage> damages{
        {"one byte changed",
         [](const fs::path& file) {
             Bytes bytes = ReadFile(file);
             bytes[bytes.size() / 2] ^= 0x5a;
             WriteFile(file, bytes);
         }},
        {"cut short", [](const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 3); }},
        {"empty", [](const fs::path& file) { fs::resize_file(file, 0); }},
        // What a death in the middle of a write leaves: the old copy gone, and part of the new one aside.
        {"half written aside",
         [](const fs::path& file) {
             const Bytes bytes = ReadFile(file);
             fs::remove(file);
             WriteFile(fs::path(file.string() + ".4242.tmp"), ByteView(bytes).first(bytes.size() / 2));
         }},
    };
    ASSERT_GE(bundles.size(), damages.size());
    std::vector<std::string> damaged;
    for (size_t index = 0; index < damages.size(); ++index) {
        damages[index].make(files[index]);
        damaged.push_back(bundles[index].name);
    }

    Launch();
    PatchAndEnter();
    EXPECT_THAT(Downloads(), testing::UnorderedElementsAreArray(damaged));
    EXPECT_THAT(CachedFiles(folder.Path()), testing::Each(testing::ResultOf(IsAside, false)));
    for (size_t index = 0; index < damages.size(); ++index) {
        EXPECT_TRUE(Assets::instance->Cache().Holds(bundles[index].name, bundles[index].hash)) << damages[index].what;
    }
}

TEST_F(Recovery, AClientKilledWhileWritingSettingsKeepsEveryFinishedWrite) {
    // Several deaths at different moments of the loop, the later ones over the store that the earlier left.
    std::string account;
    int finished = 0;
    for (const int writes : {1, 7, 40}) {
        SCOPED_TRACE(writes);
        Child child("RecoveryChild.DiesWhileWritingSettings", folder.Path());
        const std::optional<std::string> signedIn = child.ReadLine("account");
        ASSERT_TRUE(signedIn);
        if (account.empty()) account = *signedIn;
        EXPECT_EQ(*signedIn, account) << "the guest keeps its account";
        for (int line = 0; line < writes; ++line) {
            const std::optional<std::string> written = child.ReadLine("written");
            ASSERT_TRUE(written);
            finished = ParseValue<int>(*written).value();
        }
        child.Kill();
        ASSERT_EQ(child.Wait(), SIGKILL);

        Launch(true);
        EXPECT_GE(Settings::instance->GetInt(kCounterKey), finished);
        ReachConnectPage(*game);
        EXPECT_EQ(AccountManager::instance->userID, account);
        game.reset();
    }
    Launch(true);
    EnterWorld(*game);
}

TEST_F(Recovery, ADamagedOrEmptiedSettingsStoreKeepsTheGuestAndTellsThePlayer) {
    Launch();
    PatchAndEnter();
    const std::string account = AccountManager::instance->userID;
    ASSERT_FALSE(account.empty());
    game.reset();

    struct Damage {
        const char* what;
        std::function<void(const fs::path&)> make;
        bool isTold;
    };
    const std::vector<Damage> damages{
        {"halved", [](const fs::path& store) { fs::resize_file(store, fs::file_size(store) / 2); }, true},
        {"garbled", [](const fs::path& store) { WriteTextFile(store, std::string(8192, '?')); }, true},
        // Nothing is left to set aside.
        {"emptied", [](const fs::path& store) { fs::resize_file(store, 0); }, false},
    };
    const fs::path store = folder.Path() / "settings.db";
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        damage.make(store);
        Launch();
        if (damage.isTold) {
            game->WaitFor("SettingsBox");
            EXPECT_TRUE(game->Sees("settings.db.damaged"));
            game->Tap("확인");
        }
        WaitForPatchToEnd(*game);
        EnterWorld(*game);
        EXPECT_EQ(AccountManager::instance->userID, account) << "the player stays who they were";
        game.reset();
    }
    EXPECT_TRUE(fs::exists(folder.Path() / "settings.db.damaged"));
    EXPECT_TRUE(fs::exists(folder.Path() / "settings.db.damaged.2")) << "a second damage keeps the first one's file";
}

// The program itself, with no display: a failure before the first frame leaves its reason in the log.
TEST(StartUp, AStoreThatCannotBeOpenedEndsTheRunWithItsReasonInTheLog) {
    const TempDir folder;
    fs::create_directories(folder / "settings.db");
    std::string program = (BuildDir() / "bin" / "halcyra").string();
    std::string option = "--data-dir";
    std::string dataDir = folder.Path().string();
    char* arguments[] = {program.data(), option.data(), dataDir.data(), nullptr};
    std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** each = environ; *each; ++each) {
        const std::string_view variable = *each;
        if (!variable.starts_with("DISPLAY=") && !variable.starts_with("WAYLAND_DISPLAY=") &&
            !variable.starts_with("SDL_"))
            environment.emplace_back(variable);
    }
    std::vector<char*> variables;
    for (std::string& each : environment) variables.push_back(each.data());
    variables.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, variables.data()), 0);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
    EXPECT_THAT(ReadTextFile(folder / "halcyra.log"), testing::HasSubstr("settings.db"));
}

}  // namespace
}  // namespace halcyra::test
