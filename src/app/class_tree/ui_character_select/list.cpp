/*
 * Runs the character list, the screen's entry point, and holds the helpers that the create pages
 * and the class tree share. OnCreate gathers the slots, and OnStart fills them from ObjectManager
 * and selects the first. SelectSlot records the chosen character in ObjectManager's playerUID and
 * playerData, and starting or deleting later goes by that playerUID rather than by the slot.
 * ClickStart either asks the server to enter or sets up the intro locally. PutOnStand and
 * LightClass serve the previews of the other pages too.
 */
#include "app/back_key.h"
#include "app/button_sound.h"
#include "app/class_tree/ui_character_select.h"
#include "app/class_tree/ui_class_item.h"
#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/tables/char_tables.h"
#include "data/tables/class_table.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "data/util/display_names.h"
#include "data/util/nodes.h"
#include "engine/ui/button.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "net/network_send.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// This screen knows the first three classes only.
constexpr std::array kClassNames{"엑실리스", "랜서", "엣지워커"};
// Must be as long as kClassNames, because FillSlot checks a class against the names only and then
// indexes both.
constexpr std::array kClassPictures{"character_image", "character_image2", "character_image3"};
constexpr size_t kSlotCount = 4;
// Added once a frame, not by time: a panel at 0 is fully opaque after 34 frames.
constexpr float kFadeStep = 0.03f;

float Share(double part, double whole) {
    // A whole of 0, such as a maximum not yet known, gives an empty bar instead of a division by
    // zero. 50 of 200 gives 0.25.
    return whole > 0 ? static_cast<float>(part / whole) : 0;
}

// The row can be missing for an unknown pair of class and race, so callers test it before use.
Row<XML_Char> BodyRowOf(const PlayerData& player) {
    return GetTable<XML_Char_Table>()->Find(player.charType.byClass, player.charType.byRace);
}

// The intro is played without the server, so its hero is made here.
void MakeIntroPlayer(const Shared<PlayerData>& player) {
    constexpr int kIntroObject = -10000;
    constexpr int kIntroMap = 2;
    constexpr int kIntroHealth = 10000;

    const auto object = MakeShared<ObjectData>();
    // Object and player carry the same number, and the object is registered under it below.
    object->nOID = player->nOID = kIntroObject;
    object->nPID = player->nPID;
    object->orgPos.setPos(3630, 500, 373);
    object->orgPos.setAngle(0);
    // Without a row the height keeps its default.
    if (const Row<XML_Char> body = BodyRowOf(*player)) object->objHeight = body->dmguiheight;
    // Overwrites the level of the player itself as well, not just that of the new object.
    object->status.level = player->nLevel = 1;
    object->status.base.attack_speed = kFullRate;
    object->status.base.max_hp = object->status.cur_hp = kIntroHealth;
    object->runSpeed = GetTable<XML_ClassDataTable>()->getMoveSpeed_Base(player->charType.byClass);

    player->SetMapID(kIntroMap);
    player->rageCurrent = 0;
    player->objectData = object;
    ObjectManager::instance->AddObject(kIntroObject, object);
    // Comes last, when the level, the status values and the object are in place.
    ObjectManager::ApplyStatusPlayer(*player);
}

}  // namespace

HALCYRA_COMPONENT(UICharacterSelect);

