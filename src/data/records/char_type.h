// The class and look of a character.
#pragma once

#include <cstdint>
#include <string>

namespace halcyra {

struct CharType {
    uint8_t byRealm = 0;
    uint8_t byRace = 0;
    uint8_t byGander = 0;
    uint8_t byClass = 0;
    uint8_t byShape = 0;  // packs the hair style, the face and the hair colour

    static uint8_t PackShape(int hairStyle, int face, int hairColor) {
        return static_cast<uint8_t>(hairColor * 16 + face * 4 + hairStyle);
    }
    int HairStyle() const { return byShape & 3; }
    int Face() const { return (byShape >> 2) & 3; }
    int HairColor() const { return byShape >> 4; }
    // The server keeps the costume display switch in the lowest bit of the gender byte.
    bool HidesCostume() const { return (byGander & 1) != 0; }

    std::string ToStringClass(bool isEnglish) const;
};

}  // namespace halcyra
