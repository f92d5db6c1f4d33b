#include "ui/hud/ui_damage_text_item.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "base/format.h"
#include "data/records/player_data.h"
#include "data/util/nodes.h"
#include "engine/scene/game_time.h"
#include "engine/scene/global.h"
#include "engine/scene/live_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/ui/world_follower.h"
#include "presentation/camera/camera_controller.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kPlayerTextHeight = 40;
constexpr float kOtherTextHeight = 70;
constexpr int kMaxDepth = 1000;
// The frames of the player and of the target, with their rows of buffs, fill the screen's top band.
constexpr float kTopFramesBand = 110;
// How high the column over a head runs above its grids' base with two rows of hits: the rows, the rise of a number
// and its line.
constexpr float kColumnReach = 80;
constexpr int kColumnRows = 2;
constexpr float kHitRowHeight = 22;
// Between a miss and the hits under it.
constexpr float kMissGap = 6;
// How far the lowest row of numbers reaches below its grid's base, and the room left between it and a bar under it.
constexpr float kRowDrop = 6;
constexpr float kBarGap = 2;
// Between a number moved aside and what it keeps clear of.
constexpr float kAsideGap = 2;
// Beside a name, a number closer than this reads as a part of it, as two names side by side do ("파수꾼257"): a
// number keeps that far clear of the names and gauges over the heads.
constexpr float kNameSpace = 10;
// The furthest a number is moved aside from its body's column: further off it would no longer read as its body's.
constexpr float kMostAside = 100;

// The labels of the item's template, in their order.
enum Slot {
    kOwnHit,
    kOwnCritical,
    kHeal,
    kReflection,
    kMpGain,
    kDot,
    kOtherHit,
    kOwnMiss,
    kOtherMiss,
    kOtherCritical,
    kMpLoss
};

struct Look {
    Slot onPlayer;
    Slot onOther;
    const char* format;
    Ref<Widget> DamageTextRootClass::* grid;
    int jitter = 0;
};

using Root = DamageTextRootClass;

// The most that a number grows as it pops up.
float PopScale(const Label& label) {
    const Ref<ScaleTween> pop = label.GetNode().Get<ScaleTween>();
    return pop ? std::max({1.0f, pop->from.y, pop->to.y}) : 1.0f;
}

// By DAMAGETEXTTYPE.
constexpr Look kLooks[] = {
    {kOwnHit, kOtherHit, "{0:N0}", &Root::grid},
    {kOwnCritical, kOtherCritical, "{0:N0}", &Root::grid},
    {kHeal, kHeal, "+{0:N0}", &Root::conditionGrid, 25},
    {kReflection, kReflection, "{0:N0}", &Root::reflectionGrid},
    {kHeal, kHeal, "+{0:N0}", &Root::conditionGrid, 25},
    {kMpGain, kMpGain, "+{0:N0}", &Root::mpGrid, 25},
    {kDot, kDot, "{0:N0}", &Root::dotGrid},
    {kOwnMiss, kOtherMiss, "Miss", &Root::missGrid, 15},
    {kOwnHit, kOtherHit, "{0:N0}", &Root::grid},
    {kOwnCritical, kOtherCritical, "{0:N0}", &Root::grid},
    {kMpLoss, kMpLoss, "-{0:N0}", &Root::dotGrid},
    {kOwnHit, kOwnHit, "Chaos", &Root::grid},
    {kOwnHit, kOwnHit, "Canceled", &Root::grid},
    {kOwnHit, kOwnHit, "Silence Poison", &Root::grid},
    {kOwnHit, kOwnHit, "Breath of Curse", &Root::grid},
};

constexpr Ref<Widget> Root::* kGrids[] = {&Root::grid,          &Root::missGrid, &Root::dotGrid,
                                          &Root::conditionGrid, &Root::mpGrid,   &Root::reflectionGrid};

void ShowChild(Label& label, std::string_view name, bool isShown) {
    if (const Ref<Node> child = label.GetNode().Find(name)) child->SetActive(isShown);
}

// The anchors that hold a number while they are shown, and so follow their bodies: the others show nothing and are
// never met. A crowd has an anchor for every body, of which a few hold numbers at a time.
struct NumberHolders {
    static constexpr Global<NumberHolders> instance{};
    LiveList<DamageTextRootClass> holding;
};

