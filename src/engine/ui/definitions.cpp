/*
 * Lets documents define elements of their own and swaps a use for a filled copy of the
 * definition's pattern. AddFrom collects the definitions. Expand takes the arguments off the use,
 * fills them into the pattern and lays what is left of the use over the result. It goes one step
 * only: elements in the result that name a definition are not expanded by the same call.
 */
#include "engine/ui/definitions.h"

#include <algorithm>

namespace halcyra {
namespace {

using Arguments = std::map<std::string, std::string, std::less<>>;

std::string Substitute(std::string_view text, const Arguments& arguments) {
    std::string result;
    // Each pass consumes the text up to one closing brace. If only icon is known, as coin, then
    // {icon}_{size} becomes coin_{size}: an unknown name keeps its braces, and inserted values are
    // not searched again.
    for (size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        const auto argument = arguments.find(text.substr(open + 1, close - open - 1));
        result += text.substr(0, open);
        result += argument != arguments.end() ? argument->second : text.substr(open, close + 1 - open);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

bool IsWanted(const XmlElement& pattern, const Arguments& arguments) {
    const auto holds = [&](const std::string& condition) {
        const std::string value = Substitute(condition, arguments);
        return !value.empty() && value != "false";
    };
    // An `unless` that is absent or comes out empty does not hold, so the element stays.
    return holds(pattern.Get("if", "true")) && !holds(pattern.Get("unless"));
}

// An attribute that is nothing but an empty parameter is left out. The use's children are moved to <Children/>.
XmlElement Instantiate(const XmlElement& pattern, const Arguments& arguments, XmlElement& use) {
    XmlElement made = use.Derive(pattern.name);
    for (const auto& [name, text] : pattern.attributes) {
        std::string value = Substitute(text, arguments);
        if (name != "if" && name != "unless" && (text.empty() || !value.empty())) made.Set(name, std::move(value));
    }
    for (const XmlElement& child : pattern.children) {
        if (child.name == "Children") {
            // The exchange empties the use, so a second Children element gets nothing and Expand
            // does not append them again.
            std::ranges::move(std::exchange(use.children, {}), std::back_inserter(made.children));
        } else if (IsWanted(child, arguments)) {
            made.children.push_back(Instantiate(child, arguments, use));
        }
    }
    return made;
}

}  // namespace

void Definitions::AddFrom(const XmlElement& document) {
    for (XmlElement definition : document.children) {
        if (definition.name != "Define") continue;
        if (definition.children.size() != 1) throw definition.Fault("a definition holds exactly one element");
        const std::string name = definition.Require("name");
        // With the name gone, the attributes that stay are the parameters, and their values are
        // the defaults.
        definition.Take("name");
        // A later definition of the same name replaces the earlier one.
        definitions_[name] = std::move(definition);
    }
}

bool Definitions::Expand(XmlElement& element) const {
    const auto found = definitions_.find(element.name);
    if (found == definitions_.end()) return false;

    Arguments arguments;
    for (const auto& [parameter, byDefault] : found->second.attributes) {
        arguments[parameter] = element.Take(parameter).value_or(byDefault);
    }
    XmlElement made = Instantiate(found->second.children.front(), arguments, element);
    // Parameters were taken off above, so these are plain attributes, and they win over the
    // pattern's own. Children that the pattern gave no place go to the end.
    for (auto& [name, value] : element.attributes) made.Set(name, std::move(value));
    std::ranges::move(element.children, std::back_inserter(made.children));
    element = std::move(made);
    return true;
}

}  // namespace halcyra
