#include "ui/screens/progress/ui_tutorial_base.h"

#include <algorithm>
#include <cmath>

#include "app/resources/resource_manager.h"
#include "base/text.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/string_tables.h"
#include "data/util/nodes.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/quests/quest_manager.h"
#include "net/network_send.h"
#include "presentation/sound/sound_manager.h"
#include "ui/hud/game_talk_ui.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_tutorial_shade.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_small_box_two_button.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kSkipQuestionText = 10067;
constexpr std::string_view kSelectEffect = "Assets/Design/Fx/Prefabs/UI_Eff/UI_Select.prefab";
constexpr std::string_view kHighlightEffect = "Assets/Design/Fx/Prefabs/UI_Eff/UItutorial_highlight_Eff.prefab";
// The highlights are made for a control of this many layout units a side.
constexpr float kEffectSide = 128;
// Behind the screens while a tutorial shows, in front again afterwards.
constexpr float kTalkCameraBehind = -1;
constexpr float kTalkCameraInFront = 100;

struct Side {
    Vec3 box;
    Vec3 portrait;
    Vec3 label;
    Vec3 background;
    bool isFlipped;
};
constexpr Side kRightSide{{264, 0, 0}, {240, 45, 0}, {-80, 0, 0}, {-50, 0, 0}, false};
constexpr Side kLeftSide{{-264, 0, 0}, {-240, 45, 0}, {80, 0, 0}, {50, 0, 0}, true};

Row<TXGameTable::XML_SystemString> SystemText(int index) {
    return GetTable<TXGameTable::XML_SystemString_Table>()->Find(index);
}

std::string WithLineBreaks(std::string_view text) {
    return ReplaceAll(text, "#n", "\n");
}

bool GuideHasReward(int guideIndex) {
    const auto guide =
        FindRow(GetTable<XML_GameData_Table>()->SystemGuides(), &XML_GameData_System_Guide_Data::index, guideIndex);
    return guide && guide->reward_item_index[0] != 0;
}

}  // namespace

HALCYRA_COMPONENT(UITutorialTextBox);
HALCYRA_COMPONENT(UITutorialBase);

void IngameTutorialObj::Describe(Type<IngameTutorialObj>& type) {
    type.Field("obj", &IngameTutorialObj::obj).Optional();
    type.Field("systemStrIndex", &IngameTutorialObj::systemStrIndex).Optional();
    type.Field("effectIndex", &IngameTutorialObj::effectIndex).Optional();
    type.Field("size", &IngameTutorialObj::size).Optional();
    type.Field("isRight", &IngameTutorialObj::isRight).Optional();
    type.Field("isTop", &IngameTutorialObj::isTop).Optional();
    type.Field("speechOffset", &IngameTutorialObj::speechOffset).Optional();
    type.Field("waitsForTouch", &IngameTutorialObj::waitsForTouch).Optional();
    type.Field("blocksInput", &IngameTutorialObj::blocksInput).Optional();
    type.Field("openScreen", &IngameTutorialObj::openScreen).Optional();
    type.Field("background", &IngameTutorialObj::background).Optional();
    type.Field("closeWindows", &IngameTutorialObj::closeWindows).Optional();
    type.Field("closesWithout", &IngameTutorialObj::closesWithout).Optional();
    type.Field("onBegin", &IngameTutorialObj::onBegin).Optional();
}

void IngameTutorialObj::SetActive(bool state) const {
    if (obj) obj->SetActive(state);
}

// --- Text box ---

void UITutorialTextBox::Describe(Type<UITutorialTextBox>& type) {
    type.Field("npcIcon", &UITutorialTextBox::npcIcon);
    type.Field("Bg", &UITutorialTextBox::Bg);
    type.Field("textLabel", &UITutorialTextBox::textLabel);
    type.Field("touchIcon", &UITutorialTextBox::touchIcon);
    type.Field("tail", &UITutorialTextBox::tail).Optional();
}

