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
// column search (column_search.hpp) to the lookup and the display. Each search also
// comes as a noting search, the same steps that note every position of entry_row they
// read; the lookup and the display take either, and the programs hand the plain one.
#pragma once

#include "field_reader/data_file.hpp"

#include <array>
#include <cassert>
#include <cstdint>
#include <cstdio>

inline constexpr int entry_count = 13;
inline constexpr int matrix_order = 6;

// The arrays the file is loaded into; the lookup and every column search read them
// after loading, so they live as long as the program.
extern double entry_value[entry_count + 1];
extern std::int16_t entry_row[entry_count + 1];
extern std::int16_t column_start[matrix_order + 1];

// The positions of entry_row that one search read, in the order read. A position read
// again straight after itself (the comparisons at one midpoint) is noted once, so
// count is how many times the search went to a position; no search goes more than 13
// times.
struct positions_read {
    std::array<std::int16_t, entry_count> in_order{};
    int count = 0;

    // Notes that position k is read.
    // REQUIRES: fewer than 13 reads noted, or k the position read last.
    void note(std::int16_t k) {
        if (count > 0 && in_order[static_cast<std::size_t>(count - 1)] == k) {
            return;
        }
        assert(count < entry_count);
        in_order[static_cast<std::size_t>(count)] = k;
        ++count;
    }
};

// A column search: the position among first to last whose entry has row i, or 0.
// The lookup calls it only with a range inside 1 to 13, first no greater than last.
using column_search = std::int16_t (*)(std::int16_t i, std::int16_t first, std::int16_t last);
// The same search, noting in `read` each position of entry_row it reads.
using noting_column_search = std::int16_t (*)(std::int16_t i, std::int16_t first, std::int16_t last,
                                              positions_read& read);

// Prints the report's first line, which is empty; the programs print it before they
// open the file, so that it stands even when the file cannot be read.
void print_leading_line(std::FILE* out);

// Clears the three arrays, then reads 32 fields from the open `file`: 13 values
// (read_real), 13 rows and 6 column starts (read_integer); closes the file. Nothing
// behind the 32nd field is read. Throws fatal_error as the field reader does, for a
// file that ends before its 32nd field among others; the arrays then hold what was
// read so far.
void load_sparse_matrix(field_reader::data_file& file);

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

// The same lookup by the noting `search`, which notes in `read` the positions it reads;
// an empty column is read nowhere.
// REQUIRES: as element_index; read holds no reads yet.
std::int16_t element_index(noting_column_search search, std::int16_t i, std::int16_t j,
                           positions_read& read);

// One element of the display: where the lookup found it, the value the display prints
// for it, and the positions of entry_row the search read.
struct element_lookup {
    std::int16_t position;  // 0 when the matrix stores none at the element
    double value;           // entry_value[position], or 0.0 when none is stored
    positions_read read;
};

// Looks up the element at row i, column j by the noting `search`.
// REQUIRES: 1 <= j <= 6; search is not null.
element_lookup look_up_element(noting_column_search search, std::int16_t i, std::int16_t j);

// One element of the display, looked up by `search`: its value in "%6.1f" on `out`,
// and the line end after column 6. An absent element prints as 0.0.
// REQUIRES: out and search are not null; 1 <= i <= 6 and 1 <= j <= 6.
void print_element(std::FILE* out, column_search search, std::int16_t i, std::int16_t j);
// The same by the noting `search`, which gives the lookup back.
element_lookup print_element(std::FILE* out, noting_column_search search, std::int16_t i,
                             std::int16_t j);

// Writes the six rows of the matrix to `out`, six values of "%6.1f" each and a line
// end: print_element for every element, row after row.
// REQUIRES: out and search are not null.
void print_sparse_matrix(std::FILE* out, column_search search);
