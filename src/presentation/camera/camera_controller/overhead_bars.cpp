// The names and gauges over the heads of the world's objects.

#include <algorithm>
#include <limits>

#include "base/slots.h"
#include "characters/char_animator.h"
#include "engine/render/camera.h"
#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "engine/ui/world_follower.h"
#include "presentation/camera/camera_controller.h"
#include "ui/hud/panels/ui_player_info.h"
#include "ui/hud/panels/ui_target_info.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/shell/ui_object_pool.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kFirstBars = 20;
constexpr int kHarmlessLevelGap = 15;
constexpr Vec2 kOutOfSight{100'000, 0};
// Between the bars of two characters who stand one behind the other on screen: enough for the two names to read
// as two, not as one block of lines.
constexpr float kStackedBarGap = 8;
// Names side by side that come closer than a word's space read as one string, so each bar is taken this much wider
// on either side; bars that then only touch stay side by side.
constexpr float kNameSpace = 6;
constexpr float kLeastCoveredWidth = 1;
// Between a bar and the lower edge of a frame at the top of the HUD that it would cross.
constexpr float kFrameGap = 4;

// For bodies whose row gives no height.
constexpr float kPlainLift = 2;
constexpr float kTallLift = 4.4f;
constexpr std::string_view kTallMonster = "가루다";

constexpr Color kSiegeDefenderColor = Color::FromRgb(0xdd44ff);
constexpr Color kSiegeRivalColor = Color::FromRgb(0xff2424);

constexpr int kPkPenaltyBuff = 101002;
// By the penalty's level, from 1.
constexpr Color kPkColors[] = {
    {1, 0.8f, 1}, {1, 0.6f, 0.8f}, {1, 0.6f, 0.6f}, {1, 0.4862745f, 0.5019608f},
    {1, 0, 1},    {1, 0.2f, 0.8f}, {1, 0.2f, 0.6f}, {1, 0, 0.4f},
    {1, 0, 0},    {1, 0, 0},
};

void Show(Node& part, bool isShown) {
    part.SetLocalScale(isShown ? kOne : kZero);
}

// The parts are read only when what shows changes: reaching each part checks that it lives, which reads memory of its
// own for each of them, and most bars show what they showed in the last frame.
template <class... Parts>
bool Show(std::optional<bool>& shown, bool isShown, const Parts&... parts) {
    if (shown == isShown) return false;
    shown = isShown;
    (Show(parts->GetNode(), isShown), ...);
    return true;
}

// The same for a value that a part was last given.
template <class Value, class Set>
bool Give(std::optional<Value>& given, const Value& value, Set&& set) {
    if (given == value) return false;
    given = value;
    set(value);
    return true;
}

bool IsGuildMember(const PlayerData& player) {
    return player.GID != 0 && player.G_Rank != GR_JOIN_REQUEST;
}

bool HasNoBar(const ObjectData& data) {
    if (!data.gameObject || !data.gameObject->Active()) return true;
    return !data.IsLocalPlayer() && (data.HasState(CGSF_INVISIBLE_GM) || data.HasBuffState(BSF_CLOAKING));
}

// Found once a frame: showing the bars changes no target.
const ObjectData* OwnTarget(const ObjectData& own) {
    const Ref<CharAnimator> controller = own.animator;
    const Shared<ObjectData> target = controller ? controller->targetData() : nullptr;
    return target ? &*target : nullptr;
}

// What of a bar shows: its name, and the gauge and the guild when they show.
Rect ShownRectOf(const GageInfo& gage) {
    Rect rect = gage.nameLabel->WorldRect();
    if (gage.shown.hp == true) rect = rect.Union(gage.hpBackBar->WorldRect());
    if (gage.shown.guild == true) rect = rect.Union(gage.guildName->WorldRect());
    return rect;
}

std::optional<Color> SiegeColorOf(const PlayerData& player) {
    const Ref<GuildManager> guilds = GuildManager::isInstance;
    if (!guilds || !guilds->isPlayingCastle || player.GID == LocalPlayer()->GID) return std::nullopt;
    const bool defends = guilds->curCastleData && player.GID == guilds->curCastleData->Defense_GID;
    return defends ? kSiegeDefenderColor : kSiegeRivalColor;
}

}  // namespace

