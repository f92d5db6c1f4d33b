/*
 * Answers each read from a map in memory and writes changes through to an SQLite table. Open fills
 * the map: it reads the identity copy, loads the database, and for a damaged file salvages the
 * rows, sets the file aside and starts a new one. The nested Database class owns the connection
 * and tells damage, thrown as DamagedStore, from other failures. Values that say who the player is
 * also go to a small JSON file, which is written before the database and overrules it at the next
 * Open.
 */
#include "engine/platform/settings_store.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "base/error.h"
#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/platform/json.h"

namespace halcyra {
namespace {

namespace fs = std::filesystem;

// What the store's file holds cannot be read as a store: damage, or another program's file.
class DamagedStore : public Error {
public:
    using Error::Error;
};

constexpr fs::perms kOwnerOnly = fs::perms::owner_read | fs::perms::owner_write;
constexpr mode_t kOwnerOnlyMode = 0600;
constexpr std::string_view kTable = "settings";

// With extended codes the low byte is the general kind and the rest the detail: SQLITE_IOERR_READ
// is 266, and 266 & 0xff is 10, SQLITE_IOERR. Only damage leads to a new store; a full disk or a
// locked file must not, as the stored rows are not in doubt.
bool IsDamage(int result) {
    switch (result & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return true;
        // A bad sector.
        case SQLITE_IOERR: return result == SQLITE_IOERR_READ || result == SQLITE_IOERR_SHORT_READ;
        default: return false;
    }
}

// The write-ahead log and its index, which SQLite keeps beside the file.
std::vector<fs::path> WithCompanions(const fs::path& file) {
    return {file, fs::path(file.string() + "-wal"), fs::path(file.string() + "-shm")};
}

// Tightens what an earlier version created for everyone to read, and creates the file owner-only, so that the
// companions that SQLite makes take the same mode.
void MakeOwnerOnly(const fs::path& file) {
    std::error_code missing;
    for (const fs::path& each : WithCompanions(file)) fs::permissions(each, kOwnerOnly, missing);
    // O_EXCL leaves an existing file alone. A failure here goes unreported, because the opening of
    // the database that follows reports what it meets. SQLite takes the empty file for a new
    // database.
    const int created = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnlyMode);
    if (created >= 0) close(created);
}

// Renames the file and its companions to the first free "<file>.damaged[.N]", so that SQLite would still open them
// together.
fs::path MoveAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    // The log is checked too, since a rename would overwrite one left there. With "a.db.damaged"
    // taken, the next name tried is "a.db.damaged.2".
    for (int number = 2; fs::exists(aside) || fs::exists(aside.string() + "-wal"); ++number) {
        aside = fmt::format("{}.damaged.{}", file.string(), number);
    }
    const std::vector<fs::path> from = WithCompanions(file);
    const std::vector<fs::path> to = WithCompanions(aside);
    for (size_t index = 0; index < from.size(); ++index) {
        std::error_code failure;
        if (!fs::exists(from[index])) continue;
        fs::rename(from[index], to[index], failure);
        if (failure) throw Error::In(from[index].string(), "cannot be set aside: " + failure.message());
    }
    return aside;
}

}  // namespace

