/*
 * Writes a table as a stream of records in the remoting binary format. Write puts the header, the
 * library and the root, then works through a queue: writing one object hands out ids for the
 * objects it refers to and queues them until their turn. Numbers, texts and enums go in place,
 * while lists, their item arrays and rows go through the queue. Class descriptions and texts are
 * spelled out once and referred to afterwards. The queue and the text map point into the table, so
 * it must not change until Write returns, and each GraphWriter serves for one table.
 */
#include <bit>
#include <deque>
#include <unordered_map>

#include "data/tables/files/binary_form.h"
#include "data/tables/files/nrbf.h"
#include "data/tables/table_catalog.h"

namespace halcyra::TXGameTable {
namespace {

using namespace nrbf;

// PutRaw copies numbers straight from memory, and the format wants them little-endian.
static_assert(std::endian::native == std::endian::little);

// Objects are written breadth first, each at the top level, and refer to each other by id.
class GraphWriter {
public:
    Bytes Write(const TypeInfo& type, const void* root) {
        Put(RecordType::Header, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
        Put(RecordType::Library, kLibraryId);
        PutText(kLibraryName);
        WriteRecord(kRootId, type, root);
        // Writing the front object appends to the queue while a reference to the front is in use.
        // A deque keeps that reference valid on push_back; a vector might not. For a root with one
        // list of two rows, the list gets id 3, its item array 4 and the rows 5 and 6.
        for (; !waiting_.empty(); waiting_.pop_front()) {
            WriteWaiting(waiting_.front());
        }
        Put(RecordType::MessageEnd);
        return std::move(bytes_);
    }

private:
    static constexpr int32_t kRootId = 1;
    static constexpr int32_t kLibraryId = 2;
    static constexpr int32_t kNoHeaders = -1;

    struct Waiting {
        int32_t id;
        const ValueType* type;
        const void* value;
        // A list is two objects: itself and the array of its items.
        bool isItemArray;
    };

    void WriteWaiting(const Waiting& object) {
        // Tested first, because an item array is queued with the type of its list and would
        // otherwise pass for the list itself.
        if (object.isItemArray) {
            WriteItemArray(object.id, *object.type->list, object.value);
        } else if (object.type->list) {
            WriteList(object.id, *object.type, object.value);
        } else {
            WriteRecord(object.id, object.type->record(), object.value);
        }
    }

    void WriteRecord(int32_t id, const TypeInfo& type, const void* record) {
        if (!ReuseClass(&type, id)) {
            Put(RecordType::ClassWithMembersAndTypes, id);
            PutText(FullName(type));
            Put(static_cast<int32_t>(type.Fields().size()));
            // Names, member types and type details are three separate runs in the format, so one
            // loop over the fields could not write them.
            for (const FieldInfo& field : type.Fields()) PutText(field.name);
            for (const FieldInfo& field : type.Fields()) Put(MemberTypeOf(*field.type));
            for (const FieldInfo& field : type.Fields()) PutTypeDetail(*field.type);
            Put(kLibraryId);
        }
        // The values carry no names, so they must follow in exactly the order of the names above.
        for (const FieldInfo& field : type.Fields()) WriteMember(*field.type, field.In(record));
    }

    void WriteList(int32_t id, const ValueType& type, const void* list) {
        if (!ReuseClass(&type, id)) {
            // A list is a system class, so unlike a table class its description does not end with
            // a library id.
            Put(RecordType::SystemClassWithMembersAndTypes, id);
            PutText(FullName(type));
            Put(int32_t{3});
            for (const std::string_view member : {kListItems, kListSize, kListVersion}) PutText(member);
            Put(MemberType::Class, MemberType::Primitive, MemberType::Primitive);
            PutText(FullName(*type.list->element) + "[]");
            Put(kLibraryId, Primitive::Int32, Primitive::Int32);
        }
        Refer(type, list, true);
        // The size equals the length of the item array, as no spare capacity is written, and the
        // version is 0.
        Put(static_cast<int32_t>(type.list->size(list)), int32_t{0});
    }

    void WriteItemArray(int32_t id, const ListOperations& operations, const void* list) {
        constexpr int32_t kRank = 1;
        const size_t size = operations.size(list);
        Put(RecordType::Array, id, kSingleDimensionArray, kRank, static_cast<int32_t>(size), MemberType::Class);
        PutTypeDetail(*operations.element);
        // Only references are written here; the rows themselves follow later in the same order. An
        // empty list still gets an array, of length 0.
        for (size_t i = 0; i < size; ++i) Refer(*operations.element, operations.At(list, i), false);
    }

    void WriteMember(const ValueType& type, const void* value) {
        if (const auto primitive = PrimitiveOf(type)) {
            PutRaw(value, SizeOf(*primitive));
        } else if (type.kind == ValueKind::Text) {
            WriteString(*static_cast<const std::string*>(value));
        } else if (type.kind == ValueKind::Enum) {
            WriteEnum(type, value);
        } else {
            Refer(type, value, false);
        }
    }

    // The first use of a text writes it under a new id, and later uses write just a reference to
    // that id. An id is used up only when the text is new.
    void WriteString(const std::string& text) {
        const auto [entry, isNew] = stringIds_.try_emplace(text, nextId_);
        Put(isNew ? RecordType::String : RecordType::MemberReference, entry->second);
        if (!isNew) return;
        ++nextId_;
        PutText(text);
    }

    // An enum is a small class written in place. Nothing refers to it, which a negative id says.
    void WriteEnum(const ValueType& type, const void* value) {
        // Enums draw on the same counter as other objects, so ids stay distinct: with nextId_ at 7
        // this one is -7 and the next object gets 8.
        const int32_t id = -nextId_++;
        if (!ReuseClass(&type, id)) {
            Put(RecordType::ClassWithMembersAndTypes, id);
            PutText(FullName(type));
            Put(int32_t{1});
            PutText(kEnumValue);
            Put(MemberType::Primitive, Primitive::Int32, kLibraryId);
        }
        Put(static_cast<int32_t>(type.enumeration->get(value)));
    }

    // The id is handed out before its object exists in the stream, so references point forward.
    // The same id must go into both the record and the queue, which is why nextId_ is raised only
    // in the second line.
    void Refer(const ValueType& type, const void* value, bool isItemArray) {
        Put(RecordType::MemberReference, nextId_);
        waiting_.push_back({nextId_++, &type, value, isItemArray});
    }

    // Only the first object of a class spells it out; the others name that object.
    bool ReuseClass(const void* type, int32_t id) {
        // Types are told apart by the address of their description. When this returns true the
        // record's opening is already written and the caller adds only the values.
        const auto [first, isNew] = firstObjectOfClass_.try_emplace(type, id);
        if (!isNew) Put(RecordType::ClassWithId, id, first->second);
        return !isNew;
    }

    static MemberType MemberTypeOf(const ValueType& type) {
        if (PrimitiveOf(type)) return MemberType::Primitive;
        if (type.kind == ValueKind::Text) return MemberType::String;
        return type.list ? MemberType::SystemClass : MemberType::Class;
    }

    // What follows depends on the member type: a primitive adds its code, a string nothing, a list
    // its class name, and a row or enum its class name and the library id.
    void PutTypeDetail(const ValueType& type) {
        const MemberType member = MemberTypeOf(type);
        if (member == MemberType::Primitive) Put(*PrimitiveOf(type));
        if (member == MemberType::SystemClass || member == MemberType::Class) PutText(FullName(type));
        if (member == MemberType::Class) Put(kLibraryId);
    }

    // The length comes first, seven bits to a byte.
    void PutText(std::string_view text) {
        size_t length = text.size();
        // Every byte but the last has its top bit set, and the low seven bits come first: a length
        // of 300 is written as 0xAC 0x02, while one below 128 takes a single byte.
        for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
        Put(static_cast<uint8_t>(length));
        PutRaw(text.data(), text.size());
    }

    // Writes the arguments from left to right, each as wide as its type. The type is therefore
    // part of the format, and passing a size_t where an int32_t belongs would shift all that
    // follows.
    void Put(auto... values) { (PutRaw(&values, sizeof values), ...); }

    void PutRaw(const void* data, size_t size) {
        const auto* first = static_cast<const uint8_t*>(data);
        bytes_.insert(bytes_.end(), first, first + size);
    }

    Bytes bytes_;
    // Ids 1 and 2 belong to the root and the library, so counting starts at 3.
    int32_t nextId_ = kLibraryId + 1;
    std::deque<Waiting> waiting_;
    std::unordered_map<const void*, int32_t> firstObjectOfClass_;
    // The keys are views of the table's own strings, not copies.
    std::unordered_map<std::string_view, int32_t> stringIds_;
};

}  // namespace

Bytes WriteBinaryTable(const XML_Base& table) {
    // typeid gives the table's actual class, and the cast gives the start of that whole object, to
    // which the field offsets apply.
    return GraphWriter().Write(KindOf(typeid(table)).describe(), dynamic_cast<const void*>(&table));
}

}  // namespace halcyra::TXGameTable
