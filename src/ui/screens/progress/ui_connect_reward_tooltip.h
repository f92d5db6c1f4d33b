// The reward centre's tooltip: the touched day's item, its count and what it is.
#pragma once

#include <string>

#include "base/checked.h"
#include "data/tables/item_table.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class ScaleTween;
class Sprite;

class UIConnectReward_Tooltip : public Component {
public:
    static void Describe(Type<UIConnectReward_Tooltip>& type);

    void SetTooltipItemData(const std::string& count, Row<TXGameTable::XML_Item> item);
    void ClickClose();

    Ref<Sprite> itemIconSprite;
    Ref<Label> itemNameLabel;
    Ref<Label> itemCountLabel;
    Ref<Label> itemExplainLabel;
    Ref<ScaleTween> openTweenScale;

private:
    void OnShow() override;
};

}  // namespace halcyra
