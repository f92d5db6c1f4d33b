#include "ui/screens/progress/ui_skill.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "support/screen_test.h"
#include "ui/hud/controls/ui_skill_slot.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "world/object_manager.h"

namespace halcyra::test {
namespace {

using TXGameTable::XML_Skill;

constexpr int kClass = 1;

struct Caption {
    std::string text;
    std::string sprite;
    bool isTouchable = false;
    bool operator==(const Caption&) const = default;
};

void PrintTo(const Caption& caption, std::ostream* out) {
    *out << caption.text << " " << caption.sprite << (caption.isTouchable ? " touchable" : "");
}

class SkillScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        player->charType.byClass = kClass;
        player->objectData->status.level = 30;
        for (const XML_Skill& skill : GetTable<XML_Skill_Table>()->skill) {
            if (skill.class_type != kClass) continue;
            if (skill._default == XML_Skill::kActive) actives.push_back(&skill);
            if (skill._default == XML_Skill::kPassive) passives.push_back(&skill);
        }
        ASSERT_GE(actives.size(), 2u);
        ASSERT_GE(passives.size(), 2u);
    }

    void Know(const XML_Skill& active) {
        auto info = MakeShared<PlayerData::ActiveSkillInfo>();
        info->level = 1;
        player->ActiveSkillList.Set(active.index, info);
    }

    Ref<UIActiveSkillItem> RowOf(const XML_Skill& skill) const {
        const auto rows = screen->GetAllInTree<UIActiveSkillItem>(Node::Search::All);
        const auto row = std::ranges::find(rows, std::to_string(skill.index),
                                           [](const Ref<UIActiveSkillItem>& each) { return each->GetNode().Name(); });
        return row == rows.end() ? nullptr : *row;
    }

    Caption CaptionOf(const XML_Skill& skill) const {
        const Ref<UIActiveSkillItem> row = RowOf(skill);
        if (!row) return {"no row"};
        const Ref<Node> button = row->activeBtn;
        return {button->GetInTree<Label>(Node::Search::All)->Text(), button->Get<Sprite>()->SpriteName(),
                button->Get<Widget>()->IsTouchable()};
    }

    // What the skill answers and the slot changes tell every row.
    void TellSkill(const XML_Skill& skill) {
        for (const auto& row : screen->GetAllInTree<UIActiveSkillItem>(Node::Search::All))
            row->OnRecvSkillInfo(skill.index);
    }
    void TellSlots() {
        for (const auto& row : screen->GetAllInTree<UIActiveSkillItem>(Node::Search::All)) row->OnRecvSkillSlot();
    }

    void Open() {
        screen = menu->OpenMenu(UI_TYPE::SKILL);
        Step(2);
        ASSERT_TRUE(screen);
    }

    std::vector<const XML_Skill*> actives;
    std::vector<const XML_Skill*> passives;
    Ref<Node> screen;
};

// The rows draw their buttons when they are made, and again, without their levels, when the slots change.
TEST_F(SkillScreenTest, ARowsButtonSaysWhatItsSkillAllowsAndSaysItAgainWhenTheSlotsChange) {
    const XML_Skill& equipped = *actives[0];
    const XML_Skill& unknown = *actives[1];
    Know(equipped);
    player->UseSkillList[0] = equipped.index;
    player->PassiveSkillList.Set(passives[0]->index, passives[0]->max_level - 1);
    Open();

    EXPECT_EQ(CaptionOf(equipped), (Caption{"장착해제", "btn_yellow2", true}));
    EXPECT_EQ(CaptionOf(unknown), (Caption{"미습득", "btn_yellow2", false}));
    EXPECT_EQ(CaptionOf(*passives[0]), (Caption{"습득", "btn_gray2", false}));
    EXPECT_EQ(CaptionOf(*passives[1]), (Caption{"미습득", "btn_yellow2", false}));
    player->PassiveSkillList.Set(passives[1]->index, passives[1]->max_level);
    TellSkill(*passives[1]);
    EXPECT_EQ(CaptionOf(*passives[1]), (Caption{"마스터", "btn_gray2", false}));

    // The slots' news redraws the captions only: a skill learned meanwhile still waits for its own news to be usable.
    player->UseSkillList[0] = 0;
    Know(unknown);
    TellSlots();
    EXPECT_EQ(CaptionOf(equipped), (Caption{"장착", "btn_gray2", true}));
    EXPECT_EQ(CaptionOf(unknown), (Caption{"장착", "btn_gray2", false}));
    TellSkill(unknown);
    EXPECT_EQ(CaptionOf(unknown), (Caption{"장착", "btn_gray2", true}));
}

