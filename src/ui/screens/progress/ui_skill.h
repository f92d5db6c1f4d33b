// The skill screen: the skills of the character's class in two tabs, the detail of the chosen one, learning, raising
// and resetting it, and the eight slots of the pad that the active skills are put into.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "ui/screens/common/row_list.h"
#include "ui/screens/common/tab_switcher.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Grid;
class Label;
class PlayerData;
class Sprite;
class Toggle;
class UISkillSlot;

namespace TXGameTable {
struct XML_Skill;
}

// One row of the list. Rows are named by their skill's index.
class UIActiveSkillItem : public Component {
public:
    static void Describe(Type<UIActiveSkillItem>& type);

    int skillIndex();
    void SetSkillIndex(int index);
    void SetSkill();
    // Draws the button as a press that puts the skill on the bar, whether or not it stands there already.
    void DrawAsPutOn();

    void OnRecvSkillInfo(int index);
    void OnRecvSkillSlot();
    void clickitem();
    void OnChangeSkillLock(bool val);

    Ref<Node> activeBtn;
    Ref<Node> selectObj;
    bool isActive = false;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void DrawCaption(const TXGameTable::XML_Skill& skill, const PlayerData& player);

    Ref<Label> skillName;
    Ref<Label> skillLevel;
    Ref<Sprite> skillIcon;
    Ref<Label> activeBtnLabel;
    Ref<Toggle> autoLockToggle;
    int _skillIndex = 0;
};

class UISkill : public TouchEffects<> {
public:
    static inline Ref<UISkill> instance;

    static void Describe(Type<UISkill>& type);

    int selectSkillIndex() const { return _selectSkillIndex; }
    // What the tutorials point at and read.
    Ref<Label> SkillCostLabel() const { return skillUP_Money; }
    Ref<Label> SkillPointLabel() const { return currentSkillPoint; }
    Ref<Label> SkillUpCaption() const { return skillUPLabel; }
    const std::vector<Ref<UISkillSlot>>& SkillSlots() const { return arrSkillSlot; }
    Ref<Node> EquipMarker() const { return equipEffect; }

    // --- Redrawing ---

    // Draws the chosen skill: an answer about another skill changes nothing that the button would act on.
    void OnRecvSkillInfo(int index);
    void OnRecvSkillPoint();
    void OnRecvSkillSlot();

    // --- Taps ---

    void changeSkillTab(const std::string& name);
    void changeActiveSelect(Ref<UIActiveSkillItem> item);
    void OnClickSkillUp();
    void OpenInitPopup();
    void SkillInit();
    void CloseInitPopup();
    void GotoShop();
    void ClickBackBtn();
    void OnClose();
    void BtnEffectTab(Ref<Node> obj);
    void OnClickEquipSkill(Ref<UIActiveSkillItem> item);
    // The row's skill waits for a slot, whether or not it stands in one already: the slot chosen takes it.
    void OpenSlotChoice(Ref<UIActiveSkillItem> item);
    void OnClickSave(Ref<Node> btn);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnDestroy() override;

    void _SetMySkillList();
    void FillList(RowList<UIActiveSkillItem>& rows, int kind);
    void DrawDetail(const TXGameTable::XML_Skill& skill);
    int DrawNextLevel(const TXGameTable::XML_Skill& skill, int level);
    int DrawFirstLearn(const TXGameTable::XML_Skill& skill);
    void ClearNextLevel();
    void Warn(int text);
    void PlayLevelUpFeedback();
    void EndLevelUpFeedback();
    void CloseSlotChoice();
    // Skill level and whether it is learned, by the player record.
    std::pair<int, bool> LevelOf(const TXGameTable::XML_Skill& skill) const;
    Routine EquipDirectionRoutine(Ref<Node> btn);
    Routine RealeaseDirectionRoutine(int slotnum);

    // Detail panel
    Ref<Label> skillName;
    Ref<Label> skillInsertLevel;
    Ref<Sprite> skillIcon;
    Ref<Label> curSkillLevel;
    Ref<Label> curSkillDesc;
    Ref<Label> nextSkillLevel;
    Ref<Label> nextSkillDesc;
    Ref<Node> nextArrow;
    Ref<Label> skillUP_Con;
    Ref<Label> skillUP_Money;
    Ref<Node> skillUPBtn;
    Ref<Label> skillUPLabel;
    Ref<Label> costValueLabel;
    Ref<Label> currentSkillPoint;

    Ref<Grid> activeRoot;
    Ref<Grid> passiveRoot;
    RowList<UIActiveSkillItem> activeRows{UI_TYPE::ACTIVESKILLITEM, activeRoot};
    RowList<UIActiveSkillItem> passiveRows{UI_TYPE::ACTIVESKILLITEM, passiveRoot};
    Tabs skillTabs;
    std::vector<Ref<UISkillSlot>> arrSkillSlot;
    Ref<Node> equipEffect;
    Ref<Node> effectObj;
    Ref<Node> EffectLabelTweenPos;

    Ref<Node> InitPopupObj;
    Ref<Label> InitQuestionLabel;
    Ref<Label> SpCountLabel;
    Ref<Label> CostLabel;

    int _selectSkillIndex = 0;
    int _equipSkillIndex = 0;
    int currTab = -1;
    Ref<UIActiveSkillItem> selectItem;
    std::string warninMsg;
    bool isShown_ = false;
};

}  // namespace halcyra
