/*
 * Holds the values that a surface gives its shader, and reads materials from text. Values set on
 * the material are looked up first, then the shader's starting values, so a material stores just
 * what differs. `SetShader` accepts known shaders only, which lets the other methods use `shader_`
 * without a test.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "base/error.h"
#include "base/text.h"

namespace halcyra {
namespace {

template <class Property>
const Property* FindNamed(const std::vector<Property>& properties, std::string_view name) {
    // The result points into the vector and is valid as long as that is not changed.
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == properties.end() ? nullptr : &*found;
}

// False for a property that the shader lacks, or a value of the wrong form.
bool ApplySetting(Material& material, std::string_view name, std::string_view text) {
    // Sets nothing when the text could not be parsed, and reports that to the caller.
    const auto apply = [&](auto value, auto setter) {
        if (value) (material.*setter)(name, *value);
        return value.has_value();
    };
    // The shader's declaration decides how the text is read: a number's name with a text that is
    // no number fails here and is not tried as a colour or texture.
    if (FindNamed(material.GetShader().numbers, name)) return apply(ParseValue<float>(text), &Material::SetFloat);
    if (FindNamed(material.GetShader().colors, name)) return apply(ParseValue<Color>(text), &Material::SetColor);
    return material.HasProperty(name) && apply(ParseValue<std::shared_ptr<Texture>>(text), &Material::SetTexture);
}

}  // namespace

Material::Material(std::string_view shaderName) {
    SetShader(shaderName);
}

void Material::SetShader(std::string_view shaderName) {
    const Shader* shader = Shader::Find(shaderName);
    // Thrown before the assignment, so a failed change leaves the former shader in place.
    if (!shader) throw Error::In(shaderName, "no such shader");
    shader_ = shader;
}

bool Material::HasProperty(std::string_view name) const {
    // The main texture counts as a property of any shader, declared or not.
    return name == kMainTexture || FindNamed(shader_->numbers, name) || FindNamed(shader_->colors, name) ||
           std::ranges::count(shader_->textures, name) > 0;
}

float Material::GetFloat(std::string_view name) const {
    // A number that was set wins even if the current shader does not declare it; an undeclared one
    // that was never set is 0.
    if (const float* set = numbers_.Find(name)) return *set;
    const Shader::Number* property = FindNamed(shader_->numbers, name);
    return property ? property->start : 0;
}

Color Material::GetColor(std::string_view name) const {
    if (const Color* set = colors_.Find(name)) return *set;
    const Shader::Tint* property = FindNamed(shader_->colors, name);
    return property ? property->start : kWhite;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const std::shared_ptr<Texture>* set = textures_.Find(name);
    return set ? *set : nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> value) {
    textures_.Set(name, std::move(value));
}

void Material::CopyMainTexture(const Material& other) {
    SetMainTexture(other.MainTexture());
    textureScale = other.textureScale;
    textureOffset = other.textureOffset;
}

std::optional<std::shared_ptr<Material>> TextForm<std::shared_ptr<Material>>::Parse(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, ';');
    // Tested first because the constructor throws for an unknown shader, while parsing reports
    // failure by an empty result.
    if (!Shader::Find(Trim(pieces.front()))) return std::nullopt;
    auto material = std::make_shared<Material>(Trim(pieces.front()));
    for (size_t i = 1; i < pieces.size(); ++i) {
        const std::vector<std::string> setting = Split(pieces[i], '=');
        // Settings have the form name=value, as in "shader; a = 1; b = 2". A single bad one
        // rejects the whole material.
        if (setting.size() != 2 || !ApplySetting(*material, Trim(setting[0]), Trim(setting[1]))) return std::nullopt;
    }
    return material;
}

}  // namespace halcyra
