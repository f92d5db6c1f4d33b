// A shader together with values for its properties.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/math.h"
#include "base/value.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace halcyra {

class Material {
public:
    static constexpr std::string_view kMainColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    // Throws an Error for an unknown shader.
    explicit Material(std::string_view shaderName);

    const Shader& GetShader() const { return *shader_; }
    // The values stay, and apply where the new shader has a property of their name.
    void SetShader(std::string_view shaderName);
    bool HasProperty(std::string_view name) const;

    // A property that was never set has the shader's start value; one that the shader lacks is 0, white or null.
    float GetFloat(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { numbers_.Set(name, value); }
    void SetColor(std::string_view name, Color value) { colors_.Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value);

    Color MainColor() const { return GetColor(kMainColor); }
    void SetMainColor(Color color) { SetColor(kMainColor, color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }
    // Takes over the main texture with its scale and offset.
    void CopyMainTexture(const Material& other);

    // The main texture is read at uv * textureScale + textureOffset.
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};

private:
    // The values set, by name. A material holds a handful, which effects write every frame: a short list in one
    // allocation is found faster than a tree whose nodes lie all over memory.
    template <class V>
    class Values {
    public:
        const V* Find(std::string_view name) const {
            for (const auto& [key, value] : entries_) {
                if (key == name) return &value;
            }
            return nullptr;
        }
        void Set(std::string_view name, V value) {
            for (auto& [key, held] : entries_) {
                if (key == name) {
                    held = std::move(value);
                    return;
                }
            }
            entries_.emplace_back(std::string(name), std::move(value));
        }

    private:
        std::vector<std::pair<std::string, V>> entries_;
    };

    const Shader* shader_ = nullptr;
    Values<float> numbers_;
    Values<Color> colors_;
    Values<std::shared_ptr<Texture>> textures_;
};

// In a template: "Effect/Additive; _MainTex=ring; _Color=ff8800".
template <>
struct TextForm<std::shared_ptr<Material>> {
    static std::optional<std::shared_ptr<Material>> Parse(std::string_view text);
};

}  // namespace halcyra
