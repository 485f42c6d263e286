#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ember {

/// All its bytes; nothing when it is not a plain file that can be read.
std::optional<std::string> TryReadFile(const std::filesystem::path& path);
/// The same, but throws a `Fault`.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace ember
