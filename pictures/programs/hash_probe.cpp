// hash_probe: the five slots after each of the four insertions.
#include "hash_tables/hash_drawing.hpp"
#include "pictures/program_drawing.hpp"

picture_album pictures_of_hash_probe(const session_input& /*session*/) {
    return draw_probe_table(stdout);
}
