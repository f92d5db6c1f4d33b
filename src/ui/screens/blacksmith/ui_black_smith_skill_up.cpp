#include "ui/screens/blacksmith/ui_black_smith_skill_up.h"

#include "app/halcyra_manager.h"
#include "base/text.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_base.h"
#include "world/my_character.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Skill;
using TXGameTable::XML_Skill_Table;

constexpr int kTooLittleGoldText = 5004;
constexpr int kNothingChosenText = 6002;
constexpr std::string_view kStone = "isc_signature_skill_up_stone";

int SpendGold() {
    return HalcyraManager::instance->gameData.signature_skill_up_spend_gold;
}

Row<XML_Skill> SkillOf(const ItemData& item) {
    return GetTable<XML_Skill_Table>()->Find(item.Skill_Index);
}

int LevelCount(const XML_Skill& skill) {
    return static_cast<int>(skill.Levels().size());
}

// The effect of one level, from 1; a level the skill lacks, 0 among them, has no text.
std::string EffectOf(const XML_Skill& skill, int level) {
    const auto& levels = skill.Levels();
    if (level < 1 || level > std::ssize(levels)) return "";
    return ReplaceAll(levels[level - 1].skill_effect_desc, "\\n", "\n");
}

std::string NameAt(const XML_Skill& skill, int level) {
    return Format("[ Lv.{0} ] {1}", level, skill.name_string);
}

std::string BonusText(int bonus) {
    return Format("(보너스 확률 {0}%)", bonus);
}

}  // namespace

HALCYRA_COMPONENT(UIBlackSmith_SkillUp);

void UIBlackSmith_SkillUp::Describe(Type<UIBlackSmith_SkillUp>& type) {
    type.Base<UIBlackSmithTab>();
    type.Field("goWindow", &UIBlackSmith_SkillUp::goWindow);
    type.Field("goDescSkillUp", &UIBlackSmith_SkillUp::goDescSkillUp);
    type.Field("goNextInfo", &UIBlackSmith_SkillUp::goNextInfo);
    type.Field("tr_src", &UIBlackSmith_SkillUp::tr_src);
    type.Field("btn_RemoveSrc", &UIBlackSmith_SkillUp::btn_RemoveSrc);
    type.Field("label_src_name", &UIBlackSmith_SkillUp::label_src_name);
    type.Field("tr_raw", &UIBlackSmith_SkillUp::tr_raw);
    type.Field("btn_RemoveRaws", &UIBlackSmith_SkillUp::btn_RemoveRaws);
    type.Field("label_raws_count", &UIBlackSmith_SkillUp::label_raws_count);
    type.Field("label_need_cost", &UIBlackSmith_SkillUp::label_need_cost);
    type.Field("label_rate", &UIBlackSmith_SkillUp::label_rate);
    type.Field("label_bonus_point", &UIBlackSmith_SkillUp::label_bonus_point);
    type.Field("label_skill_name01", &UIBlackSmith_SkillUp::label_skill_name01);
    type.Field("label_skill_desc01", &UIBlackSmith_SkillUp::label_skill_desc01);
    type.Field("label_skill_name02", &UIBlackSmith_SkillUp::label_skill_name02);
    type.Field("label_skill_desc02", &UIBlackSmith_SkillUp::label_skill_desc02);
    type.Field("goResult", &UIBlackSmith_SkillUp::goResult);
    type.Field("resultTweenScale", &UIBlackSmith_SkillUp::resultTweenScale);
    type.Field("label_result_state", &UIBlackSmith_SkillUp::label_result_state);
    type.Field("spr_next_item", &UIBlackSmith_SkillUp::spr_next_item);
    type.Field("spr_next_itemBG", &UIBlackSmith_SkillUp::spr_next_itemBG);
    type.Field("goParticle", &UIBlackSmith_SkillUp::goParticle);
    type.Field("SuccessObj", &UIBlackSmith_SkillUp::SuccessObj);
    type.Field("FailObj", &UIBlackSmith_SkillUp::FailObj);
    type.Field("spr_success_arrow", &UIBlackSmith_SkillUp::spr_success_arrow);
    type.Field("spr_fail_arrow", &UIBlackSmith_SkillUp::spr_fail_arrow);
    type.Field("label_result_name_before", &UIBlackSmith_SkillUp::label_result_name_before);
    type.Field("label_result_name_next", &UIBlackSmith_SkillUp::label_result_name_next);
    type.Field("label_result_desc_before", &UIBlackSmith_SkillUp::label_result_desc_before);
    type.Field("label_result_desc_next", &UIBlackSmith_SkillUp::label_result_desc_next);
    type.Field("label_result_fail_title", &UIBlackSmith_SkillUp::label_result_fail_title);
    type.Field("label_result_bonus_rateBefore", &UIBlackSmith_SkillUp::label_result_bonus_rateBefore);
    type.Field("label_result_bunus_rateNext", &UIBlackSmith_SkillUp::label_result_bunus_rateNext);
    type.Method("SkillUp_Request", &UIBlackSmith_SkillUp::SkillUp_Request);
    type.Method("Release_SrcItem", &UIBlackSmith_SkillUp::Release_SrcItem);
    type.Method("Release_RawItem", &UIBlackSmith_SkillUp::RemoveResourceItem);
}

