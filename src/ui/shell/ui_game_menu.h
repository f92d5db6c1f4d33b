// The window manager: it shows one full screen at a time with a back history, keeps the stack of popups, and opens
// the windows that lie over a screen.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/game_types.h"
#include "engine/scene/component.h"
#include "ui/shell/ui_type.h"

namespace halcyra {

class SoundSource;
struct SoundClip;

class UIGameMenu : public Component {
public:
    using UI_TYPE = halcyra::UI_TYPE;

    enum class DIRECTIONTYPE {
        NONE,
        ENCHANT,
        COMPOSE,
        PROMOTION,
        OPTIOCHANGE,
        TRANSCEND,
        SKILLUP,
        GUARDIANREGISTER,
        GUARDIANLEVELUP,
        GUARDIANGRADEUP,
        GUARDIANSUMMON,
        GUARDIANDECOMPOSITION,
        INHERITANCE,
        RUNE_ENCHANT,
    };
    // A system guide's index is the number of its tutorial.
    enum class TUTORIAL_TYPE {
        NONE,
        SKILL,
        PASSIVESKILL,
        GUARDIAN,
        BLACKSMITHLEVELUP,
        BLACKSMITHENCHANT,
        BLACKSMITHGRADEUP,
        BLACKSMITHCOMPOSE,
        BLACKSMITHOPTIONCHANGE,
        CRAFT,
        TRAINING,
        CHALLENGE,
        BATTLE,
        QUEST_HUNT,
        BLACKSMITH_INHERITANCE,
        RUNE,
    };
    enum class CASTINGTELTYPE { SINGLEDUNGEON, CASHTEL };

    struct UILISTINFO {
        UI_TYPE type = UI_TYPE::MAIN;
        Ref<Node> obj;
        // The popups that were listed as the screen opened: they lie under it, so the back action closes the screen
        // before them, and they stay listed when it closes.
        std::vector<Ref<Node>> popupsUnder;
    };

    static inline Ref<UIGameMenu> instance;

    static void Describe(Type<UIGameMenu>& type);

    // --- Screens ---

    // Takes the place of the current screen, whose id goes into the history. Empty when it is refused.
    Ref<Node> OpenMenu(UI_TYPE type);
    // Without the level gate and the death check; it takes the last id off the history.
    Ref<Node> DirectOpenMenu(UI_TYPE type);
    // Reopens the screen that the history ends with, after a map has loaded.
    void LoadingComPleteOpenUi();
    // Hides the top popup, or else goes back one screen, or else asks whether to quit.
    void Goto_BackMenu();
    // Closes every screen, and forgets the history and the popups, but for those still open that lay under the screens.
    void Close_Window();
    void CloseMenu(UI_TYPE /*type*/) { Close_Window(); }
    // Whether that screen hides the world.
    static bool checkOpenUiMainCamera(UI_TYPE type);

    const UILISTINFO* GetUIListMember(UI_TYPE type) const;
    // The shown screen of that class; empty when there is none.
    template <class Screen>
    Ref<Screen> Find() const {
        for (const UILISTINFO& entry : uilist) {
            if (const Ref<Screen> screen = entry.obj ? entry.obj->Get<Screen>() : nullptr) return screen;
        }
        return {};
    }

    // --- Popups ---

    // Lets the back action hide the node. Does nothing while there is no window manager. A popup that the back action
    // must leave alone says so itself (`UIPopupBase::HoldsBack`).
    static void PushPopup(Ref<Node> popup);
    // Takes the node off the list again, for a popup that its own button closes.
    static void DropPopup(const Ref<Node>& popup);
    // The same, and its opening tweens play again.
    void AddPopupWindow(Ref<Node> popup);
    void ClearMessageBox();
    void ShowQuestPopup(int /*questNum*/, bool /*bValue*/) {}

    // --- Windows over the screen ---

    // The one way to open a window over the screen: it is made from the template of that id, and the caller hands it
    // its data. Empty, with a line in the log, when there is no template.
    //
    //     if (const auto reward = UIGameMenu::instance->Open<UIQuestReward>(UI_TYPE::QUEST_REWARD))
    //         reward->SetQuest(quest);
    Ref<Node> Open(UI_TYPE type) const;
    // Empty too when the template's root has no such component.
    template <class Window>
    Ref<Window> Open(UI_TYPE type) const {
        const Ref<Node> window = Open(type);
        return window ? window->Get<Window>() : nullptr;
    }

