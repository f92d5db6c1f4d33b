#include "ui/hud/panels/ui_target_info.h"

#include <algorithm>

#include "app/resources/resource_manager.h"
#include "base/format.h"
#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/util/display_names.h"
#include "data/util/nodes.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "presentation/camera/camera_controller.h"
#include "ui/hud/hud_helpers.h"
#include "ui/hud/panels/ui_buff_item.h"
#include "ui/hud/panels/ui_buff_tool_tip.h"
#include "ui/hud/ui_game.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr size_t kMaxBuffIcons = 12;
constexpr std::string_view kRingEffect = "Assets/Design/Fx/Prefabs/Scene_Fx/Enemy_circle.prefab";
constexpr std::array kClassEmblems{"job_paladin", "job_lancer", "job_edge", "job_gunner", "job_soul"};
constexpr float kGuildPlatePadding = 8;
// The row of buffs under the frame, with the gap below it.
constexpr float kBuffRowHeight = 34;

// A target that has become invisible is taken from the controller too.
Shared<ObjectData> VisibleTarget() {
    const Ref<CharAnimator> controller = LocalController();
    if (!controller) return {};
    const Shared<ObjectData> picked = controller->userSelectTargetData();
    Shared<ObjectData> target = picked ? picked : controller->targetData();
    if (!target || !target->HasState(CGSF_HIDDEN)) return target;
    if (picked) {
        controller->SetUserSelectTargetData(nullptr);
    } else {
        controller->SetTargetData(nullptr);
    }
    return {};
}

// A boss whose row gives the health of one bar shows its health in bars of the palette, one over the other.
Row<XML_Npc> LayeredBars(const ObjectData& boss, const std::vector<std::string>& palette) {
    const Row<XML_Npc> npc = GetTable<XML_Npc_Table>()->Find(boss.charID);
    return npc && npc->hp_bar > 0 && !palette.empty() ? npc : nullptr;
}

}  // namespace

HALCYRA_COMPONENT(UITargetInfo);

void UITargetInfo::TypeIconClass::Describe(Type<TypeIconClass>& type) {
    type.Field("priority", &TypeIconClass::priority);
    type.Field("icon_spr", &TypeIconClass::icon_spr);
}

void UITargetInfo::Describe(Type<UITargetInfo>& type) {
    type.Field("nomalInfo", &UITargetInfo::nomalInfo);
    type.Field("bossInfo", &UITargetInfo::bossInfo);
    type.Field("targetName", &UITargetInfo::targetName);
    type.Field("targetHPLabel", &UITargetInfo::targetHPLabel);
    type.Field("targetHPSpr", &UITargetInfo::targetHPSpr);
    type.Field("normalIconSpr", &UITargetInfo::normalIconSpr);
    type.Field("classicon", &UITargetInfo::classicon);
    type.Field("pkIcon", &UITargetInfo::pkIcon);
    type.Field("guildLabel", &UITargetInfo::guildLabel);
    type.Field("guildMarkBack", &UITargetInfo::guildMarkBack);
    type.Field("guildMarkFront", &UITargetInfo::guildMarkFront);
    type.Field("guildPlate", &UITargetInfo::guildPlate).Optional();
    type.Field("bossHPGage", &UITargetInfo::bossHPGage);
    type.Field("bossHPCount", &UITargetInfo::bossHPCount);
    type.Field("buffGrid", &UITargetInfo::buffGrid);
    type.Field("typeiconGrid", &UITargetInfo::typeiconGrid);
    type.Field("typeiconList", &UITargetInfo::typeiconList);
    type.Method("ClickTargetInfo", &UITargetInfo::ClickTargetInfo);
    type.Method("ClickTypeIcon", &UITargetInfo::ClickTypeIcon);
}

void UITargetInfo::OnCreate() {
    gridPrevPos = buffGrid->GetNode().LocalPosition();
    typeHome_ = typeiconGrid->GetNode().LocalPosition();
    std::ranges::stable_sort(typeiconList, {}, &TypeIconClass::priority);
    for (const TypeIconClass& icon : typeiconList) icon.icon_spr->GetNode().SetSiblingIndex(std::ssize(typeiconList));
    ShowTypeIcons();
}

void UITargetInfo::OnDestroy() {
    if (targetEffect_) targetEffect_->Destroy();
}

void UITargetInfo::Update() {
    SetCurTarget(VisibleTarget());
    SetInfo();
    PlaceRing();
    if (curTarget_ && std::exchange(curTarget_->isChangeBuff, false)) ShowBuffs();
    PlaceTypeIcons();
}

