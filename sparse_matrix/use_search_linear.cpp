// Makes the linear scan the column search of the program that links this library
// (sparse_scan). The scan takes its range from range_first and range_last, so they are
// set just before it runs.
#include "sparse_matrix/column_search.hpp"
#include "sparse_matrix/sparse_store.hpp"

std::int16_t search_column(std::int16_t i, std::int16_t first, std::int16_t last) {
    range_first = first;
    range_last = last;
    return search_column_linear(i);
}
