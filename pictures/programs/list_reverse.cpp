// list_reverse: the list after each command of its session, named as its page names it,
// then a run that reverses three nodes and adds to the list reversed.
#include "pictures/program_drawing.hpp"
#include "pictures/session_drawing.hpp"

namespace pictures {

program_pictures pictures_of_list_reverse(const session_input& session) {
    static constexpr example_session examples[] = {
        {"the numbers 7, 4 and 2, reversed, then 5 and 1 added", "aaaiaas", "7\n4\n2\n5\n1\n"},
    };
    return draw_linked_session(interactive::list_reverse_program, {"list_head", "list"}, session,
                               examples);
}

}  // namespace pictures
