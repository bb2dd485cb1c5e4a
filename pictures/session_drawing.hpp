// The pictures of the four interactive programs: the list or the stack after each
// command of a session, each command answered by the program's own step (answer_key,
// over the program's row of interactive/command_tables.hpp), its add reading each
// number from the session's typed lines as the program reads standard input. The
// pictures are the steps of the session; each carries the lines that answered its
// command (print_step), and the good-bye goes after the last. q ends the session, as
// does the end of its keys. An invert is drawn a picture for each node its walk turns
// round, then one for the head it moves; its lines go with that last picture.
//
// After the session come the page's examples, each a run of its own on a fresh
// structure (none for a reader's own data), and a few questions of each run, asked
// before a step and answered from that step's record: where an add puts its node, why
// the walk stopped where it did, what a show prints, which item a remove takes, where
// an invert turns a link, which place a push fills.
#pragma once

#include "interactive/command_tables.hpp"
#include "pictures/program_drawing.hpp"

#include <span>

namespace pictures {

// How a linked program's page names what it keeps: the head pointer ("list_head",
// "stack_top") and the structure ("list", "stack").
struct linked_names {
    const char* head;
    const char* structure;
};

// A run that the manual's page draws after the session, from keys and typed lines of
// the drawing's own (each line with its line end): what it runs on, for its title.
struct example_session {
    const char* title;
    const char* keys;
    const char* typed_lines;
};

// The session with `program`: each node a table of its value and next link, from the
// head to "none". An add marks the node it added and the links it set (the one that
// now leads to the new node and the new node's own next), and draws dashed where the
// first of them pointed before; its walk's comparisons stand under the nodes it
// compared: each node passed (its value greater than the new one) and the node it
// stopped at (the first whose value is less than or equal), or "none" when it ran off
// the end. A remove marks the head it set and draws the released node faded where it
// stood. An invert is drawn step by step with the nodes where they stood before it:
// behind, current and ahead at each node, the link just turned marked and the link it
// replaced dashed; then the head moved to the last node visited.
program_pictures draw_linked_session(
    const interactive::interactive_program<interactive::linked_list>& program,
    const linked_names& names, const session_input& session,
    std::span<const example_session> examples = {});

// The same for array_stack: the seven places, place 1 first, with stack_count pointing
// at the top; a place above the count, which keeps what it last held, faded. A push
// marks the place it filled; top is marked when the count moved, and where it pointed
// before is drawn dashed.
program_pictures draw_array_stack_session(const session_input& session,
                                          std::span<const example_session> examples = {});

}  // namespace pictures