// A skill's equip button makes its row the chosen one while the slots wait, so that the page shows what is laid.
TEST_F(SkillScreenTest, TheSkillWaitingForASlotIsTheChosenRow) {
    Know(*actives[0]);
    Know(*actives[1]);
    Open();
    const Ref<UISkill> page = UISkill::instance;
    ASSERT_TRUE(page);
    ASSERT_EQ(page->selectSkillIndex(), actives[0]->index);
    page->OnClickEquipSkill(RowOf(*actives[1]));
    EXPECT_TRUE(page->EquipMarker()->ActiveSelf());
    EXPECT_EQ(page->selectSkillIndex(), actives[1]->index);
    EXPECT_TRUE(RowOf(*actives[1])->selectObj->ActiveSelf());
    EXPECT_FALSE(RowOf(*actives[0])->selectObj->ActiveSelf());
}

// The skill bar's empty buttons carry the lock of the pad's, and a skill put on a button takes it away.
TEST_F(SkillScreenTest, TheSkillBarLocksItsEmptyButtonsAsThePadDoes) {
    Know(*actives[0]);
    player->UseSkillList = {};
    player->UseSkillList[0] = actives[0]->index;
    Open();
    const auto& slots = screen->Get<UISkill>()->SkillSlots();
    ASSERT_EQ(slots.size(), 8u);
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        ASSERT_TRUE(slots[slot]->lockSpr);
        EXPECT_EQ(slots[slot]->lockSpr->ActiveSelf(), slot != 0) << slot;
    }
}

// A skill guide that waits opens its tutorial on the screen itself, which leaves out the steps that lead there, and
// a tutorial that runs is not opened a second time.
TEST_F(SkillScreenTest, AWaitingSkillGuideOpensItsTutorialOnTheScreenAtItsThirdStepAndOnlyOnce) {
    struct Case {
        int guide;
        bool onPassiveTab;
    };
    for (const Case& test : {Case{1, false}, Case{2, true}}) {
        ObjectManager::instance->SystemGuideList.Set(test.guide, 0);
        Open();
        if (test.onPassiveTab) Tap("1");
        ASSERT_TRUE(UITutorialBase::instance) << test.guide;
        const Ref<UITutorialBase> tutorial = UITutorialBase::instance;
        Tap("확인");
        Step(2);
        EXPECT_EQ(tutorial->currStep, 2) << test.guide;
        EXPECT_FALSE(tutorial->tutorialObjs[0].obj->ActiveSelf()) << test.guide;
        EXPECT_FALSE(tutorial->Bg->GetNode().ActiveSelf() && tutorial->Bg->GetColor().a > 0)
            << "the screen below shows undimmed; " << test.guide;

        screen->SetActive(false);
        screen->SetActive(true);
        if (test.onPassiveTab) {
            screen->Get<UISkill>()->changeSkillTab("0");
            screen->Get<UISkill>()->changeSkillTab("1");
        }
        Step(2);
        EXPECT_EQ(UITutorialBase::instance, tutorial) << "the running tutorial stays the only one";
        EXPECT_EQ(menu->goMenuRoot->GetAllInTree<UITutorialBase>(Node::Search::All).size(), 1u) << test.guide;

        tutorial->GetNode().DestroyNow();
        menu->Close_Window();
        Step(2);
        ObjectManager::instance->SystemGuideList.Set(test.guide, 2);
    }
}

}  // namespace
}  // namespace halcyra::test
