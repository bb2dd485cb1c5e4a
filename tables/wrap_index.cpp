// wrap_index: maps six consecutive indices, starting at a base, into a window of four
// slots by subtracting the base and masking (window_slots.hpp), and prints each index
// beside its slot.
#include "program_entry/program_entry.hpp"
#include "tables/window_slots.hpp"

int main() {
    return program_entry::run_program("wrap_index", [](program_entry::report& out) {
        tables::window_slots window;
        while (const auto step = window.next_step()) {
            tables::print_step(out, *step);
        }
    });
}
