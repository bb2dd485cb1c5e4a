// The compressed sparse matrix: a 6 by 6 matrix of Reals that stores only its 13
// entries, column after column, in three program-wide arrays indexed from 1 (element 0
// unused), and the display that looks up all 36 elements through a column search.
//
//   entry_value[k]   the value of the entry at position k, 1 to 13
//   entry_row[k]     the row of that entry
//   column_start[j]  the position of the first entry of column j, 1 to 6
//
// Column j holds positions column_start[j] to last(j), where last(j) is
// column_start[j+1] - 1 for columns 1 to 5 and always 13 for column 6; a column whose
// last position lies before its first is empty. Well-formed data start column 1 at 1,
// never decrease the starts, keep column_start[6] at most 14, and keep each column's
// rows ascending and distinct within 1 to 6. Nothing of this is checked: the lookup
// clips every column to positions 1 to 13, so no search reads outside the arrays, and
// a row outside 1 to 6 is simply never asked for.
//
// The store knows nothing of how a column is searched: each program hands its one
// column search (column_search.hpp) to the lookup and the display.
#pragma once

#include "field_reader/data_file.hpp"

#include <cstdint>
#include <cstdio>

inline constexpr int entry_count = 13;
inline constexpr int matrix_order = 6;

// The arrays the file is loaded into; the lookup and every column search read them
// after loading, so they live as long as the program.
extern double entry_value[entry_count + 1];
extern std::int16_t entry_row[entry_count + 1];
extern std::int16_t column_start[matrix_order + 1];

// A column search: the position among first to last whose entry has row i, or 0.
// The lookup calls it only with a range inside 1 to 13, first no greater than last.
using column_search = std::int16_t (*)(std::int16_t i, std::int16_t first, std::int16_t last);

// Clears the three arrays, then reads 32 fields from the open `file`: 13 values
// (read_real), 13 rows and 6 column starts (read_integer); closes the file. Nothing
// behind the 32nd field is read. Throws fatal_error as the field reader does, for a
// file that ends before its 32nd field among others; the arrays then hold what was
// read so far.
void load_sparse_matrix(data_file& file);

// The positions of one column as the lookup searches them.
struct position_range {
    std::int16_t first;
    std::int16_t last;
};

// Column j's positions clipped to 1 to 13; last is below first when none is left.
// REQUIRES: 1 <= j <= 6.
position_range column_positions(std::int16_t j);

// The position of the entry at row i and column j, or 0 when the matrix stores none
// there: `search` over column_positions(j), or 0 without asking when that is empty.
// REQUIRES: 1 <= j <= 6; search is not null.
std::int16_t element_index(column_search search, std::int16_t i, std::int16_t j);

// Writes the six rows of the matrix to `out`, six values of "%6.1f" each and a line
// end, each element found by `search`; an absent element prints as 0.0.
// REQUIRES: out and search are not null.
void print_sparse_matrix(std::FILE* out, column_search search);
