// sparse_scan: one run on sparsmat.dat with the positions that search_column_linear reads, and the
// three searches compared on rows held more than once.
#include "pictures/program_drawing.hpp"
#include "pictures/store_drawing.hpp"

namespace pictures {

program_pictures pictures_of_sparse_scan(const session_input& session) {
    return draw_sparse_program(sparse_searches[2], !session.own_data);
}

}  // namespace pictures
