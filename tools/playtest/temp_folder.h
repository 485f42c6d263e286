#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace ember {

/// A fresh folder that is deleted, with all that is in it, together with this object.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }
    void Write(const std::string& name, const std::string& content) const;
    std::string Read(const std::string& name) const;
    /// The names of what lies directly in it, sorted.
    std::vector<std::string> List() const;

private:
    std::filesystem::path path;
};

}  // namespace ember
