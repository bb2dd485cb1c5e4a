/*
 * Walks the store's range upward, noting each position before comparing its row, and stops at the
 * first match; an empty range gives position 0 with no reads noted.
 */
#include "sparse_matrix/sparse_store.hpp"

#include <cassert>

namespace sparse_matrix {

search_result sparse_store::search_column_linear(std::int16_t i) const {
    assert(range_last < range_first || (range_first >= 1 && range_last <= entry_count));
    search_result result;
    for (int k = range_first; k <= range_last; ++k) {
        result.read.note(static_cast<std::int16_t>(k),
                         {range_first, range_last, read_purpose::next_position});
        if (entry_row[k] == i) {
            result.position = static_cast<std::int16_t>(k);
            return result;
        }
    }
    return result;
}

}  // namespace sparse_matrix
