/*
 * Fills one row from a player's record when SetInfo is called and passes a tap on to the party
 * panel. Nothing here redraws over time, so health, distance and states change only with another
 * SetInfo. clickitem hands over the row itself, and UIIngameParty reads the target from its pData.
 */
#include "ui/screens/social/ui_ingame_pk_list_item.h"

#include <array>

#include "base/format.h"
#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "data/util/display_names.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/screens/social/ui_ingame_party.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr std::array<std::string_view, 5> kClassIcons{"icon_exil", "icon_lancer", "icon_edge", "icon_gunner",
                                                      "icon_soul"};
// The harmful states by icon, the stun last.
constexpr std::array kStates{BSF_CHAOS, BSF_TRANSFORMDEBUFF, BSF_SILENCE, BSF_SLOW};

}  // namespace

HALCYRA_COMPONENT(UIIngamePkListItem);

void UIIngamePkListItem::Describe(Type<UIIngamePkListItem>& type) {
    type.Field("label_name", &UIIngamePkListItem::label_name);
    type.Field("spr_icon_class", &UIIngamePkListItem::spr_icon_class);
    type.Field("mark1", &UIIngamePkListItem::mark1);
    type.Field("mark2", &UIIngamePkListItem::mark2);
    type.Field("gauge_hp", &UIIngamePkListItem::gauge_hp);
    type.Field("RangeLabel", &UIIngamePkListItem::RangeLabel);
    type.Field("StateObjs", &UIIngamePkListItem::StateObjs);
    type.Field("stateGrid", &UIIngamePkListItem::stateGrid);
    type.Field("selectObj", &UIIngamePkListItem::selectObj);
    type.Method("clickitem", &UIIngamePkListItem::clickitem);
}

void UIIngamePkListItem::SetInfo(const Shared<PlayerData>& player) {
    pData = player;
    // pData is already set here, so a player without an object is stored while the row keeps its
    // earlier look. The party panel tests for the object again before targeting.
    if (!player || !player->objectData) return;
    const ObjectData& object = *player->objectData;
    const int pcClass = player->charType.byClass;
    if (pcClass >= 0 && pcClass < std::ssize(kClassIcons)) spr_icon_class->SetSprite(kClassIcons[pcClass]);
    label_name->SetText(CommonUtil::LevelText(object.status.level) + " " + player->szName);
    const bool isInGuild = player->G_Rank >= GR_KNIGHT;
    // A rank below GR_KNIGHT counts as no guild, and 0 is passed whatever G_Mark holds.
    GuildManager::SetGuildMark(*mark1, *mark2, isInGuild ? player->G_Mark : 0);
    const int maxHp = object.status.max_hp();
    // The casts keep the fraction: 450 of 600 gives 0.75, where whole numbers would give 0. A
    // maximum of 0 empties the gauge instead of dividing by zero.
    gauge_hp->SetFillAmount(maxHp > 0 ? static_cast<float>(object.status.cur_hp) / static_cast<float>(maxHp) : 0);
    const Shared<ObjectData> own = LocalObject();
    if (own) {
        const Vec3 there = object.Position();
        const Vec3 here = own->Position();
        // Height is left out and the fraction cut off: 3 along x and 4 along z make 5 at any
        // height, and 12.9 shows as 12.
        const auto metres = static_cast<int>(Distance(Vec3(there.x, 0, there.z), Vec3(here.x, 0, here.z)));
        RangeLabel->SetText(Format("{0}\nm", metres));
    }
    for (const Ref<Node>& icon : StateObjs) icon->SetActive(false);
    for (size_t i = 0; i < kStates.size() && i < StateObjs.size(); ++i) {
        StateObjs[i]->SetActive(object.HasBuffState(kStates[i]));
    }
    if (StateObjs.size() > kStates.size()) {
        // The stun is read from the animator's coroutine instead of a buff state, and takes the
        // icon after the four of kStates, StateObjs[4].
        StateObjs[kStates.size()]->SetActive(object.animator && static_cast<bool>(object.animator->runStunCoroutine));
    }
    stateGrid->Reposition();
}

void UIIngamePkListItem::clickitem() {
    if (UIIngameParty::instance) UIIngameParty::instance->clickpklistitem(this);
}

}  // namespace halcyra
