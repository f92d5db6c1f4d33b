/*
 * Lists the account's characters and keeps the slots, the model on the stand and the info panel in
 * step with the registry's playerUID. OnShow and a newly received list both go through
 * OnRecvPlayerSlot, which rebuilds the slots and then calls CreatePlayer. A click on a slot writes
 * playerUID first, then refreshes the slots and the model. CreatePlayer copies that id to
 * currentPlayer_, which setinfo and the deletion use. Pressing start makes the start button
 * unusable, and that state also blocks changing slots and going back.
 */
#include "app/character_select/ui_char_select.h"

#include "app/character_select/class_faces.h"
#include "app/character_select/ui_char_select_scene.h"
#include "app/character_select/ui_char_slot.h"
#include "app/halcyra_manager.h"
#include "app/resources/resource_manager.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_tables.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr size_t kLeastSlots = 5;
constexpr float kSlotPitch = 100;
constexpr float kSlideFromX = 100;
constexpr float kSlideToX = -280;
constexpr float kSlideDelay = 0.15f;

}  // namespace

HALCYRA_COMPONENT(UI_CharSelect);

void UI_CharSelect::Describe(Type<UI_CharSelect>& type) {
    type.Base<UI_CharPage>();
    type.Field("deletePopup", &UI_CharSelect::deletePopup);
    type.Field("deleteName", &UI_CharSelect::deleteName);
    type.Field("deleteNotice", &UI_CharSelect::deleteNotice);
    type.Field("slotRoot", &UI_CharSelect::slotRoot);
    type.Field("info", &UI_CharSelect::info);
    type.Field("startBtn", &UI_CharSelect::startBtn);
    type.Field("classicon", &UI_CharSelect::classicon);
    type.Field("nameLabel", &UI_CharSelect::nameLabel);
    type.Field("classNameLabel", &UI_CharSelect::classNameLabel);
    type.Field("levelLabel", &UI_CharSelect::levelLabel);
    type.Field("powerLabel", &UI_CharSelect::powerLabel);
    type.Method("OnRecvPlayerSlot", &UI_CharSelect::OnRecvPlayerSlot);
    type.Method("OnClickNewChar", &UI_CharSelect::OnClickNewChar);
    type.Method("OnClickDeleteChar", &UI_CharSelect::OnClickDeleteChar);
    type.Method("OnClickDelete", &UI_CharSelect::OnClickDelete);
    type.Method("OnClickDeleteCharClose", &UI_CharSelect::OnClickDeleteCharClose);
    type.Method("OnClickDelNoticeClose", &UI_CharSelect::OnClickDelNoticeClose);
    type.Method("OnClickGameStart", &UI_CharSelect::OnClickGameStart);
    type.Method("ReserverSelect", &UI_CharSelect::ReserverSelect);
    type.Method("PressPage", &UI_CharSelect::PressPage);
    type.Method("ReleasePage", &UI_CharSelect::ReleasePage);
}

void UI_CharSelect::OnShow() {
    UI_CharPage::OnShow();
    OnRecvPlayerSlot();
}

void UI_CharSelect::Update() {
    if (isPress_) TurnByDrag();
}

void UI_CharSelect::GoBack() {
    if (deleteNotice->ActiveSelf()) return OnClickDelNoticeClose();
    if (deletePopup->ActiveSelf()) return OnClickDeleteCharClose();
    ReserverSelect();
}

void UI_CharSelect::OnRecvPlayerSlot() {
    // The list is cleared together with the nodes, so that ShowChosenCharacter cannot reach a slot
    // that is gone.
    slotRoot->DestroyChildrenNow();
    slotList_.clear();
    if (!ObjectManager::instance) return;

    const ObjectManager::Players characters = ObjectManager::instance->GetAllMyPlayer();
    // Two characters give two filled slots and three padding slots with id 0; five or more give no
    // padding.
    if (const Ref<Node> original = ResourceManager::instance->LoadUI("UI/UIItem/UICharSlot")) {
        for (const Shared<PlayerData>& character : characters) AddSlot(original, character->nPID);
        while (slotList_.size() < kLeastSlots) AddSlot(original, 0);
    }
    if (const auto view = slotRoot->GetInParents<ScrollView>()) view->ResetPosition();
    // Until there is a character, the start button has nothing to start.
    startBtn->SetGrey(characters.empty());
    // This runs for an empty list too, which clears the stand and hides the info panel.
    CreatePlayer();
}

void UI_CharSelect::OnClickSlot(Ref<UI_CharSlot> slot) {
    if (!startBtn->IsUsable() || slot->playerUID() == ObjectManager::instance->playerUID) return;
    // The id must change before the refresh, because ResetSlot compares each slot with it to
    // decide the highlight.
    ObjectManager::instance->playerUID = slot->playerUID();
    ShowChosenCharacter();
}

void UI_CharSelect::ShowChosenCharacter() {
    for (const Ref<UI_CharSlot>& each : slotList_) each->ResetSlot();
    CreatePlayer();
}

