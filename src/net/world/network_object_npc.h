// Glides the node of a remote object along the navigation mesh to each position that the server sends.
#pragma once

#include "base/checked.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"
#include "net/protocol/object_codes.h"

namespace halcyra {

class ObjectData;

class NetworkObjectNPC : public Component {
public:
    // Replaces the running glide. `speed` is in units a second, before the object's own speed factor.
    void NextMovePos(Vec3 position, float angle, float speed = 4);
    void SetEndAngle(float angle) { endAngle_ = angle; }
    virtual bool isRunning() const { return static_cast<bool>(glide_); }

    Shared<ObjectData> objData;
    MOVE_FLAG moveFlag = MF_LAST;  // of the last move

private:
    Routine Glide(NavPath path, float speed);

    float endAngle_ = 0;
    RoutineHandle glide_;
};

// Another player keeps running between two reports, until a move with another flag arrives.
class NetworkObjectOPC : public NetworkObjectNPC {
public:
    bool isRunning() const override { return moveFlag == MF_RUN || NetworkObjectNPC::isRunning(); }
};

}  // namespace halcyra
