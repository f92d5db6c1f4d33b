/*
 * Reads an effect record strictly: Parse walks the keys of the JSON object and gives each to
 * ReadMember, and the first key or value that doesn't fit rejects the whole record. Members that
 * are not mentioned keep the defaults of effetParameter.
 */
#include "presentation/effects/effet_parameter.h"

#include "base/numbers.h"
#include "engine/platform/json.h"

namespace halcyra {
namespace {

// Null for a key that is not one of the numbers.
float* NumberNamed(effetParameter& record, std::string_view key) {
    // The table points into the given record, so the returned pointer is valid only as long as
    // that record.
    const std::pair<std::string_view, float*> numbers[] = {
        {"offsetX", &record.offset.x},
        {"offsetY", &record.offset.y},
        {"offsetZ", &record.offset.z},
        {"rotationX", &record.rotation.x},
        {"rotationY", &record.rotation.y},
        {"rotationZ", &record.rotation.z},
        {"size", &record.size},
        {"delayTime", &record.delayTime},
    };
    for (const auto& [name, number] : numbers) {
        if (name == key) return number;
    }
    return nullptr;
}

bool ReadMember(effetParameter& record, std::string_view key, const std::string& text) {
    if (key == "rootName" || key == "sourceName") {
        (key == "rootName" ? record.rootName : record.sourceName) = text;
        return true;
    }
    // Only authoring tools make use of it.
    if (key == "isSync") return text.empty() || ParseBool(text).has_value();

    float* const number = NumberNamed(record, key);
    if (!number) return false;
    // An empty text keeps the number that is already there: an empty size stays 1, and an empty
    // offset stays 0. Text that is no number fails the record.
    const std::optional<float> value = text.empty() ? *number : ParseNumber<float>(text);
    if (value) *number = *value;
    return value.has_value();
}

}  // namespace

std::optional<effetParameter> effetParameter::Parse(std::string_view json) {
    const std::optional<Json> object = Json::Parse(json);
    if (!object || !object->IsObject()) return std::nullopt;

    effetParameter record;
    for (const std::string& key : object->Keys()) {
        const Json& value = (*object)[key];
        // Numbers must be quoted, so "size": "2" is accepted and "size": 2 is not. A null passes
        // and is read as empty text on the next line.
        if (!value.IsString() && !value.IsNull()) return std::nullopt;
        if (!ReadMember(record, key, value.AsString().value_or(""))) return std::nullopt;
    }
    // Other event arguments can be valid JSON as well, and a record without a source names no
    // effect to load.
    if (record.sourceName.empty()) return std::nullopt;
    return record;
}

}  // namespace halcyra
