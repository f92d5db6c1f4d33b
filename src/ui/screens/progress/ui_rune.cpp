/*
 * Shows the runes of one type at a time and raises the chosen one by a level for gold and
 * material. setRuneInfo chooses the rune and keeps the row of its next level in cur_Next_runeinfo,
 * together with the material it needs; the check popup and the request both work from these.
 * RequestLevelupRune sends the stacks to be used and starts the direction, and OpenEnchantResult
 * shows the outcome it is handed. Opening a popup turns the effects off, and closing one sets the
 * icons again from the player's data.
 */
#include "ui/screens/progress/ui_rune.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/stack_allocation.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "modes/quests/quest_manager.h"
#include "net/network_send.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/blacksmith/directions/ui_direction_rune_enchant.h"
#include "ui/screens/progress/ui_rune_type_info_page.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_rune_info;
using TXGameTable::XML_GameData_Table;

constexpr int kRuneGuide = 15;
constexpr int kShortOfMaterialText = 20217;
constexpr int kThirdTypeLockedText = 20219;
constexpr int kShortOfGoldText = 5004;
constexpr int kRaised = 1;

// Indexed by rune type minus one, in the same order as the levels in MaxTypeLevel and the cases in
// TypeEffects; a new type has to be added to all three.
constexpr const char* kTypeNames[] = {"가이아의 룬", "우라노스의 룬", "엑실리스의 룬", "아니타스의 룬"};

// A later row of the same rune and level wins, as the table is read.
Row<XML_GameData_rune_info> RuneRow(int runeIndex, int level) {
    // Stays null when no row matches, which setRuneInfo takes to mean that the rune has no current
    // level or no next one.
    Row<XML_GameData_rune_info> found;
    for (const XML_GameData_rune_info& row : GetTable<XML_GameData_Table>()->RuneLevels()) {
        if (row.rune_index == runeIndex && row.rune_level == level) found = &row;
    }
    return found;
}

int MaxTypeLevel(int runeType) {
    if (!HalcyraManager::instance) return 0;
    const auto& info = HalcyraManager::instance->gameData;
    const int levels[] = {info.Rune_Gaia_max_level, info.Rune_Uranus_max_level, info.Rune_Exiless_max_level,
                          info.Rune_Anitas_max_level};
    // Types count from 1; one outside the four gives a maximum of 0.
    return InRange(levels, runeType - 1) ? levels[runeType - 1] : 0;
}

void ShowItemIcon(Sprite& sprite, int itemIndex) {
    const auto item = GetTable<TXGameTable::XML_Item_Table>()->Find(itemIndex);
    if (!item) return;
    // The sprite name belongs to the item's atlas, so the atlas goes in first. Without UIGame the
    // sprite keeps the atlas it has.
    if (UIGame::instance) sprite.SetAtlas(UIGame::instance->GetAtlas(item->atlas));
    sprite.SetSprite(item->itemicon);
}

std::string Grouped(int value) {
    return CommonUtil::ConvertValueStringFormat(value, STRINGFORMATTYPE::NUMBERING);
}

std::string LevelText(int level) {
    // A level below 1 is shown as a blank: for a rune raised to level 1 the former level, 0, stays
    // empty.
    return level < 1 ? " " : std::to_string(level);
}

}  // namespace

HALCYRA_COMPONENT(UIRune);