void CameraController::CreateBars() {
    for (int i = 0; i < kFirstBars; ++i) {
        const Ref<Node> bar = UIObjectPool::instance->OpenUI(UI_TYPE::OBJECTINFOITEM2, objectUIRoot);
        if (!bar) return;
        freeBars_.insert(AddBar(bar)->index);
    }
}

Shared<GageInfo> CameraController::AddBar(Ref<Node> bar) {
    const Ref<Node> guild = bar->Child(5)->Child(0);
    // The bars' records lie side by side in slots of their size, about in the order of the objects that the frame
    // walks, where the heap would scatter them among everything that a crowd's arrival makes.
    const Shared<GageInfo> gage = std::allocate_shared<GageInfo>(
        slots::Allocator<GageInfo>(), GageInfo{.gageBar = bar,
                                               .index = objectInfoList_.size(),
                                               .gaugeHeight = bar->Child(2)->LocalPosition().y,
                                               .nameLabel = bar->Child(0)->Get<Label>(),
                                               .hpGage = bar->Child(1)->Get<Sprite>(),
                                               .hpBackBar = bar->Child(2)->Get<Sprite>(),
                                               .mpGage = bar->Child(3)->Get<Sprite>(),
                                               .mpBackBar = bar->Child(4)->Get<Sprite>(),
                                               .guildName = guild->Get<Label>(),
                                               .guildMarkBg = guild->Child(0)->Get<Sprite>(),
                                               .guildMarkFront = guild->Child(1)->Get<Sprite>()});
    // A bar copied from another holds that one's texts until it is given its own.
    gage->name = gage->nameLabel->Text();
    gage->guild = gage->guildName->Text();
    bar->SetLocalTransform(kZero, kNoRotation, kZero);
    ShowGuild(*gage, nullptr);
    objectInfoList_.push_back(gage);
    barsBound_.push_back(false);
    barsSeen_.push_back(false);
    return gage;
}

Shared<GageInfo> CameraController::getGageBar() {
    while (!freeBars_.empty()) {
        const Shared<GageInfo>& gage = objectInfoList_[freeBars_.extract(freeBars_.begin()).value()];
        if (gage->gageBar->LocalScale() == kZero) return gage;
    }
    if (objectInfoList_.empty()) return nullptr;
    return AddBar(Instantiate(objectInfoList_.front()->gageBar, objectUIRoot));
}

void CameraController::ShowObjInfo() {
    // What a frame that failed half way noted is no longer sure to be there.
    placedBars_.clear();
    platesFrame_.reset();
    const Shared<ObjectData> own = LocalObject();
    if (!own || !own->gameObject) return;
    isWorldSeen_ = Camera::Main() == camera_ && !UILevelupShow::instance;
    cameraPlace_ = camera_->GetNode().Position();
    // A bar's shape around its origin is found anew on a canvas that has been moved or scaled.
    if (const Mat4& canvas = objectUIRoot->WorldMatrix(); barsCanvas_ != canvas) {
        barsCanvas_ = canvas;
        for (const Shared<GageInfo>& gage : objectInfoList_) gage->shownAround.reset();
    }

    // Walked in place: binding and showing bars changes no object.
    const ObjectData* target = OwnTarget(*own);
    ObjectManager::instance->ForEachObject([&](const Shared<ObjectData>& data) {
        if (!data->isObject && BindBar(*data)) ShowBar(*data->gageInfo, *data, &*data == target);
    });
    // Only the bars that were bound can have lost their bodies: the free ones, which a crowd that has gone leaves
    // many of, are passed without reading them, and so are those whose living bodies the walk has just found.
    for (size_t index = 0; index < barsBound_.size(); ++index) {
        if (barsBound_[index] && !barsSeen_[index] && !objectInfoList_[index]->ownerGObj)
            FreeBar(*objectInfoList_[index]);
    }
    barsSeen_.assign(barsSeen_.size(), false);
    StackBars();
    platesFrame_.reset();
}

const std::vector<Ref<UITargetInfo>>& CameraController::TargetPanels() const {
    if (panelsHud_ != UIGame::instance) {
        panelsHud_ = UIGame::instance;
        targetPanels_ = panelsHud_ ? panelsHud_->GetNode().GetAllInTree<UITargetInfo>(Node::Search::All)
                                   : std::vector<Ref<UITargetInfo>>{};
    }
    return targetPanels_;
}

