#pragma once

#include <filesystem>

namespace ember {

/// A path from the root of the source tree, or of the build folder. Only one file is compiled with either
/// root in it, so that all the others compile the same in any checkout.
std::filesystem::path InSources(const std::filesystem::path& path);
std::filesystem::path InBuild(const std::filesystem::path& path);

}  // namespace ember
