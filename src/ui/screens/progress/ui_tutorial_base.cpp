#include "ui/screens/progress/ui_tutorial_base.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "app/resources/resource_manager.h"
#include "base/text.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/string_tables.h"
#include "data/util/nodes.h"
#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/texture.h"
#include "engine/ui/atlases.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/model_view.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "modes/quests/quest_manager.h"
#include "net/network_send.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/sound/sound_manager.h"
#include "ui/hud/game_talk_ui.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/screens/progress/ui_tutorial_shade.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_small_box_two_button.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kSkipQuestionText = 10067;
constexpr std::string_view kSelectEffect = "Assets/Design/Fx/Prefabs/UI_Eff/UI_Select.prefab";
constexpr std::string_view kHighlightEffect = "Assets/Design/Fx/Prefabs/UI_Eff/UItutorial_highlight_Eff.prefab";
// The highlights are made for a control of this many layout units a side.
constexpr float kEffectSide = 128;
// Behind the screens while a tutorial shows, in front again afterwards.
constexpr float kTalkCameraBehind = -1;
constexpr float kTalkCameraInFront = 100;

struct Side {
    Vec3 box;
    Vec3 portrait;
    Vec3 label;
    Vec3 background;
    bool isFlipped;
};
constexpr Side kRightSide{{264, 0, 0}, {240, 45, 0}, {-75, 0, 0}, {-40, 0, 0}, false};
constexpr Side kLeftSide{{-264, 0, 0}, {-240, 45, 0}, {75, 0, 0}, {40, 0, 0}, true};
// Of the box's width, this much beyond the room its text takes goes to its near end, by the portrait; the text and the
// tap mark keep to the part of the box beside the portrait.
constexpr float kUnderPortrait = 20;
// The box's near end runs this far under the portrait, past the portrait's edge, on either side: far enough that the
// frame's corner ornaments there lie wholly under it (they reach 22.5 in from the sprite's edge), and no sliver of what
// lies below the page shows between the two. The corner below the portrait shows whole, clear of its bottom edge.
constexpr float kPastPortrait = 30;
// The tap mark stands in the box's bottom right corner, this far inside the frame and off the portrait.
constexpr float kMarkInset = 8;

// The tail turns this far at most, beyond which its base's corners would swing out from under the frame.
constexpr float kMostTurn = 45;
// The speech box's frame lies this far inside its sprite's edge, and the tail's base this far under the frame.
constexpr float kFrameInset = 12;
constexpr float kTailUnder = 12;
// The tail keeps off the frame's corners, and the box leaves it this much room before the control.
constexpr float kCornerRoom = 34;
constexpr float kTailRoom = 22;
// The tail's tip reaches a control that lies within the tail's room of it; one further off is shown the way by the
// pointer's marks, set no further apart than this. A control further off than kPointerFar is far: without a row of
// marks the tail would read as pointing at whatever lies ahead of it. Nearer, the tail aims plainly at the control on
// its own, and a row leads on from it only where it runs straight on from the tip.
constexpr float kPointerSpacing = 26;
constexpr float kPointerFar = 120;
// How much further off the last of the pointer's marks counts when it stands over a large picture, in its reach;
// what a row of the marks gives for each icon, button or picture it crosses, in steps of the row (a way round that
// crosses as many others is no better than the straight one), and for each mark on a text, as a length of the way;
// and how far aside of the straight way the row's bend may stand, as a share of the way from the nearer end.
constexpr float kPointerOnIcon = 2;
constexpr float kPointerCrossing = 10;
constexpr float kPointerOnText = 10000;
constexpr float kPointerMostBend = 0.5f;
// What the last mark gives, in steps of the row, for standing nearer to another button, icon or bar than to the
// control, where it reads as pointing at that one. It never stands on an icon or a bar, whose every piece shows
// something; over a large picture, such as a map, it hides only a corner of it. Beside a control with no free place
// on its frame the last mark may stand further out, as far as a step of the row.
constexpr float kPointerOnSmall = 4;
// A last mark beside a corner of the control, beyond its span along the side it stands on, reads as pointing past the
// control at whatever lies there: each unit it stands beyond counts as this many units further off.
constexpr float kPointerPastCorner = 3;
// The box and the portrait keep off the screen's edges, and out of the title bar of the screen below, whose line is
// edge enough: right under it they leave the screen's first row all the room there is.
constexpr float kSpeechMargin = 14;
constexpr float kTitleBar = 64;
// The box finds its place again in each of this many frames, while the screen below opens and lays out.
constexpr int kPlacingFrames = 20;
// Pictures larger than this a side are panels, backdrops that a box may lie over, or illustrations; smaller ones are
// icons.
constexpr float kLargestIcon = 160;
// A picture or a model that takes this share of the area or more stands behind the whole screen.
constexpr float kBackdropShare = 0.5f;
// The box and the portrait keep this much room from the buttons and the lines of text beyond the frame's inset, so that
// they never stand against them.
constexpr float kContentRoom = 10;
// The hero in the world, which the box keeps off: his body and the name over his head about this tall, and as wide as
// this share of that height.
constexpr float kHeroHeight = 2.3f;
constexpr float kHeroWidthShare = 0.5f;
// Each piece of him hidden weighs as much as this many times as much of an icon, eight times a button: in a fight the
// box must not stand over him.
constexpr int kHeroWeight = 16;
// Larger touch areas catch taps for a whole panel; a panel's wide action button is still a button.
constexpr Vec2 kLargestButton{560, 160};
// How far a guide's frame ends short of a button beside it.
constexpr float kFrameGap = 6;
// How the box weighs its places: covering the control, against covering other things, against going aside; and in how
// many steps it tries going aside, up to half as much again as its width along a row and three times its height along a
// column.
constexpr float kControlWeight = 8;
constexpr float kDistanceWeight = 2;
// Content just ahead of the tail, this many times its room, reads as what it points at; further on, the eye follows the
// tail's way to the ringed control.
constexpr float kPointedReach = 6;
// A tail that points from further off than its room reads less plainly: each unit of its way beyond weighs as much as
// covering a strip of content this many times as wide as the tail's room.
constexpr float kWayWeight = 2;
// Lying across a panel's edge weighs as much as covering a text.
constexpr float kEdgeWeight = 2;
// A line of text hidden weighs as much as a button hidden, twice as much as an icon. Over a subject that fills the
// screen, where the box hides some of it wherever it lies, a short line, such as a count, says all it has to say in a
// few letters and weighs as much as a line this many times as long as it is high.
constexpr float kLineWeight = 2;
constexpr float kShortestLine = 6;
// Standing right against a text, with none of the room that the box keeps off a button, weighs as much as covering a
// square of an icon nine times as wide as that room.
constexpr float kTextRoomWeight = 80;
constexpr int kSlides = 9;
// Above the control, the box tries standing this many half heights further out, and beside it as far as this many half
// widths.
constexpr int kFurtherOut = 3;
// From the best place, the box settles in steps from this many times the tail's room down to this share of it, at most
// this many times in each size of step.
constexpr float kFirstSettle = 1;
constexpr float kLastSettle = 1.0f / 16;
constexpr int kMostSettles = 32;
// A box with no control to stand beside tries this many places along its band on either side of where it stands, and
// may stand higher or lower in it by as much as this share of its height, clear of what lies along the band's edge.
constexpr int kBandSteps = 16;
constexpr float kBandDepth = 0.5f;
// A place from which the tail cannot turn to the control weighs as much as covering this much of the control.
constexpr float kUnreachable = 1e6f;
// How much nearer than the tail's room a box may stand to the control, for the rounding of its places.
constexpr float kSnug = 0.5f;
// Around its text the speech box keeps this much room, across (both margins, the tap mark's included) and up and down,
// and it grows no smaller than this, which leaves the tail its corners.
constexpr Vec2 kSpeechRoom{110, 52};
// Of that room across, the tap mark takes this much, on either side of the text, which stands in the middle; a box
// without the mark leaves that room out.
constexpr float kTapMarkRoom = 30;
constexpr Vec2 kLeastSpeech{220, 100};

Row<TXGameTable::XML_SystemString> SystemText(int index) {
    return GetTable<TXGameTable::XML_SystemString_Table>()->Find(index);
}

std::string WithLineBreaks(std::string_view text) {
    return ReplaceAll(text, "#n", "\n");
}

// A highlight's particles cover what lies below plainly where their art, in the strongest of their colours, is at least
// this opaque: a soft glow fainter than that everywhere tints the speech box without hiding it.
constexpr float kPlainlyDrawn = 0.5f;

// Where the emitter's particles draw plainly, at their largest, round where they are born: the square of their sprite
// that is that opaque, as large as the largest particle grows.
Rect PlainlyDrawn(const ParticleEmitter& particles) {
    float strongest = 0;
    for (const std::vector<Color>* colors : {&particles.color, &particles.endColor}) {
        for (const Color& color : *colors) strongest = std::max(strongest, color.a);
    }
    const Image* art = particles.sprite ? &particles.sprite->GetImage() : nullptr;
    if (!art || art->pixels.empty() || strongest < kPlainlyDrawn) return {};
    // The share of the sprite's half width and half height, from its middle, out to its last plain pixel's far edge.
    const Vec2 half = Vec2(art->width, art->height) / 2.0f;
    const float least = kPlainlyDrawn / strongest * 255;
    Vec2 share{0};
    for (int y = 0; y < art->height; ++y) {
        for (int x = 0; x < art->width; ++x) {
            if (static_cast<float>(art->At(x, y).a) < least) continue;
            const Vec2 pixel{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            share = glm::max(share, (glm::abs(pixel - half) + 0.5f) / half);
        }
    }
    if (share.x <= 0 || share.y <= 0) return {};
    const Mat4& world = particles.GetNode().WorldMatrix();
    const float scale = glm::length(Vec3(world[0]));
    const float largest = std::max(particles.size.x, particles.size.y) * std::max(particles.grow, 1.0f) * scale;
    const Vec2 reach = share * Vec2{1, particles.stretch} * largest / 2.0f + particles.radius * scale;
    const Vec2 middle{world[3]};
    return {middle - reach, middle + reach};
}

// A widget that is fully transparent, or lies under one, shows nothing that a box could hide.
bool IsDrawn(const Widget& widget) {
    if (widget.GetColor().a <= 0) return false;
    for (Ref<Node> node = &widget.GetNode(); node; node = node->Parent()) {
        const Ref<Widget> shown = node->Get<Widget>();
        if (shown && shown->Alpha() <= 0) return false;
    }
    return true;
}

// Where a label's text is drawn, a rectangle for each line, in world space; a label is often wider and taller than its
// text.
std::vector<Rect> LinesOf(Label& label) {
    std::vector<Rect> lines;
    const Mat4& toWorld = label.GetNode().WorldMatrix();
    for (int index = 0; index < label.CharacterCount(); ++index) {
        const Rect character = label.CharacterRect(index).Transformed(toWorld);
        if (character.Size().x <= 0) continue;
        if (!lines.empty() && std::abs(lines.back().min.y - character.min.y) < 1) {
            lines.back() = lines.back().Union(character);
        } else {
            lines.push_back(character);
        }
    }
    const Rect shown = label.WorldRect();
    for (Rect& line : lines) line = line.Intersection(shown);
    std::erase_if(lines, [](const Rect& line) { return line.Empty(); });
    return lines;
}

// What shows of a widget: its rectangle, cut by the panels around it that clip.
Rect ShownOf(const Widget& widget) {
    Rect shown = widget.WorldRect();
    for (Ref<Node> node = widget.GetNode().Parent(); node; node = node->Parent()) {
        const Ref<Panel> panel = node->Get<Panel>();
        if (panel && panel->Clips()) shown = shown.Intersection(panel->WorldRect());
    }
    return shown;
}

Rect Moved(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max + by};
}

float Area(const Rect& rect) {
    return rect.Empty() ? 0 : rect.Size().x * rect.Size().y;
}

// A copy of a control stands where the control stands and is as large, give or take this share of its size.
constexpr float kSamePlace = 0.05f;

bool LiesIn(const Node& node, const Node& root) {
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        if (at == &root) return true;
    }
    return false;
}

// The control of the HUD or of a screen below the page over which a step's copy of it stands.
Ref<Node> ControlUnder(const Widget& copy, const Node& page) {
    const Rect place = copy.WorldRect();
    const Vec2 slack{kSamePlace * std::min(place.Size().x, place.Size().y)};
    const auto isThere = [&](const Rect& rect) {
        return glm::all(glm::lessThanEqual(glm::abs(rect.min - place.min), slack)) &&
               glm::all(glm::lessThanEqual(glm::abs(rect.max - place.max), slack));
    };
    std::vector<Node*> roots;
    if (UIGame::instance) roots.push_back(&UIGame::instance->GetNode());
    if (UIGameMenu::instance) roots.push_back(&UIGameMenu::instance->GetNode());
    for (Node* root : roots) {
        for (const Ref<Widget>& widget : root->GetAllInTree<Widget>()) {
            Node& node = widget->GetNode();
            if (node.Get<Button>() && !LiesIn(node, page) && isThere(widget->WorldRect())) return &node;
        }
    }
    return nullptr;
}

