// The pictures of thread_matrix: the threaded matrix after each record, drawn from its
// lists and from what the step says of each insertion.
//
// The nodes stand in a grid, by row down and by column across: each row of the matrix
// on a band of its own, one line of the band for each node at one of the row's
// positions (nodes at one position one under the other, in file order), the band's
// title on each of its lines, and every other band from the top filled, its titles and
// the row cell of each of its nodes. Each node is a table of its name, its value, its
// row and column and its two links, and is named by a letter in file order: A for the
// first record, B for the second. row_next links (solid) run from row_head in row
// order and end at a "none" right of the last node; column_next links (dashed) run
// from column_head in column order and end at a "none" under it; a link between two
// nodes of one line runs straight along it. Of each picture's record the node is
// marked, so are the two links that changed to take it in (one on each list), and the
// link cell of every node a walk passed is filled in its list's ink and numbered in the
// order passed.
//
// The questions, taken from the records: before some records, which link will lead to
// the new node and how many nodes a walk passes; and one of why, on a node that goes
// behind the nodes of its own position, or, in a run with none, on why both lists have
// the same length.
#pragma once

#include "field_reader/data_file.hpp"
#include "pictures/program_drawing.hpp"

namespace pictures {

// Runs a threaded matrix over `file`, step by step as thread_matrix does, and draws it
// after every record: one picture a record, in file order, each with the echo line its
// record printed, and as its work the nodes both walks passed. The report of the lists
// follows the last picture. Only the pictures `drawn` chooses are drawn in full; with
// some left out no question is asked. A fatal_error of the field reader comes through.
program_pictures draw_threaded_matrix(field_reader::data_file& file,
                                      const drawn_pictures& drawn = {});

}  // namespace pictures
