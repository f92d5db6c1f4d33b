/*
 * Copies a node tree in two passes, then moves it to its parent. CopyNodes() first creates every
 * node and component and notes in copies_ which twin belongs to which original; only then does
 * CopyFields() fill in the described fields, so a link can find its twin wherever it sits in the
 * tree. A Cloner keeps its notes, so each copy uses a fresh one.
 */
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace halcyra {
namespace {

class Cloner {
public:
    // The copy is made among the templates, so that no hook runs before it is complete.
    Ref<Node> Clone(const Node& original) {
        const Ref<Node> copy = CopyNodes(original, World::Current().Templates());
        for (const auto& [from, to] : components_) {
            CopyFields(from->Description(), to->Address(), from->Address());
        }
        return copy;
    }

private:
    Ref<Node> CopyNodes(const Node& original, Node& parent) {
        const Ref<Node> copy = Node::Create(original.Name(), parent);
        copies_[&original] = copy.Get();
        copy->SetTag(original.Tag());
        copy->SetLayer(original.GetLayer());
        copy->SetActive(original.ActiveSelf());
        copy->SetLocalTransform(original.LocalPosition(), original.LocalRotation(), original.LocalScale());
        for (Component* component : original.Components()) {
            Component& twin = copy->Add(component->GetType());
            twin.SetEnabled(component->Enabled());
            copies_[component] = &twin;
            components_.emplace_back(component, &twin);
        }
        for (const Node* child : original.Children()) {
            // Dying children are left out, unless the original is dying itself.
            if (!child->Dying() || original.Dying()) CopyNodes(*child, *copy);
        }
        return copy;
    }

    void CopyFields(const TypeInfo& type, void* to, const void* from) {
        for (const FieldInfo& field : type.Fields()) {
            CopyValue(*field.type, field.In(to), field.In(from));
        }
    }

    void CopyValue(const ValueType& type, void* to, const void* from) {
        if (type.link) {
            Object* target = type.link->get(from);
            const auto inner = copies_.find(target);
            // A link into the copied tree moves to the twin; a null link or one to an object
            // outside the tree stays as it is.
            type.link->set(to, inner == copies_.end() ? target : inner->second);
        } else if (type.record) {
            CopyFields(type.record(), to, from);
        } else if (const ListOperations* list = type.list) {
            // Elements are copied one by one so that links inside lists are redirected too. The
            // resize comes first to give each element a place.
            const size_t size = list->size(from);
            list->resize(to, size);
            for (size_t i = 0; i < size; ++i) CopyValue(*list->element, list->at(to, i), list->At(from, i));
        } else {
            type.copy(to, from);
        }
    }

    std::unordered_map<const Object*, Object*> copies_;
    std::vector<std::pair<Component*, Component*>> components_;
};

Ref<Node> Place(Ref<Node> copy, Ref<Node> parent) {
    copy->SetParent(parent ? parent : World::Current().ActiveScene());
    return copy;
}

}  // namespace

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent) {
    return Place(Cloner().Clone(*original), parent);
}

Ref<Node> Instantiate(Ref<Node> original, Vec3 position, Quat rotation, Ref<Node> parent) {
    const Ref<Node> copy = Cloner().Clone(*original);
    // Position and rotation are given in world space, but the copy is not yet under its parent, so
    // they are converted here. With the parent turned by 30 degrees and 90 wanted about the same
    // axis, the local turn is 60.
    copy->SetLocalPosition(parent ? parent->ToLocal(position) : position);
    copy->SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
    return Place(copy, parent);
}

}  // namespace halcyra
