// The base of the managers that exist once in a run and live on a scene node.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace halcyra {

template <class T, bool IsJson>
class TextLoader;

// T is the subclass. One that overrides OnCreate calls this class's OnCreate first.
template <class T>
class MonoSingleton : public Component {
public:
    // Finds or makes the manager when it is followed, so it is never absent.
    struct Instance {
        T* operator->() const { return &FindOrCreate(); }
        T& operator*() const { return FindOrCreate(); }
        operator Ref<T>() const { return FindOrCreate(); }
    };

    static constexpr Instance instance{};
    // The manager if it exists; asking makes none.
    static inline Ref<T> isInstance;

protected:
    // Runs once, on the component that becomes the instance.
    virtual void Init() {}

    void OnCreate() override { BecomeInstanceIfNone(); }

private:
    // Only T, or a loader base of T, makes one, so that a manager cannot name another's type by mistake.
    MonoSingleton() = default;
    friend T;
    template <class, bool>
    friend class TextLoader;

    static T& FindOrCreate() {
        if (isInstance) return *isInstance;
        Ref<T> found = Scenes::FindComponent<T>();
        if (!found) found = Node::Create("Temp Instance of " + TypeName<T>())->template Add<T>();
        found->BecomeInstanceIfNone();
        return *isInstance;
    }

    void BecomeInstanceIfNone() {
        if (isInstance) return;
        isInstance = static_cast<T*>(this);
        Init();
    }
};

}  // namespace halcyra
