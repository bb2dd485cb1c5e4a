// array_add: the two arrays and their sums, after the terms are filled, after each
// sum, and with the table.
#include "pictures/program_drawing.hpp"
#include "pictures/table_drawing.hpp"
#include "tables/array_sums.hpp"

namespace pictures {

program_pictures pictures_of_array_add(const session_input& /*session*/) {
    tables::array_sums arrays;
    return draw_array_sums(arrays);
}

}  // namespace pictures
