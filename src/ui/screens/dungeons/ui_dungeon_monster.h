// One monster of a dungeon level on its entry screen: the monster's portrait with its level, its name, and a mark
// for the level's boss.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;
namespace TXGameTable {
struct XML_Npc;
}

class UIDungeonMonster : public Component {
public:
    static void Describe(Type<UIDungeonMonster>& type);

    void Show(const TXGameTable::XML_Npc& npc);
    // The monster's portrait on a sprite, at the sprite's own size whatever size the picture has.
    static void ShowPortrait(Sprite& sprite, const TXGameTable::XML_Npc& npc);

    Ref<Sprite> portrait;
    Ref<Label> levelLabel;
    Ref<Label> nameLabel;
    Ref<Node> bossMark;
};

}  // namespace halcyra
