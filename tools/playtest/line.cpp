/*
 * Takes a script line apart from the front, dropping each word once it is read. The remainder is a
 * view, so the text must outlive the line, and it stays trimmed, so that being empty means being
 * at the end.
 */
#include "playtest/line.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace ember::playtest {
namespace {

std::string_view WithoutComment(std::string_view text) {
    bool isQuoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        // A # between quotes belongs to the word: "a#1" # note keeps "a#1".
        if (text[i] == '"') isQuoted = !isQuoted;
        if (text[i] == '#' && !isQuoted) return text.substr(0, i);
    }
    return text;
}

}  // namespace

Line::Line(std::string_view text) : rest(Trim(WithoutComment(text))) {}

std::string Line::Word() {
    if (IsAtEnd()) throw ScriptError("something is missing at the end");
    const bool isQuoted = rest.front() == '"';
    rest.remove_prefix(isQuoted);
    const size_t end = rest.find_first_of(isQuoted ? "\"" : " \t");
    if (isQuoted && end == rest.npos) throw ScriptError("a quote is not closed");
    std::string word(rest.substr(0, end));
    // For a quoted word this also skips the closing quote.
    rest = Trim(rest.substr(word.size() + isQuoted));
    return word;
}

double Line::Number() {
    const std::string word = Word();
    const std::optional<double> number = ParseNumber<double>(word);
    if (!number || !std::isfinite(*number))
        throw ScriptError(fmt::format("expected a number, not '{}'", word));
    return *number;
}

SavedValue Line::Value() {
    if (rest.starts_with('"')) return Word();
    // A copy of the line looks ahead, so the word is still there for Number to take.
    if (ParseNumber<int>(Line(rest).Word())) return static_cast<int>(Number());
    return static_cast<float>(Number());
}

void Line::ExpectEnd() const {
    if (!IsAtEnd()) throw ScriptError(fmt::format("did not expect '{}'", rest));
}

}  // namespace ember::playtest
