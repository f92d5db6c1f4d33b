/*
 * Passes button presses to the one CharacterTool instance and rewrites two labels with the stats
 * of its player and its monster on each update. Both characters are looked up by id through
 * ObjectManager each time and are not kept here, so one that is replaced or absent shows correctly
 * on the next update. Describe registers the labels and the click handlers by name, and those
 * names must match whatever refers to them.
 */
#include "tools/viewer/viewer_panel.h"

#include <fmt/format.h>

#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "tools/viewer/character_tool.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Null if the manager, the object or its animator is absent, so callers need one test for all
// three.
Ref<CharAnimator> ControllerOf(int oid) {
    const Shared<ObjectData> object = ObjectManager::instance ? ObjectManager::instance->GetObject(oid) : nullptr;
    return object ? object->animator : nullptr;
}

// The monster's record keeps no level of its own; its row of the NPC table has one.
int LevelOf(const ObjectData& object) {
    // The table is asked only for a monster whose nPID is 0; if its charID has no row, the status
    // level is used after all.
    if (object.nPID != 0 || !object.isMonster) return object.status.level;
    const auto row = GetTable<XML_Npc_Table>()->Find(object.charID);
    return row ? row->level : object.status.level;
}

std::string StatsOf(int oid) {
    const Shared<ObjectData> object = ObjectManager::instance ? ObjectManager::instance->GetObject(oid) : nullptr;
    if (!object) return "none";
    const CharacterStatus& status = object->status;
    return fmt::format("{}  Lv.{}  HP {} / {}  attack {}  defence {}", object->szName, LevelOf(*object), status.cur_hp,
                       status.max_hp(), status.physical_dmg(), status.physical_ac());
}

}  // namespace

HALCYRA_COMPONENT(ViewerPanel);

void ViewerPanel::Describe(Type<ViewerPanel>& type) {
    type.Field("playerLabel", &ViewerPanel::playerLabel);
    type.Field("monsterLabel", &ViewerPanel::monsterLabel);
    type.Method("OnClickAttack", &ViewerPanel::OnClickAttack);
    type.Method("OnClickSkill", &ViewerPanel::OnClickSkill);
    type.Method("OnClickReset", &ViewerPanel::OnClickReset);
}

void ViewerPanel::OnClickAttack() {
    if (CharacterTool::_instance) CharacterTool::_instance->Attack();
}

void ViewerPanel::OnClickSkill(int skill) {
    if (CharacterTool::_instance) CharacterTool::_instance->Cast(skill);
}

void ViewerPanel::OnClickReset() {
    // Both characters need an animator, or neither of the two calls below is made.
    if (!CharacterTool::_instance || !ControllerOf(CharacterTool::kPlayerID) ||
        !ControllerOf(CharacterTool::kMonsterID))
        return;
    CharacterTool::_instance->ResetTarget();
    CharacterTool::_instance->ChangeStatus();
}

void ViewerPanel::Update() {
    if (playerLabel) playerLabel->SetText(StatsOf(CharacterTool::kPlayerID));
    if (monsterLabel) monsterLabel->SetText(StatsOf(CharacterTool::kMonsterID));
}

}  // namespace halcyra
