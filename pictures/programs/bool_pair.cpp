// bool_pair: the two arrays and the index found true in both.
#include "pictures/program_drawing.hpp"
#include "tables/table_drawing.hpp"

picture_album pictures_of_bool_pair(const session_input& /*session*/) {
    return draw_truth_pair();
}
