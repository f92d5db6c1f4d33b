// A number or word that floats over a character, and the anchor that keeps such numbers with their character.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "ui/hud/damage_text_type.h"

namespace halcyra {

class Label;
class ObjectData;
class Sprite;
class Widget;

class DamageTextRootClass : public Component {
public:
    static void Describe(Type<DamageTextRootClass>& type);

    // Shows the anchor, and has it follow the object's body.
    void Attach(const ObjectData& object);
    // Each number is drawn over the one before.
    int NextDepth();
    // To be called when a number has come or gone. The anchor follows its body while it holds a number: every body
    // has an anchor, and one that holds nothing shows nothing wherever it stands.
    void HoldingChanged();
    // To be called when a number has come to the anchor.
    void NumberCame();
    // The shown anchors that hold a number, by the ids of their objects.
    static std::vector<Ref<DamageTextRootClass>> Holding();
    // The anchor whose grid holds the item's node, if any.
    static Ref<DamageTextRootClass> HolderOf(const Node& item);
    // Where the hits and ticks that show in full over the head end at the top, in their grids' space; none while they
    // show none.
    std::optional<float> HitsTop() const;
    // Whether the numbers over the head hang below it.
    bool IsHungBelow() const { return isHungBelow_; }
    // Counts the numbers that come to the anchor, so that those over one head are laid out by the order of their
    // coming.
    int64_t NextArrival() { return ++arrivals_; }
    // Lays the hits and the ticks over the head out in one column, the latest at its foot and the earlier ones above,
    // each in a row of its own.
    void StackOverhead();
    // Lays the numbers of a grid beside the head out in a column over its place, the latest in that place and the
    // earlier ones above it, each keeping its place across.
    void StackBeside(const Widget& beside);
    // Whether the anchor lays the numbers of the two grids out together, keeping them apart itself: the hits, the
    // ticks and the misses over the head, or the numbers of one place beside it.
    bool LaysOutTogether(const Widget& one, const Widget& other) const;
    // Moves the numbers that the anchor has just laid out, `item` in the grid `placed` and, when `isRestacked`, the
    // others that it laid out with it, each sideways by the least that takes it clear, all the way up its rise, of the
    // numbers that other places show and of the names and gauges over the heads; where no such place lies within reach
    // of its body, up or down by the least that does.
    void KeepClear(const Node& item, const Widget& placed, bool isRestacked);
    // To be called on every frame, once every anchor that holds a number has followed its body: the numbers that
    // the bodies' moves have carried onto another body's numbers, or that a name and gauge has come onto, are moved
    // aside again, each by the least that takes it clear of the numbers and of the names and gauges over the heads.
    void KeepClearAsBodiesMove();

    // The places of the numbers of each kind. The anchor lays their numbers out itself.
    Ref<Widget> grid;
    Ref<Widget> missGrid;
    Ref<Widget> dotGrid;
    Ref<Widget> conditionGrid;
    Ref<Widget> mpGrid;
    Ref<Widget> reflectionGrid;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    // Moves the numbers laid out with the grid `placed`, or `only` among them, aside from what they meet. `isCarried`
    // for numbers that their bodies have carried along since they were laid out.
    void MoveAside(const Node* only, const Widget& placed, bool isCarried);
    // How high the column of hits runs above its grid's base, with the rows it shows.
    float ColumnReach() const;
    void PlaceOverheadGrids();
    // Where the rows over the head start: at their own height, or higher, clear of the name and gauges of the object's
    // bar, which grow with the bar.
    float OverheadBase() const;
    // What the object's bar shows, where it stands on the canvas; none while it shows no name.
    std::optional<Rect> ShownBar() const;

    int num = 0;
    int oid_ = 0;
    float overheadHeight_ = 0;
    // The height at which the rows over the head start, as last found.
    float overheadBase_ = 0;
    // The column over the head is hung below it, away from the frames at the top of the screen.
    bool isHungBelow_ = false;
    int64_t arrivals_ = 0;
};

class UIDamageTextItem : public Component {
public:
    static void Describe(Type<UIDamageTextItem>& type);

    // Shows the item in the anchor's grid for that type. `isPlayer` is for numbers over the local player.
    void SetDamage(DamageTextRootClass& root, bool isPlayer, DAMAGETEXTTYPE damageType, int damage,
                   std::string_view attacktype);
    // When the number came to its anchor, by the anchor's count.
    int64_t Arrival() const { return arrival_; }

private:
    void ShowIcon(bool isPlayer, bool isCritical, std::string_view attacktype);

    std::vector<Ref<Label>> DamageLabelArr;
    Ref<Sprite> playerNormalDamageicon;
    Ref<Sprite> playerCritDamageicon;
    Ref<Sprite> enemyNormalDamageicon;
    Ref<Sprite> enemyCritDamageicon;
    Ref<Widget> widget;
    int64_t arrival_ = 0;
};

}  // namespace halcyra
