// Named layers, by which cameras and ray casts choose nodes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "base/value.h"

namespace halcyra {

// A name gets its number at first use; there is room for 32.
class Layer {
public:
    // "Default"
    constexpr Layer() = default;
    explicit Layer(std::string_view name);

    const std::string& Name() const;
    int Index() const { return index_; }
    bool operator==(const Layer&) const = default;

private:
    uint8_t index_ = 0;
};

struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static LayerMask Of(Layer layer) { return {1U << layer.Index()}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Has(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    LayerMask With(Layer layer) const { return {bits | Of(layer).bits}; }
    LayerMask Without(Layer layer) const { return {bits & ~Of(layer).bits}; }
    bool operator==(const LayerMask&) const = default;
};

template <>
struct TextForm<Layer> {
    static std::optional<Layer> Parse(std::string_view text) { return Layer(text); }
};

// Layer names; "all" adds every layer and a leading minus takes one away: "all -UI".
template <>
struct TextForm<LayerMask> {
    static std::optional<LayerMask> Parse(std::string_view text);
};

}  // namespace halcyra
