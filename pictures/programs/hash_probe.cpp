// hash_probe: the five slots after each of the four insertions.
#include "pictures/hash_drawing.hpp"
#include "pictures/program_drawing.hpp"

program_pictures pictures_of_hash_probe(const session_input& /*session*/) {
    return {draw_probe_table(stdout), true};
}