void UIRune::Describe(Type<UIRune>& type) {
    type.Field("tabs", &UIRune::tabs);
    type.Field("tabsLabels", &UIRune::tabsLabels);
    type.Field("iconList", &UIRune::iconList);
    type.Field("infoPage", &UIRune::infoPage);
    type.Field("info_runeicon", &UIRune::info_runeicon);
    type.Field("info_nameLabel", &UIRune::info_nameLabel);
    type.Field("info_levelLabel", &UIRune::info_levelLabel);
    type.Field("info_descLabel", &UIRune::info_descLabel);
    type.Field("front_infoLabel", &UIRune::front_infoLabel);
    // Fields marked Optional may be left unset, so the code tests the single ones for null before
    // use, and the lists may be empty.
    type.Field("frontInfoPanel", &UIRune::frontInfoPanel).Optional();
    type.Field("nextInfoPanel", &UIRune::nextInfoPanel).Optional();
    type.Field("levelArrow", &UIRune::levelArrow).Optional();
    type.Field("infoCrests", &UIRune::infoCrests).Optional();
    type.Field("next_infoLabel", &UIRune::next_infoLabel);
    type.Field("need_infoLabel", &UIRune::need_infoLabel);
    type.Field("need_icon", &UIRune::need_icon);
    type.Field("levelup_cost_label", &UIRune::levelup_cost_label);
    type.Field("levelupBtn", &UIRune::levelupBtn);
    type.Field("curTypeNeedItemIcon", &UIRune::curTypeNeedItemIcon);
    type.Field("curTypeNeedCountLabel", &UIRune::curTypeNeedCountLabel);
    type.Field("enchantCheck_Popup", &UIRune::enchantCheck_Popup);
    type.Field("enchantCheck_icon", &UIRune::enchantCheck_icon);
    type.Field("enchantCheck_frontLevel", &UIRune::enchantCheck_frontLevel);
    type.Field("enchantCheck_nextLevel", &UIRune::enchantCheck_nextLevel);
    type.Field("enchantCheck_prob", &UIRune::enchantCheck_prob);
    type.Field("enchantResult_Popup", &UIRune::enchantResult_Popup);
    type.Field("enchantResult_icon", &UIRune::enchantResult_icon);
    type.Field("enchantResult_title", &UIRune::enchantResult_title);
    type.Field("enchantResult_frontLevel", &UIRune::enchantResult_frontLevel);
    type.Field("enchantResult_nextLevel", &UIRune::enchantResult_nextLevel);
    type.Field("enchantResult_name", &UIRune::enchantResult_name);
    type.Field("enchantResult_frontDesc", &UIRune::enchantResult_frontDesc);
    type.Field("enchantResult_nextDesc", &UIRune::enchantResult_nextDesc);
    type.Field("enchantResult_failDesc", &UIRune::enchantResult_failDesc);
    type.Field("enchantResult_successObj", &UIRune::enchantResult_successObj);
    type.Field("enchantResult_failObj", &UIRune::enchantResult_failObj);
    type.Method("ClickTab", &UIRune::ClickTab);
    type.Method("OpenEnchant_Check", &UIRune::OpenEnchant_Check);
    type.Method("RequestLevelupRune", &UIRune::RequestLevelupRune);
    type.Method("CloseEnchantCheck", &UIRune::CloseEnchantCheck);
    type.Method("closeResult", &UIRune::closeResult);
    type.Method("openinfoPage", &UIRune::openinfoPage);
    // Not the same field as infoPage: that one is the panel of the chosen rune, this one the page
    // that openinfoPage opens for the current type.
    type.Field("infopage", &UIRune::infopage).Optional();
    type.Field("LineObjs", &UIRune::LineObjs).Optional();
    type.Field("gaia_level_nameEffects", &UIRune::gaia_level_nameEffects).Optional();
    type.Field("gaia_level_lineEffects", &UIRune::gaia_level_lineEffects).Optional();
    type.Field("ura_level_nameEffects", &UIRune::ura_level_nameEffects).Optional();
    type.Field("ura_level_lineEffects", &UIRune::ura_level_lineEffects).Optional();
    type.Field("exil_level_nameEffects", &UIRune::exil_level_nameEffects).Optional();
    type.Field("exil_level_lineEffects", &UIRune::exil_level_lineEffects).Optional();
    type.Field("ani_level_nameEffects", &UIRune::ani_level_nameEffects).Optional();
    type.Field("ani_level_lineEffects", &UIRune::ani_level_lineEffects).Optional();
}

void UIRune::OnCreate() {
    instance = this;
}

void UIRune::OnStart() {
    if (!LocalPlayer()) return;
    RefreshRuneicon();
    curTabNum = 1;
    for (const Ref<UITabBase>& tab : tabs) {
        if (tab->tabnum == curTabNum) {
            tab->Active();
        } else {
            tab->NonActive();
        }
    }
    ShowType(curTabNum);
    RefreshTabLabels();
    // Besides hiding the popups, these two calls set the icons again, and closeResult also redraws
    // the tab labels.
    CloseEnchantCheck();
    closeResult();
    if (infopage) infopage->Offpage();
    // Needs curTabNum, set above, and fills myMaterialCount, which OpenEnchant_Check compares with
    // the chosen rune's need.
    RefreshTypeNeedCount();
    Network_Send::instance->C2G_SYSTEM_GUIDE_ACCEPT(kRuneGuide);
}

void UIRune::openinfoPage() {
    if (infopage) infopage->OpenPage(curTabNum);
}

