// array_stack: the array and its count after each command of its session, then a run
// that fills the seven places, meets the full stack, pops and pushes over the place
// left.
#include "pictures/program_drawing.hpp"
#include "pictures/session_drawing.hpp"

namespace pictures {

program_pictures pictures_of_array_stack(const session_input& session) {
    static constexpr example_session examples[] = {
        {"the numbers 1 to 8 pushed on seven places, then a pop and a push of 9", "aaaaaaaaras",
         "1\n2\n3\n4\n5\n6\n7\n8\n9\n"},
    };
    return draw_array_stack_session(session, examples);
}

}  // namespace pictures