// The frames at the top of the HUD, the player's own panel, the target panel and the mode clock, draw over the bars,
// and so would the screen's top edge cut them. A bar half under one reads as a fault, so it is kept below the frames it
// would cross. The target panel is taken part by part, as it is drawn: its frame, and the short rows of icons under it.
CameraController::TopFrames CameraController::FindTopFrames() const {
    TopFrames found;
    // A bar that would stand wholly above the screen is out of sight like one behind the camera, and stays there.
    const Vec2 corner = kLayoutSize / 2.0f;
    found.screenTop = corner.y;
    found.frames.rects.push_back({{-corner.x, corner.y}, {corner.x, std::numeric_limits<float>::max()}});
    found.frames.gap = kFrameGap;
    if (!UIGame::instance) return found;
    for (const Ref<UITargetInfo>& panel : TargetPanels()) {
        if (!panel || !panel->GetNode().Active()) continue;
        for (const Rect& part : panel->ShownParts()) found.frames.rects.push_back(part);
    }
    if (const Ref<UIPlayerInfo> own = UIPlayerInfo::instance) {
        if (const Rect shown = own->PanelRect(); !shown.Empty()) found.frames.rects.push_back(shown);
    }
    const Ref<UITimeCounter> clock = UITimeCounter::instance;
    if (clock && clock->GetNode().Active()) found.frames.rects.push_back(clock->Get<Widget>()->WorldRect());
    return found;
}

// Where two characters stand one behind the other on screen, the farther one's bar rises above the nearer ones', so
// that no name lies over another; one that would rise into a top frame, or stands under one, goes below it and below
// the bars that it meets on the way down. The player's own bar keeps its place over its head, and so does the
// nearest, unless they stand under a frame. The target's bar is one of them: it shows wherever the target stands.
void CameraController::StackBars() {
    // Taken out of the member while the bars are moved, and its room handed back after.
    std::vector<PlacedBar> placed;
    placed.swap(placedBars_);
    std::ranges::stable_sort(placed, [](const PlacedBar& one, const PlacedBar& other) {
        return std::pair(!one.isOwn, one.distance) < std::pair(!other.isOwn, other.distance);
    });
    TopFrames top = FindTopFrames();
    // Frames are met by what a bar shows, not by the word's space on either side of it.
    for (Rect& frame : top.frames.rects) frame = {frame.min + Vec2(kNameSpace, 0), frame.max - Vec2(kNameSpace, 0)};

    std::vector<float> rises(placed.size(), 0);
    std::vector<size_t> stacked;
    std::vector<Rect> rects;
    for (size_t index = 0; index < placed.size(); ++index) {
        const Rect& shown = placed[index].rect;
        if (shown.min.y >= top.screenTop) continue;
        stacked.push_back(index);
        rects.push_back({shown.min - Vec2(kNameSpace, 0), shown.max + Vec2(kNameSpace, 0)});
    }
    // Each bar is moved once, to its place over the head raised by the sum of its rises: a move marks all its parts as
    // moved, and a bar that stands where it stood in the last frame is not moved at all.
    StackRects(rects, kLeastCoveredWidth, kStackedBarGap, top.frames,
               [&](size_t index, float rise) { rises[stacked[index]] += rise; });
    for (size_t index = 0; index < placed.size(); ++index) {
        placed[index].bar->SetPosition(placed[index].place + Vec3(0, rises[index], 0));
    }
    placed.clear();
    if (placedBars_.empty()) placedBars_.swap(placed);
}

void CameraController::FreeBar(GageInfo& gage) {
    platesFrame_.reset();
    Show(*gage.gageBar, false);
    gage.ownerGObj = nullptr;
    barsBound_[gage.index] = false;
    freeBars_.insert(gage.index);
}

bool CameraController::BindBar(ObjectData& data) {
    // The bar of a body that has been replaced is free, and may be another object's by now.
    if (data.gageBar && (!data.gameObject || data.gageInfo->ownerGObj != data.gameObject)) data.gageBar = nullptr;

    if (HasNoBar(data)) {
        if (data.gageBar) FreeBar(*data.gageInfo);
        data.gageBar = nullptr;
        return false;
    }
    if (!data.gageBar) {
        data.gageInfo = getGageBar();
        if (!data.gageInfo) return false;
        data.gageBar = data.gageInfo->gageBar;
        data.gageInfo->ownerGObj = data.gameObject;
        barsBound_[data.gageInfo->index] = true;
        Show(*data.gageBar, true);
    }
    barsSeen_[data.gageInfo->index] = true;
    return true;
}

