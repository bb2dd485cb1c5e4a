// The pictures of the four interactive programs: the list or the stack after each
// command of a session, driven through the program's own actions (linked_actions, or
// array_stack_actions) and its own add step, which reads each number from a stream of
// typed lines as the program reads standard input.
//
// A command is the program's key: a key its table refuses, or r on an empty
// structure, changes nothing, as in the program; q ends the session. The dialogue
// the actions write goes to standard output.
#pragma once

#include "interactive/linked_program.hpp"
#include "pictures/dot_writer.hpp"

#include <cstdio>
#include <string_view>

// The session of `keys` with `program`: one picture a command before q (or the end
// of the keys), each node a table of its value and next link from the list's head to
// "none", the node a command added marked. The list is released at the end.
// REQUIRES: `typed_lines` is open for reading; the program's list is empty.
picture_album draw_linked_session(const linked_program& program, std::string_view keys,
                                  std::FILE* typed_lines);

// The same for array_stack: the seven slots, the top one at the top; slots above the
// count, which keep what they last held, faded. The stack stays as the session left it.
// REQUIRES: `typed_lines` is open for reading; the stack is empty.
picture_album draw_array_stack_session(std::string_view keys, std::FILE* typed_lines);
