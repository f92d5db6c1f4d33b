// Lets a template set a field that holds an asset by the asset's path. Next to the asset's class:
//
//     template <>
//     struct TextForm<std::shared_ptr<SoundClip>> : AssetPathForm<SoundClip> {};
#pragma once

#include <optional>

#include "engine/assets/assets.h"

namespace halcyra {

template <class T>
struct AssetPathForm {
    // An empty path gives no asset; one that finds nothing is wrong.
    static std::optional<std::shared_ptr<T>> Parse(std::string_view path) {
        if (path.empty()) return nullptr;
        const std::shared_ptr<T> asset = Assets::instance->Load<T>(path);
        return asset ? std::optional(asset) : std::nullopt;
    }
};

}  // namespace halcyra
