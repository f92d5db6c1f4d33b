/*
 * Shows one item as a workshop row and keeps the marks a tab puts on it. SetItem binds the data
 * and draws what stays fixed, while RefresUIInfo redraws what can change and also runs when a
 * change message names the item. The tabs set and clear the marks; a click is not judged here but
 * handed to the shown tab. raisedCount_ and raisedFrom_ work as a pair: the first is taken off the
 * shown stack count, the second tells when that has become out of date.
 */
#include "ui/screens/blacksmith/ui_black_smith_item.h"

#include <algorithm>

#include "data/records/item_data.h"
#include "data/util/item_kinds.h"
#include "data/util/message_names.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/workshop_tab.h"
#include "ui/screens/items/item_picture.h"

namespace halcyra {
namespace {

constexpr std::string_view kMaterialCheck = "item_select";
constexpr std::string_view kMainCheck = "item_select_main";

bool IsFloatStone(const ItemData& item) {
    return item.sub_type == "isc_floatstone_weapon" || item.sub_type == "isc_floatstone_armor" ||
           item.sub_type == "isc_floatstone_accessory";
}

// Level 0 gives an empty text rather than "Lv.0".
std::string LevelTextOf(const ItemData& item) {
    return item.itemLevel == 0 ? "" : Format("Lv.{0}", item.itemLevel);
}

}  // namespace

HALCYRA_COMPONENT(UIBlackSmith_Item);

void UIBlackSmith_Item::Describe(Type<UIBlackSmith_Item>& type) {
    type.Field("icon", &UIBlackSmith_Item::icon);
    type.Field("spr_icon_grade", &UIBlackSmith_Item::spr_icon_grade);
    type.Field("spr_icon_gradeBG", &UIBlackSmith_Item::spr_icon_gradeBG);
    type.Field("level", &UIBlackSmith_Item::level);
    type.Field("upgrade", &UIBlackSmith_Item::upgrade);
    type.Field("count", &UIBlackSmith_Item::count);
    type.Field("checkObj", &UIBlackSmith_Item::checkObj);
    type.Field("spr_icon_haveSkill", &UIBlackSmith_Item::spr_icon_haveSkill);
    type.Field("equip", &UIBlackSmith_Item::equip);
    type.Field("lockicon", &UIBlackSmith_Item::lockicon);
    type.Field("vestedicon", &UIBlackSmith_Item::vestedicon).Optional();
    type.Method("UIInit", &UIBlackSmith_Item::UIInit);
    type.Method("ClickItem", &UIBlackSmith_Item::ClickItem);
    type.Method("OnRecvChangeItem", &UIBlackSmith_Item::OnRecvChangeItem);
}

// Only rows made by the pool hear of changes; copies made by cloning do not.
void UIBlackSmith_Item::UIInit() {
    CommonUtil::AddSendMSGObject(Messages::OnRecvChangeItem, &GetNode());
}

void UIBlackSmith_Item::OnDestroy() {
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvChangeItem, &GetNode());
}

// With null data the tick and the raised count are reset and the method stops there, leaving the
// pictures as they were. m_IsBaseItem is not touched here; Clear resets it.
void UIBlackSmith_Item::SetItem(const Shared<ItemData>& item_data, bool bUsed) {
    checkObj->SetActive(false);
    data = item_data;
    raisedCount_ = 0;
    if (!data) return;
    const bool isGeneral = data->maintype == INVEN_TAB_TYPE::GENERAL;
    ShowItemPicture(*icon, *spr_icon_gradeBG, *data);
    m_IsUsed = bUsed;
    lockicon->SetActive(!isGeneral);
    if (!isGeneral) lockicon->SetSprite(LockSpriteOf(*data));
    // The icon is registered as optional, so it may be null and is checked before use.
    if (vestedicon) vestedicon->SetActive(!isGeneral && IsBound(*data));
    IsEquiped = data->IsWorn();
    equip->SetActive(IsEquiped);
    level->SetActive(HasLevel(*data));
    RefresUIInfo();
}

void UIBlackSmith_Item::RefresUIInfo() {
    if (!data) return;
    spr_icon_haveSkill->SetActive(data->Skill_Index != 0);
    level->SetText(LevelTextOf(*data));
    upgrade->SetText(EnchantTextOf(*data));
    spr_icon_grade->SetSprite(GradeLetterOf(*data));
    spr_icon_grade->SetActive(true);
    spr_icon_gradeBG->SetActive(true);
    const bool showsCount = data->maintype == INVEN_TAB_TYPE::GENERAL && data->itemCount > 0;
    count->SetActive(showsCount);
    // Once the stack's count has changed (the level-up's answer took the raised stones), they are no longer laid.
    if (data->itemCount != raisedFrom_) raisedCount_ = 0;
    // With 20 stones and 5 raised the row shows 15. When the stack itself then drops to 15, the
    // count differs from raisedFrom_, the raise is dropped and the row still shows 15, not 10.
    if (showsCount) count->SetText(CommonUtil::ConvertValueStringFormat(std::max(data->itemCount - raisedCount_, 0)));
}

void UIBlackSmith_Item::SetRawsItem() {
    // Marks the row as a slot's copy: with m_IsBaseItem set, OnRecvChangeItem passes it over.
    m_IsUsed = true;
    m_IsBaseItem = true;
    RefresUIInfo();
    // Has to follow RefresUIInfo, which switches the count on for a general item's stack.
    count->SetActive(false);
}

void UIBlackSmith_Item::SetSelect(bool bValue) {
    m_IsUsed = bValue;
    checkObj->SetActive(bValue);
}

void UIBlackSmith_Item::SetRaisedCount(int raised) {
    raisedCount_ = raised;
    // Noted before the refresh, which would otherwise compare the stack with an older count and
    // could drop the raise at once.
    raisedFrom_ = data ? data->itemCount : 0;
    RefresUIInfo();
}

void UIBlackSmith_Item::SetCheckColor_Raws() {
    SetCheck(kMaterialCheck, true);
}

void UIBlackSmith_Item::SetCheckColor_Source() {
    SetCheck(kMainCheck, false);
}

void UIBlackSmith_Item::Clear() {
    m_IsUsed = false;
    m_IsBaseItem = false;
    raisedCount_ = 0;
    // The text may still show the count less the raised stones, so it is written anew: 15 goes
    // back to 20 once 5 raised stones are let go.
    if (data && IsFloatStone(*data)) count->SetText(CommonUtil::ConvertValueStringFormat(data->itemCount));
    checkObj->SetActive(false);
}

bool UIBlackSmith_Item::IsChecked() const {
    return checkObj->ActiveSelf();
}

void UIBlackSmith_Item::ClickItem() {
    const Ref<UIBlackSmith> workshop = UIBlackSmith::instance;
    // Clicks are ignored while a direction plays, so the picked items cannot change under a
    // running request.
    if (!workshop || workshop->isPlayDirection) return;
    if (const Ref<UIBlackSmithTab> tab = workshop->ShownTab()) tab->ClickRow(this);
}

void UIBlackSmith_Item::OnRecvChangeItem(int64_t itemuid) {
    if (!m_IsBaseItem && data && data->itemUID == itemuid) RefresUIInfo();
}

void UIBlackSmith_Item::SetCheck(std::string_view sprite, bool showsGlow) {
    checkObj->SetActive(true);
    checkObj->SetSprite(sprite);
    // The glow is found by position, as the check's first child, so the order of the children
    // matters. It is lit for a material and dark for the main item.
    if (const Ref<Node> glow = checkObj->GetNode().Child(0)) glow->SetActive(showsGlow);
}

}  // namespace halcyra
