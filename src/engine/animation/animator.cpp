/*
 * Runs a state graph for each shown animator once a frame and blends the clips of its states into
 * a pose. The play calls only store a request; Step carries it out or takes a transition whose
 * conditions hold, then advances current_ and next_, fires events, tells the behaviours and hands
 * weighted clips to the poser. While a fade runs, next_ holds the incoming state, which replaces
 * current_ at the end. Behaviours and events may call back into the animator, so the code that
 * calls them compares resets_ with an earlier copy and works on copies of the slots.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "base/prefetch.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/model_root.h"
#include "engine/scene/engine.h"
#include "engine/scene/global.h"
#include "engine/scene/guard.h"
#include "engine/scene/live_list.h"

namespace halcyra {
namespace {

// The length of a state without a clip.
constexpr float kEmptyStateSeconds = 1;
// Lengths are divided by speeds and times by lengths; these keep both finite.
constexpr float kSlowestSpeed = 1e-4f;
constexpr float kShortestPass = 1e-2f;

// An unseen body is posed on one step in this many.
constexpr int kUnseenPoseEvery = 4;
// How far from its node's place a body, its bar and what it holds may reach, in units of the node's scale; and how
// far the view may turn or move in a frame before the animators hear of it.
constexpr float kBodyReach = 6;

// The behaviours of a state, held while they are told, since one may reset the animator or give it another
// controller. States have one or two, which are held without the heap: each step tells every animator's behaviours.
class HeldBehaviours {
public:
    explicit HeldBehaviours(const std::vector<std::shared_ptr<StateBehaviour>>& behaviours)
        : count_(behaviours.size()) {
        if (count_ > few_.size()) {
            many_ = behaviours;
        } else {
            std::ranges::copy(behaviours, few_.begin());
        }
    }

    // An empty many_ means that the few are in use. The end comes from count_, since the unused
    // places of few_ hold null.
    const std::shared_ptr<StateBehaviour>* begin() const { return many_.empty() ? few_.data() : many_.data(); }
    const std::shared_ptr<StateBehaviour>* end() const { return begin() + count_; }

private:
    std::array<std::shared_ptr<StateBehaviour>, 4> few_;
    std::vector<std::shared_ptr<StateBehaviour>> many_;
    size_t count_;
};

}  // namespace

struct AnimatorSystem {
    static constexpr Global<AnimatorSystem> instance{};

    AnimatorSystem() {
        Engine::Current().AddSystem(Phase::Animate, "animators", [this] {
            views.clear();
            // Without graphics the views stay empty, and PoseDue then counts every body as seen.
            if (Graphics* graphics = Graphics::instance.Existing()) {
                graphics->cameras.ForEach([&](Camera& camera) {
                    if (camera.layers.bits != 0) views.emplace_back(camera.GetViewpoint().worldToClip);
                });
            }
            shown.ForEach([&](Animator& animator) { animator.Step(Time::Delta(), &views); },
                          [](const Animator& next) { next.PrefetchStep(); });
        });
    }

    LiveList<Animator> shown;
    // Of the cameras shown when the step began that draw any layer; none means that nothing can be said to be out of
    // sight.
    std::vector<Frustum> views;
};

HALCYRA_COMPONENT(Animator);

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::controller_);
    type.Field("speed", &Animator::speed);
    type.Method("PlayState", &Animator::Play);
}

void Animator::OnShow() {
    AnimatorSystem::instance->shown.Add(*this);
}

// The behaviours are told through Reset that their states are abandoned, when the animator has
// already left the list.
void Animator::OnHide() {
    AnimatorSystem::instance->shown.Remove(*this);
    Reset();
}

// Reset comes first because Notify looks up the states being left in the old controller. The
// behaviours are dropped with it, as their list is indexed by that controller's states.
void Animator::SetController(std::shared_ptr<StateGraph> controller) {
    Reset();
    behaviours_.clear();
    poser_.Apply();
    poser_ = {};
    controller_ = std::move(controller);
}

bool Animator::HasState(std::string_view name) const {
    return controller_ && controller_->FindState(name);
}

void Animator::PlayFrom(std::string_view state, float normalizedTime) {
    Ask(state, {.playing = {.normalizedTime = normalizedTime}, .restart = true});
}

void Animator::CrossFade(std::string_view state, float seconds) {
    Ask(state, {.fadeSeconds = seconds});
}

// With no current state and no request, Step enters state 0, and without views it always poses. A
// hidden animator is only reset.
void Animator::Restart() {
    Reset();
    if (Shown()) Advance(0);
}

StatePlayback Animator::CurrentState() const {
    if (!controller_) return {};
    // Before the first step this reports state 0 at time 0, which is what Step enters when nothing
    // was asked for.
    if (!request_ || Continues(*request_)) return PlaybackOf(current_.value_or(Playing{}));
    if (current_ && request_->fadeSeconds > 0) return PlaybackOf(*current_);
    // If A plays at 0.4 while B fades in, a request for A without a fade makes Switch drop B
    // alone. So A is reported at 0.4, not at the request's 0.
    const bool stays = current_ && !request_->restart && current_->state == request_->playing.state;
    return PlaybackOf(stays ? *current_ : request_->playing);
}

StatePlayback Animator::NextState() const {
    if (!request_ || Continues(*request_)) return next_ ? PlaybackOf(*next_) : StatePlayback{};
    return current_ && request_->fadeSeconds > 0 ? PlaybackOf(request_->playing) : StatePlayback{};
}

int Animator::ParameterId(std::string_view name) const {
    return HasParameter(name) ? ParameterKey(name).id : 0;
}

float Animator::GetFloat(ParameterKey key) const {
    const auto parameter = controller_ ? controller_->FindParameter(key) : std::nullopt;
    return parameter ? Value(*parameter) : 0;
}

void Animator::SetFloat(ParameterKey key, float value) {
    const auto parameter = controller_ ? controller_->FindParameter(key) : std::nullopt;
    if (!parameter) return;
    // The first write copies the initial values of all parameters, so that one index serves both
    // lists. Reset empties this list, and Value reads the initial ones again.
    if (values_.empty()) {
        for (const StateGraph::Parameter& each : controller_->parameters) values_.push_back(each.initial);
    }
    values_[*parameter] = value;
}

float Animator::ClipLength(std::string_view clip) const {
    const AnimationClip* found = FindClip(clip);
    return found ? found->length : 0;
}

// The states and their times are left alone, so playing later goes on from where it was.
void Animator::ShowPose(std::string_view clip, float seconds) {
    const AnimationClip* found = FindClip(clip);
    if (!found) return;
    poser_.Add(GetNode(), *found, seconds);
    poser_.Apply();
}

// Behaviours and events may hide or destroy the animator. That empties current_ and next_, and the step runs dry.
void Animator::Step(float seconds, const std::vector<Frustum>* views) {
    if (!controller_) return;
    travel_ = kZero;
    // Taken out before anything is called, so that a request made by a behaviour or an event
    // during this step waits for the next one.
    std::optional<Request> request = std::exchange(request_, {});
    // A waiting request goes before the graph's own transitions. With nothing playing, the default
    // request enters state 0.
    if (!request) request = current_ ? TakeTransition() : Request{};
    if (request) Switch(*request);

    // Switch fills next_ only for fades longer than zero, so the division is sound. A step of 0.1
    // seconds in a fade of 0.4 adds 0.25.
    if (next_) fadeShare_ = Clamp01(fadeShare_ + seconds / fadeSeconds_);
    Run(current_, seconds, next_ ? 1 - fadeShare_ : 1);
    Run(next_, seconds, fadeShare_);
    // Swapped before the exit, so that a behaviour told of the leaving already finds the new state
    // in current_ and nothing in next_.
    if (next_ && fadeShare_ >= 1) {
        std::swap(current_, next_);
        Exit(next_);
    }

    // An empty current_ means that a callback has reset the animator, perhaps with another
    // controller, and there is nothing left to pose.
    if (!current_ || (views && !PoseDue(*views))) return;
    AddPose(*current_, next_ ? 1 - fadeShare_ : 1);
    if (next_) AddPose(*next_, fadeShare_);
    poser_.Apply();
}

bool Animator::PoseDue(const std::vector<Frustum>& views) {
    const auto seen = [&] {
        if (views.empty()) return true;
        // The largest axis counts, and a mirrored one by its size: a scale of (1, -2, 1) gives a
        // reach of 12.
        const Vec3 scale = glm::abs(GetNode().Scale());
        const Extent body =
            Extent::Around(GetNode().Position(), Vec3(kBodyReach * std::max({scale.x, scale.y, scale.z})));
        return std::ranges::any_of(views, [&](const Frustum& view) { return view.Sees(body); });
    };
    const bool always = !OnlyMoves(*current_) || (next_ && !OnlyMoves(*next_));
    // The counter rises only for bodies out of sight: three steps are left out and the fourth is
    // posed. Any pose starts the count again.
    if (always || seen() || ++unposedSteps_ >= kUnseenPoseEvery) {
        unposedSteps_ = 0;
        return true;
    }
    return false;
}

void Animator::PrefetchStep() const {
    constexpr size_t kLine = 64;
    const auto* node = reinterpret_cast<const char*>(&GetNode());
    for (size_t at = 0; at < sizeof(Node); at += kLine) Prefetch(node + at);
    poser_.PrefetchPose();
}

bool Animator::OnlyMoves(const Playing& playing) const {
    const StateGraph::State& state = controller_->states[playing.state];
    if (state.clips.empty()) return true;
    // Finds the clips, and forgets what was known of them when the controller or the model has changed.
    StateClip(state, 0);
    const auto index = static_cast<size_t>(&state - controller_->states.data());
    if (stateOnlyMoves_.size() <= index) stateOnlyMoves_.resize(controller_->states.size(), -1);
    // The reference stays valid through the loop, because the call above has already matched the
    // caches to the controller and model, and the calls below no longer clear them.
    signed char& known = stateOnlyMoves_[index];
    if (known < 0) {
        known = 1;
        for (size_t clip = 0; clip < state.clips.size(); ++clip) {
            const AnimationClip* found = StateClip(state, clip);
            // A clip that was not found drives nothing, so it leaves the answer as it is.
            if (found && std::ranges::any_of(found->channels, [](const AnimationChannel& channel) {
                    return channel.property == AnimationChannel::Property::Active ||
                           channel.property == AnimationChannel::Property::Number;
                })) {
                known = 0;
            }
        }
    }
    return known == 1;
}

void Animator::Reset() {
    // Counted before anyone is told, so that a Switch, FireEvents or Notify further up the call
    // stack notices and stops.
    ++resets_;
    Exit(current_, Moment::Abandon);
    Exit(next_, Moment::Abandon);
    // Cleared after the behaviours have been told, so that what they ask for or set while being
    // left does not outlast the reset.
    request_.reset();
    values_.clear();
    travel_ = kZero;
}

// A request that is ignored leaves an earlier waiting one in place.
void Animator::Ask(std::string_view state, Request request) {
    const auto index = controller_ ? controller_->FindState(state) : std::nullopt;
    if (!index || IsHeldOutside(*index)) return;
    request.playing.state = *index;
    request_ = request;
}

// Leaving such a state would only start it again.
bool Animator::IsHeldOutside(size_t state) const {
    if (!current_) return false;
    const size_t latest = next_.value_or(*current_).state;
    // A transition on a lasting value holds the animator until that value changes. One that needs
    // a trigger lets go once taken, since taking it resets the trigger.
    return state != latest && std::ranges::any_of(controller_->anyStateTransitions, [&](const auto& transition) {
               return transition.to == latest && Holds(transition);
           });
}

// Whether it asks for the state that is playing or fading in anyway.
bool Animator::Continues(const Request& request) const {
    return current_ && !request.restart && next_.value_or(*current_).state == request.playing.state;
}

// The comparison is strict: with a threshold of 0.5, "above" holds at 0.6 but not at 0.5, where
// its opposite holds. A transition without conditions always holds.
bool Animator::Holds(const StateGraph::Transition& transition) const {
    return std::ranges::all_of(transition.conditions, [&](const StateGraph::Condition& condition) {
        return (Value(condition.parameter) > condition.threshold) == condition.above;
    });
}

// Needs a current state. Any-state transitions come first and may interrupt a fade; a state's own
// transitions wait until the fade is over.
std::optional<Animator::Request> Animator::TakeTransition() {
    const Playing latest = next_.value_or(*current_);
    const auto take = [&](const StateGraph::Transition& transition) {
        for (const StateGraph::Condition& condition : transition.conditions) {
            const StateGraph::Parameter& parameter = controller_->parameters[condition.parameter];
            if (parameter.kind == StateGraph::Parameter::Kind::Trigger) ResetTrigger(parameter.id);
        }
        // A state cannot fade into itself, so it starts over at once. Without the restart flag,
        // Switch would take the request for one that merely continues.
        const bool toItself = transition.to == latest.state;
        return Request{{.state = transition.to}, toItself ? 0 : transition.fadeSeconds, toItself};
    };
    for (const StateGraph::Transition& transition : controller_->anyStateTransitions) {
        // Skipping the latest state keeps a lasting condition from starting it again on every
        // step.
        if (transition.to != latest.state && Holds(transition)) return take(transition);
    }
    if (next_) return std::nullopt;
    for (const StateGraph::Transition& transition : controller_->states[latest.state].transitions) {
        // The time counts whole passes and is not wrapped: a looping state at 2.3 is past an
        // "after" of 0.9, and stays so from its first pass on.
        if (latest.normalizedTime >= transition.after && Holds(transition)) return take(transition);
    }
    return std::nullopt;
}

// Does nothing, returns to the state fading out, starts a fade or cuts, in that order of choice.
// Old states are told of their exit before the new one is told of its entry.
void Animator::Switch(const Request& request) {
    if (Continues(request)) return;
    const int resets = resets_;
    const bool fades = current_ && request.fadeSeconds > 0;
    if (next_ && !request.restart && current_->state == request.playing.state) {
        // Back to the state that was fading out, which has not been left yet.
        if (!fades) return Exit(next_);
        std::swap(current_, next_);
        fadeSeconds_ = request.fadeSeconds;
        // The weights carry over without a jump: when B was 0.3 in, A still had 0.7, and A now
        // fades in from there.
        fadeShare_ = 1 - fadeShare_;
    } else if (fades) {
        // When C interrupts the fade from A to B, B becomes the state to fade from, A is left, and
        // C starts at weight 0.
        if (next_) std::swap(current_, next_);
        Exit(next_);
        // A behaviour told of the exit has reset the animator, so this request belongs to a run
        // that is over.
        if (resets != resets_) return;
        fadeSeconds_ = request.fadeSeconds;
        fadeShare_ = 0;
        Notify(next_.emplace(request.playing), Moment::Enter);
    } else {
        Exit(current_);
        Exit(next_);
        if (resets == resets_) Notify(current_.emplace(request.playing), Moment::Enter);
    }
}

// The slot is emptied before the behaviours are told. A reset from within finds it empty, so each
// state is left only once.
void Animator::Exit(std::optional<Playing>& slot, Moment moment) {
    if (const std::optional<Playing> left = std::exchange(slot, {})) Notify(*left, moment);
}

void Animator::Run(std::optional<Playing>& slot, float seconds, float weight) {
    if (!slot) return;
    const StateGraph::State& state = controller_->states[slot->state];
    const Playing before = *slot;
    // Half a second at speed 2 in a pass of 4 seconds is a quarter of a pass. Negative speeds
    // count as zero, so time never runs back.
    const float passes = seconds * std::max(speed * state.speed, 0.0f) / SecondsPerPass(state);
    slot->normalizedTime += passes;
    slot->fresh = false;

    // A state that does not loop travels only up to its end: from 0.9, a quarter of a pass gives
    // 0.1.
    const float played = state.loop ? passes : Clamp01(slot->normalizedTime) - Clamp01(before.normalizedTime);
    // The state's travel is for one pass in the node's own directions; the rotation turns it into
    // the world. Both states of a fade add their weighted part.
    if (state.travel != kZero) travel_ += GetNode().Rotation() * state.travel * played * weight;
    // An event may replace the controller or empty the slot, so from here on the state reference
    // is not used and the slot is checked again.
    FireEvents(before, slot->normalizedTime);
    if (slot) Notify(*slot, Moment::Update);
}

// Sends the events between two times, pass by pass. In a loop going from 0.9 to 2.1, an event at
// 0.5 of the pass fires once, at 1.5, and one at the start fires at 1 and 2.
void Animator::FireEvents(Playing before, float now) {
    // Held so that the event list survives an event that gives the animator another controller.
    const std::shared_ptr<StateGraph> controller = controller_;
    const StateGraph::State& state = controller->states[before.state];
    if (state.events.empty()) return;
    // Looked up before any event is sent, while the state still lies in controller_, as StateClip
    // requires.
    const AnimationClip* clip = state.clips.empty() ? nullptr : StateClip(state, 0);
    const float length = clip ? std::max(clip->length, kShortestPass) : kEmptyStateSeconds;
    const int resets = resets_;
    const int firstPass = state.loop ? Truncate(before.normalizedTime) : 0;
    const int lastPass = state.loop ? Truncate(now) : 0;
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        for (const ClipEvent& event : state.events) {
            // An event timed beyond the clip fires at the end of the pass.
            const float at = float(pass) + Clamp01(event.time / length);
            // The start belongs to a fresh state only. Later steps leave it out, because the step
            // before has already fired an event at exactly that time.
            const bool ahead = before.fresh ? at >= before.normalizedTime : at > before.normalizedTime;
            if (ahead && at <= now && resets == resets_) GetNode().Send(event.method, event.argument);
        }
    }
}

void Animator::Notify(Playing playing, Moment moment) {
    const std::shared_ptr<StateGraph> controller = controller_;
    const StateGraph::State& state = controller->states[playing.state];
    if (state.behaviours.empty()) return;
    behaviours_.resize(controller->states.size());
    // Made once and kept until the controller changes, so a behaviour keeps its own data when its
    // state is entered again.
    if (behaviours_[playing.state].empty()) {
        for (const BehaviourMaker& make : state.behaviours) behaviours_[playing.state].push_back(make());
    }
    const bool leaving = moment == Moment::Exit || moment == Moment::Abandon;
    const int resets = resets_;
    // Worked out before the first call, since a behaviour may replace the controller that it is
    // read from.
    const StatePlayback playback = PlaybackOf(playing);
    for (const auto& behaviour : HeldBehaviours(behaviours_[playing.state])) {
        // After a reset the state has been left, so the remaining behaviours hear of no entry or
        // update. An exit is still told to all of them.
        if (!leaving && resets != resets_) continue;
        Guarded(this, state.name, [&] {
            switch (moment) {
                case Moment::Enter: behaviour->OnEnter(*this, playback); break;
                case Moment::Update: behaviour->OnUpdate(*this, playback); break;
                case Moment::Exit: behaviour->OnExit(*this, playback); break;
                case Moment::Abandon: behaviour->OnAbandon(*this, playback); break;
            }
        });
    }
}

void Animator::AddPose(const Playing& playing, float weight) {
    const StateGraph::State& state = controller_->states[playing.state];
    const float progress = state.loop ? Wrap(playing.normalizedTime, 1) : Clamp01(playing.normalizedTime);
    // Both clips are shown at the same share of their own lengths, which keeps them in step:
    // halfway is 0.4 seconds in a clip of 0.8 and 0.5 in one of 1.
    const auto [first, second, share] = BlendOf(state);
    if (first) poser_.Add(GetNode(), *first, progress * first->length, weight * (1 - share));
    if (second) poser_.Add(GetNode(), *second, progress * second->length, weight * share);
}

float Animator::Value(size_t parameter) const {
    return values_.empty() ? controller_->parameters[parameter].initial : values_[parameter];
}

// The controller's own clip goes before one of the same name in the model.
const AnimationClip* Animator::FindClip(std::string_view name) const {
    if (controller_) {
        const auto own = std::ranges::find(controller_->clips, name, &AnimationClip::name);
        if (own != controller_->clips.end()) return &*own;
    }
    const Ref<ModelRoot> model = Get<ModelRoot>();
    return model ? model->FindClip(name).get() : nullptr;
}

// The state must be an element of controller_->states, because its index comes from its address,
// and it must name at least one clip.
const AnimationClip* Animator::StateClip(const StateGraph::State& state, size_t clip) const {
    if (!modelRoot_) modelRoot_ = Get<ModelRoot>();
    const std::shared_ptr<Model>* model = modelRoot_ ? &modelRoot_->source : nullptr;
    if (clipsController_ != controller_ || clipsModel_.get() != (model ? model->get() : nullptr)) {
        stateClips_.clear();
        stateOnlyMoves_.clear();
        // These point into the lists just cleared, so they have to go with them.
        recentClips_ = {};
        clipsController_ = controller_;
        clipsModel_ = model ? *model : nullptr;
    }
    const auto index = static_cast<size_t>(&state - controller_->states.data());
    for (const RecentClips& recent : recentClips_) {
        if (recent.clips && recent.state == index) return clip == 0 ? recent.first : recent.clips[clip];
    }
    if (stateClips_.size() <= index) stateClips_.resize(controller_->states.size());
    std::vector<const AnimationClip*>& clips = stateClips_[index];
    if (clips.empty()) {
        // A name without a clip is stored as null, which also saves searching for it again.
        for (const std::string& name : state.clips) clips.push_back(FindClip(name));
    }
    // The older of the two gives way: a step needs at most the states that it fades between.
    recentClips_[1] = recentClips_[0];
    recentClips_[0] = {index, clips.data(), clips.front()};
    return clips[clip];
}

// The parameter is a place along the list of clips. With three clips, 1.25 gives the second and a
// quarter of the third; 5 gives the third alone, and -1 the first alone.
Animator::Blend Animator::BlendOf(const StateGraph::State& state) const {
    if (state.clips.empty()) return {};
    if (state.clips.size() == 1) return {StateClip(state, 0)};
    const float place = Value(state.blendParameter);
    const int first = std::clamp(Truncate(place), 0, int(state.clips.size()) - 2);
    return {StateClip(state, static_cast<size_t>(first)), StateClip(state, static_cast<size_t>(first) + 1),
            Clamp01(place - float(first))};
}

// Blended clips share one pass length: 1 and 2 seconds with a share of 0.25 make 1.25. The lower
// limit keeps the division in Run finite.
float Animator::SecondsPerPass(const StateGraph::State& state) const {
    const auto [first, second, share] = BlendOf(state);
    if (!first) return kEmptyStateSeconds;
    return std::max(second ? Lerp(first->length, second->length, share) : first->length, kShortestPass);
}

StatePlayback Animator::PlaybackOf(const Playing& playing) const {
    const StateGraph::State& state = controller_->states[playing.state];
    // The length is in played time, so a clip of 2 seconds at a total speed of 2 reports 1.
    const float length = SecondsPerPass(state) / std::max(speed * state.speed, kSlowestSpeed);
    return {state.name, playing.normalizedTime, length, state.speed};
}

}  // namespace halcyra
