// Turns the description of one body or weapon into its model and its controller (see docs/models.md).
#pragma once

#include <vector>

#include "base/xml.h"
#include "tools/pack/glb_writer.h"

namespace halcyra {

struct Body {
    GlbModel model;
    // Has no children for a thing that is not animated.
    XmlElement controller;
    // For the root of the body's template.
    std::vector<XmlElement> components;
};

// `description` is a <Model> whose pieces have been pasted in. Throws an Error with file and line.
Body BuildBody(const XmlElement& description);

}  // namespace halcyra
