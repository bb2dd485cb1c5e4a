// The pictures of matrix_list, horner and sparse_dot: the row-major storage of the
// matrix, the nesting of the multiplications and the merge of two sparse vectors,
// each drawn from the module its program uses.
#pragma once

#include "pictures/dot_writer.hpp"

// The 3 by 3 matrix and its storage, each element linked to its position, the rows in
// their bands.
picture_album draw_row_major_matrix();

// The nested form of the polynomial at `x`, one box a depth of nested_value, from the
// leading coefficient down to the value.
picture_album draw_nesting(double x);

// The two vectors as rows of entries, each pair the merge matched linked with its
// product, and the inner product in the caption.
picture_album draw_sparse_merge();
