// The sample tables and pages name pictures by name alone, and a wrong or shared name shows no picture, or another
// thing's, without a word; these tests are what notices.
#include <map>

#include "base/xml.h"
#include "data/tables/buff_table.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/tables/npc_table.h"
#include "data/tables/skill_table.h"
#include "data/tables/spawn_tables.h"
#include "data/tables/store_table.h"
#include "data/tables/talk_table.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/ui/atlases.h"
#include "engine/ui/sprite.h"
#include "support/core/paths.h"
#include "support/world_test.h"
#include "world/asset_path.h"

namespace halcyra::test {
namespace {

using namespace TXGameTable;

// The talk overlay, the world boss and the dungeon screens look portraits up in this atlas.
constexpr std::string_view kPortraits = "Atlas_Portrait";

class SampleArt : public WorldTest {
protected:
    SampleArt() { UseSampleContent(); }
};

TEST_F(SampleArt, EveryCharacterHasAPortraitOfItsOwn) {
    std::map<std::string, std::string> whoseIs;
    for (const XML_Npc& npc : GetTable<XML_Npc_Table>()->npc) {
        if (npc.portrait.empty()) continue;
        EXPECT_TRUE(Atlases::instance->Holds(npc.portrait, kPortraits)) << npc.index << ": no " << npc.portrait;
        const auto [owner, isNew] = whoseIs.emplace(npc.portrait, npc.name);
        EXPECT_TRUE(isNew || owner->second == npc.name)
            << npc.name << " has the portrait of " << owner->second << ", " << npc.portrait;
    }
    // A speaker who stands in the world speaks with the face the world shows.
    for (const XML_GameTalk& line : GetTable<XML_GameTalk_Table>()->talk) {
        EXPECT_TRUE(Atlases::instance->Holds(line.npc_icon, kPortraits)) << line.index << ": no " << line.npc_icon;
        for (const auto& [portrait, name] : whoseIs)
            if (name == line.npc_name) EXPECT_EQ(line.npc_icon, portrait) << line.index;
    }
}

// A wave leaves out a foe whose body the content lacks, so a misnamed body would only thin the wave.
TEST_F(SampleArt, EveryFoeOfTheDungeonsHasABody) {
    for (const auto& layout : GetTable<XML_Single_Dungeon_Table>()->respawn) {
        for (const auto& spawn : layout.resp) {
            const auto npc = GetTable<XML_Npc_Table>()->Find(spawn.npc);
            if (!npc) continue;
            EXPECT_TRUE(Assets::instance->LoadTemplate(npc->path))
                << npc->index << " of map " << layout.map << ": no " << npc->path;
        }
    }
}

TEST_F(SampleArt, ItemsAndGoodsShowPicturesThatExistAndGoodsSideBySideDiffer) {
    for (const XML_Item& item : GetTable<XML_Item_Table>()->item)
        EXPECT_TRUE(Atlases::instance->Holds(item.itemicon)) << item.index << ": no " << item.itemicon;

    for (const XML_Store_Store& store : GetTable<XML_Store_Table>()->store) {
        // One table holds the goods of several screens (the main store, the guardian store, the guild's): its
        // screen, tab, sub-tab and icon give the goods.
        std::map<std::tuple<int, int, int, std::string>, int> shown;
        for (const XML_Store_Goods& goods : store.Goods()) {
            EXPECT_TRUE(Atlases::instance->Holds(goods.icon)) << goods.index << ": no " << goods.icon;
            const auto [other, isNew] = shown.emplace(
                std::tuple(goods.store_type, goods.main_category, goods.sub_category, goods.icon), goods.index);
            EXPECT_TRUE(isNew) << "goods " << goods.index << " and " << other->second << " both show " << goods.icon;
        }
    }
}

// The create page's three buttons demonstrate these motions, by class.
constexpr std::string_view kDemonstrated[5][3] = {{"Skill1", "Skill4", "Skill5"},
                                                  {"Skill1", "Skill4", "Skill6"},
                                                  {"Skill1", "Skill2", "Skill3"},
                                                  {"Skill1", "Skill2", "Skill3"},
                                                  {"Skill1", "Skill2", "Skill3"}};

TEST_F(SampleArt, EachClassPreviewsItsOwnSkills) {
    const Ref<Node> page =
        BuildTemplate(ReadXmlFile(SourceDir() / "content/scenes/flow/pages/UI_CharSelect_Create.xml"));
    std::vector<std::string> previews[3];  // by button, in the order of the classes
    for (const Ref<Sprite>& sprite : page->GetAllInTree<Sprite>(Node::Search::All)) {
        const Ref<Node> button = sprite->GetNode().Parent();
        for (int n = 0; n < 3; ++n)
            if (button && button->Name() == "Skill" + std::to_string(n + 1))
                previews[n].push_back(sprite->SpriteName());
    }
    for (int n = 0; n < 3; ++n) ASSERT_EQ(previews[n].size(), 5u) << "button " << n + 1;

    for (int pcClass = 0; pcClass < 5; ++pcClass) {
        std::vector<std::string> own;
        for (const XML_Skill& skill : GetTable<XML_Skill_Table>()->skill) {
            if (skill.class_type != pcClass) continue;
            own.push_back(skill.icon_name);
            for (int n = 0; n < 3; ++n)
                if (skill.motionname == kDemonstrated[pcClass][n])
                    EXPECT_EQ(previews[n][pcClass], skill.icon_name) << "class " << pcClass << ", button " << n + 1;
        }
        // A motion without a skill of its own previews another of the class's skills.
        for (int n = 0; n < 3; ++n)
            EXPECT_THAT(own, testing::Contains(previews[n][pcClass])) << "class " << pcClass << ", button " << n + 1;
    }
    page->DestroyNow();
}

// A class shows its skills with moves of its own: the same motion in two bodies gives a scythe the sword's work.
TEST_F(SampleArt, NoTwoClassesPreviewTheirSkillsWithOneMotion) {
    std::map<std::string, int> previewer;  // a motion, and the class whose preview plays it
    for (const XML_Char& row : GetTable<XML_Char_Table>()->character) {
        const int pcClass = row.class_type;
        ASSERT_TRUE(InRange(kDemonstrated, pcClass)) << row.path;
        const Ref<Node> model = Assets::instance->LoadTemplate(row.path + "_base");
        ASSERT_TRUE(model) << row.path;
        const Ref<Animator> animator = model->GetInTree<Animator>(Node::Search::All);
        ASSERT_TRUE(animator) << row.path;
        for (std::string_view shown : kDemonstrated[pcClass]) {
            const auto& states = animator->Controller()->states;
            const auto state = std::ranges::find(states, shown, &StateGraph::State::name);
            ASSERT_NE(state, states.end()) << row.path << " " << shown;
            for (const std::string& clip : state->clips) {
                const auto [owner, isNew] = previewer.emplace(clip, pcClass);
                EXPECT_TRUE(isNew || owner->second == pcClass)
                    << "class " << pcClass << " previews " << shown << " with class " << owner->second << "'s " << clip;
            }
        }
    }
    EXPECT_EQ(previewer.size(), 15u);
}

// A skill names the effect its hit shows, and a skill's buff the icon and the lasting effects of the state it leaves;
// a misspelt name shows nothing.
TEST_F(SampleArt, SkillHitsAndStatesShowIconsAndEffectsThatExist) {
    const auto expectEffect = [](const std::string& path, std::string_view owner, int index) {
        if (NamesAsset(path))
            EXPECT_TRUE(Assets::instance->LoadTemplate(path + ".prefab")) << owner << " " << index << ": no " << path;
    };
    int named = 0;
    for (const XML_Skill& skill : GetTable<XML_Skill_Table>()->skill) {
        for (const std::string& hit : {skill.hiteffectPath1, skill.hiteffectPath2, skill.elementhiteffectPath}) {
            named += NamesAsset(hit);
            expectEffect(NamesAsset(hit) ? "Assets/Design/Fx/Prefabs/Hit_Eff/" + hit : hit, "skill", skill.index);
        }
    }
    for (const XML_Buff& buff : GetTable<XML_Buff_Table>()->buff) {
        EXPECT_TRUE(Atlases::instance->Holds(buff.buff_icon)) << "buff " << buff.index << ": no " << buff.buff_icon;
        for (const std::string& path : buff.effectPrefab) {
            named += NamesAsset(path);
            expectEffect(path, "buff", buff.index);
        }
        expectEffect(buff.start_effect_prefab, "buff", buff.index);
        expectEffect(buff.start_effect_prefab2, "buff", buff.index);
    }
    EXPECT_GE(named, 20);
}

}  // namespace
}  // namespace halcyra::test
