#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace ember {

using SavedValue = std::variant<int, float, std::string>;
using SavedValues = std::map<std::string, SavedValue, std::less<>>;

/// Why the profile could not be read or written.
struct ProfileError : std::runtime_error {
    explicit ProfileError(const std::string& reason, bool damaged = false)
        : runtime_error(reason), isDamaged(damaged) {}

    /// The file's content is at fault, rather than the disk, the folder or another program.
    bool isDamaged;
};

/// The SQLite database that holds the preferences. Whatever fails throws a `ProfileError`.
class ProfileFile {
public:
    enum class Access {
        ReadWrite,
        ReadOnly,
        /// The main file alone, for a folder in which SQLite cannot make its side files.
        Snapshot
    };

    ProfileFile(const std::filesystem::path& path, Access access);

    /// Checks the whole file, and changes nothing in it.
    SavedValues Read();
    /// Call it once `Read` has found the file sound.
    void PrepareForWriting();
    /// Stores the values of these keys, and deletes those that have none: all of it, or nothing.
    void Write(const std::set<std::string>& keys, const SavedValues& values);

    /// Renames a closed database and its side files to a name that is still free, and returns that.
    static std::filesystem::path SetAside(const std::filesystem::path& path);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
};

}  // namespace ember
