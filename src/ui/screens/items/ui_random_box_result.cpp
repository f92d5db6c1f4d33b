/*
 * Runs the window that shows what random boxes gave: cards are laid out face down, dealt one by
 * one, then turned by the player or all at once. Each AddItem that gets an icon puts it in
 * iconList and lowers overItemCount, which OverUsingWait watches before it starts the deal.
 * DirectionRoutine shows the icons, waits until no card is face down and then brings the buttons
 * that lead out. The back is the card's state: while bgBack is active the card is closed, and Turn
 * switches it off. Until then a card can roll through random pictures from the window's
 * IconNameList, so it keeps its own picture aside. ReBuy empties the window and sends the
 * purchase, ready for new cards.
 */
#include "ui/screens/items/ui_random_box_result.h"

#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "data/tables/item_table.h"
#include "data/tables/loot_tables.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/platform/user_input.h"
#include "engine/scene/game_time.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "net/network_send.h"
#include "presentation/effects/auto_destroy.h"
#include "presentation/effects/effect_pool.h"
#include "ui/screens/common/purse.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"
#include "world/shop/shop_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Store_Goods;

constexpr std::string_view kEffectFolder = "Assets/Design/Fx/Prefabs/UI_Eff/";
constexpr int kHighGrade = 4;
constexpr int kLegendGrade = 5;
constexpr int kTopGrade = 6;
constexpr float kHighCardScale = 1.2f;
constexpr float kDragStep = 0.25f;
constexpr float kDragDeadZone = 10;
// Measured on the back, not on the finger: from a resting place at 0, the finger has to travel
// more than 320 to bring the back past 80.
constexpr float kDragTurnsAt = 80;
constexpr float kRollSeconds = 0.1f;

constexpr int kGridIcons = 10;
constexpr int kBonusIcons = 12;
constexpr int kRowOfFive = 5;
constexpr float kLostAnswerSeconds = 1.5f;
constexpr const char* kLostAnswerText = "접속이 원활하지 않습니다.";
constexpr int kSoldOutText = 6304;
constexpr int kPkGradeText = 20041;
constexpr int kMainStore = 1;

// The reveal of a turned card, by grade.
struct Reveal {
    const char* effect;
    const char* outline;
    float nameDelay;
};
constexpr const char* kSpecialEffect = "UIGuardian_gacha_Eff_Hero";
constexpr float kSpecialDelay = 2.5f;
// Row 0 is grade 1, so readers pass the grade less one: grade 5 takes the fifth row, with an
// outline and a name after 1.5 seconds. A grade without a row turns with no effect, and its name
// comes after kRollSeconds.
constexpr std::array<Reveal, 6> kReveals{{
    {"UIGuardian_gacha_Eff", nullptr, 0.1f},
    {"UIGuardian_gacha_Eff", nullptr, 0.1f},
    {"UIGuardian_gacha_Eff_green", nullptr, 0.1f},
    {"UIGuardian_gacha_Eff_blue", nullptr, 0.1f},
    {"UIGuardian_gacha_Eff_Legend", "Item_grade_outline_H", 1.5f},
    {"UIGuardian_gacha_Eff_Hero", "Item_grade_outline_L", 2.5f},
}};

Ref<Node> PlaceEffect(std::string_view name, const Ref<Node>& parent) {
    const Ref<Node> effect =
        EffectPool::instance->LoadEffect(std::string(kEffectFolder) + std::string(name) + ".prefab");
    if (!effect) return nullptr;
    effect->SetParent(parent);
    // Set after the parent, so that the effect lies at the parent's own origin and takes on its
    // scale; on a grown card it grows too.
    effect->SetLocalTransform(kZero, kNoRotation, kOne);
    return effect;
}

// The bag's figure would stand in front of the cards.
void ShowBagFigure(bool show) {
    // OnStart hides the figure and CloseWindow shows it again, so a new way of closing has to pass
    // through CloseWindow. The bag may not exist at either moment.
    if (UIInventory::instance && UIInventory::instance->charObj) UIInventory::instance->charObj->SetActive(show);
}

