// The priest's window: it buys back experience lost by dying, and lifts the penalty for killing players.
#pragma once

#include <optional>

#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;
class Sprite;
class Widget;

class UIDeathPenalty : public TouchEffects<> {
public:
    static void Describe(Type<UIDeathPenalty>& type);

    void onclickRequestBtn();
    void OnClickRequestPK();
    void onclickCloseBtn();

private:
    enum RecoveryType { kForGold, kForDiamonds };

    void OnCreate() override;

    void ShowExpOffer();
    void ShowPenaltyOffer();

    Ref<Label> expValueLabel;
    Ref<Sprite> costicon;
    Ref<Label> costLabel;
    Ref<Label> freeCountLabel;
    Ref<Label> pkLevelLabel;
    Ref<Label> pkCostLabel;
    // Greyed while there is nothing for them to do.
    Ref<Widget> requestBtn;
    Ref<Widget> pkRequestBtn;

    RecoveryType cur_recovery_type = kForGold;
    std::optional<int> cost;  // empty when there is nothing to buy back, or no price for it
};

}  // namespace halcyra
