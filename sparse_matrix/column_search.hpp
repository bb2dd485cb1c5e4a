// The three column searches of the compressed sparse matrix (sparse_store.hpp): each
// finds row i among the entries of one column's range of positions and returns a
// position in the range whose entry_row equals i, or 0 when none does. Each reads
// entry_row only inside the range and changes nothing in the store.
//
// On a column whose rows ascend and are distinct all three give the same answer. On
// other columns their answers differ, and each search's answer is fixed by its steps:
// with a row repeated at two positions the iterative search and the scan give the
// first, the recursive search the second; repeated at three, both binary searches give
// the middle one and the scan the first; with rows out of order the binary searches
// may miss a row that the scan finds.
//
// search_column_iterative, search_column_recursive and search_column_linear_over have
// the store's column_search signature; a program hands exactly one of them to the
// display. Each also comes as a noting_column_search: the very same steps, which note
// in `read` every position of entry_row they read, in order, and answer the same.
#pragma once

#include "sparse_matrix/sparse_store.hpp"

#include <cstdint>

// Binary search in a loop over first to last; when both remaining ends hold row i
// the lower one wins.
// REQUIRES: last < first, or 1 <= first <= last <= 13.
std::int16_t search_column_iterative(std::int16_t i, std::int16_t first, std::int16_t last);
std::int16_t search_column_iterative(std::int16_t i, std::int16_t first, std::int16_t last,
                                     positions_read& read);

// Binary search by recursion over lower to upper; when both remaining ends hold row i
// the upper one wins.
// REQUIRES: upper < lower, or 1 <= lower <= upper <= 13.
std::int16_t search_column_recursive(std::int16_t i, std::int16_t lower, std::int16_t upper);
std::int16_t search_column_recursive(std::int16_t i, std::int16_t lower, std::int16_t upper,
                                     positions_read& read);

// The scan's range, program-wide: set by the scan's caller just before each scan.
extern std::int16_t range_first;
extern std::int16_t range_last;

// Scan from range_first up to range_last; the first match wins.
// REQUIRES: range_last < range_first, or 1 <= range_first <= range_last <= 13.
std::int16_t search_column_linear(std::int16_t i);
std::int16_t search_column_linear(std::int16_t i, positions_read& read);

// The scan as a column_search: sets range_first and range_last to first and last,
// then scans for row i.
// REQUIRES: as search_column_linear, for first and last.
std::int16_t search_column_linear_over(std::int16_t i, std::int16_t first, std::int16_t last);
std::int16_t search_column_linear_over(std::int16_t i, std::int16_t first, std::int16_t last,
                                       positions_read& read);
