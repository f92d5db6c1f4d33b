/*
 * Puts weapons, costumes and their glow on a character's model. `EquipItem` and `PreviewEquipItem`
 * choose what to show, and `Dressing` does it in two steps: it creates a holder node and starts a
 * load, and when the model arrives a callback fits it. The callback works with the look and combo
 * length read at the start, but reads buff states afresh. Both kinds of completion end in
 * `Finish`, which gives the new parts the character's layer, hidden and cloaked state.
 * `MakeGameObject` builds a separate copy for a screen and dresses it through the same path.
 */
#include <algorithm>

#include "app/resources/res_object.h"
#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "data/records/record_list.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/message_names.h"
#include "data/util/nodes.h"
#include "engine/animation/animator.h"
#include "presentation/effects/char_events.h"
#include "world/asset_path.h"
#include "world/avatar/body_swap.h"
#include "world/avatar/head_and_hair.h"
#include "world/object_data.h"

namespace halcyra {
namespace {

constexpr std::string_view kLeftSocket = "L_Weapon_soket";
constexpr std::string_view kRightSocket = "R_Weapon_soket";
constexpr std::string_view kShieldSocket = "Shield_soket";
constexpr std::string_view kBodyCostume = "isc_costume";
constexpr std::string_view kWeaponCostume = "isc_weapon_costume";
constexpr std::string_view kScreenLayer = "UI_Char";
constexpr const char* kHighDetail = "_High";

// The values serve as the second index into the table in `GlowOf`.
enum Hand { kMainHand, kSecondHand };

// For a weapon of class 3, the main hand reads `effectpath[4]` and the second hand
// `effectpath[5]`; class 1 reads `effectpath[3]` for both. The result is empty, meaning no glow,
// when the enchant level has no row, the class lies outside the table or the column names no
// asset.
std::string GlowOf(const ItemData& weapon, Hand hand) {
    // Which of an enchant row's effects each class shows in each hand.
    static constexpr size_t kColumns[PC_END][2] = {{0, 1}, {3, 3}, {2, 2}, {4, 5}, {6, 6}};
    const auto row = FindRow(GetTable<XML_GameData_Table>()->ItemEnchants(),
                             &XML_GameData_item_enchant_infoData::enchant_level, weapon.itemEnchat_Level);
    if (!row || !InRange(kColumns, weapon.userclass)) return "";
    const std::string& path = row->effectpath[kColumns[weapon.userclass][hand]];
    return NamesAsset(path) ? path : "";
}

// One character being dressed. A copy travels with each model that is still loading.
class Dressing {
public:
    // `character` must not be null, as it is read in the initialisers; both callers check it
    // first.
    Dressing(const ItemData& item, Ref<Node> character, const ItemList& wornItems, bool isUI)
        : character_(character), controller_(character->Get<CharAnimator>()), isUI_(isUI) {
        Shared<PlayerData> owner = item.playerData.Lock();
        // In the world the character's own player data outranks the item's owner. On a screen the
        // item's owner comes first, and the character's data only fills in when there is none.
        // With neither, `look_` stays empty, so costumes are not hidden and heads are not
        // refitted.
        if (controller_ && controller_->playerData && !(isUI && owner)) owner = controller_->playerData;
        if (owner) look_ = owner->charType;

        for (const Shared<ItemData>& worn : wornItems) {
            // The last worn armour in the list decides. With none the value stays empty, and
            // `CompleteWeapon` leaves the character's combo count alone.
            if (worn->IsWorn() && worn->maintype == INVEN_TAB_TYPE::ARMOR) comboLength_ = worn->maxcombo;
        }
    }

    // The node of the character's animator; without one there is nothing to dress.
    Ref<Node> Body() const {
        if (controller_) return controller_->Model();
        const auto animator = character_ ? character_->GetInTree<Animator>() : nullptr;
        return animator ? &animator->GetNode() : nullptr;
    }

    // A chariot is the exception among transformations: its rider is still dressed.
    bool KeepsItsForm() const { return HasBuffState(BSF_TRANSFORM) && !HasBuffState(BSF_TRANSFORM_CHARIOT); }
    bool HidesCostume() const { return look_ && look_->HidesCostume(); }

    // The model of the character's class, for when the costume is switched off.
    std::string PlainBodyPath() const {
        // Needs `look_`. `EquipItem` calls this only after `HidesCostume` was true, which implies
        // it.
        const auto row = GetTable<XML_Char_Table>()->Find(look_->byClass, look_->byRace);
        return row ? row->path : "";
    }

