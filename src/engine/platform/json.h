// A parsed JSON value, for reading web answers and small records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halcyra {

class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    // Nothing when the text is not JSON, or is nested unreasonably deep.
    static std::optional<Json> Parse(std::string_view text);
    // The text as a JSON string literal, quotes included.
    static std::string Quote(std::string_view text);

    Kind GetKind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // Each gives nothing for a value of another kind; AsInt also for fractions and numbers out of range.
    std::optional<bool> AsBool() const;
    std::optional<int> AsInt() const;
    std::optional<double> AsNumber() const;
    std::optional<std::string> AsString() const;

    // The member of an object; null when there is none, so that look-ups can be chained.
    const Json& operator[](std::string_view key) const;
    // The elements of an array, or the member values of an object in the order of Keys().
    const std::vector<Json>& Items() const { return items_; }
    const std::vector<std::string>& Keys() const { return keys_; }

private:
    friend struct JsonConverter;

    Kind kind_ = Kind::Null;
    double number_ = 0;
    std::string text_;
    std::vector<std::string> keys_;
    std::vector<Json> items_;
};

}  // namespace halcyra