void EndEffect(const Ref<Node>& effect) {
    if (!effect) return;
    if (const auto end = effect->Get<AutoDestroy>()) end->DestroyThis();
}

}  // namespace

// --- A card ---

HALCYRA_COMPONENT(UIRandomBoxResultIcon);

void UIRandomBoxResultIcon::Describe(Type<UIRandomBoxResultIcon>& type) {
    type.Base<UIItemIcon>();
    type.Field("bgBack", &UIRandomBoxResultIcon::bgBack);
    type.Field("dragObj", &UIRandomBoxResultIcon::dragObj);
    type.Method("Stop", &UIRandomBoxResultIcon::Stop);
    type.Method("pressIcon", &UIRandomBoxResultIcon::pressIcon);
    type.Method("StartDiretion", &UIRandomBoxResultIcon::StartDiretion);
}

void UIRandomBoxResultIcon::SetItemData(const Shared<ItemData>& data, std::string_view atlas) {
    UIItemIcon::SetItemData(data, atlas);
    if (!data) return;
    nameLabel->SetText(data->item_name);
    // Read back from the sprite, so the base call above has to have set the picture first.
    // RestorePicture needs this name once the roll has replaced the sprite.
    OrginIconName = IconSpr->SpriteName();
    OrginAtlas = data->atlas;
    OrginGrade = data->grade;
    OrginIconEfffect = data->iconeffect;
    GradeBgSpr->SetSprite("item_slot_gacha");
    GradeIconSpr->SetSprite(CommonUtil::GetItemGradeName(OrginGrade) + "_gacha");
    nameLabel->SetActive(false);
    // A card that was turned before still has this set, and RandomChangeRoutine would end at its
    // first check.
    isStop = false;
    gacha_special = data->gacha_special;
    Resize();
    bgBack->SetActive(true);
    // Made once per icon: a second call with new data keeps the effect it has instead of laying
    // another over it.
    if (!effectObj) effectObj = PlaceEffect("UIGuardian_gacha_back_eff", GetNode());
}

void UIRandomBoxResultIcon::Resize() {
    const bool isLow = OrginGrade < kHighGrade && gacha_special != 1;
    const float scale = isLow ? 1.0f : kHighCardScale;
    GetNode().SetLocalScale(Vec3(scale));
    // Every name keeps one size and one line, below the foot of a grown card; only the card grows.
    Node& name = nameLabel->GetNode();
    // Taken only the first time. Resize runs again at the deal, and reading the moved label then
    // would push the name lower with each call.
    if (!nameSeat) nameSeat = name.LocalPosition();
    const Ref<Widget> card = GetNode().Get<Widget>();
    // Half of what a grown card gains in height, used for small cards too so that names in a row
    // line up. With a card 100 high this is 10; a name seated at -60 goes to -70, which a grown
    // card stores as -58.3 because its scale of 1.2 brings that back to -70.
    const float growth = card ? (kHighCardScale - 1.0f) * card->LocalRect().Size().y * 0.5f : 0.0f;
    name.SetLocalScale(Vec3(1.0f / scale));
    name.SetLocalPosition((*nameSeat - Vec3(0, growth, 0)) / scale);
    bgBack->SetSprite(isLow ? "itemicon_back_2" : "itemicon_back");
    dragObj->SetActive(!isLow);
}

void UIRandomBoxResultIcon::Stop() {
    if (!IsFaceDown()) return;
    Turn(true);
    const bool isSpecial = gacha_special == 1;
    const auto reveal = RowAt(kReveals, OrginGrade - 1);
    // The name waits for the reveal effect: 2.5 seconds on a special card whatever its grade,
    // otherwise the time in the grade's row.
    StartRoutine(nameOpen(isSpecial ? kSpecialDelay : reveal ? reveal->nameDelay : kRollSeconds));
    if (OrginGrade == kTopGrade) PlayUISound("UI_Gacha_03");
}

void UIRandomBoxResultIcon::Clear() {
    // Leaves the name hidden, unlike Stop; AllClearRoutine shows it after its own pause.
    if (IsFaceDown()) Turn(false);
}

