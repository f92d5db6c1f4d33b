/*
 * Draws one row of goods and decides whether a tap on it may lead to a purchase. SetData keeps the
 * goods and fills in the texts, then ShowConditions adds the level limits and RefreshData turns
 * the purchase record from ShopManager into a count, a tape, a veil and a countdown. The outcome
 * is held in `isPurchase` and `currRoutine`, which ClickItem reads before it passes the row to the
 * store screens that exist. SetData has to come first, because the other setters replace parts of
 * what it draws.
 */
#include "ui/screens/items/ui_store_item.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/text.h"
#include "data/records/guild_data.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/screens/guardians/ui_guardian_store.h"
#include "ui/screens/guild/ui_guild_store.h"
#include "ui/screens/items/ui_costume.h"
#include "ui/screens/items/ui_event_store.h"
#include "ui/screens/items/ui_potion_store.h"
#include "ui/screens/items/ui_shadow_store.h"
#include "ui/screens/items/ui_store.h"
#include "world/my_character.h"
#include "world/object_manager.h"
#include "world/shop/shop_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Store_Goods;

// Goods of this `store_type` ask for a character level; those of other types ask for a guild
// level.
constexpr int kMainStoreGoods = 0;
// Goods of this type that have no `buy_number` are sold one at a time, once per `re_buy_time`.
constexpr int kSinglePurchaseGoods = 5;
constexpr int kLevelLimitText = 20071;
constexpr int kLevelTooLowText = 5203;
constexpr int kGuildLevelTooLowText = 20129;
constexpr int kSoldOutText = 6304;
// Given as the sprite name where a reused row must lose the picture it showed before.
constexpr const char* kNoSprite = " ";
// Between the foot of a picture and the tape under it.
constexpr float kTapeClearance = 2;

// An entry's place in the table below is its `duration_time`, so the order matters: 2 gives
// "Sale_tape02" and the weekly prefix.
struct LimitLook {
    const char* tape;
    const char* prefix;
};
// By the goods' `duration_time`.
constexpr LimitLook kLimitLooks[] = {
    {"Sale_tape01", "구매한정 "},
    {"Sale_tape01", "일일 한정 "},
    {"Sale_tape02", "주간 한정 "},
    {"Sale_tape03", "월간 한정 "},
};

// Gives -1 when there is no player or no guild data, so that it can be told from a real level.
int GuildLevel() {
    const Shared<PlayerData> player = LocalPlayer();
    return player && player->guildData ? player->guildData->Level : -1;
}

// An unknown guild level does not count as too low. With goods that ask for 5, a guild of level 3
// lacks the level, while a player without guild data does not.
bool LacksGuildLevel(const XML_Store_Goods& goods) {
    const int level = GuildLevel();
    return level >= 0 && level < goods.guild_level;
}

// The character's level or the guild's that the goods ask for and do not have.
bool LacksLevel(const XML_Store_Goods& goods) {
    if (goods.store_type != kMainStoreGoods) return LacksGuildLevel(goods);
    // Without a character status the level is not read, and the goods do not count as out of
    // reach.
    return MyCharacter::Status() && MyCharacter::Level() < goods.level;
}

// The single-purchase check and the countdown both measure from this clock, so they agree on when
// a wait ends.
DateTime ServerNow() {
    return ShopManager::ServerNow();
}

}  // namespace

// The name is added for cash only; other payment types get the bare number even when a name is
// asked for.
std::string PriceText(const XML_Store_Goods& goods, bool withCurrencyName) {
    std::string text = CommonUtil::ConvertValueStringFormat(goods.price);
    if (withCurrencyName && goods.payment_type == "payt_cash") text += " KRW";
    return text;
}

// The tables write a line break as "#n", so "Box#nLarge" becomes two lines.
std::string GoodsText(std::string_view text) {
    return ReplaceAll(text, "#n", "\n");
}

// The zero is part of the name: grade 3 gives "icon_PK_rank03".
std::string PkGradeSprite(int grade) {
    return Format("icon_PK_rank0{0}", grade);
}

HALCYRA_COMPONENT(UIStoreItem);

