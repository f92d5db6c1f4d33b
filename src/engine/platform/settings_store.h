// The device's key-value store: every write is on disk, whole or not at all, when the call returns.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace halcyra {

class SettingsStore {
public:
    // Keeps its values in memory only, until Open is called.
    SettingsStore();
    ~SettingsStore();

    // Creates the file when it is missing. Throws an Error that names a file which cannot be used.
    void Open(const std::filesystem::path& file);

    // A key that is absent, or holds a value of another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const;

    // A write that the disk refuses is logged, and the value holds for the rest of the run.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Remove(std::string_view key);

private:
    class Database;
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
    std::unique_ptr<Database> database_;
};

}  // namespace halcyra
