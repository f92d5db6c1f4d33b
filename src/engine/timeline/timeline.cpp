/*
 * Plays timelines: while one is shown, the Animate phase advances it once a frame. Advance turns
 * the frame into a TimelineStep and uses it in a fixed order: the tracks show their state at the
 * new time, the calls that were crossed are made, and then the listeners on the node hear of the
 * step. Setting the time raises jumped_, which makes a running step break off and the next one
 * include its own first moment.
 */
#include "engine/timeline/timeline.h"

#include <algorithm>
#include <map>

#include "engine/animation/animator.h"
#include "engine/scene/engine.h"
#include "engine/scene/global.h"
#include "engine/scene/guard.h"
#include "engine/scene/live_list.h"
#include "engine/scene/template.h"

namespace halcyra {
namespace {

struct Timelines {
    static constexpr Global<Timelines> instance{};

    Timelines() {
        constexpr int kAfterAnimators = 1;
        const auto advance = [this] { shown.ForEach([](Timeline& timeline) { timeline.Advance(Time::Delta()); }); };
        Engine::Current().AddSystem(Phase::Animate, "timelines", advance, kAfterAnimators);
    }

    LiveList<Timeline> shown;
};

void MakeItem(XmlElement& element, std::string field) {
    element.name = "Item";
    element.Set("field", std::move(field));
}

// Lets a template write <Track> and its <Keys>, <Motion>, <Show> and <Call> in place of bare items.
void RewriteTracks(XmlElement& element) {
    static const std::map<std::string, std::string> kFields{
        {"Keys", "keys"}, {"Motion", "motions"}, {"Show", "shown"}, {"Call", "calls"}};
    if (element.name == "Track") MakeItem(element, "tracks");
    // A Track has just become an item of `tracks`, so it passes this test and its children are
    // handled in the same call. Only direct children are renamed; a Show elsewhere keeps its name.
    if (element.name != "Item" || element.Get("field") != "tracks") return;
    for (XmlElement& child : element.children) {
        if (kFields.contains(child.name)) MakeItem(child, kFields.at(child.name));
    }
}

[[maybe_unused]] const bool kRewriterRegistered = RegisterTemplateRewriter(RewriteTracks);

void ShowMotion(const TimelineTrack& track, float time) {
    const Ref<Animator> animator = track.motions.empty() ? nullptr : track.target->GetInTree<Animator>();
    // Where motions overlap, the one that is listed last counts.
    const auto motion = std::find_if(track.motions.rbegin(), track.motions.rend(),
                                     [&](const TimelineSpan& span) { return span.Contains(time); });
    if (!animator || motion == track.motions.rend()) return;
    const float length = animator->ClipLength(motion->clip);
    const float played = time - motion->start;
    // A looping motion that starts at 3 with a clip of 2 seconds shows second 1 at time 8, since 5
    // wraps to 1. A length of 0 leaves nothing to wrap to.
    animator->ShowPose(motion->clip, motion->loop && length > 0 ? Wrap(played, length) : played);
}

}  // namespace

// The keys of one track, bound to one target.
struct Timeline::Mover {
    explicit Mover(const TimelineTrack& track) : target(track.target) {
        for (const KeyList& keys : track.keys) clip.channels.push_back(keys.ToChannel());
    }

