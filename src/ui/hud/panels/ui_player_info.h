// The HUD's panel of the local player. It polls the player's records, and redraws what has changed.
#pragma once

#include <optional>
#include <utility>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace halcyra {

class CharacterStatus;
class Grid;
class Label;
class Sprite;

class UIPlayerInfo : public Component {
public:
    static inline Ref<UIPlayerInfo> instance;

    static void Describe(Type<UIPlayerInfo>& type);

    void OnRecvPlayerPower();
    // Where the portrait and the plate with the power and the gauges are drawn, or empty while they do not show.
    Rect PanelRect() const;

private:
    struct Gauge {
        void Show(int current, int maximum);

        Ref<Sprite> bar;
        Ref<Label> label;
        std::optional<std::pair<int, int>> shown;
    };

    void OnCreate() override;
    void OnShow() override { OnRecvPlayerPower(); }
    void Update() override;

    void ShowLevel(int level);
    void ShowExp(int exp);
    void ShowBuffs();
    void ShowPkPoints();
    void ShowNetwork();

    Ref<Label> userLevelLabel;
    Ref<Label> userPowerLabel;
    Ref<Sprite> userClassSpr;
    Gauge hp_;
    Gauge mp_;
    Ref<Sprite> userExpSpr;
    Ref<Label> userExpLabel;
    Ref<Sprite> networkCheck;
    Ref<Label> time;
    Ref<Grid> buffGrid;
    Ref<Sprite> pkp_grade_icon;
    Ref<Label> pkPointLabel;

    // What the widgets show.
    int level_ = -1;
    int maxExp_ = -1;
    int curExp_ = -1;
    uint64_t curPower_ = 0;
    uint64_t currPkpoint = 0;
};

}  // namespace halcyra
