/*
 * Walks an XML tree and a described type side by side and writes into the record's memory through
 * its fields. The root fills the table itself at depth 0; each child element that names a list
 * appends a row there and is bound by a RecordBinder of its own, one level deeper. Column text has
 * its symbols replaced before the type's parser sees it.
 */
#include "data/tables/files/xml_binder.h"

#include "base/log.h"
#include "data/tables/files/nrbf.h"
#include "data/tables/string_tables.h"

namespace halcyra::TXGameTable {
namespace {

bool HoldsSymbols(std::string_view text) {
    // Judges the text as a whole: "Key_a,5" qualifies, "5,Key_a" does not.
    return text.starts_with('K') && Contains(text, "Key_");
}

// Accepts "-12" and " +7 ", but not "-" or "1.5".
bool IsWholeNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

class RecordBinder {
public:
    RecordBinder(const XmlElement& element, const TypeInfo& type, void* record, const XML_StringToIndex_Table* symbols)
        : element_(element), type_(type), record_(record), symbols_(symbols) {}

    // Requires each bound type to describe an int field named by kDepthField.
    void Bind(int depth) const {
        *static_cast<int*>(type_.FindField(kDepthField)->In(record_)) = depth;
        // Attributes of the root element are ignored.
        if (depth > 0) BindColumns();
        BindRows(depth);
    }

private:
    void BindColumns() const {
        for (const FieldInfo& column : type_.Fields()) {
            const std::string* written = column.internal ? nullptr : element_.Find(AttributeNameOf(column));
            // An empty attribute counts as absent, so the column keeps its default.
            if (written && !written->empty()) BindColumn(column, *written);
        }
    }

    void BindColumn(const FieldInfo& column, const std::string& written) const {
        const ValueType& type = *column.type;
        if (type.kind == ValueKind::List) throw element_.Fault(column.name + " is a list, not a column");

        std::string text = symbols_ && HoldsSymbols(written) ? ResolveSymbols(written) : written;
        // A symbol that was resolved throws, and so does a list of symbols even if none was found.
        // A single unresolved one goes on to the parser, as it may be an enum's own word.
        if (type.kind == ValueKind::Enum && (text != written || (HoldsSymbols(text) && Contains(text, ",")))) {
            throw element_.Fault(column.name + " takes a word, not a symbol");
        }
        if (type.kind == ValueKind::Int32 && text == "none") text = "0";
        if (type.parse(column.In(record_), text)) return;

        // The parser has already refused the text, so a whole number can only be too large or too
        // small: 300 in a byte column throws, "abc" is merely logged.
        if ((type.kind == ValueKind::Int32 || type.kind == ValueKind::Byte) && IsWholeNumber(text)) {
            throw element_.Fault(Format("{0} is out of range for {1}", text, column.name));
        }
        LogWarning("{} 테이블의 {}형에 {}을 넣을 수 없습니다.", nrbf::FullName(type_), nrbf::FullName(type), written);
    }

    // Works part by part: with Key_a as 12 and Key_b as 30, "Key_a,Key_b" becomes "12,30". Parts
    // not found stay as written.
    std::string ResolveSymbols(std::string_view written) const {
        std::vector<std::string> parts = Split(written, ',');
        for (std::string& part : parts) {
            if (const auto found = symbols_->indexList.find(part); found != symbols_->indexList.end()) {
                part = std::to_string(found->second);
            } else {
                LogWarning("{}테이블 컨버트 작업중 stringToIndex테이블에{}값이 존재하지 않습니다.",
                           nrbf::FullName(type_), part);
            }
        }
        return Join(parts, ",");
    }

    void BindRows(int depth) const {
        for (const XmlElement& child : element_.children) {
            const FieldInfo* field = type_.FindField(child.name);
            if (!field || field->internal) continue;
            const ListOperations* list = field->type->list;
            if (!list) throw child.Fault(child.name + " is a column, not a list");
            // The new row is bound completely before the next is appended, so its address need not
            // survive the list's growth.
            RecordBinder(child, list->element->record(), list->Append(field->In(record_)), symbols_).Bind(depth + 1);
        }
    }

    const XmlElement& element_;
    const TypeInfo& type_;
    void* record_;
    // May be null, and then symbols are left unresolved.
    const XML_StringToIndex_Table* symbols_;
};

}  // namespace

std::string_view AttributeNameOf(const FieldInfo& column) {
    // Drops one underscore at most: "__x" gives "_x". The view points into the column's name.
    return std::string_view(column.name).substr(column.name.starts_with('_') ? 1 : 0);
}

void BindTable(const XmlElement& root, const TypeInfo& type, void* table, const XML_StringToIndex_Table* convertTable) {
    RecordBinder(root, type, table, convertTable).Bind(0);
}

}  // namespace halcyra::TXGameTable