void UIRune::OnDestroy() {
    // A newer screen may have taken over instance by now, and its entry must survive the end of
    // this one.
    if (instance == this) instance = nullptr;
}

Ref<UIRuneIcon> UIRune::IconOf(int runeIndex) const {
    const auto found =
        std::ranges::find(iconList, runeIndex, [](const Ref<UIRuneIcon>& icon) { return icon->RuneIndex; });
    // Null when no icon carries the rune; callers then leave their sprite as it is.
    return found != iconList.end() ? *found : nullptr;
}

// Only the runes of the tab's type show; the first of them is chosen.
void UIRune::ShowType(int runeType) {
    Ref<UIRuneIcon> first;
    for (const Ref<UIRuneIcon>& icon : iconList) {
        icon->SetActive(icon->RuneType == runeType);
        if (!first && icon->RuneType == runeType) first = icon;
    }
    if (!iconList.empty()) {
        // The icons share one parent that holds the grid, so the first icon is enough to find it.
        // The layout runs after the icons have been switched on and off.
        if (const Ref<Node> holder = iconList.front()->GetNode().Parent()) {
            if (const Ref<Grid> grid = holder->Get<Grid>()) grid->Reposition();
        }
    }
    // A type without icons passes 0, which hides the info panel.
    setRuneInfo(first ? first->RuneIndex : 0);
}

void UIRune::RefreshRuneicon() {
    for (const Ref<Node>& line : LineObjs) line->SetActive(false);
    for (const Ref<UIRuneIcon>& icon : iconList) {
        icon->SetRune(icon->RuneIndex, icon->RuneType);
    }
}

void UIRune::OffEffect() {
    for (const Ref<Node>& line : LineObjs) line->SetActive(false);
    for (const Ref<UIRuneIcon>& icon : iconList) icon->OffEffect();
    const auto [names, lines] = TypeEffects(curTabNum);
    for (const auto* effects : {names, lines}) {
        // Both lists are null for a type outside 1 to 4.
        if (!effects) continue;
        for (const Ref<Node>& effect : *effects) effect->SetActive(false);
    }
}

// Gives the name effects first and the line effects second. The pointers lead to this screen's own
// lists, so they are good for as long as the screen is.
std::pair<const std::vector<Ref<Node>>*, const std::vector<Ref<Node>>*> UIRune::TypeEffects(int runeType) const {
    switch (runeType) {
        case 1: return {&gaia_level_nameEffects, &gaia_level_lineEffects};
        case 2: return {&ura_level_nameEffects, &ura_level_lineEffects};
        case 3: return {&exil_level_nameEffects, &exil_level_lineEffects};
        case 4: return {&ani_level_nameEffects, &ani_level_lineEffects};
        default: return {nullptr, nullptr};
    }
}

// Lights the effects for the level total of one type: name effects add up tier by tier, while of
// the line effects a single one is on. Everything goes dark first, so a lower total than before
// leaves nothing lit.
void UIRune::RefreshRuneUIEffect(int level, const std::vector<Ref<Node>>& names, const std::vector<Ref<Node>>& lines) {
    for (const Ref<Node>& effect : names) effect->SetActive(false);
    for (const Ref<Node>& effect : lines) effect->SetActive(false);
    constexpr int kTierLevels = 10;
    const int tiers = static_cast<int>(names.size());
    if (level < kTierLevels || tiers == 0) return;
    // With four names, 25 gives tier 1 and lights names 0 and 1, and 40 gives tier 3. From 50 on
    // the division would give tier 4, past the end of the list, so the tier is held at 3.
    const bool isTop = level >= kTierLevels * (tiers + 1);
    const int tier = isTop ? tiers - 1 : level / kTierLevels - 1;
    for (int i = 0; i <= tier; ++i) names[i]->SetActive(true);
    // The line of the tier, or from the top on the last one; a short list of lines lights what it has.
    const int line = isTop ? static_cast<int>(lines.size()) - 1 : std::min(tier, static_cast<int>(lines.size()) - 1);
    if (line >= 0) lines[line]->SetActive(true);
}

