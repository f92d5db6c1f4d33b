// The popup that shows received items, five to a page.
#pragma once

#include <vector>

#include "ui/shell/touch_effects.h"

namespace halcyra {

class Grid;
class ItemData;
class Tween;

// Add the items, then call `SetItemList`. Indexes that the item table lacks are ignored.
class UIPopupReceive : public TouchEffects<> {
public:
    static inline Ref<UIPopupReceive> instance;

    static void Describe(Type<UIPopupReceive>& type);

    void AddItemData(const Shared<ItemData>& data);
    void AddMoney(int itemindex, int itemCount);
    void AddItemIndex(int itemindex) { AddMoney(itemindex, 0); }
    void AddItemIndexList(const std::vector<int>& indexes);
    // In place of what is pending.
    void AddItemDataList(std::vector<Shared<ItemData>> items) { itemList = std::move(items); }
    // Shows the first page of what is pending.
    void SetItemList();
    // The next page, or the end.
    void ClickOn();

    std::vector<Shared<ItemData>> itemList;

private:
    void OnCreate() override { instance = this; }
    void OnHide() override;
    void UIInit();

    Ref<Grid> itemListGrid;
    Ref<Node> HideObj;
    Ref<Tween> resultTweenScale;
};

}  // namespace halcyra
