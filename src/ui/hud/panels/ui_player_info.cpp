/*
 * Each frame, Update reads the local player's records and hands every value to a small method that
 * keeps the last one shown and returns early when it is the same, which spares the widgets
 * needless text changes. The level goes before the experience, because ShowLevel sets the maximum
 * that ShowExp divides by. Buffs are rebuilt only when the player's isChangeBuff flag is raised.
 * The class icon, the network icon and the clock keep no such copy and are set every frame.
 */
#include "ui/hud/panels/ui_player_info.h"

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/battle_points.h"
#include "data/util/display_names.h"
#include "data/util/item_rules.h"
#include "engine/platform/platform.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "ui/hud/hud_helpers.h"
#include "ui/hud/panels/ui_buff_item.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// The two kinds have limits of their own, so a crowd of buffs can't push the debuffs out of the
// grid.
constexpr int kMaxBuffIcons = 23;
constexpr int kMaxDebuffIcons = 11;

}  // namespace

HALCYRA_COMPONENT(UIPlayerInfo);

void UIPlayerInfo::Describe(Type<UIPlayerInfo>& type) {
    type.Field("userLevelLabel", &UIPlayerInfo::userLevelLabel);
    type.Field("userPowerLabel", &UIPlayerInfo::userPowerLabel);
    type.Field("userClassSpr", &UIPlayerInfo::userClassSpr);
    // A gauge is a nested struct, so its widgets are bound through two members: the gauge, then
    // the part within it.
    type.Field("userHPSpr", &UIPlayerInfo::hp_, &Gauge::bar);
    type.Field("userHPLabel", &UIPlayerInfo::hp_, &Gauge::label);
    type.Field("userMPSpr", &UIPlayerInfo::mp_, &Gauge::bar);
    type.Field("userMPLabel", &UIPlayerInfo::mp_, &Gauge::label);
    type.Field("userExpSpr", &UIPlayerInfo::userExpSpr);
    type.Field("userExpLabel", &UIPlayerInfo::userExpLabel);
    type.Field("networkCheck", &UIPlayerInfo::networkCheck);
    type.Field("time", &UIPlayerInfo::time);
    type.Field("buffGrid", &UIPlayerInfo::buffGrid);
    type.Field("pkp_grade_icon", &UIPlayerInfo::pkp_grade_icon);
    type.Field("pkPointLabel", &UIPlayerInfo::pkPointLabel);
}

void UIPlayerInfo::OnCreate() {
    instance = this;
}

void UIPlayerInfo::Update() {
    const Shared<ObjectData> player = LocalObject();
    // Before there is a local object the panel keeps its last state; the methods called below rely
    // on this check and use LocalObject without one.
    if (!player) return;
    const CharacterStatus& status = player->status;
    ShowLevel(status.level);
    OnRecvPlayerPower();
    userClassSpr->SetSprite(ClassIconName(MyCharacter::Class()));
    // A dead player reads as zero, whatever health the status still holds.
    hp_.Show(player->isDead() ? 0 : status.cur_hp, status.max_hp());
    mp_.Show(status.cur_mp, status.max_mp());
    // Reading the flag also lowers it, so one change leads to one rebuild.
    if (std::exchange(player->isChangeBuff, false)) ShowBuffs();
    ShowExp(status.exp);
    ShowPkPoints();
    ShowNetwork();
    if (HalcyraManager::instance) time->SetText(HalcyraManager::instance->GetServerDateTime().ToString("HH:mm"));
}

Rect UIPlayerInfo::PanelRect() const {
    // An empty rectangle stands for a hidden panel, and for widgets that are not bound.
    if (!GetNode().Active() || !userClassSpr || !userPowerLabel || !mp_.bar) return {};
    const Ref<Node> portrait = userClassSpr->GetNode().Parent();
    const Ref<Widget> frame = portrait ? portrait->Get<Widget>() : nullptr;
    if (!frame) return {};
    return frame->WorldRect().Union(userPowerLabel->WorldRect()).Union(mp_.bar->WorldRect());
}

void UIPlayerInfo::OnRecvPlayerPower() {
    const uint64_t power = CommonUtil::GetPlayerBattlePoint();
    // The exchange stores the new value and yields the old one, so the comparison and the update
    // are a single step. The methods below use the same form.
    if (std::exchange(curPower_, power) != power) userPowerLabel->SetText(Format("{0:N0}", power));
}

void UIPlayerInfo::Gauge::Show(int current, int maximum) {
    // The pair is empty at first, so the first call draws even 0 of 0.
    if (shown == std::pair(current, maximum)) return;
    shown = {current, maximum};
    // A maximum below 1 would make no sense as a divisor, and the bar is drawn full instead.
    bar->SetFillAmount(maximum < 1 ? 1 : Fraction(current, maximum));
    label->SetText(Format("{0:N0} / {1:N0}", current, maximum));
}

void UIPlayerInfo::ShowLevel(int level) {
    if (std::exchange(level_, level) == level) return;
    userLevelLabel->SetText(CommonUtil::LevelText(level));
    const auto row = GetTable<XML_GameData_Table>()->FindLevel(level);
    // A level without a row gets 0, which ShowExp draws as an empty bar.
    maxExp_ = row ? row->value : 0;
    // The same experience is another share of the new level's maximum, so the stored value is
    // dropped to make ShowExp draw again.
    curExp_ = -1;
}

void UIPlayerInfo::ShowExp(int exp) {
    if (std::exchange(curExp_, exp) == exp) return;
    // With 250 of 1000 the share is 0.25 and the label reads 25.0000%. The cast keeps the division
    // from being one of integers, which would give 0.
    const float share = maxExp_ < 1 ? 0 : static_cast<float>(exp) / static_cast<float>(maxExp_);
    userExpSpr->SetFillAmount(share);
    userExpLabel->SetText(Format("{0:0.0000}%", share * 100));
}

void UIPlayerInfo::ShowBuffs() {
    std::vector<Shared<ObjectBuff>> shown;
    int buffs = 0;
    int debuffs = 0;
    for (const Shared<ObjectBuff>& buff : LocalObject()->getBuffList()) {
        // Only the counter of the buff's own kind goes up, and it does so before the test: the
        // 23rd buff is kept and the 24th dropped, while a debuff after it still gets its place.
        // The order of the list is kept.
        if (buff->isDebuff ? ++debuffs <= kMaxDebuffIcons : ++buffs <= kMaxBuffIcons) shown.push_back(buff);
    }
    UIBuffItem::FillGrid(*buffGrid, shown, LocalObject()->nOID, UIBuffItem::BUFFUITYPE::PLAYER);
}

// The rest of the client relies on the grade that is stored here.
void UIPlayerInfo::ShowPkPoints() {
    PlayerData& player = *LocalPlayer();
    const uint64_t points = player.GetMyMoney(IMT_PK_POINT);
    if (std::exchange(currPkpoint, points) == points) return;
    player.pkp_grade = CommonUtil::GetPkpGrade(points);
    pkPointLabel->SetText(Format("{0:N0}", points));
    pkp_grade_icon->SetSprite(Format("icon_PK_rank0{0}", player.pkp_grade - 1));
}

void UIPlayerInfo::ShowNetwork() {
    const Reachability reach = Platform::instance->device->GetReachability();
    networkCheck->SetActive(reach != Reachability::None);
    // Anything but mobile data takes the Wi-Fi icon, also when there is no connection, but the
    // widget is hidden then.
    networkCheck->SetSprite(reach == Reachability::MobileData ? "icon_Lte" : "icon_wifi");
}

}  // namespace halcyra
