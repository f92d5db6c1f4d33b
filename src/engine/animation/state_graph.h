// An animator's controller: its parameters, states and transitions, read from XML (see docs/animation.md).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behaviour.h"
#include "engine/assets/asset_field.h"

namespace halcyra {

// A parameter by its name or by its id. The id of a name is the same in every controller, and never 0.
struct ParameterKey {
    ParameterKey(int id) : id(id) {}
    ParameterKey(std::string_view name);
    ParameterKey(const char* name) : ParameterKey(std::string_view(name)) {}
    ParameterKey(const std::string& name) : ParameterKey(std::string_view(name)) {}

    int id;
};

// A call by name to the components of the animated node.
struct ClipEvent {
    // Seconds of the clip.
    float time = 0;
    std::string method;
    // Converts to what the method takes.
    std::string argument;
};

struct StateGraph {
    struct Parameter {
        enum class Kind { Bool, Float, Trigger };

        std::string name;
        int id = 0;
        Kind kind = Kind::Bool;
        float initial = 0;
    };

    // Holds while the parameter is above the threshold, or while it is not.
    struct Condition {
        size_t parameter = 0;
        float threshold = 0;
        bool above = true;
    };

    struct Transition {
        size_t to = 0;
        std::vector<Condition> conditions;
        // The normalised time from which it may be taken.
        float after = 0;
        float fadeSeconds = 0;
    };

    struct State {
        std::string name;
        // Several clips are blended by `blendParameter`: 0 is the first, 1 the second and so on.
        std::vector<std::string> clips;
        size_t blendParameter = 0;
        bool loop = false;
        float speed = 1;
        // How far the motion would carry the body in one pass, in its own space.
        Vec3 travel{0};
        // In order of time.
        std::vector<ClipEvent> events;
        std::vector<BehaviourMaker> behaviours;
        std::vector<Transition> transitions;
    };

    static constexpr std::array kExtensions{".controller"};
    static std::shared_ptr<StateGraph> Decode(const AssetFile& file);
    // Throws an Error with file and line.
    static StateGraph Read(const XmlElement& root);

    std::optional<size_t> FindState(std::string_view name) const;
    std::optional<size_t> FindParameter(ParameterKey key) const;

    std::vector<Parameter> parameters;
    // The first one is where the animator starts.
    std::vector<State> states;
    std::vector<Transition> anyStateTransitions;
    // Clips written in the controller itself; other names are looked up in the model.
    std::vector<AnimationClip> clips;
};

template <>
struct TextForm<std::shared_ptr<StateGraph>> : AssetPathForm<StateGraph> {};

}  // namespace halcyra