void UIStoreItem::Describe(Type<UIStoreItem>& type) {
    type.Field("spr_item_icon", &UIStoreItem::spr_item_icon);
    type.Field("label_name", &UIStoreItem::label_name);
    type.Field("label_cost", &UIStoreItem::label_cost);
    type.Field("spr_priceIcon", &UIStoreItem::spr_priceIcon);
    type.Field("levelLimitLabel", &UIStoreItem::levelLimitLabel);
    type.Field("pkIcon", &UIStoreItem::pkIcon);
    // The fields marked optional may be missing from a template, and each use of them tests for
    // that. The others are used unchecked.
    type.Field("lockVeil", &UIStoreItem::lockVeil).Optional();
    type.Field("soldOutVeil", &UIStoreItem::soldOutVeil).Optional();
    type.Field("BuyNumberCountLabel", &UIStoreItem::BuyNumberCountLabel);
    type.Field("BuyNumberSpr", &UIStoreItem::BuyNumberSpr);
    type.Field("CoolTimeCountLabel", &UIStoreItem::CoolTimeCountLabel);
    type.Field("costumeBtn", &UIStoreItem::costumeBtn);
    type.Field("descLabel", &UIStoreItem::descLabel).Optional();
    type.Field("pickedObj", &UIStoreItem::pickedObj).Optional();
    type.Method("ClickItem", &UIStoreItem::ClickItem);
    type.Method("ClickCostumeBtn", &UIStoreItem::ClickCostumeBtn);
}

// With empty goods the row keeps its old texts and pictures, but `goods_data` is empty, so
// ClickItem ignores it.
void UIStoreItem::SetData(Row<XML_Store_Goods> goods, bool isCosutmeShop) {
    isSetItem = false;
    goods_data = goods;
    if (descLabel) descLabel->SetActive(false);
    if (!goods) return;
    costumeBtn->SetActive(isCosutmeShop);
    label_cost->SetText(PriceText(*goods));
    spr_priceIcon->SetSprite(CommonUtil::GetPriceIconName(goods->payment_type));
    spr_item_icon->SetSprite(goods->icon);
    label_name->SetText(GoodsText(goods->name));
    ShowConditions();
    // A random box is not a set, however many items it lists: three items with `random_box_index`
    // 0 make a set, while the same three with index 7 do not. OpenGoodsPopup picks the popup by
    // this.
    isSetItem = goods->random_box_index == 0 && goods->Items().size() > 1;
    RefreshData();
}

// Call it after SetData, which hides the label again for each new goods entry.
void UIStoreItem::ShowDescription() {
    if (!descLabel || !goods_data) return;
    descLabel->SetText(GoodsText(goods_data->desc));
    descLabel->SetActive(!goods_data->desc.empty());
}

// The tape shows only beside a count.
void UIStoreItem::RefreshData() {
    // Goes first, since it settles the count label, `isPurchase` and `currRoutine`, which the
    // lines below read.
    DrawLimits();
    BuyNumberSpr->SetActive(BuyNumberCountLabel->ActiveSelf());
    // A running wait veils the goods as a used-up limit does.
    if (soldOutVeil) soldOutVeil->SetActive(!isPurchase || currRoutine);
    // Goes last, because it looks at whether the tape is showing.
    FitPictureAboveTape();
}

void UIStoreItem::DrawLimits() {
    // Starts from buyable; only a used-up count or a running single-purchase wait takes it back
    // further on.
    isPurchase = true;
    if (!goods_data) return;
    const XML_Store_Goods& goods = *goods_data;
    const ShopItem* record = ShopManager::instance->FindBuyLimit(goods.index);
    if (!record) {
        CoolTimeCountLabel->SetText("");
        // Nothing bought yet, so the whole allowance is left: a `buy_number` of 3 reads "3 / 3".
        if (goods.buy_number >= 1) return ShowCount(goods.buy_number);
        BuyNumberCountLabel->SetActive(goods.store_type == kSinglePurchaseGoods);
        BuyNumberCountLabel->SetText("1 / 1");
        return;
    }

    const DateTime buyTime = record->BuyDate();
    if (goods.re_buy_time < 1) {
        CoolTimeCountLabel->SetText("");
    } else if (goods.store_type != kSinglePurchaseGoods) {
        // Each refresh starts a new countdown from the recorded buy time; the old one is stopped
        // first, or two would write to the same label.
        currRoutine.Stop();
        currRoutine = StartRoutine(RebuyCountdown(buyTime));
    }
    // Five allowed and two bought leaves "3 / 5"; with all five bought, ShowCount gets 0 and bars
    // the purchase.
    if (goods.buy_number >= 1) return ShowCount(goods.buy_number - record->BuyNumber);
    if (goods.store_type != kSinglePurchaseGoods) return BuyNumberCountLabel->SetActive(false);

    CoolTimeCountLabel->SetText("");
    BuyNumberCountLabel->SetActive(true);
    // With a `re_buy_time` of 3600, goods bought 600 seconds ago read "0 / 1" and cannot be
    // bought. No countdown runs for them, so they turn back to "1 / 1" at a refresh after the
    // wait, not by themselves.
    const bool isWaiting = (ServerNow() - buyTime).TotalSeconds() < goods.re_buy_time;
    BuyNumberCountLabel->SetText(isWaiting ? "0 / 1" : "1 / 1");
    if (isWaiting) isPurchase = false;
}

