#include "sparse_matrix/sparse_store.hpp"

#include <cassert>
#include <cstddef>

namespace sparse_matrix {

search_result sparse_store::search_column_recursive(std::int16_t i, std::int16_t lower,
                                                    std::int16_t upper) const {
    assert(upper < lower || (lower >= 1 && upper <= entry_count));
    search_result result;
    // Every read of this call is noted with the call's own bounds.
    const auto row = [&](std::int16_t k, read_purpose purpose) {
        result.read.note(k, {lower, upper, purpose});
        return entry_row[k];
    };
    // Only a first call can bring an empty range: the narrowed bounds never cross.
    if (upper < lower) {
        return result;
    }
    if (upper - lower <= 1) {
        // The upper end is tested first: when both ends hold row i the upper one wins.
        if (row(upper, read_purpose::upper_end) == i) {
            result.position = upper;
        } else if (row(lower, read_purpose::lower_end) == i) {
            result.position = lower;
        }
        return result;
    }
    // The sum of the bounds halved, the quotient truncated, as in the loop search. Each
    // level narrows the range; 13 entries take at most four levels below the first call.
    const auto mid = static_cast<std::int16_t>((lower + upper) / 2);
    const std::int16_t row_there = row(mid, read_purpose::midpoint);
    if (row_there > i) {
        upper = mid;
    } else if (row_there < i) {
        lower = mid;
    } else {
        upper = mid;
        lower = mid;
    }
    // The reads of the levels below follow this level's one, each with its own call's
    // bounds.
    const search_result below = search_column_recursive(i, lower, upper);
    for (int n = 0; n < below.read.count; ++n) {
        const auto at = static_cast<std::size_t>(n);
        result.read.note(below.read.in_order[at], below.read.context[at]);
    }
    result.position = below.position;
    return result;
}

}  // namespace sparse_matrix
