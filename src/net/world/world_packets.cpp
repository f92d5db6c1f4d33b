/*
 * Reads a buff from a packet and puts it on an object, and sends progress events to the analytics
 * service with the time and the player's ids.
 */
#include "net/world/world_packets.h"

#include "app/halcyra_manager.h"
#include "data/records/account_manager.h"
#include "engine/platform/platform.h"
#include "net/packet_reader.h"
#include "world/object_manager.h"

namespace halcyra {

// The fields are read in packet order: two 32-bit numbers and a byte, 9 bytes in all.
sBuffPacket sBuffPacket::Read(PacketReader& packet) {
    sBuffPacket buff;
    buff.buffIndex = packet.ReadInt32();
    buff.buffTime = packet.ReadInt32();
    buff.buffLevel = packet.ReadByte();
    return buff;
}

void sBuffPacket::AddTo(ObjectData& object) const {
    object.AddBuff(buffIndex, static_cast<float>(buffTime), buffLevel);
}

// Needs a logged-in account and a local player, whose ids go into each event.
void ReportProgress(std::string_view event, std::string_view key, int value) {
    // Without a manager, a default DateTime stands in for the system time.
    const DateTime now = HalcyraManager::instance ? HalcyraManager::instance->systemTime : DateTime();
    Platform::instance->analytics->Send(event, {
                                                   {"TIME", now.ToString("yyyy/MM/dd HH:mm:ss")},
                                                   {"ID", AccountManager::instance->userID},
                                                   {"PID", std::to_string(LocalPlayer()->nPID)},
                                                   {std::string(key), std::to_string(value)},
                                               });
}

}  // namespace halcyra