void CameraController::ShowBar(GageInfo& gage, ObjectData& data, bool isTarget) {
    // Found once for the bar: finding it checks that the record lives, which reads memory of its own.
    const Shared<PlayerData> player = data.playerData();
    const bool isOwn = data.IsLocalPlayer();
    GageBarChange(gage, data, player, isOwn);

    const bool isMonster = data.isMonster || data.isBossMonster;
    const bool isFighting = isMonster && data.isPlayerVsMonsterBattle();
    const bool showsName = isTarget || isFighting || !isMonster;
    bool changed = Show(gage.shown.name, showsName, gage.nameLabel);
    changed |= Show(gage.shown.hp, isTarget || isFighting || isOwn, gage.hpGage, gage.hpBackBar);
    if (changed) gage.shownAround.reset();
    if (!showsName) return;

    if (const std::string& name = player ? player->szName : data.szName; gage.name != name) {
        gage.name = name;
        gage.nameLabel->SetText(name);
        gage.shownAround.reset();
    }
    const bool showsEmpty = isOwn && data.isDead();
    Give(gage.hpFill, showsEmpty ? 0 : Fraction(data.status.cur_hp, data.status.max_hp()),
         [&](float fill) { gage.hpGage->SetFillAmount(fill); });
    if (isFighting && !isTarget) data.SetGageBarCoolTime(data.gageBarCoolTime() + Time::Delta());

    PlaceBar(gage, data, isOwn);
    NameTagColorChange(gage, data, player);
}

void CameraController::GageBarChange(GageInfo& gage, const ObjectData& data, const Shared<PlayerData>& player,
                                     bool isOwn) const {
    if (gage.shown.ownGauge != isOwn) {
        gage.shown.ownGauge = isOwn;
        const std::string_view gauge = isOwn ? "hp_bar_S" : "enemy_hp";
        if (gage.hpGage->SpriteName() != gauge) {
            gage.hpGage->SetSprite(gauge);
            if (isOwn) gage.hpBackBar->SetSprite("hp_BG_S");
        }
    }
    Show(gage.shown.mp, isOwn, gage.mpGage, gage.mpBackBar);
    if (isOwn) gage.mpGage->SetFillAmount(Fraction(data.status.cur_mp, data.status.max_mp()));
    ShowGuild(gage, player);
}

void CameraController::ShowGuild(GageInfo& gage, const Shared<PlayerData>& player) const {
    const bool isMember = player && IsGuildMember(*player);
    const bool hasMark = isMember && player->G_Mark != 0;
    bool changed = Show(gage.shown.guild, isMember, gage.guildName);
    changed |= Show(gage.shown.mark, hasMark, gage.guildMarkBg, gage.guildMarkFront);
    if (isMember && gage.guild != player->G_Name) {
        gage.guild = player->G_Name;
        gage.guildName->SetText(gage.guild);
        changed = true;
    }
    if (changed) gage.shownAround.reset();
    // The mark stands left of the guild's name, so it is set again when the name or the mark changes.
    if (!hasMark || (!changed && gage.guildMark == player->G_Mark)) return;

    gage.guildMark = player->G_Mark;
    GuildManager::SetGuildMark(*gage.guildMarkBg, *gage.guildMarkFront, player->G_Mark);
    const Vec3 place(-gage.guildName->Width() / 2 - revisePos.x, revisePos.y, 0);
    gage.guildMarkBg->GetNode().SetLocalPosition(place);
    gage.guildMarkFront->GetNode().SetLocalPosition(place);
}

float CameraController::HeadLift(const ObjectData& data, std::string_view name) const {
    if (data.objHeight == 0) return name == kTallMonster ? kTallLift : kPlainLift;
    return isNameTagSetting ? 0 : static_cast<float>(data.objHeight) * 0.01f;
}

