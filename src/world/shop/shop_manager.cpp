/*
 * Holds the buy limits sent by the server and runs the shadow store by the server's clock. Update
 * compares the minute with the open flag, so opening and closing each happen once per change. The
 * goods are drawn when first asked for, kept in memory until the store closes, and written to the
 * settings, from which StoredDraw takes them back.
 */
#include "world/shop/shop_manager.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "data/tables/game_tables.h"
#include "data/tables/store_table.h"
#include "data/util/system_text.h"
#include "engine/platform/settings.h"
#include "engine/scene/game_time.h"
#include "ui/hud/panels/ui_ingame_msg.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/items/ui_shadow_store.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kShadowStoreOpenText = 20214;
// Random positions may repeat those already held, so the number of tries is bounded.
constexpr int kMostDraws = 30'000;
constexpr const char* kDrawDayKey = "ShadowStore_day";

}  // namespace

DateTime ShopManager::ServerNow() {
    return HalcyraManager::instance ? HalcyraManager::instance->GetServerDateTime() : Time::LocalNow();
}

DateTime ShopItem::BuyDate() const {
    return CommonUtil::convertServerLongTypeTime(BuyTime);
}

// Minute 4 still opens the store and minute 5 closes it; in between, the flag keeps both from
// running again.
void ShopManager::Update() {
    const int minute = ServerNow().Minute();
    if (minute < kShadowStoreMinutes && !isShadowStore_) OpenShadowStore();
    if (minute >= kShadowStoreMinutes && isShadowStore_) CloseShadowStore();
}

// The open flag is left alone, so the same hour is not announced a second time.
void ShopManager::Clear() {
    ShopItemList.clear();
    ShadowStoreItemIndexList.clear();
}

void ShopManager::OnRecvShopBuyLimitInfo(uint8_t /*updateType*/, const ShopItem& item) {
    ShopItemList.insert_or_assign(item.GoodsIndex, item);
}

// The pointer leads into the map: a later record of the same goods changes what it shows, and
// Clear makes it invalid, so it should not be kept.
const ShopItem* ShopManager::FindBuyLimit(int goodsIndex) const {
    const auto found = ShopItemList.find(goodsIndex);
    return found == ShopItemList.end() ? nullptr : &found->second;
}

std::optional<std::vector<int>> ShopManager::GetShadowStoreItemIndexList(int npc_index) {
    if (const auto held = ShadowStoreItemIndexList.find(npc_index); held != ShadowStoreItemIndexList.end()) {
        return held->second;
    }
    const auto store = GetTable<XML_Store_Table>()->Find(npc_index);
    if (!store) return std::nullopt;

    const DateTime now = ServerNow();
    const int goodsCount = static_cast<int>(store->Goods().size());
    std::vector<int> positions = StoredDraw(goodsCount, now);
    // Stored positions count towards the goal, which is four or the number of goods if that is
    // less. Two kept positions need two draws, and a store of three goods ends with three.
    for (int draw = 0; draw < kMostDraws && std::ssize(positions) < std::min(kShadowGoodsCount, goodsCount); ++draw) {
        const int position = Random().Int(0, goodsCount);
        if (std::ranges::find(positions, position) != positions.end()) continue;
        positions.push_back(position);
    }
    // Written again whole, so that slots whose positions were dropped do not mix with the new draws.
    for (int slot = 0; slot < std::ssize(positions); ++slot)
        Settings::instance->SetInt(SlotKey(now, slot), positions[slot]);
    return ShadowStoreItemIndexList[npc_index] = positions;
}

void ShopManager::OpenShadowStore() {
    isShadowStore_ = true;
    if (UIIngameMsg::instance)
        UIIngameMsg::instance->AddSystemMsg(CommonUtil::GetSystemStr(kShadowStoreOpenText), true);
    if (UIGame::instance) UIGame::instance->SetShadowStoreBtn(true);
}

void ShopManager::CloseShadowStore() {
    if (UIShadowStore::instance && UIGameMenu::instance) UIGameMenu::instance->Close_Window();
    // Without this, the next opening would be answered from memory with the goods of the hour that
    // has passed.
    ShowStoreClear();
    isShadowStore_ = false;
    if (UIGame::instance) UIGame::instance->SetShadowStoreBtn(false);
}

// The draw is kept by character and hour, not by store, so a smaller store may find positions that it lacks: those
// are dropped and drawn again.
std::vector<int> ShopManager::StoredDraw(int goodsCount, DateTime now) const {
    std::vector<int> positions;
    if (Settings::instance->GetInt(kDrawDayKey) != now.Day()) {
        // Noted at once, so that another store asked in the same hour reads the slots that the
        // first one wrote.
        Settings::instance->SetInt(kDrawDayKey, now.Day());
        return positions;
    }
    for (int slot = 0; slot < kShadowGoodsCount; ++slot) {
        const std::string key = SlotKey(now, slot);
        if (!Settings::instance->Has(key)) continue;
        const int position = Settings::instance->GetInt(key);
        // With 7, 2, 5 and 1 stored and a store of six goods, the 7 is dropped and the caller
        // draws one in its place.
        const bool isUsable = position >= 0 && position < goodsCount;
        if (isUsable && std::ranges::find(positions, position) == positions.end()) positions.push_back(position);
    }
    return positions;
}

// For a player named Abc, hour 14 and slot 2 give ShadowStore_Abc142. Without a player the name
// part is empty.
std::string ShopManager::SlotKey(DateTime now, int slot) {
    const Shared<PlayerData> player = LocalPlayer();
    return Format("ShadowStore_{0}{1}{2}", player ? player->szName : std::string(), now.Hour(), slot);
}

}  // namespace halcyra