bool UITutorialTextBox::SetText(int systemIndex, bool isRight) {
    if (systemIndex == 0) {
        Off();
        return true;
    }
    textLabel->SetText("");
    const auto row = SystemText(systemIndex);
    if (!row || row->path.empty()) return false;

    GetNode().SetActive(true);
    textLabel->SetText(WithLineBreaks(row->path));
    if (voice) voice->Stop();
    voice = nullptr;
    if (row->sound != 0 && SoundManager::instance) voice = SoundManager::instance->RunVoice(row->sound);

    isRight_ = isRight;
    const Side& side = isRight ? kRightSide : kLeftSide;
    GetNode().SetLocalPosition(side.box);
    npcIcon->GetNode().SetLocalPosition(side.portrait);
    textLabel->GetNode().SetLocalPosition(side.label);
    Bg->GetNode().SetLocalPosition(side.background);
    npcIcon->SetFlip(side.isFlipped);
    Bg->SetFlip(side.isFlipped);
    if (touchIcon) {
        if (!touchIconRight_) touchIconRight_ = touchIcon->LocalPosition();
        const Vec3 right = *touchIconRight_;
        touchIcon->SetLocalPosition(isRight ? right : Vec3{-right.x, right.y, right.z});
    }
    return true;
}

void UITutorialTextBox::Off() {
    GetNode().SetActive(false);
}

void UITutorialTextBox::PointAt(Ref<Node> subject) {
    subject_ = std::move(subject);
    LateUpdate();
}

// The tail leaves the edge of the bubble that faces the subject, as near to it as the bubble's corners allow, and
// never from the portrait's side. A subject under the bubble, or one beside it on the portrait's side, gets none.
void UITutorialTextBox::LateUpdate() {
    if (!tail) return;
    Node& tailNode = tail->GetNode();
    const Widget* subject = subject_ && subject_->Active() ? subject_->Get<Widget>().Get() : nullptr;
    if (!subject || !GetNode().ActiveSelf()) return tailNode.SetActive(false);
    // The frame is drawn inside the sprite's edge; the tail's base hides under it.
    constexpr float kFrameInset = 12;
    constexpr float kCornerRoom = 34;
    const Rect sprite = Bg->WorldRect();
    const float unit = sprite.Size().x / std::max(Bg->Size().x, 1.0f);
    const Rect bubble = sprite.Inset({kFrameInset * unit, kFrameInset * unit, kFrameInset * unit, kFrameInset * unit});
    const Rect target = subject->WorldRect();
    if (bubble.Empty() || bubble.Overlaps(target)) return tailNode.SetActive(false);
    const Vec2 length = tail->Size() * unit;
    const Vec2 aim = target.Center();
    // From the frame outwards, less the part under the frame.
    const float reach = length.y / 2 - 2 * unit;

    const auto along = [&](float at, float low, float high) {
        const float room = kCornerRoom * unit;
        return low + room <= high - room ? std::clamp(at, low + room, high - room) : (low + high) / 2;
    };
    Vec2 place;
    float roll = 0;
    if (target.min.y >= bubble.max.y || target.max.y <= bubble.min.y) {
        const bool isAbove = target.min.y >= bubble.max.y;
        place = {along(aim.x, bubble.min.x, bubble.max.x), isAbove ? bubble.max.y + reach : bubble.min.y - reach};
        roll = isAbove ? 180 : 0;
    } else {
        const bool isOnTheRight = target.min.x >= bubble.max.x;
        if (isOnTheRight == isRight_) return tailNode.SetActive(false);
        place = {isOnTheRight ? bubble.max.x + reach : bubble.min.x - reach, along(aim.y, bubble.min.y, bubble.max.y)};
        roll = isOnTheRight ? 90 : -90;
    }
    // Turned towards the subject's middle, as far as it stays on its edge.
    constexpr float kMostTurn = 40;
    const Vec2 towards = aim - place;
    const float turn = glm::degrees(std::atan2(towards.x, -towards.y)) - roll;
    const float wrapped = std::remainder(turn, 360.0f);
    tailNode.SetActive(true);
    tailNode.SetPosition({place.x, place.y, tailNode.Position().z});
    tailNode.SetLocalRotation(FromEuler({0, 0, roll + std::clamp(wrapped, -kMostTurn, kMostTurn)}));
}

// --- The page ---

void UITutorialBase::Describe(Type<UITutorialBase>& type) {
    type.Field("scriptName", &UITutorialBase::scriptName).Optional();
    type.Field("textBox", &UITutorialBase::textBox);
    type.Field("tutorialObjs", &UITutorialBase::tutorialObjs);
    type.Field("Bg", &UITutorialBase::Bg);
    type.Field("touchBtn", &UITutorialBase::touchBtn).Optional();
    type.Field("speechPlace", &UITutorialBase::speechPlace).Optional();
    type.Field("SystemGuideIndex", &UITutorialBase::SystemGuideIndex).Optional();
    type.Field("skipMode", &UITutorialBase::skipMode).Optional();
    type.Method("UIInit", &UITutorialBase::UIInit);
    type.Method("Touch", &UITutorialBase::Touch);
    type.Method("NextCall", &UITutorialBase::NextCall);
    type.Method("OpenMenu", &UITutorialBase::OpenMenu);
    type.Method("ErrorClose", &UITutorialBase::ErrorClose);
    type.Method("ClickOk", &UITutorialBase::ClickOk);
    type.Method("ClickCancel", &UITutorialBase::ClickCancel);
    type.Method("BtnEffectFunc_Orgin", &UITutorialBase::BtnEffectFunc_Orgin);
    type.Method("BtnEffectFunc_Blue", &UITutorialBase::BtnEffectFunc_Blue);
}

