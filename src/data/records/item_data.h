// One item: its row of the item table, plus the state of an owned item as the server reports it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/checked.h"
#include "data/records/game_types.h"
#include "data/records/main_stat.h"
#include "engine/scene/ref.h"
#include "net/protocol/item_codes.h"

namespace halcyra {

class ItemData;
class Node;
class PlayerData;
namespace TXGameTable {
struct XML_Item;
struct XML_Item_Effect;
}  // namespace TXGameTable

using ItemList = std::vector<Shared<ItemData>>;

// One random option of an item.
struct ItemOption {
    uint8_t attr = 0;  // an ATTRIBUTE_TYPE; 0 for none
    int value = 0;
};

class ItemData {
public:
    ItemData() = default;
    // A record that only shows the item of that index.
    explicit ItemData(int itemIndex) { SetIndex(itemIndex); }

    int index() const { return index_; }
    // A changed index copies the table's values and resets the item level to 1, so set the level afterwards.
    void SetIndex(int itemIndex);

    uint8_t inventory() const { return inventory_; }
    // Moving an item into the bag takes its weapon models off the character.
    void SetInventory(uint8_t inventory);
    bool IsWorn() const { return inventory_ == IT_WEAR; }
    bool IsLocked() const { return (itemBit & IB_LOCKED) != 0; }

    // Leaves out the sockets, the experience, the item grade, the property level and the battle point.
    void CopyData(const ItemData& data);
    Shared<ItemData> CreateCloneData() const;

    // 0 for a number that is not that of an option.
    uint8_t GetSubOptionType(int optionNum) const;
    int GetSubOptionValue(int optionNum) const;

    // Dresses `character` in this item; `wornItems` are its owner's. `clearWeapon` first empties the weapon
    // sockets, and `isUI` marks a copy shown on a screen. The models arrive over the next frames.
    void EquipItem(Ref<Node> character, const ItemList& wornItems, bool clearWeapon, bool isUI);
    // As EquipItem, for trying on: whatever else is worn or switched off, this item shows.
    void PreviewEquipItem(Ref<Node> character, const ItemList& wornItems, bool clearWeapon, bool isUI);
    void ShowWeaponModels(bool show);
    void DestroyWeaponModels();

    // From the table.
    std::string item_name;
    std::string mainTypeStr;
    INVEN_TAB_TYPE maintype = INVEN_TAB_TYPE::WEAPON;
    ITEM_EQUIP_SLOT slotType = ITEM_EQUIP_SLOT::BASE;
    std::string sub_type;
    std::string item_explain;
    int userclass = 0;  // a PC_CLASS
    std::string user_class;
    std::string path1;
    std::string path2;
    std::string atlas;
    std::string itemicon;
    uint8_t iconeffect = 0;
    int grade = 0;
    int skillType = 0;
    int sellPrice = 0;
    int item_levelup_exp = 0;
    int item_levelup_gold = 0;
    uint8_t trade = 0;
    uint8_t notice = 0;
    uint8_t gacha_special = 0;
    int maxCount = 0;
    int maxcombo = 0;
    int gradeup_item_index = 0;
    int transcend_rate = 0;
    int signature_up_prob = 0;
    int signature_fail_bonus = 0;
    int decomposition_item_index = 0;
    int decomposition_item_num = 0;
    Row<TXGameTable::XML_Item_Effect> item_Effect;
    std::array<MainStat, 3> mainStats;

    // From the server.
    int64_t itemUID = 0;
    int itemBit = 0;  // ITEM_BIT flags
    uint8_t favorite = 0;
    int itemCount = 0;
    uint16_t slotNum = 0;
    int itemData = 0;
    uint8_t itemGrade = 0;
    uint8_t itemLevel = 0;
    uint8_t itemTrans_Count = 0;
    uint8_t itemTrans_Bonus = 0;
    int itemExp = 0;
    uint8_t itemEnchat_Level = 0;
    uint8_t itemProperty_Level = 0;
    std::array<ItemOption, 5> options;
    int Skill_Index = 0;  // the signature skill
    uint8_t Skill_level = 0;
    uint8_t Skill_Bonus = 0;
    std::array<int64_t, 6> sockets{};

    // Worked out by whoever reads an item from a packet.
    uint64_t BattlePoint = 0;
    uint8_t itemEnchantMax = 0;
    uint8_t itemLevelMAX = 0;

    bool IsNewItem = false;

    // While it is worn.
    Weak<PlayerData> playerData;  // whose look a screen copy takes
    Ref<Node> weaponGameObject1;
    Ref<Node> weaponGameObject2;

private:
    void CopyRow(const TXGameTable::XML_Item& row);

    int index_ = 0;
    uint8_t inventory_ = IT_BASE;
};

}  // namespace halcyra
