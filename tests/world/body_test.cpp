/*
 * Builds real characters from the sample tables and checks what hangs on their bodies: pooled
 * models, chosen hair and head, worn weapons and costumes, copies for screens, and the limit on
 * drawn players. Loot, summons and dummy monsters are covered as well. Models arrive some frames
 * after they are asked for, so tests step the world before they look at a body. Meshes, weapon
 * holders and body parts are found by name or tag in the character's node tree.
 */
#include "characters/char_animator.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/skill_table.h"
#include "data/util/hair_colors.h"
#include "data/util/nodes.h"
#include "engine/physics/collider.h"
#include "engine/render/skinned_mesh.h"
#include "engine/scene/scenes.h"
#include "presentation/options/option_manager.h"
#include "support/world_test.h"
#include "world/loot/item_drop_item.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;

// Rows of the sample tables.
constexpr int kSlime = 101;
constexpr int kSwordAndShield = 13;
constexpr int kBodyCostume = 501;
constexpr int kWeaponCostume = 511;

class BodyTest : public WorldTest {
protected:
    BodyTest() { UseSampleContent(); }

    static const std::string& PaladinPath() { return GetTable<XML_Char_Table>()->Find(PC_EXILESS, 0)->path; }

    // A record with a real body in place of the fixture's bare node.
    static void Rebuild(ObjectData& object, const std::string& path) {
        // Place and scale are stored before the old node is destroyed, so that the new body can be
        // made where the old one stood.
        object.orgPos.pos = object.Position();
        object.orgPos.scale = kOne;
        object.gameObject->DestroyNow();
        object.MakeGameObject(path);
    }

    // The registry owns the record behind the returned reference, so the reference must not be
    // used once the object has been removed.
    ObjectData& AddSlime(int oid) {
        ObjectData& slime = *AddMonster(oid);
        slime.charID = slime.npcindex = kSlime;
        Rebuild(slime, GetTable<XML_Npc_Table>()->Find(kSlime)->path);
        return slime;
    }

    // Only puts the item into the worn list and marks it as worn. A body made afterwards shows it;
    // one that already stands has to be dressed through EquipItem.
    static Shared<ItemData> Wear(PlayerData& player, int index, int enchant = 0) {
        const auto item = player.activeItemList.emplace_back(MakeShared<ItemData>(index));
        item->itemEnchat_Level = enchant;
        item->SetInventory(IT_WEAR);
        return item;
    }

    // Names the first child of each weapon holder, which must therefore have one. Sorted, so that
    // the result does not depend on the order in the tree.
    static std::vector<std::string> WeaponsOn(Ref<Node> character) {
        std::vector<std::string> names;
        for (const Ref<Node>& holder : CommonUtil::FindChildTagAll(character, "WEAPON"))
            names.push_back(holder->Child(0)->Name());
        std::ranges::sort(names);
        return names;
    }

    // Mesh names are lowered before the comparison, so namePart has to be given in lower case.
    static std::vector<Ref<SkinnedMesh>> Shown(Ref<Node> character, std::string_view namePart) {
        auto meshes = character->GetAllInTree<SkinnedMesh>();
        std::erase_if(meshes, [&](const auto& mesh) { return !Contains(ToLower(mesh->GetNode().Name()), namePart); });
        return meshes;
    }
};

TEST_F(BodyTest, ARemovedMonstersModelServesTheNextOneForFiveMinutes) {
    const ObjectData& first = AddSlime(10);
    Step(2);
    ASSERT_TRUE(first.isLoadingComplete);
    EXPECT_GT(first.gameObject->Get<CharacterCollider>()->radius, 0.5f);
    const Ref<Node> model = first.animator->Model();

    registry->RemoveObject(10);
    Step();
    const ObjectData& second = AddSlime(11);
    // The second slime gets the very same model node, not one that merely looks alike.
    EXPECT_EQ(second.animator->Model(), model);
    EXPECT_TRUE(model->Active());

    registry->RemoveObject(11);
    // The time counts from the second removal: at 299 seconds the model is still kept, at 301 it
    // is past five minutes and gone.
    RunFor(299);
    EXPECT_TRUE(model);
    RunFor(2);
    EXPECT_FALSE(model);
}

