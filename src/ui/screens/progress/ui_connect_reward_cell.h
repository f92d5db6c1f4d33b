// One day of an attendance track in the reward centre: its reward, a bonus on some days, and its claimed look.
// The cell's name is its day number; the connection track's cells also show the time that earns them.
#pragma once

#include "base/checked.h"
#include "data/tables/item_table.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;

class UIConnectRewardCell : public Component {
public:
    static void Describe(Type<UIConnectRewardCell>& type);

    // The reward centre's page numbers of the tracks.
    static constexpr int kConnectionTrack = 0;
    static constexpr int kWeekTrack = 1;
    static constexpr int kMonthTrack = 2;

    void SetRewardUI();
    // A touch: the tooltip of the reward, unless a claim is waiting.
    void RewardButtonClick();
    void BonusRewardButtonClick();
    // Days whose second reward the cell shows too.
    bool IsBonusDay() const;

    int track = kMonthTrack;
    int myDayName = 0;
    Ref<Sprite> itemIconSprite;
    Ref<Label> itemCountLabel;
    Ref<Label> dayLabel;
    Ref<Node> completeObj;
    Ref<Node> effectObj;
    Ref<Sprite> bonusItemIconSprite;
    Ref<Label> bonusItemCountLabel;
    bool isSetDone = false;
    Row<TXGameTable::XML_Item> xml_item;
    Row<TXGameTable::XML_Item> xml_item2;

    // The look of a claimed day: red 124, green 133, blue 135.
    static constexpr Color kClaimedGrey = Color::FromBytes(124, 133, 135);

private:
    void OnStart() override;
    void Update() override;

    // Greys the cell once its day is claimed.
    void ShowClaimed();
};

// The connection time that earns a reward, as its cell says it: " 1시간30분", " 30분".
std::string ConnectionTimeText(int minutes);

}  // namespace halcyra
