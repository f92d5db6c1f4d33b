/*
 * Loads an item's fields from its table row, copies records and manages the weapon models of a
 * worn item. Changing the index overwrites the table fields and the item level, so values specific
 * to one owned item have to be written after it, as the copy does.
 */
#include "data/records/item_data.h"

#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/item_rules.h"
#include "engine/scene/node.h"

namespace halcyra {

void ItemData::SetIndex(int itemIndex) {
    // The same index keeps the level and any table fields changed since. A new record already has
    // index 0, so setting 0 loads nothing.
    if (itemIndex == index_) return;
    index_ = itemIndex;

    const auto row = GetTable<XML_Item_Table>()->Find(itemIndex);
    if (!row) return;
    CopyRow(*row);
    itemLevel = 1;
}

void ItemData::CopyRow(const XML_Item& row) {
    item_name = row.name;
    mainTypeStr = row.main_type;
    // Text that matches no tab becomes WEAPON; mainTypeStr still holds the original text.
    maintype = CommonUtil::TabOfMainType(row.main_type).value_or(INVEN_TAB_TYPE::WEAPON);
    slotType = CommonUtil::CheckEquipSlot(row.slot_type);
    sub_type = row.sub_type;
    item_explain = row.item_explain;
    user_class = row.use_class;
    userclass = row.userclass;
    path1 = row.path1;
    path2 = row.path2;
    atlas = row.atlas;
    itemicon = row.itemicon;
    iconeffect = row.iconeffect;
    grade = row.grade;
    skillType = row.skilltype;
    maxcombo = row.maxcombo;
    sellPrice = row.sell_price;
    item_levelup_exp = row.item_levelup_exp;
    item_levelup_gold = row.item_levelup_gold;
    maxCount = row.nps;
    trade = row.trade;
    notice = row.notice;
    gacha_special = row.gacha_special;
    for (size_t i = 0; i < mainStats.size(); ++i) mainStats[i] = {row.main[i], row.value[i]};
    gradeup_item_index = row.gradeup_item_index;
    transcend_rate = row.transcend_prob;
    signature_up_prob = row.signature_skill_up_prob;
    signature_fail_bonus = row.signature_skill_up_fail_bonus;
    item_Effect = FirstRow(row.use_effect);
    decomposition_item_index = row.decomposition_item_index;
    decomposition_item_num = row.decomposition_item_num;
}

void ItemData::SetInventory(uint8_t inventory) {
    inventory_ = inventory;
    // Runs even if the item was in the bag already, as there is no test for a change.
    if (inventory == IT_BASE) DestroyWeaponModels();
}

// Works on a record already in use as well as a new one. The weapon models are not copied, so they
// stay with the source.
void ItemData::CopyData(const ItemData& data) {
    // Has to come first: a new index reloads the name, grade and other table fields and sets the
    // level to 1, and the lines below then put the source's values over them.
    SetIndex(data.index_);
    // If the source is in the bag, this destroys any weapon models that the target had.
    SetInventory(data.inventory_);
    itemUID = data.itemUID;
    grade = data.grade;
    item_name = data.item_name;
    itemCount = data.itemCount;
    slotNum = data.slotNum;
    item_explain = data.item_explain;
    item_Effect = data.item_Effect;
    options = data.options;
    itemLevelMAX = data.itemLevelMAX;
    item_levelup_exp = data.item_levelup_exp;
    itemData = data.itemData;
    itemTrans_Bonus = data.itemTrans_Bonus;
    itemTrans_Count = data.itemTrans_Count;
    itemBit = data.itemBit;
    itemEnchat_Level = data.itemEnchat_Level;
    itemEnchantMax = data.itemEnchantMax;
    itemLevel = data.itemLevel;
    Skill_Index = data.Skill_Index;
    Skill_level = data.Skill_level;
    Skill_Bonus = data.Skill_Bonus;
    skillType = data.skillType;
    favorite = data.favorite;
    trade = data.trade;
    notice = data.notice;
    gacha_special = data.gacha_special;
    playerData = data.playerData;
}

// The clone is a separate record, so later changes to its options or counts do not reach this one.
Shared<ItemData> ItemData::CreateCloneData() const {
    auto clone = MakeShared<ItemData>();
    clone->CopyData(*this);
    return clone;
}

uint8_t ItemData::GetSubOptionType(int optionNum) const {
    // std::ssize is signed, so the comparison with an int is sound. With five options, 0 to 4 are
    // read and -1 or 5 gives 0.
    return optionNum >= 0 && optionNum < std::ssize(options) ? options[optionNum].attr : 0;
}

int ItemData::GetSubOptionValue(int optionNum) const {
    return optionNum >= 0 && optionNum < std::ssize(options) ? options[optionNum].value : 0;
}

void ItemData::ShowWeaponModels(bool show) {
    // Each model is tested by itself, because an item may have one, both or neither.
    if (weaponGameObject1) weaponGameObject1->SetActive(show);
    if (weaponGameObject2) weaponGameObject2->SetActive(show);
}

void ItemData::DestroyWeaponModels() {
    if (weaponGameObject1) weaponGameObject1->DestroyNow();
    if (weaponGameObject2) weaponGameObject2->DestroyNow();
}

}  // namespace halcyra
