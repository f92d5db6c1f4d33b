// The popup that rolls the new options of an item: a reel of option names spins on each line that is drawn again
// until the answer has come, then the lines stop one by one on the item's new options.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "ui/screens/blacksmith/status_label.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class ItemData;
class Label;
class ParticleEmitter;
class SoundSource;
class Tween;
class UIItemIcon;

class UIBlackSmith_PopupOptionEffect : public UIPopupBase {
public:
    static inline Ref<UIBlackSmith_PopupOptionEffect> instance;
    // Apart on a reel.
    static constexpr float kEntryHeight = 32;
    // Each entry's way down, for each name on the reel.
    static constexpr float kEntryTravel = 30;

    static void Describe(Type<UIBlackSmith_PopupOptionEffect>& type);

    // The back action waits while the new options roll.
    bool HoldsBack() const override { return UIPopupBase::HoldsBack() || static_cast<bool>(currRoutine); }

    // `slotnum` is the line drawn again, from 1; 0 for all of them.
    void StartEffect(int64_t itemUID, uint8_t slotnum);
    void SkipDirection();
    void OnClickConfirmBtn();
    // A draw that the server refused stops the reels and closes the popup; once the answer has come it plays on.
    void GiveUp();

    static void ShuffleStringList(std::vector<std::string>& list);

    RoutineHandle currRoutine;
    // The answer to a change of options has come.
    bool isRecv = false;
    float loopTime = 1.0f;
    int64_t itemUID = 0;
    uint8_t slotNum = 0;
    std::vector<Ref<Node>> NameSlots;
    Ref<Label> TitleLabel;
    std::vector<StatusLabel> StatusLabels;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    Routine StartSlotChange();
    Shared<ItemData> Record() const;
    static void FillLine(const StatusLabel& line, const ItemData& item, int index);
    void Burst(int line);
    void PlaySound(std::string_view name);
    void Clearauido();
    void HideReels();

    Ref<Node> cashingObj;
    Ref<UIItemIcon> ResultItemIcon;
    Ref<Label> itemName;
    std::vector<Ref<ParticleEmitter>> effects;
    Ref<Node> iconEffectObj;
    Ref<Node> EffectObj;
    Ref<Node> confirmBtn;
    // Shown while the options roll; once the result is complete there is nothing left to skip.
    Ref<Node> skipBtn;
    Ref<Tween> resultTweenScale;
    std::vector<Ref<SoundSource>> audiolist;
    // From the start of the reels until the answer is seen.
    bool waitsForAnswer_ = false;
};

}  // namespace halcyra
