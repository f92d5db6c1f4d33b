// The panel of one daily dungeon: its enter button, which turns into a paid reset once the entries are used up.
#pragma once

#include <vector>

#include "ui/screens/dungeons/ui_dungeon.h"

namespace halcyra {

class Toggle;

class UIDungeon_Window : public TouchEffects<> {
public:
    enum class UI_DUNGEON_ENTER_RESULT { DUNGEON_ENTER_NONE, DUNGEON_ENTER_COUNT, DUNGEON_ENTER_INIT_COUNT };

    static inline Ref<UIDungeon_Window> instance;

    static void Describe(Type<UIDungeon_Window>& type);

    void OnRecvMoney();
    UI_DUNGEON_ENTER_RESULT getDungeonInfo() const;
    void resetDungeonInfo();
    void OnRecvDungeonInfo() { resetDungeonInfo(); }
    void EnterDungeon();

    UIDungeon::UI_DUNGEON_TYPE type = UIDungeon::UI_DUNGEON_TYPE::GOLD;
    Ref<Label> enterBtnLabel;
    Ref<Label> redDiamondLabel;
    Ref<Label> blueDiamondLabel;
    Ref<Label> goldLabel;
    // From Sunday.
    std::vector<Ref<Node>> arrNormalDay;
    std::vector<Ref<Node>> arrSelectDay;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnDestroy() override;
};

// The difficulty toggles, which show the difficulty chosen last.
class UIDungeon_Level : public Component {
public:
    static void Describe(Type<UIDungeon_Level>& type);

    std::vector<Ref<Toggle>> arrToggle;

private:
    void OnShow() override;
};

}  // namespace halcyra
