// The list of the three daily dungeons, with the player's currencies; picking one shows its panel.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;

class UIDungeon : public TouchEffects<> {
public:
    // Equal to the kinds of the reset request.
    enum class UI_DUNGEON_TYPE { GOLD, EXP, DAY };

    struct UI_DATA {
        Ref<Node> root;
        UI_DUNGEON_TYPE type = UI_DUNGEON_TYPE::GOLD;
        // The entries left today, on the kind's card in the list.
        Ref<Label> countLabel;

        static void Describe(Type<UI_DATA>& type);
    };

    // One kind's entries and resets of today, and what a reset costs.
    struct Counters {
        int used = 0;
        int daily = 0;
        int resetsUsed = 0;
        int resetsPerDay = 0;
        int resetPrice = 0;
    };

    static inline Ref<UIDungeon> instance;

    static void Describe(Type<UIDungeon>& type);
    static Counters CountersOf(UI_DUNGEON_TYPE type);

    void OnRecvMoney();
    void OnRecvDungeonInfo();
    void ShowDungeonGold() { Show(UI_DUNGEON_TYPE::GOLD); }
    void ShowDungeonExp() { Show(UI_DUNGEON_TYPE::EXP); }
    void ShowDungeonDay() { Show(UI_DUNGEON_TYPE::DAY); }
    void CloseDungeon();
    void ClickClose();
    void EnterDungeon();
    void ChangeLevelEasy(bool active) { ChangeLevel(active, 0); }
    void ChangeLevelNormal(bool active) { ChangeLevel(active, 1); }
    void ChangeLevelDifficulty(bool active) { ChangeLevel(active, 2); }
    void ChangeLevelVeryDifficulty(bool active) { ChangeLevel(active, 3); }
    void ChangeLevelHell(bool active) { ChangeLevel(active, 4); }

    std::vector<UI_DATA> arrUI;
    Ref<Node> Popup_DungeonList;
    Ref<Label> Label_redDiamond;
    Ref<Label> Label_blueDiamond;
    Ref<Label> Label_gold;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnDestroy() override;

    void Show(UI_DUNGEON_TYPE type);
    static void ChangeLevel(bool active, int level);
};

}  // namespace halcyra
