/*
 * Fills one row of a recipe list and runs the timed effect on a pipe. Both find their screen
 * through UICraftStation::Open: the row reads its recipe from that screen's table and passes taps
 * to it, and the pipe tells it when to play the craft effect. A row may be filled many times, so
 * SetItem clears the old marks and icons before it draws, and lays the icons out once at once and
 * once more on the next update.
 */
#include "ui/screens/blacksmith/ui_craft_item.h"

#include <utility>

#include "data/records/player_data.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/screens/blacksmith/ui_craft_station.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/object_manager.h"

namespace halcyra {
HALCYRA_COMPONENT(UICraft_Item);
HALCYRA_COMPONENT(UICraftPipeEffect);

void UICraft_Item::Describe(Type<UICraft_Item>& type) {
    type.Field("spr_check", &UICraft_Item::spr_check);
    type.Field("nameLabel", &UICraft_Item::nameLabel);
    type.Field("CraftItemIcon", &UICraft_Item::CraftItemIcon);
    type.Field("MaterialtemIconSlot", &UICraft_Item::MaterialtemIconSlot);
    type.Field("MateirialItemNumLabels", &UICraft_Item::MateirialItemNumLabels);
    type.Field("MaterialFeet", &UICraft_Item::MaterialFeet).Optional();
    type.Field("materialItemIconScale", &UICraft_Item::materialItemIconScale).Optional();
    type.Method("OnClickItem", &UICraft_Item::OnClickItem);
}

// The materials stop at the first that is missing.
void UICraft_Item::SetItem(int index) {
    spr_check->SetActive(false);
    for (const Ref<Label>& label : MateirialItemNumLabels) label->SetText("");
    for (const Ref<Sprite>& foot : MaterialFeet) foot->SetActive(false);
    // Stored before the recipe is looked up, so the row already carries its new index even when
    // the screen or the recipe is not found.
    craft_index = index;
    const Ref<UICraftStation> station = UICraftStation::Open();
    const auto recipe = station && station->craftTable ? station->craftTable->Find(index) : nullptr;
    if (!recipe) return;
    nameLabel->SetText(recipe->name);
    CraftItemIcon->SetIcon(recipe->craft_item_index);
    // The slots are created anew on each fill; without this the icons of the earlier recipe would
    // stay beside the new ones.
    MaterialtemIconSlot->GetNode().DestroyChildrenNow();
    const Shared<PlayerData> player = LocalPlayer();
    for (int k = 0; k < UICraftStation::kMaterialCount; ++k) {
        const int material = recipe->material_item_index[k];
        if (material == 0) break;
        if (const auto slot = UIPopupItemIcon::OpenUnder(MaterialtemIconSlot->GetNode(), material, 0)) {
            slot->GetNode().SetLocalScale(Vec3(materialItemIconScale));
        }
        // The icon is already placed by now, so a material beyond the last count label still
        // shows, just without numbers.
        if (k >= std::ssize(MateirialItemNumLabels)) continue;
        const int owned = player ? player->GetItemTotalCount(material) : 0;
        const int needed = recipe->material_item_num[k];
        MateirialItemNumLabels[k]->SetText(Format("{0} / {1}", owned, needed));
        // Testing for a need of 0 or less first keeps the division from dividing by zero. The
        // integer quotient is below 1 when too few are owned: 7 / 10 is 0 and short, 10 / 10 is 1
        // and enough.
        MateirialItemNumLabels[k]->SetColor(needed <= 0 || owned / needed < 1 ? UICraftStation::kShortColor
                                                                              : UICraftStation::kEnoughColor);
        if (k < std::ssize(MaterialFeet)) MaterialFeet[k]->SetActive(true);
    }
    MaterialtemIconSlot->Reposition();
    relayout_ = true;
}

void UICraft_Item::Update() {
    // Reads and clears the flag in one step, so a fill causes a single extra layout and other
    // frames cost nothing.
    if (!std::exchange(relayout_, false)) return;
    MaterialtemIconSlot->Reposition();
}

void UICraft_Item::ClearUI() {
    spr_check->SetActive(false);
}

void UICraft_Item::ShowCheck() {
    spr_check->SetActive(true);
}

void UICraft_Item::OnClickItem() {
    // ClickItem clears the check of each row in the list, this one included, so ShowCheck has to
    // come after it.
    if (const Ref<UICraftStation> station = UICraftStation::Open()) station->ClickItem(this);
    ShowCheck();
}

void UICraftPipeEffect::Describe(Type<UICraftPipeEffect>& type) {
    type.Field("seconds", &UICraftPipeEffect::seconds).Optional();
}

void UICraftPipeEffect::OnShow() {
    // Runs each time the pipe is shown; the station's Send shows it once a request has gone out.
    CallAfter(seconds, [this] { StartCraftEffect(); });
}

void UICraftPipeEffect::StartCraftEffect() {
    if (const Ref<UICraftStation> station = UICraftStation::Open()) station->StartCraftEffect();
    // Hidden again so that the next craft can show it afresh and so start the delay once more.
    SetActive(false);
}

}  // namespace halcyra