TEST_F(BodyTest, ABodyArrivesOnceEvenIfItIsHiddenOrReplacedWhileLoading) {
    ObjectData& slime = AddSlime(10);
    slime.serverState = CGSF_DEAD;
    // Asks for the model again while the first request is still loading, and then hides the
    // object. Still only one body may arrive, and it must take over the death that was set before
    // it came.
    slime.MakeModel();
    registry->HideObject(10);
    Step(2);
    EXPECT_EQ(slime.gameObject->GetAllInTree<Animator>().size(), 1u);
    EXPECT_TRUE(slime.isDead());
}

TEST_F(BodyTest, APlayerShowsTheChosenHeadAndAnEnchantedWeapon) {
    PlayerData& player = *AddLocalPlayer();
    // Hair 2, head 1, colour 5. The shapes count from zero, so these are the meshes with "_hair_c"
    // and "_head_b".
    player.charType.byShape = CharType::PackShape(2, 1, 5);
    const auto sword = Wear(player, kSwordAndShield, 10);
    Rebuild(*player.objectData, PaladinPath());
    Step(3);

    const Ref<Node> body = player.objectData->gameObject;
    const auto hair = Shown(body, "_hair_");
    ASSERT_EQ(hair.size(), 1u);
    // All hair that is left equals the hair of shape c, so the other shapes are gone from the
    // body.
    EXPECT_EQ(hair, Shown(body, "_hair_c"));
    EXPECT_EQ(hair[0]->GetMaterial()->MainColor(), CommonUtil::getHairColor(PC_EXILESS, 2, 5));
    EXPECT_EQ(Shown(body, "_head_"), Shown(body, "_head_b"));
    EXPECT_THAT(WeaponsOn(body), ElementsAre("Exile_Sub_01", "Exile_Weapon_01"));
    EXPECT_TRUE(sword->weaponGameObject1->FindInTree("Enchant_Violet"));

    sword->SetInventory(IT_BASE);
    // Checked without a step in between: taking the item out of the worn place removes both
    // weapons at once.
    EXPECT_THAT(WeaponsOn(body), testing::IsEmpty());
}

TEST_F(BodyTest, CostumesReplaceBodyAndWeaponUntilTheyAreSwitchedOff) {
    PlayerData& player = *AddLocalPlayer();
    Wear(player, kSwordAndShield);
    Rebuild(*player.objectData, PaladinPath());
    Step(3);
    const Ref<Node> body = player.objectData->gameObject;
    const auto outfit = [&] { return CommonUtil::FindChildTag(body, "BODY")->Get<SkinnedMesh>(); };
    const auto plainMesh = outfit()->mesh;
    // Compared after the costume is off, to show that parts were exchanged and did not pile up.
    const size_t partCount = CommonUtil::FindChildTagAll(body, "BODY").size();

    const ItemList costumes{Wear(player, kBodyCostume), Wear(player, kWeaponCostume)};
    const auto dress = [&] {
        for (const auto& costume : costumes) costume->EquipItem(body, player.activeItemList, false, false);
        Step(3);
    };
    dress();
    EXPECT_NE(outfit()->mesh, plainMesh);
    // The costume's mesh must hang on the bones of this character's own model, or it would not
    // move with it.
    for (const Ref<Node>& bone : outfit()->bones)
        EXPECT_TRUE(bone && bone->IsUnder(*player.objectData->animator->Model()));
    EXPECT_THAT(WeaponsOn(body), ElementsAre("Exile_Sub_costume", "Exile_Weapon_costume"));

    // The lowest bit switches costumes off. The costumes stay in the worn list, and dressing again
    // must bring back the plain body and weapons.
    player.charType.byGander |= 1;
    dress();
    EXPECT_EQ(outfit()->mesh, plainMesh);
    EXPECT_EQ(CommonUtil::FindChildTagAll(body, "BODY").size(), partCount);
    EXPECT_EQ(Shown(body, "_hair_").size(), 1u);
    EXPECT_THAT(WeaponsOn(body), ElementsAre("Exile_Sub_01", "Exile_Weapon_01"));
}

