// The pictures of the four interactive programs: the list or the stack after each
// command of a session, each command answered by the program's own step (answer_key,
// over the program's row of interactive/command_tables.hpp), its add reading each
// number from the session's typed lines as the program reads standard input. The
// pictures are the steps of the session; each carries the lines that answered its
// command (print_step), and the good-bye goes after the last. q ends the session, as
// does the end of its keys.
#pragma once

#include "interactive/command_tables.hpp"
#include "pictures/program_drawing.hpp"

namespace pictures {

// How a linked program's page names what it keeps: the head pointer ("list_head",
// "stack_top") and the structure ("list", "stack").
struct linked_names {
    const char* head;
    const char* structure;
};

// The session with `program`: each node a table of its value and next link, from the
// head to "none". An add marks the node it added, fills the nodes its walk passed on
// the way to the insertion point and marks the link it changed; a remove marks the
// head, which it changed, and an invert every link, when it changed them.
program_pictures draw_linked_session(
    const interactive::interactive_program<interactive::linked_list>& program,
    const linked_names& names, const session_input& session);

// The same for array_stack: the seven places, place 1 first, with stack_count pointing
// at the top; a place above the count, which keeps what it last held, faded. A push
// marks the place it filled; the pointer is marked when the count moved.
program_pictures draw_array_stack_session(const session_input& session);

}  // namespace pictures
