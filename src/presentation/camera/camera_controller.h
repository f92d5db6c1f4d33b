// The field's camera as the game addresses it: zoom, shakes, bloom, and the bars over the characters' heads.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/checked.h"
#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_stack.h"

namespace halcyra {

class Animator;
class Camera;
class CameraEffect;
class Label;
class ObjectData;
class PlayerData;
class ShakeCamera;
class Sprite;
class UIGame;
class UITargetInfo;

// One overhead bar. Bars and their parts are hidden by a scale of zero, and a hidden bar is free.
//
// What a frame reads of a shown bar comes first, with what the bar last gave its parts: the parts lie in memory of
// their own, and reaching each checks that it lives, so that a bar whose body shows what it showed in the last frame
// reaches none of them, and a large crowd's bars read a few lines each where they read a dozen.
struct GageInfo {
    Ref<Node> ownerGObj;
    Ref<Node> gageBar;
    // Its place in the camera's list of bars.
    size_t index = 0;

    // Whether each group of parts shows, as last set; unknown at first.
    struct Shown {
        std::optional<bool> name, hp, mp, guild, mark;
        // Whether the gauge was last given the own player's sprites.
        std::optional<bool> ownGauge;
    } shown;
    // The gauge's height in the bar, where a name with no gauge under it comes down to.
    float gaugeHeight = 0;
    // As last given to the parts.
    std::optional<float> hpFill;
    std::optional<Color> nameColor, guildColor;
    int guildMark = 0;
    std::string name, guild;
    // What the bar shows around its origin, its name and the gauge and guild when they show, as it was last found;
    // none once any of them has changed.
    std::optional<Rect> shownAround;

    Ref<Label> nameLabel;
    Ref<Sprite> hpGage;
    Ref<Sprite> hpBackBar;
    Ref<Sprite> mpGage;
    Ref<Sprite> mpBackBar;
    Ref<Label> guildName;
    Ref<Sprite> guildMarkBg;
    Ref<Sprite> guildMarkFront;
};

class CameraController : public Component {
public:
    // Moves the zoom factor to `scale` in `time` seconds, holds it for `during`, and takes it back.
    struct Zoom {
        float during = 0;
        float time = 0;
        float scale = 1;
    };

    // Empty outside the field.
    static inline Ref<CameraController> instance;
    static void Describe(Type<CameraController>& type);

    Ref<Camera> gameCamera() const { return camera_; }
    // How far above its feet an object's bar stands, in world units; `name` is the name that the bar shows.
    float HeadLift(const ObjectData& data, std::string_view name) const;
    // What the object's bar shows, its name and gauges, where it stands on the canvas (below the frames at the top when
    // they have pushed it down); none while the bar shows no name.
    std::optional<Rect> ShownBar(const ObjectData& data) const;
    // What the bars in sight show, their names and gauges, each where it stands on the canvas. Found once a frame, and
    // again after the bars have changed.
    const std::vector<Rect>& ShownPlates() const;
    // For a bar that is hidden elsewhere, as its body goes.
    void BarsChanged() { platesFrame_.reset(); }

    void runShake(float power, float during);
    // The same in the skill table's hundredths. A shake that is too weak to see is dropped.
    void Shake(float power, float during);
    void StartZoom(Zoom zoom);
    void OnRecvBloomOn();
    void OnRecvBloomOff();

    // The camera's own animations.
    void StartComplete() { StartAnimation("complete"); }
    void StartFamiliar() { StartAnimation("familiar"); }
    void EndComplete() { EndAnimation(); }
    void EndFamiliar() { EndAnimation(); }

    // For a camera without a rig: these put it `distance` behind the player, and leave its rotation alone.
    void SetFieldOfView(float fov);
    void OnRecvLookPlayer();
    // For `during` seconds the place is that far ahead of the player.
    void SetOffset(float pos, float during);
    void ResetOffset() { lookAtOffsetZ_ = 0; }

    // Multiplies the radii of the rig's orbits.
    float distanceScale = 1;
    bool isCameraZoom = false;
    float distance = 15;
    float lookAtOffsetY = 0.4f;
    // Followed in the player's place.
    Ref<Node> target;
    float shakeSize = 0.1f;
    float AmplificationShake = 5;
    Ref<ShakeCamera> shakeCamera;
    Ref<CameraEffect> bloomEffect;
    Ref<CameraEffect> motionBlur;

    // --- Overhead bars (overhead_bars.cpp) ---

    // The first free bar; the pool grows when there is none.
    Shared<GageInfo> getGageBar();
    const std::vector<Shared<GageInfo>>& objectInfoList() const { return objectInfoList_; }