TEST_F(BodyTest, AScreenCopyIsDressedWithoutTouchingTheOwnedItems) {
    PlayerData& player = *AddLocalPlayer();
    const auto sword = Wear(player, kSwordAndShield);
    Wear(player, kBodyCostume);
    // Made from the player and not from its objectData: this is the copy for screens. It shows
    // both weapons, yet the owned sword must not be tied to them.
    player.MakeGameObject(PaladinPath());
    Step(4);

    EXPECT_EQ(WeaponsOn(player.gameObject).size(), 2u);
    EXPECT_FALSE(sword->weaponGameObject1);
    for (const auto& part : player.gameObject->GetAllInTree<Renderer>())
        EXPECT_EQ(part->GetNode().GetLayer(), Layer("UI_Char"));
}

TEST_F(BodyTest, OnlyTheNearestLivingPlayersAreDrawn) {
    OptionManager::instance->UnitCount = 2;
    AddLocalPlayer();
    // Each player stands at x equal to its id and the farthest is added first, so nearness and
    // order of arrival disagree.
    for (const int id : {5, 4, 3, 2}) Rebuild(*AddPlayer(id, {id, 0, 0})->objectData, PaladinPath());
    registry->GetObject(2)->SetGState(CGSF_DEAD);
    Step(4);

    std::vector<bool> drawn;
    for (const auto& player : registry->otherList())
        drawn.push_back(player->objectData->animator->Model()->ActiveSelf());
    // With a limit of two, 3 and 4 are drawn as the nearest living ones. The dead player 2 stays
    // visible without using up a place, and 5 is left out.
    EXPECT_THAT(drawn, ElementsAre(true, true, true, false));
}

TEST_F(BodyTest, LootRestsThenFliesToItsOwner) {
    AddLocalPlayer();
    AddMonster(10)->orgPos.pos = {10, 0, 0};
    registry->CheckRewardItem(10, kSwordAndShield, kLocalID);
    RunFor(2.9);
    const Ref<Node> weapon = Scenes::FindNode("drop_Weapon");
    // Just before three seconds the weapon still lies one step beside the monster's place in x and
    // z. By 3.1 it is on its way, and by 3.6 it has arrived and is gone.
    EXPECT_EQ(weapon->Position(), Vec3(11, 0, 1));
    EXPECT_TRUE(Scenes::FindNode("drop_Coin"));

    RunFor(0.2);
    EXPECT_LT(weapon->Position().x, 10);
    RunFor(0.5);
    EXPECT_THAT(Scenes::FindComponents<ItemDropItem>(), testing::IsEmpty());
}

TEST_F(BodyTest, ASummonTakesAFreeIdAndLivesItsTime) {
    XML_Skill_Effect effect;
    effect.summon_npc_index = kSlime;
    effect.summon_npc_lifetime = 2;
    // Holds the first id a summon would take, so the summon has to move on to -5001 and leave the
    // occupant alone.
    const auto occupant = AddMonster(-5000);
    registry->CreateSummonNPC(effect, AddLocalPlayer()->objectData);

    RunFor(2);
    EXPECT_EQ(registry->GetObject(-5000), occupant);
    EXPECT_EQ(registry->GetObject(-5001)->ownerID(), kLocalID);
    EXPECT_TRUE(registry->GetObject(-5001)->isLoadingComplete);
    // The lifetime is 2: the summon is still there after two seconds and gone half a second later.
    RunFor(0.5);
    EXPECT_FALSE(registry->GetObject(-5001));
}

TEST_F(BodyTest, ADummyMonsterStandsNearbyOnlyWhereItCanBeReached) {
    // There is no ground yet, so no reachable spot exists and nothing is created.
    EXPECT_FALSE(registry->CreateDummyMonster(-7, kSlime, kZero));
    LayGround();
    const auto dummy = registry->CreateDummyMonster(-7, kSlime, {0, 9, 0});
    // Asked for at height 9 but found within about 5 of the origin, so it was set down on the
    // ground and not left in the air.
    EXPECT_LT(Length(dummy->Position()), 5.1f);
    EXPECT_EQ(registry->GetObject(-7)->status.cur_hp, 1000);
}

}  // namespace
}  // namespace halcyra::test