void UIRune::RefreshTabLabels() {
    const Shared<PlayerData> player = LocalPlayer();
    for (int runeType = 1; runeType <= kTypeCount && runeType <= std::ssize(tabsLabels); ++runeType) {
        // Without a player the total is 0, which also turns the effects of the type off.
        const int sum = player ? player->GetRunTypeLevel(runeType) : 0;
        tabsLabels[runeType - 1]->SetText(
            Format("{0}\n LV : {1} / {2}", kTypeNames[runeType - 1], sum, MaxTypeLevel(runeType)));
        const auto [names, lines] = TypeEffects(runeType);
        // The pointers are used untested, so kTypeCount must not go past 4, the last type that
        // TypeEffects knows.
        RefreshRuneUIEffect(sum, *names, *lines);
    }
}

void UIRune::setRuneInfo(int runeIndex) {
    // Cleared first, so that with no rune chosen, or no level left to reach, OpenEnchant_Check and
    // RequestLevelupRune find no row and return.
    cur_runeinfo = nullptr;
    cur_Next_runeinfo = nullptr;
    if (runeIndex == 0) {
        infoPage->SetActive(false);
        return;
    }
    infoPage->SetActive(true);
    if (const Ref<UIRuneIcon> icon = IconOf(runeIndex)) {
        // The crests, both the check popup and the direction page copy their sprite from
        // info_runeicon, so it has to be set before any of them is shown.
        info_runeicon->SetSprite(icon->icon->SpriteName());
        for (const Ref<UIRuneIcon>& other : iconList) other->selectObj->SetActive(other == icon);
    }
    // ShowType's own choice also comes through here, so a tutorial is called when the screen opens
    // or the tab changes, not just when the player picks a rune.
    if (UITutorialBase::instance) UITutorialBase::instance->NextCall();

    const int owned = OwnedRuneLevel(runeIndex);
    // An owned level of 4 looks up rows 4 and 5. The two results are tested separately below,
    // because either may be missing.
    const auto current = RuneRow(runeIndex, owned);
    const auto next = RuneRow(runeIndex, owned + 1);
    int shownLevel = owned;
    if (current) {
        info_nameLabel->SetText(current->name);
        info_descLabel->SetText(current->desc);
        front_infoLabel->SetText(Format("LV {0}\n{1}", current->rune_level, current->desc));
        cur_runeinfo = current;
    } else {
        // Without a row for the owned level, the heading borrows name and text from the next one
        // and reads LV 1, while the front panel stays blank.
        info_nameLabel->SetText(next ? next->name : "");
        info_descLabel->SetText(next ? next->desc : "");
        front_infoLabel->SetText(" ");
        cur_runeinfo = next;
        shownLevel = 1;
    }
    if (next) {
        levelupBtn->SetActive(true);
        next_infoLabel->SetText(Format("LV {0}\n{1}", next->rune_level, next->desc));
        ShowItemIcon(*need_icon, next->item_index_for_levelup);
        cur_Next_runeinfo = next;
        levelup_cost_label->SetText(Grouped(next->gold_for_levelup));
        const auto item = GetTable<TXGameTable::XML_Item_Table>()->Find(next->item_index_for_levelup);
        need_infoLabel->SetText((item ? item->name : "") + " " + Grouped(next->item_num_for_levelup));
        // Goes with cur_Next_runeinfo: without a next level it keeps the figure of an earlier
        // rune, so the row has to be tested before this is read.
        needMateiralCount = next->item_num_for_levelup;
    } else {
        next_infoLabel->SetText(" ");
        need_infoLabel->SetText(" ");
        levelupBtn->SetActive(false);
    }
    if (frontInfoPanel) frontInfoPanel->SetActive(static_cast<bool>(current));
    if (nextInfoPanel) nextInfoPanel->SetActive(static_cast<bool>(next));
    // The arrow leads from one level to the other and needs both.
    if (levelArrow) levelArrow->SetActive(current && next);
    // A panel that has the height of both to itself reads its level larger, over a faint crest of the rune.
    const bool lone = !(current && next);
    // Read once, before any scaling. Read again later, it could return the enlarged size, and the
    // text would grow with each lone panel.
    if (panelFontSize == 0) panelFontSize = front_infoLabel->FontSize();
    front_infoLabel->SetFontSize(lone ? panelFontSize * kLonePanelTextScale : panelFontSize);
    next_infoLabel->SetFontSize(lone ? panelFontSize * kLonePanelTextScale : panelFontSize);
    for (const Ref<Sprite>& crest : infoCrests) {
        crest->SetSprite(info_runeicon->SpriteName());
        crest->GetNode().SetActive(lone);
    }
    // The panel left gives its room to the other.
    if (const auto widget = infoPage->Get<Widget>()) widget->Reflow();
    info_levelLabel->SetText(Format("LV : {0}", shownLevel));
}