// A number that shows in a grid, with the height of its row there.
struct ShownNumber {
    Ref<Node> item;
    Ref<Label> label;
    int64_t arrival = 0;
    float row = 0;
};

// The numbers that show in the grids, the latest first. One that has faded out shows nothing and takes no room, though
// it is kept until its time is up: while the world is hidden, numbers go on coming and fading, and their time stands
// still, so that a whole column of them may be waiting as the world comes back.
std::vector<ShownNumber> ShownIn(std::initializer_list<const Widget*> grids) {
    std::vector<ShownNumber> shown;
    for (const Widget* grid : grids) {
        for (Node* item : grid->GetNode().Children()) {
            const Ref<UIDamageTextItem> number = item->ActiveSelf() ? item->Get<UIDamageTextItem>() : nullptr;
            const Ref<Label> label = number ? item->GetInTree<Label>() : nullptr;
            if (!label || label->Alpha() <= 0) continue;
            shown.push_back({item, label, number->Arrival(), std::max(kHitRowHeight, label->LocalRect().Size().y)});
        }
    }
    std::ranges::stable_sort(shown, std::greater{}, &ShownNumber::arrival);
    return shown;
}

// What a number covers at its own size from where it stands now to the end of its rise, with the marks beside it. The
// pop of its first moments, which is over as soon as it is read, is left out.
Rect PathOf(const Label& label) {
    const Node& node = label.GetNode();
    Rect now = label.WorldRect();
    for (const Node* mark : node.Children()) {
        const Ref<Widget> shown = mark->ActiveSelf() ? mark->Get<Widget>() : nullptr;
        if (shown) now = now.Union(shown->WorldRect());
    }
    const Vec2 centre(node.Position());
    const float scale = std::max(node.LocalScale().y, 0.01f);
    const Rect own{centre + (now.min - centre) / scale, centre + (now.max - centre) / scale};
    const Ref<PositionTween> rise = node.Get<PositionTween>();
    const Vec2 left(0, rise ? std::max(0.0f, rise->to.y - node.LocalPosition().y) : 0);
    return own.Union({own.min + left, own.max + left});
}

// The two ways a number is moved aside from what it meets: across the screen, and up or down it.
enum class Way { kAcross, kUpOrDown };

// The least move the `way`, between `least` and `most`, that takes `path` clear of every one of `met` and `barring` and
// keeps it on the screen; none when no such move clears it. A path that meets none of `met` where it stands stays,
// whatever of `barring` it meets.
std::optional<float> LeastClearingShift(const Rect& path, std::vector<Rect> met, std::vector<Rect> barring, float least,
                                        float most, Way way) {
    const int along = way == Way::kAcross ? 0 : 1;
    const int other = 1 - along;
    // A move one way meets only what lies level with the path the other way.
    const auto isAside = [&](const Rect& obstacle) {
        return obstacle.Empty() || obstacle.min[other] >= path.max[other] || obstacle.max[other] <= path.min[other];
    };
    std::erase_if(met, isAside);
    std::erase_if(barring, isAside);
    const Rect screen = Canvas::Area();
    const auto meetsNone = [](const std::vector<Rect>& obstacles, const Rect& moved) {
        return std::ranges::none_of(obstacles, [&](const Rect& obstacle) { return obstacle.Overlaps(moved); });
    };
    if (meetsNone(met, path)) return 0.0f;
    const auto isClear = [&](float shift) {
        Vec2 by(0);
        by[along] = shift;
        const Rect moved{path.min + by, path.max + by};
        if (moved.min[along] < screen.min[along] || moved.max[along] > screen.max[along]) return false;
        return meetsNone(met, moved) && meetsNone(barring, moved);
    };
    // A clear place lies just beside one of the obstacles that the path meets on its way.
    std::vector<float> shifts;
    for (const std::vector<Rect>* obstacles : {&met, &barring}) {
        for (const Rect& obstacle : *obstacles) {
            shifts.push_back(obstacle.max[along] + kAsideGap - path.min[along]);
            shifts.push_back(obstacle.min[along] - kAsideGap - path.max[along]);
        }
    }
    std::erase_if(shifts, [&](float shift) { return shift < least || shift > most; });
    // Of two moves as long, the one to the left, or up, whatever the order in which the obstacles were found.
    const float first = way == Way::kAcross ? 1 : -1;
    std::ranges::sort(shifts, {}, [&](float shift) { return std::pair(std::abs(shift), first * shift); });
    for (const float shift : shifts) {
        if (isClear(shift)) return shift;
    }
    return std::nullopt;
}

}  // namespace

