/*
 * Builds a node tree with components from an expanded XML tree, in two phases. The walk in Fill
 * creates nodes and components and writes plain values at once, while work that can depend on
 * other nodes is queued as a Step. Build then runs the queues in a fixed order: links and actions,
 * binds, the check for unbound links, and OnBuilt last. The queued steps keep pointers and string
 * views into the XML tree, so it must stay unchanged until Build returns. An error during the
 * build destroys the unfinished root before it reaches the caller.
 */
#include "engine/scene/template.h"

#include <fmt/format.h>

#include "engine/scene/template_links.h"

namespace halcyra {
namespace {

// A described object that attributes can set: a component, or a record inside one. Lists grow while the template is
// built, so the address is worked out at each use.
struct Target {
    const TypeInfo* type;
    std::function<void*()> address;
};

Target TargetOf(Component& component) {
    return {&component.Description(), [&component] { return component.Address(); }};
}

class Builder {
public:
    void Build(const XmlElement& root, Node& node) {
        Fill(root, node);
        // Links written as attributes go first, so that a bind, which looks for a free field,
        // passes over those already filled. The check follows both, since either can fill a
        // required link. The braces copy the queues, so a step queued while these run would not be
        // run.
        for (const auto& steps : {linkSteps_, bindSteps_, checkSteps_, builtSteps_}) {
            for (const Step& step : steps) Run(step);
        }
    }

private:
    // Work that has to wait until all nodes exist.
    struct Step {
        const XmlElement* element;
        std::function<void()> run;
    };

    static void Run(const Step& step) {
        try {
            step.run();
        } catch (const Error& failure) {
            // Steps run long after the walk has left their element. The element kept in the step
            // ties the message to its place in the XML; exceptions that are not an Error pass
            // through unchanged.
            throw step.element->Fault(failure.what());
        }
    }

    void Fill(const XmlElement& element, Node& node) {
        std::vector<Target> targets;
        if (element.name != "Node" && element.name != "Scene")
            targets.push_back(AddComponent(element, element.name, node));
        // These stand behind the element's own component in the list, and FindField takes the
        // first match: an element Shop with component="Tab" sets a field that both have on Shop.
        for (const std::string& name : SplitWords(element.Get("component"))) {
            targets.push_back(AddComponent(element, name, node));
        }
        for (const auto& [name, value] : element.attributes) {
            if (!SetNodeAttribute(element, name, node)) SetField(element, name, targets, node);
        }
        for (const XmlElement& child : element.children) {
            if (child.name == "Component") {
                FillComponent(child, node);
            } else if (child.name == "Item") {
                FillItem(child, targets, node);
            } else {
                // The element's name goes in as the new node's name; a name attribute replaces it
                // once the inner Fill gets to the attributes.
                Fill(child, *Node::Create(child.name, node));
            }
        }
        // Queued after the children were walked, so OnBuilt runs for the nodes below before it
        // runs for this one. By now the list also holds what Component children have added.
        for (Component* component : node.Components()) {
            builtSteps_.push_back({&element, [component] { component->OnBuilt(); }});
        }
    }

    Target AddComponent(const XmlElement& element, std::string_view name, Node& node) {
        const ComponentType* type = FindComponentType(name);
        if (!type) throw element.Fault(fmt::format("there is no component '{}'", name));
        Component& component = node.Add(*type);
        checkSteps_.push_back({&element, [&component] { template_links::CheckRequiredLinks(component); }});
        return TargetOf(component);
    }

    void FillComponent(const XmlElement& element, Node& node) {
        const Target target = AddComponent(element, element.Require("type"), node);
        // Relies on the component that AddComponent has just added being the node's last.
        node.Components().back()->SetEnabled(element.Get("enabled", true));
        for (const auto& [name, value] : element.attributes) {
            if (name == "bind") {
                AddBinds(element, node);
            } else if (name != "type" && name != "enabled") {
                // The target list holds this component alone, and SetNodeAttribute is not asked:
                // "position" here means a field of that name and fails if the component has none.
                SetField(element, name, {target}, node);
            }
        }
        FillItems(element, target, node);
    }

    void FillItems(const XmlElement& element, const Target& target, Node& node) {
        for (const XmlElement& child : element.children) {
            if (child.name != "Item") throw child.Fault(fmt::format("only <Item> can stand in <{}>", element.name));
            FillItem(child, {target}, node);
        }
    }

