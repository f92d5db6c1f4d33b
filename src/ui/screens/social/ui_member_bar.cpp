/*
 * Turns one player's record into a MemberBarView and paints it on a HUD bar, piece by piece. Buff
 * icons are taken from the pool once, when the bar is created, and afterwards only move between
 * the visible grid and a parking node, so a redraw opens no new ones. The class icon and the
 * selection frame lie outside Draw and keep their state until their own setters are called. Parts
 * that a template may lack are tested for null before use.
 */
#include "ui/screens/social/ui_member_bar.h"

#include "base/format.h"
#include "base/numbers.h"
#include "characters/char_animator.h"
#include "data/util/display_names.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/hud/hud_helpers.h"
#include "ui/hud/panels/ui_buff_item.h"
#include "ui/shell/ui_object_pool.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// The index is the class number, so the order of the names matters: class 2 shows icon_edge.
constexpr std::array<const char*, 5> kClassIcons = {"icon_exil", "icon_lancer", "icon_edge", "icon_gunner",
                                                    "icon_soul"};
// Buffs of this effect belong to the party as a whole, and no bar shows them.
constexpr int kPartyWideEffect = 11;
// Positions come in tenths of a unit.
constexpr float kPlaceUnit = 0.1f;
// A rank below 2 counts as having no guild, and the bar then asks for mark 0 whatever mark the
// record holds.
constexpr int kFirstGuildRank = 2;

std::string HealthText(int current, int maximum) {
    return CommonUtil::ConvertValueStringFormat(current) + " / " + CommonUtil::ConvertValueStringFormat(maximum);
}

}  // namespace

HALCYRA_COMPONENT(UIMemberBar);

// The view copies the plain values but only points to the buff list, so it must not outlive the
// member or be kept while that list may change. Positions are scaled on the way: a Member_PosX of
// 1234 becomes 123.4 units.
MemberBarView MemberBarView::Of(const PartyMember& member) {
    MemberBarView view;
    view.oid = member.Member_OID;
    view.pcClass = member.Member_Class;
    view.level = member.Member_Level();
    view.name = member.Member_Name;
    view.guildRank = member.G_Rank;
    view.guildMark = member.G_Mark;
    view.curHp = member.Member_CurHp;
    view.maxHp = member.Member_MaxHp;
    view.curMp = member.Member_CurMp;
    view.maxMp = member.Member_MaxMp;
    view.mapId = member.Member_MapID;
    view.place =
        Vec2(static_cast<float>(member.Member_PosX) * kPlaceUnit, static_cast<float>(member.Member_PosY) * kPlaceUnit);
    view.pkGrade = member.Member_PKGrade;
    view.buffs = &member.buffList;
    return view;
}

void UIMemberBar::Describe(Type<UIMemberBar>& type) {
    type.Field("label_name", &UIMemberBar::label_name);
    type.Field("label_level", &UIMemberBar::label_level).Optional();
    type.Field("spr_icon_class", &UIMemberBar::spr_icon_class);
    type.Field("mark1", &UIMemberBar::mark1);
    type.Field("mark2", &UIMemberBar::mark2);
    type.Field("gauge_hp", &UIMemberBar::gauge_hp);
    type.Field("gauge_mp", &UIMemberBar::gauge_mp).Optional();
    type.Field("label_hp", &UIMemberBar::label_hp).Optional();
    type.Field("label_mp", &UIMemberBar::label_mp).Optional();
    type.Field("RangeLabel", &UIMemberBar::RangeLabel).Optional();
    type.Field("pkGradeIcon", &UIMemberBar::pkGradeIcon).Optional();
    type.Field("selectObj", &UIMemberBar::selectObj).Optional();
    type.Field("leadericon", &UIMemberBar::leadericon).Optional();
    type.Field("buffGrid", &UIMemberBar::buffGrid);
    type.Field("hideObj", &UIMemberBar::hideObj);
    type.Field("buffMaxSize", &UIMemberBar::buffMaxSize);
    type.Field("debuffMaxSize", &UIMemberBar::debuffMaxSize);
    type.Field("buffIconSize", &UIMemberBar::buffIconSize);
}

// Both ends are tested, so -1 and 5 give nullptr, which SetClassIcon takes as a sign to leave the
// sprite alone.
const char* UIMemberBar::ClassIcon(int pcClass) {
    return pcClass >= 0 && pcClass < std::ssize(kClassIcons) ? kClassIcons[pcClass] : nullptr;
}

// Opens as many icons as DrawBuffs could ever need, for example 11 + 6 = 17, parked under hideObj.
// If the pool runs out the bar keeps the icons it got, and DrawBuffs stops at that number.
void UIMemberBar::OnCreate() {
    for (int i = 0; i < buffMaxSize + debuffMaxSize; ++i) {
        const Ref<UIBuffItem> icon = UIObjectPool::instance->Open<UIBuffItem>(UI_TYPE::BUFFITEM, hideObj);
        if (!icon) break;
        CommonUtil::InitTransform(&icon->GetNode());
        if (buffIconSize > 0) icon->SetSize(Vec2(buffIconSize));
        UIBuffItemList.push_back(icon);
    }
    buffGrid->Reposition();
    // The empty sprite matches the starting grade of 0, for which DrawGrade changes nothing.
    if (pkGradeIcon) pkGradeIcon->SetSprite("");
    SetSelected(false);
}

