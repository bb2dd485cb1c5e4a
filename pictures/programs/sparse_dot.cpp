// sparse_dot: the merge of the two sparse vectors.
#include "numeric/numeric_drawing.hpp"
#include "pictures/program_drawing.hpp"

picture_album pictures_of_sparse_dot(const session_input& /*session*/) {
    return draw_sparse_merge();
}