HALCYRA_COMPONENT(DamageTextRootClass);
HALCYRA_COMPONENT(UIDamageTextItem);

void DamageTextRootClass::Describe(Type<DamageTextRootClass>& type) {
    type.Field("grid", &DamageTextRootClass::grid);
    type.Field("missGrid", &DamageTextRootClass::missGrid);
    type.Field("dotGrid", &DamageTextRootClass::dotGrid);
    type.Field("conditionGrid", &DamageTextRootClass::conditionGrid);
    type.Field("mpGrid", &DamageTextRootClass::mpGrid);
    type.Field("reflectionGrid", &DamageTextRootClass::reflectionGrid);
}

void DamageTextRootClass::Attach(const ObjectData& object) {
    GetNode().SetName(std::to_string(object.nOID));
    oid_ = object.nOID;
    overheadHeight_ = object.IsLocalPlayer() ? kPlayerTextHeight : kOtherTextHeight;
    overheadBase_ = overheadHeight_;
    isHungBelow_ = false;
    PlaceOverheadGrids();
    const Ref<WorldFollower> follower = Get<WorldFollower>();
    follower->target = object.gameObject;
    // The grids' heights count from the top of the head, where the object's bar stands, so that the numbers
    // rise above the name and gauges rather than over them.
    if (const Ref<CameraController> camera = CameraController::instance) {
        const Shared<PlayerData> player = object.playerData();
        follower->worldOffset = kUp * camera->HeadLift(object, player ? player->szName : object.szName);
    }
    SetActive(true);
    HoldingChanged();
}

void DamageTextRootClass::HoldingChanged() {
    const auto holds = [](const Ref<Widget>& held) {
        return held &&
               std::ranges::any_of(held->GetNode().Children(), [](const Node* item) { return item->ActiveSelf(); });
    };
    const Ref<Widget> grids[] = {grid, missGrid, dotGrid, conditionGrid, mpGrid, reflectionGrid};
    const bool holdsAny = std::ranges::any_of(grids, holds);
    const Ref<WorldFollower> follower = Get<WorldFollower>();
    if (!follower) return;
    follower->SetEnabled(holdsAny);
    if (holdsAny && Shown()) {
        NumberHolders::instance->holding.Add(*this);
    } else {
        NumberHolders::instance->holding.Remove(*this);
    }
    if (holdsAny) follower->Follow();
}

std::vector<Ref<DamageTextRootClass>> DamageTextRootClass::Holding() {
    std::vector<Ref<DamageTextRootClass>> holding;
    NumberHolders::instance->holding.ForEach([&](DamageTextRootClass& anchor) { holding.emplace_back(&anchor); });
    std::ranges::sort(holding, {}, [](const Ref<DamageTextRootClass>& anchor) { return anchor->oid_; });
    return holding;
}

void DamageTextRootClass::OnShow() {
    const Ref<WorldFollower> follower = Get<WorldFollower>();
    if (follower && follower->Enabled()) NumberHolders::instance->holding.Add(*this);
}

void DamageTextRootClass::OnHide() {
    NumberHolders::instance->holding.Remove(*this);
}

void DamageTextRootClass::NumberCame() {
    HoldingChanged();
    // A body that stands high on the screen would send its numbers up among the frames at the top, where they read
    // as a part of them, far from the body: while it does, they are hung below its head instead, over the body,
    // clear of its name and bar, and still rise as they fade. The side is chosen as a number comes, so that the
    // numbers already shown do not leap from one side to the other as the body moves.
    overheadBase_ = OverheadBase();
    const float columnTop = GetNode().Position().y + overheadBase_ + ColumnReach();
    isHungBelow_ = columnTop > Canvas::Area().max.y - kTopFramesBand;
    PlaceOverheadGrids();
}

