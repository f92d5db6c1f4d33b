// A tab that shows how far the player has come in what it lists, and how many of its entries wait to be claimed.
#pragma once

#include "ui/shell/ui_tab_base.h"

namespace halcyra {

class Label;
class Sprite;

class UIAchieveTab : public UITabBase {
public:
    static void Describe(Type<UIAchieveTab>& type);

    // Also forgets the counts.
    void NonActive() override;
    // "currCount / MaxCount", and the bar filled as far.
    void SetProgressBar();

    int NewInfoCount() const { return newInfoCount_; }
    // Never below 0. The tab's "new" mark shows while it is above.
    void SetNewInfoCount(int count);

    int currCount = 0;
    int MaxCount = 0;
    Ref<Sprite> progressBar;
    Ref<Label> progressLabel;

private:
    int newInfoCount_ = 0;
};

}  // namespace halcyra
