// wrap_index: maps six consecutive indices, starting at a base, into a window of four
// slots by subtracting the base and keeping the low two bits of the difference, and
// prints each index beside its slot.
//
// The slots thus run 0, 1, 2, 3 and start again at 0: 125 to 130 map to 0, 1, 2, 3,
// 0, 1. All arithmetic is 16-bit two's complement.
#include "program_entry/program_entry.hpp"

#include <cstdint>
#include <cstdio>

namespace {

constexpr std::int16_t window_base = 125;
constexpr std::int16_t window_mask = 3;   // the low two bits: four slots
constexpr std::int16_t window_count = 6;  // indices mapped

std::int16_t window_slot(std::int16_t index) {
    // The difference wraps modulo 65536 before it is masked.
    const auto distance = static_cast<std::int16_t>(index - window_base);
    return static_cast<std::int16_t>(distance & window_mask);
}

void print_window_slots(std::FILE* out) {
    for (std::int16_t index = window_base; index < window_base + window_count;
         index = static_cast<std::int16_t>(index + 1)) {
        std::fprintf(out, "%d  %d\n", index, window_slot(index));
    }
}

}  // namespace

int main() {
    return run_program("wrap_index", [] {
        std::printf("\n");
        print_window_slots(stdout);
    });
}
