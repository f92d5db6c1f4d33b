// A page of the options window, shown while its tab is selected.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

// A page of the window. It holds no option of its own: it shows and changes the options and the sound settings.
class UIOptionBase : public Component {
public:
    static void Describe(Type<UIOptionBase>& type);

    virtual void Open();
    virtual void OnClose();
};

}  // namespace halcyra