// Whether two parts of controls show the same picture or text: a copy's own icon is no mark that its control adds.
bool ShowsTheSame(const Node& one, const Node& other) {
    const Ref<Sprite> picture = one.Get<Sprite>();
    const Ref<Sprite> otherPicture = other.Get<Sprite>();
    if (picture && otherPicture) return picture->SpriteName() == otherPicture->SpriteName();
    const Ref<Label> text = one.Get<Label>();
    const Ref<Label> otherText = other.Get<Label>();
    return text && otherText && text->Text() == otherText->Text();
}

bool GuideHasReward(int guideIndex) {
    const auto guide =
        FindRow(GetTable<XML_GameData_Table>()->SystemGuides(), &XML_GameData_System_Guide_Data::index, guideIndex);
    return guide && guide->reward_item_index[0] != 0;
}

}  // namespace

HALCYRA_COMPONENT(UITutorialTextBox);
HALCYRA_COMPONENT(UITutorialBase);

void IngameTutorialObj::Describe(Type<IngameTutorialObj>& type) {
    type.Field("obj", &IngameTutorialObj::obj).Optional();
    type.Field("systemStrIndex", &IngameTutorialObj::systemStrIndex).Optional();
    type.Field("effectIndex", &IngameTutorialObj::effectIndex).Optional();
    type.Field("size", &IngameTutorialObj::size).Optional();
    type.Field("isRight", &IngameTutorialObj::isRight).Optional();
    type.Field("isTop", &IngameTutorialObj::isTop).Optional();
    type.Field("waitsForTouch", &IngameTutorialObj::waitsForTouch).Optional();
    type.Field("blocksInput", &IngameTutorialObj::blocksInput).Optional();
    type.Field("openScreen", &IngameTutorialObj::openScreen).Optional();
    type.Field("background", &IngameTutorialObj::background).Optional();
    type.Field("closeWindows", &IngameTutorialObj::closeWindows).Optional();
    type.Field("closesWithout", &IngameTutorialObj::closesWithout).Optional();
    type.Field("onBegin", &IngameTutorialObj::onBegin).Optional();
}

void IngameTutorialObj::SetActive(bool state) const {
    if (obj) obj->SetActive(state);
}

// --- Text box ---

void UITutorialTextBox::Describe(Type<UITutorialTextBox>& type) {
    type.Field("npcIcon", &UITutorialTextBox::npcIcon);
    type.Field("Bg", &UITutorialTextBox::Bg);
    type.Field("textLabel", &UITutorialTextBox::textLabel);
    type.Field("touchIcon", &UITutorialTextBox::touchIcon);
    type.Field("tail", &UITutorialTextBox::tail).Optional();
    type.Field("pointerMark", &UITutorialTextBox::pointerMark).Optional();
}

bool UITutorialTextBox::SetText(int systemIndex, bool isRight) {
    if (systemIndex == 0) {
        Off();
        return true;
    }
    textLabel->SetText("");
    const auto row = SystemText(systemIndex);
    if (!row || row->path.empty()) return false;

    GetNode().SetActive(true);
    textLabel->SetText(WithLineBreaks(row->path));
    if (voice) voice->Stop();
    voice = nullptr;
    if (row->sound != 0 && SoundManager::instance) voice = SoundManager::instance->RunVoice(row->sound);

    isRight_ = isRight;
    const Side& side = isRight ? kRightSide : kLeftSide;
    GetNode().SetLocalPosition(side.box);
    npcIcon->GetNode().SetLocalPosition(side.portrait);
    textLabel->GetNode().SetLocalPosition(side.label);
    Bg->GetNode().SetLocalPosition(side.background);
    npcIcon->SetFlip(side.isFlipped);
    Bg->SetFlip(side.isFlipped);
    FitToText();
    return true;
}

// The template sizes the box and the label for the longest texts. A shorter text has the box shrink from its far end,
// so that its near end still runs under the portrait, and the text keeps a margin from either end. The tap mark stands
// in the bottom right corner, inside the frame, on either side: by the portrait when that stands on the right, and at
// the far end when it stands on the left, where the box is as much longer as the mark takes. A step that waits for no
// tap shows no mark, and its box leaves no room for one. Either way the text stands in the middle of the part of the
// box beside the portrait, the mark's room at the far end aside.
void UITutorialTextBox::FitToText() {
    const Side& side = isRight_ ? kRightSide : kLeftSide;
    if (!fullSize_) fullSize_ = std::pair{Bg->Size(), textLabel->Size()};
    const auto [box, room] = *fullSize_;
    textLabel->SetSize(room);
    const Vec2 text = glm::min(textLabel->TextSize(), room);
    const bool hasMark = !touchIcon || touchIcon->ActiveSelf();
    const float across = kSpeechRoom.x - (hasMark ? 0 : kTapMarkRoom);
    const bool markAtFarEnd = hasMark && !isRight_;
    const Vec2 size{std::clamp(text.x + across, kLeastSpeech.x, box.x - kUnderPortrait) + kUnderPortrait +
                        (markAtFarEnd ? kTapMarkRoom : 0.0f),
                    std::clamp(text.y + kSpeechRoom.y, kLeastSpeech.y, box.y)};
    const float towardsPortrait = side.portrait.x < 0 ? -1.0f : 1.0f;
    const Vec3 shift{towardsPortrait * (box.x - size.x) / 2, 0, 0};
    // The near end goes from where the template's box ends to its place under the portrait; the far end stays.
    const float portraitEdge = side.portrait.x - towardsPortrait * npcIcon->Size().x / 2;
    const float templatePast = towardsPortrait * (side.background.x - portraitEdge) + box.x / 2;
    const float nearMove = kPastPortrait - templatePast;
    const Vec2 drawn = size + Vec2{nearMove, 0};
    const Vec3 background = side.background + shift + Vec3{towardsPortrait * nearMove / 2, 0, 0};
    Bg->SetSize(drawn);
    Bg->GetNode().SetLocalPosition(background);
    if (size.x < box.x || size.y < box.y) textLabel->SetSize(glm::min(text + Vec2{2}, room));

    // The text stands in the middle of what shows of the frame, from its far end to the portrait's edge, its margins
    // alike on either side; where the tap mark stands at the far end, that end's margin holds the mark's room too.
    const float farFrame = background.x - towardsPortrait * (drawn.x / 2 - kFrameInset);
    const float textX = (farFrame + portraitEdge) / 2 + (markAtFarEnd ? towardsPortrait * kTapMarkRoom / 2 : 0.0f);
    textLabel->GetNode().SetLocalPosition({textX, side.label.y, side.label.z});
    const float frameEnd = background.x + drawn.x / 2 - kFrameInset;
    const float rightEnd = isRight_ ? std::min(portraitEdge, frameEnd) : frameEnd;
    if (const Ref<Widget> mark = touchIcon ? touchIcon->Get<Widget>() : nullptr) {
        const Vec2 half = mark->Size() / 2.0f;
        const float bottom = background.y - size.y / 2 + kFrameInset;
        touchIcon->SetLocalPosition(
            {rightEnd - kMarkInset - half.x, bottom + kMarkInset + half.y, touchIcon->LocalPosition().z});
    }
}

void UITutorialTextBox::Off() {
    GetNode().SetActive(false);
}

void UITutorialTextBox::PointAt(Ref<Node> subject) {
    subject_ = std::move(subject);
    placingFrames_ = kPlacingFrames;
    LateUpdate();
}

void UITutorialTextBox::LateUpdate() {
    const Widget* subject = subject_ && subject_->Active() ? subject_->Get<Widget>().Get() : nullptr;
    const bool isShown = GetNode().ActiveSelf() && subject && !subject->WorldRect().Empty();
    const float unit = Bg->WorldRect().Size().x / std::max(Bg->Size().x, 1.0f);
    if (!isShown) {
        if (tail) tail->GetNode().SetActive(false);
        HidePointer();
        // A step without a control finds its place along its band, while the screen below opens and lays out.
        if (GetNode().ActiveSelf() && !subject_ && placingFrames_ > 0) {
            --placingFrames_;
            StandBeside(std::nullopt, unit);
        }
        return;
    }
    const Rect target = subject->WorldRect();
    if (placingFrames_ > 0) {
        --placingFrames_;
        StandBeside(target, unit);
    }
    if (tail) TurnTail(target, unit);
    LeadOn(target, unit);
}

// The frame is drawn inside the sprite's edge.
Rect UITutorialTextBox::Frame(float unit) const {
    const float inset = kFrameInset * unit;
    return Bg->WorldRect().Inset({inset, inset, inset, inset});
}

void UITutorialTextBox::StandBeside(std::optional<Rect> target, float unit) {
    const Ref<Node> place = GetNode().Parent();
    const Ref<Node> screen = place ? place->Parent() : nullptr;
    const Widget* whole = screen ? screen->Get<Widget>().Get() : nullptr;
    if (!whole) return;
    const float margin = kSpeechMargin * unit;
    const Rect area = whole->WorldRect().Inset(
        {.left = margin, .top = std::max(margin, kTitleBar * unit), .right = margin, .bottom = margin});
    const Rect bubble = Frame(unit);
    Below below = ContentBelow(area);
    const Ref<UITutorialBase> page = UITutorialBase::instance;
    const SpeechFit fit{.subject = target.value_or(Rect{}),
                        .lit = target && page ? page->LitArea() : Rect{},
                        .bubble = bubble,
                        .portrait = npcIcon->WorldRect(),
                        .portraitOnRight = isRight_,
                        .area = area,
                        .gap = kTailRoom * unit,
                        .cornerRoom = kCornerRoom * unit,
                        .content = std::move(below.content),
                        .lines = std::move(below.lines),
                        .texts = std::move(below.texts),
                        .textRoom = kContentRoom * unit,
                        .frameInset = kFrameInset * unit,
                        .parts = target ? PartsOfSubject() : std::vector<Rect>{},
                        .panels = std::move(below.panels),
                        .plates = std::move(below.plates),
                        .margin = margin,
                        .leastControlWeight = below.heaviest + 1,
                        .hero = below.hero};
    const Vec2 move = target ? SpeechMove(fit) : BandMove(fit);
    if (glm::length(move) < 0.01f * unit) return;
    place->SetPosition(place->Position() + Vec3(move, 0));
}

