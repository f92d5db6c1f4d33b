/*
 * Applies the answers that change what the local player owns. Items live in itemList by uid and
 * currencies in MoneyList, while itemBaseSlot maps bag places to uids and activeItemList holds the
 * worn records. Since itemList and activeItemList share their records, a change made in place
 * shows in both. A reader takes its fields, gives up quietly without a local player, updates the
 * record and the lists, and only then announces the change and reports achievements, because those
 * steps look at the new state.
 */
#include <algorithm>

#include "app/halcyra_manager.h"
#include "data/records/record_list.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/item_kinds.h"
#include "data/util/item_rules.h"
#include "data/util/message_names.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/features/item_announcements.h"
#include "net/features/item_answers.h"
#include "net/features/item_record.h"
#include "net/network_send.h"
#include "net/packet_reader.h"
#include "ui/shell/ui_money_box.h"
#include "world/object_manager.h"

namespace halcyra::ItemAnswers {
namespace {

using enum ItemRecord::Sockets;

void Report(ACHIEVEMENT_TYPE type, int needIndex, int value = 1) {
    ClientAchievementManager::instance->CheckAchieveMentList(type, needIndex, value);
}

// The kinds start at 1 here: a sub-type with enum value 0 is reported as 1, one with value 4 as 5.
int AchievementKindOf(const ItemData& item) {
    return static_cast<int>(CommonUtil::ConvertItemSubType(item.sub_type)) + 1;
}

void ReportGain(const ItemData& item) {
    Report(ACHIEVEMENT_TYPE::ITEM_INSERT, item.index());
    Report(ACHIEVEMENT_TYPE::ITEM_TYPE_INSERT, AchievementKindOf(item));
}

void ReportUse(const ItemData& item) {
    Report(ACHIEVEMENT_TYPE::ITEM_USING, item.index());
    Report(ACHIEVEMENT_TYPE::ITEM_TYPE_USING, AchievementKindOf(item));
}

void OfferAsPotion(PlayerData& player, const Shared<ItemData>& item) {
    if (!IsPotion(*item) || !item->item_Effect) return;
    if (!item->item_Effect->iut_potion_hp_pt.empty()) player.SetHpPotionItem(item);
    if (!item->item_Effect->iut_potion_mp_pt.empty()) player.SetMpPotionItem(item);
}

// In single mode no server applies a potion.
void Drink(const XML_Item_Effect& effect) {
    const Shared<ObjectData> drinker = Network_Send::instance->singleMode() ? LocalObject() : nullptr;
    if (!drinker) return;
    CharacterStatus& status = drinker->status;
    if (const auto health = FirstRow(effect.iut_potion_hp_pt)) {
        // Healing stops at the maximum: 950 with a potion of 100 and a maximum of 1000 gives 1000,
        // not 1050.
        status.cur_hp = std::min(status.cur_hp + health->value[0], status.max_hp());
    }
    if (const auto mana = FirstRow(effect.iut_potion_mp_pt)) {
        status.cur_mp = std::min(status.cur_mp + mana->value[0], status.max_mp());
    }
}

void UpdatePvpGrade(PlayerData& player, const ItemData& money) {
    // A negative count is graded as 0.
    if (money.sub_type == "isc_pk_point") player.PvpGrade = CommonUtil::GetPkpGrade(std::max(money.itemCount, 0));
}

void TakeBagSlot(PlayerData& player, const ItemData& item) {
    // Slot numbers start at 1 and the table at 0: slot 3 writes entry 2. The range check is there
    // for slot 0 and for places beyond the table.
    if (InRange(player.itemBaseSlot, item.slotNum - 1)) player.itemBaseSlot[item.slotNum - 1] = item.itemUID;
}

// Keeps the slot table and the worn list in step with the place that a record now names.
void Relocate(PlayerData& player, const Shared<ItemData>& item) {
    if (item->inventory() == IT_BASE) {
        TakeBagSlot(player, *item);
        RemoveRecord(player.activeItemList, &ItemData::itemUID, item->itemUID);
    } else if (item->IsWorn() && std::ranges::count(player.itemBaseSlot, item->itemUID) > 0) {
        // Runs only while the uid still holds a bag place, which is the case when an owned item
        // moves from the bag to the body.
        player.RemoveBaseSlot(item->itemUID);
        if (!FindRecord(player.activeItemList, &ItemData::itemUID, item->itemUID))
            player.activeItemList.push_back(item);
    }
}

Shared<ItemData> FindOrAddMoney(PlayerData& player, int index) {
    if (const Shared<ItemData> money = FindRecord(player.MoneyList, &ItemData::index, index)) return money;
    // The new record is blank until the caller applies the answer to it; currencies are found by
    // index, so that must happen before the next search.
    return player.MoneyList.emplace_back(MakeShared<ItemData>());
}

Shared<ItemData> FindOrAddItem(PlayerData& player, int64_t itemUID, bool marksAsNew) {
    if (const Shared<ItemData> owned = player.itemList.Get(itemUID)) return owned;
    const auto item = MakeShared<ItemData>();
    item->IsNewItem = marksAsNew;
    player.itemList.Set(itemUID, item);
    return item;
}

void ReportArrival(const ItemData& item) {
    Report(ACHIEVEMENT_TYPE::ITEM_INSERT_GRADE, item.grade);
    ReportGain(item);
}

// Describes a change of count to the steps that run after the record has been overwritten, so the
// old count has to be saved here beforehand.
struct CountChange {
    bool isGain = false;
    uint8_t cause = 0;
    int before = 0;
};

// The change broadcast follows the potion binding, and the new mark waits until the bag has drawn the stack.
void ApplyItemCount(PlayerData& player, const Shared<ItemData>& item, const CountChange& change) {
    ItemAnnouncements::StackCountChanged(item);
    OfferAsPotion(player, item);
    CommonUtil::SendMSGObject(Messages::OnRecvChangeItem, item->itemUID);
    if (change.isGain) {
        ReportGain(*item);
        if (change.cause == DLL_ITEM_MONSTER_DROP) ObjectManager::instance->GetDropItem(item->itemUID);
        item->IsNewItem = true;
        ItemAnnouncements::StackGained(*item);
    } else {
        // The pad shows the new count before the potion heals.
        ItemAnnouncements::StackUsed(*item);
        if (item->item_Effect) Drink(*item->item_Effect);
        ReportUse(*item);
        // Stacks report the amount spent under the same achievement type as money: 10 down to 7
        // reports 3.
        Report(ACHIEVEMENT_TYPE::MONEY_MINUS, item->index(), change.before - item->itemCount);
    }
    ItemAnnouncements::RunesMayChange();
}

void ApplyMoneyCount(PlayerData& player, const ItemData& money, const CountChange& change) {
    ItemAnnouncements::OnRecvMoney();
    if (UIMoney_Box::instance) UIMoney_Box::instance->OnRecvMoney();
    UpdatePvpGrade(player, money);
    // The difference is signed: 500 to 800 reports a gain of 300, 800 to 650 a loss of 150. A
    // difference that contradicts the sub-code, or is 0, reports nothing.
    const int gain = money.itemCount - change.before;
    if (change.isGain && gain > 0) Report(ACHIEVEMENT_TYPE::MONEY_PLUS, money.index(), gain);
    if (!change.isGain && gain < 0) Report(ACHIEVEMENT_TYPE::MONEY_MINUS, money.index(), -gain);
}

}  // namespace

void Load(PacketReader& packet) {
    packet.Skip(1);
    const auto record = ItemRecord::Read(packet, Present);
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !GetTable<XML_Item_Table>()->Find(record.index)) return;
    const auto item = MakeShared<ItemData>();
    record.ApplyTo(*item);

