// The siege's board: the owner guild and the bidders, each with an icon for every castle object that it holds.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Grid;
class Label;
class Sprite;

// One guild of the board.
class CastlePlayingBoardUiItem : public Component {
public:
    static void Describe(Type<CastlePlayingBoardUiItem>& type);

    void Clear();
    // Shows the guild, with the mark of defence or attack.
    void Set(int gid, int mark, const std::string& name, const std::string& masterName, int defenceGid);

    int GID = 0;
    std::string gName;
    Ref<Sprite> att_def_icon;  // its parent is the row's body
    Ref<Sprite> Mark1;
    Ref<Sprite> Mark2;
    Ref<Label> GNameLabel;
    Ref<Label> GMasterNameLabel;
    Ref<Grid> iconGrid;
};

class UICastlePlayingBoard : public TouchEffects<> {
public:
    static inline Ref<UICastlePlayingBoard> instance;
    static void Describe(Type<UICastlePlayingBoard>& type);

    // Draws again the icons of the objects that each guild holds.
    void setobjinfo();
    void CloseBtn();

    std::vector<Ref<CastlePlayingBoardUiItem>> itemList;
    Ref<Sprite> objicon;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace halcyra
