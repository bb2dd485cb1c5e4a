// The pictures of thread_matrix: the threaded matrix after each record, drawn from the
// nodes that thread_record threads and from what it says of each insertion.
//
// The nodes stand in a grid, by row down and by column across (nodes at one position
// one under the other, in file order), each a table of its name, its value, its row
// and column and its two links, and is named by a letter in file order: A for the
// first record, B for the second. row_next links (solid) run from row_head in row
// order and end at a "none" right of the last node; column_next links (dashed) run
// from column_head in column order and end at a "none" under it. Of each picture's
// record the node is marked, so are the two links that changed to take it in (one on
// each list), and the link cell of every node a walk passed is filled in its list's
// ink and numbered in the order passed.
#pragma once

#include "field_reader/data_file.hpp"
#include "pictures/program_drawing.hpp"

namespace pictures {

// Threads `file` record by record with thread_record, as build_matrix does, and draws
// the matrix after every record: one picture a record, in file order, each with the
// echo line its record printed. print_matrix's report of the lists follows the last
// picture. The matrix is released afterwards, also when thread_record throws
// fatal_error, which comes through.
// REQUIRES: no matrix is built (as for build_matrix).
program_pictures draw_threaded_matrix(field_reader::data_file& file);

}  // namespace pictures
