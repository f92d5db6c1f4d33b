/*
 * Applies changes of state, buffs and damage over time to objects that are already registered. A
 * state change also decides about visibility and, for a death, leads on to the killer, the party's
 * kill line and the revival window. Buff messages are sorted by their code into additions,
 * removals and ticks. Messages for unknown objects have no effect.
 */
#include "base/format.h"
#include "base/log.h"
#include "characters/char_animator.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "modes/dungeons/raid_dungeon.h"
#include "net/features/chat_announcements.h"
#include "net/network_recv.h"
#include "net/network_recv/world_announcements.h"
#include "net/packet_reader.h"
#include "net/protocol/world_protocols.h"
#include "net/world/world_packets.h"
#include "presentation/effects/char_events.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

constexpr int kKilledByText = 20161;
constexpr int kPkPenaltyBuff = 101002;

void ShowVisibility(ObjectData& object, bool isHidden) {
    if (!object.animator) return;
    // Others vanish together with their companions. The player's own body is not hidden here; he
    // only gets a notice, and only from A_OBSERVER upwards.
    if (!object.IsLocalPlayer()) {
        if (const Ref<CharEvents> events = object.animator->charEvent()) events->HideObj(isHidden);
        object.ShowCompanions(!isHidden);
    } else if (LocalPlayer()->adminType >= A_OBSERVER) {
        WorldAnnouncements::GmVisibilityChanged(isHidden);
    }
}

// A summon's kill counts for its summoner.
Shared<ObjectData> KillerOf(const ObjectData& dead) {
    const Shared<ObjectData> killer = dead.killMeID != 0 ? ObjectManager::instance->GetObject(dead.killMeID) : nullptr;
    const Shared<ObjectData> owner =
        killer && killer->ownerID() != 0 ? ObjectManager::instance->GetObject(killer->ownerID()) : nullptr;
    // Goes up one step only: if killer 7 belongs to 3, the result is 3. Should 3 not be
    // registered, 7 itself is the killer.
    return owner ? owner : killer;
}

void AnnounceDeath(const ObjectData& dead) {
    const Shared<ObjectData> local = LocalObject();
    if (!local) return;
    const Shared<ObjectData> killer = KillerOf(dead);

    // The party's clients count kills for raids and quests from this line.
    const bool isOwnKill = killer && (killer == local || killer->ownerID() == local->nOID);
    // With a raid running, every death is reported, elsewhere only the kills of the player or his
    // summon. The order is the dead one's charID, the local nOID and the dead one's nOID, as in
    // "RAID_KILL 301 17 90".
    if (RaidDungeon::instance || isOwnKill) {
        ChatManager::instance->SendChat(CT_PARTY, Format("RAID_KILL {0} {1} {2}", dead.charID, local->nOID, dead.nOID));
    }
    if (killer && dead.IsLocalPlayer()) {
        const std::string line = CommonUtil::GetSystemStr(kKilledByText, killer->szName);
        if (!line.empty()) ChatManager::instance->RecvChat(CT_SYSTEM, "System", line, false, true);
    }
}

void ReadBuffAddition(PacketReader& packet) {
    const Shared<ObjectData> object = ObjectManager::instance->GetObject(packet.ReadInt32());
    const sBuffPacket buff = sBuffPacket::Read(packet);
    if (!object) return;

    buff.AddTo(*object);
    if (buff.buffIndex == kPkPenaltyBuff && object->IsLocalPlayer()) {
        ChatAnnouncements::NoticeLine(Format("PK 디버프 [ff0000]LV.{0}[-]이 적용 되었습니다.", buff.buffLevel), true);
    }
}

void ReadBuffRemoval(PacketReader& packet) {
    const Shared<ObjectData> object = ObjectManager::instance->GetObject(packet.ReadInt32());
    const int buffIndex = packet.ReadInt32();
    if (object) object->RemoveBuff(buffIndex);
}

void ReadDotTick(PacketReader& packet) {
    const int oid = packet.ReadInt32();
    const int attackerOID = packet.ReadInt32();
    // The unused values are read to keep the place: the damage stands behind these five bytes.
    packet.ReadInt32();
    packet.ReadByte();
    const int damage = packet.ReadInt32();
    packet.ReadInt32();
    packet.ReadInt32();

    const Shared<ObjectData> local = LocalObject();
    // Ticks between others are not shown; the player must be the one hurt or the one who caused
    // it.
    const bool concernsPlayer = local && (oid == local->nOID || attackerOID == local->nOID);
    if (concernsPlayer && ObjectManager::instance->GetObject(oid)) WorldAnnouncements::DotTick(oid, damage);
}

}  // namespace

void Network_Recv::G2C_R_Gstate_Packet(PacketReader& packet) {
    const Shared<ObjectData> object = ObjectManager::instance->GetObject(packet.ReadInt32());
    packet.ReadByte();
    packet.ReadByte();
    const uint64_t state = packet.ReadLong();
    const int killerOID = packet.ReadInt32();
    if (!object) {
        LogDebug("Find Not Object");
        return;
    }

    const bool isDeath = (state & CGSF_DEAD) != 0;
    // Both take the new state at once, even when SetGState below is held back.
    object->waitState = object->serverState = state;
    // A death with a killer shows only when the killing hit lands.
    if (!isDeath || killerOID == 0) object->SetGState(state);
    // Uses the packet's state, so visibility changes even while a death is still waiting to show.
    ShowVisibility(*object, (state & CGSF_INVISIBLE_GM) != 0);
    if (!isDeath) return;

    // Must be set before AnnounceDeath, since KillerOf reads it from the object.
    object->killMeID = killerOID;
    AnnounceDeath(*object);
    // Opens the revival only for a death without a killer, which has already been shown above.
    if (killerOID == 0 && object->IsLocalPlayer() && UIGameMenu::instance) UIGameMenu::instance->openRevival();
}

void Network_Recv::G2C_R_Buff_Packet(PacketReader& packet) {
    switch (packet.ReadCode<BUFF_PROTOCOL>()) {
        // These four share one layout, an object ID followed by a buff. Codes without a case are
        // ignored.
        case BP_LOAD:
        case BP_INSERT:
        case BP_UPDATE:
        case BP_RECONNECT: return ReadBuffAddition(packet);
        case BP_DELETE: return ReadBuffRemoval(packet);
        case BP_DAMAGE_BY_DOT: return ReadDotTick(packet);
        default: return;
    }
}

}  // namespace halcyra
