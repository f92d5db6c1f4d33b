/*
 * Runs one shared tooltip through opening, a countdown and closing. Open clears the former buff
 * and restarts the closing routine, then the caller binds its buff and setBuffData builds the
 * fixed part of the text. LateUpdate appends the remaining time to that part every frame while a
 * buff is bound. Monster texts bind no buff and therefore stay as they were set.
 */
#include "ui/hud/panels/ui_buff_tool_tip.h"

#include "data/tables/buff_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/string_tables.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/hud/panels/buff_text.h"
#include "world/object_buff.h"

namespace halcyra {
namespace {

constexpr float kOpenSeconds = 5;
constexpr float kExpiredSeconds = 1;

}  // namespace

HALCYRA_COMPONENT(UIBuffToolTip);

void UIBuffToolTip::Describe(Type<UIBuffToolTip>& type) {
    type.Field("box", &UIBuffToolTip::box_);
    type.Field("title", &UIBuffToolTip::title);
    type.Field("infoLabel", &UIBuffToolTip::infoLabel);
    type.Field("tweenScale", &UIBuffToolTip::tweenScale);
    type.Field("AuraCancelObj", &UIBuffToolTip::AuraCancelObj);
    type.Method("AuraCancel", &UIBuffToolTip::AuraCancel);
}

void UIBuffToolTip::OnCreate() {
    instance = this;
    SetActive(false);
}

// Hiding the HUD stops the routine that would have closed it.
void UIBuffToolTip::OnHide() {
    ForgetBuff();
    SetActive(false);
}

void UIBuffToolTip::LateUpdate() {
    if (!userBuffData && !partyBuffdata) return;
    // Fractions are cut off, so a live buff with 0.9 seconds left already counts as expired.
    const int seconds = userBuffData ? Truncate(userBuffData->buff_time) : partyBuffdata->buffTime;
    ShowText(attributeText + RemainingTimeText(seconds));
    if (seconds > 0) return;
    // The short wait replaces the running one. Forgetting the buff makes the next LateUpdate
    // return early; otherwise the wait would restart every frame and never end.
    RestartRoutine("Close", Close(kExpiredSeconds));
    ForgetBuff();
}

void UIBuffToolTip::OpenTooltip(const Shared<ObjectBuff>& buff, bool isPlayer) {
    // Compares with the last index before setBuffData overwrites it, so opening the same buff
    // again doesn't replay the scaling.
    Open(buff->buff_index != orginIndex);
    // Must stand between the two calls: Open clears this field, and setBuffData reads it to decide
    // whether passives count.
    userBuffData = buff;
    setBuffData(buff->buff_index, buff->buff_level, isPlayer);
}

void UIBuffToolTip::OpenTooltip(const BuffInfo& buff) {
    Open(buff.buffIndex() != orginIndex);
    partyBuffdata = buff;
    // A party member's buff has no userBuffData, so the local player's passives are left out, and
    // it can't be cancelled.
    setBuffData(buff.buffIndex(), buff.buffLevel, false);
}

void UIBuffToolTip::openMonsterType(const std::string& indexText) {
    // Text that isn't a number, or a number without a row, leaves the tooltip as it is.
    const std::optional<int> index = ParseNumber<int>(indexText);
    const auto row = index ? GetTable<XML_SystemString_Table>()->Find(*index) : nullptr;
    if (!row) return;
    Open(true);
    title->SetText(row->path);
    AuraCancelObj->SetActive(false);
    ShowText(CommonUtil::GetSystemStr(*index + 1));
}

void UIBuffToolTip::AuraCancel() {
    // ForgetBuff leaves orginIndex alone, so the button still knows its buff during the last
    // second.
    Network_Send::instance->C2g_Etcp_Cancel_Buff(orginIndex);
    SetActive(false);
}

void UIBuffToolTip::Open(bool popsIn) {
    ForgetBuff();
    GetNode().SetLocalPosition(kZero);
    SetActive(true);
    if (popsIn) tweenScale->Restart();
    // Restarting under the same name drops the earlier countdown, which could otherwise close the
    // newly opened tooltip too soon.
    RestartRoutine("Close", Close(kOpenSeconds));
}

void UIBuffToolTip::setBuffData(int buffIndex, int bufflevel, bool isPlayer) {
    orginIndex = buffIndex;
    const Row<XML_Buff> row = GetTable<XML_Buff_Table>()->Find(buffIndex);
    title->SetText(row ? row->name_string : "");
    attributeText = row ? DescribeBuff(*row, bufflevel, static_cast<bool>(userBuffData)) : "";
    AuraCancelObj->SetActive(row && isPlayer && row->can_cancel == 1);
    ShowText(attributeText);
}

void UIBuffToolTip::ShowText(const std::string& text) {
    infoLabel->SetText(text);
    // The number of lines may have changed, so the box is laid out again after each new text.
    box_->Reflow();
}

void UIBuffToolTip::ForgetBuff() {
    userBuffData = nullptr;
    partyBuffdata.reset();
}

Routine UIBuffToolTip::Close(float seconds) {
    co_await Seconds(seconds);
    SetActive(false);
}

}  // namespace halcyra
