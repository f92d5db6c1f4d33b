// The HUD's panel of what the player is aimed at, and the ring that marks it in the world.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace halcyra {

class Grid;
class Label;
class ObjectData;
class PlayerData;
class Sprite;

class UITargetInfo : public Component {
public:
    static void Describe(Type<UITargetInfo>& type);

    Shared<ObjectData> curTarget() const { return curTarget_; }
    void SetCurTarget(const Shared<ObjectData>& target);

    void ClickTargetInfo();
    void ClickTypeIcon(const std::string& indexText);

    // Where the panel shows on screen, with the row of buffs or guild beneath its frame; empty without a target.
    Rect ShownRect() const;
    // The same in its parts: the frame, the guild's tab, and the rows of buffs and of the target's kinds, each where it
    // is drawn, so that what stands beside a short row under the frame is not taken as under the panel.
    std::vector<Rect> ShownParts() const;

private:
    enum View { kNormalView, kBossView };
    enum Bar { kNormalBar, kBossFrontBar, kBossBackBar };

    // Its node is named after the column of the NPC table that switches it on.
    struct TypeIconClass {
        static void Describe(Type<TypeIconClass>& type);

        int priority = 0;
        Ref<Sprite> icon_spr;
    };

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    void ShowTypeIcons();
    void SetInfo();
    void ShowTitle(View view, const std::string& name);
    void ShowHealth();
    void ShowBossGauge();
    void ShowEmblems(const Shared<PlayerData>& player);
    void SetGuildInfo(const Shared<PlayerData>& player);
    void ShowGuildPlate(bool isMember);
    void PlaceTypeIcons();
    void PlaceRing();
    void ShowBuffs();

    Ref<Node> nomalInfo;
    Ref<Node> bossInfo;
    std::vector<Ref<Label>> targetName;
    std::vector<Ref<Label>> targetHPLabel;
    std::vector<Ref<Sprite>> targetHPSpr;
    Ref<Sprite> normalIconSpr;
    Ref<Sprite> classicon;
    Ref<Sprite> pkIcon;
    Ref<Label> guildLabel;
    Ref<Sprite> guildMarkBack;
    Ref<Sprite> guildMarkFront;
    // The tab under the frame that the guild's mark and name stand on; it fits the name.
    Ref<Sprite> guildPlate;
    std::vector<std::string> bossHPGage;  // the sprites of a boss's bars, which repeat
    Ref<Label> bossHPCount;
    Ref<Grid> buffGrid;
    Ref<Grid> typeiconGrid;
    std::vector<TypeIconClass> typeiconList;

    Vec3 gridPrevPos{};
    Vec3 typeHome_{};
    Shared<ObjectData> curTarget_;
    Ref<Node> targetEffect_;
};

}  // namespace halcyra
