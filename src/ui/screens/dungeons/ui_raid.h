// The raid entry screen: a boss tab and a difficulty tab choose a party raid, whose level gate, time limit, boss and
// rewards it shows with the price of the next entry, and from which the player asks to be matched.
#pragma once

#include <string>
#include <vector>

#include "ui/shell/touch_effects.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra {

class Label;
class Sprite;
class UIPopupItemIcon;

// A boss tab; its time label is the template's.
class UIRaidBossTab : public UITabBase {
public:
    static void Describe(Type<UIRaidBossTab>& type);

    Ref<Label> TimeLabel;
};

class UIRaid : public TouchEffects<> {
public:
    static inline Ref<UIRaid> instance;

    static void Describe(Type<UIRaid>& type);

    void OnClickRaidTab(const std::string& name);
    void OnClickDifficultyTab(const std::string& name);
    void OnRequest_Matching();
    void OnRaidExit();
    void CloseRaid();

    // The boss tab plus the difficulty plus one.
    int currRaidIndex() const { return currRaidTabNum + currDifficulty + 1; }
    int limitLevel() const { return limitLevel_; }

private:
    void OnCreate() override;
    void OnStart() override;

    void Init();
    void SetDefaultDifficulty();
    void SetInfo();
    void SetLimitLevel(int level);
    void ShowBoss(int triggerIndex);

    std::vector<Ref<UIRaidBossTab>> RaidTabs;
    std::vector<Ref<UITabBase>> DifficultyTabs;
    std::vector<Ref<UIPopupItemIcon>> RewardIconArray;
    std::vector<Ref<Label>> RewardNameArray;
    Ref<Node> MatchingObj;
    Ref<Node> RaidOverObj;
    Ref<Label> BossNameLabel;
    Ref<Sprite> BossSpr;
    Ref<Label> LimitLevelLabel;
    Ref<Label> LimitTimeLabel;
    Ref<Node> FreeObj;
    Ref<Node> TicketObj;
    Ref<Label> ticketLabel;
    int currRaidTabNum = 0;
    int currDifficulty = 0;
    int ticketCount = 0;
    int limitLevel_ = 0;
};

}  // namespace halcyra