void UIRandomBoxResultIcon::StartDiretion() {
    // The handle is kept so that Turn can end the roll at once instead of at its next step.
    rolling_ = StartRoutine(RandomChangeRoutine());
}

void UIRandomBoxResultIcon::pressIcon() {
    // Update ignores touches until this is set, so a pull counts only on a card that was pressed.
    // Turn clears it.
    isPress = true;
    dragObj->SetActive(false);
    if (effectObj) effectObj->SetActive(false);
}

bool UIRandomBoxResultIcon::IsFaceDown() const {
    return bgBack->ActiveSelf();
}

void UIRandomBoxResultIcon::OnDestroy() {
    EndEffect(effectObj);
    EndEffect(StopEffect);
    EndEffect(lineEffect);
}

// High cards are opened by pulling the back away: it follows the finger at a quarter of its movement.
void UIRandomBoxResultIcon::Update() {
    if (OrginGrade < kHighGrade || !isPress || !IsFaceDown()) return;
    const auto& touches = UserInput::instance->Touches();
    const bool isHeld = !touches.empty() && touches.front().phase != TouchPhase::Ended;
    if (!isHeld) {
        // Letting go does not move the back home. The next pull starts from where it was left,
        // since only the finger's movement is added.
        _isDrag = false;
        return;
    }
    if (!_isDrag) {
        _isDrag = true;
        _dragStart = touches.front().position;
        return;
    }
    _currentPos = touches.front().position;
    const float distance = _dragStart.y - _currentPos.y;
    // The start point stays as it is here, so slow movements add up until they pass the dead zone
    // instead of being lost frame by frame.
    if (std::abs(distance) <= kDragDeadZone) return;
    const Vec3 place = bgBack->GetNode().LocalPosition();
    // A finger that rises by 40 gives a distance of -40 and lifts the back by 10; pulling down
    // works the same way.
    bgBack->GetNode().SetLocalPosition({place.x, place.y - distance * kDragStep, place.z});
    const float y = bgBack->GetNode().LocalPosition().y;
    if (y > kDragTurnsAt || y < -kDragTurnsAt) return Stop();
    // The movement up to here is used up. Without a new start point it would be added again on the
    // next frame.
    _dragStart = _currentPos;
}

// A special card reveals itself with the top grade's effect, but only the player's turn asks for the top mark.
void UIRandomBoxResultIcon::Turn(bool byPlayer) {
    isPress = false;
    _isDrag = false;
    bgBack->SetActive(false);
    dragObj->SetActive(false);
    isStop = true;
    GetNode().SetLocalRotation(kNoRotation);
    // The roll has to end before the picture is restored, or a late step could put a random
    // picture on the open card.
    rolling_.Stop();
    RestorePicture();

    // On the player's turn only the value 1 counts as special; when all cards are cleared, any
    // value but 0 does.
    const bool isSpecial = byPlayer ? gacha_special == 1 : gacha_special != 0;
    if (const auto reveal = RowAt(kReveals, OrginGrade - 1)) {
        // A special card of grade 5 goes without its outline, while grade 6 keeps its own even
        // when special.
        const bool hasOutline = reveal->outline && (!isSpecial || OrginGrade != kLegendGrade);
        if (hasOutline) lineEffect = PlaceEffect(reveal->outline, GetNode());
        StopEffect = PlaceEffect(isSpecial ? kSpecialEffect : reveal->effect, GetNode());
    }
    if (UIRandomBoxResult::instance) PlayUISound(UIRandomBoxResult::instance->endSound);
}

void UIRandomBoxResultIcon::RestorePicture() {
    IconSpr->SetAtlas(OrginAtlas);
    IconSpr->SetSprite(OrginIconName);
    GradeIconSpr->SetSprite(CommonUtil::GetItemGradeName(OrginGrade));
    GradeBgSpr->SetSprite(CommonUtil::GetItemGradeBGName(OrginGrade, OrginIconEfffect));
    if (effectObj) effectObj->SetActive(false);
}

