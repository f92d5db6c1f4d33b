// What came out of guardian boxes: each card lies face down on a dark stage of its own. A tap brings the camera close
// to a card, a second tap opens it, and the guardian it holds steps out; the small icons beside the stage follow.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "ui/screens/items/ui_random_box_result.h"

namespace halcyra {

class Camera;
class Light;
class ModelView;
class Panel;
class SkinnedMesh;
class ParticleEmitter;
class UIRandomBoxGuadianResult;
struct Ray;

// The small icon of a guardian card, beside the stage.
class UIRandomBoxGuardianResultItem : public UIRandomBoxResultIcon {
public:
    static void Describe(Type<UIRandomBoxGuardianResultItem>& type);

    void SetItemData(const Shared<ItemData>& data, std::string_view atlas = {}) override;
    void Resize() override;
    void Stop() override;
    void Clear() override;

    // In a grid drawn at `shownScale` of its size the name keeps a size that reads: below 1 it takes the room under
    // the icon, `room` in the icon's units, on up to two lines. At 1 it is as the template has it.
    void FitName(float shownScale, Vec2 room);
    // The room under the icon that two lines of a name that reads need at `shownScale`, in the icon's units.
    float NameRoom(float shownScale);

private:
    struct NameHome {
        float fontSize = 0;
        Vec2 size;
        Vec3 position;
    };
    // The name label as the template has it.
    const NameHome& Home();

    Routine ScaleMove();
    std::optional<NameHome> nameHome_;
};

// One card on the stage. The window deals it, selects it and tells it to open; it says when it is done.
class UIGuardianResultItem : public Component {
public:
    static constexpr int kGrades = 6;
    static constexpr int kUnset = 517;

    static void Describe(Type<UIGuardianResultItem>& type);

    int guardianIndex() const { return _guardianIndex; }
    void SetGuardianIndex(int index) { _guardianIndex = index; }
    void StartAction();
    // The guardian's grade, 0 without a row.
    int Grade() const;

    Ref<Node> CardHolder() const;
    Ref<Node> IdleHolder() const;
    Ref<Node> IdleEffect(int grade) const;
    void HideEffects();
    // Every effect of the card, in the same order on every card.
    std::vector<Ref<Node>> Effects() const;

    Ref<Camera> viewCamera;
    Ref<UIRandomBoxGuardianResultItem> guardianCard;
    Ref<UIRandomBoxGuadianResult> guardianPage;
    std::vector<Ref<Node>> arrAppearEffect;
    std::vector<Ref<Node>> arrIdleEffect;
    std::vector<Ref<Node>> arrResultEffect;
    Ref<Node> cardLow;
    Ref<Node> cardHigh;
    Ref<Node> idleLow;
    Ref<Node> idleHigh;
    Ref<Node> modelPos;
    // Holds modelPos under the card's middle, and is moved so that the model is drawn about that middle.
    Ref<Node> modelStand;
    Ref<Node> specialEffet;
    Ref<Node> touchEffect;
    Ref<Node> loadGuardian;

    bool isSelectCard = false;
    bool isOpenCard = false;
    bool isOpenCardEnd = false;
    bool isClickReady = false;

private:
    void OnCreate() override;
    void Update() override;

    Routine CardDirector();
    Routine PlayCinema(std::string cinema, bool isCloseUp);
    Routine WatchDirector(std::string scene);
    Routine LoadModel(std::string path);
    Routine FadeModelIn();
    void StandModelInTheMiddle();

    int _guardianIndex = kUnset;
    std::vector<Ref<SkinnedMesh>> skins_;
    std::vector<Ref<ParticleEmitter>> particles_;
};

class UIRandomBoxGuadianResult : public UIRandomBoxResult {
public:
    static void Describe(Type<UIRandomBoxGuadianResult>& type);

    void AddItem(const Shared<ItemData>& itemdata) override;
    void StartDirection() override;
    void itemComplte() override {}

    // Higher grade first.
    static int compareCard(const Shared<ItemData>& p1, const Shared<ItemData>& p2);
    void SelectCard(Ref<UIGuardianResultItem> selectCard);
    void SelectClose();

    // The ray of the stage's camera through a place of the window, in pixels.
    Ray StageRay(Vec2 pixels) const;
    bool IsCloseUp() const { return static_cast<bool>(coSelectCard); }
    // Where the stage's camera stands when it shows every card, in the world; also during a close-up.
    Vec3 StageEye() const;
    const std::vector<Ref<UIGuardianResultItem>>& Cards() const { return guardianList; }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;
    void ClearForRebuy() override;
    void OnWaitTimedOut() override;
    Routine AllClearRoutine() override;

private:
    void SetUpStage();
    void TearDownStage();
    void DestroyCards();
    Routine StartAction1() { return DealStream(1); }
    Routine StartAction2() { return DealStream(2); }
    Routine StartAction3() { return DealStream(3); }
    Routine DealStream(int stream);
    Routine RunSelectCard(Ref<UIGuardianResultItem> selectCard);
    Routine MoveCamera(Vec3 from, Vec3 to, bool toward);
    void ShowCloseUpCaption(int guardianIndex);
    void ShowOthers(const Ref<UIGuardianResultItem>& selected, bool show);
    void FrameCards(size_t shown);
    void KeepEffectsInView();

    Ref<ModelView> stageView;
    // The atlas that the card icons fall back on.
    std::string itemAtlas;
    std::vector<Ref<Node>> arrGuardianPos;
    Ref<Camera> GuardianViewCamera;
    std::vector<Ref<Node>> CardAppearEffect1;
    std::vector<Ref<Node>> CardAppearEffect2;
    Ref<Node> lightPos;
    std::vector<Ref<Light>> sceneLight;
    Ref<Node> selectCloseBtn;
    Ref<Label> guardianNameLabel;
    Ref<Sprite> guardianGradeSpr;
    Ref<Node> gradeSlotEffect;
    Atmosphere::Ambient SaveAmbientMode = Atmosphere::Ambient::Flat;
    Color SaveAmbientColor = kWhite;
    std::vector<Shared<ItemData>> itemList;
    std::vector<Ref<UIGuardianResultItem>> guardianList;
    RoutineHandle coSelectCard;
    bool isSelectClose = false;
    std::vector<Ref<Panel>> fadedPanels_;
    std::vector<Ref<Node>> hiddenScreens_;
    bool isStageSet_ = false;
    int streamsLeft_ = 0;
    // Where the camera's holder stands in the template; the cards of a result are framed from there.
    std::optional<Vec3> rigHome_;
    // Where the cards' places and their appear effects stand in the template.
    std::vector<Vec3> placeHomes_;
    std::vector<Vec3> appearHomes_;
    // How much smaller than the template's the cards of the present result are.
    float crowding_ = 1;
    // The icon grid's cell and place in the template.
    std::optional<Vec2> cellHome_;
    std::optional<Vec3> gridHome_;
    // Where the camera stood, in its holder's space, before it came close to a card.
    std::optional<Vec3> stageCamera_;
};

}  // namespace halcyra
