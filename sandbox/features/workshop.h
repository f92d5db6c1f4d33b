// The workshop's upgrades: enchant, level-up, promotion, compose, option change, transcend, signature skill-up,
// decomposition, inheritance and the release of a binding. Each checks what a server would and refuses a request that
// fails with the system string that says why; outcomes are drawn with the server's luck.
// The records that change go out before the answers that carry no record of their own.
#pragma once

#include <vector>

#include "data/tables/game_data_table.h"
#include "net/protocol/item_protocol.h"
#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {

class Workshop final : public Feature {
public:
    // A stack of a material list, by the place that the client named.
    struct Entry {
        int64_t uid = 0;
        int count = 0;
    };

    explicit Workshop(GameServer& gameServer);

    // What a new character needs to try each upgrade. Tests that count the bag turn it off.
    void OnCreate(Character& character) override;
    bool givesKit = true;
    // When set, every upgrade is refused with this system string whatever it asks, as for a bag that is full.
    int refusal = 0;

    // System strings of the refusals.
    static constexpr int kBagFullText = 5001;
    static constexpr int kTooFewDiamondsText = 5002;
    static constexpr int kTooLittleGoldText = 5004;
    static constexpr int kTooFewStonesText = 6001;
    static constexpr int kMissingText = 6002;
    static constexpr int kTooFewScrollsText = 6004;
    static constexpr int kTooManyText = 5011;
    static constexpr int kAtTheCapText = 20002;
    static constexpr int kNoUpperStoneText = 20139;
    static constexpr int kTooFewReleaseScrollsText = 20163;
    static constexpr int kTooFewInheritanceScrollsText = 20205;

private:
    void Enchant(Player& player, PacketReader& request, ITEM_PROTOCOL code);
    void LevelUp(Player& player, PacketReader& request);
    void Promote(Player& player, PacketReader& request);
    void Compose(Player& player, PacketReader& request);
    // The option lines that the next grade adds are drawn; the others stay.
    void RaiseGrade(Item& item, int index);
    void ChangeOptions(Player& player, PacketReader& request, ITEM_PROTOCOL code);
    void Transcend(Player& player, PacketReader& request, ITEM_PROTOCOL code);
    void LevelSignatureSkill(Player& player, PacketReader& request);
    void Decompose(Player& player, PacketReader& request);
    void Inherit(Player& player, PacketReader& request);
    void ReleaseBinding(Player& player, PacketReader& request);

    // Whether the request is refused before it is read; then the refusal has gone out.
    bool IsRefused(Player& player) const;
    static void Refuse(Player& player, int text);

    // A new item at level 1; equipment has its options drawn from a source of its own, so that the kit leaves the
    // server's luck as it was.
    Item Plain(int index, int count = 1) const;
    // A plain item with its transcends, at the level cap that they give.
    Item AtItsCap(int index, int transcendCount = 0) const;
    const XML_Item& RowOf(const Item& item) const { return Get<Inventory>().RowOf(item.index); }
    Row<TXGameTable::XML_GameData_item_grade_infoData> GradeOf(const Item& item) const;
    Row<TXGameTable::XML_GameData_item_enchant_infoData> EnchantRow(int enchantLevel) const;
    int LevelCap(const Item& item) const;

    // Whether every entry names a stack that holds its count, and that satisfies `fits`, counting a stack named
    // twice once with both counts.
    template <class Fits>
    bool AreHeld(Player& player, const std::vector<Entry>& entries, Fits fits) const;
    void Spend(Player& player, const std::vector<Entry>& entries);
    void Remove(Player& player, int64_t uid);
};

}  // namespace halcyra::sandbox
