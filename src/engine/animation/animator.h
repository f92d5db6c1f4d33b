// Plays the states of a controller on the nodes below its own, whether or not they are drawn.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/poser.h"
#include "engine/animation/state_graph.h"
#include "engine/render/bounds.h"
#include "engine/scene/component.h"

namespace halcyra {

struct Model;
class ModelRoot;

// Hiding or disabling it resets its states and parameters.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);

    // Null when it has none.
    const std::shared_ptr<StateGraph>& Controller() const { return controller_; }
    void SetController(std::shared_ptr<StateGraph> controller);

    // States. A request is carried out in the next animation step, and only the last one counts. It is ignored for an
    // unknown state, and while an any-state transition holds the animator in another state (the dead stay dead).

    bool HasState(std::string_view name) const;
    // The state that is playing goes on undisturbed.
    void Play(std::string_view state) { CrossFade(state, 0); }
    void PlayFrom(std::string_view state, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds);
    // Back to the first frame of the first state, at once.
    void Restart();

    // These already reflect a waiting request. During a cross-fade the old state is the current one.
    StatePlayback CurrentState() const;
    StatePlayback NextState() const;
    bool InTransition() const { return !NextState().name.empty(); }

    // Parameters. One that the controller lacks takes no value and reads as zero.

    // The id of a parameter, or 0 when the controller lacks it.
    int ParameterId(std::string_view name) const;
    bool HasParameter(ParameterKey key) const { return controller_ && controller_->FindParameter(key); }
    float GetFloat(ParameterKey key) const;
    void SetFloat(ParameterKey key, float value);
    bool GetBool(ParameterKey key) const { return GetFloat(key) > 0; }
    void SetBool(ParameterKey key, bool value) { SetFloat(key, value ? 1 : 0); }
    // A trigger stays set until a transition uses it.
    void SetTrigger(ParameterKey key) { SetBool(key, true); }
    void ResetTrigger(ParameterKey key) { SetBool(key, false); }

    // Clips

    // Seconds; 0 for an unknown clip.
    float ClipLength(std::string_view clip) const;
    // Shows one moment of a clip, also while the animator is disabled. No event fires.
    void ShowPose(std::string_view clip, float seconds);
    // How far the motions of the last step would have carried the body, in the world. The animator moves nothing.
    Vec3 Travel() const { return travel_; }

    // Steps the states and poses the body. The engine calls the private form once a frame.
    void Advance(float seconds) { Step(seconds, nullptr); }

    float speed = 1;

private:
    struct Playing {
        size_t state = 0;
        float normalizedTime = 0;
        // Events at the very start are still to come.
        bool fresh = true;
    };

    struct Request {
        Playing playing;
        float fadeSeconds = 0;
        bool restart = false;
    };

    // The clips of a state that count at present, and the share of the second.
    struct Blend {
        const AnimationClip* first = nullptr;
        const AnimationClip* second = nullptr;
        float share = 0;
    };

    using Behaviours = std::vector<std::shared_ptr<StateBehaviour>>;
    // When the behaviours of a state are told; leaving a state is told even after a reset.
    enum class Moment { Enter, Update, Exit, Abandon };

    friend struct AnimatorSystem;

    void OnShow() override;
    void OnHide() override;

    // States, times, events and travel always go on; with views, the pose may be left out (see PoseDue).
    void Step(float seconds, const std::vector<Frustum>* views);
    // A body that no camera may see is posed on every few frames only, enough for the sockets that effects start
    // from. Clips that switch nodes on or write numbers are posed always, since what they drive may be heard or read.
    bool PoseDue(const std::vector<Frustum>& views);
    // Asks the memory, a few animators ahead, for the body's node and the poser's slots, which the step reads.
    void PrefetchStep() const;
    bool OnlyMoves(const Playing& playing) const;
    void Reset();
    void Ask(std::string_view state, Request request);
    bool IsHeldOutside(size_t state) const;
    bool Continues(const Request& request) const;
    bool Holds(const StateGraph::Transition& transition) const;
    std::optional<Request> TakeTransition();
    void Switch(const Request& request);
    void Exit(std::optional<Playing>& slot, Moment moment = Moment::Exit);
    void Run(std::optional<Playing>& slot, float seconds, float weight);
    void FireEvents(Playing before, float now);
    void Notify(Playing playing, Moment moment);
    void AddPose(const Playing& playing, float weight);

    float Value(size_t parameter) const;
    const AnimationClip* FindClip(std::string_view name) const;
    // The state's clip of that place, found by its name once for the controller and the model at hand.
    const AnimationClip* StateClip(const StateGraph::State& state, size_t clip) const;
    Blend BlendOf(const StateGraph::State& state) const;
    float SecondsPerPass(const StateGraph::State& state) const;
    StatePlayback PlaybackOf(const Playing& playing) const;

    std::shared_ptr<StateGraph> controller_;
    // Empty while all have their initial values.
    std::vector<float> values_;
    // For each state, made at its first entry.
    std::vector<Behaviours> behaviours_;
    std::optional<Request> request_;
    std::optional<Playing> current_;
    std::optional<Playing> next_;
    float fadeSeconds_ = 0;
    float fadeShare_ = 0;
    Vec3 travel_;
    // Tells a step that one of its calls has reset the animator.
    int resets_ = 0;
    Poser poser_;
    // Steps since the last pose of a body out of sight.
    int unposedSteps_ = 0;

    // What StateClip found, by state, and what it found it in: both are held, so that neither's place can be taken by
    // another while the clips are kept.
    mutable std::vector<std::vector<const AnimationClip*>> stateClips_;
    // By state, beside stateClips_: 1 when its clips move, turn and scale nodes alone, 0 when not, -1 until known.
    mutable std::vector<signed char> stateOnlyMoves_;
    mutable std::shared_ptr<const StateGraph> clipsController_;
    mutable std::shared_ptr<const Model> clipsModel_;
    mutable Ref<ModelRoot> modelRoot_;
    // The clips of the last two states looked up, kept beside the animator's other data, so that the many lookups of
    // a step read none of the scattered lists in stateClips_.
    struct RecentClips {
        size_t state = 0;
        // Null while the entry is empty.
        const AnimationClip* const* clips = nullptr;
        const AnimationClip* first = nullptr;
    };
    mutable std::array<RecentClips, 2> recentClips_{};
};

}  // namespace halcyra
