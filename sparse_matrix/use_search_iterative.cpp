// Makes the loop binary search the column search of the program that links this
// library (sparse_bsearch).
#include "sparse_matrix/column_search.hpp"
#include "sparse_matrix/sparse_store.hpp"

std::int16_t search_column(std::int16_t i, std::int16_t first, std::int16_t last) {
    return search_column_iterative(i, first, last);
}
