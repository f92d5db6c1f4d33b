// The guild master's mark editor: an emblem and a logo over it, each picked from its grid, previewed and sent.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Grid;
class ScrollView;
class Sprite;

class UIGuildMarkItem : public TouchEffects<> {
public:
    static void Describe(Type<UIGuildMarkItem>& type);

    enum Layer : int { kEmblem = 0, kLogo = 1 };

    void setIcon(int inputType, int inputMarkNumber);
    void clickitem();

    int type = kEmblem;
    uint8_t markNumber = 0;
    Ref<Sprite> markicon;
    Ref<Node> selectSpr;
};

class UIGuildMarkChange : public UIPopupBase {
public:
    static void Describe(Type<UIGuildMarkChange>& type);

    void SetMark1(const Ref<UIGuildMarkItem>& item);
    void SetMark2(const Ref<UIGuildMarkItem>& item);
    void clickSaveMark();
    void clickCancel();

    int mark1MaxSize = 0;
    int mark2MaxSize = 0;
    Ref<Grid> mark1Grid;
    Ref<Grid> mark2Grid;
    Ref<ScrollView> mark1View;
    Ref<ScrollView> mark2View;
    std::vector<Ref<UIGuildMarkItem>> mark1List;
    std::vector<Ref<UIGuildMarkItem>> mark2List;
    Ref<UIGuildMarkItem> curMark1;
    Ref<UIGuildMarkItem> curMark2;
    Ref<Sprite> resultMark1;
    Ref<Sprite> resultMark2;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    // Selects the item of that number as a tap would; a layer without it keeps its selection.
    void SelectNumber(const std::vector<Ref<UIGuildMarkItem>>& items, int number);
};

}  // namespace halcyra
