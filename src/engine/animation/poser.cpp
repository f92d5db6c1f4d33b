#include "engine/animation/poser.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace halcyra {
namespace {

using Property = AnimationChannel::Property;

void WriteNumber(Node& node, const std::string& member, float number) {
    for (Component* component : node.Components()) {
        if (component->Call(member, number)) return;
        const FieldInfo* field = component->Description().FindField(member);
        if (field && field->type == &kValueType<float>) {
            *static_cast<float*>(field->In(component->Address())) = number;
            return;
        }
    }
}

}  // namespace

void Poser::Add(Node& root, const AnimationClip& clip, float time, float weight) {
    if (weight <= 0) return;
    const auto found = std::ranges::find(bindings_, &clip, &Binding::clip);
    size_t at = static_cast<size_t>(found - bindings_.begin());
    if (found == bindings_.end()) {
        std::vector<Slot*> bound;
        bound.reserve(clip.channels.size());
        for (const AnimationChannel& channel : clip.channels) bound.push_back(SlotFor(root, channel));
        bindings_.push_back({&clip, std::move(bound)});
    } else if (at > 0) {
        // Which binding stands where changes nothing but the length of later searches.
        std::swap(bindings_[at - 1], bindings_[at]);
        --at;
    }
    const std::vector<Slot*>& slots = bindings_[at].slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        Slot& slot = *slots[i];
        const Vec4 value = clip.channels[i].Sample(time);
        slot.blend =
            slot.weight > 0 ? MixValues(slot.property, slot.blend, value, weight / (slot.weight + weight)) : value;
        slot.weight += weight;
    }
}

void Poser::Apply() {
    constexpr float kFullWeight = 0.999f;
    // By index, because writing may run hooks that pose again.
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        const float weight = std::exchange(slot.weight, 0);
        const bool wasMoved = std::exchange(slot.moved, weight > 0);
        if (!slot.node) continue;
        if (slot.IsTransform() && weight < kFullWeight) {
            if (slot.moved || wasMoved) slot.Write(MixValues(slot.property, slot.rest, slot.blend, weight));
        } else if (slot.moved) {
            slot.Write(slot.blend);
        }
    }
}

Poser::Slot* Poser::SlotFor(Node& root, const AnimationChannel& channel) {
    const Ref<Node> node = channel.target.empty() ? Ref<Node>(root) : root.FindInTree(channel.target);
    if (!node || channel.values.empty()) return nullptr;
    for (Slot& slot : slots_) {
        if (slot.node == node && slot.property == channel.property && slot.member == channel.member) return &slot;
    }
    Slot& slot = slots_.emplace_back(Slot{node, channel.property, channel.member});
    slot.rest = slot.Read();
    return &slot;
}

bool Poser::Slot::IsTransform() const {
    return property != Property::Active && property != Property::Number;
}

Vec4 Poser::Slot::Read() const {
    if (property == Property::Rotation) return ToChannelValue(node->LocalRotation());
    return {property == Property::Scale ? node->LocalScale() : node->LocalPosition(), 0};
}

void Poser::Slot::Write(Vec4 value) const {
    switch (property) {
        case Property::Position: return node->SetLocalPosition(value);
        case Property::Rotation: return node->SetLocalRotation(ToRotation(value));
        case Property::Scale: return node->SetLocalScale(value);
        case Property::Active: return node->SetActive(value.x > 0.5f);
        case Property::Number: return WriteNumber(*node, member, value.x);
    }
}

}  // namespace halcyra
