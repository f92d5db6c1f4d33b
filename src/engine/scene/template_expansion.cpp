/*
 * Replaces the includes and repeats of an XML tree by the elements they stand for, and lets the
 * registered rewriters change the result. Expander works from the root down: Resolve turns one
 * element into none, one or several, and Expand applies it to an element's children before and
 * after the rewriters have seen that element. Variables are text replacements in attribute values,
 * made before the element is resolved, so a path or a count can hold one too.
 */
#include <fmt/format.h>

#include <map>

#include "engine/scene/global.h"
#include "engine/scene/template.h"

namespace halcyra {
namespace {

// Bounds that stop a file which includes itself, or repeats without sense.
constexpr int kDeepestNesting = 100;
// Bounds the count of a single Repeat as well as the elements of a whole expansion.
constexpr int kMostElements = 200'000;

using Variables = std::map<std::string, std::string, std::less<>>;

// The vector is created at the first call, so a registration from another file's static
// initializer finds it whatever the order of initialization.
std::vector<TemplateRewriter>& Rewriters() {
    static std::vector<TemplateRewriter> rewriters;
    return rewriters;
}

// Names that are not among the variables stay, for an inner repeat to fill.
std::string Substitute(std::string_view text, const Variables& variables) {
    std::string result;
    while (true) {
        const size_t open = text.find("${");
        const size_t close = text.find('}', open);
        if (close == std::string_view::npos) return result.append(text);
        const std::string_view item = text.substr(open + 2, close - open - 2);
        const size_t colon = item.find(':');
        const auto variable = variables.find(item.substr(0, colon));
        // An unknown name is copied with its braces, a known one only up to the "${". The value
        // put in is not scanned again, so a "${" inside it stays as text in this pass.
        result += text.substr(0, variable == variables.end() ? close + 1 : open);
        if (variable != variables.end()) {
            // In "${i:D2}" the name is "i" and the format "D2". The format is used only if the
            // value reads as an integer; otherwise the value goes in as it is.
            const auto number = colon == std::string_view::npos ? std::nullopt : ParseNumber<int>(variable->second);
            result += number ? FormatValue(*number, item.substr(colon + 1)) : variable->second;
        }
        text.remove_prefix(close + 1);
    }
}

void Substitute(XmlElement& element, const Variables& variables) {
    for (XmlAttribute& attribute : element.attributes) attribute.value = Substitute(attribute.value, variables);
    // An inner repeat's counter hides an outer one of the same name.
    Variables inner = variables;
    // The Repeat's own attributes have just been filled with the outer values, so count="${i}"
    // means the outer counter, while "${i}" in its children waits for the inner rounds.
    if (element.name == "Repeat") inner.erase(element.Get("counter", "i"));
    for (XmlElement& child : element.children) Substitute(child, inner);
}

std::vector<Variables> RoundsOf(const XmlElement& repeat) {
    std::vector<Variables> rounds;
    if (const std::string* each = repeat.Find("each")) {
        const auto names = SplitWords(repeat.Get("as", "item"));
        for (const std::string& item : SplitItems(*each)) {
            const auto values = Split(item, '|');
            if (values.size() != names.size()) throw repeat.Fault(fmt::format("'{}' does not fit 'as'", item));
            Variables& round = rounds.emplace_back();
            for (size_t i = 0; i < names.size(); ++i) round[names[i]] = Trim(values[i]);
        }
    } else {
        const int count = repeat.Require<int>("count");
        // Tested before the resize, where a negative count would turn into a huge size. Zero is
        // allowed and makes the Repeat vanish.
        if (count < 0 || count > kMostElements) throw repeat.Fault("the count is out of range");
        rounds.resize(count);
    }
    int counter = repeat.Get("from", 0);
    // Written last, so the counter wins over a name in "as" that equals it. With count="3" and
    // from="1" the rounds get "1", "2" and "3".
    for (Variables& round : rounds) round[repeat.Get("counter", "i")] = std::to_string(counter++);
    return rounds;
}

Variables TakeParameters(XmlElement& included, XmlElement& include) {
    Variables parameters;
    for (const XmlElement& child : included.children) {
        if (child.name != "Param") continue;
        const std::string name = child.Require("name");
        // Taking the attribute away matters: whatever is left on the include is later set on the
        // included root.
        const auto given = include.Take(name);
        if (!given && !child.Has("default")) throw include.Fault(fmt::format("the parameter '{}' is missing", name));
        parameters[name] = given.value_or(child.Get("default"));
    }
    std::erase_if(included.children, [](const XmlElement& child) { return child.name == "Param"; });
    return parameters;
}

bool FillSlot(XmlElement& element, const std::vector<XmlElement>& content) {
    for (auto child = element.children.begin(); child != element.children.end(); ++child) {
        if (child->name == "Slot") {
            // Inserting invalidates the loop's iterators, hence the return right after. Only the
            // first slot in document order is filled, and an include without children still
            // removes it.
            element.children.insert(element.children.erase(child), content.begin(), content.end());
            return true;
        }
        if (FillSlot(*child, content)) return true;
    }
    return false;
}

XmlElement ReadIncluded(const XmlElement& include, const std::string& path) {
    try {
        return Global<TemplateSource>::Get().ReadInclude(path, include);
    } catch (const Error& failure) {
        throw include.Fault(failure.what());
    }
}

XmlElement ResolveInclude(XmlElement include) {
    XmlElement included = ReadIncluded(include, include.Require("path"));
    include.Take("path");
    // Done before the include's attributes and children are merged in, so the parameters of the
    // included file do not reach into text that came from the including one.
    Substitute(included, TakeParameters(included, include));
    for (const auto& [name, value] : include.attributes) {
        // If the root has bind="label" and the include bind="icon", the result is "label icon";
        // other attributes are replaced.
        const bool addsUp = (name == "bind" || name == "component") && included.Has(name);
        included.Set(name, addsUp ? included.Get(name) + " " + value : value);
    }
    if (!FillSlot(included, include.children)) {
        included.children.insert(included.children.end(), include.children.begin(), include.children.end());
    }
    return included;
}

class Expander {
public:
    XmlElement ExpandRoot(XmlElement root) {
        // The root is moved away below; this keeps an element to raise the last fault from.
        const XmlElement place = root.Derive("");
        // A file with parameters can also be built on its own, from their defaults.
        XmlElement noArguments = place;
        Substitute(root, TakeParameters(root, noArguments));
        std::vector<XmlElement> roots;
        Resolve(std::move(root), roots, 0);
        // A Repeat as root with a count of 2 gives two elements, a Slot gives none.
        if (roots.size() != 1) throw place.Fault("a template has exactly one root");
        Expand(roots.front(), 0);
        return std::move(roots.front());
    }

private:
    void Expand(XmlElement& element, int depth) {
        ResolveChildren(element, depth);
        for (const TemplateRewriter rewrite : Rewriters()) rewrite(element);
        // Rewriters may have added includes or repeats among the children. The element itself is
        // not resolved again, so one that a rewriter renames to Include would stay as it is.
        ResolveChildren(element, depth);
        for (XmlElement& child : element.children) Expand(child, depth + 1);
    }

