/*
 * Lets a dead player choose a way back to life and keeps the box in step with the character's
 * state. Creation picks the group of buttons for the map and fixes the price; each frame then
 * updates the loss while the player is dead, or settles the state and closes the box once the
 * player lives. The buttons send a teleport, a revival request or both, while single mode revives
 * on the spot. Closing means deactivating: OnHide then clears the instance and destroys the node.
 */
#include "ui/hud/controls/ui_message_box_revival.h"

#include "app/boxes/ui_reconnect_box.h"
#include "app/boxes/ui_sleep_mode.h"
#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "world/guild/guild_manager.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kPaidRevival = 0;
constexpr int kFreeRevival = 1;
constexpr int kNoDiamondsText = 5002;

// The server may have revived the player already.
void ReviveOnline(ObjectData& player, int revivalType) {
    player.isChangeDecExp = false;
    // A request is sent only while the server still holds the player dead. Otherwise the server's
    // HP, MP and state are copied to the client, which had fallen behind.
    if (player.IsDeadOnServer()) return Network_Send::instance->C2G_Etcp_Revival(revivalType);
    player.status.cur_hp = player.status.real_hp;
    player.status.cur_mp = player.status.real_mp;
    player.SetGState(player.serverState);
}

void ReviveAlone(ObjectData& player) {
    player.isChangeDecExp = false;
    player.ClearBuff();
    // The dead flag has to go from both the current and the waiting state, because Update closes
    // the box only when neither has it. The mask keeps the other flags.
    player.SetGState(player.GState() & ~CGSF_DEAD);
    player.waitState &= ~CGSF_DEAD;
    player.status.cur_hp = player.status.max_hp();
    player.status.cur_mp = player.status.max_mp();
}

}  // namespace

HALCYRA_COMPONENT(UIMessageBox_Revival);

void UIMessageBox_Revival::Describe(Type<UIMessageBox_Revival>& type) {
    type.Base<TouchEffects<>>();
    type.Field("FieldBtn", &UIMessageBox_Revival::FieldBtn);
    type.Field("instanceBtn", &UIMessageBox_Revival::instanceBtn);
    type.Field("castleBtn", &UIMessageBox_Revival::castleBtn);
    type.Field("moneyLabels", &UIMessageBox_Revival::moneyLabels_);
    type.Field("expText", &UIMessageBox_Revival::expText);
    type.Field("deathPenaltyNotice", &UIMessageBox_Revival::deathPenaltyNotice);
    type.Method("ClickTownRevival", &UIMessageBox_Revival::ClickTownRevival);
    type.Method("ClickSafeZoneRevival", &UIMessageBox_Revival::ClickSafeZoneRevival);
    type.Method("ClickCastleSafeZoneRevival", &UIMessageBox_Revival::ClickCastleSafeZoneRevival);
    type.Method("ClickCashRevival", &UIMessageBox_Revival::ClickCashRevival);
    type.Method("ClickClose", &UIMessageBox_Revival::ClickClose);
}

void UIMessageBox_Revival::OnCreate() {
    // A second box, or one without a local object, removes itself. OnHide compares the instance
    // with this, so the first box stays registered.
    if (instance || !LocalObject()) {
        SetActive(false);
        GetNode().Destroy();
        return;
    }
    instance = this;
    mapInfo = GetTable<XML_Map_Table>()->Find(LocalPlayer()->nMapID());
    for (const Ref<Node>& group : {FieldBtn, instanceBtn, castleBtn}) group->SetActive(group == OptionsOfMap());

    cash_cost = HalcyraManager::instance->gameData.RevivalPrice(LocalObject()->status.red_dia_dec_for_revival);
    for (const Ref<Label>& label : moneyLabels_) label->SetText(CommonUtil::ConvertValueStringFormat(cash_cost));
    ShowLoss();
}

void UIMessageBox_Revival::OnHide() {
    // OnHide can also run when a parent is hidden. The box is then still active itself and must
    // survive.
    if (ActiveSelf()) return;
    if (instance.Get() == this) instance = nullptr;
    GetNode().Destroy();
}

