// The three ways of finding row i among one column's entries of the compressed sparse
// matrix (sparse_store.hpp). Each returns a position in the column's range whose
// entry_row equals i, or 0 when none does, and reads entry_row only inside the range.
// All comparisons are signed; every midpoint is the sum of the bounds halved, the
// quotient truncated.
//
// On a column whose rows ascend and are distinct all three give the same answer. On
// other columns their answers differ, and each variant's answer is fixed by its steps:
// with a row repeated at two positions the iterative search and the scan give the
// first, the recursive search the second; repeated at three, both binary searches give
// the middle one and the scan the first; with rows out of order the binary searches
// may miss a row that the scan finds.
//
// A range must lie within positions 1 to 13 or be empty (last before first).
#pragma once

#include <cstdint>

// Binary search in a loop over first to last; when both remaining ends hold row i
// the lower one wins.
std::int16_t search_column_iterative(std::int16_t i, std::int16_t first, std::int16_t last);

// Binary search by recursion over lower to upper; when both remaining ends hold row i
// the upper one wins.
std::int16_t search_column_recursive(std::int16_t i, std::int16_t lower, std::int16_t upper);

// Scan from range_first up to range_last; the first match wins. The caller sets the
// range just before the call.
std::int16_t search_column_linear(std::int16_t i);
extern std::int16_t range_first;
extern std::int16_t range_last;
