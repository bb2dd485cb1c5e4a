// list_reverse: the list after each command of its session, named as its page names it.
#include "pictures/program_drawing.hpp"
#include "pictures/session_drawing.hpp"

namespace pictures {

program_pictures pictures_of_list_reverse(const session_input& session) {
    return draw_linked_session(interactive::list_reverse_program, {"list_head", "list"}, session);
}

}  // namespace pictures
