// The achievement screen's copy of one record of the tracker, taken when the screen opens and when a row is redrawn.
#pragma once

namespace halcyra {

struct UIAchievementData {
    int index() const { return index_; }
    // Copies the tracker's record; without one, step 1 with nothing done.
    void SetIndex(int achievementIndex);

    int step = 1;
    int count = 0;
    bool isComplete = false;
    bool isReward = false;

private:
    int index_ = 0;
};

}  // namespace halcyra
