// The pictures of matrix_list, horner and sparse_dot: the row-major storage of the
// matrix, the nesting of the multiplications and the merge of two sparse vectors,
// each drawn from the module its program uses, by the operations its program calls.
#pragma once

#include "numeric/sparse_vectors.hpp"
#include "pictures/program_drawing.hpp"

#include <span>

namespace pictures {

// One view of the 3 by 3 matrix and its storage: each element, in the band of its
// row, linked to the position storage_position gives it, where the storage holds the
// same value. Its `printed` is matrix_list's whole report (print_matrix_report).
program_pictures draw_row_major_matrix();

// One view of the nested form at `x`: one box a depth of nested_value, from the
// leading coefficient at depth 0 to the polynomial's value at depth 4 (marked), each
// box with the deeper value, x and the coefficient it takes in. Its `printed` is
// horner's whole report (tabulate_polynomial).
program_pictures draw_nesting(double x);

// The merge of `a` and `b`, one picture a merge step, as the program loops over
// merge_step: every entry of both vectors, the two compared marked, the move of each
// cursor that moved on (to its next entry or past the end of its array) marked, every
// pair matched so far linked (this step's marked), and the sum so far. What follows
// the last step, the report's line, is `printed_after` (print_inner_product).
// REQUIRES: each array in ascending order of index.
program_pictures draw_sparse_merge(std::span<const sparse_entry> a,
                                   std::span<const sparse_entry> b);

}  // namespace pictures
