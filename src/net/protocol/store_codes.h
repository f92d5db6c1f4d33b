// Codes that the workshop and the stores put into item packets.
#pragma once

#include "net/protocol/vocabulary.h"

namespace halcyra::RZ_Network {

// Levelling, enchanting and promoting all number the kinds of equipment this way.
enum LEVELUP_BASE_TYPE : uint8_t { LBT_WEAPON, LBT_ARMOR, LBT_ACCESSORY };
enum ENCHANT_BASE_TYPE : uint8_t { EBT_WEAPON, EBT_ARMOR, EBT_ACCESSORY };
enum GRADEUP_BASE_TYPE : uint8_t { GBT_WEAPON, GBT_ARMOR, GBT_ACCESSORY };

enum ITEM_DECOMPOSITION_TYPE : uint8_t { IDT_NORMAL, IDT_GUARDIAN_CARD };

enum SHOP_BUY_LIMIT_INFO : uint8_t { SBLI_LOAD, SBLI_INSERT, SBLI_UPDATE, SBLI_RESET };

}  // namespace halcyra::RZ_Network