float DamageTextRootClass::ColumnReach() const {
    float rows = 0;
    for (const ShownNumber& number : ShownIn({&*grid, &*dotGrid})) rows += number.row;
    return kColumnReach + std::max(0.0f, rows - kHitRowHeight * kColumnRows);
}

void DamageTextRootClass::PlaceOverheadGrids() {
    // Hung below the head, a column of more rows reaches further down over the body, so that its top stays under the
    // name and bar. The bar of a body that stands high on the screen may have been pushed down below the frames at the
    // top, over the body: the column then starts that much lower, or its numbers would rise into the name and be moved
    // aside against it, level with it.
    float base = overheadBase_;
    if (isHungBelow_) {
        base = -ColumnReach();
        if (const std::optional<Rect> bar = ShownBar())
            base = std::min(base, bar->min.y - kBarGap - GetNode().Position().y - ColumnReach());
    }
    for (const Ref<Widget>& overhead : {grid, missGrid, dotGrid}) overhead->GetNode().SetLocalPosition({0, base, 0});
}

void DamageTextRootClass::StackOverhead() {
    // The latest at the foot: the earlier ones have risen further, so that a row never catches up with the one above.
    float foot = 0;
    for (const ShownNumber& number : ShownIn({&*grid, &*dotGrid})) {
        // A number moved aside keeps to its side.
        number.item->SetLocalPosition({number.item->LocalPosition().x, foot + number.row / 2, 0});
        foot += number.row;
    }
}

void DamageTextRootClass::StackBeside(const Widget& beside) {
    std::optional<float> under;
    float y = 0;
    for (const ShownNumber& number : ShownIn({&beside})) {
        const float half = number.label->LocalRect().Size().y / 2;
        if (under) y += *under + half;
        under = half;
        number.item->SetLocalPosition({number.item->LocalPosition().x, y, 0});
    }
}

bool DamageTextRootClass::LaysOutTogether(const Widget& one, const Widget& other) const {
    const auto isOverhead = [&](const Widget& place) {
        return &place == &*grid || &place == &*missGrid || &place == &*dotGrid;
    };
    return &one == &other || (isOverhead(one) && isOverhead(other));
}

// Where two bodies stand one behind the other on the screen, or close together, the places of their numbers meet: a
// number laid out where another body's number, or a name and gauge over a head, already shows is moved aside from its
// column. It keeps that side as it rises; when later numbers push it up its column, it is moved again only if it has
// come to another's place, or to its own body's name, which a plate stacked over a nearer one's may have risen into.
// The numbers that the anchor lays out together with it, it keeps clear of already. Bodies that walk carry their
// numbers along, and one may bring them onto another's, or a name and gauge may come to show over them: then they are
// moved aside again on that frame.
void DamageTextRootClass::KeepClear(const Node& item, const Widget& placed, bool isRestacked) {
    MoveAside(isRestacked ? nullptr : &item, placed, false);
}

void DamageTextRootClass::KeepClearAsBodiesMove() {
    // The grids that the anchor lays out apart from one another, each with those laid out together with it.
    for (const Ref<Widget>& placed : {grid, conditionGrid, mpGrid, reflectionGrid}) {
        const bool holds = std::ranges::any_of(kGrids, [&](const auto place) {
            const Widget& other = *(this->*place);
            return LaysOutTogether(*placed, other) && !ShownIn({&other}).empty();
        });
        if (holds) MoveAside(nullptr, *placed, true);
    }
}