// The strings are the names by which fields and methods are found from outside the C++ code.
// Renaming a member does not rename its string, so the two have to be kept in step by hand.
// ClickTreeWeaphon is not listed, as the weapon buttons call it directly.
void UICharacterSelect::Describe(Type<UICharacterSelect>& type) {
    using Self = UICharacterSelect;
    type.Field("UIRootCamera", &Self::UIRootCamera);
    type.Field("selectBtnSlot", &Self::selectBtnSlot);
    type.Field("characterSelectPos", &Self::characterSelectPos);
    type.Field("selectCamera", &Self::selectCamera);
    type.Field("startBtn", &Self::startBtn);
    type.Field("deletePopup", &Self::deletePopup);
    type.Field("selectInfo", &Self::selectInfo);
    type.Field("selectClassName", &Self::selectClassName);
    type.Field("selectCharName", &Self::selectCharName);
    type.Field("selectMap", &Self::selectMap);
    type.Field("selectCharLv", &Self::selectCharLv);
    type.Field("selectCharHP", &Self::selectCharHP);
    type.Field("selectCharMP", &Self::selectCharMP);
    type.Field("selectCharEXP", &Self::selectCharEXP);
    type.Field("selectCharClass", &Self::selectCharClass);
    type.Field("charLight", &Self::charLight);
    type.Field("goCharacter_Select", &Self::goCharacter_Select);
    type.Field("goCharacter_Create01", &Self::goCharacter_Create01);
    type.Field("goMoveObject", &Self::goMoveObject);
    type.Field("CharButtonList", &Self::CharButtonList);
    type.Field("grid_class", &Self::grid_class);
    type.Field("goCharacter_Create02", &Self::goCharacter_Create02);
    type.Field("panel_create02", &Self::panel_create02);
    type.Field("characterCreatePos", &Self::characterCreatePos);
    type.Field("createBtn", &Self::createBtn);
    type.Field("spr_class_illust", &Self::spr_class_illust);
    type.Field("spr_class_name", &Self::spr_class_name);
    type.Field("sprite_class_graph", &Self::sprite_class_graph);
    type.Field("label_class_desc", &Self::label_class_desc);
    type.Field("selectClass", &Self::selectClass);
    type.Field("classTreeView", &Self::classTreeView);
    type.Field("classTreePos", &Self::classTreePos);
    type.Field("classTreeCamera", &Self::classTreeCamera);
    type.Field("classTreeCameraPos", &Self::classTreeCameraPos);
    type.Field("classTreeSkillCameraPos", &Self::classTreeSkillCameraPos);
    type.Field("classTreeItemPos", &Self::classTreeItemPos);
    type.Field("treePage", &Self::treePage);
    type.Field("skillInfoPage", &Self::skillInfoPage);
    type.Field("treeClassSelectObj", &Self::treeClassSelectObj);
    type.Method("ClickSelectCharacter", &Self::ClickSelectCharacter);
    type.Method("ClickStart", &Self::ClickStart);
    type.Method("ClickBack", &Self::ClickBack);
    type.Method("ClickCharacterDelete", &Self::ClickCharacterDelete);
    type.Method("ClickDeleteOK", &Self::ClickDeleteOK);
    type.Method("ClickDeleteNo", &Self::ClickDeleteNo);
    type.Method("RecvLoadingDoneHighPlayer", &Self::RecvLoadingDoneHighPlayer);
    type.Method("ClickCancel", &Self::ClickCancel);
    type.Method("OnChangeName", &Self::OnChangeName);
    type.Method("ClickCreate", &Self::ClickCreate);
    type.Method("ClickMotion", &Self::ClickMotion);
    type.Method("SetClassTreeCreateCharacter", &Self::SetClassTreeCreateCharacter);
    type.Method("SetSkillStatus", &Self::SetSkillStatus);
}

void UICharacterSelect::OnCreate() {
    // The class cards and weapon buttons reach the screen through this, so it must be set before
    // one of them is clicked.
    instance = this;
    for (Node* slot : selectBtnSlot->Children()) {
        // Children beyond the fourth are ignored. The order of the children gives the slot numbers
        // that ClickSelectCharacter receives.
        if (slots_.size() == kSlotCount) break;
        // The named children are used without a test later on, except new_slot, which a slot may
        // lack.
        slots_.push_back({.button = slot->Get<Button>(),
                          .symbol = slot->Find("symbol")->Get<Sprite>(),
                          .picture = slot->Find("character")->Get<Sprite>(),
                          .className = slot->Find("tribe_Label")->Get<Label>(),
                          .level = slot->Find("Lv_Label")->Get<Label>(),
                          .name = slot->Find("name_Label")->Get<Label>(),
                          .mark = slot->Find("select_marker"),
                          .newMark = slot->Find("new_slot")});
    }
}

