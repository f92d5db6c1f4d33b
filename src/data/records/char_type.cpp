/*
 * Turns the class byte into a display name; both name arrays follow the order of the class codes,
 * and bytes from PC_END up give "none".
 */
#include "data/records/char_type.h"

#include "net/protocol/object_codes.h"

namespace halcyra {

std::string CharType::ToStringClass(bool isEnglish) const {
    static constexpr const char* kEnglish[PC_END] = {"exiless", "lancer", "edgewalker", "gunner", "souleater"};
    static constexpr const char* kKorean[PC_END] = {"팔라딘", "랜서", "엣지워커", "거너", "소울이터"};
    if (byClass >= PC_END) return "none";
    return isEnglish ? kEnglish[byClass] : kKorean[byClass];
}

}  // namespace halcyra
