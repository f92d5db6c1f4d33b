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

    // Creates the file when it is missing; the store and its companions can be read by their owner only. A file that
    // a crash, a full disk or a bad sector has damaged, or one of another program, is renamed, never deleted, and
    // what could be read of it is kept. Throws an Error that names the file or folder when nothing can be stored.
    void Open(const std::filesystem::path& file);
    // Where Open has put the damaged file that it found; empty when it found none.
    const std::filesystem::path& SetAside() const { return setAside_; }

    // A key that is absent, or holds a value of another type, gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool Has(std::string_view key) const;

    // A write that the disk refuses is logged, and the value holds for the rest of the run.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // As SetString, and also in a second copy beside the store, written whole or not at all: a value that says who
    // the player is, which a damaged or emptied store must not take with it.
    void SetIdentity(std::string_view key, std::string_view value);
    void Remove(std::string_view key);

private:
    class Database;
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;
    using Identity = std::map<std::string, std::string, std::less<>>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    void ReadIdentity();
    void WriteIdentity(const Identity& identity);
    void RestoreIdentity();

    Values values_;
    Identity identity_;
    std::unique_ptr<Database> database_;
    std::filesystem::path identityFile_;
    std::filesystem::path setAside_;
};

}  // namespace halcyra