void UICharacterSelect::OnStart() {
    deletePopup->SetActive(false);
    // Also brings up the list page, since closing the pop-up shows goCharacter_Select.
    SetCreatePop(false);
    SetCharacterList();
    // The gestures in Update measure from this position, so it is taken before they can move the
    // camera.
    startCameraPos_ = selectCamera->LocalPosition();
}

void UICharacterSelect::Update() {
    // Runs whether or not the page is shown; ShowChosenClass sets the alpha to 0 to start a new
    // fade.
    panel_create02->SetAlpha(std::min(panel_create02->Alpha() + kFadeStep, 1.0f));
    if (selectCharObj_) gestures_.Step(*selectCharObj_, *selectCamera, startCameraPos_);
    if (BackKey::WasPressed()) GoBack();
}

// The back key closes the delete question, else the create pop-up, as their own buttons do; on the list itself it
// is the list's back button.
void UICharacterSelect::GoBack() {
    if (deletePopup->ActiveSelf()) return ClickDeleteNo();
    // Either page is enough: the cards are up alone at first, both are up for 0.4 seconds after a
    // choice, and then the preview is alone.
    if (goCharacter_Create01->ActiveSelf() || goCharacter_Create02->ActiveSelf()) return ClickCancel();
    if (goCharacter_Select->ActiveSelf()) ClickBack();
}

void UICharacterSelect::ClickBack() {
    PlayButtonSound();
    // Once ClickStart has begun to enter the game, there is no way back to the server choice.
    if (entering_ || !HalcyraManager::instance) return;
    HalcyraManager::instance->StartReServerSelet();
}

void UICharacterSelect::ClickSelectCharacter(int slot) {
    PlayButtonSound();
    if (!InRange(slots_, slot)) return;
    // Key 0 marks an empty slot, and a click there begins a new character instead.
    if (slots_[slot].characterKey != 0) {
        SelectSlot(slot);
    } else {
        SetCreatePop(true);
    }
}

void UICharacterSelect::ClickStart() {
    PlayButtonSound();
    ObjectManager& registry = *ObjectManager::instance;
    // Looks up the character that SelectSlot recorded. Without one, nothing but the sound happens.
    const Shared<PlayerData> player = registry.GetPlayer(registry.playerUID);
    if (!player) return;
    registry.playerData = player;
    player->itemList.clear();
    // Guards against a second start, while entering_ blocks the way back.
    startBtn->SetUsable(false);
    entering_ = true;
    // A nonzero Tutorial goes to the server; with 0 the intro is played first, on this machine.
    if (player->Tutorial != 0) return HalcyraManager::SendGameEnter();

    MakeIntroPlayer(player);
    // Single mode is switched on before the state changes, so that the tutorial state begins with
    // it in force.
    Network_Send::instance->SetSingleMode(true);
    HalcyraManager::instance->SetCurrentState(HalcyraManager::E_STATE_TUTORIALMODE);
}

void UICharacterSelect::ClickCharacterDelete() {
    PlayButtonSound();
    deletePopup->SetActive(true);
}

void UICharacterSelect::ClickDeleteOK() {
    // Only sends the request. The slot goes on showing the character until SetCharacterList runs
    // again.
    HalcyraManager::SendDeleteChar(ObjectManager::instance->playerUID);
    // Closes the question and plays the click sound, which is why there is no sound call above.
    ClickDeleteNo();
}

void UICharacterSelect::ClickDeleteNo() {
    PlayButtonSound();
    deletePopup->SetActive(false);
}

void UICharacterSelect::SetCharacterList() {
    const ObjectManager::Players characters = ObjectManager::instance->GetAllMyPlayer();
    // Slots past the last character are filled as empty, and characters past the last slot are not
    // shown.
    for (size_t i = 0; i < slots_.size(); ++i) FillSlot(slots_[i], i < characters.size() ? characters[i] : nullptr);
    // Needs at least one slot, even when there are no characters, because SelectSlot looks it up
    // with at().
    SelectSlot(0);
}

