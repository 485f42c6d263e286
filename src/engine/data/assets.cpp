/*
 * Finds asset files through an ordered list of folders, where the first one that holds a path
 * wins, and reads them as text or as cached YAML.
 */
#include "engine/data/assets.h"

#include <set>

#include "engine/core/files.h"

namespace ember {

namespace fs = std::filesystem;

std::optional<fs::path> Assets::Find(const std::string& path) {
    for (const fs::path& folder : Get().folders) {
        if (fs::is_regular_file(folder / path)) return folder / path;
    }
    return std::nullopt;
}

std::vector<std::string> Assets::List(const std::string& folder, std::string_view extension) {
    // The set sorts the paths and joins a file that several folders hold into one entry.
    std::set<std::string> paths;
    for (const fs::path& root : Get().folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const fs::path& file : fs::recursive_directory_iterator(root / folder)) {
            // Relative to the root rather than to `folder`, so that each result can be handed to
            // `Find`.
            if (file.extension() == extension) paths.insert(file.lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::string Assets::ReadText(const std::string& path) {
    const std::optional<fs::path> file = Find(path);
    if (!file) throw Fault("there is no asset '{}'", path);
    return ReadFile(*file);
}

const Data& Assets::ReadYaml(const std::string& path) {
    // When reading or parsing throws, the cache slot stays empty and the next call tries again.
    return Cached<Data>(path, [&] { return Data::Parse(ReadText(path), path); });
}

}  // namespace ember