void UITutorialBase::OnCreate() {
    instance = this;
    UIInit();
}

void UITutorialBase::UIInit() {
    instance = this;
    if (!touchBtn) touchBtn = Get<Button>();
    if (speechPlace) bottomSpeech_ = speechPlace->LocalPosition();
    if (Bg && Bg->GetColor().a > 0) shadeAlpha_ = Bg->GetColor().a;
    if (effectList.empty()) {
        AddEffect(kSelectEffect);
        AddEffect(kHighlightEffect);
    }
}

void UITutorialBase::AddEffect(std::string_view path) {
    const Ref<Node> original = ResourceManager::instance->LoadEffect(path);
    const Ref<Node> effect = original ? Instantiate(original, &GetNode()) : nullptr;
    if (!effect) return;
    CommonUtil::InitTransform(effect);
    effect->SetActive(false);
    if (const Ref<ParticleEmitter> particles = effect->GetInTree<ParticleEmitter>(Node::Search::All)) {
        effectList.push_back(particles);
    }
}

void UITutorialBase::StartTutorial() {
    LeaveTalkCamera(kTalkCameraBehind);
    isNext = isTouch = false;
    currStep = firstStep;
    for (const IngameTutorialObj& step : tutorialObjs) step.SetActive(false);
    LightUp(nullptr);
    textBox->Off();
    HideEffects();
    if (SystemGuideIndex >= 0) {
        // The mission counts as done once it has been shown, whatever the player does with it.
        Network_Send::instance->C2G_SYSTEM_GUIDE_COMPLETE(SystemGuideIndex);
        Network_Send::instance->C2G_SYSTEM_GUIDE_REWARD(SystemGuideIndex);
    }
    if (skipMode) {
        StartRoutine("CheckRoutine", CheckRoutine());
        return;
    }
    PlaceHighlight();
    StartRoutine("TutorialRoutine", TutorialRoutine());
}

Routine UITutorialBase::TutorialRoutine() {
    if (!ShowFirstStep()) co_return;
    for (;;) {
        co_await Until([this] { return (isNext && isTouch) || LostItsScreen(); });
        if (LostItsScreen()) {
            Close();
            co_return;
        }
        const IngameTutorialObj& step = tutorialObjs[currStep];
        if (step.closeWindows && UIGameMenu::instance) UIGameMenu::instance->Close_Window();
        if (currStep + 1 >= std::ssize(tutorialObjs)) {
            Close();
            co_return;
        }
        if (!NextStep(tutorialObjs[currStep + 1].waitsForTouch)) co_return;
    }
}

void UITutorialBase::Close() {
    if (isClosing_) return;
    isClosing_ = true;
    if (QuestManager::isInstance) QuestManager::isInstance->tutorialComplate(ScriptName());
    if (SystemGuideIndex >= 0 && !isSkip && UIGameMenu::instance) {
        // That popup hands the held quest on when it closes.
        handsQuestToRewardPopup_ = GuideHasReward(SystemGuideIndex);
        UIGameMenu::instance->OpenSystemGuideResult(SystemGuideIndex);
    }
    GetNode().Destroy();
}

void UITutorialBase::NextCall() {
    isNext = isTouch = true;
}

void UITutorialBase::Touch() {
    if (!isTouch) isNext = isTouch = true;
}

void UITutorialBase::OpenMenu() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::MENU);
    HideCurrentStep();
    isNext = isTouch = true;
}

void UITutorialBase::ErrorClose() {
    if (isClosing_) return;
    isClosing_ = true;
    LeaveTalkCamera(kTalkCameraInFront);
    const bool isQuestReleased = QuestManager::isInstance && QuestManager::isInstance->CheckSaveQuestData();
    if (!isQuestReleased && UIGame::instance && !UIGame::instance->GetNode().ActiveSelf()) {
        UIGame::instance->SetActive(true);
    }
    GetNode().Destroy();
}

