// The names of types and of enum members, read from the compiler's own spelling of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace halcyra {

namespace detail {
template <class T>
const char* SpellType() {
    return __PRETTY_FUNCTION__;
}

template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

std::string TypeNameFrom(const char* spelling);
}  // namespace detail

// The name without the project's namespace: "UITipBox", "TXGameTable::XML_Base".
template <class T>
const std::string& TypeName() {
    static const std::string name = detail::TypeNameFrom(detail::SpellType<T>());
    return name;
}

// The named values of one enum. Of two names for one value it knows the first.
class EnumInfo {
public:
    struct Member {
        std::string name;
        int64_t value;
    };

    EnumInfo(std::string name, const char* spelledValues, int64_t firstValue);

    const std::string& Name() const { return name_; }
    const std::vector<Member>& Members() const { return members_; }
    // Empty for a value without a name.
    std::string_view NameOf(int64_t value) const;
    // Ignores case.
    std::optional<int64_t> ValueOf(std::string_view name) const;

private:
    std::string name_;
    std::vector<Member> members_;
};

// The values in which names are looked for. Specialise them for an enum that lies elsewhere.
template <class E>
inline constexpr int64_t kFirstEnumValue = std::is_signed_v<std::underlying_type_t<E>> ? -1 : 0;
template <class E>
inline constexpr int kEnumValueCount = sizeof(E) == 1 ? 256 : 257;

template <class E>
const EnumInfo& EnumOf() {
    constexpr auto spell = []<int... Steps>(std::integer_sequence<int, Steps...>) {
        return detail::SpellValues<static_cast<E>(kFirstEnumValue<E> + Steps)...>();
    };
    static const EnumInfo info(TypeName<E>(), spell(std::make_integer_sequence<int, kEnumValueCount<E>>{}),
                               kFirstEnumValue<E>);
    return info;
}

template <class E>
std::string_view EnumName(E value) {
    return EnumOf<E>().NameOf(static_cast<int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace halcyra