void UIMemberBar::Draw(const MemberBarView& view) {
    if (label_level) {
        label_level->SetText(CommonUtil::LevelText(view.level));
        label_name->SetText(view.name);
    } else {
        label_name->SetText(CommonUtil::LevelText(view.level) + " " + view.name);
    }
    DrawGuildMark(view);
    DrawNumbers(view);
    DrawDistance(view);
    DrawGrade(view);
    DrawBuffs(view);
}

void UIMemberBar::SetClassIcon(int pcClass) {
    if (const char* icon = ClassIcon(pcClass)) spr_icon_class->SetSprite(icon);
}

void UIMemberBar::SetSelected(bool selected) {
    if (selectObj) selectObj->SetActive(selected);
}

void UIMemberBar::DrawGuildMark(const MemberBarView& view) {
    const bool hasGuild = view.guildRank >= kFirstGuildRank;
    GuildManager::SetGuildMark(*mark1, *mark2, hasGuild ? view.guildMark : 0);
}

// A maximum of 0 (a member whose values have not come yet) shows an empty gauge.
void UIMemberBar::DrawNumbers(const MemberBarView& view) {
    gauge_hp->SetFillAmount(Fraction(view.curHp, view.maxHp));
    if (label_hp) label_hp->SetText(HealthText(view.curHp, view.maxHp));
    if (gauge_mp) gauge_mp->SetFillAmount(Fraction(view.curMp, view.maxMp));
    if (label_mp) label_mp->SetText(HealthText(view.curMp, view.maxMp));
}

// Coordinates of different maps cannot be compared, so another map gives "?" before any distance
// is measured. Without a local player or controller the label keeps its last text.
void UIMemberBar::DrawDistance(const MemberBarView& view) {
    const Shared<PlayerData> own = LocalPlayer();
    if (!RangeLabel || !own) return;
    if (view.mapId != own->nMapID()) return RangeLabel->SetText("?");
    const Ref<CharAnimator> controller = LocalController();
    if (!controller) return;
    const Vec3 position = controller->GetNode().Position();
    // Height is left out: the world's x and z are compared with the view's two ground coordinates.
    // The result is cut, not rounded, so 12.9 shows as 12.
    const float distance = glm::length(Vec2(position.x, position.z) - view.place);
    RangeLabel->SetText(Format("{0}\nm", Truncate<int>(distance)));
}

// The sprite is set only when the grade changes, though Draw may run very often. Sprite numbers
// start one lower than grades: grade 3 shows icon_PK_rank02.
void UIMemberBar::DrawGrade(const MemberBarView& view) {
    if (!pkGradeIcon || view.pkGrade == grade) return;
    grade = view.pkGrade;
    pkGradeIcon->SetSprite(Format("icon_PK_rank0{0}", grade - 1));
}

void UIMemberBar::DrawBuffs(const MemberBarView& view) {
    size_t used = 0;
    int buffs = 0;
    int debuffs = 0;
    for (const BuffInfo& buff : view.buffs ? *view.buffs : std::vector<BuffInfo>{}) {
        if (used >= UIBuffItemList.size()) break;
        if (buff.special_effect == kPartyWideEffect) continue;
        const bool countsAsDebuff = buff.isDebuff && debuffMaxSize > 0;
        int& shown = countsAsDebuff ? debuffs : buffs;
        // A full kind is skipped and the loop goes on, because the other kind may still have room:
        // with limits of 11 and 6, a twelfth buff is passed over but a debuff after it is still
        // shown.
        if (shown >= (countsAsDebuff ? debuffMaxSize : buffMaxSize)) continue;
        ++shown;
        const Ref<UIBuffItem>& icon = UIBuffItemList[used++];
        icon->SetActive(true);
        // An icon that already hangs in the grid stays there, which spares a reparent and a
        // transform reset on each redraw.
        if (icon->GetNode().Parent() != &buffGrid->GetNode()) {
            icon->GetNode().SetParent(&buffGrid->GetNode());
            CommonUtil::InitTransform(&icon->GetNode());
        }
        // The counter has already moved on, hence the minus one: the third icon gets sibling index
        // 2. This keeps the grid in the order of the buff list even when icons come back from
        // parking.
        icon->GetNode().SetSiblingIndex(static_cast<int>(used) - 1);
        icon->SetBuff(buff, view.oid);
    }
    // Icons left over from a longer list go back to hideObj before the grid is laid out, or they
    // would keep their places in it.
    for (size_t i = used; i < UIBuffItemList.size(); ++i) {
        const Ref<Node> icon = &UIBuffItemList[i]->GetNode();
        if (icon->Parent() != hideObj) icon->SetParent(hideObj);
    }
    buffGrid->Reposition();
}

}  // namespace halcyra
