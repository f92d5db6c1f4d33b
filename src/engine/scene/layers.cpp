/*
 * Hands out layer numbers from one table of 32 names, in order of first use, and builds masks from
 * such names. Even a lookup or a mask that takes a layer away claims a slot for a new name.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

#include "base/error.h"

namespace halcyra {
namespace {

std::array<std::string, 32>& LayerNames() {
    static std::array<std::string, 32> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    if (name.empty()) return;
    auto& names = LayerNames();
    // Slots fill from the front, so the first empty one proves that the name is new.
    auto* place = std::ranges::find_if(names, [&](const std::string& known) { return known == name || known.empty(); });
    if (place == names.end()) throw Error("no room for the layer " + std::string(name));
    if (place->empty()) *place = name;
    index_ = static_cast<uint8_t>(place - names.begin());
}

const std::string& Layer::Name() const {
    return LayerNames()[index_];
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask.With(Layer(name));
    return mask;
}

std::optional<LayerMask> TextForm<LayerMask>::Parse(std::string_view text) {
    LayerMask mask;
    for (const std::string& item : SplitItems(text)) {
        if (item == "all") {
            // Items apply from left to right: "all -UI" leaves UI out, whereas "-UI all" ends with
            // every layer.
            mask = LayerMask::All();
        } else {
            mask = item.starts_with('-') ? mask.Without(Layer(item.substr(1))) : mask.With(Layer(item));
        }
    }
    return mask;
}

}  // namespace halcyra
