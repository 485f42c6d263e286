/*
 * Makes a uniquely named folder under the system's temporary directory, reads and writes files in
 * it by relative name, and removes the whole tree at the end.
 */
#include "playtest/temp_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/core/files.h"

namespace ember {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // mkdtemp overwrites the six X's in place, so the string must be writable and holds the real
    // path afterwards.
    std::string pattern = fs::temp_directory_path() / "emberfrost-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path = pattern;
}

TempFolder::~TempFolder() { fs::remove_all(path); }

void TempFolder::Write(const std::string& name, const std::string& content) const {
    // The name may contain folders: "a/b.txt" needs "a" to exist before the stream can open the
    // file.
    fs::create_directories((path / name).parent_path());
    std::ofstream(path / name, std::ios::binary) << content;
}

// A file that cannot be read gives the same empty string as an empty file.
std::string TempFolder::Read(const std::string& name) const { return TryReadFile(path / name).value_or(""); }

std::vector<std::string> TempFolder::List() const {
    std::vector<std::string> names;
    for (const fs::path& entry : fs::directory_iterator(path)) names.push_back(entry.filename());
    // The directory iterator promises no order.
    std::ranges::sort(names);
    return names;
}

}  // namespace ember