    if (item->maintype == INVEN_TAB_TYPE::MONEY) {
        // A reconnect loads every currency again.
        ReplaceOrAppend(player->MoneyList, &ItemData::index, item);
        UpdatePvpGrade(*player, *item);
        return;
    }
    // Load puts a new record under the uid instead of rewriting the old one, so the worn list
    // below has to replace its entry too, or the two lists would hold different objects.
    player->itemList.Set(item->itemUID, item);
    OfferAsPotion(*player, item);
    if (item->inventory() == IT_BASE) TakeBagSlot(*player, *item);
    if (!item->IsWorn()) return;
    // The first worn item clears what the list held before and sets the flag; those that follow
    // are added to it.
    if (!std::exchange(player->isinititem, true)) player->activeItemList.clear();
    ReplaceOrAppend(player->activeItemList, &ItemData::itemUID, item);
    if (item->maintype == INVEN_TAB_TYPE::WEAPON) RefreshSignatureWeapon(*player, *item);
}

void Insert(PacketReader& packet) {
    const uint8_t cause = packet.ReadByte();
    // This answer is read without socket fields, unlike those of Load and UpdateInfo.
    const auto record = ItemRecord::Read(packet, Absent);
    const Shared<PlayerData> player = LocalPlayer();
    const auto row = GetTable<XML_Item_Table>()->Find(record.index);
    if (!player || !row) return;
    // The kind must come from the table row, because it decides which list supplies the record to
    // fill.
    const bool isMoney = row->main_type == "ic_money";
    const Shared<ItemData> item =
        isMoney ? FindOrAddMoney(*player, record.index) : FindOrAddItem(*player, record.itemUID, true);
    record.ApplyTo(*item);
    // Such an item is sent straight back for use, with no relocation, achievement or announcement.
    if (IsUsedOnArrival(record.index)) return SendUse(*item);

    Relocate(*player, item);
    if (cause == DLL_ITEM_MONSTER_DROP) ObjectManager::instance->GetDropItem(item->itemUID);
    OfferAsPotion(*player, item);
    ItemAnnouncements::Arrived(*item);
    // A move between places is no news.
    if (cause != DLL_ITEM_MOVE) {
        ReportArrival(*item);
        ItemAnnouncements::MarkedNew(*item);
    }
    ItemAnnouncements::RunesMayChange();
}