void UI_CharSelect::OnClickNewChar() {
    UI_CharSelectScene::instance->OnClickCreatePage();
}

void UI_CharSelect::OnClickDeleteChar() {
    // The box opens blank, so a name typed for an earlier deletion cannot confirm this one.
    deleteName->SetText("");
    deletePopup->SetActive(true);
}

void UI_CharSelect::OnClickDelete() {
    deletePopup->SetActive(false);
    const Shared<PlayerData> player = ObjectManager::instance->GetPlayer(currentPlayer_);
    // The typed name must equal the character's name exactly. A mismatch, or a character that has
    // left the registry, sends nothing and opens the notice.
    if (player && player->szName == deleteName->Text()) {
        Network_Send::instance->C2G_DELETEPC_Packet(player->nPID);
    } else {
        deleteNotice->SetActive(true);
    }
}

void UI_CharSelect::OnClickGameStart() {
    ObjectManager& registry = *ObjectManager::instance;
    const Shared<PlayerData> player = registry.GetPlayer(registry.playerUID);
    // The early returns come before any change, so without a model or an animator the start button
    // stays usable.
    if (!player || !player->gameObject) return;
    const auto animators = player->gameObject->GetAllInTree<Animator>();
    if (animators.empty()) return;

    animators.front()->Play("Ready");
    for (const Ref<Animator>& animator : animators) animator->SetFloat("IsCombatArea", 1);
    registry.playerData = player;
    // Disabled before the request goes out, so OnClickSlot and ReserverSelect already refuse to
    // act while the game is being entered.
    startBtn->SetUsable(false);
    HalcyraManager::SendGameEnter();
}

void UI_CharSelect::ReserverSelect() {
    // Once the start button is pressed, the map's loading must not be broken off.
    if (HalcyraManager::instance && startBtn->IsUsable()) HalcyraManager::instance->StartReServerSelet();
}

void UI_CharSelect::ReleasePage() {
    isPress_ = false;
    EndDrag();
}

// The list's size before the push is the new slot's number. Slot 3 therefore starts at x 100, y
// -300 and slides to x -280 after a delay of 0.45, so the slots come in one after another.
void UI_CharSelect::AddSlot(const Ref<Node>& original, int pid) {
    const int number = static_cast<int>(slotList_.size());
    const Vec3 start{kSlideFromX, -kSlotPitch * static_cast<float>(number), 0};
    const Ref<UI_CharSlot> slot = Instantiate(original, slotRoot)->Get<UI_CharSlot>();
    slotList_.push_back(slot);
    slot->GetNode().SetLocalTransform(start, kNoRotation, kOne);
    // The number must be set before SetPlayerUID, whose ResetSlot uses it to tell an empty slot
    // from a locked one.
    slot->slotNum = number;
    slot->SetPlayerUID(pid);
    slot->normal->onClick.Set(this, [this, slot] { OnClickSlot(slot); });
    slot->empty->onClick.Set(this, [this] { OnClickNewChar(); });

    // The slide is optional: a template without the tween stays at its start position.
    if (const auto slide = slot->Get<PositionTween>()) {
        slide->from = start;
        slide->to = {kSlideToX, start.y, 0};
        slide->delay = kSlideDelay * static_cast<float>(number);
        slide->Restart();
    }
}

void UI_CharSelect::CreatePlayer() {
    currentPlayer_ = ObjectManager::instance->playerUID;
    const Shared<PlayerData> player = ObjectManager::instance->GetPlayer(currentPlayer_);
    // A new list brings new records, so the same id is not enough for the model to stay.
    if (!player || !cameraLook || player->gameObject != cameraLook) {
        // The stand is cleared before the class is looked up, so no character, or a class without
        // a table row, leaves it empty.
        charPos->DestroyChildrenNow();
        const auto body =
            player ? FindRow(GetTable<XML_Char_Table>()->character, &XML_Char::class_type, player->charType.byClass)
                   : nullptr;
        // A row is looked up only for an existing player, so this test covers the player as well.
        if (body) {
            ResetCamera();
            player->MakeGameObject(body->path);
            CommonUtil::PlaceUnder(player->gameObject, charPos);
            // TurnByDrag turns this node, and the test above compares against it to see whether
            // the model is still the current one.
            cameraLook = player->gameObject;
        }
    }
    setinfo();
}

void UI_CharSelect::setinfo() {
    const Shared<PlayerData> player = ObjectManager::instance->GetPlayer(currentPlayer_);
    info->SetActive(static_cast<bool>(player));
    if (!player) return;
    nameLabel->SetText(player->szName);
    powerLabel->SetText(CommonUtil::ConvertValueStringFormat(player->combatPoint));
    levelLabel->SetText(std::to_string(player->nLevel));
    // The range check keeps a class number without an entry from indexing outside kClassFaces.
    if (InRange(kClassFaces, player->charType.byClass)) {
        classNameLabel->SetText(kClassFaces[player->charType.byClass].name);
        classicon->SetSprite(kClassFaces[player->charType.byClass].icon);
    }
}

}  // namespace halcyra
