// hash_sweep: the passes over TRIANG.DAT, the first, the last and the costliest drawn
// insertion by insertion.
#include "field_reader/data_file.hpp"
#include "pictures/hash_drawing.hpp"
#include "pictures/program_drawing.hpp"

#include <memory>

program_pictures pictures_of_hash_sweep(const session_input& /*session*/) {
    return draw_sweep([] { return std::make_unique<data_file>("TRIANG.DAT"); });
}
