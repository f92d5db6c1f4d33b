// Runs the character scene: it shows one of the three pages at a time, and loads two of them on first use.
#pragma once

#include <vector>

#include "app/character_select/ui_char_page.h"

namespace halcyra {

class UI_CharCreate;

class UI_CharSelectScene : public Component {
public:
    static inline Ref<UI_CharSelectScene> instance;
    static void Describe(Type<UI_CharSelectScene>& type);

    void OnClickSelectPage() { ShowPages(UI_CharPage::E_PAGE_TYPE::E_SELECT); }
    void OnClickCreatePage();
    void OnClickCostumePage();
    // Empty only when its template is missing.
    Ref<UI_CharCreate> getCreatePage();
    void PlayUIEffect(std::string_view name, Ref<Node> obj) const;
    // The select page follows a choice of character made for it, such as a new character's.
    void ShowChosenCharacter() const;

    // The parent for message boxes in this scene.
    Ref<Node> boxRoot;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void Update() override;

    Ref<UI_CharPage> FindPage(UI_CharPage::E_PAGE_TYPE type) const;
    void ShowPages(UI_CharPage::E_PAGE_TYPE type);
    Routine LoadPage(UI_CharPage::E_PAGE_TYPE type, std::string name);
    void AddPage(const std::string& name);

    std::vector<Ref<UI_CharPage>> arrPage;
    std::vector<Ref<Node>> uiEffectList;
};

}  // namespace halcyra