Routine UIRandomBoxResultIcon::RandomChangeRoutine() {
    while (!isStop) {
        const auto* picture = UIRandomBoxResult::instance ? UIRandomBoxResult::instance->GetRandomIcon() : nullptr;
        if (picture) {
            GradeIconSpr->SetSprite(CommonUtil::GetItemGradeName(picture->grade));
            IconSpr->SetAtlas(picture->atlas);
            IconSpr->SetSprite(picture->iconName);
        }
        co_await Seconds(kRollSeconds);
    }
}

Routine UIRandomBoxResultIcon::nameOpen(float time) {
    co_await RealSeconds(time);
    nameLabel->SetActive(true);
}

// --- The window ---

HALCYRA_COMPONENT(UIRandomBoxResult);

void UIRandomBoxResult::Describe(Type<UIRandomBoxResult>& type) {
    type.Field("itemGrid", &UIRandomBoxResult::itemGrid);
    type.Field("closeObj", &UIRandomBoxResult::closeObj);
    type.Field("bonusSlot", &UIRandomBoxResult::bonusSlot);
    type.Field("bonusLabel", &UIRandomBoxResult::bonusLabel);
    type.Field("endSound", &UIRandomBoxResult::endSound).Optional();
    type.Field("rebuyBtnObj", &UIRandomBoxResult::rebuyBtnObj);
    type.Field("rebuyMoneyIcon", &UIRandomBoxResult::rebuyMoneyIcon);
    type.Field("rebuyMoneyLabel", &UIRandomBoxResult::rebuyMoneyLabel);
    type.Field("AllClearBtnObj", &UIRandomBoxResult::AllClearBtnObj);
    type.Field("overScale", &UIRandomBoxResult::overScale).Optional();
    type.Field("overSize", &UIRandomBoxResult::overSize).Optional();
    type.Method("AllClear", &UIRandomBoxResult::AllClear);
    type.Method("ReBuy", &UIRandomBoxResult::ReBuy);
    type.Method("CloseWindow", &UIRandomBoxResult::CloseWindow);
    type.Method("BtnEffectFunc_Blue", &UIRandomBoxResult::BtnEffectFunc_Blue);
}

void UIRandomBoxResult::SetRandomBoxIndex(int index) {
    _randomBoxIndex = index;
    // Emptied before the lookup, so an unknown box leaves no pictures from the last one. Rolling
    // cards then keep the picture they have.
    IconNameList.clear();
    const auto box = GetTable<XML_RandomBox_Table>()->Find(index);
    if (!box || box->random_list.empty()) return;
    // Only the first list of the box is read. An item listed twice is added twice, and so turns up
    // more often in the roll.
    for (const auto& entry : box->random_list.front().random_item_info) {
        const auto item = GetTable<XML_Item_Table>()->Find(entry.item_index);
        if (!item) continue;
        if (item->sub_type != "isc_guardian_card") {
            IconNameList.push_back({item->grade, item->atlas, item->itemicon});
            continue;
        }
        // A guardian card is shown as the guardian it gives: the card's effect leads to the
        // guardian's row, which names the small icon. The grade still comes from the card. If a
        // link is missing, the entry is skipped.
        const auto effect = item->use_effect.empty() ? nullptr : FirstRow(item->use_effect.front().iut_guardian_card);
        const auto guardian = effect ? GetTable<XML_Guardian_Table>()->Find(effect->guardian_index) : nullptr;
        if (!guardian) continue;
        IconNameList.push_back({item->grade, ItemData(guardian->item_index).atlas, guardian->guardianicon + "_s"});
    }
}