    Ref<Node> target;
    AnimationClip clip;
    Poser poser;
};

void TimelineSpan::Describe(Type<TimelineSpan>& type) {
    type.Field("start", &TimelineSpan::start);
    type.Field("end", &TimelineSpan::end);
    type.Field("fadeIn", &TimelineSpan::fadeIn);
    type.Field("fadeOut", &TimelineSpan::fadeOut);
}

float TimelineSpan::Weight(float time) const {
    if (!Contains(time)) return 0;
    // The lower of the two fades counts. With a span from 2 to 10, fadeIn 2 and fadeOut 4, the
    // weight is 0.5 at time 3 and 0.25 at time 9. Without an end the fade out stays at 1.
    return std::min(fadeIn > 0 ? Clamp01((time - start) / fadeIn) : 1,
                    fadeOut > 0 ? Clamp01((end - time) / fadeOut) : 1);
}

// The inherited fades are not listed, and ShowMotion does not read them.
void TimelineTrack::Motion::Describe(Type<Motion>& type) {
    type.Field("start", &Motion::start);
    type.Field("end", &Motion::end);
    type.Field("clip", &Motion::clip);
    type.Field("loop", &Motion::loop);
}

void TimelineTrack::Call::Describe(Type<Call>& type) {
    type.Field("time", &Call::time);
    type.Field("action", &Call::action);
}

void TimelineTrack::Describe(Type<TimelineTrack>& type) {
    type.Field("name", &TimelineTrack::name);
    type.Field("target", &TimelineTrack::target).Optional();
    type.Field("muted", &TimelineTrack::muted);
    type.Field("keys", &TimelineTrack::keys);
    type.Field("motions", &TimelineTrack::motions);
    type.Field("shown", &TimelineTrack::shown);
    type.Field("calls", &TimelineTrack::calls);
}

HALCYRA_COMPONENT(Timeline);

void Timeline::Describe(Type<Timeline>& type) {
    type.Field("duration", &Timeline::duration_);
    type.Field("autoPlay", &Timeline::autoPlay);
    type.Field("tracks", &Timeline::tracks);
    type.Method("PlayTimeline", &Timeline::Play);
}

Timeline::Timeline() = default;
Timeline::~Timeline() = default;

void Timeline::OnShow() {
    Timelines::instance->shown.Add(*this);
    if (autoPlay) Play();
}

void Timeline::OnHide() {
    Timelines::instance->shown.Remove(*this);
    if (playing_) Stop();
}

void Timeline::Play() {
    if (std::exchange(playing_, true)) return;
    // Setting the time, even to the same value, raises jumped_, so a call placed right at the
    // starting moment is made.
    SetTime(time_ < duration_ ? time_ : 0);
}

void Timeline::Stop() {
    playing_ = false;
    SetTime(0);
}

void Timeline::SetTime(float seconds) {
    time_ = seconds > 0 ? std::min(seconds, duration_) : 0;
    jumped_ = true;
}

// Gives the first of several tracks with the same name. The pointer holds until `tracks` grows or
// shrinks.
TimelineTrack* Timeline::FindTrack(std::string_view name) {
    const auto found = std::ranges::find(tracks, name, &TimelineTrack::name);
    return found == tracks.end() ? nullptr : &*found;
}

// Any call out may stop the timeline or set its time, which shows as jumped_ and ends the step.
void Timeline::Advance(float seconds) {
    if (!playing_) return;
    // In a step from 1 to 1.5, a call at 1 belongs to the step before and is left out, unless
    // jumped is set. Clearing jumped_ here lets the rest of the step notice a new jump.
    const TimelineStep step{time_, std::min(time_ + seconds, duration_), std::exchange(jumped_, false)};
    time_ = step.to;
    for (size_t track = 0; track < tracks.size() && !jumped_; ++track) Show(track, step.to);
    MakeCalls(step);
    const auto components = GetNode().Components();
    // Walks a copy, since a listener may add or remove components on the node.
    for (Component* component : std::vector(components.begin(), components.end())) {
        auto* listener = dynamic_cast<TimelineListener*>(component);
        if (listener && !jumped_) Guarded(component, "a timeline", [&] { listener->OnTimelineStep(step); });
    }
    // If a call at the end has set the time to 0, jumped_ is up, so playback goes on and the
    // timeline repeats.
    if (!jumped_ && time_ >= duration_) playing_ = false;
}

void Timeline::Show(size_t index, float time) {
    const TimelineTrack& track = tracks[index];
    if (track.muted || !track.target) return;
    movers_.resize(tracks.size());
    std::unique_ptr<Mover>& mover = movers_[index];
    // The keys are turned into channels once for each target. A track that is bound to another
    // node gets a new mover.
    if (!mover || mover->target != track.target) mover = std::make_unique<Mover>(track);
    mover->poser.Add(*track.target, mover->clip, time);
    mover->poser.Apply();
    if (track.target && !track.shown.empty()) {
        track.target->SetActive(
            std::ranges::any_of(track.shown, [&](const auto& span) { return span.Contains(time); }));
    }
    // Asked again, because SetActive runs hooks that may destroy or unbind the target.
    if (track.target) ShowMotion(track, time);
}

void Timeline::MakeCalls(const TimelineStep& step) {
    // Holds copies, so an action may change the tracks while other calls still wait.
    std::vector<TimelineTrack::Call> due;
    for (const TimelineTrack& track : tracks) {
        if (track.muted) continue;
        // A call set past the end is made at the end: with a duration of 10, one at 12 counts as
        // 10.
        std::ranges::copy_if(track.calls, std::back_inserter(due),
                             [&](const auto& call) { return step.Crosses(std::min(call.time, duration_)); });
    }
    // Calls at the same time keep the order of the tracks and of their lists.
    std::ranges::stable_sort(due, {}, &TimelineTrack::Call::time);
    for (const TimelineTrack::Call& call : due) {
        if (!jumped_) call.action.Fire(GetNode());
    }
}

}  // namespace halcyra
