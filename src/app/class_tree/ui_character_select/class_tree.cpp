/*
 * Runs the class-tree view, where a class can be looked at on a made-up character and its weapons
 * tried on. SetClassTreeCreateCharacter builds that character in classTreePlayer_, stands it up,
 * and then lists its weapons as buttons. A click on a button comes back through ClickTreeWeaphon,
 * which swaps the worn weapon on the same character. The items are shared between itemList, which
 * feeds the buttons, and activeItemList, which holds what is worn, so the two must be changed
 * together.
 */
#include "app/button_sound.h"
#include "app/class_tree/ui_character_select.h"
#include "app/class_tree/ui_class_tree_item.h"
#include "app/resources/resource_manager.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/nodes.h"

namespace halcyra {
namespace {

struct Gear {
    int pcClass;
    int item;
    int key;  // 0 for what is only worn, and not offered
    bool isWorn;
};

constexpr Gear kDefaultGear[] = {
    {0, 101, 1, true},  {0, 201, 2, false}, {0, 301, 3, false}, {0, 1042, 0, true},
    {1, 401, 12, true}, {1, 2002, 0, true}, {2, 601, 23, true},
};

constexpr float kButtonPitch = 130;

bool IsWeapon(const Shared<ItemData>& item) {
    return item->maintype == INVEN_TAB_TYPE::WEAPON;
}

Shared<PlayerData> MakeTrialPlayer(int pcClass) {
    const auto player = MakeShared<PlayerData>();
    player->charType.byClass = static_cast<uint8_t>(pcClass);
    for (const Gear& gear : kDefaultGear) {
        // Gear without a row in the item table is left out. For class 0 with the rows present,
        // itemList gets 101, 201 and 301, while activeItemList gets 101 and 1042.
        if (gear.pcClass != pcClass || !GetTable<XML_Item_Table>()->Find(gear.item)) continue;
        const auto item = MakeShared<ItemData>(gear.item);
        item->SetInventory(gear.isWorn ? IT_WEAR : IT_BASE);
        if (gear.key != 0) player->itemList.Set(gear.key, item);
        if (gear.isWorn) player->activeItemList.push_back(item);
    }
    return player;
}

}  // namespace

void UICharacterSelect::SetClassTreeCreateCharacter(int pcClass) {
    if (!InRange(treeClassSelectObj, pcClass)) return;
    goCharacter_Select->SetActive(false);
    classTreeView->SetActive(true);
    classTreePlayer_ = MakeTrialPlayer(pcClass);
    PutOnStand(*classTreePlayer_, classTreePos);
    SetClassTreeWeaphon();
    SetSkillStatus(false);
    for (int i = 0; i < std::ssize(treeClassSelectObj); ++i) treeClassSelectObj[i]->SetActive(i == pcClass);
}

void UICharacterSelect::SetClassTreeWeaphon() {
    classTreeItemPos->DestroyChildrenNow();
    classItemList_.clear();
    // Stays 0 when no listed weapon is worn.
    classTreeSelectWeaphon_ = 0;
    const Ref<Node> original = ResourceManager::instance->LoadUI("UI/UIItem/UIClassTreeItem");
    for (const auto& [key, item] : classTreePlayer_->itemList) {
        if (!original || !IsWeapon(item)) continue;
        const auto button = Instantiate(original, classTreeItemPos)->Get<UIClassTreeItem>();
        // The count of buttons made so far sets the place, so skipped items leave no gap: 0, -130,
        // -260.
        button->GetNode().SetLocalPosition({0, -kButtonPitch * static_cast<float>(classItemList_.size()), 0});
        button->SetItem(item->index());
        button->SetSelect(item->IsWorn());
        if (item->IsWorn()) classTreeSelectWeaphon_ = item->index();
        classItemList_.push_back(button);
    }
}

void UICharacterSelect::ClickTreeWeaphon(int itemIndex) {
    PlayButtonSound();
    if (itemIndex == classTreeSelectWeaphon_) return;
    PlayerData& player = *classTreePlayer_;
    // Only weapons come off; other worn gear stays on.
    std::erase_if(player.activeItemList, IsWeapon);
    for (const auto& [key, item] : player.itemList) {
        if (!IsWeapon(item)) continue;
        item->SetInventory(item->index() == itemIndex ? IT_WEAR : IT_BASE);
        if (!item->IsWorn()) continue;
        // The weapon joins the list first, because EquipItem is handed that list.
        player.activeItemList.push_back(item);
        item->EquipItem(player.gameObject, player.activeItemList, true, true);
    }
    for (const Ref<UIClassTreeItem>& button : classItemList_) button->SetSelect(button->index() == itemIndex);
    classTreeSelectWeaphon_ = itemIndex;
    SetSkillStatus(false);
}

void UICharacterSelect::SetSkillStatus(bool isSkillView) {
    CommonUtil::PlaceUnder(classTreeCamera, isSkillView ? classTreeSkillCameraPos : classTreeCameraPos);
    // Undoes any turn of the character before the skill camera looks at it. With isSkillView
    // false, classTreePlayer_ is not touched.
    if (isSkillView && classTreePlayer_->gameObject) classTreePlayer_->gameObject->SetLocalRotation(kNoRotation);
    treePage->SetActive(!isSkillView);
    skillInfoPage->SetActive(isSkillView);
}

}  // namespace halcyra
