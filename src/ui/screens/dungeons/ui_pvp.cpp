/*
 * Runs the PK window: its record list, its tabs and the paid taunt and revenge popups. The rows
 * are held as (win, opponent) keys, and RecordOf looks the record up in PlayerData whenever one is
 * needed, so the list shows current data and skips records that are gone. A change to the list
 * goes through Sort and then ShowRows, which applies the tab's filter. Opening a popup stores the
 * opponent in O_PID, and the matching Ok method checks the money, sends the request and closes the
 * window.
 */
#include "ui/screens/dungeons/ui_pvp.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/records/character_status.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/price_reduction.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kTauntCostColumn = 5;
constexpr int kRevengeCostColumn = 7;
constexpr int kRevengeCountColumn = 8;
constexpr int kNoGoldText = 5004;
constexpr int kNoRedDiamondsText = 5002;
constexpr int kNoRevengeLeftText = 20042;
constexpr std::string_view kGuide = "pk";

}  // namespace

HALCYRA_COMPONENT(UIPvp);

void UIPvp::Describe(Type<UIPvp>& type) {
    type.Field("PvpEnemyList", &UIPvp::PvpEnemyList);
    type.Field("PvpOption", &UIPvp::PvpOption);
    type.Field("TauntWindow", &UIPvp::TauntWindow);
    type.Field("RevengeWindow", &UIPvp::RevengeWindow);
    type.Field("guideObj", &UIPvp::guideObj);
    type.Field("tauntMoneyLabel", &UIPvp::tauntMoneyLabel);
    type.Field("revengeCostLabel", &UIPvp::revengeCostLabel);
    type.Field("pkPointLabel", &UIPvp::pkPointLabel);
    type.Field("pkGradeIcon", &UIPvp::pkGradeIcon);
    type.Field("tabs", &UIPvp::tabs);
    type.Field("listGrid", &UIPvp::listGrid);
    type.Field("emptyLabel", &UIPvp::emptyLabel).Optional();
    type.Method("clickTab", &UIPvp::clickTab);
    type.Method("OkTaunt", &UIPvp::OkTaunt);
    type.Method("OkRevenge", &UIPvp::OkRevenge);
    type.Method("ClosePopup", &UIPvp::ClosePopup);
    type.Method("OpenOption", &UIPvp::OpenOption);
    type.Method("OptionOkBtn", &UIPvp::OptionOkBtn);
    type.Method("CheckGuide", &UIPvp::CheckGuide);
    type.Method("CloseBtn", &UIPvp::CloseBtn);
}

void UIPvp::OnCreate() {
    instance = this;
}

void UIPvp::OnStart() {
    PvpEnemyList->SetActive(true);
    PvpOption->SetActive(false);
    TauntWindow->SetActive(false);
    RevengeWindow->SetActive(false);

    const auto constants = GetTable<XML_GameData_Table>()->FindConstant("gct_general_1");
    const CharacterStatus* status = MyCharacter::Status();
    // Without this row both costs and the revenge count stay 0, and a count of 0 makes
    // OpenRevengeWindow refuse.
    if (constants) {
        // With no status there is no reduction to apply, so the table's price goes in with a
        // reduction of 0.
        tauntCost = ReducedPrice(constants->Value(kTauntCostColumn), status ? status->mock_cost_dec : 0);
        revengeCost =
            ReducedPrice(constants->Value(kRevengeCostColumn), status ? status->red_dia_dec_for_revenge_tel : 0);
        revengeMaxCount = constants->Value(kRevengeCountColumn);
    }
    tauntMoneyLabel->SetText(CommonUtil::ConvertValueStringFormat(tauntCost));
    pkPointLabel->SetText(CommonUtil::ConvertValueStringFormat(static_cast<double>(MyCharacter::Money(IMT_PK_POINT))));
    if (const Shared<PlayerData> player = LocalPlayer()) {
        // A player without PK points has no grade yet, and shows the first one.
        pkGradeIcon->SetSprite(Format("PK_rank0{0}", std::max(static_cast<int>(player->PvpGrade), 1) - 1));
        for (const auto& [win, list] : player->Pk_BlackList) {
            // The add ignores a key that is already in rows_, so a record added before this point
            // is not listed twice.
            for (const auto& [pid, member] : list) AddBlackListMember(win, pid, false);
        }
    }
    for (const Ref<UITabBase>& tab : tabs) tab->NonActive();
    curTab = 0;
    SelectTab(tabs, curTab);
    SetList();
    // The guide shows while its saved value is 0; CheckGuide hides it and saves that it was seen.
    guideObj->SetActive(HalcyraManager::LoadGuide(kGuide) == 0);
}

