#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "frame/localization/better_list.h"

namespace ember {

/// With a line break for each backslash that is followed by an n.
std::string WithLineBreaks(std::string text);

/// Reads UTF-8 text as lines of `key = value`, or as CSV.
class ByteReader {
public:
    using Dictionary = std::map<std::string, std::string, std::less<>>;

    explicit ByteReader(std::string bytes) : mBuffer(std::move(bytes)) {}
    /// Nothing when the file cannot be read.
    static std::optional<ByteReader> Open(const std::filesystem::path& path);

    bool canRead() const { return mOffset < mBuffer.size(); }

    /// All the entries that are left. Lines that start with "//" are comments, and the last of equal keys
    /// wins.
    Dictionary ReadDictionary();
    /// The fields of the next record, good until the next call; null when there is none.
    const BetterList<std::string>* ReadCSV();

private:
    /// The next line that is not blank.
    std::optional<std::string> ReadLine();
    std::string ReadRestOfLine();
    /// Takes the field, and the comma after it, off the front of `line`; reads more lines while it is open.
    std::string TakeQuotedField(std::string& line);

    std::string mBuffer;
    size_t mOffset = 0;
    BetterList<std::string> row;
};

}  // namespace ember
