/*
 * Counts the stacks of the three materials and of the exchange box in the local player's item
 * list, works out how many exchanges they allow, and turns a press into one craft request.
 * RefreshItemData fills the lists and totals, and ChangeBox spends from what it left without
 * counting again, so a refresh has to follow each change of the inventory. OnCreate comes before
 * both, since it reads what a special exchange costs and makes the effects that a refresh can
 * play.
 */
#include "ui/screens/progress/ui_chanage_event.h"

#include "app/halcyra_manager.h"
#include "app/resources/resource_manager.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/loot_tables.h"
#include "data/util/nodes.h"
#include "data/util/stack_allocation.h"
#include "data/util/system_text.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_base.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr std::string_view kEffect = "Assets/Design/Fx/Prefabs/UI_Eff/Item_result.prefab";
constexpr int kBagFullText = 5001;
constexpr std::string_view kSpecialCountText = "교환 가능한 상자 ";
// After a request has been sent, presses are ignored for this long; Update counts it down in frame
// time.
constexpr float kRequestGuardSeconds = 1;

// Pointers to members let one loop read the three settings by position. Position k here goes with
// material_item_num[k] of the basic recipe and with slot k of item_rawList and totalCount.
constexpr std::array<int GameDataInfo::*, UIChanageEvent::kMaterialCount> kMaterials{
    &GameDataInfo::changeEventItemIndex1, &GameDataInfo::changeEventItemIndex2, &GameDataInfo::changeEventItemIndex3};

const GameDataInfo& Settings() {
    return HalcyraManager::instance->gameData;
}

Row<XML_Craft_Data> Recipe(int index) {
    return GetTable<XML_Craft_Table>()->Find(index);
}

// An index of 0 stands for no item and gives an empty list, as a missing player does, so
// RefreshItemData needs no check of its own. The stacks keep the order of itemList, which is the
// order that Take passes on.
ItemList StacksOf(const PlayerData* player, int itemIndex) {
    ItemList stacks;
    if (!player || itemIndex == 0) return stacks;
    for (const auto& [uid, item] : player->itemList) {
        if (item->index() == itemIndex) stacks.push_back(item);
    }
    return stacks;
}

// Sums in 64 bits and stops at the largest int, so that very many stacks read as 2147483647 and
// not as a negative count.
int Total(const ItemList& stacks) {
    int64_t total = 0;
    for (const Shared<ItemData>& item : stacks) total += item->itemCount;
    return static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max()));
}

}  // namespace

HALCYRA_COMPONENT(UIChanageEvent);

// Only rewardInfoObj is optional, so it is tested before each use, while eventPage and the two box
// labels are used untested.
void UIChanageEvent::Describe(Type<UIChanageEvent>& type) {
    type.Field("rawboxDisableObjs", &UIChanageEvent::rawboxDisableObjs);
    type.Field("boxDisableObjs", &UIChanageEvent::boxDisableObjs);
    type.Field("eventPage", &UIChanageEvent::eventPage);
    type.Field("rewardInfoObj", &UIChanageEvent::rewardInfoObj).Optional();
    type.Field("itemRawCountLabels", &UIChanageEvent::itemRawCountLabels);
    type.Field("baseBoxCountLabel", &UIChanageEvent::baseBoxCountLabel);
    type.Field("specialBoxCountLabel", &UIChanageEvent::specialBoxCountLabel);
    type.Method("ChangeBox", &UIChanageEvent::ChangeBox);
    type.Method("ClickRewardInfo", &UIChanageEvent::ClickRewardInfo);
    type.Method("CloseRewardInfo", &UIChanageEvent::CloseRewardInfo);
    type.Method("onclickClose", &UIChanageEvent::onclickClose);
}

