// The quest window: the story by chapters, the daily, weekly and monthly missions, and the hunting quests, each under
// a type tab.
#pragma once

#include <string>
#include <vector>

#include "ui/shell/touch_effects.h"

namespace halcyra {

class UIQuestHunt;
class UIQuestMenu;
class UIQuestSubMenu;
class UITabBase;

class UIQuestTop : public TouchEffects<> {
public:
    static inline Ref<UIQuestTop> instance;
    static void Describe(Type<UIQuestTop>& type);

    static constexpr int kStoryTab = 0;
    static constexpr int kHuntingTab = 4;

    void ClicTypeTab(const std::string& name);
    void BtnEffectTab(Ref<Node> obj);
    void hunticonSetNew(bool set);

    Ref<UIQuestMenu> mainMenu;
    Ref<UIQuestSubMenu> subMenu;
    Ref<UIQuestHunt> huntMenu;
    std::vector<Ref<UITabBase>> typeTab;
    int currTypeTab = kStoryTab;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void ShowPage(int tab);
};

}  // namespace halcyra
