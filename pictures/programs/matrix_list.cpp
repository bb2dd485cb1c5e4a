// matrix_list: the matrix and its row-major storage, one view of the finished matrix.
#include "numeric/row_major_matrix.hpp"
#include "pictures/numeric_drawing.hpp"
#include "pictures/program_drawing.hpp"

namespace pictures {

program_pictures pictures_of_matrix_list(const session_input& /*session*/) {
    numeric::row_major_matrix matrix;
    return draw_row_major_matrix(matrix);
}

}  // namespace pictures
