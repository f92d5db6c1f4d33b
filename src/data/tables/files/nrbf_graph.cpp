/*
 * Turns a byte stream into a Graph in one forward pass. Parser takes bytes off the front of rest_,
 * and each object record becomes an Object in the ObjectTable, its members or items stored as
 * 32-bit values in one shared buffer. Objects written inside others are read by recursion, while
 * references stay plain ids and are not looked up here. Damaged input ends the parse with an
 * Error, and no partial graph comes out.
 */
#include "data/tables/files/nrbf_graph.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "base/error.h"

namespace halcyra::nrbf {
namespace {

// Bounds the recursion and the number of scratch buffers together: depths 0 to 32 are accepted,
// hence 33 buffers.
constexpr int kMaxNesting = 32;
// No object takes fewer bytes than its record type and id.
constexpr size_t kSmallestObjectBytes = 5;

class Parser {
public:
    explicit Parser(ByteView bytes) : rest_(bytes) { graph_.objects = ObjectTable(bytes.size()); }

    // Good for one call, as it uses up rest_ and gives graph_ away.
    Graph Parse() {
        ReadHeader();
        for (auto record = NextRecord(); record != RecordType::MessageEnd; record = NextRecord()) {
            ReadObject(record, 0);
        }
        if (!rest_.empty()) throw Error("bytes after the end");
        // Moved, not copied: a moved deque hands over its elements where they lie, so Object::type
        // still points into classes and the table's pointers into its own objects.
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

    // Yields the value to store for a member or item: 0 for null, the id that a reference names,
    // or the id of an object read on the spot. Depth grows only here.
    int32_t ReadMemberObject(int nesting) {
        const RecordType record = NextRecord();
        if (record == RecordType::Null) return Object::kNullId;
        if (record == RecordType::MemberReference) return Read<int32_t>();
        return ReadObject(record, nesting + 1);
    }

    int32_t ReadObject(RecordType record, int nesting) {
        if (nesting > kMaxNesting) throw Error("objects nested too deeply");
        const auto id = Read<int32_t>();
        // Id 0 is what a null member is stored as, so no object may have it.
        if (id == Object::kNullId) throw Error(Format("the object id {0} is taken", id));
        // This reference outlives the nested reads below, because adding to a deque's end moves no
        // element.
        Object& object = graph_.objects.Add(id);
        if (record == RecordType::String) {
            object.kind = Object::Kind::String;
            object.text = ReadText();
        } else if (record == RecordType::Array) {
            ReadArray(object, nesting);
        } else {
            // Set before the members are read, so that a nested object of the same class can
            // already name this one in a ClassWithId record.
            object.type = ReadClass(record);
            ReadMembers(object, nesting);
        }
        return id;
    }

    const Class* ReadClass(RecordType record) {
        // Such a record carries the id of an earlier object instead of a description, and the two
        // then share one Class.
        if (record == RecordType::ClassWithId) {
            const Object* first = graph_.objects.Find(Read<int32_t>());
            if (!first || !first->type) throw Error("an object of an unknown class");
            return first->type;
        }
        // Null and MemberReference are dealt with in ReadMemberObject, so they reach this test
        // only at the top level, where they are refused.
        if (record != RecordType::ClassWithMembersAndTypes && record != RecordType::SystemClassWithMembersAndTypes) {
            throw Error(Format("unexpected record type {0}", static_cast<int>(record)));
        }

        // Earlier objects hold pointers to their classes, which a deque keeps in place as it
        // grows.
        Class& type = graph_.classes.emplace_back();
        type.name = ReadText();
        type.members.resize(ReadCount());
        for (Class::Member& member : type.members) member.name = ReadText();
        // All type bytes come first, then the details of those that have any. Type bytes 0, 1, 0
        // followed by 8, 11 mean an Int32, an object and a Single.
        const ByteView memberTypes = Take(type.members.size());
        for (size_t i = 0; i < memberTypes.size(); ++i) {
            type.members[i].primitive = ReadTypeDetail(static_cast<MemberType>(memberTypes[i]));
        }
        // Only this record type ends with a library id; leaving it unread would shift everything
        // after it.
        if (record == RecordType::ClassWithMembersAndTypes) Read<int32_t>();
        return &type;
    }

    // Consumes whatever follows a type byte, even where the result is nothing, to keep the stream
    // in step.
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
        std::vector<int32_t>& values = Scratch(nesting);
        for (const Class::Member& member : object.type->members) {
            if (!member.primitive) {
                values.push_back(ReadMemberObject(nesting));
            } else {
                // A byte is widened without sign, so 200 stays 200. A Single keeps its bits: 1.0
                // is stored as 0x3F800000.
                values.push_back(SizeOf(*member.primitive) == 1 ? Read<uint8_t>() : Read<int32_t>());
            }
        }
        Keep(object, values);
    }

