// What a character has learned: loading it, learning and resetting, and the bonuses of passive skills.
#include <algorithm>

#include "data/tables/skill_table.h"
#include "net/protocol/world_protocols.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {
namespace {

// Learn and Reset make their checks first, take the payment last and then change the list through
// SetLevel, so a refused request leaves the skills as they were.
class SkillBook final : public Feature {
public:
    explicit SkillBook(GameServer& gameServer) : Feature(gameServer) {
        On(C2G_SKILL, SP_LEARN, &SkillBook::Learn);
        On(C2G_SKILL, SP_INIT, &SkillBook::Reset);
    }

    void OnLoad(Player& player) override {
        for (const LearnedSkill& skill : player.character.skills) Send(player, SP_LOAD, skill);
        player.Send(Packet(G2C_SKILL).Byte(SP_LOAD_COMPLETE));
    }

    // Inserted while the client runs, an active skill goes into a free slot of its pad.
    void OnStart(Player& player) override {
        Character& character = player.character;
        for (const XML_Skill& skill : Table<XML_Skill_Table>().skill) {
            // Only active default skills of the character's own class are given free. Those
            // already held are skipped, so a repeated start adds nothing.
            const bool isGranted = skill._default == XML_Skill::kActive && skill.class_type == character.pcClass;
            if (!isGranted || character.SkillLevel(skill.index) > 0) continue;
            Send(player, SP_INSERT, character.skills.emplace_back(LearnedSkill{skill.index}));
        }
    }

    void AddStats(Character& character, Stats& stats) override {
        for (const LearnedSkill& learned : character.skills) {
            const auto skill = Table<XML_Skill_Table>().Find(learned.index);
            // A skill or level that the table lacks is passed over and gives no bonus.
            const auto level = skill ? skill->getLevelInfo(learned.level) : nullptr;
            if (!level) continue;
            for (const XML_Passive& passive : level->Passives()) {
                for (size_t i = 0; i < passive.attr_type.size(); ++i) stats.Add(passive.attr_type[i], passive.value[i]);
            }
        }
    }

private:
    static void Send(Player& player, SKILL_PROTOCOL code, const LearnedSkill& skill) {
        player.Send(Packet(G2C_SKILL).Byte(code).Int32(skill.index).Byte(skill.level));
    }

    void Learn(Player& player, PacketReader& request) {
        const auto skill = Table<XML_Skill_Table>().Find(request.ReadInt32());
        const int wanted = request.ReadShort();
        Character& character = player.character;
        // Levels are learned one at a time: at level 2 only 3 is accepted, and an unlearned skill
        // starts with 1.
        if (!skill || skill->class_type != character.pcClass || wanted != character.SkillLevel(skill->index) + 1)
            return;

        const auto level = skill->getLevelInfo(wanted);
        if (!level || character.level < level->cond_player_level_for_learn) return;
        if (character.skillPoints < level->cond_skill_point_for_learn) return;
        // Gold goes last because taking it cannot be undone here. The skill points were only
        // compared above; SetLevel deducts them through the negative change.
        if (!Get<Inventory>().Take(player, kGold, level->cond_gold_for_learn)) return;

        SetLevel(player, skill->index, wanted, -level->cond_skill_point_for_learn);
        Send(player, wanted == 1 ? SP_INSERT : SP_LEVEL_UP, {skill->index, wanted});
    }

    // An active skill falls back to its first level, a passive one is forgotten.
    void Reset(Player& player, PacketReader& request) {
        const auto skill = Table<XML_Skill_Table>().Find(request.ReadInt32());
        if (!skill) return;
        const int current = player.character.SkillLevel(skill->index);
        const int kept = skill->_default == XML_Skill::kActive ? 1 : 0;
        // Each level lost is charged: an active skill at 5 pays for 4 levels, a passive one for 5.
        const int price = (current - kept) * server.Constant("gct_general_1");
        // A skill with nothing to lose stops before the payment, so Take is not asked for a price
        // of zero levels.
        if (current <= kept || !Get<Inventory>().Take(player, kRedDiamond, price)) return;

        // Gives back the points of the lost levels only. An active skill at 4 returns those of
        // levels 2, 3 and 4; a passive one returns level 1 as well.
        int refund = 0;
        for (const XML_Level_Info& level : skill->Levels()) {
            if (level.level > kept && level.level <= current) refund += level.cond_skill_point_for_learn;
        }
        SetLevel(player, skill->index, kept, refund);
        player.Send(Packet(G2C_SKILL).Byte(SP_INIT).Int32(skill->index));
    }

    // Replaces the entry by erasing and appending it, so the skill moves to the end of the list
    // and references into the list no longer hold. Level 0 leaves it erased. The refresh comes
    // last, because AddStats reads the passive bonuses from this list.
    void SetLevel(Player& player, int index, int level, int pointChange) {
        std::vector<LearnedSkill>& skills = player.character.skills;
        std::erase_if(skills, [&](const LearnedSkill& skill) { return skill.index == index; });
        if (level > 0) skills.push_back({index, level});
        Get<Attributes>().AddSkillPoints(player, pointChange);
        Get<Attributes>().Refresh(player);
    }
};

const Registration<SkillBook> kSkillBook;

}  // namespace
}  // namespace halcyra::sandbox
