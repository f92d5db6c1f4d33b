// The bag's stat sheet: name, battle point and main stats, and a panel with all the others that slides in.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class PositionTween;

class UIInventory_Status : public Component {
public:
    static void Describe(Type<UIInventory_Status>& type);

    void UIUpdateName();
    void UIUpdateBattlPoint();
    void UIUpdateStatus();
    // Opens or closes the panel.
    void ClickStatus();

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    void AimPanel(bool opens);

    Ref<Label> label_Name_Level;
    Ref<Label> label_BattlePoint;
    // Each is named after the stat that it shows.
    std::vector<Ref<Label>> statLabels;
    Ref<PositionTween> statusTween;

    // The panel's closed and open places.
    Vec3 fromPos = kZero;
    Vec3 toPos = kZero;
    bool _isOpenStatus = false;
};

}  // namespace halcyra
