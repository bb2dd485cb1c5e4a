// matrix_list: the matrix and its row-major storage, one picture a row of the row
// printout and one a listing line.
#include "numeric/row_major_matrix.hpp"
#include "pictures/numeric_drawing.hpp"
#include "pictures/program_drawing.hpp"

namespace pictures {

program_pictures pictures_of_matrix_list(const session_input& /*session*/) {
    numeric::row_major_matrix matrix;
    return draw_row_major_matrix(matrix);
}

}  // namespace pictures
