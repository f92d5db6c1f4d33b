// The answers to the workshop's upgrades. Only the enchant, level-up and signature skill-up answers change a record
// here; the others carry a result to show, and the changed records follow as inventory answers.
#include <algorithm>

#include "base/log.h"
#include "data/records/player_data.h"
#include "data/records/record_list.h"
#include "data/tables/achievement_table.h"
#include "data/util/item_kinds.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/features/item_answers.h"
#include "net/features/workshop_announcements.h"
#include "net/packet_reader.h"
#include "world/avatar/outfit.h"
#include "world/object_manager.h"

namespace halcyra::ItemAnswers {
namespace {

// The need indexes of the blacksmith's achievement, one for each operation.
enum class Smithing { LevelUp = 1, Enchant, Compose, Promotion, Transcend, SkillUp };
// Need indexes for the enchant's own achievement, which tells a raise from any other outcome.
constexpr int kRaisedEnchant = 1;
constexpr int kKeptEnchant = 2;
constexpr int kCardsDecomposed = 5;
constexpr uint8_t kDecompositionDone = 1;
// Others see only the enchant of a weapon.
constexpr uint16_t kWeaponSlot = 1;

void Report(ACHIEVEMENT_TYPE type, int needIndex) {
    ClientAchievementManager::instance->CheckAchieveMentList(type, needIndex, 1);
}

void ReportSmithing(Smithing operation) {
    Report(ACHIEVEMENT_TYPE::ITEM_BLACKSMITH, static_cast<int>(operation));
}

// The uid and place by which the upgrade answers name an item.
struct Reference {
    int64_t itemUID = 0;
    uint8_t inventory = 0;
    uint16_t slot = 0;
};

// The three fields must be read in this order. RollOptions calls this just to move past them.
Reference ReadReference(PacketReader& packet) {
    Reference reference;
    reference.itemUID = packet.ReadLong();
    reference.inventory = packet.ReadByte();
    reference.slot = packet.ReadShort();
    return reference;
}

void RefitOwn(PlayerData& player, const Shared<ItemData>& item) {
    // An item that is not worn has nothing to redraw.
    if (!FindRecord(player.activeItemList, &ItemData::itemUID, item->itemUID)) return;
    const Shared<PlayerData> self = LocalPlayer();
    ShowWorn(self, ObjectManager::instance->playerGameObject(), *item);
}

void RefitOthersWeapon(int ownerOID, uint8_t enchantLevel) {
    const Shared<ObjectData> owner = ObjectManager::instance->GetObject(ownerOID);
    const Shared<PlayerData> player = owner ? owner->playerData() : nullptr;
    if (!player) return;
    // The weapon is found by its slot, because the answer's uid is not passed here.
    for (const Shared<ItemData>& worn : player->activeItemList) {
        if (worn->slotType != ITEM_EQUIP_SLOT::WEAPON) continue;
        // The level is set before EquipItem runs, so that the call finds the new one.
        worn->itemEnchat_Level = enchantLevel;
        worn->EquipItem(owner->gameObject, player->activeItemList, false, false);
    }
}

}  // namespace

void Enchant(PacketReader& packet) {
    const int ownerOID = packet.ReadInt32();
    const Reference item = ReadReference(packet);
    const uint8_t after = packet.ReadByte();
    packet.Skip(1);

    const Shared<PlayerData> player = LocalPlayer();
    const Shared<ItemData> owned = player ? player->itemList.Get(item.itemUID) : nullptr;
    // A uid outside the local player's list is handled as another player's: just a weapon's
    // enchant is shown, and nothing is announced or reported.
    if (!owned) {
        if (item.slot == kWeaponSlot) RefitOthersWeapon(ownerOID, after);
        return;
    }
    // Stores the new level for the redraw and keeps the old one for the comparison below.
    const uint8_t before = std::exchange(owned->itemEnchat_Level, after);
    RefitOwn(*player, owned);
    WorkshopAnnouncements::Enchanted(before, after);
    ReportSmithing(Smithing::Enchant);
    // From 7 to 8 reports 1; staying at 7 or falling to 6 reports 2.
    Report(ACHIEVEMENT_TYPE::ITEM_ENCAHNT, after > before ? kRaisedEnchant : kKeptEnchant);
}

void LevelUp(PacketReader& packet) {
    const Reference item = ReadReference(packet);
    const uint8_t level = packet.ReadByte();
    const int exp = packet.ReadInt32();
    packet.Skip(1);

    // Only the record depends on the item being found; the announcement and the achievement go out
    // regardless.
    if (const Shared<ItemData> owned = FindOwnedItem(item.itemUID)) {
        owned->itemLevel = level;
        owned->itemExp = exp;
    }
    WorkshopAnnouncements::LevelledUp(item.itemUID, level, exp);
    ReportSmithing(Smithing::LevelUp);
}

void Promote(PacketReader& packet) {
    const Reference item = ReadReference(packet);
    const int nextItemIndex = packet.ReadInt32();
    packet.Skip(4);

    WorkshopAnnouncements::Promoted(item.itemUID, nextItemIndex);
    ReportSmithing(Smithing::Promotion);
}

void RollOptions(PacketReader& packet, ITEM_PROTOCOL code) {
    ReadReference(packet);
    // The answer to IP_SUB_OPTION_CHANGE_SELECT has one more byte than the other.
    if (code == IP_SUB_OPTION_CHANGE_SELECT) packet.Skip(1);

    WorkshopAnnouncements::OptionsRolled();
}

void Compose(PacketReader& packet, ITEM_PROTOCOL code) {
    const Reference item = ReadReference(packet);
    packet.Skip(8);
    // Only IP_COMPOUND_2 carries a result; for IP_COMPOUND the empty optional says that none was
    // sent, which a plain 0 would leave unclear.
    const std::optional<int> result = code == IP_COMPOUND_2 ? std::optional(packet.ReadInt32()) : std::nullopt;

    WorkshopAnnouncements::Composed(item.itemUID, result);
    ReportSmithing(Smithing::Compose);
}

void Transcend(PacketReader& packet) {
    const Reference item = ReadReference(packet);
    const int level = packet.ReadInt32();
    const int before = packet.ReadInt32();

    WorkshopAnnouncements::Transcended(item.itemUID, level, before);
    ReportSmithing(Smithing::Transcend);
}

void LevelSignatureSkill(PacketReader& packet) {
    const Reference item = ReadReference(packet);
    const int level = packet.ReadInt32();
    const int before = packet.ReadInt32();
    const int bonus = packet.ReadInt32();

    const Shared<ItemData> owned = FindOwnedItem(item.itemUID);
    // Unlike in LevelUp, an unknown item ends this answer before the announcement and the
    // achievement.
    if (!owned) {
        LogDebug("시그니처 스킬 업:존재하지 않는 아이템 입니다.");
        return;
    }
    owned->SetInventory(item.inventory);
    owned->slotNum = item.slot;
    // The packet sends 32 bits, of which the record keeps the low 8, so a level above 255 would
    // not survive.
    owned->Skill_level = static_cast<uint8_t>(level);
    owned->Skill_Bonus = static_cast<uint8_t>(bonus);
    // An unchanged level means failure: 3 to 3 failed, 3 to 4 succeeded.
    LogDebug("시그니처 스킬 업:{}({}|{}|{}", before == level ? "강화  실패" : "강화 성공", before, level, bonus);
    WorkshopAnnouncements::SkillLevelled(item.itemUID, level, before, bonus);
    // A failed try counts for the achievement as well.
    ReportSmithing(Smithing::SkillUp);
}

void DecomposeCards(PacketReader& packet) {
    const uint8_t result = packet.ReadByte();

    // Any other result ends here, without achievement or announcement.
    if (result != kDecompositionDone) return;
    Report(ACHIEVEMENT_TYPE::GUARDIAN, kCardsDecomposed);
    WorkshopAnnouncements::GuardianCardsDecomposed();
}

void Decompose(PacketReader& packet) {
    packet.Skip(1);
    const int shards = packet.ReadInt32();
    const int essences = packet.ReadInt32();

    // Both amounts are only announced; no record or currency is changed here.
    WorkshopAnnouncements::Decomposed(shards, essences);
}

void ReleaseBinding(PacketReader& packet) {
    const Reference item = ReadReference(packet);

    // The announcement takes the record itself, so a uid that is not owned is skipped.
    if (const Shared<ItemData> owned = FindOwnedItem(item.itemUID)) WorkshopAnnouncements::BindingReleased(owned);
}

void Inherit(PacketReader& packet) {
    const Reference item = ReadReference(packet);

    // Just the uid is passed on, and no check is made that the item is owned.
    WorkshopAnnouncements::Inherited(item.itemUID);
}

}  // namespace halcyra::ItemAnswers
