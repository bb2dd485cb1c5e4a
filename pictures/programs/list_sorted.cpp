// list_sorted: the list after each command of its session, named as its page names it,
// then a run on equal values, which shows where a value equal to stored ones goes.
#include "pictures/program_drawing.hpp"
#include "pictures/session_drawing.hpp"

namespace pictures {

program_pictures pictures_of_list_sorted(const session_input& session) {
    static constexpr example_session examples[] = {
        {"the numbers 5, 3, 5 and 3, each added twice: where an equal value goes", "aaaasr",
         "5\n3\n5\n3\n"},
    };
    return draw_linked_session(interactive::list_sorted_program, {"list_head", "list"}, session,
                               examples);
}

}  // namespace pictures
