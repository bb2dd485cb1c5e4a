// array_stack: the array and its count after each command of its session.
#include "pictures/program_drawing.hpp"
#include "pictures/session_drawing.hpp"

namespace pictures {

program_pictures pictures_of_array_stack(const session_input& session) {
    return draw_array_stack_session(session);
}

}  // namespace pictures