void UITutorialBase::BgSetAlpha(bool isActive) {
    if (!Bg->GetNode().ActiveSelf()) Bg->GetNode().SetActive(true);
    // On, the shade dims the screens below as the template made it; it never hides them.
    Color color = Bg->GetColor();
    color.a = isActive ? shadeAlpha_ : 0.0f;
    Bg->SetColor(color);
}

void UITutorialBase::ClickOk() {
    isSkip = false;
    isCheck = true;
}

void UITutorialBase::ClickCancel() {
    isSkip = true;
    isCheck = true;
}

void UITutorialBase::BtnEffectFunc_Orgin(Ref<Node> obj) {
    if (UIGameMenu::instance) UIGameMenu::instance->PlayUIEffect("UI_touch", obj);
}

void UITutorialBase::BtnEffectFunc_Blue(Ref<Node> obj) {
    if (UIGameMenu::instance) UIGameMenu::instance->PlayUIEffect("UI_touch2_Blue", obj);
}

bool UITutorialBase::NextStep(bool touchMode) {
    HideCurrentStep();
    isNext = false;
    currStep += 1;
    // A template with fewer steps than its script would leave the page blocking every touch.
    if (currStep >= std::ssize(tutorialObjs)) {
        LogWarning("The tutorial {} has no step {}", ScriptName(), currStep);
        ErrorClose();
        return false;
    }
    const IngameTutorialObj& step = tutorialObjs[currStep];
    PlaceSpeech(step);
    if (!textBox->SetText(step.systemStrIndex, step.isRight)) {
        LogWarning("The tutorial {} lacks the text {}", ScriptName(), step.systemStrIndex);
        ErrorClose();
        return false;
    }
    if (textBox->touchIcon) textBox->touchIcon->SetActive(touchMode);
    step.SetActive(true);
    textBox->PointAt(step.obj);
    LightUp(step.obj);
    HideEffects();
    PlaceHighlight();
    isTouch = !touchMode;
    if (touchBtn) touchBtn->SetUsable(touchMode);
    return BeginStep(step);
}

void UITutorialBase::HideCurrentStep() {
    if (currStep >= 0 && currStep < std::ssize(tutorialObjs)) tutorialObjs[currStep].SetActive(false);
}

// --- Private steps ---

Routine UITutorialBase::CheckRoutine() {
    HideEffects();
    const auto question = SystemText(kSkipQuestionText);
    if (!question) {
        // Nobody could answer a question that is not there.
        LogWarning("The tutorial {} cannot ask whether to skip it", ScriptName());
        ErrorClose();
        co_return;
    }
    UIMessageSmallBox_TwoButton::Open(WithLineBreaks(question->path), "ClickOk", "ClickCancel", &GetNode());
    co_await Until([this] { return isCheck; });
    if (isSkip) {
        isTouch = false;
        textBox->SetText(kSkipQuestionText, false);
        co_await Until([this] { return isTouch; });
        Close();
        co_return;
    }
    PlaceHighlight();
    StartRoutine("TutorialRoutine", TutorialRoutine());
}

bool UITutorialBase::ShowFirstStep() {
    if (currStep < 0 || currStep >= std::ssize(tutorialObjs)) {
        LogWarning("The tutorial {} has no step {}", ScriptName(), currStep);
        ErrorClose();
        return false;
    }
    const IngameTutorialObj& step = tutorialObjs[currStep];
    isNext = false;
    isTouch = !step.waitsForTouch;
    if (textBox->touchIcon) textBox->touchIcon->SetActive(step.waitsForTouch);
    PlaceSpeech(step);
    if (!textBox->SetText(step.systemStrIndex, step.isRight)) {
        LogWarning("The tutorial {} lacks the text {}", ScriptName(), step.systemStrIndex);
        ErrorClose();
        return false;
    }
    step.SetActive(true);
    textBox->PointAt(step.obj);
    LightUp(step.obj);
    return BeginStep(step);
}

// What the data asks of a step as it begins. A screen that cannot be opened ends the tutorial, and so does a hook
// that closes it.
bool UITutorialBase::BeginStep(const IngameTutorialObj& step) {
    SetBackground(step.background);
    if (touchBtn) touchBtn->SetTouchable(step.blocksInput);
    if (step.openScreen >= 0) {
        const bool isOpen =
            UIGameMenu::instance && UIGameMenu::instance->OpenMenu(static_cast<UI_TYPE>(step.openScreen));
        if (!isOpen) {
            LogWarning("The tutorial {} cannot open the screen {}", ScriptName(), step.openScreen);
            ErrorClose();
            return false;
        }
    }
    step.onBegin.Fire(step.obj ? *step.obj : GetNode());
    return !isClosing_;
}

