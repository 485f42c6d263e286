/*
 * Puts the source or build root, fixed at compile time, before a path.
 */
#include "support/folders.h"

namespace ember {

std::filesystem::path InSources(const std::filesystem::path& path) { return SOURCE_FOLDER / path; }

std::filesystem::path InBuild(const std::filesystem::path& path) { return BUILD_FOLDER / path; }

}  // namespace ember
