/*
 * Keeps the local player's skill book in step with the server and plays the skills that characters
 * use. One message carries both, and its leading code picks the reader. A second handler sets the
 * target that another player's or the own animator looks at.
 */
#include "app/halcyra_manager.h"
#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/util/message_names.h"
#include "data/util/system_text.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/network_recv.h"
#include "net/network_recv/world_announcements.h"
#include "net/packet_reader.h"
#include "net/protocol/world_protocols.h"
#include "net/world/skill_execution.h"
#include "net/world/world_packets.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kSkillResetText = 5205;

// Throws instead of returning null, so the functions below can use the book without a check.
PlayerData& BookOwner() {
    if (!LocalPlayer()) throw BadPacket("a skill book without a character");
    return *LocalPlayer();
}

void ReadLearnedSkill(PacketReader& packet, SKILL_PROTOCOL code) {
    const int index = packet.ReadInt32();
    const int level = packet.ReadByte();
    // Loading fills the book silently. A new or raised skill also sends a message, and only
    // SP_LEVEL_UP counts towards progress and achievements.
    if (code == SP_LOAD) {
        BookOwner().AddToMySkillList(index, level);
        return;
    }
    BookOwner().UpdateMySkill(index, level);
    CommonUtil::SendMSGObject(Messages::OnRecvSkillInfo, index);
    if (code != SP_LEVEL_UP) return;

    ReportProgress("SkillUp", "SKILL", index);
    const int kind = BookOwner().ActiveSkillList.Contains(index) ? 1 : 2;
    ClientAchievementManager::instance->CheckAchieveMentList(ACHIEVEMENT_TYPE::CH_SKILL_LEVELUP, kind, 1);
}

void DeleteSkill(int index) {
    // A failed removal from the active list means the skill is handled as a passive one; only an
    // active skill's removal is announced.
    if (!BookOwner().ActiveSkillList.Remove(index)) {
        BookOwner().RemovePassiveSkill(index);
    } else {
        WorldAnnouncements::SkillRemoved(index);
    }
}

void ResetSkill(int index) {
    const auto skill = GetTable<XML_Skill_Table>()->Find(index);
    // A reset removes a passive skill but puts an active one back to level 1. Without a table row
    // the book stays as it is, while the text and the message still go out.
    if (skill && skill->_default == XML_Skill::kPassive) BookOwner().RemovePassiveSkill(index);
    if (skill && skill->_default == XML_Skill::kActive) BookOwner().UpdateMySkill(index, 1);
    CommonUtil::OpenWarningMsg(kSkillResetText);
    CommonUtil::SendMSGObject(Messages::OnRecvSkillInfo, index);
}

void CompleteBook() {
    HalcyraManager::LoadUsedSkill();
    WorldAnnouncements::SkillBookLoaded();
}

void ReadExecution(PacketReader& packet, SKILL_PROTOCOL code) {
    const SkillExecution execution = SkillExecution::Read(packet);
    execution.Apply();
    // Every execution is applied, but the caster starts only for a complete one with
    // SP_EXECUTE_READY.
    if (execution.isComplete && code == SP_EXECUTE_READY) execution.StartCaster();
}

}  // namespace

void Network_Recv::G2C_R_Sp_Execute_Packet(PacketReader& packet) {
    const auto code = packet.ReadCode<SKILL_PROTOCOL>();
    switch (code) {
        case SP_LOAD:
        case SP_INSERT:
        case SP_LEVEL_UP: return ReadLearnedSkill(packet, code);
        case SP_DELETE: return DeleteSkill(packet.ReadInt32());
        case SP_INIT: return ResetSkill(packet.ReadInt32());
        case SP_LOAD_COMPLETE: return CompleteBook();
        // Any code without a case above is read as an execution, so a code with another layout
        // needs its own case.
        default: return ReadExecution(packet, code);
    }
}

void Network_Recv::G2C_R_Target_Packet(PacketReader& packet) {
    const Shared<ObjectData> player = ObjectManager::instance->GetObject(packet.ReadInt32());
    const int targetOID = packet.ReadInt32();
    if (!player || !player->playerData() || !player->animator) return;

    // The ID is kept even if no object is found for it; 0 clears the target.
    player->animator->targetDataID = targetOID;
    player->animator->SetTargetData(targetOID != 0 ? ObjectManager::instance->GetObject(targetOID) : nullptr);
}

}  // namespace halcyra
