// The result window of a finished run, and the training ground's entries left.
#include "app/halcyra_manager.h"
#include "engine/assets/assets.h"
#include "engine/render/image.h"
#include "engine/scene/scenes.h"
#include "engine/ui/atlases.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/dungeons/dungeon_base.h"
#include "support/screen_test.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/dungeons/ui_dungeon_result.h"
#include "ui/screens/dungeons/ui_training_manager.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_item_icon.h"

namespace halcyra::test {
namespace {

using DUNGEONTYPE = DungeonBase::DUNGEONTYPE;
using CLEAR = DungeonBase::DUNGEONCLEARTYPE;

// A run that has ended: it only answers what the result window asks of it.
class EndedRun : public DungeonBase {
public:
    static void Describe(Type<EndedRun>& type) { type.Base<DungeonBase>(); }
    int getfloor() const override { return floor; }
    int GetKillCount() const override { return kills; }

    int floor = 0;
    int kills = 0;
};
HALCYRA_COMPONENT(EndedRun);

struct Outcome {
    const char* name;
    DUNGEONTYPE type;
    CLEAR clear;
    int level = 0;
    int floor = 0;
    // What shows: "success", "fail" or "" for neither panel.
    const char* panel = "";
    const char* title = "";
    const char* amount = "";
    size_t items = 0;
    bool bonusMark = false;
};

const Outcome kOutcomes[] = {
    {"gold bonus", DUNGEONTYPE::GOLD, CLEAR::BONUSCLEAR, 0, 0, "success", "골드 던전", "1,800", 0, true},
    {"gold clear", DUNGEONTYPE::GOLD, CLEAR::CLEAR, 0, 0, "success", "골드 던전", "1,500"},
    {"gold fail", DUNGEONTYPE::GOLD, CLEAR::FAIL, 0, 0, "fail", "골드 던전", "1,000"},
    // The server's difficulty has no reward row: the window shows, without an amount.
    {"gold without its row", DUNGEONTYPE::GOLD, CLEAR::CLEAR, 7, 0, "success", "골드 던전", ""},
    {"experience clear", DUNGEONTYPE::EXP, CLEAR::CLEAR, 0, 0, "success", "경험치 던전", "1,800"},
    {"experience fail", DUNGEONTYPE::EXP, CLEAR::FAIL, 0, 0, "fail", "경험치 던전", "1,800"},
    // Twelve kills at 300 would be 3,600, more than the level's most.
    {"experience past its most", DUNGEONTYPE::EXP, CLEAR::CLEAR, 1, 0, "success", "경험치 던전", "2,000"},
    {"experience without its row", DUNGEONTYPE::EXP, CLEAR::FAIL, 7, 0, "fail", "경험치 던전", ""},
    {"day fail", DUNGEONTYPE::DAY, CLEAR::FAIL, 0, 0, "fail", "요일 던전"},
    {"bonus for a kind without one", DUNGEONTYPE::ELITE, CLEAR::BONUSCLEAR, 0, 0, "", "정예 던전"},
    {"shadow", DUNGEONTYPE::SHADOW, CLEAR::CLEAR, 0, 0, "success", "그림자 던전", "", 2},
    {"honor tower", DUNGEONTYPE::HONORTOWER, CLEAR::CLEAR, 0, 3, "success", "명예의 탑 3층", "", 1},
    {"honor floor without its row", DUNGEONTYPE::HONORTOWER, CLEAR::CLEAR, 0, 9, "success", "명예의 탑 9층", "", 0},
    {"arena", DUNGEONTYPE::BATTLESOLO, CLEAR::CLEAR, 0, 0, "", ""},
};

// The gap between the parts of the fail panel's column in its template, and the most room that the box keeps above and
// below the panel (the panel's padding and the dialog's gap).
constexpr float kFailColumnGap = 14;
constexpr float kMostFailBand = 24 + 16;

// From the top down, the fail panel's title, the row of its kind if it has one and the entries left follow each other
// at the column's gap, with no room kept for a row that does not show, and the box closes up round them: no bare band
// is left where a clear shows its time and rewards.
void ExpectFailPanelClosedUp(const UIDungeon_Result& window) {
    std::vector<Ref<Widget>> parts = {window.FailInfo->Children().front()->Get<Widget>()};
    for (const Ref<Node>& row : window.FailObjArray) {
        if (row->ActiveSelf()) parts.push_back(row->Get<Widget>());
    }
    parts.push_back(window.FailInfoRestCountLabel);
    // The window may still be growing in as it opens.
    const Ref<Widget> panel = window.FailInfo->Get<Widget>();
    const float scale = panel->WorldRect().Size().y / panel->Height();
    for (size_t n = 1; n < parts.size(); ++n) {
        const float gap = (parts[n - 1]->WorldRect().min.y - parts[n]->WorldRect().max.y) / scale;
        EXPECT_NEAR(gap, kFailColumnGap, 0.5f) << n;
    }
    const Rect name = window.DungeonName->WorldRect();
    const Rect button = window.GetNode().FindInTree("OK_Btn")->Get<Widget>()->WorldRect();
    EXPECT_LE((name.min.y - parts.front()->WorldRect().max.y) / scale, kMostFailBand + 0.5f) << "above";
    EXPECT_LE((parts.back()->WorldRect().min.y - button.max.y) / scale, kMostFailBand + 0.5f) << "below";
}

class ResultAndTraining : public ScreenTest {
protected:
    ResultAndTraining() {
        GameDataInfo& data = game->gameData;
        data.gold_dungeon_reward[0] =
            Dungeon_Reward{.reward_default_gold = 1000, .reward_clear_gold = 500, .bonus_clear_gold = 300};
        data.exp_dungeon_reward[0] = Dungeon_Reward{.monster_exp = 150, .max_exp = 2000};
        data.exp_dungeon_reward[1] = Dungeon_Reward{.monster_exp = 300, .max_exp = 2000};
        data.gold_dungeon_defalut_count = 3;
        data.exp_dungeon_defalut_count = 3;
        data.day_dungeon_defalut_count = 2;
        data.equip_dungeon_defalut_count = 2;
    }

