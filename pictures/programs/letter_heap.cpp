// letter_heap: the heap after each insertion and each removal of CHARACTS.DAT.
#include "field_reader/data_file.hpp"
#include "pictures/heap_drawing.hpp"
#include "pictures/program_drawing.hpp"

program_pictures pictures_of_letter_heap(const session_input& /*session*/) {
    data_file file("CHARACTS.DAT");
    return {draw_letter_heap(file, stdout), true};
}
