// The page with the account's characters, from which one is played or deleted.
#pragma once

#include <vector>

#include "app/character_select/ui_char_page.h"

namespace halcyra {

class Button;
class Input;
class Label;
class Sprite;
class UI_CharSlot;

class UI_CharSelect : public UI_CharPage {
public:
    static void Describe(Type<UI_CharSelect>& type);

    // The delete notice, then the delete box, then back to the server select.
    void GoBack() override;
    // Lights the registry's chosen character and shows it, once the choice has changed outside the page.
    void ShowChosenCharacter();

private:
    void OnShow() override;
    void Update() override;
    void OnRecvPlayerSlot();

    void OnClickSlot(Ref<UI_CharSlot> slot);
    void OnClickNewChar();
    void OnClickDeleteChar();
    void OnClickDelete();
    void OnClickDeleteCharClose() { deletePopup->SetActive(false); }
    void OnClickDelNoticeClose() { deleteNotice->SetActive(false); }
    void OnClickGameStart();
    void ReserverSelect();
    void PressPage() { isPress_ = true; }
    void ReleasePage();

    void AddSlot(const Ref<Node>& original, int pid);
    void CreatePlayer();
    void setinfo();

    Ref<Node> deletePopup;
    Ref<Input> deleteName;
    Ref<Node> deleteNotice;
    Ref<Node> slotRoot;
    Ref<Node> info;
    Ref<Button> startBtn;
    Ref<Sprite> classicon;
    Ref<Label> nameLabel;
    Ref<Label> classNameLabel;
    Ref<Label> levelLabel;
    Ref<Label> powerLabel;

    std::vector<Ref<UI_CharSlot>> slotList_;
    int currentPlayer_ = 0;
    bool isPress_ = false;
};

}  // namespace halcyra
