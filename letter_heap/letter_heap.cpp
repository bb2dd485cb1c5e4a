// letter_heap: reads the letters of "CHARACTS.DAT" into a min-heap and traces the heap
// while it is built and while it is emptied, smallest letter first.
#include "field_reader/data_file.hpp"
#include "program_entry/program_entry.hpp"
#include "letter_heap/heap_trace.hpp"

#include <cstdio>

int main() {
    return program_entry::run_program("letter_heap", [](program_entry::report&) {
        field_reader::data_file file("CHARACTS.DAT");
        build_and_empty_heap(file, stdout);
    });
}
