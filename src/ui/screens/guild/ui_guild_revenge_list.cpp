/*
 * Runs the guild's revenge page: a sortable list of targets, the count of accepts left and the
 * popup for a paid teleport. SetList builds the rows from GuildManager's list and applies the
 * current order again, while RemoveMember and refreshMember change a single row found by its PID.
 * Sorting moves the row nodes under the grid. For a teleport, openPopup remembers the target in
 * select_PID and SendTel sends it.
 */
#include "ui/screens/guild/ui_guild_revenge_list.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "base/numbers.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "ui/shell/ui_game_menu.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using EntryRow = Ref<UIGuildRevengeList_Item>;

int TargetOf(const UIGuildRevengeList_Item& row) {
    return row.memberData ? row.memberData->PID : 0;
}

// The first character, as the names are compared.
char16_t FirstUnit(const std::string& text) {
    if (text.empty()) return 0;
    const auto byte = static_cast<unsigned char>(text[0]);
    if (byte < 0x80) return byte;
    const int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
    // Strips the length bits of the lead byte: two extra bytes leave the low 4 bits, three leave
    // the low 3.
    char32_t code = byte & (0x3F >> extra);
    for (int i = 1; i <= extra && i < std::ssize(text); ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
    // A character above 0xFFFF needs two units, and the high surrogate stands for it: U+1F600
    // gives 0xD83D.
    return code > 0xFFFF ? static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)) : static_cast<char16_t>(code);
}

// 0 for the player's own accept, 1 for none, 2 for another member's.
int Status(const GuildRevengeMember& member, const std::string& ownName) {
    // Tested first because ownName is empty without a local player; an entry nobody accepted would
    // otherwise count as the player's own.
    if (member.Request_Name.empty()) return 1;
    return member.Request_Name == ownName ? 0 : 2;
}

}  // namespace

HALCYRA_COMPONENT(UIGuildRevengeList);

void UIGuildRevengeList::Describe(Type<UIGuildRevengeList>& type) {
    type.Field("listRoot", &UIGuildRevengeList::listRoot);
    type.Field("countLabel", &UIGuildRevengeList::countLabel);
    type.Field("emptyLabel", &UIGuildRevengeList::emptyLabel);
    type.Field("telPopup", &UIGuildRevengeList::telPopup);
    type.Field("popupCostLabel", &UIGuildRevengeList::popupCostLabel);
    type.Field("telCountLabel", &UIGuildRevengeList::telCountLabel);
    type.Method("clickSorting", &UIGuildRevengeList::clickSorting);
    type.Method("closePopup", &UIGuildRevengeList::closePopup);
    type.Method("SendTel", &UIGuildRevengeList::SendTel);
}

void UIGuildRevengeList::OnCreate() {
    instance = this;
    telPopup->SetActive(false);
}

void UIGuildRevengeList::OnShow() {
    // Set before SetList, which sorts by it: the page opens by level, whatever order was chosen
    // last.
    curSort = LEVEL;
    SetList();
    RefreshCountLabel();
    telPopup->SetActive(false);
}

void UIGuildRevengeList::SetList() {
    // Rows are keyed by the target's PID.
    revengeList.Show(GuildManager::instance->GetRevengeMemberList(), &UIGuildRevengeList_Item::SetMember,
                     [](const Shared<GuildRevengeMember>& member) { return std::to_string(member->PID); });
    emptyLabel->SetActive(revengeList.empty());
    clickSorting(std::to_string(curSort));
}

void UIGuildRevengeList::RemoveMember(int pid) {
    if (const EntryRow row = revengeList.Find(&TargetOf, pid)) {
        revengeList.Remove(row);
    }
    emptyLabel->SetActive(revengeList.empty());
    listRoot->Reposition();
}

// Updates the row in place without sorting again. A target without a row causes a rebuild from
// GuildManager's list, so that list must already hold it for the row to appear.
void UIGuildRevengeList::refreshMember(const Shared<GuildRevengeMember>& member) {
    if (!member) return;
    const EntryRow row = revengeList.Find(&TargetOf, member->PID);
    if (!row) return SetList();
    row->SetMember(member);
}

void UIGuildRevengeList::RefreshCountLabel() {
    const Shared<PlayerData> player = LocalPlayer();
    const int used = player ? player->pkp_revenge_accept_count : 0;
    // Held at 0, so 6 used of 5 allowed does not show -1. Without a local player the full number
    // is shown.
    const int left = std::max(HalcyraManager::instance->gameData.pkp_revenge_accept_max_count - used, 0);
    countLabel->SetText(Format("남은 수락 기회: {0}회", left));
}

void UIGuildRevengeList::clickSorting(const std::string& typeName) {
    // The text is the number of a REVENGE_SORTING_TYPE: "3" sorts by TIME. Text that is not a
    // number becomes -1, which leaves the rows in the order Rows() gives them.
    curSort = ParseNumber<int>(typeName).value_or(-1);
    const Shared<PlayerData> player = LocalPlayer();
    const std::string ownName = player ? player->szName : "";
    std::vector<EntryRow> rows = revengeList.Rows();
    const auto by = [&](auto key) {
        // Stable, so rows with equal keys, such as names with the same first character, keep their
        // order from Rows(). The keys read memberData unchecked: SetMember must have run on the
        // rows.
        std::ranges::stable_sort(
            rows, [&](const EntryRow& a, const EntryRow& b) { return key(*a->memberData) < key(*b->memberData); });
    };
    switch (curSort) {
        case LEVEL: by([](const GuildRevengeMember& m) { return m.Level; }); break;
        case CLASS: by([](const GuildRevengeMember& m) { return static_cast<int>(m.Class); }); break;
        case NAME: by([](const GuildRevengeMember& m) { return FirstUnit(m.Name); }); break;
        case TIME: by([](const GuildRevengeMember& m) { return m.expired_time; }); break;
        case ACCPETER_NAME:
            by([](const GuildRevengeMember& m) {
                // False sorts before true, so entries nobody has accepted come first.
                return std::pair(!m.Request_Name.empty(), FirstUnit(m.Request_Name));
            });
            break;
        case STATUS: by([&](const GuildRevengeMember& m) { return Status(m, ownName); }); break;
        default: break;
    }
    // Each row in turn is sent behind the last child, so after the loop the children stand in
    // sorted order for the grid to lay out.
    for (const EntryRow& row : rows)
        row->GetNode().SetSiblingIndex(static_cast<int>(listRoot->GetNode().Children().size()));
    listRoot->RepositionAndRewind();
}

void UIGuildRevengeList::openPopup(int O_PID, int telCount) {
    const GameDataInfo& rules = HalcyraManager::instance->gameData;
    // Kept for SendTel, which has no argument. Closing the popup leaves it set, and the next
    // opening overwrites it.
    select_PID = O_PID;
    popupCostLabel->SetText(CommonUtil::ConvertValueStringFormat(rules.pkp_revenge_cost));
    telCountLabel->SetText(Format("남은 이동 횟수: {0}", rules.pkp_revenge_max_telcount - telCount));
    telPopup->SetActive(true);
    UIGameMenu::PushPopup(telPopup);
}

void UIGuildRevengeList::closePopup() {
    telPopup->SetActive(false);
}

void UIGuildRevengeList::SendTel() {
    Network_Send::instance->C2G_PK_Revenge_Teleport_Reuqest(select_PID);
    telPopup->SetActive(false);
}

}  // namespace halcyra
