// array_add: the two arrays and their sums.
#include "pictures/program_drawing.hpp"
#include "tables/table_drawing.hpp"

picture_album pictures_of_array_add(const session_input& /*session*/) {
    return draw_array_sums();
}