void UIBlackSmith_SkillUp::UIInit() {
    goResult->DisableHandler.Add(this, [this] { OnCloseResult(); });
}

void UIBlackSmith_SkillUp::Open() {
    UIBlackSmithTab::Open();
    if (goResult->ActiveSelf()) goResult->SetActive(false);
    goWindow->SetActive(true);
    goDescSkillUp->SetActive(true);
    goNextInfo->SetActive(false);
    Release_SrcItem();
    isRecv = true;
    isLvelupMax = false;
}

void UIBlackSmith_SkillUp::Update() {
    if (requestDelaytime > 0) requestDelaytime -= Time::Delta();
}

void UIBlackSmith_SkillUp::ClickRow(const Ref<UIBlackSmith_Item>& row) {
    if (!row->data) return;
    if (!m_bIsSkillUp) return AddSourceItem(row);
    if (row->m_IsBaseItem) return;
    if (row->m_IsUsed) {
        row->SetSelect(false);
        return RemoveResourceItem();
    }
    AddResourceItem(row);
    row->SetCheckColor_Raws();
}

void UIBlackSmith_SkillUp::AddSourceItem(const Ref<UIBlackSmith_Item>& row) {
    m_uiSource = row;
    row->m_IsBaseItem = true;
    row->SetSelect(true);
    m_uiCloneSource = PutInSlot(tr_src, row->data);
    m_bIsSkillUp = true;
    btn_RemoveSrc->SetActive(true);
    label_src_name->SetText(row->data->item_name);
    goDescSkillUp->SetActive(false);
    goNextInfo->SetActive(true);
    label_need_cost->SetText(CommonUtil::ConvertValueStringFormat(SpendGold()));
    if (!CheckSkillInfo()) return;
    SetUIRawsitemList();
}

void UIBlackSmith_SkillUp::AddResourceItem(const Ref<UIBlackSmith_Item>& row) {
    ClearRows(uiitemlist_raw);
    btn_RemoveRaws->SetActive(true);
    row->SetSelect(true);
    PutInSlot(tr_raw, row->data);
    m_rawdata = row->data;
    label_rate->SetText(Format("{0}%", m_rawdata->signature_up_prob));
    label_need_cost->SetText(CommonUtil::ConvertValueStringFormat(SpendGold()));
}

void UIBlackSmith_SkillUp::RemoveResourceItem() {
    ClearRows(uiitemlist_raw);
    ClearSlot(tr_raw);
    btn_RemoveRaws->SetActive(false);
    label_rate->SetText("0 %");
    m_rawdata = nullptr;
}

void UIBlackSmith_SkillUp::Release_SrcItem() {
    RemoveResourceItem();
    ClearSlot(tr_src);
    btn_RemoveSrc->SetActive(false);
    m_bIsSkillUp = false;
    m_uiSource = nullptr;
    m_uiCloneSource = nullptr;
    label_src_name->SetText("메인");
    label_raws_count->SetText("시그니쳐강화석");
    goDescSkillUp->SetActive(true);
    goNextInfo->SetActive(false);
    SetUISourceitemList();
}

// The cool time refuses a second press while the first still waits; the tab takes the next request at once after.
void UIBlackSmith_SkillUp::SkillUp_Request() {
    if (!isRecv) return;
    if (MyCharacter::Money(IMT_GOLD) < static_cast<uint64_t>(std::max(SpendGold(), 0))) {
        return CommonUtil::OpenWarningMsg(kTooLittleGoldText);
    }
    const Shared<ItemData> main = MainItem();
    if (!main || !m_rawdata) return CommonUtil::OpenWarningMsg(kNothingChosenText);
    if (requestDelaytime > 0) return;
    UIGameMenu::instance->OpenUIDirection(UIGameMenu::DIRECTIONTYPE::SKILLUP);
    if (UIBlackSmith::instance) UIBlackSmith::instance->isPlayDirection = true;
    Network_Send::instance->C2G_Item_Signature_SkillUP(main->itemUID, main->inventory(), main->slotNum,
                                                       m_rawdata->itemUID, m_rawdata->inventory(), m_rawdata->slotNum);
    if (UIBlackSmith::instance) UIBlackSmith::instance->PlayBlackSmithSound("UI_Enchant_01");
    m_nBonusRate = main->Skill_Bonus;
    requestDelaytime = kRequestDelaySeconds;
}