std::optional<Rect> CameraController::ShownBar(const ObjectData& data) const {
    if (!data.gageBar || !data.gageInfo || !data.gameObject) return std::nullopt;
    const GageInfo& gage = *data.gageInfo;
    if (gage.ownerGObj != data.gameObject || gage.shown.name != true) return std::nullopt;
    return ShownRectOf(gage);
}

const std::vector<Rect>& CameraController::ShownPlates() const {
    if (platesFrame_ == Time::Frame()) return shownPlates_;
    platesFrame_ = Time::Frame();
    std::vector<Rect>& plates = shownPlates_;
    plates.clear();
    for (size_t index = 0; index < barsBound_.size(); ++index) {
        const GageInfo& gage = *objectInfoList_[index];
        if (!barsBound_[index] || gage.shown.name != true || gage.gageBar->LocalScale() == kZero) continue;
        if (const Rect shown = ShownRectOf(gage); !shown.Empty()) plates.push_back(shown);
    }
    return plates;
}

void CameraController::PlaceBar(GageInfo& gage, const ObjectData& data, bool isOwn) {
    const float lift = HeadLift(data, gage.name);
    const Vec3 feet = data.gameObject->Position();
    const auto place = isWorldSeen_ ? ProjectToLayout(*camera_, feet + kUp * lift) : std::nullopt;
    // A bar out of sight shows nothing wherever it stands, and all of them stand at one place, where they would only
    // climb over one another; one in sight is moved there once it has been stacked.
    if (place) {
        Node& bar = *gage.gageBar;
        if (!gage.shownAround) {
            // It still stands where the last frame left it.
            const Vec2 origin(bar.Position());
            const Rect shown = ShownRectOf(gage);
            gage.shownAround = Rect{shown.min - origin, shown.max - origin};
        }
        // A name with no gauge under it comes down into the gauge's place, so that it stands as close over the head
        // as a gauge does rather than over an empty band.
        const float bare = gage.shown.hp == true ? 0 : gage.gaugeHeight;
        const Vec3 over(*place - Vec2(0, bare), 0);
        placedBars_.push_back({isOwn,
                               glm::distance(cameraPlace_, feet),
                               &bar,
                               over,
                               {gage.shownAround->min + Vec2(over), gage.shownAround->max + Vec2(over)}});
    } else {
        gage.gageBar->SetPosition(Vec3(kOutOfSight, 0));
    }
}

void CameraController::NameTagColorChange(GageInfo& gage, const ObjectData& data,
                                          const Shared<PlayerData>& player) const {
    Color color = playerDefualtColor;
    if (data.isMonster || data.isBossMonster) {
        color = MonsterNameColor(data);
    } else if (data.isNPC) {
        color = npcColor;
    }
    const Ref<Label> targetLabel = UIGame::instance ? UIGame::instance->targetNameTagLable : nullptr;
    if (targetLabel && targetLabel->Text() == gage.name) targetLabel->SetColor(color);

    Give(gage.nameColor, player ? PlayerNameColor(data, *player) : color,
         [&](Color given) { gage.nameLabel->SetColor(given); });
    if (player && IsGuildMember(*player)) {
        Give(gage.guildColor, player->CheckGuildMember(*LocalPlayer()) ? playerGulidColor : diffGuildColor,
             [&](Color given) { gage.guildName->SetColor(given); });
    }
}

Color CameraController::MonsterNameColor(const ObjectData& monster) const {
    if (LocalObject()->status.level - monster.status.level >= kHarmlessLevelGap) return monsterLowLvColor;
    return monster.isBossMonster ? bossMonsterColor : monsterColor;
}

// A name is never read as markup, so the sides of a siege are colours like the others.
Color CameraController::PlayerNameColor(const ObjectData& data, const PlayerData& player) const {
    if (const auto siegeColor = SiegeColorOf(player)) return *siegeColor;

    const auto penalty = data.getBuffInfo(kPkPenaltyBuff);
    if (penalty && InRange(kPkColors, penalty->buff_level - 1)) return kPkColors[penalty->buff_level - 1];

    const PlayerData& own = *LocalPlayer();
    if (own.CheckPartyMember(player.nPID)) return playerPartyColor;
    return !data.IsLocalPlayer() && player.CheckGuildMember(own) ? playerGulidColor : playerDefualtColor;
}

}  // namespace halcyra
