// The one result window of the client-simulated dungeons. Closing it takes the player out of the dungeon.
#pragma once

#include <vector>

#include "ui/hud/hud_helpers.h"
#include "ui/shell/touch_effects.h"
#include "ui/shell/ui_type.h"

namespace halcyra {

class Label;

class UIDungeon_Result : public TouchEffects<> {
public:
    static void Describe(Type<UIDungeon_Result>& type);

    void ClickOkBtn();

    Ref<Node> SuccessInfo;
    Ref<Node> FailInfo;
    // Gold, experience and items.
    std::vector<Ref<Node>> SuccessObjArray;
    Ref<Label> SuccessInfoClearTimeLabel;
    Ref<Label> SuccessInfoGoldResultLabel;
    Ref<Label> SuccessInfoExpResultLabel;
    // Gold and experience.
    std::vector<Ref<Node>> FailObjArray;
    Ref<Label> DungeonName;
    Ref<Label> FailInfoRestCountLabel;
    Ref<Label> FailInfoGoldResultLabel;
    Ref<Label> FailInfoExpResultLabel;
    Ref<Node> GoldBonusObj;
    // The screens to reopen once the player is back.
    std::vector<UI_TYPE> uiTypeList;

private:
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    void Fill();
    void ShowGold(int clearType);
    void ShowExp(int clearType);
    void ShowItems(int clearType, const std::vector<std::pair<int, int>>& items);
    void ShowClearTime();
    void ShowRestCount();

    bool isFilled_ = false;
    bool isClosed_ = false;
    // The HUD stands behind the result while it shows, as behind the other results.
    HudAway hudAway_;
};

}  // namespace halcyra