void UIChanageEvent::OnCreate() {
    instance = this;
    for (ItemList& list : item_rawList) list.clear();
    totalCount.fill(0);
    // Read once and kept. Without the recipe the number stays 0, which RefreshItemData checks
    // before it divides by it.
    if (const auto special = Recipe(Settings().changeSpecialCraftIndex)) {
        specaialBoxRequestNum = special->material_item_num[0];
    }
    MakeEffects(boxDisableObjs, effectList);
    MakeEffects(rawboxDisableObjs, raweffectList);
    // The reward information is a popup of its own: Back puts it away and brings the page back, as its button does.
    if (const Ref<UIPopupBase> info = rewardInfoObj ? rewardInfoObj->Get<UIPopupBase>() : nullptr) {
        info->DisableHandler.Add(this, [this] { CloseRewardInfo(); });
    }
}

// Each effect stands beside its cover, under the same parent and at the same position, and not
// inside it: as a child it would vanish with the cover at the very moment it has to play.
void UIChanageEvent::MakeEffects(const std::vector<Ref<Node>>& covers, std::vector<Ref<ParticleEmitter>>& effects) {
    const Ref<Node> original = ResourceManager::instance->LoadEffect(kEffect);
    for (const Ref<Node>& cover : covers) {
        const Ref<Node> effect = original && cover ? Instantiate(original, cover->Parent()) : nullptr;
        if (!effect) continue;
        CommonUtil::InitTransform(effect);
        effect->SetLocalPosition(cover->LocalPosition());
        const Ref<ParticleEmitter> particles = effect->GetInTree<ParticleEmitter>(Node::Search::All);
        if (!particles) continue;
        // Keeps the particles still when the page shows, so that they wait for Cover to play them.
        particles->playOnShow = false;
        particles->Stop();
        effects.push_back(particles);
    }
}

// The page opens on the exchange view with a fresh count, and `false` keeps the covers that come
// off now from playing their effect.
void UIChanageEvent::OnShow() {
    CloseRewardInfo();
    RefreshItemData(false);
}

// The pointer is cleared only while it still names this page, so a newer page that took it over in
// OnCreate stays reachable.
void UIChanageEvent::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The timer may end slightly below 0, which ChangeBox also reads as free to send.
void UIChanageEvent::Update() {
    if (currTime > 0) currTime -= Time::Delta();
}

void UIChanageEvent::RefreshItemData(bool isEffect) {
    const Shared<PlayerData> player = LocalPlayer();
    for (int k = 0; k < kMaterialCount; ++k) {
        item_rawList[k] = StacksOf(player.Get(), Settings().*kMaterials[k]);
        totalCount[k] = Total(item_rawList[k]);
        if (k < std::ssize(itemRawCountLabels) && itemRawCountLabels[k]) {
            itemRawCountLabels[k]->SetText(CommonUtil::ConvertValueStringFormat(totalCount[k]));
        }
    }
    boxItemList = StacksOf(player.Get(), Settings().changeBoxItemIndex);
    // These covers follow the total of the first material alone; the other two show only in their
    // labels.
    Cover(rawboxDisableObjs, raweffectList, totalCount[0], isEffect);
    totalBoxCount = Total(boxItemList);

    // Starts at the cap and takes the smallest quotient. Holding 25, 9 and 40 against needs of 5,
    // 3 and 10 gives 5, 3 and 4, so 3 exchanges are possible. A need of 0 is passed over, which
    // also avoids dividing by it.
    baseBoxCount = kUnlimited;
    if (const auto base = Recipe(Settings().changeBaseCraftIndex)) {
        for (int k = 0; k < kMaterialCount; ++k) {
            const int need = base->material_item_num[k];
            if (need > 0) baseBoxCount = std::min(baseBoxCount, totalCount[k] / need);
        }
        baseBoxCountLabel->SetText(CommonUtil::ConvertValueStringFormat(baseBoxCount));
        // Only whole exchanges count: 7 boxes at 3 apiece give 2.
        specialBoxCount = specaialBoxRequestNum > 0 ? totalBoxCount / specaialBoxRequestNum : 0;
        specialBoxCountLabel->SetText(std::string(kSpecialCountText) +
                                      CommonUtil::ConvertValueStringFormat(specialBoxCount));
    }
    Cover(boxDisableObjs, effectList, totalBoxCount, isEffect);
}