// The health follows the hits of the frame, which land after the updates: the bars over the heads are drawn then too,
// and a killing hit shows before the death takes the target from the controller in the next frame.
void UITargetInfo::LateUpdate() {
    ShowHealth();
}

// The kinds stand under the row of buffs, and in its place while the target has none, so that they do not float
// apart from the frame.
void UITargetInfo::PlaceTypeIcons() {
    const auto children = buffGrid->GetNode().Children();
    const bool hasBuffs = std::ranges::any_of(children, [](const Node* child) { return child->ActiveSelf(); });
    typeiconGrid->GetNode().SetLocalPosition(hasBuffs ? typeHome_ : typeHome_ + kUp * kBuffRowHeight);
}

void UITargetInfo::SetCurTarget(const Shared<ObjectData>& target) {
    if (target == curTarget_) return;
    curTarget_ = target;
    buffGrid->GetNode().DestroyChildrenNow();
    if (target) target->isChangeBuff = true;
    ShowTypeIcons();
}

void UITargetInfo::ClickTargetInfo() {
    if (curTarget_ && curTarget_->nPID != 0 && !curTarget_->IsLocalPlayer())
        UIGame::instance->OpenPlayerPopup(*curTarget_);
}

void UITargetInfo::ClickTypeIcon(const std::string& indexText) {
    if (UIBuffToolTip::instance) UIBuffToolTip::instance->openMonsterType(indexText);
}

// What the panel draws: its view's frame with the parts that hang over its edges (the portrait), the guild's tab and
// the buffs and kinds that show under it. The box that holds them reaches further, over nothing, and a name in the
// world may stand there.
Rect UITargetInfo::ShownRect() const {
    Rect shown;
    for (const Rect& part : ShownParts()) shown = shown.Empty() ? part : shown.Union(part);
    return shown;
}

std::vector<Rect> UITargetInfo::ShownParts() const {
    const Ref<Node> view = bossInfo->Active() ? bossInfo : nomalInfo;
    if (!view->Active()) return {};
    const auto add = [](Rect& shown, const Node& part) {
        if (!part.Active()) return;
        const Ref<Widget> widget = part.Get<Widget>();
        if (!widget) return;
        shown = shown.Empty() ? widget->WorldRect() : shown.Union(widget->WorldRect());
    };
    Rect frame = view->Get<Widget>()->WorldRect();
    for (const Ref<Node>& part : view->ChildList()) add(frame, *part);
    std::vector<Rect> parts{frame};
    Rect guild;
    if (guildPlate) add(guild, guildPlate->GetNode());
    if (!guild.Empty()) parts.push_back(guild);
    for (const Ref<Grid>& grid : {buffGrid, typeiconGrid}) {
        Rect row;
        for (const Ref<Node>& cell : grid->GetNode().ChildList()) add(row, *cell);
        if (!row.Empty()) parts.push_back(row);
    }
    return parts;
}

void UITargetInfo::ShowTypeIcons() {
    const bool isNpc = curTarget_ && curTarget_->nPID == 0;
    const Row<XML_Npc> npc = isNpc ? GetTable<XML_Npc_Table>()->Find(curTarget_->npcindex) : nullptr;
    for (const TypeIconClass& icon : typeiconList) {
        const int* column = npc ? FieldValue<int>(*npc, icon.icon_spr->GetNode().Name()) : nullptr;
        icon.icon_spr->SetActive(column && *column != 0);
    }
    typeiconGrid->Reposition();
}

void UITargetInfo::SetInfo() {
    const bool isBoss = curTarget_ && curTarget_->isBossMonster;
    bossInfo->SetActive(isBoss);
    nomalInfo->SetActive(curTarget_ && !isBoss);
    const Shared<PlayerData> player = curTarget_ && curTarget_->nPID != 0 ? curTarget_->playerData() : nullptr;
    SetGuildInfo(player);
    if (isBoss) {
        ShowTitle(kBossView, curTarget_->szName);
        const bool isLayered = static_cast<bool>(LayeredBars(*curTarget_, bossHPGage));
        targetHPSpr.at(kBossBackBar)->SetActive(isLayered);
        bossHPCount->SetActive(isLayered);
    } else if (curTarget_) {
        ShowTitle(kNormalView, player ? player->szName : curTarget_->szName);
        ShowEmblems(player);
    }
}

void UITargetInfo::ShowTitle(View view, const std::string& name) {
    targetName.at(view)->SetText(CommonUtil::LevelText(curTarget_->status.level) + " " + name);
}