// The texts, buttons and icons of the screens and the HUD below the page, inside the area; a text or a button is given
// twice, as it weighs twice as much as an icon, and so are the models and illustrations. Larger sprites are panels when
// their art is a frame that stretches between fixed edges; otherwise illustrations, or backdrops that a box may lie
// over where other things stand on them or they fill the screen.
UITutorialTextBox::Below UITutorialTextBox::ContentBelow(const Rect& area) const {
    const Ref<UITutorialBase> page = UITutorialBase::instance;
    Below below;
    const float unit = Bg->WorldRect().Size().x / std::max(Bg->Size().x, 1.0f);
    // The box's frame lies inside its sprite's edge: the box keeps that edge, too, off what it must not cover, and a
    // little room beyond it off the buttons (and, as far as it can, off the texts: see SpeechFit).
    const float edge = kFrameInset * unit;
    const float room = edge + kContentRoom * unit;
    // The large pictures of the screens, which are sorted once all that stands on them is known.
    std::vector<Rect> pictures;
    // The HUD stands over the world, which is its only background: every picture of it is something to keep off, and
    // none of its frames is a panel to stand in.
    const auto take = [&](const Node& root, bool isHud, Below& below) {
        std::vector<Rect>& content = below.content;
        for (const Ref<Widget>& widget : root.GetAllInTree<Widget>()) {
            if (!widget->GetNode().Active()) continue;
            bool isOwn = false;
            for (Ref<Node> node = &widget->GetNode(); node && !isOwn; node = node->Parent()) {
                isOwn = page && node.Get() == &page->GetNode();
            }
            if (isOwn || !IsDrawn(*widget)) continue;
            const Rect shown = widget->WorldRect();
            if (shown.Intersection(area).Empty()) continue;
            const auto* label = dynamic_cast<const Label*>(widget.Get());
            const auto* sprite = dynamic_cast<const Sprite*>(widget.Get());
            const Vec2 size = widget->Size();
            const bool isButton =
                widget->GetNode().Get<Button>() && size.x <= kLargestButton.x && size.y <= kLargestButton.y;
            const bool hasArt = sprite && !sprite->SpriteName().empty() && sprite->SpriteName() != " ";
            const auto* picture = dynamic_cast<const Picture*>(widget.Get());
            const bool hasTexture = picture && picture->GetTexture();
            const bool isLarge = size.x > kLargestIcon || size.y > kLargestIcon;
            // A text or a button hidden is worse than an icon hidden.
            if (isButton) {
                const Rect rect = shown.Inset({-room, -room, -room, -room}).Intersection(area);
                content.push_back(rect);
                content.push_back(rect);
                below.buttons.push_back(shown);
            } else if (label && !label->Text().empty()) {
                // A label is often far wider and taller than its text: the pointer's marks keep off its lines only.
                for (const Rect& line : LinesOf(const_cast<Label&>(*label))) {
                    below.kept.push_back(line);
                    const Rect rect = line.Inset({-edge, -edge, -edge, -edge}).Intersection(area);
                    if (rect.Empty()) continue;
                    below.lines.push_back(rect);
                    below.texts.push_back(rect);
                }
            } else if ((hasArt || hasTexture) && isHud) {
                // Over the world a piece of a picture of the HUD, such as a bar over a head, shows as plainly as a
                // piece of a text.
                const Rect rect = shown.Inset({-edge, -edge, -edge, -edge}).Intersection(area);
                if (!rect.Empty()) below.lines.push_back(rect);
                if (const Rect visible = ShownOf(*widget); !visible.Empty()) below.shown.push_back(visible);
            } else if (dynamic_cast<const ModelView*>(widget.Get())) {
                // A model shown inside a screen is what the screen is about, unless it stands behind the whole screen.
                if (Area(shown.Intersection(area)) < kBackdropShare * Area(area)) {
                    const Rect rect = shown.Inset({-edge, -edge, -edge, -edge}).Intersection(area);
                    content.push_back(rect);
                    content.push_back(rect);
                }
            } else if ((hasArt || hasTexture) && !isLarge) {
                content.push_back(shown.Inset({-edge, -edge, -edge, -edge}).Intersection(area));
                if (const Rect visible = ShownOf(*widget); !visible.Empty()) below.shown.push_back(visible);
            } else if (hasArt) {
                const SpriteArt* art = Atlases::instance->Find(sprite->SpriteName(), sprite->AtlasName());
                const bool isFrame =
                    art && (art->slice.left > 0 || art->slice.right > 0 || art->slice.top > 0 || art->slice.bottom > 0);
                if (isFrame) {
                    below.panels.push_back(shown);
                    // A framed plate longer than an icon but no wider or no taller than one, such as a row of a
                    // list, shows its frame plainly: the box and the portrait cover it whole or keep off it.
                    const float thinnest = std::min(size.x, size.y);
                    const float longest = std::max(size.x, size.y);
                    if (longest > kLargestIcon && thinnest <= kLargestIcon && thinnest >= 2 * kContentRoom) {
                        below.plates.push_back(shown.Inset({-room, -room, -room, -room}).Intersection(area));
                    }
                } else if (art && Area(shown.Intersection(area)) < kBackdropShare * Area(area)) {
                    pictures.push_back(shown);
                }
            } else if (hasTexture && Area(shown.Intersection(area)) < kBackdropShare * Area(area)) {
                // A picture drawn from a texture has no frame to stretch: as a large sprite without one.
                pictures.push_back(shown);
            }
        }
    };
    const Ref<UIGameMenu> menu = UIGameMenu::instance;
    if (menu) take(menu->GetNode(), false, below);
    // Of the large pictures, one with nothing of the screen over it is an illustration, which the player has to see
    // whole, and it weighs as a button; one that texts, icons or smaller pictures stand on is their backdrop.
    for (const Rect& picture : pictures) {
        const auto standsOn = [&](const Rect& thing) {
            return thing != picture && picture.Contains(thing.Center()) && Area(thing) < Area(picture);
        };
        if (std::ranges::any_of(below.content, standsOn) || std::ranges::any_of(below.lines, standsOn) ||
            std::ranges::any_of(pictures, standsOn)) {
            continue;
        }
        const Rect rect = picture.Inset({-edge, -edge, -edge, -edge}).Intersection(area);
        below.content.push_back(rect);
        below.content.push_back(rect);
        below.shown.push_back(picture);
    }
    // A screen that hides the world hides the HUD too.
    const auto hidesTheHud = [](const UIGameMenu::UILISTINFO& entry) {
        return entry.obj && entry.obj->Active() && UIGameMenu::checkOpenUiMainCamera(entry.type);
    };
    if (UIGame::instance && !(menu && std::ranges::any_of(menu->uilist, hidesTheHud))) {
        take(UIGame::instance->GetNode(), true, below);
        const Ref<CameraController> camera = CameraController::instance;
        // The hero, whom the HUD stands around, is what the player looks at in the world: the box keeps off his body as
        // off a model shown in a screen.
        const Shared<ObjectData> hero = LocalObject();
        const Ref<Camera> view = camera ? camera->gameCamera() : nullptr;
        // Any screen open stands over him.
        const bool isOnTheHud = !(menu && std::ranges::any_of(menu->uilist, [](const UIGameMenu::UILISTINFO& entry) {
                                      return entry.obj && entry.obj->Active();
                                  }));
        if (isOnTheHud && hero && hero->gameObject && hero->gameObject->Active() && view) {
            const Vec3 feet = hero->gameObject->Position();
            const Vec3 low = view->WorldToScreen(feet);
            const Vec3 high = view->WorldToScreen(feet + Vec3{0, kHeroHeight, 0});
            const Vec2 pixels = view->PixelSize();
            // The camera's pixels span the page's screen.
            const Ref<Node> place = GetNode().Parent();
            const Ref<Node> screen = place ? place->Parent() : nullptr;
            const Widget* shown = screen ? screen->Get<Widget>().Get() : nullptr;
            if (shown && low.z > 0 && high.z > 0 && pixels.x > 0 && pixels.y > 0) {
                const Rect whole = shown->WorldRect();
                const auto toUi = [&](Vec3 pixel) { return whole.min + Vec2(pixel) / pixels * whole.Size(); };
                const Vec2 bottom = toUi(low);
                const Vec2 top = toUi(high);
                const float halfWidth = std::abs(top.y - bottom.y) * kHeroWidthShare / 2;
                const Rect body = Rect{{bottom.x - halfWidth, std::min(bottom.y, top.y)},
                                       {bottom.x + halfWidth, std::max(bottom.y, top.y)}}
                                      .Intersection(area);
                if (!body.Empty()) {
                    below.content.insert(below.content.end(), kHeroWeight, body);
                    below.heaviest = kHeroWeight;
                    below.hero = body;
                }
            }
        }
        // The names and bars over the heads of the people about, which show with the HUD: each name with its bars is
        // one thing, which the box hides whole or keeps off, as a line of text.
        if (camera && camera->objectUIRoot && camera->objectUIRoot->Active()) {
            for (const Node* bar : camera->objectUIRoot->Children()) {
                if (!bar->Active()) continue;
                Below parts;
                take(*bar, true, parts);
                std::optional<Rect> whole;
                for (const std::vector<Rect>* things : {&parts.content, &parts.lines}) {
                    for (const Rect& part : *things) whole = whole ? whole->Union(part) : part;
                }
                if (!whole) continue;
                below.lines.push_back(*whole);
                // The pointer's marks keep off the whole of it as it shows, plate and bars, not only the letters.
                below.kept.push_back(whole->Inset({edge, edge, edge, edge}));
            }
        }
    }
    return below;
}

std::vector<Rect> UITutorialTextBox::PartsOfSubject() const {
    std::vector<Rect> parts;
    for (const Ref<Widget>& widget : subject_->GetAllInTree<Widget>()) {
        if (&widget->GetNode() != subject_.Get() && widget->GetNode().Active()) parts.push_back(widget->WorldRect());
    }
    return parts;
}

namespace {

// Whether the box lies wholly over the subject.
bool IsInside(const Rect& box, const Rect& subject) {
    return box.Intersection(subject) == box;
}

// Where the tail leaves the frame: a point on one of its edges, the way that edge faces (as a turn of the tail, which
// points down unturned) and how far the tail has to turn from straight out to reach the subject's nearest point.
struct TailEdge {
    Vec2 base;
    float roll = 0;
    float turn = 0;
};

// The tail may leave the top or the bottom of the frame that faces the subject, or the side that faces it unless the
// portrait stands there, as near to the subject's middle as the frame's corners allow; of those edges it takes the one
// from which it turns least, so that a box beside a control and level with it, or well aside and below it, points
// sideways. None faces a subject that the frame overlaps, or one on the portrait's side of it.
std::optional<TailEdge> TailEdgeFor(const Rect& frame, const Rect& subject, float cornerRoom, bool portraitOnRight) {
    const auto along = [&](float at, float low, float high) {
        return low + cornerRoom <= high - cornerRoom ? std::clamp(at, low + cornerRoom, high - cornerRoom)
                                                     : (low + high) / 2;
    };
    std::optional<TailEdge> best;
    for (const int outward : {1, 0}) {
        const int side = 1 - outward;
        const bool isBeyond = subject.min[outward] >= frame.max[outward];
        if (!isBeyond && subject.max[outward] > frame.min[outward]) continue;
        if (outward == 0 && isBeyond == portraitOnRight) continue;
        TailEdge edge;
        edge.base[side] = along(subject.Center()[side], frame.min[side], frame.max[side]);
        edge.base[outward] = isBeyond ? frame.max[outward] : frame.min[outward];
        edge.roll = outward == 1 ? (isBeyond ? 180.0f : 0.0f) : (isBeyond ? 90.0f : -90.0f);
        const float nearest = std::clamp(edge.base[side], subject.min[side], subject.max[side]);
        const float away =
            isBeyond ? subject.min[outward] - frame.max[outward] : frame.min[outward] - subject.max[outward];
        edge.turn = glm::degrees(std::atan2(std::abs(nearest - edge.base[side]), away));
        if (!best || edge.turn < best->turn) best = edge;
    }
    return best;
}

}  // namespace

// The tail leaves the frame by the edge that TailEdgeFor gives and turns towards the subject's middle. Its base lies
// deep under the box, which is drawn over it, so that only its point shows and it stays joined to the frame however far
// it turns. A box wholly over a subject, off its middle, points in at that; one over the middle or only partly over the
// subject, or one beside it on the portrait's side, gets none.
void UITutorialTextBox::TurnTail(const Rect& control, float unit) {
    Node& tailNode = tail->GetNode();
    const Rect bubble = Frame(unit);
    // A control's frame is drawn inside its edge too: a box that only touches that edge still points at it.
    const float edge = kFrameInset * unit;
    const Rect target = control.Inset({edge, edge, edge, edge});
    if (bubble.Empty() || target.Empty()) return tailNode.SetActive(false);
    const Vec2 middle = target.Center();
    const bool isOver = bubble.Overlaps(target);
    if (isOver && (!IsInside(bubble, control) || bubble.Contains(middle))) return tailNode.SetActive(false);
    const Rect aim = isOver ? Rect{middle, middle} : target;
    const std::optional<TailEdge> from = TailEdgeFor(bubble, aim, kCornerRoom * unit, isRight_);
    if (!from) return tailNode.SetActive(false);
    const Vec2 length = tail->Size() * unit;
    const float reach = length.y / 2 - kTailUnder * unit;
    const float out = glm::radians(from->roll);
    const Vec2 place = from->base + Vec2{std::sin(out), -std::cos(out)} * reach;
    const Vec2 towards = middle - place;
    const float turn = glm::degrees(std::atan2(towards.x, -towards.y)) - from->roll;
    const float wrapped = std::remainder(turn, 360.0f);
    tailNode.SetActive(true);
    tailNode.SetPosition({place.x, place.y, tailNode.Position().z});
    tailNode.SetLocalRotation(FromEuler({0, 0, from->roll + std::clamp(wrapped, -kMostTurn, kMostTurn)}));
}

// The tail is short: towards a control that its tip does not reach, where no place beside it was free, the pointer's
// marks lead on from its tip over the shade to a place beside the control and no other, bending off the texts and the
// names over heads on the way, and round the pictures and buttons where it can, in one unbroken row; the marks point
// along the way, and the last at the control. A near control is led on to only by a straight row, since one that bends
// round what lies between starts off aside from where the tail points; a tail that stops far short of its control with
// no row to lead on reads as pointing at whatever lies ahead of it, and is not shown.
void UITutorialTextBox::LeadOn(const Rect& control, float unit) {
    if (!tail || !tail->GetNode().ActiveSelf()) return HidePointer();
    Node& tailNode = tail->GetNode();
    const Vec3 way = tailNode.Rotation() * Vec3{0, -1, 0};
    const Vec2 tip = Vec2(tailNode.Position()) + Vec2(way) * (tail->Size().y * unit / 2);
    // The dart drawn on a mark lies within the square of its size around its middle, which is what it would cover of
    // a text or a button. The marks keep that square off the control, and the last stands with it right against the
    // control's edge, over the ring lit round the control, so that the row plainly reaches it: a mark standing further
    // off, on whatever lies beside the control, reads as stopping there.
    // How far off the control lies is measured to its edge: a wide control, such as a bar, right beyond a row of other
    // controls is as far off as its edge, however near its frame grown by the clearance comes.
    const float away = glm::distance(tip, glm::clamp(tip, control.min, control.max));
    if (away <= kTailRoom * unit) return HidePointer();
    const bool isFar = away > kPointerFar * unit;
    const Widget* mark = pointerMark ? pointerMark->Get<Widget>().Get() : nullptr;
    if (!mark) {
        if (isFar) tailNode.SetActive(false);
        return HidePointer();
    }
    const float reach = std::max(mark->Size().x, mark->Size().y) * unit / 2;
    const float clearance = reach;
    const Ref<Node> place = GetNode().Parent();
    const Ref<Node> screen = place ? place->Parent() : nullptr;
    const Widget* whole = screen ? screen->Get<Widget>().Get() : nullptr;
    Below below = whole ? ContentBelow(whole->WorldRect()) : Below{};
    // The other rows of a list, framed plates no taller or no wider than an icon (but no thin rule), read as controls
    // of their own: the marks keep off them as off buttons, so that the last stands plainly beside its own row and not
    // between two.
    for (const Rect& panel : below.panels) {
        const Vec2 size = panel.Size();
        const bool isRow = std::min(size.x, size.y) <= kLargestIcon * unit && std::min(size.x, size.y) >= 2 * reach;
        if (isRow && !panel.Overlaps(control)) below.buttons.push_back(panel);
    }
    const std::vector<Vec2> places = PointerMarks(tip, control, kPointerSpacing * unit, clearance, 0,
                                                  {.kept = std::move(below.kept),
                                                   .buttons = std::move(below.buttons),
                                                   .shown = std::move(below.shown),
                                                   .area = whole ? whole->WorldRect() : Rect{},
                                                   .reach = reach});
    const auto isStraight = [&] {
        const Vec2 line = places.back() - tip;
        const float length = glm::length(line);
        return std::ranges::all_of(places, [&](Vec2 place) {
            const Vec2 from = place - tip;
            return length <= 0 || std::abs(from.x * line.y - from.y * line.x) / length <= reach / 2;
        });
    };
    if (places.empty() || (!isFar && !isStraight())) {
        if (isFar) tailNode.SetActive(false);
        return HidePointer();
    }
    const auto turnedTo = [](Vec2 towards) {
        return FromEuler({0, 0, glm::degrees(std::atan2(towards.y, towards.x))});
    };
    while (pointer_.size() < places.size()) {
        const Ref<Node> made = Instantiate(pointerMark, &GetNode());
        if (!made) break;
        pointer_.push_back(made);
    }
    for (std::size_t index = 0; index < pointer_.size(); ++index) {
        Node& node = *pointer_[index];
        node.SetActive(index < places.size());
        if (index >= places.size()) continue;
        node.SetPosition({places[index].x, places[index].y, tailNode.Position().z});
        // Each mark points along the row, from the one before it to the one after, and the last at the control.
        const Vec2 before = index == 0 ? tip : places[index - 1];
        node.SetLocalRotation(
            turnedTo(index + 1 == places.size() ? control.Center() - places[index] : places[index + 1] - before));
    }
}