// Slot n stands for item n + 1: with a count of 2 and five covers, slots 0 and 1 are open and
// slots 2 to 4 covered.
void UIChanageEvent::Cover(const std::vector<Ref<Node>>& covers, const std::vector<Ref<ParticleEmitter>>& effects,
                           int count, bool isEffect) {
    for (int slot = std::ssize(covers) - 1; slot >= 0; --slot) {
        const Ref<Node>& cover = covers[slot];
        if (!cover) continue;
        if (count < slot + 1) {
            cover->SetActive(true);
        } else if (cover->ActiveSelf()) {
            // Only a cover that was still on gets here, so the effect marks the moment the count
            // reaches the slot and does not play again at each refresh.
            cover->SetActive(false);
            if (isEffect && slot < std::ssize(effects) && effects[slot]) effects[slot]->Play();
        }
    }
}

// The count is capped before it is multiplied into what the request spends, and a request whose stacks would not
// fit its frame is not sent, so that neither the count nor the list of stacks can wrap on the wire.
void UIChanageEvent::ChangeBox(const std::string& indexname) {
    // A press that sends nothing leaves currTime alone, so it can be repeated at once.
    if (currTime > 0) return;
    // Text that is not a number counts as 0, the basic exchange.
    const bool isSpecial = ParseNumber<int>(indexname).value_or(0) != 0;
    const auto recipe = Recipe(isSpecial ? Settings().changeSpecialCraftIndex : Settings().changeBaseCraftIndex);
    const Shared<PlayerData> player = LocalPlayer();
    if (!recipe || !player) return;
    // One free place is enough, whatever the number of exchanges.
    if (player->MY_INVENTORY_COUNT - std::ssize(player->itemList) < 1) {
        CommonUtil::OpenWarningMsg(kBagFullText);
        return;
    }
    // A press given up halfway leaves the stacks of its earlier materials here; they must not go
    // out with this one.
    sendList.clear();
    int count = 0;
    if (!isSpecial) {
        count = std::min(baseBoxCount, kMaxExchanges);
        for (int k = 0; k < kMaterialCount; ++k) {
            if (item_rawList[k].empty()) continue;
            // At 5 apiece, 3 exchanges need 15.
            const int64_t need = int64_t{recipe->material_item_num[k]} * count;
            if (need <= 0) continue;
            if (totalCount[k] < need || !Take(item_rawList[k], need)) return;
        }
    } else {
        count = std::min(specialBoxCount, kMaxExchanges);
        const int64_t need = int64_t{specaialBoxRequestNum} * count;
        if (need > 0 && (totalBoxCount < need || !Take(boxItemList, need))) return;
    }
    if (sendList.size() > kMaxMaterialStacks) return;
    Network_Send::instance->C2G_Item_Craft_Create(recipe->index, count, 0, sendList);
    currTime = kRequestGuardSeconds;
}

// On failure sendList is left as it was. The cast to int loses nothing, because both callers first
// compare `need` with a total that is itself an int.
bool UIChanageEvent::Take(const ItemList& stacks, int64_t need) {
    const std::optional<ItemList> taken = AllocateStacks(stacks, static_cast<int>(need), StackOrder::AsListed);
    if (!taken) return false;
    sendList.insert(sendList.end(), taken->begin(), taken->end());
    return true;
}

void UIChanageEvent::ClickRewardInfo() {
    eventPage->SetActive(false);
    if (rewardInfoObj) rewardInfoObj->SetActive(true);
}

// Also reached from OnShow and from the popup's DisableHandler, so it sets both states outright
// and can run twice with the same result.
void UIChanageEvent::CloseRewardInfo() {
    eventPage->SetActive(true);
    if (rewardInfoObj) rewardInfoObj->SetActive(false);
}

// The menu closes the window where there is one; otherwise the page destroys its own node.
void UIChanageEvent::onclickClose() {
    if (UIGameMenu::instance) {
        UIGameMenu::instance->Close_Window();
    } else {
        GetNode().Destroy();
    }
}

}  // namespace halcyra
