#include "sandbox/features/buffs.h"

#include <algorithm>
#include <cmath>

#include "data/tables/buff_table.h"
#include "net/protocol/etc_protocol.h"
#include "net/protocol/world_protocols.h"
#include "sandbox/features/attributes.h"
#include "sandbox/world/creation_packets.h"

namespace halcyra::sandbox {
namespace {

const Registration<Buffs> kBuffs;

Packet BuffPacket(BUFF_PROTOCOL code, const Actor& actor, const Buff& buff, double now) {
    Packet packet(G2C_BUFF);
    WriteBuff(packet.Byte(code).Int32(actor.oid), buff, now);
    return packet;
}

size_t Erase(Actor& actor, int index) {
    return std::erase_if(actor.buffs, [&](const Buff& buff) { return buff.index == index; });
}

}  // namespace

Buffs::Buffs(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_ETC, ETCP_CANCEL_BUFF, &Buffs::Cancel);
}

void Buffs::Give(Actor& actor, int index, int level) {
    const auto row = Table<XML_Buff_Table>().Find(index)->getLevelInfo(level);
    Give(actor, Made(index, level, row->buff_time));
}

Buff Buffs::Made(int index, int level, double seconds) const {
    const auto row = Table<XML_Buff_Table>().Find(index)->getLevelInfo(level);
    Buff buff{.index = index, .level = level, .endsAt = server.Seconds() + seconds};
    for (size_t i = 0; i < row->attr.size(); ++i) buff.bonus.Add(row->attr[i], row->value[i]);
    return buff;
}

void Buffs::Give(Actor& actor, const Buff& buff) {
    world.Broadcast(actor, BuffPacket(BP_INSERT, actor, buff, server.Seconds()));
    GiveQuietly(actor, buff);
}

void Buffs::GiveQuietly(Actor& actor, const Buff& buff) {
    Erase(actor, buff.index);
    actor.buffs.push_back(buff);
    Keep(actor);
    Get<Attributes>().Refresh(actor);
}

void Buffs::Remove(Actor& actor, int index) {
    if (Erase(actor, index) == 0) return;
    Keep(actor);
    world.Broadcast(actor, Packet(G2C_BUFF).Byte(BP_DELETE).Int32(actor.oid).Int32(index));
    Get<Attributes>().Refresh(actor);
}

void Buffs::Keep(Actor& actor) const {
    Player* player = actor.AsPlayer();
    if (!player) return;
    std::vector<KeptBuff>& kept = player->character.records.Get<KeptBuffs>().buffs;
    kept.clear();
    for (const Buff& buff : actor.buffs) {
        const auto row = Table<XML_Buff_Table>().Find(buff.index);
        if (!row || row->save != 1) continue;
        const auto left = Truncate<int64_t>(std::ceil(buff.endsAt - server.Seconds()));
        kept.push_back({.index = buff.index, .level = buff.level, .endsAt = server.WireNow() + left});
    }
}

// The stats that the load computed are made again with the bonuses, and are sent when the map has started. A buff
// never lasts longer than its row gives, even when the clock has gone back since it was kept.
void Buffs::OnLoad(Player& player) {
    const std::vector<KeptBuff> kept = player.character.records.Get<KeptBuffs>().buffs;
    for (const KeptBuff& buff : kept) {
        const auto row = Table<XML_Buff_Table>().Find(buff.index);
        const auto level = row ? row->getLevelInfo(buff.level) : nullptr;
        const int64_t left = std::min<int64_t>(buff.endsAt - server.WireNow(), level ? level->buff_time : 0);
        if (left <= 0) continue;
        Erase(player, buff.index);
        player.buffs.push_back(Made(buff.index, buff.level, static_cast<double>(left)));
    }
    Keep(player);
    player.stats = Get<Attributes>().Summed(player).Totals();
    player.hp = player.stats[A_MAX_HP];
    player.mp = player.stats[A_MAX_MP];
}

void Buffs::OnStart(Player& player) {
    for (const Buff& buff : player.buffs) player.Send(BuffPacket(BP_LOAD, player, buff, server.Seconds()));
}

void Buffs::OnDeath(Actor& victim, Actor*) {
    for (const Buff& buff : std::vector(victim.buffs)) {
        const auto row = Table<XML_Buff_Table>().Find(buff.index);
        if (!row || row->save != 1) Remove(victim, buff.index);
    }
}

void Buffs::OnTick() {
    const bool burns = server.Seconds() >= nextBurnAt_;
    if (burns) nextBurnAt_ = server.Seconds() + 1 - GameServer::kTickSeconds / 2;
    for (Actor* actor : world.Actors()) {
        for (const Buff& buff : std::vector(actor->buffs)) {
            if (server.Seconds() >= buff.endsAt) {
                Remove(*actor, buff.index);
            } else if (burns && buff.damagePerSecond > 0 && !actor->IsDead()) {
                Burn(*actor, buff);
            }
        }
    }
}

void Buffs::Cancel(Player& player, PacketReader& request) {
    const auto row = Table<XML_Buff_Table>().Find(request.ReadInt32());
    if (row && !Contains(row->property, "debuff")) Remove(player, row->index);
}

// A burn leaves its victim the last point of health. The clients show a death that names its killer when the killing
// hit lands, which a tick is not, and credit nobody with a death that names none: the giver's quests would miss the
// kill that the loot and experience had paid for. The next blow finishes the victim.
void Buffs::Burn(Actor& actor, const Buff& buff) {
    const int damage = std::min(buff.damagePerSecond, actor.hp - 1);
    if (damage <= 0) return;
    Packet tick(G2C_BUFF);
    tick.Byte(BP_DAMAGE_BY_DOT).Int32(actor.oid).Int32(buff.giver).Int32(buff.index).Byte(buff.level);
    world.Broadcast(actor, tick.Int32(damage).Int32(0).Int32(0));
    Get<Attributes>().SetHp(actor, actor.hp - damage);
}

}  // namespace halcyra::sandbox
