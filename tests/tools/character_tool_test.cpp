/*
 * Runs the character viewer on sample content, from loading a player and a monster through
 * equipping and striking to tearing the tool down. The fixture owns one tool with its damage label
 * and two position markers; LoadBoth then puts the characters into the registry under the tool's
 * two ids, and Player and Enemy read them back from there. Tests that look at a character
 * therefore call LoadBoth first. The last two tests leave it out, to see the damage text on its
 * own and what the tool does without a player.
 */
#include "tools/viewer/character_tool.h"

#include <gmock/gmock.h>

#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "data/tables/class_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/tables/npc_table.h"
#include "engine/assets/assets.h"
#include "engine/render/orbit_rig.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/ui/label.h"
#include "presentation/camera/free_lock_game_camera.h"
#include "support/world_test.h"
#include "tools/viewer/viewer_panel.h"
#include "world/object_data.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;

class CharacterToolTest : public WorldTest {
protected:
    // The node stays inactive until the label and both markers are assigned, so the tool first
    // becomes active with its fields filled. The closing Step gives it one frame before a test
    // body starts.
    CharacterToolTest() {
        UseSampleContent();
        LayGround();
        const Ref<Node> node = Node::Create("CharacterTool");
        node->SetActive(false);
        viewer = node->Add<CharacterTool>();
        viewer->hitLabel = Node::Create("HitLabel")->Add<Label>();
        viewer->PlayerPos = Node::Create("PlayerPos");
        viewer->PlayerPos->SetPosition(Vec3(1.25f, 0, -2));
        viewer->EnermyPos = Node::Create("EnermyPos");
        viewer->EnermyPos->SetPosition(Vec3(1.25f, 0, 0.5f));
        // The markers share x = 1.25 and stand 2.5 apart along z; the half turn points the second
        // one back at the first.
        viewer->EnermyPos->SetRotation(FromYaw(180));
        node->SetActive(true);
        Step();
    }

    const XML_ClassData& Paladin() const { return *GetTable<XML_ClassDataTable>()->classList.Find(0); }
    const XML_Npc& Monster() const {
        return *FindRow(GetTable<XML_Npc_Table>()->npc, &XML_Npc::hclass, std::string("monster"));
    }

    // Loading may take several frames, so this steps until both flags are set and gives up after
    // 30. A failed ASSERT here returns from this helper only: the calling test goes on. A null
    // level row is the default.
    void LoadBoth(Row<XML_ClassData_level_Data> level = {}) {
        viewer->LoadPlayer(Paladin(), level);
        viewer->LoadEnermy(Monster());
        for (int frame = 0; frame < 30 && !(viewer->playerLoadingComplete && viewer->enermyLoadingComplete); ++frame)
            Step();
        ASSERT_TRUE(viewer->playerLoadingComplete && viewer->enermyLoadingComplete);
    }

    // Looked up anew on each call, so a test that loads the player a second time reads what the
    // registry holds by then.
    Shared<ObjectData> Player() const { return registry->GetObject(CharacterTool::kPlayerID); }
    Shared<ObjectData> Enemy() const { return registry->GetObject(CharacterTool::kMonsterID); }

    // A weapon of the paladin's from the item table.
    static Shared<ItemData> Weapon() {
        const auto& items = GetTable<XML_Item_Table>()->item;
        // Class 0 is the row Paladin() returns. The result is dereferenced unchecked, so the
        // sample table must hold such a weapon.
        const auto row =
            FindRow(items, [](const XML_Item& item) { return item.main_type == "ic_Weapon" && item.userclass == 0; });
        auto weapon = MakeShared<ItemData>(row->index);
        weapon->itemUID = 7;
        weapon->SetInventory(IT_WEAR);
        return weapon;
    }

    Ref<CharacterTool> viewer;
};

TEST_F(CharacterToolTest, ThePlayerAndTheMonsterFaceEachOther) {
    EXPECT_EQ(CharacterTool::_instance, viewer);
    EXPECT_TRUE(registry->isSingleMode);
    EXPECT_TRUE(viewer->isTableLoad);
    LoadBoth();

    const Shared<PlayerData> player = registry->GetPlayer(CharacterTool::kPlayerID);
    ASSERT_TRUE(player);
    EXPECT_EQ(registry->playerData, player);
    EXPECT_EQ(player->objectData, Player());
    EXPECT_EQ(Player()->status.level, 1) << "without a level record";
    EXPECT_EQ(Player()->walkSpeed, Player()->runSpeed);
    EXPECT_EQ(viewer->playerObj, Player()->gameObject);
    EXPECT_EQ(viewer->enermyObj, Enemy()->gameObject);
    EXPECT_EQ(Enemy()->charID, Monster().index);
    // The table's scale is in hundredths: 150 gives 1.5. The cast comes before the division to
    // keep the fraction.
    EXPECT_EQ(Enemy()->orgPos.scale, Vec3(static_cast<float>(Monster().scale) / 100));
    EXPECT_EQ(Player()->animator->targetData(), Enemy());
    EXPECT_EQ(Enemy()->animator->targetData(), Player());
    EXPECT_EQ(Enemy()->status.cur_hp, Monster().max_hp) << "the stats come from the tables";

    const Row<XML_ClassData_level_Data> thirty = GetTable<XML_ClassDataTable>()->getClassLevelInfo(0, 30);
    ASSERT_TRUE(thirty);
    // The second load takes a level row, and its level is readable at once, with no frame stepped
    // in between.
    viewer->LoadPlayer(Paladin(), thirty);
    EXPECT_EQ(Player()->status.level, 30);
}

