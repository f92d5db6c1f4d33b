// The second half of building a template: once all nodes exist, links and actions are pointed at them.
#pragma once

#include <string_view>

#include "base/xml.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"

// All of these throw an Error without a place, which the builder adds.
namespace halcyra::template_links {

// One item of a `bind` attribute on `node`.
void Bind(Node& node, std::string_view path);

// The value of an attribute that names a link field, or a list of links, of a component on `node`.
void SetLink(Node& node, const ValueType& type, void* value, std::string_view text);

void SetAction(Node& node, Action& action, std::string_view text);

void CheckRequiredLinks(Component& component);

}  // namespace halcyra::template_links