void UITargetInfo::ShowHealth() {
    if (!curTarget_) return;
    const CharacterStatus& status = curTarget_->status;
    const View view = curTarget_->isBossMonster ? kBossView : kNormalView;
    // Both views write the target's health in plain digits, so that a boss and anyone else read alike.
    targetHPLabel.at(view)->SetText(Format("{0} / {1}", status.cur_hp, status.max_hp()));
    if (view == kBossView) return ShowBossGauge();
    targetHPSpr.at(kNormalBar)->SetFillAmount(Fraction(status.cur_hp, status.max_hp()));
}

void UITargetInfo::ShowBossGauge() {
    Sprite& front = *targetHPSpr.at(kBossFrontBar);
    Sprite& back = *targetHPSpr.at(kBossBackBar);
    const int hp = std::max(curTarget_->status.cur_hp, 0);
    const Row<XML_Npc> npc = LayeredBars(*curTarget_, bossHPGage);
    if (!npc) {
        front.SetSprite("enemy_hp");
        front.SetFillAmount(Fraction(hp, curTarget_->status.max_hp()));
        return;
    }
    const size_t fullBars = hp / npc->hp_bar;
    front.SetSprite(bossHPGage[fullBars % bossHPGage.size()]);
    front.SetFillAmount(Fraction(hp % npc->hp_bar, npc->hp_bar));
    back.SetSprite(fullBars > 0 ? bossHPGage[(fullBars - 1) % bossHPGage.size()] : "enemy_hp_BG");
    bossHPCount->SetText(Format("x{0}", fullBars));
}

void UITargetInfo::ShowEmblems(const Shared<PlayerData>& player) {
    const int pcClass = player ? player->charType.byClass : -1;
    normalIconSpr->SetSprite(player ? ClassIconName(pcClass) : "enemy_mark1");
    classicon->SetSprite(InRange(kClassEmblems, pcClass) ? kClassEmblems[pcClass] : " ");
    pkIcon->SetSprite(player ? Format("icon_PK_rank0{0}", static_cast<int>(player->pkp_grade)) : "");
}

void UITargetInfo::SetGuildInfo(const Shared<PlayerData>& player) {
    const bool isMember = player && player->GID != 0 && player->G_Rank != GR_JOIN_REQUEST;
    guildLabel->SetText(isMember ? player->G_Name : " ");
    GuildManager::SetGuildMark(*guildMarkBack, *guildMarkFront, isMember ? player->G_Mark : 0);
    buffGrid->GetNode().SetLocalPosition(gridPrevPos - kUp * (isMember ? guildLabel->Height() : 0));
    ShowGuildPlate(isMember);
    if (const Ref<CameraController> camera = CameraController::instance; camera && isMember) {
        guildLabel->SetColor(player->GID == LocalPlayer()->GID ? camera->playerGulidColor : camera->diffGuildColor);
    }
}

// The tab reaches from before the mark to past the end of the name, so that the two read as part of the panel and
// not as a tag of something in the world.
void UITargetInfo::ShowGuildPlate(bool isMember) {
    if (!guildPlate) return;
    guildPlate->SetActive(isMember);
    if (!isMember) return;
    const Vec3 mark = guildMarkBack->GetNode().Parent()->LocalPosition();
    const Vec3 name = guildLabel->GetNode().LocalPosition();
    const float left = mark.x - guildMarkBack->Width() / 2 - kGuildPlatePadding;
    const float right = name.x + guildLabel->TextSize().x + kGuildPlatePadding;
    guildPlate->SetSize({right - left, guildLabel->Height()});
    guildPlate->GetNode().SetLocalPosition({(left + right) / 2, name.y, name.z});
}

// The ring goes down with a body that is removed, and is then made again.
void UITargetInfo::PlaceRing() {
    const Ref<Node> body = curTarget_ && !curTarget_->isDead() ? curTarget_->gameObject : nullptr;
    if (body && !targetEffect_) {
        if (const Ref<Node> ring = ResourceManager::instance->LoadEffect(kRingEffect))
            targetEffect_ = Instantiate(ring);
    }
    if (!targetEffect_) return;
    if (body && targetEffect_->Parent() != body) {
        targetEffect_->SetActive(false);
        CommonUtil::PlaceUnder(targetEffect_, body);
    }
    targetEffect_->SetActive(static_cast<bool>(body));
}

void UITargetInfo::ShowBuffs() {
    std::vector<Shared<ObjectBuff>> buffs = curTarget_->getBuffList();
    buffs.resize(std::min(buffs.size(), kMaxBuffIcons));
    UIBuffItem::FillGrid(*buffGrid, buffs, curTarget_->nOID, UIBuffItem::BUFFUITYPE::TARGET);
}

}  // namespace halcyra