// Up to ten cards fill the grid, the 11th and 12th wait in the bonus slot, and from the 13th on all share the grid.
void UIRandomBoxResult::AddItem(const Shared<ItemData>& itemdata) {
    const auto icon =
        UIObjectPool::instance->Open<UIRandomBoxResultIcon>(UI_TYPE::RANDOMBOXRESULTICON, itemGrid->GetNode());
    if (!icon) return;
    // The number of cards before this one. The 13th finds 12 here and brings the two waiting cards
    // back into the grid; for later cards the bonus slot is already empty.
    if (count < kGridIcons) {
        icon->GetNode().SetParent(itemGrid->GetNode());
    } else if (count < kBonusIcons) {
        bonusSlot->SetActive(true);
        icon->GetNode().SetParent(bonusSlot);
    } else {
        while (bonusSlot->ChildCount() > 0) bonusSlot->Child(0)->SetParent(itemGrid->GetNode());
        bonusSlot->SetActive(false);
        icon->GetNode().SetParent(itemGrid->GetNode());
    }
    // Comes before SetItemData, whose Resize sets the scale of a high card; the other way round
    // this would undo it.
    icon->GetNode().SetLocalTransform(kZero, kNoRotation, kOne);
    icon->SetItemData(itemdata);
    iconList.push_back(icon);
    icon->SetActive(false);
    --overItemCount;
    ++count;
}

void UIRandomBoxResult::AddItem(int itemIndex) {
    AddItem(MakeShared<ItemData>(itemIndex));
}

void UIRandomBoxResult::StartWait() {
    isOverDirection = true;
    // Has to be set before the routine starts, as its loop ends as soon as this is false.
    isWait = true;
    StartRoutine(OverUsingWait());
}

void UIRandomBoxResult::StartDirection() {
    dealing_ = StartRoutine(DirectionRoutine());
}

const UIRandomBoxResult::RandomListData* UIRandomBoxResult::GetRandomIcon() const {
    // The result points into IconNameList, so it holds only until SetRandomBoxIndex fills the list
    // anew.
    if (IconNameList.empty()) return nullptr;
    return &IconNameList[static_cast<size_t>(Random().Int(0, static_cast<int>(IconNameList.size())))];
}

void UIRandomBoxResult::AllClear() {
    // Presses during a run are ignored, so two runs never turn the same cards side by side.
    if (!clearRoutine) clearRoutine = StartRoutine(AllClearRoutine());
}

void UIRandomBoxResult::ReBuy() {
    const auto goods = RebuyGoods();
    if (!goods) return CloseWindow();
    // Every refusal comes before anything is torn down, so the player keeps the opened cards and
    // the buttons.
    if (!MayRebuy(*goods)) return;
    isPlaying = true;
    UIGameMenu::instance->StoreRandomItemIndex = goods->index;
    // Ended before the icons are destroyed, since the routine walks over them between its pauses.
    clearRoutine.Stop();
    clearRoutine = nullptr;
    ClearForRebuy();
    DestroyIcons();
    bonusLabel->SetActive(false);
    closeObj->SetActive(false);
    rebuyBtnObj->SetActive(false);
    Network_Send::instance->C2G_ITEMBUY_SHOP_Packet(0, kMainStore, goods->index, 1);
}

void UIRandomBoxResult::CloseWindow() {
    // Set first, so that OnHide does not call back into this method when the window goes away.
    isClosing_ = true;
    ShowBagFigure(true);
    if (UIGameMenu::instance) UIGameMenu::instance->StoreRandomItemIndex = 0;
    GetNode().Destroy();
}

void UIRandomBoxResult::BtnEffectFunc_Blue(Ref<Node> obj) {
    PlayUIEffect("UI_touch2_Blue", obj);
}

void UIRandomBoxResult::OnStart() {
    UIGameMenu::PushPopup(&GetNode());
    closeObj->SetActive(false);
    bonusSlot->SetActive(false);
    rebuyBtnObj->SetActive(false);
    AllClearBtnObj->SetActive(false);
    ShowBagFigure(false);
    count = 0;
    isPlaying = true;
    isOverDirection = false;
}

// Hiding the window, as the back action does, closes it.
void UIRandomBoxResult::OnHide() {
    if (!ActiveSelf() && !isClosing_) CloseWindow();
}

