#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/resources/asset_bundle_manager.h"
#include "base/files.h"
#include "data/loading/table_manager.h"
#include "engine/assets/assets.h"
#include "support/core/packed_content.h"
#include "support/driver.h"

namespace halcyra::test {
namespace {

using sandbox::WebScript;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kTables = "tb_table.dat";
constexpr const char* kNetworkTrouble = "네트워크가 원할하지 않습니다.";

class PatchTest : public testing::Test {
protected:
    // Ends the earlier run, if there was one, and starts another on the same folder.
    void Launch(const std::function<void(WebScript&)>& steer = [](WebScript&) {}) {
        game.reset();
        game.emplace(DriverOptions{.dataDir = folder.Path()});
        game->Servers().web.Steer(steer);
    }
    void Consent() {
        game->WaitFor("ConsentBox");
        game->Tap("Download");
    }
    void WaitForPatchToEnd() {
        game->WaitUntil([] { return TableManager::isInstance && TableManager::isInstance->isComplete; },
                        "the end of the patch");
    }
    // The bundles asked for so far, once for each request.
    std::vector<std::string> Downloads() {
        std::vector<std::string> names;
        for (const std::string& request : game->Servers().web.Script().requests) {
            if (request.starts_with("GET") && Contains(request, "/tb_")) names.push_back(Split(request, '/').back());
        }
        return names;
    }

