// hash_sweep: the table of TRIANG.DAT at the largest and at the smallest size.
#include "field_reader/data_file.hpp"
#include "hash_tables/hash_drawing.hpp"
#include "pictures/program_drawing.hpp"

picture_album pictures_of_hash_sweep(const session_input& /*session*/) {
    data_file largest("TRIANG.DAT");
    data_file smallest("TRIANG.DAT");
    return draw_sweep_tables(largest, smallest, stdout);
}
