// What can be done to a field's value without knowing its C++ type: read it from text, copy it, walk into it.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/math.h"
#include "base/numbers.h"
#include "base/type_name.h"

namespace halcyra {

// Builds a constant table of function pointers for a C++ type, so that code holding only a void
// pointer can parse, copy and walk the value. MakeValueType fills it from what the type offers: a
// TextForm gives it `parse`, and its kind may add operations for enums, lists, records or links. A
// list's table points at that of its element, and a record's leads to its TypeInfo, which lets a
// walk descend. Each void pointer must point at an object of exactly the table's type, as the
// casts do not check it.
class TypeInfo;
template <class T>
class Type;
template <class T>
const TypeInfo& TypeOf();

// Defined by the scene, which owns the objects that links point at.
struct LinkOperations;

enum class ValueKind { Bool, Byte, Int32, Int64, Float, Text, Enum, Record, List, Link, Other };

// Numbers pass as int64_t whatever type underlies the enum; `set` does not check that the number
// has a name.
struct EnumOperations {
    const EnumInfo& (*info)();
    int64_t (*get)(const void* value);
    void (*set)(void* value, int64_t number);
};

struct ValueType;

struct ListOperations {
    const ValueType* element;
    size_t (*size)(const void* list);
    void (*resize)(void* list, size_t size);
    // The index is not checked, and the address holds only until the list is next resized.
    void* (*at)(void* list, size_t index);

    // The cast is harmless because `at` only finds an address, which is handed out as const again.
    const void* At(const void* list, size_t index) const { return at(const_cast<void*>(list), index); }
    // The new element is value-initialised, so numbers start at zero. Growing may move the others,
    // which ends earlier addresses.
    void* Append(void* list) const {
        resize(list, size(list) + 1);
        return at(list, size(list) - 1);
    }
};

struct ValueType {
    ValueKind kind = ValueKind::Other;
    // A function, because the name is a string made on the first call and cannot be part of a
    // compile-time table.
    const std::string& (*name)() = nullptr;
    void (*copy)(void* to, const void* from) = nullptr;
    // Null for a type without a text form. Answers false, and leaves the value alone, for a wrong text.
    bool (*parse)(void* value, std::string_view text) = nullptr;