void UITutorialTextBox::HidePointer() {
    for (const Ref<Node>& node : pointer_) {
        if (node) node->SetActive(false);
    }
}

namespace {

// How far apart two rectangles stand, along the axis on which they are furthest apart; not above zero where they meet.
float Apart(const Rect& one, const Rect& other) {
    const Vec2 gaps = glm::max(one.min - other.max, other.min - one.max);
    return std::max(gaps.x, gaps.y);
}

// The least further move that brings `rect`, already moved by `by`, inside `area`; a rectangle larger than the area
// keeps its lower left corner in it.
Vec2 KeptInside(const Rect& rect, Vec2 by, const Rect& area) {
    const Rect moved = Moved(rect, by);
    Vec2 push{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (moved.max[axis] > area.max[axis]) push[axis] = area.max[axis] - moved.max[axis];
        if (moved.min[axis] + push[axis] < area.min[axis]) push[axis] = area.min[axis] - moved.min[axis];
    }
    return by + push;
}

// Whether a tail from the box can turn to the subject, as TurnTail places it. A box over the subject's middle shows no
// tail, and needs none; one that lies only over its edge shows none either, and reads as pointing nowhere. A subject
// that leaves no room beside it is pointed at from anywhere over it, the tail pointing in towards its middle.
bool CanPointAt(const SpeechFit& fit, const Rect& box, bool isFilled) {
    if (box.Overlaps(fit.subject)) {
        return box.Contains(fit.subject.Center()) || (isFilled && IsInside(box, fit.subject));
    }
    const std::optional<TailEdge> edge = TailEdgeFor(box, fit.subject, fit.cornerRoom, fit.portraitOnRight);
    return edge && edge->turn <= kMostTurn;
}

// The stretch of the ray from `from` along `way` (of length one), between the distances `near` and `far`, that lies
// inside `rect`, as the distances at which it enters and leaves it; the first is not less than the second when it
// misses.
std::pair<float, float> Clipped(Vec2 from, Vec2 way, float near, float far, const Rect& rect) {
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(way[axis]) < 1e-6f) {
            // A miss, also where the other axis has already left the stretch empty.
            if (from[axis] < rect.min[axis] || from[axis] > rect.max[axis]) return {std::max(near, far), near};
            continue;
        }
        const float enter = (rect.min[axis] - from[axis]) / way[axis];
        const float leave = (rect.max[axis] - from[axis]) / way[axis];
        near = std::max(near, std::min(enter, leave));
        far = std::min(far, std::max(enter, leave));
    }
    return {near, far};
}

// How the tail points at the subject: along the line on which it is drawn, towards the subject's middle as far as it
// can turn, `way` is how far the subject lies from the frame, and `ahead` how much of the content lies on that line, as
// wide as the tail's room, up to the subject or up to kPointedReach times the tail's room, whichever is nearer: there
// the tail reads as pointing at that content rather than at the subject. What lies under the subject's frame is the
// control itself.
// Beyond that reach the pointer's marks lead on, straight towards the subject's middle: `crossed` is how much of the
// content lies on their way, as wide as the tail's room, which they lie over or bend round.
// A panel's frame that runs right under the tail's tip reads as part of the tail's outline, a broken shape rather than
// a pointer: `onFrame` is then as much as content all along the tail's reach.
struct Pointing {
    float way = 0;
    float ahead = 0;
    float crossed = 0;
    float onFrame = 0;
};

// How far a point lies from the nearest edge of a rectangle, from inside or outside.
float FromOutline(Vec2 point, const Rect& rect) {
    const Vec2 outside = glm::max(glm::max(rect.min - point, point - rect.max), Vec2(0));
    if (outside != Vec2(0)) return glm::length(outside);
    return std::min({point.x - rect.min.x, rect.max.x - point.x, point.y - rect.min.y, rect.max.y - point.y});
}

Pointing PointingOf(const SpeechFit& fit, const Rect& box) {
    const std::optional<TailEdge> tail = TailEdgeFor(box, fit.subject, fit.cornerRoom, fit.portraitOnRight);
    if (!tail) return {};
    const Vec2 towards = fit.subject.Center() - tail->base;
    const float turn = std::remainder(glm::degrees(std::atan2(towards.x, -towards.y)) - tail->roll, 360.0f);
    const float aim = glm::radians(tail->roll + std::clamp(turn, -kMostTurn, kMostTurn));
    const Vec2 way{std::sin(aim), -std::cos(aim)};
    const auto [enters, leaves] = Clipped(tail->base, way, 0, std::numeric_limits<float>::max(), fit.subject);
    Pointing pointing;
    pointing.way = enters < leaves ? enters : glm::length(towards);
    const Vec2 tip = tail->base + way * fit.gap;
    for (const Rect& panel : fit.panels) {
        if (panel.Overlaps(fit.subject)) continue;
        if (FromOutline(tip, panel) < fit.gap / 4) pointing.onFrame = kPointedReach * fit.gap * fit.gap;
    }
    const float reach = std::min(pointing.way, kPointedReach * fit.gap);
    const float half = fit.gap / 2;
    for (const std::vector<Rect>* things : {&fit.content, &fit.lines}) {
        for (const Rect& shown : *things) {
            if (shown.Overlaps(fit.subject)) continue;
            const auto [from, to] = Clipped(tail->base, way, 0, reach, shown.Inset({-half, -half, -half, -half}));
            pointing.ahead += fit.gap * std::max(to - from, 0.0f);
        }
    }
    const float length = glm::length(towards);
    if (length <= reach) return pointing;
    const Vec2 straight = towards / length;
    const auto [into, outOf] = Clipped(tail->base, straight, 0, length, fit.subject);
    const float end = into < outOf ? into : length;
    for (const std::vector<Rect>* things : {&fit.content, &fit.lines}) {
        for (const Rect& shown : *things) {
            if (shown.Overlaps(fit.subject)) continue;
            const auto [from, to] =
                Clipped(tail->base, straight, reach, end, shown.Inset({-half, -half, -half, -half}));
            pointing.crossed += fit.gap * std::max(to - from, 0.0f);
        }
    }
    return pointing;
}

// What the box and the portrait hide of the screens' content where they stand, as a weight: the content covered, the
// lines of text cut or hidden, and how far they stand inside the room they keep off the texts.
float HiddenWeight(const SpeechFit& fit, const Rect& box, const Rect& guide, bool isFilled) {
    const auto covered = [](const Rect& rect, const Rect& other) { return Area(rect.Intersection(other)); };
    // A line of text cut by the box's or the portrait's edge shows a piece of itself, which reads worse than one hidden
    // whole: covering any of it weighs as covering all of it, and a piece left showing, however thin, twice as much
    // again. What is left showing is found on the letters themselves, against the box's sprite and the portrait as they
    // are drawn, since a strip of letters along their edge reads as cut as plainly as half a line.
    const float inset = fit.frameInset;
    const auto cut = [&](const Rect& drawnGuide, const Rect& line) {
        const float whole = Area(line);
        if (covered(box, line) + covered(drawnGuide, line) <= 0) return 0.0f;
        const Rect letters = line.Inset({inset, inset, inset, inset});
        const Rect sprite = box.Inset({-inset, -inset, -inset, -inset});
        const Rect drawn = drawnGuide.Inset({-inset, -inset, -inset, -inset});
        const bool isHidden = IsInside(letters, sprite) || IsInside(letters, drawn);
        const float least = isFilled ? kShortestLine * line.Size().y * line.Size().y : 0.0f;
        return (isHidden ? whole : 3 * whole) + std::max(least - whole, 0.0f);
    };
    // The content is given grown by as much as the box's sprite reaches beyond its frame; the portrait, drawn to its
    // edge, meets it that much further in.
    const Rect drawnGuide = guide.Inset({inset, inset, inset, inset});
    float content = 0;
    for (const Rect& shown : fit.content) content += covered(box, shown) + covered(drawnGuide, shown);
    for (const Rect& line : fit.lines) content += kLineWeight * cut(drawnGuide, line);
    // A plate covered in part shows a piece of its frame along the box's or the portrait's edge, which weighs as lying
    // across a panel's edge.
    const float sliver = fit.gap * fit.portrait.Size().y;
    for (const Rect& plate : fit.plates) {
        const float whole = Area(plate);
        const float hidden = std::min(covered(box, plate) + covered(drawnGuide, plate), whole);
        content += kEdgeWeight * std::min({hidden, whole - hidden, sliver});
    }
    for (const Rect& text : fit.texts) {
        for (const Rect& part : {box, drawnGuide}) {
            const float depth = std::clamp(fit.textRoom - Apart(part, text), 0.0f, fit.textRoom);
            content += kTextRoomWeight * depth * depth;
        }
    }
    return content;
}

}  // namespace

