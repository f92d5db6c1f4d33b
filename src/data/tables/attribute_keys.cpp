#include "data/tables/attribute_keys.h"

#include "base/text.h"
#include "base/type_name.h"
#include "net/protocol/combat_codes.h"

namespace halcyra::TXGameTable {

uint8_t AttributeCodeOf(std::string_view key) {
    if (key == "a_curhp") return kHealHpCode;
    if (key == "a_curmp") return kHealMpCode;

    // Any other key is its code's name in lower case. Of the later codes only three have one.
    const ATTRIBUTE_TYPE code = ParseEnum<ATTRIBUTE_TYPE>(key).value_or(A_NONE);
    const bool hasKey = code <= A_DMG_INC || code == A_PVP_DMG_INC || code == A_PVP_DMG_DEC || code == A_AC;
    return hasKey && key == ToLower(key) ? code : A_NONE;
}

}  // namespace halcyra::TXGameTable
