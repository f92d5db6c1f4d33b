/*
 * Turns a controller's XML into a StateGraph in which states and parameters refer to each other by
 * index. Read walks the root's children twice: the first pass collects parameters, clips and state
 * names, and the second fills in the states and their transitions, which look those names up. An
 * unknown state or parameter throws a fault that points at its element, while an unknown child of
 * a state is only logged. The stored indices hold only as long as the order of states and
 * parameters does.
 */
#include "engine/animation/state_graph.h"

#include <algorithm>

#include "base/log.h"
#include "engine/animation/key_list.h"

namespace halcyra {
namespace {

constexpr float kDefaultFadeSeconds = 0.1f;

template <class List, class Key, class Member>
std::optional<size_t> IndexOf(const List& list, const Key& key, Member member) {
    const auto found = std::ranges::find(list, key, member);
    return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

size_t RequireParameter(const StateGraph& graph, const XmlElement& element, const std::string& name) {
    // The name turns into a ParameterKey here, so the ids are compared and not the texts.
    const auto index = graph.FindParameter(name);
    if (!index) throw element.Fault("unknown parameter '" + name + "'");
    return *index;
}

// "IsMove", "!IsMove", "speed>0.5" or "speed<0.5".
StateGraph::Condition ReadCondition(const StateGraph& graph, const XmlElement& element, const std::string& text) {
    // The threshold stays 0, so "!IsMove" holds while IsMove is not above 0. All that follows the
    // mark is taken as the name, so it cannot be combined with a threshold.
    if (text.starts_with('!')) return {.parameter = RequireParameter(graph, element, text.substr(1)), .above = false};
    const size_t sign = text.find_first_of("<>");
    // Without a sign the whole text is the name, and the defaults make "IsMove" mean above 0.
    // "speed>0.5" splits into "speed" and 0.5.
    StateGraph::Condition condition{.parameter = RequireParameter(graph, element, text.substr(0, sign))};
    if (sign == std::string::npos) return condition;
    const auto threshold = ParseNumber<float>(text.substr(sign + 1));
    if (!threshold) throw element.Fault("'" + text + "' is no condition");
    condition.threshold = *threshold;
    // "speed<0.5" is kept as not above 0.5; there is no separate form for less than.
    condition.above = text[sign] == '>';
    return condition;
}

StateGraph::Transition ReadTransition(const StateGraph& graph, const XmlElement& element) {
    const auto to = graph.FindState(element.Require("state"));
    if (!to) throw element.Fault("unknown state '" + element.Get("state") + "'");
    StateGraph::Transition transition{.to = *to, .fadeSeconds = element.Get("fade", kDefaultFadeSeconds)};
    for (const std::string& condition : SplitWords(element.Get("when"))) {
        transition.conditions.push_back(ReadCondition(graph, element, condition));
    }
    // A transition without conditions waits for one full pass unless told otherwise; one with
    // conditions may be taken from the start.
    transition.after = element.Get("after", transition.conditions.empty() ? 1.0f : 0.0f);
    return transition;
}

void ReadStateChild(const StateGraph& graph, const XmlElement& child, StateGraph::State& state) {
    if (child.name == "To") {
        state.transitions.push_back(ReadTransition(graph, child));
    } else if (child.name == "Event") {
        state.events.push_back({child.Require<float>("time"), child.Require("method"), child.Get("argument")});
    } else if (const BehaviourReader reader = FindStateBehaviour(child.name)) {
        // The element's values are bound once, here. What is stored is a maker that copies them
        // into a new behaviour at each call.
        state.behaviours.push_back(reader(child));
    } else {
        // Content may be newer than the client; the state still plays.
        LogDebug("{}", child.Fault("no state behaviour is named " + child.name).what());
    }
}

void ReadState(const StateGraph& graph, const XmlElement& element, StateGraph::State& state) {
    // A state that names no clip plays the one that has its own name, which the first pass of Read
    // has already set.
    state.clips = SplitWords(element.Get("clip", state.name));
    // With a single clip the index stays 0 and says nothing about a parameter.
    if (state.clips.size() > 1) state.blendParameter = RequireParameter(graph, element, element.Require("blend"));
    state.loop = element.Get("loop", false);
    state.speed = element.Get("speed", 1.0f);
    state.travel = element.Get("travel", kZero);
    for (const XmlElement& child : element.children) ReadStateChild(graph, child, state);
    // Stable, so that events at the same time keep the order in which they were written.
    std::ranges::stable_sort(state.events, {}, &ClipEvent::time);
}

AnimationClip ReadClip(const XmlElement& element) {
    AnimationClip clip{.name = element.Require("name"), .length = element.Get("length", 0.0f)};
    for (const XmlElement& child : element.children) {
        clip.channels.push_back(BindXml<KeyList>(child).ToChannel());
        const std::vector<float>& times = clip.channels.back().times;
        // Checked before back() below, which must not be called on an empty list.
        if (times.empty()) throw child.Fault("there are no values");
        // The written length can only extend a clip: with a last key at 1.5, a length of 1 becomes
        // 1.5 and a length of 2 stays.
        clip.length = std::max(clip.length, times.back());
    }
    return clip;
}

StateGraph::Parameter ReadParameter(const XmlElement& element) {
    const std::string name = element.Require("name");
    const auto kind = element.Get("kind", StateGraph::Parameter::Kind::Bool);
    return {name, ParameterKey(name).id, kind, element.Get("value", 0.0f)};
}

}  // namespace

// Setting the lowest bit keeps the id from being 0, also after the cast to int: a hash of 0 gives
// 1, and 6 gives 7.
ParameterKey::ParameterKey(std::string_view name) : id(static_cast<int>(TextHash{}(name) | 1)) {}

std::shared_ptr<StateGraph> StateGraph::Decode(const AssetFile& file) {
    return std::make_shared<StateGraph>(Read(ParseXml(file.bytes, file.origin)));
}

StateGraph StateGraph::Read(const XmlElement& root) {
    // Names come first, because transitions may point forward.
    StateGraph graph;
    for (const XmlElement& child : root.children) {
        if (child.name == "Parameter") {
            graph.parameters.push_back(ReadParameter(child));
        } else if (child.name == "Clip") {
            graph.clips.push_back(ReadClip(child));
        } else if (child.name == "State") {
            // Transitions find states by name and would only ever reach the first of two
            // namesakes.
            if (graph.FindState(child.Require("name"))) throw child.Fault("there is a state of this name already");
            graph.states.push_back({.name = child.Require("name")});
        } else if (child.name != "To") {
            throw child.Fault("unknown element " + child.name);
        }
    }
    if (graph.states.empty()) throw root.Fault("a controller needs a state");

    // The first pass added one state for each State element, in the same order, so this iterator
    // keeps step with the elements. Nothing may be added to the states during the loop, or the
    // iterator would dangle.
    auto state = graph.states.begin();
    for (const XmlElement& child : root.children) {
        if (child.name == "State") ReadState(graph, child, *state++);
        if (child.name == "To") graph.anyStateTransitions.push_back(ReadTransition(graph, child));
    }
    return graph;
}

std::optional<size_t> StateGraph::FindState(std::string_view name) const {
    return IndexOf(states, name, &State::name);
}

std::optional<size_t> StateGraph::FindParameter(ParameterKey key) const {
    return IndexOf(parameters, key.id, &Parameter::id);
}

}  // namespace halcyra
