/*
 * Makes damaged texts and feeds them to a reader until a case fails. A Mutator draws its choices
 * from one random stream, so the same corpus, seed and order of calls give the same texts.
 * ForEachFuzzCase writes each generated input to the build folder before checking it. PlayAWhile
 * tests the whole game instead, with random play between looks at the texts on the screen.
 */
#include "support/fuzz.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <regex>

#include "playtest/player.h"
#include "playtest/screen.h"
#include "playtest/shortcuts.h"
#include "support/folders.h"

namespace ember {
namespace {

constexpr double kMonkeySeconds = 12;

// Entries are pasted in as raw text, so those meant as strings carry their own quotes. The null
// character is spelt as an escape, since a real one would end the C string.
constexpr std::array kOddValues{
    "-1",          "0",
    "2147483647",  "-2147483648",
    "2147483648",  "9223372036854775807",
    "1e300",       "-1e300",
    "1e-300",      "0.5",
    "-0.0",        "3.0",
    "null",        "true",
    "\"\"",        "\"x\"",
    "[]",          "{}",
    "[1,2,3]",     "{\"a\":1}",
    "\"{\\\"\"",   "\"[1,\"",
    "\"\\u0000\"", "\"\xff\xfe\"",
    "\"{0}{1}\"",  "\"{\"",
    "\"%s%n\"",    "99999999999999999999999",
};

/// Where a run leaves the input of the case it is on, so that a crash leaves it behind.
std::filesystem::path KeptInput(const std::string& reader, const std::string& what) {
    const std::filesystem::path folder = InBuild("fuzz");
    std::filesystem::create_directories(folder);
    return folder / (reader + "." + what);
}

bool IsTokenEdge(char c) { return c == ',' || c == ':' || c == '[' || c == '{' || c == '}' || c == ']'; }

}  // namespace

Mutator::Mutator(std::vector<std::string> texts, std::uint64_t seed) : corpus(std::move(texts)), whim(seed) {}

std::string Mutator::Next() {
    if (whim.Chance(0.05f)) {
        std::string noise(whim.Int(0, 200), ' ');
        for (char& c : noise) c = static_cast<char>(whim.Int(0, 256));
        return noise;
    }
    return Spoil(whim.Pick(corpus));
}

std::string Mutator::Spoil(std::string text) {
    for (int changes = whim.Int(1, 4); changes > 0; --changes) ChangeOnce(text);
    return text;
}

std::string Mutator::OddValue() { return whim.Pick(kOddValues); }

void Mutator::ChangeOnce(std::string& text) {
    // The place may be the very end of the text: inserting there appends, but there is no byte to
    // flip, hence the check in case 0.
    const size_t at = Place(text);
    // Cut to what is left: at place 8 of a 10-byte text it is 2 at most, and at the end 0.
    const size_t length = std::min<size_t>(whim.Int(1, 16), text.size() - std::min(at, text.size()));
    // Most changes keep a document readable, so that they reach past the parser into what reads its values.
    switch (whim.Int(0, 10)) {
        case 0:
            if (at < text.size()) text[at] = static_cast<char>(text[at] ^ (1 << whim.Int(0, 8)));
            break;
        case 1: text.insert(at, 1, static_cast<char>(whim.Int(0, 256))); break;
        case 2: text.erase(at, length); break;
        case 3: text.insert(at, text.substr(at, length)); break;
        case 4: {
            const std::string& other = whim.Pick(corpus);
            const size_t from = Place(other);
            text.insert(at, other.substr(std::min(from, other.size()), whim.Int(1, 64)));
            break;
        }
        case 5: Nest(text); break;
        // The copy can ask for thousands of bytes, but substr stops at the end of the text, so the
        // text at most doubles.
        case 6: text.insert(at, text.substr(at, length * whim.Int(1, 300))); break;
        // Numbers from 7 up all land here, which makes this the most frequent change.
        default: ReplaceToken(text); break;
    }
}

// A token here is what stands between two of , : [ ] { }: usually a number, a literal or a string.
void Mutator::ReplaceToken(std::string& text) {
    // In {"a":12}, a place between the 1 and the 2 widens to the whole 12, and null in its stead
    // gives {"a":null}. Between two neighbouring edges the token is empty, and the value is just
    // inserted.
    size_t start = Place(text);
    while (start > 0 && !IsTokenEdge(text[start - 1])) --start;
    size_t end = start;
    while (end < text.size() && !IsTokenEdge(text[end])) ++end;
    text.replace(start, end - start, OddValue());
}

void Mutator::Nest(std::string& text) {
    const int depth = whim.Chance(0.3f) ? whim.Int(100, 5000) : whim.Int(1, 40);
    const bool isList = whim.Chance(0.5f);
    const size_t at = Place(text);
    std::string opening;
    std::string closing;
    for (int level = 0; level < depth; ++level) {
        opening += isList ? "[" : "{\"a\":";
        closing += isList ? "]" : "}";
    }
    // Depth 2 with lists around 0 gives [[0]], or [[0 in the one case out of five that stays open.
    // All levels are of one kind, so the closing marks need no reversing.
    text.insert(at, opening + OddValue() + (whim.Chance(0.8f) ? closing : ""));
}

int FuzzCases(int inTest) {
    const char* asked = std::getenv("EMBER_FUZZ_CASES");
    // Text that is no number reads as 0 and is raised to one case.
    return asked ? std::max(1, std::atoi(asked)) : inTest;
}

std::uint64_t FuzzSeed(std::uint64_t own) {
    const char* asked = std::getenv("EMBER_FUZZ_SEED");
    // Mixing by XOR keeps harnesses with different seeds apart under the same EMBER_FUZZ_SEED;
    // asking for 0 changes nothing.
    return asked ? own ^ std::strtoull(asked, nullptr, 10) : own;
}

void ForEachFuzzCase(const std::string& reader, int inTest, const std::function<std::string()>& next,
                     const std::function<void(const std::string&)>& check) {
    const int cases = FuzzCases(inTest);
    for (int number = 0; number < cases && !testing::Test::HasFailure(); ++number) {
        const std::string input = next();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the check can crash.
        std::ofstream(KeptInput(reader, "last"), std::ios::binary) << input;
        SCOPED_TRACE(testing::Message() << reader << " case " << number);
        check(input);
        if (testing::Test::HasFailure()) {
            std::ofstream(KeptInput(reader, "failed"), std::ios::binary) << input;
            ADD_FAILURE() << "The input is kept in " << KeptInput(reader, "failed");
        }
    }
}

void ForEachFuzzCase(const std::string& reader, const std::vector<std::string>& found, Mutator& mutator,
                     int inTest, const std::function<void(const std::string&)>& check) {
    // These run without a kept file or a case number. If one of them fails, the loop below starts
    // no random case.
    for (const std::string& input : found) check(input);
    ForEachFuzzCase(
        reader, inTest, [&] { return mutator.Next(); }, check);
}

void KeepRequestsOnThisMachine() {
    for (const char* name :
         {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
        setenv(name, "http://127.0.0.1:9", true);
    // Loopback stays direct, so that a test's own HttpServer can still answer.
    setenv("no_proxy", "127.0.0.1", true);
    setenv("NO_PROXY", "127.0.0.1", true);
}

void PlayAWhile(playtest::Driver& driver) {
    try {
        playtest::LaunchIntoScene(driver, "Home");
    } catch (const playtest::StepFailure&) {
        // A spoilt input may well keep the game from its home screen; the fingers play wherever it is.
    }
    playtest::Player player(driver);
    // Three looks at the screen, with 6 seconds of random play after the first and the second.
    for (int round = 0; round < 3; ++round) {
        // No letter may stand before the match: "-inf" and "3 nan" are caught, "banana" is not.
        const std::regex absurd("(^|[^A-Za-z])-?(inf|nan)");
        for (const std::string& text : playtest::VisibleTexts())
            EXPECT_FALSE(std::regex_search(text, absurd)) << "a number on the screen is none: " << text;
        if (round < 2) player.Monkey(kMonkeySeconds / 2);
    }
    driver.Quit();
}

}  // namespace ember
