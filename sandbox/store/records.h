// A bag of described records, one of each type, that is kept between launches. It lets each feature own its state.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/xml.h"

namespace halcyra::sandbox {

// The reverse of BindXml. Fields may be numbers, texts, named enum members, records, and lists of numbers or records.
XmlElement RecordToXml(std::string name, const TypeInfo& type, const void* record);

class Records {
public:
    // Made, or read from what was saved, on first use.
    template <class T>
    T& Get() {
        Entry& entry = entries_[TypeName<T>()];
        if (!entry.record) {
            auto record = std::make_shared<T>();
            if (!Restore(entry, TypeOf<T>(), record.get())) *record = T();
            entry.record = std::move(record);
        }
        return *static_cast<T*>(entry.record.get());
    }

    // As <Record> children of the parent.
    void SaveInto(XmlElement& parent) const;
    void TakeFrom(XmlElement& parent);

private:
    struct Entry {
        XmlElement saved;
        const TypeInfo* type = nullptr;
        std::shared_ptr<void> record;
    };

    static bool Restore(Entry& entry, const TypeInfo& type, void* record);

    std::map<std::string, Entry> entries_;
};

}  // namespace halcyra::sandbox
