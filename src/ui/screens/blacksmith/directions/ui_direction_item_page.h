// The result directions of the workshop's item upgrades: one page whose kind, read from a table, says which tab it
// shows, which sound it plays and which result operation it calls at its end.
//
// Each kind has a class of its own name, so that an answer can tell whether the open page is its own.
#pragma once

#include "base/checked.h"
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

class ItemData;
class Label;
class Sprite;
class UIItemIcon;

class UIDirectionItemPage : public UIDirectionPageBase {
public:
    static void Describe(Type<UIDirectionItemPage>& type);

    void InitDirction() override;
    void OpenResult() override;
    void PlayDirection() override;
    void PlayDirectionSound() override;

    // The main item; the material for the kinds that show two.
    Ref<UIItemIcon> itemIcon;
    Ref<UIItemIcon> RightItemIcon;
    Ref<Node> LeftObj;
    Ref<Node> RightObj;
    // The signature skill of the skill-up.
    Ref<Sprite> Icon;
    // What the answer changed, for the kinds whose answer names a level: "+3 ▶ +4", "초월1 ▶ 초월2", "Lv.1 ▶ Lv.2".
    Ref<Label> changeLabel;
    // The skill-up page's skill by name, and the names of the items under their icons.
    Ref<Label> skillName;
    Ref<Label> leftName;
    Ref<Label> rightName;

    // What the answers write.
    int64_t itemIID = 0;
    uint8_t berforeLevel = 0;
    uint8_t enchantLevel = 0;
    int next_item_index = 0;
    int base_trans_level = 0;
    int before_trans_level = 0;
    int64_t ItemUID = 0;
    int Skill_Level = 0;
    int Skill_level_before = 0;
    int Skill_Bonus = 0;

protected:
    explicit UIDirectionItemPage(UIGameMenu::DIRECTIONTYPE kind) : kind_(kind) {}

private:
    void ShowIcons(bool isShown);
    void ShowChange();

    UIGameMenu::DIRECTIONTYPE kind_;
};

class UIDirectionEnchant final : public UIDirectionItemPage {
public:
    static void Describe(Type<UIDirectionEnchant>& type);
    UIDirectionEnchant() : UIDirectionItemPage(UIGameMenu::DIRECTIONTYPE::ENCHANT) {}
};

class UIDirectionCompose final : public UIDirectionItemPage {
public:
    static void Describe(Type<UIDirectionCompose>& type);
    UIDirectionCompose() : UIDirectionItemPage(UIGameMenu::DIRECTIONTYPE::COMPOSE) {}
};

class UIDirectionPromotion final : public UIDirectionItemPage {
public:
    static void Describe(Type<UIDirectionPromotion>& type);
    UIDirectionPromotion() : UIDirectionItemPage(UIGameMenu::DIRECTIONTYPE::PROMOTION) {}
};

class UIDirectionTranscend final : public UIDirectionItemPage {
public:
    static void Describe(Type<UIDirectionTranscend>& type);
    UIDirectionTranscend() : UIDirectionItemPage(UIGameMenu::DIRECTIONTYPE::TRANSCEND) {}
};

class UIDirectionSkillup final : public UIDirectionItemPage {
public:
    static void Describe(Type<UIDirectionSkillup>& type);
    UIDirectionSkillup() : UIDirectionItemPage(UIGameMenu::DIRECTIONTYPE::SKILLUP) {}
};

class UIDirectionInheritance final : public UIDirectionItemPage {
public:
    static void Describe(Type<UIDirectionInheritance>& type);
    UIDirectionInheritance() : UIDirectionItemPage(UIGameMenu::DIRECTIONTYPE::INHERITANCE) {}
};

}  // namespace halcyra