    // These open a window with steps of their own around it.
    void OpenEventPakage();
    void OpenLevelupShow();
    void OpenDungeonResult();
    // Three seconds from now.
    void OpenRaidResult(int raidindex);
    // The popup comes up after a new level's show that is on or due.
    void OpenSystemGuideResult(int systemIndex);
    // Shows the guide's reward popup again once the level's show that it stood aside for has ended.
    void ShowSystemGuideResultAfterLevelUp();
    void OpenPartRecallMsgBox(int LeaderOID);
    void OpenEmergencyMsg(const std::string& Msg);
    void openRevival();
    void OpenSleepModeUI();
    // For `randomBoxIndex`, which it uses up.
    void OpenRandomBoxResult();
    // Leaves the page in `UIDirectionPageBase::instance`, rewound and waiting to be played.
    void OpenUIDirection(DIRECTIONTYPE type);
    // Only for a guide that is not completed, and only while no other tutorial and no guide's reward shows: a guide
    // that comes up meanwhile stays accepted, on the HUD's guide row, until the player takes it up. During a level-up
    // show it waits for the show's end.
    void OpenIngameTutorial(int systemguideIndex);
    void OpenIngameTutorial(TUTORIAL_TYPE type);
    void InvokeOpenReward();

    // --- Services for every screen ---

    // Both do nothing for an unknown name.
    Ref<SoundSource> PlayUISound(std::string_view name) const;
    void PlayUIEffect(std::string_view name, Ref<Node> obj) const;
    Ref<Node> FindUIEffect(std::string_view name) const;

    void RefreshRecommendList();
    void CheckRecommendCoolTime();

    // After five seconds without input, the first sends a message and the second asks for a paid teleport.
    void StartTelCasting(const std::string& FunctionName, Ref<Node> goReceiver);
    void StartTelCasting(int mapIndex, Vec3 pos);
    void StopTelCasting();

    Ref<Node> goMenuRoot;
    int StoreRandomItemIndex = 0;
    std::vector<UILISTINFO> uilist;
    std::vector<UI_TYPE> uiTypeList;
    std::vector<Ref<Node>> uiPopupObjList;
    bool isRecommendListCoolTime = false;
    std::vector<Ref<Node>> messageBoxList;
    Ref<Node> inputBlock;
    int randomBoxIndex = 0;
    std::vector<std::shared_ptr<SoundClip>> uiSoundList;
    std::vector<Ref<Node>> uiEffectList;
    RoutineHandle CastingTelRoutine;
    CASTINGTELTYPE CastingTelType = CASTINGTELTYPE::SINGLEDUNGEON;
    Ref<Node> teleportEff;
    // The bag's tabs that carry a "new" mark.
    std::vector<INVEN_TAB_TYPE> invenNewIconList;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    // True when the level gate refuses the screen and has said so.
    static bool CheckUIType(UI_TYPE type);
    Ref<Node> CreateScreen(UI_TYPE type) const;
    // False when no popup is shown over the top screen.
    bool HideTopPopup();
    // The popups that lay under the screens and are still shown go back on the list, in their order, before the rest.
    void KeepPopupsUnder(const std::vector<Ref<Node>>& under, const std::vector<Ref<Node>>& listed);
    void GoBackOneScreen();
    void StartOpenReward();
    Routine openRaidResultRoutine(int raidindex);
    Routine OpenDungeonResultAfterLevelUp();
    Routine OpenTheWayBackAfterLevelUp(std::vector<UI_TYPE> way);
    Routine OpenIngameTutorialAfterLevelUp(int systemguideIndex);
    Routine ShowSystemGuideResultWhenTheShowHasEnded();

    Routine CoTelCasting(std::function<void()> complete);
    void BeginCasting();
    void EndCasting();
};

// These do nothing while there is no window manager.
Ref<SoundSource> PlayUISound(std::string_view name);
void PlayUIEffect(std::string_view name, Ref<Node> obj);
void PlayTabEffect(const Ref<Node>& tab, Vec3 barPosition, Vec3 barScale, Vec3 glowScale);

}  // namespace halcyra
