// Named fragments of body descriptions, pasted in by <Use piece="name" variable="value"/>.
#pragma once

#include <map>
#include <string>

#include "base/xml.h"

namespace halcyra {

class Pieces {
public:
    // Takes the <Piece id="name"> elements inside a root. Their other attributes are defaults for variables.
    void AddAll(const XmlElement& root);

    // A copy of the element with every <Use> inside it replaced by its piece's children, and every $variable by its
    // value. Variables reach the pieces that a piece uses.
    XmlElement Expand(const XmlElement& element) const { return Expand(element, {}, 0); }

private:
    using Variables = std::map<std::string, std::string>;

    XmlElement Expand(const XmlElement& element, const Variables& variables, int depth) const;
    XmlElement Paste(const XmlElement& use, Variables variables, int depth) const;

    std::map<std::string, XmlElement> pieces_;
};

}  // namespace halcyra
