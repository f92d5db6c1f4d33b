// Elements that are defined in terms of other elements, for the theme and for the atlas presets.
//
//     <Define name="Heading" text="" color="FFFFFF">     parameters with their defaults
//       <Box> <Label if="{text}" text="{text}" color="{color}"/> <Children/> </Box>
//     </Define>
//
// A use's other attributes go to the definition's root, and its children to the <Children/> or else to the root's end.
// An element is left out when its `if` is empty or "false", or when its `unless` is not.
#pragma once

#include <map>
#include <string>

#include "base/xml.h"

namespace halcyra {

class Definitions {
public:
    // Takes the <Define> children of `document`.
    void AddFrom(const XmlElement& document);

    bool Has(const std::string& name) const { return definitions_.contains(name); }
    // Replaces `element` by what it stands for, once; its descendants stay as they are. False when it is not defined.
    bool Expand(XmlElement& element) const;

private:
    std::map<std::string, XmlElement> definitions_;
};

}  // namespace halcyra