// A refused re-buy, or a deal that never comes, still leaves the close button: there is always a way out.
Routine UIRandomBoxResult::AllClearRoutine() {
    const auto faceDown = [&] {
        std::vector<Ref<UIRandomBoxResultIcon>> found;
        for (const auto& icon : iconList) {
            if (icon && icon->IsFaceDown()) found.push_back(icon);
        }
        return found;
    };
    const auto cards = faceDown();
    // One card of grade 4 or more makes the whole run slow; without one, all cards turn in a
    // single step. Ten cards with one of grade 5 and no special one take nine pauses of 0.1 and
    // one of 1.5, 2.4 seconds in all.
    const bool isSlow = std::ranges::any_of(cards, [](const auto& icon) { return icon->Grade() >= kHighGrade; });
    const float shortPause = iconList.size() >= kBonusIcons ? 0.05f : 0.1f;
    for (const auto& icon : cards) {
        if (!icon) continue;
        icon->Clear();
        if (isSlow) {
            float pause = shortPause;
            if (icon->IsSpecial() || icon->Grade() > kLegendGrade) {
                PlayUISound("UI_Gacha_03");
                pause = kSpecialDelay;
            } else if (icon->Grade() == kLegendGrade) {
                pause = 1.5f;
            }
            co_await RealSeconds(pause);
        }
        // The card may have been destroyed during the pause, so it is checked again.
        if (icon) icon->ShowName();
    }
    clearRoutine = nullptr;
}

Row<XML_Store_Goods> UIRandomBoxResult::RebuyGoods() {
    const auto store = FirstRow(GetTable<XML_Store_Table>()->store);
    const int wanted = UIGameMenu::instance ? UIGameMenu::instance->StoreRandomItemIndex : 0;
    return store ? FindRow(store->Goods(), &XML_Store_Goods::index, wanted) : nullptr;
}

bool UIRandomBoxResult::MayRebuy(const XML_Store_Goods& goods) {
    const ShopItem* record = ShopManager::instance->FindBuyLimit(goods.index);
    // A buy_number of 0 means no limit. With a limit of 3 and 3 bought, nothing is left and the
    // purchase is refused.
    if (record && goods.buy_number > 0 && goods.buy_number - record->BuyNumber < 1) {
        CommonUtil::OpenWarningMsg(kSoldOutText);
        return false;
    }
    const Shared<PlayerData> player = LocalPlayer();
    // An equal grade is refused too: a condition of 5 lets a player through from 6 on. A condition
    // of 0 asks nothing.
    if (goods.cond_pkp_grade != 0 && player && goods.cond_pkp_grade >= player->pkp_grade) {
        CommonUtil::OpenWarningMsg(kPkGradeText);
        return false;
    }
    if (RefuseWithoutMoney(goods.payment_type, goods.price)) return false;
    if (goods.random_box_index != 0) {
        const auto box = GetTable<XML_RandomBox_Table>()->Find(goods.random_box_index);
        // The fixed items of the box need room as well: 10 drawn and 1 fixed ask for 11 places.
        if (RefuseWithoutBagSpace(goods.random_box_get_count + (box ? box->fix_count : 0))) return false;
        // Written only once every check has passed, so a refused purchase leaves the menu's box as
        // it was.
        UIGameMenu::instance->randomBoxIndex = goods.random_box_index;
    }
    return true;
}

void UIRandomBoxResult::ShowRebuyPrice() {
    const auto goods = RebuyGoods();
    if (!goods) return;
    rebuyMoneyIcon->SetSprite(CommonUtil::GetPriceIconName(goods->payment_type));
    rebuyMoneyLabel->SetText(CommonUtil::ConvertValueStringFormat(goods->price));
}

void UIRandomBoxResult::ShowWayOut() {
    AllClearBtnObj->SetActive(false);
    closeObj->SetActive(true);
    isPlaying = false;
    LayOutButtons();
}

void UIRandomBoxResult::OnWaitTimedOut() {
    // A deal under way brings the close button itself when its cards are open.
    if (!isDealing()) ShowWayOut();
}

void UIRandomBoxResult::DestroyIcons() {
    for (const auto& icon : iconList) {
        if (icon) icon->GetNode().DestroyNow();
    }
    iconList.clear();
    // The next card has to count as the first again, or it would land in the bonus slot.
    count = 0;
}

