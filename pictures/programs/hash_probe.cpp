// hash_probe: each of the four insertions, its home slot worked out and every slot it
// tried.
#include "pictures/hash_drawing.hpp"
#include "pictures/program_drawing.hpp"

namespace pictures {

program_pictures pictures_of_hash_probe(const session_input& /*session*/) {
    return draw_probe_table();
}

}  // namespace pictures
