// The binder forgives a misspelt column and the game a missing row, so these tests are what notices either.
#include <gmock/gmock.h>

#include <set>

#include "base/log.h"
#include "base/text.h"
#include "base/xml.h"
#include "data/tables/achievement_table.h"
#include "data/tables/buff_table.h"
#include "data/tables/files/binary_form.h"
#include "data/tables/files/xml_binder.h"
#include "data/tables/files/xml_convert.h"
#include "data/tables/game_data/rule_rows.h"
#include "data/tables/game_data_table.h"
#include "data/tables/guardian_table.h"
#include "data/tables/item_table.h"
#include "data/tables/loot_tables.h"
#include "data/tables/map_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/quest_table.h"
#include "data/tables/skill_table.h"
#include "data/tables/spawn_tables.h"
#include "data/tables/store_table.h"
#include "data/tables/table_set.h"
#include "data/tables/talk_table.h"
#include "data/util/item_rules.h"
#include "support/core/paths.h"

namespace halcyra::test {
namespace {

std::filesystem::path XmlFolder() {
    return SourceDir() / "content/tables";
}

void ExpectKnownNames(const XmlElement& element, const TypeInfo& type) {
    for (const XmlAttribute& attribute : element.attributes) {
        const auto column =
            FindRow(type.Fields(), [&](const FieldInfo& field) { return AttributeNameOf(field) == attribute.name; });
        // A description is a note for designers, and allowed anywhere.
        EXPECT_TRUE(column || attribute.name == "desc") << element.Fault("no column " + attribute.name).what();
    }
    for (const XmlElement& child : element.children) {
        const FieldInfo* list = type.FindField(child.name);
        ASSERT_TRUE(list && list->type->list) << child.Fault("no list " + child.name).what();
        ExpectKnownNames(child, list->type->list->element->record());
    }
}

TEST(SampleTables, UseOnlyKnownColumns) {
    for (const TableKind& kind : AllTables())
        ExpectKnownNames(ReadXmlFile(XmlFolder() / kind.XmlFile()), kind.describe());
}

TEST(SampleTables, ConvertWithoutComplaintAndReadBackTheSame) {
    // A text that two branches have both added is harmless, and a merge can bring it in unseen.
    const LogListener listener([](LogLevel, std::string_view line) {
        EXPECT_THAT(line, testing::StartsWith("Two rows of TXGameTable::XML_SystemString "));
    });
    const TempDir data;
    XML_Convert(XmlFolder(), data / "Table/Byte").TestXML();

    EXPECT_EQ(AllTables().size(), 29u);
    for (const TableKind& kind : AllTables()) {
        const Bytes bytes = ReadFile(data / kind.BinaryPath());
        EXPECT_TRUE(WriteBinaryTable(*ReadBinaryTable(bytes)) == bytes) << kind.fileName;
    }
}

class SampleReferences : public testing::Test {
protected:
    SampleReferences() {
        XML_Convert(XmlFolder(), data_ / "Table/Byte").TestXML();
        tables = TableSet::FromFolder(data_.Path());
    }

    // 0 stands for none.
    template <class Table>
    void Expect(int index, std::string_view from, int fromIndex) const {
        EXPECT_TRUE(index == 0 || tables.Get<Table>()->Find(index))
            << from << " " << fromIndex << " names " << index << ", which " << TypeName<Table>() << " lacks";
    }

