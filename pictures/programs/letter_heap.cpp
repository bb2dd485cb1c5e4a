// letter_heap: the heap after each insertion and each removal of CHARACTS.DAT, then, on
// the manual's page, an example run with its own report over the page's own example,
// the letters d, c, c and a, in which letters rise; each run with its questions.
#include "field_reader/data_file.hpp"
#include "pictures/heap_drawing.hpp"
#include "pictures/program_drawing.hpp"

namespace pictures {

program_pictures pictures_of_letter_heap(const session_input& session) {
    field_reader::data_file sample("CHARACTS.DAT");
    if (session.own_data) {
        return draw_letter_heap(sample, "your data", {}, session.drawn);
    }
    return draw_letter_heap(sample, "sample", "dcca");
}

}  // namespace pictures