void UIRune::RefreshTypeNeedCount() {
    // Blanked first, so an early return does not leave the material of the previous type on show.
    curTypeNeedItemIcon->SetSprite(" ");
    curTypeNeedCountLabel->SetText(" ");
    const auto& rows = GetTable<XML_GameData_Table>()->RuneLevels();
    // The first level 1 row stands for the whole type. The count taken from its item is later
    // compared with the need of whichever rune is chosen, so the rows of a type have to share one
    // material.
    const auto first = std::ranges::find_if(
        rows, [this](const XML_GameData_rune_info& row) { return row.rune_type == curTabNum && row.rune_level == 1; });
    const Shared<PlayerData> player = LocalPlayer();
    if (first == rows.end() || !player) return;
    ShowItemIcon(*curTypeNeedItemIcon, first->item_index_for_levelup);
    myMaterialCount = player->GetItemTotalCount(first->item_index_for_levelup);
    const auto item = GetTable<TXGameTable::XML_Item_Table>()->Find(first->item_index_for_levelup);
    curTypeNeedCountLabel->SetText((item ? item->name : "") + "\n" + Grouped(myMaterialCount));
}

void UIRune::ClickTab(Ref<UITabBase> tab) {
    if (!tab || tab->tabnum == curTabNum) return;
    if (tab->tabnum == kThirdType) {
        // Without a quest manager the lock cannot be judged, and the tab stays shut without a
        // message. Otherwise reaching kThirdTypeQuest exactly is enough to open it.
        if (!QuestManager::isInstance) return;
        if (QuestManager::instance->currQuestIndex < kThirdTypeQuest) {
            CommonUtil::OpenWarningMsg(kThirdTypeLockedText);
            return;
        }
    }
    for (const Ref<UITabBase>& other : tabs) {
        if (other->tabnum == tab->tabnum) {
            other->Active();
        } else {
            other->NonActive();
        }
    }
    // Set before RefreshTypeNeedCount, which reads the type from here.
    curTabNum = tab->tabnum;
    ShowType(curTabNum);
    RefreshTypeNeedCount();
    // The page was opened for the type of the tab just left, so it closes rather than show the
    // wrong one.
    if (infopage && infopage->GetNode().ActiveSelf()) infopage->Offpage();
}

void UIRune::OpenEnchant_Check() {
    if (!cur_Next_runeinfo) return;
    // Material is tested before gold, so a player short of both is told about the material.
    if (myMaterialCount < needMateiralCount) {
        CommonUtil::OpenWarningMsg(kShortOfMaterialText);
        return;
    }
    const Shared<PlayerData> player = LocalPlayer();
    // Gold equal to the price is enough. The cast matches the unsigned amount; a negative price
    // would become a huge one and be refused.
    if (!player || player->GetMyMoney(IMT_GOLD) < static_cast<uint64_t>(cur_Next_runeinfo->gold_for_levelup)) {
        CommonUtil::OpenWarningMsg(kShortOfGoldText);
        return;
    }
    enchantCheck_Popup->SetActive(true);
    OffEffect();
    enchantCheck_icon->SetSprite(info_runeicon->SpriteName());
    // Worked out from the row to be reached: a row of level 5 shows 4 and 5, a row of level 1
    // shows 0 and 1.
    enchantCheck_frontLevel->SetText(std::to_string(std::max(cur_Next_runeinfo->rune_level - 1, 0)));
    enchantCheck_nextLevel->SetText(std::to_string(cur_Next_runeinfo->rune_level));
    // The table holds the chance as a fraction, so 0.35 is passed on as 35.
    enchantCheck_prob->SetText("성공률 " + CommonUtil::ConvertValueStringFormat(
                                               cur_Next_runeinfo->prob_for_levelup * 100, STRINGFORMATTYPE::PER));
    // The levels were measured before their figures were set: the row spaces them out again around the arrow.
    if (const Ref<Node> window = enchantCheck_Popup->Find("Popup")) window->Get<Widget>()->Reflow();
}

// Collects the items of this index that are neither worn nor locked and lets AllocateStacks cover
// the need from them in the order of itemList. The result is empty when that fails or when it
// would take more stacks than one request may carry; exactly kMaxMaterialStacks still passes.
std::optional<ItemList> UIRune::MaterialStacks(const PlayerData& player, int itemIndex, int need) {
    ItemList counted;
    for (const auto& [uid, item] : player.itemList) {
        if (item->index() == itemIndex && !item->IsWorn() && !item->IsLocked()) counted.push_back(item);
    }
    std::optional<ItemList> stacks = AllocateStacks(counted, need, StackOrder::AsListed);
    if (stacks && stacks->size() > kMaxMaterialStacks) return std::nullopt;
    return stacks;
}

