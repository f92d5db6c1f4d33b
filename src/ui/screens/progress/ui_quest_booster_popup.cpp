/*
 * Shows the quest booster's remaining time and effect by polling the local player's buff in
 * Update, so the countdown needs no message to drive it. Hiding the popup clears the shared
 * instance and destroys the node, so the next showing needs a new popup.
 */
#include "ui/screens/progress/ui_quest_booster_popup.h"

#include "base/format.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_buff.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIQuestBoosterPopup);

void UIQuestBoosterPopup::Describe(Type<UIQuestBoosterPopup>& type) {
    type.Field("gauge", &UIQuestBoosterPopup::gauge);
    type.Field("timeLabel", &UIQuestBoosterPopup::timeLabel);
    type.Field("valuelabel", &UIQuestBoosterPopup::valuelabel);
    type.Method("Close", &UIQuestBoosterPopup::Close);
}

void UIQuestBoosterPopup::OnCreate() {
    instance = this;
    if (UIGameMenu::instance) UIGameMenu::instance->AddPopupWindow(GetNode());
}

void UIQuestBoosterPopup::OnHide() {
    instance = nullptr;
    GetNode().Destroy();
}

void UIQuestBoosterPopup::Close() {
    GetNode().Destroy();
}

void UIQuestBoosterPopup::Update() {
    constexpr std::string_view kEffect = "※ 퀘스트 부스터 효과 \n몬스터 처치 및 아이템 수집 횟수";
    const Shared<ObjectData> player = LocalObject();
    const Shared<ObjectBuff> booster = player ? player->getQuestBoosterBuff() : nullptr;
    // No local player and no booster look the same: an empty gauge, the inactive text and a fixed
    // factor of 2 as a preview of the effect.
    if (!booster) {
        gauge->SetFillAmount(0);
        timeLabel->SetText("적용 시간 : [FF0000]미적용[-]중입니다.");
        valuelabel->SetText(Format("{0}[FFFF00]2배[-] 증가", kEffect));
        return;
    }
    const float left = booster->buff_time;
    // The fraction is cut off for the text: 125.9 seconds become 125, shown as 2 minutes 5
    // seconds.
    const int seconds = static_cast<int>(left);
    timeLabel->SetText(Format("적용 시간 : {0}분 {1}초", seconds / 60, seconds % 60));
    // Uses the uncut time, so the gauge moves smoothly: 150 of 600 gives 0.25. A maximum of 0 or
    // less gives an empty gauge instead of a division.
    gauge->SetFillAmount(booster->buffMaxTime > 0 ? left / static_cast<float>(booster->buffMaxTime) : 0);
    valuelabel->SetText(Format("{0}[FFFF00]{1}배[-] 증가", kEffect, booster->questCount));
}

}  // namespace halcyra
