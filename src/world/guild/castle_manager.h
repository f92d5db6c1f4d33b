// The siege map's controller: it shows the gates that stand, the ready zone and the attackers' path, sets the siege's
// music, plays the short guide before the war and then offers the guide window, and tells where each castle object
// stands on the map.
#pragma once

#include <vector>

#include "base/date_time.h"
#include "base/math.h"
#include "engine/scene/component.h"
#include "world/guild/castle_records.h"

namespace halcyra {

class Timeline;

// Where one castle object stands in the scene.
struct CasleGameObjData {
    static void Describe(Type<CasleGameObjData>& type);

    Ref<Node> obj;
    int obj_index = 0;  // a CASTLE_OBJECT_INDEX
};

class CastleManager : public Component {
public:
    static inline Ref<CastleManager> instance;
    static void Describe(Type<CastleManager>& type);

    // The music that comes with the ready phase.
    static constexpr int kReadyMusic = 2045;

    // The local position of that castle object's scene node; zero when the scene has none.
    Vec3 GetCastleObjPos(int index) const;
    // Bound to the guide's skip button.
    void SkipGuide();

    Ref<Node> door1;
    Ref<Node> door2;
    Ref<Node> door3;
    Ref<Node> ReadyZone;
    Ref<Node> Guide;
    Ref<Timeline> GuideDirector;
    Ref<Node> attackPathObj;
    int Castle_ID = 1;
    std::vector<CasleGameObjData> castleGameObjList;

    bool isViewGuide = false;
    bool isViewHelp = false;
    DateTime _guideTimeStart;
    DateTime _guideTimeEnd;
    int castleState = CASTLE_STATE_INVALID;

private:
    bool hidHud_ = false;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Update() override;

    void UpdateGuide(DateTime now);
    void UpdatePath();
    void UpdateGates();
    void UpdateReadyZone();
};

}  // namespace halcyra
