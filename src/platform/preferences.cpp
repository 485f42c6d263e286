#include "platform/preferences.h"

#include <csignal>
#include <utility>

#include "engine/core/log.h"

namespace ember {

Preferences::Preferences(const std::filesystem::path& folder) : lock(folder), path(folder / "profile.db") {
    // A limit on the size of files then fails a write as a full disk does, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    if (lock.IsHeldByAnother()) {
        PlayFromMemory(SaveTrouble::AnotherCopy, "another copy of the game is using it");
        return;
    }
    try {
        OpenOrStartFresh();
    } catch (const ProfileError& error) {
        PlayFromMemory(SaveTrouble::CannotOpen, error.what());
    }
}

Preferences::~Preferences() { Save(); }

const SavedValue* Preferences::Find(std::string_view key) {
    const auto found = Get().values.find(key);
    return found == Get().values.end() ? nullptr : &found->second;
}

void Preferences::Set(std::string_view key, SavedValue value) {
    if (const SavedValue* old = Find(key); old && *old == value) return;
    Get().unsavedKeys.emplace(key);
    Get().values.insert_or_assign(std::string(key), std::move(value));
}

void Preferences::Delete(std::string_view key) {
    if (Get().values.erase(std::string(key))) Get().unsavedKeys.emplace(key);
}

void Preferences::Commit() {
    if (framesUntilRetry > 0) --framesUntilRetry;
    if (framesUntilRetry == 0) Save();
}

void Preferences::OpenOrStartFresh() {
    try {
        Open();
    } catch (const ProfileError& error) {
        if (!error.isDamaged) throw;
        file.reset();
        values.clear();
        setAside = ProfileFile::SetAside(path);
        Log::Warning("The profile cannot be read ({}). It is kept as {}, and the game starts fresh.",
                     error.what(), setAside.string());
        Open();
    }
}

void Preferences::Open() {
    file.emplace(path, ProfileFile::Access::ReadWrite);
    values = file->Read();
    file->PrepareForWriting();
}

// Nothing is written for the rest of the launch: values that did not grow from what the file holds by then
// would overwrite real progress.
void Preferences::PlayFromMemory(SaveTrouble kind, std::string_view reason) {
    file.reset();
    Report(kind, reason);
    for (const auto access : {ProfileFile::Access::ReadOnly, ProfileFile::Access::Snapshot}) {
        try {
            values = ProfileFile(path, access).Read();
            return;
            // NOLINTNEXTLINE(bugprone-empty-catch): the player has been told, and can play without it
        } catch (const ProfileError&) {
        }
    }
}

void Preferences::Save() {
    if (!file || unsavedKeys.empty()) return;
    try {
        file->Write(unsavedKeys, values);
        unsavedKeys.clear();
        troubleKind = SaveTrouble::None;
        if (!std::exchange(trouble, "").empty()) Log::Info("Progress is being saved again.");
    } catch (const ProfileError& error) {
        framesUntilRetry = kRetryFrames;
        Report(SaveTrouble::CannotWrite, error.what());
    }
}

void Preferences::Report(SaveTrouble kind, std::string_view reason) {
    if (!trouble.empty()) return;
    troubleKind = kind;
    trouble = fmt::format("Progress cannot be saved to {}: {}.", path.string(), reason);
    Log::Error("{}", trouble);
}

}  // namespace ember
