/*
 * Keeps the tree of nodes and tells components when a change in it concerns them. Switching,
 * moving and destroying a node all lead to RefreshActivity, which works out the active flags and
 * then lets the affected components run their hooks. Since hooks may change the tree, the code
 * walks copies and checks again before each step. Destroyed nodes are detached at once but freed
 * at the end of the frame, so pointers held higher up the call stack stay valid until then.
 */
#include "engine/scene/node.h"

#include <algorithm>

#include "base/error.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace halcyra {

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    return new Node(std::move(name), parent ? parent.Get() : &World::Current().ActiveScene());
}

Ref<Node> Node::CreateTemplate(std::string name) {
    return Create(std::move(name), World::Current().Templates());
}

Node::Node(std::string name, Node* parent) : name_(std::move(name)), parent_(parent) {
    // Only the parent's state counts here, because the new node has no components yet that would
    // need a hook.
    active_ = !parent || parent->active_;
    if (!parent) return;
    layer_ = parent->layer_;
    parent->children_.push_back(this);
}

Node::~Node() = default;

std::string Node::Path() const {
    return Parent() ? parent_->Path() + "/" + name_ : name_;
}

void Node::SetLayer(Layer layer) {
    if (layer == layer_) return;
    layer_ = layer;
    for (Component* component : components_) {
        if (component->Shown()) component->RunHook("OnLayerChange", &Component::OnLayerChange);
    }
}

void Node::SetLayerOfTree(Layer layer) {
    VisitTree([layer](Node& node) { node.SetLayer(layer); });
}

void Node::SetActive(bool active) {
    // A dying node can still be switched off, but not on again.
    if (active == activeSelf_ || !Alive() || (active && Dying())) return;
    activeSelf_ = active;
    RefreshActivity();
}

// The flags of the whole subtree change before any hook runs. Each component then catches up with the state that
// holds when its turn comes, which is what lets hooks change the tree.
void Node::RefreshActivity() {
    std::vector<Component*> affected;
    UpdateActiveFlags(affected);
    // Two passes, so that every affected component whose creation is due has had OnCreate before
    // the first OnShow.
    for (Component* component : affected) component->CreateIfDue();
    for (Component* component : affected) component->CatchUp();
}

void Node::UpdateActiveFlags(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !destroying_ && (!parent_ || parent_->active_);
    // An unchanged node ends the descent, since its children depend on it and cannot have changed
    // either. When a parent goes off above a child that was off by itself, the child's subtree is
    // skipped.
    if (active == active_) return;
    active_ = active;
    affected.insert(affected.end(), components_.begin(), components_.end());
    for (Node* child : children_) child->UpdateActiveFlags(affected);
}

void Node::Destroy() {
    if (std::exchange(doomed_, true)) return;
    World::Current().DestroyAtEndOfFrame(*this);
}

void Node::DestroyAfter(float seconds) {
    World::Current().DestroyAfter(*this, seconds);
}

void Node::DestroyNow() {
    if (!Alive() || destroying_) return;
    // Makes the node count as inactive, so that RefreshActivity runs the OnHide hooks before any
    // OnDestroy, and turns away a nested call from a hook.
    destroying_ = true;
    RefreshActivity();
    // A hook may move more nodes in, or destroy an ancestor and with it this node.
    while (Alive() && RunDestroyHooks()) {
    }
    if (!Alive()) return;
    Detach();
    Bury();
}

bool Node::RunDestroyHooks() {
    bool ranAny = false;
    for (Component* component : ComponentsInTree(Search::All)) {
        // The list was taken before the hooks ran, so a component may since have been buried or
        // moved elsewhere. Finish answers true once per component, which lets the loop in
        // DestroyNow end when a pass finds nothing new.
        if (component->Alive() && component->GetNode().IsUnder(*this)) ranAny |= component->Finish();
    }
    return ranAny;
}

void Node::Bury() {
    // No hooks run from here on. The lists are emptied before the walk, so no node keeps pointers
    // to what is being buried.
    for (Node* child : std::exchange(children_, {})) child->Bury();
    for (Component* component : std::exchange(components_, {})) component->Bury();
    parent_ = nullptr;
    Expire();
    World::Current().FreeAtEndOfFrame(std::unique_ptr<Object>(this));
}

void Node::DestroyChildren() {
    for (Node* child : children_) child->Destroy();
}

void Node::DestroyChildrenNow() {
    for (const Ref<Node>& child : ChildList()) {
        // Destroying one child can run hooks that destroy its siblings or move them to another
        // parent; those are passed over.
        if (child && child->parent_ == this) child->DestroyNow();
    }
}

bool Node::Dying() const {
    return doomed_ || destroying_ || !Alive() || (parent_ && parent_->Dying());
}