void DamageTextRootClass::MoveAside(const Node* only, const Widget& placed, bool isCarried) {
    // Laid out, a number keeps off all that shows; carried along by the bodies, it is moved only once it has come to
    // another body's number or a name and gauge has come to it (one that starts to show there, or is pushed down onto
    // it), and then to where it is clear of all.
    std::vector<Rect> met;
    std::vector<Rect> barring;
    if (const Ref<CameraController> camera = CameraController::instance) {
        for (const Rect& plate : camera->ShownPlates())
            met.push_back({plate.min - Vec2(kNameSpace, 0), plate.max + Vec2(kNameSpace, 0)});
    }
    std::vector<const Widget*> together;
    // Every body has an anchor; only those that hold a number follow their bodies, and they alone can be met.
    std::vector<Ref<DamageTextRootClass>> holding = Holding();
    if (std::ranges::count(holding, this, [](const auto& anchor) { return &*anchor; }) == 0) holding.emplace_back(this);
    for (const Ref<DamageTextRootClass>& anchor : holding) {
        const bool isOwn = &*anchor == this;
        for (const auto place : kGrids) {
            const Widget& other = *((*anchor).*place);
            if (isOwn && LaysOutTogether(placed, other)) {
                together.push_back(&other);
                continue;
            }
            std::vector<Rect>& obstacles = isCarried && isOwn ? barring : met;
            for (const ShownNumber& number : ShownIn({&other})) obstacles.push_back(PathOf(*number.label));
        }
    }
    std::vector<ShownNumber> laidOut;
    for (const Widget* grid : together) std::ranges::move(ShownIn({grid}), std::back_inserter(laidOut));
    for (const ShownNumber& number : laidOut) {
        if (only && &*number.item != only) continue;
        const Rect path = PathOf(*number.label);
        // However often it has been moved, and from whichever side of the head its place lies, a number stands no
        // further from its body than that: a heal may go over to the other side of the body's name.
        const float x = number.item->LocalPosition().x + number.item->Parent()->LocalPosition().x;
        const std::optional<float> across =
            LeastClearingShift(path, met, barring, -kMostAside - x, kMostAside - x, Way::kAcross);
        if (across) {
            if (*across != 0) number.item->SetLocalPosition(number.item->LocalPosition() + Vec3(*across, 0, 0));
            continue;
        }
        // Between names and numbers that leave no room beside it, a number goes over what it meets, or under it where
        // the screen's edge or the rest is in the way, by the least that takes it clear. It then keeps clear of the
        // numbers that it was laid out with as well, which it would otherwise come to.
        std::vector<Rect> beside = barring;
        for (const ShownNumber& with : laidOut) {
            if (with.item != number.item) beside.push_back(PathOf(*with.label));
        }
        const std::optional<float> upOrDown =
            LeastClearingShift(path, met, std::move(beside), -kMostAside, kMostAside, Way::kUpOrDown);
        if (upOrDown) number.item->SetLocalPosition(number.item->LocalPosition() + Vec3(0, *upOrDown, 0));
    }
}

float DamageTextRootClass::OverheadBase() const {
    const std::optional<Rect> bar = ShownBar();
    if (!bar) return overheadHeight_;
    return std::max(overheadHeight_, bar->max.y - GetNode().Position().y + kBarGap + kRowDrop);
}

std::optional<Rect> DamageTextRootClass::ShownBar() const {
    const Ref<CameraController> camera = CameraController::instance;
    const Shared<ObjectData> object = ObjectManager::instance ? ObjectManager::instance->GetObject(oid_) : nullptr;
    return camera && object ? camera->ShownBar(*object) : std::nullopt;
}

Ref<DamageTextRootClass> DamageTextRootClass::HolderOf(const Node& item) {
    const Ref<Node> grid = item.Parent();
    const Ref<Node> anchor = grid ? grid->Parent() : nullptr;
    return anchor ? anchor->Get<DamageTextRootClass>() : nullptr;
}

std::optional<float> DamageTextRootClass::HitsTop() const {
    std::optional<float> top;
    for (const ShownNumber& number : ShownIn({&*grid, &*dotGrid})) {
        // One that has started to fade is about to go.
        if (number.label->Alpha() < 1) continue;
        const float y = number.item->LocalPosition().y + number.label->GetNode().LocalPosition().y +
                        number.label->LocalRect().max.y;
        top = std::max(top.value_or(y), y);
    }
    return top;
}

int DamageTextRootClass::NextDepth() {
    return std::exchange(num, num < kMaxDepth ? num + 1 : 0);
}

void UIDamageTextItem::Describe(Type<UIDamageTextItem>& type) {
    type.Field("DamageLabelArr", &UIDamageTextItem::DamageLabelArr);
    type.Field("playerNormalDamageicon", &UIDamageTextItem::playerNormalDamageicon);
    type.Field("playerCritDamageicon", &UIDamageTextItem::playerCritDamageicon);
    type.Field("enemyNormalDamageicon", &UIDamageTextItem::enemyNormalDamageicon);
    type.Field("enemyCritDamageicon", &UIDamageTextItem::enemyCritDamageicon);
    type.Field("widget", &UIDamageTextItem::widget);
}

