// letter_heap: reads the letters of "CHARACTS.DAT" into a min-heap and traces the heap
// while it is built and while it is emptied, smallest letter first.
#include "field_reader/data_file.hpp"
#include "letter_heap/heap_trace.hpp"
#include "program_entry/program_entry.hpp"

#include <optional>

int main() {
    return program_entry::run_program("letter_heap", [](program_entry::report& out) {
        field_reader::data_file file("CHARACTS.DAT");
        letter_heap::min_heap heap(file);
        while (const std::optional<letter_heap::step> taken = heap.next_step()) {
            letter_heap::print_step(out, heap, *taken);
        }
    });
}
