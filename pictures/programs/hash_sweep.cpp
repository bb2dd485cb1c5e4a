// hash_sweep: the passes over TRIANG.DAT, the first, the last and the costliest drawn
// insertion by insertion.
#include "field_reader/data_file.hpp"
#include "pictures/hash_drawing.hpp"
#include "pictures/program_drawing.hpp"

namespace pictures {

program_pictures pictures_of_hash_sweep(const session_input& session) {
    field_reader::data_file file("TRIANG.DAT");
    return draw_sweep(file, session.drawn);
}

}  // namespace pictures