    void ResolveChildren(XmlElement& element, int depth) {
        for (XmlElement& child : std::exchange(element.children, {})) {
            Resolve(std::move(child), element.children, depth);
        }
    }

    // Appends the elements that `element` stands for.
    void Resolve(XmlElement element, std::vector<XmlElement>& resolved, int depth) {
        // Depth grows with each include or repeat that is resolved and with each level of
        // children, so plain nesting uses it up too.
        if (depth > kDeepestNesting) throw element.Fault("nested too deep; does a template include itself?");
        // Counts calls, not finished nodes: a plain child that the rewriters leave alone costs
        // two, one for each pass in Expand. It also catches nested repeats whose single counts are
        // within bounds, such as 1000 times 1000.
        if (++elements_ > kMostElements) throw element.Fault("the template is too large");
        if (element.name == "Include") {
            Resolve(ResolveInclude(std::move(element)), resolved, depth + 1);
        } else if (element.name == "Repeat") {
            for (const Variables& round : RoundsOf(element)) {
                for (XmlElement child : element.children) {
                    // Each round works on its own copy, as the replacement overwrites the
                    // placeholders that the next round needs.
                    Substitute(child, round);
                    Resolve(std::move(child), resolved, depth + 1);
                }
            }
        } else if (element.name != "Slot") {
            // A Slot that no include has filled is dropped here together with its children.
            resolved.push_back(std::move(element));
        }
    }

    int elements_ = 0;
};

}  // namespace

bool RegisterTemplateRewriter(TemplateRewriter rewriter) noexcept {
    Rewriters().push_back(rewriter);
    return true;
}

XmlElement ExpandTemplate(XmlElement root) {
    return Expander().ExpandRoot(std::move(root));
}

}  // namespace halcyra
