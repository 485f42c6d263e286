/*
 * Stores a ranking of survival times as a single text in which a semicolon ends each time. Add
 * puts a new time in: it takes the text apart with Read, sorts, cuts the list to kKept and joins
 * it again with Write, so nothing is held between calls. Show formats one time for display and
 * plays no part in storage.
 */
#include "modes/tsunami/tsunami_ranks.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "engine/core/log.h"

namespace ember::TsunamiRanks {
namespace {

constexpr char kEnd = ';';
/// As many digits as a float holds.
constexpr int kDigits = 7;

}  // namespace

std::vector<float> Read(const std::string& saved) {
    std::vector<float> times;
    size_t from = 0;
    while (from < saved.size()) {
        size_t to = saved.find(kEnd, from);
        if (to == std::string::npos) to = saved.size();
        float time = 0;
        const char* first = saved.data() + from;
        const char* last = saved.data() + to;
        const auto [end, error] = std::from_chars(first, last, time);
        // The number must fill its whole entry, so "12.5x" and an empty entry are both skipped.
        if (first != last && error == std::errc{} && end == last) times.push_back(time);
        from = to + 1;
    }
    return times;
}

std::string Write(const std::vector<float>& times) {
    std::string text;
    for (const float time : times) {
        char digits[32];
        const auto result =
            std::to_chars(std::begin(digits), std::end(digits), time, std::chars_format::general, kDigits);
        text.append(digits, result.ptr);
        text += kEnd;
    }
    return text;
}

std::string Add(const std::string& saved, float time) {
    std::vector<float> times = Read(saved);
    times.insert(times.begin(), time);
    std::ranges::stable_sort(times, std::greater{});
    // When the list was already full, this drops whichever time landed ninth, which may be the new
    // one.
    if (times.size() > kKept) times.resize(kKept);
    return Write(times);
}

std::string Show(float value) {
    const int totalSeconds = static_cast<int>(std::floor(value));
    const int miniues = totalSeconds / 60;
    // Rounding down keeps the parts consistent: 59.999 shows as 00:59:99, not as 100 hundredths.
    const int hundredths = static_cast<int>(std::floor((value - static_cast<float>(totalSeconds)) * 100));
    return fmt::format("{:02}:{:02}:{}", miniues, totalSeconds - 60 * miniues, hundredths);
}

}  // namespace ember::TsunamiRanks
