// The pictures of sparse_bsearch, sparse_rsearch and sparse_scan: the compressed
// store's three arrays, the lookups of one run with every read of entry_row that the
// program's own column search makes, one row a read in the order made, with the
// search's bounds at that read and what it did next, the whole matrix with the reads
// of each of its 36 lookups, and the three searches side by side on a column that
// holds one row twice and one that holds it three times. The questions of the pages
// are taken from the same records.
#pragma once

#include "field_reader/data_file.hpp"
#include "pictures/dot_writer.hpp"
#include "pictures/program_drawing.hpp"
#include "sparse_matrix/sparse_store.hpp"

#include <cstdint>
#include <span>

namespace pictures {

// A column search as the pictures name it: the search, its name and the program that
// uses it.
struct named_search {
    sparse_matrix::search_variant search;
    char name[24];
    char program[16];
};

// The three searches, in the order of the comparison's columns.
extern const named_search sparse_searches[3];

// An element of the matrix: its row and its column, 1 to 6.
struct element_at {
    std::int16_t row;
    std::int16_t column;
};

// One run of the program whose search is `own`, on `file`, drawn step by step: the
// leading line printed and the store loaded (the arrays, each column's positions in
// its band); then every step of the display, printed by print_element as the program
// prints it, and a picture of each lookup in `shown` when it is printed, each of its
// reads in a numbered row with the bounds it was made between; then the matrix with
// the reads of all 36 lookups. Each picture's printed is what the step printed;
// together they are the program's report. Before each lookup shown the run asks, in
// turn, how many reads it makes, which position it finds and why one of its reads is
// made where it is, and before the matrix how many reads the 36 lookups make, each
// answered from the lookups' records and by the picture that follows.
// Throws fatal_error as loading the store does.
// REQUIRES: every element of `shown` lies in the matrix.
program_pictures draw_sparse_run(field_reader::data_file& file, const named_search& own,
                                 std::span<const element_at> shown);

// Loads a store from `contents`, a sparsmat.dat called `name` in messages, for each of
// the three searches, as their three programs would, and draws one picture: its positions and rows,
// and for each of `lookups` what each search reads and finds, the column of `own` (this page's
// search) in its own ink. Prints nothing. Throws fatal_error as loading a store does.
// REQUIRES: name is not null; every element of `lookups` lies in the matrix.
picture draw_search_comparison(const char* name, std::span<const unsigned char> contents,
                               std::span<const element_at> lookups, const named_search& own);

// The pages' pictures: draw_sparse_run on sparsmat.dat in the current folder with the
// lookups the manual walks through (rows 2, 3 and 6 of column 4), then, `with_example`,
// the comparison on the manual's example of repeated rows, one view of the three
// searches (no run of its own, so it prints nothing), before which the page asks why
// its search finds the row that column 1 holds twice where it does. Throws
// fatal_error as draw_sparse_run does.
program_pictures draw_sparse_program(const named_search& own, bool with_example);

}  // namespace pictures
