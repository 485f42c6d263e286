#pragma once

#include <functional>
#include <ranges>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace ember {

namespace Utils {

/// Any element; 0 or nothing from an empty collection. Names come back as `std::string`.
template <class Collection>
auto GetRandom(const Collection& collection) {
    using Element = std::ranges::range_value_t<Collection>;
    using Result = std::conditional_t<std::is_same_v<Element, const char*>, std::string, Element>;
    return std::ranges::empty(collection) ? Result{} : Result(Random().Pick(collection));
}

}  // namespace Utils

/// With the rows' shares laid end to end from 0, the index of the row that `roll` falls in; 0 when it misses
/// all.
template <class Rows, class Share, class ShareOf = std::identity>
int RowAtRoll(const Rows& rows, Share roll, ShareOf shareOf = {}) {
    Share start = 0;
    int index = 0;
    for (const auto& row : rows) {
        const Share end = start + std::invoke(shareOf, row);
        if (start <= roll && roll < end) return index;
        start = end;
        ++index;
    }
    return 0;
}

/// A row of a reward table, each with the chance of its `rate`. Row 0 gets what the rates leave of 1.
template <class Row>
const Row& DrawByRate(const std::vector<Row>& rows) {
    return rows.at(RowAtRoll(rows, Random().Value(), &Row::rate));
}

/// The same over whole percentages, giving the index.
template <class Percentages>
int DrawByPercent(const Percentages& percentages) {
    return RowAtRoll(percentages, std::int64_t{Random().Int(0, 100)});
}

}  // namespace ember