Vec2 SpeechMove(const SpeechFit& fit) {
    const Rect group = fit.bubble.Union(fit.portrait);
    const auto covered = [](const Rect& rect, const Rect& other) { return Area(rect.Intersection(other)); };
    // A subject that leaves the box and the portrait no room on any side of it fills the area: they lie over it, where
    // they hide least of what stands on it, and its own frame, drawn as a whole over it, is not one of its parts.
    const Vec2 room = group.Size() + Vec2{fit.gap};
    const auto fills = [&](const Rect& rect) {
        return fit.area.max.y - rect.max.y < room.y && rect.min.y - fit.area.min.y < room.y &&
               fit.area.max.x - rect.max.x < room.x && rect.min.x - fit.area.min.x < room.x;
    };
    const bool isFilled = fills(fit.subject);
    // What the highlight draws round the control glows over whatever stands there: the box and the portrait stand
    // beside it and keep clear of it as of the control, unless it leaves them no room on any side.
    const Rect withLit = fit.lit.Empty() ? fit.subject : fit.subject.Union(fit.lit);
    const Rect lit = fills(withLit) ? fit.subject : withLit;
    const Vec2 middle = fit.subject.Center();
    const Vec2 bubble = fit.bubble.Center();
    const float across = middle.x - bubble.x;
    const Vec2 below{across, lit.min.y - fit.gap - fit.bubble.max.y};
    const Vec2 above{across, lit.max.y + fit.gap - fit.bubble.min.y};
    const Vec2 beside = fit.portraitOnRight ? Vec2{lit.max.x + fit.gap - fit.bubble.min.x, middle.y - bubble.y}
                                            : Vec2{lit.min.x - fit.gap - fit.bubble.max.x, middle.y - bubble.y};
    // A control as large as a panel, which holds the box and the portrait inside its margin, may have them over its
    // open ground as a screen-filling one has: wholly inside it they hide only what they cover of its parts and of what
    // its frame takes in below it, each weighing as the control, and the tail points in at its middle. Its backdrops,
    // anything there that could hold them too, are no parts.
    const Rect within = fit.subject.Inset({fit.margin, fit.margin, fit.margin, fit.margin});
    const bool holdsBox = !isFilled && within.Size().x >= group.Size().x && within.Size().y >= group.Size().y;
    const auto liesWithin = [&](Vec2 move) { return holdsBox && IsInside(Moved(group, move), within); };
    std::vector<Rect> parts;
    std::vector<Rect> partsWithin;
    for (const Rect& part : fit.parts) {
        if (!isFilled || !IsInside(fit.subject, part)) parts.push_back(part);
        if (part.Size().x < group.Size().x || part.Size().y < group.Size().y) partsWithin.push_back(part);
    }
    for (const std::vector<Rect>* things : {&fit.content, &fit.lines}) {
        for (const Rect& thing : *things) {
            const bool isSmall = thing.Size().x < group.Size().x || thing.Size().y < group.Size().y;
            if (holdsBox && isSmall && thing.Overlaps(within)) partsWithin.push_back(thing);
        }
    }
    // Only a panel that the box and the portrait fit in keeps them from its edge, a margin inside it where they fit
    // that far in. Below the control they keep off the row that holds it, too: the least panel around the control that
    // cannot hold them, by the margin.
    std::vector<Rect> panels;
    Rect row = lit;
    const auto holds = [&](const Rect& inside) {
        return inside.Size().x >= group.Size().x && inside.Size().y >= group.Size().y;
    };
    for (const Rect& panel : fit.panels) {
        const Rect inside = panel.Intersection(fit.area);
        const Rect inMargin = panel.Inset({fit.margin, fit.margin, fit.margin, fit.margin}).Intersection(fit.area);
        if (holds(inMargin)) {
            panels.push_back(inMargin);
        } else if (holds(inside)) {
            panels.push_back(inside);
        } else if (panel.Intersection(fit.subject) == fit.subject && (row == lit || Area(panel) < Area(row))) {
            row = panel;
        }
    }
    if (row != lit) row = row.Inset({-fit.margin, -fit.margin, -fit.margin, -fit.margin});
    // How much of the two lies across a panel's edge: the lesser part, inside it or outside, as far as a sliver the
    // depth of the tail's room along the portrait's side; beyond that they plainly stand across the edge, which looks
    // no worse for being further across.
    const float sliver = fit.gap * fit.portrait.Size().y;
    const auto straddles = [&](const Rect& moved, const Rect& panel) {
        const float inside = covered(moved, panel);
        return std::min({inside, Area(moved) - inside, sliver});
    };
    // Where no side is free the box has to lie over the control: then only what it covers of the content counts.
    float controlWeight = std::max(kControlWeight, fit.leastControlWeight);
    const auto cost = [&](Vec2 move, Vec2 wish) {
        const Rect box = Moved(fit.bubble, move);
        const Rect guide = Moved(fit.portrait, move);
        float content = HiddenWeight(fit, box, guide, isFilled);
        const Pointing pointing = PointingOf(fit, box);
        content += kControlWeight * (pointing.ahead + pointing.onFrame) + kLineWeight * pointing.crossed +
                   kWayWeight * fit.gap * std::max(pointing.way - fit.gap, 0.0f);
        const bool isWithin = liesWithin(move);
        float partsCovered = 0;
        for (const Rect& part : isWithin ? partsWithin : parts)
            partsCovered += covered(box, part) + covered(guide, part);
        const Rect both = Moved(group, move);
        for (const Rect& panel : panels) content += kEdgeWeight * straddles(both, panel);
        if (row != lit) content += kEdgeWeight * std::min(covered(both, row), sliver);
        // A box nearer the control than the tail's room draws its sprite's edge and its tail over the control: a
        // place there, such as a slide towards the control takes it to while settling, weighs at least as covering
        // that whole room along the box's side, however little of the control it covers.
        float onControl = (isWithin ? 1 : controlWeight) * (covered(box, lit) + covered(guide, lit));
        if (!isWithin && Apart(box, lit) < fit.gap - kSnug) {
            onControl = std::max(onControl, controlWeight * fit.gap * std::min(box.Size().x, box.Size().y));
        }
        return onControl + kControlWeight * partsCovered + content + kDistanceWeight * glm::length(move - wish);
    };
    Vec2 best{0};
    Vec2 bestWish{0};
    float bestCost = std::numeric_limits<float>::max();
    // Whether the place is better than the best so far, which it then becomes.
    const auto weigh = [&](const Vec2 move, const Vec2 wish) {
        const float at = cost(move, wish) +
                         (liesWithin(move) || CanPointAt(fit, Moved(fit.bubble, move), isFilled) ? 0 : kUnreachable);
        if (at >= bestCost) return false;
        bestCost = at;
        best = move;
        bestWish = wish;
        return true;
    };
    const auto tryAt = [&](const Vec2 wish, const Vec2 slide, bool isBelow) {
        Vec2 move = KeptInside(group, wish + slide, fit.area);
        // The portrait rises over the box: below the control, where it would touch it or its lit ring, the box goes
        // further down.
        const Rect guide = Moved(fit.portrait, move);
        const Rect under = row.Union(lit);
        if (isBelow && guide.min.x < under.max.x && guide.max.x > under.min.x) {
            move = KeptInside(group, {move.x, std::min(move.y, move.y + under.min.y - guide.max.y)}, fit.area);
        }
        weigh(move, wish);
        // A place across a panel's edge is tried again pulled inside that panel.
        for (const Rect& panel : panels) {
            if (straddles(Moved(group, move), panel) > 0) weigh(KeptInside(group, move, panel), wish);
        }
    };
    bool anywhere = false;
    const auto tryAll = [&] {
        for (int step = 0; step <= kSlides; ++step) {
            for (const float way : {1.0f, -1.0f}) {
                if (step == 0 && way < 0) continue;
                const float share = way * static_cast<float>(step) * 1.5f / kSlides;
                const Vec2 slide = share * fit.bubble.Size();
                tryAt(below, {slide.x, 0}, true);
                // Above the control, where screens show their pictures and models, the box may stand further out.
                for (int out = 0; out <= kFurtherOut; ++out) {
                    tryAt(above, {slide.x, static_cast<float>(out) * fit.bubble.Size().y / 2}, false);
                }
                // Beside it, where the tail may leave the box's side, the box may stand further out too, in steps of a
                // quarter of its width, fine enough to find open ground between a corner's clusters.
                const float outward = fit.portraitOnRight ? 1.0f : -1.0f;
                for (int out = 0; out <= 2 * kFurtherOut; ++out) {
                    tryAt(beside, {outward * static_cast<float>(out) * fit.bubble.Size().x / 4, slide.y * 2}, false);
                }
            }
        }
        // And anywhere else near the control, within kPointerFar of it, in steps of a quarter of the box's width and
        // half its height: there, off the three sides, open ground such as the cells
        // of a list that the step passes over may hide nothing where every place on the sides hides something. Such a
        // place is weighed against the nearest of the three sides, and taken only inside a panel that holds the box
        // and the portrait or clear of it. A subject that fills the screen has the box over it. Over the world, where
        // every place near the control hides the hero, the box may stand anywhere on the screen (see below).
        if (isFilled) return;
        const float reach = anywhere ? std::numeric_limits<float>::max() : fit.gap * kPointerFar / kTailRoom;
        const Vec2 cell = glm::max(fit.bubble.Size() * Vec2{0.25f, 0.5f}, Vec2{1});
        const Vec2 from = fit.area.min - group.min;
        const Vec2 to = fit.area.max - group.max;
        for (float y = from.y; y <= to.y + cell.y / 2; y += cell.y) {
            for (float x = from.x; x <= to.x + cell.x / 2; x += cell.x) {
                const Vec2 place{x, y};
                if (Apart(Moved(fit.bubble, place), fit.subject) > reach) continue;
                const Rect both = Moved(group, KeptInside(group, place, fit.area));
                if (std::ranges::any_of(panels, [&](const Rect& panel) { return straddles(both, panel) > 0; })) {
                    continue;
                }
                Vec2 wish = below;
                for (const Vec2 side : {above, beside}) {
                    if (glm::distance(place, side) < glm::distance(place, wish)) wish = side;
                }
                tryAt(wish, place - wish, false);
            }
        }
    };
    // From the best of those places the box goes on in ever smaller steps while that covers less, so that it settles
    // into a gap that is only just large enough, rather than standing half over what borders it.
    const auto settle = [&] {
        for (float step = kFirstSettle * fit.gap; step > 0 && step >= kLastSettle * fit.gap; step /= 2) {
            for (int tries = 0; tries < kMostSettles; ++tries) {
                bool isBetter = false;
                for (const Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
                    const Vec2 from = best;
                    isBetter = weigh(KeptInside(group, from + way * step, fit.area), bestWish) || isBetter;
                }
                if (!isBetter) break;
            }
        }
    };
    tryAll();
    settle();
    const auto hidesTheHero = [&] {
        return Moved(fit.bubble, best).Overlaps(fit.hero) || Moved(fit.portrait, best).Overlaps(fit.hero);
    };
    // Where every place near the control hides some of the hero, the box stands on open ground anywhere on the
    // screen, where it hides nothing, if there is any: at most it stands in the room that it keeps off a text, less
    // deep into it than the whole room.
    if (!fit.hero.Empty() && hidesTheHero()) {
        const auto near = std::tuple{best, bestWish, bestCost};
        anywhere = true;
        tryAll();
        settle();
        const float open = kTextRoomWeight * fit.textRoom * fit.textRoom;
        if (HiddenWeight(fit, Moved(fit.bubble, best), Moved(fit.portrait, best), isFilled) > open) {
            std::tie(best, bestWish, bestCost) = near;
        }
    }
    const Rect box = Moved(fit.bubble, best);
    const Rect guide = Moved(fit.portrait, best);
    if (!liesWithin(best) && (!box.Intersection(fit.subject).Empty() || !guide.Intersection(fit.subject).Empty())) {
        controlWeight = 0;
        bestCost = std::numeric_limits<float>::max();
        tryAll();
        settle();
    }
    return best;
}

Vec2 BandMove(const SpeechFit& fit) {
    const Rect group = fit.bubble.Union(fit.portrait);
    // The panels that can hold the box and the portrait, a margin inside their edge where they fit that far in: lying
    // across one's edge weighs as it does beside a control.
    std::vector<Rect> panels;
    for (const Rect& panel : fit.panels) {
        const Rect inMargin = panel.Inset({fit.margin, fit.margin, fit.margin, fit.margin}).Intersection(fit.area);
        const Rect inside = panel.Intersection(fit.area);
        for (const Rect& room : {inMargin, inside}) {
            if (room.Size().x >= group.Size().x && room.Size().y >= group.Size().y) {
                panels.push_back(room);
                break;
            }
        }
    }
    const float sliver = fit.gap * fit.portrait.Size().y;
    const auto straddles = [&](const Rect& moved, const Rect& panel) {
        const float inside = Area(moved.Intersection(panel));
        return std::min({inside, Area(moved) - inside, sliver});
    };
    const auto cost = [&](Vec2 move) {
        float at = HiddenWeight(fit, Moved(fit.bubble, move), Moved(fit.portrait, move), false) +
                   kDistanceWeight * (std::abs(move.x) + std::abs(move.y));
        for (const Rect& panel : panels) at += kEdgeWeight * straddles(Moved(group, move), panel);
        return at;
    };
    Vec2 best = KeptInside(group, {0, 0}, fit.area);
    float bestCost = cost(best);
    const auto weigh = [&](Vec2 move) {
        move = KeptInside(group, move, fit.area);
        if (const float at = cost(move); at < bestCost) {
            bestCost = at;
            best = move;
        }
        for (const Rect& panel : panels) {
            const Vec2 pulled = KeptInside(group, move, panel);
            if (straddles(Moved(group, move), panel) <= 0) continue;
            if (const float at = cost(pulled); at < bestCost) {
                bestCost = at;
                best = pulled;
            }
        }
    };
    // Along its band first, and then anywhere on the screen, in rows as far apart as half the box's height: a screen
    // whose band is full may have open ground elsewhere, such as an empty panel, where the box hides nothing.
    const Vec2 across = fit.area.Size();
    const float rowStep = std::max(kBandDepth * fit.bubble.Size().y, 1.0f);
    const int rows = static_cast<int>(std::ceil(across.y / rowStep));
    for (int row = -rows; row <= rows; ++row) {
        for (int step = -kBandSteps; step <= kBandSteps; ++step) {
            weigh({across.x * static_cast<float>(step) / kBandSteps, rowStep * static_cast<float>(row)});
        }
    }
    // From the best of those places it settles in ever smaller steps, as beside a control.
    for (float step = across.x / kBandSteps / 2; step >= kLastSettle * fit.gap; step /= 2) {
        for (int tries = 0; tries < kMostSettles; ++tries) {
            const Vec2 from = best;
            for (const Vec2 way : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) weigh(from + way * step);
            if (best == from) break;
        }
    }
    return best;
}

namespace {

// Where the way meets the grown frame off a corner of the control, beyond its own span along the side it reaches, the
// last mark would read as pointing past the corner, at whatever lies there: it moves along that side until it stands
// level with the control, a mark's reach inside its end. The side is the one that the way reaches, or at a corner the
// one that it faces most; the tip lies beyond that side, so the way to the new place still keeps off the control.
Vec2 LevelWith(Vec2 meets, Vec2 towards, const Rect& control, const Rect& kept, float reach) {
    constexpr float kOnTheSide = 0.01f;
    const bool onUpright = std::abs(meets.x - kept.min.x) < kOnTheSide || std::abs(meets.x - kept.max.x) < kOnTheSide;
    const bool onLevel = std::abs(meets.y - kept.min.y) < kOnTheSide || std::abs(meets.y - kept.max.y) < kOnTheSide;
    const int along = onUpright && (!onLevel || std::abs(towards.x) >= std::abs(towards.y)) ? 1 : 0;
    const float inset = std::min(reach, control.Size()[along] / 2);
    if (meets[along] < control.min[along]) meets[along] = control.min[along] + inset;
    if (meets[along] > control.max[along]) meets[along] = control.max[along] - inset;
    return meets;
}

}  // namespace

