// Builds templates and scenes from XML. Each element is a node:
//
//   <Node>, <Scene>           a plain node
//   <AnyComponent>            a node with that registered component
//   <Component type="X"/>     no node: one more component on the enclosing node, with its fields as attributes
//   <Item field="f"/>         no node: sets the record field f of the enclosing component, or appends to that list
//   <Repeat count="3" from="1">                      its children once for each ${i}; ${i:D2} formats it
//   <Repeat each="a|A, b|B" as="icon text">          the same for each item, with ${icon}, ${text} and ${i}
//   <Include path="..."/>     another file's root. Attributes give its <Param name="x" default=""/> as ${x}, or else
//                             replace the root's own. Children go where it has <Slot/>, or else last.
//
// Attributes of a node: name, active, position, rotation, scale, layer, tag; `component` (more class names); and
// `bind`, which puts the node, or its fitting component, into a link field of the nearest component above that has
// one free: "label", "rows[2].icon", "rows.icon" (the next row that lacks one), "UIShop:label", or several of these.
//
// Any other attribute sets the described field of that name on the node's first component that has it. For a link
// the value is the name of the nearest such node (or a name and a path below it), or "@path" for a template; for
// an Action it names a method of the nearest component that lists it. `enabled` is about the element's own component.
#pragma once

#include <functional>
#include <string_view>

#include "base/xml.h"
#include "engine/scene/node.h"

namespace halcyra {

// Where the builder finds other files. The asset layer installs one as a Global. All three throw for an unknown path.
class TemplateSource {
public:
    virtual ~TemplateSource() = default;

    virtual XmlElement ReadScene(std::string_view path) = 0;
    // `include` is the element that asks; its file is there for relative paths.
    virtual XmlElement ReadInclude(std::string_view path, const XmlElement& include) = 0;
    virtual Ref<Node> LoadTemplate(std::string_view path) = 0;
};

// A rewriter sees every element, parents first, after the includes and repeats among its children are resolved.
// It turns a vocabulary of its own (styles, composite widgets) into the one above. Register it from a static.
using TemplateRewriter = void (*)(XmlElement& element);
bool RegisterTemplateRewriter(TemplateRewriter rewriter) noexcept;

// Resolves includes and repeats, and applies the rewriters.
XmlElement ExpandTemplate(XmlElement root);

// Gives a template root for `Instantiate`, which lives until it is destroyed. No hook but OnBuilt has run on it.
// Throws an Error with file and line, and then leaves nothing behind.
Ref<Node> BuildTemplate(XmlElement root);

}  // namespace halcyra