void UICharacterSelect::FillSlot(Slot& slot, const Shared<PlayerData>& player) {
    // Guards the array lookups below. Class 2 gets symbol_03 and character_image3; a class from 3
    // up gets no class name and the villager portrait. The test of player comes first, so an empty
    // slot never reads its class.
    const bool isKnownClass = player && InRange(kClassNames, player->charType.byClass);
    // Later lookups go by this key, so the slot does not hold on to the player itself.
    slot.characterKey = player ? player->nPID : 0;
    slot.button->SetSprite(player ? "cha_slot01" : "cha_slot");
    slot.name->SetText(player ? player->szName : "");
    slot.level->SetText(player ? CommonUtil::LevelText(player->nLevel) : "");
    slot.className->SetText(isKnownClass ? kClassNames[player->charType.byClass] : "");
    slot.symbol->SetActive(static_cast<bool>(player));
    slot.picture->SetActive(static_cast<bool>(player));
    if (slot.newMark) slot.newMark->SetActive(!player);
    slot.symbol->SetSprite(isKnownClass ? Format("symbol_0{0}", player->charType.byClass + 1) : "");
    slot.picture->SetSprite(isKnownClass ? kClassPictures[player->charType.byClass] : "Portrait_Villager");
}

// Makes the character in the slot the current one, or clears the selection if there is none. An
// index out of range throws, so ClickSelectCharacter checks it beforehand.
void UICharacterSelect::SelectSlot(int slot) {
    ObjectManager& registry = *ObjectManager::instance;
    const Shared<PlayerData> player = registry.GetPlayer(slots_.at(slot).characterKey);
    for (int i = 0; i < std::ssize(slots_); ++i) slots_[i].mark->SetActive(player && i == slot);
    startBtn->SetUsable(static_cast<bool>(player));
    selectInfo->SetActive(static_cast<bool>(player));
    // PutOnStand clears the stand too, but an empty slot returns before that and must not leave
    // the previous body standing.
    characterSelectPos->DestroyChildrenNow();
    if (!player) return;

    // From here on, starting and deleting act on this character.
    registry.playerUID = player->nPID;
    registry.playerData = player;
    SetSelectCharacterInfo(*player);
    PutOnStand(*player, characterSelectPos);
    // Read only after PutOnStand, which has the body made. Update passes it to the gestures.
    selectCharObj_ = player->gameObject;
}

void UICharacterSelect::SetSelectCharacterInfo(const PlayerData& player) {
    const int pcClass = player.charType.byClass;
    selectClassName->SetText(InRange(kClassNames, pcClass) ? kClassNames[pcClass] : "");
    if (InRange(charLight, pcClass)) selectCharClass->SetSprite(Format("symbol_0{0}", pcClass + 1));
    LightClass(pcClass);

    const Row<XML_Map> map = GetTable<XML_Map_Table>()->Find(player.nMapID());
    // The fallback text says "none", for a map number without a row.
    selectMap->SetText(map ? map->name : "없음");
    selectCharName->SetText(player.szName);
    selectCharLv->SetText(CommonUtil::LevelText(player.nLevel));
    selectCharHP->SetFillAmount(Share(player.curHP, player.maxHP));
    selectCharMP->SetFillAmount(Share(player.curMP, player.maxMP));
    // The level's row gives the full length of the bar: 250 points against a value of 1000 fill a
    // quarter. Without a row the bar is left as it was.
    if (const auto level = GetTable<XML_GameData_Table>()->FindLevel(player.nLevel)) {
        selectCharEXP->SetFillAmount(Share(static_cast<double>(player.exp), level->value));
    }
}

void UICharacterSelect::LightClass(int pcClass) {
    // Switches the others off in the same pass, so at most one light is on; a class beyond the
    // list leaves them dark.
    for (int i = 0; i < std::ssize(charLight); ++i) charLight[i]->SetActive(i == pcClass);
}

void UICharacterSelect::PutOnStand(PlayerData& player, const Ref<Node>& stand) {
    // Cleared even if no new body can be made, so the stand never shows a former character under a
    // new choice.
    stand->DestroyChildrenNow();
    const Row<XML_Char> body = BodyRowOf(player);
    if (!body) return;
    player.MakeGameObject(body->path);
    // The body becomes a child of the stand, so the next clearing of the stand destroys it.
    CommonUtil::PlaceUnder(player.gameObject, stand);
}

}  // namespace halcyra
