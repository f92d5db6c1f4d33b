// A class's one list of its fields and of the methods that can be called by name.
//
//     void UITipBox::Describe(Type<UITipBox>& type) {
//         type.Base<UIPopupBase>();
//         type.Field("tipLabel", &UITipBox::tipLabel);
//         type.Field("icon", &UITipBox::icon).Optional();
//         type.Method("OnClickClose", &UITipBox::OnClickClose);
//     }
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/argument.h"
#include "base/format.h"
#include "base/text.h"
#include "base/value.h"

namespace halcyra {

struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    ptrdiff_t offset = 0;
    // A template must bind every link that is not optional.
    bool optional = false;
    // Stored and cloned, but never set from XML.
    bool internal = false;

    FieldInfo& Optional() {
        optional = true;
        return *this;
    }
    FieldInfo& Internal() {
        optional = internal = true;
        return *this;
    }

    // `object` is the address of the whole described object.
    void* In(void* object) const { return static_cast<std::byte*>(object) + offset; }
    const void* In(const void* object) const { return static_cast<const std::byte*>(object) + offset; }
};

struct MethodInfo {
    // Holds any pointer to a member function.
    using Storage = std::array<std::byte, 2 * sizeof(void*)>;

    std::string name;
    bool takesArgument = false;
    // The type that the argument is asked for as; numbers, flags and enums all convert to one another.
    std::string parameterType;
    bool takesNumber = false;
    ptrdiff_t offset = 0;
    Storage method{};
    void (*invoke)(const MethodInfo& info, void* object, const Argument& argument) = nullptr;

    void Call(void* object, const Argument& argument) const {
        invoke(*this, static_cast<std::byte*>(object) + offset, argument);
    }
};

class TypeInfo {
public:
    explicit TypeInfo(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // In the order in which they were listed.
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const std::vector<MethodInfo>& Methods() const { return methods_; }
    // Null for an unknown name.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    // A name that is listed again, as by a subclass, replaces the earlier entry.
    FieldInfo& AddField(std::string_view name, const ValueType& type, ptrdiff_t offset);
    void AddMethod(std::string_view name, MethodInfo method);
    void AddBase(const TypeInfo& base, ptrdiff_t offset);

private:
    using Index = std::unordered_map<std::string, size_t, TextHash, std::equal_to<>>;

    std::string name_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    Index fieldIndex_;
    Index methodIndex_;
};

// What happens to the result of a method that was called by name: by default, nothing.
template <class Result>
struct CallResult {
    static void Take(auto& /*object*/, std::string_view /*method*/, Result&& /*result*/) {}
};

// The kinds of value that an Argument converts between.
template <class V>
inline constexpr bool IsNumberLike = std::is_arithmetic_v<V> || std::is_enum_v<V>;

template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info_(info) {}

    // Takes over what a base class has listed.
    template <class B>
    void Base() {
        // Only addresses are computed; no object is touched.
        constexpr uintptr_t kAnyAddress = 1 << 12;
        const B* base = std::bit_cast<const T*>(kAnyAddress);
        info_.AddBase(TypeOf<B>(), static_cast<ptrdiff_t>(std::bit_cast<uintptr_t>(base) - kAnyAddress));
    }

    template <class V, class Owner>
    FieldInfo& Field(std::string_view name, V Owner::* member) {
        return info_.AddField(name, kValueType<V>, OffsetOf<V>(member));
    }

    // A member of a member, listed as a field of the class itself.
    template <class Part, class Owner, class V>
    FieldInfo& Field(std::string_view name, Part Owner::* part, V Part::* member) {
        return info_.AddField(name, kValueType<V>, OffsetOf<Part>(part) + std::bit_cast<ptrdiff_t>(member));
    }

    // One field for each element: Numbered("main_{0:D2}", &Row::main, 1) lists main_01, main_02 and so on.
    template <class V, size_t Count, class Owner>
    void Numbered(std::string_view format, std::array<V, Count> Owner::* member, int first) {
        for (size_t i = 0; i < Count; ++i) {
            const ptrdiff_t offset = OffsetOf<std::array<V, Count>>(member) + static_cast<ptrdiff_t>(i * sizeof(V));
            info_.AddField(Format(format, first + i), kValueType<V>, offset);
        }
    }

    template <class Result, class Owner, class... Parameter>
    void Method(std::string_view name, Result (Owner::*method)(Parameter...)) {
        AddMethod<Result, Result (T::*)(Parameter...), Parameter...>(name, method);
    }

    template <class Result, class Owner, class... Parameter>
    void Method(std::string_view name, Result (Owner::*method)(Parameter...) const) {
        AddMethod<Result, Result (T::*)(Parameter...) const, Parameter...>(name, method);
    }

private:
    // On this platform a pointer to a data member is the member's offset.
    template <class V>
    static ptrdiff_t OffsetOf(std::type_identity_t<V> T::* member) {
        return std::bit_cast<ptrdiff_t>(member);
    }

    template <class Result, class Pointer, class... Parameter>
    void AddMethod(std::string_view name, Pointer method) {
        static_assert(sizeof...(Parameter) <= 1, "a call by name carries at most one argument");
        const auto invoke = [](const MethodInfo& info, void* object, [[maybe_unused]] const Argument& argument) {
            T& self = *static_cast<T*>(object);
            const auto target = std::bit_cast<Pointer>(info.method);
            if constexpr (std::is_void_v<Result>) {
                (self.*target)(argument.As<std::remove_cvref_t<Parameter>>()...);
            } else {
                CallResult<Result>::Take(self, info.name,
                                         (self.*target)(argument.As<std::remove_cvref_t<Parameter>>()...));
            }
        };
        info_.AddMethod(name, {.takesArgument = sizeof...(Parameter) == 1,
                               .parameterType = (std::string() + ... + TypeName<std::remove_cvref_t<Parameter>>()),
                               .takesNumber = (false || ... || IsNumberLike<std::remove_cvref_t<Parameter>>),
                               .method = std::bit_cast<MethodInfo::Storage>(method),
                               .invoke = invoke});
    }

    TypeInfo& info_;
};

namespace detail {
// `describe` is T's own, or the one that it inherits.
template <class T, class Owner>
void RunDescribe(Type<T>& type, void (*describe)(Type<Owner>&)) {
    if constexpr (std::is_same_v<T, Owner>) {
        describe(type);
    } else {
        type.template Base<Owner>();
    }
}
}  // namespace detail

// A class without a `Describe` of its own has its base's description, or an empty one.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo made(TypeName<T>());
        if constexpr (Described<T>) {
            Type<T> type(made);
            detail::RunDescribe(type, &T::Describe);
        }
        return made;
    }();
    return info;
}

// The field of that name; null when there is none or it holds another type.
template <class V, class T>
const V* FieldValue(const T& object, std::string_view name) {
    const FieldInfo* field = TypeOf<T>().FindField(name);
    if (!field || field->type != &kValueType<V>) return nullptr;
    return static_cast<const V*>(field->In(static_cast<const void*>(&object)));
}

}  // namespace halcyra
