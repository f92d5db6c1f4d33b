#include "engine/animation/poser.h"

#include <algorithm>

#include "base/prefetch.h"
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
        std::vector<uint32_t> bound;
        bound.reserve(clip.channels.size());
        for (const AnimationChannel& channel : clip.channels) bound.push_back(SlotFor(root, channel));
        bindings_.push_back({&clip, std::move(bound)});
    } else if (at > 0) {
        // Which binding stands where changes nothing but the length of later searches.
        std::swap(bindings_[at - 1], bindings_[at]);
        --at;
    }
    const std::vector<uint32_t>& slots = bindings_[at].slots;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == kNoSlot) continue;
        Slot& slot = slots_[slots[i]];
        const Vec4 value = clip.channels[i].Sample(time);
        slot.blend =
            slot.weight > 0 ? MixValues(slot.property, slot.blend, value, weight / (slot.weight + weight)) : value;
        slot.weight += weight;
    }
}

void Poser::Apply() {
    static_assert(sizeof(Slot) <= 64);
    constexpr float kFullWeight = 0.999f;
    // By index, because writing may run hooks that pose again, which may add slots.
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        const float weight = std::exchange(slot.weight, 0);
        const bool wasMoved = std::exchange(slot.moved, weight > 0);
        if (!slot.node) continue;
        if (slot.IsTransform() && weight < kFullWeight) {
            if (slot.moved || wasMoved) Write(i, MixValues(slot.property, slot.rest, slot.blend, weight));
        } else if (slot.moved) {
            Write(i, slot.blend);
        }
    }
}

void Poser::PrefetchPose() const {
    // Each slot fills a line; a body's first slots are enough for the memory to be busy while the step begins.
    constexpr size_t kSlotsAhead = 16;
    for (size_t i = 0; i < std::min(slots_.size(), kSlotsAhead); ++i) Prefetch(&slots_[i]);
    if (!bindings_.empty()) Prefetch(bindings_.data());
}

uint32_t Poser::SlotFor(Node& root, const AnimationChannel& channel) {
    const Ref<Node> node = channel.target.empty() ? Ref<Node>(root) : root.FindInTree(channel.target);
    if (!node || channel.values.empty()) return kNoSlot;
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (slot.node == node && slot.property == channel.property && members_[i] == channel.member) {
            return static_cast<uint32_t>(i);
        }
    }
    Slot& slot = slots_.emplace_back(Slot{.node = node, .property = channel.property});
    members_.push_back(channel.member);
    slot.rest = slot.Read();
    return static_cast<uint32_t>(slots_.size() - 1);
}

bool Poser::Slot::IsTransform() const {
    return property != Property::Active && property != Property::Number;
}

Vec4 Poser::Slot::Read() const {
    if (property == Property::Rotation) return ToChannelValue(node->LocalRotation());
    return {property == Property::Scale ? node->LocalScale() : node->LocalPosition(), 0};
}

// Hooks that switching a node or calling a method runs may pose again and add slots, which moves them: nothing of the
// slot is read once its node has been written.
void Poser::Write(size_t index, Vec4 value) {
    Node& node = *slots_[index].node;
    switch (slots_[index].property) {
        case Property::Position: return node.SetLocalPosition(value);
        case Property::Rotation: return node.SetLocalRotation(ToRotation(value));
        case Property::Scale: return node.SetLocalScale(value);
        case Property::Active: return node.SetActive(value.x > 0.5f);
        case Property::Number: {
            const std::string member = members_[index];
            return WriteNumber(node, member, value.x);
        }
    }
}

}  // namespace halcyra
