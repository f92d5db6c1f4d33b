// The entry screens of the gold, experience, day-of-week, equipment, elite and shadow dungeons.
#pragma once

#include "ui/screens/dungeons/ui_dungeon_base.h"

namespace halcyra {

class Sprite;

class UIGoldDungeon : public UIDungeonBase {
public:
    static void Describe(Type<UIGoldDungeon>& type);
    void Init() override;
    void EnterDungeon() override;
    void SetDungeonInfo() override;

    Ref<Label> goldLabel;
    Ref<Label> clearGoldLabel;

private:
    void ShowGold();
};

class UIExpDungeon : public UIDungeonBase {
public:
    static void Describe(Type<UIExpDungeon>& type);
    void Init() override;
    void EnterDungeon() override;
    void SetDungeonInfo() override;

    Ref<Label> expLabel;
};

class UIEquipDungeon : public UIDungeonBase {
public:
    static void Describe(Type<UIEquipDungeon>& type);
    void Init() override;
    void EnterDungeon() override;
    void SetDungeonInfo() override;
    void RewardItemSeting();
};

class UIEliteDungeon : public UIDungeonBase {
public:
    static void Describe(Type<UIEliteDungeon>& type);
    void Init() override;
    void EnterDungeon() override;
    void SetDungeonInfo() override;
    void RewardItemSeting();

    Ref<Label> BossNameLabel;
    Ref<Sprite> BossSpr;
};

// Only today's weekday can be entered. Its tabs count from Monday, the rows' weekdays from Sunday.
class UIDailyDungeon : public UIDungeonBase {
public:
    static void Describe(Type<UIDailyDungeon>& type);
    void Init() override;
    void EnterDungeon() override;
    void SetDungeonInfo() override;
    void ClickDayTab(const Ref<Node>& tab);
    void BtnEffectTab(const Ref<Node>& tab);
    // `day` from 0, Sunday.
    void RewardItemSeting(int day);

    int todayIndex = 0;
    int currDayIndex = 0;
    std::vector<Ref<UITabBase>> TabArray;
    Ref<Label> dayLabel;
    Ref<Sprite> bossSpr;

protected:
    bool PassesOwnCheck() override;

private:
    void ShowDay();
};

// The monsters, portrait and title follow one of the five classes.
class UIShadowDungeon : public UIDungeonBase {
public:
    static void Describe(Type<UIShadowDungeon>& type);
    void Init() override;
    void EnterDungeon() override;
    void SetDungeonInfo() override;
    void ChangeClass(const std::string& name);
    void BtnEffectTab(const Ref<Node>& tab);
    void RewardItemSeting();

    int currClassType = 0;
    std::vector<Ref<UITabBase>> ClassTabs;
    Ref<Sprite> chBgSpr;
    Ref<Label> TitleLabel;

protected:
    bool PassesOwnCheck() override;
};

}  // namespace halcyra
