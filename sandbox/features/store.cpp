// The shops: selling goods and random boxes, the buy limits of goods, and the coupons of the shop web service.
#include <algorithm>
#include <map>

#include "data/tables/loot_tables.h"
#include "data/tables/store_table.h"
#include "net/protocol/etc_protocol.h"
#include "net/protocol/item_protocol.h"
#include "sandbox/features/bag.h"
#include "sandbox/features/guilds.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/mail.h"
#include "sandbox/web_server.h"

namespace halcyra::sandbox {

// What one character has bought of each limited goods.
struct Purchase {
    int goods = 0;
    int64_t time = 0;
    int count = 0;

    static void Describe(Type<Purchase>& type) {
        type.Field("goods", &Purchase::goods);
        type.Field("time", &Purchase::time);
        type.Field("count", &Purchase::count);
    }
};

struct Purchases {
    std::vector<Purchase> list;

    static void Describe(Type<Purchases>& type) { type.Field("list", &Purchases::list); }
};

namespace {

constexpr std::string_view kGuardianCard = "isc_guardian_card";
// The news of a card: the finder's name, then the item.
constexpr int kCardAnnouncementText = 12002;

using TXGameTable::XML_Store_Goods;
using TXGameTable::XML_Store_Item;

enum class Period { Life, Day, Week, Month };
constexpr int kMainStoreGoods = 0;
constexpr int kMainStore = 1;

// Coupon codes and what the service answers to them. A code is used once per account.
constexpr int kCouponAccepted = 1;
constexpr int kCouponUnknown = 5;
constexpr int kCouponUsed = 6;
constexpr int kCouponExpired = 7;
constexpr const char* kGoodCoupon = "HALCYRA-2027";
constexpr const char* kSlowCoupon = "SLOW-COUPON";
// Its signs would split a code that was not encoded.
constexpr const char* kExpiredCoupon = "OLD&CODE=1 2";
constexpr int kCouponGift = 13001;
constexpr int kCouponGiftCount = 10;
// The gift comes by mail, as the client's notice of an accepted coupon says.
constexpr std::string_view kCouponSender = "운영자";
constexpr std::string_view kCouponLetter = "쿠폰 보상";

class Store final : public Feature {
public:
    explicit Store(GameServer& gameServer) : Feature(gameServer) {
        On(C2G_ITEM, IP_BUY_STORE, &Store::Buy);
        On(C2G_ETC, ETCP_REQUEST_GIFT_ITEM, &Store::GiveGifts);
    }

    void Connect() override {
        server.web.AddRoute("/shop/coupon/", [this](const WebServer::Query& query) { return RedeemCoupon(query); });
        Get<Bag>().AddUse("isc_random_box_item", [this](Player& player, const XML_Item& box) {
            const auto use = FirstRow(box.use_effect);
            const auto effect = use ? FirstRow(use->iut_random_box) : nullptr;
            return effect && OpenBox(player, effect->random_box_index, effect->random_box_get_count,
                                     IP_USE_ITEM_RANDOM_BOX_RESULT, DLL_ITEM_USE);
        });
    }

    void OnLoad(Player& player) override {
        for (const Purchase& purchase : Bought(player).list) SendLimit(player, 0, purchase);
    }

private:
    void Buy(Player& player, PacketReader& request) {
        request.Skip(4);  // the merchant's object, which the store index already names
        const int storeIndex = request.ReadInt32();
        request.Skip(1);  // kinds of goods: always one
        const int goodsIndex = request.ReadInt32();
        const int count = request.ReadInt32();
        const auto store = Table<XML_Store_Table>().Find(storeIndex);
        const auto goods = store ? FindRow(store->Goods(), &XML_Store_Goods::index, goodsIndex) : nullptr;
        if (!goods || count != 1 || !MayBuy(player, *goods)) return;

        // The main store also holds the guild's goods, which the guild's rules and funds govern.
        const bool isGuildGoods = storeIndex == kMainStore && Guilds::IsGuildGoods(*goods);
        if (isGuildGoods && !Get<Guilds>().MayBuy(player.character, *goods)) return;
        Inventory& inventory = Get<Inventory>();
        if (isGuildGoods && Guilds::IsPaidByGuild(*goods)) {
            if (!Get<Guilds>().PayFromFunds(player, *goods)) return;
        } else {
            const int currency = inventory.CurrencyOf(goods->payment_type);
            if (currency == 0 || !inventory.Take(player, currency, goods->price)) return;
        }
        if (isGuildGoods && Guilds::IsCastleBuff(*goods)) {
            Get<Guilds>().GrantCastleBuff(player, *goods);
        } else if (goods->random_box_index != 0) {
            OpenBox(player, goods->random_box_index, goods->random_box_get_count, IP_BUY_STORE_RANDOM_BOX_RESULT,
                    DLL_ITEM_BUY_STORE);
        } else {
            for (const XML_Store_Item& item : goods->Items())
                inventory.Give(player, item.item_index, item.num, DLL_ITEM_BUY_STORE);
        }
        if (goods->buy_number > 0 || goods->re_buy_time > 0) Record(player, *goods);
    }

    bool MayBuy(Player& player, const XML_Store_Goods& goods) {
        if (goods.store_type == kMainStoreGoods && player.character.level < goods.level) return false;
        const Purchase* last = Find(player, goods.index);
        if (!last) return true;
        if (goods.re_buy_time > 0 && server.WireNow() - last->time < goods.re_buy_time) return false;
        return goods.buy_number < 1 || CountNow(goods, *last) < goods.buy_number;
    }

