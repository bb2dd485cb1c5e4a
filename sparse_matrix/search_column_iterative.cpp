#include "sparse_matrix/column_search.hpp"

#include "sparse_matrix/row_readers.hpp"
#include "sparse_matrix/sparse_store.hpp"

#include <cassert>

namespace {

template <class Rows>
std::int16_t iterative_search(std::int16_t i, std::int16_t first, std::int16_t last, Rows row) {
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
        const std::int16_t row_there = row(mid);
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
    if (row(upper) == i) {
        found = upper;
    }
    // Tested second on purpose: when both ends hold row i the lower one wins.
    if (row(lower) == i) {
        found = lower;
    }
    return found;
}

}  // namespace

std::int16_t search_column_iterative(std::int16_t i, std::int16_t first, std::int16_t last) {
    return iterative_search(i, first, last, plain_rows{});
}

std::int16_t search_column_iterative(std::int16_t i, std::int16_t first, std::int16_t last,
                                     positions_read& read) {
    return iterative_search(i, first, last, noting_rows{read});
}
