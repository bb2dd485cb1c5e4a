// hash_sweep: the table of TRIANG.DAT at the largest and at the smallest size.
#include "field_reader/data_file.hpp"
#include "pictures/hash_drawing.hpp"
#include "pictures/program_drawing.hpp"

program_pictures pictures_of_hash_sweep(const session_input& /*session*/) {
    data_file largest("TRIANG.DAT");
    data_file smallest("TRIANG.DAT");
    return {draw_sweep_tables(largest, smallest, stdout), true};
}
