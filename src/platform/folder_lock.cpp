/*
 * Takes an exclusive lock on a folder without waiting for it, and keeps the folder's descriptor
 * open to hold that lock until destruction.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace ember {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored;  // whoever writes there first reports it
    std::filesystem::create_directories(folder, ignored);
    // Without O_CLOEXEC, a program started from this one would inherit the descriptor and could
    // keep the lock alive.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only EWOULDBLOCK points to another holder; other failures leave the flag false.
    isHeldByAnother = descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace ember
