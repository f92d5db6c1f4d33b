/*
 * Shows the loot of a dead object as drop effects that are given their new owner, and announces
 * received items in the chat and on the HUD. CheckRewardItem picks the item's bag tab, and
 * CreateItemDrop turns that into coins and perhaps a weapon or armor. The drops are only for show:
 * nothing here puts an item into the bag.
 */
#include "app/resources/resource_manager.h"
#include "base/format.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/display_names.h"
#include "data/util/item_rules.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "ui/hud/ui_game.h"
#include "world/loot/item_drop_item.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

constexpr const char* kCoinDrop = "Assets/Design/Fx/Prefabs/Scene_Fx/drop_Coin.prefab";
constexpr const char* kWeaponDrop = "Assets/Design/Fx/Prefabs/Scene_Fx/drop_Weapon.prefab";
constexpr const char* kArmorDrop = "Assets/Design/Fx/Prefabs/Scene_Fx/drop_Armor.prefab";
constexpr int kMostCoins = 3;

void Drop(const char* path, int ownerOID, Vec3 position) {
    const auto look = ResourceManager::instance->LoadEffect(path);
    // An effect that cannot be loaded drops nothing; the other drops go on.
    if (!look) return;
    const Ref<Node> drop = Instantiate(look, position, kNoRotation);
    drop->Get<ItemDropItem>()->SetOwner(ownerOID);
}

void PostSystemLine(const std::string& line) {
    ChatManager::instance->RecvChat(CT_SYSTEM, "System", line, false, false);
}

}  // namespace

void ObjectManager::CheckRewardItem(int deadOID, int itemIndex, int ownerOID) {
    // Comes before the lookup, so the warning about a full bag appears even when the dead object
    // is already gone.
    CheckInventory();
    const Shared<ObjectData> dead = GetObject(deadOID);
    if (!dead) return;

    const auto row = GetTable<XML_Item_Table>()->Find(itemIndex);
    const auto kind = row ? CommonUtil::TabOfMainType(row->main_type) : std::nullopt;
    // An item without a row or a matching tab counts as GENERAL, which drops coins only.
    CreateItemDrop(kind.value_or(INVEN_TAB_TYPE::GENERAL), ownerOID, dead->orgPos.pos);
}

void ObjectManager::CreateItemDrop(INVEN_TAB_TYPE kind, int ownerOID, Vec3 position) {
    // Coins fall with every item. The offsets keep the models apart: coins to the right, armor
    // ahead, a weapon ahead and to the right.
    CreateItemCoin(ownerOID, position);
    if (kind == INVEN_TAB_TYPE::ARMOR) Drop(kArmorDrop, ownerOID, position + kForward);
    if (kind == INVEN_TAB_TYPE::WEAPON) Drop(kWeaponDrop, ownerOID, position + kForward + kRight);
}

void ObjectManager::CreateItemCoin(int ownerOID, Vec3 position) {
    // The count is drawn once, before the loop, and then counted down.
    for (int left = Random().Int(1, kMostCoins + 1); left > 0; --left) Drop(kCoinDrop, ownerOID, position + kRight);
}

void ObjectManager::GetDropItem(int64_t itemUID) {
    // The item must already be in the player's list under this id; otherwise nothing is announced.
    const Shared<ItemData> item = playerData ? playerData->itemList.Get(itemUID) : nullptr;
    if (!item) return;

    const std::string link = Format("[url=itemUID:{0}][{1}][/url]", itemUID, item->item_name);
    // A grade outside 1 to DEF_MAX_GRADE is still announced, with a suffix that marks the default.
    const bool hasKnownGrade = item->grade >= 1 && item->grade <= CommonUtil::DEF_MAX_GRADE;
    PostSystemLine(CommonUtil::GetGradeNameColor(link, item->grade) + " 아이템을 획득하였습니다." +
                   (hasKnownGrade ? "" : "(디폴트)"));
    if (UIGame::instance) UIGame::instance->AddDropItem(item);
}

void ObjectManager::CheckInventory() {
    if (playerData && playerData->currInventoryCount() <= 0) PostSystemLine("가방이 부족합니다.");
}

}  // namespace halcyra
