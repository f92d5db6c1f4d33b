#include "engine/platform/kept_id.h"

#include <random>

#include "engine/platform/settings.h"

namespace halcyra {

std::string KeptRandomId(std::string_view settingsKey) {
    constexpr size_t kLength = 28;
    constexpr std::string_view kDigits = "0123456789abcdef";

    std::string id = Settings::instance->GetString(settingsKey);
    if (id.empty()) {
        std::random_device random;
        while (id.size() < kLength) id += kDigits[random() % kDigits.size()];
    }
    // Also copies an id that an earlier version kept in the store alone.
    Settings::instance->SetIdentity(settingsKey, id);
    return id;
}

}  // namespace halcyra
