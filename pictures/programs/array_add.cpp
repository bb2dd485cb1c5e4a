// array_add: the two arrays and their sums, after each of the program's first two
// steps.
#include "pictures/program_drawing.hpp"
#include "pictures/table_drawing.hpp"
#include "tables/array_sums.hpp"

namespace pictures {

program_pictures pictures_of_array_add(const session_input& /*session*/) {
    tables::array_sums arrays;
    return draw_array_sums(arrays);
}

}  // namespace pictures
