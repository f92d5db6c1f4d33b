// The state of the stores: the server's buy limits, and the shadow merchant's hour with its goods.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/global.h"

namespace halcyra {

// How much of one goods the player has bought, as the server counts it.
struct ShopItem {
    int GoodsIndex = 0;
    // Seconds since the server's time base; see convertServerLongTypeTime.
    int64_t BuyTime = 0;
    int BuyNumber = 0;

    DateTime BuyDate() const;
};

class ShopManager {
public:
    static constexpr Global<ShopManager> instance{};

    // The limit period of a goods' `duration_time`.
    enum class SHOPDURATIONTIME : int { LIMIT, DAILY, WEEKLY, MONTHLY };

    // The shadow merchant trades in the first minutes of every server hour.
    static constexpr int kShadowStoreMinutes = 5;
    static constexpr int kShadowGoodsCount = 4;

    // Once a frame: opens and closes the shadow store with the server's hour.
    void Update();
    // Forgets everything, at the character list, logout and reconnect.
    void Clear();
    void ShowStoreClear() { ShadowStoreItemIndexList.clear(); }

    // A record replaces the one of the same goods, whatever kind of update it is.
    void OnRecvShopBuyLimitInfo(uint8_t updateType, const ShopItem& item);
    const ShopItem* FindBuyLimit(int goodsIndex) const;

    // The positions in the store's goods that the shadow merchant of `npc_index` offers this hour; empty when the
    // store table has no such store. The draw of the hour is kept on the device, so a restart keeps the goods.
    std::optional<std::vector<int>> GetShadowStoreItemIndexList(int npc_index);

    bool isShadowStore() const { return isShadowStore_; }

    // The server's clock, which the limits and the shadow merchant's hours follow.
    static DateTime ServerNow();

    std::map<int, ShopItem> ShopItemList;
    std::map<int, std::vector<int>> ShadowStoreItemIndexList;

private:
    void OpenShadowStore();
    void CloseShadowStore();
    std::vector<int> StoredDraw(int goodsCount, DateTime now) const;
    static std::string SlotKey(DateTime now, int slot);

    bool isShadowStore_ = false;
};

}  // namespace halcyra