class SettingsStore::Database {
public:
    explicit Database(const fs::path& file) : file_(file.string()) {
        MakeOwnerOnly(file);
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(file_.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite hands out a handle even when opening fails. It is owned before the check, so that
        // Fail can read its message and it still gets closed.
        handle_.reset(opened);
        if (result != SQLITE_OK) Fail(result);
        // Without the extended codes IsDamage could not tell a bad read from other input and
        // output errors.
        sqlite3_extended_result_codes(opened, 1);
        sqlite3_busy_timeout(opened, kBusyMilliseconds);
    }

    // Throws a DamagedStore for a file that is not a sound store of ours.
    Values Load() {
        // Comes before the first statement that writes, so that another program's file is refused
        // unchanged.
        Verify();
        // The write-ahead log keeps each write atomic without making the frame wait for the disk.
        Execute(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;");
        // The value column has no declared type, so SQLite keeps an integer, a real or a text as
        // it was bound, and ValueColumn gives back the same type.
        return Read("SELECT key, value FROM settings", /*isSalvage=*/false);
    }

    // Whatever rows can still be read, from either end of the table. The file is left as it was found.
    Values Salvage() {
        // Closing the last connection would otherwise copy the write-ahead log into the file and
        // so change it.
        sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // Lets the library read a file that is shorter than its header says, as a halved one is.
        sqlite3_exec(handle_.get(), "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
        Values values = Read("SELECT key, value FROM settings ORDER BY key", /*isSalvage=*/true);
        // A scan ends at the first page it cannot read, so the second comes from the other end.
        // With keys a to f and damage at c and d, the first gives a and b, the second f and e.
        // merge only adds keys that are absent.
        values.merge(Read("SELECT key, value FROM settings ORDER BY key DESC", /*isSalvage=*/true));
        return values;
    }

    // One transaction, so a crash midway leaves the new file without rows rather than with a part
    // of them. A row that fails is only logged by Run, while a failing BEGIN or COMMIT throws.
    void WriteAll(const Values& values) {
        Execute("BEGIN");
        for (const auto& [key, value] : values) Write(key, value);
        Execute("COMMIT");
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

    // A store holds the one table with its two columns and passes the library's own check.
    void Verify() {
        std::vector<std::string> tables;
        const Statement listed = Prepare("SELECT name FROM sqlite_schema WHERE type = 'table'");
        StepAll(listed, [&] { tables.push_back(TextColumn(listed, 0)); });
        // A new, empty file lists no table and passes.
        if (tables.size() > 1 || (tables.size() == 1 && tables[0] != kTable)) {
            throw DamagedStore(file_ + ": the file holds tables of another program");
        }
        std::vector<std::string> columns;
        const Statement described = Prepare("SELECT name FROM pragma_table_info('settings')");
        StepAll(described, [&] { columns.push_back(TextColumn(described, 0)); });
        if (!tables.empty() && columns != std::vector<std::string>{"key", "value"}) {
            throw DamagedStore(file_ + ": the settings table has other columns");
        }
        const Statement checked = Prepare("PRAGMA quick_check(1)");
        StepAll(checked, [&] {
            const std::string verdict = TextColumn(checked, 0);
            if (verdict != "ok") throw DamagedStore(file_ + ": " + ReplaceAll(Trim(verdict), "\n", "; "));
        });
    }

    // For a salvage, a statement that cannot be prepared gives no values, and a scan that breaks
    // off gives the rows before it. For a normal load both throw, since a partial result would
    // pass for the whole store.
    Values Read(const char* sql, bool isSalvage) {
        Values values;
        sqlite3_stmt* prepared = nullptr;
        const int preparing = sqlite3_prepare_v2(handle_.get(), sql, -1, &prepared, nullptr);
        const Statement select(prepared, sqlite3_finalize);
        if (preparing != SQLITE_OK) {
            if (isSalvage) return values;
            Fail(preparing);
        }
        int result = SQLITE_ERROR;
        while ((result = sqlite3_step(select.get())) == SQLITE_ROW) {
            values[TextColumn(select, 0)] = ValueColumn(select, 1);
        }
        if (result != SQLITE_DONE && !isSalvage) Fail(result);
        return values;
    }

    template <class OnRow>
    void StepAll(const Statement& statement, OnRow onRow) {
        if (!statement) Fail(sqlite3_errcode(handle_.get()));
        int result = SQLITE_ERROR;
        while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) onRow();
        if (result != SQLITE_DONE) Fail(result);
    }

    void Execute(const char* sql) {
        const int result = sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) Fail(sqlite3_extended_errcode(handle_.get()));
    }

    // The exception's type steers SettingsStore::Open: a DamagedStore from Load is caught there
    // and salvaged, a plain Error goes on to the caller.
    [[noreturn]] void Fail(int result) const {
        const std::string failure = Failure();
        if (IsDamage(result)) throw DamagedStore(failure);
        throw Error(failure);
    }

    // SQLITE_STATIC makes SQLite keep the pointer, not a copy, so the text must live until the
    // statement has run.
    static void BindText(const Statement& statement, int index, std::string_view text) {
        // A null pointer would bind NULL in place of the empty text.
        sqlite3_bind_text(statement.get(), index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                          SQLITE_STATIC);
    }

    static std::string TextColumn(const Statement& statement, int column) {
        // The text is fetched before its length, as the fetch may convert the value and change the
        // byte count. NULL gives the empty string.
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

    // Logs instead of throwing, so that a full disk does not end the run; the caller's value in
    // memory still holds.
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

void SettingsStore::Open(const fs::path& file) {
    // Closes the former database first, so that opening the same file again does not meet its own
    // connection. If a step below throws, database_ stays empty and the store works in memory
    // only.
    database_.reset();
    setAside_.clear();
    std::error_code failure;
    fs::create_directories(file.parent_path(), failure);
    if (failure) throw Error::In(file.parent_path().string(), "cannot be made: " + failure.message());
    identityFile_ = file.string() + "-identity";
    ReadIdentity();

    auto database = std::make_unique<Database>(file);
    try {
        values_ = database->Load();
    } catch (const DamagedStore& damage) {
        values_ = database->Salvage();
        // The connection must be closed before the rename, or it would go on using the files under
        // their new name.
        database.reset();
        setAside_ = MoveAside(file);
        LogWarning(
            "The settings store was damaged ({}). It is kept as {}, and the {} settings that could be read "
            "go on in a new one.",
            damage.what(), setAside_.string(), values_.size());
        database = std::make_unique<Database>(file);
        database->Load();
        database->WriteAll(values_);
    }
    // Must come before RestoreIdentity, since Set writes to disk only through database_.
    database_ = std::move(database);
    RestoreIdentity();
}

void SettingsStore::ReadIdentity() {
    identity_.clear();
    std::string text;
    try {
        text = ReadTextFile(identityFile_);
    } catch (const FileError& failure) {
        if (failure.code != ENOENT) LogWarning("The copy of the identity cannot be read. {}", failure.what());
        return;
    }
    const std::optional<Json> read = Json::Parse(text);
    if (read && read->IsObject()) {
        for (size_t index = 0; index < read->Keys().size(); ++index) {
            const std::optional<std::string> kept = read->Items()[index].AsString();
            if (kept) identity_[read->Keys()[index]] = *kept;
        }
        return;
    }
    const fs::path aside = MoveAside(identityFile_);
    LogWarning("The copy of the identity was damaged. It is kept as {} and written anew.", aside.string());
}

void SettingsStore::WriteIdentity(const Identity& identity) {
    std::string text = "{";
    for (const auto& [key, value] : identity) {
        if (text.size() > 1) text += ",";
        text += Json::Quote(key) + ":" + Json::Quote(value);
    }
    WriteTextFile(identityFile_, text + "}\n", FileReaders::OwnerOnly);
}

// The copy wins: it is written first, and a damaged store cannot take it along.
void SettingsStore::RestoreIdentity() {
    for (const auto& [key, value] : identity_) {
        const auto found = values_.find(key);
        if (found != values_.end() && found->second == Value(value)) continue;
        LogWarning("The settings store had lost \"{}\", which is taken back from the copy of the identity.", key);
        Set(key, value);
    }
}

template <class T>
T SettingsStore::Get(std::string_view key, T fallback) const {
    const auto found = values_.find(key);
    // Types are not converted: after SetInt("x", 2), GetFloat("x", 0.5) returns 0.5.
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

// An equal value costs no disk write. The variant compares type as well as value, so an integer 1
// and a real 1 differ, and the later one replaces the earlier.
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

// The copy is written before the store: if the run ends between the two, RestoreIdentity brings
// the store up to the copy at the next Open. Without an open database only the memory changes.
void SettingsStore::SetIdentity(std::string_view key, std::string_view value) {
    const auto kept = identity_.find(key);
    if (database_ && (kept == identity_.end() || kept->second != value)) {
        // The change is made to a duplicate, which replaces identity_ only once the file is
        // written; after a failure the next call with the same value tries again. The store is
        // written in either case.
        Identity changed = identity_;
        changed[std::string(key)] = value;
        try {
            WriteIdentity(changed);
            identity_ = std::move(changed);
        } catch (const FileError& failure) {
            LogWarning("The copy of the identity was not written. {}", failure.what());
        }
    }
    SetString(key, value);
}

// The copy is changed first here too: a key erased from the store alone would come back from the
// copy at the next Open.
void SettingsStore::Remove(std::string_view key) {
    if (const auto kept = identity_.find(key); kept != identity_.end() && database_) {
        Identity changed = identity_;
        changed.erase(std::string(key));
        try {
            WriteIdentity(changed);
            identity_ = std::move(changed);
        } catch (const FileError& failure) {
            LogWarning("The copy of the identity was not written. {}", failure.what());
        }
    }
    if (values_.erase(std::string(key)) > 0 && database_) {
        database_->Remove(key);
    }
}

}  // namespace halcyra
