#include "sparse_matrix/sparse_store.hpp"

#include <cassert>

namespace sparse_matrix {

search_result sparse_store::search_column_iterative(std::int16_t i, std::int16_t first,
                                                    std::int16_t last) const {
    assert(last < first || (first >= 1 && last <= entry_count));
    search_result result;
    if (last < first) {
        return result;
    }
    std::int16_t lower = first;
    std::int16_t upper = last;
    std::int16_t found = 0;
    // Every read is noted with the bounds as they stand when it is made.
    const auto row = [&](std::int16_t k, read_purpose purpose) {
        result.read.note(k, {lower, upper, purpose});
        return entry_row[k];
    };
    // Each pass moves one bound onto the midpoint, strictly between the bounds, or both
    // onto a hit; the loop ends once the bounds are at most one apart.
    while (upper - lower > 1) {
        // The sum of the bounds halved, the quotient truncated, taken afresh each pass;
        // its row is read once for the three comparisons.
        const auto mid = static_cast<std::int16_t>((lower + upper) / 2);
        const std::int16_t row_there = row(mid, read_purpose::midpoint);
        if (row_there > i) {
            upper = mid;
        }
        if (row_there < i) {
            lower = mid;
        }
        if (row_there == i) {
            upper = mid;
            lower = mid;
        }
    }
    if (row(upper, read_purpose::upper_end) == i) {
        found = upper;
    }
    // Tested second on purpose: when both ends hold row i the lower one wins.
    if (row(lower, read_purpose::lower_end) == i) {
        found = lower;
    }
    result.position = found;
    return result;
}

}  // namespace sparse_matrix
