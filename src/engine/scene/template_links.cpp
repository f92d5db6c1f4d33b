/*
 * Connects the links and actions of components to nodes and other components by name, and checks
 * that required links are set. Searches start at the given node and go up through its parents, so
 * the nearest match wins. Bind works from the target's side: TargetFor first tests a path against
 * the type alone, and Fill then follows the same path through the owner's data and may lengthen
 * lists on the way. SetLink and SetAction work from the owner's side, and CheckRequiredLinks is
 * meant for the time after all of these.
 */
#include "engine/scene/template_links.h"

#include <fmt/format.h>

#include "engine/scene/global.h"
#include "engine/scene/template.h"

namespace halcyra::template_links {
namespace {

// Fill lengthens a list up to the written index, so this limits what one bind can allocate; the
// highest index accepted is 9999.
constexpr size_t kLongestBoundList = 10'000;

// The first step of a path such as "rows[2].icon".
struct Step {
    explicit Step(std::string_view path) {
        const size_t dot = path.find('.');
        if (dot != std::string_view::npos) rest = path.substr(dot + 1);
        field = path.substr(0, dot);
        const size_t bracket = field.find('[');
        if (bracket == std::string_view::npos) return;
        // For "rows[2].icon" the field is "rows[2]" here: the bracket is at 4 and the size 7, so
        // one character from position 5 is read, the "2". Without the closing bracket the index
        // stays empty and the next line throws.
        if (field.ends_with(']')) index = ParseNumber<size_t>(field.substr(bracket + 1, field.size() - bracket - 2));
        if (!index || *index >= kLongestBoundList) throw Error(fmt::format("'{}' has a wrong index", path));
        field = field.substr(0, bracket);
    }

