/*
 * Compares what the local player or their guild owns with what an action needs, and opens a
 * warning when it falls short. The player's own currencies go through one table that pairs a
 * payment word with its money type and shortage text, while guild funds are read straight from the
 * guild's record. Nothing is spent or reserved here.
 */
#include "ui/screens/common/purse.h"

#include "data/records/guild_data.h"
#include "data/util/system_text.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kBagFullText = 5001;
constexpr int kGoldFullText = 20203;
constexpr int kTooMuchGoldText = 20204;
constexpr int kNoGuildGoldText = 20122;
constexpr int kNoGuildDiamondsText = 20123;

struct Currency {
    ITEM_MONEY_TYPE item;
    std::string_view paymentType;
    int shortageText;
};
constexpr std::array<Currency, 7> kCurrencies{{
    {IMT_GOLD, "payt_gold", 5004},
    {IMT_DIAMOND_RED, "payt_red_diamond", 5002},
    {IMT_DIAMOND_BLUE, "payt_blue_diamond", 5003},
    {IMT_PK_POINT, "payt_pk_point", 20049},
    {IMT_COIN_FRIENDSHIP, "payt_friend_coin", 5006},
    {IMT_COIN_GUILD, "payt_guild_coin", 5007},
    {IMT_MILEAGE, "payt_mileage", 5008},
}};

// Hands the condition back, so a refusal can warn and answer in one expression.
bool WarnIf(bool condition, int text) {
    if (condition) CommonUtil::OpenWarningMsg(text);
    return condition;
}

int64_t Owned(ITEM_MONEY_TYPE currency) {
    return static_cast<int64_t>(MyCharacter::Money(currency));
}

// `fund` picks which field of the guild's record pays. Without a local player or a guild the
// answer is true and no message opens.
bool RefuseWithoutFunds(int GuildData::* fund, int64_t price, int shortageText) {
    const Shared<GuildData> guild = LocalPlayer() ? LocalPlayer()->guildData : nullptr;
    return !guild || WarnIf((*guild).*fund < price, shortageText);
}

}  // namespace

bool HasMoney(ITEM_MONEY_TYPE currency, int64_t price) {
    return Owned(currency) >= price;
}

int FreeBagSlots() {
    return LocalPlayer() ? LocalPlayer()->currInventoryCount() : 0;
}

bool RefuseWithoutMoney(ITEM_MONEY_TYPE currency, int64_t price) {
    if (HasMoney(currency, price)) return false;
    // A currency that has no row in the table is still refused, only without a message.
    if (const auto row = FindRow(kCurrencies, &Currency::item, currency)) CommonUtil::OpenWarningMsg(row->shortageText);
    return true;
}

bool RefuseWithoutMoney(std::string_view paymentType, int64_t price) {
    // The two guild words have no row in kCurrencies, so they must be handled before the lookup.
    // Any other unknown word finds no row and answers false.
    if (paymentType == "payt_guild_dia") return RefuseWithoutFunds(&GuildData::RedDiamond, price, kNoGuildDiamondsText);
    if (paymentType == "payt_guild_gold") return RefuseWithoutFunds(&GuildData::Gold, price, kNoGuildGoldText);
    const auto row = FindRow(kCurrencies, &Currency::paymentType, paymentType);
    return row && RefuseWithoutMoney(row->item, price);
}

bool RefuseWithoutBagSpace(int slots) {
    return WarnIf(FreeBagSlots() < slots, kBagFullText);
}

bool RefuseGoldOverflow(int64_t proceeds) {
    const int64_t gold = Owned(IMT_GOLD);
    // The first test that holds ends the expression, so one message opens at most. With
    // 1,999,999,000 owned, proceeds of 1,000 pass and 1,001 are refused.
    return WarnIf(gold >= kMostGold, kGoldFullText) || WarnIf(gold + proceeds > kMostGold, kTooMuchGoldText);
}

}  // namespace halcyra
