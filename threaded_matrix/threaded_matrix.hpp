// The threaded matrix: one node for each entry of a sparse matrix, threaded on two
// sorted lists at once.
//
// Invariants, after every insertion:
//   - Row order: the row list ascends by row, within a row by column. Column order:
//     the column list ascends by column, within a column by row. All comparisons are
//     signed.
//   - Equal positions (row and column) keep the order of the file on both lists: a
//     node goes behind every node of its position already there.
//   - Every node is on both lists, so the two lists have the same length.
// The module owns the nodes. They are made while the file is read and live until the
// program ends; release_matrix frees them for code that builds the matrix many times
// in one process.
#pragma once

#include "field_reader/data_file.hpp"

#include <cstdint>
#include <cstdio>
#include <functional>

struct matrix_node {
    double value = 0.0;
    std::int16_t row = 0;
    std::int16_t column = 0;
    matrix_node* row_next = nullptr;
    matrix_node* column_next = nullptr;
};

// True when `new_node` goes before `list_node` in row order; true when `list_node` is
// none; false for equal positions.
bool precedes_by_row(const matrix_node& new_node, const matrix_node* list_node);
// The same in column order.
bool precedes_by_column(const matrix_node& new_node, const matrix_node* list_node);

// Called with a record's node once it is on both lists, before the next record is read.
using record_observer = std::function<void(const matrix_node& threaded)>;

// Reads records from the open "thredmat.dat" until its end, writing the echo line of
// each to `out`, and threads a node for each on both lists; closes the file. A record
// is five fields: the value, the row, the column and two Integers that are dropped.
// The end of the file is looked for only at the start of a record. `after_record`,
// when given, sees the lists after each record (the pictures of the manual do).
// Throws fatal_error as the field reader does; the echo lines written before stay,
// and the records completed before stay on both lists.
// REQUIRES: `out` is open for writing; both lists are empty: this is the first build
// of the process, or release_matrix came after the last one.
void build_matrix(data_file& file, std::FILE* out, const record_observer& after_record = {});

// Writes the row-order list and the column-order list side by side to `out`.
// REQUIRES: `out` is open for writing.
void print_matrix(std::FILE* out);

// The first node in row order and the first in column order; none when the lists are
// empty. For code that walks the lists itself.
const matrix_node* first_by_row();
const matrix_node* first_by_column();

// Releases every node of the last build_matrix, the one it was reading when a fatal
// condition stopped it included, and leaves both lists empty. Cannot fail.
void release_matrix();