Rect FrameOffControls(Rect frame, const std::vector<Rect>& controls, float gap) {
    // A cut may leave a control that the frame took in whole half out: go round until none is cut through.
    for (bool changed = true; changed;) {
        changed = false;
        for (const Rect& control : controls) {
            const Rect shared = frame.Intersection(control);
            if (shared.Empty() || shared == control || shared == frame) continue;
            Rect best{};
            const Rect cuts[] = {
                {frame.min, {frame.max.x, std::min(frame.max.y, control.min.y - gap)}},
                {{frame.min.x, std::max(frame.min.y, control.max.y + gap)}, frame.max},
                {frame.min, {std::min(frame.max.x, control.min.x - gap), frame.max.y}},
                {{std::max(frame.min.x, control.max.x + gap), frame.min.y}, frame.max},
            };
            float most = 0;
            for (const Rect& cut : cuts) {
                if (cut.Empty() || Area(cut) <= most) continue;
                most = Area(cut);
                best = cut;
            }
            // A control that covers the frame's every side leaves nothing to keep.
            if (best.Empty() || best == frame) continue;
            frame = best;
            changed = true;
        }
    }
    return frame;
}

std::vector<Vec2> PointerMarks(Vec2 tip, const Rect& control, float spacing, float clearance, float far,
                               const PointerRoom& room) {
    const Vec2 towards = control.Center() - tip;
    const float length = glm::length(towards);
    if (length <= 0 || spacing <= 0) return {};
    const Rect kept = control.Inset({-clearance, -clearance, -clearance, -clearance});
    const auto [enters, leaves] = Clipped(tip, towards / length, 0, length, kept);
    if (enters >= leaves || enters <= far) return {};
    // Only what lies near the way can be on it.
    const float around = kPointerMostBend * length / 2 + room.reach * 2 + clearance;
    const Rect near =
        Rect{glm::min(tip, kept.min), glm::max(tip, kept.max)}.Inset({-around, -around, -around, -around});
    const auto nearOf = [&](const std::vector<Rect>& things) {
        std::vector<Rect> nearBy;
        std::ranges::copy_if(things, std::back_inserter(nearBy),
                             [&](const Rect& thing) { return thing.Overlaps(near); });
        return nearBy;
    };
    const std::vector<Rect> texts = nearOf(room.kept);
    const std::vector<Rect> buttons = nearOf(room.buttons);
    const std::vector<Rect> shown = nearOf(room.shown);
    const auto coveredBy = [&](Vec2 mark, float reach) { return Rect{mark - Vec2{reach}, mark + Vec2{reach}}; };
    const auto isOn = [&](Vec2 mark, const std::vector<Rect>& things) {
        const Rect covered = coveredBy(mark, room.reach);
        return std::ranges::any_of(things, [&](const Rect& thing) { return thing.Overlaps(covered); });
    };
    const auto isFree = [&](Vec2 mark) {
        const Rect covered = coveredBy(mark, room.reach);
        const Rect within = room.area.Intersection(covered);
        if (!room.area.Empty() && (within.min != covered.min || within.max != covered.max)) return false;
        return !isOn(mark, texts);
    };
    // The control's own icons and rings, such as the glow round each slot of a bar, are no other thing beside it.
    std::vector<Rect> small;
    std::ranges::copy_if(shown, std::back_inserter(small), [&](const Rect& thing) {
        return (thing.Size().x < kLargestIcon || thing.Size().y < kLargestIcon) && !thing.Overlaps(control);
    });
    // The last mark keeps a little further off letters than the row does, so that it does not read as part of a word;
    // and it lies on no other button, icon or bar (such as a name's plate), where it would read as drawn over that
    // rather than beside the control. Only a large picture, of which it hides a corner, may lie under it.
    const auto isFreeBeside = [&](Vec2 mark) {
        const Rect spaced = coveredBy(mark, room.reach * 1.5f);
        const bool nearLetters = std::ranges::any_of(texts, [&](const Rect& thing) { return thing.Overlaps(spaced); });
        return isFree(mark) && !nearLetters && !isOn(mark, buttons) && !isOn(mark, small);
    };
    // The last mark: where the way to the middle meets the grown frame, level with the control, or else the nearest
    // free place along that frame, tried in steps of a quarter of the mark's reach; of the free places, one off the
    // icons and pictures too where there is one as near.
    const Vec2 meets = LevelWith(tip + towards / length * enters, towards, control, kept, room.reach);
    const Rect inner = kept.Inset({0.5f, 0.5f, 0.5f, 0.5f});
    // The way to the last mark keeps the marks off the control itself; it may cut a corner of the grown frame, which
    // the way round a corner to a place level with the control has to.
    const float body = std::min(room.reach, clearance) - 0.5f;
    const Rect passed = control.Inset({-body, -body, -body, -body});
    // A place over a large picture counts as if it stood a mark's width further off. A place not plainly nearer to the
    // control than to another button, icon or bar, by a mark's reach, reads as pointing at that one, such as one off
    // the control's corner over the next row of a list, or one beyond the plate of a name right under the control,
    // which the row then reads as stopping short at: it counts as several steps of the row further off.
    std::vector<Rect> others;
    for (const Rect& thing : buttons) {
        if (!thing.Overlaps(control)) others.push_back(thing);
    }
    for (const Rect& thing : shown) {
        const bool isSmall = thing.Size().x <= kLargestIcon || thing.Size().y <= kLargestIcon;
        if (isSmall && !thing.Overlaps(control)) others.push_back(thing);
    }
    const auto awayFrom = [](Vec2 mark, const Rect& thing) {
        return glm::distance(mark, glm::clamp(mark, thing.min, thing.max));
    };
    const auto nearerOthers = [&](Vec2 mark) {
        const float own = awayFrom(mark, control);
        return std::ranges::any_of(others, [&](const Rect& thing) { return awayFrom(mark, thing) < own + room.reach; });
    };
    const auto onIcons = [&](Vec2 mark) {
        if (nearerOthers(mark)) return kPointerOnSmall * spacing;
        return isOn(mark, shown) ? kPointerOnIcon * room.reach : 0.0f;
    };
    // How far a place stands beyond the control's span along the side it is on, a mark's reach inside its ends.
    const Vec2 inset = glm::min(Vec2{room.reach}, control.Size() / 2.0f);
    const Rect span = control.Inset({inset.x, inset.y, inset.x, inset.y});
    const auto pastCorner = [&](Vec2 place) {
        const Vec2 beyond = glm::max(glm::max(span.min - place, place - span.max), Vec2{0});
        return kPointerPastCorner * std::min(beyond.x, beyond.y);
    };
    // What the row passes over and would read as pointing at on its way: the buttons, icons and pictures, but not a
    // rule drawn across the page, such as a divider under a title, which is thinner than a mark and which the marks
    // only step over.
    std::vector<Rect> crossable = buttons;
    std::ranges::copy_if(shown, std::back_inserter(crossable),
                         [&](const Rect& thing) { return std::min(thing.Size().x, thing.Size().y) >= 2 * room.reach; });
    // A mark that passes right against one of them, with no room between, reads as lying on its edge: it crosses what
    // lies within half its reach of it.
    const float passing = room.reach * 1.5f;
    const auto crossesAt = [&](Vec2 mark, const Rect& thing) {
        return !thing.Overlaps(control) && thing.Overlaps(coveredBy(mark, passing));
    };
    // How much the straight row to a place crosses on its way there, its last mark aside: a place from which the row
    // comes in whole beats one nearer to the way's end from which it would cross a button, as the bend is weighed.
    const auto crossingOf = [&](Vec2 place) {
        const float away = glm::distance(tip, place);
        const int count = static_cast<int>(std::ceil(away / spacing));
        float cost = 0;
        std::vector<bool> crossed(crossable.size());
        for (int index = 1; index < count; ++index) {
            const Vec2 mark = tip + (place - tip) * (static_cast<float>(index) / static_cast<float>(count));
            for (std::size_t thing = 0; thing < crossable.size(); ++thing) {
                if (crossed[thing] || !crossesAt(mark, crossable[thing])) continue;
                crossed[thing] = true;
                cost += kPointerCrossing * spacing;
            }
        }
        return cost;
    };
    // Whether the straight way from the tip to a place beside the control keeps off the control, and the place lies
    // beyond the tail's own reach.
    const auto isReached = [&](Vec2 place) {
        const float away = glm::distance(tip, place);
        if (away <= far) return false;
        const auto [into, outOf] = Clipped(tip, (place - tip) / away, 0, away, passed);
        return into >= outOf;
    };
    // The place beside the control, weighing, where `throughCrossings`, what the straight row there crosses too.
    const auto placeBeside = [&](bool throughCrossings) {
        const auto crossingTo = [&](Vec2 place) { return throughCrossings ? crossingOf(place) : 0.0f; };
        if (isFreeBeside(meets) && onIcons(meets) <= 0 && crossingTo(meets) <= 0) return meets;
        const float step = std::max(room.reach / 4, 0.5f);
        std::optional<Vec2> best;
        float bestCost = 0;
        if (isFreeBeside(meets)) {
            best = meets;
            bestCost = onIcons(meets) + crossingTo(meets);
        }
        // The frame, and then frames further out by half a mark's reach at a time, a place on them counting as that
        // much further off again.
        for (float out = 0; out <= spacing; out += std::max(room.reach / 2, 0.5f)) {
            if (best && 2 * out >= bestCost) break;
            const Rect frame = kept.Inset({-out, -out, -out, -out});
            const Vec2 corners[] = {frame.min, {frame.max.x, frame.min.y}, frame.max, {frame.min.x, frame.max.y}};
            for (int side = 0; side < 4; ++side) {
                const Vec2 from = corners[side];
                const Vec2 along = corners[(side + 1) % 4] - from;
                const int count = static_cast<int>(std::ceil(glm::length(along) / step));
                for (int index = 0; index < count; ++index) {
                    const Vec2 place = from + along * (static_cast<float>(index) / static_cast<float>(count));
                    const float besideCost = glm::distance(place, meets) + 2 * out + onIcons(place) + pastCorner(place);
                    if (best && besideCost >= bestCost) continue;
                    const float cost = besideCost + crossingTo(place);
                    if (best && cost >= bestCost) continue;
                    if (!isFreeBeside(place) || !isReached(place)) continue;
                    best = place;
                    bestCost = cost;
                }
            }
        }
        return best.value_or(meets);
    };
    // The row up to it: straight where that lies on nothing, or else with one bend, at the place beside the straight
    // way that takes the row off the texts, and as far as it can off the icons, buttons and pictures, by the shortest
    // way round. A mark that no such way takes off a text is left out.
    struct Row {
        std::vector<Vec2> marks;
        std::size_t leftOut = 0;
        std::size_t crossings = 0;
    };
    const auto rowTo = [&](Vec2 last) {
        const Vec2 way = last - tip;
        const float distance = glm::length(way);
        const Vec2 aside = Vec2{-way.y, way.x} / distance;
        const auto isFreeOnTheWay = [&](Vec2 mark) { return isFree(mark) && !inner.Contains(mark); };
        const auto rowThrough = [&](Vec2 bend) {
            const float first = glm::distance(tip, bend);
            const float whole = first + glm::distance(bend, last);
            const int count = static_cast<int>(std::ceil(whole / spacing));
            std::vector<Vec2> row;
            for (int index = 1; index < count; ++index) {
                const float at = whole * static_cast<float>(index) / static_cast<float>(count);
                row.push_back(at <= first ? tip + (bend - tip) * (at / first)
                                          : bend + (last - bend) * ((at - first) / (whole - first)));
            }
            return std::pair{row, whole};
        };
        const auto costOf = [&](const std::vector<Vec2>& row, float whole, float most) {
            float cost = whole - distance;
            std::vector<bool> crossed(crossable.size());
            for (const Vec2 mark : row) {
                if (cost >= most) break;
                if (!isFreeOnTheWay(mark)) {
                    cost += kPointerOnText;
                    continue;
                }
                const Rect covered = coveredBy(mark, passing);
                for (std::size_t index = 0; index < crossable.size(); ++index) {
                    if (crossed[index] || !crossable[index].Overlaps(covered)) continue;
                    crossed[index] = true;
                    cost += kPointerCrossing * spacing;
                }
            }
            return cost;
        };
        auto [marks, whole] = rowThrough((tip + last) / 2.0f);
        float cost = costOf(marks, distance, std::numeric_limits<float>::max());
        if (cost > 0) {
            // The bend stands between a tenth and nine tenths of the way, no further aside than a step of the row, nor
            // than it is from either end times kPointerMostBend, so that the row keeps to the way and never turns back
            // on itself.
            const float sideStep = std::max(room.reach / 2, 0.5f);
            for (int share = 1; share < 10; ++share) {
                const float at = static_cast<float>(share) / 10;
                const float most = std::min(kPointerMostBend * distance * std::min(at, 1 - at), spacing);
                for (float off = sideStep; off <= most; off += sideStep) {
                    for (const float sign : {1.0f, -1.0f}) {
                        const Vec2 bend = tip + way * at + aside * (off * sign);
                        auto [row, length] = rowThrough(bend);
                        const float rowCost = costOf(row, length, cost);
                        if (rowCost < cost) {
                            marks = std::move(row);
                            cost = rowCost;
                        }
                    }
                }
            }
        }
        // A mark that the bend leaves on a text is left out, and the others keep their places on the row: a mark
        // moved off the row on its own would stand aside of its neighbours, or behind the one before it.
        Row row;
        for (const Vec2 mark : marks) {
            if (isFreeOnTheWay(mark)) {
                row.marks.push_back(mark);
            } else {
                ++row.leftOut;
            }
        }
        for (const Rect& thing : crossable) {
            row.crossings += std::ranges::any_of(row.marks, [&](Vec2 mark) { return crossesAt(mark, thing); }) ? 1 : 0;
        }
        return row;
    };
    // A row to the nearest place beside the control that still leaves marks out over a text, or crosses a button, an
    // icon or a picture, gives way to one to another place there that leaves fewer marks out, or else crosses fewer,
    // or else lies nearer: the one from which the straight row crosses fewest, or one level with the control on any
    // of its sides, free, plainly nearer to the control than to anything else and reached without crossing it, tried
    // half a step of the row apart. The row comes in from the side where it passes clear, as round the list's buttons
    // and the detail's icon to a tab above them, or round the end of a line of text right above a field to the
    // field's side.
    Vec2 last = placeBeside(false);
    Row row = rowTo(last);
    if (row.leftOut > 0 || row.crossings > 0) {
        std::vector<Vec2> others{placeBeside(true)};
        const Vec2 corners[] = {kept.min, {kept.max.x, kept.min.y}, kept.max, {kept.min.x, kept.max.y}};
        for (int side = 0; side < 4; ++side) {
            // Along the side, level with the control, a mark's reach inside its ends.
            const int along = side % 2 == 0 ? 0 : 1;
            Vec2 from = corners[side];
            Vec2 to = corners[(side + 1) % 4];
            from[along] = std::clamp(from[along], span.min[along], span.max[along]);
            to[along] = std::clamp(to[along], span.min[along], span.max[along]);
            const int count = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / (spacing / 2))));
            for (int index = 0; index <= count; ++index) {
                const Vec2 place = from + (to - from) * (static_cast<float>(index) / static_cast<float>(count));
                if (isFreeBeside(place) && !nearerOthers(place) && isReached(place)) others.push_back(place);
            }
        }
        const auto besideCost = [&](Vec2 place) {
            return glm::distance(place, meets) + onIcons(place) + pastCorner(place);
        };
        float lastCost = besideCost(last);
        for (const Vec2 other : others) {
            if (other == last) continue;
            const float otherCost = besideCost(other);
            // Once a row is clear, only a nearer place is worth its row.
            if (row.leftOut == 0 && row.crossings == 0 && otherCost >= lastCost) continue;
            Row otherRow = rowTo(other);
            if (std::tuple{otherRow.leftOut, otherRow.crossings, otherCost} <
                std::tuple{row.leftOut, row.crossings, lastCost}) {
                row = std::move(otherRow);
                last = other;
                lastCost = otherCost;
            }
        }
    }
    std::vector<Vec2> marks = std::move(row.marks);
    // The row is given whole, from the tip to its last mark beside the control, or not at all: a row cut short reads
    // as broken off, and one that stops without its last mark as pointing at nothing. What the row still crosses of
    // the buttons, icons and pictures, where the bend and the choice of the last place could not take it round, it
    // passes over. Where the frame has no free place, no row is drawn and the control's lit ring alone marks it.
    if (!isFreeBeside(last)) return {};
    marks.push_back(last);
    return marks;
}

