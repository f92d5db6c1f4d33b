// The selected guardian of the guardian book: its panel, its model and the marks of its cell and its slot.
#include "app/resources/asset_bundle_manager.h"
#include "app/resources/resource_manager.h"
#include "base/format.h"
#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "data/tables/skill_table.h"
#include "data/util/attributes.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/screens/guardians/guardian_stat_rows.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"

namespace halcyra {
namespace {

// Keeps one selected cell, selectItem, and draws the panel, the model, the frame and the slot
// marks from its guardian. A click on a list cell or a slot cell moves the frame, settles which
// cell becomes selectItem and ends in ShowSelection, which fills the panel and then builds the
// model. selectItem has to be set before ShowSelection and RefreshSlotEffect, since the equip
// caption and the slot hints are worked out from it. The model on view belongs to the page through
// currViewGuardianModel and is destroyed before another is made.
constexpr std::string_view kTemplateExtension = ".prefab";
constexpr std::string_view kModelLayer = "UI_Char";
constexpr int kMaxLevel = 30;
constexpr float kPercent = 0.01f;

// Accepts a null cell, so callers can take the frame off the old selection without testing whether
// there was one.
void ShowFrame(const Ref<UIGuardianBookItem>& cell, bool isShown) {
    if (cell && cell->selectObj) cell->selectObj->SetActive(isShown);
}

// The monster bundles are searched first, then the built-in resources.
Ref<Node> FindModel(const std::string& path) {
    // The bundles are asked with the extension, the built-in resources without it.
    const std::string asset = path + std::string(kTemplateExtension);
    if (const auto bundle = AssetBundleManager::instance->GetMonsterBundle(asset)) return bundle->LoadTemplate(asset);
    return ResourceManager::instance->Load(path);
}

struct ExpReading {
    float share = 0;
    std::string figures;
};

// The share of the level's experience gained, with the figures of it; nothing without a row of its grade and level,
// and a full bar without figures for a level that needs none.
ExpReading ExpOf(const GuardianData& guardian) {
    int previous = 0;
    for (const auto& row : GetTable<XML_GameData_Table>()->GuardianLevels()) {
        if (row.grade != guardian.grade) continue;
        // The table's exp is a running total, so the level's own need is the difference to the row
        // below. That row has to come earlier in the table; otherwise previous stays 0. With
        // totals of 100 at level 4 and 250 at level 5, a level 5 guardian with 60 exp needs 150:
        // share 0.4, figures "60 / 150".
        if (row.level == guardian.level() - 1) previous = row.exp;
        if (row.level != guardian.level()) continue;
        // Tested before the subtraction, so that a total of 0 never becomes a divisor or a
        // negative need.
        if (row.exp == 0) return {1, ""};
        const int need = row.exp - previous;
        return {static_cast<float>(guardian.exp) / static_cast<float>(need),
                Format("{0:N0} / {1:N0}", guardian.exp, need)};
    }
    return {};
}

}  // namespace

void UIGuardianInfoPage::ShowType(const GuardianData& guardian) {
    static constexpr const char* kTypeTexts[] = {"Util", "Defense", "Attack"};
    // The type is used as an array position, so it is checked first. Any other value leaves the
    // label's text unchanged.
    if (guardian.ui_skillicon_type >= 0 && guardian.ui_skillicon_type < 3) {
        guardian_typelabel->SetText(kTypeTexts[guardian.ui_skillicon_type]);
    }
}

void UIGuardianInfoPage::RemoveModel() {
    if (currViewGuardianModel) currViewGuardianModel->Destroy();
    // Reset after destroying, so that a second call finds nothing to destroy.
    currViewGuardianModel = nullptr;
}

void UIGuardianInfoPage::ClickEquipItem(Ref<UIGuardianBookItem> cell) {
    // A null cell, or one without a guardian, clears the selection: frame, hints, slot marks,
    // model and panel all go. ClickAutoEquip uses this on purpose.
    if (!cell || !cell->guardianData) {
        ShowFrame(selectItem, false);
        selectItem = nullptr;
        for (const Ref<Node>& hint : guardianEquipSlotEffect) hint->SetActive(false);
        for (const Ref<Node>& mark : selectObj) mark->SetActive(false);
        RemoveModel();
        currSelectInfo->SetActive(false);
        return;
    }
    const GuardianData& guardian = *cell->guardianData;
    ShowType(guardian);
    // The old frame goes off while selectItem still names the old cell; after the assignment that
    // cell could no longer be reached from here.
    ShowFrame(selectItem, false);
    selectItem = cell;
    // Reads selectItem, so it has to follow the assignment.
    RefreshSlotEffect();
    ShowFrame(selectItem, true);

    for (const Ref<Node>& mark : selectObj) mark->SetActive(false);
    for (size_t slot = 0; slot < guardianEquipSlot.size() && slot < selectObj.size(); ++slot) {
        const Ref<UIGuardianBookItem>& slotCell = guardianEquipSlot[slot];
        // Slot cells that are hidden may still carry a guardian, so the active state is tested
        // along with the index.
        if (!slotCell->ActiveSelf() || !slotCell->guardianData || slotCell->guardianData->index != guardian.index) {
            continue;
        }
        selectObj[slot]->SetActive(true);
        // When the guardian sits in a slot and is also listed, the selection moves to its list
        // cell, so that a click on the slot and one on the list end with the same selectItem. If
        // the filter hides it, the clicked cell stays selected.
        if (const Ref<UIGuardianBookItem> listed =
                bookItemList.Find(&UIGuardianBookItem::guardianData, cell->guardianData)) {
            ShowFrame(selectItem, false);
            selectItem = listed;
            ShowFrame(selectItem, true);
        }
        break;
    }
    ShowSelection(guardian);
}

// Selects the first list cell with that index; with no match the selection is left alone.
void UIGuardianInfoPage::ClickEquipItem(int index) {
    for (const Ref<UIGuardianBookItem>& cell : bookItemList) {
        if (cell->guardianData && cell->guardianData->index == index) return ClickEquipItem(cell);
    }
}

// A slot's guardian shows its own type: the type of the guardian chosen before would be a wrong one.
void UIGuardianInfoPage::ClickEquipSlotItem(Ref<UIGuardianBookItem> cell) {
    if (!cell || !cell->guardianData) return;
    ShowType(*cell->guardianData);
    ShowFrame(selectItem, false);
    selectItem = cell;
    ShowFrame(selectItem, true);
    const int index = cell->guardianData->index;
    for (const Ref<Node>& mark : selectObj) mark->SetActive(false);
    for (size_t slot = 0; slot < guardianEquipSlot.size() && slot < selectObj.size(); ++slot) {
        const Ref<UIGuardianBookItem>& slotCell = guardianEquipSlot[slot];
        if (!slotCell->ActiveSelf() || !slotCell->guardianData || slotCell->guardianData->index != index) continue;
        selectObj[slot]->SetActive(true);
        // The filters go back to all grades and types, so that the slot's guardian is sure to be
        // within them. They are set before SetList, which reads curTypeTabNum.
        currIndex = 0;
        curTypeTabNum = ALL;
        if (!gradeTabs.empty()) gradeTabeTitleLabel->SetText(gradeTabs[0]->Text());
        if (typeTabs.size() > ALL) typeTabTitleLabel->SetText(typeTabs[ALL]->Text());
        // No base click here, because the first cell would otherwise be selected in place of the
        // slot's guardian. The loop below finds the guardian's list cell instead.
        SetList(0, false, true);
        for (const Ref<UIGuardianBookItem>& listed : bookItemList) {
            if (listed->guardianData && listed->guardianData->index == index) {
                selectItem = listed;
                ShowFrame(selectItem, true);
                break;
            }
        }
        break;
    }
    ShowSelection(*cell->guardianData);
}

// Fills the panel from the record passed in, but the equip caption comes from selectItem, so
// callers set that first.
void UIGuardianInfoPage::ShowSelection(const GuardianData& guardian) {
    currSelectInfo->SetActive(true);
    // Counts the tickets again, so that OnClickSummon decides on the bag as it is at the time of
    // selection.
    OnRecvRefreshTicketData();
    currSelectEquipItemNameLabel->SetText(guardian.name);
    currLevelLabel->SetText(fmt::format("Lv.{}", guardian.level()));
    const ExpReading exp = ExpOf(guardian);
    currExpBar->SetFillAmount(exp.share);
    currExpLabel->SetText(exp.figures);

    ShowGuardianStats(currSelectEquipItemStatTitleArray, guardian);

    // A skill that the skill table lacks is left out.
    skillInfoLabel->SetText("");
    const Row<XML_Skill> skill =
        guardian.skill_index != 0 ? GetTable<XML_Skill_Table>()->Find(guardian.skill_index) : nullptr;
    // The button is switched in both directions, as the guardian shown before may have had a skill
    // when this one has none.
    uiSkillBtn->SetActive(static_cast<bool>(skill));
    if (skill) {
        skillIcon->SetSprite(skill->icon_name);
        skillInfoLabel->SetText("Lv.1\n" + skill->name_string);
    }

    // The label's parent is the node that is switched, so the caption goes with it. It shows at
    // level 29 and is hidden at level 30.
    if (const Ref<Node> button = upBtnLabel->GetNode().Parent()) button->SetActive(guardian.level() < kMaxLevel);
    upBtnLabel->SetText("레벨업");
    ShowEquipCaption();
    ShowModel(guardian);
}

void UIGuardianInfoPage::ShowEquipCaption() {
    const Shared<PlayerData> player = LocalPlayer();
    // Decided by the guardian's index in the player's slot list, so it makes no difference whether
    // selectItem is a list cell or a slot cell. Without a player or a selection the caption offers
    // to equip.
    const bool equipped = player && selectItem && selectItem->guardianData &&
                          std::ranges::count(player->UseGuardianList, selectItem->guardianData->index) > 0;
    equipBtnLabel->SetText(equipped ? "장착 해제" : "장착");
}

void UIGuardianInfoPage::ShowModel(const GuardianData& guardian) {
    // Comes before the search, so a guardian without a path or a template shows no model rather
    // than the previous one.
    RemoveModel();
    const Ref<Node> original = guardian.path.empty() ? nullptr : FindModel(guardian.path);
    if (!original) return;
    currViewGuardianModel = Instantiate(original, guardianModelPos);
    if (!currViewGuardianModel) return;
    // The model sits at its parent's origin; size and offset for this guardian go on the parent
    // node below.
    currViewGuardianModel->SetLocalTransform(kZero, kNoRotation, kOne);
    if (const Row<XML_Guardian> row = GetTable<XML_Guardian_Table>()->Find(guardian.index)) {
        // The table gives placement in hundredths: a ui_scale of 150 becomes 1.5 and a ui_pos_x of
        // -20 becomes -0.2.
        const float scale = static_cast<float>(row->ui_scale) * kPercent;
        guardianModelPos->SetLocalTransform(
            {static_cast<float>(row->ui_pos_x) * kPercent, static_cast<float>(row->ui_pos_y) * kPercent, 0},
            kNoRotation, {scale, scale, scale});
    }
    // The layer is set on the model's child nodes too, not on its root alone.
    CommonUtil::ChangeLayersRecursively(currViewGuardianModel, kModelLayer);
}

}  // namespace halcyra
