// The square picture of one item, with its grade, level, count and marks. It takes no touches and keeps no item.
#pragma once

#include <string_view>

#include "data/records/item_data.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;

// The template "UI/UIItem/UIItemIcon" is 104 units square.
class UIItemIcon : public Component {
public:
    static void Describe(Type<UIItemIcon>& type);

    // Without an atlas, the item's own is taken.
    virtual void SetItemData(const Shared<ItemData>& data, std::string_view atlas = {});
    // For an item that nobody owns.
    void SetItemData(const TXGameTable::XML_Item& data);
    void SetItemData(int itemIndex);

    Ref<Sprite> IconSpr;
    Ref<Sprite> GradeIconSpr;
    Ref<Sprite> GradeBgSpr;
    Ref<Label> LevelLabel;
    Ref<Label> CountLabel;
    Ref<Label> UpgradeLabel;
    Ref<Sprite> SkillHaveSpr;
    // Optional.
    Ref<Label> nameLabel;
    Ref<Sprite> lockicon;
    Ref<Node> vestedIcon;
    Ref<Sprite> epicBg;

private:
    void ShowNumbers(const ItemData& item);
    void ShowMarks(const ItemData& item);
};

}  // namespace halcyra