// Puts a text where the price was and takes away the currency icon and costume button. SetData
// writes all three again, so this comes after it.
void UIStoreItem::SetPossession(const std::string& text) {
    label_cost->SetText(text);
    spr_priceIcon->SetSprite(kNoSprite);
    costumeBtn->SetActive(false);
}

void UIStoreItem::SetPicked(bool isPicked) {
    if (pickedObj) pickedObj->SetActive(isPicked);
}

// A template without the mark never reads as picked, even after SetPicked(true).
bool UIStoreItem::IsPicked() const {
    return pickedObj && pickedObj->ActiveSelf();
}

void UIStoreItem::SetPriceText(const std::string& text) {
    label_cost->SetText(text);
}

void UIStoreItem::ClickItem() {
    if (!goods_data) return;
    const XML_Store_Goods& goods = *goods_data;
    // Follows the same rule as LacksLevel, but spelled out, because each kind of level has its own
    // warning.
    if (goods.store_type == kMainStoreGoods) {
        if (MyCharacter::Status() && MyCharacter::Level() < goods.level) {
            return CommonUtil::OpenWarningMsg(kLevelTooLowText);
        }
    } else if (LacksGuildLevel(goods)) {
        return CommonUtil::OpenWarningMsg(kGuildLevelTooLowText, goods.guild_level, false);
    }
    // A running countdown refuses the tap even if the count still has purchases left.
    if (currRoutine || !isPurchase) return CommonUtil::OpenWarningMsg(kSoldOutText);

    // The row does not know which screen holds it, so it offers itself to each store screen that
    // exists. The costume screen takes the goods for a preview instead of the row.
    if (UIStore::instance) UIStore::instance->OpenItemInfo(this);
    if (UICostume::instance) UICostume::instance->PreViewCostume(goods_data);
    if (UIShadowStore::instance) UIShadowStore::instance->OpenItemInfo(this);
    if (UIEventStore::instance) UIEventStore::instance->OpenItemInfo(this);
    if (UIGuardianStore::instance) UIGuardianStore::instance->OpenItemInfo(this);
    if (UIPotionStore::instance) UIPotionStore::instance->OpenItemInfo(this);
    if (UIGuildStore::instance) UIGuildStore::instance->OpenItemInfo(this);
}

void UIStoreItem::ClickCostumeBtn() {
    if (UICostume::instance) UICostume::instance->openShopItemInfo(this);
}

// Reads `goods_data` unchecked; SetData calls it only after the goods have proved to be there.
void UIStoreItem::ShowConditions() {
    const XML_Store_Goods& goods = *goods_data;
    std::string limit;
    if (goods.store_type != kMainStoreGoods) {
        // Unlike the character's level, the guild level is named only while it is lacking.
        if (LacksGuildLevel(goods)) limit = "[FF6B5E]" + Format("길드레벨 {0}이상 구매", goods.guild_level) + "[-]";
    } else if (goods.level > 1) {
        // The level is always named; it reads as a warning only while the character is below it.
        limit = CommonUtil::GetSystemStr(kLevelLimitText, std::to_string(goods.level));
        // An empty system text stays empty, so that the label does not get colour marks with
        // nothing between them.
        if (!limit.empty() && MyCharacter::Status() && MyCharacter::Level() < goods.level)
            limit = "[FF6B5E]" + limit + "[-]";
    }
    // Written even when empty, to clear the limit of the goods that the row showed before.
    levelLimitLabel->SetText(limit);
    // Goods out of reach of the level look shut, so that they do not read as buyable.
    if (lockVeil) lockVeil->SetActive(LacksLevel(goods));
    pkIcon->SetSprite(goods.cond_pkp_grade != 0 ? PkGradeSprite(goods.cond_pkp_grade) : kNoSprite);
}

