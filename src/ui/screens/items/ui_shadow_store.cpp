#include "ui/screens/items/ui_shadow_store.h"

#include "app/halcyra_manager.h"
#include "engine/ui/label.h"
#include "world/shop/shop_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIShadowStore);

void UIShadowStore::Describe(Type<UIShadowStore>& type) {
    type.Base<NpcStore>();
    type.Field("timeLabel", &UIShadowStore::timeLabel);
}

void UIShadowStore::SetStoreIndex(int storeIndex) {
    store_index = storeIndex;
    if (storeIndex == 0) return;
    const auto positions = ShopManager::instance->GetShadowStoreItemIndexList(storeIndex);
    if (!positions) return;
    List(*positions);
    // Four goods on two wide rows: each card has the room for what its goods are.
    for (const Ref<UIStoreItem>& row : itemList) row->ShowDescription();
}

// The shop state closes the screen when the time is up.
void UIShadowStore::Update() {
    const DateTime now = ShopManager::ServerNow();
    const DateTime closing = now.Date().AddHours(now.Hour()).AddMinutes(ShopManager::kShadowStoreMinutes);
    const auto left = static_cast<int>((closing - now).TotalSeconds());
    timeLabel->SetText(Format("{0:D2} : {1:D2}", left / 60, left % 60));
}

}  // namespace halcyra
