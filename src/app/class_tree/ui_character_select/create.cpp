/*
 * Runs the two pages on which a new character is made: the class cards, then the preview with the
 * name entry. A chosen card calls SelectedClass, which starts the timed routine ShowChosenClass;
 * that brings up the preview page over the cards and later hides them. The choice is kept in
 * m_nSelect_, and the class and name to be sent are gathered in AccountManager until ClickCreate.
 * SetCreatePop opens and closes the whole, and has to stop the routine whichever way it goes.
 */
#include "app/button_sound.h"
#include "app/class_tree/ui_character_select.h"
#include "app/class_tree/ui_class_item.h"
#include "app/halcyra_manager.h"
#include "base/format.h"
#include "base/text.h"
#include "data/records/account_manager.h"
#include "data/records/player_data.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/tween.h"
#include "ui/shell/ui_message_box.h"

namespace halcyra {
namespace {

// By class.
constexpr std::array kPreviewWeapons{18, 42, 30};
// Its length is also the range check of SelectedClass, so 0 to 4 pass there, though only 0 to 2
// have a preview weapon.
constexpr std::array kDescriptions{
    "차원악마, 엑자일러를 코어로 제작된 갑주를 입은 성기사 엑실리스는 대검과 엑자일러의 광기를 이용해 묵직한 전투를 "
    "펼칩니다.",
    "DSS의 현장 집행관으로 파견된 엘리트, 랜서는 스태프를 이용한 창술과 코드마법을 통해 아군을 지원하는 전투를 "
    "펼칩니다.",
    "바이스의 검사인 엣지워커는 인격이 있는 검, 화령을 이용하여 수많은 차원검을 복제해 다채롭고 화려한 전투를 "
    "펼칩니다.",
    "미스틱이다",
    "거너",
};

constexpr Vec3 kCardsAbove{0, 700, 0};
constexpr float kCardsSlideSeconds = 0.3f;
constexpr float kSecondsUntilPreview = 0.28f;
// Counted from the preview, so the cards go about 0.68 seconds after the click. The chosen card
// has then ended its growth and slide, which take 0.6.
constexpr float kSecondsUntilCardsGo = 0.4f;
constexpr int kShortestName = 3;
constexpr int kNameTooShortText = 20008;

}  // namespace

void UICharacterSelect::RecvLoadingDoneHighPlayer(Shared<PlayerData> player) {
    // Only the present preview is animated; a player from an earlier choice or from another stand
    // is passed over.
    const Ref<Animator> animator = player == createPlayer_ ? player->gameObject->GetInTree<Animator>() : nullptr;
    if (!animator) return;
    animator->SetFloat("IsCombatArea", 1);
    animator->Play("select");
}

void UICharacterSelect::ClickCancel() {
    PlayButtonSound();
    SetCreatePop(false);
}

void UICharacterSelect::OnChangeName(const std::string& text) {
    AccountManager::instance->createNickName = text;
    // This only asks for some text. The least length is tested on the click, so a name of one or
    // two units gets a message.
    createBtn->SetUsable(!text.empty());
}

void UICharacterSelect::ClickCreate() {
    PlayButtonSound();
    // Counts UTF-16 units and not the bytes of the string; exactly three is enough.
    if (Utf16Length(AccountManager::instance->createNickName) < kShortestName) {
        UIMessageBox::Open(CommonUtil::GetSystemStr(kNameTooShortText), UIRootCamera);
    } else {
        HalcyraManager::instance->SendNewChar();
    }
}

void UICharacterSelect::ClickMotion(int motion) {
    // The body's comes first, and then those of its weapons.
    const std::vector<Ref<Animator>> animators = characterCreatePos->GetAllInTree<Animator>();
    if (animators.empty()) return;
    // Motion 0 moves body and weapons together, while the others play on the body alone. Motion 2
    // exists for two classes, and other values do nothing.
    if (motion == 0) {
        for (const Ref<Animator>& animator : animators) animator->Play("Skill1");
    } else if (motion == 1) {
        animators.front()->Play("Skill2");
    } else if (motion == 2 && selectClass == 0) {
        animators.front()->Play("social_Rush");
    } else if (motion == 2 && selectClass == 2) {
        ShowCreateCharacterWeapon(false);
        animators.front()->Play("social_Cheear");
    }
}

void UICharacterSelect::ShowCreateCharacterWeapon(bool isShown) {
    for (const Ref<Node>& weapon : CommonUtil::FindChildTagAll(characterCreatePos, "WEAPON"))
        weapon->SetActive(isShown);
}

void UICharacterSelect::SetCreatePop(bool isShown) {
    // A choice still waiting would otherwise bring the preview page up after the pop-up was
    // closed.
    StopRoutine("ShowChosenClass");
    classTreeView->SetActive(false);
    goCharacter_Create02->SetActive(false);
    goCharacter_Create01->SetActive(isShown);
    goCharacter_Select->SetActive(!isShown);
    if (!isShown) return;

    // The cards must be at rest before the grid places them, or a tween still running from the
    // last choice would move them off again.
    for (const Ref<UIClassItem>& card : CharButtonList) card->Rest();
    grid_class->Reposition();
    goMoveObject->SetLocalPosition(kCardsAbove);
    PositionTween::Begin(goMoveObject, kCardsSlideSeconds, kZero);
}

void UICharacterSelect::MoveAllClassItem(const UIClassItem& chosen) {
    for (const Ref<UIClassItem>& card : CharButtonList) {
        // The chosen card is told apart by address. It starts its own slide only later, so its
        // position still shows which side each other card is on.
        if (&*card != &chosen) card->MovePostion(chosen.GetNode().LocalPosition());
    }
}

void UICharacterSelect::SelectedClass(int pcClass) {
    if (!InRange(kDescriptions, pcClass)) return;
    m_nSelect_ = pcClass;
    // A second choice during the wait replaces the first, and the timing starts anew.
    RestartRoutine("ShowChosenClass", ShowChosenClass());
}

Routine UICharacterSelect::ShowChosenClass() {
    co_await Seconds(kSecondsUntilPreview);
    // Clear before it is shown, so that Update can fade it in.
    panel_create02->SetAlpha(0);
    goCharacter_Create02->SetActive(true);
    SetCreateCharacter(m_nSelect_);
    ShowClassInfo();
    AccountManager::instance->createCharType.byClass = static_cast<uint8_t>(m_nSelect_);
    co_await Seconds(kSecondsUntilCardsGo);
    goCharacter_Create01->SetActive(false);
}

void UICharacterSelect::SetCreateCharacter(int pcClass) {
    LightClass(pcClass);
    // Set before the body is made, since RecvLoadingDoneHighPlayer compares against it.
    createPlayer_ = MakeShared<PlayerData>();
    createPlayer_->charType.byClass = static_cast<uint8_t>(pcClass);
    if (InRange(kPreviewWeapons, pcClass)) {
        const auto weapon = MakeShared<ItemData>(kPreviewWeapons[pcClass]);
        weapon->SetInventory(IT_WEAR);
        createPlayer_->activeItemList.push_back(weapon);
    }
    PutOnStand(*createPlayer_, characterCreatePos);
}

void UICharacterSelect::ShowClassInfo() {
    // Picture names count from 1: class 0 gives character_01, cha_01_icon and graph_cha_01.
    const int number = m_nSelect_ + 1;
    spr_class_illust->SetSprite(Format("character_0{0}", number));
    spr_class_name->SetSprite(Format("cha_0{0}_icon", number));
    spr_class_name->FitContent();
    sprite_class_graph->SetSprite(Format("graph_cha_0{0}", number));
    label_class_desc->SetText(kDescriptions[m_nSelect_]);
}

}  // namespace halcyra
