/*
 * Cuts names out of Clang's spelling of template arguments. An EnumInfo is filled once, by pairing
 * a run of spelled values with consecutive numbers, and afterwards answers lookups by a linear
 * search.
 */
#include "base/type_name.h"

#include "base/text.h"

namespace halcyra {
namespace {

// The text between the first `open` and the last `close`.
std::string_view Between(std::string_view text, std::string_view open, std::string_view close) {
    // Both marks must occur in the text. The last `close` is used because a name may itself
    // contain one.
    const size_t begin = text.find(open) + open.size();
    return text.substr(begin, text.rfind(close) - begin);
}

}  // namespace

std::string detail::TypeNameFrom(const char* spelling) {
    const std::string name = ReplaceAll(Between(spelling, "[T = ", "]"), "(anonymous namespace)::", "");
    return ReplaceAll(name, "halcyra::", "");
}

EnumInfo::EnumInfo(std::string name, const char* spelledValues, int64_t firstValue) : name_(std::move(name)) {
    int64_t value = firstValue;
    for (const std::string& spelling : Split(Between(spelledValues, "= <", ">]"), ',')) {
        // A member is spelled "Enum::Name", a value without a name "(Enum)7" or "7".
        const size_t scope = spelling.rfind("::");
        // The type in a cast may hold "::" too, as in "(halcyra::Ending)7"; a ")" after the last
        // "::" shows that no member name follows.
        if (scope != std::string::npos && spelling.find(')', scope) == std::string::npos) {
            members_.push_back({spelling.substr(scope + 2), value});
        }
        // Unnamed values count as well, or later names would get wrong numbers.
        ++value;
    }
}

std::string_view EnumInfo::NameOf(int64_t value) const {
    for (const Member& member : members_) {
        if (member.value == value) return member.name;
    }
    return {};
}

std::optional<int64_t> EnumInfo::ValueOf(std::string_view name) const {
    for (const Member& member : members_) {
        if (EqualsIgnoringCase(member.name, name)) return member.value;
    }
    return std::nullopt;
}

}  // namespace halcyra