    void ReadArray(Object& array, int nesting) {
        array.kind = Object::Kind::Array;
        if (Read<uint8_t>() != kSingleDimensionArray || Read<int32_t>() != 1) throw Error("not a plain array");
        const size_t length = ReadCount();
        if (ReadTypeDetail(Read<MemberType>())) throw Error("an array of primitives");
        std::vector<int32_t>& values = Scratch(nesting);
        for (size_t i = 0; i < length; ++i) values.push_back(ReadMemberObject(nesting));
        Keep(array, values);
    }

    // The objects inside an object are read between its values, which therefore wait in a buffer of its depth.
    std::vector<int32_t>& Scratch(int nesting) {
        // Clearing keeps the capacity, so objects at the same depth reuse one allocation. A nested
        // object uses the next buffer and leaves its parent's alone.
        std::vector<int32_t>& values = scratch_[static_cast<size_t>(nesting)];
        values.clear();
        return values;
    }

    // Appends a finished object's values as one unbroken run, inner objects before outer ones. If
    // an object with two members holds one with three primitives, the inner run starts at 0 and
    // the outer at 3.
    void Keep(Object& object, const std::vector<int32_t>& values) {
        object.firstValue = static_cast<uint32_t>(graph_.values.size());
        object.valueCount = static_cast<uint32_t>(values.size());
        graph_.values.insert(graph_.values.end(), values.begin(), values.end());
    }

    // Whatever is counted takes at least a byte, which bounds what a damaged count can make us allocate.
    size_t ReadCount() {
        const auto count = Read<int32_t>();
        if (count < 0 || static_cast<size_t>(count) > rest_.size()) throw Error("a count beyond the end of the file");
        return static_cast<size_t>(count);
    }

    std::string_view ReadText() {
        size_t length = 0;
        // Each byte gives seven bits, lowest first, and a set top bit announces another byte: 0xAC
        // 0x02 is 44 + 2 * 128 = 300. Five bytes are the most it accepts.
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
        // Copied because values lie in the stream without regard to alignment.
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    ByteView Take(size_t size) {
        // Every read goes through Take, so this one test keeps them all within the stream.
        if (size > rest_.size()) throw Error("the file is cut short");
        const ByteView taken = rest_.first(size);
        rest_ = rest_.subspan(size);
        return taken;
    }

    ByteView rest_;
    Graph graph_;
    std::array<std::vector<int32_t>, kMaxNesting + 1> scratch_;
};

}  // namespace

// For 1000 bytes the limit is 201, so ids from -200 to 200 are found by index.
ObjectTable::ObjectTable(size_t streamBytes) : denseLimit_(streamBytes / kSmallestObjectBytes + 1) {}

// Enums are numbered below 0, so ids from both sides of 0 share the table.
std::optional<size_t> ObjectTable::DenseSlot(int32_t id) const {
    // Widened before the sign changes, as the lowest int32 has no positive counterpart. Ids then
    // interleave: 3 takes slot 6 and -3 slot 7.
    const auto magnitude = static_cast<size_t>(id < 0 ? -static_cast<int64_t>(id) : id);
    const size_t slot = 2 * magnitude + (id < 0 ? 1 : 0);
    if (slot >= 2 * denseLimit_) return std::nullopt;
    return slot;
}

Object* ObjectTable::Find(int32_t id) {
    if (const std::optional<size_t> slot = DenseSlot(id)) {
        return *slot < dense_.size() && dense_[*slot] > 0 ? &objects_[dense_[*slot] - 1] : nullptr;
    }
    const auto found = sparse_.find(id);
    return found == sparse_.end() ? nullptr : found->second;
}

Object& ObjectTable::Add(int32_t id) {
    // Tested before anything is added, so a refused id leaves the table as it was.
    if (Find(id)) throw Error(Format("the object id {0} is taken", id));
    Object& object = objects_.emplace_back();
    if (const std::optional<size_t> slot = DenseSlot(id)) {
        // At least doubles, yet reaches the slot and stays within the limit: from 4 entries, slot
        // 4 grows it to 8 and slot 20 to 21.
        if (*slot >= dense_.size()) dense_.resize(std::clamp(2 * dense_.size(), *slot + 1, 2 * denseLimit_));
        dense_[*slot] = static_cast<uint32_t>(objects_.size());
    } else {
        sparse_.emplace(id, &object);
    }
    return object;
}

// Drops only the way to the object. The object stays in objects_, since erasing it would shift the
// places that dense_ holds.
void ObjectTable::Remove(int32_t id) {
    if (const std::optional<size_t> slot = DenseSlot(id)) {
        if (*slot < dense_.size()) dense_[*slot] = 0;
    } else {
        sparse_.erase(id);
    }
}

Graph ParseGraph(ByteView bytes) {
    return Parser(bytes).Parse();
}

}  // namespace halcyra::nrbf
