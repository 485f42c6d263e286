/*
 * Keeps the preferences in one SQLite table, `prefs`, with a row for each key. The constructor
 * opens the file, `Read` checks it and loads the table, `PrepareForWriting` switches it to a
 * write-ahead log, and `Write` then stores changes in one transaction. Every query goes through
 * `Statement`, which prepares, binds, steps and finalizes it, and turns error codes into a
 * `ProfileError` through `Check`. `SetAside` works on paths alone, so the database must be closed
 * before it runs.
 */
#include "platform/profile_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace ember {

namespace fs = std::filesystem;

namespace {

/// How long the launch waits for another program to let go of the file. A frame never waits.
constexpr int kLaunchPatienceMs = 500;

// A locked or read-only file or a full disk also throws, but with `isDamaged` false, so the caller
// can tell trouble around the file from trouble in it.
void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means that the table is not the one they expect.
    const bool isDamaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
    throw ProfileError(sqlite3_errmsg(database), isDamaged);
}

/// One SQL statement with its parameters.
class Statement {
public:
    template <class... Parameters>
    Statement(sqlite3* on, const char* sql, const Parameters&... parameters) : database(on) {
        sqlite3_stmt* prepared = nullptr;
        Check(database, sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
        handle.reset(prepared);
        // SQLite counts parameters from 1, hence the increment before each `Bind`. Without
        // parameters the fold below is empty and `index` goes unused.
        [[maybe_unused]] int index = 0;
        (Check(database, Bind(++index, parameters)), ...);
    }

    /// True when it has come to a row.
    bool Step() {
        const int result = sqlite3_step(handle.get());
        Check(database, result);
        return result == SQLITE_ROW;
    }

    std::string TextAt(int column) const {
        // The text is fetched before its length, because the fetch may convert the value and the
        // length must be that of the converted text.
        const auto* text = sqlite3_column_text(handle.get(), column);
        return {text, text + sqlite3_column_bytes(handle.get(), column)};
    }

    /// Nothing for what the game never stores.
    std::optional<SavedValue> ValueAt(int column) const {
        const int type = sqlite3_column_type(handle.get(), column);
        if (type == SQLITE_TEXT) return TextAt(column);
        if (type == SQLITE_FLOAT) {
            const double number = sqlite3_column_double(handle.get(), column);
            // Converting a double beyond the range of float is undefined, so a number such as
            // 1e300 is dropped here rather than cast.
            if (std::abs(number) > std::numeric_limits<float>::max() || std::isnan(number))
                return std::nullopt;
            return static_cast<float>(number);
        }
        // A NULL or a blob also gets this far; the type test on the next line turns it away, along
        // with integers too wide for int.
        const sqlite3_int64 number = sqlite3_column_int64(handle.get(), column);
        if (type == SQLITE_INTEGER && std::in_range<int>(number)) return static_cast<int>(number);
        return std::nullopt;
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(handle.get(), index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(handle.get(), index, value); }
    // `SQLITE_TRANSIENT` makes SQLite copy the text at once, so the string need not outlive the
    // call.
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text(handle.get(), index, text.data(), text.size(), SQLITE_TRANSIENT);
    }
    // The alternative held picks the overload, and so the type stored. As the `value` column
    // declares no type, SQLite leaves it alone: a float 2.0 stays a real and comes back from
    // `ValueAt` as a float, not as an int.
    int Bind(int index, const SavedValue& value) {
        return std::visit([&](const auto& held) { return Bind(index, held); }, value);
    }

    sqlite3* database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle{nullptr, sqlite3_finalize};
};

// Every byte is escaped, so that a `?`, `#` or `%` in the path is not read as URI syntax: `a?b`
// becomes `file:%61%3F%62`. The `mode=ro` in the query overrides the read-write and create flags
// that the constructor passes.
std::string UriOf(const fs::path& path, ProfileFile::Access access) {
    std::string uri = "file:";
    for (const unsigned char byte : path.string()) uri += fmt::format("%{:02X}", byte);
    if (access == ProfileFile::Access::ReadWrite) return uri;
    return uri + (access == ProfileFile::Access::ReadOnly ? "?mode=ro" : "?mode=ro&immutable=1");
}

}  // namespace

ProfileFile::ProfileFile(const fs::path& path, Access access) : database(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(UriOf(path, access).c_str(), &opened,
                                       SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a connection even when opening fails. Owning it before `Check` gets
    // it closed if that throws, and leaves it open long enough to supply the message.
    database.reset(opened);
    Check(opened, result);
    sqlite3_busy_timeout(opened, kLaunchPatienceMs);
    // Closing would otherwise fold the log into a file that may turn out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

SavedValues ProfileFile::Read() {
    Statement check(database.get(), "PRAGMA quick_check(1)");
    if (!check.Step() || check.TextAt(0) != "ok") throw ProfileError("its pages do not add up", true);

    SavedValues values;
    // A new file has no table yet. Asking first gives an empty result, where the SELECT would fail
    // with a plain error and pass for damage.
    if (!Statement(database.get(), "PRAGMA table_info(prefs)").Step()) return values;
    for (Statement rows(database.get(), "SELECT key, value FROM prefs"); rows.Step();) {
        if (const std::optional<SavedValue> value = rows.ValueAt(1)) values.emplace(rows.TextAt(0), *value);
    }
    return values;
}

void ProfileFile::PrepareForWriting() {
    // With a write-ahead log, NORMAL keeps every transaction whole without waiting for the disk each time.
    for (const char* sql : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL",
                            "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)"}) {
        Statement(database.get(), sql).Step();
    }
    // From here on a lock held by another program fails at once instead of holding up a frame. The
    // next line lets closing fold in the log again, now that the content has been checked.
    sqlite3_busy_timeout(database.get(), 0);
    sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

// Only the listed keys are touched: with keys {a, b} and values {a: 1, c: 2}, a is stored, b is
// deleted and c is ignored.
void ProfileFile::Write(const std::set<std::string>& keys, const SavedValues& values) {
    sqlite3* const db = database.get();
    try {
        // IMMEDIATE takes the write lock up front, so a busy file is noticed before any row
        // changes.
        Statement(db, "BEGIN IMMEDIATE").Step();
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            if (found == values.end()) Statement(db, "DELETE FROM prefs WHERE key = ?", key).Step();
            else Statement(db, "REPLACE INTO prefs(key, value) VALUES (?, ?)", key, found->second).Step();
        }
        Statement(db, "COMMIT").Step();
    } catch (const ProfileError&) {
        // If BEGIN itself failed there is nothing to roll back, and the error from this call is
        // ignored. The exception already holds its own copy of the first message.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

fs::path ProfileFile::SetAside(const fs::path& path) {
    // The main file goes last, so that a new one can never meet the old log.
    constexpr std::array kSuffixes{"-wal", "-shm", "-journal", ""};
    try {
        for (int number = 1;; ++number) {
            const std::string kept = fmt::format("{}.damaged-{}", path.string(), number);
            // One leftover is enough to rule a number out: if just `x.damaged-1-wal` exists, `x`
            // becomes `x.damaged-2`.
            if (std::ranges::any_of(kSuffixes, [&](auto suffix) { return fs::exists(kept + suffix); }))
                continue;
            for (const char* suffix : kSuffixes) {
                if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, kept + suffix);
            }
            return kept;
        }
    } catch (const fs::filesystem_error& error) {
        throw ProfileError("it is damaged and cannot be renamed: " + error.code().message());
    }
}

}  // namespace ember