// --- The page ---

void UITutorialBase::Describe(Type<UITutorialBase>& type) {
    type.Field("scriptName", &UITutorialBase::scriptName).Optional();
    type.Field("textBox", &UITutorialBase::textBox);
    type.Field("tutorialObjs", &UITutorialBase::tutorialObjs);
    type.Field("Bg", &UITutorialBase::Bg);
    type.Field("touchBtn", &UITutorialBase::touchBtn).Optional();
    type.Field("speechPlace", &UITutorialBase::speechPlace).Optional();
    type.Field("SystemGuideIndex", &UITutorialBase::SystemGuideIndex).Optional();
    type.Field("skipMode", &UITutorialBase::skipMode).Optional();
    type.Method("UIInit", &UITutorialBase::UIInit);
    type.Method("Touch", &UITutorialBase::Touch);
    type.Method("NextCall", &UITutorialBase::NextCall);
    type.Method("OpenMenu", &UITutorialBase::OpenMenu);
    type.Method("ErrorClose", &UITutorialBase::ErrorClose);
    type.Method("ClickOk", &UITutorialBase::ClickOk);
    type.Method("ClickCancel", &UITutorialBase::ClickCancel);
    type.Method("BtnEffectFunc_Orgin", &UITutorialBase::BtnEffectFunc_Orgin);
    type.Method("BtnEffectFunc_Blue", &UITutorialBase::BtnEffectFunc_Blue);
}

void UITutorialBase::OnCreate() {
    instance = this;
    UIInit();
    StandAside();
}

void UITutorialBase::UIInit() {
    instance = this;
    if (!touchBtn) touchBtn = Get<Button>();
    if (speechPlace) bottomSpeech_ = speechPlace->LocalPosition();
    if (Bg && Bg->GetColor().a > 0) shadeAlpha_ = Bg->GetColor().a;
    if (effectList.empty()) {
        AddEffect(kSelectEffect);
        AddEffect(kHighlightEffect);
    }
}

void UITutorialBase::AddEffect(std::string_view path) {
    const Ref<Node> original = ResourceManager::instance->LoadEffect(path);
    const Ref<Node> effect = original ? Instantiate(original, &GetNode()) : nullptr;
    if (!effect) return;
    CommonUtil::InitTransform(effect);
    effect->SetActive(false);
    // Beneath the guide's speech: a wide control's glow reaches far past it, and would wash the speech out.
    if (textBox) {
        for (Ref<Node> holder = &textBox->GetNode(); holder; holder = holder->Parent()) {
            if (holder->Parent().Get() != &GetNode()) continue;
            effect->SetSiblingIndex(holder->SiblingIndex());
            break;
        }
    }
    if (const Ref<ParticleEmitter> particles = effect->GetInTree<ParticleEmitter>(Node::Search::All)) {
        effectList.push_back(particles);
    }
}

void UITutorialBase::StartTutorial() {
    LeaveTalkCamera(kTalkCameraBehind);
    isNext = isTouch = false;
    currStep = firstStep;
    boxesAtStep_ = OpenBoxes();
    for (const IngameTutorialObj& step : tutorialObjs) step.SetActive(false);
    DropMarks();
    LightUp(nullptr);
    textBox->Off();
    HideEffects();
    if (SystemGuideIndex >= 0) {
        // The mission counts as done once it has been shown, whatever the player does with it.
        Network_Send::instance->C2G_SYSTEM_GUIDE_COMPLETE(SystemGuideIndex);
        Network_Send::instance->C2G_SYSTEM_GUIDE_REWARD(SystemGuideIndex);
    }
    if (skipMode) {
        StartRoutine("CheckRoutine", CheckRoutine());
    } else {
        StartRoutine("BeginSteps", BeginSteps());
    }
}

Routine UITutorialBase::TutorialRoutine() {
    if (!ShowFirstStep()) co_return;
    for (;;) {
        co_await Until([this] { return (isNext && isTouch) || LostItsScreen(); });
        if (LostItsScreen()) {
            Close();
            co_return;
        }
        const IngameTutorialObj& step = tutorialObjs[currStep];
        if (step.closeWindows && UIGameMenu::instance) UIGameMenu::instance->Close_Window();
        if (currStep + 1 >= std::ssize(tutorialObjs)) {
            Close();
            co_return;
        }
        // A step that falls due while a new level's show is on or due begins once the show has ended, as the first
        // does: what it opens would cut the show short, and its words would lie over it.
        co_await While(UILevelupShow::IsOnOrDue);
        if (!NextStep(tutorialObjs[currStep + 1].waitsForTouch)) co_return;
    }
}

void UITutorialBase::Close() {
    if (isClosing_) return;
    isClosing_ = true;
    if (QuestManager::isInstance) QuestManager::isInstance->tutorialComplate(ScriptName());
    if (SystemGuideIndex >= 0 && !isSkip && UIGameMenu::instance) {
        // That popup hands the held quest on when it closes.
        handsQuestToRewardPopup_ = GuideHasReward(SystemGuideIndex);
        UIGameMenu::instance->OpenSystemGuideResult(SystemGuideIndex);
    }
    GetNode().Destroy();
}

void UITutorialBase::NextCall() {
    isNext = isTouch = true;
}

void UITutorialBase::Touch() {
    if (!isTouch && !standsAside_) isNext = isTouch = true;
}

void UITutorialBase::OpenMenu() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::MENU);
    HideCurrentStep();
    isNext = isTouch = true;
}

void UITutorialBase::ErrorClose() {
    if (isClosing_) return;
    isClosing_ = true;
    LeaveTalkCamera(kTalkCameraInFront);
    const bool isQuestReleased = QuestManager::isInstance && QuestManager::isInstance->CheckSaveQuestData();
    if (!isQuestReleased && UIGame::instance && !UIGame::instance->GetNode().ActiveSelf()) {
        UIGame::instance->SetActive(true);
    }
    GetNode().Destroy();
}

void UITutorialBase::BgSetAlpha(bool isActive) {
    if (!Bg->GetNode().ActiveSelf()) Bg->GetNode().SetActive(true);
    // On, the shade dims the screens below as the template made it; it never hides them.
    Color color = Bg->GetColor();
    color.a = isActive ? shadeAlpha_ : 0.0f;
    Bg->SetColor(color);
}

void UITutorialBase::ClickOk() {
    isSkip = false;
    isCheck = true;
}

void UITutorialBase::ClickCancel() {
    isSkip = true;
    isCheck = true;
}

void UITutorialBase::BtnEffectFunc_Orgin(Ref<Node> obj) {
    if (UIGameMenu::instance) UIGameMenu::instance->PlayUIEffect("UI_touch", obj);
}

void UITutorialBase::BtnEffectFunc_Blue(Ref<Node> obj) {
    if (UIGameMenu::instance) UIGameMenu::instance->PlayUIEffect("UI_touch2_Blue", obj);
}

bool UITutorialBase::NextStep(bool touchMode) {
    HideCurrentStep();
    isNext = false;
    currStep += 1;
    // A template with fewer steps than its script would leave the page blocking every touch.
    if (currStep >= std::ssize(tutorialObjs)) {
        LogWarning("The tutorial {} has no step {}", ScriptName(), currStep);
        ErrorClose();
        return false;
    }
    const IngameTutorialObj& step = tutorialObjs[currStep];
    PlaceSpeech(step);
    // Before the text, which sizes the box with room for the mark or without.
    if (textBox->touchIcon) textBox->touchIcon->SetActive(touchMode);
    if (!textBox->SetText(step.systemStrIndex, step.isRight)) {
        LogWarning("The tutorial {} lacks the text {}", ScriptName(), step.systemStrIndex);
        ErrorClose();
        return false;
    }
    step.SetActive(true);
    LiftMarks(step);
    textBox->PointAt(step.obj);
    LightUp(step.obj);
    HideEffects();
    PlaceHighlight();
    isTouch = !touchMode;
    if (touchBtn) touchBtn->SetUsable(touchMode);
    return BeginStep(step);
}

void UITutorialBase::HideCurrentStep() {
    DropMarks();
    if (currStep >= 0 && currStep < std::ssize(tutorialObjs)) tutorialObjs[currStep].SetActive(false);
}

// --- Private steps ---

Routine UITutorialBase::CheckRoutine() {
    HideEffects();
    const auto question = SystemText(kSkipQuestionText);
    if (!question) {
        // Nobody could answer a question that is not there.
        LogWarning("The tutorial {} cannot ask whether to skip it", ScriptName());
        ErrorClose();
        co_return;
    }
    UIMessageSmallBox_TwoButton::Open(WithLineBreaks(question->path), "ClickOk", "ClickCancel", &GetNode());
    co_await Until([this] { return isCheck; });
    // A new level that came while the question was up has its show first, as it would had it come before the guide
    // opened: the guide's words would lie over it.
    co_await While(UILevelupShow::IsOnOrDue);
    if (isSkip) {
        isTouch = false;
        textBox->SetText(kSkipQuestionText, false);
        co_await Until([this] { return isTouch; });
        Close();
        co_return;
    }
    co_await BeginSteps();
}

Routine UITutorialBase::BeginSteps() {
    co_await While(UILevelupShow::IsOnOrDue);
    PlaceHighlight();
    StartRoutine("TutorialRoutine", TutorialRoutine());
}

bool UITutorialBase::ShowFirstStep() {
    if (currStep < 0 || currStep >= std::ssize(tutorialObjs)) {
        LogWarning("The tutorial {} has no step {}", ScriptName(), currStep);
        ErrorClose();
        return false;
    }
    const IngameTutorialObj& step = tutorialObjs[currStep];
    isNext = false;
    isTouch = !step.waitsForTouch;
    if (textBox->touchIcon) textBox->touchIcon->SetActive(step.waitsForTouch);
    PlaceSpeech(step);
    if (!textBox->SetText(step.systemStrIndex, step.isRight)) {
        LogWarning("The tutorial {} lacks the text {}", ScriptName(), step.systemStrIndex);
        ErrorClose();
        return false;
    }
    step.SetActive(true);
    LiftMarks(step);
    textBox->PointAt(step.obj);
    LightUp(step.obj);
    return BeginStep(step);
}

