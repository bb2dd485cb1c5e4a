// The pictures of sparse_bsearch, sparse_rsearch and sparse_scan: the compressed
// store's three arrays, the lookups of one run with the positions of entry_row that
// the program's own column search reads, in order, the whole matrix with the reads of
// each of its 36 lookups, and the three searches side by side on a column that holds
// one row twice and one that holds it three times.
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
// prints it, and a picture of each lookup in `shown` when it is printed, its reads
// marked and numbered; then the matrix with the reads of all 36 lookups. Each
// picture's printed is what the step printed; together they are the program's report.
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
// the comparison on the manual's example of repeated rows. Throws fatal_error as
// draw_sparse_run does.
program_pictures draw_sparse_program(const named_search& own, bool with_example);

}  // namespace pictures
