// The main menu: a button for each feature, their "new" marks, and the clock of the castle siege.
#pragma once

#include <vector>

#include "ui/shell/touch_effects.h"
#include "ui/shell/ui_type.h"

namespace halcyra {

class Label;
class Sprite;
namespace TXGameTable {
struct XML_GameData_castle_info;
}

// The handlers keep no state of their own; what the menu holds between updates serves the castle
// clock and the marks.
class UIMenu : public TouchEffects<> {
public:
    // Set in OnCreate, so it is empty until a menu has been created.
    static inline Ref<UIMenu> instance;

    static void Describe(Type<UIMenu>& type);

    // Lights the marks of the features that have news.
    void NewInfo();

    void OpenInventory() { Open(UI_TYPE::INVENTORY); }
    void OpenCharacter() { Open(UI_TYPE::SKILL); }
    void OpenSkill() { Open(UI_TYPE::SKILL); }
    void OpenGuardian() { Open(UI_TYPE::GURDIANBOOK); }
    void OpenBlackSmith() { Open(UI_TYPE::BLACKSMITH); }
    void OpenItemCraft() { Open(UI_TYPE::CRAFT); }
    void OpenGuild() { Open(UI_TYPE::GUILD); }
    // Training, challenge, PvP and friend also clear their news on the HUD when pressed.
    void OpenTraining() { OpenAndClearNews(UI_TYPE::TRAINING); }
    void OpenChallenge() { OpenAndClearNews(UI_TYPE::CHALLENGE); }
    void OpenPvP() { OpenAndClearNews(UI_TYPE::BATTLE); }
    void OpenBattleField() { Open(UI_TYPE::UICASTLE); }
    void OpenRaid() { Open(UI_TYPE::RAID); }
    void OpenDungeon() { Open(UI_TYPE::DUNGEON); }
    void OpenShop() { Open(UI_TYPE::STORE); }
    void OpenQuest() { Open(UI_TYPE::QUEST); }
    void OpenAchievement() { Open(UI_TYPE::ACHIEVEMENT); }
    void OpenRanking() { Open(UI_TYPE::UIRANK); }
    void OpenOption() { Open(UI_TYPE::OPTION); }
    void OpenFriend() { OpenAndClearNews(UI_TYPE::FRIEND); }
    // Rune and the two guardian screens below open without the click sound that Open plays.
    void OpenRune() { OpenSilently(UI_TYPE::UIRUNE); }
    void OpenGuardianCollection() { OpenSilently(UI_TYPE::GUARDIAN_COLLECTION); }
    void OpenGuardianStore() { OpenSilently(UI_TYPE::GUARDIAN_STORE); }
    void OnOpen() { Open(UI_TYPE::MENU); }
    void OpenCostume();
    // Collect and reward open no screen: the press only clicks and shows a warning.
    void OpenCollect() { Refuse(); }
    void OpenReward() { Refuse(); }
    void OnClose();
    void OnClickForum();

    // A button's name holds the keyword of its feature.
    std::vector<Ref<Node>> BtnObjArr;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnHide() override;

    // Open adds the click sound to OpenSilently, and OpenAndClearNews adds the clearing of news to
    // Open, so a new handler picks the one with the effects it needs.
    static void Open(UI_TYPE screen);
    static void OpenAndClearNews(UI_TYPE screen);
    static void OpenSilently(UI_TYPE screen);
    static void Refuse();

    // Both read the castle's times or the server clock without testing them; Update calls them
    // only after checking HalcyraManager and castleInfo.
    void ShowPeace();
    void ShowPhase(std::string_view title, Color iconColor, DateTime end);

    Ref<Label> castleTitleLabel;
    Ref<Label> castleTimeLabel;
    Ref<Sprite> castleicon;
    // Holds weekdays, hours and minutes rather than dates, so the phase ends are worked out anew
    // on each update.
    Row<TXGameTable::XML_GameData_castle_info> castleInfo;
    // On the castle clock, and compared only with that clock.
    DateTime endTime;
};

}  // namespace halcyra
