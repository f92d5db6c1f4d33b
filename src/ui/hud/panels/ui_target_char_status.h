// The window with the stats and the equipment of another player.
#pragma once

#include "engine/scene/component.h"
#include "ui/screens/common/row_list.h"

namespace halcyra {

class Grid;
class Label;
class ObjectData;
class Sprite;
class UIPopupItemIcon;

class UITargetCharStatus : public Component {
public:
    static inline Ref<UITargetCharStatus> instance;

    static void Describe(Type<UITargetCharStatus>& type);

    // The object's player record holds the worn items.
    void setData(const ObjectData& data);
    void closeui();

private:
    void OnCreate() override { instance = this; }

    Ref<Label> nameLabel;
    Ref<Label> LevelLabel;
    Ref<Label> battlepointLabel;
    Ref<Label> guildnameLabel;
    Ref<Label> pdmg_label;
    Ref<Label> pac_label;
    Ref<Label> hp_label;
    Ref<Label> mdmg_label;
    Ref<Label> mac_label;
    Ref<Label> mp_label;
    Ref<Grid> itemGrid;
    RowList<UIPopupItemIcon> itemIcons{UI_TYPE::POPUPITEMICON, itemGrid};
    Ref<Sprite> charicon;
};

}  // namespace halcyra
