// The ring of numbers that float over characters, and the labels of gained experience.
#include "base/format.h"
#include "data/tables/skill_table.h"
#include "data/util/nodes.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "engine/ui/world_follower.h"
#include "modes/tutorial/tutorial_manager.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// How many numbers can be out at once; the next one takes over the slot that was filled longest
// ago.
constexpr size_t kRingSize = 100;
constexpr float kTextSeconds = 1;

Ref<UIDamageTextItem> MakeTextItem(const Ref<Node>& parent) {
    return UIObjectPool::instance->Open<UIDamageTextItem>(UI_TYPE::DAMAGETEXTITEM, parent);
}

// Critical and double are tested before the amount, so a critical hit of 0 still reads as
// critical. Only a hit with neither flag can be a miss, by a damage of 0 or by the dodge flag.
DAMAGETEXTTYPE TypeOfHit(int damage, int flag) {
    const bool isDouble = (flag & DF_DOUBLE_DMG) != 0;
    if (flag & DF_CRITICAL) return isDouble ? DAMAGETEXTTYPE::CRITICALDOUBLE : DAMAGETEXTTYPE::CRITICAL;
    if (isDouble) return DAMAGETEXTTYPE::DOUBLE;
    return damage == 0 || (flag & DF_DODGE) ? DAMAGETEXTTYPE::MISS : DAMAGETEXTTYPE::NORMAL;
}

}  // namespace

void UIGame::ShowDamage(const ObjectData::DamageInfo& hit) {
    const Shared<ObjectData> player = LocalObject();
    if (!player) return;
    const Shared<ObjectData> attacker = hit.attackerData.Lock();
    const bool isByPlayer = hit.attacker == player->nOID;
    const bool involvesPlayer = isByPlayer || hit.target == player->nOID;
    // A hit between others is dropped when its attacker can be found and is not owned by the
    // player.
    if (!involvesPlayer && attacker && attacker->ownerID() != player->nOID) return;

    const Shared<ObjectData> target = ObjectManager::instance->GetObject(hit.target);
    if (!target || target->isObject) return;
    if (TutorialManager::instance && attacker && attacker->isNPC) return;

    // A hit on oneself shows no damage number, but the absorbed and reflected amounts below are
    // still looked at.
    if (hit.attacker != hit.target) {
        AddText(hit.target, hit.damage, TypeOfHit(hit.damage, hit.flag), target->nPID == player->nPID,
                hit.skill ? hit.skill->attacktype : "");
    }
    if (isByPlayer && hit.Absorb_HP > 0) AddText(hit.attacker, hit.Absorb_HP, DAMAGETEXTTYPE::HPABSORB, true);
    if (isByPlayer && hit.Absorb_MP > 0) AddText(hit.attacker, hit.Absorb_MP, DAMAGETEXTTYPE::MPABSORB, true);
    // Reflected damage falls on the one who struck, so its number floats over the attacker. The
    // player sees it on either side of the hit.
    if (involvesPlayer && hit.ReflectionDamage > 0) {
        AddText(hit.attacker, hit.ReflectionDamage, DAMAGETEXTTYPE::REFLECTION, false);
    }
}

void UIGame::AddText(int oid, int value, DAMAGETEXTTYPE type, bool isPlayer, std::string_view attacktype) {
    const auto found = textRootList.find(oid);
    if (found == textRootList.end() || !found->second) {
        if (const Shared<ObjectData> object = ObjectManager::instance->GetObject(oid)) AddTextRoot(*object);
        return;
    }
    TextObj& text = damageTextList_[textnum];
    // Runs from 0 to 99 and back to 0. A number still on show when its slot comes round again is
    // cut short, its item being set up anew for the new hit.
    textnum = (textnum + 1) % kRingSize;
    if (!text.obj) text.obj = MakeTextItem(objectInfoUI);
    text.lifeTime = kTextSeconds;
    text.obj->SetDamage(*found->second, isPlayer, type, value, attacktype);
}

