#include "sparse_matrix/column_search.hpp"

#include "sparse_matrix/row_readers.hpp"
#include "sparse_matrix/sparse_store.hpp"

#include <cassert>

namespace {

template <class Rows>
std::int16_t recursive_search(std::int16_t i, std::int16_t lower, std::int16_t upper, Rows row) {
    assert(upper < lower || (lower >= 1 && upper <= entry_count));
    // Only a first call can bring an empty range: the narrowed bounds never cross.
    if (upper < lower) {
        return 0;
    }
    if (upper - lower <= 1) {
        // The upper end is tested first: when both ends hold row i the upper one wins.
        if (row(upper) == i) {
            return upper;
        }
        if (row(lower) == i) {
            return lower;
        }
        return 0;
    }
    // The sum of the bounds halved, the quotient truncated, as in the loop search. Each
    // level narrows the range; 13 entries take at most four levels below the first call.
    const auto mid = static_cast<std::int16_t>((lower + upper) / 2);
    const std::int16_t row_there = row(mid);
    if (row_there > i) {
        upper = mid;
    } else if (row_there < i) {
        lower = mid;
    } else {
        upper = mid;
        lower = mid;
    }
    return recursive_search(i, lower, upper, row);
}

}  // namespace

std::int16_t search_column_recursive(std::int16_t i, std::int16_t lower, std::int16_t upper) {
    return recursive_search(i, lower, upper, plain_rows{});
}

std::int16_t search_column_recursive(std::int16_t i, std::int16_t lower, std::int16_t upper,
                                     positions_read& read) {
    return recursive_search(i, lower, upper, noting_rows{read});
}
