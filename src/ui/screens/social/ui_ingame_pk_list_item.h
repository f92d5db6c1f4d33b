// A richer row for one player who may be fought nearby: class, level and name, guild mark, health, distance and the
// harmful states on it. Tapping it makes that player the target, through the HUD's party panel.
#pragma once

#include <vector>

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class Grid;
class Label;
class PlayerData;
class Sprite;

class UIIngamePkListItem : public Component {
public:
    static void Describe(Type<UIIngamePkListItem>& type);

    void SetInfo(const Shared<PlayerData>& player);
    void clickitem();

    Shared<PlayerData> pData;

private:
    Ref<Label> label_name;
    Ref<Sprite> spr_icon_class;
    Ref<Sprite> mark1;
    Ref<Sprite> mark2;
    Ref<Sprite> gauge_hp;
    Ref<Label> RangeLabel;
    std::vector<Ref<Node>> StateObjs;
    Ref<Grid> stateGrid;
    Ref<Node> selectObj;
};

}  // namespace halcyra