// A lost answer leaves the close button, so that the player is not held in the window.
Routine UIRandomBoxResult::OverUsingWait() {
    float left = kWaitSeconds;
    // Ends when all awaited cards are here, when the time is up, or when isWait is cleared from
    // elsewhere; in that last case the cards that came are dealt.
    while (isWait && left > 0 && overItemCount > 0) {
        co_await NextFrame();
        left -= Time::Delta();
    }
    isWait = false;
    if (left <= 0) {
        UIMessageBox_NonBtn::Open(kLostAnswerText, kLostAnswerSeconds);
        OnWaitTimedOut();
        co_return;
    }
    // With nothing to show the window hides itself, and OnHide turns that into a close.
    if (iconList.empty()) co_return SetActive(false);
    StartDirection();
}

// A crowded grid shrinks further where its rows would otherwise run out of the room between the title and the buttons.
float UIRandomBoxResult::CrowdedScale() const {
    const Ref<Node> holder = itemGrid->GetNode().Parent();
    const Ref<Widget> room = holder ? holder->Get<Widget>() : nullptr;
    const Vec2 cell = itemGrid->Cell();
    if (!room || overSize <= 0 || cell.x <= 0 || cell.y <= 0) return overScale;
    // Rounded up, so a last row that is not full counts: 31 cards in columns of 6 make 6 rows.
    const auto rows = static_cast<float>((std::ssize(iconList) + overSize - 1) / overSize);
    const Vec2 block(cell.x * static_cast<float>(overSize), cell.y * rows);
    const Vec2 fits = room->LocalRect().Size() / block;
    // overScale is the upper limit. A block of 600 by 720 in a room of 540 by 540 fits at 0.9
    // across and 0.75 down, so an overScale of 0.8 gives way to 0.75.
    return std::min({overScale, fits.x, fits.y});
}

Routine UIRandomBoxResult::DirectionRoutine() {
    closeObj->SetActive(false);
    rebuyBtnObj->SetActive(false);
    AllClearBtnObj->SetActive(false);
    for (const auto& icon : iconList) {
        icon->Resize();
        // Moving each icon to the end in turn leaves the children in the order of iconList, which
        // is the order the grid should show.
        icon->GetNode().SetSiblingIndex(icon->GetNode().Parent()->ChildCount() - 1);
    }
    const bool isCrowded = iconList.size() >= kBonusIcons;
    itemGrid->GetNode().SetLocalScale(isCrowded ? Vec3(CrowdedScale(), CrowdedScale(), 1) : kOne);
    itemGrid->SetColumns(isCrowded ? overSize : kRowOfFive);
    itemGrid->Reposition();

    const float pause = isCrowded ? 0.05f : 0.1f;
    for (size_t i = 0; i < iconList.size(); ++i) {
        iconList[i]->SetActive(true);
        if (i == kGridIcons && iconList.size() == kGridIcons + 1) {
            bonusSlot->SetActive(true);
            bonusLabel->SetActive(true);
        }
        // Hidden cards take no room, so the grid grows as they come.
        itemGrid->Reposition();
        if (bonusSlot->ActiveSelf()) bonusSlot->Get<Widget>()->Reflow();
        PlayUISound("UI_Gacha_04");
        co_await RealSeconds(pause);
    }
    AllClearBtnObj->SetActive(true);
    // It does not matter who turns the cards: the player's own turns and AllClear both end this
    // wait.
    co_await Until([&] { return std::ranges::none_of(iconList, [](const auto& icon) { return icon->IsFaceDown(); }); });
    AllClearBtnObj->SetActive(false);
    closeObj->SetActive(true);
    isPlaying = false;
    if (isStoreRandom) {
        rebuyBtnObj->SetActive(true);
        ShowRebuyPrice();
    }
    LayOutButtons();
}

void UIRandomBoxResult::LayOutButtons() {
    // Called after buttons are shown or hidden, so that the row closes up around those that
    // remain.
    if (const Ref<Node> row = closeObj->Parent()) row->Get<Widget>()->Reflow();
}

}  // namespace halcyra
