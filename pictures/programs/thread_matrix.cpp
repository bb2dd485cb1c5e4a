// thread_matrix: the two threaded lists after each record of thredmat.dat.
#include "field_reader/data_file.hpp"
#include "pictures/program_drawing.hpp"
#include "pictures/matrix_drawing.hpp"

program_pictures pictures_of_thread_matrix(const session_input& /*session*/) {
    data_file file("thredmat.dat");
    return {draw_threaded_matrix(file, stdout), true};
}
