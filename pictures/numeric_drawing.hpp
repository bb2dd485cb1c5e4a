// The pictures of matrix_list, horner and sparse_dot: the row-major storage of the
// matrix, the nesting of the multiplications and the merge of two sparse vectors,
// each drawn from the records of its structure's steps, taken as its program takes
// them, with the lines the program prints for them.
#pragma once

#include "numeric/nested_polynomial.hpp"
#include "numeric/row_major_matrix.hpp"
#include "numeric/sparse_vectors.hpp"
#include "pictures/program_drawing.hpp"

#include <span>

namespace pictures {

// One view of the 3 by 3 matrix and its storage, after the run of `matrix`: each
// element of the row printout, in the band of its row, linked to the position of its
// listing line, where the storage holds the same value. Its `printed` is matrix_list's
// whole report.
// REQUIRES: no step of `matrix` taken yet.
program_pictures draw_row_major_matrix(numeric::row_major_matrix& matrix);

// One view of the nested form of `polynomial` at `x`: one box a depth of
// nested_value, from the leading coefficient at depth 0 to the polynomial's value at
// depth 4 (marked), each box with the deeper value, x and the coefficient it takes in.
// Its `printed` is horner's whole report, the run of `polynomial`.
// REQUIRES: no step of `polynomial` taken yet.
program_pictures draw_nesting(numeric::nested_polynomial& polynomial, double x);

// The merge of `a` and `b`, one picture a merge step: every entry of both vectors, the
// two compared marked, the move of each cursor that moved on (to its next entry or past
// the end of its array) marked, every pair matched so far linked (this step's marked),
// and the sum so far. What follows the last step, the report's line, is
// `printed_after`.
// REQUIRES: each array in ascending order of index.
program_pictures draw_sparse_merge(std::span<const numeric::sparse_entry> a,
                                   std::span<const numeric::sparse_entry> b);

}  // namespace pictures
