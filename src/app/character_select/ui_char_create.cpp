/*
 * Previews the classes and their two looks, and demonstrates skills on a practice monster.
 * Choosing a class or a look switches previews, which loads and destroys their models. A skill
 * button plays an animation on the shown model while a routine hides the widgets, swings the
 * camera out and back and then cleans up. Hits reported meanwhile through OnRecvSkillHit show
 * effects on the monster or bring a summon, whose own skill is fed back into the same method.
 * EndDemonstration undoes all of this, whether the routine finishes or the page is hidden first.
 */
#include "app/character_select/ui_char_create.h"

#include "app/character_select/ui_char_select_scene.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/skill_table.h"
#include "engine/animation/animator.h"
#include "engine/timeline/timeline.h"
#include "engine/ui/tween.h"
#include "presentation/effects/auto_destroy.h"
#include "presentation/effects/char_events.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra {
namespace {

// By class, then by button.
constexpr const char* kDemonstrations[][3] = {
    {"Skill1", "Skill4", "Skill5"}, {"Skill1", "Skill4", "Skill6"}, {"Skill1", "Skill2", "Skill3"},
    {"Skill1", "Skill2", "Skill3"}, {"Skill1", "Skill2", "Skill3"},
};

// The camera's two poses, relative to its parent. PlaceCamera blends between them.
constexpr Vec3 kRestPosition{0, 0, 1};
constexpr Vec3 kRestAngles{-1.4f, 0, 0};
constexpr Vec3 kWatchPosition{0, 0, 5};
constexpr Vec3 kWatchAngles{-17, 0, 0};
constexpr float kSwingSeconds = 0.25f;
constexpr float kWatchSeconds = 1.5f;
constexpr float kSummonHitSeconds = 1;

// An index outside the list hides every node.
void ShowOnly(const std::vector<Ref<Node>>& nodes, int index) {
    for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->SetActive(i == index);
}

void CheckOnly(const std::vector<Ref<UITabBase>>& tabs, int index) {
    for (int i = 0; i < std::ssize(tabs); ++i) i == index ? tabs[i]->Active() : tabs[i]->NonActive();
}

}  // namespace

HALCYRA_COMPONENT(UI_CharCreate);

void UI_CharCreate::Describe(Type<UI_CharCreate>& type) {
    type.Base<UI_CharPage>();
    type.Field("monsterObj", &UI_CharCreate::monsterObj);
    type.Field("arrClassEffect", &UI_CharCreate::arrClassEffect);
    type.Field("UIObj", &UI_CharCreate::UIObj);
    type.Field("arrSelectCostumeChar", &UI_CharCreate::arrSelectCostumeChar);
    type.Field("arrSelectBaseChar", &UI_CharCreate::arrSelectBaseChar);
    type.Field("arrExplanation", &UI_CharCreate::arrExplanation);
    type.Field("startBtn", &UI_CharCreate::startBtn);
    type.Field("Explanation", &UI_CharCreate::Explanation);
    type.Field("ClassBtnTweenPos", &UI_CharCreate::ClassBtnTweenPos);
    type.Field("ClassTab", &UI_CharCreate::ClassTab);
    type.Field("CostumeTab", &UI_CharCreate::CostumeTab);
    type.Field("SkillCamera", &UI_CharCreate::SkillCamera);
    type.Method("OnRecvSkillHit", &UI_CharCreate::OnRecvSkillHit);
    type.Method("ChangeChar", &UI_CharCreate::ChangeChar);
    type.Method("ChangeDress", &UI_CharCreate::ChangeDress);
    type.Method("OnClickSkill1", &UI_CharCreate::OnClickSkill1);
    type.Method("OnClickSkill2", &UI_CharCreate::OnClickSkill2);
    type.Method("OnClickSkill3", &UI_CharCreate::OnClickSkill3);
    type.Method("OnClickBack", &UI_CharCreate::OnClickBack);
    type.Method("OnClickNext", &UI_CharCreate::OnClickNext);
}

void UI_CharCreate::OnShow() {
    UI_CharPage::OnShow();
    // Must come before the class is forgotten, as OffEffect does nothing without one.
    OffEffect();
    // Without this, coming back to the page with the first class still current would make
    // ChangeChar return at once.
    currClass_ = NONE;
    ChangeChar(EXILESS);
    ClassBtnTweenPos->Restart();
}

void UI_CharCreate::OnStart() {
    PlaceCamera(0);
}

void UI_CharCreate::OnHide() {
    // Hiding has stopped the routine that would have brought the widgets back.
    if (!GetNode().Dying() && !UIObj->ActiveSelf()) EndDemonstration();
    UI_CharPage::OnHide();
}

