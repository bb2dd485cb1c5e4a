// bool_pair: the two arrays and the index found true in both.
#include "pictures/program_drawing.hpp"
#include "pictures/table_drawing.hpp"

program_pictures pictures_of_bool_pair(const session_input& /*session*/) {
    return {draw_truth_pair(), true};
}