    TableSet tables;

private:
    TempDir data_;
};

TEST_F(SampleReferences, LeadToRowsThatExist) {
    for (const XML_Npc& npc : tables.Get<XML_Npc_Table>()->npc) {
        Expect<XML_Dropitem_Table>(npc.drop_item_index, "npc", npc.index);
        for (const auto& skill : npc.Skills()) Expect<XML_Skill_Table>(skill.index, "npc", npc.index);
    }
    for (const XML_Dropitem& group : tables.Get<XML_Dropitem_Table>()->drop_item) {
        for (const auto& entry : group.Entries()) Expect<XML_Item_Table>(entry.item_index, "drop group", group.index);
    }
    for (const XML_RandomBox& box : tables.Get<XML_RandomBox_Table>()->random_box) {
        for (const auto& entry : box.Entries()) Expect<XML_Item_Table>(entry.item_index, "box", box.index);
    }
    for (const XML_Guardian& guardian : tables.Get<XML_Guardian_Table>()->guardian) {
        Expect<XML_Item_Table>(guardian.item_index, "guardian", guardian.index);
        Expect<XML_Skill_Table>(guardian.skill_index, "guardian", guardian.index);
    }
    for (const XML_Respawn_map& spawns : tables.Get<XML_Respawn_Table>()->respawn) {
        for (const auto& area : spawns.resp) Expect<XML_Npc_Table>(area.npc, "a spawn of map", spawns.map);
    }
    for (const XML_Map& map : tables.Get<XML_Map_Table>()->smap) {
        Expect<XML_Buff_Table>(map.buff_index_01, "map", map.index);
    }
    for (const auto& teleport : tables.Get<XML_GameData_Table>()->Teleports()) {
        Expect<XML_Map_Table>(teleport.map, "teleport", teleport.index);
    }
}

// A skill's debuff tells the one it lands on, in chat, with the skill's description; that line is all he learns of
// it, so it says, in his own terms, which skill it was.
TEST_F(SampleReferences, DebuffLinesNameTheSkillThatHit) {
    int debuffs = 0;
    for (const XML_Buff& buff : tables.Get<XML_Buff_Table>()->buff) {
        if (!Contains(buff.property, "pt_debuff") || buff.buff_by_type != E_BUFF_TYPE::bbt_skill) continue;
        const auto skill = tables.Get<XML_Skill_Table>()->Find(buff.buff_by_index);
        ASSERT_TRUE(skill) << "buff " << buff.index;
        if (skill->skill_desc.empty()) continue;
        ++debuffs;
        EXPECT_THAT(skill->skill_desc, testing::HasSubstr(skill->name_string)) << "skill " << skill->index;
        EXPECT_THAT(skill->skill_desc, testing::Not(testing::HasSubstr("적에게"))) << "skill " << skill->index;
    }
    EXPECT_GE(debuffs, 5);
}

// The HUD keeps a hunt's title and way out only on a map that says it is a quest's.
TEST_F(SampleReferences, HuntsAreFoughtOnQuestMaps) {
    int hunts = 0;
    for (const XML_Quest2& quest : tables.Get<XML_Quest2_Table>()->quest) {
        for (const auto& task : quest.Tasks()) {
            if (task.task_type != E_TASK_TYPE2::npc_destroy) continue;
            ++hunts;
            const auto map = tables.Get<XML_Map_Table>()->Find(task.move_map);
            ASSERT_TRUE(map) << "quest " << quest.index;
            EXPECT_EQ(map->map_sub_type, "mst_quest") << "quest " << quest.index;
        }
    }
    EXPECT_GT(hunts, 0);
}

// The foes of a stage come at the player from in front of him as the view looks when he arrives, not from behind the
// camera, where they would fight him at the screen's lower edge. A dungeon is entered at its map's teleport row, under
// that row's camera; a quest's stage is entered from beside the quest's NPC, at the same place on the stage's map and
// under that map's camera.
TEST_F(SampleReferences, StagesSpawnTheirFoesAheadOfTheArrivingView) {
    constexpr float kAtLeastAhead = 2;
    const auto ahead = [](Vec3 entry, float cameraYaw, Vec3 spawn) {
        return glm::dot(Flat(spawn - entry), FromYaw(cameraYaw) * kForward);
    };
    const auto centreOf = [](const XML_SpawnArea& area) {
        if (area.IsRectangle()) return Vec3(area.left + area.right, 0, area.bottom + area.top) / 20.0f;
        return Vec3(area.circle_pos_x, 0, area.circle_pos_y) / 10.0f;
    };
    const auto maps = tables.Get<XML_Map_Table>();
    const auto fieldSpawns = tables.Get<XML_Respawn_Table>();
    int stages = 0;
    for (const auto& teleport : tables.Get<XML_GameData_Table>()->Teleports()) {
        const auto map = maps->Find(teleport.map);
        if (!map || map->type != "instance") continue;
        const Vec3 entry(teleport.x, teleport.y, teleport.z);
        const auto expectAhead = [&](const XML_SpawnArea& area) {
            ++stages;
            EXPECT_GE(ahead(entry, teleport.cameraX, centreOf(area)), kAtLeastAhead)
                << "npc " << area.npc << " of map " << map->index << ", entered by teleport " << teleport.index;
        };
        if (const auto spawns = fieldSpawns->FindByMap(map->index)) std::ranges::for_each(spawns->resp, expectAhead);
        const auto expectWavesAhead = [&](const auto& layouts) {
            if (const auto waves = layouts->FindByMap(map->index)) std::ranges::for_each(waves->resp, expectAhead);
        };
        expectWavesAhead(tables.Get<XML_Single_Dungeon_Table>());
        expectWavesAhead(tables.Get<XML_Plane_Dungeon_Table>());
        expectWavesAhead(tables.Get<XML_Plane2_Dungeon_Table>());
        expectWavesAhead(tables.Get<XML_Shadow_Dungeon_Table>());
    }
    for (const XML_Quest2& quest : tables.Get<XML_Quest2_Table>()->quest) {
        for (const auto& task : quest.Tasks()) {
            if (task.task_type != E_TASK_TYPE2::npc_destroy || !task.scene.empty()) continue;
            ++stages;
            const auto town = fieldSpawns->FindByMap(task.map_id);
            ASSERT_TRUE(town) << "quest " << quest.index;
            const auto npc = FindRow(town->resp, &XML_Respawn_Npc::npc, task.npc);
            ASSERT_TRUE(npc) << "quest " << quest.index;
            const auto stage = maps->Find(task.move_map);
            ASSERT_TRUE(stage) << "quest " << quest.index;
            EXPECT_GE(ahead(centreOf(*npc), stage->cameraX, Vec3(task.pos_x, task.pos_y, task.pos_z)), kAtLeastAhead)
                << "quest " << quest.index;
        }
    }
    EXPECT_GT(stages, 0);
}

// The quest window names a quest by its first step, while the tracker and the stage's question name the step under
// way; a stage is therefore a quest of its own, or the window would tell of a step that the player has left behind.
TEST_F(SampleReferences, AStageIsAQuestOfItsOwn) {
    for (const XML_Quest2& quest : tables.Get<XML_Quest2_Table>()->quest) {
        for (const auto& task : quest.Tasks()) {
            if (task.task_type != E_TASK_TYPE2::npc_destroy) continue;
            EXPECT_EQ(quest.Tasks().size(), 1u) << "quest " << quest.index;
        }
    }
}

// A potion's button drinks only while the hero's health or mana is short of full, and nothing else drinks one: a step
// that asks for a potion comes right after a hunt of its quest, whose fight goes on through it.
TEST_F(SampleReferences, APotionIsAskedForWhereTheHeroFights) {
    int potionSteps = 0;
    for (const XML_Quest2& quest : tables.Get<XML_Quest2_Table>()->quest) {
        const auto& tasks = quest.Tasks();
        for (size_t step = 0; step < tasks.size(); ++step) {
            const auto item = tables.Get<XML_Item_Table>()->Find(tasks[step].item);
            if (tasks[step].task_type != E_TASK_TYPE2::item_use || !item || item->sub_type != "isc_potion") continue;
            ++potionSteps;
            ASSERT_GT(step, 0u) << "quest " << quest.index;
            const E_TASK_TYPE2 before = tasks[step - 1].task_type;
            EXPECT_TRUE(before == E_TASK_TYPE2::npc_kill || before == E_TASK_TYPE2::npc_item)
                << "quest " << quest.index << ", step " << step + 1;
        }
    }
    EXPECT_GT(potionSteps, 0);
}

// The main quests are one line: each leads on to the next, from the first to the last, at levels and chapters that
// never go back, so that a player of any level has a quest ahead of him until the line ends.
TEST_F(SampleReferences, TheMainQuestsAreOneLineThatNeverGoesBack) {
    const auto& quests = tables.Get<XML_Quest2_Table>()->quest;
    const auto isMain = [](const XML_Quest2& quest) { return quest.quest_type == E_QUEST_TYPE::qt_main; };
    const auto first = std::ranges::find_if(quests, isMain);
    ASSERT_NE(first, quests.end());
    std::set<int> followed;
    for (const XML_Quest2* quest = &*first; quest;) {
        ASSERT_TRUE(followed.insert(quest->index).second) << "quest " << quest->index << " comes round again";
        const auto next = tables.Get<XML_Quest2_Table>()->Find(quest->next_quest);
        if (!next) {
            EXPECT_EQ(quest->next_quest, 0) << "quest " << quest->index << " leads to no quest";
            break;
        }
        EXPECT_GE(next->lv, quest->lv) << "quest " << next->index;
        EXPECT_GE(next->quest_chapter, quest->quest_chapter) << "quest " << next->index;
        quest = &*next;
    }
    EXPECT_EQ(followed.size(), static_cast<size_t>(std::ranges::count_if(quests, isMain)));
}

// A step at a monster or an NPC walks to the spot where its map places him, and finds him there.
TEST_F(SampleReferences, QuestStepsFindTheirMonstersAndPeopleWhereTheyLead) {
    for (const XML_Quest2& quest : tables.Get<XML_Quest2_Table>()->quest) {
        for (const auto& task : quest.Tasks()) {
            int wanted = 0;
            switch (task.task_type) {
                case E_TASK_TYPE2::npc_kill:
                case E_TASK_TYPE2::npc_item: wanted = task.monster; break;
                case E_TASK_TYPE2::npc_talk: wanted = task.npc; break;
                default: continue;
            }
            const auto spawns = tables.Get<XML_Respawn_Table>()->FindByMap(task.map_id);
            ASSERT_TRUE(spawns) << "quest " << quest.index << " leads to map " << task.map_id;
            EXPECT_TRUE(std::ranges::any_of(
                spawns->resp, [&](const auto& area) { return area.npc == wanted && area.area_num == task.area_num; }))
                << "quest " << quest.index << " looks for " << wanted << " in area " << task.area_num;
        }
    }
}

// A quest gives every class the same reward, and so does a dungeon's row of a difficulty, so what they give is for any
// class: no class's weapon.
TEST_F(SampleReferences, QuestAndDungeonRewardsFitEveryClass) {
    int items = 0;
    const auto expectForAnyClass = [&](int index, const std::string& giver) {
        const auto item = tables.Get<XML_Item_Table>()->Find(index);
        if (!item) return;
        ++items;
        EXPECT_EQ(item->userclass, XML_Item::kAnyClass) << giver << " gives " << item->name;
    };
    for (const XML_Quest2& quest : tables.Get<XML_Quest2_Table>()->quest) {
        const auto reward = quest.Reward();
        if (!reward) continue;
        for (const int index : reward->item_index) expectForAnyClass(index, "quest " + std::to_string(quest.index));
    }
    const auto dungeonRows = [&](const auto& rows, const std::string& kind) {
        for (const auto& row : rows) {
            for (const int index : row.reward_item_index) {
                expectForAnyClass(index, kind + " dungeon row " + std::to_string(row.index));
            }
        }
    };
    const auto& gameData = *tables.Get<XML_GameData_Table>();
    dungeonRows(gameData.EquipDungeons(), "equipment");
    dungeonRows(gameData.EliteDungeons(), "elite");
    dungeonRows(gameData.ShadowDungeons(), "shadow");
    dungeonRows(gameData.DayDungeons(), "day");
    EXPECT_GT(items, 0);
}

// A boss's entrance raises a body of its own before the boss is made: the body that the boss wears, under his name.
TEST_F(SampleReferences, ABossEntranceRaisesTheBossThatComesIn) {
    int entrances = 0;
    for (const XML_Npc& npc : tables.Get<XML_Npc_Table>()->npc) {
        if (npc.directionScene.empty() || npc.lclass != "boss") continue;
        ++entrances;
        const XmlElement scene = ReadXmlFile(SourceDir() / "content/scenes/cinema" / (npc.directionScene + ".xml"));
        std::vector<std::string> bodies;
        std::vector<std::string> names;
        const auto walk = [&](const auto& self, const XmlElement& element) -> void {
            const std::string* path = element.Find("path");
            if (element.name == "Include" && path) bodies.push_back("Assets/Design/" + *path);
            if (const std::string* text = element.Find("text");
                text && element.Find("name") && *element.Find("name") == "BossName")
                names.push_back(*text);
            for (const XmlElement& child : element.children) self(self, child);
        };
        walk(walk, scene);
        EXPECT_THAT(bodies, testing::ElementsAre(npc.path)) << npc.directionScene << " for " << npc.name;
        EXPECT_THAT(names, testing::ElementsAre(npc.name)) << npc.directionScene;
    }
    EXPECT_GT(entrances, 1);
}

// Each dungeon, tower, raid and world-boss map fights kin of its own: no body is met in two of them, and each boss is
// its place's own.
TEST_F(SampleReferences, EachPlaceFightsBodiesOfItsOwn) {
    const auto npcs = tables.Get<XML_Npc_Table>();
    std::map<std::string, std::string> placeOf;
    const auto meet = [&](int npc, const std::string& place) {
        if (npc == 0) return;
        const auto row = npcs->Find(npc);
        ASSERT_TRUE(row) << place << " names " << npc;
        const auto [first, isNew] = placeOf.emplace(row->path, place);
        EXPECT_TRUE(isNew || first->second == place)
            << row->name << " of " << place << " has the body met in " << first->second << ", " << row->path;
    };
    for (const auto& layout : tables.Get<XML_Single_Dungeon_Table>()->respawn) {
        for (const auto& spawn : layout.resp) meet(spawn.npc, fmt::format("dungeon {}", layout.map));
    }
    for (const XML_Trigger& raid : tables.Get<XML_Trigger_Table>()->trigger) {
        const std::string place = fmt::format("raid {}", raid.index);
        meet(raid.boss, place);
        for (const auto& step : raid.Steps()) {
            for (const auto& action : step.Actions()) meet(action.npc, place);
        }
    }
    int worldBosses = 0;
    for (const XML_Map& map : tables.Get<XML_Map_Table>()->smap) {
        if (map.world_boss_monster == 0) continue;
        meet(map.world_boss_monster, fmt::format("world-boss map {}", map.index));
        ++worldBosses;
    }
    EXPECT_GE(worldBosses, 4);
}

// The entry screens list a level's foes from its spawn rows, behind that level's entry gate: each harder level of a
// dungeon fights stronger kin of its own, every one above every foe of the level before, for each weekday and class.
TEST_F(SampleReferences, EachHarderLevelOfADungeonFightsStrongerKinOfItsOwn) {
    const auto npcs = tables.Get<XML_Npc_Table>();
    int harderLevels = 0;
    for (const auto& layout : tables.Get<XML_Single_Dungeon_Table>()->respawn) {
        // weekday and class, then level: the levels of its foes
        std::map<std::pair<int, int>, std::map<int, std::vector<int>>> levels;
        std::map<int, int> levelOf;
        for (const auto& spawn : layout.resp) {
            const auto row = npcs->Find(spawn.npc);
            if (!row) continue;
            levels[{spawn.dayofweek, spawn.classtype}][spawn.difficulty].push_back(row->level);
            const auto [first, isNew] = levelOf.emplace(spawn.npc, spawn.difficulty);
            EXPECT_TRUE(isNew || first->second == spawn.difficulty)
                << row->name << " is met at levels " << first->second << " and " << spawn.difficulty << " of dungeon "
                << layout.map;
        }
        for (const auto& [kind, byLevel] : levels) {
            for (auto easier = byLevel.begin(), harder = std::next(easier); harder != byLevel.end();
                 easier = harder++) {
                ++harderLevels;
                EXPECT_GT(std::ranges::min(harder->second), std::ranges::max(easier->second))
                    << "dungeon " << layout.map << " level " << harder->first << ", weekday " << kind.first
                    << ", class " << kind.second;
            }
        }
    }
    EXPECT_GE(harderLevels, 2 * (4 + 7 + 5));
}

// An experience run pays per kill up to its cap, which its screen promises: a run that clears every wave earns the cap,
// and the cap is worth a good part of a level at the run's entry level, more than the run's minutes in the field.
TEST_F(SampleReferences, AClearedExperienceRunEarnsItsCap) {
    const auto& gameData = *tables.Get<XML_GameData_Table>();
    ASSERT_FALSE(gameData.ExpDungeons().empty());
    for (const auto& run : gameData.ExpDungeons()) {
        const auto layout = tables.Get<XML_Single_Dungeon_Table>()->FindByMap(run.map_index);
        ASSERT_TRUE(layout) << run.map_index;
        int kills = 0;
        for (const auto& spawn : layout->resp) {
            if (spawn.difficulty == run.difficulty - 1) kills += spawn.max;
        }
        const auto level = gameData.FindLevel(run.Level);
        ASSERT_TRUE(level) << run.Level;
        EXPECT_GE(kills * run.monster_exp, run.max_exp) << run.desc;
        EXPECT_GE(2 * run.max_exp, level->value) << run.desc;
    }
}

// A rune level asks for its material again and again, so a player can buy it or hunt for it, not only win it once.
TEST_F(SampleReferences, RuneMaterialsAreSoldAndDropped) {
    std::set<int> sold;
    std::set<int> dropped;
    for (const auto& store : tables.Get<XML_Store_Table>()->store) {
        for (const auto& goods : store.Goods()) {
            for (const auto& item : goods.Items()) sold.insert(item.item_index);
        }
    }
    for (const XML_Npc& npc : tables.Get<XML_Npc_Table>()->npc) {
        const auto group = tables.Get<XML_Dropitem_Table>()->Find(npc.drop_item_index);
        if (!group || npc.hclass != "monster") continue;
        for (const auto& entry : group->Entries()) dropped.insert(entry.item_index);
    }
    const auto& runes = tables.Get<XML_GameData_Table>()->RuneLevels();
    ASSERT_FALSE(runes.empty());
    for (const auto& rune : runes) {
        EXPECT_TRUE(sold.contains(rune.item_index_for_levelup)) << rune.index;
        EXPECT_TRUE(dropped.contains(rune.item_index_for_levelup)) << rune.index;
    }
}

// A name tells a map or a boss apart wherever it shows: in the titles, the lists of the entry screens and the world
// map, the boss's gauge.
TEST_F(SampleReferences, NoTwoMapsAndNoTwoBossesShareAName) {
    std::map<std::string, int> maps;
    for (const XML_Map& map : tables.Get<XML_Map_Table>()->smap) {
        const auto [first, isNew] = maps.emplace(map.name, map.index);
        EXPECT_TRUE(isNew) << "maps " << first->second << " and " << map.index << " are both " << map.name;
    }
    std::map<std::string, int> bosses;
    for (const XML_Npc& npc : tables.Get<XML_Npc_Table>()->npc) {
        if (npc.lclass != "boss") continue;
        const auto [first, isNew] = bosses.emplace(npc.name, npc.index);
        EXPECT_TRUE(isNew) << "bosses " << first->second << " and " << npc.index << " are both " << npc.name;
    }
    EXPECT_GE(bosses.size(), 4u);
}

// A quest's accept talk is spoken by the NPC who gives it, and its completion talk by the one the last task goes to.
TEST_F(SampleReferences, QuestTalksAreSpokenWhereThePlayerStands) {
    constexpr int kAcceptTalk = 1;
    constexpr int kCompletionTalk = 2;
    const auto npcs = tables.Get<XML_Npc_Table>();
    const auto talks = tables.Get<XML_GameTalk_Table>();
    for (const XML_Quest2& quest : tables.Get<XML_Quest2_Table>()->quest) {
        for (const auto& talk : quest.Talks()) {
            if (talk.task_order != kAcceptTalk && talk.task_order != kCompletionTalk) continue;
            const int npc = talk.task_order == kAcceptTalk ? quest.npc_id_accept : quest.Tasks().back().npc;
            const auto speaker = npcs->Find(npc);
            ASSERT_TRUE(speaker) << "quest " << quest.index;
            for (const auto& line : talks->SceneLines(talk.talk_start)) {
                // The player may answer.
                if (line->npc_name == "플레이어") continue;
                EXPECT_EQ(line->npc_name, speaker->name) << "quest " << quest.index << ", talk " << talk.talk_start;
            }
            EXPECT_FALSE(talks->SceneLines(talk.talk_start).empty()) << "quest " << quest.index;
        }
    }
}

// A grade-up trades a guardian at its top level for the next grade at level 1; the result shows both, so the new one
// has to be the stronger in every stat or the player sees his pieces buy a weaker card.
TEST_F(SampleReferences, AGradeUpNeverMakesAGuardianWeaker) {
    const auto guardians = tables.Get<XML_Guardian_Table>();
    const auto& levels = tables.Get<XML_GameData_Table>()->GuardianLevels();
    int gradeUps = 0;
    for (const XML_Guardian& guardian : guardians->guardian) {
        const auto next = guardians->Find(guardian.gradeup_guardian_index);
        if (!next) continue;
        const XML_GameData_guardian_levelup_infoData* top = nullptr;
        for (const auto& step : levels) {
            if (step.grade == guardian.grade && (!top || step.level > top->level)) top = &step;
        }
        ASSERT_TRUE(top) << "guardian " << guardian.index;
        ++gradeUps;
        for (size_t i = 0; i < guardian.value.size(); ++i) {
            if (guardian.main[i].empty()) continue;
            const int atTop = guardian.value[i] + CommonUtil::ShareOf(guardian.value[i], top->main_attr_up_per);
            EXPECT_GT(next->value[i], atTop) << "guardian " << guardian.index << " stat " << guardian.main[i]
                                             << " at level " << top->level << " against " << next->index;
        }
    }
    EXPECT_GE(gradeUps, 5);
}

// An amount of money comes in one jump, and a count that jumps past its goal is only reported for rows marked as
// money; unmarked, one large buy would leave the goal passed and never claimable.
TEST_F(SampleReferences, AchievementsThatCountMoneyAreMarkedAsMoney) {
    const auto items = tables.Get<XML_Item_Table>();
    int moneyRows = 0;
    for (const XML_Achievement& row : tables.Get<XML_Achievement_Table>()->achievement) {
        const auto type = static_cast<ACHIEVEMENT_TYPE>(row.achievement_type);
        if (type != ACHIEVEMENT_TYPE::MONEY_MINUS && type != ACHIEVEMENT_TYPE::MONEY_PLUS) continue;
        for (const auto& step : row.Steps()) {
            const auto item = items->Find(step.need_index);
            if (!item || item->main_type != "ic_money") continue;
            ++moneyRows;
            EXPECT_EQ(row.money_type, 1) << "achievement " << row.index << " step " << step.step;
        }
    }
    EXPECT_GE(moneyRows, 1);
}

// A period's all-clear bonus asks for as many rewarded missions as its constant says; fewer missions than that and
// the bonus on the quest window can never be claimed.
TEST_F(SampleReferences, EachPeriodHasMissionsEnoughForItsAllClearBonus) {
    const auto constants = tables.Get<XML_GameData_Table>()->FindConstant("gct_general_2");
    ASSERT_TRUE(constants);
    const std::pair<uint8_t, int> periods[] = {{2, 7}, {3, 8}, {4, 9}};  // daily, weekly, monthly; target column
    for (const auto& [period, column] : periods) {
        const auto missions =
            std::ranges::count_if(tables.Get<XML_Achievement_Table>()->achievement,
                                  [&](const auto& row) { return row.maintype == period && row.hunt == 0; });
        EXPECT_GE(missions, constants->Value(column)) << "period " << int(period);
    }
}

// A hunting row stands at a step drawn among those within 8 levels of the player, and its walk goes to the step's map:
// each step's target lives on that map, and the rows keep steps near every level of play to the cap, or a player of
// that level is sent back to the first fields for all of them.
TEST_F(SampleReferences, HuntingStepsAreFoughtOnTheirMapsAndKeepUpWithThePlayer) {
    constexpr int kReach = 8;
    constexpr int kRowsNear = 2;
    const auto& hunts = tables.Get<XML_Achievement_Table>()->huntQuest;
    ASSERT_FALSE(hunts.empty());
    for (const auto& row : hunts) {
        for (const auto& step : row->Steps()) {
            const auto target = tables.Get<XML_Npc_Table>()->Find(step.need_index);
            ASSERT_TRUE(target) << "hunt " << row->index << " step " << step.step;
            EXPECT_EQ(target->map_id, step.map) << "hunt " << row->index << " step " << step.step;
        }
    }
    const int cap = tables.Get<XML_GameData_Table>()->Levels().back().level;
    for (int level = 1; level <= cap; ++level) {
        const auto near = std::ranges::count_if(hunts, [&](const auto& row) {
            return row->level_type != 0 && std::ranges::any_of(row->Steps(), [&](const auto& step) {
                       return std::abs(step.level - level) <= kReach;
                   });
        });
        EXPECT_GE(near, kRowsNear) << "at level " << level;
    }
}

// The event missions are open to every player from the event's start, so none of them is a duel, which opens only at a
// level of its own; and each tab of the craft screen, the event's included, has recipes to show.
TEST_F(SampleReferences, EventsAskForWhatAnyPlayerCanDo) {
    const ACHIEVEMENT_TYPE duels[] = {ACHIEVEMENT_TYPE::PVP_ENTER, ACHIEVEMENT_TYPE::PVP_WIN,
                                      ACHIEVEMENT_TYPE::PVP_LOSE, ACHIEVEMENT_TYPE::PVP_KILL_COUNT};
    int events = 0;
    for (const XML_Achievement& row : tables.Get<XML_Achievement_Table>()->achievement) {
        if (row.hunt != XML_Achievement::kEvent) continue;
        ++events;
        EXPECT_THAT(duels, testing::Not(testing::Contains(static_cast<ACHIEVEMENT_TYPE>(row.achievement_type))))
            << "event mission " << row.index;
    }
    EXPECT_GE(events, 1);
    for (const int tab : {2, 3, 4}) {  // materials, consumables, event
        EXPECT_TRUE(std::ranges::any_of(tables.Get<XML_Craft_Table>()->craft,
                                        [&](const XML_Craft_Data& recipe) { return recipe.craft_type == tab; }))
            << "craft tab " << tab;
    }
}

// Each level gives skill points, and a point finds a use only in a skill level that the hero's level has opened: a
// class's skills take, at every level up to the cap, the points that the levels so far have given, but for one that
// may wait for the next level, or a player of that level meets points that nothing can take. A class's active skills
// are known from the start.
TEST_F(SampleReferences, TheSkillsTakeThePointsThatTheLevelsGive) {
    const auto& levels = tables.Get<XML_GameData_Table>()->Levels();
    ASSERT_FALSE(levels.empty());
    for (uint8_t pcClass = 0; pcClass < 5; ++pcClass) {
        int given = 0;
        for (const auto& level : levels) {
            if (level.level > 1) given += level.skill_point;
            int taken = 0;
            for (const XML_Skill& skill : tables.Get<XML_Skill_Table>()->skill) {
                if (skill.class_type != pcClass ||
                    (skill._default != XML_Skill::kActive && skill._default != XML_Skill::kPassive))
                    continue;
                const auto& rows = skill.Levels();
                for (size_t row = skill._default == XML_Skill::kActive ? 1 : 0; row < rows.size(); ++row) {
                    if (rows[row].cond_player_level_for_learn <= level.level)
                        taken += rows[row].cond_skill_point_for_learn;
                }
            }
            EXPECT_LE(given - taken, 1) << "class " << int(pcClass) << " at level " << level.level;
        }
    }
}

// A hunting ground that leaves health potions leaves mana potions beside them, or the hunts that follow drain the
// hero's mana slot with nothing to fill it again.
TEST_F(SampleReferences, DropsThatGiveHealthPotionsGiveManaPotionsToo) {
    int checked = 0;
    for (const XML_Dropitem& group : tables.Get<XML_Dropitem_Table>()->drop_item) {
        const auto gives = [&](std::string_view slot) {
            return std::ranges::any_of(group.Entries(), [&](const auto& entry) {
                const auto item = tables.Get<XML_Item_Table>()->Find(entry.item_index);
                return item && item->slot_type == slot;
            });
        };
        if (!gives("st_hppotion")) continue;
        ++checked;
        EXPECT_TRUE(gives("st_mppotion")) << "drop group " << group.index;
    }
    EXPECT_GE(checked, 1);
}

}  // namespace
}  // namespace halcyra::test
