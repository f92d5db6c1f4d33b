// The name and the pictures with which the character list shows each class.
#pragma once

#include <array>
#include <string_view>

namespace halcyra {

struct ClassFace {
    std::string_view name;
    std::string_view slotPicture;
    std::string_view icon;
};

inline constexpr std::array<ClassFace, 5> kClassFaces{{
    {"팔라딘", "image_EXILESS", "icon_EXILES_Large"},
    {"랜서", "image_LANCER", "icon_LANCER_Large"},
    {"엣지워커", "image_EDGEWORKER", "icon_EDGEWALKER_Large"},
    {"거너", "image_GUNNER", "icon_GUNNER_Large"},
    {"소울이터", "image_MYSTIC", "icon_MYSTIC_Large"},
}};

}  // namespace halcyra
