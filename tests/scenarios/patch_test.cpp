#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>

#include "app/resources/asset_bundle_manager.h"
#include "app/startup/patch_luncher.h"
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
    // The count of bundles done that the screen shows, 0 before it shows one.
    size_t Completed() const {
        const std::string total = Format("/{0}", PackedManifest().bundles.size());
        for (const std::string& text : game->Texts()) {
            size_t done = 0;
            if (text.ends_with(total) &&
                std::from_chars(text.data(), text.data() + text.size(), done).ec == std::errc())
                return done;
        }
        return 0;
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
    // On a line slow enough that the first bundles are counted before the slots could have asked for them all,
    // however the processor shares its time between the game and the transfers' threads.
    Launch([](WebScript& script) { script.bundleSeconds = 0.05; });
    game->WaitFor("HALCYRA");
    game->WaitFor("ConsentBox");
    game->Wait(2);
    EXPECT_THAT(Downloads(), IsEmpty());
    EXPECT_FALSE(game->Sees("DownloadSlots")) << "no slot has anything to show yet";
    game->Tap("Download");
    game->Step();
    EXPECT_TRUE(game->Sees("DownloadSlots"));
    // Each of the three slots asks for the bundles after its current one while that is on its way; but not all are
    // asked for at once.
    game->WaitUntil([&] { return Completed() > 0; }, "the first bundles");
    EXPECT_LT(Downloads().size(), bundleCount) << "a few at a time";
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

// A slot asks for the bundles after its current one before that one ends, so that small ones follow on within a frame
// rather than two in each slot (the current one and the next) for each frame.
TEST_F(PatchTest, SmallBundlesFollowOnWithoutAFrameForEach) {
    // Every frame waits until the transfers are at rest, so the bundles asked for before it have all arrived by then.
    // Those asked for during a frame must not arrive within it: at loopback speed the slots would go on from one to the
    // next for as long as the frame is held up, and a frame held up on a busy machine would ask for them all. Each
    // bundle takes a tenth of a second, far longer than a frame spends on the slots.
    Launch([](WebScript& script) { script.bundleSeconds = 0.1; });
    Consent();
    game->WaitUntil([&] { return !Downloads().empty(); }, "the first downloads");
    // What arrived before the last frame, and at most one more for each slot that the last frame began: with only the
    // current bundle and the next in each slot that would be three a slot.
    EXPECT_GT(Downloads().size(), 3 * PatchLuncher::kSlotCount);
    EXPECT_LT(Downloads().size(), PackedManifest().bundles.size()) << "a few at a time";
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
    const size_t bundleCount = PackedManifest().bundles.size();
    game->WaitUntil([&] { return Completed() > 0; }, "the first bundles");
    EXPECT_TRUE(game->Sees(Format("{0}%(", Completed() * 100 / bundleCount)));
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

    // A disk that fills while the bundles are stored, as a limit on the cache stands for one.
    Launch();
    game->WaitFor("ConsentBox");
    Assets::instance->Cache().SetLimit(Assets::instance->Cache().OccupiedSpace() + 1000);
    game->Tap("Download");
    game->WaitFor("CriticalBox");
    EXPECT_TRUE(game->Sees("공간이 부족합니다(필요 디스크 용량"));
    EXPECT_FALSE(game->Sees("용량0MB"));
    Assets::instance->Cache().SetLimit(std::nullopt);
    std::filesystem::remove_all(tables.parent_path());
    Launch();
    Consent();
    game->WaitFor("데이터 로딩 중");
    std::filesystem::remove(tables);
    game->WaitFor("CriticalBox");
}

}  // namespace
}  // namespace halcyra::test
