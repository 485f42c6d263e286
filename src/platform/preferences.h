#pragma once

#include <optional>
#include <string_view>

#include "engine/core/current.h"
#include "platform/folder_lock.h"
#include "platform/profile_file.h"

namespace ember {

/// Why progress is not being saved.
enum class SaveTrouble {
    None,
    /// Another copy of the game holds the data folder, so this one writes nothing in this launch.
    AnotherCopy,
    /// The profile could not be opened for writing at the launch, so nothing is written in this launch.
    CannotOpen,
    /// A commit failed, as on a full disk; it is tried again.
    CannotWrite,
};

/// The values that outlive a launch. They are read from memory, and what one frame changes is saved as a
/// whole. A key holds one value of one type: asked for another type, it yields the default.
class Preferences : public Current<Preferences> {
public:
    /// How many calls of `Commit` pass before a failed one is tried again.
    static constexpr int kRetryFrames = 60;

    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    static int GetInt(std::string_view key, int fallback = 0) { return Read(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0) { return Read(key, fallback); }
    static std::string GetString(std::string_view key, const std::string& fallback = "") {
        return Read(key, fallback);
    }
    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

    /// The value whatever its type; null when there is none.
    static const SavedValue* Find(std::string_view key);
    static void Set(std::string_view key, SavedValue value);
    static bool Has(std::string_view key) { return Find(key) != nullptr; }
    static void Delete(std::string_view key);

    /// Says for the log why progress is not being saved; empty while it is.
    static const std::string& Trouble() { return Get().trouble; }
    static SaveTrouble TroubleKind() { return Get().troubleKind; }
    static const std::filesystem::path& ProfilePath() { return Get().path; }
    /// Where the profile that could not be read at this launch is kept; empty when it was read.
    static const std::filesystem::path& SetAside() { return Get().setAside; }

    /// Saves what has changed since the last time, in one transaction.
    void Commit();

private:
    template <class T>
    static T Read(std::string_view key, const T& fallback) {
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : fallback;
    }

    void OpenOrStartFresh();
    void Open();
    void PlayFromMemory(SaveTrouble kind, std::string_view reason);
    void Save();
    void Report(SaveTrouble kind, std::string_view reason);

    FolderLock lock;
    std::filesystem::path path;
    /// Empty when playing from memory.
    std::optional<ProfileFile> file;
    SavedValues values;
    std::set<std::string> unsavedKeys;
    int framesUntilRetry = 0;
    std::string trouble;
    SaveTrouble troubleKind = SaveTrouble::None;
    std::filesystem::path setAside;
};

}  // namespace ember
