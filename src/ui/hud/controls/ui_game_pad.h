// The action pad: the attack button, the skill, guardian and potion slots, and the camera gestures on the free screen.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/widget.h"

namespace halcyra {

class UIGuardianSlot;
class UIPotionSlot;
class UIPressButton;
class UISkillSlot;

// It lies under the whole HUD, and takes the touches that no button wants.
class UIGamePad : public FullScreen {
public:
    static inline Ref<UIGamePad> instance;

    static void Describe(Type<UIGamePad>& type);

    // --- Buttons (ui_game_pad.cpp) ---

    void ClickAttack();
    void setAttackBtnSpr();

    // Both bind the skill slots anew. The second leaves out skills that the player has not learned.
    void OnRecvSkillInfo(int index);
    void OnRecvSkillSlot();
    static void SetSkillBtn(UISkillSlot& slot, int skillNum);

    void OnRecvChangeGuardian();
    void SetGuardianEffect(int index, bool active);
    void RefreshGuardianSlot();

    void OnRecvPosionSlotHP();
    void OnRecvPosionSlotMP();
    // Drinks what the player's options call for.
    void UpdatePotion();

    // Marks a button as pressed by auto battle: "00" for the attack, "01" to "08" for the skills.
    void ClickPadButton(std::string_view name);
    void StartAutoClickEffect();

    Ref<UIPressButton> attckBtn;
    std::vector<Ref<UISkillSlot>> skillSlot;
    std::vector<Ref<UIPotionSlot>> potionSlot;  // two for HP, then two for MP
    // The skill of a guardian from the row's first three slots, and from the others.
    Ref<UISkillSlot> guardianSlot;
    Ref<UISkillSlot> guardianSlot2;
    std::vector<Ref<UIGuardianSlot>> uiguardianSlot;
    int currSkillPage = 0;

    // --- The camera (pad_camera.cpp) ---

    // Eases the camera out while the character runs.
    void StartAutoZoom(bool isMax);
    // A skill's zoom: to `rate` times the distance, a pause, and back.
    void StartCameraJoom(float rate, float speed, float stayTime);
    static void SetCameraDistance(float distance);
    void ReleasePad();

    void OnPress(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer) override;
    bool WantsDrag(Vec2 movement) override;
    void OnDrag(const Pointer& pointer) override;
    bool OnWheel(float steps) override;

    // Values of the camera's distance scale.
    float ZoomDelta = 0.01f;
    float MinZoom = 0.25f;
    float MiddleZoom = 1;
    float MaxZoom = 1.5f;
    float autoZoomTime = 2;

private:
    struct Pinch {
        float beginSpread = 0;
        float beginDistance = 0;  // of the camera
        Vec2 lastGap{0};          // from one finger to the other, in pixels
    };

    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void Update() override;

    // Its place in the guardian row.
    std::optional<size_t> FindGuardian(int index) const;
    void AssignPotion(size_t firstSlot, int64_t itemID);

    void PinchScale(Vec2 gap);
    void SetDistanceScale(float scale) const;
    Routine AutoZoom();
    Routine RunJoom(float target, float speed, float stayTime);
    void EndJoom();

    Ref<Node> guardianSlotEffect;
    Ref<Node> autoClickEffect;
    float autoclickeffectDelayTime = 0;

    RoutineHandle autoZoom_;
    bool isMaxCheck = false;
    std::optional<float> joomStartDistance_;  // while a skill's zoom runs
    std::optional<Pinch> pinch_;
};

}  // namespace halcyra
