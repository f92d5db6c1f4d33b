#include "engine/platform/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace halcyra {

struct JsonConverter {
    static constexpr int kMaxDepth = 64;

    static bool Convert(const nlohmann::json& from, Json& to, int depth) {
        if (from.is_boolean()) {
            to.kind_ = Json::Kind::Bool;
            to.number_ = from.get<bool>() ? 1 : 0;
        } else if (from.is_number()) {
            to.kind_ = Json::Kind::Number;
            to.number_ = from.get<double>();
        } else if (from.is_string()) {
            to.kind_ = Json::Kind::String;
            to.text_ = from.get<std::string>();
        } else if (from.is_structured()) {
            return depth < kMaxDepth && ConvertChildren(from, to, depth + 1);
        }
        return true;
    }

    static bool ConvertChildren(const nlohmann::json& from, Json& to, int depth) {
        to.kind_ = from.is_object() ? Json::Kind::Object : Json::Kind::Array;
        for (auto child = from.begin(); child != from.end(); ++child) {
            if (from.is_object()) {
                to.keys_.push_back(child.key());
            }
            if (!Convert(*child, to.items_.emplace_back(), depth)) {
                return false;
            }
        }
        return true;
    }
};

std::optional<Json> Json::Parse(std::string_view text) {
    const auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    Json value;
    if (parsed.is_discarded() || !JsonConverter::Convert(parsed, value, 0)) {
        return std::nullopt;
    }
    return value;
}

std::string Json::Quote(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<bool> Json::AsBool() const {
    return kind_ == Kind::Bool ? std::optional(number_ != 0) : std::nullopt;
}

std::optional<int> Json::AsInt() const {
    const bool fits = number_ >= std::numeric_limits<int>::min() && number_ <= std::numeric_limits<int>::max();
    if (kind_ != Kind::Number || !fits || number_ != std::trunc(number_)) {
        return std::nullopt;
    }
    return static_cast<int>(number_);
}

std::optional<double> Json::AsNumber() const {
    return kind_ == Kind::Number ? std::optional(number_) : std::nullopt;
}

std::optional<std::string> Json::AsString() const {
    return kind_ == Kind::String ? std::optional(text_) : std::nullopt;
}

const Json& Json::operator[](std::string_view key) const {
    static const Json kNull;
    const auto found = std::ranges::find(keys_, key);
    return found == keys_.end() ? kNull : items_[found - keys_.begin()];
}

}  // namespace halcyra