void UIRune::RequestLevelupRune() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!cur_Next_runeinfo || !player) return;
    // Gathered at the moment of sending, as the bag may have changed since OpenEnchant_Check
    // compared the totals. Worn or locked items are left out here, so this step can still refuse.
    const std::optional<ItemList> materials =
        MaterialStacks(*player, cur_Next_runeinfo->item_index_for_levelup, needMateiralCount);
    // Closes whether or not the material suffices, so the warning does not appear with the
    // question still open.
    CloseEnchantCheck();
    if (!materials) {
        CommonUtil::OpenWarningMsg(kShortOfMaterialText);
        return;
    }
    // Sends the level to be reached: a rune at 4 sends 5.
    Network_Send::instance->C2G_Request_Rune_Level_Up(cur_Next_runeinfo->rune_index, cur_Next_runeinfo->rune_level,
                                                      *materials);
    // The request is already on its way; without the game menu just the direction is left out.
    if (!UIGameMenu::instance) return;
    UIGameMenu::instance->OpenUIDirection(UIGameMenu::DIRECTIONTYPE::RUNE_ENCHANT);
    // Looked up after OpenUIDirection, which brings the page up; before it there may be none to
    // give the sprite to.
    if (const Ref<UIDirectionRuneEnchant> page = UIDirectionPageBase::Of<UIDirectionRuneEnchant>()) {
        page->runeicon->SetSprite(info_runeicon->SpriteName());
    }
}

void UIRune::CloseEnchantCheck() {
    enchantCheck_Popup->SetActive(false);
    RefreshRuneicon();
}

// runeLevel is the level that was tried for, whatever the outcome. A check equal to kRaised means
// success, any other value failure.
void UIRune::OpenEnchantResult(int runeIndex, int runeLevel, int check) {
    CloseEnchantCheck();
    enchantResult_Popup->SetActive(true);
    // Comes after CloseEnchantCheck, which sets the icons again and could otherwise relight what
    // is turned off here.
    OffEffect();
    const auto reached = RuneRow(runeIndex, runeLevel);
    if (const Ref<UIRuneIcon> icon = IconOf(runeIndex)) enchantResult_icon->SetSprite(icon->icon->SpriteName());
    enchantResult_name->SetText(reached ? reached->name : "");
    const bool isRaised = check == kRaised;
    enchantResult_successObj->SetActive(isRaised);
    enchantResult_failObj->SetActive(!isRaised);
    enchantResult_title->SetText(isRaised ? "강화 성공" : "강화 실패");
    enchantResult_frontLevel->SetText(LevelText(runeLevel - 1));
    // After a try for level 5, success reads 4 and 5, while failure reads 4 twice because the rune
    // stays where it was.
    enchantResult_nextLevel->SetText(LevelText(isRaised ? runeLevel : runeLevel - 1));
    enchantResult_failDesc->SetActive(!isRaised);
    if (isRaised) {
        const auto before = RuneRow(runeIndex, runeLevel - 1);
        // Where the table has no row for the level before, the line is hidden instead of keeping
        // an older text.
        enchantResult_frontDesc->SetActive(static_cast<bool>(before));
        if (before) enchantResult_frontDesc->SetText(before->desc);
        enchantResult_nextDesc->SetActive(true);
        enchantResult_nextDesc->SetText(reached ? reached->desc : "");
    } else {
        enchantResult_frontDesc->SetActive(false);
        enchantResult_nextDesc->SetActive(false);
        // A failure shows the description of the level that was missed.
        enchantResult_failDesc->SetText(reached ? reached->desc : "");
    }
    // The lines left hidden give up their room, so the box closes up around what it shows.
    if (const Ref<Node> window = enchantResult_Popup->Find("Popup")) window->Get<Widget>()->Reflow();
}

void UIRune::closeResult() {
    enchantResult_Popup->SetActive(false);
    // The result may have changed the owned levels, so the icons and the totals on the tabs are
    // both brought up to date as the popup closes; the totals also light the tier effects again.
    RefreshRuneicon();
    RefreshTabLabels();
}

}  // namespace halcyra