    std::string_view field;
    std::optional<size_t> index;
    std::string_view rest;
};

// What the link at the end of the path could point at on `node`; null when the type has no such path.
Object* TargetFor(const TypeInfo& type, std::string_view path, Node& node) {
    const Step step(path);
    const FieldInfo* field = type.FindField(step.field);
    if (!field || field->internal || (step.index && !field->type->list)) return nullptr;
    const ValueType& held = field->type->list ? *field->type->list->element : *field->type;
    // An empty rest marks the end of the path, which has to be a link. A null from here lets Bind
    // try the next component, whereas a malformed index throws and ends the search.
    if (step.rest.empty()) return held.link ? held.link->Fit(node) : nullptr;
    return held.record ? TargetFor(held.record(), step.rest, node) : nullptr;
}

// Fills the link at the end of a valid path. Answers false when it is taken.
bool Fill(const TypeInfo& type, void* record, std::string_view path, Object& target) {
    const Step step(path);
    // Dereferenced without a test, because TargetFor has accepted the same path for the same type.
    const FieldInfo& field = *type.FindField(step.field);
    const auto fill = [&](const ValueType& held, void* value) {
        if (held.record) return Fill(held.record(), value, step.rest, target);
        if (held.link->get(value)) return false;
        held.link->set(value, &target);
        return true;
    };
    void* value = field.In(record);
    const ListOperations* list = field.type->list;
    if (!list) return fill(*field.type, value);
    if (step.index) {
        // Never shortens the list: index 2 makes an empty list three entries long and leaves one
        // of five alone. The entries before it stay unbound until other binds fill them.
        list->resize(value, std::max(list->size(value), *step.index + 1));
        return fill(*list->element, list->at(value, *step.index));
    }
    // Without an index the first entry whose link is still empty gets the target: if only the
    // first of three rows has an icon, "rows.icon" goes to the second. When all are taken, a new
    // entry is appended.
    for (size_t i = 0; i < list->size(value); ++i) {
        if (fill(*list->element, list->at(value, i))) return true;
    }
    return fill(*list->element, list->Append(value));
}

Ref<Node> FindNearest(Node& from, std::string_view path) {
    if (path.starts_with('@')) return Global<TemplateSource>::Get().LoadTemplate(path.substr(1));
    const size_t slash = path.find('/');
    // Each round searches the whole tree below one scope, then the parent's. For "shop/title" a
    // "shop" without a "title" below it does not count, and the search goes on one level up.
    for (Ref<Node> scope = from; scope; scope = scope->Parent()) {
        Ref<Node> found = scope->FindInTree(path.substr(0, slash));
        if (found && slash != std::string_view::npos) found = found->Find(path.substr(slash + 1));
        if (found) return found;
    }
    throw Error(fmt::format("there is no node '{}'", path));
}

Component& FindReceiver(Node& from, std::string_view method) {
    for (Ref<Node> scope = from; scope; scope = scope->Parent()) {
        for (Component* component : scope->Components()) {
            if (component->Description().FindMethod(method)) return *component;
        }
    }
    throw Error(fmt::format("no component here or above lists the method '{}'", method));
}

void BindCall(Node& node, Action& action, std::string_view call) {
    const size_t open = call.find('(');
    if (open != std::string_view::npos && !call.ends_with(')')) throw Error(fmt::format("'{}' lacks its ')'", call));
    std::string_view method = Trim(call.substr(0, open));
    // In "Shop.Buy(3)" the parenthesis is at 8 and the size is 11, which leaves one character,
    // "3". The argument is not trimmed.
    const std::string_view argument =
        open == std::string_view::npos ? "" : call.substr(open + 1, call.size() - open - 2);
    // "Other.Method" looks for the receiver from the node of that name.
    const size_t dot = method.rfind('.');
    Node& start = dot == std::string_view::npos ? node : *FindNearest(node, method.substr(0, dot));
    // Without a dot, npos + 1 wraps to 0 and nothing is removed.
    method.remove_prefix(dot + 1);

    using enum Action::Pass;
    // "Buy" and "Buy()" both come out as Value. The words "node" and "name" are taken as keywords,
    // so neither can be passed as constant text.
    const Action::Pass pass = argument.empty()     ? Value
                              : argument == "node" ? Node
                              : argument == "name" ? Name
                                                   : Constant;
    action.Bind(FindReceiver(start, method), std::string(method), pass, argument);
}

// The two overloads call each other: a record leads to the values of its fields, and a value to
// the record or the entries it holds.
void CheckLinks(const ValueType& type, const void* value, const std::string& path);

void CheckLinks(const TypeInfo& type, const void* record, const std::string& path) {
    for (const FieldInfo& field : type.Fields()) {
        // An optional field is skipped with all that lies below it, even links inside it that are
        // not optional. The test for links also avoids building path texts for plain values.
        const bool mayHoldLinks = field.type->link || field.type->record || field.type->list;
        if (mayHoldLinks && !field.optional) CheckLinks(*field.type, field.In(record), path + "." + field.name);
    }
}

void CheckLinks(const ValueType& type, const void* value, const std::string& path) {
    // The path grows on the way down, so the message can read "Shop.rows[2].icon is not bound". An
    // empty list passes, as it has no entries to look at.
    if (type.link && !type.link->get(value)) throw Error(path + " is not bound");
    if (type.record) CheckLinks(type.record(), value, path);
    for (size_t i = 0; type.list && i < type.list->size(value); ++i) {
        CheckLinks(*type.list->element, type.list->At(value, i), fmt::format("{}[{}]", path, i));
    }
}

}  // namespace

void Bind(Node& node, std::string_view path) {
    const size_t colon = path.find(':');
    const std::string_view className = colon == std::string_view::npos ? "" : path.substr(0, colon);
    // "UIShop:label" splits into class and field path; without a colon, npos + 1 wraps to 0 and
    // the whole text is the path.
    const std::string_view fieldPath = path.substr(colon + 1);
    for (Ref<Node> scope = node; scope; scope = scope->Parent()) {
        for (Component* owner : scope->Components()) {
            const TypeInfo& type = owner->Description();
            if (!className.empty() && type.Name() != className) continue;
            // The target is what fits on the node being bound, whatever scope the owner is found
            // in. A link that is already taken is no error: the search moves on to the next
            // component and then further up.
            Object* target = TargetFor(type, fieldPath, node);
            // A tab that binds itself into "subTabs" means the list of the tab above.
            if (target && target != owner && Fill(type, owner->Address(), fieldPath, *target)) return;
        }
    }
    throw Error(fmt::format("no component here or above has a free field '{}' that fits this node", path));
}

void SetLink(Node& node, const ValueType& type, void* value, std::string_view text) {
    if (type.list) {
        // Adds to what the list already holds, one entry for each item.
        for (const std::string& item : SplitItems(text))
            SetLink(node, *type.list->element, type.list->Append(value), item);
        return;
    }
    // Leaves the link as it is; if it is empty and not optional, CheckRequiredLinks reports it
    // later.
    if (text.empty()) return;
    // The name finds a node, and Fit picks what the link can hold from it, or null.
    Object* target = type.link->Fit(*FindNearest(node, text));
    if (!target) throw Error(fmt::format("'{}' does not fit a {}", text, type.name()));
    type.link->set(value, target);
}

void SetAction(Node& node, Action& action, std::string_view text) {
    // "Buy(3); Close" makes two calls, and a trailing semicolon is harmless. The split knows
    // nothing of parentheses, so an argument cannot contain a semicolon: "Say(a;b)" fails for its
    // missing ")".
    for (const std::string& call : Split(text, ';')) {
        if (!Trim(call).empty()) BindCall(node, action, Trim(call));
    }
}

void CheckRequiredLinks(Component& component) {
    CheckLinks(component.Description(), component.Address(), component.Description().Name());
}

}  // namespace halcyra::template_links
