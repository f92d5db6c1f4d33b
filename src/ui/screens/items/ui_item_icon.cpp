/*
 * Draws one item into sprites and labels that the template supplies. The overloads for a table row
 * and for an index both end in the one for a shared item, which draws the picture first, then the
 * numbers and the marks. Parts that a template may lack are tested for null before use.
 */
#include "ui/screens/items/ui_item_icon.h"

#include "data/tables/item_table.h"
#include "data/util/display_names.h"
#include "data/util/item_kinds.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "ui/screens/items/item_picture.h"

namespace halcyra {

HALCYRA_COMPONENT(UIItemIcon);

void UIItemIcon::Describe(Type<UIItemIcon>& type) {
    type.Field("IconSpr", &UIItemIcon::IconSpr);
    type.Field("GradeIconSpr", &UIItemIcon::GradeIconSpr);
    type.Field("GradeBgSpr", &UIItemIcon::GradeBgSpr);
    type.Field("LevelLabel", &UIItemIcon::LevelLabel);
    type.Field("CountLabel", &UIItemIcon::CountLabel);
    type.Field("UpgradeLabel", &UIItemIcon::UpgradeLabel);
    type.Field("SkillHaveSpr", &UIItemIcon::SkillHaveSpr);
    type.Field("nameLabel", &UIItemIcon::nameLabel).Optional();
    type.Field("lockicon", &UIItemIcon::lockicon).Optional();
    type.Field("vestedIcon", &UIItemIcon::vestedIcon).Optional();
    type.Field("epicBg", &UIItemIcon::epicBg).Optional();
}

void UIItemIcon::SetItemData(const Shared<ItemData>& data, std::string_view atlas) {
    ShowItemPicture(*IconSpr, *GradeBgSpr, *data);
    // Comes after ShowItemPicture, so that the caller's atlas is the last one set.
    if (!atlas.empty()) IconSpr->SetAtlas(atlas);
    ShowEpicRim(epicBg, *GradeBgSpr, *data);
    ShowNumbers(*data);
    ShowMarks(*data);
    if (nameLabel) nameLabel->SetText(data->item_name);
}

void UIItemIcon::SetItemData(const XML_Item& data) {
    SetItemData(data.index);
}

// The call goes through the virtual overload, so a derived icon's own drawing also serves items
// given by index.
void UIItemIcon::SetItemData(int itemIndex) {
    SetItemData(MakeShared<ItemData>(itemIndex));
}

void UIItemIcon::ShowNumbers(const ItemData& item) {
    LevelLabel->SetActive(HasLevel(item));
    LevelLabel->SetText(CommonUtil::LevelText(std::max<int>(item.itemLevel, 1)));
    // A count of 0 or 1 leaves the label blank; 2 is the first to show.
    CountLabel->SetText(item.itemCount > 1 ? CommonUtil::ConvertValueStringFormat(item.itemCount) : "");
    UpgradeLabel->SetText(EnchantTextOf(item));
}

void UIItemIcon::ShowMarks(const ItemData& item) {
    GradeIconSpr->SetSprite(GradeLetterOf(item));
    SkillHaveSpr->SetActive(item.Skill_Index != 0);
    if (vestedIcon) vestedIcon->SetActive(HasGradeLetter(item) && IsBound(item));
    if (!lockicon) return;
    // An item whose UID is not found among the owned ones shows no lock.
    lockicon->SetActive(static_cast<bool>(FindOwnedItem(item.itemUID)));
    lockicon->SetSprite(LockSpriteOf(item));
}

}  // namespace halcyra
