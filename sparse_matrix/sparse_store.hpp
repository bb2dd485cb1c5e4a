// The compressed sparse matrix: a 6 by 6 matrix of Reals that stores only its 13
// entries, column after column, in three arrays indexed from 1 (element 0 unused), and
// the display that looks up all 36 elements through one of three column searches.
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
// The three searches each find row i among one column's positions and give back the
// position whose entry_row is i, or 0, with every read of entry_row they made, in
// order, each with the bounds it was searching between and why it read there. On a
// column whose rows ascend and are distinct all three give the same answer. On other
// columns each answer is fixed by its search's steps: with a row repeated at two
// positions the iterative search and the scan give the first, the recursive search the
// second; repeated at three, both binary searches give the middle one and the scan the
// first; with rows out of order the binary searches may miss a row that the scan finds.
//
// A store is loaded from its file when it is made and searched by one search, its
// program's, for the whole run. The run is the display: next_step looks up the
// elements one at a time, row after row, and print_element writes each one's field.
#pragma once

#include "field_reader/data_file.hpp"
#include "program_entry/report.hpp"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace sparse_matrix {

inline constexpr int entry_count = 13;
inline constexpr int matrix_order = 6;

// The column search a store uses: the loop binary search (sparse_bsearch), the
// recursive binary search (sparse_rsearch) or the linear scan (sparse_scan).
enum class search_variant : unsigned char { iterative, recursive, linear };

// Why a search read a position.
enum class read_purpose : unsigned char {
    midpoint,       // a binary search's probe midway between bounds more than one apart
    upper_end,      // a binary search's test of its upper bound, the bounds at most one apart
    lower_end,      // its test of the lower bound, the bounds at most one apart
    next_position,  // the scan's next position of its range
};

// What a search was working on when it read a position: its two bounds and why it read
// there. The bounds are a binary search's lower and upper bound as they stood at the
// read (for the recursive search, the bounds of the call that read), and the scan's
// range_first and range_last.
struct read_context {
    std::int16_t lower = 0;
    std::int16_t upper = 0;
    read_purpose purpose = read_purpose::midpoint;
};

// The positions of entry_row that one search read, in the order read, each read
// counted: a position read twice, even straight after itself, is there twice; beside
// each, its context. No search reads more than 13 times (the scan of a full column; a
// binary search reads at most 6).
struct positions_read {
    std::array<std::int16_t, entry_count> in_order{};
    std::array<read_context, entry_count> context{};  // context[n]: that of in_order[n]
    int count = 0;

    // Notes a read of position k in `why`.
    // REQUIRES: fewer than 13 reads noted.
    void note(std::int16_t k, read_context why) {
        assert(count < entry_count);
        // No search reads more often; a read beyond would be dropped, never written
        // past the arrays (the compiler sees no REQUIRES when assertions are off).
        if (count == entry_count) {
            return;
        }
        in_order[static_cast<std::size_t>(count)] = k;
        context[static_cast<std::size_t>(count)] = why;
        ++count;
    }
};

// What a search did: the position it found, 0 for none, and the reads it made.
struct search_result {
    std::int16_t position = 0;
    positions_read read;
};

// The positions of one column as the lookup searches them.
struct position_range {
    std::int16_t first;
    std::int16_t last;
};

// One step of the display: the element at row i, column j, where the lookup found it,
// the value printed for it and the reads of entry_row the search made.
struct element_lookup {
    std::int16_t i;
    std::int16_t j;
    std::int16_t position;  // 0 when the matrix stores none at the element
    double value;           // entry_value[position], or 0.0 when none is stored
    positions_read read;
};

class sparse_store {
public:
    // Loads the store from the open `file`, which it then closes: 32 fields, 13 values
    // (read_real), 13 rows and 6 column starts (read_integer); nothing behind the 32nd
    // field is read. The store is searched by `search`. Throws fatal_error as the field
    // reader does, for a file that ends before its 32nd field among others; no store
    // is made then.
    sparse_store(field_reader::data_file& file, search_variant search);

    search_variant search() const { return search_; }

    // Column j's positions clipped to 1 to 13; last is below first when none is left
    // (1 to 0).
    // REQUIRES: 1 <= j <= 6.
    position_range column_positions(std::int16_t j) const;

    // Binary search in a loop over first to last; when both remaining ends hold row i
    // the lower one wins.
    // REQUIRES: last < first, or 1 <= first <= last <= 13.
    search_result search_column_iterative(std::int16_t i, std::int16_t first,
                                          std::int16_t last) const;

    // Binary search by recursion over lower to upper; when both remaining ends hold
    // row i the upper one wins.
    // REQUIRES: upper < lower, or 1 <= lower <= upper <= 13.
    search_result search_column_recursive(std::int16_t i, std::int16_t lower,
                                          std::int16_t upper) const;

    // Scan from range_first up to range_last; the first match wins.
    // REQUIRES: range_last < range_first, or 1 <= range_first <= range_last <= 13.
    search_result search_column_linear(std::int16_t i) const;

    // The store's own search for row i over first to last; for the scan it first sets
    // range_first and range_last to first and last.
    // REQUIRES: as the searches, for first and last.
    search_result search_column(std::int16_t i, std::int16_t first, std::int16_t last);

    // The position of the entry at row i and column j, or 0 when the matrix stores
    // none there: search_column over column_positions(j). An empty column is read
    // nowhere.
    // REQUIRES: 1 <= j <= 6.
    search_result element_index(std::int16_t i, std::int16_t j);

    // The display's next element, row after row and column after column within a row,
    // looked up by element_index; none after the 36th, and none from then on.
    std::optional<element_lookup> next_step();

    // The arrays the file is loaded into.
    double entry_value[entry_count + 1] = {};
    std::int16_t entry_row[entry_count + 1] = {};
    std::int16_t column_start[matrix_order + 1] = {};

    // The scan's range, set by search_column just before each scan.
    std::int16_t range_first = 0;
    std::int16_t range_last = 0;

private:
    void load_sparse_matrix(field_reader::data_file& file);

    search_variant search_;
    int elements_looked_up_ = 0;  // 0 to 36; the next is row n / 6 + 1, column n % 6 + 1
};

// The report's first line, which is empty; the programs print it before they open the
// file, so that it stands even when the file cannot be read.
void print_leading_line(program_entry::report& out);

// One element of the display: its value in "%6.1f", and the line end after column 6.
// An absent element prints as 0.0.
void print_element(program_entry::report& out, const element_lookup& lookup);

// The display: every element the store's next_step gives, each printed as it is
// looked up, so six lines of six fields.
void print_sparse_matrix(program_entry::report& out, sparse_store& store);

}  // namespace sparse_matrix
