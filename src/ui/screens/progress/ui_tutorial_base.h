// The base of the tutorial pages that lie over a screen and walk the player through it, one step at a time.
//
// A tutorial is data: its template lists the steps, and for each the object to show, the text, the highlight, how
// the step waits (a tap anywhere, or a call from the screen below) and what it does when it begins. What the data
// cannot say, a tutorial's own component does in hooks: methods that a step names in "onBegin".
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace halcyra {

class Button;
class Label;
class ParticleEmitter;
class SoundSource;
class Sprite;
class Widget;

// One step, in the order of the template.
struct IngameTutorialObj {
    enum class Background { Keep, Show, Hide, Opaque, Clear };

    static void Describe(Type<IngameTutorialObj>& type);

    void SetActive(bool state) const;

    Ref<Node> obj;
    int systemStrIndex = 0;  // 0 hides the text box
    int effectIndex = -1;    // 0 the selection mark, 1 the highlight; else none
    Vec2 size{0};            // of the highlight in layout units; zero keeps the effect's own
    bool isRight = true;
    // A step without a control starts its speech box at the top of the screen rather than at the bottom, from where it
    // goes to the nearest place that hides least (see BandMove); a step with one has it beside that control (see
    // SpeechMove).
    bool isTop = false;

    // How the step ends: a tap anywhere, or else a call from the screen that the player works on.
    bool waitsForTouch = true;
    // False where the player has to work on the screen below: touches then pass through the page.
    bool blocksInput = true;
    // A screen id opened when the step begins; negative for none.
    int openScreen = -1;
    Background background = Background::Keep;
    // Closes every screen when the step ends, before the next one begins or the tutorial closes.
    bool closeWindows = false;
    // A screen id: while the step waits, the tutorial closes as soon as that screen is no longer open.
    int closesWithout = -1;
    // Hooks of the tutorial's component, run once the step shows, each given the step's object (or the page's root
    // node when the step has none). A hook that finds nothing to work on closes the tutorial.
    Action onBegin;
};

// Where a speech box stands beside the control that its step speaks of. All rectangles are in one space.
struct SpeechFit {
    Rect subject;
    // What the step's highlight draws plainly round the control, such as a ring wider than the control; empty for
    // none. The box and the portrait keep clear of it as of the control, unless it leaves them no room on any side.
    Rect lit;
    // The box's frame and the guide's portrait, where they stand now.
    Rect bubble;
    Rect portrait;
    bool portraitOnRight = true;
    // What the box and the portrait stay inside.
    Rect area;
    // Room for the tail between the box and the control, and between the tail and the box's corners.
    float gap = 0;
    float cornerRoom = 0;
    // What else the screens below show (texts, icons, illustrations, models): the box keeps off them as far as it can.
    std::vector<Rect> content;
    // Their lines of text, which weigh as much as their buttons, and more where the box would leave a piece showing.
    std::vector<Rect> lines;
    // The texts among those lines, which the box and the portrait keep this much room off as far as they can: standing
    // in that room weighs by the square of how deep, so that where there is too little room they keep off each text
    // alike.
    std::vector<Rect> texts;
    float textRoom = 0;
    // How far the content is grown beyond what it shows, as the box's sprite reaches beyond its frame; the portrait,
    // which has no such edge, is weighed against it shrunk by as much.
    float frameInset = 0;
    // The step's own controls beside its frame, such as a button that the step asks for: they weigh as the control.
    std::vector<Rect> parts;
    // The screens' panels: the box and the portrait stand inside one that holds them, this far inside its edge as the
    // area keeps them from the screen's, or outside it, rather than hang a little over its edge.
    std::vector<Rect> panels;
    // The framed plates longer than an icon but no wider or taller than one, such as the rows of a list, grown by the
    // room kept off a button: the box and the portrait cover one whole or keep off it, rather than lie across its edge.
    std::vector<Rect> plates;
    float margin = 0;
    // Covering the control weighs at least this much for each piece of it, where the content holds something that
    // weighs more than the rule's own weight for the control (the hero in the world): the control comes first.
    float leastControlWeight = 0;
    // The hero's body in the world, also among the content; empty where he does not show. Where every place near the
    // control hides some of him, the box stands on open ground anywhere on the screen, where there is any.
    Rect hero;
};

// How far the box and its portrait move: to a free side of the control (below it, above it, or beside it on the side
// away from the portrait, so that the tail can leave the box towards it), kept inside the area and, where they would
// lie across a panel's edge, pushed inside that panel. Along that side the box stands centred on the control, or slides
// aside, or above or beside it stands further out, where that covers less of what the screens show, as far as its tail
// can still turn to the control from the box's top, bottom or free side; and from the best of those places it settles
// in small steps into the gap around it. Covering the control weighs most, and as much content lying just ahead of the
// tail, where the tail would seem to point at it; then covering the content or lying across a panel's edge, and the
// length of the tail's way to the control; then the distance from the control's middle; so where no side has room, the
// box covers as little of the control as it can. Off those sides it also tries every place from which its tail reaches
// the control without the pointer's marks, inside a panel that holds it or clear of one, and where all of those hide
// some of the hero in the world, every place on the screen where it hides nothing; and the way that the marks
// take from a box further off counts what they cross. A control as large as a panel that holds the box and the portrait
// inside its margin may have them over its open ground, where only its parts that they cover count. Where the step's
// highlight draws plainly beyond the control (`lit`), the sides are those of the control with that, and covering any of
// it weighs as covering the control, while the tail still points at the control.
Vec2 SpeechMove(const SpeechFit& fit);

// How far the box and its portrait move, for a step without a control, from the band at the bottom or the top of the
// screen where the step has them: to the place, anywhere inside the area, where they hide least of what the screens
// show, weighed as beside a control and lying across the edge of a panel that could hold them weighing as there, the
// distance breaking ties; `subject` and `parts` play no part.
Vec2 BandMove(const SpeechFit& fit);

// What the pointer's marks keep off: the letters of the texts below the page and the names over heads with their
// plates and bars (`kept`), which no mark lies on; the buttons as they show, which the last mark, as it must read as
// standing at the control and at no other, keeps off, and the other marks as far as they can; and the icons, bars and
// pictures as they show (`shown`), which the last mark keeps off too, but for the large pictures and the control's own
// icons and rings, and the other marks as far as they can. A mark covers the square within `reach` of its middle; an
// empty `area` sets no bounds.
struct PointerRoom {
    std::vector<Rect> kept;
    std::vector<Rect> buttons;
    std::vector<Rect> shown;
    Rect area;
    float reach = 0;
};

// A control that stands further from the tail's tip than `far` is shown the way by a row of marks from the tip to a
// place beside it: the marks' middles, evenly spaced no further apart than `spacing` along the way, the last on the
// control's frame grown by `clearance`, which keeps the marks off it. None for a nearer control. The last stands where
// the way towards the control's middle meets that frame, moved along the side it reaches to stand level with the
// control where it meets the frame off a corner, or, where a mark there would lie on something it keeps off or
// outside the area, or over a large picture, at the nearest place along the frame where it lies on none of them (a
// place over a large picture counting as further off, and one not plainly nearer to the control than to another
// button, icon or bar, such as one beyond a name's plate right under the control, where the row would read as
// stopping short at the plate, as much further as a few steps of the row) and which the way reaches without crossing
// the control; where the frame has only such places, it may stand on a frame further out, by up to a step of the row,
// such as over a large picture below the control. The way to it is straight where its marks lie on nothing; otherwise
// it makes one bend aside, at the place that takes the marks off the texts and as many of the buttons and icons as it
// can by the shortest way round, and a mark that still lies on a text is left out, the others keeping their places on
// the row. Where the row to that place still leaves a mark out or crosses a button, an icon or a picture (a rule
// thinner than a mark, such as a divider, is stepped over), it comes instead to another free place on the frame, level
// with the control, from which it leaves fewest out and then crosses fewest, such as round the end of a line of text
// to the control's side, and passes over what it still crosses. The row is
// given whole, from the tip to its last mark, or not at all: where the frame has no free place, such as round a button
// hemmed in by others and the screen's edges in the HUD's corner, there is no row.
std::vector<Vec2> PointerMarks(Vec2 tip, const Rect& control, float spacing, float clearance, float far,
                               const PointerRoom& room = {});

// A frame that lights a part of a page, drawn back off each control that it would cut through (one it takes in only in
// part) to end `gap` short of it, on the side that keeps the most of the frame; a control it takes in whole or lies
// inside, or that it only touches, is left as it is.
Rect FrameOffControls(Rect frame, const std::vector<Rect>& controls, float gap);

// The speech box with the guide's portrait.
class UITutorialTextBox : public Component {
public:
    static void Describe(Type<UITutorialTextBox>& type);

    // False when the table has no such text. 0 only hides the box.
    bool SetText(int systemIndex, bool isRight);
    void Off();
    // Stands the box beside what the step explains and turns its tail towards it; none leaves the box where it is
    // and hides the tail.
    void PointAt(Ref<Node> subject);

    Ref<Sprite> npcIcon;
    Ref<Sprite> Bg;
    Ref<Label> textLabel;
    Ref<Node> touchIcon;
    Ref<SoundSource> voice;
    // The tail at the bubble's edge, drawn pointing down; optional.
    Ref<Widget> tail;
    // A mark of the pointer that leads on from the tail to a control far off, drawn pointing right; optional.
    Ref<Node> pointerMark;

private:
    // The subject may still move as the page lays out, so the box and its tail follow it each frame.
    void LateUpdate() override;
    void FitToText();
    // Beside the step's control, or along the box's band for a step without one.
    void StandBeside(std::optional<Rect> target, float unit);
    // What the screens and the HUD below the page show inside the area, sorted as SpeechFit takes it.
    struct Below {
        std::vector<Rect> content;
        std::vector<Rect> lines;
        std::vector<Rect> texts;
        std::vector<Rect> panels;
        std::vector<Rect> plates;
        // The lines of the labels' text and the names over heads, which the pointer's marks keep off, and the buttons
        // as they show, which the last of them keeps off.
        std::vector<Rect> kept;
        std::vector<Rect> buttons;
        // The icons and pictures as they show, which the marks keep off where they can.
        std::vector<Rect> shown;
        // How much the heaviest of the content weighs for each piece of it hidden (see SpeechFit).
        float heaviest = 0;
        Rect hero;
    };
    Below ContentBelow(const Rect& area) const;
    std::vector<Rect> PartsOfSubject() const;
    void TurnTail(const Rect& control, float unit);
    void LeadOn(const Rect& control, float unit);
    void HidePointer();
    Rect Frame(float unit) const;

    Ref<Node> subject_;
    // The frames left in which the box finds its place again, while the screen below opens and lays out.
    int placingFrames_ = 0;
    bool isRight_ = true;
    // The box's and the label's sizes as the template gives them, for the longest text.
    std::optional<std::pair<Vec2, Vec2>> fullSize_;
    // The marks of the pointer shown so far, made from pointerMark as more are needed.
    std::vector<Ref<Node>> pointer_;
};

class UITutorialBase : public Component {
public:
    static inline Ref<UITutorialBase> instance;
    static void Describe(Type<UITutorialBase>& type);

    virtual void UIInit();
    virtual void StartTutorial();
    // Plays the steps of the template.
    virtual Routine TutorialRoutine();
    virtual void Close();

    // Advances a step that waits for the screen below.
    void NextCall();
    // The touch catcher's tap: advances a step that waits for a tap.
    void Touch();
    void OpenMenu();
    // Abandons the tutorial: no reward, and no word to the quests.
    void ErrorClose();
    void BgSetAlpha(bool isActive);
    void ClickOk();
    void ClickCancel();
    void BtnEffectFunc_Orgin(Ref<Node> obj);
    void BtnEffectFunc_Blue(Ref<Node> obj);
    // Where the current step's highlight draws plainly, in world space; empty while it shows none.
    Rect LitArea() const;
    // A label of the current step's copy reads what the control's label reads, also when that changes while the step
    // shows (a new level's points that came after the step began); the next step lets it go.
    void KeepReading(Ref<Label> copy, Ref<Label> control);

    // The name by which the quests know the tutorial; the component's class when it is left empty.
    std::string scriptName;
    Ref<UITutorialTextBox> textBox;
    std::vector<IngameTutorialObj> tutorialObjs;
    bool isNext = false;
    bool isTouch = false;
    int currStep = 0;
    Ref<Sprite> Bg;
    Ref<Button> touchBtn;
    // The place of the speech box at the bottom of the screen; a step at the top mirrors it.
    Ref<Node> speechPlace;
    std::vector<Ref<ParticleEmitter>> effectList;
    int SystemGuideIndex = -1;
    bool skipMode = true;
    bool isSkip = false;
    bool isCheck = false;

protected:
    // False after the tutorial has closed itself because the step could not be shown.
    bool NextStep(bool touchMode);
    // Where the steps begin; a tutorial that finds its screen already open sets it in StartTutorial before the base
    // runs, and skips the steps that lead there.
    int firstStep = 0;
    // Set once the tutorial has begun to close, by any way out.
    bool IsClosing() const { return isClosing_; }
    // What a step's button does before it asks for the next step.
    void HideCurrentStep();
    // Puts the step's highlight over its control; a hook that moves the control calls it again.
    void PlaceHighlight();
    // Shows a guide's frame over the open page, drawn back off the page's buttons that it would cut through.
    void ShowFrame(Node& frame);

private:
    void OnCreate() override;
    void LateUpdate() override;
    void OnDestroy() override;

    Routine CheckRoutine();
    // The first step, once a level-up show that is on or due has ended: the guide's words would lie over it.
    Routine BeginSteps();
    // A new level's show has the screen to itself: while one is on or due nothing of the page is drawn, not even the
    // step's highlight, its touch catcher drops the taps that it takes, and the page comes back as it was once the
    // show has ended. So has a box that the screen below opened during a step that lets the taps through to it: the
    // page stands aside while the box is open, and its catcher, which takes no tap in such a step, leaves the box to
    // the player.
    void StandAside();
    bool ABoxIsOverTheStep() const;
    // The boxes that the screens below show: the window manager's popups, and the panels inside its screens that lie
    // over them with a shade that takes every touch.
    std::vector<Ref<Node>> OpenBoxes() const;
    void HideAllBut(Node& node, const Node* kept);
    bool ShowFirstStep();
    bool BeginStep(const IngameTutorialObj& step);
    void HideEffects();
    void SetBackground(IngameTutorialObj::Background background);
    void PlaceSpeech(const IngameTutorialObj& step);
    void LightUp(Ref<Node> subject);
    // A step's copy of a control shows the marks that the control shows, such as a badge of news, as the control
    // shows them.
    void LiftMarks(const IngameTutorialObj& step);
    void DropMarks();
    void AddEffect(std::string_view path);
    void LeaveTalkCamera(float depth);
    const std::string& ScriptName() const;

    bool LostItsScreen() const;

    // Each mark of the control below, with its copy on the step's copy of that control.
    std::vector<std::pair<Ref<Node>, Ref<Node>>> liftedMarks_;
    Ref<Node> liftedOn_;
    // Each label of the step's copy, with the control's label whose text it keeps.
    std::vector<std::pair<Ref<Label>, Ref<Label>>> readLabels_;
    bool handsQuestToRewardPopup_ = false;
    bool isClosing_ = false;
    bool standsAside_ = false;
    // The boxes already open when the step began, which lie under its page.
    std::vector<Ref<Node>> boxesAtStep_;
    // What standing aside made transparent, with the alphas that it gives back, and the highlights that it put away.
    std::vector<std::pair<Ref<Widget>, float>> asideAlphas_;
    std::vector<Ref<ParticleEmitter>> asideEffects_;
    float shadeAlpha_ = 1;
    Vec3 bottomSpeech_{0};
};

}  // namespace halcyra
