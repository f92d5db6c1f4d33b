#include "ui/screens/guild/ui_castle.h"
#include <gmock/gmock.h>
#include "ui/screens/guild/ui_castle_guide.h"

#include "app/halcyra_manager.h"
#include "app/resources/resource_manager.h"
#include "data/records/player_data.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "net/protocol/feature_codes.h"
#include "support/core/player.h"
#include "support/wire_test.h"
#include "ui/shell/ui_game_menu.h"
#include "world/guild/guild_manager.h"

namespace halcyra::test {
namespace {

// The castle window without a server: the castle's record is filled here, and a peer sees what it sends.
class CastleWindow : public WireTest, public Player {
protected:
    using WorldTest::kFrameSeconds;

    CastleWindow() {
        UseSampleContent();
        own = AddLocalPlayer();
        own->GID = 7;
        own->G_Rank = GR_MASTER;
        own->guildData = MakeShared<GuildData>(GuildData{.GID = 7, .MemberCount = 5, .Gold = 150});
        menu = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Menu"))->Get<UIGameMenu>();
        GuildManager::instance->Clear();
        castle = MakeShared<CastleData>(CastleData{.ID = 1, .owner_GID = 7, .owner_GMasterName = "Me", .taxRate = 5});
        GuildManager::instance->AddCastleData(castle);
        CastleWindow::Step();
        menu->OpenMenu(UI_TYPE::UICASTLE);
        Step(2);
        Sent("");
    }

    void Step(int frames = 1) override { WorldTest::Step(frames); }

    Shared<PlayerData> own;
    Shared<CastleData> castle;
    Ref<UIGameMenu> menu;
};

TEST_F(CastleWindow, TheRateOnShowIsTheOneThatAChangeSends) {
    Tap("Tabs/2");
    EXPECT_TRUE(UICastle::instance->taxTabs[3]->IsChecked()) << "5% is on show";
    EXPECT_THAT(UICastle::instance->curTaxLabel->Text(), testing::EndsWith("% + [E20203]5%[-]"));
    Sent("");
    Tap("Btn_ChangeTax");
    EXPECT_TRUE(Sent("0c00 28 07 01000000 05000000"));
    Tap("1%");
    Tap("Btn_ChangeTax");
    EXPECT_TRUE(Sent("0c00 28 07 01000000 01000000"));
}

TEST_F(CastleWindow, ABidStaysWithinItsBoundsAndTheGuildsGold) {
    // The guild has 150 gold; the amount starts at 100.
    const std::pair<const char*, const char*> steps[] = {{"0", "150"}, {"1", "150"}, {"3", "100"}, {"2", "100"}};
    for (const auto& [button, shown] : steps) {
        UICastle::instance->ClickBidSubBtn(button);
        EXPECT_EQ(UICastle::instance->countLabel->Text(), shown) << button;
    }
    own->guildData->Gold = 20'000;
    UICastle::instance->ClickBidSubBtn("1");
    UICastle::instance->ClickBidSubBtn("0");
    EXPECT_EQ(UICastle::instance->curCount, UICastle::kMostBid);

    // The owner's own guild may not bid.
    UICastle::instance->OpenBidPopup();
    EXPECT_FALSE(UICastle::instance->bidPopup->ActiveSelf());
}

TEST_F(CastleWindow, TheGuideHidesForTheDayOnWhichItWasTicked) {
    const DateTime now = HalcyraManager::instance->GetServerDateTime();
    const int today = now.Month() * 100 + now.Day();
    menu->OpenMenu(UI_TYPE::UICASTLE_GUIDE);
    Step(2);
    Tap("오늘 하루 보지 않기");
    EXPECT_EQ(Settings::instance->GetInt(UICastleGuide::kHiddenOnKey), today);
    EXPECT_TRUE(UICastleGuide::IsHiddenToday());
    Tap("Btn_Ok");
    Step(2);

    // Another day's tick counts for nothing, and unticking forgets it.
    Settings::instance->SetInt(UICastleGuide::kHiddenOnKey, today == 101 ? 102 : 101);
    menu->OpenMenu(UI_TYPE::UICASTLE_GUIDE);
    Step(2);
    const auto guide = Scenes::FindComponent<UICastleGuide>();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->ReShowCheck, 0);
    Tap("오늘 하루 보지 않기");
    Tap("오늘 하루 보지 않기");
    EXPECT_EQ(Settings::instance->GetInt(UICastleGuide::kHiddenOnKey), 0);
}

}  // namespace
}  // namespace halcyra::test
