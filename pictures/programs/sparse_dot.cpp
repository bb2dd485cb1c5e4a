// sparse_dot: the merge of the two sparse vectors, one picture a merge step.
#include "numeric/sparse_vectors.hpp"
#include "pictures/numeric_drawing.hpp"
#include "pictures/program_drawing.hpp"

namespace pictures {

program_pictures pictures_of_sparse_dot(const session_input& /*session*/) {
    const numeric::sparse_vectors vectors;
    return draw_sparse_merge(vectors.vector_a, vectors.vector_b);
}

}  // namespace pictures
