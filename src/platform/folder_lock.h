#pragma once

#include <filesystem>

namespace ember {

/// Claims a folder for this copy of the game. The system lifts the claim however the process ends.
class FolderLock {
public:
    /// Makes the folder if it is missing.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    bool IsHeldByAnother() const { return isHeldByAnother; }

private:
    int descriptor = -1;
    bool isHeldByAnother = false;
};

}  // namespace ember