    Color playerDefualtColor;
    Color playerPartyColor;
    Color playerGulidColor;
    Color diffGuildColor;
    Color monsterColor;
    Color monsterLowLvColor;
    Color bossMonsterColor;
    Color npcColor;
    // Of the guild's mark from the left end of its name: leftwards and upwards.
    Vec2 revisePos{};
    // Bars take no account of a body's height.
    bool isNameTagSetting = false;
    Ref<Node> objectUIRoot;
    // Switching it off hides every bar.
    Ref<Node> objectUICamera;

private:
    void OnCreate() override;
    void OnHide() override;
    void LateUpdate() override { ShowObjInfo(); }

    void StartAnimation(const char* trigger);
    void EndAnimation();
    Vec3 Behind(Vec3 point) const;
    Routine RunZoom(Zoom zoom);
    Routine EaseZoomTo(float scale, float seconds);

    void CreateBars();
    Shared<GageInfo> AddBar(Ref<Node> bar);
    void ShowObjInfo();
    void FreeBar(GageInfo& gage);
    bool BindBar(ObjectData& data);
    // `isTarget`: whether the local player has the object for a target.
    void ShowBar(GageInfo& gage, ObjectData& data, bool isTarget);
    // `player`: the object's player record, or null; `isOwn`: whether the object is the local player's.
    void GageBarChange(GageInfo& gage, const ObjectData& data, const Shared<PlayerData>& player, bool isOwn) const;
    void ShowGuild(GageInfo& gage, const Shared<PlayerData>& player) const;
    // A bar in sight is only noted, with its place over the head, and moved there by StackBars.
    void PlaceBar(GageInfo& gage, const ObjectData& data, bool isOwn);
    void StackBars();
    // The frames that the bars keep below, with the screen's top edge among them.
    struct TopFrames {
        StackFrames frames;
        float screenTop = 0;
    };
    TopFrames FindTopFrames() const;
    // The HUD's target panels, found once for each HUD, since a walk of its tree every frame cost as much as the bars.
    const std::vector<Ref<UITargetInfo>>& TargetPanels() const;
    void NameTagColorChange(GageInfo& gage, const ObjectData& data, const Shared<PlayerData>& player) const;
    Color MonsterNameColor(const ObjectData& monster) const;
    Color PlayerNameColor(const ObjectData& data, const PlayerData& player) const;

    Ref<Camera> camera_;
    Ref<Animator> animator_;
    bool isZoomAway_ = false;
    float orgDistanceScale_ = 1;
    float lookAtOffsetZ_ = 0;
    double offsetEndTime_ = 0;
    std::vector<Shared<GageInfo>> objectInfoList_;
    // Beside objectInfoList_: whether each bar has been given to a body and not freed since, and whether the walk of
    // this frame found its body, which then lives.
    std::vector<bool> barsBound_;
    std::vector<bool> barsSeen_;
    // Places in objectInfoList_ of the bars freed since they were last taken, so that the first free bar is found
    // without reading every bar's node; each is checked again when it is taken.
    std::set<size_t> freeBars_;
    // The bars in sight placed over their heads in this frame, in the order of the objects, before they are stacked.
    // What the stacking reads of a bar is noted when it is placed, while its records are at hand: read again after
    // the walk of a large crowd, each was a miss of its own.
    struct PlacedBar {
        bool isOwn;
        // Of the body from the camera.
        float distance;
        Node* bar;
        Vec3 place;
        // What the bar shows, where it would stand over the head.
        Rect rect;
    };
    std::vector<PlacedBar> placedBars_;
    // Whether the world is seen through this camera in this frame. While a cut scene's own camera shows it instead, no
    // head is where this camera would put it on the screen, so every bar is out of sight; so it is while a new level's
    // show fills the screen, whose title the names would print through.
    bool isWorldSeen_ = true;
    // Of the camera, once a frame.
    Vec3 cameraPlace_{};
    // The canvas of the bars as the bars' shapes were last found: a bar's shape around its origin holds while it
    // stands.
    std::optional<Mat4> barsCanvas_;
    // What ShownPlates found, and in which frame: the fight's numbers ask for it several times a frame, and each walk
    // read every bar, which the crowd's other walks have pushed out of the caches by then. Whatever the controller
    // changes of a bar takes it back.
    mutable std::vector<Rect> shownPlates_;
    mutable std::optional<int64_t> platesFrame_;
    mutable Ref<UIGame> panelsHud_;
    mutable std::vector<Ref<UITargetInfo>> targetPanels_;
};

// The range within which the pad may set the camera's `distance`.
class CameraWork : public Component {
public:
    static inline Ref<CameraWork> instance;
    static void Describe(Type<CameraWork>& type);

    float minDistance = 0;
    float maxDistance = 0;

private:
    void OnCreate() override { instance = this; }
};

}  // namespace halcyra
