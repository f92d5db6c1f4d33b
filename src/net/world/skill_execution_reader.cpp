/*
 * Decodes a skill use from a packet: a fixed head, then blocks that each begin with an effect
 * code, up to SE_END. Blocks carry no length of their own, so each reader must consume exactly its
 * block, or the next code would be read from the wrong place.
 */
#include "net/packet_reader.h"
#include "net/world/skill_execution.h"

namespace halcyra {
namespace {

using Group = SkillExecution::Group;

SkillEffectInfo ReadTarget(PacketReader& packet) {
    return {.target = packet.ReadInt32()};
}

SkillEffectInfo ReadTimed(PacketReader& packet) {
    SkillEffectInfo result = ReadTarget(packet);
    result.time = packet.ReadInt32();
    return result;
}

// The order of the reads is the order in the packet. One entry is eight 32-bit numbers, 32 bytes.
SkillEffectInfo ReadDamage(PacketReader& packet) {
    SkillEffectInfo result = ReadTarget(packet);
    result.damageFlag = packet.ReadInt32();
    result.damage = packet.ReadInt32();
    result.realDamage = packet.ReadInt32();
    result.HP_target = packet.ReadInt32();
    result.Absorb_HP = packet.ReadInt32();
    result.Absorb_MP = packet.ReadInt32();
    result.ReflectionDamage = packet.ReadInt32();
    return result;
}

SkillEffectInfo ReadBuff(PacketReader& packet) {
    SkillEffectInfo result = ReadTarget(packet);
    result.buff_index = packet.ReadInt32();
    result.buff_time = packet.ReadInt32();
    result.buff_level = packet.ReadByte();
    result.buff_flag = packet.ReadByte();
    return result;
}

// The count is one byte, so a group has at most 255 results, and a count of 0 gives an empty
// group.
Group ReadGroup(PacketReader& packet, SKILL_EFFECT effect, SkillEffectInfo (*readResult)(PacketReader&)) {
    Group group{effect, std::vector<SkillEffectInfo>(packet.ReadByte())};
    for (SkillEffectInfo& result : group.results) result = readResult(packet);
    return group;
}

// One distance stands before the count and holds for every target. Entries with a flag other than
// 1 are read but not kept: flags 1, 0, 1 give two results with the same `time`.
Group ReadKnockBacks(PacketReader& packet) {
    Group group{SE_KNOCK_BACK, {}};
    const int distance = packet.ReadInt32();
    for (int left = packet.ReadByte(); left > 0; --left) {
        const int target = packet.ReadInt32();
        if (packet.ReadByte() == 1) group.results.push_back({.target = target, .time = distance});
    }
    return group;
}

// Nothing is stored, but the bytes must still be passed over. Three entries of 4 numbers take 12
// reads.
void SkipEntries(PacketReader& packet, int numbersEach) {
    for (int left = packet.ReadByte() * numbersEach; left > 0; --left) packet.ReadInt32();
}

// Returns false for an effect whose length is not known.
bool ReadBlock(PacketReader& packet, SKILL_EFFECT effect, std::vector<Group>& groups) {
    switch (effect) {
        case SE_DAMAGE:
        case SE_DAMAGE_LINK:
            // Damage has an outer count as well, and each round becomes a group of its own, so
            // Apply hands each over separately.
            for (int left = packet.ReadByte(); left > 0; --left)
                groups.push_back(ReadGroup(packet, effect, ReadDamage));
            return true;
        case SE_KNOCK_DOWN:
        case SE_AIRBORNE:
        case SE_STUN: groups.push_back(ReadGroup(packet, effect, ReadTimed)); return true;
        case SE_CANCEL_CASTING:
        case SE_CANCEL_BUFF: groups.push_back(ReadGroup(packet, effect, ReadTarget)); return true;
        case SE_BUFF: groups.push_back(ReadGroup(packet, effect, ReadBuff)); return true;
        case SE_KNOCK_BACK: groups.push_back(ReadKnockBacks(packet)); return true;
        case SE_AGGRO_RESET: SkipEntries(packet, 1); return true;
        case SE_HP:
            // A single byte stands before the count in this block.
            packet.ReadByte();
            SkipEntries(packet, 4);
            return true;
        // These have no body, so the next effect code follows directly.
        case SE_LINK_STUN:
        case SE_REVIVAL: return true;
        default: return false;
    }
}

}  // namespace

SkillExecution SkillExecution::Read(PacketReader& packet) {
    SkillExecution execution;
    execution.skillIndex = packet.ReadInt32();
    execution.level = packet.ReadByte();
    execution.casterOID = packet.ReadInt32();
    execution.targetOID = packet.ReadInt32();

    auto effect = packet.ReadCode<SKILL_EFFECT>();
    while (effect != SE_END && ReadBlock(packet, effect, execution.groups)) effect = packet.ReadCode<SKILL_EFFECT>();
    // When ReadBlock refuses a code, `effect` still holds it, so this is false, while the groups
    // read before it are kept.
    execution.isComplete = effect == SE_END;
    return execution;
}

}  // namespace halcyra
