// The requests of the bag: wearing, using, selling and locking items, and more slots.
#pragma once

#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {

class Bag final : public Feature {
public:
    // True when the item had its effect and one of it is used up.
    using Use = std::function<bool(Player&, const XML_Item&)>;

    explicit Bag(GameServer& gameServer);

    // What using an item of a sub type ("isc_potion") does. Other features add theirs in Connect.
    void AddUse(std::string subType, Use use) { uses_[std::move(subType)] = std::move(use); }

    // Swaps worn gear for stronger gear in the bag that the character's class wears, slot by slot, before the
    // character is first played: what a player who has kept his best finds would wear.
    void WearBestGear(Character& character) const;

private:
    void Move(Player& player, PacketReader& request);
    void UseItem(Player& player, PacketReader& request);
    void Sell(Player& player, PacketReader& request);
    void Lock(Player& player, PacketReader& request);
    void Extend(Player& player, PacketReader& request);
    void ShowCostume(Player& player, PacketReader& request);

    // The system string that says why, or 0 when the sale may go ahead.
    static int SaleRefusal(const Item* item, int count);
    void PutOn(Player& player, Item& item, int slot);
    void TakeOff(Player& player, Item& item, int bagSlot);
    bool Drink(Player& player, const XML_Item& potion);
    bool TakeElixir(Player& player, const XML_Item& elixir);

    std::map<std::string, Use> uses_;
};

}  // namespace halcyra::sandbox
