/*
 * Keeps the field and method lists of a TypeInfo, each a vector in listing order beside an index
 * from name to position. Additions go through Put and lookups through Find.
 */
#include "base/describe.h"

namespace halcyra {
namespace {

template <class Entry, class Index>
Entry& Put(std::vector<Entry>& entries, Index& index, Entry entry) {
    // A repeated name keeps its first position, and the new entry overwrites the old one there.
    const auto [place, isNew] = index.try_emplace(entry.name, entries.size());
    if (isNew) entries.emplace_back();
    return entries[place->second] = std::move(entry);
}

template <class Entry, class Index>
const Entry* Find(const std::vector<Entry>& entries, const Index& index, std::string_view name) {
    const auto found = index.find(name);
    return found == index.end() ? nullptr : &entries[found->second];
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    return Find(fields_, fieldIndex_, name);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return Find(methods_, methodIndex_, name);
}

// The reference holds until the next field is added, which may move the vector's entries.
FieldInfo& TypeInfo::AddField(std::string_view name, const ValueType& type, ptrdiff_t offset) {
    return Put(fields_, fieldIndex_, FieldInfo{.name = std::string(name), .type = &type, .offset = offset});
}

void TypeInfo::AddMethod(std::string_view name, MethodInfo method) {
    method.name = name;
    Put(methods_, methodIndex_, std::move(method));
}

void TypeInfo::AddBase(const TypeInfo& base, ptrdiff_t offset) {
    for (FieldInfo field : base.fields_) {
        // A field 8 bytes into a base that sits at 16 is listed at 24.
        field.offset += offset;
        Put(fields_, fieldIndex_, std::move(field));
    }
    for (MethodInfo method : base.methods_) {
        method.offset += offset;
        Put(methods_, methodIndex_, std::move(method));
    }
}

}  // namespace halcyra
