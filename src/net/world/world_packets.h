// What several handlers of the world's packets share.
#pragma once

#include <cstdint>
#include <string_view>

namespace halcyra {

class ObjectData;
class PacketReader;

struct sBuffPacket {
    static sBuffPacket Read(PacketReader& packet);
    void AddTo(ObjectData& object) const;

    int buffIndex = 0;
    int buffTime = 0;
    uint8_t buffLevel = 0;
};

// Tells the analytics service that the local player has reached `value`.
void ReportProgress(std::string_view event, std::string_view key, int value);

}  // namespace halcyra
