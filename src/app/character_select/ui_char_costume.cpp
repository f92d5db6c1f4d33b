/*
 * Dresses the model of the class chosen on the create page and sends the request for the new
 * character. The toggles drive it: each change stores a choice and applies it at once to the shown
 * model's meshes or hair materials, and createNewCharacter packs the stored choices into the
 * account's request. The typed name is kept in AccountManager rather than here. OnShow must settle
 * the class and its model before the default choices are applied, because everything else depends
 * on them.
 */
#include "app/character_select/ui_char_costume.h"

#include "app/character_select/name_rules.h"
#include "app/character_select/ui_char_create.h"
#include "app/character_select/ui_char_select_scene.h"
#include "app/halcyra_manager.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/records/account_manager.h"
#include "data/util/hair_colors.h"
#include "engine/render/skinned_mesh.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"

namespace halcyra {
namespace {

// These must match the group numbers set on the page's toggles, by which TogglesOf finds them.
constexpr int kFaceGroup = 11;
constexpr int kHairGroup = 12;
constexpr int kHairColorGroup = 13;
// In lower case, because PartsOf lowers the mesh names before it compares.
constexpr std::string_view kFace = "_head_";
constexpr std::string_view kHair = "_hair_";

// Turns a toggle's name into an index from zero: "03" gives 2. A name that is not a number counts
// as the first choice.
int ChoiceOf(const Toggle& toggle) {
    return ParseNumber<int>(toggle.GetNode().Name()).value_or(1) - 1;
}

}  // namespace

HALCYRA_COMPONENT(UI_CharCostume);

void UI_CharCostume::Describe(Type<UI_CharCostume>& type) {
    type.Base<UI_CharPage>();
    type.Field("arrChar", &UI_CharCostume::arrChar);
    type.Field("nickNameWindow", &UI_CharCostume::nickNameWindow);
    type.Field("msgWindow", &UI_CharCostume::msgWindow);
    type.Field("msgText", &UI_CharCostume::msgText);
    type.Field("inputBox", &UI_CharCostume::inputBox);
    type.Field("arrExplainObjs", &UI_CharCostume::arrExplainObjs);
    type.Method("OnRecvCreateFail", &UI_CharCostume::OnRecvCreateFail);
    type.Method("ChangeFace", &UI_CharCostume::ChangeFace);
    type.Method("ChangeHair", &UI_CharCostume::ChangeHair);
    type.Method("ChangeHairColor", &UI_CharCostume::ChangeHairColor);
    type.Method("ChangeNickName", &UI_CharCostume::ChangeNickName);
    type.Method("openNickNameWindow", &UI_CharCostume::openNickNameWindow);
    type.Method("closeNickNameWindow", &UI_CharCostume::closeNickNameWindow);
    type.Method("createNewCharacter", &UI_CharCostume::createNewCharacter);
    type.Method("OnClickMsgClose", &UI_CharCostume::OnClickMsgClose);
    type.Method("OnClickBack", &UI_CharCostume::OnClickBack);
}

void UI_CharCostume::OnShow() {
    UI_CharPage::OnShow();
    const auto createPage = UI_CharSelectScene::instance ? UI_CharSelectScene::instance->getCreatePage() : nullptr;
    charType_ = createPage ? createPage->selectCharType() : UI_CharCreate::NONE;
    // For a class without a model this stays empty; PartsOf then finds nothing, and the changes
    // have no effect on any mesh.
    cameraLook = InRange(arrChar, charType_) ? arrChar[charType_] : nullptr;
    for (const Ref<Node>& model : arrChar) {
        model->SetLocalRotation(kNoRotation);
        model->SetActive(model == cameraLook);
    }
    for (int i = 0; i < std::ssize(arrExplainObjs); ++i) arrExplainObjs[i]->SetActive(i == charType_);
    closeNickNameWindow();
    ShowHairStyles();
    // Comes last, since switching the toggles on calls the Change methods, which need charType_
    // and cameraLook.
    ApplyDefaultChoices();
}

void UI_CharCostume::Update() {
    TurnByDrag();
}

void UI_CharCostume::OnRecvCreateFail(const std::string& text) {
    // The request still waits for the next character list, which a deletion also brings; a refused name that is
    // one of the account's own would then enter the world with that character.
    AccountManager::instance->createNickName.clear();
    closeNickNameWindow();
    OpenMsgWindow(text);
}

void UI_CharCostume::ChangeFace(Ref<Toggle> toggle) {
    // A toggle also notifies when it goes off, and that must not overwrite the choice of the one
    // going on.
    if (!toggle->IsOn()) return;
    faceType_ = ChoiceOf(*toggle);
    WearPart(kFace, faceType_);
}

void UI_CharCostume::ChangeHair(Ref<Toggle> toggle) {
    if (!toggle->IsOn()) return;
    hairType_ = ChoiceOf(*toggle);
    // The colors on offer depend on class and hair style, so each swatch is repainted for the new
    // style while the chosen color's index stays the same.
    for (const Ref<Toggle>& swatch : TogglesOf(kHairColorGroup)) {
        if (const Ref<Node> icon = swatch->GetNode().Find("ColorIcon")) {
            icon->Get<Sprite>()->SetColor(CommonUtil::getHairColor(charType_, hairType_, ChoiceOf(*swatch)));
        }
    }
    WearPart(kHair, hairType_);
    // Colors the meshes of every style, the hidden ones included, using the color index chosen so
    // far.
    for (const Ref<SkinnedMesh>& hair : PartsOf(kHair)) {
        Material& material = *hair->GetMaterial();
        material.SetColor("_Color", CommonUtil::getHairColor(charType_, hairType_, hairColor_));
        material.SetColor("_SpecularColor", CommonUtil::getHairSpecular(charType_, hairType_, hairColor_));
        material.SetColor("_SpecularColor2", CommonUtil::getHairSecondarySpecular(charType_, hairType_, hairColor_));
    }
}

void UI_CharCostume::ChangeHairColor(Ref<Toggle> toggle) {
    if (!toggle->IsOn()) return;
    hairColor_ = ChoiceOf(*toggle);
    for (const Ref<SkinnedMesh>& hair : PartsOf(kHair)) {
        hair->GetMaterial()->SetColor("_Color", CommonUtil::getHairColor(charType_, hairType_, hairColor_));
    }
}

void UI_CharCostume::ChangeNickName(const std::string& name) {
    AccountManager::instance->createNickName = name;
}

void UI_CharCostume::openNickNameWindow() {
    inputBox->SetText("");
    // The name is cleared together with the box, so that one typed earlier cannot be sent from an
    // empty box.
    AccountManager::instance->createNickName.clear();
    nickNameWindow->SetActive(true);
    RestartTweens(nickNameWindow);
}

void UI_CharCostume::createNewCharacter() {
    AccountManager& account = *AccountManager::instance;
    if (const auto refusal = CheckCharacterName(account.createNickName)) {
        // A refusal about length leaves the name box open behind the notice, so the player can add
        // to the name or shorten it. After any other refusal the player has to open the box again,
        // which empties it.
        if (!refusal->isAboutLength) closeNickNameWindow();
        OpenMsgWindow(refusal->text);
    } else if (charType_ != UI_CharCreate::NONE) {
        account.createCharType.byClass = static_cast<uint8_t>(charType_);
        // All three looks travel in a single packed value, each counted from zero.
        account.createCharType.byShape = CharType::PackShape(hairType_, faceType_, hairColor_);
        HalcyraManager::instance->SendNewChar();
    }
}

void UI_CharCostume::GoBack() {
    if (msgWindow->ActiveSelf()) return OnClickMsgClose();
    if (nickNameWindow->ActiveSelf()) return closeNickNameWindow();
    OnClickBack();
}

void UI_CharCostume::OnClickBack() {
    if (UI_CharSelectScene::instance) UI_CharSelectScene::instance->OnClickCreatePage();
}

void UI_CharCostume::OpenMsgWindow(std::string_view text) {
    msgText->SetText(text);
    msgWindow->SetActive(true);
    RestartTweens(msgWindow);
}

std::vector<Ref<Toggle>> UI_CharCostume::TogglesOf(int group) const {
    std::vector<Ref<Toggle>> toggles = GetNode().GetAllInTree<Toggle>();
    std::erase_if(toggles, [group](const Ref<Toggle>& toggle) { return toggle->Group() != group; });
    return toggles;
}

void UI_CharCostume::ApplyDefaultChoices() {
    // Reset before the loop because the hair group comes before the color group: ChangeHair would
    // otherwise color the hair with the index left from an earlier visit.
    hairColor_ = 0;
    for (const int group : {kFaceGroup, kHairGroup, kHairColorGroup}) {
        // Off first, so that the first choice notifies even when it was on.
        for (const Ref<Toggle>& toggle : TogglesOf(group)) {
            toggle->SetOn(false);
            // Only the toggle named "01" ends up on, and its notification stores choice 0 and
            // dresses the model.
            toggle->SetOn(ChoiceOf(*toggle) == 0);
        }
    }
}

std::vector<Ref<SkinnedMesh>> UI_CharCostume::PartsOf(std::string_view kind) const {
    if (!cameraLook) return {};
    // Hidden meshes have to be included: WearPart hides all but one, and without them the next
    // choice would be counted in a shorter list.
    std::vector<Ref<SkinnedMesh>> parts = cameraLook->GetAllInTree<SkinnedMesh>(Node::Search::All);
    std::erase_if(parts,
                  [kind](const Ref<SkinnedMesh>& part) { return !Contains(ToLower(part->GetNode().Name()), kind); });
    return parts;
}

// Each model carries all its faces and hair styles, bound to its own bones.
void UI_CharCostume::WearPart(std::string_view kind, int choice) {
    const std::vector<Ref<SkinnedMesh>> parts = PartsOf(kind);
    // The choice is a position in the list: 2 shows the third mesh and hides the rest. A choice
    // beyond the end hides them all.
    for (int i = 0; i < std::ssize(parts); ++i) parts[i]->SetActive(i == choice);
}

// Each class wears hair styles of its own, so the style choices show that class's pictures.
void UI_CharCostume::ShowHairStyles() {
    if (charType_ < UI_CharCreate::EXILESS || charType_ > UI_CharCreate::SOULEATER) return;
    for (const Ref<Toggle>& toggle : TogglesOf(kHairGroup)) {
        if (const Ref<Node> icon = toggle->GetNode().FindInTree("HairIcon")) {
            // Picture names count from one: for class 1, the toggle "03" shows "choice_hair_2_03".
            icon->Get<Sprite>()->SetSprite(Format("choice_hair_{0}_{1:D2}", charType_ + 1, ChoiceOf(*toggle) + 1));
        }
    }
}

}  // namespace halcyra
