// list_stack: the stack after each command of its session, named as its page names it,
// then a run that pushes three numbers and pops until the stack is empty.
#include "pictures/program_drawing.hpp"
#include "pictures/session_drawing.hpp"

namespace pictures {

program_pictures pictures_of_list_stack(const session_input& session) {
    static constexpr example_session examples[] = {
        {"the numbers 1, 2 and 3, pushed and popped until the stack is empty", "aaasrrrr",
         "1\n2\n3\n"},
    };
    return draw_linked_session(interactive::list_stack_program, {"stack_top", "stack"}, session,
                               examples);
}

}  // namespace pictures