    void HangWeapons(ItemData& item, bool emptiesSockets) const {
        const bool isCostume = item.sub_type == kWeaponCostume;
        // Removes what this record hung earlier, so equipping it again does not add a second set.
        // Models hung by other records go only when the sockets are emptied below.
        item.DestroyWeaponModels();
        if (emptiesSockets || isCostume) EmptySockets();
        item.weaponGameObject1 = Hang(item, item.path1, kLeftSocket, isCostume ? "" : GlowOf(item, kMainHand));
        item.weaponGameObject2 = Hang(item, item.path2, kShieldSocket, GlowOf(item, kSecondHand));
    }

    void LoadBody(const ItemData& item, const std::string& path) const {
        // The costume that was chosen last wins, whichever model arrives last.
        if (const Ref<Node> earlier = character_->Find("armor")) earlier->DestroyNow();
        // The name is what the next call searches for to find this holder.
        const Ref<Node> holder = Node::Create("armor", character_);
        // Screens load the detailed body, so a path "x/body" becomes "x/body_High". Weapons use
        // the same path in both places.
        holder->Add<ResObject>()->StartLoadModel(
            isUI_ ? path + kHighDetail : path, item.userclass, false, "",
            [dressing = *this, holder](Ref<Node> model) { dressing.CompleteBody(holder, model); });
    }

private:
    bool HasBuffState(int mask) const {
        return controller_ && controller_->objData && controller_->objData->HasBuffState(mask);
    }

    // `Body()` must not be null here or in `Hang`; the public methods return early when it is.
    void EmptySockets() const {
        for (const std::string_view name : {kLeftSocket, kRightSocket, kShieldSocket}) {
            const Ref<Node> socket = Body()->FindInTree(name);
            if (socket && socket->Child(0)) socket->Child(0)->DestroyNow();
        }
    }

    // Either hand falls back on the right socket.
    Ref<Node> Hang(const ItemData& item, const std::string& path, std::string_view socketName,
                   const std::string& glow) const {
        Ref<Node> socket = Body()->FindInTree(socketName);
        if (!socket) socket = Body()->FindInTree(kRightSocket);
        // A weapon without a second model gives an empty reference here, and nothing is created.
        if (!socket || !NamesAsset(path)) return {};

        const Ref<Node> holder = Node::Create("weapon1", socket);
        holder->SetTag("WEAPON");
        holder->Add<ResObject>()->StartLoadModel(
            path, item.userclass, true, glow, [dressing = *this](Ref<Node> model) { dressing.CompleteWeapon(*model); });
        // Returned without waiting for the model, so the record holds the holder and not the model
        // itself.
        return holder;
    }

    void CompleteBody(Ref<Node> holder, Ref<Node> costume) const {
        // The character may have been transformed meanwhile.
        const Ref<Node> body = KeepsItsForm() ? nullptr : Body();
        // Without a controller, the search for an animator may end at the costume that was just
        // loaded under the holder. Swapping into it would put the parts on a model that is
        // destroyed right after.
        if (body && !body->IsUnder(*holder)) {
            // Comes before the swap destroys the old parts; `Finish` starts the cloaking again
            // with the new ones.
            if (controller_) controller_->ClearCloakingData();
            SwapBodyParts(*body, *costume, look_);
        }
        // The parts in use have been moved to the body by now. What is left of the costume goes
        // with the holder, as does the whole model when no swap took place.
        holder->DestroyNow();
        Finish();
    }

    void CompleteWeapon(Node& model) const {
        if (controller_) {
            controller_->ClearCloakingData();
            const auto animator = model.Get<Animator>();
            // There are three outcomes: a model without a working animator clears the reference,
            // one with the "IsCombatArea" parameter replaces it, and one that has an animator but
            // lacks the parameter leaves the earlier reference in place.
            if (!animator || !animator->Controller()) {
                controller_->weaponAnimator = nullptr;
            } else if (animator->HasParameter("IsCombatArea")) {
                controller_->weaponAnimator = animator;
            }
            if (comboLength_) controller_->maxComboCount = *comboLength_;
            controller_->SetHash();
        }
        Finish();
    }

    // Gives the new parts whatever look the rest of the character has at present.
    void Finish() const {
        // Stands before the early return because a screen's character may have no controller.
        if (isUI_) CommonUtil::ChangeLayersRecursively(character_, kScreenLayer);
        const Ref<CharEvents> events = controller_ ? controller_->charEvent() : nullptr;
        if (!events) return;

        events->init();
        if (controller_->objData && controller_->objData->HasState(CGSF_INVISIBLE_GM)) events->HideObj(true);
        // Makes up for the `ClearCloakingData` calls in the completions; without it a cloaked
        // character would become visible on changing equipment.
        if (HasBuffState(BSF_CLOAKING)) controller_->StartCloaking();
    }

