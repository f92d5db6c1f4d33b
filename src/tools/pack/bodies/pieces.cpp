/*
 * Expands descriptions by copying the tree, filling in variables and putting pieces in place of
 * their uses. Expand walks the elements and hands each <Use> to Paste, which sets up the variables
 * and calls Expand on the piece. The depth counts nested uses, not nested elements.
 */
#include "tools/pack/bodies/pieces.h"

#include <algorithm>
#include <cctype>

namespace halcyra {
namespace {

constexpr int kDeepestUse = 16;

std::string Substitute(const XmlElement& element, std::string_view text,
                       const std::map<std::string, std::string>& variables) {
    std::string result;
    for (size_t mark = text.find('$'); mark != text.npos; mark = text.find('$')) {
        result += text.substr(0, mark);
        text.remove_prefix(mark + 1);
        // A name is the longest run of letters, so "$size2" with a size of 3 gives "32". Inserted
        // values aren't searched for further marks.
        const auto end = std::ranges::find_if_not(text, [](unsigned char c) { return std::isalpha(c) != 0; });
        const std::string name(text.begin(), end);
        if (!variables.contains(name)) throw element.Fault("$" + name + " has no value");
        result += variables.at(name);
        text.remove_prefix(name.size());
    }
    return result.append(text);
}

}  // namespace

void Pieces::AddAll(const XmlElement& root) {
    for (const XmlElement& child : root.children) {
        // Stores a copy, so the root may go away afterwards.
        if (child.name == "Piece" && !pieces_.emplace(child.Require("id"), child).second) {
            throw child.Fault("there is a piece of this name already");
        }
    }
}

XmlElement Pieces::Expand(const XmlElement& element, const Variables& variables, int depth) const {
    XmlElement expanded = element.Derive(element.name);
    for (const auto& [name, value] : element.attributes) expanded.Set(name, Substitute(element, value, variables));
    for (const XmlElement& child : element.children) {
        if (child.name == "Piece") continue;
        // Expanded before it is pasted, so side="$side" on a <Use> hands on the value from
        // outside.
        XmlElement copy = Expand(child, variables, depth);
        if (copy.name == "Use") {
            std::ranges::move(Paste(copy, variables, depth + 1).children, std::back_inserter(expanded.children));
        } else {
            expanded.children.push_back(std::move(copy));
        }
    }
    return expanded;
}

XmlElement Pieces::Paste(const XmlElement& use, Variables variables, int depth) const {
    const auto piece = pieces_.find(use.Require("piece"));
    if (piece == pieces_.end()) throw use.Fault("there is no piece '" + use.Get("piece") + "'");
    // Stops a piece that leads back to itself, which would otherwise recurse without end.
    if (depth > kDeepestUse) throw use.Fault("the piece uses itself");
    // Attributes of the <Use> win over variables from outside, and the piece's defaults fill only
    // what is left. `variables` is a copy, so nothing set here reaches the neighbours of the
    // <Use>.
    for (const auto& [name, value] : use.attributes) variables[name] = value;
    for (const auto& [name, value] : piece->second.attributes) variables.try_emplace(name, value);
    return Expand(piece->second, variables, depth);
}

}  // namespace halcyra
