/*
 * Applies party updates to a member's level and buffs.
 */
#include "data/records/party_member.h"

#include "data/tables/buff_table.h"
#include "data/tables/game_tables.h"
#include "ui/screens/social/ui_party_manager.h"

namespace halcyra {

void BuffInfo::SetBuffIndex(int index) {
    buffIndex_ = index;
    // Without a row, the previous special effect stays.
    if (const auto row = GetTable<XML_Buff_Table>()->Find(index)) special_effect = row->special_effect;
}

void PartyMember::SetMemberLevel(uint8_t level) {
    if (level == level_) return;
    level_ = level;
    if (UIPartyManager::instance) UIPartyManager::instance->OnRecvPartyInfo();
}

void PartyMember::ArrangeBuff() {
    // The erase must come before the marks are cleared; the other way round, every buff would be
    // dropped.
    std::erase_if(buffList, [](const BuffInfo& buff) { return !buff.isUpdate; });
    for (BuffInfo& buff : buffList) buff.isUpdate = false;
}

}  // namespace halcyra