    // What was bought in an earlier period does not count.
    int CountNow(const XML_Store_Goods& goods, const Purchase& last) const {
        const DateTime then = server.Now().AddSeconds(static_cast<double>(last.time - server.WireNow()));
        const DateTime now = server.Now();
        const auto weekStart = [](DateTime time) {
            return time.Date().AddDays(-static_cast<double>(static_cast<int>(time.DayOfWeek())));
        };
        bool isSamePeriod = true;
        switch (static_cast<Period>(goods.duration_time)) {
            case Period::Day: isSamePeriod = then.Date() == now.Date(); break;
            case Period::Week: isSamePeriod = weekStart(then) == weekStart(now); break;
            case Period::Month: isSamePeriod = then.Year() == now.Year() && then.Month() == now.Month(); break;
            default: break;
        }
        return isSamePeriod ? last.count : 0;
    }

    void Record(Player& player, const XML_Store_Goods& goods) {
        std::vector<Purchase>& list = Bought(player).list;
        Purchase* last = Find(player, goods.index);
        if (!last) last = &list.emplace_back(Purchase{goods.index});
        last->count = CountNow(goods, *last) + 1;
        last->time = server.WireNow();
        SendLimit(player, 2, *last);
    }

    // Every drawn item goes into the bag, and the list of them to the result window, whether the box was bought
    // or used from the bag. False for a box that the table lacks.
    bool OpenBox(Player& player, int boxIndex, int draws, ITEM_PROTOCOL answerCode, DB_LLOG cause) {
        const auto box = Table<XML_RandomBox_Table>().Find(boxIndex);
        if (!box) return false;
        std::vector<std::pair<int, int>> drawn;
        for (const auto& entry : box->Entries()) {
            if (entry.fix != 0) drawn.emplace_back(entry.item_index, entry.item_num);
        }
        for (int i = 0; i < draws; ++i) {
            if (const auto entry = DrawEntry(*box)) drawn.emplace_back(entry->item_index, entry->item_num);
        }
        Packet answer(G2C_ITEM);
        answer.Byte(answerCode).Short(drawn.size());
        for (const auto& [index, count] : drawn) {
            const Item* given = Get<Inventory>().Give(player, index, count, cause);
            answer.Int32(index).Int32(count).Long(given ? given->uid : 0);
        }
        player.Send(answer);
        // Each card is news once, however many of it the box held.
        std::vector<int> told;
        for (const auto& [index, count] : drawn) {
            if (std::ranges::find(told, index) != told.end()) continue;
            told.push_back(index);
            AnnounceCard(player, index);
        }
        return true;
    }

    // A guardian card that a box gave is told to everyone in the world, the guardian store's ticker among them.
    void AnnounceCard(const Player& player, int itemIndex) const {
        if (Get<Inventory>().RowOf(itemIndex).sub_type != kGuardianCard) return;
        const Packet told =
            Packet(G2C_MESSAGE).Int32(kCardAnnouncementText).String(player.character.name).Int32(itemIndex);
        for (Player* listener : world.Players()) listener->Send(told);
    }

    Row<TXGameTable::XML_RandomBoxItemInfo> DrawEntry(const TXGameTable::XML_RandomBox& box) {
        float total = 0;
        for (const auto& entry : box.Entries()) total += entry.fix == 0 ? entry.prob : 0;
        float roll = server.random.Float(0, total);
        for (const auto& entry : box.Entries()) {
            if (entry.fix != 0) continue;
            roll -= entry.prob;
            if (roll <= 0) return &entry;
        }
        return nullptr;
    }

    // Runs on a web thread; the game's state is reached through Post.
    std::string RedeemCoupon(const WebServer::Query& query) {
        const auto value = [&](const char* key) {
            const auto found = query.find(key);
            return found == query.end() ? std::string() : found->second;
        };
        const std::string code = value("couponCode");
        if (code == kSlowCoupon) return "";
        int result = code == kExpiredCoupon ? kCouponExpired : kCouponUnknown;
        if (code == kGoodCoupon) {
            const std::lock_guard lock(couponMutex_);
            result = redeemed_.insert(value("uid")).second ? kCouponAccepted : kCouponUsed;
            if (result == kCouponAccepted) ++pendingGifts_[value("pid")];
        }
        return Format(R"({{"resultCode":{0},"resultMsg":"{1}"}})", result,
                      result == kCouponAccepted ? "ok" : "refused");
    }

    void GiveGifts(Player& player, PacketReader& /*request*/) {
        int gifts = 0;
        {
            const std::lock_guard lock(couponMutex_);
            gifts = std::exchange(pendingGifts_[std::to_string(player.character.pid)], 0);
        }
        Character sender;
        sender.name = kCouponSender;
        for (; gifts > 0; --gifts) {
            Get<Mail>().Post(player.character, sender, std::string(kCouponLetter), kCouponGift, kCouponGiftCount);
        }
    }

    static void SendLimit(Player& player, int updateType, const Purchase& purchase) {
        player.Send(Packet(G2C_ETC)
                        .Byte(ETCP_SHOP_BUY_LIMIT_INFO)
                        .Byte(updateType)
                        .Int32(purchase.goods)
                        .Long(purchase.time)
                        .Int32(purchase.count));
    }

    static Purchases& Bought(Player& player) { return player.character.records.Get<Purchases>(); }
    static Purchase* Find(Player& player, int goods) {
        std::vector<Purchase>& list = Bought(player).list;
        const auto found = std::ranges::find(list, goods, &Purchase::goods);
        return found == list.end() ? nullptr : &*found;
    }

    std::mutex couponMutex_;
    std::set<std::string> redeemed_;
    std::map<std::string, int> pendingGifts_;
};

const Registration<Store> kStore;

}  // namespace
}  // namespace halcyra::sandbox