void UI_CharCreate::OnRecvSkillHit(int skillIndex) {
    const Row<XML_Skill> skill = GetTable<XML_Skill_Table>()->Find(skillIndex);
    const auto level = skill ? FirstRow(skill->Levels()) : nullptr;
    const auto effects = level ? level->Effects() : nullptr;
    // A hit that arrives after the demonstration has ended finds the monster hidden and is
    // dropped.
    if (!effects || !monsterObj->Active()) return;

    const Ref<Animator> dummy = monsterObj->GetInTree<Animator>();
    // The monster flinches only at skills that do damage.
    if (dummy && (!effects->se_damage.empty() || !effects->se_damage_object.empty())) dummy->PlayFrom("Hit");
    if (effects->se_summon_object.empty()) {
        ShowHit(*skill);
    } else {
        // A summoning skill shows no hit effect itself; those come from the summoned one's skill.
        Summon(effects->se_summon_object.front());
    }
}

void UI_CharCreate::ChangeChar(int pcClass) {
    if (pcClass == currClass_ || !InRange(arrSelectBaseChar, pcClass)) return;
    // Still acts on the old class, so it has to run before currClass_ changes.
    OffEffect();
    for (SelectCharObj& preview : arrSelectBaseChar) preview.SetActive(false);
    for (SelectCharObj& preview : arrSelectCostumeChar) preview.SetActive(false);

    currClass_ = pcClass;
    CheckOnly(ClassTab, pcClass);
    ShowOnly(arrExplanation, pcClass);
    ShowOnly(arrClassEffect, pcClass);
    startBtn->SetActive(true);
    Explanation->Restart();

    // While this is set, ChangeDress does not play the standing animation, which leaves "select"
    // to be started below. Clearing the look makes sure that ChangeDress does not take the base
    // look for the current one and return without loading the model.
    isChanageChar_ = true;
    currCostume_ = kNoLook;
    ChangeDress(kBaseLook);
    PlayOnModel("select");
    if (const Ref<Timeline> introduction = arrSelectBaseChar[pcClass].Dir) {
        introduction->SetActive(true);
        introduction->Play();
    }
}

void UI_CharCreate::ChangeDress(int look) {
    if (look == currCostume_ || currClass_ == NONE) return;
    currCostume_ = look;
    CheckOnly(CostumeTab, look);
    arrSelectBaseChar[currClass_].SetActive(look == kBaseLook);
    arrSelectCostumeChar.at(currClass_).SetActive(look == kCostumeLook);
    // The introduction belongs to the base look, so putting on the costume ends it. From then on
    // each change of look plays the standing animation, until another class is chosen.
    if (look == kCostumeLook) {
        isChanageChar_ = false;
        OffEffect();
    }
    if (!isChanageChar_) PlayOnModel("Select_Stand");
}

void UI_CharCreate::OnClickBack() {
    if (UI_CharSelectScene::instance) UI_CharSelectScene::instance->OnClickSelectPage();
}

void UI_CharCreate::OnClickNext() {
    if (UI_CharSelectScene::instance) UI_CharSelectScene::instance->OnClickCostumePage();
}

// Also empty when the model could not be loaded, so callers check the result.
Ref<Node> UI_CharCreate::ShownModel() const {
    if (currClass_ == NONE) return {};
    return (currCostume_ == kCostumeLook ? arrSelectCostumeChar : arrSelectBaseChar).at(currClass_).charObj;
}

void UI_CharCreate::PlayOnModel(std::string_view state) const {
    const Ref<Node> model = ShownModel();
    if (const auto animator = model ? model->GetInTree<Animator>() : nullptr) animator->PlayFrom(state);
}

void UI_CharCreate::OffEffect() {
    if (currClass_ == NONE) return;
    SelectCharObj& preview = arrSelectBaseChar[currClass_];
    if (preview.Dir) {
        preview.Dir->Stop();
        preview.Dir->SetActive(false);
    }
    preview.OffEffect();
}

// The button counts from 0 to 2: for class 0, button 1 plays "Skill4". Callers must keep to that
// range, since only the class is checked.
void UI_CharCreate::Demonstrate(int button) {
    if (!InRange(kDemonstrations, currClass_)) return;
    OffEffect();
    PlayOnModel(kDemonstrations[currClass_][button]);
    // A second press during a demonstration starts the camera afresh; two routines would pull it
    // both ways.
    runSkillCamera_.Stop();
    runSkillCamera_ = StartRoutine(RunSkillCamera());
}