    // The one that fits the kind is set.
    const EnumOperations* enumeration = nullptr;
    // Also a function, so that the table can be built without the TypeInfo being made yet.
    const TypeInfo& (*record)() = nullptr;
    const ListOperations* list = nullptr;
    const LinkOperations* link = nullptr;
};

// Specialise this with `static std::optional<V> Parse(std::string_view)` to give a type a text form.
template <class V>
struct TextForm {};

// The general TextForm is empty, so a type without its own specialisation fails this test and gets
// a null `parse`.
template <class V>
concept HasTextForm = requires(std::string_view text) { TextForm<V>::Parse(text); };

template <HasTextForm V>
std::optional<V> ParseValue(std::string_view text) {
    return TextForm<V>::Parse(text);
}

template <class V>
    requires std::is_arithmetic_v<V>
struct TextForm<V> {
    static std::optional<V> Parse(std::string_view text) {
        if constexpr (std::is_same_v<V, bool>) {
            return ParseBool(text);
        } else {
            return ParseNumber<V>(text);
        }
    }
};

template <class V>
    requires std::is_enum_v<V>
struct TextForm<V> {
    // Takes member names only; a number in the text is refused.
    static std::optional<V> Parse(std::string_view text) { return ParseEnum<V>(text); }
};

template <>
struct TextForm<std::string> {
    static std::optional<std::string> Parse(std::string_view text) { return std::string(text); }
};

template <>
struct TextForm<Color> {
    static std::optional<Color> Parse(std::string_view text) { return Color::Parse(text); }
};

// Items between commas or, where there is no comma, between blanks.
std::vector<std::string> SplitItems(std::string_view text);

template <HasTextForm V>
struct TextForm<std::vector<V>> {
    static std::optional<std::vector<V>> Parse(std::string_view text) {
        std::vector<V> values;
        for (const std::string& item : SplitItems(text)) {
            auto value = ParseValue<V>(item);
            // One wrong item fails the whole list, so a caller never gets half of it.
            if (!value) return std::nullopt;
            values.push_back(std::move(*value));
        }
        return values;
    }
};

// "1 2 3", or one number for all components.
template <glm::length_t Size>
struct TextForm<glm::vec<Size, float>> {
    static std::optional<glm::vec<Size, float>> Parse(std::string_view text) {
        const auto numbers = ParseValue<std::vector<float>>(text);
        // An empty text gives no numbers and is refused here, before the remainder below would
        // divide by zero.
        if (!numbers || (numbers->size() != 1 && numbers->size() != Size)) return std::nullopt;
        glm::vec<Size, float> vector;
        // With one number the remainder is always 0, so "5" fills each component; with `Size`
        // numbers it is `i` itself.
        for (glm::length_t i = 0; i < Size; ++i) vector[i] = (*numbers)[i % numbers->size()];
        return vector;
    }
};

// Euler angles.
template <>
struct TextForm<Quat> {
    static std::optional<Quat> Parse(std::string_view text);
};

// Specialised by the scene for `Ref`.
template <class V>
inline constexpr const LinkOperations* kLinkOperations = nullptr;

template <class V>
concept Described = requires { &V::Describe; };

namespace detail {
// Declared ahead because the two need each other: a list's table holds the address of its
// element's kValueType.
template <class V>
constexpr ValueType MakeValueType();
}

template <class V>
inline constexpr ValueType kValueType = detail::MakeValueType<V>();

namespace detail {

template <class E>
inline constexpr EnumOperations kEnumOperations{
    &EnumOf<E>,
    [](const void* value) { return static_cast<int64_t>(*static_cast<const E*>(value)); },
    [](void* value, int64_t number) { *static_cast<E*>(value) = static_cast<E>(number); },
};

template <class V>
inline constexpr bool kIsList = false;
// A vector of bool packs its elements into bits, which have no address for `at` to return.
template <class V>
inline constexpr bool kIsList<std::vector<V>> = !std::is_same_v<V, bool>;

template <class List>
inline constexpr ListOperations kListOperations{
    &kValueType<typename List::value_type>,
    [](const void* list) { return static_cast<const List*>(list)->size(); },
    [](void* list, size_t size) { static_cast<List*>(list)->resize(size); },
    [](void* list, size_t index) -> void* { return &(*static_cast<List*>(list))[index]; },
};

// Types not named here, such as double, are Other, yet they may still have a text form.
template <class V>
constexpr ValueKind ScalarKind() {
    if (std::is_same_v<V, bool>) return ValueKind::Bool;
    if (std::is_same_v<V, uint8_t>) return ValueKind::Byte;
    if (std::is_same_v<V, int32_t>) return ValueKind::Int32;
    if (std::is_same_v<V, int64_t>) return ValueKind::Int64;
    if (std::is_same_v<V, float>) return ValueKind::Float;
    if (std::is_same_v<V, std::string>) return ValueKind::Text;
    return ValueKind::Other;
}

template <class V>
constexpr ValueType MakeValueType() {
    ValueType type{.kind = ScalarKind<V>(), .name = &TypeName<V>};
    type.copy = [](void* to, const void* from) { *static_cast<V*>(to) = *static_cast<const V*>(from); };
    if constexpr (HasTextForm<V>) {
        type.parse = [](void* value, std::string_view text) {
            auto parsed = ParseValue<V>(text);
            // Assigned only after the whole text was read, so a wrong text leaves the old value.
            if (parsed) *static_cast<V*>(value) = std::move(*parsed);
            return parsed.has_value();
        };
    }
    // The first match decides the kind. `parse` was set apart from it, so a record or list with a
    // text form has both.
    if constexpr (std::is_enum_v<V>) {
        type.kind = ValueKind::Enum;
        type.enumeration = &kEnumOperations<V>;
    } else if constexpr (kIsList<V>) {
        type.kind = ValueKind::List;
        type.list = &kListOperations<V>;
    } else if constexpr (Described<V>) {
        type.kind = ValueKind::Record;
        type.record = &TypeOf<V>;
    } else if (kLinkOperations<V> != nullptr) {
        type.kind = ValueKind::Link;
        type.link = kLinkOperations<V>;
    }
    return type;
}

}  // namespace detail
}  // namespace halcyra