// A period outside the known ones keeps whatever tape the row showed, and has no prefix.
void UIStoreItem::ShowCount(int left) {
    const XML_Store_Goods& goods = *goods_data;
    BuyNumberCountLabel->SetActive(true);
    const char* prefix = "";
    // `std::ssize` is signed, so the comparison with a signed period stays a signed one.
    if (goods.duration_time >= 0 && goods.duration_time < std::ssize(kLimitLooks)) {
        BuyNumberSpr->SetSprite(kLimitLooks[goods.duration_time].tape);
        prefix = kLimitLooks[goods.duration_time].prefix;
    }
    // Only ever bars the purchase; DrawLimits has set the flag to true beforehand.
    if (left < 1) isPurchase = false;
    BuyNumberCountLabel->SetText(Format("{0}{1} / {2}", prefix, left, goods.buy_number));
}

// The tape lies along the foot of the picture's slot. While it shows, the picture keeps its top and shrinks to stand
// clear above the tape, so that the tape hides none of the art; rows are reused, so without a tape it is whole again.
void UIStoreItem::FitPictureAboveTape() {
    Node& picture = spr_item_icon->GetNode();
    // Taken once, before the first shrinking. Later fits start from these values, so repeated
    // refreshes do not make the picture smaller and smaller.
    if (!fullPicture) fullPicture = std::pair(spr_item_icon->Size(), picture.LocalPosition());
    const auto& [size, place] = *fullPicture;
    if (!BuyNumberSpr->ActiveSelf()) {
        spr_item_icon->SetSize(size);
        picture.SetLocalPosition(place);
        return;
    }
    // Pivot y counts from the foot: a picture 100 high at y 10 with pivot 0.5 has its top at 60.
    const float top = place.y + size.y * (1 - spr_item_icon->Pivot().y);
    // Both heights are local positions, so they compare only while the picture and the tape lie in
    // the same parent space.
    const float tapeTop = BuyNumberSpr->GetNode().LocalPosition().y + BuyNumberSpr->LocalRect().max.y;
    // With the top at 60 and the tape's top at -28, 86 remains after the clearance, so a height of
    // 100 becomes 86. A picture that already fits keeps its height.
    const float side = std::min(size.y, top - tapeTop - kTapeClearance);
    // The width shrinks in proportion: 120 by 100 becomes 103.2 by 86.
    spr_item_icon->SetSize(Vec2(side * size.x / size.y, side));
    // The centre moves up to hold the top in place: 60 - 86 * 0.5 = 17, which puts the foot at
    // -26, two above the tape.
    picture.SetLocalPosition(Vec3(place.x, top - side * (1 - spr_item_icon->Pivot().y), place.z));
}

// A buy time in the future shows no text until the wait has passed.
Routine UIStoreItem::RebuyCountdown(DateTime buyTime) {
    const int wait = goods_data->re_buy_time;
    // The elapsed time is measured anew each frame instead of being added up, so slow or skipped
    // frames do not make the countdown drift.
    for (double elapsed = 0; (elapsed = (ServerNow() - buyTime).TotalSeconds()) < wait; co_await NextFrame()) {
        // With a wait of 60 and 12.3 seconds gone, 47.7 is left and the label shows 48.
        if (elapsed >= 0) CoolTimeCountLabel->SetText(Format(" 남은시간 {0:F0}초", wait - elapsed));
    }
    CoolTimeCountLabel->SetText("");
    // The end of the wait does not go through RefreshData, so the veil is settled here. It goes by
    // `isPurchase` alone, as this routine is itself the wait that is ending; goods with a used-up
    // count stay veiled.
    if (soldOutVeil) soldOutVeil->SetActive(!isPurchase);
}

}  // namespace halcyra