void UIMessageBox_Revival::Update() {
    const Shared<ObjectData> player = LocalObject();
    if (!player || UISleepMode::instance || UIReconnectBox::instance) ClickClose();
    if (!player) return;
    // The loss may be reported after the death.
    if (player->isDead()) return ShowLoss();

    // From here on the client holds the player alive. Without a dead flag in the waiting state the
    // box closes; with one, an online player takes on the waiting state. The server has the last
    // word: if it still says dead, its state is put back.
    const bool isOnline = !Network_Send::instance->singleMode();
    if (!(player->waitState & CGSF_DEAD)) {
        ClickClose();
    } else if (isOnline) {
        player->SetGState(player->waitState);
    }
    if (isOnline && player->IsDeadOnServer()) player->SetGState(player->serverState);
}

// The player rises once the town has loaded.
void UIMessageBox_Revival::ClickTownRevival() {
    if (mapInfo) {
        LocalPlayer()->isTelRevival = true;
        LocalObject()->isChangeDecExp = false;
        Network_Send::instance->C2G_Teleport(mapInfo->dead_town_tel_index, false);
    }
    // The box closes even if the map has no row and no teleport was sent.
    ClickClose();
}

void UIMessageBox_Revival::ClickSafeZoneRevival() {
    // The teleport goes out before the revival. The box isn't closed here; Update does that once
    // the player is no longer dead.
    if (mapInfo) Network_Send::instance->C2G_Teleport(mapInfo->dead_tel_index, false);
    ReviveOnline(*LocalObject(), kFreeRevival);
}

void UIMessageBox_Revival::ClickCastleSafeZoneRevival() {
    if (mapInfo) Network_Send::instance->C2G_Teleport(CastleRevivalPoint(), false);
    ReviveOnline(*LocalObject(), kFreeRevival);
}

void UIMessageBox_Revival::ClickCashRevival() {
    // The price is the one fixed when the box was created, so the check agrees with the labels.
    if (std::cmp_less(MyCharacter::Money(IMT_DIAMOND_RED), cash_cost)) {
        return CommonUtil::OpenWarningMsg(kNoDiamondsText);
    }
    if (Network_Send::instance->singleMode()) {
        ReviveAlone(*LocalObject());
    } else {
        ReviveOnline(*LocalObject(), kPaidRevival);
    }
    ClickClose();
}

void UIMessageBox_Revival::ClickClose() {
    SetActive(false);
}

Ref<Node> UIMessageBox_Revival::OptionsOfMap() const {
    if (!mapInfo) return FieldBtn;
    // The castle test comes first, so a castle map whose type is "instance" still gets the
    // castle's buttons.
    if (mapInfo->map_sub_type == "mst_castle") return castleBtn;
    return mapInfo->type == "instance" ? instanceBtn : FieldBtn;
}

void UIMessageBox_Revival::ShowLoss() {
    const int lost = LocalObject()->isChangeDecExp ? LocalObject()->status.dec_exp_value : 0;
    // The loss shown can only grow: after 500, a later 0 or 500 changes nothing. This also spares
    // the layout work below in most frames, as Update calls this while the player is dead.
    if (shownLoss_ >= lost) return;
    shownLoss_ = lost;
    expText->SetText(lost > 0 ? Format("사망하여 경험치가 손실하였습니다.\n-{0:N0}", lost) : " ");
    expText->SetActive(lost > 0);
    deathPenaltyNotice->SetActive(lost > 0);
    Get<Widget>()->Reflow();
}

int UIMessageBox_Revival::CastleRevivalPoint() const {
    // Callers must have checked mapInfo. Outside a castle battle, and for defenders, the usual
    // point applies; the others start from point 01 while the door stands and from 02 once it is
    // destroyed.
    if (!GuildManager::instance->isPlayingCastle || LocalPlayer()->IsCastleDefense) return mapInfo->dead_tel_index;
    const bool isBreached = GuildManager::instance->Check_Castle_DoorDestory(CASTLE_OBJECT_TYPE::DOOR);
    return isBreached ? mapInfo->dead_tel_index_02 : mapInfo->dead_tel_index_01;
}

}  // namespace halcyra