// An object without an animator or a body gets no anchor. An anchor that exists is attached again
// rather than made twice.
void UIGame::AddTextRoot(const ObjectData& data) {
    if (!data.animator || !data.gameObject) return;
    Ref<DamageTextRootClass>& anchor = textRootList[data.nOID];
    if (!anchor) anchor = Instantiate(anchorOriginal_->GetNode(), DamageTextRoot)->Get<DamageTextRootClass>();
    // The player's anchor outlives a map, and its body does not.
    anchor->Attach(data);
}

void UIGame::RemoveTextRoot(int oid) {
    // The entry leaves the map before its node is destroyed, so the map never holds an anchor that
    // is being torn down. An unknown id does nothing.
    const auto entry = textRootList.extract(oid);
    if (entry && entry.mapped()) entry.mapped()->GetNode().DestroyNow();
}

// Takes the items out of the anchors' grids without hiding them or touching their lifetimes, and
// fills empty slots with new items. The anchors are told only after all items have moved, so that
// each judges by what it finally holds.
void UIGame::ClearText() {
    for (TextObj& text : damageTextList_) {
        if (text.obj) {
            text.obj->GetNode().SetParentInPlace(DamageTextRoot);
        } else {
            text.obj = MakeTextItem(objectInfoUI);
        }
    }
    for (const auto& [oid, anchor] : textRootList) {
        if (anchor) anchor->HoldingChanged();
    }
}

void UIGame::AddExpLabel(int value) {
    // Steps on before use, so the label taken is the one used longest ago: with five labels, 4 is
    // followed by 0. ExpTexts must not be empty, as the remainder by 0 is undefined.
    curExpLabelindex = (curExpLabelindex + 1) % ExpTexts.size();
    Label& label = *ExpTexts[curExpLabelindex];
    label.SetText(Format("EXP +{0:N0}", value));
    RestartTweens(label.GetNode());
    // The index is past the last child, which puts the label at the end; the grid is laid out
    // after that, to follow the new order.
    label.GetNode().SetSiblingIndex(ExpLabelGrid->GetNode().ChildCount());
    ExpLabelGrid->Reposition();
}

void UIGame::FillTextRing() {
    // The slots have to exist first: ClearText then makes an item for each empty one.
    damageTextList_.resize(kRingSize);
    ClearText();
}

void UIGame::AgeTexts() {
    // Without a main camera nothing ages, and the numbers wait with the time they had left.
    if (!Camera::Main()) return;
    for (TextObj& text : damageTextList_) {
        if (!text.obj || !text.obj->ActiveSelf()) continue;
        text.lifeTime -= Time::Delta();
        if (text.lifeTime < 0) Retire(*text.obj);
    }
    // Comes after the retiring, so that numbers whose time is up no longer push others aside.
    KeepNumbersClear();
}

void UIGame::KeepNumbersClear() {
    // Numbers follow their bodies, and bodies walk: two that came clear of each other can be carried together. Every
    // anchor that holds a number is brought to its body first, so that each is kept clear of where the others stand
    // on this frame.
    const std::vector<Ref<DamageTextRootClass>> holding = DamageTextRootClass::Holding();
    for (const Ref<DamageTextRootClass>& anchor : holding) anchor->Get<WorldFollower>()->Follow();
    for (const Ref<DamageTextRootClass>& anchor : holding) anchor->KeepClearAsBodiesMove();
}

void UIGame::Retire(UIDamageTextItem& item) {
    // Has to be asked before the item changes parent, because the holder is found by the grid that
    // the item's node is in. The holder is told last, when the item has already left it.
    const Ref<DamageTextRootClass> holder = DamageTextRootClass::HolderOf(item.GetNode());
    item.SetActive(false);
    item.GetNode().SetParent(DamageTextRoot);
    if (holder) holder->HoldingChanged();
}

}  // namespace halcyra
