// One player in a HUD list of players: class icon, level and name, guild mark, health (and mana) with their gauges,
// the distance, the player-killing grade, the selection frame and the buff icons. The HUD party panel, the party
// health panel and the PK list draw their rows with it; each says by its template which parts it has, and by its
// limits how many buffs it shows.
#pragma once

#include <string>
#include <vector>

#include "base/checked.h"
#include "data/records/party_member.h"
#include "engine/scene/component.h"

namespace halcyra {

class Grid;
class Label;
class Sprite;
class UIBuffItem;

// What a bar shows of one player; a party member gives all of it.
struct MemberBarView {
    int oid = 0;
    int pcClass = 0;
    int level = 0;
    std::string name;
    int guildRank = 0;
    int guildMark = 0;
    int curHp = 0;
    int maxHp = 0;
    int curMp = 0;
    int maxMp = 0;
    int mapId = 0;
    // On the ground, in units.
    Vec2 place{0};
    uint8_t pkGrade = 0;
    const std::vector<BuffInfo>* buffs = nullptr;

    static MemberBarView Of(const PartyMember& member);
};

class UIMemberBar : public Component {
public:
    static void Describe(Type<UIMemberBar>& type);

    // The class sprites of classes 0 to 4; another class leaves the sprite as it was.
    static const char* ClassIcon(int pcClass);

    // Draws everything the bar has from the view.
    void Draw(const MemberBarView& view);
    void SetClassIcon(int pcClass);
    void SetSelected(bool selected);

    // "Lv.30 name" in one label, or the level in a label of its own.
    Ref<Label> label_name;
    Ref<Label> label_level;
    Ref<Sprite> spr_icon_class;
    Ref<Sprite> mark1;
    Ref<Sprite> mark2;
    Ref<Sprite> gauge_hp;
    Ref<Sprite> gauge_mp;
    Ref<Label> label_hp;
    Ref<Label> label_mp;
    Ref<Label> RangeLabel;
    Ref<Sprite> pkGradeIcon;
    Ref<Node> selectObj;
    Ref<Node> leadericon;
    Ref<Grid> buffGrid;
    Ref<Node> hideObj;

    // How many buffs, and how many of those debuffs, are shown; with no debuff limit a debuff counts as a buff.
    int buffMaxSize = 6;
    int debuffMaxSize = 0;
    // The side of a buff icon; 0 keeps the icon's own.
    float buffIconSize = 0;

protected:
    void OnCreate() override;

private:
    void DrawGuildMark(const MemberBarView& view);
    void DrawNumbers(const MemberBarView& view);
    void DrawDistance(const MemberBarView& view);
    void DrawGrade(const MemberBarView& view);
    void DrawBuffs(const MemberBarView& view);

    std::vector<Ref<UIBuffItem>> UIBuffItemList;
    // The grade last drawn; 0 leaves the icon empty.
    uint8_t grade = 0;
};

}  // namespace halcyra
