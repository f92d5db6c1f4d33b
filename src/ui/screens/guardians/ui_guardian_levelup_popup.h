// The popup in which the player feeds a guardian pieces, one experience point each, up to level 30: six count
// buttons and a slider choose how many, and the level and experience they lead to are shown before they are sent.
#pragma once

#include <string>

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class GuardianData;
class Label;
class Slider;
class Sprite;

class UIGuardianLevelupPopup : public Component {
public:
    static constexpr int OnepieceExp = 1;
    static constexpr int MAXLEVEL = 30;

    static void Describe(Type<UIGuardianLevelupPopup>& type);

    // "0" one more, "1" ten more, "2" all, "3" one less, "4" ten less, "5" none.
    void ClickCountBtn(const std::string& name);
    void ChangeScroll();
    void OnClickSendLevelUp();
    void OnClose();

    Shared<GuardianData> guardianData;
    int MaxCount = 0;
    int CurrCount = 0;
    int StartExp = 0;
    int finalLevel = 1;
    int finalExp = 0;

    Ref<Sprite> icon;
    Ref<Sprite> iconBg;
    Ref<Sprite> levelBar;
    // The figures of the bar: the experience inside the level reached, of what the level takes.
    Ref<Label> levelBarLabel;
    Ref<Label> levelLabel;
    Ref<Label> pieceCountLabel;
    Ref<Label> pieceMaxCountLabel;
    Ref<Slider> pieceScrollBar;

protected:
    void OnShow() override;

private:
    // The level and experience that the count leads to; pieces beyond level 30 are taken back.
    void Recount();
    void ShowBarFigures(int level, int exp, int need);

    bool isSettingBar_ = false;
};

}  // namespace halcyra
