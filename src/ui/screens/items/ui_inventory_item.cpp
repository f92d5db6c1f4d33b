#include "ui/screens/items/ui_inventory_item.h"

#include "data/util/item_kinds.h"
#include "engine/ui/label.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/screens/items/item_picture.h"
#include "ui/screens/items/pages/ui_inventory_info_page.h"
#include "ui/screens/items/pages/ui_item_info_source.h"
#include "ui/screens/items/ui_costume.h"
#include "ui/screens/items/ui_inventory.h"

namespace halcyra {
namespace {

// Between the two tags when both show.
constexpr float kTagGap = 2;
// How far below the slot's top edge a tag in the top row stands, level with the grade letter.
constexpr float kTopRowMargin = 6;
constexpr float kFootMargin = 9;

// By the class that could use the item.
constexpr std::string_view kClassFrames[] = {
    "item_slot_disabled_paladin", "item_slot_disabled_lancer",    "item_slot_disabled_edgewalker",
    "item_slot_disabled_gunner",  "item_slot_disabled_souleater",
};

}  // namespace

HALCYRA_COMPONENT(UIInventoryItem);

void UIInventoryItem::Describe(Type<UIInventoryItem>& type) {
    type.Field("spr_item_icon", &UIInventoryItem::spr_item_icon);
    type.Field("spr_icon_grade", &UIInventoryItem::spr_icon_grade);
    type.Field("spr_icon_gradeBG", &UIInventoryItem::spr_icon_gradeBG);
    type.Field("spr_icon_new", &UIInventoryItem::spr_icon_new);
    type.Field("spr_icon_haveSkill", &UIInventoryItem::spr_icon_haveSkill);
    type.Field("level", &UIInventoryItem::level);
    type.Field("upgrade", &UIInventoryItem::upgrade);
    type.Field("count", &UIInventoryItem::count);
    type.Field("equip", &UIInventoryItem::equip);
    type.Field("disableSpr", &UIInventoryItem::disableSpr);
    type.Field("checkObj", &UIInventoryItem::checkObj);
    type.Field("pickedObj", &UIInventoryItem::pickedObj).Optional();
    type.Field("lockicon", &UIInventoryItem::lockicon);
    type.Field("vestedicon", &UIInventoryItem::vestedicon);
    type.Field("epicBg", &UIInventoryItem::epicBg).Optional();
    type.Method("ClickItem", &UIInventoryItem::ClickItem);
}

void UIInventoryItem::SetItem(const Shared<ItemData>& item_data) {
    SetSelect(false);
    data = item_data;
    if (!data) {
        if (epicBg) epicBg->SetActive(false);
        return;
    }
    itemuid = data->itemUID;
    IsEquiped = data->IsWorn();
    ShowItemPicture(*spr_item_icon, *spr_icon_gradeBG, *data);
    ShowEpicRim(epicBg, *spr_icon_gradeBG, *data);
    ShowNumbers();
    ShowMarks();
    ShowClassFrame();
}

void UIInventoryItem::SetEquip() {
    equip->SetActive(false);
    spr_icon_new->SetActive(false);
    bLeftWindow = true;
}

void UIInventoryItem::SetPicked(bool isPicked) {
    if (pickedObj) pickedObj->SetActive(isPicked);
}

bool UIInventoryItem::IsPicked() const {
    return pickedObj && pickedObj->ActiveSelf();
}

void UIInventoryItem::ClearItem() {
    SetSelect(false);
    IsEquiped = false;
}

void UIInventoryItem::ClickItem() {
    if (!data) return;
    if (UIGuardianBookManager::instance) UIGuardianBookManager::instance->OpenItemInfo(data);
    if (UIInventory::instance) TellBag(*UIInventory::instance);
    if (UICostume::instance && !bLeftWindow) UICostume::instance->clickItemicon(this);
}

void UIInventoryItem::ShowNumbers() {
    upgrade->SetText(EnchantTextOf(*data));
    level->SetActive(HasLevel(*data));
    count->SetActive(!HasLevel(*data) && data->itemCount > 0);
    if (level->ActiveSelf()) level->SetText(data->itemLevel != 0 ? Format("Lv.{0}", int{data->itemLevel}) : "");
    if (count->ActiveSelf()) count->SetText(std::to_string(data->itemCount));
}

void UIInventoryItem::ShowMarks() {
    const bool isGeneral = data->maintype == INVEN_TAB_TYPE::GENERAL;
    lockicon->SetActive(!isGeneral);
    lockicon->SetSprite(LockSpriteOf(*data));
    vestedicon->SetActive(!isGeneral && IsBound(*data));
    spr_icon_grade->SetSprite(GradeLetterOf(*data));
    spr_icon_haveSkill->SetActive(data->Skill_Index != 0);
    spr_icon_new->SetActive(data->IsNewItem);
    equip->SetActive(IsEquiped || IsCardOfOwnedGuardian(*data));
    equip->SetSprite(IsEquiped ? "icon_equip" : "icon_equip02");
    StackTags();
}

// Gear, whose enchant takes the top row's right, wears its tags in the middle of the slot; a card or another item
// that has no enchant wears them in the top row, off the middle of its picture, where a guardian's face is.
void UIInventoryItem::StackTags() {
    const bool both = equip->ActiveSelf() && spr_icon_new->ActiveSelf();
    if (HasLevel(*data)) {
        const float rise = both ? (spr_icon_new->Height() + kTagGap) / 2 : 0;
        const float fall = both ? (equip->Height() + kTagGap) / 2 : 0;
        equip->GetNode().SetLocalPosition(Vec3(0, rise, 0));
        spr_icon_new->GetNode().SetLocalPosition(Vec3(0, -fall, 0));
        return;
    }
    const Vec2 size = GetNode().Get<Widget>()->Size();
    const float top = size.y / 2 - kTopRowMargin;
    const Ref<Sprite>& first = equip->ActiveSelf() ? equip : spr_icon_new;
    first->GetNode().SetLocalPosition(Vec3(0, top - first->Height() / 2, 0));
    // A second tag under the first would cover the face: the new tag takes the foot's left, where gear has its level
    // and these items have none, clear of the count at the right.
    if (both) {
        const Vec2 corner = -size / 2.0f + Vec2(kFootMargin);
        spr_icon_new->GetNode().SetLocalPosition(Vec3(corner + spr_icon_new->Size() / 2.0f, 0));
    }
}

void UIInventoryItem::ShowClassFrame() {
    disableSpr->SetActive(!FitsOwnClass(*data));
    if (InRange(kClassFrames, data->userclass)) disableSpr->SetSprite(kClassFrames[data->userclass]);
}

// The two pages may be open side by side, but never for the same item.
void UIInventoryItem::TellBag(UIInventory& bag) {
    if (bLeftWindow) {
        if (bag.itemInfoPage->IsShowing(itemuid)) bag.itemInfoPage->ClickClose();
        bag.OpenItemInfoSource(this);
    } else {
        if (bag.itemInfoSource->IsShowing(itemuid)) bag.itemInfoSource->ClickClose();
        bag.ClickItem(this);
    }
}

}  // namespace halcyra
