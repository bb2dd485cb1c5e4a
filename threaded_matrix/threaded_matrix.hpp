// The threaded matrix: one node for each entry of a sparse matrix, threaded on two
// sorted lists at once.
//
// Row order: ascending by row, within a row ascending by column. Column order:
// ascending by column, within a column ascending by row. All comparisons are signed.
// A node inserted at a position (row and column) that the list already holds goes
// behind every node of that position, so equal positions keep the order of the file
// on both lists. Every node is on both lists, so the lists always have the same
// length. Nodes are made while the file is read and live until the program ends;
// release_matrix exists for code that builds the matrix many times in one process.
#pragma once

#include "field_reader/data_file.hpp"

#include <cstdint>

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

// Reads records from the open "thredmat.dat" until its end, echoing each, and threads
// a node for each on both lists; closes the file. A record is five fields: the value,
// the row, the column and two Integers that are dropped. Throws fatal_error as the
// field reader does; the echo lines printed before stay.
void build_matrix(data_file& file);

// Prints the row-order list and the column-order list side by side.
void print_matrix();

// Releases every node of the last build_matrix, the one it was reading when a fatal
// condition stopped it included, and leaves both lists empty. Cannot fail.
void release_matrix();