// Takes about two seconds: 0.25 to swing out, 1.5 to watch and 0.25 to swing back.
Routine UI_CharCreate::RunSkillCamera() {
    UIObj->SetActive(false);
    monsterObj->SetActive(true);
    if (const Ref<Node> model = ShownModel()) {
        model->LookAt(monsterObj->Position());
        monsterObj->LookAt(model->Position());
    }
    co_await SwingCamera(0, 1);
    co_await Seconds(kWatchSeconds);
    co_await SwingCamera(1, 0);
    EndDemonstration();
}

Routine UI_CharCreate::SwingCamera(float from, float to) {
    float elapsed = 0;
    while (elapsed < kSwingSeconds) {
        // After 0.1 of the 0.25 seconds, a swing from 0 to 1 stands at 0.4.
        PlaceCamera(Lerp(from, to, elapsed / kSwingSeconds));
        co_await NextFrame();
        elapsed += Time::Delta();
    }
    // The last frame rarely falls on the exact end, so the final pose is set outright.
    PlaceCamera(to);
}

// A share of 0 is the rest pose and 1 the watching pose. At 0.5 the camera is at z 3, tilted by
// -9.2 degrees.
void UI_CharCreate::PlaceCamera(float share) {
    SkillCamera->SetLocalPosition(Lerp(kRestPosition, kWatchPosition, share));
    SkillCamera->SetLocalRotation(FromEuler(Lerp(kRestAngles, kWatchAngles, share)));
}

void UI_CharCreate::EndDemonstration() {
    PlaceCamera(0);
    UIObj->SetActive(true);
    // Effects still running on the monster are removed before it is hidden, so they do not show up
    // again in the next demonstration.
    for (const Ref<AutoDestroy>& effect : monsterObj->GetAllInTree<AutoDestroy>()) {
        if (effect) effect->DestroyThis();
    }
    monsterObj->SetActive(false);
    // Undoes the turn towards the monster made at the start.
    if (const Ref<Node> model = ShownModel()) model->SetLocalRotation(kNoRotation);
    DismissSummon();
}

void UI_CharCreate::ShowHit(const XML_Skill& skill) {
    const Ref<CharEvents> effects = monsterObj->GetInTree<CharEvents>();
    const auto show = [&](const std::string& name, std::string_view socketName) {
        const Ref<Node> socket = monsterObj->FindInTree(socketName);
        // A skill may name one effect, both or none; an empty name or a missing socket just shows
        // nothing.
        if (!effects || !socket || name.empty()) return;
        effects->CreateEffectObj("Assets/Design/Fx/Prefabs/Hit_Eff/" + name + ".prefab", false, socket, 0, true);
    };
    show(skill.hiteffectPath1, "Hit_Eff");
    show(skill.hiteffectPath2, "TopSocket");
}

void UI_CharCreate::Summon(const XML_Skill_Effect& summoning) {
    const Row<XML_Npc> npc = GetTable<XML_Npc_Table>()->Find(summoning.summon_npc_index);
    // One at a time, which also keeps a summon that summons from doing so without end.
    if (!npc || SummonObject_ || coSkill_) return;

    const auto area = FirstRow(summoning.skill_target_info);
    const bool isOnTarget = area && area->skill_effect_target_type == E_SKILL_EFFECT_TARGET_TYPE::sett_target;
    // The first target row decides where the summon is made: through the monster if the skill
    // works on its target, otherwise through the player's model.
    const Ref<Node> maker = isOnTarget ? monsterObj : ShownModel();
    if (const auto effects = maker ? maker->GetInTree<CharEvents>() : nullptr) {
        SummonObject_ = effects->CreateEffectObj(npc->path + ".prefab", false, nullptr, 0, true);
    }
    // Only the first skill of the summoned one is shown. An npc without skills appears but does
    // not strike.
    if (const auto skill = FirstRow(npc->Skills())) coSkill_ = StartRoutine(RunSummonObject(skill->index));
}

Routine UI_CharCreate::RunSummonObject(int skillIndex) {
    // By the first hit Summon has stored coSkill_, so a skill that summons again is turned away
    // even if no object was made.
    co_await NextFrame();
    // Strikes once a second and has no end of its own; DismissSummon stops it.
    while (true) {
        OnRecvSkillHit(skillIndex);
        co_await Seconds(kSummonHitSeconds);
    }
}

// Both the routine and the object have to be gone before Summon lets another one in.
void UI_CharCreate::DismissSummon() {
    coSkill_.Stop();
    if (SummonObject_) SummonObject_->Destroy();
}

}  // namespace halcyra