// The record holds the new level and bonus already.
void UIBlackSmith_SkillUp::SkillUpOK(int64_t /*itemUID*/, int skill_Level, int skill_level_before, int Skill_bonus) {
    // Without a direction nothing else would unlock the workshop.
    if (UIBlackSmith::instance) UIBlackSmith::instance->isPlayDirection = false;
    goResult->SetActive(true);
    resultTweenScale->SetEnabled(true);
    resultTweenScale->Restart();
    if (skill_Level == skill_level_before) {
        ShowFailure(Skill_bonus);
    } else {
        ShowSuccess(Skill_bonus);
    }
    RemoveResourceItem();
    if (m_bIsSkillUp) SetUIRawsitemList();
}

void UIBlackSmith_SkillUp::OnCloseResult() {
    if (goResult->ActiveSelf()) goResult->SetActive(false);
    if (isLvelupMax) Open();
}

bool UIBlackSmith_SkillUp::IsCandidate(const ItemData& item) const {
    if (static_cast<int>(item.maintype) != tabStatusNum || item.maintype == INVEN_TAB_TYPE::GENERAL ||
        item.maintype == INVEN_TAB_TYPE::COSTUME || item.slotType == ITEM_EQUIP_SLOT::BELT || item.Skill_Index == 0) {
        return false;
    }
    const auto skill = SkillOf(item);
    return item.Skill_level == 0 || !skill || item.Skill_level < LevelCount(*skill);
}

bool UIBlackSmith_SkillUp::IsMaterial(const ItemData& item) const {
    return item.maintype == INVEN_TAB_TYPE::GENERAL && item.sub_type == kStone;
}

bool UIBlackSmith_SkillUp::IsPicked(const ItemData& item) const {
    return m_rawdata && m_rawdata->itemUID == item.itemUID;
}

Shared<ItemData> UIBlackSmith_SkillUp::MainItem() const {
    return m_bIsSkillUp && m_uiCloneSource ? m_uiCloneSource->data : nullptr;
}

bool UIBlackSmith_SkillUp::CheckSkillInfo() {
    const Shared<ItemData> main = MainItem();
    const auto skill = main ? SkillOf(*main) : nullptr;
    if (!skill) {
        Open();
        return false;
    }
    const int level = main->Skill_level;
    label_bonus_point->SetText(BonusText(main->Skill_Bonus));
    label_skill_name01->SetText(NameAt(*skill, level));
    label_skill_desc01->SetText(EffectOf(*skill, level));
    const bool hasNext = level < LevelCount(*skill);
    label_skill_name02->SetText(hasNext ? NameAt(*skill, level + 1) : "");
    label_skill_desc02->SetText(hasNext ? EffectOf(*skill, level + 1) : "");
    return true;
}

void UIBlackSmith_SkillUp::ShowSkillIcon(const std::string& iconName) {
    const Shared<ItemData> main = MainItem();
    spr_next_item->SetSprite(iconName);
    if (main) spr_next_itemBG->SetSprite(CommonUtil::GetItemGradeBGName(main->grade, main->iconeffect));
}

void UIBlackSmith_SkillUp::ShowFailure(int bonus) {
    const Shared<ItemData> main = MainItem();
    goParticle->SetActive(false);
    label_result_state->SetText("스킬강화 실패");
    SuccessObj->SetActive(false);
    FailObj->SetActive(true);
    if (const auto skill = main ? SkillOf(*main) : nullptr) ShowSkillIcon(skill->icon_name);
    spr_success_arrow->SetActive(false);
    spr_fail_arrow->SetActive(true);
    label_result_fail_title->SetText("보너스 확률 증가");
    label_result_bonus_rateBefore->SetText(Format("{0}%", m_nBonusRate));
    label_result_bunus_rateNext->SetText(Format("{0}%", main ? main->Skill_Bonus : bonus));
    label_result_name_before->SetText("");
    label_result_name_next->SetText("");
    label_result_desc_before->SetText("");
    label_result_desc_next->SetText("");
    label_bonus_point->SetText(BonusText(bonus));
}

void UIBlackSmith_SkillUp::ShowSuccess(int bonus) {
    const Shared<ItemData> main = MainItem();
    goParticle->SetActive(true);
    label_result_state->SetText("스킬강화 성공");
    const auto skill = main ? SkillOf(*main) : nullptr;
    if (!skill) return;
    SuccessObj->SetActive(true);
    FailObj->SetActive(false);
    ShowSkillIcon(skill->icon_name);
    const int level = main->Skill_level;
    label_result_name_before->SetText(NameAt(*skill, level - 1));
    label_result_desc_before->SetText(EffectOf(*skill, level - 1));
    label_result_name_next->SetText(NameAt(*skill, level));
    label_result_desc_next->SetText(EffectOf(*skill, level));
    CheckSkillInfo();
    label_bonus_point->SetText(BonusText(bonus));
    spr_fail_arrow->SetActive(false);
    spr_success_arrow->SetActive(true);
    label_result_fail_title->SetText("");
    label_result_bonus_rateBefore->SetText("");
    label_result_bunus_rateNext->SetText("");
    if (level >= LevelCount(*skill)) isLvelupMax = true;
}

}  // namespace halcyra
