#include "data/tables/files/nrbf_graph.h"

#include <cstring>

#include "base/error.h"

namespace halcyra::nrbf {
namespace {

constexpr int kMaxNesting = 32;

class Parser {
public:
    explicit Parser(ByteView bytes) : rest_(bytes) {}

    Graph Parse() {
        ReadHeader();
        for (auto record = NextRecord(); record != RecordType::MessageEnd; record = NextRecord()) {
            ReadObject(record, 0);
        }
        if (!rest_.empty()) throw Error("bytes after the end");
        return std::move(graph_);
    }

private:
    void ReadHeader() {
        if (Read<RecordType>() != RecordType::Header) throw Error("not a table file");
        graph_.rootId = Read<int32_t>();
        Read<int32_t>();  // The id of the headers, which tables have none of.
        if (Read<int32_t>() != kMajorVersion || Read<int32_t>() != kMinorVersion) throw Error("not a table file");
    }

    // A library may be announced before any record; class names alone decide what is accepted.
    RecordType NextRecord() {
        auto record = Read<RecordType>();
        for (; record == RecordType::Library; record = Read<RecordType>()) {
            Read<int32_t>();
            ReadText();
        }
        return record;
    }

    int32_t ReadMemberObject(int nesting) {
        const RecordType record = NextRecord();
        if (record == RecordType::Null) return Object::kNullId;
        if (record == RecordType::MemberReference) return Read<int32_t>();
        return ReadObject(record, nesting + 1);
    }

    int32_t ReadObject(RecordType record, int nesting) {
        if (nesting > kMaxNesting) throw Error("objects nested too deeply");
        const auto id = Read<int32_t>();
        const auto [entry, isNew] = graph_.objects.try_emplace(id);
        if (!isNew || id == Object::kNullId) throw Error(Format("the object id {0} is taken", id));

        Object& object = entry->second;
        if (record == RecordType::String) {
            object.kind = Object::Kind::String;
            object.text = ReadText();
        } else if (record == RecordType::Array) {
            ReadArray(object, nesting);
        } else {
            object.type = ReadClass(record);
            ReadMembers(object, nesting);
        }
        return id;
    }

    const Class* ReadClass(RecordType record) {
        if (record == RecordType::ClassWithId) {
            const auto first = graph_.objects.find(Read<int32_t>());
            if (first == graph_.objects.end() || !first->second.type) throw Error("an object of an unknown class");
            return first->second.type;
        }
        if (record != RecordType::ClassWithMembersAndTypes && record != RecordType::SystemClassWithMembersAndTypes) {
            throw Error(Format("unexpected record type {0}", static_cast<int>(record)));
        }

        Class& type = graph_.classes.emplace_back();
        type.name = ReadText();
        type.members.resize(ReadCount());
        for (Class::Member& member : type.members) member.name = ReadText();
        const ByteView memberTypes = Take(type.members.size());
        for (size_t i = 0; i < memberTypes.size(); ++i) {
            type.members[i].primitive = ReadTypeDetail(static_cast<MemberType>(memberTypes[i]));
        }
        if (record == RecordType::ClassWithMembersAndTypes) Read<int32_t>();
        return &type;
    }

    std::optional<Primitive> ReadTypeDetail(MemberType type) {
        switch (type) {
            case MemberType::Primitive: return Read<Primitive>();
            case MemberType::String: return std::nullopt;
            case MemberType::SystemClass: ReadText(); return std::nullopt;
            case MemberType::Class:
                ReadText();
                Read<int32_t>();
                return std::nullopt;
        }
        throw Error("a member type that tables do not use");
    }

    void ReadMembers(Object& object, int nesting) {
        object.values.reserve(object.type->members.size());
        for (const Class::Member& member : object.type->members) {
            if (!member.primitive) {
                object.values.push_back(ReadMemberObject(nesting));
            } else {
                object.values.push_back(SizeOf(*member.primitive) == 1 ? Read<uint8_t>() : Read<int32_t>());
            }
        }
    }

    void ReadArray(Object& array, int nesting) {
        array.kind = Object::Kind::Array;
        if (Read<uint8_t>() != kSingleDimensionArray || Read<int32_t>() != 1) throw Error("not a plain array");
        const size_t length = ReadCount();
        if (ReadTypeDetail(Read<MemberType>())) throw Error("an array of primitives");
        for (size_t i = 0; i < length; ++i) array.values.push_back(ReadMemberObject(nesting));
    }

    // Whatever is counted takes at least a byte, which bounds what a damaged count can make us allocate.
    size_t ReadCount() {
        const auto count = Read<int32_t>();
        if (count < 0 || static_cast<size_t>(count) > rest_.size()) throw Error("a count beyond the end of the file");
        return static_cast<size_t>(count);
    }

    std::string_view ReadText() {
        size_t length = 0;
        for (int shift = 0; shift < 32; shift += 7) {
            const auto byte = Read<uint8_t>();
            length |= static_cast<size_t>(byte & 0x7F) << shift;
            if (byte < 0x80) return AsText(Take(length));
        }
        throw Error("a text without a length");
    }

    template <class V>
    V Read() {
        V value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    ByteView Take(size_t size) {
        if (size > rest_.size()) throw Error("the file is cut short");
        const ByteView taken = rest_.first(size);
        rest_ = rest_.subspan(size);
        return taken;
    }

    ByteView rest_;
    Graph graph_;
};

}  // namespace

Graph ParseGraph(ByteView bytes) {
    return Parser(bytes).Parse();
}

}  // namespace halcyra::nrbf
