#include "sparse_matrix/column_search.hpp"

#include "sparse_matrix/sparse_store.hpp"

#include <cassert>

std::int16_t search_column_iterative(std::int16_t i, std::int16_t first, std::int16_t last) {
    assert(last < first || (first >= 1 && last <= entry_count));
    if (last < first) {
        return 0;
    }
    std::int16_t lower = first;
    std::int16_t upper = last;
    std::int16_t found = 0;
    // Each pass moves one bound onto the midpoint, strictly between the bounds, or both
    // onto a hit; the loop ends once the bounds are at most one apart.
    while (upper - lower > 1) {
        // The sum of the bounds halved, the quotient truncated, taken afresh each pass.
        const auto mid = static_cast<std::int16_t>((lower + upper) / 2);
        if (entry_row[mid] > i) {
            upper = mid;
        }
        if (entry_row[mid] < i) {
            lower = mid;
        }
        if (entry_row[mid] == i) {
            upper = mid;
            lower = mid;
        }
    }
    if (entry_row[upper] == i) {
        found = upper;
    }
    // Tested second on purpose: when both ends hold row i the lower one wins.
    if (entry_row[lower] == i) {
        found = lower;
    }
    return found;
}
