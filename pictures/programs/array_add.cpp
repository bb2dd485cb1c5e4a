// array_add: the two arrays and their sums, after each of the program's two steps.
#include "pictures/program_drawing.hpp"
#include "pictures/table_drawing.hpp"

namespace pictures {

program_pictures pictures_of_array_add(const session_input& /*session*/) {
    return draw_array_sums();
}

}  // namespace pictures