    TempDir folder;
    std::optional<Driver> game;
};

TEST_F(PatchTest, OnlyWhatTheCacheLacksIsDownloadedAndOnlyWithConsent) {
    const size_t bundleCount = PackedManifest().bundles.size();
    Launch();
    game->WaitFor("HALCYRA");
    game->WaitFor("ConsentBox");
    game->Wait(2);
    EXPECT_THAT(Downloads(), IsEmpty());
    game->Tap("Download");
    game->WaitFor(Format("3/{0}", bundleCount));
    // A slot that is done goes on with the next bundle in the same frame, before the count on the screen is renewed.
    EXPECT_LE(Downloads().size(), 9u) << "three at a time";
    WaitForPatchToEnd();
    EXPECT_EQ(Downloads().size(), bundleCount);

    Launch();
    WaitForPatchToEnd();
    EXPECT_THAT(Downloads(), IsEmpty());

    WriteTextFile(AssetBundleManager::bundles->Get(kTables)->file, "damaged");
    Launch();
    Consent();
    WaitForPatchToEnd();
    EXPECT_THAT(Downloads(), ElementsAre(kTables));
}

TEST_F(PatchTest, ABundleThatFailsOrArrivesDamagedIsFetchedAgainAfterAPause) {
    Launch([](WebScript& web) { web.failures[kTables] = web.corruptions[kTables] = 1; });
    Consent();
    game->Wait(1.5);
    EXPECT_EQ(std::ranges::count(Downloads(), kTables), 1);
    WaitForPatchToEnd();
    EXPECT_EQ(std::ranges::count(Downloads(), kTables), 3);
}

TEST_F(PatchTest, WithoutKnownSizesNobodyIsAskedAndProgressCountsFiles) {
    Launch([](WebScript& web) { web.refuseSizeRequests = true; });
    game->WaitFor(Format("{0}%(", 3 * 100 / PackedManifest().bundles.size()));
    WaitForPatchToEnd();
}

TEST_F(PatchTest, EachObstacleStopsAtItsBox) {
    struct Case {
        std::function<void(WebScript&)> steer;
        const char* box;
        const char* text;
    };
    const std::vector<Case> cases{
        {[](WebScript& web) { web.maintenance = true; }, "MaintenanceBox", "2025/06/11 10:00~2025/06/11 14:00"},
        {[](WebScript& web) { web.appVersion = "1.0.0.9999"; }, "VersionBox", "스토어로 이동"},
        {[](WebScript& web) { web.statusCode = 500; }, "CriticalBox", kNetworkTrouble},
        {[](WebScript& web) { web.statusBody = "<html>"; }, "CriticalBox", kNetworkTrouble},
        {[](WebScript& web) { web.contentVersion = "1/../../x"; }, "CriticalBox", kNetworkTrouble},
        {[](WebScript&) { Platform::instance->config.statusService = "127.0.0.1:1"; }, "CriticalBox", kNetworkTrouble},
        {[](WebScript& web) { web.failures["Android"] = 1; }, "ErrorBox", "NetWork Error: HTTP"},
        {[](WebScript&) { Assets::instance->Cache().SetLimit(1000); }, "CriticalBox", "공간이 부족합니다"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        Launch(each.steer);
        game->WaitFor(each.box);
        game->Wait(1);
        EXPECT_TRUE(game->Sees(each.text));
        EXPECT_FALSE(game->Sees("ConsentBox"));
        EXPECT_THAT(Downloads(), IsEmpty());
    }
    game->Tap("종료");
    EXPECT_TRUE(Engine::Current().Quitting());
}

TEST_F(PatchTest, TheErrorBoxTriesTheManifestAgain) {
    Launch([](WebScript& web) { web.failures["Android"] = 1; });
    game->WaitFor("ErrorBox");
    game->Tap("확인");
    game->WaitFor("ConsentBox");
}

TEST_F(PatchTest, ABundleThatNeverArrivesWholeIsTriedAFewTimesAndThenThePlayerIsAsked) {
    Launch([](WebScript& web) { web.corruptions[kTables] = 1000; });
    Consent();
    game->WaitFor("ErrorBox");
    EXPECT_TRUE(game->Sees(kTables));
    const auto tries = [&] { return std::ranges::count(Downloads(), kTables); };
    const auto asked = tries();
    EXPECT_EQ(asked, 4);
    game->Wait(30);
    EXPECT_EQ(tries(), asked) << "nothing is fetched while the box stands";

    game->Servers().web.Steer([](WebScript& web) { web.corruptions.clear(); });
    game->Tap("확인");
    WaitForPatchToEnd();
    EXPECT_EQ(tries(), asked + 1);
}

TEST_F(PatchTest, OnlyTheWholeOfficeAddressPassesMaintenance) {
    for (const auto& [address, box] : {std::pair{"10.0.0.12", "MaintenanceBox"}, {"10.0.0.1\r\n", "ConsentBox"}}) {
        Launch([&](WebScript& web) {
            web.maintenance = true;
            web.publicAddress = address;
        });
        ClientConfig& config = Platform::instance->config;
        config.officeAddress = "10.0.0.1";
        config.publicAddressLookup = config.contentServer + "/ip";
        game->WaitFor(box);
    }
}

TEST_F(PatchTest, ACacheThatCannotBeWrittenOrReadBackStopsAtABox) {
    Launch();
    game->WaitFor("ConsentBox");
    const std::filesystem::path tables = AssetBundleManager::bundles->Get(kTables)->file;
    WriteTextFile(tables.parent_path(), "a file in place of the folder");
    game->Tap("Download");
    game->WaitFor("CriticalBox");
    EXPECT_TRUE(game->Sees("쓸 수 없습니다"));
    EXPECT_TRUE(game->Sees(tables.parent_path().string()));
    EXPECT_FALSE(game->Sees("공간이 부족합니다"));
    std::filesystem::remove(tables.parent_path());

    // A full disk, as the kernel's always-full device stands for one: the bundle is written aside first, by the
    // thread that runs the frames, which is this one.
    Launch();
    game->WaitFor("ConsentBox");
    std::filesystem::create_directories(tables.parent_path());
    std::filesystem::create_symlink("/dev/full", fmt::format("{}.{}.tmp", tables.string(), gettid()));
    game->Tap("Download");
    game->WaitFor("CriticalBox");
    EXPECT_TRUE(game->Sees("공간이 부족합니다(필요 디스크 용량"));
    EXPECT_FALSE(game->Sees("용량0MB"));
    std::filesystem::remove_all(tables.parent_path());
    Launch();
    Consent();
    game->WaitFor("데이터 로딩 중");
    std::filesystem::remove(tables);
    game->WaitFor("CriticalBox");
}

}  // namespace
}  // namespace halcyra::test
