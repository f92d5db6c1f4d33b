// Loads single assets at once, each kind from its own bundle. Every miss gives an empty result.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/mono_singleton.h"

namespace halcyra {

struct SoundClip;
class Texture;

class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    static Ref<ResourceManager> CreateInstance() { return instance; }

    // A template from the built-in resources, by the path that it would have in a bundle.
    Ref<Node> Load(std::string_view path) const;
    // "UI/Main/Shop"; from the built-in resources when the screens' bundle is not registered.
    Ref<Node> LoadUI(std::string_view path) const;
    Ref<Node> LoadEffect(std::string_view path) const;
    std::shared_ptr<Texture> LoadTexture(std::string_view path) const;
    // "Sound/BGM/Title"; from the built-in resources when the sound bundle is not registered.
    std::shared_ptr<SoundClip> LoadSound(std::string_view path) const;

private:
    void Init() override;
};

}  // namespace halcyra