    Ref<UIDungeon_Result> ShowResult(const Outcome& outcome) {
        const Ref<EndedRun> run = Node::Create("Run")->Add<EndedRun>();
        // Ended: it neither starts again nor touches single mode.
        run->SetEnabled(false);
        run->dungeonType = outcome.type;
        run->clearType = outcome.clear;
        run->floor = outcome.floor;
        run->kills = 12;
        run->limitTime = 180;
        run->playTime = 55;
        game->currentDundeonLevel = outcome.level;
        menu->OpenDungeonResult();
        Step();
        return Scenes::FindComponents<UIDungeon_Result>().back();
    }

    static std::string Amount(const UIDungeon_Result& window, DUNGEONTYPE type, bool isSuccess) {
        if (type == DUNGEONTYPE::GOLD)
            return (isSuccess ? window.SuccessInfoGoldResultLabel : window.FailInfoGoldResultLabel)->Text();
        if (type == DUNGEONTYPE::EXP)
            return (isSuccess ? window.SuccessInfoExpResultLabel : window.FailInfoExpResultLabel)->Text();
        return "";
    }
};

TEST_F(ResultAndTraining, TheResultShowsTheRunsKindOutcomeAndAmounts) {
    player->objectData->status.gold_dungeon_entrance_times.Set(1);
    for (const Outcome& outcome : kOutcomes) {
        SCOPED_TRACE(outcome.name);
        const Ref<UIDungeon_Result> window = ShowResult(outcome);
        const std::string panel = outcome.panel;
        EXPECT_EQ(window->SuccessInfo->ActiveSelf(), panel == "success");
        EXPECT_EQ(window->FailInfo->ActiveSelf(), panel == "fail");
        EXPECT_EQ(window->DungeonName->Text(), outcome.title);
        EXPECT_EQ(Amount(*window, outcome.type, panel == "success"), outcome.amount);
        EXPECT_EQ(window->GoldBonusObj->ActiveSelf(), outcome.bonusMark);
        if (panel == "success") EXPECT_EQ(window->SuccessInfoClearTimeLabel->Text(), "클리어 시간: 2분 5초");
        if (outcome.type == DUNGEONTYPE::GOLD && panel == "success") {
            // What of the gold row shows stands in the middle of the panel, with the bonus mark or without it.
            Rect shown = window->SuccessObjArray[0]->Children().front()->Get<Widget>()->WorldRect();
            for (const Node* part : window->SuccessObjArray[0]->Children()) {
                if (part->ActiveSelf()) shown = shown.Union(part->Get<Widget>()->WorldRect());
            }
            EXPECT_NEAR(shown.Center().x, window->SuccessInfo->Get<Widget>()->WorldRect().Center().x, 1);
        }
        if (outcome.type == DUNGEONTYPE::GOLD && panel == "fail")
            EXPECT_EQ(window->FailInfoRestCountLabel->Text(), "남은 횟수 : 2");
        if (panel == "fail") ExpectFailPanelClosedUp(*window);
        if (outcome.type == DUNGEONTYPE::HONORTOWER || outcome.type == DUNGEONTYPE::SHADOW) {
            const auto slots = window->SuccessObjArray[2]->GetAllInTree<UIPopupItemIcon>();
            EXPECT_EQ(slots.size(), outcome.items);
            // Each named beneath its icon.
            for (const Ref<UIPopupItemIcon>& slot : slots) {
                EXPECT_TRUE(slot->nameLabel->GetNode().Active());
                EXPECT_FALSE(slot->nameLabel->Text().empty());
            }
            // Side by side, not one over the other.
            for (size_t n = 1; n < slots.size(); ++n)
                EXPECT_NE(slots[n]->GetNode().LocalPosition(), slots[n - 1]->GetNode().LocalPosition());
        }
        EXPECT_EQ(window->uiTypeList.empty(), outcome.type == DUNGEONTYPE::BATTLESOLO);
        DungeonBase::instance->GetNode().DestroyNow();
        // Destroyed from outside, the window takes nobody out of a dungeon.
        window->GetNode().DestroyNow();
    }
}

// The amounts' pills end in a round cap: the picture at the cap is round as well, as the coin is, with no square
// frame whose corners would stick out of the pill.
TEST_F(ResultAndTraining, TheAmountPillsCarryRoundPictures) {
    for (const Outcome& outcome : kOutcomes) {
        if (outcome.type != DUNGEONTYPE::GOLD && outcome.type != DUNGEONTYPE::EXP) continue;
        SCOPED_TRACE(outcome.name);
        const Ref<UIDungeon_Result> window = ShowResult(outcome);
        int pills = 0;
        for (const Ref<Sprite>& icon : window->GetNode().GetAllInTree<Sprite>()) {
            if (icon->GetNode().Name() != "Icon" || !icon->GetNode().Active()) continue;
            ++pills;
            SCOPED_TRACE(icon->SpriteName());
            const SpriteArt* art = Atlases::instance->Find(icon->SpriteName());
            ASSERT_TRUE(art);
            const std::optional<AssetFile> file = Assets::instance->Read(art->sheet->path + ".bytes");
            ASSERT_TRUE(file);
            const Image sheet = DecodeImage(file->bytes, art->sheet->path);
            const int left = static_cast<int>(art->source.x) + 2;
            const int top = static_cast<int>(art->source.y) + 2;
            const int right = static_cast<int>(art->source.x + art->source.z) - 3;
            const int bottom = static_cast<int>(art->source.y + art->source.w) - 3;
            for (const auto [x, y] : {std::pair(left, top), {right, top}, {left, bottom}, {right, bottom}})
                EXPECT_LT(sheet.At(x, y).a, 32) << "a corner of the picture is drawn at " << x << "," << y;
        }
        EXPECT_GE(pills, 1);
        DungeonBase::instance->GetNode().DestroyNow();
        window->GetNode().DestroyNow();
    }
}

// As over the other results, the HUD is put away while the result shows, and comes back when it closes, by its button
// or from outside.
TEST_F(ResultAndTraining, TheResultPutsTheHudAwayWhileItShows) {
    Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Main3"));
    Step();
    Ref<UIDungeon_Result> window = ShowResult(kOutcomes[1]);
    EXPECT_FALSE(UIGame::instance->ActiveSelf());
    window->ClickOkBtn();
    Step();
    EXPECT_FALSE(window);
    EXPECT_TRUE(UIGame::instance->ActiveSelf());

    window = ShowResult(kOutcomes[1]);
    EXPECT_FALSE(UIGame::instance->ActiveSelf());
    window->GetNode().DestroyNow();
    EXPECT_TRUE(UIGame::instance->ActiveSelf());
}

TEST_F(ResultAndTraining, TheTrainingGroundCountsWhatIsLeftAndOpensOnlyItsFourDungeons) {
    CharacterStatus& status = player->objectData->status;
    status.level = 30;
    status.gold_dungeon_entrance_times.Set(1);
    status.day_dungeon_entrance_times.Set(0);
    // The allowance may shrink below what was used: only gold and experience stop at 0.
    game->gameData.exp_dungeon_defalut_count = game->gameData.equip_dungeon_defalut_count = 3;
    status.exp_dungeon_entrance_times.Set(3);
    status.equip_dungeon_entrance_times.Set(3);
    game->gameData.exp_dungeon_defalut_count = game->gameData.equip_dungeon_defalut_count = 2;
    menu->OpenMenu(UI_TYPE::TRAINING);
    Step(2);
    const Ref<UITrainingManager> ground = UITrainingManager::instance;
    ASSERT_TRUE(ground);
    std::vector<std::string> counts;
    for (const Ref<Label>& label : ground->countLabelArray) counts.push_back(label->Text());
    EXPECT_EQ(counts, (std::vector<std::string>{"2 / 3", "0 / 2", "2 / 2", "-1 / 2"}));

    ground->ClickList("7");
    ground->ClickList("x");
    Step(2);
    EXPECT_EQ(menu->uilist.back().type, UI_TYPE::TRAINING);
    ground->ClickList("1");
    Step(2);
    EXPECT_EQ(menu->uilist.back().type, UI_TYPE::EXPDUNGEON);
}

}  // namespace
}  // namespace halcyra::test