// The PK window does not stay open in the chaos state.
void UIPvp::Update() {
    const Shared<ObjectData> own = LocalObject();
    if (own && own->HasBuffState(BSF_CHAOS) && UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

// Returns null when there is no player, no list for this win value or no such opponent. The
// pointer refers to a record owned by the player's list, so use it at once and do not keep it
// across a change of that list.
const BlackListMember* UIPvp::RecordOf(Key key) const {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return nullptr;
    const auto list = player->Pk_BlackList.find(static_cast<uint8_t>(key.first));
    if (list == player->Pk_BlackList.end()) return nullptr;
    const Shared<BlackListMember> member = list->second.Get(key.second);
    return member ? &*member : nullptr;
}

void UIPvp::Sort(bool lossesFirst) {
    const auto time = [&](Key key) {
        const BlackListMember* record = RecordOf(key);
        // A key whose record is gone counts as time 0 and sinks below the dated ones.
        return record ? record->PK_Time : 0;
    };
    std::ranges::stable_sort(rows_, [&](Key a, Key b) {
        // Killers have win 0 and victims win 1, so ascending order puts the killers first. Within
        // one group the later time wins, and the stable sort leaves equal times in their former
        // order.
        if (lossesFirst && a.first != b.first) return a.first < b.first;
        return time(a) > time(b);
    });
}

// Rows are drawn again in their new order, so the grid is always laid out again.
void UIPvp::AddBlackListMember(int win, int o_pid, bool /*isReposition*/) {
    // The record has to be in PlayerData before this call; a key without one is not added.
    if (!RecordOf({win, o_pid})) return;
    if (std::ranges::find(rows_, Key{win, o_pid}) == rows_.end()) rows_.emplace_back(win, o_pid);
    Sort(false);
    ShowRows();
}

void UIPvp::RefreshBlackListMember(int win, int o_pid) {
    // The order changes even when the key is not listed, but the rows are drawn again only when it
    // is.
    Sort(true);
    if (std::ranges::find(rows_, Key{win, o_pid}) != rows_.end()) ShowRows();
}

void UIPvp::DeleteBlackListMember(int win, int o_pid) {
    // Nothing was erased, so the order and the rows on screen still hold.
    if (std::erase(rows_, Key{win, o_pid}) == 0) return;
    Sort(false);
    ShowRows();
}

void UIPvp::ShowRows() {
    std::vector<std::pair<Key, const BlackListMember*>> shown;
    for (const Key key : rows_) {
        const BlackListMember* record = RecordOf(key);
        if (!record) continue;
        // Tab 1 keeps the records with Win 1, tab 2 those with Win 0, and tab 0 filters nothing.
        if ((curTab == 1 && record->Win != 1) || (curTab == 2 && record->Win != 0)) continue;
        shown.emplace_back(key, record);
    }
    // The row key joins both numbers, as the same opponent can stand in both lists: 1-501 and
    // 0-501 are two rows.
    uiBlackList.Show(
        shown, [](UIPKListItem& row, const auto& entry) { row.SetData(*entry.second); },
        [](const auto& entry) { return Format("{0}-{1}", entry.first.first, entry.first.second); });
    listGrid->Reposition();
    if (emptyLabel) {
        // An empty tab names the records that it would list.
        static constexpr std::string_view kEmpty[] = {"아직 PK 기록이 없습니다.", "아직 승리 기록이 없습니다.",
                                                      "아직 패배 기록이 없습니다."};
        // The clamp keeps the index within the three texts.
        emptyLabel->SetText(kEmpty[std::clamp(curTab, 0, 2)]);
        emptyLabel->SetActive(shown.empty());
    }
}

void UIPvp::SetList() {
    ShowRows();
    listGrid->RepositionAndRewind();
}

void UIPvp::clickTab(const std::string& name) {
    // SetList also rewinds the grid, so a new tab starts at its top, while ShowRows alone only
    // lays the rows out again.
    if (SwitchTab(tabs, curTab, name)) SetList();
}

void UIPvp::ShowPopup(const Ref<Node>& popup) {
    popup->SetActive(true);
    if (UIGameMenu::instance) UIGameMenu::instance->AddPopupWindow(popup);
    RestartTweens(popup, Node::Search::All);
}

void UIPvp::OpenTauntWindow(int o_pid) {
    O_PID = o_pid;
    ShowPopup(TauntWindow);
}

void UIPvp::OpenRevengeWindow(int o_pid) {
    const BlackListMember* record = RecordOf({0, o_pid});
    // With a maximum of 5 and a Tel_Count of 3, 2 revenges are left. A missing record is refused
    // by the next line, whatever this number is.
    const int left = revengeMaxCount - (record ? record->Tel_Count : 0);
    if (!record || left < 1) return CommonUtil::OpenWarningMsg(kNoRevengeLeftText);
    // Set only after the check, so a refused request leaves the opponent of an earlier popup
    // unchanged.
    O_PID = o_pid;
    ShowPopup(RevengeWindow);
    revengeCostLabel->SetText(CommonUtil::ConvertValueStringFormat(revengeCost) +
                              " 남은 복수횟수: " + std::to_string(left));
}

void UIPvp::OkTaunt() {
    // The cost is raised to at least 0 before the cast, since a negative int would become a huge
    // unsigned number that no purse could cover. When the gold falls short, the popup and O_PID
    // stay as they are.
    if (MyCharacter::Money(IMT_GOLD) < static_cast<uint64_t>(std::max(tauntCost, 0))) {
        return CommonUtil::OpenWarningMsg(kNoGoldText);
    }
    Network_Send::instance->C2G_Pk_Mock(O_PID);
    // Sent first and cleared after, because the request reads O_PID.
    O_PID = 0;
    CloseBtn();
}

void UIPvp::OkRevenge() {
    if (MyCharacter::Money(IMT_DIAMOND_RED) < static_cast<uint64_t>(std::max(revengeCost, 0))) {
        return CommonUtil::OpenWarningMsg(kNoRedDiamondsText);
    }
    Network_Send::instance->C2G_Pk_Revenge_Teleport(O_PID);
    O_PID = 0;
    CloseBtn();
}

// Only hides the popup. O_PID keeps its value until the next popup sets it, and a name other than
// these two does nothing.
void UIPvp::ClosePopup(const std::string& popup) {
    if (popup == "Taunt") TauntWindow->SetActive(false);
    if (popup == "Revenge") RevengeWindow->SetActive(false);
}

void UIPvp::OpenOption() {
    PvpOption->SetActive(true);
}

void UIPvp::OptionOkBtn() {
    PvpOption->SetActive(false);
}

void UIPvp::CheckGuide() {
    guideObj->SetActive(false);
    HalcyraManager::SaveGuide(kGuide);
}

void UIPvp::CloseBtn() {
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

}  // namespace halcyra
