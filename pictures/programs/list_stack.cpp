// list_stack: the list after each command of its session.
#include "interactive/session_drawing.hpp"
#include "pictures/program_drawing.hpp"

picture_album pictures_of_list_stack(const session_input& session) {
    return draw_linked_session(list_stack_program, session.keys, session.typed_lines);
}
