// One place in the scene tree: a name, a transform, ordered children and the components that give it behaviour.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/describe.h"
#include "base/math.h"
#include "engine/scene/layers.h"
#include "engine/scene/ref.h"

namespace halcyra {

// How to make and describe one class of component.
struct ComponentType {
    const TypeInfo& (*describe)();
    std::unique_ptr<Component> (*make)();
};

template <class T>
inline constexpr ComponentType kComponentType{&TypeOf<T>, [] { return std::unique_ptr<Component>(new T); }};

class Node final : public Object {
public:
    // Without a parent the node is a root of the active scene. It takes its parent's layer.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});
    // The empty root of a template: it lies in no scene and is never active, and `Instantiate` copies it.
    static Ref<Node> CreateTemplate(std::string name);

    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "Root/Child/Grandchild"
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    Layer GetLayer() const { return layer_; }
    // Its shown components hear of a change.
    void SetLayer(Layer layer);
    void SetLayerOfTree(Layer layer);

    // Life

    bool ActiveSelf() const { return activeSelf_; }
    // Switched on, and so are all its ancestors.
    bool Active() const { return active_; }
    void SetActive(bool active);
    // At the end of the frame.
    void Destroy();
    // After that much game time.
    void DestroyAfter(float seconds);
    void DestroyNow();
    void DestroyChildren();
    void DestroyChildrenNow();
    // It, or an ancestor, is being destroyed or waits for that.
    bool Dying() const;
    // The root above this node survives scene loads.
    void KeepAcrossScenes();

    // Tree

    // Empty for a root.
    Ref<Node> Parent() const { return parent_ && !parent_->holder_ ? parent_ : nullptr; }
    Node& Root();
    // A view that any change to the tree spoils. Walk `ChildList` when the loop calls out.
    std::span<Node* const> Children() const { return children_; }
    std::vector<Ref<Node>> ChildList() const { return {children_.begin(), children_.end()}; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Empty outside the range.
    Ref<Node> Child(int index) const;
    // Follows a path of child names: "Tabs/Bag".
    Ref<Node> Find(std::string_view path);
    // Depth first, starting with this node.
    Ref<Node> FindInTree(std::string_view name);
    // True for the node itself, too.
    bool IsUnder(const Node& ancestor) const;
    // Appends to the parent's children, and keeps the local transform. Without a parent the node becomes a root.
    void SetParent(Ref<Node> parent);
    // The same, but the node stays where it is in the world.
    void SetParentInPlace(Ref<Node> parent);
    int SiblingIndex() const;
    // Clamped, so a large index makes it the last.
    void SetSiblingIndex(int index);

    // Depth first, starting with this node. `visit` must not change the tree.
    template <class Visit>
    void VisitTree(Visit&& visit) {
        visit(*this);
        for (Node* child : children_) child->VisitTree(visit);
    }

    // Transform

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalTransform(Vec3 position, Quat rotation, Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    // The product of the scales from the root down.
    Vec3 Scale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    float Yaw() const { return ToEuler(Rotation()).y; }
    // Does nothing for its own position.
    void LookAt(Vec3 point);

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    // Changes when the node or an ancestor has moved.
    uint32_t TransformVersion() const;

    // Components

    // On an active node, OnCreate and OnShow have run when this returns.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(kComponentType<T>));
    }
    Component& Add(const ComponentType& type);
    std::span<Component* const> Components() const { return components_; }

    // The first component that is a T; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        for (Component* component : components_) {
            if (auto* wanted = dynamic_cast<T*>(component)) return wanted;
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> present = Get<T>();
        return present ? present : Add<T>();
    }

    // On this node or the nearest ancestor.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }

    // The searches of a tree start with this node. By default they pass over descendants that are switched off.
    enum class Search { SwitchedOn, All };

    template <class T>
    Ref<T> GetInTree(Search search = Search::SwitchedOn) const {
        if (const Ref<T> own = Get<T>()) return own;
        for (const Node* child : children_) {
            if (!child->activeSelf_ && search != Search::All) continue;
            if (const Ref<T> found = child->GetInTree<T>(search)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAllInTree(Search search = Search::SwitchedOn) const {
        std::vector<Ref<T>> found;
        for (Component* component : ComponentsInTree(search)) {
            if (auto* wanted = dynamic_cast<T*>(component)) found.emplace_back(wanted);
        }
        return found;
    }
    std::vector<Component*> ComponentsInTree(Search search) const;

    // Calls the method of that name on each component that lists one, even while the node is hidden.
    void Send(std::string_view method, const Argument& argument = {});

private:
    friend class Component;
    friend class World;

    Node(std::string name, Node* parent);

    void MoveUnder(Node& parent);
    void Detach();
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Component*>& affected);
    bool RunDestroyHooks();
    void Bury();
    void MarkMoved();
    // The parent whose space the local transform is in. It is Parent() without the liveness check, which would read a
    // cell of its own at every step up the tree: a node's parent is alive, since burying a node empties the links of
    // its children to it.
    Node* SpaceParent() const { return parent_ && !parent_->holder_ ? parent_ : nullptr; }

    std::string name_;
    std::string tag_;
    Layer layer_;
    Node* parent_ = nullptr;
    // Both are owned. They pass to the World when they are destroyed.
    std::vector<Node*> children_;
    std::vector<Component*> components_;

    bool activeSelf_ = true;
    bool active_ = false;
    bool doomed_ = false;
    bool destroying_ = false;
    // One of the World's own nodes, whose children count as roots.
    bool holder_ = false;
    // When a node is stale, so are all its descendants.
    mutable bool stale_ = true;

    Vec3 localPosition_ = kZero;
    Quat localRotation_ = kNoRotation;
    Vec3 localScale_ = kOne;
    mutable Mat4 worldMatrix_;
    mutable uint32_t transformVersion_ = 0;
    // The children that are not stale, so that marking a move stops at the last of them.
    mutable int freshChildren_ = 0;
};

// A copy of a template or of a live subtree, with the original's name and local transform. Described fields are
// copied, and links inside the subtree point at the copy. If it is active, its OnCreate and OnShow have run.
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent = {});
// The same, placed in the world before its hooks run.
Ref<Node> Instantiate(Ref<Node> original, Vec3 position, Quat rotation, Ref<Node> parent = {});

// Calls the method of that name on every component of an active node that lists one.
void Broadcast(std::string_view method, const Argument& argument = {});

}  // namespace halcyra
