#include "tables/window_slots.hpp"

#include <cassert>

std::int16_t window_slot(std::int16_t index) {
    // The difference wraps modulo 65536 before it is masked.
    const auto distance = static_cast<std::int16_t>(index - window_base);
    return static_cast<std::int16_t>(distance & window_mask);
}

void print_window_slots(std::FILE* out) {
    assert(out != nullptr);
    for (std::int16_t index = window_base; index < window_base + window_count;
         index = static_cast<std::int16_t>(index + 1)) {
        std::fprintf(out, "%d  %d\n", index, window_slot(index));
    }
}