void Node::KeepAcrossScenes() {
    Root().MoveUnder(World::Current().Kept());
}

Node& Node::Root() {
    return Parent() ? parent_->Root() : *this;
}

Ref<Node> Node::Child(int index) const {
    return InRange(children_, index) ? children_[index] : nullptr;
}

Ref<Node> Node::Find(std::string_view path) {
    const size_t slash = path.find('/');
    for (Node* child : children_) {
        // Siblings may share a name. For "Panel/Title", a first Panel without a Title does not end
        // the search; the next Panel is tried.
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (const Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Node> Node::FindInTree(std::string_view name) {
    if (name_ == name) return this;
    for (Node* child : children_) {
        if (const Ref<Node> found = child->FindInTree(name)) return found;
    }
    return {};
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

void Node::SetParent(Ref<Node> parent) {
    if (parent) {
        MoveUnder(*parent);
    } else if (Parent()) {
        // Without a new parent, the node goes beside the root of its present tree, under whatever
        // holds that root.
        MoveUnder(*Root().parent_);
    }
}

void Node::SetParentInPlace(Ref<Node> parent) {
    if (parent) {
        const Vec3 outer = parent->Scale();
        // With a world scale of 2 under a parent of scale 4, the local scale becomes 0.5. A parent
        // flattened to 0 on some axis allows no division, so the local scale stays as it was.
        const Vec3 scale = outer.x * outer.y * outer.z == 0 ? localScale_ : Scale() / outer;
        SetLocalTransform(parent->ToLocal(Position()), glm::inverse(parent->Rotation()) * Rotation(), scale);
    } else {
        SetLocalTransform(Position(), Rotation(), Scale());
    }
    SetParent(parent);
}

void Node::MoveUnder(Node& parent) {
    if (!Alive() || destroying_) return;
    // IsUnder also holds for the node itself, so this refuses both a node as its own parent and a
    // cycle, which would make the recursive walks endless.
    if (parent.IsUnder(*this)) throw Error(Path() + " cannot be put under itself");
    Detach();
    parent_ = &parent;
    parent.children_.push_back(this);
    // Mirrors Detach, which subtracts under the same condition; the parent's count is right only
    // while both agree.
    if (!stale_) ++parent.freshChildren_;
    MarkMoved();
    RefreshActivity();
}

void Node::Detach() {
    if (!parent_) return;
    parent_->children_.erase(parent_->children_.begin() + SiblingIndex());
    if (!stale_) --parent_->freshChildren_;
    parent_ = nullptr;
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    // From the back: the newest children are the ones that come and go.
    const auto& siblings = parent_->children_;
    // In a, b, c the search from the back finds b two places before rend, and 2 - 1 gives its
    // index 1.
    return static_cast<int>(siblings.rend() - std::find(siblings.rbegin(), siblings.rend(), this)) - 1;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(siblings.begin() + SiblingIndex());
    // The limit is taken after the erase: of three siblings two remain, so an index of 9 becomes 2
    // and the node goes last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Component& Node::Add(const ComponentType& type) {
    if (!Alive()) throw Error("a component was added to the destroyed node " + name_);
    Component& component = *components_.emplace_back(type.make().release());
    // Both fields must be set before the first hook, which may ask for the node or the
    // description. On an inactive node no hook runs yet and the component waits.
    component.node_ = this;
    component.type_ = &type;
    component.CreateIfDue();
    component.CatchUp();
    return component;
}

std::vector<Component*> Node::ComponentsInTree(Search search) const {
    std::vector<Component*> found;
    std::vector<const Node*> ahead{this};
    while (!ahead.empty()) {
        const Node* node = ahead.back();
        ahead.pop_back();
        found.insert(found.end(), node->components_.begin(), node->components_.end());
        // Children are stacked in reverse so that the first is popped first: the result lists a
        // node before its children, and siblings in order. The starting node is taken even if it
        // is switched off.
        std::copy_if(node->children_.rbegin(), node->children_.rend(), std::back_inserter(ahead),
                     [search](const Node* child) { return child->activeSelf_ || search == Search::All; });
    }
    return found;
}

void Node::Send(std::string_view method, const Argument& argument) {
    // A called method may add or remove components, so the walk uses a copy; one removed meanwhile
    // is no longer alive and Call passes it by.
    for (Component* component : std::vector(components_)) {
        component->Call(method, argument);
    }
}

void Broadcast(std::string_view method, const Argument& argument) {
    for (Component* receiver : World::Current().ActiveReceivers(method)) {
        // A receiver called earlier may have deactivated this one's node.
        if (receiver->GetNode().Active()) receiver->Call(method, argument);
    }
}

}  // namespace halcyra
