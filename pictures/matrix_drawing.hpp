// The pictures of thread_matrix: the two lists of the threaded matrix after each
// record, drawn from the nodes that build_matrix threads.
//
// Each node is a table of its value, row and column and its two links; row_next
// links (solid, blue) run from row_head in row order, column_next links (dashed,
// orange) from column_head in column order, and each list ends at a "none". The node
// of the record just read is marked.
#pragma once

#include "field_reader/data_file.hpp"
#include "pictures/dot_writer.hpp"

#include <cstdio>

// Builds the matrix from `file` with build_matrix, its echo lines going to `out`, and
// draws both lists after every record: one picture a record, in file order. The
// matrix is released afterwards, also when build_matrix throws fatal_error, which
// comes through.
// REQUIRES: `out` is open for writing; no matrix is built (as for build_matrix).
picture_album draw_threaded_matrix(data_file& file, std::FILE* out);
