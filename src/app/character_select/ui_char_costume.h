// The page on which a new character gets a face, hair and a name, and is then asked for.
#pragma once

#include <string>
#include <vector>

#include "app/character_select/ui_char_page.h"

namespace halcyra {

class Input;
class Label;
class SkinnedMesh;
class Toggle;

class UI_CharCostume : public UI_CharPage {
public:
    static void Describe(Type<UI_CharCostume>& type);

    // The notice, then the name box, then back to the classes.
    void GoBack() override;

private:
    void OnShow() override;
    void Update() override;
    void OnRecvCreateFail(const std::string& text);

    // Each toggle is named after its choice: "01", "02" and so on.
    void ChangeFace(Ref<Toggle> toggle);
    void ChangeHair(Ref<Toggle> toggle);
    void ChangeHairColor(Ref<Toggle> toggle);
    void ChangeNickName(const std::string& name);
    void openNickNameWindow();
    void closeNickNameWindow() { nickNameWindow->SetActive(false); }
    void createNewCharacter();
    void OnClickMsgClose() { msgWindow->SetActive(false); }
    void OnClickBack();

    void OpenMsgWindow(std::string_view text);
    std::vector<Ref<Toggle>> TogglesOf(int group) const;
    void ApplyDefaultChoices();
    void ShowHairStyles();
    // The shown model's meshes with that in their names, in the order of the choices.
    std::vector<Ref<SkinnedMesh>> PartsOf(std::string_view kind) const;
    void WearPart(std::string_view kind, int choice);

    std::vector<Ref<Node>> arrChar;
    Ref<Node> nickNameWindow;
    Ref<Node> msgWindow;
    Ref<Label> msgText;
    Ref<Input> inputBox;
    std::vector<Ref<Node>> arrExplainObjs;

    int charType_ = -1;
    int faceType_ = 0;
    int hairType_ = 0;
    int hairColor_ = 0;
};

}  // namespace halcyra
