// The compressed sparse matrix: a 6 by 6 matrix of Reals that stores only its 13
// entries, column after column, in three arrays indexed from 1 (element 0 unused).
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
// The store and the display are shared by sparse_bsearch, sparse_rsearch and
// sparse_scan; each program links exactly one column search library, which supplies
// search_column (see column_search.hpp).
#pragma once

#include "field_reader/data_file.hpp"

#include <cstdint>

inline constexpr int entry_count = 13;
inline constexpr int matrix_order = 6;

// The arrays are shared by the store and the column search of the program, so they
// are defined here once for every translation unit that uses them.
inline double entry_value[entry_count + 1] = {};
inline std::int16_t entry_row[entry_count + 1] = {};
inline std::int16_t column_start[matrix_order + 1] = {};

// Clears the three arrays, then reads 32 fields from the open `file`: 13 values
// (read_real), 13 rows and 6 column starts (read_integer); closes the file. Nothing
// behind the 32nd field is read. Throws fatal_error as the field reader does, for a
// file that ends before its 32nd field among others; the arrays then hold what was
// read so far.
void load_sparse_matrix(data_file& file);

// The position of the entry at row i and column j (j in 1 to 6), or 0 when the matrix
// stores none there. Asks the program's column search over column j's positions,
// clipped to 1 to 13; an empty range gives 0 without asking.
std::int16_t element_index(std::int16_t i, std::int16_t j);

// Prints the six rows of the matrix, six values of "%6.1f" each and a line end; an
// absent element prints as 0.0.
void print_sparse_matrix();

// The program's column search: the position among first to last (within 1 to 13,
// first no greater than last) whose entry has row i, or 0. Defined by the one column
// search library the program links.
std::int16_t search_column(std::int16_t i, std::int16_t first, std::int16_t last);
