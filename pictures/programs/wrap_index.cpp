// wrap_index: the indices and the slots they wrap into, one picture a row after the
// opening.
#include "pictures/program_drawing.hpp"
#include "pictures/table_drawing.hpp"
#include "tables/window_slots.hpp"

namespace pictures {

program_pictures pictures_of_wrap_index(const session_input& /*session*/) {
    tables::window_slots window;
    return draw_window_slots(window);
}

}  // namespace pictures
