#include "sparse_matrix/column_search.hpp"

#include "sparse_matrix/row_readers.hpp"
#include "sparse_matrix/sparse_store.hpp"

#include <cassert>

// Program-wide: the caller sets the range just before each scan, which reads it.
std::int16_t range_first = 0;
std::int16_t range_last = 0;

namespace {

template <class Rows>
std::int16_t linear_search(std::int16_t i, Rows row) {
    assert(range_last < range_first || (range_first >= 1 && range_last <= entry_count));
    for (int k = range_first; k <= range_last; ++k) {
        if (row(static_cast<std::int16_t>(k)) == i) {
            return static_cast<std::int16_t>(k);
        }
    }
    return 0;
}

}  // namespace

std::int16_t search_column_linear(std::int16_t i) {
    return linear_search(i, plain_rows{});
}

std::int16_t search_column_linear(std::int16_t i, positions_read& read) {
    return linear_search(i, noting_rows{read});
}

std::int16_t search_column_linear_over(std::int16_t i, std::int16_t first, std::int16_t last) {
    assert(last < first || (first >= 1 && last <= entry_count));
    range_first = first;
    range_last = last;
    return search_column_linear(i);
}

std::int16_t search_column_linear_over(std::int16_t i, std::int16_t first, std::int16_t last,
                                       positions_read& read) {
    assert(last < first || (first >= 1 && last <= entry_count));
    range_first = first;
    range_last = last;
    return search_column_linear(i, read);
}
