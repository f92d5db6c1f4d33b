// Directs a cut scene or a screen's sequence: tracks that move, pose and show nodes and make timed calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/key_list.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"

namespace halcyra {

// The stretch of a timeline that one frame has played.
struct TimelineStep {
    // Whether playback passed that moment in this step. Moments that were jumped over never count.
    bool Crosses(float time) const { return (jumped ? time >= from : time > from) && time <= to; }

    float from = 0;
    float to = 0;
    // Playback began at `from`, or its time was set to it.
    bool jumped = false;
};

// A stretch of a track. Without an end it lasts for ever.
struct TimelineSpan {
    static void Describe(Type<TimelineSpan>& type);

    bool Contains(float time) const { return time >= start && time < end; }
    // 0 outside, and 1 between the fades.
    float Weight(float time) const;
    // Playback ran into it, or began inside it.
    bool EnteredBy(const TimelineStep& step) const {
        return step.Crosses(start) || (step.jumped && Contains(step.from));
    }

    float start = 0;
    float end = INFINITY;
    float fadeIn = 0;
    float fadeOut = 0;
};

// For components on a timeline's node that are tracks of a kind of their own.
class TimelineListener {
public:
    virtual void OnTimelineStep(const TimelineStep& step) = 0;

protected:
    ~TimelineListener() = default;
};

struct TimelineTrack {
    // A clip of the target's animator.
    struct Motion : TimelineSpan {
        static void Describe(Type<Motion>& type);

        std::string clip;
        bool loop = false;
    };

    struct Call {
        static void Describe(Type<Call>& type);

        float time = 0;
        Action action;
    };

    static void Describe(Type<TimelineTrack>& type);

    std::string name;
    // May be bound to another node at any time. Without one, only the calls are made.
    Ref<Node> target;
    bool muted = false;
    std::vector<KeyList> keys;
    std::vector<Motion> motions;
    // When there are any, the target is switched on inside them and off outside.
    std::vector<TimelineSpan> shown;
    std::vector<Call> calls;
};

class Timeline : public Component {
public:
    static void Describe(Type<Timeline>& type);
    Timeline();
    ~Timeline() override;

    // From the time that is set; from the start when that is the end.
    void Play();
    // Rewinds, and leaves the nodes as they are. Hiding the timeline stops it too.
    void Stop();
    bool IsPlaying() const { return playing_; }

    // At the natural end playback stops and the time stays at the duration.
    float CurrentTime() const { return time_; }
    // The calls in between are not made. Set to the duration, the timeline shows its last moment and ends.
    void SetTime(float seconds);
    float Duration() const { return duration_; }

    // Null for an unknown name.
    TimelineTrack* FindTrack(std::string_view name);

    // The engine calls this once a frame, after the animators.
    void Advance(float seconds);

    std::vector<TimelineTrack> tracks;
    // Starts over whenever it is shown.
    bool autoPlay = false;

private:
    struct Mover;

    void OnShow() override;
    void OnHide() override;

    void Show(size_t track, float time);
    void MakeCalls(const TimelineStep& step);

    float duration_ = 0;
    float time_ = 0;
    bool playing_ = false;
    bool jumped_ = true;
    // One for each track.
    std::vector<std::unique_ptr<Mover>> movers_;
};

}  // namespace halcyra
