// Walks a node along paths of the navigation mesh, or only works out where it should be next.
#pragma once

#include <optional>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace halcyra {

// It is at full speed from its first step, and forgets its path when it is disabled.
class NavAgent : public Component {
public:
    static void Describe(Type<NavAgent>& type);

    // Cheap to call every frame. Answers whether there is a path, be it a partial one.
    bool SetDestination(Vec3 destination);
    void SetPath(NavPath path);
    void ClearPath();
    // False again on arrival.
    bool HasPath() const { return nextCorner_ < path_.corners.size(); }

    // Where the agent is. When `movesNode` is off, the owner puts the node there.
    Vec3 NextPosition() const { return position_; }
    Vec3 Velocity() const { return velocity_; }

    // The engine calls this once a frame, after the routines.
    void Advance(float seconds);

    // Units and degrees for each second.
    float speed = 3.5f;
    float turnSpeed = 720;
    // Agents that move their nodes keep this much room around themselves.
    float radius = 0.4f;
    NavAreas areas = kAllAreas;
    bool movesNode = true;
    bool turnsNode = true;

private:
    void OnShow() override;
    void OnHide() override;

    void Plan(Vec3 destination);
    Vec3 StepAlongPath(float distance);
    Vec3 Jostle(float seconds) const;

    NavPath path_;
    size_t nextCorner_ = 0;
    std::optional<Vec3> destination_;
    int plannedRevision_ = 0;
    Vec3 position_;
    Vec3 velocity_;
};

}  // namespace halcyra
