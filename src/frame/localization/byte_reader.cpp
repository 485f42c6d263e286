/*
 * Splits a text held in memory into lines, and the lines into key-value pairs or CSV fields. Both
 * readers draw on ReadLine and move the same mOffset, so each call goes on where the last one
 * stopped. Fields are cut off the front of a line until nothing is left of it.
 */
#include "frame/localization/byte_reader.h"

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace ember {
namespace {

constexpr size_t kNowhere = std::string::npos;

/// Takes what stands before the first `mark` off the front of the text, and the mark too.
std::string TakeUntil(std::string& text, char mark) {
    // Cutting "a=b=c" at '=' returns "a" and leaves "b=c". Without a mark, the whole text is
    // returned and nothing is left.
    std::string front = text.substr(0, text.find(mark));
    text.erase(0, front.size() + 1);
    return front;
}

}  // namespace

std::string WithLineBreaks(std::string text) {
    for (size_t place = 0; (place = text.find("\\n", place)) != kNowhere;) text.replace(place, 2, 1, '\n');
    return text;
}

std::optional<ByteReader> ByteReader::Open(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = TryReadFile(path);
    return bytes ? std::optional(ByteReader(*bytes)) : std::nullopt;
}

ByteReader::Dictionary ByteReader::ReadDictionary() {
    Dictionary entries;
    while (std::optional<std::string> line = ReadLine()) {
        if (line->starts_with("//")) continue;
        const std::string key = TakeUntil(*line, '=');
        // A line without '=' has nothing left after the cut and is skipped, as is a key with no
        // value behind it.
        if (!key.empty() && !line->empty())
            entries[std::string(Trim(key))] = WithLineBreaks(std::string(Trim(*line)));
    }
    return entries;
}

const BetterList<std::string>* ByteReader::ReadCSV() {
    row.Clear();
    const std::optional<std::string> first = ReadLine();
    if (!first) return nullptr;
    // An empty rest ends the record: "a,,b" gives three fields, but "a,b," only two.
    for (std::string line = WithLineBreaks(*first); !line.empty();) {
        row.Add(line.front() == '"' ? TakeQuotedField(line) : TakeUntil(line, ','));
    }
    return &row;
}

std::optional<std::string> ByteReader::ReadLine() {
    while (canRead() && static_cast<unsigned char>(mBuffer[mOffset]) < ' ') ++mOffset;
    return canRead() ? std::optional(ReadRestOfLine()) : std::nullopt;
}

std::string ByteReader::ReadRestOfLine() {
    const size_t start = mOffset;
    const size_t end = std::min(mBuffer.find_first_of("\r\n", start), mBuffer.size());
    // A "\r\n" pair counts as one break. At the end of the text the offset lands one past the
    // size, which canRead takes as the end.
    mOffset = end + (mBuffer.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    return mBuffer.substr(start, end - start);
}

std::string ByteReader::TakeQuotedField(std::string& line) {
    // A doubled quote reads as a second quoted stretch right behind the first.
    std::string field;
    // For "a""b",c the first round takes a and finds another quote, so it adds one; the second
    // takes b. The field is a"b, and c is left in the line.
    while (line.starts_with('"')) {
        line.erase(0, 1);
        while (line.find('"') == kNowhere && canRead()) line += '\n' + WithLineBreaks(ReadRestOfLine());
        field += TakeUntil(line, '"');
        if (line.starts_with('"')) field += '"';
    }
    if (line.starts_with(',')) line.erase(0, 1);
    return field;
}

}  // namespace ember
