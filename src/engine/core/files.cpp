/*
 * Reads whole files into strings: one function reports failure as an empty optional, the other
 * turns that into a `Fault`.
 */
#include "engine/core/files.h"

#include <fstream>
#include <sstream>

#include "engine/core/fault.h"

namespace ember {

std::optional<std::string> TryReadFile(const std::filesystem::path& path) {
    // Passing an error code keeps a failed status check from throwing, so it ends as nothing too.
    if (std::error_code ignored; !std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string ReadFile(const std::filesystem::path& path) {
    std::optional<std::string> bytes = TryReadFile(path);
    if (!bytes) throw Fault("cannot read {}", path.string());
    return std::move(*bytes);
}

}  // namespace ember
