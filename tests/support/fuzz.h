#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "playtest/driver.h"

// Inputs for the readers of what comes from outside the game: real ones, changed at random. `./test` runs a
// few cases of each reader from a fixed seed; EMBER_FUZZ_CASES and EMBER_FUZZ_SEED ask for a longer run.

namespace ember {

/// Spoils texts the way a bad network, a bad disk or a careless editor would: bytes flipped, cut, doubled or
/// spliced in from another text, and numbers, values and nesting that a reader may not expect.
class Mutator {
public:
    Mutator(std::vector<std::string> corpus, std::uint64_t seed);

    /// A text of the corpus with a few changes, now and then random bytes.
    std::string Next();
    /// One text with a few changes.
    std::string Spoil(std::string text);
    /// A value of the kind that trips readers up: a huge number, a wrong type, a broken document.
    std::string OddValue();

    RandomStream& Whim() { return whim; }

private:
    void ChangeOnce(std::string& text);
    void ReplaceToken(std::string& text);
    void Nest(std::string& text);
    size_t Place(const std::string& text) { return text.empty() ? 0 : whim.Int(0, std::ssize(text) + 1); }

    std::vector<std::string> corpus;
    RandomStream whim;
};

/// How many cases a harness runs: `inTest`, or the number in EMBER_FUZZ_CASES.
int FuzzCases(int inTest);
/// The seed of a harness's run: its own, moved by EMBER_FUZZ_SEED.
std::uint64_t FuzzSeed(std::uint64_t own);

/// Runs `check` on each case of the run, and names the case that failed, with its input kept in the build
/// folder, so that it can be added to the harness's table of found inputs.
void ForEachFuzzCase(const std::string& reader, int inTest, const std::function<std::string()>& next,
                     const std::function<void(const std::string&)>& check);
/// The same with the mutator's texts, after `check` has run on each input of the harness's table of found
/// ones.
void ForEachFuzzCase(const std::string& reader, const std::vector<std::string>& found, Mutator& mutator,
                     int inTest, const std::function<void(const std::string&)>& check);

/// Sends every request that is not for 127.0.0.1 to a closed port of this machine: spoilt addresses must
/// reach no one.
void KeepRequestsOnThisMachine();

/// Brings the game on as a returning player on the home screen, where most readers are at work, lets random
/// fingers play there for a while, and closes it.
void PlayAWhile(playtest::Driver& driver);

}  // namespace ember