TEST_F(CharacterToolTest, TheCameraFollowsThePlayerAndThePanelTellsTheTablesLevels) {
    const Ref<OrbitRig> rig = Instantiate(Assets::instance->LoadTemplate("Camera/GameCamera"))->GetInTree<OrbitRig>();
    ASSERT_TRUE(FreeLockGameCamera::instance);
    const Ref<ViewerPanel> panel = Node::Create("Panel")->Add<ViewerPanel>();
    panel->playerLabel = Node::Create("PlayerLabel")->Add<Label>();
    panel->monsterLabel = Node::Create("MonsterLabel")->Add<Label>();
    LoadBoth();
    EXPECT_EQ(rig->follow, Player()->gameObject);
    ASSERT_TRUE(rig->lookAt);
    EXPECT_EQ(rig->lookAt->Name(), "TopSocket");

    Step();
    EXPECT_THAT(panel->playerLabel->Text(), testing::StartsWith("Player  Lv.1  "));
    EXPECT_THAT(panel->monsterLabel->Text(), testing::HasSubstr(fmt::format("  Lv.{}  ", Monster().level)));
    // With a level of 0 in the table, the check above could not tell a filled panel from one
    // showing an unset level.
    EXPECT_NE(Monster().level, 0);
}

TEST_F(CharacterToolTest, TheViewerEquipsAnItemAndHitsTheMonster) {
    LoadBoth();
    // Taken before any item is worn, as the baseline for both the rise after equipping and the
    // return after taking the item off.
    const int bare = Player()->status.physical_dmg();
    viewer->ItemChange({Weapon()});
    const Shared<PlayerData> player = registry->playerData;
    ASSERT_EQ(player->activeItemList.size(), 1u);
    EXPECT_TRUE(player->itemList.Find(7));
    EXPECT_GT(Player()->status.physical_dmg(), bare);

    viewer->Attack();
    // The hit lands some frames after Attack, so the loop waits for the first damage text, for at
    // most 120 frames.
    for (int frame = 0; frame < 120 && viewer->addDamageText.empty(); ++frame) Step();
    ASSERT_FALSE(viewer->addDamageText.empty()) << "no hit landed";
    const int damage = std::stoi(viewer->addDamageText.begin()->second);
    EXPECT_GT(damage, 0);
    EXPECT_EQ(Enemy()->status.cur_hp, Monster().max_hp) << "the viewer's monster shows hits but takes none";
    EXPECT_THAT(viewer->hitLabel->Text(), testing::StartsWith(std::to_string(damage) + "\n"));

    viewer->ItemChange({});
    EXPECT_TRUE(player->activeItemList.empty());
    EXPECT_EQ(Player()->status.physical_dmg(), bare) << "the class table's stats alone";
}

TEST_F(CharacterToolTest, EachDamageShowsForOneSecond) {
    viewer->OnRecvHitDamage(120);
    RunFor(0.3);
    viewer->OnRecvHitDamage(0);
    viewer->OnRecvHitDamage(45);
    EXPECT_EQ(viewer->hitLabel->Text(), "120\n0\n45\n");
    // The first text is now 1.05 s old and gone, while the two from 0.3 s are 0.75 s old and still
    // shown. After the next 0.3 s they are 1.05 s old as well. A hit of 0 has its own line like
    // the others.
    RunFor(0.75);
    EXPECT_EQ(viewer->hitLabel->Text(), "0\n45\n");
    RunFor(0.3);
    EXPECT_EQ(viewer->hitLabel->Text(), "");
    // Counts the hits received, not the texts on show: the label is empty by now.
    EXPECT_EQ(viewer->damageCount, 3);
}

TEST_F(CharacterToolTest, WithoutItsPlayerNothingChanges) {
    // No player was loaded, so ItemChange and ChangeStatus must return quietly, whereas
    // ResetTarget throws.
    viewer->ItemChange({Weapon()});
    EXPECT_FALSE(registry->playerData);
    viewer->ChangeStatus();
    EXPECT_THROW(viewer->ResetTarget(), Error);
    viewer->GetNode().DestroyNow();
    EXPECT_FALSE(CharacterTool::_instance);
}

}  // namespace
}  // namespace halcyra::test
