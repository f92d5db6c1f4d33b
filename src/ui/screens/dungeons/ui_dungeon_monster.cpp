/*
 * Fills one monster card from the monster's row of the NPC table. A card can be filled again for
 * another monster, since Show() sets each part anew, and the portrait step is static so that it
 * also works on a sprite outside a card.
 */
#include "ui/screens/dungeons/ui_dungeon_monster.h"

#include "base/format.h"
#include "data/tables/npc_table.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/hud/game_talk_ui.h"

namespace halcyra {
namespace {

constexpr int kBossGrade = 2;

}  // namespace

HALCYRA_COMPONENT(UIDungeonMonster);

void UIDungeonMonster::Describe(Type<UIDungeonMonster>& type) {
    type.Field("portrait", &UIDungeonMonster::portrait);
    type.Field("levelLabel", &UIDungeonMonster::levelLabel);
    type.Field("nameLabel", &UIDungeonMonster::nameLabel);
    type.Field("bossMark", &UIDungeonMonster::bossMark).Optional();
}

void UIDungeonMonster::Show(const TXGameTable::XML_Npc& npc) {
    ShowPortrait(*portrait, npc);
    levelLabel->SetText(Format("Lv.{0}", npc.level));
    nameLabel->SetText(npc.name_index);
    // Set both ways, so that a reused card loses the mark of an earlier boss.
    if (bossMark) bossMark->SetActive(npc.boss == kBossGrade);
}

// A portrait that no atlas holds leaves the sprite empty rather than showing the monster that was there before.
void UIDungeonMonster::ShowPortrait(Sprite& sprite, const TXGameTable::XML_Npc& npc) {
    // Must be read before the picture changes, or there would be no old size to restore.
    const Vec2 size = sprite.Size();
    sprite.SetSprite("");
    GameTalkUI::ShowPortrait(sprite, npc.portrait);
    sprite.SetSize(size);
}

}  // namespace halcyra
