#include "sparse_matrix/column_search.hpp"

#include "sparse_matrix/sparse_store.hpp"

std::int16_t range_first = 0;
std::int16_t range_last = 0;

std::int16_t search_column_linear(std::int16_t i) {
    for (int k = range_first; k <= range_last; ++k) {
        if (entry_row[k] == i) {
            return static_cast<std::int16_t>(k);
        }
    }
    return 0;
}
