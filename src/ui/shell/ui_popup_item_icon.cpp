#include "ui/shell/ui_popup_item_icon.h"

#include "data/records/item_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "data/tables/item_table.h"
#include "data/util/display_names.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

constexpr Vec2 kCardIconSize(92);
constexpr Vec2 kItemIconSize(94);
constexpr int kEpicFrameDepth = 30;

bool IsGuardianCard(const ItemData& item) {
    return item.sub_type == "isc_guardian_card";
}

bool IsEpicCard(const ItemData& item) {
    if (!IsGuardianCard(item) || !item.item_Effect || item.item_Effect->iut_guardian_card.empty()) return false;
    const auto guardian = GetTable<XML_Guardian_Table>()->Find(item.item_Effect->iut_guardian_card[0].guardian_index);
    return guardian && guardian->iconeffect != 0;
}

}  // namespace

HALCYRA_COMPONENT(UIPopupItemIcon);

void UIPopupItemIcon::Describe(Type<UIPopupItemIcon>& type) {
    type.Field("icon", &UIPopupItemIcon::icon);
    type.Field("level", &UIPopupItemIcon::level);
    type.Field("grade", &UIPopupItemIcon::grade);
    type.Field("gradeBg", &UIPopupItemIcon::gradeBg);
    type.Field("enchant", &UIPopupItemIcon::enchant);
    type.Field("count", &UIPopupItemIcon::count);
    type.Field("SkillHaveSpr", &UIPopupItemIcon::SkillHaveSpr);
    type.Field("vestedIcon", &UIPopupItemIcon::vestedIcon).Optional();
    type.Field("epicBg", &UIPopupItemIcon::epicBg).Optional();
    type.Method("ClickIcon", &UIPopupItemIcon::ClickIcon);
}

void UIPopupItemIcon::SetIcon(const Shared<ItemData>& data) {
    if (!epicBg) {
        epicBg = Instantiate(gradeBg->GetNode(), gradeBg->GetNode().Parent())->Get<Sprite>();
        CommonUtil::InitTransform(epicBg->GetNode());
        epicBg->SetDepth(kEpicFrameDepth);
    }
    SetActive(true);
    itemData = data;
    ShowPicture(*data);
    ShowNumbers(*data);
    ShowMarks(*data);
}

void UIPopupItemIcon::SetIcon(int itemIndex) {
    SetIcon(MakeShared<ItemData>(itemIndex));
}

void UIPopupItemIcon::SetIcon(const XML_Item& tableData) {
    SetIcon(tableData.index);
}

void UIPopupItemIcon::ClickIcon() {
    if (itemData && GetTable<XML_Item_Table>()->Find(itemData->index()))
        UIGameMenu::instance->OpenItemPopupInfo(itemData);
}

void UIPopupItemIcon::ShowPicture(const ItemData& item) {
    icon->SetAtlas(item.atlas);
    icon->SetSprite(item.itemicon);
    icon->SetSize(IsGuardianCard(item) ? kCardIconSize : kItemIconSize);
    gradeBg->SetSprite(CommonUtil::GetItemGradeBGName(item.grade, item.iconeffect));
    epicBg->SetActive(IsEpicCard(item));
    if (epicBg->ActiveSelf()) epicBg->SetSprite(CommonUtil::GetGuardianEpicitemBGName(item.grade));
}

void UIPopupItemIcon::ShowNumbers(const ItemData& item) {
    const bool hasLevel = item.maintype != INVEN_TAB_TYPE::GENERAL && item.maintype != INVEN_TAB_TYPE::MONEY;
    level->SetActive(hasLevel);
    level->SetText(Format("Lv.{0}", std::max<int>(item.itemLevel, 1)));
    enchant->SetText(hasLevel && item.itemEnchat_Level != 0 ? Format("+{0}", int{item.itemEnchat_Level}) : "");
    count->SetText(item.itemCount > 1 ? CommonUtil::ConvertValueStringFormat(item.itemCount) : "");
}

void UIPopupItemIcon::ShowMarks(const ItemData& item) {
    const bool isPlain = (item.maintype == INVEN_TAB_TYPE::GENERAL && !IsGuardianCard(item)) ||
                         item.maintype == INVEN_TAB_TYPE::COSTUME || item.maintype == INVEN_TAB_TYPE::MONEY;
    SkillHaveSpr->SetActive(item.Skill_Index != 0);
    grade->SetSprite(isPlain ? "" : CommonUtil::GetItemGradeName(item.grade));
    if (vestedIcon) vestedIcon->SetActive(!isPlain && (item.itemBit & IB_VESTED) != 0);
}

}  // namespace halcyra
