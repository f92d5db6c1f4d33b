// Track kinds of the game's own for cut scenes: scene events at given moments, and blends of the scene's environment
// and of one light. Each is a component on the timeline's node.
#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/action.h"
#include "engine/timeline/timeline.h"

namespace halcyra {

// The named scene events that the event clips of a timeline call. It sits on the timeline's node.
class EventTable : public Component {
public:
    struct Entry {
        static void Describe(Type<Entry>& type);

        std::string m_Key;
        Action m_Event;
    };

    static void Describe(Type<EventTable>& type);

    // The event of the first entry with that very key. Without one, null, or with `addIfNotFound` a new empty one.
    Action* GetEvent(std::string_view key, bool addIfNotFound);
    // The position of the entry that holds that very event, or -1.
    int IndexOf(const Action* event) const;

    std::vector<Entry> m_Entries;
};

namespace TimelineExtension {

// Makes the calls of one scene event.
class SceneEventPlayable {
public:
    static SceneEventPlayable Create(const Action* event);
    void Initialize(const Action* event) { sceneEvent = event; }
    void OnTrigger(Node& sender) const;
    bool Empty() const { return sceneEvent == nullptr; }

    const Action* sceneEvent = nullptr;
};

struct EventClip : TimelineSpan {
    static constexpr float kNaturalDuration = 2;
    static void Describe(Type<EventClip>& type);
    std::string DisplayName() const { return eventName.empty() ? "<<Empty>>" : eventName; }

    std::string eventName;
};

// Each clip calls the event of its name in the node's table each time playback enters it.
class EventTrack : public Component, public TimelineListener {
public:
    static void Describe(Type<EventTrack>& type);

    // Empty when the name is empty, the node has no table, or the table lacks the name.
    SceneEventPlayable CreatePlayable(const EventClip& clip) const;
    void OnTimelineStep(const TimelineStep& step) override;

    // A clip without an end lasts its natural duration.
    std::vector<EventClip> clips;

private:
    void OnBuilt() override;
};

}  // namespace TimelineExtension

struct EnvironmentPlayableAsset : TimelineSpan {
    static void Describe(Type<EnvironmentPlayableAsset>& type);

    float reflectionIntensity = 1;
    float fogDensity = 0.5f;
};

// The weighted sums of the clips at one moment. Weights are taken as they are, so between clips both are 0.
struct EnvironmentPlayableMixer {
    static EnvironmentPlayableMixer Mix(const std::vector<EnvironmentPlayableAsset>& clips, float time);

    float reflectionIntensity = 0;
    float fogDensity = 0;
};

// Sets the scene's reflection intensity and fog density on every evaluated frame.
class EnvironmentPlayableTrack : public Component, public TimelineListener {
public:
    static void Describe(Type<EnvironmentPlayableTrack>& type);
    void OnTimelineStep(const TimelineStep& step) override;

    // Named apart from the other tracks' clips, so that one timeline's node can carry several kinds.
    std::vector<EnvironmentPlayableAsset> environmentClips;
};

struct LightPlayableAsset : TimelineSpan {
    static void Describe(Type<LightPlayableAsset>& type);

    Color color = kWhite;
    float intensity = 1;
};

struct LightPlayableMixer {
    // Black plus the weighted colours; overlapping clips add up.
    static LightPlayableMixer Mix(const std::vector<LightPlayableAsset>& clips, float time);

    Color color{0, 0, 0, 1};
    float intensity = 0;
};

// Sets the colour and intensity of the light on `target` on every evaluated frame.
class LightPlayableTrack : public Component, public TimelineListener {
public:
    static void Describe(Type<LightPlayableTrack>& type);
    void OnTimelineStep(const TimelineStep& step) override;

    Ref<Node> target;
    std::vector<LightPlayableAsset> lightClips;
};

}  // namespace halcyra