void UIDamageTextItem::SetDamage(DamageTextRootClass& root, bool isPlayer, DAMAGETEXTTYPE damageType, int damage,
                                 std::string_view attacktype) {
    using enum DAMAGETEXTTYPE;
    for (const Ref<Label>& label : DamageLabelArr) label->SetActive(false);
    if (!InRange(kLooks, static_cast<int>(damageType))) return;

    const Look& look = kLooks[static_cast<int>(damageType)];
    const bool isDouble = damageType == DOUBLE || damageType == CRITICALDOUBLE;
    const bool isCritical = damageType == CRITICAL || damageType == CRITICALDOUBLE;
    const bool isHit = isDouble || isCritical || damageType == NORMAL;
    if (isHit) ShowIcon(isPlayer, isCritical, attacktype);

    Label& label = *DamageLabelArr.at(isPlayer ? look.onPlayer : look.onOther);
    label.SetText(Format(look.format, isDouble ? damage / 2 : damage));
    ShowChild(label, "Double", isDouble);
    ShowChild(label, "Icon", isHit);
    label.SetActive(true);
    RestartTweens(label.GetNode());
    // As the tweens start, so that the place of the number is known on the frame it comes, before they first run.
    if (const Ref<PositionTween> rise = label.GetNode().Get<PositionTween>())
        label.GetNode().SetLocalPosition(rise->from);
    if (const Ref<ScaleTween> pop = label.GetNode().Get<ScaleTween>()) label.GetNode().SetLocalScale(pop->from);

    Widget& grid = *(root.*look.grid);
    widget->SetDepth(root.NextDepth());
    arrival_ = root.NextArrival();
    const Ref<DamageTextRootClass> former = DamageTextRootClass::HolderOf(GetNode());
    CommonUtil::PlaceUnder(GetNode(), grid.GetNode());
    SetActive(true);
    // The hits and the ticks of harm over time share the column over the head, so that a tick never lands on a hit.
    const bool isOverhead = look.grid == &Root::grid || look.grid == &Root::dotGrid;
    if (isOverhead) root.StackOverhead();
    bool isRestacked = isOverhead;
    if (look.jitter > 0) {
        // A miss stands over the head of the one who dodged, above the hits that show there and have not begun to
        // fade: its grid starts where theirs does. Rising as they do, and faster than the older ones, it stays clear
        // of them.
        // Alone, it pops up from its grid's base no further down than a row of hits does, so that at its largest it
        // stays clear of the name and gauges under the base.
        const bool isMiss = look.grid == &Root::missGrid;
        const std::optional<float> hits = isMiss ? root.HitsTop() : std::nullopt;
        const float y = hits     ? *hits + kMissGap - label.LocalRect().min.y
                        : isMiss ? std::max(0.0f, -label.LocalRect().min.y * PopScale(label) - kRowDrop)
                                 : 0;
        GetNode().SetLocalPosition(Vec3(Random().Int(-look.jitter, look.jitter), y, 0));
        // Numbers beside the head that come while others show there, a potion's heal with a tick of regeneration,
        // stand one over the other.
        if (!isMiss) root.StackBeside(grid);
        isRestacked = !isMiss;
    }
    const bool wasHungBelow = root.IsHungBelow();
    root.NumberCame();
    root.KeepClear(GetNode(), grid, isRestacked || root.IsHungBelow() != wasHungBelow);
    if (former && former != Ref<DamageTextRootClass>(&root)) former->HoldingChanged();
}

void UIDamageTextItem::ShowIcon(bool isPlayer, bool isCritical, std::string_view attacktype) {
    if (attacktype != "physical" && attacktype != "magic") return;
    const Ref<Sprite> onPlayer = isCritical ? playerCritDamageicon : playerNormalDamageicon;
    const Ref<Sprite> onOther = isCritical ? enemyCritDamageicon : enemyNormalDamageicon;
    const std::string name = Format("{0}_{1}{2}", attacktype, isPlayer ? "enemy" : "", isCritical ? "critical" : "dmg");
    (isPlayer ? onPlayer : onOther)->SetSprite(name);
}

}  // namespace halcyra
