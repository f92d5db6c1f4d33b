// A button that is on or off: a check box, a radio button or a tab. It shows its child "On" or its child "Off".
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/change_notice.h"

namespace halcyra {

class Toggle : public Button {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return on_; }
    // Switching on switches the rest of the group off first.
    void SetOn(bool on);
    // Toggles with the same number above 0 form a group, under the nearest node that holds more than one of them.
    // A tap never switches a grouped toggle off.
    int Group() const { return group_; }

    void OnTap(const Pointer& pointer) override;

    // Offers the new state.
    Action onChange;

protected:
    void OnBuilt() override;

private:
    std::vector<Ref<Toggle>> RestOfGroup() const;
    void ShowState();

    bool on_ = false;
    int group_ = 0;
    ChangeNotice notice_;
};

}  // namespace halcyra
