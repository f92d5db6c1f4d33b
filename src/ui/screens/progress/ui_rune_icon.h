// One rune of the rune screen: its picture, the level it has reached and the glow of a high level.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

// The level of the local player's rune; 0 for one never raised.
int OwnedRuneLevel(int runeIndex);
// Whether the local player has the rune at all.
bool OwnsRune(int runeIndex);

class Label;
class Sprite;

class UIRuneIcon : public Component {
public:
    static void Describe(Type<UIRuneIcon>& type);

    void SetRune(int runeIndex, int runeType);
    // The owned level on its plate, or " " with no plate and a grey picture for a rune never raised; levels 4 to 6, 7
    // to 9 and 10 on each light their own glow, and an owned rune lights the lines that lead to it.
    void Refresh();
    // The glows go out while something covers the runes.
    void OffEffect();
    void OnClickIcon();

    int RuneIndex = 0;
    int RuneType = 0;
    Ref<Sprite> icon;
    Ref<Label> levelLabel;
    // The plate behind the level, put away with it for a rune never raised.
    Ref<Node> levelPlate;
    Ref<Node> selectObj;
    std::vector<Ref<Node>> runeEffectList;
    // The tree's lines to this rune, lit once it is owned.
    std::vector<Ref<Node>> LineEffectList;
};

}  // namespace halcyra
