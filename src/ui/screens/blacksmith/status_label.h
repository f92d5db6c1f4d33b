// One option line of a workshop result: the option's name and its value.
#pragma once

#include "engine/ui/label.h"

namespace halcyra {

struct StatusLabel {
    static void Describe(Type<StatusLabel>& type) {
        type.Field("name", &StatusLabel::name);
        type.Field("value", &StatusLabel::value);
    }

    Ref<Label> name;
    Ref<Label> value;
};

}  // namespace halcyra
