// thread_matrix: the threaded matrix after each record of thredmat.dat, with the walks
// along both lists and the links that changed.
#include "field_reader/data_file.hpp"
#include "pictures/matrix_drawing.hpp"
#include "pictures/program_drawing.hpp"

namespace pictures {

program_pictures pictures_of_thread_matrix(const session_input& session) {
    field_reader::data_file file("thredmat.dat");
    return draw_threaded_matrix(file, session.drawn);
}

}  // namespace pictures
