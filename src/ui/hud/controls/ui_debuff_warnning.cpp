/*
 * Shows or hides the covers over the action pad according to the debuffs that the local player has
 * at the moment of the call; the index passed in is ignored. Chaos, a transform debuff or silence
 * brings the covers up. When none of them is left, or there is no player, the touch blocks are
 * lifted and the whole node hides.
 */
#include "ui/hud/controls/ui_debuff_warnning.h"

#include "engine/ui/widget.h"
#include "ui/hud/hud_helpers.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIDebuffWarnning);

void UIDebuffWarnning::Describe(Type<UIDebuffWarnning>& type) {
    type.Field("skillWarnnigRoot", &UIDebuffWarnning::skillWarnnigRoot);
    type.Field("silenceOffObj", &UIDebuffWarnning::silenceOffObj);
    type.Field("guardianSlotObj", &UIDebuffWarnning::guardianSlotObj);
    type.Field("signatureSlotObj", &UIDebuffWarnning::signatureSlotObj);
    type.Field("colliders", &UIDebuffWarnning::colliders);
}

void UIDebuffWarnning::OnCreate() {
    instance = this;
    SetActive(false);
}

void UIDebuffWarnning::SetCurrBuffIndex(int /*buffIndex*/) {
    const Shared<ObjectData> player = LocalObject();
    if (!player || !player->HasBuffState(BSF_CHAOS | BSF_TRANSFORMDEBUFF | BSF_SILENCE)) {
        BlockTouches(false);
        SetActive(false);
        return;
    }
    // Silence alone turns off the nodes in silenceOffObj and skips the guardian check; either of
    // the other debuffs turns those nodes on.
    const bool isOnlySilenced = !player->HasBuffState(BSF_CHAOS | BSF_TRANSFORMDEBUFF);
    if (player->HasBuffState(BSF_CHAOS)) BlockTouches(true);
    skillWarnnigRoot->SetActive(true);
    SetAllActive(silenceOffObj, !isOnlySilenced);
    if (!isOnlySilenced) guardianSlotObj->SetActive(LocalPlayer()->guardian_Index() != 0);
    signatureSlotObj->SetActive(LocalPlayer()->signature_index != 0);
    SetActive(true);
}

void UIDebuffWarnning::BlockTouches(bool blocks) {
    for (const Ref<Widget>& cover : colliders) cover->SetTouchable(blocks);
}

}  // namespace halcyra
