/*
 * Records and shows what players wear. PutOn and PutOff resolve the object id to a player, local
 * or not, change activeItemList first and redraw afterwards. An item that the player's itemList
 * holds is worn as that same shared record, so its place and enchant level change in both lists at
 * once. A weapon put on by the local player also resets the signature skill and rage, and a change
 * of body costume can be followed by a camera repair.
 */
#include "data/records/record_list.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/item_kinds.h"
#include "engine/render/orbit_rig.h"
#include "modes/quests/quest_manager.h"
#include "net/features/item_announcements.h"
#include "net/features/item_answers.h"
#include "net/packet_reader.h"
#include "presentation/camera/free_lock_game_camera.h"
#include "world/avatar/outfit.h"
#include "world/object_manager.h"

namespace halcyra::ItemAnswers {
namespace {

// A new body may have taken the camera's target with it.
void RepairCameraLookAt() {
    const Ref<Node> character = ObjectManager::instance->playerGameObject();
    if (!FreeLockGameCamera::instance || !character || !character->Child(0)) return;
    const Ref<OrbitRig> rig = FreeLockGameCamera::instance->freeLookRig;
    if (rig && !rig->lookAt) rig->lookAt = character->Child(0)->FindInTree("Camera_Look");
}

// Takes the pointer by value: TakeSlot passes an element of activeItemList, and erasing through a
// reference into that list would change the value being compared.
void TakeOff(PlayerData& player, Shared<ItemData> worn) {
    if (!worn) return;
    worn->SetInventory(IT_BASE);
    std::erase(player.activeItemList, worn);
}

// The server may name an item that is worn already, which then keeps its place.
void TakeSlot(PlayerData& player, const Shared<ItemData>& item) {
    const auto isRival = [&](const Shared<ItemData>& worn) { return worn != item && worn->slotType == item->slotType; };
    const bool isWornAlready = std::ranges::count(player.activeItemList, item) > 0;
    for (const Shared<ItemData>& worn : player.activeItemList) {
        // A repeated answer for a worn item displaces only a rival with the same slot number: if
        // it sits in slot 2, an item of the same type in slot 1 stays.
        if (!isRival(worn) || (isWornAlready && worn->slotNum != item->slotNum)) continue;
        TakeOff(player, worn);
        // TakeOff has erased from the list being walked, so the loop must end here.
        break;
    }
    item->SetInventory(IT_WEAR);
    if (isWornAlready) return;
    item->slotNum = player.GetEquipItemSlotNum(item->slotType);
    ReplaceOrAppend(player.activeItemList, &ItemData::itemUID, item);
}

Shared<ItemData> RecordFor(const PlayerData& player, int64_t itemUID, int index) {
    if (const Shared<ItemData> owned = player.itemList.Get(itemUID)) return owned;
    // An item outside itemList gets a fresh record made from its table index.
    const auto item = MakeShared<ItemData>(index);
    item->itemUID = itemUID;
    return item;
}

}  // namespace

void PutOn(PacketReader& packet) {
    const int oid = packet.ReadInt32();
    const int64_t itemUID = packet.ReadLong();
    const int index = packet.ReadInt32();
    const uint8_t enchantLevel = packet.ReadByte();
    const Shared<ObjectData> wearer = ObjectManager::instance->GetObject(oid);
    const Shared<PlayerData> player = wearer ? wearer->playerData() : nullptr;
    if (!player) return;
    const bool isLocal = player == LocalPlayer();
    if (isLocal) QuestManager::instance->itemEquip(index);

    const Shared<ItemData> item = RecordFor(*player, itemUID, index);
    // The level must be set before ShowWorn draws the item.
    item->itemEnchat_Level = enchantLevel;
    item->playerData = player;
    TakeSlot(*player, item);
    ShowWorn(player, wearer->gameObject, *item);

    if (!isLocal) return;
    if (item->maintype == INVEN_TAB_TYPE::WEAPON && player->itemList.Contains(itemUID)) {
        RefreshSignatureWeapon(*player, *item);
    }
    if (IsBodyCostume(*item)) RepairCameraLookAt();
}

void PutOff(PacketReader& packet) {
    const int oid = packet.ReadInt32();
    const int64_t itemUID = packet.ReadLong();
    const int index = packet.ReadInt32();
    LogDebug("Item IP_PUTOFF === {}", index);
    const Shared<ObjectData> wearer = ObjectManager::instance->GetObject(oid);
    const Shared<PlayerData> player = wearer ? wearer->playerData() : nullptr;
    if (!player) return;
    TakeOff(*player, FindRecord(player->activeItemList, &ItemData::itemUID, itemUID));

    // The kind comes from the index, so the redraw works even if the uid was not in the worn list.
    const ItemData item(index);
    if (IsBodyCostume(item)) {
        ShowPlainBody(player, wearer->gameObject);
        RepairCameraLookAt();
    } else if (IsWeaponCostume(item)) {
        // Without its costume the weapon itself has to be shown again.
        const auto weapon = FindRecord(player->activeItemList, &ItemData::maintype, INVEN_TAB_TYPE::WEAPON);
        if (weapon) ShowWorn(player, wearer->gameObject, *weapon);
    }
}

void RefreshSignatureWeapon(PlayerData& player, const ItemData& weapon) {
    // A weapon without a skill, or with one missing from the table, clears all the signature
    // fields, so none stay from the previous weapon.
    const auto skill = weapon.Skill_Index != 0 ? GetTable<XML_Skill_Table>()->Find(weapon.Skill_Index) : nullptr;
    player.rageCurrent = 0;
    player.rageMax = skill ? skill->max_rage : 0;
    player.signature_uid = skill ? weapon.itemUID : 0;
    player.signature_index = skill ? weapon.Skill_Index : 0;
    player.signature_level = skill ? weapon.Skill_level : 0;
    ItemAnnouncements::SignatureWeaponChanged(weapon.itemUID);
}

}  // namespace halcyra::ItemAnswers
