// One buff or debuff on a world object. Other code knows it as `ObjectData::BuffInfo`.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/checked.h"
#include "base/ordered_map.h"
#include "data/tables/buff_table.h"
#include "engine/scene/ref.h"

namespace halcyra {

class AutoDestroy;
class Node;
namespace TXGameTable {
struct XML_Skill_Effect;
}

// The values of the buff table's `special_effect` column.
enum SpecialEffect : int {
    kGuardianForm = 1,
    kConfusion = 2,
    kCreatureForm = 3,
    kSilence = 4,
    kChariotForm = 5,
    kCatapultForm = 6,
    kSlow = 7,
    kFever = 10,
    kQuestBooster = 11,
    kCloaking = 12,
    kEventState = 13,
    kBlindness = 14,
    kObstacle = 15,
};

class ObjectBuff {
public:
    // The values of the `guildwar_buffcancel` column.
    static constexpr int kEndsWithSiege = 1;
    static constexpr int kSurvivesClearing = 2;

    // An effect that plays for as long as the buff lasts.
    struct Effect {
        std::string path;
        Ref<Node> node;
        Ref<AutoDestroy> lifetime;
    };
    enum EffectSlot { kOnRoot, kOnTop, kOnCenter, kOnWings };

    ObjectBuff(const XML_Buff& row, uint8_t level);

    int buff_index = 0;
    uint8_t buff_level = 0;
    uint8_t buff_flag = 0;
    float buff_time = 0;  // seconds left; it falls a whole second at a time
    int buffMaxTime = 0;  // for gauges
    int buffDamage = 0;   // of each tick
    int questCount = 1;   // what one kill counts for while a quest booster lasts
    Row<XML_Skill_Effect> buff_Info;

    // From the table.
    std::string buff_icon;
    bool isDebuff = false;
    E_BUFF_CLASS buff_class{};
    E_BUFF_CHAR_STATE_TYPE char_state_type{};
    E_BUFF_DIRECTION_TYPE buff_direction{};
    int refresh_type = 0;  // when single mode applies the attributes: 0 at the start, 1 each second, else both
    int special_effect = 0;
    int guildwar_buffcancel = 0;
    int save = 0;

    std::array<Effect, 4> effects;
    bool isTinting = false;

    OrderedMap<std::string, int> attrList;
    int timesApplied = 0;  // how often `attrList` is in the object's stats now
    float playTime = 0;    // seconds since the last tick
    float curtime = 0;     // seconds not yet taken off `buff_time`

private:
    void FindDuration(const XML_Buff& row);
};

}  // namespace halcyra