// What the data asks of a step as it begins. A screen that cannot be opened ends the tutorial, and so does a hook
// that closes it.
bool UITutorialBase::BeginStep(const IngameTutorialObj& step) {
    SetBackground(step.background);
    if (touchBtn) touchBtn->SetTouchable(step.blocksInput);
    boxesAtStep_ = OpenBoxes();
    if (step.openScreen >= 0) {
        const bool isOpen =
            UIGameMenu::instance && UIGameMenu::instance->OpenMenu(static_cast<UI_TYPE>(step.openScreen));
        if (!isOpen) {
            LogWarning("The tutorial {} cannot open the screen {}", ScriptName(), step.openScreen);
            ErrorClose();
            return false;
        }
    }
    step.onBegin.Fire(step.obj ? *step.obj : GetNode());
    return !isClosing_;
}

bool UITutorialBase::LostItsScreen() const {
    if (currStep < 0 || currStep >= std::ssize(tutorialObjs)) return false;
    const int screen = tutorialObjs[currStep].closesWithout;
    if (screen < 0) return false;
    const auto* open =
        UIGameMenu::instance ? UIGameMenu::instance->GetUIListMember(static_cast<UI_TYPE>(screen)) : nullptr;
    return !open || !open->obj || !open->obj->Active();
}

void UITutorialBase::PlaceHighlight() {
    if (currStep < 0 || currStep >= std::ssize(tutorialObjs)) return;
    const IngameTutorialObj& step = tutorialObjs[currStep];
    if (!step.obj || step.effectIndex < 0 || step.effectIndex >= std::ssize(effectList)) return;
    const Ref<ParticleEmitter> effect = effectList[step.effectIndex];
    if (!effect) return;
    Node& node = effect->GetNode();
    node.SetActive(true);
    node.SetPosition(step.obj->Position());
    if (step.size != Vec2(0)) {
        const Vec3 scale{step.size.x / kEffectSide, 1, step.size.y / kEffectSide};
        for (Node* child : node.Children()) child->SetLocalScale(scale);
    }
    for (const Ref<ParticleEmitter>& particles : node.GetAllInTree<ParticleEmitter>(Node::Search::All)) {
        particles->Stop();
        particles->Play();
    }
}

Rect UITutorialBase::LitArea() const {
    if (currStep < 0 || currStep >= std::ssize(tutorialObjs)) return {};
    const IngameTutorialObj& step = tutorialObjs[currStep];
    if (!step.obj || step.effectIndex < 0 || step.effectIndex >= std::ssize(effectList)) return {};
    const Ref<ParticleEmitter>& effect = effectList[step.effectIndex];
    if (!effect || !effect->GetNode().Active()) return {};
    std::optional<Rect> lit;
    for (const Ref<ParticleEmitter>& particles : effect->GetNode().GetAllInTree<ParticleEmitter>(Node::Search::All)) {
        if (!particles->GetNode().Active()) continue;
        const Rect drawn = PlainlyDrawn(*particles);
        if (!drawn.Empty()) lit = lit ? lit->Union(drawn) : drawn;
    }
    return lit.value_or(Rect{});
}

void UITutorialBase::ShowFrame(Node& frame) {
    frame.SetActive(true);
    const Ref<Widget> shown = frame.Get<Widget>();
    const Ref<UIGameMenu> menu = UIGameMenu::instance;
    if (!shown || !menu || shown->Size().x <= 0 || shown->Size().y <= 0) return;
    const Rect was = shown->WorldRect();
    std::vector<Rect> buttons;
    for (const Ref<Button>& button : menu->GetNode().GetAllInTree<Button>()) {
        const Ref<Widget> widget = button->GetNode().Get<Widget>();
        if (!widget || !button->GetNode().Active() || !IsDrawn(*widget)) continue;
        bool isOwn = false;
        for (Ref<Node> node = &button->GetNode(); node && !isOwn; node = node->Parent())
            isOwn = node.Get() == &GetNode();
        if (!isOwn) buttons.push_back(widget->WorldRect());
    }
    const float unit = was.Size().x / shown->Size().x;
    const Rect fit = FrameOffControls(was, buttons, kFrameGap * unit);
    if (fit == was) return;
    shown->SetSize(shown->Size() * fit.Size() / was.Size());
    frame.SetPosition(frame.Position() + Vec3(fit.Center() - was.Center(), 0));
}

void UITutorialBase::HideEffects() {
    asideEffects_.clear();
    for (const Ref<ParticleEmitter>& effect : effectList) {
        if (effect) effect->GetNode().SetActive(false);
    }
}

void UITutorialBase::SetBackground(IngameTutorialObj::Background background) {
    using enum IngameTutorialObj::Background;
    switch (background) {
        case Keep: return;
        case Show: return Bg->GetNode().SetActive(true);
        case Hide: return Bg->GetNode().SetActive(false);
        case Opaque: return BgSetAlpha(true);
        case Clear: return BgSetAlpha(false);
    }
}

void UITutorialBase::PlaceSpeech(const IngameTutorialObj& step) {
    if (!speechPlace) return;
    // Below the title bar, as far from the top as the bottom place is from the bottom, less the portrait's rise.
    constexpr float kTopOffset = 50;
    const Vec3 top{bottomSpeech_.x, -bottomSpeech_.y - kTopOffset, bottomSpeech_.z};
    const Vec3 place = step.isTop ? top : bottomSpeech_;
    speechPlace->SetLocalPosition(place);
}

// The shade leaves the step's control bright, so that the player sees what the step speaks of as it is.
void UITutorialBase::LightUp(Ref<Node> subject) {
    if (const Ref<UITutorialShade> shade = Bg ? Bg->GetNode().Get<UITutorialShade>() : nullptr) {
        shade->LightUp(std::move(subject));
    }
}

// A copy of a control is drawn over the shade, and the control's marks under it: the copy takes along those of the
// control's pictures and texts that it lacks, and shows each while the control shows it.
void UITutorialBase::LiftMarks(const IngameTutorialObj& step) {
    DropMarks();
    const Ref<Widget> copy = step.obj ? step.obj->Get<Widget>() : nullptr;
    if (!copy || !step.obj->Get<Button>()) return;
    const Ref<Node> control = ControlUnder(*copy, GetNode());
    if (!control) return;
    const std::vector<Node*> own(step.obj->Children().begin(), step.obj->Children().end());
    for (Node* mark : control->Children()) {
        // A mark shows something; a button inside the control is a control of its own, which the copy does not take.
        if ((!mark->Get<Sprite>() && !mark->Get<Label>()) || mark->Get<Button>()) continue;
        if (std::ranges::any_of(own, [mark](const Node* part) { return ShowsTheSame(*part, *mark); })) continue;
        const Ref<Node> lifted = Instantiate(mark, &GetNode());
        if (!lifted) continue;
        lifted->SetPosition(mark->Position());
        liftedMarks_.emplace_back(mark, lifted);
    }
    liftedOn_ = step.obj;
}

void UITutorialBase::DropMarks() {
    for (const auto& [mark, lifted] : liftedMarks_) {
        if (lifted) lifted->DestroyNow();
    }
    liftedMarks_.clear();
    readLabels_.clear();
}

void UITutorialBase::KeepReading(Ref<Label> copy, Ref<Label> control) {
    if (!copy || !control) return;
    copy->SetText(control->Text());
    readLabels_.emplace_back(copy, control);
}

std::vector<Ref<Node>> UITutorialBase::OpenBoxes() const {
    std::vector<Ref<Node>> boxes;
    const Ref<UIGameMenu> menu = UIGameMenu::instance;
    if (!menu) return boxes;
    for (const Ref<Node>& popup : menu->uiPopupObjList) {
        if (popup && popup->Active() && !popup->IsUnder(GetNode())) boxes.push_back(popup);
    }
    const auto isShade = [](const Node* child) {
        const Ref<FullScreen> shade = child->Get<FullScreen>();
        return shade && child->ActiveSelf() && shade->IsTouchable();
    };
    for (const UIGameMenu::UILISTINFO& screen : menu->uilist) {
        if (!screen.obj || !screen.obj->Active()) continue;
        for (const Ref<Panel>& panel : screen.obj->GetAllInTree<Panel>()) {
            Node& node = panel->GetNode();
            if (&node == &*screen.obj || !std::ranges::any_of(node.Children(), isShade)) continue;
            if (std::ranges::find(boxes, Ref<Node>(&node)) == boxes.end()) boxes.emplace_back(&node);
        }
    }
    return boxes;
}

// A step that takes no taps of its own has the player work on the screen below, which may open a box of its own over
// that screen; the box would lie under the page, and the page over it.
bool UITutorialBase::ABoxIsOverTheStep() const {
    if (currStep < 0 || currStep >= std::ssize(tutorialObjs) || tutorialObjs[currStep].blocksInput) {
        return false;
    }
    return std::ranges::any_of(OpenBoxes(), [this](const Ref<Node>& box) {
        return std::ranges::find(boxesAtStep_, box) == boxesAtStep_.end();
    });
}

void UITutorialBase::StandAside() {
    const bool isLevelShown = UILevelupShow::IsOnOrDue();
    const bool isAside = isLevelShown || ABoxIsOverTheStep();
    if (isAside != standsAside_) {
        standsAside_ = isAside;
        // Nothing fully transparent is drawn or takes a touch. All of the page is made so but its touch catcher,
        // which stays as the step set it, so that a tap meanwhile reaches neither the screens below nor the step
        // where the step takes taps (Touch drops them during a show), and reaches the box where it does not. The
        // widgets keep their places, which the speech box's layout goes on reading.
        if (standsAside_) {
            HideAllBut(GetNode(), touchBtn ? &touchBtn->GetNode() : nullptr);
        } else {
            for (const auto& [widget, alpha] : asideAlphas_) {
                if (widget) widget->SetAlpha(alpha);
            }
            asideAlphas_.clear();
            // The highlight lights its control again, from its start.
            for (const Ref<ParticleEmitter>& effect : asideEffects_) {
                if (!effect) continue;
                effect->GetNode().SetActive(true);
                for (const Ref<ParticleEmitter>& particles :
                     effect->GetNode().GetAllInTree<ParticleEmitter>(Node::Search::All)) {
                    particles->Stop();
                    particles->Play();
                }
            }
            asideEffects_.clear();
        }
    }
    if (!standsAside_) return;
    // A highlight lit meanwhile, as a step that begins lights its own, waits too: its glow would lie over the show.
    for (const Ref<ParticleEmitter>& effect : effectList) {
        if (!effect || !effect->GetNode().ActiveSelf()) continue;
        effect->GetNode().SetActive(false);
        if (std::ranges::find(asideEffects_, effect) == asideEffects_.end()) asideEffects_.push_back(effect);
    }
}

void UITutorialBase::HideAllBut(Node& node, const Node* kept) {
    for (const Ref<Node>& child : node.ChildList()) {
        if (&*child == kept) continue;
        const Ref<Widget> widget = child->Get<Widget>();
        if (!widget || (kept && kept->IsUnder(*child))) {
            HideAllBut(*child, kept);
            continue;
        }
        asideAlphas_.emplace_back(widget, widget->Alpha());
        widget->SetAlpha(0);
    }
}

void UITutorialBase::LateUpdate() {
    StandAside();
    // A mark shows on the copy while it shows on the control: hidden with its screen, or gone, it hides there too.
    for (const auto& [mark, lifted] : liftedMarks_) {
        if (lifted) lifted->SetActive(mark && mark->Active() && !mark->Dying() && liftedOn_ && liftedOn_->Active());
    }
    for (const auto& [copy, control] : readLabels_) {
        if (copy && control && copy->Text() != control->Text()) copy->SetText(control->Text());
    }
}

void UITutorialBase::LeaveTalkCamera(float depth) {
    const Ref<GameTalkUI> talk = GameTalkUI::instance;
    if (!talk) return;
    if (const Ref<Node> cameraNode = CommonUtil::FindChild(&talk->GetNode(), "Camera")) {
        if (const Ref<Camera> camera = cameraNode->Get<Camera>()) camera->depth = depth;
    }
    if (talk->cinemaRoot) talk->cinemaRoot->SetActive(false);
}

const std::string& UITutorialBase::ScriptName() const {
    return scriptName.empty() ? Description().Name() : scriptName;
}

// Every way out, also a destruction from outside, gives the talk scenes their camera back and lets a quest that
// waited for this tutorial go on, unless the reward popup does that when it closes.
void UITutorialBase::OnDestroy() {
    if (instance == this) instance = nullptr;
    LeaveTalkCamera(kTalkCameraInFront);
    if (!handsQuestToRewardPopup_ && QuestManager::isInstance) QuestManager::isInstance->CheckSaveQuestData();
    const Shared<ObjectData> player = LocalObject();
    if (player && player->isDead() && SystemGuideIndex >= 0 && UIGameMenu::instance) {
        UIGameMenu::instance->openRevival();
    }
}

}  // namespace halcyra
