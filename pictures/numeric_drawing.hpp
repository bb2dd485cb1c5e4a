// The pictures of matrix_list, horner and sparse_dot: the row-major storage of the
// matrix, the nesting of the multiplications and the merge of two sparse vectors,
// each drawn step by step from the records of its structure's steps, taken as its
// program takes them, with the lines the program prints for them, and the questions
// of each page, answered from the same records.
#pragma once

#include "numeric/nested_polynomial.hpp"
#include "numeric/row_major_matrix.hpp"
#include "numeric/sparse_vectors.hpp"
#include "pictures/program_drawing.hpp"

#include <span>

namespace pictures {

// The run of `matrix`, one picture a row of the row printout and one a listing line.
// Every picture holds the matrix's rows end to end, each row in its band, over the
// storage, each position in the band of the row it holds once that row is read, so
// that every element stands over its position. A row's picture marks the row and the
// three positions it is read from, each linked to its element; the last row's picture
// also holds the end of the rows. A listing line's picture marks the element and its
// position, i × 3 + j, where the walk through the storage stands too, linked to it,
// with every element listed before linked as well. The questions: where a row's first
// element is read from, where the next line's element lies, and why it lies there.
// REQUIRES: no step of `matrix` taken yet.
program_pictures draw_row_major_matrix(numeric::row_major_matrix& matrix);

// The run of `polynomial`, one picture a point of the table: the nesting at that
// point, one box a depth from the leading coefficient at depth 0 to the value at depth
// 4 (marked, the value the point's line prints), each box with the deeper value, the
// point and the coefficient it takes in, from the point's record. The questions: the
// value of one depth at the middle point, why the constant term comes in last, and,
// when it is a whole number, the value at the last point.
// REQUIRES: no step of `polynomial` taken yet.
program_pictures draw_nesting(numeric::nested_polynomial& polynomial);

// The merge of `a` and `b`, one picture a merge step: every entry of both vectors, the
// two compared marked, the move of each cursor that moved on (to its next entry or past
// the end of its array) marked, every pair matched so far linked (this step's marked),
// and the sum so far; after the last step the entries the merge never reached are
// faded. What follows the last step, the report's line, is `printed_after`. The
// questions: which cursor moves on, which indices come next, and why the merge stops
// where it does.
// REQUIRES: each array in ascending order of index.
program_pictures draw_sparse_merge(std::span<const numeric::sparse_entry> a,
                                   std::span<const numeric::sparse_entry> b);

}  // namespace pictures
