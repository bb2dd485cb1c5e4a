// list_reverse: the list after each command of its session.
#include "interactive/session_drawing.hpp"
#include "pictures/program_drawing.hpp"

picture_album pictures_of_list_reverse(const session_input& session) {
    return draw_linked_session(list_reverse_program, session.keys, session.typed_lines);
}
