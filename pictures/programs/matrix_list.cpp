// matrix_list: the matrix and its row-major storage, one view of the finished matrix.
#include "pictures/numeric_drawing.hpp"
#include "pictures/program_drawing.hpp"

namespace pictures {

program_pictures pictures_of_matrix_list(const session_input& /*session*/) {
    return draw_row_major_matrix();
}

}  // namespace pictures
