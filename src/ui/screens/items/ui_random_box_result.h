// What came out of random boxes: face-down cards that are dealt into a grid, turned one by one or all at once, and a
// button that buys the same goods again.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/checked.h"
#include "data/tables/store_table.h"
#include "engine/scene/routine.h"
#include "ui/screens/items/ui_item_icon.h"

namespace halcyra {

class Grid;
class ItemData;
class Label;
class Sprite;
struct SoundClip;

// One received item. It starts under its card back and turns over by a tap, a drag of the back, or the window.
class UIRandomBoxResultIcon : public UIItemIcon {
public:
    static void Describe(Type<UIRandomBoxResultIcon>& type);

    using UIItemIcon::SetItemData;
    void SetItemData(const Shared<ItemData>& data, std::string_view atlas = {}) override;
    // The back and size by grade.
    virtual void Resize();
    // Turned by the player; shows its name after a pause that grows with the grade.
    virtual void Stop();
    // Turned by the window, which shows the name itself.
    virtual void Clear();
    void StartDiretion();
    void pressIcon();

    bool IsFaceDown() const;
    int Grade() const { return OrginGrade; }
    bool IsSpecial() const { return gacha_special != 0; }
    void ShowName() { nameLabel->SetActive(true); }

    Ref<Sprite> bgBack;
    Ref<Node> dragObj;

protected:
    void OnDestroy() override;
    void Update() override;

    void Turn(bool byPlayer);
    void RestorePicture();
    Routine RandomChangeRoutine();
    Routine nameOpen(float time);

    std::string OrginIconName;
    std::string OrginAtlas;
    int OrginGrade = 0;
    uint8_t OrginIconEfffect = 0;
    uint8_t gacha_special = 0;
    bool isStop = false;
    bool isPress = false;
    // Where the template puts the name, before a high card's size moves it.
    std::optional<Vec3> nameSeat;
    bool _isDrag = false;
    Vec2 _dragStart{0};
    Vec2 _currentPos{0};
    Ref<Node> effectObj;
    Ref<Node> StopEffect;
    Ref<Node> lineEffect;
    RoutineHandle rolling_;
};

class UIRandomBoxResult : public Component {
public:
    static inline Ref<UIRandomBoxResult> instance;
    // How long several awaited items may take.
    static constexpr float kWaitSeconds = 15;

    static void Describe(Type<UIRandomBoxResult>& type);

    // A picture that a rolling card may show.
    struct RandomListData {
        int grade = 0;
        std::string atlas;
        std::string iconName;
    };

    // Also takes the pictures of what the box may hold.
    void SetRandomBoxIndex(int index);
    int randomBoxIndex() const { return _randomBoxIndex; }

    virtual void AddItem(const Shared<ItemData>& itemdata);
    void AddItem(int itemIndex);
    virtual void itemComplte() {}
    // Several items are awaited: the answers add them, and the deal starts when the last is in.
    void StartWait();
    virtual void StartDirection();
    const RandomListData* GetRandomIcon() const;

    void AllClear();
    virtual void ReBuy();
    void CloseWindow();
    void BtnEffectFunc_Blue(Ref<Node> obj);

    bool isPlaying = false;
    bool isStoreRandom = false;
    bool isOverDirection = false;
    bool isWait = false;
    int overItemCount = 0;
    // The sound of a card that turns over.
    std::string endSound;

protected:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnHide() override;

    virtual Routine AllClearRoutine();
    // A re-buy goes ahead: what is shown of the last result goes.
    virtual void ClearForRebuy() {}
    // Awaited items are still missing when the wait runs out.
    virtual void OnWaitTimedOut();
    // The goods of the re-buy; empty when the store has none.
    static Row<TXGameTable::XML_Store_Goods> RebuyGoods();
    // The checks of a purchase; false, with the reason shown, when it may not go on.
    static bool MayRebuy(const TXGameTable::XML_Store_Goods& goods);
    void ShowRebuyPrice();
    void DestroyIcons();
    // The close button, and the back action, for a window that has nothing more to deal.
    void ShowWayOut();
    void LayOutButtons();
    // The grid's scale with more icons than a plain result holds.
    float CrowdedScale() const;
    bool isDealing() const { return static_cast<bool>(dealing_); }

    Ref<Grid> itemGrid;
    Ref<Node> closeObj;
    Ref<Node> bonusSlot;
    Ref<Label> bonusLabel;
    Ref<Node> rebuyBtnObj;
    Ref<Sprite> rebuyMoneyIcon;
    Ref<Label> rebuyMoneyLabel;
    Ref<Node> AllClearBtnObj;
    float overScale = 0.8f;
    int overSize = 6;

    std::vector<RandomListData> IconNameList;
    std::vector<Ref<UIRandomBoxResultIcon>> iconList;
    int count = 0;
    int _randomBoxIndex = 0;
    RoutineHandle clearRoutine;
    RoutineHandle dealing_;
    bool isClosing_ = false;

private:
    Routine OverUsingWait();
    Routine DirectionRoutine();
};

}  // namespace halcyra
