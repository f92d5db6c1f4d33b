#include "engine/platform/settings_store.h"

#include <sqlite3.h>

#include "base/error.h"
#include "base/log.h"

namespace halcyra {

class SettingsStore::Database {
public:
    explicit Database(const std::filesystem::path& file) : file_(file.string()) {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file_.c_str(), &opened);
        handle_.reset(opened);
        if (result != SQLITE_OK) {
            throw Error(Failure());
        }
        sqlite3_busy_timeout(opened, kBusyMilliseconds);
        // The write-ahead log keeps each write atomic without making the frame wait for the disk.
        const char* setUp =
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";
        if (sqlite3_exec(opened, setUp, nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw Error(Failure());
        }
    }

    std::map<std::string, Value, std::less<>> ReadAll() {
        std::map<std::string, Value, std::less<>> values;
        const Statement select = Prepare("SELECT key, value FROM settings");
        int result = SQLITE_ERROR;
        while (select && (result = sqlite3_step(select.get())) == SQLITE_ROW) {
            values[TextColumn(select, 0)] = ValueColumn(select, 1);
        }
        if (result != SQLITE_DONE) {
            throw Error(Failure());
        }
        return values;
    }

    void Write(std::string_view key, const Value& value) {
        const Statement replace = Prepare("REPLACE INTO settings (key, value) VALUES (?, ?)");
        BindText(replace, 1, key);
        if (const int* whole = std::get_if<int>(&value)) {
            sqlite3_bind_int(replace.get(), 2, *whole);
        } else if (const float* real = std::get_if<float>(&value)) {
            sqlite3_bind_double(replace.get(), 2, *real);
        } else {
            BindText(replace, 2, std::get<std::string>(value));
        }
        Run(replace);
    }

    void Remove(std::string_view key) {
        const Statement remove = Prepare("DELETE FROM settings WHERE key = ?");
        BindText(remove, 1, key);
        Run(remove);
    }

private:
    static constexpr int kBusyMilliseconds = 500;
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    static void BindText(const Statement& statement, int index, std::string_view text) {
        // A null pointer would bind NULL in place of the empty text.
        sqlite3_bind_text(statement.get(), index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                          SQLITE_STATIC);
    }

    static std::string TextColumn(const Statement& statement, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
        return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
    }

    static Value ValueColumn(const Statement& statement, int column) {
        switch (sqlite3_column_type(statement.get(), column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement.get(), column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement.get(), column));
            default: return TextColumn(statement, column);
        }
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr);
        return {statement, sqlite3_finalize};
    }

    void Run(const Statement& statement) {
        if (!statement || sqlite3_step(statement.get()) != SQLITE_DONE) {
            LogError("A setting was not stored. {}", Failure());
        }
    }

    std::string Failure() const { return file_ + ": " + sqlite3_errmsg(handle_.get()); }

    std::string file_;
    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

SettingsStore::SettingsStore() = default;
SettingsStore::~SettingsStore() = default;

void SettingsStore::Open(const std::filesystem::path& file) {
    std::error_code reportedByOpening;
    std::filesystem::create_directories(file.parent_path(), reportedByOpening);
    auto database = std::make_unique<Database>(file);
    values_ = database->ReadAll();
    database_ = std::move(database);
}

template <class T>
T SettingsStore::Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int SettingsStore::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float SettingsStore::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

bool SettingsStore::Has(std::string_view key) const {
    return values_.contains(key);
}

void SettingsStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SettingsStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SettingsStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SettingsStore::Set(std::string_view key, Value value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) {
        return;
    }
    if (database_) {
        database_->Write(key, value);
    }
    values_[std::string(key)] = std::move(value);
}

void SettingsStore::Remove(std::string_view key) {
    if (values_.erase(std::string(key)) > 0 && database_) {
        database_->Remove(key);
    }
}

}  // namespace halcyra
