// array_stack: a last-in, first-out stack of at most seven numbers kept in an array
// (array_stack_store.hpp), driven by the one-key commands a (push), r (pop), s (show)
// and q (quit).
#include "interactive/array_stack_store.hpp"
#include "interactive/command_loop.hpp"
#include "program_entry/program_entry.hpp"

int main() {
    return program_entry::run_program(
        "array_stack", [](program_entry::report&) { run_command_loop(array_stack_actions); });
}
