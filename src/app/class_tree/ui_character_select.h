// The class-tree screen: a second character list, which the option --class-tree opens. It alone leads to the intro.
#pragma once

#include <string>
#include <vector>

#include "app/class_tree/model_gestures.h"
#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class Button;
class Grid;
class Label;
class Panel;
class PlayerData;
class Sprite;
class UIClassItem;
class UIClassTreeItem;

class UICharacterSelect : public Component {
public:
    static inline Ref<UICharacterSelect> instance;
    static void Describe(Type<UICharacterSelect>& type);

    // Shows the registry's first four characters, and selects the first.
    void SetCharacterList();

    // For the class cards.
    void MoveAllClassItem(const UIClassItem& chosen);
    void SelectedClass(int pcClass);
    void ShowCreateCharacterWeapon(bool isShown);

    void ClickTreeWeaphon(int itemIndex);
    // Enters the world, or the intro for a character that has not played it.
    void ClickStart();

    // The parent for message boxes in this scene.
    Ref<Node> UIRootCamera;

private:
    struct Slot {
        Ref<Button> button;
        Ref<Sprite> symbol;
        Ref<Sprite> picture;
        Ref<Label> className;
        Ref<Label> level;
        Ref<Label> name;
        Ref<Node> mark;
        Ref<Node> newMark;     // what an empty slot shows in place of a character
        int characterKey = 0;  // 0 while it is empty
    };

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void GoBack();
    // Back to the server select, as the other character list goes; not once the game is being entered.
    void ClickBack();

    // --- The list (list.cpp) ---

    void ClickSelectCharacter(int slot);
    void ClickCharacterDelete();
    void ClickDeleteOK();
    void ClickDeleteNo();

    static void FillSlot(Slot& slot, const Shared<PlayerData>& player);
    void SelectSlot(int slot);
    void SetSelectCharacterInfo(const PlayerData& player);
    void LightClass(int pcClass);
    // In place of whatever stood there.
    static void PutOnStand(PlayerData& player, const Ref<Node>& stand);

    // --- Creating a character (create.cpp) ---

    void RecvLoadingDoneHighPlayer(Shared<PlayerData> player);
    void ClickCancel();
    void OnChangeName(const std::string& text);
    void ClickCreate();
    void ClickMotion(int motion);

    void SetCreatePop(bool isShown);
    Routine ShowChosenClass();
    void SetCreateCharacter(int pcClass);
    void ShowClassInfo();

    // --- Trying weapons (class_tree.cpp) ---

    void SetClassTreeCreateCharacter(int pcClass);
    void SetClassTreeWeaphon();
    void SetSkillStatus(bool isSkillView);

    Ref<Node> selectBtnSlot;
    Ref<Node> characterSelectPos;
    Ref<Node> selectCamera;
    Ref<Button> startBtn;
    Ref<Node> deletePopup;
    Ref<Node> selectInfo;
    Ref<Label> selectClassName;
    Ref<Label> selectCharName;
    Ref<Label> selectMap;
    Ref<Label> selectCharLv;
    Ref<Sprite> selectCharHP;
    Ref<Sprite> selectCharMP;
    Ref<Sprite> selectCharEXP;
    Ref<Sprite> selectCharClass;
    std::vector<Ref<Node>> charLight;
    Ref<Node> goCharacter_Select;

    Ref<Node> goCharacter_Create01;
    Ref<Node> goMoveObject;
    std::vector<Ref<UIClassItem>> CharButtonList;
    Ref<Grid> grid_class;
    Ref<Node> goCharacter_Create02;
    Ref<Panel> panel_create02;
    Ref<Node> characterCreatePos;
    Ref<Button> createBtn;
    Ref<Sprite> spr_class_illust;
    Ref<Sprite> spr_class_name;
    Ref<Sprite> sprite_class_graph;
    Ref<Label> label_class_desc;
    int selectClass = 0;  // chooses what the third motion button plays

    Ref<Node> classTreeView;
    Ref<Node> classTreePos;
    Ref<Node> classTreeCamera;
    Ref<Node> classTreeCameraPos;
    Ref<Node> classTreeSkillCameraPos;
    Ref<Node> classTreeItemPos;
    Ref<Node> treePage;
    Ref<Node> skillInfoPage;
    std::vector<Ref<Node>> treeClassSelectObj;

    std::vector<Slot> slots_;
    Ref<Node> selectCharObj_;
    Vec3 startCameraPos_{};
    ModelGestures gestures_;
    int m_nSelect_ = 0;
    bool entering_ = false;  // the start button was pressed: the map is loading
    Shared<PlayerData> createPlayer_;
    Shared<PlayerData> classTreePlayer_;
    int classTreeSelectWeaphon_ = 0;
    std::vector<Ref<UIClassTreeItem>> classItemList_;
};

}  // namespace halcyra