    Ref<Node> character_;
    Ref<CharAnimator> controller_;
    bool isUI_;
    std::optional<CharType> look_;
    std::optional<int> comboLength_;
};

bool IsWeaponCostume(const Shared<ItemData>& item) {
    return item->sub_type == kWeaponCostume;
}

// Shows the worn weapon in place of a hidden weapon costume. The nested `EquipItem` takes the
// weapon branch, so the calls go no deeper.
void EquipRealWeapon(Ref<Node> character, const ItemList& wornItems, bool isUI, const Weak<PlayerData>& owner) {
    Shared<ItemData> weapon = FindRecord(wornItems, &ItemData::maintype, INVEN_TAB_TYPE::WEAPON);
    if (!weapon) return;
    // The owned record's models are those on the character in the world.
    if (isUI) {
        // Hanging a weapon destroys the record's earlier models and stores the new ones. On a
        // clone, that leaves the weapon in the character's hand in the world untouched.
        weapon = weapon->CreateCloneData();
        // `Dressing` takes the look from the owner. The nested call must find costumes hidden
        // again, or the weapon costume in the list would keep the weapon from being hung.
        weapon->playerData = owner;
    }
    weapon->EquipItem(character, wornItems, true, isUI);
}

void CompleteScreenCopy(const Shared<PlayerData>& player, const Node& model) {
    CommonUtil::ChangeLayersRecursively(player->gameObject, kScreenLayer);
    ShowHeadAndHair(model, player->charType);
    for (const Shared<ItemData>& worn : player->activeItemList) {
        // A fresh record for the same reason as the clone above: the worn one keeps its references
        // to the models in the world. Only the index, enchant level and owner are carried over.
        ItemData item(worn->index());
        item.itemEnchat_Level = worn->itemEnchat_Level;
        item.playerData = player;
        item.EquipItem(player->gameObject, player->activeItemList, true, true);
    }
    // Sent once the items have been asked for, without waiting for their models.
    CommonUtil::SendMSG(Messages::RecvLoadingDoneHighPlayer, player);
}

}  // namespace

void ItemData::EquipItem(Ref<Node> character, const ItemList& wornItems, bool clearWeapon, bool isUI) {
    if (!character) return;
    const Dressing dressing(*this, character, wornItems, isUI);
    if (dressing.KeepsItsForm() || !dressing.Body()) return;
    const bool hidesCostume = dressing.HidesCostume();

    if (maintype == INVEN_TAB_TYPE::WEAPON) {
        // With a weapon costume worn, the real weapon is skipped and the costume's own call fills
        // the hands. When costumes are hidden, both calls hang the real weapon, and emptying the
        // sockets each time keeps it from appearing twice.
        if (hidesCostume || std::ranges::none_of(wornItems, IsWeaponCostume))
            dressing.HangWeapons(*this, clearWeapon || hidesCostume);
    } else if (maintype == INVEN_TAB_TYPE::COSTUME && sub_type == kBodyCostume) {
        const std::string plain = hidesCostume ? dressing.PlainBodyPath() : "";
        // Falls back on the costume when the class has no model of its own, so the body is not
        // left without a path.
        dressing.LoadBody(*this, plain.empty() ? path1 : plain);
    } else if (maintype == INVEN_TAB_TYPE::COSTUME && sub_type == kWeaponCostume) {
        if (hidesCostume) {
            EquipRealWeapon(character, wornItems, isUI, playerData);
        } else {
            dressing.HangWeapons(*this, true);
        }
    }
}

// Unlike `EquipItem`, this disregards the setting that hides costumes and any weapon costume in
// the list, because the item being tried on is the one to show.
void ItemData::PreviewEquipItem(Ref<Node> character, const ItemList& wornItems, bool clearWeapon, bool isUI) {
    if (!character) return;
    const Dressing dressing(*this, character, wornItems, isUI);
    if (!dressing.Body()) return;

    const bool isCostume = maintype == INVEN_TAB_TYPE::COSTUME;
    if (maintype == INVEN_TAB_TYPE::WEAPON || (isCostume && sub_type == kWeaponCostume))
        dressing.HangWeapons(*this, clearWeapon);
    if (isCostume && sub_type == kBodyCostume) dressing.LoadBody(*this, path1);
}

void PlayerData::MakeGameObject(const std::string& path) {
    // Stored before the load starts, so that the callback can compare it with the copy it was
    // started for.
    gameObject = Node::Create(szName);
    const auto loader = gameObject->Add<ResObject>();
    loader->obj = objectData;
    loader->classType = charType.byClass;
    // The weak reference does not keep the player alive during the load; if the player is gone by
    // then, the model is left undressed and no message is sent.
    loader->StartLoad(path + kHighDetail,
                      [self = Weak<PlayerData>(weak_from_this()), copy = gameObject](Ref<Node> model) {
                          // A screen may have asked for another copy meanwhile.
                          if (self && self->gameObject == copy) CompleteScreenCopy(self.Lock(), *model);
                      });
}

}  // namespace halcyra