void Delete(PacketReader& packet) {
    packet.Skip(1);
    const int64_t itemUID = packet.ReadLong();
    packet.Skip(3);  // the place
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    Shared<ItemData> item = player->itemList.Get(itemUID);
    const INVEN_TAB_TYPE tab = item ? item->maintype : INVEN_TAB_TYPE::WEAPON;
    if (!item) item = FindRecord(player->MoneyList, &ItemData::itemUID, itemUID);
    // A blank record lets the steps below run without null tests when the uid is unknown.
    if (!item) item = MakeShared<ItemData>();

    // The local pointer keeps the record alive for the announcement and the reports after the
    // lists let go of it.
    std::erase(player->MoneyList, item);
    player->itemList.Remove(itemUID);
    player->RemoveBaseSlot(itemUID);

    ItemAnnouncements::Removed(*item, tab, itemUID);
    // A stack spent to its last piece leaves the rune screen's held count behind as well.
    ItemAnnouncements::RunesMayChange();
    // What was left in the stack counts as spent: deleting 5 pieces reports 5.
    if (item->itemCount > 0) Report(ACHIEVEMENT_TYPE::MONEY_MINUS, item->index(), item->itemCount);
    ReportUse(*item);
}

void ResizeBag(PacketReader& packet) {
    const bool resizesTable = packet.ReadByte() == 1;
    const int extraSlots = packet.ReadShort();
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    const GameDataInfo& limits = HalcyraManager::instance->gameData;
    // The answer gives only the slots beyond the default: 50 by default and 20 extra make 70.
    const int slots = limits.inventory_default_num + extraSlots;
    // The throw comes before any change, so a refused size leaves the bag as it was.
    if (slots > limits.inventory_max_num)
        throw BadPacket(
            Format("a bag of {0} slots, beyond the {1} that the table allows", slots, limits.inventory_max_num));
    player->MY_INVENTORY_COUNT = slots;
    // A negative size would turn into a huge unsigned one, hence the floor of 0.
    if (resizesTable) player->itemBaseSlot.resize(std::max(player->MY_INVENTORY_COUNT, 0));
    ItemAnnouncements::BagResized();
}

void ChangeCount(PacketReader& packet, ITEM_PROTOCOL code) {
    const uint8_t cause = packet.ReadByte();
    const int64_t itemUID = packet.ReadLong();
    const uint8_t inventory = packet.ReadByte();
    const uint16_t slot = packet.ReadShort();
    const int count = packet.ReadInt32();
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    const Shared<ItemData> owned = player->itemList.Get(itemUID);
    // A uid missing from the bag is looked for among the currencies; owned stays null then and
    // picks the money branch below.
    const Shared<ItemData> item = owned ? owned : FindRecord(player->MoneyList, &ItemData::itemUID, itemUID);
    if (!item) return;

    const CountChange change{.isGain = code == IP_PLUSNUM, .cause = cause, .before = item->itemCount};
    // The answer carries the new total, not the difference.
    item->itemCount = count;
    item->SetInventory(inventory);
    item->slotNum = slot;
    if (owned) {
        ApplyItemCount(*player, item, change);
    } else {
        ApplyMoneyCount(*player, *item, change);
    }
}

void UpdateInfo(PacketReader& packet) {
    packet.Skip(1);
    const auto record = ItemRecord::Read(packet, Present);
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // Adds an unknown uid instead of dropping it, but without the new mark.
    const Shared<ItemData> item = FindOrAddItem(*player, record.itemUID, false);
    record.ApplyTo(*item);

    // The player keeps a copy of the signature weapon's skill level, which would go stale without
    // this.
    if (item->itemUID == player->signature_uid) player->signature_level = item->Skill_level;
    ItemAnnouncements::Rewritten(*item);
}

void Lock(PacketReader& packet) {
    const int64_t itemUID = packet.ReadLong();
    const Shared<ItemData> item = FindOwnedItem(itemUID);
    if (!item) return;
    const uint8_t inventory = packet.ReadByte();
    const uint16_t slot = packet.ReadShort();
    const uint8_t favorite = packet.ReadByte();
    const int bits = packet.ReadInt32();

    item->SetInventory(inventory);
    item->slotNum = slot;
    item->favorite = favorite;
    item->itemBit = bits;
    ItemAnnouncements::LockChanged(itemUID);
}

void Bind(PacketReader& packet) {
    const int64_t itemUID = packet.ReadLong();
    const uint8_t inventory = packet.ReadByte();
    const uint16_t slot = packet.ReadShort();
    packet.Skip(1);
    const int bits = packet.ReadInt32();

    const Shared<ItemData> item = FindOwnedItem(itemUID);
    if (item) {
        item->SetInventory(inventory);
        item->slotNum = slot;
        item->itemBit = bits;
    }
    // Listeners hear of the uid even if no record was found; only the announcement below needs
    // one.
    CommonUtil::SendMSGObject(Messages::OnRecvChangeItem, itemUID);
    if (item) ItemAnnouncements::BindChanged(item);
}

}  // namespace halcyra::ItemAnswers