bool UITutorialBase::LostItsScreen() const {
    if (currStep < 0 || currStep >= std::ssize(tutorialObjs)) return false;
    const int screen = tutorialObjs[currStep].closesWithout;
    if (screen < 0) return false;
    const auto* open =
        UIGameMenu::instance ? UIGameMenu::instance->GetUIListMember(static_cast<UI_TYPE>(screen)) : nullptr;
    return !open || !open->obj || !open->obj->Active();
}

void UITutorialBase::PlaceHighlight() {
    if (currStep < 0 || currStep >= std::ssize(tutorialObjs)) return;
    const IngameTutorialObj& step = tutorialObjs[currStep];
    if (!step.obj || step.effectIndex < 0 || step.effectIndex >= std::ssize(effectList)) return;
    const Ref<ParticleEmitter> effect = effectList[step.effectIndex];
    if (!effect) return;
    Node& node = effect->GetNode();
    node.SetActive(true);
    node.SetPosition(step.obj->Position());
    if (step.size != Vec2(0)) {
        const Vec3 scale{step.size.x / kEffectSide, 1, step.size.y / kEffectSide};
        for (Node* child : node.Children()) child->SetLocalScale(scale);
    }
    for (const Ref<ParticleEmitter>& particles : node.GetAllInTree<ParticleEmitter>(Node::Search::All)) {
        particles->Stop();
        particles->Play();
    }
}

void UITutorialBase::HideEffects() {
    for (const Ref<ParticleEmitter>& effect : effectList) {
        if (effect) effect->GetNode().SetActive(false);
    }
}

void UITutorialBase::SetBackground(IngameTutorialObj::Background background) {
    using enum IngameTutorialObj::Background;
    switch (background) {
        case Keep: return;
        case Show: return Bg->GetNode().SetActive(true);
        case Hide: return Bg->GetNode().SetActive(false);
        case Opaque: return BgSetAlpha(true);
        case Clear: return BgSetAlpha(false);
    }
}

void UITutorialBase::PlaceSpeech(const IngameTutorialObj& step) {
    if (!speechPlace) return;
    // Below the title bar, as far from the top as the bottom place is from the bottom, less the portrait's rise.
    constexpr float kTopOffset = 50;
    const Vec3 top{bottomSpeech_.x, -bottomSpeech_.y - kTopOffset, bottomSpeech_.z};
    const Vec3 place = step.isTop ? top : bottomSpeech_;
    speechPlace->SetLocalPosition({place.x + step.speechOffset.x, place.y + step.speechOffset.y, place.z});
}

// The shade leaves the step's control bright, so that the player sees what the step speaks of as it is.
void UITutorialBase::LightUp(Ref<Node> subject) {
    if (const Ref<UITutorialShade> shade = Bg ? Bg->GetNode().Get<UITutorialShade>() : nullptr) {
        shade->LightUp(std::move(subject));
    }
}

void UITutorialBase::LeaveTalkCamera(float depth) {
    const Ref<GameTalkUI> talk = GameTalkUI::instance;
    if (!talk) return;
    if (const Ref<Node> cameraNode = CommonUtil::FindChild(&talk->GetNode(), "Camera")) {
        if (const Ref<Camera> camera = cameraNode->Get<Camera>()) camera->depth = depth;
    }
    if (talk->cinemaRoot) talk->cinemaRoot->SetActive(false);
}

const std::string& UITutorialBase::ScriptName() const {
    return scriptName.empty() ? Description().Name() : scriptName;
}

// Every way out, also a destruction from outside, gives the talk scenes their camera back and lets a quest that
// waited for this tutorial go on, unless the reward popup does that when it closes.
void UITutorialBase::OnDestroy() {
    if (instance == this) instance = nullptr;
    LeaveTalkCamera(kTalkCameraInFront);
    if (!handsQuestToRewardPopup_ && QuestManager::isInstance) QuestManager::isInstance->CheckSaveQuestData();
    const Shared<ObjectData> player = LocalObject();
    if (player && player->isDead() && SystemGuideIndex >= 0 && UIGameMenu::instance) {
        UIGameMenu::instance->openRevival();
    }
}

}  // namespace halcyra
