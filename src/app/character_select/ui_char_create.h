// The page on which a new character's class is picked, with its two looks and three of its skills to watch.
#pragma once

#include <vector>

#include "app/character_select/select_char_obj.h"
#include "app/character_select/ui_char_page.h"

namespace halcyra {

class CharEvents;
class PositionTween;
class UITabBase;
namespace TXGameTable {
struct XML_Skill;
struct XML_Skill_Effect;
}  // namespace TXGameTable

class UI_CharCreate : public UI_CharPage {
public:
    enum CLASSTYPE : int { NONE = -1, EXILESS, LANCER, EDGEWORKER, GUNNER, SOULEATER };

    static void Describe(Type<UI_CharCreate>& type);

    void GoBack() override { OnClickBack(); }

    int selectCharType() const { return currClass_; }

private:
    enum Look : int { kNoLook = -1, kBaseLook, kCostumeLook };

    void OnShow() override;
    void OnStart() override;
    void OnHide() override;
    void OnRecvSkillHit(int skillIndex);

    void ChangeChar(int pcClass);
    void ChangeDress(int look);
    void OnClickSkill1() { Demonstrate(0); }
    void OnClickSkill2() { Demonstrate(1); }
    void OnClickSkill3() { Demonstrate(2); }
    void OnClickBack();
    void OnClickNext();

    // Empty while no class is chosen.
    Ref<Node> ShownModel() const;
    void PlayOnModel(std::string_view state) const;
    void OffEffect();

    void Demonstrate(int button);
    Routine RunSkillCamera();
    Routine SwingCamera(float from, float to);
    // From 0, at rest, to 1, where it watches a skill.
    void PlaceCamera(float share);
    void EndDemonstration();
    void ShowHit(const TXGameTable::XML_Skill& skill);
    void Summon(const TXGameTable::XML_Skill_Effect& summoning);
    Routine RunSummonObject(int skillIndex);
    void DismissSummon();

    Ref<Node> monsterObj;  // the target dummy
    std::vector<Ref<Node>> arrClassEffect;
    Ref<Node> UIObj;
    std::vector<SelectCharObj> arrSelectCostumeChar;
    std::vector<SelectCharObj> arrSelectBaseChar;
    std::vector<Ref<Node>> arrExplanation;
    Ref<Node> startBtn;
    Ref<PositionTween> Explanation;
    Ref<PositionTween> ClassBtnTweenPos;
    std::vector<Ref<UITabBase>> ClassTab;
    std::vector<Ref<UITabBase>> CostumeTab;
    Ref<Node> SkillCamera;

    int currClass_ = NONE;
    int currCostume_ = kNoLook;
    // From a change of class until its costume is first shown; the introduction plays meanwhile.
    bool isChanageChar_ = false;
    RoutineHandle runSkillCamera_;
    RoutineHandle coSkill_;
    Ref<Node> SummonObject_;
};

}  // namespace halcyra
