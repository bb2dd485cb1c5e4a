// sparse_dot: the merge of the two sparse vectors.
#include "pictures/numeric_drawing.hpp"
#include "pictures/program_drawing.hpp"

program_pictures pictures_of_sparse_dot(const session_input& /*session*/) {
    return {draw_sparse_merge(), true};
}
