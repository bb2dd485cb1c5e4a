// Makes the recursive binary search the column search of the program that links this
// library (sparse_rsearch).
#include "sparse_matrix/column_search.hpp"
#include "sparse_matrix/sparse_store.hpp"

std::int16_t search_column(std::int16_t i, std::int16_t first, std::int16_t last) {
    return search_column_recursive(i, first, last);
}
