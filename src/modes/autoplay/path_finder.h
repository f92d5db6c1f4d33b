// The trail of arrows on the ground from the player to where the current quest task leads, with a marker on the goal.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class PathFinder : public Component {
public:
    static inline Ref<PathFinder> instance;
    static void Describe(Type<PathFinder>& type);

    Vec3 target() const { return target_; }
    // A new goal lays the trail afresh and moves the marker there; the same goal changes nothing.
    void SetTarget(Vec3 position);
    // Destroys the arrows, and hides the marker.
    void Clear();
    // The trail from the player's position to the goal.
    void GeneratorPath();

    Ref<Node> ArrowObj;
    Ref<Node> targetObj;
    Ref<Node> EffectList;

    // Corners of the last path, the start first.
    std::vector<Vec3> arrPos;
    // Index 0 stands on the goal, the last one nearest the start.
    std::vector<Ref<Node>> _pathObj;
    // Arrows kept hidden for the next trail.
    std::vector<Ref<Node>> pointObj;

private:
    void OnCreate() override;
    void Update() override;

    void MakePath();
    void PlaceArrow(Vec3 point, Vec3& previous);
    bool IsShownForPlayer() const;
    void TrimPassedArrows(Vec3 player);
    void ShowDistance(Vec3 player, bool isShown) const;

    Vec3 target_{};
    Vec3 startPos_{};
};

}  // namespace halcyra