    void FillItem(const XmlElement& element, const std::vector<Target>& owners, Node& node) {
        const auto [owner, field] = FindField(element, element.Require("field"), owners);
        const ListOperations* list = field->type->list;
        // For a list the item is a new entry; otherwise it is the record that the field already
        // holds, and a second Item for the same field writes into that record again.
        const ValueType& held = list ? *list->element : *field->type;
        if (!held.record) throw element.Fault(fmt::format("'{}' is written as an attribute", field->name));

        Target item{&held.record(), [owner, field] { return field->In(owner.address()); }};
        if (list) {
            // The size before the append is the new entry's index: with two rows present it is 2.
            // Later appends may move the entries, and link steps ask for the address after the
            // whole walk, so the index is kept and not the pointer. It stays right because lists
            // are never shortened or reordered here.
            const size_t index = list->size(item.address());
            list->Append(item.address());
            item.address = [list, index, all = item.address] { return list->at(all(), index); };
        }
        for (const auto& [name, value] : element.attributes) {
            if (name != "field") SetField(element, name, {item}, node);
        }
        FillItems(element, item, node);
    }

    bool SetNodeAttribute(const XmlElement& element, const std::string& name, Node& node) {
        if (name == "name") {
            node.SetName(element.Require(name));
        } else if (name == "active") {
            node.SetActive(element.Require<bool>(name));
        } else if (name == "position") {
            node.SetLocalPosition(element.Require<Vec3>(name));
        } else if (name == "rotation") {
            node.SetLocalRotation(element.Require<Quat>(name));
        } else if (name == "scale") {
            node.SetLocalScale(element.Require<Vec3>(name));
        } else if (name == "layer") {
            node.SetLayer(element.Require<Layer>(name));
        } else if (name == "tag") {
            node.SetTag(element.Require(name));
        } else if (name == "enabled" && !node.Components().empty()) {
            // On a node without components the name falls through to SetField, which reports it as
            // an unknown field.
            node.Components().front()->SetEnabled(element.Require<bool>(name));
        } else if (name == "bind") {
            AddBinds(element, node);
        } else {
            // Fill has used "component" already; answering true keeps it from being looked up as a
            // field.
            return name == "component";
        }
        return true;
    }

    void AddBinds(const XmlElement& element, Node& node) {
        for (const std::string& path : SplitWords(element.Get("bind"))) {
            bindSteps_.push_back({&element, [&node, path] { template_links::Bind(node, path); }});
        }
    }

    static std::pair<Target, const FieldInfo*> FindField(const XmlElement& element, std::string_view name,
                                                         const std::vector<Target>& targets) {
        for (const Target& target : targets) {
            const FieldInfo* field = target.type->FindField(name);
            // An internal field counts as absent, so the search goes on to the next target.
            if (field && !field->internal) return {target, field};
        }
        throw element.Fault(fmt::format("<{}> has no field '{}'", element.name, name));
    }

    void SetField(const XmlElement& element, const std::string& name, const std::vector<Target>& targets, Node& node) {
        const auto [target, field] = FindField(element, name, targets);
        const ValueType& type = *field->type;
        const auto value = [target, field] { return field->In(target.address()); };
        const std::string_view text = *element.Find(name);
        if (&type == &kValueType<Action>) {
            const auto set = [&node, value, text] {
                template_links::SetAction(node, *static_cast<Action*>(value()), text);
            };
            linkSteps_.push_back({&element, set});
        } else if (type.link || (type.list && type.list->element->link)) {
            // The text may name a node further down in the XML, which the walk has not created
            // yet.
            const auto set = [&node, &type, value, text] { template_links::SetLink(node, type, value(), text); };
            linkSteps_.push_back({&element, set});
        } else {
            element.ReadAttribute(name, type, value());
        }
    }

    std::vector<Step> linkSteps_;
    std::vector<Step> bindSteps_;
    std::vector<Step> checkSteps_;
    std::vector<Step> builtSteps_;
};

}  // namespace

Ref<Node> BuildTemplate(XmlElement root) {
    root = ExpandTemplate(std::move(root));
    // A root read from "ui/shop.xml" is called "shop", one without a file after its element. A
    // name attribute on the root replaces either during Build.
    const Ref<Node> node =
        Node::CreateTemplate(root.file ? std::filesystem::path(*root.file).stem().string() : root.name);
    try {
        Builder().Build(root, *node);
    } catch (...) {
        // The temporary Builder is gone by the time this runs, so no queued step still refers to
        // the nodes.
        node->DestroyNow();
        throw;
    }
    return node;
}

}  // namespace halcyra
