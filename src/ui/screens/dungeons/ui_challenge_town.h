// The window that serves both towers: one floor at a time, the floor that its list centres.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;
class Sprite;
class ScrollView;
class UIPopupItemIcon;

class UIChallengeTown : public TouchEffects<> {
public:
    enum class E_TOWER_TYPE { E_INFINITY, E_FREEFIGHT, E_COUNT };

    static inline Ref<UIChallengeTown> instance;

    static void Describe(Type<UIChallengeTown>& type);

    int limitLevel() const { return limitLevel_; }
    void setLimitLevel(int level);

    void OnRecvChallengeFloor(int floor);
    void OnRecvPlayerListByHONOR();
    void OnRecvDungeonInfo();
    void OnRecvInfinitytowerTicketData();
    void OnClickEnter();
    void OnClickMopup();
    void OnClickCurrenFloor();

    E_TOWER_TYPE eTowerType = E_TOWER_TYPE::E_INFINITY;
    Ref<Label> dungeonCount;
    Ref<Label> floorNameLabel;
    Ref<Label> floorPowerLabel;
    Ref<Label> currentPowerLabel;
    Ref<Label> levelLabel;
    Ref<Label> clearItemNameLabel;
    Ref<Label> mopupItemNameLabel;
    Ref<Label> charNameLabel;
    Ref<Sprite> charClassSpr;
    // The honor tower's monsters, one row each, in a grid inside a scroll view.
    Ref<Node> monsterListRoot;
    Ref<Node> rewardObj;
    Ref<Node> moRewardObj;
    Ref<UIPopupItemIcon> clearItem;
    Ref<UIPopupItemIcon> moItem;
    Ref<Node> moEffect;
    Ref<Node> clearedMark;
    Ref<Label> ticketCountLabel;
    int TicketCount = 0;
    int currentFloor = -1;

    bool isInfinity() const { return eTowerType == E_TOWER_TYPE::E_INFINITY; }
    // The floor the player may enter next.
    int reachedFloor() const;
    int maxFloor() const;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<UIPopupItemIcon> OpenSlot(const Ref<Node>& anchor);
    void ShowHonorFloor(int floor);
    void ShowMonsters(int floor);

    int limitLevel_ = 0;
};

// The floors of a tower in one scrolling column, centred on the floor reached when the window opens.
class UITowerItem : public Component {
public:
    static void Describe(Type<UITowerItem>& type);

    int floor() const { return floor_; }
    void setFloor(int floor);
    void OnRecvChallengeInfo();
    // Centres the row in its column, which then shows its floor in the window.
    void OnClickFloor();

    Ref<Sprite> backSpr;
    Ref<UIPopupItemIcon> icon;
    Ref<Label> floorName;
    Ref<Node> clearSpr;
    Ref<Node> nowMark;
    Ref<Node> lockSpr;

private:
    int floor_ = 0;
};

class UITowerList : public Component {
public:
    static void Describe(Type<UITowerList>& type);

    void OnCenterCallback(const Ref<Node>& centered);
    void OnFinished();
    void OnRecvResetFloor();

    UIChallengeTown::E_TOWER_TYPE eTowerType = UIChallengeTown::E_TOWER_TYPE::E_INFINITY;
    int maxFloor = 60;
    Ref<Node> center;
    Ref<UITowerItem> towerItem;
    std::vector<Ref<UITowerItem>> arrFloor;
    bool first = true;
    Ref<ScrollView> scrollView;

private:
    void OnStart() override;
};

// Places the tower picture's roof over the column of floors and its footing under it.
class UITowerBack : public Component {
public:
    static void Describe(Type<UITowerBack>& type);

    // Sets the roof's height: each counts 150 units.
    int maxFloor = 10;
    std::vector<Ref<Node>> bottomList;
    std::vector<Ref<Node>> topList;

private:
    void OnCreate() override;
};

}  // namespace halcyra
