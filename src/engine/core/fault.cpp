/*
 * Counts every fault reported while a Faults exists, but stores and prints each distinct report
 * once.
 */
#include "engine/core/fault.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace ember {

void Faults::Report(std::string_view where, std::string_view what) {
    const std::string report = fmt::format("{}: {}", where, what);
    if (Exists()) {
        Faults& faults = Get();
        ++faults.count;
        if (std::ranges::count(faults.reports, report) > 0) return;
        faults.reports.push_back(report);
    }
    std::cerr << fmt::format("fault: {}\n", report);
}

std::vector<std::string> Faults::Take() {
    // Forgetting the reports also means that a fault seen before is printed again when it recurs.
    count = 0;
    return std::exchange(reports, {});
}

}  // namespace ember
