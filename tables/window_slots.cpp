#include "tables/window_slots.hpp"

#include <cassert>

std::int16_t window_distance(std::int16_t index) {
    // The difference wraps modulo 65536.
    return static_cast<std::int16_t>(index - window_base);
}

std::int16_t window_slot(std::int16_t index) {
    return static_cast<std::int16_t>(window_distance(index) & window_mask);
}

void print_window_slots(std::FILE* out) {
    assert(out != nullptr);
    std::fprintf(out, "\n");
    for (std::int16_t index = window_base; index < window_base + window_count;
         index = static_cast<std::int16_t>(index + 1)) {
        std::fprintf(out, "%d  %d\n", index, window_slot(index));
    }
}
