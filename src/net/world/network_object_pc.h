// Reports the local player's movement and skill starts to the server.
#pragma once

#include "base/math.h"
#include "engine/scene/component.h"
#include "net/protocol/object_codes.h"

namespace halcyra {

class NetworkObjectPC : public Component {
public:
    // Takes the present position as reported, without sending it.
    void Reset();
    void OnSkill(int skillID);

    bool isPause = false;  // set while the player is in a portal

private:
    void OnStart() override;
    void LateUpdate() override;
    void Report(MOVE_FLAG flag);
    void Send(MOVE_FLAG flag) const;

    Vec3 reportedPosition_{};
    float secondsToReport_ = 0;
    bool isMoving_ = false;
};

}  // namespace halcyra
